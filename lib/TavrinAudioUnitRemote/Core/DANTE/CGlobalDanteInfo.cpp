/*
 * Keeps what is known about one device on the Dante network: identity, addresses, clock and domain
 * settings, and its receive patches. Initialize gives the fields their starting values, setters
 * overwrite single fields, and getters hand out copies or plain values. Setters that check their
 * input return kDanteFailed and leave the field as it was. The patch accessors all pass through
 * getPatch and setPatch, where the index is checked. Nothing here takes a lock, so callers on
 * several threads must arrange their own.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CGlobalDanteInfo.h"

#include <cstring>

using DANTE_CTRL::kDanteFailed;
using DANTE_CTRL::kDanteOk;

namespace {
// Exclusive limit for the low four bits of the state, so 0 to 6 are accepted.
constexpr uint8_t kManageStateLimit = 7;
constexpr uint8_t kManageStateInitial = 1;
}  // namespace

// Must cover each new member as well, or a value of the previous device stays behind when the
// object is used again.
void CGlobalDanteInfo::Initialize()
{
    m_ManageState = kManageStateInitial;
    m_MachineId = DANTE_CTRL::kMachineNone;
    m_InputNum = 0;
    m_OutputNum = 0;
    std::memset(m_ModelName, 0, sizeof(m_ModelName));
    std::memset(m_ModelVersionStr, 0, sizeof(m_ModelVersionStr));
    std::memset(m_DeviceLabel, 0, sizeof(m_DeviceLabel));
    std::memset(m_MakerId, 0, sizeof(m_MakerId));
    m_ModelCapability = 0;
    m_ModelVersion = 0;
    m_Bk2FirmVersion = 0;
    m_Bk2SoftVersion = 0;
    m_Bk2MakerVersion = 0;
    m_IpAddress[0] = m_IpAddress[1] = 0;
    m_SubnetMask[0] = m_SubnetMask[1] = 0;
    m_DeviceChInfo = 0;
    // Settings for which 0 could be a real value start as kNotReported, so that a reader can tell
    // silence from a reported 0.
    m_QuickConfig = DANTE_CTRL::kNotReported;
    m_Identify = 0;
    m_Mute = 0;
    m_WordClock = m_WordClockPull = m_Latency = m_BitDepth = DANTE_CTRL::kNotReported;
    m_PreferredMaster = m_ExtWordClock = m_SwitchMode = m_LockState = DANTE_CTRL::kNotReported;
    m_Aes67Mode = m_DdmConnState = DANTE_CTRL::kNotReported;
    m_DdmDomainKind = 0;
    std::memset(m_DdmDomainUuid, 0, sizeof(m_DdmDomainUuid));
    m_DdmControlLocal = m_DdmControlRemote = DANTE_CTRL::kNotReported;
    m_GpioOut = m_GpioIn = 0xFFFFFFFFu;
    std::memset(m_MacAddress, 0, sizeof(m_MacAddress));
    // The whole entry is replaced, so no part of an old patch survives. The machine starts as none
    // and not as 0.
    for (PatchEntry& patch : m_RxPatch) {
        patch = PatchEntry{0, DANTE_CTRL::kMachineNone, 0xFFFF, 0xFFFF};
    }
}

uint32_t CGlobalDanteInfo::SetManageState(uint8_t state)
{
    // Only the low four bits are checked, but the whole byte is stored: 0x16 passes with 6 and
    // keeps its upper bits, while 0x17 fails with 7.
    if ((state & 0x0F) >= kManageStateLimit) {
        return kDanteFailed;
    }
    m_ManageState = state;
    return kDanteOk;
}

// Generates the setters that accept any value. A setter that needs a range or null check is
// written out by hand below.
#define ZQ_DANTE_SETTER(name, type, member) \
    uint32_t CGlobalDanteInfo::name(type value) \
    { \
        member = value; \
        return kDanteOk; \
    }
// The type must be the one in the class declaration, or the generated definition matches no member
// and does not compile.
ZQ_DANTE_SETTER(SetMachineID, uint16_t, m_MachineId)
ZQ_DANTE_SETTER(SetInputNum, uint8_t, m_InputNum)
ZQ_DANTE_SETTER(SetOutputNum, uint8_t, m_OutputNum)
ZQ_DANTE_SETTER(SetModelCapability, uint32_t, m_ModelCapability)
ZQ_DANTE_SETTER(SetModelVersion, uint32_t, m_ModelVersion)
ZQ_DANTE_SETTER(SetBK2FirmVersion, uint32_t, m_Bk2FirmVersion)
ZQ_DANTE_SETTER(SetBK2SoftVersion, uint32_t, m_Bk2SoftVersion)
ZQ_DANTE_SETTER(SetBK2JolvarVersion, uint32_t, m_Bk2MakerVersion)
ZQ_DANTE_SETTER(SetDeviceChInfo, uint8_t, m_DeviceChInfo)
ZQ_DANTE_SETTER(SetDanteQuickConfig, uint8_t, m_QuickConfig)
ZQ_DANTE_SETTER(SetIdentify, uint8_t, m_Identify)
ZQ_DANTE_SETTER(SetMute, uint32_t, m_Mute)
ZQ_DANTE_SETTER(SetDanteWordClock, uint8_t, m_WordClock)
ZQ_DANTE_SETTER(SetDanteWordClockPull, uint8_t, m_WordClockPull)
ZQ_DANTE_SETTER(SetDanteLatency, uint8_t, m_Latency)
ZQ_DANTE_SETTER(SetDanteBitDepth, uint8_t, m_BitDepth)
ZQ_DANTE_SETTER(SetDantePrefferdMaster, uint8_t, m_PreferredMaster)
ZQ_DANTE_SETTER(SetDanteExtWordClock, uint8_t, m_ExtWordClock)
ZQ_DANTE_SETTER(SetDanteSwitchMode, uint8_t, m_SwitchMode)
ZQ_DANTE_SETTER(SetAES67Mode, uint8_t, m_Aes67Mode)
ZQ_DANTE_SETTER(SetDdmConnState, uint8_t, m_DdmConnState)
ZQ_DANTE_SETTER(SetDdmDomainKind, uint8_t, m_DdmDomainKind)
ZQ_DANTE_SETTER(SetDdmControlLocal, uint8_t, m_DdmControlLocal)
ZQ_DANTE_SETTER(SetDdmControlRemote, uint8_t, m_DdmControlRemote)
ZQ_DANTE_SETTER(SetGpioOut, uint32_t, m_GpioOut)
ZQ_DANTE_SETTER(SetGpioIn, uint32_t, m_GpioIn)
#undef ZQ_DANTE_SETTER

namespace {
// Copies the full field, trailing zeros included, so the buffer must hold size bytes however short
// the text is.
uint32_t copyOut(uint8_t* buffer, const uint8_t* field, size_t size)
{
    if (buffer == nullptr) {
        return kDanteFailed;
    }
    std::memcpy(buffer, field, size);
    return kDanteOk;
}
// Reads exactly size bytes from the source without looking for a terminator. A short text must
// therefore sit in a buffer of the full size, and a text that fills the field is stored without a
// closing zero.
uint32_t copyIn(uint8_t* field, const uint8_t* source, size_t size)
{
    if (source == nullptr) {
        return kDanteFailed;
    }
    std::memcpy(field, source, size);
    return kDanteOk;
}
}  // namespace

uint32_t CGlobalDanteInfo::GetModelName(uint8_t* buffer) const { return copyOut(buffer, m_ModelName, 32); }
uint32_t CGlobalDanteInfo::GetDeviceLabel(uint8_t* buffer) const { return copyOut(buffer, m_DeviceLabel, 32); }
uint32_t CGlobalDanteInfo::SetModelName(const uint8_t* text) { return copyIn(m_ModelName, text, 32); }
uint32_t CGlobalDanteInfo::SetDeviceLabel(const uint8_t* text) { return copyIn(m_DeviceLabel, text, 32); }
// This field and the domain id take 16 bytes, the two names above 32.
uint32_t CGlobalDanteInfo::SetModelVersionStr(const uint8_t* text) { return copyIn(m_ModelVersionStr, text, 16); }
uint32_t CGlobalDanteInfo::SetDdmDomainUuid(const uint8_t* bytes) { return copyIn(m_DdmDomainUuid, bytes, 16); }

// Rebuilds the id from the first four bytes of the device label on each call, so it follows a
// changed label: "Y001-Stage" gives "Y001". The pointer leads into this object, so it is valid
// only as long as the object, and its text changes with a later call.
const char* CGlobalDanteInfo::GetJolvarID()
{
    std::memcpy(m_MakerId, m_DeviceLabel, 4);
    m_MakerId[4] = '\0';
    return m_MakerId;
}

// A port other than 0 or 1 reads as 0, the same as an address not yet set; only the setter reports
// the bad port.
uint32_t CGlobalDanteInfo::GetDeviceIpAddress(uint8_t port) const { return port < 2 ? m_IpAddress[port] : 0; }

uint32_t CGlobalDanteInfo::SetDeviceIpAddress(uint8_t port, uint32_t address)
{
    if (port >= 2) {
        return kDanteFailed;
    }
    m_IpAddress[port] = address;
    return kDanteOk;
}

uint8_t CGlobalDanteInfo::GetDeviceSubnetMask(uint8_t port) const { return port < 2 ? m_SubnetMask[port] : 0; }

uint32_t CGlobalDanteInfo::SetDeviceSubnetMask(uint8_t port, uint8_t mask)
{
    if (port >= 2) {
        return kDanteFailed;
    }
    m_SubnetMask[port] = mask;
    return kDanteOk;
}

uint32_t CGlobalDanteInfo::SetMacAddress(const uint8_t* bytes, uint32_t length, uint8_t port)
{
    // The length must be exactly 6, so longer hardware ids are refused and not cut. Each port has
    // its own address.
    if (bytes == nullptr || length != 6 || port >= 2) {
        return kDanteFailed;
    }
    std::memcpy(m_MacAddress[port], bytes, 6);
    return kDanteOk;
}

// Accepts 0, 1 and kRequested as they are. A report of kNotReported is stored as kLockNone, and
// other values are refused and keep the old state.
uint32_t CGlobalDanteInfo::SetDanteLockState(uint8_t value)
{
    switch (value) {
    case 0:
    case 1:
    case DANTE_CTRL::kRequested: m_LockState = value; return kDanteOk;
    case DANTE_CTRL::kNotReported: m_LockState = kLockNone; return kDanteOk;
    default: return kDanteFailed;
    }
}

// On a bad index out is left untouched, so callers must look at the result before using it.
uint32_t CGlobalDanteInfo::getPatch(uint8_t index, PatchField field, uint16_t& out) const
{
    if (index >= DANTE_CTRL::kRxPatchNum) {
        return kDanteFailed;
    }
    const PatchEntry& patch = m_RxPatch[index];
    // The field number is used as the position in this array. The order must match PatchField and
    // the array in setPatch, or a getter would return another member's value.
    const uint16_t values[] = {patch.status, patch.txMachine, patch.txChannel, patch.quickConfigId};
    out = values[field];
    return kDanteOk;
}

uint32_t CGlobalDanteInfo::setPatch(uint8_t index, PatchField field, uint16_t value)
{
    if (index >= DANTE_CTRL::kRxPatchNum) {
        return kDanteFailed;
    }
    PatchEntry& patch = m_RxPatch[index];
    // Pointers to the members let one assignment serve all four fields; the order follows the same
    // rule as in getPatch.
    uint16_t* fields[] = {&patch.status, &patch.txMachine, &patch.txChannel, &patch.quickConfigId};
    *fields[field] = value;
    return kDanteOk;
}

uint32_t CGlobalDanteInfo::GetDantePatchStatus(uint8_t i, uint16_t& out) const { return getPatch(i, PATCH_STATUS, out); }
uint32_t CGlobalDanteInfo::GetDantePatchMachineID(uint8_t i, uint16_t& out) const
{
    return getPatch(i, PATCH_MACHINE, out);
}
uint32_t CGlobalDanteInfo::GetDantePatchChannelID(uint8_t i, uint16_t& out) const
{
    return getPatch(i, PATCH_CHANNEL, out);
}
uint32_t CGlobalDanteInfo::GetDantePatchQuickConfigID(uint8_t i, uint16_t& out) const
{
    return getPatch(i, PATCH_QUICK_CONFIG, out);
}
// Each setter changes one member, so a full patch takes four calls and the entry is a mix of old
// and new until the last one.
uint32_t CGlobalDanteInfo::SetDantePatchStatus(uint8_t i, uint16_t v) { return setPatch(i, PATCH_STATUS, v); }
uint32_t CGlobalDanteInfo::SetDantePatchMachineID(uint8_t i, uint16_t v) { return setPatch(i, PATCH_MACHINE, v); }
uint32_t CGlobalDanteInfo::SetDantePatchChannelID(uint8_t i, uint16_t v) { return setPatch(i, PATCH_CHANNEL, v); }
uint32_t CGlobalDanteInfo::SetDantePatchQuickConfigID(uint8_t i, uint16_t v)
{
    return setPatch(i, PATCH_QUICK_CONFIG, v);
}
