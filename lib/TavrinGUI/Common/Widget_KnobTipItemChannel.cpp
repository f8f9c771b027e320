/*
 * Derives four knob tips from Widget_KnobTipItem that differ in how a channel becomes a model
 * address. The level tip prepares two concrete addresses and switches slider and label between
 * them; the pan and send tips replace a mark of their own in evaluateParameterAddress; the
 * stepping tip hides its slider and writes the selected channel itself. Level and pan also watch
 * one extra value at binding index 2, which decides the address to use. Their modelValueChanged
 * and evaluateParameterAddress overrides call the base first, because it updates ChInfo() and
 * replaces "#SEL_CH" before the derived code goes on.
 */
#include "TavrinGUI/Common/Widget_KnobTipItemChannel.h"

#include <QCoreApplication>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

namespace {

QString address(const TavrinChInfo& chInfo, int style)
{
    return QString::fromStdString(chInfo.toString(style));
}

// A channel from the decimal text of its packed form.
TavrinChInfo channelOf(const QString& text)
{
    // QString::toInt gives 0 for empty or non-decimal text, so such text becomes the channel
    // packed as 0 and not an error. Callers for which empty text has a meaning of its own must
    // test for it first.
    return TavrinChInfo(static_cast<unsigned int>(text.toInt()));
}

// Guards table lookups and bit shifts by category, since a channel built from -1 or from foreign
// data may carry a category outside the table.
bool inRange(int category)
{
    return category >= 0 && category < TavrinChInfo::CHCAT_NUM;
}

}  // namespace

// ---- channel level ----

Widget_KnobTipItemCHLevel::Widget_KnobTipItemCHLevel(QWidget* parent, unsigned int knob, const QString& channel)
    : Widget_KnobTipItem(parent, knob), m_FadingBound(false)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemCHLevel"));
    // Empty text leaves the channel unset here; the item then gets one when setUseSelCh(true) is
    // called.
    if (!channel.isEmpty()) {
        (void)setChInfo(channelOf(channel));
    }
    // Index 2 tells whether a fade is running on this channel. Its mark is replaced in
    // evaluateParameterAddress, so the binding moves along with the channel.
    setParameterName(QStringLiteral("/ConsoleStatus/Fading:0/#FADER_SEL_CH/On:0"), 2, true);
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        connect(slider, &UIWidgets::PASlider2::positionChanged, this,
                &Widget_KnobTipItemCHLevel::delegatePositionChanged);
    }
}

// Works out both candidate addresses from ChInfo() without binding either;
// refreshFaderLevelAddress must follow to make the choice take effect. The monitor category has
// one fixed level address and no fading counterpart, hence the cleared text.
unsigned int Widget_KnobTipItemCHLevel::updateFaderLevelAddress()
{
    if (ChInfo().getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        m_FaderLevel = QStringLiteral("/Setup/Monitor:0/Level:0/Level:0");
        m_FadingLevel.clear();
    } else {
        m_FaderLevel = address(ChInfo(), TavrinChInfo::STR_ADDRESS_WITH_ROOT) + QStringLiteral("/Fader:0/Level:0");
        m_FadingLevel = QStringLiteral("/ConsoleStatus/Fading:0/") + address(ChInfo(), TavrinChInfo::STR_ADDRESS) +
                        QStringLiteral("/Level:0");
    }
    return 0;
}

// Chooses between the two prepared addresses and rebinds slider and label together, so the number
// shown is always the one the knob turns. The flag is reset first and set only on the fading path,
// which keeps it in step with the binding. The monitor category is excluded because its fading
// address is empty.
unsigned int Widget_KnobTipItemCHLevel::refreshFaderLevelAddress()
{
    m_FadingBound = false;
    QString level = m_FaderLevel;
    if (ChInfo().getCategory() != TavrinChInfo::CHCAT_MONITOR && modelValueBool(2)) {
        // While a scene fade runs on the channel the knob turns the fade.
        level = m_FadingLevel;
        m_FadingBound = true;
    }
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        slider->setParameterName(level, 0, true);
    }
    if (UIWidgets::PALabel* label = getMainParameterLabel()) {
        label->setParameterName(level, 0, true);
    }
    return 0;
}

