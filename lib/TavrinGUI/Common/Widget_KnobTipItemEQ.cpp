/*
 * Derives the knob tips for a channel's equaliser, whose target depends on the selected band, the
 * one-knob switch and the one-knob mode, all read from the model. Addresses carry "#CATEGORY" and
 * "#BAND" marks that evaluateParameterAddress fills in from that state. Subclasses answer
 * isAvailable and isAvailableSelectedBand, and the update methods and tick handlers act on the
 * answers. A model change first refreshes addresses, then the band button and enabled state, and
 * last whatever the subclass adds; initialize applies the same state once without waiting for a
 * change.
 */
#include "TavrinGUI/Common/Widget_KnobTipItemEQ.h"

#include <new>

#include "Expression/EQBandExpression.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

const unsigned int kBandHPF = 0;
const unsigned int kBandLPF = 1;
const unsigned int kBandLow = 2;
const unsigned int kBandHigh = 5;
const unsigned int kDefaultBand = 2;
const unsigned int kTypeShelfFilter = 2;
// These indices continue after the base's PRM_MAIN and PRM_SELECTED_CH. The order matters, because
// the modelValueChanged methods test ranges of them.
enum : unsigned int { PRM_BAND = 2, PRM_ONE_KNOB = 3, PRM_BAND_TYPE = 4, PRM_MODE = 5 };

bool isInputChannel(const TavrinChInfo& chInfo)
{
    return chInfo.getCategory() == TavrinChInfo::CHCAT_INPUT || chInfo.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT;
}

}  // namespace

// Names and nodes run in parallel and are indexed by band number: band 3 shows "LM" and addresses
// "Band:0". The two tables must keep the same order.
const char* const Widget_KnobTipItemEQ::kBandNames[kBands] = {"HPF", "LPF", "L", "LM", "HM", "H"};
const char* const Widget_KnobTipItemEQ::kBandNodes[kBands] = {"HPF:0",  "LPF:0",  "BandL:0",
                                                              "Band:0", "Band:1", "BandH:0"};
// The band list used in place of a category's own when only the HPF may be chosen.
const short Widget_KnobTipItemEQ::kHPFOnly[1] = {0};

// The bands a channel category offers and how many entries count; the numbers index kBandNames.
// Row 4 is {0, 2, 5} with 3 entries, so it offers HPF, L and H. Unused places read as 0, which is
// also the HPF's number, so the count and not the content marks the end.
const Widget_KnobTipItemEQ::BandList Widget_KnobTipItemEQ::kBandLists[TavrinChInfo::CHCAT_NUM] = {
    {{}, 0},                {{}, 0},                {{}, 0},
    {{0, 2, 3, 4, 5}, 5},   {{0, 2, 5}, 3},         {{2, 5}, 2},
    {{2, 5}, 2},            {{}, 0},                {{2, 3, 4, 5}, 4},
    {{2, 3, 4, 5}, 4},      {{2, 3, 4, 5}, 4},      {{}, 0},
    {{1, 2, 5}, 3},         {{2, 3, 4, 5}, 4},      {{2, 3, 4, 5}, 4},
};

Widget_KnobTipItemEQ::Widget_KnobTipItemEQ(QWidget* parent, unsigned int knob) : Widget_KnobTipItem(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemEQ"));
    // The selected band is kept per channel category, so changing to a channel of another category
    // can change the band as well.
    setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:#CATEGORY"), PRM_BAND, true);
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/OneKnob:0/On:0"), PRM_ONE_KNOB, true);
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/#BAND/Type:0"), PRM_BAND_TYPE, true);
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Mode:0"), PRM_MODE, true);
    if (UIWidgets::PAButton* button = getSubParameterButton()) {
        button->show();
    }
}

// The result indexes the band tables, so it is forced into range: an unbound value gives the
// default band 2, and a stored 9 becomes the last band, 5.
unsigned int Widget_KnobTipItemEQ::getBandSelect() const
{
    if (modelData(PRM_BAND) == nullptr) {
        return kDefaultBand;
    }
    const unsigned int band = modelValueUInt(PRM_BAND);
    return band < kBands ? band : kBands - 1;
}

unsigned int Widget_KnobTipItemEQ::getBandType() const
{
    return modelData(PRM_BAND_TYPE) != nullptr ? modelValueUInt(PRM_BAND_TYPE) : 0u;
}

bool Widget_KnobTipItemEQ::isOneKnobOn() const
{
    return modelData(PRM_ONE_KNOB) != nullptr && modelValueUInt(PRM_ONE_KNOB) != 0;
}

