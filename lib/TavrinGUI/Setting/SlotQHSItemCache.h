// One powered speaker that the Dante card lists: its identity, connection,
// lock and alert, versions, the patch of its two receive channels and the
// console outputs feeding them, read from the card's slot-setup query.
#ifndef TAVRINGUI_SETTING_SLOTQHSITEMCACHE_H
#define TAVRINGUI_SETTING_SLOTQHSITEMCACHE_H

#include <cstdint>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/ItemCache.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "jlib/JVariant.h"

namespace TAVRIN {

// A copyable snapshot of one speaker. Copies share the query pointer, which this class doesn't
// delete, and the list stores its entries as such copies.
class SlotQHSItemCache : public ItemCache {
public:
    typedef ISlotSetupUiInfo_HL12R SlotQuery;
    // SPEAKER_UNKNOWN is both the value before the first reload() and the result for a model name
    // that kModels lacks.
    enum SpeakerTypeEnum : uint32_t { SPEAKER_TWO_WAY = 0, SPEAKER_SUBWOOFER = 1, SPEAKER_UNKNOWN = 2 };
    // Patch status of one receive channel.
    enum EQHSPatchStatus : uint32_t { PATCH_NONE = 0, PATCH_UNPATCHED = 1, PATCH_PATCHED = 2 };
    // Speakers take the targets 5 to 28, which makes 24 in a row, so the list reads its entry i
    // from target 5 + i. TARGET_NONE follows directly after the last speaker and is filtered out
    // by getValueFromSlot() before the query sees it.
    enum : uint32_t { TARGET_ALL_SPEAKERS = 4, TARGET_FIRST_SPEAKER = 5, TARGET_LAST_SPEAKER = 28, TARGET_NONE = 29 };
    // DATA_SPEAKER_COUNT is asked of TARGET_ALL_SPEAKERS; the indexes that reload() uses are asked
    // of a single speaker's target.
    enum : uint32_t {
        DATA_DANTE_SW_VERSION = 14,
        DATA_DANTE_FW_VERSION = 15,
        DATA_DEVICE_LOCK = 17,
        DATA_SPEAKER_COUNT = 22,
        DATA_MACHINE_ID = 23,
        DATA_CONNECTION = 24,
        DATA_PATCH1 = 26,
        DATA_PATCH2 = 27,
        DATA_MODEL_VERSION = 29,
        DATA_MODEL_NAME = 30,
        DATA_DEVICE_ID = 31,
        DATA_DEVICE_LABEL = 32,
        DATA_OUTPUT1 = 33,
        DATA_OUTPUT2 = 34,
        DATA_MUTE_ENABLED = 35,
        DATA_MUTE_ON = 36,
        DATA_ALERT = 37,
        DATA_LIMIT = 38,
        DATA_SIGNAL = 39
    };
    // The DATA_CONNECTION value that reload() takes as connected; any other, including the 0 of a
    // failed read, counts as not connected.
    enum : uint32_t { CONNECTED = 2 };
    static const unsigned char kMeterNotShown = 255;

    struct ModelRow {
        const char* name;
        SpeakerTypeEnum type;
    };
    static const ModelRow kModels[6];

    explicit SlotQHSItemCache(void* owner = nullptr);
    SlotQHSItemCache(const SlotQHSItemCache& other) = default;
    SlotQHSItemCache& operator=(const SlotQHSItemCache& other) = default;
    ~SlotQHSItemCache() override {}

    // True as soon as a target is set, even if the speaker isn't connected or its reads failed.
    bool isValid() const override { return m_target != TARGET_NONE; }

    // One read of a query: invalid without query or when the query reports
    // anything but success (its plain failure has none of the low bits set).
    static JVariant readSlot(SlotQuery* query, uint32_t target, uint32_t data);
    // A read for this item: also invalid for no target.
    JVariant getValueFromSlot(uint32_t target, uint32_t data) const;
    JVariant getSlotValueString(uint32_t target, uint32_t data) const;
    uint32_t getSlotValueUInt32(uint32_t target, uint32_t data) const;
    bool getSlotValueBool(uint32_t target, uint32_t data) const;
    static SpeakerTypeEnum cnvToSpeakerType(const char* name);
    // Needs a target, else it returns 0x80000000 and changes nothing. Otherwise it returns 0 even
    // if single reads fail, which then show only as default values.
    unsigned int reload(bool clearSelection);
    // Resets both meters instead of reading them, so each reload() with a target discards what
    // setMeterState() stored.
    unsigned int refreshMeters();

    SlotQuery* query() const { return m_query; }
    uint32_t machineID() const { return m_machineID; }
    uint32_t target() const { return m_target; }
    void setTarget(uint32_t target) { m_target = target; }
    bool isConnected() const { return m_connected; }
    bool isLocked() const { return m_locked; }
    bool hasAlert() const { return m_alert; }
    SpeakerTypeEnum speakerType() const { return m_speakerType; }
    // An index above 1 falls back to meter 0 instead of reaching past the array.
    unsigned char meterState(unsigned int which) const { return m_meterStates[which < 2 ? which : 0]; }
    void setMeterState(unsigned int which, unsigned char state) { m_meterStates[which < 2 ? which : 0] = state; }
    const JVariant& modelName() const { return m_modelName; }
    uint32_t deviceID() const { return m_deviceID; }
    const JVariant& deviceLabel() const { return m_deviceLabel; }
    const JVariant& modelVersion() const { return m_modelVersion; }
    uint32_t danteSoftwareVersion() const { return m_danteSoftwareVersion; }
    const JVariant& danteFirmwareVersion() const { return m_danteFirmwareVersion; }
    // Channels count from 0: 1 is the second, and any other number gives the first.
    EQHSPatchStatus patchStatus(unsigned int channel) const { return channel == 1 ? m_patch2 : m_patch1; }
    const TavrinChInfo& outputChannel(unsigned int channel) const { return channel == 1 ? m_output2 : m_output1; }
    bool versionMode() const { return m_versionMode; }
    void setVersionMode(bool on) { m_versionMode = on; }

private:
    SlotQuery* m_query;
    // Holds 0xFFFFFFFF until the first reload(), and 0 after a failed read.
    uint32_t m_machineID;
    uint32_t m_target;
    // Narrower than the reported connection: it is also false when the model name is unknown.
    bool m_connected;
    bool m_locked;
    bool m_alert;
    SpeakerTypeEnum m_speakerType;
    unsigned char m_meterStates[2];
    JVariant m_modelName;
    // Read even for a speaker that isn't connected, so sorting by device ID still places it.
    uint32_t m_deviceID;
    JVariant m_deviceLabel;
    JVariant m_modelVersion;
    uint32_t m_danteSoftwareVersion;
    JVariant m_danteFirmwareVersion;
    EQHSPatchStatus m_patch1;
    EQHSPatchStatus m_patch2;
    TavrinChInfo m_output1;
    TavrinChInfo m_output2;
    // Handed down by the list in readData(); reload() leaves it untouched.
    bool m_versionMode;
};

}  // namespace TAVRIN

#endif
