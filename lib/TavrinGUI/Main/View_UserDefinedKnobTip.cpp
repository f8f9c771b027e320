/*
 * Slides a strip of knob tips up from the bottom of its layer when a user defined knob is turned
 * or a panel button is pressed, and back down after a quiet spell or a touch. Model slot 0 holds
 * the selected bank and three slots per knob hold its assignment, from which a factory builds one
 * child widget per knob. Panel events go to the widget of their knob and restart the close timer.
 * Opening and closing share one position animation: both return pending, and its finished signal
 * reports the end, so old connections are dropped before a new phase begins.
 */
#include "TavrinGUI/Main/View_UserDefinedKnobTip.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimerEvent>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_KnobTipItem.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFactory.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// The item type whose knob leaves the strip down when it is turned.
const unsigned int kIncDec = 16;
const int kItemTop = 19;
const int kItemLeft = 31;
const int kItemGap = 8;
const char* const kLayer = "LayerKnobTip";
const char* const kKnobTipBackground = ":/UDKnobTip/udkt_bg";

}  // namespace

// The slide starts with just the top pixel row inside the layer: with a top of 500 and a height of
// 100 the strip starts at y 599. The end value is left to setPopup, which must run before the
// slide is started.
View_UserDefinedKnobTip::View_UserDefinedKnobTip(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_CloseTimer(0), m_Slide(nullptr), m_PoppedUp(false)
{
    setObjectName(QStringLiteral("View_UserDefinedKnobTip"));
    setOpaquePaint(false);
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setFixedSize(layer.width(), layer.height());
    m_Slide = new QPropertyAnimation(this, "pos", this);
    m_Slide->setDuration(kSlideMs);
    m_Slide->setDirection(QAbstractAnimation::Forward);
    m_Slide->setStartValue(QPoint(layer.left(), layer.top() + layer.height() - 1));
    setParameterName(QStringLiteral("/ConsoleSetup/UserDefinedKnobs:0/BankSelect:0"), 0, true);
    // Slots run in threes after the bank: knob 2 has its function in 7, its first parameter in 8
    // and its second in 9. assignment and modelValueChanged count on this layout.
    for (unsigned int k = 0; k < kKnobs; ++k) {
        const QString knob = QStringLiteral("#UDKNOB/Knob:%1/").arg(k);
        setParameterName(knob + QStringLiteral("Function:0"), 3 * k + 1, true);
        setParameterName(knob + QStringLiteral("Parameter1:0"), 3 * k + 2, true);
        setParameterName(knob + QStringLiteral("Parameter2:0"), 3 * k + 3, true);
        // A null entry per knob lets constructKnobTipItem delete and replace by index from the
        // first call on.
        m_Items.append(nullptr);
    }
}

View_UserDefinedKnobTip::~View_UserDefinedKnobTip()
{
    (void)deleteTimer(m_CloseTimer);
    m_Slide->stop();
}

// Takes 0 for the function, 1 or 2 for the parameters. A slot without data, or a null text, gives
// an empty string, so callers need no check of their own.
QString View_UserDefinedKnobTip::assignment(unsigned int knob, unsigned int which) const
{
    const unsigned int slot = 3 * knob + 1 + which;
    if (modelData(slot) == nullptr) {
        return QString();
    }
    const JVariant value = modelValue(slot);
    const char* text = value.toString();
    return QString::fromUtf8(text != nullptr ? text : "");
}

// Puts the selected bank into the knob addresses. With bank 3, "#UDKNOB/Knob:2/Function:0" becomes
// "/ConsoleSetup/UserDefinedKnobs:0/Bank:3/Knob:2/Function:0". Bank 0 stands in while the bank
// slot has no data.
bool View_UserDefinedKnobTip::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#UDKNOB"))) {
        const unsigned int bank = modelData(0) != nullptr ? modelValueUInt(0) : 0u;
        address.replace(QLatin1String("#UDKNOB"), QStringLiteral("/ConsoleSetup/UserDefinedKnobs:0/Bank:%1").arg(bank));
    }
    return true;
}

