#include "TavrinDante/bca_plf.h"

#include "TMS/TMSMutex.h"
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "jlib/jlib_log.h"
#include "platform/SlotUartLink.h"
#include "oswrap/oswrap.h"

#include <memory>
#include <mutex>
#include <new>

namespace {

constexpr unsigned int kFailed = 0x80000000u;

const char* const kLockNames[BCA::kBcaLockNum] = {"BCA_VCOM_API",  "BCA_VCOM_TX",    "BCA_VCOM_RX", "BCA_API",
                                                  "BCA_ERR_COUNT", "BCACTRL_CMDMSG", "BCA_ALIVE"};

// The seven locks are made together, under a guard of their own, the first
// time any is used, so that two tasks meeting a fresh lock cannot both
// create it; a lock the OS layer could not make yet is made again on the
// next use.
struct LockTable {
    std::mutex guard;
    bool terminated = false;
    std::unique_ptr<TMS::TMSMutex> locks[BCA::kBcaLockNum];
};

LockTable& lockTable()
{
    static LockTable table;
    return table;
}

// Null after termination (nothing to do) and for a lock that cannot be made.
const TMS::TMSMutex* lockOf(unsigned short id, bool& terminated)
{
    LockTable& table = lockTable();
    std::lock_guard<std::mutex> hold(table.guard);
    terminated = table.terminated;
    if (terminated) {
        return nullptr;
    }
    for (unsigned short i = 0; i < BCA::kBcaLockNum; ++i) {
        std::unique_ptr<TMS::TMSMutex>& lock = table.locks[i];
        if (!lock || !lock->isValid()) {
            lock.reset(new (std::nothrow) TMS::TMSMutex(kLockNames[i]));
            if (lock && !lock->isValid()) {
                lock.reset();
            }
        }
    }
    return table.locks[id].get();
}

unsigned int lockAccess(unsigned short id, bool take)
{
    if (id >= BCA::kBcaLockNum) {
        LockTable& table = lockTable();
        bool terminated;
        {
            std::lock_guard<std::mutex> hold(table.guard);
            terminated = table.terminated;
        }
        if (terminated) {
            return 0;
        }
        J_DEVICELOG("[E] getMutexPtr ArgError %d\n", static_cast<int>(id));
        return kFailed;
    }
    bool terminated = false;
    const TMS::TMSMutex* lock = lockOf(id, terminated);
    if (terminated) {
        return 0;
    }
    if (lock == nullptr) {
        return kFailed;
    }
    return (take ? lock->begin() : lock->end()) == 0 ? 0 : kFailed;
}

}  // namespace

const char* BCA::bcaLockName(unsigned short id) { return id < kBcaLockNum ? kLockNames[id] : nullptr; }

extern "C" {

int port_Reset_DNT(int level)
{
    (void)TAVRIN::SlotGpioAccessor::getInstance()->resetCtrl(level == 1);
    return 0;
}

// The slot UART is whatever descriptor the platform layer holds; without one
// it stays absent as on a desktop.
int slotUart_open(int /*port*/) { return platform_slotUartDescriptor(); }

int slotUart_close(void) { return 0; }

int slotUart_read(int fd, unsigned char* buffer, unsigned int size, unsigned int* received)
{
    if (fd < 0 || fd != platform_slotUartDescriptor()) {
        return 0;
    }
    return platform_slotUartRead(fd, buffer, size, received);
}

int slotUart_write(int fd, const unsigned char* data, unsigned int size, unsigned int* sent)
{
    if (fd < 0 || fd != platform_slotUartDescriptor()) {
        return 0;
    }
    return platform_slotUartWrite(fd, data, size, sent);
}

unsigned int bca_waiSem(unsigned short id) { return lockAccess(id, true); }

unsigned int bca_sigSem(unsigned short id) { return lockAccess(id, false); }

unsigned int osfWaiSem(unsigned short id) { return bca_waiSem(id); }

unsigned int osfSigSem(unsigned short id) { return bca_sigSem(id); }

unsigned int bca_termSem(void)
{
    LockTable& table = lockTable();
    std::lock_guard<std::mutex> hold(table.guard);
    table.terminated = true;
    for (std::unique_ptr<TMS::TMSMutex>& lock : table.locks) {
        lock.reset();
    }
    return 0;
}

unsigned int svcWaiTsk(unsigned int ms) { return oswrap_WaiTsk(ms) < 0 ? kFailed : 0; }

}  // extern "C"
