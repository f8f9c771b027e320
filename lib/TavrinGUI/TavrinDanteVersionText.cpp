/*
 * Builds one display line from values queried from the console's card slot. The card type is
 * checked first; only for the expected card are the three versions read, turned into text and
 * joined. A version that fails to format is replaced by dashes, so one bad part does not lose the
 * others.
 */
#include "TavrinGUI/TavrinDanteVersionText.h"

#include <cstdio>

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"

namespace TAVRIN {

namespace {

const uint32_t kCardHL12R = 1;

// Only 32-bit integers count, so toUInt32() is never applied to a text or an empty variant.
bool isWholeNumber(const JVariant& value)
{
    return value.getType() == JVariant::TYPE_INT32 || value.getType() == JVariant::TYPE_UINT32;
}

// A query's value counts only when its code is clear below the error bit.
bool readConsoleItem(const ISlotSetupUiInfo_HL12R& info, ESlotSetupDataDataIndex item, JVariant& value)
{
    // Read into a local first, so the caller's value stays untouched on failure.
    JVariant read;
    if ((info.GetSlotSetupData(SLOT_TARGET_CONSOLE, item, read) & 0x7FFFFFFFu) != 0 || !isWholeNumber(read)) {
        return false;
    }
    value = read;
    return true;
}

}  // namespace

QString danteVersionLine(const ISlotSetupUiInfo_HL12R* info)
{
    const QString none = QStringLiteral("No Card Inserted");
    JVariant card;
    if (info == nullptr || !readConsoleItem(*info, SLOT_DATA_CARD_TYPE, card) || card.toUInt32() != kCardHL12R) {
        return none;
    }
    const ESlotSetupDataDataIndex items[3] = {SLOT_DATA_BK2_SOFT_VERSION, SLOT_DATA_BK2_FIRM_VERSION,
                                              SLOT_DATA_BK2_JOLVAR_VERSION};
    // A version that cannot be read stays 0 and is still passed to the formatter.
    unsigned int versions[3] = {0, 0, 0};
    for (unsigned int i = 0; i < 3; ++i) {
        JVariant value;
        if (readConsoleItem(*info, items[i], value)) {
            versions[i] = value.toUInt32();
        }
    }
    char parts[3][32] = {};
    for (unsigned int i = 0; i < 2; ++i) {
        // The top bit of the result marks a failure.
        if ((TavrinQviVersion::getDanteAudinateVersionStr(versions[i], parts[i], sizeof(parts[i])) & 0x80000000u) != 0) {
            std::snprintf(parts[i], sizeof(parts[i]), "-------");
        }
    }
    if ((TavrinQviVersion::getDanteJolvarFirmVersionStr(versions[2], parts[2], sizeof(parts[2])) & 0x80000000u) != 0) {
        std::snprintf(parts[2], sizeof(parts[2]), "-----");
    }
    return QStringLiteral("%1   %2   %3").arg(QLatin1String(parts[0]), QLatin1String(parts[1]), QLatin1String(parts[2]));
}

}  // namespace TAVRIN
