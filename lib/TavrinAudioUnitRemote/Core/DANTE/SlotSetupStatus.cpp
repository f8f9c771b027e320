/*
 * Generates the getters, setters and start values of three status records from the field lists in
 * the header, and adds hand-written access to GPIO bits, fixed-size texts and two-element arrays.
 * A setter checks its argument first, then takes the shared recursive lock and stores, so a
 * refused value leaves the old one in place. Setters return a status, while the numeric getters
 * return the bare value and cannot report a failure. Initialize puts a record back to its start
 * values under the same lock.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/SlotSetupStatus.h"

#include <cstring>
#include <type_traits>

namespace {
constexpr uint32_t kStatusOk = 0;
constexpr uint32_t kStatusFailed = 0x80000000u;

// Comparing in long long lets signed and unsigned fields share one check: -1 in an int32_t field
// stays below 0, and a limit of 0xFFFFFFFFu stays 4294967295.
template <typename T>
bool inRange(T value, long long low, long long high)
{
    return static_cast<long long>(value) >= low && static_cast<long long>(value) <= high;
}
}  // namespace

// Both limits are inclusive. The argument is converted to the stored type before inRange sees it,
// so 256 given to a uint8_t setter arrives as 0.
#define ZQ_STATUS_DEFINE(cls, name, type, initial, low, high) \
    uint32_t cls::Get##name() const                          \
    {                                                        \
        std::lock_guard<std::recursive_mutex> hold(m_Lock);  \
        return static_cast<uint32_t>(m_##name);              \
    }                                                        \
    uint32_t cls::Set##name(type value)                      \
    {                                                        \
        if (!inRange(value, (low), (high))) {                \
            return kStatusFailed;                            \
        }                                                    \
        std::lock_guard<std::recursive_mutex> hold(m_Lock);  \
        m_##name = value;                                    \
        return kStatusOk;                                    \
    }
// Writes the member directly, because a start value such as CardType's 3 would be refused by its
// setter. It takes no lock itself, so it must expand where m_Lock is held.
#define ZQ_STATUS_INIT(name, type, initial, low, high) m_##name = static_cast<type>(initial);

#define ZQ_DEFINE(name, type, initial, low, high) ZQ_STATUS_DEFINE(CZqStatusInfo, name, type, initial, low, high)
#define QVI_DEFINE(name, type, initial, low, high) ZQ_STATUS_DEFINE(CQviStatusInfo, name, type, initial, low, high)
#define QHS_DEFINE(name, type, initial, low, high) ZQ_STATUS_DEFINE(CQHSStatusInfo, name, type, initial, low, high)
ZQ_STATUS_FIELDS(ZQ_DEFINE)
QVI_STATUS_FIELDS(QVI_DEFINE)
QHS_STATUS_FIELDS(QHS_DEFINE)

void CZqStatusInfo::Initialize()
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    ZQ_STATUS_FIELDS(ZQ_STATUS_INIT)
}

uint32_t CQviStatusInfo::Initialize()
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    QVI_STATUS_FIELDS(ZQ_STATUS_INIT)
    return kStatusOk;
}

uint32_t CQHSStatusInfo::Initialize()
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    QHS_STATUS_FIELDS(ZQ_STATUS_INIT)
    m_GpioInputs = 0;
    m_QuickConfigPatch[0] = m_QuickConfigPatch[1] = 0;
    m_PatchId[0] = m_PatchId[1] = 0;
    m_PatchState[0] = m_PatchState[1] = 0;
    std::memset(m_DeviceType, 0, sizeof(m_DeviceType));
    std::memset(m_DeviceLabel, 0, sizeof(m_DeviceLabel));
    std::memset(m_ModelVersion, 0, sizeof(m_ModelVersion));
    return kStatusOk;
}

bool CQHSStatusInfo::IsGpioInputOn(uint8_t bit) const
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. Bits
    // 4 and up read as off even if SetGpioInputs stored them.
    return bit < 4 && (m_GpioInputs & (1u << bit)) != 0;
}

uint32_t CQHSStatusInfo::GetGpioInputs() const
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    return m_GpioInputs;
}

uint32_t CQHSStatusInfo::SetGpioInputBit(uint8_t bit, bool on)
{
    if (bit > 3) {
        return kStatusFailed;
    }
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    // Read and write share one lock, so threads changing different bits do not lose each other's
    // update. Setting bit 2 in 0x1 gives 0x5.
    m_GpioInputs = on ? (m_GpioInputs | (1u << bit)) : (m_GpioInputs & ~(1u << bit));
    return kStatusOk;
}

uint32_t CQHSStatusInfo::SetGpioInputs(uint32_t bits)
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    m_GpioInputs = bits;
    return kStatusOk;
}

uint32_t CQHSStatusInfo::getText(const char* field, uint32_t size, char* buffer, uint32_t length) const
{
    // The whole field is copied, so the buffer must hold at least size bytes however short the
    // text is.
    if (buffer == nullptr || length < size) {
        return kStatusFailed;
    }
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    std::memset(buffer, 0, length);
    std::memcpy(buffer, field, size);
    return kStatusOk;
}

uint32_t CQHSStatusInfo::setText(char* field, uint32_t size, const char* text, uint32_t length)
{
    if (text == nullptr || length > size) {
        return kStatusFailed;
    }
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    // Zeroing first removes the tail of a longer earlier text. A length equal to size is accepted
    // and leaves no zero byte at the end.
    std::memset(field, 0, size);
    std::memcpy(field, text, length);
    return kStatusOk;
}

uint32_t CQHSStatusInfo::GetModelVersion(char* b, uint32_t n) const { return getText(m_ModelVersion, kVersionSize, b, n); }
uint32_t CQHSStatusInfo::SetModelVersion(const char* t, uint32_t n) { return setText(m_ModelVersion, kVersionSize, t, n); }
uint32_t CQHSStatusInfo::GetDeviceType(char* b, uint32_t n) const { return getText(m_DeviceType, kTextSize, b, n); }
uint32_t CQHSStatusInfo::SetDeviceType(const char* t, uint32_t n) { return setText(m_DeviceType, kTextSize, t, n); }
uint32_t CQHSStatusInfo::GetDeviceLabel(char* b, uint32_t n) const { return getText(m_DeviceLabel, kTextSize, b, n); }
uint32_t CQHSStatusInfo::SetDeviceLabel(const char* t, uint32_t n) { return setText(m_DeviceLabel, kTextSize, t, n); }

bool CQHSStatusInfo::IsNewerThanV111() const
{
    char version[kVersionSize] = {};
    if (GetModelVersion(version, sizeof(version)) != kStatusOk) {
        return false;
    }
    // Packs the characters at 1, 3 and 5 into one number: "V1.1.2" gives 0x313132 and is newer,
    // "V1.1.1" gives 0x313131 and is not. An unset version gives 0, so it is not newer either. The
    // uint8_t casts keep a negative char from spreading its sign into the upper bits.
    const uint32_t number = uint32_t(uint8_t(version[1])) << 16 | uint32_t(uint8_t(version[3])) << 8 | uint8_t(version[5]);
    return number > 0x313131u;
}

template <typename T, typename V>
uint32_t CQHSStatusInfo::getInput(const T (&field)[2], uint8_t input) const
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    // An input of 2 or more reads as 0, which a caller cannot tell from a stored 0.
    return input < 2 ? uint32_t(field[input]) : 0;
}

template <typename T, typename V>
uint32_t CQHSStatusInfo::setInput(T (&field)[2], uint8_t input, V value)
{
    if (input >= 2) {
        return kStatusFailed;
    }
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    field[input] = value;
    return kStatusOk;
}

// V does not appear in getInput's parameters and cannot be deduced, so the getters name both
// types; the setters leave them to deduction.
uint32_t CQHSStatusInfo::GetQuickConfigPatch(uint8_t input) const { return getInput<uint32_t, uint32_t>(m_QuickConfigPatch, input); }
uint32_t CQHSStatusInfo::SetQuickConfigPatch(uint8_t input, uint32_t value) { return setInput(m_QuickConfigPatch, input, value); }
uint32_t CQHSStatusInfo::GetPatchState(uint8_t input) const { return getInput<uint8_t, uint8_t>(m_PatchState, input); }
uint32_t CQHSStatusInfo::SetPatchState(uint8_t input, uint8_t value) { return setInput(m_PatchState, input, value); }
uint32_t CQHSStatusInfo::GetPatchID(uint8_t input) const { return getInput<uint16_t, uint16_t>(m_PatchId, input); }
uint32_t CQHSStatusInfo::SetPatchID(uint8_t input, uint16_t value) { return setInput(m_PatchId, input, value); }
