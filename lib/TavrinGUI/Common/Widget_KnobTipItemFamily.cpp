/*
 * These knob tips adapt a plain tip item to parameters whose address or availability depends on
 * the channel or console state. Constructors register the extra parameters a tip watches,
 * modelValueChanged reacts to them by index, and evaluateParameterAddress turns marks such as
 * #INPUT_GAIN or #BANK into real paths. Where a knob can be blocked, panelEncoderTick checks the
 * same state before handing the turn to the base class. Port lookups are shared by all input-gain
 * tips and must be installed before their head-amp addresses can be resolved.
 */
#include "TavrinGUI/Common/Widget_KnobTipItemFamily.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// A patch value of 1 lies between these two and has no head amp behind it, so the input-gain tip
// then works on the channel's own input gain.
const unsigned int kPatchBuiltIn = 0;
const unsigned int kPatchSlot = 2;

// Until setPortLookups installs them, both pointers are null and the helpers below report port -1,
// which getInputPortMMSAddress turns into an empty address.
Widget_KnobTipItemInputGain::PortLookup g_BuiltInPort = nullptr;
Widget_KnobTipItemInputGain::PortLookup g_SlotPort = nullptr;

int builtInPort(int category, int id)
{
    return g_BuiltInPort != nullptr ? g_BuiltInPort(category, id) : -1;
}

int slotPort(int category, int id)
{
    return g_SlotPort != nullptr ? g_SlotPort(category, id) : -1;
}

QString channelAddress(const TavrinChInfo& chInfo)
{
    return QString::fromStdString(chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
}

// The first two stereo inputs have head amps of their own on a slot.
bool isStereoInputWithHeadAmp(const TavrinChInfo& chInfo)
{
    return chInfo.getCategory() == TavrinChInfo::CHCAT_ST_IN && chInfo.getId() >= 0 && chInfo.getId() <= 1;
}

}  // namespace

// ---- input gain ----

void Widget_KnobTipItemInputGain::setPortLookups(PortLookup builtIn, PortLookup slot)
{
    // Installing lookups only stores them. Tips that already exist keep their resolved addresses
    // until something refreshes them.
    g_BuiltInPort = builtIn;
    g_SlotPort = slot;
}

Widget_KnobTipItemInputGain::Widget_KnobTipItemInputGain(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItem(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemInputGain"));
    // The indexes given here are the contract with the rest of the class: 2 is the patch select, 3
    // the head-amp control switch and 4 the head-amp enable of the channel's slot port.
    setParameterName(QStringLiteral("#SEL_CH/Patch:0/Select:0"), 2, true);
    setParameterName(QStringLiteral("/Setup/HAControl:0/On:0"), 3, true);
    setParameterName(QStringLiteral("/Status/Slot:0/#INPUTPORT/HeadAmp:0/Enable:0"), 4, true);
}

// Missing data counts as built-in, and values above 2 are treated as the slot, so the result is 0,
// 1 or 2.
unsigned int Widget_KnobTipItemInputGain::patchSelect() const
{
    const unsigned int patch = modelData(2) != nullptr ? modelValueUInt(2) : 0u;
    return patch > kPatchSlot ? kPatchSlot : patch;
}

// Decides whether the knob turns a head amp or the channel's input gain. Built-in inputs are
// analog except for stereo inputs. On the slot, the first two stereo inputs are analog outright,
// and other channels are analog unless the head-amp enable is known to be 0; missing data counts
// as enabled.
bool Widget_KnobTipItemInputGain::isAnalogSrc() const
{
    switch (patchSelect()) {
    case kPatchBuiltIn:
        return ChInfo().getCategory() != TavrinChInfo::CHCAT_ST_IN;
    case kPatchSlot:
        if (isStereoInputWithHeadAmp(ChInfo())) {
            return true;
        }
        return !(modelData(4) != nullptr && modelValueUInt(4) == 0);
    default:
        return false;
    }
}

bool Widget_KnobTipItemInputGain::isEnabled48V_AGain() const
{
    // Refuses in one case: a slot head amp, other than those of the first two stereo inputs, while
    // head-amp control is known to be off. Missing data does not block the knob.
    return !(patchSelect() == kPatchSlot && !isStereoInputWithHeadAmp(ChInfo()) && modelData(3) != nullptr &&
             modelValueUInt(3) == 0);
}

bool Widget_KnobTipItemInputGain::isAvailable() const
{
    // A source without a head amp is not affected by head-amp control, since its gain belongs to
    // the channel. A slot channel with head-amp enable 1 and control 0 is analog and therefore
    // unavailable.
    return isAnalogSrc() ? isEnabled48V_AGain() : true;
}

// Returns an empty string when the patch is neither built-in nor slot, or when the lookup gives a
// negative port. Callers must test for this before appending to the path.
QString Widget_KnobTipItemInputGain::getInputPortMMSAddress(const TavrinChInfo& chInfo, unsigned int patch)
{
    if (patch == kPatchBuiltIn) {
        const int port = builtInPort(chInfo.getCategory(), chInfo.getId());
        return port >= 0 ? QStringLiteral("/Processing/BuiltIn:0/InputPort:%1").arg(port) : QString();
    }
    if (patch == kPatchSlot) {
        const int port = slotPort(chInfo.getCategory(), chInfo.getId());
        return port >= 0 ? QStringLiteral("/Processing/Slot:0/InputPort:%1").arg(port) : QString();
    }
    return QString();
}

// The base class goes first and its result is ignored; the marks special to this tip are then
// looked for in what it left. With an invalid channel the address stays as the base class left it.
bool Widget_KnobTipItemInputGain::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, address);
    if (!ChInfo().isValid()) {
        return false;
    }
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#INPUT_GAIN"))) {
        if (isAnalogSrc()) {
            // With a built-in patch and port 3, the result is
            // /Processing/BuiltIn:0/InputPort:3/HeadAmp:0/Gain:0. If there is no port, the address
            // is left alone.
            const QString port = getInputPortMMSAddress(ChInfo(), patchSelect());
            if (!port.isEmpty()) {
                address = port + QStringLiteral("/HeadAmp:0/Gain:0");
            }
        } else if (!channelAddress(ChInfo()).isEmpty()) {
            address = channelAddress(ChInfo()) + QStringLiteral("/Input:0/Gain:0");
        }
    } else if (TavrinGUIHelper::hasMark(address, QLatin1String("#INPUTPORT"))) {
        // This mark comes from parameter 4. It is filled from the slot lookup whatever the patch
        // select says, because isAnalogSrc reads that parameter to judge a slot source.
        address.replace(QLatin1String("#INPUTPORT"),
                        QStringLiteral("InputPort:%1").arg(slotPort(ChInfo().getCategory(), ChInfo().getId())));
    }
    return false;
}

