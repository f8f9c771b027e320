#include "bca_ctrl/BcaSequenceManager.h"

#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/bca_plf.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstring>

#define SEQ_LOG(...) \
    ((void)jlib_cfg_devicelog_head("lib/bca_ctrl/BcaSequenceManager", __LINE__), (void)jlib_cfg_devicelog_msg(__VA_ARGS__))

namespace BCA_CTRL {

namespace {

// Kinds forwarded to the model, ended by the never-forwarded marker.
const uint32_t kForwardList[] = {
    0x101, 0x102, 0x104, 0x106, 0x107, 0x108, 0x109, 0x10A, 0x10B, 0x10C, 0x10D, 0x10E, 0x10F, 0x110, 0x111,
    0x112, 0x115, 0x116, 0x117, 0x118, 0x11A, 0x11C, 0x11E, 0x11F, 0x124, 0x125, 0x129, 0x12B, 0x12C, 0x12D,
    0x12E, 0x12F, 0x130, 0x131, 0x134, 0x135, 0x136, 0x137, 0x202, 0x204, 0x205, 0x207, 0x208, 0x209, 0x20A,
    0x20C, 0x20D, 0x20E, 0x20F, 0x210, 0x211, 0x212, 0x213, 0x214, 0x217, 0x218, 0x219, 0x21A, 0x21C, 0x220,
    0x221, 0x223, 0x228, 0x229, 0x22A, 0x22B, 0x22C, 0x235, 0x236, 0x23A, 0x23C, 0x23D, 0x23E, 0x23F, 0x240,
    0x243, 0x244, 0x247, 0x249, 0x24A, 0x24B, 0x24C, 0x24D, 0x24E, 0x24F, 0x250, 0x251, kKindNeverForwarded};

constexpr short kTimeoutCode = -32763;
constexpr short kNotReflectedCode = -32762;
constexpr unsigned kModelDrainMax = 256;
constexpr unsigned kPowerOnWaitSteps = 100;
constexpr unsigned kPowerOnWaitMs = 100;
constexpr unsigned kRetriesPerPass = 32;
constexpr uint8_t kRetryLimit = 4;

std::atomic<unsigned> s_DroppedAnswers{0};

uint16_t controlTaskId() { return BCA::BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_CTRL); }

// Firmware update answers reach the model whatever their result, so that it
// learns an update failed.
bool isUpdateProgress(uint16_t kind) { return kind >= 0x24A && kind <= 0x24F; }

unsigned int seqNowMs()
{
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    return now;
}

uint16_t word(const uint8_t* raw, size_t at)
{
    uint16_t v;
    std::memcpy(&v, raw + at, 2);
    return v;
}
uint32_t dword(const uint8_t* raw, size_t at)
{
    uint32_t v;
    std::memcpy(&v, raw + at, 4);
    return v;
}

}  // namespace

CBcaSequenceManager& CBcaSequenceManager::getInstance()
{
    static CBcaSequenceManager manager;
    return manager;
}

CBcaSequenceManager* GetInsBcaSeqManager() { return &CBcaSequenceManager::getInstance(); }

uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out)
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    return GetInsBcaSeqManager()->GetDanteUpdateMsgInfo(out);
}

unsigned CBcaSequenceManager::droppedAnswers() { return s_DroppedAnswers.load(); }

void CBcaSequenceManager::resetForTest()
{
    m_AnswerQueue.clear();
    m_UpdateQueue.clear();
    m_DroppedAnswerIds.clear();
    std::memset(m_Startup, 0, sizeof(m_Startup));
    m_NetSw.initialize();
    m_Patch.initialize_AllSetPatchMultiInfo();
    m_Patch.initialize_AllGetDeviceChInfo();
    m_Patch.resetOwnCounts();
}

// ---- Answer path ------------------------------------------------------------

void CBcaSequenceManager::BcaCallbackEvent(short result, bca_api_param_t* answer)
{
    if (answer != nullptr) {
        (void)getInstance().enqueueAnswer(result, answer);
    }
}

