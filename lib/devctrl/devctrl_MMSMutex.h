// The one lock object of the parameter tree, handed to every console field.
// It forwards to an owned inner lock (a PrmSemaphore).
#ifndef DEVCTRL_MMSMUTEX_H
#define DEVCTRL_MMSMUTEX_H

#include "MMS/Core/IMutex.h"

namespace DeviceControl {

class MMSMutex : public MMS::IMutex {
public:
    // Null names take "MMSPrm" and "MMSCtrl".
    MMSMutex(const char* prmName = nullptr, const char* ctrlName = nullptr);
    ~MMSMutex() override;

    // Each answers 0x80000000 when the inner lock could not be made.
    unsigned int getPrmLock() override;
    unsigned int getPrmUnlock() override;
    unsigned int getPrmTryLock() override;
    unsigned int setPrmLock() override;
    unsigned int setPrmUnlock() override;
    unsigned int setPrmTryLock() override;
    unsigned int ctrlLock() override;
    unsigned int ctrlUnlock() override;
    unsigned int ctrlTryLock() override;

    // The inner lock, or null.
    MMS::IMutex* createMutex(const char* prmName, const char* ctrlName);

    MMSMutex(const MMSMutex&) = delete;
    MMSMutex& operator=(const MMSMutex&) = delete;

private:
    MMS::IMutex* m_pMutex;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_MMSMUTEX_H
