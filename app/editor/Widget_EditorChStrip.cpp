/*
 * Assembles one mixer strip from child widgets and ties them to a channel. buildChildren chooses
 * the children by the channel's visibility, and setChInfo removes and rebuilds them when the
 * channel changes. Addresses hold tags such as #FADER, which evaluateParameterAddress fills in
 * from the channel and the current sends-on-fader target, so the same widgets can show the main
 * fader or a send level. refreshEvent brings addresses and enabled states up to date. The cue
 * button, the blank plate and the focus frames are painted by the strip itself, through the
 * children's delegate signals.
 */
#include "Widget_EditorChStrip.h"

#include <new>

#include <QFocusEvent>
#include <QPainter>
#include <QVector>

#include "EditorInternal.h"
#include "EditorLevelExpression.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "Widget_EditorChNamePlate.h"
#include "Widget_EditorChStripSlider.h"
#include "Widget_EditorLabelTextBox.h"

namespace TAVRIN {

namespace {

// Indices of the strip's own two bindings: the target bus, and the selected channel that
// isSelectedCh compares with.
enum : unsigned int { P_STRIP_TARGET = 0, P_STRIP_SELECTED = 1 };
const char* const kTargetAddress = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";
// #CH_ELM is a tag, not part of a real address; evaluateParameterAddress puts the channel's
// address in its place.
const char* const kCueAddress = "/Volatile/Cue:0/#CH_ELM/On:0";
const char* const kTextColour = "#d8d8d8";

const char* const kValue = ":/Editor/ChStrip/Value/chstrip_bt_value";
const char* const kValueHandled = ":/Editor/ChStrip/Value/chstrip_bt_value_handled";
const char* const kValueKeyboard = ":/Editor/ChStrip/Value/chstrip_bt_value_keyboard";
const char* const kValueFocus = ":/Editor/ChStrip/Value/chstrip_value_focus";
const char* const kCueNoAssign = ":/Editor/ChStrip/Cue/chstrip_bt_cue_noassign";
const char* const kCueOff = ":/Editor/ChStrip/Cue/chstrip_bt_cue_off";
const char* const kCueOffHandled = ":/Editor/ChStrip/Cue/chstrip_bt_cue_off_handled";
const char* const kCueOn = ":/Editor/ChStrip/Cue/chstrip_bt_cue_on";
const char* const kCueOnHandled = ":/Editor/ChStrip/Cue/chstrip_bt_cue_on_handled";
const char* const kPlate = ":/Editor/ChStrip/ChPlate/chstrip_chplate_bg";
const char* const kPlateHandled = ":/Editor/ChStrip/ChPlate/chstrip_chplate_bg_handled";
const char* const kPlateNoAssign = ":/Editor/ChStrip/ChPlate/chstrip_chplate_bg_noassign";
const char* const kStripFocus = ":/Editor/ChStrip/chstrip_focus";
const char* const kSliderFocus = ":/Editor/ChStrip/Slider/chstrip_slider_focus";
const char* const kOnOff = ":/Editor/ChStrip/On/chstrip_bt_ch_off";
const char* const kOnOffHandled = ":/Editor/ChStrip/On/chstrip_bt_ch_off_handled";
const char* const kOnOn = ":/Editor/ChStrip/On/chstrip_bt_ch_on";
const char* const kOnOnHandled = ":/Editor/ChStrip/On/chstrip_bt_ch_on_handled";

// Registered with the style collection by the constructor. The ON images and the two normal plate
// images are not in this list.
const char* const kPreloaded[] = {kValue,         kValueHandled, kValueKeyboard, kCueNoAssign,
                                  kCueOff,        kCueOffHandled, kCueOn,        kCueOnHandled,
                                  kPlateNoAssign, kStripFocus,   kSliderFocus,   kValueFocus};

// The box binds to a tag rather than a fixed address, so its level follows the target bus.
const Widget_EditorLabelTextBox::LabelTextBoxData kValueBox = {
    true, 3, kTextColour, kCentred, "#FADER/Level:0", UIWidgets::PaintStateInfo::Image,
    kValue, kValueHandled, kValueKeyboard, kValueFocus};

// The ON looks, shared by every strip for the life of the process.
const QVector<UIWidgets::PaintStateInfo>& onStates()
{
    // Built on the first call; the position is the state, off first and then on.
    static const QVector<UIWidgets::PaintStateInfo> states = {
        UIWidgets::PaintStateInfo(3, kTextColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kOnOff,
                                  kOnOffHandled),
        UIWidgets::PaintStateInfo(3, kTextColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kOnOn,
                                  kOnOnHandled)};
    return states;
}

// The CUE looks the strip paints with (index 0 off, 1 on).
const UIWidgets::PaintStateInfo& cueState(int index)
{
    static const UIWidgets::PaintStateInfo states[2] = {
        UIWidgets::PaintStateInfo(3, kTextColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kCueOff,
                                  kCueOffHandled),
        UIWidgets::PaintStateInfo(3, kTextColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kCueOn,
                                  kCueOnHandled)};
    // An index other than 1 gives the off look, so the array cannot be overrun.
    return states[index == 1 ? 1 : 0];
}

} // namespace

Widget_EditorChStrip::Widget_EditorChStrip(QWidget* parent, unsigned int channel, bool fxMaster)
    : UIWidgets::PAWidget(parent), m_channel(channel), m_onButton(nullptr), m_valueBox(nullptr), m_fader(nullptr),
      m_cueButton(nullptr), m_namePlate(nullptr), m_focus(nullptr), m_fxMaster(fxMaster), m_fxReturnTarget(false),
      m_mmsFactor(0), m_focusPulse(1000)
{
    UIWidgets::StyleCollection& style = UIWidgets::StyleCollection::getInstance();
    for (const char* image : kPreloaded) {
        (void)style.addImage(QLatin1String(image), true);
    }
    setObjectName(QStringLiteral("Widget_EditorChStrip"));
    setParameterName(QLatin1String(kTargetAddress), P_STRIP_TARGET, true);
    setParameterName(QLatin1String(kSelectedChAddress), P_STRIP_SELECTED, true);
    // Each tick of the pulse repaints the overlay, where the focus frames are drawn. The check is
    // needed because a hidden strip has no overlay.
    connect(&m_focusPulse, &QTimeLine::valueChanged, this, [this](qreal) {
        if (m_focus != nullptr) {
            m_focus->update();
        }
    });
    buildChildren();
}

// Used by the constructor and again by setChInfo, which must call removeChildren first or the old
// widgets would remain beside the new ones. Each allocation may fail and leave null, so the rest
// of the class tests the pointers before use. Positions are those of a strip kHeight high;
// placeChildren adapts them to other heights.
void Widget_EditorChStrip::buildChildren()
{
    const bool visible = isVisibleCh(m_channel);

    m_onButton = new (std::nothrow)
        Widget_FaderOnButton(this, m_channel, onStates(), Widget_FaderOnButton::BehaviorSendsOnFader, 300);
    if (m_onButton != nullptr) {
        m_onButton->setObjectName(QStringLiteral("ChStripOn"));
        m_onButton->setGeometry(0, 0, kWidth, 27);
    }
    m_valueBox = new (std::nothrow) Widget_EditorLabelTextBox(this);
    if (m_valueBox != nullptr) {
        m_valueBox->setObjectName(QStringLiteral("ChStripLabelFaderVal"));
        m_valueBox->setGeometry(0, 27, kWidth, 27);
        (void)m_valueBox->setData(kValueBox);
        (void)m_valueBox->attachLineEditExpression(&Expression::EditorLevelExpression::shared());
        connect(m_valueBox, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_EditorChStrip::childWidgetFocusEvent);
    }
    m_fader = new (std::nothrow) Widget_EditorChStripSlider(this, m_channel, m_fxMaster);
    if (m_fader != nullptr) {
        m_fader->setObjectName(QStringLiteral("ChStripFader"));
        m_fader->setGeometry(0, 54, kWidth, 82);
        connect(m_fader, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_EditorChStrip::childWidgetFocusEvent);
    }
    m_cueButton = new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Toggle, QString(), 300);
    if (m_cueButton != nullptr) {
        m_cueButton->setObjectName(QStringLiteral("ChStripCue"));
        m_cueButton->setGeometry(0, 138, kWidth, 27);
        // On a hidden strip the cue button still exists to fill its place, but it has no address
        // and no states.
        if (visible) {
            m_cueButton->setParameterName(QLatin1String(kCueAddress), 0, true);
            (void)m_cueButton->addState(JVariant(0), 3, kTextColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                        kCueOff, kCueOffHandled);
            (void)m_cueButton->addState(JVariant(1), 3, kTextColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                        kCueOn, kCueOnHandled);
        }
        // Connected in both cases, because the strip also paints the unassigned picture of a
        // hidden channel.
        connect(m_cueButton, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_EditorChStrip::paintButtonChCueEvent);
    }
    UIWidgets::PAWidget* plate = nullptr;
    if (visible) {
        m_namePlate = new (std::nothrow) Widget_EditorChNamePlate(this, m_channel, Widget_EditorChNamePlate::TypeChStrip, 300);
        if (m_namePlate != nullptr) {
            (void)m_namePlate->addState(JVariant(0), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                        kPlate, kPlateHandled);
            connect(m_namePlate, &UIWidgets::PAButton::released, this, &Widget_EditorChStrip::releaseEditorChNamePlate);
        }
        plate = m_namePlate;
    } else {
        plate = new (std::nothrow) UIWidgets::PABase(this);
    }
    if (plate != nullptr) {
        // Both kinds of plate share this name, and builtChildren and placeChildren find the plate
        // by it.
        plate->setObjectName(QStringLiteral("ChStripNamePlate"));
        plate->setGeometry(0, 165, kWidth, 45);
        connect(plate, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_EditorChStrip::paintChNamePlateBlankEvent);
    }
    if (visible) {
        // Created last so that it lies above its siblings; the frames have to appear over the
        // value box and the fader.
        m_focus = new (std::nothrow) UIWidgets::PABase(this);
        if (m_focus != nullptr) {
            m_focus->setObjectName(QStringLiteral("ChStripFocus"));
            m_focus->setGeometry(0, 0, kWidth, kHeight);
            m_focus->setOpaquePaint(false);
            // The overlay covers the whole strip and would otherwise take the clicks meant for the
            // widgets below.
            m_focus->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            connect(m_focus, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_EditorChStrip::paintFocusEvent);
        }
        // One cycle lasts two seconds with a tick every 100 ms, about 20 repaints. A loop count of
        // 0 repeats until stopped, and the sine curve runs from 0 up to 1 and back, so the cycles
        // join without a jump.
        m_focusPulse.setDuration(2000);
        m_focusPulse.setUpdateInterval(100);
        m_focusPulse.setLoopCount(0);
        m_focusPulse.setEasingCurve(QEasingCurve::SineCurve);
    }
}