uint32_t CBcaSequenceManager::enqueueAnswer(short result, const bca_api_param_t* answer)
{
    const uint16_t owner = controlTaskId();
    if (owner == 0) {
        return 0;
    }
    static AnswerSlot slot;  // library task only: the record is large
    slot.result = result;
    slot.answer = *answer;
    if (m_AnswerQueue.push(slot, owner) != 0) {
        s_DroppedAnswers.fetch_add(1);
        SEQ_LOG(" # # ERROR! # #   BCA CALLBACK QUEUE FULL : KIND = 0x%04X, ID = %u DROPPED\n", answer->api_id,
                answer->request_id);
        if (answer->request_id != kReqNone && answer->request_id != kReqNotIssued) {
            (void)m_DroppedAnswerIds.push(DroppedAnswer{answer->request_id}, owner);
        }
        return 0;
    }
    BCA::IBCASvc* control = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CTRL);
    return control != nullptr ? control->issueBCAEvent(FLGPTN_BCA_CALLBACK) : 0;
}

uint32_t CBcaSequenceManager::GetCallbackMsgInfo(short* result, bca_api_param_t* out)
{
    if (out == nullptr || result == nullptr) {
        return kCtrlFail;
    }
    static AnswerSlot slot;  // control task only
    if (m_AnswerQueue.pop(slot, controlTaskId()) != 0) {
        return kCtrlFail;
    }
    *result = slot.result;
    *out = slot.answer;
    return 0;
}

void CBcaSequenceManager::releaseDroppedAnswers()
{
    DroppedAnswer d;
    while (m_DroppedAnswerIds.pop(d, controlTaskId()) == 0) {
        (void)info()->ClearBcaApiRequestStatus(d.requestId);
        for (StartupRequest& s : m_Startup) {
            if (s.id == d.requestId) {
                s.id = 0;
            }
        }
    }
}

uint32_t CBcaSequenceManager::RecvBcaCallback()
{
    releaseDroppedAnswers();
    uint32_t last = kCtrlFail;
    for (unsigned n = 0; n < kAnswerQueueSize; ++n) {
        std::memset(&m_ReadAnswer, 0, sizeof(m_ReadAnswer));
        if (GetCallbackMsgInfo(&m_ReadResult, &m_ReadAnswer) != 0) {
            return kCtrlFail;
        }
        last = ExecBcaCallback(m_ReadResult, &m_ReadAnswer);
    }
    return last;
}

bool CBcaSequenceManager::isForwarded(uint16_t kind)
{
    for (const uint32_t k : kForwardList) {
        if (k == kKindNeverForwarded) {
            return false;
        }
        if (k == kind) {
            return true;
        }
    }
    return false;
}

uint32_t CBcaSequenceManager::BcaDanteUpdateCheckHandler(const bca_api_param_t* rec)
{
    return rec != nullptr && isForwarded(rec->api_id) ? 0 : kCtrlFail;
}

bool CBcaSequenceManager::isRetryable(short code)
{
    return (code >= -32767 && code <= -32752) || (code >= -32750 && code <= -32746) ||
           (code >= -16256 && code <= -16238) || code == -16236 || code == -16235 || (code >= -16131 && code <= -16129);
}

void CBcaSequenceManager::noteStartupAnswer(const bca_api_param_t& answer)
{
    for (StartupRequest& s : m_Startup) {
        if (s.id != 0 && s.id == answer.request_id) {
            s.id = 0;
        }
    }
}