bool Widget_KnobTipItemEQ::isOneKnobIntensity() const
{
    return isModelText(PRM_MODE, "Intensity");
}

// True for an input channel whose one-knob works in Intensity mode. In that state the knob
// controls the other bands, and the HPF is the one left to set by hand.
bool Widget_KnobTipItemEQ::isEnaleHPFOnly() const
{
    return isInputChannel(ChInfo()) && isOneKnobOn() && isOneKnobIntensity();
}

// "#BAND" is resolved through getBandSelect, which reads another binding of this same item. A
// change of that binding therefore has to trigger a refresh, which modelValueChanged does.
bool Widget_KnobTipItemEQ::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, address);
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#CATEGORY"))) {
        address.replace(QLatin1String("#CATEGORY"), QString::number(ChInfo().getCategory()));
    }
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#BAND"))) {
        address.replace(QLatin1String("#BAND"), QLatin1String(kBandNodes[getBandSelect()]));
    }
    return false;
}

unsigned int Widget_KnobTipItemEQ::updateSubParameter()
{
    if (UIWidgets::PAButton* button = getSubParameterButton()) {
        button->setTitle(QLatin1String(kBandNames[getBandSelect()]));
        // Visibility follows the subclass's answer, so the band name disappears where the selected
        // band has no meaning for the tip.
        button->setVisible(isAvailableSelectedBand());
        button->update();
    }
    return 0;
}

bool Widget_KnobTipItemEQ::isAvailable() const
{
    return ChInfo().hasEQModule();
}

// Applies isAvailable to the display only. Ticks are not blocked here; the tick handlers ask again
// and explain a refusal with a warning.
unsigned int Widget_KnobTipItemEQ::updateEnabled()
{
    const bool available = isAvailable();
    if (UIWidgets::PALabel* label = getMainParameterLabel()) {
        label->setVisible(available);
    }
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        slider->setEnabled(available);
        slider->setKnobEnable(available);
    }
    return 0;
}

// The button is set before the enabled state; both calls are virtual in effect through
// isAvailable, so this runs after construction, when the subclass's answers are in force.
unsigned int Widget_KnobTipItemEQ::initialize()
{
    (void)updateSubParameter();
    return updateEnabled();
}

unsigned Widget_KnobTipItemEQ::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    if (index == PRM_BAND) {
        // Another band: every "#BAND" address points elsewhere.
        (void)refreshAddress(true);
    }
    // Covers the selected channel, band, one-knob switch, band type and mode. PRM_MAIN is left
    // out, so a subclass that depends on the main value handles it itself.
    if (index >= PRM_SELECTED_CH && index <= PRM_MODE) {
        (void)updateSubParameter();
        (void)updateEnabled();
    }
    return result;
}

bool Widget_KnobTipItemEQ::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    // One-knob is tested before availability, so while it is on the tick is refused even where
    // isAvailable would allow it. Subclasses with an exception to this need guardedTick.
    if (isOneKnobOn()) {
        (void)WMSG::requestWarningMessage("WMID_ONEKNOB_ENABLED");
        return true;
    }
    if (isAvailable()) {
        return baseTick(event);
    }
    (void)WMSG::requestWarningMessage("WMID_UNAVAILABLE_KNOB");
    return true;
}

// Leaves the decision on one-knob to isAvailable, so a tip that stays usable while one-knob is on
// still gets its tick. The module is tested first to keep the two refusals apart: a channel
// without an equaliser gets the general warning and not the one about one-knob.
bool Widget_KnobTipItemEQ::guardedTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    if (!ChInfo().hasEQModule()) {
        (void)WMSG::requestWarningMessage("WMID_UNAVAILABLE_KNOB");
        return true;
    }
    if (isAvailable()) {
        return baseTick(event);
    }
    (void)WMSG::requestWarningMessage("WMID_ONEKNOB_ENABLED");
    return true;
}

// ---- frequency ----

