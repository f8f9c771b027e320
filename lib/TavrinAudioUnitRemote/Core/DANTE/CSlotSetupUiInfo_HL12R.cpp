/*
 * Holds the status records of three racks, the console and 24 speakers under one lock and hands
 * them out as variants addressed by target and data index. GetSlotSetupData does the reading, and
 * a table decides which kind of target serves which item. The NotifyUpdateCallback methods work
 * out under the lock what to report and call the data observer after releasing it, with indexes
 * but no values. Speakers are reached in two ways: by fixed slot, and by position in a display
 * list that AcceptDeviceChange rebuilds.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"

#include "jlib/jlib_log.h"

namespace {

constexpr uint32_t kOk = 0;
constexpr uint32_t kBad = 0x80000000u;
// Zero like kOk, because GetSlotSetupData returns any other table entry as its result.
constexpr uint32_t S = 0;  // served
// N and A are both refusals. A stands in the rack and console columns for an item that the other
// of the two serves.
constexpr uint32_t N = CSlotSetupUiInfo_HL12R::kDataNotServed;
constexpr uint32_t A = CSlotSetupUiInfo_HL12R::kDataNotAvailable;

// Both ends belong to the range, which gives 24 targets. The same numbers serve as speaker slots
// and as display positions, depending on the method.
bool isSpeakerTarget(uint32_t target) { return target >= SLOT_TARGET_QHS_1 && target <= SLOT_TARGET_QHS_24; }

JVariant textVariant(const char* text, uint32_t size) { return JVariant(text, size); }

}  // namespace

// Columns: rack, console, speaker list, speaker.
const uint32_t CSlotSetupUiInfo_HL12R::kServed[SLOT_DATA_MAX + 1][4] = {
    {A, S, N, N}, {A, S, N, N}, {A, S, N, N}, {A, S, N, N}, {A, S, N, N}, {A, S, N, N},  // 0..5
    {S, A, N, N}, {S, A, N, N}, {S, A, N, N}, {S, A, N, N}, {S, A, N, N}, {S, A, N, N},  // 6..11
    {S, A, N, N}, {S, A, N, N},                                                          // 12, 13
    {S, S, N, S}, {S, S, N, S}, {S, S, N, N}, {S, S, N, S}, {S, S, N, S},                // 14..18
    {N, S, N, N}, {N, S, N, N}, {N, S, N, N}, {N, N, S, N},                              // 19..22
    {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S},  // 23..28
    {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S},  // 29..34
    {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S}, {N, N, N, S},                // 35..39
    {N, N, N, N},                                                                        // 40
};

// All records, snapshots included, are handed the model's own m_Lock. It is recursive, so a record
// method that locks it again on a thread already holding it does not block. An added rack or
// speaker needs its own entry here to receive the lock.
CSlotSetupUiInfo_HL12R::CSlotSetupUiInfo_HL12R()
    : m_Console(m_Lock), m_Racks{CQviStatusInfo(m_Lock), CQviStatusInfo(m_Lock), CQviStatusInfo(m_Lock)},
      m_Speakers{
          CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock),
          CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock),
          CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock),
          CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock),
          CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock),
          CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock), CQHSStatusInfo(m_Lock)},
      m_DisplayList{}, m_DisplayCount(0), m_DataObserver(nullptr), m_UiObserver(nullptr), m_ConsoleSeen(m_Lock),
      m_RacksSeen{CQviStatusInfo(m_Lock), CQviStatusInfo(m_Lock), CQviStatusInfo(m_Lock)}
{
    Initialize();
}

CSlotSetupUiInfo_HL12R* CSlotSetupUiInfo_HL12R::getInstance()
{
    // Built on first use; both interfaces below and the free GetSlotSetupData work on this one
    // object.
    static CSlotSetupUiInfo_HL12R model;
    return &model;
}

ISlotSetupUiInfo_HL12R* getSlotSetupUiInterface() { return CSlotSetupUiInfo_HL12R::getInstance(); }
ISlotSetupContInfo_HL12R* getSlotSetupContInterface() { return CSlotSetupUiInfo_HL12R::getInstance(); }

uint32_t GetSlotSetupData(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data, JVariant& out)
{
    return CSlotSetupUiInfo_HL12R::getInstance()->GetSlotSetupData(target, data, out);
}

// Drops both observers, so they have to register again afterwards. The console record and the
// snapshots are left as they are; the next rack notification with an observer therefore reports
// what this reset changed.
void CSlotSetupUiInfo_HL12R::Initialize()
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    for (CQviStatusInfo& rack : m_Racks) {
        (void)rack.Initialize();
    }
    for (CQHSStatusInfo& speaker : m_Speakers) {
        (void)speaker.Initialize();
    }
    for (CQHSStatusInfo*& entry : m_DisplayList) {
        entry = nullptr;
    }
    m_DisplayCount = 0;
    m_DataObserver = nullptr;
    m_UiObserver = nullptr;
}

IQviStatusInfo* CSlotSetupUiInfo_HL12R::GetInsQviStatusInfo(ESlotSetupDataTargetIndex target)
{
    // The first three target values double as rack indexes.
    return target < 3 ? &m_Racks[target] : nullptr;
}

// Here the target is a fixed slot, so the record exists even for a speaker that is not in the
// display list.
IQHSStatusInfo* CSlotSetupUiInfo_HL12R::GetInsQHSStatusInfo(ESlotSetupDataTargetIndex target)
{
    return isSpeakerTarget(target) ? &m_Speakers[target - SLOT_TARGET_QHS_1] : nullptr;
}

// Here the target is a display position. With only slots 1 and 4 in the list, position 2 yields
// the speaker of slot 4, while GetInsQHSStatusInfo yields slot 2 for the same target. A position
// past the end of the list gives null.
IQHSStatusInfo* CSlotSetupUiInfo_HL12R::GetInsQHSStatusInfoFromUI(ESlotSetupDataTargetIndex target)
{
    if (!isSpeakerTarget(target)) {
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    return m_DisplayList[target - SLOT_TARGET_QHS_1];
}

// Searches by slot and returns the first match, so of two speakers with the same id the lower slot
// wins. The target handed back is the slot's, not a display position, and is left untouched when
// nothing is found.
IQHSStatusInfo* CSlotSetupUiInfo_HL12R::GetInsQHSStatusInfoFromMachineID(unsigned short machineId,
                                                                         ESlotSetupDataTargetIndex* target)
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    for (uint8_t slot = 0; slot < kSpeakers; ++slot) {
        if (m_Speakers[slot].GetMachineID() == machineId) {
            if (target != nullptr) {
                *target = static_cast<ESlotSetupDataTargetIndex>(slot + SLOT_TARGET_QHS_1);
            }
            return &m_Speakers[slot];
        }
    }
    return nullptr;
}

// The caller holds m_Lock, and the record comes from the display list.
uint32_t CSlotSetupUiInfo_HL12R::readSpeaker(const CQHSStatusInfo& r, ESlotSetupDataDataIndex data, JVariant& out) const
{
    // Zeroed because the results of the text getters are dropped and the whole buffer size goes
    // into the variant, not the length of the text.
    char text[CQHSStatusInfo::kTextSize] = {};
    switch (data) {
    case SLOT_DATA_BK2_SOFT_VERSION: out = JVariant(r.GetBK2SoftVersion()); break;
    case SLOT_DATA_BK2_FIRM_VERSION: out = JVariant(r.GetBK2FirmVersion()); break;
    case SLOT_DATA_DEVICE_LOCK: out = JVariant(r.GetDanteLockState()); break;
    case SLOT_DATA_AES67_MODE: out = JVariant(r.GetAES67Mode()); break;
    case SLOT_DATA_MACHINE_ID: out = JVariant(r.GetMachineID()); break;
    // Two indexes with the same value: the device status of a speaker is its quick-config status.
    case SLOT_DATA_DEVICE_STATUS:
    case SLOT_DATA_QHS_QUICK_CONFIG_STATUS: out = JVariant(r.GetQuickConfigStatus()); break;
    case SLOT_DATA_PATCH_STATE_1: out = JVariant(r.GetPatchState(0)); break;
    case SLOT_DATA_PATCH_STATE_2: out = JVariant(r.GetPatchState(1)); break;
    case SLOT_DATA_SPARE: out = JVariant(r.GetSpareValue()); break;
    case SLOT_DATA_MODEL_VERSION:
        (void)r.GetModelVersion(text, CQHSStatusInfo::kVersionSize);
        out = textVariant(text, CQHSStatusInfo::kVersionSize);
        break;
    case SLOT_DATA_MODEL_NAME:
        (void)r.GetDeviceType(text, sizeof(text));
        out = textVariant(text, sizeof(text));
        break;
    case SLOT_DATA_UNIT_ID: out = JVariant(r.GetUnitID()); break;
    case SLOT_DATA_DEVICE_NAME:
        (void)r.GetDeviceLabel(text, sizeof(text));
        out = textVariant(text, sizeof(text));
        break;
    case SLOT_DATA_PATCH_CHANNEL_1: out = JVariant(r.GetQuickConfigPatch(0)); break;
    case SLOT_DATA_PATCH_CHANNEL_2: out = JVariant(r.GetQuickConfigPatch(1)); break;
    case SLOT_DATA_MUTE_SUPPORTED: out = JVariant(int(r.IsNewerThanV111() ? 1 : 0)); break;
    // The inputs run against the order of the indexes: mute is input 3, alert 2, meter 1 is input
    // 1 and meter 2 is input 0.
    case SLOT_DATA_GPI_MUTE: out = JVariant(unsigned(r.IsGpioInputOn(3))); break;
    case SLOT_DATA_GPI_ALERT: out = JVariant(unsigned(r.IsGpioInputOn(2))); break;
    case SLOT_DATA_GPI_METER_1: out = JVariant(unsigned(r.IsGpioInputOn(1))); break;
    case SLOT_DATA_GPI_METER_2: out = JVariant(unsigned(r.IsGpioInputOn(0))); break;
    // kServed has already refused what is missing here. An item newly marked as served in the
    // speaker column also needs a case above, or it ends here.
    default: return kDataNotServed;
    }
    return kOk;
}

// Checks in this order: target range, display position, table, and then the read. out is written
// only on success.
uint32_t CSlotSetupUiInfo_HL12R::GetSlotSetupData(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data,
                                                  JVariant& out) const
{
    if (target >= SLOT_TARGET_MAX) {
        return kTargetOutOfRange;
    }
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    // The kind is also the column of kServed, so the enumerators have to keep the order rack,
    // console, speaker list, speaker.
    const TargetKind kind = target < 3 ? KIND_RACK
                            : target == SLOT_TARGET_CONSOLE ? KIND_CONSOLE
                            : target == SLOT_TARGET_QHS_ALL ? KIND_ALL
                                                             : KIND_SPEAKER;
    const CQHSStatusInfo* speaker = kind == KIND_SPEAKER ? m_DisplayList[target - SLOT_TARGET_QHS_1] : nullptr;
    // Tested before the table, so an empty position gives kRecordMissing even for an item that
    // speakers do not serve.
    if (kind == KIND_SPEAKER && speaker == nullptr) {
        return kRecordMissing;
    }
    // The bound protects the table lookup; its last row, SLOT_DATA_MAX itself, refuses for all
    // kinds.
    const uint32_t served = data <= SLOT_DATA_MAX ? kServed[data][kind] : kDataNotServed;
    if (served != 0) {
        return served;
    }
    if (kind == KIND_SPEAKER) {
        return readSpeaker(*speaker, data, out);
    }
    // The list column serves one item, the number of speakers shown, so no switch is needed. A
    // second served item would need one, or it would return the count too.
    if (kind == KIND_ALL) {
        out = JVariant(unsigned(m_DisplayCount));
        return kOk;
    }
    if (kind == KIND_CONSOLE) {
        const CZqStatusInfo& c = m_Console;
        switch (data) {
        case SLOT_DATA_CARD_TYPE: out = JVariant(c.GetCardType()); break;
        case SLOT_DATA_FIXED_ONE: out = JVariant(1u); break;
        case SLOT_DATA_FIXED_ZERO: out = JVariant(0u); break;
        case SLOT_DATA_QUICK_CONFIG_STATUS: out = JVariant(c.GetQuickConfigStatus()); break;
        case SLOT_DATA_DANTE_SETTING_STATUS: out = JVariant(c.GetDanteSettingStatus()); break;
        case SLOT_DATA_OUTPUT_OCCUPIED: out = JVariant(c.GetOutputOccupied()); break;
        case SLOT_DATA_BK2_SOFT_VERSION: out = JVariant(c.GetBK2SoftVersion()); break;
        case SLOT_DATA_BK2_FIRM_VERSION: out = JVariant(c.GetBK2FirmVersion()); break;
        case SLOT_DATA_BK2_JOLVAR_VERSION: out = JVariant(c.GetBK2JolvarVersion()); break;
        case SLOT_DATA_DEVICE_LOCK: out = JVariant(c.GetDanteLockState()); break;
        case SLOT_DATA_AES67_MODE: out = JVariant(c.GetAES67Mode()); break;
        case SLOT_DATA_DDM_STATUS: out = JVariant(c.GetDdmStatus()); break;
        case SLOT_DATA_DDM_REMOTE_POLICY: out = JVariant(c.GetDdmRemotePolicy()); break;
        case SLOT_DATA_DDM_LOCAL_POLICY: out = JVariant(c.GetDdmLocalPolicy()); break;
        default: return kDataNotServed;
        }
        return kOk;
    }
    const CQviStatusInfo& r = m_Racks[target];
    switch (data) {
    case SLOT_DATA_CONNECTION_STATUS: out = JVariant(r.GetConnectionStatus()); break;
    case SLOT_DATA_QVI_QUICK_CONFIG_STATUS: out = JVariant(r.GetQuickConfigStatus()); break;
    // Carries no state: the value is a constant 0, and what matters is the report that
    // NotifyUpdateCallbackQvi makes on each call.
    case SLOT_DATA_REFRESH: out = JVariant(0u); break;
    case SLOT_DATA_ERROR_STATUS: out = JVariant(r.GetErrorStatus()); break;
    case SLOT_DATA_FIRMWARE_VERSION: out = JVariant(r.GetFirmwareVersion()); break;
    case SLOT_DATA_48V_MASTER: out = JVariant(r.Get48VMaster()); break;
    case SLOT_DATA_SYSTEM_LED: out = JVariant(r.GetSystemStatus()); break;
    case SLOT_DATA_SYNC_LED: out = JVariant(r.GetSyncStatus()); break;
    case SLOT_DATA_BK2_SOFT_VERSION: out = JVariant(r.GetBK2SoftVersion()); break;
    case SLOT_DATA_BK2_FIRM_VERSION: out = JVariant(r.GetBK2FirmVersion()); break;
    case SLOT_DATA_BK2_JOLVAR_VERSION: out = JVariant(r.GetBK2JolvarVersion()); break;
    case SLOT_DATA_DEVICE_LOCK: out = JVariant(r.GetDanteLockState()); break;
    case SLOT_DATA_AES67_MODE: out = JVariant(r.GetAES67Mode()); break;
    default: return kDataNotServed;
    }
    return kOk;
}

// Passes the request on to the UI observer. The pointer is copied under the lock and called
// without it, so the observer's work does not hold up other threads that use the model.
uint32_t CSlotSetupUiInfo_HL12R::SetIdentify(ESlotSetupDataTargetIndex target, unsigned char on)
{
    IUiEventObserver* observer;
    {
        std::lock_guard<std::recursive_mutex> hold(m_Lock);
        observer = m_UiObserver;
    }
    // Racks and speakers can be identified; the console and the whole-list target are refused, as
    // is a call without an observer.
    if (observer == nullptr || !(target < 3 || isSpeakerTarget(target))) {
        return kBad;
    }
    return observer->onUnitIdentify(target, on);
}

uint32_t CSlotSetupUiInfo_HL12R::SetMute(ESlotSetupDataTargetIndex target, unsigned char on)
{
    IUiEventObserver* observer;
    {
        std::lock_guard<std::recursive_mutex> hold(m_Lock);
        observer = m_UiObserver;
    }
    // Narrower than SetIdentify: racks cannot be muted.
    if (observer == nullptr || !isSpeakerTarget(target)) {
        return kBad;
    }
    return observer->onUnitMute(target, on);
}

// Rebuilds the display list from the current records. Apart from Initialize nothing else changes
// the list, so positions stay put between calls, even when a speaker's quick-config status drops
// to 0.
uint32_t CSlotSetupUiInfo_HL12R::AcceptDeviceChange(ESlotSetupDataTargetIndex /*target*/)
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    for (CQHSStatusInfo*& entry : m_DisplayList) {
        entry = nullptr;
    }
    m_DisplayCount = 0;
    // With the console's speaker quick config not on, the list stays empty whatever the speakers
    // report.
    if (m_Console.GetQhsQuickConfigStatus() == ZQ_QC_ON) {
        for (CQHSStatusInfo& speaker : m_Speakers) {
            if (speaker.GetQuickConfigStatus() != 0) {
                // Packs the speakers without gaps in slot order: with slots 1, 4 and 7 active,
                // positions 1 to 3 hold them and the count is 3. The list cannot overflow, as each
                // slot is added at most once.
                m_DisplayList[m_DisplayCount++] = &speaker;
            }
        }
    }
    return kOk;
}