uint32_t CBcaSequenceManager::ExecBcaCallback(short result, bca_api_param_t* answer)
{
    if (answer == nullptr) {
        return kCtrlFail;
    }
    uint32_t outcome = GetInsBcaCallback()->BcaCallbackHandler(result, answer);
    noteStartupAnswer(*answer);
    const uint16_t id = answer->request_id;
    if (result == 0) {
        if (id != kReqNone && id != kReqNotIssued) {
            (void)info()->ClearBcaApiRequestStatus(id);
        }
        (void)ExecBK2UpdateHandler(answer);
        if (isForwarded(answer->api_id)) {
            std::memcpy(&m_Forward, answer, sizeof(m_Forward));
            outcome |= SendDanteUpdateMessage(&m_Forward);
        }
    } else {
        if (isRetryable(result)) {
            T_BCA_REQUEST_INFO& entry = m_ErrorInfo;
            if (info()->GetBcaApiRequestEntryData(id, &entry) == 0) {
                (void)info()->ClearBcaApiRequestStatus(id);
                const bool timeout = result == kTimeoutCode || result == kNotReflectedCode;
                if (entry.retry < kRetryLimit || (timeout && entry.retry < kTimeoutRetryLimit)) {
                    const EBCA_API_STATUS status = entry.retry < kRetryLimit ? entry.status : BCA_API_STATUS_REQUESTED;
                    (void)info()->EntryBcaApiRequestError(status, static_cast<unsigned char>(entry.retry + 1),
                                                          &entry.request);
                } else {
                    SEQ_LOG(" # # ERROR! # #   REQUEST GIVEN UP : KIND = %u, RETRY = %u, CODE = %d\n",
                            entry.request.api_id, entry.retry, result);
                }
            }
        } else {
            (void)info()->ClearBcaApiRequestStatus(id);
        }
        if (isUpdateProgress(answer->api_id)) {
            std::memcpy(&m_Forward, answer, sizeof(m_Forward));
            (void)SendDanteUpdateMessage(&m_Forward);
        }
    }
    if (outcome == kCtrlFail || result != 0) {
        return (static_cast<uint32_t>(static_cast<uint16_t>(result)) << 16) | answer->api_id;
    }
    return outcome;
}

uint32_t CBcaSequenceManager::ExecBK2UpdateHandler(bca_api_param_t* answer)
{
    if (answer == nullptr) {
        return kCtrlFail;
    }
    Work* work = &m_AnswerWork;
    std::memset(work, 0, sizeof(*work));
    if (answer->param.machine.machine_id != 0) {
        return 0;
    }
    const bca_param_u* p = &answer->param;
    uint32_t r = 0;
    switch (answer->api_id) {
    case 0x104: case 0x204:
        if (answer->request_id == 0) {
            (void)SendDanteEvent(DANTE_EVENT_MODULE_UP);
        }
        r = m_Conn.update_DeviceInfo(p);
        break;
    case 0x105: case 0x206: r = m_Dev.update_BK2ExecMode(work, p); break;
    case 0x106: case 0x207: r = m_Dev.update_CapabilityFlg(work, p); break;
    case 0x107: case 0x208: r = m_Dev.update_Manufacturer(p); break;
    case 0x108: case 0x209: r = m_Conn.update_ResourseUsed(p); break;
    case 0x10A: case 0x20C: r = m_Dev.update_DeviceLockStatus(p); break;
    case 0x10B: case 0x20D: r = m_Dev.update_Aes67ModeEnable(work, p); break;
    case 0x10C: case 0x20E: r = m_Dev.update_Latency(work, p); break;
    case 0x10D: case 0x20F: r = m_Dev.update_Fs(work, p); break;
    case 0x10E: case 0x210: r = m_Dev.update_BitDepth(work, p); break;
    case 0x10F: case 0x211: r = m_Dev.update_PreferredMaster(work, p); break;
    case 0x110: case 0x212: r = m_Dev.update_SlaveExtClock(work, p); break;
    case 0x111: case 0x213: r = m_Conn.update_MonitorExtDevice(p); break;
    case 0x112: case 0x214: r = m_Dev.update_ClockMaster(p); break;
    case 0x116: case 0x218: r = m_Conn.update_DeviceList(p); break;
    case 0x117: case 0x219: r = m_Dev.update_DeviceLabel(work, p); break;
    case 0x220: r = m_Conn.update_StartBrowsing(work, p->machine.machine_id); break;
    case 0x11A: case 0x221: r = m_Conn.update_CompBrowsing(work, p); break;
    case 0x11B: case 0x222: r = m_Conn.update_BrowsingCompMulti(p); break;
    case 0x226: r = m_Dev.update_DeviceIdentify(reinterpret_cast<const uint8_t*>(p)[2]); break;
    case 0x121: case 0x22F: r = m_Conn.update_RxDeviceInfo(p); break;
    case 0x125: case 0x236: r = m_Dev.update_MacAddress(work, p); break;
    case 0x129: case 0x23A:
        if (answer->request_id != 0) {
            r = m_Dev.update_SwitchMode(work, p);
        }
        break;
    case 0x12C: case 0x23D: r = m_Conn.update_DeviceConnect(p); break;
    case 0x12D: case 0x23E: r = m_Dev.update_DdmConnectState(p); break;
    case 0x12E: case 0x23F: r = m_Dev.update_DdmDomain(p); break;
    case 0x12F: case 0x240: r = m_Dev.update_DdmControlPolicy(p); break;
    case 0x242: r = m_NetSw.update_SetL2swReg(p); break;
    case 0x130: case 0x243: r = m_NetSw.update_GetL2swReg(p); break;
    case 0x205: case 0x20B: r = m_Dev.update_BK2Reboot(p); break;
    default: break;
    }
    if (work->requestId != 0) {
        return ExecBcaApiRequestAction(work, 0);
    }
    return r;
}

