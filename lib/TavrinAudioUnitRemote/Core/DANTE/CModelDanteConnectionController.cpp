#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteConnectionController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteMonitorTargetModel.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <cstring>

namespace DANTE_CTRL {

namespace {

constexpr uint16_t kStatusDuplicateId = 0x1000;
constexpr uint8_t kStateActive = 0;
constexpr uint8_t kStateWaiting = 1;
constexpr uint8_t kStateDuplicate = 3;
constexpr uint8_t kStateEmergency = 5;
constexpr uint8_t kStateIdentifyAgain = 6;  // a conversion result only, never stored
constexpr uint8_t kBoardVirtualSoundcard = 1;

struct StatusLog {
    uint16_t mask;
    uint16_t value;
    const char* format;
};
const StatusLog kStatusLogs[] = {
    {0x000F, 4, "DANTE_DEVICE_EMERGENCY_CONNECTED!!(MachineID=%X)\n"},
    {0x0030, 0x10, "DANTE_DEVICE_CAPABILITY_ERROR!!(MachineID=%X)\n"},
    {0x0030, 0x20, "DANTE_DEVICE_USER_ERROR!!(MachineID=%X)\n"},
    {0x0F00, 0x100, "DANTE_NETWORK_TOTAL_CH_ERROR!!(MachineID=%X)\n"},
    {0x0F00, 0x200, "DANTE_DEVICE_TOTAL_CH_ERROR!!(MachineID=%X)\n"},
    {0x0F00, 0x400, "DANTE_NETWORK_TOTAL_FLOW_ERROR!!(MachineID=%X)\n"},
    {0x0F00, 0x800, "DANTE_DEVICE_TOTAL_FLOW_ERROR!!(MachineID=%X)\n"},
    {0x3000, 0x1000, "DANTE_NETWORK_DUPLICATE_ID!!(MachineID=%X)\n"},
    {0x3000, 0x2000, "DANTE_NETWORK_CONFLICT_LABEL!!(MachineID=%X)\n"},
};

bool isEmpty(const uint8_t* bytes, size_t size)
{
    return std::all_of(bytes, bytes + size, [](uint8_t b) { return b == 0; });
}

uint32_t bytesToWord(const uint8_t bytes[4])
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void nameOf(uint8_t out[32], const char* text)
{
    std::memset(out, 0, 32);
    std::memcpy(out, text, std::strlen(text));
}

}  // namespace

CModelDanteConnectionController::CModelDanteConnectionController(CModelDanteManager& manager)
    : m_Manager(manager), m_RequestScratch{}, m_OverMaximumRaised(false)
{
}

bool CModelDanteConnectionController::argumentsMissing(const char* operation, const void* record,
                                                       const uint16_t* requestId) const
{
    if (record == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] %s : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n", operation);
        return true;
    }
    if (requestId == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] %s : INVALID ARGUMENT ITEM ( pRequestID = NULL )\n", operation);
        return true;
    }
    return false;
}

uint32_t CModelDanteConnectionController::sendMachine(uint32_t kind, uint16_t machineId)
{
    return m_Manager.sendMachine(kind, machineId);
}

uint32_t CModelDanteConnectionController::sendMonitor(uint16_t machineId, uint8_t on)
{
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_SET_MONITOR;
    request.param.value.machine = machineId;
    request.param.value.value = on;
    return m_Manager.SendModelUpdateMessage(&request);
}

void CModelDanteConnectionController::stageOrStop(uint16_t machineId, uint8_t stage)
{
    if (m_Manager.GetInsModelDanteInfo()->UpdateDeviceRequestStage(machineId, stage) != kDanteOk) {
        (void)request_StopMonitorExtDevice(machineId);
    }
}

void CModelDanteConnectionController::browse(uint16_t machineId, bool logRebrowse)
{
    (void)sendMachine(MODEL_UPDATE_REFRESH, machineId);
    stageOrStop(machineId, 3);
    if (logRebrowse) {
        J_DEVICELOG("[MODEL][DANTE][CONN] bk2 rebrowsing request( Machine ID = %d )\n", machineId);
    }
}