// One observer of a kind at a time; only the registered one can leave.
template <typename Observer>
uint32_t CSlotSetupUiInfo_HL12R::enter(Observer*& slot, Observer& observer)
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    // Also refuses an observer that is already registered; entering twice is an error, not a
    // repeat.
    if (slot != nullptr) {
        return kObserverTaken;
    }
    slot = &observer;
    return kOk;
}

// An empty slot is refused as well, since null never equals the address of an observer.
template <typename Observer>
uint32_t CSlotSetupUiInfo_HL12R::leave(Observer*& slot, Observer& observer)
{
    std::lock_guard<std::recursive_mutex> hold(m_Lock);
    if (slot != &observer) {
        return kObserverTaken;
    }
    slot = nullptr;
    return kOk;
}

// The overload picks the slot, so the data observer and the UI observer come and go independently.
uint32_t CSlotSetupUiInfo_HL12R::EntryCallback(IDataChangedObserver& observer) { return enter(m_DataObserver, observer); }
uint32_t CSlotSetupUiInfo_HL12R::ClearCallback(IDataChangedObserver& observer) { return leave(m_DataObserver, observer); }
uint32_t CSlotSetupUiInfo_HL12R::EntryCallback(IUiEventObserver& observer) { return enter(m_UiObserver, observer); }
uint32_t CSlotSetupUiInfo_HL12R::ClearCallback(IUiEventObserver& observer) { return leave(m_UiObserver, observer); }

