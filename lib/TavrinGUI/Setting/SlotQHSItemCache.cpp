/*
 * Reads one speaker's values from the slot-setup query and keeps them as a snapshot that the
 * accessors hand out without asking the query again. A caller sets a target and then calls
 * reload(), which fetches the values through the typed getters. These all go through readSlot(),
 * so a failed read ends as an invalid variant, empty text, 0 or false instead of an error. The
 * model name decides the speaker type, and an unknown type makes the item count as not connected.
 */
#include "TavrinGUI/Setting/SlotQHSItemCache.h"

#include <cctype>
#include <cstring>
#include <string>

namespace TAVRIN {

namespace {

JVariant emptyText()
{
    return JVariant("", 0);
}

}  // namespace

const SlotQHSItemCache::ModelRow SlotQHSItemCache::kModels[6] = {
    {"QHS630-E", SPEAKER_TWO_WAY},     {"QHS30-E", SPEAKER_TWO_WAY},      {"QHS24-E", SPEAKER_TWO_WAY},
    {"QHS20-E", SPEAKER_TWO_WAY},      {"LNQ36RBM-E", SPEAKER_SUBWOOFER}, {"LNQ30RBM-E", SPEAKER_SUBWOOFER}};

// Starts without a target, so isValid() is false and reload() refuses until setTarget() is called.
// The query is fetched once here; a null one is tolerated by readSlot().
SlotQHSItemCache::SlotQHSItemCache(void* owner)
    : ItemCache(owner),
      m_query(::getSlotSetupUiInterface()),
      m_machineID(0xFFFFFFFFu),
      m_target(TARGET_NONE),
      m_connected(false),
      m_locked(false),
      m_alert(false),
      m_speakerType(SPEAKER_UNKNOWN),
      m_meterStates{kMeterNotShown, kMeterNotShown},
      m_modelName(emptyText()),
      m_deviceID(0xFFFFu),
      m_deviceLabel(emptyText()),
      m_modelVersion(emptyText()),
      m_danteSoftwareVersion(0),
      m_danteFirmwareVersion(emptyText()),
      m_patch1(PATCH_NONE),
      m_patch2(PATCH_NONE),
      m_output1(-1, -1, false),
      m_output2(-1, -1, false),
      m_versionMode(false)
{
    (void)refreshMeters();
}

// On failure a fresh variant is returned, so anything the query wrote into value before failing is
// dropped.
JVariant SlotQHSItemCache::readSlot(SlotQuery* query, uint32_t target, uint32_t data)
{
    JVariant value;
    if (query == nullptr || query->GetSlotSetupData(static_cast<ESlotSetupDataTargetIndex>(target), static_cast<ESlotSetupDataDataIndex>(data),
                                                        value) != 0) {
        return JVariant();
    }
    return value;
}

JVariant SlotQHSItemCache::getValueFromSlot(uint32_t target, uint32_t data) const
{
    return target == TARGET_NONE ? JVariant() : readSlot(m_query, target, data);
}

// A valid value of another type, such as a number, also gives empty text; it is not converted.
JVariant SlotQHSItemCache::getSlotValueString(uint32_t target, uint32_t data) const
{
    const JVariant value = getValueFromSlot(target, data);
    return value.isValid() && value.getType() == JVariant::TYPE_STRING ? value : emptyText();
}

// A failed read gives 0, which a caller can't tell from a stored 0.
uint32_t SlotQHSItemCache::getSlotValueUInt32(uint32_t target, uint32_t data) const
{
    const JVariant value = getValueFromSlot(target, data);
    return value.isValid() ? value.toUInt32(nullptr) : 0u;
}

bool SlotQHSItemCache::getSlotValueBool(uint32_t target, uint32_t data) const
{
    return getSlotValueUInt32(target, data) != 0;
}

// Only the given name is folded to upper case, so the names in kModels must be upper case:
// "qhs24-e" becomes "QHS24-E" and gives SPEAKER_TWO_WAY. The whole name has to match, so "QHS24"
// gives SPEAKER_UNKNOWN.
SlotQHSItemCache::SpeakerTypeEnum SlotQHSItemCache::cnvToSpeakerType(const char* name)
{
    if (name == nullptr) {
        return SPEAKER_UNKNOWN;
    }
    std::string upper(name);
    for (char& c : upper) {
        // toupper() is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the cast to unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const ModelRow& row : kModels) {
        if (upper == row.name) {
            return row.type;
        }
    }
    return SPEAKER_UNKNOWN;
}

unsigned int SlotQHSItemCache::refreshMeters()
{
    m_meterStates[0] = kMeterNotShown;
    m_meterStates[1] = kMeterNotShown;
    return 0;
}

unsigned int SlotQHSItemCache::reload(bool clearSelection)
{
    if (m_target == TARGET_NONE) {
        return 0x80000000u;
    }
    m_connected = getSlotValueUInt32(m_target, DATA_CONNECTION) == CONNECTED;
    (void)refreshMeters();
    m_machineID = getSlotValueUInt32(m_target, DATA_MACHINE_ID);
    m_deviceLabel = getSlotValueString(m_target, DATA_DEVICE_LABEL);
    m_modelName = getSlotValueString(m_target, DATA_MODEL_NAME);
    const char* model = m_modelName.toString(nullptr);
    m_speakerType = cnvToSpeakerType(model != nullptr ? model : "");
    // Has to run before the m_connected test below, so that a speaker of an unknown model gets the
    // cleared values of the else branch.
    if (m_speakerType == SPEAKER_UNKNOWN) {
        m_connected = false;
    }
    m_deviceID = getSlotValueUInt32(m_target, DATA_DEVICE_ID);
    m_output1 = TavrinChInfo(-1, -1, false);
    m_output2 = TavrinChInfo(-1, -1, false);
    if (m_connected) {
        m_locked = getSlotValueBool(m_target, DATA_DEVICE_LOCK);
        m_alert = getSlotValueBool(m_target, DATA_ALERT);
        m_modelVersion = getSlotValueString(m_target, DATA_MODEL_VERSION);
        m_danteSoftwareVersion = getSlotValueUInt32(m_target, DATA_DANTE_SW_VERSION);
        // Stored as read, without the text check of getSlotValueString(), so after a failed read
        // it is invalid rather than empty text.
        m_danteFirmwareVersion = getValueFromSlot(m_target, DATA_DANTE_FW_VERSION);
        m_patch1 = static_cast<EQHSPatchStatus>(getSlotValueUInt32(m_target, DATA_PATCH1));
        m_patch2 = static_cast<EQHSPatchStatus>(getSlotValueUInt32(m_target, DATA_PATCH2));
        (void)m_output1.fromData(getSlotValueUInt32(m_target, DATA_OUTPUT1));
        (void)m_output2.fromData(getSlotValueUInt32(m_target, DATA_OUTPUT2));
    } else {
        m_locked = false;
        m_alert = false;
        m_modelVersion = emptyText();
        m_danteSoftwareVersion = 0;
        m_danteFirmwareVersion = emptyText();
        m_patch1 = PATCH_NONE;
        m_patch2 = PATCH_NONE;
    }
    if (clearSelection) {
        setSelected(false);
    }
    return 0;
}

}  // namespace TAVRIN
