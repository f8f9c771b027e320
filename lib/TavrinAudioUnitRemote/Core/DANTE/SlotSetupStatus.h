// The status records of the Dante card's world as the slot-setup views see
// it: the console, the three quick-config racks and up to 24 speakers. Each
// record guards its fields with the lock of the model that holds it, so
// writers on the slot and rack threads and readers on the GUI thread never
// see a value half written.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_SLOTSETUPSTATUS_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_SLOTSETUPSTATUS_H

#include <cstdint>
#include <mutex>

// Targets are numbered without gaps from 0 to 28, and SLOT_TARGET_MAX is their count. The single
// speakers take the 24 values from 5 to 28, of which only the first and last have names: speaker n
// is SLOT_TARGET_QHS_1 + n - 1, so speaker 10 is 14. SLOT_TARGET_QHS_ALL is a target of its own,
// outside that run.
enum ESlotSetupDataTargetIndex : uint32_t {
    SLOT_TARGET_QVI_1 = 0,
    SLOT_TARGET_QVI_2 = 1,
    SLOT_TARGET_QVI_3 = 2,
    SLOT_TARGET_CONSOLE = 3,
    SLOT_TARGET_QHS_ALL = 4,
    SLOT_TARGET_QHS_1 = 5,
    SLOT_TARGET_QHS_24 = 28,
    SLOT_TARGET_MAX = 29
};

// Items run from 0 to 39 without gaps and SLOT_DATA_MAX is their count, written out by hand, so it
// must be raised with each item added at the end. Paired items sit next to each other, as
// PATCH_STATE_1 at 26 and PATCH_STATE_2 at 27.
enum ESlotSetupDataDataIndex : uint32_t {
    SLOT_DATA_CARD_TYPE = 0,
    SLOT_DATA_FIXED_ONE = 1,
    SLOT_DATA_FIXED_ZERO = 2,
    SLOT_DATA_QUICK_CONFIG_STATUS = 3,
    SLOT_DATA_DANTE_SETTING_STATUS = 4,
    SLOT_DATA_OUTPUT_OCCUPIED = 5,
    SLOT_DATA_CONNECTION_STATUS = 6,
    SLOT_DATA_QVI_QUICK_CONFIG_STATUS = 7,
    SLOT_DATA_REFRESH = 8,
    SLOT_DATA_ERROR_STATUS = 9,
    SLOT_DATA_FIRMWARE_VERSION = 10,
    SLOT_DATA_48V_MASTER = 11,
    SLOT_DATA_SYSTEM_LED = 12,
    SLOT_DATA_SYNC_LED = 13,
    SLOT_DATA_BK2_SOFT_VERSION = 14,
    SLOT_DATA_BK2_FIRM_VERSION = 15,
    SLOT_DATA_BK2_JOLVAR_VERSION = 16,
    SLOT_DATA_DEVICE_LOCK = 17,
    SLOT_DATA_AES67_MODE = 18,
    SLOT_DATA_DDM_STATUS = 19,
    SLOT_DATA_DDM_REMOTE_POLICY = 20,
    SLOT_DATA_DDM_LOCAL_POLICY = 21,
    SLOT_DATA_DEVICE_COUNT = 22,
    SLOT_DATA_MACHINE_ID = 23,
    SLOT_DATA_DEVICE_STATUS = 24,
    SLOT_DATA_QHS_QUICK_CONFIG_STATUS = 25,
    SLOT_DATA_PATCH_STATE_1 = 26,
    SLOT_DATA_PATCH_STATE_2 = 27,
    SLOT_DATA_SPARE = 28,
    SLOT_DATA_MODEL_VERSION = 29,
    SLOT_DATA_MODEL_NAME = 30,
    SLOT_DATA_UNIT_ID = 31,
    SLOT_DATA_DEVICE_NAME = 32,
    SLOT_DATA_PATCH_CHANNEL_1 = 33,
    SLOT_DATA_PATCH_CHANNEL_2 = 34,
    SLOT_DATA_MUTE_SUPPORTED = 35,
    SLOT_DATA_GPI_MUTE = 36,
    SLOT_DATA_GPI_ALERT = 37,
    SLOT_DATA_GPI_METER_1 = 38,
    SLOT_DATA_GPI_METER_2 = 39,
    SLOT_DATA_MAX = 40
};

