/*
 * Stores the last known values of each rack unit in one static array and records who wrote an
 * exchanged value. A setter saves the value with the writer's factor, a dirty query reports it to
 * a reader with a different factor, and that reader's getter clears the mark. The identify target
 * turns this rule round, and the feedback table has marks of its own that a query takes away. The
 * mutex m_lock is not recursive, so no method here calls another locking method while holding it.
 */
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"

#include <cstring>

namespace TAVRIN {

namespace {
constexpr uint32_t kCacheFailed = 0x80000000u;
constexpr const char kQuickConfigModelName[] = "Qvi2412-E";
}  // namespace

TavrinLocalCacheScpParam* TavrinLocalCacheScpParam::GetLocalCacheParam(unsigned char index)
{
    // The array is built once, on the first call, even if several threads arrive together. Each
    // element's constructor runs Initialize(nullptr), so a cache can be read before it has a patch
    // holder.
    static TavrinLocalCacheScpParam s_caches[kUnits];
    return index < kUnits ? &s_caches[index] : nullptr;
}

// Puts the values back to their start and clears all marks, so neither side takes the defaults for
// a change. Feedback marks that were still waiting are dropped as well.
uint32_t TavrinLocalCacheScpParam::Initialize(TavrinDantePatchHolder* holder)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_unitId = 0;
    std::memset(m_modelName, 0, sizeof(m_modelName));
    m_modelVersion = 0;
    // Six letters 'f' and a zero byte. Later writes replace only the first six bytes, so the
    // terminator set here stays in place.
    std::memset(m_quickConfigTarget, 'f', 6);
    m_quickConfigTarget[6] = 0;
    m_availability = QUICK_CONFIG_AVAILABILITY_INITIAL;
    m_quickConfigOnOff = kUnknown;
    m_48VMaster = kUnknown;
    m_mute = 1;
    m_systemStatus = 0;
    m_syncStatus = 0;
    std::memset(m_input48V, 0, sizeof(m_input48V));
    std::memset(m_inputGain, 0, sizeof(m_inputGain));
    m_identifyTarget = 0;
    m_quickConfigTargetMark = m_quickConfigOnOffMark = m_48VMasterMark = FACTOR_CLEAN;
    m_muteMark = m_systemStatusMark = m_syncStatusMark = m_identifyMark = FACTOR_CLEAN;
    for (uint8_t p = 0; p < kPorts; ++p)
        m_input48VMark[p] = m_inputGainMark[p] = FACTOR_CLEAN;
    std::memset(m_feedback, 0, sizeof(m_feedback));
    m_heartbeat = true;
    m_patchHolder = holder;
    return 0;
}

TavrinDantePatchHolder* TavrinLocalCacheScpParam::getDantePatch() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_patchHolder;
}

uint32_t TavrinLocalCacheScpParam::SetUnitID(uint32_t id)
{
    // Zero is the value Initialize leaves, so refusing it here keeps 0 for a cache that has no id
    // yet.
    if (id == 0)
        return kCacheFailed;
    std::lock_guard<std::mutex> lock(m_lock);
    m_unitId = id;
    return 0;
}

uint32_t TavrinLocalCacheScpParam::GetUnitID() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_unitId;
}

uint32_t TavrinLocalCacheScpParam::SetModelName(const char* name)
{
    if (name == nullptr)
        return kCacheFailed;
    std::lock_guard<std::mutex> lock(m_lock);
    std::memset(m_modelName, 0, sizeof(m_modelName));
    // Copies at most 31 characters; the last byte stays zero from the memset, so a longer name is
    // cut but still terminated.
    std::strncpy(m_modelName, name, sizeof(m_modelName) - 1);
    return 0;
}

void TavrinLocalCacheScpParam::GetModelName(char (&out)[32]) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::memcpy(out, m_modelName, sizeof(out));
}

uint32_t TavrinLocalCacheScpParam::SetModelVersion(uint32_t version)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_modelVersion = version;
    return 0;
}

uint32_t TavrinLocalCacheScpParam::GetModelVersion() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_modelVersion;
}

bool TavrinLocalCacheScpParam::IsTargetUnit(uint32_t id, const char* name) const
{
    if (name == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    return id == m_unitId && std::strncmp(name, m_modelName, sizeof(m_modelName)) == 0;
}

bool TavrinLocalCacheScpParam::IsQuickConfigDevice() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_unitId >= 1 && m_unitId <= 3 && std::strcmp(m_modelName, kQuickConfigModelName) == 0;
}

uint32_t TavrinLocalCacheScpParam::SetQuickConfigAvailability(QuickConfigAvailability availability)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_availability = availability;
    return 0;
}