Widget_KnobTipItemEQFrequency::Widget_KnobTipItemEQFrequency(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItemEQ(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemEQFrequency"));
}

// With one-knob off the frequency can be turned for whichever band is selected. With it on, only
// the HPF in Intensity mode is left: band 0 passes, band 2 does not.
bool Widget_KnobTipItemEQFrequency::isAvailable() const
{
    return ChInfo().hasEQModule() && (!isOneKnobOn() || (isOneKnobIntensity() && getBandSelect() == kBandHPF));
}

bool Widget_KnobTipItemEQFrequency::isAvailableSelectedBand() const
{
    return isAvailable() && !(isEnaleHPFOnly() && getBandSelect() != kBandHPF);
}

// ---- Q ----

Widget_KnobTipItemEQQ::Widget_KnobTipItemEQQ(QWidget* parent, unsigned int knob) : Widget_KnobTipItemEQ(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemEQQ"));
}

// Q needs a band that is neither HPF nor LPF, one-knob off and band type 0. A low band switched to
// type 2, the shelf, therefore loses its Q.
bool Widget_KnobTipItemEQQ::isAvailable() const
{
    const unsigned int band = getBandSelect();
    return ChInfo().hasEQModule() && band != kBandHPF && band != kBandLPF && !isOneKnobOn() && getBandType() == 0;
}

// ---- one-knob or gain ----

Widget_KnobTipItemEQOneKnobGain::Widget_KnobTipItemEQOneKnobGain(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItemEQ(parent, knob), m_LabelMode(false)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemEQOneKnobGain"));
}

// With one-knob on, the main parameter is the depth, which belongs to no single band, so the band
// button is hidden.
bool Widget_KnobTipItemEQOneKnobGain::isAvailableSelectedBand() const
{
    return isAvailable() && !isOneKnobOn();
}

unsigned int Widget_KnobTipItemEQOneKnobGain::initialize()
{
    (void)Widget_KnobTipItemEQ::initialize();
    return updateMainParameter();
}

// Chooses title, icon and address from the current state. One-knob is tested first and overrides
// the band. Filters have no gain to turn, so their on/off switch takes its place: band 2 with type
// 2 leads to "BandL:0/HPFOn:0", and band 0 to "HPF:0/On:0". The label mode is set last, because it
// reads the value bound by setMainParameter.
unsigned int Widget_KnobTipItemEQOneKnobGain::updateMainParameter()
{
    const unsigned int band = getBandSelect();
    const bool shelf = getBandType() == kTypeShelfFilter;
    QString title = QStringLiteral("EQ Gain");
    QString icon = QStringLiteral("_EQ_g");
    QString parameter = QStringLiteral("#SEL_CH/PEQ:0/Bank:0/#BAND/Gain:0");
    bool labelMode = false;
    if (isOneKnobOn()) {
        // The one-knob EQ has its depth in place of the band's gain.
        title = QStringLiteral("EQ 1-knob");
        icon = QStringLiteral("_1knob");
        parameter = QStringLiteral("#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Depth:0");
    } else if (band == kBandHPF || band == kBandLPF) {
        parameter = QStringLiteral("#SEL_CH/PEQ:0/Bank:0/#BAND/On:0");
        labelMode = true;
    } else if (band == kBandLow && shelf) {
        parameter = QStringLiteral("#SEL_CH/PEQ:0/Bank:0/#BAND/HPFOn:0");
        labelMode = true;
    } else if (band == kBandHigh && shelf) {
        parameter = QStringLiteral("#SEL_CH/PEQ:0/Bank:0/#BAND/LPFOn:0");
        labelMode = true;
    }
    (void)setTitle(title);
    (void)setIcon(QLatin1String(kIcon) + icon);
    (void)setMainParameter(parameter);
    (void)refreshAddress(true);
    return setMainLableMode(labelMode);
}

// In label mode the value label is cut off from the model and shows a fixed text. Leaving the mode
// hands the label back to the model and enables it again, since an off switch may have left it
// disabled.
unsigned int Widget_KnobTipItemEQOneKnobGain::setMainLableMode(bool on)
{
    UIWidgets::PALabel* label = getMainParameterLabel();
    if (label == nullptr) {
        return 0;
    }
    m_LabelMode = on;
    label->setUseModel(!on);
    if (on) {
        return updateMainLable();
    }
    label->setEnabled(true);
    label->update();
    return 0;
}

// The text stays "ON" for both states; the label's enabled look tells them apart. Outside label
// mode, or with nothing bound, the label is not touched.
unsigned int Widget_KnobTipItemEQOneKnobGain::updateMainLable()
{
    UIWidgets::PALabel* label = getMainParameterLabel();
    if (!m_LabelMode || label == nullptr || modelData(PRM_MAIN) == nullptr) {
        return 0;
    }
    label->setTitle(QStringLiteral("ON"));
    label->setEnabled(modelValueUInt(PRM_MAIN) != 0);
    label->update();
    return 0;
}

unsigned Widget_KnobTipItemEQOneKnobGain::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItemEQ::modelValueChanged(index, data);
    // A new main value only affects the fixed label. The other values listed can change which
    // parameter is shown at all, so the binding is built anew. The mode is not among them, as
    // updateMainParameter does not read it.
    if (index == PRM_MAIN) {
        (void)updateMainLable();
    } else if (index >= PRM_SELECTED_CH && index <= PRM_BAND_TYPE) {
        (void)updateMainParameter();
    }
    return result;
}

