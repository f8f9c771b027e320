/*
 * Two task loops keep the module and its library going. On each wakeup the control task derives a
 * state from the module's pin check, the library state and the execution mode, and acts when that
 * state changes. It then does its timed polling if the wait ran out, or handles the event bits
 * that woke it. The communication task sends the start event through the service collection, which
 * works only after the control task has registered itself, and then pumps packets. The state and
 * task id are atomic so that other tasks can read them.
 */
#include "bca_ctrl/BcaCtrlTask.h"

#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/slot_err.h"
#include "bca/bca_main.h"
#include "bca/bca_proc.h"
#include "bca/bca_vcom.h"
#include "bca_ctrl/BcaSequenceManager.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <atomic>
#include <cstring>

#define TASK_LOG(...) \
    ((void)jlib_cfg_devicelog_head("lib/bca_ctrl/BcaCtrlTask", __LINE__), (void)jlib_cfg_devicelog_msg(__VA_ARGS__))

namespace BCA_CTRL {

namespace {

constexpr int kStartWaitMs = 30000;
constexpr int kLoopWaitMs = 40;
constexpr int kCommWaitMs = 10;
constexpr uint8_t kSafeModePasses = 3;
constexpr uint8_t kFaultCode = 8;
// Has to stay the union of the bits in kBits below: 0x80, 0x40, 0x20, 0x10 and 0x08 add up to
// 0xF8. A bit missing there would be logged without an event.
constexpr uint32_t kLegalModeMask = 0xF8;

std::atomic<unsigned short> s_ControlTaskId{0};
std::atomic<uint32_t> s_TaskState{BCA_TASK_NOT_ASSESSED};
uint8_t s_SafeModeCount = 0;
uint16_t s_Counters[4] = {};
// Work record shared by the requests to the manager, so what one request leaves in it is seen by
// the next unless clearWork() runs in between.
T_DANTE_UPDATE_INFO s_Work;

void clearWork() { std::memset(&s_Work, 0, sizeof(s_Work)); }

}  // namespace

unsigned short getBcaCtrlTaskId() { return s_ControlTaskId.load(); }
uint32_t getBcaCtrlTaskState() { return s_TaskState.load(); }

// Call this only while the control task is not running: the counters and the work record are not
// atomic and that task uses them without a lock.
void resetBcaCtrlTaskData()
{
    s_ControlTaskId = 0;
    s_TaskState = BCA_TASK_NOT_ASSESSED;
    s_SafeModeCount = 0;
    std::memset(s_Counters, 0, sizeof(s_Counters));
    clearWork();
}

// Registration comes last because it makes the object reachable for other tasks, whose
// issueBCAEvent() needs m_TaskId to be set.
uint32_t BCACtrlTask::init(unsigned short taskId)
{
    clearWork();
    m_TaskId = taskId;
    m_Flag = 0;
    return BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, taskId, *this);
}

// Only sets flags for the control task and returns; the work happens later, in that task's own
// loop.
uint32_t BCACtrlTask::issueBCAEvent(uint32_t flags)
{
    return oswrap_VsetTfl(m_TaskId, flags) == 0 ? 0 : kCtrlFail;
}

