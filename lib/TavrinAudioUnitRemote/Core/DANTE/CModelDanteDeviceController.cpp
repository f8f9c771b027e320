#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteDeviceController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinDante/slot_err.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <cstring>

namespace DANTE_CTRL {

namespace {

enum SlotErrCode : uint8_t {
    ERR_AUDIO_OVERFLOW = 12,
    ERR_NO_LINK = 16,
    ERR_NO_DEVICE = 17,
    ERR_WORD_CLOCK = 18,
    ERR_NOT_GIGA = 20,
    ERR_NO_SECONDARY = 21,
    ERR_SECONDARY_ONLY = 22
};
enum WarningIndex : uint8_t { WARN_OVERFLOW = 0, WARN_NOT_GIGA = 1 };

constexpr uint8_t kStatusOverflow = 6;
constexpr uint8_t kLinkNotGiga = 2;
constexpr uint8_t kValueInForce = 0;

}  // namespace

CModelDanteDeviceController::CModelDanteDeviceController(CModelDanteManager& manager)
    : m_Manager(manager), m_audioConnectStatus{}, m_clockMaster{0, 0}, m_isWrongWordClock(0), m_WarningRaised{},
      m_PollTimer{}, m_HasMacPrefix(false), m_MacPrefix{}
{
}

bool CModelDanteDeviceController::argumentsMissing(const char* operation, const void* record,
                                                   const uint16_t* requestId) const
{
    if (record == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DEVICE] %s : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n", operation);
        return true;
    }
    if (requestId == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DEVICE] %s : INVALID ARGUMENT ITEM ( pRequestID = NULL )\n", operation);
        return true;
    }
    return false;
}

template <typename Apply>
void CModelDanteDeviceController::forLocalOrSlots(uint16_t machineId, Apply apply)
{
    if (machineId == kMachineLocal) {
        apply(*m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo());
        return;
    }
    for (uint8_t slot = 0; slot < kRemoteSlotNum; ++slot) {
        CGlobalDanteInfo* info = m_Manager.GetInsRemoteDanteInfo(slot);
        if (info != nullptr && info->GetMachineID() == machineId) {
            apply(*info);
        }
    }
}

void CModelDanteDeviceController::setCode(uint8_t code, bool on) { (void)errSetErrorCode(code, on ? 1 : 0); }

void CModelDanteDeviceController::raiseOnChange(uint8_t index, bool raised, const char* warning)
{
    if (raised && !m_WarningRaised[index]) {
        (void)WMSG::requestWarningMessage(warning);
    }
    m_WarningRaised[index] = raised;
}

