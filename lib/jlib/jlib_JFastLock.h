// Reader/writer lock keyed by task ids: many readers or one writer; the
// writer may take it again and may read while it writes. Blocking calls poll
// every millisecond. Optional hooks hear about every hold given and returned.
// Without hooks every step is a single atomic operation on the lock word.
#ifndef JLIB_JFASTLOCK_H
#define JLIB_JFASTLOCK_H

#include <pthread.h>
#include <stdint.h>

#include <atomic>

namespace JLIB {

// Called with the task id while the lock's guard is held; must not call back
// into the same lock.
typedef unsigned int (*JFastLockHook)(uint64_t taskId);

class JFastLock {
public:
    static const uint64_t NO_OWNER = ~static_cast<uint64_t>(0);

    JFastLock(JFastLockHook acquireHook = nullptr, JFastLockHook releaseHook = nullptr);
    ~JFastLock();
    JFastLock(const JFastLock&) = delete;
    JFastLock& operator=(const JFastLock&) = delete;

    // 0 when granted, else the current writer count.
    unsigned int tryReadLock(uint64_t taskId);
    unsigned int ReadLock(uint64_t taskId);
    // 0, or 0x80000000 when no read hold exists.
    unsigned int ReadUnlock(uint64_t taskId);
    // 0 when granted, else readers + writers.
    unsigned int tryWriteLock(uint64_t taskId);
    unsigned int WriteLock(uint64_t taskId);
    // 0, or 0x80000000 when taskId is not the owner or holds no write lock.
    unsigned int WriteUnlock(uint64_t taskId);
    // Drops every hold at once, without hooks.
    unsigned int forceUnlok();

    void enterCriticalSection();
    void leaveCriticalSection();

    // The calling thread's system-wide thread id; 0x80000000 for a null out.
    static unsigned int getTaskId(uint64_t* out);

private:
    bool hooked() const { return m_AcquireHook != nullptr || m_ReleaseHook != nullptr; }
    // The bodies of tryReadLock and tryWriteLock, compiled into the blocking
    // forms too.
    unsigned int tryRead(uint64_t taskId);
    unsigned int tryWrite(uint64_t taskId);

    // Readers in the low half, the owner's write holds in the high half: one
    // word, so that a hold is one compare-and-swap without the guard. The
    // guard serialises the steps only when hooks must hear about them.
    std::atomic<uint64_t> m_State;
    std::atomic<uint64_t> m_Owner;
    JFastLockHook m_AcquireHook;
    JFastLockHook m_ReleaseHook;
    pthread_mutex_t m_Guard;
};

}  // namespace JLIB

#endif  // JLIB_JFASTLOCK_H
