#include "JSDP/jsdp_api.h"

#include "JSDP/jsdp_manage.h"
#include "oswrap/oswrap.h"

#include <atomic>

using JSDP::T_JSDP_MANAGE;
using JSDP::jsdpManager;

namespace {

const unsigned int kFlagInterval = 0x80000000u;
const unsigned int kFlagSetup = 0x40000000u;
const unsigned int kFlagHostUpdate = 0x20000000u;
const unsigned int kFlagOther = 0x10000000u;
const unsigned int kFlagSocket = 0x08000000u;
const unsigned int kFlagReceive = 0x04000000u;
const unsigned int kFlagSend = 0x02000000u;
const unsigned int kFlagsAll = 0xFE000000u;
const int kWaitMs = 100;

struct ModuleState {
    unsigned int startCount = 0;
    unsigned short mainSemaphore = 0;
    unsigned short callbackSemaphore = 0;
    // Written by the starting thread and by the task itself, read by every
    // thread that wakes the task.
    std::atomic<unsigned short> taskId{0};
};

ModuleState g_module;

// Releases the semaphores of an earlier start so that restarts do not use up ids.
void deleteSemaphores()
{
    if (g_module.mainSemaphore != 0) {
        (void)oswrap_DelSem(g_module.mainSemaphore);
        g_module.mainSemaphore = 0;
    }
    if (g_module.callbackSemaphore != 0) {
        (void)oswrap_DelSem(g_module.callbackSemaphore);
        g_module.callbackSemaphore = 0;
    }
}

uint8_t flag(bool value) { return value ? 1 : 0; }

}  // namespace