uint32_t BCACtrlTask::onBCACtrlWakeup()
{
    const uint32_t previous = s_TaskState.load();
    CBcaSequenceManager* manager = GetInsBcaSeqManager();
    if (manager == nullptr) {
        return kCtrlFail;
    }
    CBcaLocalInfo* local = GetInsBcaLocalInfo();
    // Starting from the previous state means that an unlisted pin or library value leaves the
    // state as it was.
    uint32_t state = previous;
    switch (bca_gpioCheckBklynAlive()) {
    case 1:
        s_SafeModeCount = 0;
        state = BCA_TASK_DEAD;
        break;
    case 3:
        ++s_SafeModeCount;
        // The count goes up first, so the state changes on the fourth pass in a row. When the
        // 8-bit count wraps to 0, state still holds the previous value, so safe mode persists.
        if (s_SafeModeCount > kSafeModePasses) {
            state = BCA_TASK_SAFE_MODE;
        }
        break;
    case 2:
        s_SafeModeCount = 0;
        switch (bca_mainGetBCAstate()) {
        case BCA_STATE_INITIAL:
            state = BCA_TASK_LIBRARY_STOPPED;
            break;
        case BCA_STATE_STARTED:
            state = BCA_TASK_REGISTER_CALLBACK;
            break;
        case BCA_STATE_RUNNING: {
            const bool alive = bca_mainGetDACAlive() == 1;
            // An execution mode of 0 counts as not yet known. While the module is alive, the
            // startup request below is repeated on each wakeup until a mode arrives, as it comes
            // before the test for a change.
            if (alive && local->GetBk2ExecMode() != 0) {
                state = BCA_TASK_RUNNING;
            } else {
                state = BCA_TASK_NOT_READY;
                if (alive) {
                    (void)manager->RequestStartupInformation(&s_Work);
                }
            }
            break;
        }
        default:
            break;
        }
        break;
    default:
        s_SafeModeCount = 0;
        break;
    }
    s_TaskState = state;
    if (state == previous) {
        return 0;
    }
    if (state != BCA_TASK_RUNNING && state != BCA_TASK_POWER_ON_PENDING) {
        // The module restarts or is not ready: the mode it comes back in is
        // news, even the illegal one it was in before.
        m_ReportedIllegalMode = 0;
    }
    switch (state) {
    case BCA_TASK_NOT_READY:
    case BCA_TASK_LIBRARY_STOPPED:
    case BCA_TASK_REGISTER_CALLBACK:
        // The error event is sent only if the module had been up before, and not when the
        // capability flag is 0x80.
        if (state == BCA_TASK_NOT_READY && (previous == BCA_TASK_POWER_ON_PENDING || previous == BCA_TASK_RUNNING) &&
            local->GetBcaCapabilityFlg() != 0x80) {
            (void)manager->SendDanteEvent(DANTE_EVENT_DAC_ERROR);
        }
        manager->GetInsBcaSeqNetSwCtrl()->initialize();
        manager->GetInsBcaSeqPatchCtrl()->initialize_AllSetPatchMultiInfo();
        manager->GetInsBcaSeqPatchCtrl()->initialize_AllGetDeviceChInfo();
        break;
    case BCA_TASK_RUNNING:
        (void)manager->SetBK2PowerOnInfomation(&s_Work);
        if (local->GetEntryApiReqCount() != 0) {
            // Storing the pending state makes the next wakeup see a change again: it computes
            // BCA_TASK_RUNNING, finds BCA_TASK_POWER_ON_PENDING as previous and re-enters this
            // case. That repeats until no requests are outstanding and browsing is complete; only
            // then does the running state stay.
            s_TaskState = BCA_TASK_POWER_ON_PENDING;
        } else if (local->GetBk2BrowseComp() == 1) {
            (void)manager->GetBK2PowerOnInfomation(&s_Work);
        } else {
            // Flag 4 keeps the refresh from being requested on each of those repeated passes; it
            // is cleared when the module goes dead or into safe mode.
            if ((local->GetModelZQStartupUpdatedFlag() & 4) == 0) {
                clearWork();
                (void)manager->GetInsBcaSeqConnCtrl()->request_BK2Reflesh(&s_Work, 0);
                (void)local->SetModelZQStartupUpdatedFlag(4);
            }
            s_TaskState = BCA_TASK_POWER_ON_PENDING;
        }
        (void)errSetErrorCode(kFaultCode, 0);
        break;
    case BCA_TASK_SAFE_MODE:
    case BCA_TASK_DEAD:
        (void)manager->SendDanteEvent(state == BCA_TASK_SAFE_MODE ? DANTE_EVENT_SAFE_MODE : DANTE_EVENT_ALIVE_STOPPED);
        // A module that comes back is asked for its exec mode and device
        // information and browsed again, whether or not it announces them
        // itself: without browsing its power-on information is never read.
        local->ClearModelZQStartupUpdatedFlag(1 | 2 | 4);
        if (previous == BCA_TASK_RUNNING) {
            clearWork();
            (void)manager->GetInsBcaSeqDevCtrl()->request_BK2Reset(&s_Work);
            (void)errSetErrorCode(kFaultCode, 1);
        }
        break;
    default:
        break;
    }
    return 0;
}