// Runs when the slider moves. While the slider is bound to the fading level, the fader's own level
// would not see the turn, so the value is copied across. With the normal binding the slider
// already works on the fader level and nothing is left to do.
void Widget_KnobTipItemCHLevel::delegatePositionChanged()
{
    if (m_FadingBound) {
        (void)setModelValue(m_FaderLevel, modelValue(m_FadingLevel));
    }
}

// The fader addresses are rebuilt for either value of use, as setChInfo does not touch them. A tip
// with a fixed channel therefore also needs this call, with false, to get its level bound.
unsigned int Widget_KnobTipItemCHLevel::setUseSelCh(bool use)
{
    (void)Widget_KnobTipItem::setUseSelCh(use);
    (void)updateFaderLevelAddress();
    return refreshFaderLevelAddress();
}

// The replacement uses the address form without the root, because the mark stands in the middle of
// a path: "/ConsoleStatus/Fading:0/#FADER_SEL_CH/On:0". The base returns false to leave remaining
// marks to others; true here reports the address as finished.
bool Widget_KnobTipItemCHLevel::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& text) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, text);
    if (TavrinGUIHelper::hasMark(text, QLatin1String("#FADER_SEL_CH"))) {
        text.replace(QLatin1String("#FADER_SEL_CH"), address(ChInfo(), TavrinChInfo::STR_ADDRESS));
        return true;
    }
    return false;
}

unsigned Widget_KnobTipItemCHLevel::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    // A new selection changes both addresses, so they are rebuilt and then chosen from. A change
    // of the fading state at index 2 only changes the choice between the existing two.
    if (index == PRM_SELECTED_CH && useSelCh()) {
        (void)updateFaderLevelAddress();
        (void)refreshFaderLevelAddress();
    } else if (index == 2) {
        (void)refreshFaderLevelAddress();
    }
    return result;
}

// A tip that follows the selection stays valid whatever is selected at the moment; a fixed channel
// must exist on this product.
bool Widget_KnobTipItemCHLevel::isValid() const
{
    return useSelCh() || ChInfo().isValidForProduct();
}

// ---- pan or balance ----

Widget_KnobTipItemPan::Widget_KnobTipItemPan(QWidget* parent, unsigned int knob) : Widget_KnobTipItem(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemPan"));
    // The relation value is watched because evaluateParameterAddress needs it to decide whether an
    // aux or matrix channel has a balance.
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), 2, true);
}

// An unbound relation counts as not stereo, so the balance address of an aux or matrix channel
// appears only once the model confirms it.
bool Widget_KnobTipItemPan::isStereoCh() const
{
    return modelData(2) != nullptr && modelValueUInt(2) != 0;
}

// Replaces "#INPUT_PAN" by channel category. Input-like channels use their own pan to stereo,
// while the output channels use the balance of their output: a stereo-related aux with id 3 gives
// "/Mixing/Mix:3/Output:0/Balance:0". With an invalid channel the mark is left as it is.
bool Widget_KnobTipItemPan::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& text) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, text);
    if (!ChInfo().isValid() || !TavrinGUIHelper::hasMark(text, QLatin1String("#INPUT_PAN"))) {
        return false;
    }
    const int id = ChInfo().getId();
    QString pan;
    switch (ChInfo().getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
    case TavrinChInfo::CHCAT_GROUP:
        pan = address(ChInfo(), TavrinChInfo::STR_ADDRESS_WITH_ROOT) + QStringLiteral("/ToStereo:0/Pan:0");
        break;
    case TavrinChInfo::CHCAT_AUX:
        pan = isStereoCh() ? QStringLiteral("/Mixing/Mix:%1/Output:0/Balance:0").arg(id) : QString();
        break;
    case TavrinChInfo::CHCAT_AUX_EXT:
        pan = QStringLiteral("/Mixing/StMix:%1/Output:0/Balance:0").arg(id);
        break;
    case TavrinChInfo::CHCAT_STEREO:
        pan = QStringLiteral("/Mixing/Stereo:%1/Output:0/Balance:0").arg(id);
        break;
    case TavrinChInfo::CHCAT_MATRIX:
        pan = isStereoCh() ? QStringLiteral("/Mixing/Matrix:%1/Output:0/Balance:0").arg(id) : QString();
        break;
    default:
        break;
    }
    // The text may be empty here, for an aux or matrix channel that is not stereo or for a
    // category without a case. The mark then vanishes and no pan address takes its place.
    text.replace(QLatin1String("#INPUT_PAN"), pan);
    return false;
}

