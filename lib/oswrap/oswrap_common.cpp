// Common ground of the OS wrapper: module lock, start-up and shut-down,
// wake-up channels, event-flag records and names.
#include "oswrap/oswrap_internal.h"

#include <atomic>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sched.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

namespace oswrap_detail {

TaskRecord g_tasks[OSWRAP_MAX_TASK + 1];
SemRecord g_sems[OSWRAP_MAX_OBJ + 1];
FlagRecord g_flags[OSWRAP_MAX_OBJ + 1];
MbxRecord g_mbxs[OSWRAP_MAX_OBJ + 1];

namespace {

// Module lock state: 0 none, 1 being created or destroyed, 2 ready.
std::atomic<int> g_lockState{0};
pthread_rwlock_t g_moduleLock;
std::atomic<bool> g_initialised{false};
// The object tables stand (set after init fills them, cleared before exit
// tears them down); read by the calls that take no module lock.
std::atomic<bool> g_objectsUp{false};
bool g_tablesReady = false;  // under the module lock

// The wrapper's critical-section hooks; nothing to do on this platform.
void enterCritical() {}
void leaveCritical() {}

int createModuleLock() {
    enterCritical();
    int expected = 0;
    if (!g_lockState.compare_exchange_strong(expected, 1)) {
        leaveCritical();
        return OSWRAP_E_OBJ;
    }
    if (pthread_rwlock_init(&g_moduleLock, nullptr) != 0) {
        g_lockState.store(0);
        leaveCritical();
        return OSWRAP_E_SYS;
    }
    g_lockState.store(2);
    leaveCritical();
    return OSWRAP_E_OK;
}

int destroyModuleLock() {
    enterCritical();
    int expected = 2;
    if (!g_lockState.compare_exchange_strong(expected, 1)) {
        leaveCritical();
        return OSWRAP_E_OBJ;
    }
    pthread_rwlock_destroy(&g_moduleLock);
    g_lockState.store(0);
    leaveCritical();
    return OSWRAP_E_OK;
}

uint64_t monotonicMs64() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

}  // namespace

bool moduleLock(bool write) {
    if (g_lockState.load() != 2) return false;
    int rc = write ? pthread_rwlock_wrlock(&g_moduleLock) : pthread_rwlock_rdlock(&g_moduleLock);
    if (rc != 0) return false;
    if (!g_tablesReady) {
        pthread_rwlock_unlock(&g_moduleLock);
        return false;
    }
    return true;
}

void moduleUnlock() { pthread_rwlock_unlock(&g_moduleLock); }

bool wrapperUp() { return g_objectsUp.load(std::memory_order_acquire); }

void bindThread(TaskRecord& t, pthread_t thread, bool hasThread) {
    t.thread = thread;
    t.hasThread = hasThread;
    t.binding.fetch_add(1, std::memory_order_release);
}

namespace {
std::atomic<OSWRAP_TIME_CALLBACK> g_timeCallback{nullptr};
std::atomic<void*> g_timeContext{nullptr};
// Counts without the callback that are in progress: a callback being taken
// away is not used after its setter returns.
std::atomic<int> g_timeReaders{0};
}  // namespace

void setTimeCallback(OSWRAP_TIME_CALLBACK callback, void* context)
{
    // Off first, so no reader pairs the old callback with the new context.
    g_timeCallback.store(nullptr);
    while (g_timeReaders.load() != 0) {
        sched_yield();
    }
    g_timeContext.store(context);
    g_timeCallback.store(callback);
}

unsigned int now1ms() {
    if (g_timeCallback.load() == nullptr) {
        return static_cast<unsigned int>(monotonicMs64());
    }
    // Counted, then looked at again: a setter that saw no reader has taken
    // the callback away before this second look.
    g_timeReaders.fetch_add(1);
    const OSWRAP_TIME_CALLBACK callback = g_timeCallback.load();
    if (callback != nullptr) {
        const unsigned int count = callback(g_timeContext.load());
        g_timeReaders.fetch_sub(1);
        return count;
    }
    g_timeReaders.fetch_sub(1);
    return static_cast<unsigned int>(monotonicMs64());
}

void copyName(char* dst, const char* src) {
    size_t i = 0;
    if (src != nullptr) {
        for (; i < OSWRAP_NAME_LEN && src[i] != '\0'; ++i) dst[i] = src[i];
    }
    for (; i <= OSWRAP_NAME_LEN; ++i) dst[i] = '\0';
}

bool nameEquals(const char* stored, const char* wanted) {
    return strncmp(stored, wanted, OSWRAP_NAME_LEN) == 0;
}

// ---- Wake-up channel ----------------------------------------------------

int channelCreate(WakeChannel& ch) {
    int fds[2];
    // Non-blocking ends: a reader that lost the byte to another waiter must
    // never block inside the channel.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return OSWRAP_E_SYS;
    if (pthread_mutex_init(&ch.mutex, nullptr) != 0) {
        close(fds[0]);
        close(fds[1]);
        return OSWRAP_E_SYS;
    }
    ch.readFd = fds[0];
    ch.writeFd = fds[1];
    ch.mutexReady = true;
    ch.signalled = false;
    return OSWRAP_E_OK;
}

int channelDestroy(WakeChannel& ch) {
    int result = OSWRAP_E_OK;
    if (ch.readFd >= 0 && close(ch.readFd) != 0) result = OSWRAP_E_SYS;
    if (ch.writeFd >= 0 && close(ch.writeFd) != 0) result = OSWRAP_E_SYS;
    if (ch.mutexReady) pthread_mutex_destroy(&ch.mutex);
    ch.readFd = -1;
    ch.writeFd = -1;
    ch.mutexReady = false;
    ch.signalled = false;
    return result;
}

int channelWake(WakeChannel& ch) {
    if (!ch.mutexReady) return OSWRAP_E_SYS;
    int result = OSWRAP_E_OK;
    pthread_mutex_lock(&ch.mutex);
    if (!ch.signalled) {
        const unsigned char byte = 0xFF;
        ssize_t n;
        do {
            n = write(ch.writeFd, &byte, 1);
        } while (n < 0 && errno == EINTR);
        if (n == 1) {
            ch.signalled = true;
        } else {
            result = OSWRAP_E_SYS;
        }
    }
    pthread_mutex_unlock(&ch.mutex);
    return result;
}

void channelDrain(WakeChannel& ch) {
    if (!ch.mutexReady) return;
    pthread_mutex_lock(&ch.mutex);
    if (ch.signalled) {
        unsigned char byte;
        ssize_t n;
        do {
            n = read(ch.readFd, &byte, 1);
        } while (n < 0 && errno == EINTR);
        ch.signalled = false;
    }
    pthread_mutex_unlock(&ch.mutex);
}

int channelWaitFd(int readFd, int timeoutMs) {
    if (readFd < 0) return -1;
    const bool forever = (timeoutMs == OSWRAP_TMO_FEVR);
    const uint64_t deadline = monotonicMs64() + static_cast<unsigned int>(timeoutMs);
    for (;;) {
        int wait = -1;
        if (!forever) {
            const uint64_t now = monotonicMs64();
            if (now >= deadline) {
                wait = 0;
            } else {
                const uint64_t left = deadline - now;
                wait = left > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(left);
            }
        }
        struct pollfd p;
        p.fd = readFd;
        p.events = POLLIN;
        p.revents = 0;
        const int rc = poll(&p, 1, wait);
        if (rc < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (rc == 0) {
            if (forever || monotonicMs64() < deadline) continue;  // chunked long wait
            return 0;
        }
        if (p.revents & POLLIN) return rc;
        return -1;  // POLLERR, POLLHUP, POLLNVAL
    }
}

// ---- Event-flag record ----------------------------------------------------

int flagOpen(FlagRecord& f, unsigned int attribute, unsigned int pattern, const char* name) {
    const int rc = channelCreate(f.channel);
    if (rc != OSWRAP_E_OK) return rc;
    f.created = 1;
    f.pattern = pattern;
    f.attribute = attribute;
    copyName(f.name, name);
    return OSWRAP_E_OK;
}

int flagClose(FlagRecord& f) {
    const int rc = channelDestroy(f.channel);
    f.created = 0;
    f.pattern = 0;
    f.attribute = 0;
    copyName(f.name, nullptr);
    return rc;
}

// ---- Tables ----------------------------------------------------------------

void resetTaskTable() {
    for (TaskRecord& t : g_tasks) {
        if (t.flag.created) flagClose(t.flag);
        t.created = 0;
        t.terminateRequested = 0;
        t.record = T_OSF_CTSK{};
        t.state = 0;
        copyName(t.name, nullptr);
        t.argument = nullptr;
        bindThread(t, pthread_t{}, false);
    }
}

void resetObjectTables(bool initMutexes) {
    for (SemRecord& s : g_sems) {
        if (s.mutexReady) {
            pthread_mutex_destroy(&s.mutex);
            s.mutexReady = false;
        }
        if (initMutexes) {
            // Error-checking: a second take by the holder or a give-back by a
            // thread that does not hold it fails instead of hanging or corrupting.
            pthread_mutexattr_t attr;
            pthread_mutexattr_init(&attr);
            pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ERRORCHECK);
            s.mutexReady = (pthread_mutex_init(&s.mutex, &attr) == 0);
            pthread_mutexattr_destroy(&attr);
        }
        s.created = 0;
        s.count = 0;
        s.word2 = 0;
        s.holder.store(0);
        copyName(s.name, nullptr);
    }
    for (FlagRecord& f : g_flags) {
        if (f.created) flagClose(f);
    }
    for (MbxRecord& m : g_mbxs) {
        if (m.created) channelDestroy(m.channel);
        m.created = 0;
        m.head.store(nullptr, std::memory_order_relaxed);
        m.tail = nullptr;
        copyName(m.name, nullptr);
    }
}

}  // namespace oswrap_detail