extern "C" {

// ---- start and stop ---------------------------------------------------------------

uint32_t jsdp_startup(void)
{
    if (g_module.startCount > 0) {
        ++g_module.startCount;
        return JSDP_E_ALREADY;
    }
    deleteSemaphores();
    T_OSF_CSEM mainRecord = {nullptr, 0, 1, 1, "JSDPMAIN"};
    T_OSF_CSEM callbackRecord = {nullptr, 0, 1, 1, "JSDPVSOCK"};
    // Without its locks the engine would run unguarded: refuse to start instead.
    if (oswrap_AcreSem(&g_module.mainSemaphore, &mainRecord) < 0 ||
        oswrap_AcreSem(&g_module.callbackSemaphore, &callbackRecord) < 0 || g_module.mainSemaphore == 0 ||
        g_module.callbackSemaphore == 0) {
        deleteSemaphores();
        return JSDP_E_LOCK;
    }
    jsdp_initialize(oswrap_WaiSem, oswrap_SigSem, g_module.mainSemaphore, g_module.callbackSemaphore);
    if (jsdpManager().state() == T_JSDP_MANAGE::CONSTRUCTED) {
        deleteSemaphores();
        return JSDP_E_LOCK;
    }
    T_OSF_CTSK task = {};
    task.task = jsdp_taskMain;
    task.itskpri = 10;
    task.stksz = 4096;
    task.name = "JSDPSVC";
    unsigned short id = 0;
    if (oswrap_AcreTsk(&id, &task) < 0) {
        return JSDP_E_LOCK;
    }
    if (oswrap_StaTsk(id, nullptr) < 0) {
        (void)oswrap_DelTsk(id);
        return JSDP_E_LOCK;
    }
    g_module.taskId = id;
    g_module.startCount = 1;
    return 0;
}

uint32_t jsdp_cleanup(void)
{
    if (g_module.startCount == 0) {
        return JSDP_E_ALREADY;
    }
    if (--g_module.startCount > 0) {
        return JSDP_R_INUSE;
    }
    (void)oswrap_TerTsk(g_module.taskId);
    (void)oswrap_DelTsk(g_module.taskId);
    g_module.taskId = 0;
    return 0;
}

void jsdp_initialize(JSDP_LOCK_FUNC lock, JSDP_LOCK_FUNC unlock, uint16_t mainSemaphore, uint16_t callbackSemaphore)
{
    (void)jsdpManager().initialize(lock, unlock, mainSemaphore, callbackSemaphore);
}

uint32_t jsdp_waiSemForLocal(void) { return jsdpManager().mainLock(); }
uint32_t jsdp_sigSemForLocal(void) { return jsdpManager().mainUnlock(); }

// ---- internal layer ------------------------------------------------------------------

uint32_t jsdp2_manageSetup(int* id, const _T_JSDP_NETWORK_SETUP_PROPERTY* property)
{
    if (id == nullptr || property == nullptr) {
        return JSDP_E_PARAM;
    }
    return jsdpManager().setConfig(*id, *property);
}

uint32_t jsdp2_manageClear(int id) { return jsdpManager().clearConfig(id); }
uint32_t jsdp2_changeTimeForLocal(int id, uint32_t interval, uint32_t timeoutSec)
{
    return jsdpManager().changeTime(id, interval, timeoutSec);
}
uint32_t jsdp2_changeStatusForLocal(int id, uint8_t status) { return jsdpManager().changeStatus(id, status); }
uint32_t jsdp2_getStatusForLocal(int id) { return jsdpManager().getStatus(id); }

uint32_t jsdp_manageSetup(const _T_JSDP_NETWORK_SETUP_PROPERTY* properties, uint16_t count)
{
    if (properties == nullptr || count > T_JSDP_MANAGE::kServiceNum) {
        return JSDP_E_PARAM;
    }
    return jsdpManager().setConfigObsolete(properties, count);
}

uint32_t jsdp_manageClear(void) { return jsdpManager().clearConfigObsolete(); }
uint32_t jsdp_changeTimeForLocal(uint16_t index, uint32_t interval, uint32_t timeoutSec)
{
    return jsdpManager().changeTimeObsolete(index, interval, timeoutSec);
}
uint32_t jsdp_changeStatusForLocal(uint16_t index, uint8_t status)
{
    return jsdpManager().changeStatusObsolate(index, status);
}
uint32_t jsdp_getStatusForLocal(uint16_t index) { return jsdpManager().getStatusObsolate(index); }

uint32_t jsdp_subscribeForLocal(uint16_t taskId, JSDP_HOST_CALLBACK callback)
{
    if (callback == nullptr) {
        return JSDP_E_PARAM;
    }
    return jsdpManager().subscribeTask(taskId, callback);
}

uint32_t jsdp_getNumOfHostForLocal(uint32_t* count)
{
    if (count == nullptr) {
        return JSDP_E_PARAM;
    }
    unsigned int n = 0;
    const uint32_t result = jsdpManager().getNumOfActiveHost(n);
    *count = n;
    return result;
}

uint32_t jsdp_getHostInfoForLocal(uint32_t index, _JSDP_HOST_INFO* record)
{
    if (record == nullptr || index > 0xFFFFu) {
        return JSDP_E_PARAM;
    }
    return jsdpManager().getHostInfoByIndex(static_cast<unsigned short>(index), *record);
}

uint32_t jsdp_printHostListForLocal(JSDP_PRINT_FUNC out)
{
    if (out == nullptr) {
        return JSDP_E_PARAM;
    }
    return jsdpManager().printHostList(out);
}

}  // extern "C"

namespace {

// Runs one internal call under the main lock.
template <typename Call>
uint32_t locked(Call call)
{
    (void)jsdp_waiSemForLocal();
    const uint32_t result = call();
    (void)jsdp_sigSemForLocal();
    return result;
}

}  // namespace

