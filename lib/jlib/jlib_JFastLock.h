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

    // The hold and release steps are inline: every parameter get and set
    // takes and gives back a hold, and without hooks each step is one
    // atomic operation on the lock word.
    // 0 when granted, else the current writer count.
    unsigned int tryReadLock(uint64_t taskId) { return tryRead(taskId); }
    unsigned int ReadLock(uint64_t taskId) { return quickRead() ? 0 : waitRead(taskId); }
    // 0, or 0x80000000 when no read hold exists.
    unsigned int ReadUnlock(uint64_t taskId);
    // 0 when granted, else readers + writers.
    unsigned int tryWriteLock(uint64_t taskId) { return tryWrite(taskId); }
    unsigned int WriteLock(uint64_t taskId) { return quickWrite(taskId) ? 0 : waitWrite(taskId); }
    // 0, or 0x80000000 when taskId is not the owner or holds no write lock.
    unsigned int WriteUnlock(uint64_t taskId);
    // Drops every hold at once, without hooks.
    unsigned int forceUnlok();

    // The uncontended write hold and its last release for a holder that
    // keeps records of its own and must know before it clears them whether
    // the release can go this way. Inline and call-free, so that the
    // holder's fast path needs no stack frame; false sends it to
    // WriteLock / WriteUnlock.
    bool tryQuickWriteLock(uint64_t taskId) { return quickWrite(taskId); }
    // The same for a read hold and its release: false changes nothing.
    bool tryQuickReadLock() { return quickRead(); }
    bool tryQuickReadRelease() { return quickReadRelease(); }
    // Without hooks, taskId holds the only write hold: only the owner
    // changes that, so it still holds at releaseSoleWrite.
    bool holdsSoleWrite(uint64_t taskId) const
    {
        return !hooked() && m_Owner.load(std::memory_order_relaxed) == taskId &&
               writersOf(m_State.load(std::memory_order_relaxed)) == 1;
    }
    void releaseSoleWrite()
    {
        m_Owner.store(NO_OWNER, std::memory_order_relaxed);
        // With the write hold and no reads in the word, every other task's
        // step on it is a compare-and-swap that fails: a release store frees
        // it without a locked instruction.
        if (m_State.load(std::memory_order_relaxed) == kWriter) {
            m_State.store(0, std::memory_order_release);
        } else {
            m_State.fetch_sub(kWriter, std::memory_order_release);
        }
    }

    void enterCriticalSection();
    void leaveCriticalSection();

    // The calling thread's system-wide thread id; 0x80000000 for a null out.
    static unsigned int getTaskId(uint64_t* out);

private:
    static const uint64_t kReader = 1;
    static const uint64_t kWriter = static_cast<uint64_t>(1) << 32;
    static uint32_t readersOf(uint64_t state) { return static_cast<uint32_t>(state); }
    static uint32_t writersOf(uint64_t state) { return static_cast<uint32_t>(state >> 32); }

    bool hooked() const { return m_Hooked; }
    unsigned int tryRead(uint64_t taskId);
    unsigned int tryWrite(uint64_t taskId);
    // The uncontended steps without hooks, inline: one compare-and-swap on
    // the word, nothing else. False sends the caller to the full step out
    // of line (hooks, a writer that reads or writes again, waiting).
    bool quickRead();
    bool quickWrite(uint64_t taskId);
    bool quickReadRelease();
    unsigned int waitRead(uint64_t taskId);
    unsigned int waitWrite(uint64_t taskId);
    unsigned int releaseRead(uint64_t taskId);
    unsigned int releaseWrite(uint64_t taskId);
    // The steps with hooks, under the guard.
    unsigned int tryReadHooked(uint64_t taskId);
    unsigned int tryWriteHooked(uint64_t taskId);
    unsigned int releaseHooked(uint64_t taskId, bool write);
    // One millisecond between tries of a blocking hold.
    static void pause();
    static unsigned int notOwner();

    // Readers in the low half, the owner's write holds in the high half: one
    // word, so that a hold is one compare-and-swap without the guard. The
    // guard serialises the steps only when hooks must hear about them.
    std::atomic<uint64_t> m_State;
    std::atomic<uint64_t> m_Owner;
    JFastLockHook m_AcquireHook;
    JFastLockHook m_ReleaseHook;
    // Either hook is set: every step runs under the guard.
    bool m_Hooked;
    pthread_mutex_t m_Guard;
};


// Only the owner itself ever stores its id, so a relaxed look tells a task
// whether it writes already. The owner is cleared before its last write hold
// goes, so no later writer's id can be overwritten.

inline unsigned int JFastLock::tryRead(uint64_t taskId)
{
    if (hooked()) return tryReadHooked(taskId);
    if (m_Owner.load(std::memory_order_relaxed) == taskId) {
        // The writer reads too.
        m_State.fetch_add(kReader, std::memory_order_acquire);
        return 0;
    }
    uint64_t state = m_State.load(std::memory_order_relaxed);
    for (;;) {
        if (writersOf(state) != 0) return writersOf(state);
        if (m_State.compare_exchange_weak(state, state + kReader, std::memory_order_acquire,
                                          std::memory_order_relaxed)) {
            return 0;
        }
    }
}

inline unsigned int JFastLock::ReadUnlock(uint64_t taskId)
{
    return quickReadRelease() ? 0 : releaseRead(taskId);
}

// With no writer there is no owner either (the owner is recorded after the
// word has its write hold and cleared before the last one goes), so a read
// that finds no writer needs no look at the owner.
inline bool JFastLock::quickRead()
{
    if (hooked()) return false;
    uint64_t state = m_State.load(std::memory_order_relaxed);
    return writersOf(state) == 0 &&
           m_State.compare_exchange_weak(state, state + kReader, std::memory_order_acquire,
                                         std::memory_order_relaxed);
}

inline bool JFastLock::quickReadRelease()
{
    if (hooked()) return false;
    uint64_t state = m_State.load(std::memory_order_relaxed);
    return readersOf(state) != 0 &&
           m_State.compare_exchange_weak(state, state - kReader, std::memory_order_release,
                                         std::memory_order_relaxed);
}

// A free word takes the write hold; the owner's own holds never find it free.
inline bool JFastLock::quickWrite(uint64_t taskId)
{
    if (hooked()) return false;
    uint64_t state = 0;
    if (!m_State.compare_exchange_strong(state, kWriter, std::memory_order_acquire, std::memory_order_relaxed)) {
        return false;
    }
    m_Owner.store(taskId, std::memory_order_relaxed);
    return true;
}

inline unsigned int JFastLock::tryWrite(uint64_t taskId)
{
    if (hooked()) return tryWriteHooked(taskId);
    if (m_Owner.load(std::memory_order_relaxed) == taskId) {
        m_State.fetch_add(kWriter, std::memory_order_relaxed);
        return 0;
    }
    uint64_t state = 0;
    if (m_State.compare_exchange_strong(state, kWriter, std::memory_order_acquire, std::memory_order_relaxed)) {
        m_Owner.store(taskId, std::memory_order_relaxed);
        return 0;
    }
    // Read holds are not tied to a task: a reader must give them back
    // before it asks to write.
    return readersOf(state) + writersOf(state);
}

inline unsigned int JFastLock::WriteUnlock(uint64_t taskId)
{
    if (m_Owner.load(std::memory_order_relaxed) != taskId) return notOwner();
    if (holdsSoleWrite(taskId)) {
        releaseSoleWrite();
        return 0;
    }
    return releaseWrite(taskId);
}

}  // namespace JLIB

#endif  // JLIB_JFASTLOCK_H