// ---- band select ----

Widget_KnobTipItemEQSelectBand::Widget_KnobTipItemEQSelectBand(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItemEQ(parent, knob), m_Expression(nullptr)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemEQSelectBand"));
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Mode:0"), PRM_MODE, true);
}

Widget_KnobTipItemEQSelectBand::~Widget_KnobTipItemEQSelectBand()
{
    // The slider lets go of the expression before it goes.
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        if (slider->bindingCount() > 0) {
            (void)slider->setExpression(nullptr, 0, false);
        }
    }
    delete m_Expression;
}

// With one-knob off, the category must offer at least one band. With it on, only an input channel
// in Intensity mode qualifies, where the choice is reduced to the HPF.
bool Widget_KnobTipItemEQSelectBand::isAvailable() const
{
    if (!ChInfo().hasEQModule()) {
        return false;
    }
    if (!isOneKnobOn()) {
        const int category = ChInfo().getCategory();
        return category >= 0 && category < TavrinChInfo::CHCAT_NUM && kBandLists[category].count != 0;
    }
    return isInputChannel(ChInfo()) && isOneKnobIntensity();
}

bool Widget_KnobTipItemEQSelectBand::isAvailableSelectedBand() const
{
    return isAvailable() && !(isEnaleHPFOnly() && getBandSelect() != kBandHPF);
}

// The slider and its handle can differ: with one-knob in Intensity mode and band 3 still stored,
// the slider is enabled but its handle is not. Unlike the base this leaves the value label alone,
// so the label hidden by updateSelChInfo stays hidden.
unsigned int Widget_KnobTipItemEQSelectBand::updateEnabled()
{
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        slider->setEnabled(isAvailable());
        slider->setKnobEnable(isAvailableSelectedBand());
    }
    return 0;
}

unsigned int Widget_KnobTipItemEQSelectBand::initialize()
{
    (void)Widget_KnobTipItemEQ::initialize();
    return updateSelChInfo();
}

// Gives the slider an expression built from the bands that can be chosen now. Nothing changes
// while the tip is unavailable or the slider has no binding to attach it to.
unsigned int Widget_KnobTipItemEQSelectBand::updateSelChInfo()
{
    UIWidgets::PASlider2* slider = getMainParameterSlider();
    if (slider != nullptr && isAvailable() && slider->bindingCount() > 0) {
        const short* bands = kHPFOnly;
        unsigned int count = 1;
        if (!isEnaleHPFOnly()) {
            // The category needs no range check here. Being available without the HPF-only state
            // implies that one-knob is off, and on that path isAvailable has already checked the
            // category.
            const BandList& list = kBandLists[ChInfo().getCategory()];
            bands = list.bands;
            count = list.count;
        }
        if (count != 0) {
            // The knob walks only the bands that apply now.
            Expression::EQBandExpression* made = new (std::nothrow) Expression::EQBandExpression(bands, count);
            (void)slider->setExpression(made, 0, true);
            // The old expression is deleted only after the slider has taken the new one, so the
            // slider never holds a deleted pointer. This item keeps ownership through
            // m_Expression.
            delete m_Expression;
            m_Expression = made;
        }
    }
    if (UIWidgets::PALabel* label = getMainParameterLabel()) {
        label->hide();
    }
    return 0;
}

unsigned Widget_KnobTipItemEQSelectBand::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItemEQ::modelValueChanged(index, data);
    // The base skips PRM_MAIN in its updates, so the refresh and both updates are done here. The
    // other three values decide which band list applies, so they rebuild the expression; a change
    // of band or band type does not.
    if (index == PRM_MAIN) {
        (void)refreshAddress(true);
        (void)updateSubParameter();
        (void)updateEnabled();
    } else if (index == PRM_SELECTED_CH || index == PRM_ONE_KNOB || index == PRM_MODE) {
        (void)updateSelChInfo();
    }
    return result;
}

}  // namespace TAVRIN