// ---- Update queue -------------------------------------------------------------

uint32_t CBcaSequenceManager::SendDanteUpdateMessage(const T_DANTE_UPDATE_INFO* record)
{
    if (record == nullptr) {
        return kCtrlFail;
    }
    const uint16_t owner = controlTaskId();
    if (owner == 0) {
        return kCtrlFail;
    }
    if (m_UpdateQueue.push(*record, owner) != 0) {
        m_DroppedUpdates.fetch_add(1);
        SEQ_LOG(" # # ERROR! # #   DANTE UPDATE QUEUE FULL : KIND = 0x%04X DROPPED\n", record->kind);
        return 0;
    }
    if (BCA::IBCASvc* model = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT)) {
        (void)model->issueBCAEvent(kBcaEventDanteUpdate);
    }
    return 0;
}

uint32_t CBcaSequenceManager::GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out)
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    return m_UpdateQueue.pop(*out, controlTaskId());
}

uint32_t CBcaSequenceManager::SendDanteEvent(uint16_t kind)
{
    static T_DANTE_UPDATE_INFO event;  // control task only
    std::memset(&event, 0, sizeof(event));
    event.kind = kind;
    return SendDanteUpdateMessage(&event);
}

// ---- Request tail and model path ------------------------------------------------

uint32_t CBcaSequenceManager::ExecBcaApiRequestAction(Work* rec, unsigned char retry)
{
    if (rec == nullptr || rec->requestId == kReqNotIssued) {
        return 0;
    }
    if (rec->requestId == kReqNone) {
        return isForwarded(rec->kind) ? SendDanteUpdateMessage(rec) : 0;
    }
    (void)info()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, retry, reinterpret_cast<const bca_api_param_t*>(rec));
    return 0;
}

uint32_t CBcaSequenceManager::RecvModelUpdateMessage()
{
    uint32_t last = kCtrlFail;
    for (unsigned n = 0; n < kModelDrainMax; ++n) {
        std::memset(&m_ModelRead, 0, sizeof(m_ModelRead));
        if (DANTE_CTRL::GetModelUpdateMsgInfo(&m_ModelRead) != 0) {
            return kCtrlFail;
        }
        last = ExecModelUpdateRecvHandler(&m_ModelRead);
    }
    return last;
}