// Lists the children that exist now; failed allocations and the absent overlay of a hidden strip
// are dropped as nulls.
QList<QWidget*> Widget_EditorChStrip::builtChildren() const
{
    // On a hidden strip a plain widget stands in the name plate's place.
    QWidget* plate = findChild<QWidget*>(QStringLiteral("ChStripNamePlate"), Qt::FindDirectChildrenOnly);
    QList<QWidget*> built{m_onButton, m_valueBox, m_fader, m_cueButton, plate, m_focus};
    (void)built.removeAll(nullptr);
    return built;
}

// Stops the pulse first, as it would otherwise keep looping for a focused child that is going
// away. The pointers must be cleared afterwards: buildChildren does not assign m_namePlate or
// m_focus for a hidden channel, so old values would dangle.
void Widget_EditorChStrip::removeChildren()
{
    m_focusPulse.stop();
    qDeleteAll(builtChildren());
    m_onButton = nullptr;
    m_valueBox = nullptr;
    m_fader = nullptr;
    m_cueButton = nullptr;
    m_namePlate = nullptr;
    m_focus = nullptr;
}

// The children are not deleted here; the strip is their Qt parent and destroys them with itself.
Widget_EditorChStrip::~Widget_EditorChStrip()
{
    m_focusPulse.stop();
}