// Hides the value and disables the slider together, so an unavailable gain shows no number. Either
// widget may be absent.
unsigned int Widget_KnobTipItemInputGain::updateEnabled()
{
    const bool available = isAvailable();
    if (UIWidgets::PALabel* label = getMainParameterLabel()) {
        label->setVisible(available);
    }
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        slider->setEnabled(available);
    }
    return 0;
}

unsigned Widget_KnobTipItemInputGain::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    // The patch select and the head-amp enable feed isAnalogSrc, so a change can move the gain
    // between a head amp and the channel. The address is therefore resolved again before the label
    // and slider are updated.
    if (index == 1 || index == 2 || index == 4) {
        (void)refreshAddress(true);
        (void)updateEnabled();
    }
    return result;
}

bool Widget_KnobTipItemInputGain::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    // Events for other knobs are dropped before the availability test; otherwise turning a
    // neighbouring knob could raise this tip's warning.
    if (event == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    if (isAvailable()) {
        return Widget_KnobTipItem::panelEncoderTick(event);
    }
    (void)WMSG::requestWarningMessage("WMID_UNAVAILABLE_KNOB");
    return true;
}

// ---- digital gain ----

Widget_KnobTipItemDigitalGain::Widget_KnobTipItemDigitalGain(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItem(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemDigitalGain"));
}

// Unlike the input-gain tip, this one ignores the patch and goes straight to the channel's input
// gain, the same path that tip uses for a source without a head amp. An invalid channel or an
// empty channel address leaves the mark unreplaced.
bool Widget_KnobTipItemDigitalGain::evaluateParameterAddress(const UIWidgets::PAWidget& widget,
                                                             QString& address) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, address);
    if (ChInfo().isValid() && TavrinGUIHelper::hasMark(address, QLatin1String("#DIGITAL_GAIN")) &&
        !channelAddress(ChInfo()).isEmpty()) {
        address = channelAddress(ChInfo()) + QStringLiteral("/Input:0/Gain:0");
    }
    return false;
}

// ---- HPF ----

Widget_KnobTipItemHPF::Widget_KnobTipItemHPF(QWidget* parent, unsigned int knob) : Widget_KnobTipItem(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemHPF"));
    // Index 2 drives the look of the label, while 3 and 4 are read when the knob is turned.
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/HPF:0/On:0"), 2, true);
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/OneKnob:0/On:0"), 3, true);
    setParameterName(QStringLiteral("#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Mode:0"), 4, true);
}

// Greys the frequency while the filter is off, without stopping the knob from turning. If the
// label or the on/off data is missing, the label keeps its present look.
unsigned int Widget_KnobTipItemHPF::updateMainLable()
{
    UIWidgets::PALabel* label = getMainParameterLabel();
    if (label == nullptr || modelData(2) == nullptr) {
        return 0;
    }
    label->setEnabled(modelValueUInt(2) != 0);
    return 0;
}

bool Widget_KnobTipItemHPF::isOneKnobOn() const
{
    return modelData(3) != nullptr && modelValueUInt(3) != 0;
}

bool Widget_KnobTipItemHPF::isOneKnobIntensity() const
{
    return isModelText(4, "Intensity");
}

unsigned Widget_KnobTipItemHPF::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    if (index == 1 || index == 2) {
        (void)updateMainLable();
    }
    return result;
}