unsigned Widget_KnobTipItemPan::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_KnobTipItem::modelValueChanged(index, data);
    // The same channel can gain or lose its balance when its relation changes, so the address is
    // resolved again although the selection stayed the same.
    if (index == 2) {
        (void)refreshAddress(true);
    }
    return result;
}

// ---- send level ----

Widget_KnobTipItemSendLevel::Widget_KnobTipItemSendLevel(QWidget* parent, unsigned int knob,
                                                         const QString& destination)
    : Widget_KnobTipItem(parent, knob), m_Destination(channelOf(destination))
{
    setObjectName(QStringLiteral("Widget_KnobTipItemSendLevel"));
    (void)setDstChName();
}

bool Widget_KnobTipItemSendLevel::isValid() const
{
    // A destination the model does not have sends nowhere.
    return m_Destination.isValidForProduct();
}

// Turns the sub-parameter button into a label for the destination. An invalid destination leaves
// the button as the base set it up, which is hidden.
unsigned int Widget_KnobTipItemSendLevel::setDstChName()
{
    if (!m_Destination.isValid()) {
        return 0;
    }
    if (UIWidgets::PALabel* title = getTitleLabel()) {
        title->setTitleFontId(10);
    }
    UIWidgets::PAButton* button = getSubParameterButton();
    if (button == nullptr) {
        return 0;
    }
    button->clearStates();
    (void)button->addState(JVariant(0), 10, "#242424", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "#bebebe",
                           "#bebebe");
    QRect area = button->geometry();
    // QRect::setLeft moves only the left edge, so the button grows: from x 136 and width 39 to x
    // 117 and width 58. The shift is relative to the current geometry, so calling this again would
    // widen it further.
    area.setLeft(area.left() - 19);
    button->setGeometry(area);
    const int style = m_Destination.getCategory() == TavrinChInfo::CHCAT_AUX_EXT ? TavrinChInfo::STR_NAME_ID_WITH_SIDE
                                                                                 : TavrinChInfo::STR_NAME_ID;
    button->setTitle(address(m_Destination, style));
    button->show();
    return 0;
}

// Looks up whether the source may send to the destination and, if so, names the node. The source
// picks a row and the destination a bit: row 9 holds only 1u << 14, so category 9 can send to
// category 14 alone. Both categories are range-checked before they serve as index and shift count.
QString Widget_KnobTipItemSendLevel::sendNode(int sourceCategory, const TavrinChInfo& destination)
{
    // Which source category may send to which destination category.
    static const unsigned int kAllowed[TavrinChInfo::CHCAT_NUM] = {
        0,
        0,
        0,
        (1u << 6) | (1u << 9) | (1u << 10) | (1u << 12),
        (1u << 6) | (1u << 9) | (1u << 10) | (1u << 12),
        (1u << 6) | (1u << 9) | (1u << 10) | (1u << 12),
        (1u << 9) | (1u << 10) | (1u << 12),
        0,
        0,
        1u << 14,
        (1u << 12) | (1u << 14),
        0,
        1u << 14,
        1u << 14,
        0,
    };
    const int target = destination.getCategory();
    if (!inRange(sourceCategory) || !inRange(target) || (kAllowed[sourceCategory] & (1u << target)) == 0) {
        return QString();
    }
    const int id = destination.getId();
    switch (target) {
    case TavrinChInfo::CHCAT_FX_RTN:
        // Two neighbouring ids share one effect: ids 4 and 5 both give "ToFX:2".
        return QStringLiteral("ToFX:%1").arg(id / 2);
    case TavrinChInfo::CHCAT_AUX:
        return QStringLiteral("ToMix:%1").arg(id);
    case TavrinChInfo::CHCAT_AUX_EXT:
        return QStringLiteral("ToStMix:%1").arg(id);
    case TavrinChInfo::CHCAT_SUB:
        return QStringLiteral("ToMono:%1").arg(id);
    default:
        // Only a destination that passed the mask gets here, so adding a bit to the table for
        // another category needs its own case above, or it would be named as a matrix.
        return QStringLiteral("ToMatrix:%1").arg(id);
    }
}