QuickConfigAvailability TavrinLocalCacheScpParam::GetQuickConfigAvailability() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_availability;
}

// Value and mark change under one lock, so a reader never sees a new value with an old mark. The
// mark is set even if the value is unchanged, and the last writer wins: if the console writes 1
// and the unit then writes 0, the field is 0 with FACTOR_REMOTE_UNIT, and only the console has a
// change to fetch.
template <typename T>
uint32_t TavrinLocalCacheScpParam::setMarked(T& field, LocalCacheFactor& mark, LocalCacheFactor f, T value)
{
    std::lock_guard<std::mutex> lock(m_lock);
    field = value;
    mark = f;
    return 0;
}

// Returns the value and consumes a mark left by the other side. With the mark at
// FACTOR_REMOTE_UNIT, a read as FACTOR_CONSOLE clears it, while a read as FACTOR_REMOTE_UNIT
// leaves it for the console.
template <typename T>
T TavrinLocalCacheScpParam::getMarked(const T& field, LocalCacheFactor& mark, LocalCacheFactor f)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (mark != f)
        mark = FACTOR_CLEAN;
    return field;
}

// Generates the setter, getter and dirty query of one device-wide item. The store argument is an
// expression over the generated setter's parameter, so it must use the name value.
#define ZQ_CACHE_DEVICE_ITEM(Set, Get, Dirty, field, mark, store)                               \
    uint32_t TavrinLocalCacheScpParam::Set(LocalCacheFactor f, uint32_t value)                  \
    {                                                                                           \
        return setMarked<uint32_t>(field, mark, f, store);                                      \
    }                                                                                           \
    uint32_t TavrinLocalCacheScpParam::Get(LocalCacheFactor f) { return getMarked(field, mark, f); } \
    bool TavrinLocalCacheScpParam::Dirty(LocalCacheFactor f) const                              \
    {                                                                                           \
        std::lock_guard<std::mutex> lock(m_lock);                                               \
        return isOthers(mark, f);                                                               \
    }

// Only the mute item normalises its input, so 5 is stored as 1; the other three keep the number as
// given.
ZQ_CACHE_DEVICE_ITEM(Set48VMasterOnOff, Get48VMasterOnOff, Is48VMasterOnOffDrity, m_48VMaster, m_48VMasterMark, value)
ZQ_CACHE_DEVICE_ITEM(SetMuteOnOff, GetMuteOnOff, IsMuteOnOffDirty, m_mute, m_muteMark, value != 0 ? 1u : 0u)
ZQ_CACHE_DEVICE_ITEM(SetSystemStatus, GetSystemStatus, IsSystemStatusDirty, m_systemStatus, m_systemStatusMark, value)
ZQ_CACHE_DEVICE_ITEM(SetSyncStatus, GetSyncStatus, IsSyncStatusDrity, m_syncStatus, m_syncStatusMark, value)
#undef ZQ_CACHE_DEVICE_ITEM

uint32_t TavrinLocalCacheScpParam::SetQuickConfigOnOff(LocalCacheFactor f, uint32_t value)
{
    return setMarked<uint32_t>(m_quickConfigOnOff, m_quickConfigOnOffMark, f, value);
}

uint32_t TavrinLocalCacheScpParam::GetQuickConfigOnOff(LocalCacheFactor f)
{
    return getMarked(m_quickConfigOnOff, m_quickConfigOnOffMark, f);
}

uint32_t TavrinLocalCacheScpParam::SetQuickConfigTarget(LocalCacheFactor f, const unsigned char* six)
{
    if (six == nullptr)
        return kCacheFailed;
    std::lock_guard<std::mutex> lock(m_lock);
    // Copies six bytes whatever they hold, so the source must have six readable bytes even if its
    // text is shorter.
    std::memcpy(m_quickConfigTarget, six, 6);
    m_quickConfigTargetMark = f;
    return 0;
}

uint32_t TavrinLocalCacheScpParam::GetQuickConfigTarget(LocalCacheFactor f, unsigned char* out)
{
    if (out == nullptr)
        return kCacheFailed;
    std::lock_guard<std::mutex> lock(m_lock);
    std::memcpy(out, m_quickConfigTarget, 6);
    if (m_quickConfigTargetMark != f)
        m_quickConfigTargetMark = FACTOR_CLEAN;
    return 0;
}

bool TavrinLocalCacheScpParam::IsQuickConfigTargetDirty(LocalCacheFactor f) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return isOthers(m_quickConfigTargetMark, f);
}

uint32_t TavrinLocalCacheScpParam::SetInputPort48V(LocalCacheFactor f, unsigned char port, uint32_t value)
{
    if (port >= kPorts)
        return kCacheFailed;
    return setMarked<uint32_t>(m_input48V[port], m_input48VMark[port], f, value);
}