// ZQ_QC_UNKNOWN has the value that both quick-config fields of the console record start with.
// Their setters accept only 0 to 3, so once another value is stored, only Initialize brings 4
// back.
enum EZqQuickConfigStatus : uint32_t { ZQ_QC_OFF = 0, ZQ_QC_APPLYING = 1, ZQ_QC_ON = 2, ZQ_QC_ERROR = 3, ZQ_QC_UNKNOWN = 4 };
enum EZqQuickConfigSettingStatus : uint32_t { ZQ_QC_SETTING_0 = 0, ZQ_QC_SETTING_1 = 1 };
// The numbering differs from EZqQuickConfigStatus: an error is 1 here and 3 there, while on is 2
// in both. A value must be translated, not copied, between the two.
enum EQviQuickConfigStatus : uint32_t { QVI_QC_OFF = 0, QVI_QC_ERROR = 1, QVI_QC_ON = 2 };
enum EQviErrorStatus : uint32_t { QVI_ERROR_NONE = 0, QVI_ERROR_UNIT_ID_DUPLICATE = 1, QVI_ERROR_MANAGE_STATE = 2 };

// Field lists: name, stored type, lowest and highest accepted value (the
// accepted range of a setter; the whole type when not limited).
#define ZQ_STATUS_FIELDS(X)                          \
    X(CardType, int32_t, 3, 0, 2)                    \
    X(CardType2, int32_t, 3, 0, 2)                   \
    X(QuickConfigStatus, int32_t, 4, 0, 3)           \
    X(QhsQuickConfigStatus, int32_t, 4, 0, 3)        \
    X(DanteSettingStatus, int32_t, 0, 0, 1)          \
    X(OutputOccupied, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(BK2FirmVersion, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(BK2SoftVersion, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(BK2JolvarVersion, uint32_t, 0, 0, 0xFFFFFFFFu) \
    X(DanteLockState, uint8_t, 0, 0, 0xFF)           \
    X(AES67Mode, uint8_t, 0, 0, 0xFF)                \
    X(DdmStatus, uint8_t, 0, 0, 0xFF)                \
    X(DdmLocalPolicy, uint8_t, 0, 0, 0xFF)           \
    X(DdmRemotePolicy, uint8_t, 0, 0, 0xFF)

// The third column is the start value that Initialize stores; the last two are inclusive limits,
// so SystemStatus takes 11 and refuses 12. A name such as 48VMaster may begin with a digit because
// it is only used pasted behind Get, Set or m_.
#define QVI_STATUS_FIELDS(X)                         \
    X(48VMaster, uint8_t, 0, 0, 1)                   \
    X(SystemStatus, uint8_t, 0, 0, 11)               \
    X(SyncStatus, uint8_t, 0, 0, 12)                 \
    X(FirmwareVersion, uint32_t, 0, 0, 0xFFFFFFFFu)  \
    X(BK2FirmVersion, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(BK2SoftVersion, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(BK2JolvarVersion, uint32_t, 0, 0, 0xFFFFFFFFu) \
    X(DanteLockState, uint8_t, 0, 0, 0xFF)           \
    X(AES67Mode, uint8_t, 0, 0, 0xFF)                \
    X(ErrorStatus, uint32_t, 0, 0, 0xFFFFFFFFu)      \
    X(ConnectionStatus, uint32_t, 0, 0, 0xFFFFFFFFu) \
    X(QuickConfigStatus, uint32_t, 0, 0, 0xFFFFFFFFu)

// MachineID starts at 0xFFFF, which is also inside its accepted range, so a caller can store that
// value again through the setter.
#define QHS_STATUS_FIELDS(X)                         \
    X(MachineID, uint16_t, 0xFFFF, 0, 0xFFFF)        \
    X(BK2FirmVersion, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(BK2SoftVersion, uint32_t, 0, 0, 0xFFFFFFFFu)   \
    X(DanteLockState, uint8_t, 0, 0, 0xFF)           \
    X(AES67Mode, uint8_t, 0, 0, 0xFF)                \
    X(UnitID, uint16_t, 0, 0, 0xFFFF)                \
    X(SpareValue, uint32_t, 0, 0, 0xFFFFFFFFu)       \
    X(QuickConfigStatus, uint32_t, 0, 0, 0xFFFFFFFFu) \
    X(SpareValue2, uint32_t, 0, 0, 0xFFFFFFFFu)      \
    X(SpareFlag, uint8_t, 0, 0, 0xFF)

// One line in a field list becomes a getter and a setter here, a member through ZQ_STATUS_MEMBER,
// and the bodies and the reset in the .cpp file. The list is therefore the single place to add a
// plain field. Getters widen to uint32_t whatever the stored type is.
#define ZQ_STATUS_DECLARE(name, type, initial, low, high) \
    uint32_t Get##name() const;                          \
    uint32_t Set##name(type value);
#define ZQ_STATUS_MEMBER(name, type, initial, low, high) type m_##name;

// The console's record.
class CZqStatusInfo {
public:
    // Initialize locks the mutex during construction, so the owner must construct the mutex before
    // this record and keep it alive for as long as the record is used. The members have no
    // initializers of their own and get their first values there.
    explicit CZqStatusInfo(std::recursive_mutex& lock) : m_Lock(lock) { Initialize(); }
    virtual ~CZqStatusInfo() = default;
    void Initialize();
    ZQ_STATUS_FIELDS(ZQ_STATUS_DECLARE)

private:
    // Borrowed from the owner, not owned. Because it is recursive, a thread that already holds it
    // can call the getters and setters, and so read or change several fields as one step.
    std::recursive_mutex& m_Lock;
    ZQ_STATUS_FIELDS(ZQ_STATUS_MEMBER)
};
using IZqStatusInfo = CZqStatusInfo;

// One quick-config rack's record.
class CQviStatusInfo {
public:
    explicit CQviStatusInfo(std::recursive_mutex& lock) : m_Lock(lock) { (void)Initialize(); }
    virtual ~CQviStatusInfo() = default;
    uint32_t Initialize();
    QVI_STATUS_FIELDS(ZQ_STATUS_DECLARE)

private:
    std::recursive_mutex& m_Lock;
    QVI_STATUS_FIELDS(ZQ_STATUS_MEMBER)
};
using IQviStatusInfo = CQviStatusInfo;

// One speaker's record.
class CQHSStatusInfo {
public:
    // Sizes in bytes, not text lengths: a getter refuses a smaller buffer, and a setter refuses a
    // longer text. IsNewerThanV111 reads up to index 5, so the version field must hold at least 6
    // bytes.
    static constexpr uint32_t kVersionSize = 16;
    static constexpr uint32_t kTextSize = 32;

    explicit CQHSStatusInfo(std::recursive_mutex& lock) : m_Lock(lock) { (void)Initialize(); }
    virtual ~CQHSStatusInfo() = default;
    uint32_t Initialize();
    QHS_STATUS_FIELDS(ZQ_STATUS_DECLARE)

    bool IsGpioInputOn(uint8_t bit) const;
    uint32_t GetGpioInputs() const;
    uint32_t SetGpioInputBit(uint8_t bit, bool on);
    // Replaces the whole word without masking it, while SetGpioInputBit changes one of bits 0 to 3
    // and keeps the rest.
    uint32_t SetGpioInputs(uint32_t bits);
    uint32_t GetModelVersion(char* buffer, uint32_t length) const;
    uint32_t SetModelVersion(const char* text, uint32_t length);
    uint32_t GetDeviceType(char* buffer, uint32_t length) const;
    uint32_t SetDeviceType(const char* text, uint32_t length);
    uint32_t GetDeviceLabel(char* buffer, uint32_t length) const;
    uint32_t SetDeviceLabel(const char* text, uint32_t length);
    // Compares a local copy, so the lock is held only while the text is copied.
    bool IsNewerThanV111() const;
    uint32_t GetQuickConfigPatch(uint8_t input) const;
    uint32_t SetQuickConfigPatch(uint8_t input, uint32_t value);
    uint32_t GetPatchState(uint8_t input) const;
    uint32_t SetPatchState(uint8_t input, uint8_t value);
    uint32_t GetPatchID(uint8_t input) const;
    uint32_t SetPatchID(uint8_t input, uint16_t value);

private:
    uint32_t getText(const char* field, uint32_t size, char* buffer, uint32_t length) const;
    uint32_t setText(char* field, uint32_t size, const char* text, uint32_t length);
    // The bodies of both templates are in the .cpp file, so they can be instantiated only from
    // there. Taking the array by reference fixes its size at 2, which the index check relies on.
    template <typename T, typename V>
    uint32_t getInput(const T (&field)[2], uint8_t input) const;
    template <typename T, typename V>
    uint32_t setInput(T (&field)[2], uint8_t input, V value);

    std::recursive_mutex& m_Lock;
    QHS_STATUS_FIELDS(ZQ_STATUS_MEMBER)
    uint32_t m_GpioInputs;
    // Indexed by input, 0 or 1. These arrays, the GPIO word and the texts are not in the field
    // list, so Initialize resets them by hand and a new one needs its own line there.
    uint32_t m_QuickConfigPatch[2];
    uint16_t m_PatchId[2];
    uint8_t m_PatchState[2];
    char m_DeviceType[kTextSize];
    char m_DeviceLabel[kTextSize];
    char m_ModelVersion[kVersionSize];
};
using IQHSStatusInfo = CQHSStatusInfo;

#undef ZQ_STATUS_DECLARE
#undef ZQ_STATUS_MEMBER

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_SLOTSETUPSTATUS_H