extern "C" {

// ---- public, locked ------------------------------------------------------------------

uint32_t jsdp2_setup(int* id, const _T_JSDP_NETWORK_SETUP_PROPERTY* property)
{
    return locked([&] { return jsdp2_manageSetup(id, property); });
}
uint32_t jsdp2_clear(int id)
{
    return locked([&] { return jsdp2_manageClear(id); });
}
uint32_t jsdp2_changeTime(int id, uint32_t interval, uint32_t timeoutSec)
{
    return locked([&] { return jsdp2_changeTimeForLocal(id, interval, timeoutSec); });
}
uint32_t jsdp2_changeStatus(int id, uint8_t status)
{
    return locked([&] { return jsdp2_changeStatusForLocal(id, status); });
}
uint32_t jsdp2_getStatus(int id)
{
    return locked([&] { return jsdp2_getStatusForLocal(id); });
}
uint32_t jsdp_setup(const _T_JSDP_NETWORK_SETUP_PROPERTY* properties, uint16_t count)
{
    return locked([&] { return jsdp_manageSetup(properties, count); });
}
uint32_t jsdp_clear(void)
{
    return locked([&] { return jsdp_manageClear(); });
}
uint32_t jsdp_changeTime(uint16_t index, uint32_t interval, uint32_t timeoutSec)
{
    return locked([&] { return jsdp_changeTimeForLocal(index, interval, timeoutSec); });
}
uint32_t jsdp_changeStatus(uint16_t index, uint8_t status)
{
    return locked([&] { return jsdp_changeStatusForLocal(index, status); });
}
uint32_t jsdp_getStatus(uint16_t index)
{
    return locked([&] { return jsdp_getStatusForLocal(index); });
}

uint32_t jsdp_subscribe(JSDP_HOST_CALLBACK callback)
{
    unsigned short taskId = 0;
    if (oswrap_GetTskId(&taskId) < 0) {
        return JSDP_E_LOCK;
    }
    return locked([&] { return jsdp_subscribeForLocal(taskId, callback); });
}

uint32_t jsdp_getNumOfHost(uint32_t* count)
{
    if (count == nullptr) {
        return JSDP_E_PARAM;
    }
    return locked([&] { return jsdp_getNumOfHostForLocal(count); });
}

uint32_t jsdp_getHostInfo(uint32_t index, _JSDP_HOST_INFO* record)
{
    if (record == nullptr || index > 0xFFFFu) {
        return JSDP_E_PARAM;
    }
    return locked([&] { return jsdp_getHostInfoForLocal(index, record); });
}

uint32_t jsdp_debugPrintHostList(JSDP_PRINT_FUNC out)
{
    return locked([&] { return jsdp_printHostListForLocal(out); });
}

uint32_t jsdp_debugPrintStatus(JSDP_PRINT_FUNC out)
{
    if (out == nullptr) {
        return JSDP_E_PARAM;
    }
    return jsdpManager().debugPrintStatus(out);
}

// ---- task side --------------------------------------------------------------------------

uint32_t jsdp_notifyTask(uint32_t kind)
{
    const unsigned int bits = kind == 0 ? kFlagHostUpdate : kind == 1 ? kFlagSetup : kind == 2 ? kFlagSocket : kFlagOther;
    if (g_module.taskId != 0) {
        (void)oswrap_VsetTfl(g_module.taskId, bits);
    }
    return 0;
}

uint32_t jsdp_initializeForController(const _T_JSDP_LOCAL_SETUP* setup) { return jsdpManager().setup(setup); }

uint32_t jsdp_manageProcessSetup(uint8_t* interval)
{
    if (interval == nullptr) {
        return JSDP_E_PARAM;
    }
    bool i = false;
    const uint32_t result = jsdpManager().runSetup(i);
    *interval = flag(i);
    return result;
}

uint32_t jsdp_manageProcessInterval(uint8_t* receive, uint8_t* send, uint8_t* hostUpdate)
{
    if (receive == nullptr || send == nullptr || hostUpdate == nullptr) {
        return JSDP_E_PARAM;
    }
    bool r = false, s = false, h = false;
    const uint32_t result = jsdpManager().runInterval(r, s, h);
    *receive = flag(r);
    *send = flag(s);
    *hostUpdate = flag(h);
    return result;
}

uint32_t jsdp_processSocketCallbackForController(uint8_t* receive, uint8_t* send)
{
    if (receive == nullptr || send == nullptr) {
        return JSDP_E_PARAM;
    }
    bool r = false, s = false;
    const uint32_t result = jsdpManager().runSocketCallback(r, s);
    *receive = flag(r);
    *send = flag(s);
    return result;
}

uint32_t jsdp_manageProcessRx(uint8_t* receiveAgain, uint8_t* send, uint8_t* hostUpdate)
{
    if (receiveAgain == nullptr || send == nullptr || hostUpdate == nullptr) {
        return JSDP_E_PARAM;
    }
    bool r = false, s = false, h = false;
    const uint32_t result = jsdpManager().runReceive(r, s, h);
    *receiveAgain = flag(r);
    *send = flag(s);
    *hostUpdate = flag(h);
    return result;
}

uint32_t jsdp_manageProcessTx(uint8_t* first, uint8_t* second)
{
    if (first == nullptr || second == nullptr) {
        return JSDP_E_PARAM;
    }
    bool f = false, s = false;
    const uint32_t result = jsdpManager().runSend(f, s);
    *first = flag(f);
    *second = flag(s);
    return result;
}

uint32_t jsdp_notifyUpdateHostInfoForController(void) { return jsdpManager().notifyUpdateHostInfo(); }

void jsdp_taskMain(void* argument)
{
    (void)argument;
    _T_JSDP_LOCAL_SETUP setup = {jsdp_notifyTask, oswrap_WaiSem, oswrap_SigSem, 0, 0};
    const bool ready = jsdp_initializeForController(&setup) == 0;
    unsigned short self = 0;
    if (oswrap_GetTskId(&self) >= 0) {
        g_module.taskId = self;
    }
    for (;;) {
        unsigned int flags = 0;
        const int wait = oswrap_VtwaiTfl(&flags, kFlagsAll, kWaitMs);
        if (static_cast<unsigned int>(wait) == static_cast<unsigned int>(OSWRAP_E_TERMINATE)) {
            break;
        }
        if (static_cast<unsigned int>(wait) == static_cast<unsigned int>(OSWRAP_E_TMOUT)) {
            flags = kFlagInterval;
        }
        if (!ready) {
            continue;
        }
        unsigned int next = 0;
        uint8_t a = 0, b = 0, c = 0;
        if (flags & kFlagSetup) {
            jsdp_manageProcessSetup(&a);
            if (a) {
                flags |= kFlagInterval;
            }
        }
        if (flags & kFlagInterval) {
            jsdp_manageProcessInterval(&a, &b, &c);
            flags |= (a ? kFlagReceive : 0) | (b ? kFlagSend : 0) | (c ? kFlagHostUpdate : 0);
        }
        if (flags & kFlagSocket) {
            jsdp_processSocketCallbackForController(&a, &b);
            flags |= (a ? kFlagReceive : 0) | (b ? kFlagSend : 0);
        }
        if (flags & kFlagReceive) {
            jsdp_manageProcessRx(&a, &b, &c);
            next |= a ? kFlagReceive : 0;
            flags |= (b ? kFlagSend : 0) | (c ? kFlagHostUpdate : 0);
        }
        if (flags & kFlagSend) {
            jsdp_manageProcessTx(&a, &b);
            next |= (a ? kFlagReceive : 0) | (b ? kFlagSend : 0);
        }
        if (flags & kFlagHostUpdate) {
            jsdp_notifyUpdateHostInfoForController();
        }
        if (next != 0) {
            (void)oswrap_WaiTsk(0);
            (void)oswrap_VsetTfl(g_module.taskId, next);
        }
    }
    (void)oswrap_ExtTsk();
}

}  // extern "C"