// Replaces the tip of one knob by one that fits its present assignment. The factory may return
// null; the entry then stays null, which is why users of item() test it.
unsigned int View_UserDefinedKnobTip::constructKnobTipItem(unsigned int index)
{
    if (index >= kKnobs) {
        return kFail;
    }
    const QString function = assignment(index, 0);
    const QString first = assignment(index, 1);
    const QString second = assignment(index, 2);
    delete m_Items[int(index)];
    m_Items[int(index)] = nullptr;
    Widget_KnobTipItemFactory factory;
    Widget_KnobTipItem* made = factory.create(this, index, function, first, second);
    if (made != nullptr) {
        (void)made->initialize();
        // Tips stand side by side by their own width: at a width of 100, knob 2 lands at 2 * 108 +
        // 31 = 247.
        made->move(int(index) * (made->width() + kItemGap) + kItemLeft, kItemTop);
        // A child made after its parent is on screen stays hidden until it is shown.
        made->show();
    }
    m_Items[int(index)] = made;
    return 0;
}

bool View_UserDefinedKnobTip::isPopupKnob(unsigned int index) const
{
    if (index >= kKnobs) {
        return false;
    }
    // Stepping the selected channel works without showing the strip.
    return Widget_KnobTipItemFactory::getItemType(assignment(index, 0), assignment(index, 1), assignment(index, 2)) !=
           kIncDec;
}

// Decides from the event that opened the view: a turn depends on the assignment of its knob, a
// button press raises the strip, and any other event leaves it down.
bool View_UserDefinedKnobTip::isPopupKnob(const QMap<QString, QVariant>& options) const
{
    const unsigned int type = options.value(QStringLiteral("_EncoderEvtType")).toUInt();
    if (type == static_cast<unsigned int>(UIWidgets::HUIEncoderEvent::EncoderTick)) {
        return isPopupKnob(options.value(QStringLiteral("_EncoderIndex")).toUInt());
    }
    return type == static_cast<unsigned int>(UIWidgets::HUIButtonEvent::ButtonPress);
}

// For a strip that stays down the end value equals the start value. The slide then runs without
// visible movement, but still finishes and so still reports the opening.
unsigned int View_UserDefinedKnobTip::setPopup(bool up)
{
    const QRect layer = getGUISystem().viewLayer(viewInfo().getLayerName()).rect();
    m_Slide->setEndValue(up ? QPoint(layer.left(), layer.top())
                            : QPoint(layer.left(), layer.top() + layer.height() - 1));
    return 0;
}

unsigned int View_UserDefinedKnobTip::startOpenAnimation(bool up)
{
    m_Slide->setDirection(QAbstractAnimation::Forward);
    switch (m_Slide->state()) {
    case QAbstractAnimation::Stopped:
        (void)setPopup(up);
        m_Slide->start();
        break;
    case QAbstractAnimation::Paused:
        (void)setPopup(up);
        m_Slide->resume();
        break;
    // Pausing keeps the place reached while the end value changes. Dropping the connections keeps
    // a close under way from being reported as finished, and keeps opened from being connected
    // twice.
    case QAbstractAnimation::Running:
        m_Slide->pause();
        (void)m_Slide->disconnect();
        (void)setPopup(up);
        m_Slide->resume();
        break;
    }
    connect(m_Slide, &QAbstractAnimation::finished, this, &UIWidgets::View::opened);
    return 0;
}

// Raises a strip that was opened down. m_PoppedUp makes further turns and presses leave the slide
// alone.
unsigned int View_UserDefinedKnobTip::startPopup()
{
    if (m_PoppedUp) {
        return 0;
    }
    m_PoppedUp = true;
    return startOpenAnimation(true);
}

jerr_t View_UserDefinedKnobTip::eventOpen(const QRect&, const QMap<QString, QVariant>& options)
{
    // The tips must exist before the touched one is handed the opening options below.
    for (unsigned int k = 0; k < kKnobs; ++k) {
        (void)constructKnobTipItem(k);
    }
    m_PoppedUp = isPopupKnob(options);
    (void)startOpenAnimation(m_PoppedUp);
    const unsigned int index = options.value(QStringLiteral("_EncoderIndex")).toUInt();
    if (Widget_KnobTipItem* touched = item(index)) {
        (void)touched->specificJobWhenOpen(options);
    }
    return UIWidgets::RES_PENDING;
}

// The closing time starts once the slide has ended, so the slide does not use it up.
jerr_t View_UserDefinedKnobTip::eventOpened()
{
    (void)m_Slide->disconnect();
    restartCloseTimer();
    return 0;
}

// Kills the old timer first, so that one at most is running and its id is the one timerEvent
// compares.
void View_UserDefinedKnobTip::restartCloseTimer()
{
    (void)deleteTimer(m_CloseTimer);
    m_CloseTimer = startTimer(kCloseMs);
}

