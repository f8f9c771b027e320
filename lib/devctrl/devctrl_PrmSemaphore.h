// The lock object behind the parameter tree: a shared get hold and
// exclusive set and ctrl holds, the latter two re-entrant for their holder.
#ifndef DEVCTRL_PRMSEMAPHORE_H
#define DEVCTRL_PRMSEMAPHORE_H

#include <stdint.h>

#include <atomic>

#include "MMS/Core/IMutex.h"
#include "jlib/jlib_JFastLock.h"

namespace DeviceControl {

class PrmSemaphore : public MMS::IMutex {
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

    unsigned int getPrmLock() override;
    unsigned int getPrmUnlock() override;
    unsigned int getPrmTryLock() override;
    unsigned int setPrmLock() override;
    unsigned int setPrmUnlock() override;
    unsigned int setPrmTryLock() override;
    unsigned int ctrlLock() override;
    unsigned int ctrlUnlock() override;
    unsigned int ctrlTryLock() override;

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
    // lock and unlock for one category known at compile time: the hold
    // operations call these straight, without the category tests.
    template <unsigned int Category>
    unsigned int lockKind();
    template <unsigned int Category>
    unsigned int unlockKind();
    unsigned int waitHold(unsigned int category, uint64_t taskId);
    void releaseHold(unsigned int category, uint64_t taskId);

    unsigned short m_SemId[3];
    // Atomic: other tasks compare against them while the holder changes them.
    std::atomic<uint64_t> m_Owner[3];
    std::atomic<short> m_Nesting[3];
    JLIB::JFastLock m_Lock;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_PRMSEMAPHORE_H