// Call it without m_Lock held: the observer may read the model back from inside onDataChanged or
// wait for a thread that does.
void CSlotSetupUiInfo_HL12R::report(IDataChangedObserver* observer, const Changes& changes) const
{
    if (observer == nullptr) {
        return;
    }
    for (const auto& change : changes) {
        (void)observer->onDataChanged(change.first, change.second);
    }
}

// One item of a notification: reported and taken into the snapshot when the
// live record r differs from the snapshot s.
#define SEEN_ITEM(getter, setter, type, data)           \
    if (r.getter() != s.getter()) {                     \
        changes.emplace_back(target, data);             \
        (void)s.setter(static_cast<type>(r.getter()));  \
    }

// Compares the console record with the snapshot of what was last reported. Several changes of an
// item between two calls give one report, and a value that went back to the old one gives none.
uint32_t CSlotSetupUiInfo_HL12R::NotifyUpdateCallbackZq()
{
    Changes changes;
    IDataChangedObserver* observer;
    {
        std::lock_guard<std::recursive_mutex> hold(m_Lock);
        observer = m_DataObserver;
        // Leaving before the comparison keeps the snapshot old, so changes made while nobody
        // listens are reported on the first call after an observer registers.
        if (observer == nullptr) {
            return kOk;
        }
        // SEEN_ITEM relies on the names r, s, target and changes, so they cannot be renamed on
        // their own.
        CZqStatusInfo& r = m_Console;
        CZqStatusInfo& s = m_ConsoleSeen;
        const ESlotSetupDataTargetIndex target = SLOT_TARGET_CONSOLE;
        // Has to come before the item below, which copies the new type into the snapshot and would
        // make this test fail.
        if (r.GetCardType() != s.GetCardType()) {
            J_DEVICELOG("CardType Changed int o%d, callback\n", int(r.GetCardType()));
        }
        SEEN_ITEM(GetCardType, SetCardType, int32_t, SLOT_DATA_CARD_TYPE)
        SEEN_ITEM(GetQuickConfigStatus, SetQuickConfigStatus, int32_t, SLOT_DATA_QUICK_CONFIG_STATUS)
        SEEN_ITEM(GetDanteSettingStatus, SetDanteSettingStatus, int32_t, SLOT_DATA_DANTE_SETTING_STATUS)
        SEEN_ITEM(GetOutputOccupied, SetOutputOccupied, uint32_t, SLOT_DATA_OUTPUT_OCCUPIED)
        SEEN_ITEM(GetBK2SoftVersion, SetBK2SoftVersion, uint32_t, SLOT_DATA_BK2_SOFT_VERSION)
        SEEN_ITEM(GetBK2FirmVersion, SetBK2FirmVersion, uint32_t, SLOT_DATA_BK2_FIRM_VERSION)
        SEEN_ITEM(GetBK2JolvarVersion, SetBK2JolvarVersion, uint32_t, SLOT_DATA_BK2_JOLVAR_VERSION)
        SEEN_ITEM(GetDanteLockState, SetDanteLockState, uint8_t, SLOT_DATA_DEVICE_LOCK)
        SEEN_ITEM(GetAES67Mode, SetAES67Mode, uint8_t, SLOT_DATA_AES67_MODE)
        SEEN_ITEM(GetDdmStatus, SetDdmStatus, uint8_t, SLOT_DATA_DDM_STATUS)
        SEEN_ITEM(GetDdmLocalPolicy, SetDdmLocalPolicy, uint8_t, SLOT_DATA_DDM_LOCAL_POLICY)
        SEEN_ITEM(GetDdmRemotePolicy, SetDdmRemotePolicy, uint8_t, SLOT_DATA_DDM_REMOTE_POLICY)
    }
    // The snapshot already holds the new values here, so a notification raised from within the
    // observer does not report them again.
    report(observer, changes);
    return kOk;
}

