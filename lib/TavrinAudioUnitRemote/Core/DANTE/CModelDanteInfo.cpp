/*
 * Holds what is known about the local module, a fixed table of network devices and the diagnosis
 * data. The table is searched by machine id, with kMachineNone marking a free slot, so finding a
 * device and finding room use the same scan. Readers get copies of entries, while updates go
 * through entryOf or updateEntry and fail for an unknown device. Nothing here takes a lock, so
 * callers have to keep access from overlapping.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteInfo.h"

#include <cstring>

using DANTE_CTRL::kDanteFailed;
using DANTE_CTRL::kDanteOk;
using DANTE_CTRL::kDeviceListNum;

namespace {
// The free marker is written after the memset, which would otherwise wipe it. The entry has to
// stay a plain data type for the memset to be valid.
void freeEntry(T_MODEL_UI_DEVICE_LIST& entry)
{
    std::memset(&entry, 0, sizeof(entry));
    entry.machineId = DANTE_CTRL::kMachineNone;
}
bool isWaitingStage(uint8_t stage) { return stage == 2 || stage == 3 || stage == 5 || stage == 6; }
}  // namespace

// Runs from the constructor and again whenever the manager resets the model after a module
// restart. It drops the whole device list and clears safe mode and the remote reset event, so a
// caller that wants one of those set has to do so afterwards.
void CModelDanteInfo::Initialize()
{
    m_Local.Initialize();
    m_EtherLink[0] = m_EtherLink[1] = 0;
    std::memset(m_MacAddress, 0, sizeof(m_MacAddress));
    m_VsockRemoteReset = false;
    m_LocalState = BK2_UNKNOWN;
    m_UpdateProgress = 0;
    m_SafeMode = false;
    for (T_MODEL_UI_DEVICE_LIST& entry : m_DeviceList) {
        freeEntry(entry);
    }
}

uint32_t CModelDanteInfo::GetEtherLinkStatus(uint8_t* out) const
{
    if (out == nullptr) {
        return kDanteFailed;
    }
    out[0] = m_EtherLink[0];
    out[1] = m_EtherLink[1];
    return kDanteOk;
}

uint32_t CModelDanteInfo::SetEtherLinkStatus(uint8_t port, uint8_t value)
{
    if (port > 1) {
        return kDanteFailed;
    }
    m_EtherLink[port] = value;
    return kDanteOk;
}

uint32_t CModelDanteInfo::GetMACAddress(uint8_t port, uint8_t* out) const
{
    if (port > 1 || out == nullptr) {
        return kDanteFailed;
    }
    // The caller's buffer needs room for 6 bytes; no length is passed.
    std::memcpy(out, m_MacAddress[port], 6);
    return kDanteOk;
}

uint32_t CModelDanteInfo::SetMACAddress(uint8_t port, const uint8_t* in)
{
    if (port > 1 || in == nullptr) {
        return kDanteFailed;
    }
    std::memcpy(m_MacAddress[port], in, 6);
    return kDanteOk;
}

uint32_t CModelDanteInfo::SetFirmwareUpdateProgress(uint8_t progress)
{
    m_UpdateProgress = progress;
    return kDanteOk;
}

uint8_t CModelDanteInfo::SearchDanteDeviceListIndex(uint16_t machineId) const
{
    // The first match wins. The id kMachineNone matches a free slot, so it must not be used as the
    // id of a real device.
    for (uint8_t i = 0; i < kDeviceListNum; ++i) {
        if (m_DeviceList[i].machineId == machineId) {
            return i;
        }
    }
    return kDeviceListNum;
}

uint8_t CModelDanteInfo::GetFreeDanteDeviceListIndex() const
{
    // Gaps left by removed devices are filled again from the front of the table.
    return SearchDanteDeviceListIndex(DANTE_CTRL::kMachineNone);
}

T_MODEL_UI_DEVICE_LIST* CModelDanteInfo::entryOf(uint16_t machineId)
{
    const uint8_t index = SearchDanteDeviceListIndex(machineId);
    // Points into the member array, so it stays usable, but the slot can be freed or reused for
    // another device.
    return index < kDeviceListNum ? &m_DeviceList[index] : nullptr;
}

uint32_t CModelDanteInfo::GetDanteDeviceList(uint8_t index, T_MODEL_UI_DEVICE_LIST& out) const
{
    if (index >= kDeviceListNum) {
        return kDanteFailed;
    }
    out = m_DeviceList[index];
    return kDanteOk;
}

uint32_t CModelDanteInfo::GetDanteDeviceList(uint16_t machineId, T_MODEL_UI_DEVICE_LIST& out) const
{
    const uint8_t index = SearchDanteDeviceListIndex(machineId);
    if (index >= kDeviceListNum) {
        return kDanteFailed;
    }
    out = m_DeviceList[index];
    return kDanteOk;
}

uint32_t CModelDanteInfo::SetDanteDeviceList(T_MODEL_UI_DEVICE_LIST& entry)
{
    // The existing entry is looked for first; otherwise a device that reports again would take a
    // second slot.
    uint8_t index = SearchDanteDeviceListIndex(entry.machineId);
    if (index >= kDeviceListNum) {
        index = GetFreeDanteDeviceListIndex();
    }
    if (index >= kDeviceListNum) {
        return kDanteFailed;
    }
    // Written before the copy, so the caller's entry and the stored one carry the same position.
    entry.listIndex = index;
    m_DeviceList[index] = entry;
    return kDanteOk;
}

uint32_t CModelDanteInfo::RemoveDanteDeviceList(uint8_t index)
{
    if (index >= kDeviceListNum) {
        return kDanteFailed;
    }
    // Freeing a slot that is already free succeeds too.
    freeEntry(m_DeviceList[index]);
    return kDanteOk;
}

uint32_t CModelDanteInfo::ClearDanteDeviceList(uint16_t machineId)
{
    T_MODEL_UI_DEVICE_LIST* entry = entryOf(machineId);
    if (entry == nullptr) {
        return kDanteFailed;
    }
    freeEntry(*entry);
    return kDanteOk;
}

// Shared path of the single-field updates: the writer runs only when the device is known and the
// argument is valid, so the copying lambdas below never see a null pointer.
template <typename Write>
uint32_t CModelDanteInfo::updateEntry(uint16_t machineId, bool valid, Write write)
{
    T_MODEL_UI_DEVICE_LIST* entry = entryOf(machineId);
    if (entry == nullptr || !valid) {
        return kDanteFailed;
    }
    write(*entry);
    return kDanteOk;
}

uint32_t CModelDanteInfo::UpdateDanteDeviceLabel(uint16_t machineId, const uint8_t* label)
{
    // The full size of the field is copied, whatever the text length, so the source must be at
    // least that long. The same holds for the model name and the version text.
    return updateEntry(machineId, label != nullptr,
                       [label](T_MODEL_UI_DEVICE_LIST& e) { std::memcpy(e.deviceLabel, label, sizeof(e.deviceLabel)); });
}

uint32_t CModelDanteInfo::UpdateDanteModelName(uint16_t machineId, const uint8_t* name)
{
    return updateEntry(machineId, name != nullptr,
                       [name](T_MODEL_UI_DEVICE_LIST& e) { std::memcpy(e.modelName, name, sizeof(e.modelName)); });
}

uint32_t CModelDanteInfo::UpdateDanteDeviceVersionStr(uint16_t machineId, const uint8_t* text)
{
    return updateEntry(machineId, text != nullptr,
                       [text](T_MODEL_UI_DEVICE_LIST& e) { std::memcpy(e.versionStr, text, sizeof(e.versionStr)); });
}

uint32_t CModelDanteInfo::UpdateDanteDeviceCapability(uint16_t machineId, uint32_t capability)
{
    return updateEntry(machineId, true, [capability](T_MODEL_UI_DEVICE_LIST& e) { e.capability = capability; });
}

uint32_t CModelDanteInfo::UpdateDanteDeviceVersion(uint16_t machineId, uint32_t version)
{
    return updateEntry(machineId, true, [version](T_MODEL_UI_DEVICE_LIST& e) { e.version = version; });
}

uint32_t CModelDanteInfo::UpdateDanteDeviceFsFlg(uint16_t machineId, uint16_t flags)
{
    return updateEntry(machineId, true, [flags](T_MODEL_UI_DEVICE_LIST& e) { e.fsFlags = flags; });
}

uint32_t CModelDanteInfo::GetDeviceRequestStage(uint16_t machineId, uint8_t& out) const
{
    const uint8_t index = SearchDanteDeviceListIndex(machineId);
    if (index >= kDeviceListNum) {
        return kDanteFailed;
    }
    out = m_DeviceList[index].requestStage;
    return kDanteOk;
}

uint32_t CModelDanteInfo::UpdateDeviceRequestStage(uint16_t machineId, uint8_t stage)
{
    T_MODEL_UI_DEVICE_LIST* entry = entryOf(machineId);
    if (entry == nullptr) {
        return kDanteFailed;
    }
    // A new stage starts counting at 0, which also lets a device that was given up begin again.
    if (entry->requestStage != stage) {
        entry->requestStage = stage;
        entry->stageRepeat = 0;
        return kDanteOk;
    }
    if (isWaitingStage(stage)) {
        ++entry->stageRepeat;
    }
    // For stage 2 the first call stores it with 0 repeats, the next nine return success, and the
    // eleventh call brings the count to 10, sets stage 7 and fails. Repeating a stage outside the
    // waiting ones does not count.
    if (entry->stageRepeat >= kStageRepeatLimit) {
        entry->requestStage = kStageGivenUp;
        return kDanteFailed;
    }
    return kDanteOk;
}

// The board kind starts as 0xFF rather than 0, so a reported kind 0 can be told from no report.
// Patch entries need the explicit clear because their empty machine id is kMachineNone.
CDanteDiagInfo::CDanteDiagInfo()
    : m_BoardKind(0xFF), m_FirmVer{}, m_SoftVer{}, m_MakerVer{}, m_TxPorts(0), m_RxPorts(0), m_ModelId{}, m_Mac{}
{
    (void)diag_ClearPatchInfo();
}

uint32_t CDanteDiagInfo::diag_SetBoardKind(uint8_t kind)
{
    m_BoardKind = kind;
    return kDanteOk;
}

namespace {
uint32_t setBytes(uint8_t* field, size_t size, const uint8_t* bytes, uint32_t length)
{
    // Too long an input is refused and the old value kept.
    if (bytes == nullptr || length > size) {
        return kDanteFailed;
    }
    // Clearing first pads a short input: 3 bytes into a 4-byte field leave the last byte 0, not a
    // leftover of the previous value. The input must not overlap the field.
    std::memset(field, 0, size);
    std::memcpy(field, bytes, length);
    return kDanteOk;
}
}  // namespace

// The array size is lost when it is passed as a pointer, so the number given here must match the
// declaration of the field.
uint32_t CDanteDiagInfo::diag_SetAudinateFirmVer(const uint8_t* b, uint32_t n) { return setBytes(m_FirmVer, 4, b, n); }
uint32_t CDanteDiagInfo::diag_SetAudinateSoftVer(const uint8_t* b, uint32_t n) { return setBytes(m_SoftVer, 4, b, n); }
uint32_t CDanteDiagInfo::diag_SetAudinateJolvarVer(const uint8_t* b, uint32_t n)
{
    return setBytes(m_MakerVer, 4, b, n);
}
uint32_t CDanteDiagInfo::diag_SetDeviceModelID(const uint8_t* b, uint32_t n) { return setBytes(m_ModelId, 8, b, n); }

uint32_t CDanteDiagInfo::diag_SetPortNum(uint16_t transmit, uint16_t receive)
{
    m_TxPorts = transmit;
    m_RxPorts = receive;
    return kDanteOk;
}

uint32_t CDanteDiagInfo::diag_SetMacAddress(const uint8_t* bytes, uint32_t length, uint8_t port)
{
    // Unlike the version fields, a MAC address must have its exact length; a shorter one is
    // refused, not padded.
    if (bytes == nullptr || length != 6 || port > 1) {
        return kDanteFailed;
    }
    std::memcpy(m_Mac[port], bytes, 6);
    return kDanteOk;
}

uint32_t CDanteDiagInfo::diag_ClearPatchInfo()
{
    for (PatchInfo& info : m_PatchInfo) {
        info = PatchInfo{0, DANTE_CTRL::kMachineNone, 0};
    }
    return kDanteOk;
}