uint32_t CBcaSequenceManager::ExecModelUpdateRecvHandler(const DANTE_CTRL::T_MODEL_UPDATE_INFO* req)
{
    if (req == nullptr) {
        return kCtrlFail;
    }
    Work* work = &m_ModelWork;
    std::memset(work, 0, sizeof(*work));
    const uint8_t mode = info()->GetBk2ExecMode();
    const bool running = mode != 0;
    const uint8_t* raw = req->param.raw;
    const uint16_t m = word(raw, 0);
    T_MODEL_POWERON_SET_ITEMS items;
    (void)info()->GetModelPowerOnSetInfo(&items);
    // A wanted setting of the own module waits for its power-on.
    auto want = [&](uint8_t T_MODEL_POWERON_SET_ITEMS::*item, uint8_t value) {
        if (m == 0) {
            items.*item = value;
            (void)info()->SetModelPowerOnSetInfo(&items);
        }
    };
    uint32_t result = 0;
    switch (req->kind) {
    case 0: if (running) result = m_Conn.request_BK2Reflesh(work, m); break;
    case 1: if (running) result = m_Dev.request_BK2Reboot(work, 0); break;
    case 2:
    case 3:
        if (!running) {
            result = kCtrlFail;
        } else {
            result = req->kind == 2 ? m_Dev.request_BK2FactoryReset(work, 1) : m_Dev.request_BK2ForceInit(work);
        }
        if (result != 0) {
            (void)info()->GetModelPowerOnSetInfo(&items);
            items.pendingReset = 1;
            (void)info()->SetModelPowerOnSetInfo(&items);
        }
        break;
    case 4: {
        items.labelNumber = static_cast<uint16_t>(dword(raw, 0));
        items.machine = static_cast<uint16_t>(dword(raw, 4));
        items.version = word(raw, 8);
        (void)info()->SetModelPowerOnSetInfo(&items);
        if (running) {
            result = m_Dev.request_SetManufacturer(work, items.machine, items.version);
            if (result == 0) {
                (void)ExecBcaApiRequestAction(work, 0);
            }
            (void)svcWaiTsk(10);
            result |= m_Dev.request_SetDeviceLabel(work, items.machine, items.labelNumber);
        }
        break;
    }
    case 5:
        want(&T_MODEL_POWERON_SET_ITEMS::switchMode, raw[2] & 0x7F);
        if (running) result = m_Dev.request_SetSwitchMode(work, m, raw[2] & 0x7F);
        break;
    case 6:
        want(&T_MODEL_POWERON_SET_ITEMS::bitDepth, raw[2]);
        if (running) result = m_Dev.request_SetBitDepth(work, m, raw[2]);
        break;
    case 7:
        want(&T_MODEL_POWERON_SET_ITEMS::latency, raw[2]);
        if (running) result = m_Dev.request_SetLatency(work, m, raw[2]);
        break;
    case 8:
        want(&T_MODEL_POWERON_SET_ITEMS::fs, static_cast<uint8_t>(raw[2] | raw[3]));
        if (running) result = m_Dev.request_SetFs(work, m, static_cast<uint8_t>(raw[2] | raw[3]));
        break;
    case 9:
        if (running) {
            // Only the own module's value waits to be re-applied.
            want(&T_MODEL_POWERON_SET_ITEMS::preferredMaster, raw[2]);
            result = m_Dev.request_SetPreferredMaster(work, m, raw[2]);
        }
        break;
    case 10: if (running) result = m_Dev.request_GetBitDepth(work, m); break;
    case 11: if (running) result = m_Dev.request_GetLatency(work, m); break;
    case 12: if (running) result = m_Dev.request_GetFs(work, m); break;
    case 13: if (running) result = m_Dev.request_GetSwitchMode(work, m); break;
    case 14:
        if (raw[1] == 0) {
            (void)info()->SetPatchControl(1);
        } else if (raw[1] == 1) {
            (void)info()->SetPatchControl(0);
        } else {
            result = kCtrlFail;
        }
        break;
    case 15: if (running) result = m_Dev.request_GetIpAddress(work, m); break;
    case 16:
        want(&T_MODEL_POWERON_SET_ITEMS::slaveExtClock, raw[2]);
        if (running && m == 0) result = m_Dev.request_SetSlaveExtClock(work, m, raw[2]);
        break;
    case 17: if (running) result = m_Dev.request_GetDeviceLockStatus(work, m); break;
    case 18: if (running) result = m_Dev.request_GetAes67ModeEnable(work, m); break;
    case 19:
        if (running) {
            const uint32_t v = dword(raw, 4);
            result = v <= 1 ? m_Dev.request_SetAes67ModeEnable(work, m, static_cast<uint8_t>(v)) : kCtrlFail;
        }
        break;
    case 20:
        if (running) result = info()->GetPatchControl() == 1 ? m_Patch.request_SetPatchMultiAll(work) : kCtrlFail;
        break;
    case 21:
        if (running) result = m_Patch.request_SetPatch(work, word(raw, 4), word(raw, 6), word(raw, 0), word(raw, 2));
        break;
    case 22:
        if (running && info()->GetEntryChReqCount() < 16) result = m_Patch.request_GetPatch(work, word(raw, 0), word(raw, 2));
        break;
    case 23:
        if (running) result = m_Patch.request_GetPatchMulti(work, word(raw, 0), word(raw, 2), word(raw, 4));
        break;
    case 24:
        if (running) result = m_Patch.request_SetChLabel(work, word(raw, 0), word(raw, 2), raw[4], raw + 5);
        break;
    case 25:
        if (running) result = m_Patch.request_GetChLabelMulti(work, word(raw, 0), word(raw, 2), word(raw, 4), raw[6]);
        break;
    case 26:
        if (running) result = m_Patch.request_EntryGetDeviceChInfo(work, word(raw, 0), word(raw, 2), word(raw, 4));
        break;
    case 27:
        if (mode == 1) result = m_Patch.request_GetAudioConnect(work, word(raw, 0), word(raw, 2), raw[4]);
        break;
    case 28: if (running) result = m_Dev.request_SetGpioOutput(work, m, dword(raw, 4), dword(raw, 8)); break;
    case 29: if (running) result = m_Dev.request_GetGpioStatus(work, m); break;
    case 30: if (running) result = m_Conn.request_GetDanteDeviceInfo(work, m); break;
    case 31: if (running) result = m_Conn.request_SetMonitorExtDevice(work, m, raw[2]); break;
    case 32: if (running) result = m_Conn.request_GetDanteManufacturer(work, m); break;
    case 33: if (running) result = m_Conn.request_GetDeviceCapability(work, m); break;
    case 34: if (running) result = m_Conn.request_GetDuplexMachineId(work, m); break;
    case 35: if (running) result = m_Dev.request_ExecIdentify(work, m); break;
    case 36: if (running) result = m_Diag.request_Diag(work, word(raw, 0), word(raw, 2)); break;
    case 37:
        if (running) {
            const DANTE_CTRL::T_MODEL_UPDATE_FIRMWARE& f = req->param.firmware;
            result = f.index == 0 ? m_Dev.request_StartDivUpdate(work, m, f.mode, f.imageSize, f.data, f.length,
                                                                  f.index, f.more)
                                  : m_Dev.request_ContDivUpdate(work, m, f.data, f.length, f.index, f.more);
        }
        break;
    case 38: if (mode == 2) result = m_Dev.request_CancelUpdate(work, m); break;
    case 39: if (mode == 2) result = m_Dev.request_BK2Reset(work); break;
    case 40: if (running) result = m_NetSw.request_PHYForcePowerDown(raw[0], work); break;
    default: break;
    }
    if (result == 0) {
        return ExecBcaApiRequestAction(work, 0);
    }
    return (req->kind << 16) | (result & 0xFFFF);
}