// The rack counterpart of NotifyUpdateCallbackZq, with one snapshot for each rack.
uint32_t CSlotSetupUiInfo_HL12R::NotifyUpdateCallbackQvi(ESlotSetupDataTargetIndex target)
{
    if (target >= 3) {
        return kBad;
    }
    Changes changes;
    IDataChangedObserver* observer;
    {
        std::lock_guard<std::recursive_mutex> hold(m_Lock);
        observer = m_DataObserver;
        if (observer == nullptr) {
            return kOk;
        }
        CQviStatusInfo& r = m_Racks[target];
        CQviStatusInfo& s = m_RacksSeen[target];
        // Reports keep this order. SLOT_DATA_REFRESH goes in without a comparison, after the two
        // status items, so the observer gets at least that one on each call.
        SEEN_ITEM(GetConnectionStatus, SetConnectionStatus, uint32_t, SLOT_DATA_CONNECTION_STATUS)
        SEEN_ITEM(GetQuickConfigStatus, SetQuickConfigStatus, uint32_t, SLOT_DATA_QVI_QUICK_CONFIG_STATUS)
        changes.emplace_back(target, SLOT_DATA_REFRESH);
        SEEN_ITEM(GetErrorStatus, SetErrorStatus, uint32_t, SLOT_DATA_ERROR_STATUS)
        SEEN_ITEM(GetFirmwareVersion, SetFirmwareVersion, uint32_t, SLOT_DATA_FIRMWARE_VERSION)
        SEEN_ITEM(Get48VMaster, Set48VMaster, uint8_t, SLOT_DATA_48V_MASTER)
        SEEN_ITEM(GetSystemStatus, SetSystemStatus, uint8_t, SLOT_DATA_SYSTEM_LED)
        SEEN_ITEM(GetSyncStatus, SetSyncStatus, uint8_t, SLOT_DATA_SYNC_LED)
        SEEN_ITEM(GetBK2SoftVersion, SetBK2SoftVersion, uint32_t, SLOT_DATA_BK2_SOFT_VERSION)
        SEEN_ITEM(GetBK2FirmVersion, SetBK2FirmVersion, uint32_t, SLOT_DATA_BK2_FIRM_VERSION)
        SEEN_ITEM(GetBK2JolvarVersion, SetBK2JolvarVersion, uint32_t, SLOT_DATA_BK2_JOLVAR_VERSION)
        SEEN_ITEM(GetDanteLockState, SetDanteLockState, uint8_t, SLOT_DATA_DEVICE_LOCK)
        SEEN_ITEM(GetAES67Mode, SetAES67Mode, uint8_t, SLOT_DATA_AES67_MODE)
    }
    report(observer, changes);
    return kOk;
}