bool Widget_EditorChStrip::isVisibleCh(const TavrinChInfo& channel)
{
    return Widget_EditorChStripSlider::isVisibleCh(channel);
}

unsigned int Widget_EditorChStrip::setChInfo(const TavrinChInfo& channel)
{
    // The same channel keeps its widgets and just gets the refresh at the end.
    if (channel.toData() != m_channel.toData()) {
        // Which children a strip has and what they bind follow its channel's
        // kind: they are built again as for a strip made for that channel.
        m_channel = channel;
        removeChildren();
        buildChildren();
        // buildChildren places everything for the standard height, so a taller strip needs its
        // offsets applied again.
        placeChildren();
        // Qt leaves a child hidden when it is added to a parent that is already visible, so each
        // new one is shown explicitly.
        for (QWidget* child : builtChildren()) {
            child->show();
        }
    }
    return refreshEvent();
}

// Kept for later: the factor is passed along when a click writes the selected channel.
unsigned int Widget_EditorChStrip::setMmsFactor(unsigned char factor)
{
    m_mmsFactor = factor;
    return 0;
}

unsigned int Widget_EditorChStrip::updateMeter()
{
    return m_fader != nullptr ? m_fader->updateMeter() : 0;
}

// Reads 0 while the target parameter is unbound, which the address code treats as no target, that
// is, the main fader.
SendsOnFaderTarget Widget_EditorChStrip::getSendsOnFaderTarget() const
{
    return modelData(P_STRIP_TARGET) != nullptr ? modelValueUInt(P_STRIP_TARGET) : 0;
}