// Runs only when the wait times out, so a pass takes about 40 ms and event wakeups do not advance
// the counters.
uint32_t BCACtrlTask::BCACtrlCyclic()
{
    CBcaSequenceManager* manager = GetInsBcaSeqManager();
    if (manager == nullptr) {
        return kCtrlFail;
    }
    uint32_t result = 0;
    const uint32_t state = s_TaskState.load();
    if (state == BCA_TASK_REGISTER_CALLBACK) {
        unsigned short id = 0;
        (void)manager->GetInsBcaApi()->RegistBCACallback(&CBcaSequenceManager::BcaCallbackEvent, &id);
    } else if (state == BCA_TASK_RUNNING) {
        const uint8_t mode = GetInsBcaLocalInfo()->GetBk2ExecMode();
        if ((mode & kLegalModeMask) != 0) {
            // The model hears of an illegal mode once, when it changes.
            if (mode != m_ReportedIllegalMode) {
                static const struct {
                    uint8_t bit;
                    uint16_t event;
                } kBits[] = {{0x80, DANTE_EVENT_EXECMODE_VSOCK},
                             {0x40, DANTE_EVENT_EXECMODE_0x40},
                             {0x20, DANTE_EVENT_EXECMODE_CONMON},
                             {0x10, DANTE_EVENT_EXECMODE_ROUTING},
                             {0x08, DANTE_EVENT_EXECMODE_BROWSING}};
                for (const auto& b : kBits) {
                    if ((mode & b.bit) != 0) {
                        (void)manager->SendDanteEvent(b.event);
                    }
                }
                TASK_LOG(" # # ERROR! # #   BCA CONTROL TASK: ILLEGAL EXEC MODE = %d\n", mode);
                m_ReportedIllegalMode = mode;
            }
            (void)errSetErrorCode(kFaultCode, 1);
        } else {
            m_ReportedIllegalMode = 0;
            (void)errSetErrorCode(kFaultCode, 0);
        }
        // Counted in timed-out passes: at 40 ms each, 10 is about 400 ms and 500 about 20 s,
        // longer when events interrupt the waits. Counters are tested before they go up, so the
        // first action comes on pass 11 and then every 10 passes.
        static const uint16_t kPeriods[4] = {10, 125, 250, 500};
        for (unsigned i = 0; i < 4; ++i) {
            if (s_Counters[i] >= kPeriods[i]) {
                s_Counters[i] = 0;
                // The action number is the index plus one. If several periods end in the same
                // pass, only the last result is kept.
                result = manager->GetBK2RunningInfomation(&s_Work, static_cast<EBCA_CTRL_RUNNING_ACTION>(i + 1));
            }
        }
        for (uint16_t& c : s_Counters) {
            ++c;
        }
    }
    if (result != 0) {
        TASK_LOG(" # # ERROR! # # BCA CONTROL TASK: FLGPTN_BCA_CYCLIC EVENT = %d\n", static_cast<int>(result));
    }
    return result;
}

}  // namespace BCA_CTRL

extern "C" {

void BcaCtrlTaskMain(void*)
{
    using namespace BCA_CTRL;
    // Lives on this task's stack while the service collection refers to it, so it must be
    // discarded there before the task exits.
    BCACtrlTask task;
    CBcaSequenceManager* manager = GetInsBcaSeqManager();
    unsigned short id = 0;
    (void)oswrap_GetTskId(&id);
    s_ControlTaskId = id;
    (void)task.init(id);
    unsigned int bits = 0;
    // A termination request during the start wait ends the task at once.
    const int first = oswrap_VtwaiTfl(&bits, FLGPTN_BCA_EVENT, kStartWaitMs);
    // A timeout also enters the loop, so supervision begins after 30 s even without a start event.
    bool running = first != OSWRAP_E_TERMINATE;
    while (running) {
        bits = 0;
        const int waited = oswrap_VtwaiTfl(&bits, FLGPTN_BCA_ALL, kLoopWaitMs);
        (void)task.onBCACtrlWakeup();
        // A negative result covers timeouts too; the event bits are looked at only after a
        // successful wait. The wakeup has already run by then, so the handlers work with a fresh
        // state.
        if (waited < 0) {
            if (waited == OSWRAP_E_TMOUT) {
                (void)task.BCACtrlCyclic();
            } else if (waited == OSWRAP_E_TERMINATE) {
                running = false;
            }
            continue;
        }
        if ((bits & FLGPTN_BCA_BK2_START) != 0) {
            (void)manager->GetInsBcaSeqDevCtrl()->request_BK2Start();
            TASK_LOG("BcaCtrlTask- BCA CONTROL TASK: POWER ON SEQUENCE < - BROOKLYN2 START - >\n");
        }
        if ((bits & FLGPTN_BCA_CALLBACK) != 0) {
            (void)manager->RecvBcaCallback();
        }
        if ((bits & FLGPTN_BCA_MODEL_UPDATE) != 0) {
            (void)manager->RecvModelUpdateMessage();
        }
    }
    (void)BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_CTRL);
    s_ControlTaskId = 0;
    (void)oswrap_ExtTsk();
}

void bcacom_taskMain(void*)
{
    unsigned short id = 0;
    (void)oswrap_GetTskId(&id);
    (void)bca_vcomInit(0xFFFF, id);
    bool started = false;
    for (;;) {
        // Tried again on each pass until the control service is registered, so the two tasks may
        // start in either order.
        if (!started) {
            if (BCA::IBCASvc* control = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CTRL)) {
                (void)control->issueBCAEvent(BCA_CTRL::FLGPTN_BCA_BK2_START);
                started = true;
            }
        }
        unsigned int bits = 0;
        if (oswrap_VtwaiTfl(&bits, 0, BCA_CTRL::kCommWaitMs) == OSWRAP_E_TERMINATE) {
            break;
        }
        // Nothing is pumped before the library leaves its initial state, and sending is skipped in
        // a pass whose receive step returns non-zero.
        if (bca_mainGetBCAstate() != BCA_STATE_INITIAL && bca_vcomPacketRxProcess() == 0) {
            (void)bca_vcomPacketTxProcess();
        }
    }
    (void)oswrap_ExtTsk();
}

}  // extern "C"
