/*
 * Finds threads by name or task id and ticks them from an OS timer, through one process-wide
 * repository held in g_Repository. Without a repository, the free lookup functions give the null
 * thread and registrations fail with 0x80000000. Inside, a name map and a task id map share one
 * mutex, which the holding task may take again. Lookups that miss also give the null thread, so
 * callers can use the result without a null check.
 */
#include "TMS/ThreadRepository.h"

#include "TMS/AbstractThread.h"
#include "jlib/JHeap.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <mutex>
#include <new>

namespace TMS {

namespace {

const char* const kRepositorySource = "lib/TMS/ThreadRepository";

std::atomic<ThreadRepository*> g_Repository{nullptr};
std::atomic<AbstractThread*> g_NullThread{nullptr};
std::mutex g_NullThreadLock;

// Kept for the case that the null thread cannot be allocated: callers use the
// result at once, so they must always get an object.
alignas(NullThread) unsigned char g_FallbackStorage[sizeof(NullThread)];
NullThread* g_Fallback = nullptr;

}  // namespace

AbstractThread* getNullThread()
{
    AbstractThread* thread = g_NullThread.load(std::memory_order_acquire);
    if (thread != nullptr) {
        return thread;
    }
    std::lock_guard<std::mutex> guard(g_NullThreadLock);
    // Another task may have made the object while this one waited for the lock, so the pointer is
    // read again. The release store below pairs with the acquire loads, so a task that sees the
    // pointer also sees the finished object.
    thread = g_NullThread.load(std::memory_order_acquire);
    if (thread == nullptr) {
        thread = JLIB::JNew<NullThread>(JLIB::HeapId(0), "NullThread", 1);
        if (thread == nullptr) {
            jlib_cfg_dbgbrk(kRepositorySource, __LINE__);
            if (g_Fallback == nullptr) {
                g_Fallback = new (g_FallbackStorage) NullThread();
            }
            // Not stored in g_NullThread, so the next call tries the heap again, and
            // destroyThreadRepository() never passes this static storage to JDelete.
            return g_Fallback;
        }
        g_NullThread.store(thread, std::memory_order_release);
    }
    return thread;
}

// ---- ThreadRepository -------------------------------------------------------------

ThreadRepository::ThreadRepository() : m_RepositoryMutex("ThreadRepository")
{
    (void)OSTimer::getInstance().start(10, *this);
}

// Runs before the maps and the mutex are destroyed, so the timer is told to stop while onOSTimer()
// still has them.
ThreadRepository::~ThreadRepository() { (void)OSTimer::getInstance().stop(); }

// The thread must already have its name and task id, since both serve as keys. The map keeps the
// name's pointer and not its characters, so the text must stay valid and unchanged until the entry
// is removed.
jerr_t ThreadRepository::addThread(AbstractThread& thread)
{
    if (thread.isNull()) {
        return err(0x80000003u);
    }
    if (!m_RepositoryMutex.isValid()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(&m_RepositoryMutex);
    const char* name = thread.getThreadName();
    ThreadMap::iterator it = m_ThreadMap.find(name);
    if (it != m_ThreadMap.end()) {
        m_ThreadMap.erase(it);  // the new entry keeps the new thread's own text
    }
    m_ThreadMap.insert(ThreadMap::value_type(name, &thread));
    // Assignment replaces an entry left under a task id that is in use again.
    m_TaskIdMap[thread.getTaskId()] = &thread;
    return 0;
}

jerr_t ThreadRepository::deleteThread(AbstractThread& thread)
{
    if (thread.isNull()) {
        return err(0x80000003u);
    }
    if (!m_RepositoryMutex.isValid()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(&m_RepositoryMutex);
    // Entries that meanwhile name another thread (registered under the same
    // name or task id) stay; only this thread's own entries go.
    bool found = false;
    // Say A (task 7) and B (task 8) were added in turn under one name. Deleting A leaves the name
    // entry, which points to B, removes id 7 and returns 0.
    ThreadMap::iterator it = m_ThreadMap.find(thread.getThreadName());
    if (it != m_ThreadMap.end() && it->second == &thread) {
        m_ThreadMap.erase(it);
        found = true;
    }
    TaskIdMap::iterator byId = m_TaskIdMap.find(thread.getTaskId());
    if (byId != m_TaskIdMap.end() && byId->second == &thread) {
        m_TaskIdMap.erase(byId);
        found = true;
    }
    return found ? 0 : err(0x80000003u);
}

ThreadRepository::ThreadMap::iterator ThreadRepository::getThreadHandle(const char* name)
{
    if (!m_RepositoryMutex.isValid()) {
        return m_ThreadMap.end();
    }
    TMSMutexLocker lock(&m_RepositoryMutex);
    return m_ThreadMap.find(name);
}

// Takes no lock itself: the lookup by name calls it while holding the mutex, so the position and
// end() belong to the same state of the map.
AbstractThread* ThreadRepository::getThread(ThreadMap::iterator position)
{
    if (position == m_ThreadMap.end() || position->second == nullptr) {
        return getNullThread();
    }
    return position->second;
}

AbstractThread* ThreadRepository::getThread(const char* name)
{
    if (!m_RepositoryMutex.isValid()) {
        return getNullThread();
    }
    TMSMutexLocker lock(&m_RepositoryMutex);
    return getThread(m_ThreadMap.find(name));
}

AbstractThread* ThreadRepository::getThread(unsigned short taskId)
{
    if (!m_RepositoryMutex.isValid()) {
        return getNullThread();
    }
    TMSMutexLocker lock(&m_RepositoryMutex);
    TaskIdMap::iterator it = m_TaskIdMap.find(taskId);
    if (it == m_TaskIdMap.end() || it->second == nullptr) {
        return getNullThread();
    }
    return it->second;
}

AbstractThread* ThreadRepository::getCurrentThread()
{
    unsigned short me = 0;
    if (oswrap_GetTskId(&me) != OSWRAP_E_OK) {
        return getNullThread();
    }
    return getThread(me);
}

jerr_t ThreadRepository::onOSTimer()
{
    if (!m_RepositoryMutex.isValid()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(&m_RepositoryMutex);
    const unsigned int now = now1ms();
    // Walks the name map only, so a thread whose name entry was replaced gets no more ticks. The
    // holder can take the mutex again, so timerTrigger() must not remove its own thread from the
    // repository: that would invalidate the iterator.
    for (ThreadMap::iterator it = m_ThreadMap.begin(); it != m_ThreadMap.end(); ++it) {
        if (it->second != nullptr) {
            (void)it->second->timerTrigger(now);
        }
    }
    return 0;
}

// ---- Free functions -----------------------------------------------------------------

jerr_t createThreadRepository()
{
    if (g_Repository.load() != nullptr) {
        return 0;
    }
    ThreadRepository* repository = JLIB::JNew<ThreadRepository>(JLIB::HeapId(0), "ThreadRepository", 1);
    if (repository == nullptr) {
        return err(0x80000000u);
    }
    ThreadRepository* expected = nullptr;
    if (!g_Repository.compare_exchange_strong(expected, repository)) {
        JLIB::JDelete(repository);  // another task was quicker
    }
    return 0;
}

jerr_t destroyThreadRepository()
{
    // Taking the pointer out first means that new calls find no repository while it is being
    // deleted, and that a second call has nothing to delete.
    ThreadRepository* repository = g_Repository.exchange(nullptr);
    if (repository != nullptr) {
        JLIB::JDelete(repository);
    }
    std::lock_guard<std::mutex> guard(g_NullThreadLock);
    AbstractThread* nullThread = g_NullThread.exchange(nullptr);
    if (nullThread != nullptr) {
        JLIB::JDelete(static_cast<NullThread*>(nullThread));
    }
    return 0;
}

AbstractThread* getThreadByName(const char* name)
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->getThread(name) : getNullThread();
}

AbstractThread* getThreadByTaskId(unsigned short taskId)
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->getThread(taskId) : getNullThread();
}

AbstractThread* getCurrentThread()
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->getCurrentThread() : getNullThread();
}

jerr_t addThreadToRepository(AbstractThread& thread)
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->addThread(thread) : err(0x80000000u);
}

jerr_t deleteThreadToRepository(AbstractThread& thread)
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->deleteThread(thread) : err(0x80000000u);
}

namespace {
ThreadRepository::ThreadMap& emptyThreadMap()
{
    // One shared map lets threadMapBegin() and threadMapEnd() return equal iterators of the same
    // container; iterators of different maps may not be compared.
    static ThreadRepository::ThreadMap empty;
    return empty;
}
}  // namespace

ThreadRepository::ThreadMap::iterator threadMapBegin()
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->begin() : emptyThreadMap().begin();
}

ThreadRepository::ThreadMap::iterator threadMapEnd()
{
    ThreadRepository* repository = g_Repository.load();
    return (repository != nullptr) ? repository->end() : emptyThreadMap().end();
}

// ---- TMSystem -----------------------------------------------------------------------

TMSystem::TMSystem()
{
    // If the wrapper does not start, no repository is made here and lookups keep giving the null
    // thread.
    if (oswrap_init() == OSWRAP_E_OK) {
        (void)createThreadRepository();
    }
}

TMSystem::~TMSystem()
{
    (void)destroyThreadRepository();
    (void)oswrap_exit();
}

}  // namespace TMS