bool Widget_EditorChStrip::isSelectedCh() const
{
    return modelData(P_STRIP_SELECTED) != nullptr && modelValueUInt(P_STRIP_SELECTED) == m_channel.toData();
}

// Names the element under the channel that holds the level for a target. Targets 1 to 8 give
// ToMix:0 to ToMix:7; 9 to 14 give the even numbers ToStMix:0 to ToStMix:10, so 11 gives 2 * 11 -
// 18 = 4; 15 and 16 give ToFX:0 and ToFX:1. An invalid channel or a target above 16 gives an empty
// string.
QString Widget_EditorChStrip::getSendsOnFaderChAddressElm2(const TavrinChInfo& channel, SendsOnFaderTarget target)
{
    if (!channel.isValid() || target > 16) {
        return QString();
    }
    const int category = channel.getCategory();
    // The range test relies on the order of the category enum. Channels outside it, other than
    // groups, have no sends and stay on their own fader whatever the target is.
    const bool sends = (category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_FX_RTN) ||
                       category == TavrinChInfo::CHCAT_GROUP;
    if (!sends || target == 0) {
        return QStringLiteral("Fader:0");
    }
    if (target <= 8) {
        return QStringLiteral("ToMix:%1").arg(target - 1);
    }
    if (target <= 14) {
        return QStringLiteral("ToStMix:%1").arg(2 * target - 18);
    }
    return QStringLiteral("ToFX:%1").arg(target - 15);
}

// Names the bus itself, where the method above names the send to it. Target 3 gives Mix:2 and
// target 10 gives StMix:2. For FX targets the return channels go in steps of two: 15 gives 0 and
// 16 gives 2. Target 0 gives an empty string.
QString Widget_EditorChStrip::getSendsOnFaderTargetAddress(SendsOnFaderTarget target)
{
    if (target >= 1 && target <= 8) {
        return QStringLiteral("Mix:%1").arg(target - 1);
    }
    if (target >= 9 && target <= 14) {
        return QStringLiteral("StMix:%1").arg(2 * target - 18);
    }
    if (isFxTarget(target)) {
        return QStringLiteral("FxRtnChannel:%1").arg(2 * target - 30);
    }
    return QString();
}

// Lets the base class work on the address first, then fills in the strip's tags and hands back the
// base result unchanged. For a hidden channel the tags are left as they are.
bool Widget_EditorChStrip::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool result = UIWidgets::PAWidget::evaluateParameterAddress(widget, address);
    if (!isVisibleCh(m_channel)) {
        return result;
    }
    const SendsOnFaderTarget target = getSendsOnFaderTarget();
    // Must come first, since its replacement brings in the two tags resolved next. With an input
    // channel and target 3, #FADER/Level:0 becomes /Mixing/, the channel's address, then
    // /ToMix:2/Level:0. A monitor has one fixed address without tags.
    address.replace(QStringLiteral("#FADER"), m_channel.getCategory() == TavrinChInfo::CHCAT_MONITOR
                                                  ? QStringLiteral("/Setup/Monitor:0/Level:0")
                                                  : QStringLiteral("/Mixing/#CH_ELM/#ELM2"));
    // This does not touch #SEND_CH_ELM, because there the # is followed by SEND.
    address.replace(QStringLiteral("#CH_ELM"), QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS)));
    address.replace(QStringLiteral("#ELM2"),
                    target == 0 ? QStringLiteral("Fader:0") : getSendsOnFaderChAddressElm2(m_channel, target));
    if (address.contains(QLatin1String("#SEND_CH_ELM"))) {
        const QString send = getSendsOnFaderTargetAddress(target);
        // Without a sends-on-fader target there is no send colour to show.
        if (send.isEmpty()) {
            // The whole address is emptied, not just the tag, so no half-resolved address is left.
            address.clear();
        } else {
            address.replace(QStringLiteral("#SEND_CH_ELM"), send);
        }
    }
    return result;
}

