/*
 * Offers static helpers over the Dante manager: whether a MAC address is known, a reset of the
 * stored device data, a patch refresh spread over many calls, and lookups of patched devices and
 * labels. Each short overload fetches the global manager and passes it to the one that does the
 * work, which checks it for null. The refresh keeps its position in the manager, so successive
 * calls go on where the last one stopped.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace TAVRIN {

using namespace DANTE_CTRL;

namespace {
constexpr uint32_t kUtilNoDevice = 0x80000001u;
constexpr uint32_t kUtilNotEligible = 0x80000002u;
}  // namespace

bool TavrinDanteUtil::isBCARunning() { return isBCARunning(GetInsModelDanteManager()); }
uint32_t TavrinDanteUtil::clearAllDanteInfo() { return clearAllDanteInfo(GetInsModelDanteManager()); }
uint32_t TavrinDanteUtil::refleshMonitoringDevicePatchSub(uint8_t index)
{
    return refleshMonitoringDevicePatchSub(GetInsModelDanteManager(), index);
}
uint32_t TavrinDanteUtil::refleshMonitoringDevicePatch() { return refleshMonitoringDevicePatch(GetInsModelDanteManager()); }
uint32_t TavrinDanteUtil::getOutputPatchedMachineIDList(uint16_t (&list)[24])
{
    return getOutputPatchedMachineIDList(GetInsModelDanteManager(), list);
}
uint32_t TavrinDanteUtil::getDevLabel(uint8_t index, bca_param_dev_conn_label_t& label)
{
    return getDevLabel(GetInsModelDanteManager(), index, label);
}

// Both excluded values mean that no answer is stored yet, so a caller should not show either as a
// setting.
bool TavrinDanteUtil::isDanteParameterConfirmed(uint8_t value) { return value != kNotReported && value != kRequested; }

bool TavrinDanteUtil::isBCARunning(CModelDanteManager* manager)
{
    uint8_t mac[6] = {};
    if (manager == nullptr || manager->GetInsModelDanteInfo()->GetMACAddress(0, mac) != kDanteOk) {
        return false;
    }
    // The service counts as running once any byte of MAC address 0 is nonzero; a failed read and
    // six zero bytes both give false.
    return std::any_of(mac, mac + 6, [](uint8_t b) { return b != 0; });
}

uint32_t TavrinDanteUtil::clearAllDanteInfo(CModelDanteManager* manager)
{
    if (manager == nullptr) {
        return kDanteFailed;
    }
    manager->GetInsModelDanteInfo()->GetInsLocalDanteInfo()->Initialize();
    for (uint8_t i = 0; i < kRemoteSlotNum; ++i) {
        if (CGlobalDanteInfo* info = manager->GetInsRemoteDanteInfo(i)) {
            info->Initialize();
        }
    }
    return kDanteOk;
}

uint32_t TavrinDanteUtil::refleshMonitoringDevicePatchSub(CModelDanteManager* manager, uint8_t index)
{
    CGlobalDanteInfo* info = manager != nullptr && index < kRemoteSlotNum ? manager->GetInsRemoteDanteInfo(index) : nullptr;
    if (info == nullptr) {
        return kUtilNoDevice;
    }
    const uint16_t machine = info->GetMachineID();
    // Checked before any request goes out. The refusal has its top bit set, like kUtilNoDevice,
    // and makes the round-robin caller try the next slot.
    if (info->GetManageState() != 0 || machine == kMachineNone || machine == kMachineOutside || info->GetInputNum() == 0) {
        return kUtilNotEligible;
    }
    for (uint8_t input = 0; input < info->GetInputNum() && input < kRxPatchNum; ++input) {
        uint16_t status = 1;
        // Only inputs whose status reads 0 are requested; the preset 1 is not 0. The first failed
        // request ends the loop, leaving later inputs unrequested. A device with nothing to
        // request still returns kDanteOk.
        if (info->GetDantePatchStatus(input, status) == kDanteOk && status == 0 &&
            (manager->RequestBk2PatchStatus(machine, input) & 0x80000000u) != 0) {
            return kUtilNoDevice;
        }
    }
    return kDanteOk;
}

uint32_t TavrinDanteUtil::refleshMonitoringDevicePatch(CModelDanteManager* manager)
{
    if (manager == nullptr) {
        return kDanteOk;
    }
    // A reference into the manager, so the position outlives this call.
    uint8_t& cursor = manager->patchRefreshCursor();
    for (uint8_t tried = 0; tried < kRemoteSlotNum; ++tried) {
        const uint32_t result = refleshMonitoringDevicePatchSub(manager, cursor);
        // Moves on after success and failure alike, so one bad slot cannot block the rest. From 0,
        // with slot 0 refused and slot 1 accepted, the next call starts at 2.
        cursor = uint8_t((cursor + 1) % kRemoteSlotNum);
        if (result == kDanteOk) {
            break;
        }
    }
    return kDanteOk;
}

uint32_t TavrinDanteUtil::getOutputPatchedMachineIDList(CModelDanteManager* manager, uint16_t (&list)[24])
{
    std::fill(std::begin(list), std::end(list), kMachineNone);
    if (manager == nullptr) {
        return kDanteFailed;
    }
    size_t next = 0;
    for (uint8_t i = 0; i < kRemoteSlotNum; ++i) {
        const CGlobalDanteInfo* info = manager->GetInsRemoteDanteInfo(i);
        if (info == nullptr) {
            continue;
        }
        for (uint8_t input = 0; input < kRxPatchNum; ++input) {
            uint16_t source = kMachineNone;
            if (info->GetDantePatchMachineID(input, source) == kDanteOk && source == kMachineLocal) {
                // The break limits a device to one entry however many of its inputs come from the
                // local machine. Entries are packed from the front, and the list relies on
                // kRemoteSlotNum being at most 24.
                list[next++] = info->GetMachineID();
                break;
            }
        }
    }
    return kDanteOk;
}

uint32_t TavrinDanteUtil::getDevLabel(CModelDanteManager* manager, uint8_t index, bca_param_dev_conn_label_t& label)
{
    // Reset before any check, so a failed call leaves an empty label with kMachineNone and not the
    // caller's old data.
    label.machine_id = kMachineNone;
    label.second = 0;
    std::memset(label.name, 0, sizeof(label.name));
    T_MODEL_UI_DEVICE_LIST entry{};
    if (manager == nullptr || manager->GetInsModelDanteInfo()->GetDanteDeviceList(index, entry) != kDanteOk ||
        entry.machineId == kMachineNone || entry.machineId == kMachineLocal) {
        return kDanteFailed;
    }
    label.machine_id = entry.machineId;
    label.second = entry.deviceStatus;
    std::memcpy(label.name, entry.deviceLabel, sizeof(label.name));
    return kDanteOk;
}

}  // namespace TAVRIN