// ---- Sequences of the control task ------------------------------------------------

uint32_t CBcaSequenceManager::SetBK2PowerOnInfomation(Work* work)
{
    uint32_t first = 0;
    auto tail = [&](uint32_t) {
        if (first == 0) {
            first = ExecBcaApiRequestAction(work, 0);
        }
    };
    for (unsigned char i = 0; i < CBcaSeqNetSwController::kPortRows; ++i) {
        std::memset(work, 0, sizeof(*work));
        tail(m_NetSw.request_InitializePHY(work, i));
    }
    for (unsigned char i = 0; i < CBcaSeqNetSwController::stage1Rows(); ++i) {
        std::memset(work, 0, sizeof(*work));
        tail(m_NetSw.request_InitializeL2SW1(work, i));
    }
    for (unsigned char i = 0; i < CBcaSeqNetSwController::stage2Rows(); ++i) {
        std::memset(work, 0, sizeof(*work));
        tail(m_NetSw.request_InitializeL2SW2(work, i));
    }
    for (unsigned char i = 0; i < CBcaSeqNetSwController::stage3Rows(); ++i) {
        std::memset(work, 0, sizeof(*work));
        tail(m_NetSw.request_InitializeL2SW3(work, i));
    }
    return first;
}

uint32_t CBcaSequenceManager::GetBK2PowerOnInfomation(Work* work)
{
    std::memset(work, 0, sizeof(*work));
    T_MODEL_POWERON_SET_ITEMS items;
    (void)info()->GetModelPowerOnSetInfo(&items);
    if (items.pendingReset != kItemNone) {
        return 0;
    }
    uint32_t last = 0;
    for (unsigned char index = 0; last != kCtrlFail; ++index) {
        for (unsigned step = 0; step < kPowerOnWaitSteps && info()->GetBk2BrowseComp() != 1; ++step) {
            (void)svcWaiTsk(kPowerOnWaitMs);
        }
        last = GetInsBcaApi()->PowerOnGetBcaApiTable(index, reinterpret_cast<bca_api_param_t*>(work));
        if (last == 0) {
            last = ExecBcaApiRequestAction(work, 0);
        }
    }
    return last;
}

