/*
 * Carries out two kinds of key that work on the selected channel: one steps or sets the channel
 * itself, the other picks a band of its EQ. A press writes the observed parameter; dataChanged()
 * then refreshes the LED from the model, except on stepping keys, whose LED follows press and
 * release. The EQ key also follows the selected channel, which decides the band-select parameter
 * it observes and the One-Knob parameters it binds.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeyChannel.h"

#include <cstring>

#include "ModelFramework/IModelData.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

const char* const kSelectedChannel = "/ConsoleSetup/Common:0/SelectedCH:0";

// The index is the band number: it picks the column of kBands and is the value written to
// EQBandSelect, so "Low-Mid" is 3. Names, columns and kBandCount must stay in step.
const char* const kBandNames[] = {"HPF", "LPF", "Low", "Low-Mid", "High-Mid", "High"};
const int kBandCount = 6;
// Which bands each kind of channel has, by category.
const bool kBands[TavrinChInfo::CHCAT_NUM][kBandCount] = {
    {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 1}, {1, 0, 1, 0, 0, 1},
    {0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1},
    {0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 1}, {0, 0, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1},
};

}  // namespace

TavrinUDKeyChSelect::TavrinUDKeyChSelect(const UIWidgets::PanelId& id, unsigned int type) : TavrinUDKey(id, 0)
{
    m_type = type;
}

bool TavrinUDKeyChSelect::isValid() const
{
    // Stepping keys ignore Parameter2, so only a specific key can be refused for the channel it
    // names.
    return m_type != TYPE_SPECIFIC || getChInfoFromParam2().isValidForProduct();
}

unsigned int TavrinUDKeyChSelect::initialize()
{
    (void)setObservedAddress(kSelectedChannel);
    (void)updateLED();
    return 0;
}

unsigned int TavrinUDKeyChSelect::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    if (&data == observedModelData()) {
        (void)updateLED();
    }
    return 0;
}

unsigned int TavrinUDKeyChSelect::incDecChSelected(bool up)
{
    TavrinChInfo channel(observedValue());
    if (up) {
        (void)channel.incId();
    } else {
        (void)channel.decId();
    }
    // The result of the step is not looked at: whatever number the channel then holds is written
    // back.
    return writeObserved(JVariant(channel.toData()));
}

unsigned int TavrinUDKeyChSelect::setChSelected()
{
    return writeObserved(JVariant(getChInfoFromParam2().toData()));
}

bool TavrinUDKeyChSelect::isChSelected() const
{
    // The null check matters: observedValue() gives 0 when nothing is observed, which would match
    // a channel whose packed number is 0.
    return observedModelData() != nullptr && observedValue() == getChInfoFromParam2().toData();
}

unsigned int TavrinUDKeyChSelect::press()
{
    if (m_type == TYPE_SPECIFIC) {
        return setChSelected();
    }
    // Any type other than TYPE_INC that gets here steps down.
    const unsigned int result = incDecChSelected(m_type == TYPE_INC);
    (void)setLED(LED_ON);
    return result;
}

unsigned int TavrinUDKeyChSelect::repeat()
{
    return m_type == TYPE_SPECIFIC ? 0 : incDecChSelected(m_type == TYPE_INC);
}

unsigned int TavrinUDKeyChSelect::release()
{
    return m_type == TYPE_SPECIFIC ? 0 : setLED(LED_OFF);
}

unsigned int TavrinUDKeyChSelect::updateLED()
{
    // Stepping keys are lit only while held.
    return m_type == TYPE_SPECIFIC ? setLED(isChSelected() ? LED_ON : LED_OFF) : 0;
}

TavrinUDKeyEQ::~TavrinUDKeyEQ()
{
    unbind(m_selected);
    unbind(m_oneKnobOn);
    unbind(m_oneKnobMode);
}

unsigned int TavrinUDKeyEQ::initialize()
{
    const QString name = param2Text();
    for (int i = 0; i < kBandCount; ++i) {
        // The match is exact. A name not in the list leaves m_band at -1 on a new key, so the LED
        // stays off and a press only warns.
        if (name == QLatin1String(kBandNames[i])) {
            m_band = i;
            break;
        }
    }
    if (modelDataCollection() != nullptr) {
        unbind(m_selected);
        m_selected = bind(QLatin1String(kSelectedChannel));
    }
    (void)updateCategory();
    (void)updateLED();
    return 0;
}

TavrinChInfo TavrinUDKeyEQ::ChInfo() const
{
    if (m_selected == nullptr) {
        return TavrinChInfo(0, -1, false);
    }
    return TavrinChInfo(m_selected->value(false, nullptr, nullptr).toUInt32());
}

unsigned int TavrinUDKeyEQ::updateCategory()
{
    const TavrinChInfo channel = ChInfo();
    // An invalid channel changes nothing: the category, the observed band and the One-Knob
    // bindings stay as they were.
    if (!channel.isValid()) {
        return kFail;
    }
    // The band selection is kept per category, not per channel, so moving between two channels of
    // category 3 keeps observing EQBandSelect:3.
    if (channel.getCategory() != m_category) {
        m_category = channel.getCategory();
        (void)setObservedAddress(
            QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:%1").arg(m_category).toStdString());
    }
    // The One-Knob parameters belong to the single channel, so they are bound anew even when the
    // category stays the same.
    unbind(m_oneKnobOn);
    unbind(m_oneKnobMode);
    if (modelDataCollection() == nullptr) {
        return kFail;
    }
    const QString prefix = QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    m_oneKnobOn = bind(prefix + QStringLiteral("/PEQ:0/Bank:0/OneKnob:0/On:0"));
    m_oneKnobMode = bind(prefix + QStringLiteral("/PEQ:0/Bank:0/OneKnob:0/Mode:0"));
    return 0;
}

bool TavrinUDKeyEQ::isOneKnobOn() const
{
    return m_oneKnobOn != nullptr && m_oneKnobOn->value(false, nullptr, nullptr).toUInt32() != 0;
}

bool TavrinUDKeyEQ::isOneKnobIntensity() const
{
    if (m_oneKnobMode == nullptr) {
        return false;
    }
    const JVariant mode = m_oneKnobMode->value(false, nullptr, nullptr);
    const char* text = mode.toString();
    return text != nullptr && std::strcmp(text, "Intensity") == 0;
}

bool TavrinUDKeyEQ::isEnableBand() const
{
    // Both indexes can still be -1, so the ranges are tested before the table is read. Category 4
    // with band 3 reads 0, so "Low-Mid" is not offered there.
    return m_category >= 0 && m_category < TavrinChInfo::CHCAT_NUM && m_band >= 0 && m_band < kBandCount &&
           kBands[m_category][m_band];
}

bool TavrinUDKeyEQ::isAvailableChangede() const
{
    if (!isOneKnobOn()) {
        return true;
    }
    if (!isOneKnobIntensity()) {
        return false;
    }
    // With One-Knob on, the one band left to select is band 0 (HPF), on an input category and in
    // "Intensity" mode.
    const bool input = m_category == TavrinChInfo::CHCAT_INPUT || m_category == TavrinChInfo::CHCAT_INPUT_EXT;
    return input && m_band == 0;
}

bool TavrinUDKeyEQ::isSelectedBand() const
{
    return observedModelData() != nullptr && static_cast<int>(observedValue()) == m_band;
}

unsigned int TavrinUDKeyEQ::updateLED()
{
    return setLED(isEnableBand() && isAvailableChangede() && isSelectedBand() ? LED_ON : LED_OFF);
}

unsigned int TavrinUDKeyEQ::selectBand()
{
    if (!isEnableBand()) {
        (void)WMSG::requestWarningMessage("WMID_UNAVAILABLE_KNOB");
    } else if (isAvailableChangede()) {
        (void)writeObserved(JVariant(static_cast<unsigned int>(m_band)));
    } else {
        (void)WMSG::requestWarningMessage("WMID_ONEKNOB_ENABLED");
    }
    return 0;
}

unsigned int TavrinUDKeyEQ::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    // The category and the observed address must follow the new channel before updateLED() reads
    // them.
    if (&data == m_selected) {
        (void)updateCategory();
    }
    return updateLED();
}

}  // namespace TAVRIN