using namespace oswrap_detail;

int oswrap_init(void) {
    if (g_initialised.load()) return OSWRAP_E_OBJ;
    const int rc = createModuleLock();
    if (rc != OSWRAP_E_OK) return rc;
    pthread_rwlock_wrlock(&g_moduleLock);
    resetTaskTable();
    resetObjectTables(true);
    g_tablesReady = true;
    g_objectsUp.store(true, std::memory_order_release);
    pthread_rwlock_unlock(&g_moduleLock);
    g_initialised.store(true);
    return OSWRAP_E_OK;
}

int oswrap_exit(void) {
    if (!g_initialised.load()) return OSWRAP_E_OBJ;
    // Automatic ids first, then the rest downwards; results do not matter here.
    for (unsigned short id = OSWRAP_MAX_FIXED_TSK + 1; id <= OSWRAP_MAX_TASK; ++id) {
        oswrap_TerTsk(id);
        oswrap_DelTsk(id);
    }
    for (unsigned short id = OSWRAP_MAX_TASK - 1; id >= 1; --id) {
        oswrap_TerTsk(id);
        oswrap_DelTsk(id);
    }
    pthread_rwlock_wrlock(&g_moduleLock);
    g_tablesReady = false;
    g_objectsUp.store(false, std::memory_order_release);
    resetTaskTable();
    resetObjectTables(false);
    pthread_rwlock_unlock(&g_moduleLock);
    destroyModuleLock();
    g_initialised.store(false);
    return OSWRAP_E_OK;
}

int oswrap_os_start(void) { return OSWRAP_E_NOSPT; }