uint32_t CBcaSequenceManager::GetBK2RunningInfomation(Work* work, EBCA_CTRL_RUNNING_ACTION action)
{
    std::memset(work, 0, sizeof(*work));
    switch (action) {
    case BCA_RUN_CH_INFO:
        return m_Patch.request_GetDeviceChInfoAny(work);
    case BCA_RUN_RETRY: {
        if (info()->GetBk2ExecMode() != 1) {
            return 0;
        }
        uint32_t last = 0;
        for (unsigned n = 0; n < kRetriesPerPass; ++n) {
            if (info()->GetBcaApiRequestErrorData(&m_RetryInfo) != 0) {
                break;
            }
            bca_api_param_t& request = m_RetryInfo.request;
            if (!info()->IsMachineListed(request.param.machine.machine_id)) {
                SEQ_LOG(" # # ERROR! # #   RETRY DROPPED : KIND = %u, MACHINE = 0x%04X LEFT THE NETWORK\n",
                        request.api_id, request.param.machine.machine_id);
                continue;
            }
            request.request_id = 0;
            last = GetInsBcaApi()->RetryErrorBcaApiCommand(request.api_id, &request.request_id, &request.param);
            if (last == 0) {
                std::memcpy(work, &request, sizeof(*work));
                last = ExecBcaApiRequestAction(work, static_cast<unsigned char>(m_RetryInfo.retry + 1));
            }
        }
        return last;
    }
    default:
        return 0;
    }
}

uint32_t CBcaSequenceManager::RequestStartupInformation(Work* work)
{
    const uint32_t flags = info()->GetModelZQStartupUpdatedFlag();
    const unsigned int now = seqNowMs();
    uint32_t result = 0;
    for (unsigned which = 0; which < 2; ++which) {
        const uint32_t bit = which == 0 ? 1u : 2u;
        StartupRequest& s = m_Startup[which];
        if ((flags & bit) != 0 || (s.id != 0 && now - s.since < kStartupRequestLifeMs)) {
            continue;
        }
        std::memset(work, 0, sizeof(*work));
        result = which == 0 ? m_Dev.request_GetExecMode(work) : m_Conn.request_GetDanteDeviceInfo(work, 0);
        s.id = work->requestId != kReqNotIssued ? work->requestId : 0;
        s.since = now;
    }
    return result;
}

}  // namespace BCA_CTRL