uint32_t CModelDanteDeviceController::set_ModelSwitchMode(const bca_param_switch_mode_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelSwitchMode", r, id)) {
        return kDanteFailed;
    }
    if (r->value_kind == kValueInForce) {
        forLocalOrSlots(r->machine_id, [r](CGlobalDanteInfo& info) { (void)info.SetDanteSwitchMode(r->mode); });
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelLockStatus(const bca_param_lock_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelLockStatus", r, id)) {
        return kDanteFailed;
    }
    forLocalOrSlots(r->machine_id, [r](CGlobalDanteInfo& info) { (void)info.SetDanteLockState(r->lock); });
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelAES67Mode(const bca_param_curset_yesno_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelAES67Mode", r, id)) {
        return kDanteFailed;
    }
    if (r->value_kind == kValueInForce) {
        forLocalOrSlots(r->machine_id, [r](CGlobalDanteInfo& info) { (void)info.SetAES67Mode(r->value); });
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelBitDepth(const bca_param_bitdepth_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelBitDepth", r, id)) {
        return kDanteFailed;
    }
    forLocalOrSlots(r->machine_id, [r](CGlobalDanteInfo& info) { (void)info.SetDanteBitDepth(r->value); });
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelLatency(const bca_param_latency_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelLatency", r, id)) {
        return kDanteFailed;
    }
    forLocalOrSlots(r->machine_id, [r](CGlobalDanteInfo& info) { (void)info.SetDanteLatency(r->value); });
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelPreferredMaster(const bca_param_machine_yesno_t* r,
                                                               const uint16_t* id)
{
    if (argumentsMissing("set_ModelPreferredMaster", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal) {
        (void)m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo()->SetDantePrefferdMaster(r->value);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelSlaveExtClock(const bca_param_machine_yesno_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelSlaveExtClock", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal) {
        (void)m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo()->SetDanteExtWordClock(r->value);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelFs(const bca_param_fs_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelFs", r, id)) {
        return kDanteFailed;
    }
    forLocalOrSlots(r->machine_id, [r](CGlobalDanteInfo& info) {
        (void)info.SetDanteWordClock(r->fs & 0xF0);
        (void)info.SetDanteWordClockPull(r->fs & 0x0F);
    });
    return check_WordClockErrorStatus();
}

uint32_t CModelDanteDeviceController::set_ModelClockMaster(const bca_param_clock_master_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelClockMaster", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal && r->port < 2) {
        m_clockMaster[r->port] = r->value;
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelEtherLink(const bca_param_ether_link_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelEtherLink", r, id)) {
        return kDanteFailed;
    }
    CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    if (r->machine_id == kMachineLocal &&
        (r->link[0] != model->GetEtherLinkStatus(uint8_t(0)) || r->link[1] != model->GetEtherLinkStatus(uint8_t(1)))) {
        (void)model->SetEtherLinkStatus(0, r->link[0]);
        (void)model->SetEtherLinkStatus(1, r->link[1]);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelDeviceIpAddress(const bca_param_ipaddr_info_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDeviceIpAddress", r, id)) {
        return kDanteFailed;
    }
    CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
    if (r->value_kind == kValueInForce && info != nullptr) {
        const uint32_t address = uint32_t(r->address[0]) | uint32_t(r->address[1]) << 8 |
                                 uint32_t(r->address[2]) << 16 | uint32_t(r->address[3]) << 24;
        (void)info->SetDeviceIpAddress(r->port, address);
        (void)info->SetDeviceSubnetMask(r->port, r->subnet_mask);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelDeviceMacAddress(const bca_param_macaddr_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDeviceMacAddress", r, id)) {
        return kDanteFailed;
    }
    if (CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(r->machine_id)) {
        (void)info->SetMacAddress(r->mac[0], 6, 0);
        (void)info->SetMacAddress(r->mac[1], 6, 1);
    }
    if (r->machine_id == kMachineLocal) {
        CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
        for (uint8_t port = 0; port < 2; ++port) {
            uint8_t current[6];
            if (model->GetMACAddress(port, current) == kDanteOk && std::memcmp(current, r->mac[port], 6) != 0) {
                (void)model->SetMACAddress(port, r->mac[port]);
            }
        }
        if (m_HasMacPrefix && std::memcmp(r->mac[0], m_MacPrefix, 3) != 0) {
            (void)WMSG::requestWarningMessage("WMID_DANTE_SYS_MACADDR_ERR");
        }
    }
    return kDanteOk;
}

void CModelDanteDeviceController::setMakerMacPrefix(const uint8_t prefix[3])
{
    m_HasMacPrefix = prefix != nullptr;
    if (prefix != nullptr) {
        std::memcpy(m_MacPrefix, prefix, 3);
    }
}

uint32_t CModelDanteDeviceController::set_ModelGpioStatus(const bca_param_gpio_status_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelGpioStatus", r, id)) {
        return kDanteFailed;
    }
    CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
    if (info == nullptr) {
        return kDanteOk;
    }
    const uint32_t in = r->in_values & r->in_mask;
    (void)info->SetGpioOut(r->out_values & r->out_mask);
    (void)info->SetGpioIn(in);
    ISlotSetupContInfo_HL12R* status = getSlotSetupContInterface();
    ESlotSetupDataTargetIndex target = SLOT_TARGET_MAX;
    IQHSStatusInfo* speaker = status != nullptr ? status->GetInsQHSStatusInfoFromMachineID(r->machine_id, &target) : nullptr;
    if (speaker != nullptr && speaker->GetGpioInputs() != in) {
        const bool alert = speaker->IsGpioInputOn(2);
        const bool mute = speaker->IsGpioInputOn(3);
        (void)speaker->SetGpioInputs(in);
        if (alert != speaker->IsGpioInputOn(2)) {
            (void)status->NotifyUpdateCallbackQHS(target, SLOT_DATA_GPI_ALERT, false);
        }
        if (mute != speaker->IsGpioInputOn(3)) {
            (void)status->NotifyUpdateCallbackQHS(target, SLOT_DATA_GPI_MUTE, false);
        }
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::set_ModelDdmConnectState(const bca_param_ddm_connect_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDdmConnectState", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id != kMachineLocal) {
        return kDanteOk;
    }
    return m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo()->SetDdmConnState(r->state);
}

uint32_t CModelDanteDeviceController::set_ModelDdmDomain(const bca_param_ddm_domain_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDdmDomain", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id != kMachineLocal) {
        return kDanteOk;
    }
    CGlobalDanteInfo* local = m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo();
    return local->SetDdmDomainKind(r->domain_kind) | local->SetDdmDomainUuid(r->uuid);
}

uint32_t CModelDanteDeviceController::set_ModelDdmControlPolicy(const bca_param_ddm_control_policy_t* r,
                                                                const uint16_t* id)
{
    if (argumentsMissing("set_ModelDdmControlPolicy", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id != kMachineLocal) {
        return kDanteOk;
    }
    CGlobalDanteInfo* local = m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo();
    return local->SetDdmControlLocal(r->local_policy) | local->SetDdmControlRemote(r->remote_policy);
}

uint32_t CModelDanteDeviceController::check_WordClockErrorStatus()
{
    const CGlobalDanteInfo* local = m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo();
    bool wrong = false;
    for (uint8_t status : m_audioConnectStatus) {
        wrong = wrong || status == 3 || status == 4;
    }
    const uint8_t pull = local->GetDanteWordClockPull();
    const uint8_t clock = local->GetDanteWordClock();
    wrong = wrong || pull == 2 || pull == 14 || (clock != 0 && clock != 0x10);
    if (uint8_t(wrong) != m_isWrongWordClock) {
        m_isWrongWordClock = wrong ? 1 : 0;
        setCode(ERR_WORD_CLOCK, wrong);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::check_AudioConnectStatus(const bca_param_audio_connect_t* r,
                                                               const uint16_t* /*requestId*/)
{
    if (r == nullptr || r->rx_channel == 0 || r->rx_channel > kRxPatchNum) {
        return kDanteFailed;
    }
    if (r->machine_id != kMachineLocal) {
        return kDanteOk;
    }
    if (r->kind == 0) {
        m_audioConnectStatus[r->rx_channel - 1] = r->status;
    }
    (void)check_WordClockErrorStatus();
    bool overflow = false;
    for (uint8_t status : m_audioConnectStatus) {
        overflow = overflow || status == kStatusOverflow;
    }
    raiseOnChange(WARN_OVERFLOW, overflow, "WMID_DANTE_SYS_OVERFLOW");
    setCode(ERR_AUDIO_OVERFLOW, overflow);
    return kDanteOk;
}

uint8_t CModelDanteDeviceController::get_AudioConnectStatus(uint8_t channel) const
{
    return channel >= 1 && channel <= kRxPatchNum ? m_audioConnectStatus[channel - 1] : 0;
}

uint8_t CModelDanteDeviceController::get_NetworkDanteDeviceCount() const
{
    const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    uint8_t count = 0;
    T_MODEL_UI_DEVICE_LIST entry;
    for (uint8_t i = 0; i < kDeviceListNum; ++i) {
        if (model->GetDanteDeviceList(i, entry) == kDanteOk && entry.machineId != kMachineNone &&
            entry.machineId != kMachineLocal) {
            ++count;
        }
    }
    return count;
}

uint32_t CModelDanteDeviceController::check_EtherLinkStatus()
{
    const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    const uint8_t link0 = model->GetEtherLinkStatus(uint8_t(0));
    const uint8_t link1 = model->GetEtherLinkStatus(uint8_t(1));
    const bool up0 = link0 != 0;
    const bool up1 = link1 != 0;
    if (!up0 && !up1) {
        setCode(ERR_NO_LINK, true);
        setCode(ERR_NO_DEVICE, false);
    } else {
        setCode(ERR_NO_LINK, false);
        if (get_NetworkDanteDeviceCount() == 0) {
            setCode(ERR_NO_DEVICE, true);
        } else {
            setCode(ERR_NO_DEVICE, false);
            const bool notGiga = link0 == kLinkNotGiga || link1 == kLinkNotGiga;
            raiseOnChange(WARN_NOT_GIGA, notGiga, "WMID_DANTE_SYNC_DONOT_GIGA");
            setCode(ERR_NOT_GIGA, notGiga);
        }
    }
    const uint8_t mode = model->GetInsLocalDanteInfo()->GetDanteSwitchMode();
    if (mode == 0) {
        setCode(ERR_NO_SECONDARY, false);
        setCode(ERR_SECONDARY_ONLY, false);
    } else if (mode == 1) {
        if (!up1) {
            (void)WMSG::requestWarningMessage("WMID_DANTE_SYNC_SECONDARY_ERROR");
            setCode(ERR_NO_SECONDARY, true);
            setCode(ERR_SECONDARY_ONLY, false);
        } else {
            setCode(ERR_NO_SECONDARY, false);
            if (!up0) {
                (void)WMSG::requestWarningMessage("WMID_DANTE_SYNC_SECONDARY");
            }
            setCode(ERR_SECONDARY_ONLY, !up0);
        }
    }
    return kDanteOk;
}

uint8_t CModelDanteDeviceController::get_ModelDanteLinkStatus() const
{
    const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    const bool up0 = model->GetEtherLinkStatus(uint8_t(0)) != 0;
    const bool up1 = model->GetEtherLinkStatus(uint8_t(1)) != 0;
    const bool master0 = m_clockMaster[0] == 1;
    const bool master1 = m_clockMaster[1] == 1;
    if ((master0 && !master1 && up1) || (master1 && !master0 && up0)) {
        return 1;
    }
    if (master0 || master1) {
        return 2;
    }
    return up0 || up1 ? 1 : 0;
}

uint32_t CModelDanteDeviceController::get_DanteSettingStatus()
{
    struct Poll {
        uint32_t kind;
        uint8_t (CGlobalDanteInfo::*get)() const;
        uint32_t (CGlobalDanteInfo::*set)(uint8_t);
    };
    static const Poll kLocalPolls[] = {
        {MODEL_UPDATE_GET_FS, &CGlobalDanteInfo::GetDanteWordClock, &CGlobalDanteInfo::SetDanteWordClock},
        {MODEL_UPDATE_GET_LATENCY, &CGlobalDanteInfo::GetDanteLatency, &CGlobalDanteInfo::SetDanteLatency},
        {MODEL_UPDATE_GET_BIT_DEPTH, &CGlobalDanteInfo::GetDanteBitDepth, &CGlobalDanteInfo::SetDanteBitDepth},
        {MODEL_UPDATE_GET_SWITCH_MODE, &CGlobalDanteInfo::GetDanteSwitchMode, &CGlobalDanteInfo::SetDanteSwitchMode},
    };
    static const Poll kRemotePolls[] = {
        {MODEL_UPDATE_GET_LOCK_STATUS, &CGlobalDanteInfo::GetDanteLockState, &CGlobalDanteInfo::SetDanteLockState},
        {MODEL_UPDATE_GET_AES67, &CGlobalDanteInfo::GetAES67Mode, &CGlobalDanteInfo::SetAES67Mode},
        kLocalPolls[0],
        kLocalPolls[1],
        kLocalPolls[2],
        kLocalPolls[3],
    };
    const bool retry = oswrap_svcCheckOneshotTimerMs(&m_PollTimer) == OSWRAP_TIMER_EXPIRED;
    auto poll = [this, retry](CGlobalDanteInfo& info, const Poll* polls, size_t count, bool bitDepthAllowed) {
        bool asked = false;
        for (size_t i = 0; i < count; ++i) {
            const Poll& p = polls[i];
            const uint8_t value = (info.*p.get)();
            if (!(value == kNotReported || (retry && value == kRequested)) ||
                (p.kind == MODEL_UPDATE_GET_BIT_DEPTH && !bitDepthAllowed)) {
                continue;
            }
            T_MODEL_UPDATE_INFO request{};
            request.kind = p.kind;
            request.param.machine.machine = info.GetMachineID();
            (void)m_Manager.SendModelUpdateMessage(&request);
            (void)(info.*p.set)(kRequested);
            asked = true;
        }
        return asked;
    };
    auto asked = [this] {
        (void)oswrap_svcStopTimerMs(&m_PollTimer);
        (void)oswrap_svcStartOneshotTimerMs(&m_PollTimer, kSettingRetryMs);
        return kDanteOk;
    };
    CGlobalDanteInfo* local = m_Manager.GetInsModelDanteInfo()->GetInsLocalDanteInfo();
    if (local->GetManageState() == 0 && poll(*local, kLocalPolls, 4, true)) {
        return asked();
    }
    for (uint8_t slot = 0; slot < kRemoteSlotNum; ++slot) {
        CGlobalDanteInfo* info = m_Manager.GetInsRemoteDanteInfo(slot);
        if (info == nullptr || info->GetManageState() != 0) {
            continue;
        }
        T_MODEL_UI_DEVICE_LIST entry{};
        const bool bitDepth =
            m_Manager.GetInsModelDanteInfo()->GetDanteDeviceList(info->GetMachineID(), entry) == kDanteOk &&
            (entry.capability & kCapabilityBitDepth) != 0;
        if (poll(*info, kRemotePolls, 6, bitDepth)) {
            return asked();
        }
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::update_ModelStartUpdate(const bca_param_update_t* r, const uint16_t* id)
{
    if (argumentsMissing("update_ModelStartUpdate", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal) {
        J_DEVICELOG("- CALLBACK -  START UPDATE (macid:%d) (kind:%d) (size:0x%X)\n", r->machine_id, r->kind, r->size);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::update_ModelStartDivUpdate(const bca_param_start_div_update_t* r,
                                                                 const uint16_t* id)
{
    if (argumentsMissing("update_ModelStartDivUpdate", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal) {
        J_DEVICELOG("- CALLBACK -  START DIV UPDATE (macid:%d) (kind:%d) (size:0x%X)\n", r->machine_id, r->kind,
                    r->size);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::update_ModelContDivUpdate(const bca_param_cont_div_update_t* r,
                                                                const uint16_t* id)
{
    if (argumentsMissing("update_ModelContDivUpdate", r, id)) {
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal) {
        J_DEVICELOG("- CALLBACK -  CONT DIV UPDATE (macid:%d) (num:%d) (size:0x%X)\n", r->machine_id, r->block,
                    r->size);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::update_ModelProgressUpdate(const bca_param_progress_update_t* r,
                                                                 const uint16_t* id)
{
    return argumentsMissing("update_ModelProgressUpdate", r, id) ? kDanteFailed : kDanteOk;
}

uint32_t CModelDanteDeviceController::update_ModelProgressDivUpdate(const bca_param_progress_div_update_t* r,
                                                                    const uint16_t* id)
{
    if (argumentsMissing("update_ModelProgressDivUpdate", r, id)) {
        return kDanteFailed;
    }
    return r->machine_id == kMachineLocal ? prosessFirmwareUpdateProgress(r->progress) : kDanteOk;
}

uint32_t CModelDanteDeviceController::update_ModelCancelUpdate(uint16_t machineId, const uint16_t* id)
{
    if (id == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DEVICE] update_ModelCancelUpdate : INVALID ARGUMENT ITEM ( pRequestID = NULL )\n");
        return kDanteFailed;
    }
    if (machineId == kMachineLocal) {
        J_DEVICELOG("- CALLBACK -  START CANCEL (macid:%d)\n", machineId);
    }
    return kDanteOk;
}

uint32_t CModelDanteDeviceController::prosessFirmwareUpdateProgress(uint8_t progress)
{
    return m_Manager.GetInsModelDanteInfo()->SetFirmwareUpdateProgress(progress);
}

}  // namespace DANTE_CTRL