// Speakers have no snapshot: the caller names the item, and it is reported without checking
// whether it changed.
uint32_t CSlotSetupUiInfo_HL12R::NotifyUpdateCallbackQHS(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data,
                                                         bool all)
{
    if (!isSpeakerTarget(target) && target != SLOT_TARGET_QHS_ALL) {
        return kBad;
    }
    Changes changes;
    IDataChangedObserver* observer;
    {
        std::lock_guard<std::recursive_mutex> hold(m_Lock);
        observer = m_DataObserver;
        if (observer == nullptr) {
            return kOk;
        }
        // The target names a slot, but the observer works with display positions, so it is
        // translated: slot 4 shown in second place is reported as position 2. A speaker not in the
        // list produces no report.
        if (!all && isSpeakerTarget(target)) {
            const CQHSStatusInfo* record = &m_Speakers[target - SLOT_TARGET_QHS_1];
            for (uint8_t position = 0; position < kSpeakers; ++position) {
                if (m_DisplayList[position] == record) {
                    changes.emplace_back(static_cast<ESlotSetupDataTargetIndex>(position + SLOT_TARGET_QHS_1), data);
                }
            }
        }
    }
    // With all set, data is ignored. Only the whole-list target leads to a call, onDeviceChanged;
    // a single speaker with all set returns kOk without one. The list itself is not rebuilt here,
    // that takes AcceptDeviceChange.
    if (all) {
        if (target == SLOT_TARGET_QHS_ALL) {
            (void)observer->onDeviceChanged(SLOT_TARGET_QHS_ALL);
        }
        return kOk;
    }
    report(observer, changes);
    return kOk;
}

#undef SEEN_ITEM