uint32_t TavrinLocalCacheScpParam::GetInputPort48V(LocalCacheFactor f, unsigned char port)
{
    // A port of 64 or more reads as 0, just like a port whose stored value is 0, and leaves the
    // marks alone.
    return port < kPorts ? getMarked(m_input48V[port], m_input48VMark[port], f) : 0u;
}

bool TavrinLocalCacheScpParam::IsInputPort48VDrity(LocalCacheFactor f, unsigned char port) const
{
    if (port >= kPorts)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    return isOthers(m_input48VMark[port], f);
}

uint32_t TavrinLocalCacheScpParam::SetInputPortGain(LocalCacheFactor f, unsigned char port, int32_t value)
{
    if (port >= kPorts)
        return kCacheFailed;
    return setMarked<int32_t>(m_inputGain[port], m_inputGainMark[port], f, value);
}

int32_t TavrinLocalCacheScpParam::GetInputPortGain(LocalCacheFactor f, unsigned char port)
{
    return port < kPorts ? getMarked(m_inputGain[port], m_inputGainMark[port], f) : 0;
}

bool TavrinLocalCacheScpParam::IsInputPortGainDirty(LocalCacheFactor f, unsigned char port) const
{
    if (port >= kPorts)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    return isOthers(m_inputGainMark[port], f);
}

uint32_t TavrinLocalCacheScpParam::SetIdentifyTargetUnit(LocalCacheFactor f, uint32_t unit)
{
    return setMarked<uint32_t>(m_identifyTarget, m_identifyMark, f, unit);
}

uint32_t TavrinLocalCacheScpParam::GetIdentifyTargetUnit(LocalCacheFactor f)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The reverse of getMarked: after a write with FACTOR_CONSOLE, a read as FACTOR_REMOTE_UNIT
    // leaves the request pending, and one as FACTOR_CONSOLE clears it. The unit number itself
    // stays stored.
    if (m_identifyMark == f)
        m_identifyMark = FACTOR_CLEAN;
    return m_identifyTarget;
}

bool TavrinLocalCacheScpParam::IsIdentifyTargetUnitDirty(LocalCacheFactor f) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Without the first test, asking with FACTOR_CLEAN would match a clean mark and report a
    // request.
    return m_identifyMark != FACTOR_CLEAN && m_identifyMark == f;
}

uint32_t TavrinLocalCacheScpParam::SetMMSFeedbackDirty(FeedbackParamType kind, unsigned char port,
                                                       unsigned char channel, FeedbackDirtyFactor origin)
{
    // FEEDBACK_NONE is refused as an origin, so this call can set or replace a mark but not remove
    // one.
    if (kind > FEEDBACK_48V || port >= kPorts || channel >= kChannels ||
        (origin != FEEDBACK_FROM_CONSOLE && origin != FEEDBACK_FROM_UNIT))
        return kCacheFailed;
    std::lock_guard<std::mutex> lock(m_lock);
    m_feedback[kind][port][channel] = static_cast<uint8_t>(origin);
    return 0;
}

// Takes the mark away as it reports it: test and reset share one lock, so a mark reaches one
// caller only, and the next call returns false until it is set again. Bad indexes leave origin
// untouched; otherwise it is written even when the answer is false.
bool TavrinLocalCacheScpParam::IsMMSFeedbackDirty(FeedbackParamType kind, unsigned char port, unsigned char channel,
                                                  FeedbackDirtyFactor& origin)
{
    if (kind > FEEDBACK_48V || port >= kPorts || channel >= kChannels)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    uint8_t& mark = m_feedback[kind][port][channel];
    origin = static_cast<FeedbackDirtyFactor>(mark);
    if (mark == FEEDBACK_NONE)
        return false;
    mark = FEEDBACK_NONE;
    return true;
}

bool TavrinLocalCacheScpParam::IsMMSFeedbackPending(FeedbackParamType kind, unsigned char port,
                                                    unsigned char channel) const
{
    if (kind > FEEDBACK_48V || port >= kPorts || channel >= kChannels)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    return m_feedback[kind][port][channel] != FEEDBACK_NONE;
}

uint32_t TavrinLocalCacheScpParam::SetActiveSenseReceived()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_heartbeat = true;
    return 0;
}

uint32_t TavrinLocalCacheScpParam::ClearActiveSenseReceived()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The flag holds no time. To learn whether a signal came within a period, clear it at the
    // start and ask at the end.
    m_heartbeat = false;
    return 0;
}

bool TavrinLocalCacheScpParam::IsActiveSenseReceived() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_heartbeat;
}

}  // namespace TAVRIN
