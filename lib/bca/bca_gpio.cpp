// The module's alive lines, read through the slot's GPIO emulation.
#include "bca/bca_proc.h"

#include "TavrinDante/bca_plf.h"
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"

namespace {
constexpr unsigned short kLockAlive = 6;
}

extern "C" {

uint8_t bca_gpioCheckDACAlive(void)
{
    uint8_t value = 0;
    (void)TAVRIN::SlotGpioAccessor::getInstance()->getBcaDACAlive(&value);
    return value;
}

uint8_t bca_gpioUpdateDACAlive(void)
{
    (void)osfWaiSem(kLockAlive);
    (void)TAVRIN::SlotGpioAccessor::getInstance()->refleshBcaGpiAlive();
    (void)osfSigSem(kLockAlive);
    return bca_gpioCheckDACAlive();
}

uint8_t bca_gpioCheckBklynAlive(void)
{
    uint8_t value = 0;
    (void)TAVRIN::SlotGpioAccessor::getInstance()->getBcaBK2Alive(&value);
    return value == 1 ? 2 : (value == 2 ? 3 : 1);
}

uint8_t bca_gpioCheckSPIAlive(void) { return 1; }

bca_result_t bca_gpioSetDACAlive(void) { return BCA_OK; }

}  // extern "C"