uint8_t CModelDanteConnectionController::convert_DanteDeviceStatus(uint16_t status)
{
    if ((status & kStatusDuplicateId) != 0) {
        return kStateWaiting;
    }
    switch (status & 0x000F) {
    case 1: return kStateIdentifyAgain;
    case 2: return kStateActive;
    case 4: return kStateEmergency;
    default: return kStateWaiting;
    }
}

uint32_t CModelDanteConnectionController::makeUpdateVer(uint8_t major, uint8_t minor, uint16_t build)
{
    return (uint32_t(major) + 0x80u) + uint32_t(minor / 10) * 0x100u + uint32_t(minor % 10) * 0x10000u +
           uint32_t(build) * 0x1000000u;
}

uint32_t CModelDanteConnectionController::set_ModelDeviceList(const bca_param_dev_list_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDeviceList", r, id)) {
        return kDanteFailed;
    }
    if (r->count > BCA_DEV_LIST_MAX) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] set_ModelDeviceList : DEVICE_LIST_NUM_OVER ( num = NULL )\n");
        return kDanteFailed;
    }
    CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    for (uint16_t i = 0; i < r->count; ++i) {
        const bca_dev_list_entry_t& reported = r->entry[i];
        const uint16_t machine = reported.machine_id;
        T_MODEL_UI_DEVICE_LIST scratch{};
        if (model->GetDanteDeviceList(machine, scratch) != kDanteOk) {
            scratch = T_MODEL_UI_DEVICE_LIST{};
            scratch.machineId = machine;
        }
        scratch.deviceStatus = reported.status;
        std::memcpy(scratch.deviceLabel, reported.label, sizeof(scratch.deviceLabel));
        for (const StatusLog& log : kStatusLogs) {
            if ((reported.status & log.mask) == log.value) {
                J_DEVICELOG(log.format, machine);
            }
        }
        if (model->SetDanteDeviceList(scratch) != kDanteOk) {
            continue;  // the list is full
        }
        if (machine == kMachineLocal) {
            continue;
        }
        if (reported.status == 0) {
            if (scratch.listIndex != 0) {
                (void)model->RemoveDanteDeviceList(scratch.listIndex);
            }
            if (scratch.requestStage >= 1 && scratch.requestStage <= 6) {
                (void)request_StopMonitorExtDevice(machine);
            }
            if (CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(machine)) {
                info->Initialize();
            }
        } else if ((reported.status & kStatusDuplicateId) == 0 &&
                   (scratch.requestStage == 0 || scratch.requestStage == 2)) {
            (void)model->UpdateDeviceRequestStage(machine, 1);
        }

        CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(machine);
        if (info == nullptr) {
            continue;
        }
        const uint8_t old = info->GetManageState();
        const uint8_t wanted = convert_DanteDeviceStatus(reported.status);
        if (old == wanted) {
            continue;
        }
        switch (wanted) {
        case kStateActive:
            if ((old & CGlobalDanteInfo::kCountdownMask) != 0) {
                (void)info->SetManageState(old & 0x0F);
            } else {
                (void)info->SetManageState(kStateWaiting);
                (void)model->GetDanteDeviceList(machine, scratch);
                (void)execute_NextDeviceRequestStage(&scratch);
            }
            break;
        case kStateWaiting: (void)info->SetManageState(old | 0x10); break;
        case kStateEmergency: (void)info->SetManageState(kStateEmergency); break;
        case kStateIdentifyAgain:
            // Later entries of the same report are still taken: a departure
            // reported after this one must not be missed.
            (void)info->SetManageState(kStateWaiting);
            break;
        default: break;
        }
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::execute_NextDeviceRequestStage(const T_MODEL_UI_DEVICE_LIST* entry)
{
    if (entry == nullptr) {
        return kDanteOk;
    }
    uint8_t stage = 0;
    if (m_Manager.GetInsModelDanteInfo()->GetDeviceRequestStage(entry->machineId, stage) != kDanteOk) {
        return kDanteOk;
    }
    if (stage == 0) {
        (void)m_Manager.GetInsModelDanteInfo()->UpdateDeviceRequestStage(entry->machineId, 1);
    } else if (stage == 2) {
        browse(entry->machineId, true);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::request_DanteDeviceControl(bool startAllowed)
{
    const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    for (uint8_t i = m_RequestScratch.listIndex; i < kDeviceListNum; ++i) {
        (void)model->GetDanteDeviceList(i, m_RequestScratch);
        const uint16_t machine = m_RequestScratch.machineId;
        const uint8_t stage = m_RequestScratch.requestStage;
        if (machine == kMachineNone || stage == 0 || stage == 6 || stage == 7) {
            continue;
        }
        switch (stage) {
        case 1:
            if (!startAllowed) {
                continue;
            }
            (void)sendMonitor(machine, 1);
            stageOrStop(machine, 2);
            break;
        case 2: stageOrStop(machine, 2); break;
        case 3: browse(machine, false); break;
        case 4: (void)sendMachine(MODEL_UPDATE_GET_CAPABILITY, machine); break;
        case 5:
            (void)sendMachine((m_RequestScratch.capability & kCapabilityManufacturer) != 0 ? MODEL_UPDATE_GET_MANUFACTURER
                                                                                           : MODEL_UPDATE_GET_DEVICE_INFO,
                              machine);
            break;
        default: continue;
        }
        break;
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::update_MonitorExtDevice(const bca_param_machine_yesno_t* r,
                                                                  const uint16_t* /*requestId*/, bool retryAllowed)
{
    uint8_t stage = 0;
    if (r == nullptr || m_Manager.GetInsModelDanteInfo()->GetDeviceRequestStage(r->machine_id, stage) != kDanteOk ||
        stage != 2) {
        return kDanteOk;
    }
    if (r->value != 0) {
        browse(r->machine_id, false);
    } else {
        (void)m_Manager.GetInsModelDanteInfo()->UpdateDeviceRequestStage(r->machine_id, retryAllowed ? 1 : 7);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::update_StartBrowsing(uint16_t machineId, const uint16_t* /*requestId*/)
{
    uint8_t stage = 0;
    if (m_Manager.GetInsModelDanteInfo()->GetDeviceRequestStage(machineId, stage) == kDanteOk && stage != 3) {
        stageOrStop(machineId, 3);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::update_CompBrowsing(const bca_param_browsing_result_t* r,
                                                              const uint16_t* /*requestId*/)
{
    uint8_t stage = 0;
    if (r == nullptr || m_Manager.GetInsModelDanteInfo()->GetDeviceRequestStage(r->machine_id, stage) != kDanteOk) {
        return kDanteOk;
    }
    switch (r->result) {
    case 0: stageOrStop(r->machine_id, 3); break;
    case 1:
        if (stage != 4) {
            (void)m_Manager.GetInsModelDanteInfo()->UpdateDeviceRequestStage(r->machine_id, 4);
        }
        break;
    case 128:
        if (stage != 3) {
            browse(r->machine_id, true);
        }
        break;
    default: break;
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::set_ModelCapability(const bca_param_capability_t* r,
                                                              const uint16_t* /*requestId*/)
{
    if (r == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] set_ModelCapability : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n");
        return kDanteFailed;
    }
    CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    (void)model->UpdateDanteDeviceCapability(r->machine_id, r->capability);
    (void)model->UpdateDanteDeviceFsFlg(r->machine_id, r->fs_flags);
    stageOrStop(r->machine_id, 5);
    CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
    if (info == nullptr) {
        return kDanteFailed;
    }
    (void)info->SetModelCapability(r->capability);
    const bool remote = r->machine_id != kMachineLocal;
    const uint32_t localCapability = model->GetInsLocalDanteInfo()->GetModelCapability();
    if ((r->capability & kCapabilityDeviceLock) == 0 || (remote && (localCapability & kCapabilityDeviceLock) == 0)) {
        (void)info->SetDanteLockState(kNotReported);  // kept as "no device lock"
    }
    if ((r->capability & kCapabilityAes67) == 0 || (remote && (localCapability & kCapabilityAes67) == 0)) {
        (void)info->SetAES67Mode(0);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::set_ModelManufacturer(const bca_param_manf_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelManufacturer", r, id)) {
        return kDanteFailed;
    }
    CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    const uint32_t version = makeUpdateVer(r->version.major, r->version.minor, r->version.build);
    (void)model->UpdateDanteModelName(r->machine_id, r->model_name);
    (void)model->UpdateDanteDeviceVersion(r->machine_id, version);
    (void)model->UpdateDanteDeviceVersionStr(r->machine_id, r->version_string);
    stageOrStop(r->machine_id, 6);
    CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
    if (info == nullptr) {
        return kDanteFailed;
    }
    (void)info->SetModelVersion(version);
    (void)info->SetModelName(r->model_name);
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::set_ModelDeviceInfo(const bca_param_device_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDeviceInfo", r, id)) {
        return kDanteFailed;
    }
    CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    const uint16_t machine = r->machine_id;
    T_MODEL_UI_DEVICE_LIST entry{};
    if (model->GetDanteDeviceList(machine, entry) != kDanteOk) {
        if (machine != kMachineLocal) {
            J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] set_ModelDeviceInfo : model_ui_device_info = NULL ( Machine ID = %d )\n",
                        machine);
            return kDanteFailed;
        }
        entry = T_MODEL_UI_DEVICE_LIST{};
        entry.machineId = machine;
        entry.requestStage = 2;
        (void)model->SetDanteDeviceList(entry);
    }
    if (machine != kMachineLocal && entry.requestStage != 6) {
        const bool dvs = r->board_kind == kBoardVirtualSoundcard;
        const bool kc24 = std::memcmp(r->model_id, "KC24", 4) == 0;
        if (dvs || kc24) {
            nameOf(entry.modelName, dvs ? "DVS" : "KC24");
            entry.requestStage = 6;
            (void)model->SetDanteDeviceList(entry);
        } else {
            (void)model->UpdateDeviceRequestStage(machine, 6);
        }
        return kDanteOk;
    }
    CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(machine);
    if (info == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] set_ModelDeviceInfo : pTargetInfo = NULL ( Machine ID = %d )\n",
                    machine);
        return kDanteFailed;
    }
    (void)info->SetBK2SoftVersion(bytesToWord(r->soft_version));
    (void)info->SetBK2FirmVersion(bytesToWord(r->firm_version));
    (void)info->SetBK2JolvarVersion(bytesToWord(r->maker_version));
    (void)info->SetModelVersion(entry.version);
    (void)info->SetModelVersionStr(entry.versionStr);
    (void)info->SetInputNum(uint8_t(r->rx_count & 0xFF));
    (void)info->SetOutputNum(uint8_t(r->tx_count & 0xFF));
    if (check_IsMatchSupportedDevice(info->GetModelName()) == 2) {
        (void)m_Manager.RequestBk2ChLabelGetMulti(machine, 0, r->rx_count, 0);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::set_ModelDeviceLabel(const bca_param_dev_label_t* r, const uint16_t* id)
{
    if (argumentsMissing("set_ModelDeviceLabel", r, id)) {
        return kDanteFailed;
    }
    CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(r->machine_id);
    if (info == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] set_ModelDeviceLabel : pTargetInfo = NULL ( Machine ID = %d )\n",
                    r->machine_id);
        return kDanteFailed;
    }
    const bool listed = m_Manager.GetInsModelDanteInfo()->UpdateDanteDeviceLabel(r->machine_id, r->label) == kDanteOk;
    if (r->machine_id == kMachineLocal && listed) {
        (void)info->SetDeviceLabel(r->label);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::update_DuplexMachineId(const bca_param_dup_macid_t* r,
                                                                 const uint16_t* /*requestId*/)
{
    if (r == nullptr) {
        return kDanteOk;
    }
    J_DEVICELOG("[MODEL][DANTE][CONN] update dup id( Mac ID = %X, Dup ID = %X )\n", r->machine_id, r->dup_machine_id);
    if (r->dup_machine_id != kMachineNone) {
        (void)request_StopMonitorExtDevice(r->dup_machine_id);
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::request_StopMonitorExtDevice(uint16_t machineId)
{
    if (machineId == kMachineLocal) {
        return kDanteFailed;
    }
    (void)sendMonitor(machineId, 0);
    (void)m_Manager.GetInsModelDanteInfo()->UpdateDeviceRequestStage(machineId, CModelDanteInfo::kStageGivenUp);
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::check_ManageDanteDeviceDetect(bool admitAllowed)
{
    const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    uint32_t result = kDanteOk;
    for (uint8_t i = 0; i < kDeviceListNum; ++i) {
        T_MODEL_UI_DEVICE_LIST entry{};
        (void)model->GetDanteDeviceList(i, entry);
        if (entry.machineId == kMachineNone || entry.requestStage != 6) {
            continue;
        }
        const uint32_t searched = search_ManageDanteDevice(&entry, admitAllowed);
        if (searched != kDanteOk) {
            J_DEVICELOG("[ERROR][MODEL][DANTE][CONN] check_ManageDanteDeviceDetect : search error = %d\n",
                        entry.machineId);
        }
        if (i == kDeviceListNum - 1) {
            result = searched;
        }
    }
    return result;
}

uint32_t CModelDanteConnectionController::search_ManageDanteDevice(const T_MODEL_UI_DEVICE_LIST* entry,
                                                                   bool admitAllowed)
{
    if (entry == nullptr) {
        return kDanteFailed;
    }
    const uint16_t machine = entry->machineId;
    const bool remote = machine != kMachineLocal;
    if (CGlobalDanteInfo* info = m_Manager.GetInsDanteInfoByMachineID(machine)) {
        const uint8_t state = info->GetManageState();
        if ((state & 0x10) != 0) {
            (void)info->SetManageState(uint8_t((state & 0x0F) + 0x20));
        } else if ((state & 0x20) != 0) {
            (void)info->SetManageState(uint8_t((state & 0x0F) + 0x40));
        } else if ((state & 0x40) != 0) {
            if (remote) {
                info->Initialize();
                (void)m_Manager.GetInsModelDanteInfo()->ClearDanteDeviceList(machine);
                (void)m_Manager.GetInsDanteDeviceController()->check_EtherLinkStatus();
            } else {
                (void)info->SetManageState(kStateActive);
            }
        } else if (state == kStateWaiting) {
            if (!remote) {
                (void)info->SetManageState(kStateActive);
            }
        } else if (state == kStateActive) {
            (void)check_DuplexIdDevice(info);
            if (remote) {
                (void)check_DanteQuickConfig(info);
            }
        } else if (state == kStateDuplicate) {
            (void)check_DuplexIdDevice(info);
        } else if (state == kStateEmergency) {
            return kDanteFailed;
        }
        return kDanteOk;
    }

    if (check_IsMatchSupportedDevice(entry->modelName) == 0) {
        (void)request_StopMonitorExtDevice(machine);
        return kDanteOk;
    }
    if (!admitAllowed) {
        return kDanteOk;
    }
    uint8_t converted = convert_DanteDeviceStatus(entry->deviceStatus);
    if (converted == kStateIdentifyAgain) {
        converted = kStateActive;
    }
    bool anyFree = false;
    for (uint8_t slot = 0; slot < kRemoteSlotNum; ++slot) {
        CGlobalDanteInfo* info = m_Manager.GetInsRemoteDanteInfo(slot);
        if (info == nullptr || !isEmpty(info->GetModelName(), 32) || !isEmpty(info->GetDeviceLabel(), 32)) {
            continue;
        }
        anyFree = true;
        (void)info->SetManageState(converted);
        if (converted == kStateActive) {
            (void)info->SetModelName(entry->modelName);
            (void)info->SetDeviceLabel(entry->deviceLabel);
            (void)info->SetMachineID(machine);
            (void)sendMachine(MODEL_UPDATE_GET_DEVICE_INFO, machine);
            J_DEVICELOG("[MODEL][DANTE][CONN] get dante device info( Machine ID = %d )\n", machine);
            (void)sendMachine(MODEL_UPDATE_GET_CAPABILITY, machine);
            break;
        }
    }
    if (!anyFree && !m_OverMaximumRaised) {
        (void)WMSG::requestWarningMessage("WMID_DANTE_OVER_MAXIMUM_DEVICE");
    }
    m_OverMaximumRaised = !anyFree;
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::check_DuplexIdDevice(CGlobalDanteInfo* record)
{
    if (record == nullptr) {
        return kDanteFailed;
    }
    uint8_t label[32];
    uint8_t name[32];
    (void)record->GetDeviceLabel(label);
    (void)record->GetModelName(name);
    bool duplicate = false;
    char nameText[33] = {};
    std::memcpy(nameText, name, 32);
    if (std::strncmp(nameText, "HL12-R", 32) != 0 && isSpeakerDevice(nameText) != 0) {
        const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
        for (uint8_t i = 0; i < kDeviceListNum && !duplicate; ++i) {
            T_MODEL_UI_DEVICE_LIST entry{};
            (void)model->GetDanteDeviceList(i, entry);
            duplicate = entry.machineId != kMachineNone && entry.machineId != record->GetMachineID() &&
                        check_IsMatchJxxxDeviceLabel(entry.deviceLabel, label) == 1 &&
                        std::memcmp(entry.modelName, name, 32) == 0;
        }
    }
    const uint8_t state = record->GetManageState();
    if (state == kStateDuplicate && !duplicate) {
        record->Initialize();
    } else if (state != kStateDuplicate && duplicate) {
        (void)record->SetManageState(kStateDuplicate);
        (void)sendMachine(MODEL_UPDATE_GET_DEVICE_INFO, record->GetMachineID());
        J_DEVICELOG("[MODEL][DANTE][CONN] UNIT ID duplicate( Machine ID = %d )\n", record->GetMachineID());
    }
    return kDanteOk;
}

uint32_t CModelDanteConnectionController::check_DanteQuickConfig(CGlobalDanteInfo* record)
{
    if (record == nullptr) {
        return kDanteFailed;
    }
    if (record->GetDanteQuickConfig() == 1) {
        return kDanteOk;
    }
    uint8_t flag = 0;
    if (check_IsMatchSupportedDevice(record->GetModelName()) == 2) {
        for (uint8_t ch = 0; ch < record->GetInputNum() && ch < kRxPatchNum; ++ch) {
            uint16_t id = 0;
            if (record->GetDantePatchQuickConfigID(ch, id) == kDanteOk && id != 0) {
                flag = 1;
                break;
            }
        }
    }
    if (record->GetDanteQuickConfig() != flag) {
        (void)record->SetDanteQuickConfig(flag);
    }
    return kDanteOk;
}

uint8_t CModelDanteConnectionController::check_IsMatchSupportedDevice(const uint8_t* modelName)
{
    if (modelName == nullptr) {
        return 0;
    }
    char name[33] = {};
    std::memcpy(name, modelName, 32);
    for (unsigned int row = 0; row < TAVRIN::TavrinDanteMonitorTargetModel::getModelNum(); ++row) {
        if (std::strncmp(name, TAVRIN::TavrinDanteMonitorTargetModel::getModelName(row), 32) == 0) {
            return TAVRIN::TavrinDanteMonitorTargetModel::getSpeakerQuickConfig(row) != 0 ? 2 : 1;
        }
    }
    return 0;
}

int CModelDanteConnectionController::isSpeakerDevice(const char* modelName)
{
    if (modelName == nullptr) {
        return 1;
    }
    for (unsigned int row = 0; row < TAVRIN::TavrinDanteMonitorTargetModel::getModelNum(); ++row) {
        if (TAVRIN::TavrinDanteMonitorTargetModel::getSpeakerQuickConfig(row) != 0 &&
            std::strncmp(modelName, TAVRIN::TavrinDanteMonitorTargetModel::getModelName(row), 32) == 0) {
            return 0;
        }
    }
    return 1;
}

uint8_t CModelDanteConnectionController::check_IsMatchJxxxDeviceLabel(const uint8_t* a, const uint8_t* b)
{
    if (a == nullptr || b == nullptr || a[0] == 0 || b[0] == 0 || std::memcmp(a, b, 4) != 0 || a[0] != 'J') {
        return 0;
    }
    for (int i = 1; i < 4; ++i) {
        if (a[i] < 0x30 || a[i] > 0x46) {
            return 0;
        }
    }
    return 1;
}

uint32_t CModelDanteConnectionController::get_MonitoringDeviceNum(uint32_t& count) const
{
    count = 0;
    const CModelDanteInfo* model = m_Manager.GetInsModelDanteInfo();
    for (uint8_t i = 0; i < kDeviceListNum; ++i) {
        T_MODEL_UI_DEVICE_LIST entry{};
        (void)model->GetDanteDeviceList(i, entry);
        if (entry.machineId != kMachineNone && entry.machineId != kMachineLocal && (entry.deviceStatus & 0x3) == 2) {
            ++count;
        }
    }
    return kDanteOk;
}

}  // namespace DANTE_CTRL
