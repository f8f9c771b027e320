// The lock object behind the parameter tree: a shared get hold and
// exclusive set and ctrl holds, the latter two re-entrant for their holder.
#ifndef DEVCTRL_PRMSEMAPHORE_H
#define DEVCTRL_PRMSEMAPHORE_H

#include <stdint.h>

#include <atomic>

#include "MMS/Core/IMutex.h"
#include "jlib/jlib_JFastLock.h"

namespace DeviceControl {

class PrmSemaphore final : public MMS::IMutex {
public:
    enum CATEGORY_OF_SemType { SEM_GET = 0, SEM_SET = 1, SEM_CTRL = 2 };

    // Owner marks: nobody holds it; held by a task whose id could not be read.
    static const uint64_t kNoOwner = ~static_cast<uint64_t>(0);
    static const uint64_t kUnknownOwner = ~static_cast<uint64_t>(1);

    // The "MMSPrm" semaphore is kept for its id only; set uses the write
    // side of the reader-writer lock. The hooks go to that lock.
    PrmSemaphore(unsigned short prmSemId, unsigned short ctrlSemId, JLIB::JFastLockHook lockHook,
                 JLIB::JFastLockHook unlockHook);
    ~PrmSemaphore() override;

    // Inline: the parameter lock forwards here on every get and set.
    unsigned int getPrmLock() override { return lockGet(); }
    unsigned int getPrmUnlock() override { return unlockGet(); }
    unsigned int getPrmTryLock() override { return 0; }
    unsigned int setPrmLock() override { return lockSet(); }
    unsigned int setPrmUnlock() override { return unlockSet(); }
    unsigned int setPrmTryLock() override { return 0; }
    unsigned int ctrlLock() override { return lockKind<SEM_CTRL>(); }
    unsigned int ctrlUnlock() override { return unlockKind<SEM_CTRL>(); }
    unsigned int ctrlTryLock() override { return 0; }

    unsigned int lock(CATEGORY_OF_SemType category);
    unsigned int unlock(CATEGORY_OF_SemType category);

    unsigned short prmSemId() const { return m_SemId[SEM_SET]; }
    unsigned short ctrlSemId() const { return m_SemId[SEM_CTRL]; }

    // Clears every hold record and the reader-writer lock; the ctrl
    // semaphore is left as it is.
    unsigned int forceUnlok();

    PrmSemaphore(const PrmSemaphore&) = delete;
    PrmSemaphore& operator=(const PrmSemaphore&) = delete;

private:
    // The set hold's uncontended first take and last release, call-free;
    // everything else goes on to lock / unlock.
    unsigned int lockSet();
    unsigned int unlockSet();
    // The same for the get hold: a get takes and gives it back every time.
    unsigned int lockGet();
    unsigned int unlockGet();
    // lock and unlock for one category known at compile time: the hold
    // operations call these straight, without the category tests.
    template <unsigned int Category>
    unsigned int lockKind();
    template <unsigned int Category>
    unsigned int unlockKind();
    unsigned int waitHold(unsigned int category, uint64_t taskId);
    void releaseHold(unsigned int category, uint64_t taskId);
    // Waits on the "MMSCtrl" semaphore / signals it.
    unsigned int waitCtrl();
    void signalCtrl();
    // A release by a task that does not hold it; 0x80000000.
    unsigned int refuseUnlock(unsigned int category, uint64_t self, uint64_t owner);
    // The caller's id, or kNoOwner when it cannot be read; returns the
    // read's result.
    static uint64_t callerId(unsigned int* result);
    static unsigned int readTaskIdSlow(uint64_t* id);

    unsigned short m_SemId[3];
    // Atomic: other tasks compare against them while the holder changes them.
    std::atomic<uint64_t> m_Owner[3];
    std::atomic<short> m_Nesting[3];
    JLIB::JFastLock m_Lock;
};


// A thread keeps its id for life, so it is read once per thread (every hold
// would otherwise cost a system call).
namespace PrmSemaphoreDetail {
struct CachedTaskId {
    uint64_t id;
    bool known;
};
// __thread rather than thread_local: a constant-initialised plain record
// needs no per-access initialisation check across translation units;
// initial-exec: the libraries are linked into the program, so that the read
// is one offset from the thread pointer, not a call.
extern __thread CachedTaskId t_TaskId __attribute__((tls_model("initial-exec")));
}  // namespace PrmSemaphoreDetail

inline uint64_t PrmSemaphore::callerId(unsigned int* result)
{
    if (__builtin_expect(PrmSemaphoreDetail::t_TaskId.known, true)) {
        *result = 0;
        return PrmSemaphoreDetail::t_TaskId.id;
    }
    uint64_t id = kNoOwner;
    *result = readTaskIdSlow(&id);
    return id;
}

// The records are only compared with the caller's own id (which only the
// caller stores) and are guarded by the hold itself: no ordering needed.

inline unsigned int PrmSemaphore::waitHold(unsigned int category, uint64_t taskId)
{
    if (category == SEM_GET) return m_Lock.ReadLock(taskId);
    if (category == SEM_SET) return m_Lock.WriteLock(taskId);
    return waitCtrl();
}

inline void PrmSemaphore::releaseHold(unsigned int category, uint64_t taskId)
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    // Records first: once the hold is given back another task may record itself.
    // Readers share the get records: they are written only when they change,
    // so that parallel readers do not fight over their cache line.
    if (m_Owner[category].load(relaxed) != kNoOwner) m_Owner[category].store(kNoOwner, relaxed);
    if (m_Nesting[category].load(relaxed) != 0) m_Nesting[category].store(0, relaxed);
    if (category == SEM_GET) {
        (void)m_Lock.ReadUnlock(taskId);
    } else if (category == SEM_SET) {
        (void)m_Lock.WriteUnlock(taskId);
    } else {
        signalCtrl();
    }
}

