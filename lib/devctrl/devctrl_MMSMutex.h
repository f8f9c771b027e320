// The one lock object of the parameter tree, handed to every console field.
// It forwards to an owned inner lock (a PrmSemaphore), straight and inline:
// every parameter get and set passes here.
#ifndef DEVCTRL_MMSMUTEX_H
#define DEVCTRL_MMSMUTEX_H

#include "MMS/Core/IMutex.h"
#include "devctrl/devctrl_PrmSemaphore.h"

namespace DeviceControl {

class MMSMutex : public MMS::IMutex {
public:
    // Null names take "MMSPrm" and "MMSCtrl".
    MMSMutex(const char* prmName = nullptr, const char* ctrlName = nullptr);
    ~MMSMutex() override;

    // Each answers 0x80000000 when the inner lock could not be made.
    unsigned int getPrmLock() override { return m_pMutex ? m_pMutex->getPrmLock() : kFail; }
    unsigned int getPrmUnlock() override { return m_pMutex ? m_pMutex->getPrmUnlock() : kFail; }
    unsigned int getPrmTryLock() override { return m_pMutex ? m_pMutex->getPrmTryLock() : kFail; }
    unsigned int setPrmLock() override { return m_pMutex ? m_pMutex->setPrmLock() : kFail; }
    unsigned int setPrmUnlock() override { return m_pMutex ? m_pMutex->setPrmUnlock() : kFail; }
    unsigned int setPrmTryLock() override { return m_pMutex ? m_pMutex->setPrmTryLock() : kFail; }
    unsigned int ctrlLock() override { return m_pMutex ? m_pMutex->ctrlLock() : kFail; }
    unsigned int ctrlUnlock() override { return m_pMutex ? m_pMutex->ctrlUnlock() : kFail; }
    unsigned int ctrlTryLock() override { return m_pMutex ? m_pMutex->ctrlTryLock() : kFail; }

    // The inner lock, or null.
    MMS::IMutex* createMutex(const char* prmName, const char* ctrlName);

    MMSMutex(const MMSMutex&) = delete;
    MMSMutex& operator=(const MMSMutex&) = delete;

private:
    static constexpr unsigned int kFail = 0x80000000u;
    // What createMutex made: a PrmSemaphore, or null.
    PrmSemaphore* m_pMutex;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_MMSMUTEX_H