bool Widget_KnobTipItemHPF::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    // A one-knob EQ that is on owns the filter frequency, except in Intensity mode, where manual
    // turns still pass. With one-knob on in another mode, the turn is used up by the warning and
    // the value stays put.
    if (isOneKnobOn() && !isOneKnobIntensity()) {
        (void)WMSG::requestWarningMessage("WMID_ONEKNOB_ENABLED");
        return true;
    }
    return Widget_KnobTipItem::panelEncoderTick(event);
}

// ---- module-gated tips ----

Widget_KnobTipItemModuleGated::Widget_KnobTipItemModuleGated(QWidget* parent, unsigned int knob, ModuleTest test)
    : Widget_KnobTipItem(parent, knob), m_Test(test)
{
}

// The test is a pointer to a TavrinChInfo member, called on the tip's current channel, so the
// answer follows the channel. The comparison must come before the base class can rewrite the
// address, as it matches the unresolved path. Just the main parameter is gated: other parameters
// resolve normally, as does everything while the main parameter is empty.
bool Widget_KnobTipItemModuleGated::evaluateParameterAddress(const UIWidgets::PAWidget& widget,
                                                             QString& address) const
{
    // Without the module the tip has nothing to show or turn.
    if (!mainParameter().isEmpty() && address == mainParameter() && !(ChInfo().*m_Test)()) {
        address.clear();
        return true;
    }
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, address);
    return false;
}

Widget_KnobTipItemGate::Widget_KnobTipItemGate(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItemModuleGated(parent, knob, &TavrinChInfo::hasGateModule)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemGate"));
}

Widget_KnobTipItemCompOneKnobThresh::Widget_KnobTipItemCompOneKnobThresh(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItemModuleGated(parent, knob, &TavrinChInfo::hasCompModule)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemCompOneKnobThresh"));
    setParameterName(QStringLiteral("#SEL_CH/Comp:0/Bank:0/OneKnob:0/On:0"), 2, true);
}

// Switches the tip between two parameters. One-knob on gives "Comp" and the Depth path; off, or no
// data yet, gives "Comp Thr" and the Threshold path. The main parameter is set before the refresh
// so that the new path is the one resolved, and the module test compares against it too.
unsigned int Widget_KnobTipItemCompOneKnobThresh::updateMainParameter()
{
    const bool oneKnob = modelData(2) != nullptr && modelValueUInt(2) != 0;
    (void)setTitle(oneKnob ? QStringLiteral("Comp") : QStringLiteral("Comp Thr"));
    (void)setIcon(QLatin1String(kIcon) + (oneKnob ? QStringLiteral("_1knob") : QStringLiteral("_threshold")));
    (void)setMainParameter(oneKnob ? QStringLiteral("#SEL_CH/Comp:0/Bank:0/OneKnob:0/Depth:0")
                                   : QStringLiteral("#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0"));
    return refreshAddress(true);
}

unsigned Widget_KnobTipItemCompOneKnobThresh::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    if (index == 1 || index == 2) {
        (void)updateMainParameter();
    }
    return result;
}

Widget_KnobTipItemAutoMixerWeight::Widget_KnobTipItemAutoMixerWeight(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItemModuleGated(parent, knob, &TavrinChInfo::hasAutoMixer)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemAutoMixerWeight"));
    if (UIWidgets::PALabel* title = getTitleLabel()) {
        title->setTitleFontId(10);
    }
}

// ---- brightness ----

Widget_KnobTipItemBrightness::Widget_KnobTipItemBrightness(QWidget* parent, unsigned int knob, const QString& target)
    : Widget_KnobTipItem(parent, knob), m_Target(target)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemBrightness"));
    setParameterName(QStringLiteral("/StaticSetup/Brightness:0/Select:0"), 2, true);
}

bool Widget_KnobTipItemBrightness::evaluateParameterAddress(const UIWidgets::PAWidget& widget,
                                                            QString& address) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, address);
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#BANK"))) {
        // The bank is read afresh on each evaluation, and unreadable data means bank 0. With
        // Select at 1, the panel path becomes /StaticSetup/Brightness:0/Bank:1/PanelBrightness:0.
        ModelFramework::TempModelData select;
        (void)modelData(select, QStringLiteral("/StaticSetup/Brightness:0/Select:0"));
        const unsigned int bank = select.isValid() ? select.value(false, nullptr, nullptr).toUInt32() : 0u;
        address.replace(QLatin1String("#BANK"), QStringLiteral("Bank:%1").arg(bank));
    }
    return true;
}

unsigned Widget_KnobTipItemBrightness::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    // The selected bank is part of the resolved address, so without this refresh the knob would go
    // on changing the previous bank.
    if (index == 2) {
        (void)refreshAddress(true);
    }
    return result;
}

// The factory asks this right after construction and swaps a refused item for an unassigned one.
// The target strings must match the table's parameter column exactly, or the rack would offer
// these two knobs.
bool Widget_KnobTipItemBrightness::isValid() const
{
    // The rack has no channel names or colours to light.
    const bool rack = TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK;
    return !(rack && (m_Target == QLatin1String("CH NAME") || m_Target == QLatin1String("CH COLOR")));
}

}  // namespace TAVRIN