// Qt timers repeat; killing this one here makes it ask for the close once.
void View_UserDefinedKnobTip::requestClose()
{
    (void)deleteTimer(m_CloseTimer);
    (void)getGUISystem().sendCloseViewEvent(QLatin1String(kLayer), QString(), true);
}

void View_UserDefinedKnobTip::timerEvent(QTimerEvent* event)
{
    if (event != nullptr && event->timerId() == m_CloseTimer && m_CloseTimer != 0) {
        requestClose();
    }
}

void View_UserDefinedKnobTip::mouseReleaseEvent(QMouseEvent*)
{
    requestClose();
}

// Runs the same slide backward. An opening still under way turns round where it is, and its opened
// connection is dropped so that the end reports closed instead.
jerr_t View_UserDefinedKnobTip::eventClose()
{
    (void)deleteTimer(m_CloseTimer);
    m_Slide->setDirection(QAbstractAnimation::Backward);
    switch (m_Slide->state()) {
    case QAbstractAnimation::Stopped:
        m_Slide->start();
        break;
    case QAbstractAnimation::Paused:
        m_Slide->resume();
        break;
    case QAbstractAnimation::Running:
        m_Slide->pause();
        (void)m_Slide->disconnect();
        m_Slide->resume();
        break;
    }
    connect(m_Slide, &QAbstractAnimation::finished, this, &UIWidgets::View::closed);
    return UIWidgets::RES_PENDING;
}

jerr_t View_UserDefinedKnobTip::eventClosed()
{
    (void)m_Slide->disconnect();
    return 0;
}

unsigned int View_UserDefinedKnobTip::deleteTimer(int& timerId)
{
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
    return 0;
}

// Passes on events of the knob category with a valid index. The type is checked before the cast,
// and null is accepted, so the handlers below can forward whatever they get.
unsigned int View_UserDefinedKnobTip::panelEvent(QEvent* event)
{
    if (event == nullptr || !UIWidgets::HUIEvent::isPanelType(event->type())) {
        return 0;
    }
    const UIWidgets::PanelId& id = static_cast<UIWidgets::HUIEvent*>(event)->panelId();
    if (id.category() != Widget_KnobTipItem::kKnobCategory || id.index() >= kKnobs) {
        return 0;
    }
    // A knob without a tip does not prolong the display.
    if (Widget_KnobTipItem* target = item(id.index())) {
        (void)QCoreApplication::sendEvent(target, event);
        // The strip stays while a knob is in use.
        restartCloseTimer();
    }
    return 0;
}

// The strip is raised before the tip gets the event. A knob that does not raise it still has its
// turn forwarded.
bool View_UserDefinedKnobTip::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event != nullptr && isPopupKnob(event->panelId().index())) {
        (void)startPopup();
    }
    (void)panelEvent(event);
    return true;
}

bool View_UserDefinedKnobTip::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    (void)startPopup();
    (void)panelEvent(event);
    return true;
}

// Hold, repeat and release do not raise the strip, but through panelEvent they put off its
// closing.
bool View_UserDefinedKnobTip::panelButtonHold(UIWidgets::HUIButtonEvent* event)
{
    (void)panelEvent(event);
    return true;
}

bool View_UserDefinedKnobTip::panelButtonRepeat(UIWidgets::HUIButtonEvent* event)
{
    (void)panelEvent(event);
    return true;
}

bool View_UserDefinedKnobTip::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    (void)panelEvent(event);
    return true;
}

// Slots of one knob lead back to its index: 7 and 8 both give 2 by (index - 1) / 3, while 9 is a
// multiple of three and is passed over. On a bank change the addresses are refreshed first,
// because they contain the bank number the new tips are to be read from.
unsigned View_UserDefinedKnobTip::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    if (index == 0) {
        // Another bank of assignments: every tip anew.
        (void)refreshAddress(true);
        for (unsigned int k = 0; k < kKnobs; ++k) {
            (void)constructKnobTipItem(k);
        }
    } else if (index % 3 != 0) {
        // A function or first parameter; a second parameter waits for the next opening.
        (void)constructKnobTipItem((index - 1) / 3);
    }
    return 0;
}

// Draws the background alone; the tips are child widgets and paint themselves on top.
void View_UserDefinedKnobTip::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QLatin1String(kKnobTipBackground));
}

}  // namespace TAVRIN