// Brings the strip in line with its channel and target; setChInfo and showEvent both end up here.
// Addresses are renewed first because the steps after it read the target and update the children.
unsigned int Widget_EditorChStrip::refreshEvent()
{
    const bool visible = isVisibleCh(m_channel);
    if (visible) {
        (void)refreshAddress(true);
    }
    // Worked out before the children are refreshed, and true just for an FX return channel while
    // the target is an FX bus.
    m_fxReturnTarget = m_channel.getCategory() == TavrinChInfo::CHCAT_FX_RTN && isFxTarget(getSendsOnFaderTarget());
    if (m_onButton != nullptr) {
        (void)m_onButton->refreshEvent();
    }
    // An edit in progress is closed first, so that typed text does not carry over to another
    // channel or target.
    if (m_valueBox != nullptr) {
        (void)m_valueBox->endEditBox();
        m_valueBox->setEnabled(true);
        m_valueBox->setUseModel(true);
        if (isSendsOnFaderFxRtnMaster()) {
            // Set after the model is switched on; in this case the box shows a fixed text as its
            // title.
            m_valueBox->setTitle(QStringLiteral("0.00"));
        }
    }
    if (m_fader != nullptr) {
        (void)m_fader->refreshEvent();
    }
    // Governs the cue button and the name plate. A monitor channel fails this test, yet its value
    // box stays enabled.
    const bool operable =
        visible && !isSendsOnFaderFxRtnMaster() && m_channel.getCategory() != TavrinChInfo::CHCAT_MONITOR;
    if (m_cueButton != nullptr) {
        m_cueButton->setEnabled(operable);
        // When not operable, the button is also cut off from its model value, not just greyed.
        m_cueButton->setUseModel(operable);
    }
    if (m_namePlate != nullptr) {
        m_namePlate->setEnabled(operable);
        (void)m_namePlate->refreshCache();
    }
    return 0;
}

// Selects this strip's channel by writing its number to the shared parameter. Hidden strips,
// monitors and the FX return master case are ignored, matching the cases in which refreshEvent
// disables the plate.
void Widget_EditorChStrip::releaseEditorChNamePlate(UIWidgets::PAButton* button)
{
    if (button == nullptr || !isVisibleCh(m_channel) || m_channel.getCategory() == TavrinChInfo::CHCAT_MONITOR ||
        isSendsOnFaderFxRtnMaster()) {
        return;
    }
    // Without a bound parameter the click has no effect. The overlay is repainted because the
    // selection frame is drawn there.
    if (ModelFramework::IModelData* selected = modelData(P_STRIP_SELECTED)) {
        (void)selected->setValue(JVariant(m_channel.toData()), m_mmsFactor);
        if (m_focus != nullptr) {
            m_focus->update();
        }
    }
}

void Widget_EditorChStrip::drawFocusImage(QPainter& painter, const QRect& rect, const char* image)
{
    painter.save();
    // Maps the pulse to an opacity between 1.0 and 0.3: value 0 gives 1.0, 0.5 gives 0.65 and 1
    // gives 0.3. The frame thus starts fully visible and never fades out completely. Saving and
    // restoring the painter keeps this opacity from affecting what is drawn next.
    painter.setOpacity((1.0 - m_focusPulse.currentValue()) * 0.7 + 0.3);
    (void)UIWidgets::DrawHelper::drawBackground(painter, rect, UIWidgets::PaintStateInfo::Image9Parts, image);
    painter.restore();
}

// Draws on the overlay: first a steady frame if the channel is selected, then the pulsing frame of
// the child that has focus.
void Widget_EditorChStrip::paintFocusEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (!isVisibleCh(m_channel) || isSendsOnFaderFxRtnMaster()) {
        return;
    }
    QPainter painter(&widget);
    if (isSelectedCh()) {
        (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                    kStripFocus);
    }
    if (m_valueBox != nullptr && m_valueBox->hasFocus()) {
        // The child's geometry can be used as it stands, because the overlay starts at the strip's
        // corner and so shares its coordinates.
        drawFocusImage(painter, m_valueBox->geometry(), kValueFocus);
    }
    if (m_fader != nullptr && m_fader->hasFocus()) {
        drawFocusImage(painter, m_fader->geometry(), kSliderFocus);
    }
}

