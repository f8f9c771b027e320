/*
 * Holds two confirmations, one that writes to the custom fader bank and one for fader calibration.
 * For the bank, fadersOf checks the options both in acceptsOptions and in eventOpen, which stores
 * the mode and strip range; OK then writes one packed value to each strip concerned through
 * writeStrips and closes. The bank's address and size depend on the console model, and its strips
 * are bound once, in the constructor. The calibration view either asks before starting, where OK
 * writes the progress parameter, or just reports an error.
 */
#include "TavrinGUI/Confirmation/View_ConfirmFaderBank.h"

#include <algorithm>

#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Confirmation/ConfirmationWrites.h"

namespace TAVRIN {

namespace {

using confirmation::uintOption;

struct Bank {
    const char* address;
    unsigned int strips;
};
// By console model; ZQ8's for a model outside 1 to 4. The strip counts are
// those of the banks in the parameter tree.
const Bank kBanks[] = {{"/ConsoleSetup/FaderBank:0/CustomBankZQ8:0/ChStrip:%0/Source:0", 32},
                       {"/ConsoleSetup/FaderBank:0/CustomBankZQ8:0/ChStrip:%0/Source:0", 32},
                       {"/ConsoleSetup/FaderBank:0/CustomBankZQ6:0/ChStrip:%0/Source:0", 24},
                       {"/ConsoleSetup/FaderBank:0/CustomBankZQ4:0/ChStrip:%0/Source:0", 16},
                       {"/ConsoleSetup/FaderBank:0/CustomBankZQ-RACK:0/ChStrip:%0/Source:0", 32}};

const Bank& bankInUse()
{
    const unsigned int model = TavrinProductInfo::getInstance().productType();
    // Entry 0 is the fallback: model 3 picks the ZQ4 bank with 16 strips, while model 7 would get
    // entry 0 with 32.
    return kBanks[model >= 1 && model <= 4 ? model : 0];
}


// What an opening asks for, checked against the bank of the model in use.
bool fadersOf(const QMap<QString, QVariant>& options, int& mode, unsigned int& first, unsigned int& last)
{
    unsigned int value = 0;
    if (!uintOption(options, "_ConfirmMode", value)) {
        return false;
    }
    mode = static_cast<int>(value);
    // Modes other than the roll-out need no range, so first and last keep the values the caller
    // had.
    if (mode != View_ConfirmCustomFaderBank::MODE_ROLL_OUT) {
        return true;
    }
    // Strips count from zero and both ends are included. With 16 strips, 4 to 15 passes, while 4
    // to 16 and 5 to 4 are refused.
    return uintOption(options, "_FaderTop", first) && uintOption(options, "_FaderEnd", last) && first <= last &&
           last < View_ConfirmCustomFaderBank::stripCount();
}

}  // namespace

// ---- custom fader bank ----

View_ConfirmCustomFaderBank::View_ConfirmCustomFaderBank(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_mode(0), m_first(0), m_last(0), m_strips(stripCount())
{
    for (unsigned int strip = 0; strip < m_strips; ++strip) {
        // The strip number doubles as the parameter index, so modelData(strip) in writeStrips
        // reaches that strip's source.
        setParameterName(getModelAddressCustomFaderSource(strip), strip, true);
    }
}

QString View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(unsigned int strip)
{
    // Strip 5 on model 2 gives "/ConsoleSetup/FaderBank:0/CustomBankZQ6:0/ChStrip:5/Source:0".
    return QString::fromLatin1(bankInUse().address).arg(strip);
}

unsigned int View_ConfirmCustomFaderBank::stripCount()
{
    // The smaller count wins: a bank of 32 strips with 24 input channels would give 24.
    return std::min(bankInUse().strips, TavrinChInfo::getInputChNum());
}

bool View_ConfirmCustomFaderBank::acceptsOptions(const QMap<QString, QVariant>& options)
{
    int mode = 0;
    unsigned int first = 0;
    unsigned int last = 0;
    // The same check as in eventOpen, with the results dropped, so options can be judged before a
    // view exists.
    return fadersOf(options, mode, first, last);
}

jerr_t View_ConfirmCustomFaderBank::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The base goes first because it resets the type and message that are set below.
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("Custom Fader Bank"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    if (!fadersOf(options, m_mode, m_first, m_last)) {
        return kFail;
    }
    QString message;
    if (m_mode == MODE_ROLL_OUT) {
        message = QStringLiteral("Change Assignment to Rollout?");
        // Strips count from zero but are shown from one: 0 to 3 reads "Fader 1 ~ Fader 4", and 3
        // to 3 just "Fader 4".
        message += QStringLiteral("\nFader %0").arg(m_first + 1);
        if (m_last != m_first) {
            message += QStringLiteral(" ~ Fader %1").arg(m_last + 1);
        }
    } else if (m_mode == MODE_CLEAR_ALL) {
        message = QStringLiteral("Clear Custom Fader Bank?");
    }
    (void)setMessage(message);
    return base;
}

unsigned int View_ConfirmCustomFaderBank::onDone()
{
    // The write comes before the close, and the view closes whether or not it succeeded.
    if (m_mode == MODE_ROLL_OUT) {
        (void)doOverWrite();
    } else if (m_mode == MODE_CLEAR_ALL) {
        (void)doAllClear();
    }
    return View_AbstractConfirmation::onDone();
}

unsigned int View_ConfirmCustomFaderBank::writeStrips(unsigned int first, unsigned int last, unsigned int packed,
                                                       const char* successId)
{
    confirmation::WriteOutcome outcome;
    // The second bound keeps the index within the strips bound in the constructor, whatever last
    // is.
    for (unsigned int strip = first; strip <= last && strip < m_strips; ++strip) {
        // The first failure ends the run. Strips written before it are not restored here.
        if (!outcome.add(confirmation::writeChecked(modelData(strip), JVariant(packed)))) {
            break;
        }
    }
    outcome.report(successId);
    return outcome.succeeded() ? 0u : kFail;
}

unsigned int View_ConfirmCustomFaderBank::doOverWrite()
{
    // The roll-out marker, packed.
    const unsigned int rollOut = static_cast<unsigned int>(TavrinChInfo::CHCAT_ROLL_OUT) << 26;
    // Only the category is set, from bit 26 up; the lower 26 bits stay zero.
    return writeStrips(m_first, m_last, rollOut, "WMID_MENU_GENERIC_DONE");
}

unsigned int View_ConfirmCustomFaderBank::doAllClear()
{
    // With no strips, m_strips - 1 would wrap around to the largest unsigned value. Nothing is
    // written or reported in this case.
    if (m_strips == 0) {
        return 0;
    }
    const unsigned int none = TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false).toData();
    return writeStrips(0, m_strips - 1, none, "WMID_MENU_GENERIC_CLEAR");
}

// ---- fader calibration ----

View_ConfirmFaderCalibration::View_ConfirmFaderCalibration(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_type(CONFIRM_NONE)
{
}

jerr_t View_ConfirmFaderCalibration::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    const QVariant type = options.value(QStringLiteral("_ConfirmType"));
    if (!type.isValid()) {
        return base;
    }
    QString message;
    if (type.toString() == QLatin1String("CalibStart")) {
        // This m_type is the class's own member and hides the base's m_type, which holds the
        // button set. setType still changes the base's one, so the two must not be confused.
        m_type = CONFIRM_CALIB_START;
        message = QStringLiteral("Are you sure?");
        (void)setType(TYPE_OK_CANCEL);
    } else if (type.toString() == QLatin1String("CalibError")) {
        m_type = CONFIRM_CALIB_ERROR;
        message = QStringLiteral("Found faders requiring adjustment.\nPlease calibrate the faders again.");
        (void)setType(TYPE_CLOSE);
    } else {
        m_type = CONFIRM_NONE;
        return base;
    }
    (void)setTitle(QStringLiteral("Fader Calibration"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setMessage(message);
    return base;
}

unsigned int View_ConfirmFaderCalibration::onDone()
{
    if (m_type == CONFIRM_CALIB_START) {
        // The progress parameter is not bound in the constructor but looked up when OK is pressed,
        // and written only if the lookup succeeds and gives valid data.
        ModelFramework::TempModelData progress;
        if (!failed(modelData(progress, QStringLiteral("/Volatile/FaderCalib:0/Progress:0"))) && progress.isValid()) {
            confirmation::WriteOutcome outcome;
            (void)outcome.add(confirmation::writeChecked(&progress, JVariant(91u)));
            outcome.report(nullptr);
        }
    }
    // OK and Cancel both close through this helper instead of the base's closeSelf. For the error
    // notice, closing is all that happens.
    return confirmation::closeOnDiagUpper(*this);
}

unsigned int View_ConfirmFaderCalibration::onCancel()
{
    return confirmation::closeOnDiagUpper(*this);
}

}  // namespace TAVRIN