bool Widget_KnobTipItemSendLevel::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& text) const
{
    (void)Widget_KnobTipItem::evaluateParameterAddress(widget, text);
    if (!TavrinGUIHelper::hasMark(text, QLatin1String("#TO_CH"))) {
        return false;
    }
    const QString node = sendNode(ChInfo().getCategory(), m_Destination);
    // A forbidden send clears the whole address, not just the mark, so no half-resolved path is
    // left to bind. True ends the resolution there.
    if (node.isEmpty()) {
        text.clear();
        return true;
    }
    text.replace(QLatin1String("#TO_CH"), node);
    return false;
}

// ---- selected channel up and down ----

Widget_KnobTipItemSelChIncDec::Widget_KnobTipItemSelChIncDec(QWidget* parent, unsigned int knob)
    : Widget_KnobTipItem(parent, knob)
{
    setObjectName(QStringLiteral("Widget_KnobTipItemSelChIncDec"));
    // This tip has no parameter of its own to show: the knob changes the selection, and the
    // channel label carries the result.
    if (UIWidgets::PALabel* label = getMainParameterLabel()) {
        label->setUseModel(false);
        label->hide();
    }
    if (UIWidgets::PASlider2* slider = getMainParameterSlider()) {
        slider->hide();
    }
}

// Writes the new channel to the model and leaves m_ChInfo alone; the item learns of it through
// modelValueChanged like any other change of selection. A delta of -3 moves down one channel, and
// zero or above moves up one. Without a valid selection the first turn picks input id 0.
bool Widget_KnobTipItemSelChIncDec::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    ModelFramework::IModelData* selected = modelData(PRM_SELECTED_CH);
    if (event == nullptr || selected == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    TavrinChInfo channel(modelValueUInt(PRM_SELECTED_CH));
    if (channel.isValid()) {
        // One channel per event, whatever the count.
        (void)(event->delta() < 0 ? channel.decId() : channel.incId());
    } else {
        channel = TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false);
    }
    (void)selected->setValue(JVariant(channel.toData()), 0);
    return true;
}

// Builds a tick from the options and sends it to this item. The knob category and index are filled
// in so that isOwnKnobEvent accepts it only when the opening knob is this item's. sendEvent
// returns after the event is handled and does not delete it, so the tick can live on the stack.
unsigned int Widget_KnobTipItemSelChIncDec::specificJobWhenOpen(const QMap<QString, QVariant>& options)
{
    const unsigned int type = options.value(QStringLiteral("_EncoderEvtType")).toUInt();
    if (type != static_cast<unsigned int>(UIWidgets::HUIEncoderEvent::EncoderTick)) {
        return 0;
    }
    // The tick that opened the pop-up already moves the selection.
    const unsigned int index = options.value(QStringLiteral("_EncoderIndex")).toUInt();
    UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(0, 0, kKnobCategory, 0, index),
                                    options.value(QStringLiteral("_EncoderDelta")).toInt(), 1, false);
    (void)QCoreApplication::sendEvent(this, &tick);
    return 0;
}

// Returns null when the system or the view's holder is missing, so callers must test the result.
UIWidgets::View* Widget_KnobTipItemSelChIncDec::getView(const QString& name)
{
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    UIWidgets::ViewHolder* holder = system != nullptr ? system->viewHolder(name) : nullptr;
    return holder != nullptr ? holder->view() : nullptr;
}

}  // namespace TAVRIN