void Widget_EditorChStrip::childWidgetFocusEvent(UIWidgets::PAWidget&, QFocusEvent& event, bool&)
{
    // The children's own focus handling never runs: the strip draws the focus.
    if (!isVisibleCh(m_channel)) {
        return;
    }
    if (event.type() == QEvent::FocusIn) {
        // Starting begins the cycle again at 0, so a newly focused child gets its frame at full
        // strength.
        m_focusPulse.start();
    } else if (event.type() == QEvent::FocusOut) {
        // With the pulse stopped no tick repaints the overlay any more, so one last update is
        // needed to erase the frame. When focus moves from the value box to the fader, the pulse
        // stops and then starts afresh.
        m_focusPulse.stop();
        if (m_focus != nullptr) {
            m_focus->update();
        }
    }
}

// Paints the button for the strip: the unassigned picture for a hidden channel, otherwise the CUE
// text over the look for its state.
void Widget_EditorChStrip::paintButtonChCueEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    const QRect area = painter.viewport();
    if (!isVisibleCh(m_channel)) {
        (void)UIWidgets::DrawHelper::drawBackground(painter, area, UIWidgets::PaintStateInfo::Image, kCueNoAssign);
        return;
    }
    // These defaults are what a monitor or FX return master strip shows: off, not held and
    // disabled, without asking the button.
    int state = 0;
    bool held = false;
    bool enabled = false;
    if (!isSendsOnFaderFxRtnMaster() && m_channel.getCategory() != TavrinChInfo::CHCAT_MONITOR &&
        m_cueButton != nullptr) {
        // A negative state counts as off; after that, a state other than 0 or 1 draws nothing.
        state = m_cueButton->currentState() < 0 ? 0 : m_cueButton->currentState();
        held = m_cueButton->isHandled();
        enabled = m_cueButton->isEnabled();
    }
    if (state != 0 && state != 1) {
        return;
    }
    // Disabled look: solid grey, with the button at 30 percent over it. The fill must come before
    // the opacity is lowered, or it would be faint as well.
    if (!enabled) {
        painter.fillRect(area, QColor(QStringLiteral("#444444")));
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawButton(painter, area, kCentred, QStringLiteral("CUE"), cueState(state), held);
}

// A usable channel reports the event as not consumed and leaves the drawing to the plate.
// Otherwise the unassigned picture is drawn here, and the flag is left as it came.
void Widget_EditorChStrip::paintChNamePlateBlankEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (isVisibleCh(m_channel) && !isSendsOnFaderFxRtnMaster()) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, painter.viewport(), UIWidgets::PaintStateInfo::Image,
                                                kPlateNoAssign);
}

unsigned Widget_EditorChStrip::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PAWidget::modelValueChanged(index, data);
    // A change of selection alters just the frame on the overlay, so the other children need no
    // repaint. Selecting another channel reaches this strip the same way and removes its frame.
    if (index == P_STRIP_SELECTED && m_focus != nullptr) {
        m_focus->update();
    }
    return result;
}

void Widget_EditorChStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The black shows in the two-pixel gap between the fader, which ends at 136, and the cue
    // button at 138.
    painter.fillRect(painter.viewport(), Qt::black);
}

void Widget_EditorChStrip::resizeEvent(QResizeEvent* event)
{
    placeChildren();
    UIWidgets::PAWidget::resizeEvent(event);
}

// Gives the difference from the standard height to the fader and moves the cue button and plate by
// the same amount. A strip 40 pixels taller gets a fader of 122, a cue button at 178 and a plate
// at 205. The ON button and the value box stay at the top.
void Widget_EditorChStrip::placeChildren()
{
    const int d = height() - kHeight;
    if (m_focus != nullptr) {
        m_focus->setGeometry(0, 0, width(), height());
    }
    if (m_fader != nullptr) {
        m_fader->setGeometry(0, 54, kWidth, 82 + d);
    }
    if (m_cueButton != nullptr) {
        m_cueButton->move(0, 138 + d);
    }
    if (QWidget* plate = findChild<QWidget*>(QStringLiteral("ChStripNamePlate"), Qt::FindDirectChildrenOnly)) {
        plate->move(0, 165 + d);
    }
}

// Refreshes before the base class handles the event, so the strip appears with the addresses and
// enabled states of the present target.
void Widget_EditorChStrip::showEvent(QShowEvent* event)
{
    (void)refreshEvent();
    UIWidgets::PAWidget::showEvent(event);
}

} // namespace TAVRIN
