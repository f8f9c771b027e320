// Shared state of the OS wrapper's sources. Not for users of the wrapper.
#ifndef OSWRAP_OSWRAP_INTERNAL_H
#define OSWRAP_OSWRAP_INTERNAL_H

#include "oswrap/oswrap.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>

namespace oswrap_detail {

// Pipe with at most one pending byte: readable exactly while signalled.
struct WakeChannel {
    int readFd = -1;
    int writeFd = -1;
    pthread_mutex_t mutex;
    bool mutexReady = false;
    bool signalled = false;
};

int channelCreate(WakeChannel& ch);
int channelDestroy(WakeChannel& ch);
// 0 when woken, OSWRAP_E_SYS when the write failed.
int channelWake(WakeChannel& ch);
void channelDrain(WakeChannel& ch);
// Waits on a read end captured under the module lock; called without it.
// Returns 0 on time-out, > 0 when readable, < 0 on failure.
int channelWaitFd(int readFd, int timeoutMs);

struct FlagRecord {
    unsigned short created = 0;
    unsigned int pattern = 0;
    unsigned int attribute = 0;
    WakeChannel channel;
    char name[OSWRAP_NAME_LEN + 1] = {};
};

int flagOpen(FlagRecord& f, unsigned int attribute, unsigned int pattern, const char* name);
int flagClose(FlagRecord& f);

struct TaskRecord {
    // Counts every change of the thread bound to the record, so that a
    // thread can trust the task id it cached while the count stands.
    std::atomic<unsigned int> binding{0};
    unsigned short created = 0;
    unsigned short terminateRequested = 0;
    T_OSF_CTSK record = {};
    unsigned short state = 0;
    char name[OSWRAP_NAME_LEN + 1] = {};
    void* argument = nullptr;
    FlagRecord flag;
    pthread_t thread = {};
    bool hasThread = false;
};

struct SemRecord {
    unsigned short created = 0;
    pthread_mutex_t mutex;
    bool mutexReady = false;
    // The thread holding the mutex (its token), 0 when none: only the
    // holder gives it back, so no unlock is ever tried by another thread.
    std::atomic<uintptr_t> holder{0};
    unsigned int count = 0;
    unsigned int word2 = 0;
    char name[OSWRAP_NAME_LEN + 1] = {};
};

struct MbxRecord {
    unsigned short created = 0;
    std::atomic<T_OSF_MSG*> head{nullptr};
    T_OSF_MSG* tail = nullptr;
    WakeChannel channel;
    char name[OSWRAP_NAME_LEN + 1] = {};
};

extern TaskRecord g_tasks[OSWRAP_MAX_TASK + 1];
extern SemRecord g_sems[OSWRAP_MAX_OBJ + 1];
extern FlagRecord g_flags[OSWRAP_MAX_OBJ + 1];
extern MbxRecord g_mbxs[OSWRAP_MAX_OBJ + 1];

// Module lock. lock() fails (false) while the wrapper is not initialised or
// its tables are being torn down.
bool moduleLock(bool write);
// True while the wrapper is up: the object tables stand and every
// semaphore's mutex exists (read without the module lock).
bool wrapperUp();
// Binds a thread (or none) to a task record; under the module lock.
void bindThread(TaskRecord& t, pthread_t thread, bool hasThread);
void moduleUnlock();

class ModuleLock {
public:
    explicit ModuleLock(bool write) : m_write(write), m_held(moduleLock(write)) {}
    ~ModuleLock() { release(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    bool held() const { return m_held; }
    void release() {
        if (m_held) {
            moduleUnlock();
            m_held = false;
        }
    }
    bool reacquire() {
        if (!m_held) m_held = moduleLock(m_write);
        return m_held;
    }

private:
    bool m_write;
    bool m_held;
};

// Copies at most OSWRAP_NAME_LEN characters and terminates; null gives "".
void copyName(char* dst, const char* src);
bool nameEquals(const char* stored, const char* wanted);

// Table maintenance under the module lock (init/exit).
void resetTaskTable();
void resetObjectTables(bool initMutexes);

// Id of the calling thread among created tasks (1..50), 0 if none. Lock held.
unsigned short findCallingTask();

unsigned int now1ms();
void setTimeCallback(OSWRAP_TIME_CALLBACK callback, void* context);

}  // namespace oswrap_detail

// The one-shot check against a given count; used by the timer and its tests.
int oswrapi_checkOneshotAt(_T_OSF_SVC_MSTIMER* timer, unsigned int now);

#endif /* OSWRAP_OSWRAP_INTERNAL_H */