template <unsigned int c>
inline unsigned int PrmSemaphore::lockKind()
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    unsigned int result = 0;
    const uint64_t self = callerId(&result);
    if (c == SEM_GET) {
        (void)waitHold(c, self);
        if (m_Owner[c].load(relaxed) != self) m_Owner[c].store(self, relaxed);
        if (m_Nesting[c].load(relaxed) != 0) m_Nesting[c].store(0, relaxed);
        return result;
    }
    uint64_t owner = m_Owner[c].load(relaxed);
    if (owner != self) {
        (void)waitHold(c, self);
        m_Owner[c].store(self, relaxed);
        m_Nesting[c].store(0, relaxed);
    } else if (self == kNoOwner) {
        // Our id is unknown and nobody holds it: take it under the unknown mark.
        (void)waitHold(c, self);
        m_Owner[c].store(kUnknownOwner, relaxed);
        m_Nesting[c].store(0, relaxed);
    } else {
        m_Nesting[c].store(static_cast<short>(m_Nesting[c].load(relaxed) + 1), relaxed);
    }
    return result;
}

template <unsigned int c>
inline unsigned int PrmSemaphore::unlockKind()
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    unsigned int result = 0;
    const uint64_t self = callerId(&result);
    if (c == SEM_GET) {
        releaseHold(c, self);
        return result;
    }
    uint64_t owner = m_Owner[c].load(relaxed);
    if (self != kNoOwner && owner == self) {
        const short nesting = m_Nesting[c].load(relaxed);
        if (nesting > 0) {
            m_Nesting[c].store(static_cast<short>(nesting - 1), relaxed);
            return result;
        }
        releaseHold(c, self);
        return result;
    }
    if (self == kNoOwner && owner == kUnknownOwner) {
        releaseHold(c, self);
        return result;
    }
    return refuseUnlock(c, self, owner);
}

// A get on the tree takes and gives back the get hold: on the common path
// (known id, no writer, no hooks) the word and the records change as in
// lockKind / unlockKind, without a call and without a stack frame. Any
// other case has changed nothing and runs the full step out of line.
inline unsigned int PrmSemaphore::lockGet()
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    if (__builtin_expect(PrmSemaphoreDetail::t_TaskId.known, true) && m_Lock.tryQuickReadLock()) {
        const uint64_t self = PrmSemaphoreDetail::t_TaskId.id;
        if (m_Owner[SEM_GET].load(relaxed) != self) m_Owner[SEM_GET].store(self, relaxed);
        if (m_Nesting[SEM_GET].load(relaxed) != 0) m_Nesting[SEM_GET].store(0, relaxed);
        return 0;
    }
    return lock(SEM_GET);
}

inline unsigned int PrmSemaphore::unlockGet()
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    if (__builtin_expect(PrmSemaphoreDetail::t_TaskId.known, true)) {
        // Records first, as in releaseHold; the full step finds them cleared.
        if (m_Owner[SEM_GET].load(relaxed) != kNoOwner) m_Owner[SEM_GET].store(kNoOwner, relaxed);
        if (m_Nesting[SEM_GET].load(relaxed) != 0) m_Nesting[SEM_GET].store(0, relaxed);
        if (m_Lock.tryQuickReadRelease()) return 0;
    }
    return unlock(SEM_GET);
}

// A set on the tree takes and gives back the set hold: on the common path
// (known id, not held yet / held once, no hooks) the records and the word
// change as in lockKind / unlockKind, without a call, so that the path
// needs no stack frame. Any other case leaves everything untouched and
// runs the full step out of line.
inline unsigned int PrmSemaphore::lockSet()
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    if (__builtin_expect(PrmSemaphoreDetail::t_TaskId.known, true)) {
        const uint64_t self = PrmSemaphoreDetail::t_TaskId.id;
        if (m_Owner[SEM_SET].load(relaxed) != self && m_Lock.tryQuickWriteLock(self)) {
            m_Owner[SEM_SET].store(self, relaxed);
            m_Nesting[SEM_SET].store(0, relaxed);
            return 0;
        }
    }
    return lock(SEM_SET);
}

inline unsigned int PrmSemaphore::unlockSet()
{
    const std::memory_order relaxed = std::memory_order_relaxed;
    if (__builtin_expect(PrmSemaphoreDetail::t_TaskId.known, true)) {
        const uint64_t self = PrmSemaphoreDetail::t_TaskId.id;
        if (m_Owner[SEM_SET].load(relaxed) == self && m_Nesting[SEM_SET].load(relaxed) == 0 &&
            m_Lock.holdsSoleWrite(self)) {
            // Records first, as in releaseHold.
            m_Owner[SEM_SET].store(kNoOwner, relaxed);
            m_Lock.releaseSoleWrite();
            return 0;
        }
    }
    return unlock(SEM_SET);
}

}  // namespace DeviceControl

#endif  // DEVCTRL_PRMSEMAPHORE_H
