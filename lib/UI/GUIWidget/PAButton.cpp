/*
 * Runs a button with an ordered list of paint states. The mouse handlers move m_PressPhase from
 * idle, through an optional wait that lets a scroll gesture win, to pressed, and call
 * pressedEvent, movedEvent and releasedEvent, which apply the button type's rule through
 * changeState. The current state is looked up from the model's value, or kept in m_LocalState when
 * no model is used, and is read afresh at each paint. m_PressedBits collects the press sources, so
 * overlapping presses act as one.
 */
#include "UI/GUIWidget/PAButton.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PaintStateCollection.h"

namespace UIWidgets {

namespace {
// Waiting means the timer is running and no press has been reported yet; Scrolling means the
// gesture is left to the parent until release.
enum PressPhase { PhaseIdle = 0, PhaseWaiting = 1, PhaseScrolling = 2, PhasePressed = 3 };
}

PAButton::PAButton(QWidget* parent, ButtonType type, const QString& title, int scrollWaitTime)
    : PAWidget(parent), m_ScrollWaitTime(unsigned(scrollWaitTime)), m_Title(title)
{
    (void)setButtonType(type);
}

PAButton::~PAButton()
{
    stopTimer();
}

unsigned PAButton::setButtonType(ButtonType type)
{
    // The unsigned cast lets one comparison refuse negative values as well as those above Cycle.
    if (uint32_t(type) > Cycle) {
        return 0x80000000u;
    }
    m_Type = type;
    return 0;
}

// Returns -1 when the model has no data and 0 when no state matches its value; among states with
// equal values the first wins.
int PAButton::currentState() const
{
    if (!m_UseModel) {
        return m_LocalState;
    }
    ModelFramework::IModelData* data = modelData(0);
    if (!data) {
        return -1;
    }
    const JVariant value = data->value(false, nullptr, nullptr);
    for (int i = 0; i < m_States.size(); ++i) {
        if (m_States[i].value == value) {
            return i;
        }
    }
    return 0;
}

bool PAButton::isOnState() const
{
    const int state = currentState();
    // Any index above 0 counts as on; missing model data counts as off.
    return state != 0 && state != -1;
}

unsigned PAButton::changeState(int index, bool confirm)
{
    if (index < 0 || index >= m_States.size()) {
        return 0x80000000u;
    }
    if (confirm) {
        // Starts as true, so the change goes ahead unless a connected slot clears it.
        bool consumed = true;
        emit confirmStateChange(this, consumed);
        if (!consumed) {
            return 0x80000000u;
        }
    }
    if (m_UseModel) {
        ModelFramework::IModelData* data = modelData(0);
        if (data) {
            const unsigned rc = data->setValue(m_States[index].value, m_Factor);
            // The top bit marks failure; other nonzero codes count as success.
            if (rc & 0x80000000u) {
                return rc;
            }
        }
    } else {
        m_LocalState = index;
    }
    // Lets releasedEvent tell a press that switched the button on from one on a button already on.
    m_ChangedInPress = true;
    emit stateChanged(this);
    return 0;
}

void PAButton::pressedEvent(unsigned bits)
{
    const bool wasPressed = m_PressedBits != 0;
    m_PressedBits |= bits;
    // A second source joining a held button adds its bit and triggers nothing more.
    if (wasPressed) {
        return;
    }
    setHandled(true);
    switch (m_Type) {
    case ToggleOnPress:
    case Radio:
        if (!isOnState()) {
            (void)changeState(1, true);
        }
        break;
    case Cycle: {
        // With three states, 2 + 1 = 3 wraps to 0; missing model data gives -1 + 1 = 0.
        const int next = currentState() + 1;
        (void)changeState(next >= m_States.size() ? 0 : next, true);
        break;
    }
    default:
        break;
    }
    emit pressed(this);
    update();
}

// A ToggleOnPress button that is off turns on at the press, and m_ChangedInPress keeps the release
// from turning it off again. If it was on, the press changes nothing and the last source's release
// turns it off.
void PAButton::releasedEvent(unsigned bits)
{
    const bool wasPressed = m_PressedBits != 0;
    m_PressedBits &= ~bits;
    if (m_Type == Toggle) {
        (void)changeState(isOnState() ? 0 : 1, true);
    } else if (m_Type == ToggleOnPress && wasPressed && m_PressedBits == 0 && !m_ChangedInPress && isOnState()) {
        (void)changeState(0, true);
    }
    // Must follow the changes above, as changeState may have set it again.
    m_ChangedInPress = false;
    setHandled(false);
    update();
    if (!m_ReleaseSuppressed) {
        emit released(this);
    }
    m_ReleaseSuppressed = false;
}

void PAButton::movedEvent(unsigned)
{
    // A Push button gives up its press when the pointer moves; the flag then keeps the later
    // release from emitting released after cancelled.
    if (m_Type == Push && isHandled()) {
        cancel();
        m_ReleaseSuppressed = true;
    }
}

void PAButton::cancel()
{
    // Without a press in progress there is nothing to cancel, so repeated calls emit no further
    // signal.
    if (m_PressedBits == 0) {
        return;
    }
    m_PressedBits = 0;
    cancelledEvent();
    setHandled(false);
    emit cancelled(this);
    update();
}

void PAButton::cancelledEvent()
{
    m_ChangedInPress = false;
}

unsigned PAButton::addState(const JVariant& value, unsigned fontId, const char* textColor, const char* image,
                            const char* imageHandled, PaintStateInfo::ImageType type, const char* background,
                            const char* backgroundHandled)
{
    // The order of adding sets the index: 0 is the off state, 1 the one a toggle switches to.
    m_States.append(
        PaintState{value, PaintStateInfo(fontId, textColor, image, imageHandled, type, background, backgroundHandled)});
    return 0;
}

unsigned PAButton::addState(const JVariant& value, const QString& name)
{
    m_States.append(PaintState{value, PaintStateCollection::getInstance()->getState(name)});
    return 0;
}

void PAButton::setStateValue(unsigned index, const JVariant& value)
{
    if (index < unsigned(m_States.size())) {
        m_States[int(index)].value = value;
    }
}

void PAButton::stopTimer()
{
    if (m_TimerId != 0) {
        killTimer(m_TimerId);
        m_TimerId = 0;
    }
}

void PAButton::mousePressEvent(QMouseEvent* event)
{
    if (!event || !clickable()) {
        return;
    }
    m_PressPoint = event->pos();
    if (m_ScrollWaitTime != 0) {
        // Ends a wait left from an earlier press, so a single timer runs at a time.
        stopTimer();
        m_TimerId = startTimer(int(m_ScrollWaitTime), Qt::CoarseTimer);
        if (m_TimerId != 0) {
            m_PressPhase = PhaseWaiting;
        } else {
            qDebug() << "<< PAButton::mousePressEvent - couldn't start timer";
        }
        // The surrounding scroll area sees the press too.
        event->ignore();
        return;
    }
    pressedEvent(MouseBit);
    m_PressPhase = PhasePressed;
}

void PAButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press of a fast pair; without forwarding, that tap
    // would be lost.
    mousePressEvent(event);
}

void PAButton::timerEvent(QTimerEvent* event)
{
    // Timers other than the scroll wait belong to the base class.
    if (!event || event->timerId() != m_TimerId || m_TimerId == 0) {
        PAWidget::timerEvent(event);
        return;
    }
    stopTimer();
    // The wait ran out without a scroll, so the press is reported now.
    pressedEvent(MouseBit);
    m_PressPhase = PhasePressed;
}

void PAButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!event || !clickable()) {
        return;
    }
    switch (m_PressPhase) {
    case PhaseWaiting:
        if (movedBeyondLimit(event->pos())) {
            // Stopped so that the timer can't turn a scroll into a press.
            stopTimer();
            event->ignore();
            m_PressPhase = PhaseScrolling;
        }
        break;
    case PhaseScrolling:
        event->ignore();
        break;
    case PhasePressed:
        // After a scroll wait every move counts. Without one the pointer must first pass the
        // limit; m_Moved then keeps later moves counting even if it comes back.
        if (m_ScrollWaitTime != 0) {
            movedEvent(MouseBit);
        } else {
            if (movedBeyondLimit(event->pos())) {
                m_Moved = true;
            }
            if (m_Moved) {
                movedEvent(MouseBit);
            }
        }
        break;
    default:
        break;
    }
}

void PAButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!event || !clickable()) {
        return;
    }
    m_Moved = false;
    switch (m_PressPhase) {
    case PhaseWaiting:
        // Released before the wait ended: a quick tap still yields a full press and release.
        stopTimer();
        pressedEvent(MouseBit);
        releasedEvent(MouseBit);
        break;
    case PhaseScrolling:
        break;
    case PhasePressed:
        releasedEvent(MouseBit);
        break;
    default:
        return;
    }
    event->ignore();
    m_PressPhase = PhaseIdle;
}

// The empty body leaves the event accepted, so Qt doesn't pass the key on to the parent widget.
void PAButton::keyPressEvent(QKeyEvent*) {}

void PAButton::keyReleaseEvent(QKeyEvent*) {}

void PAButton::focusOutEvent(QFocusEvent*)
{
    update();
}

void PAButton::paintEvent(QPaintEvent* event)
{
    if (!event) {
        return;
    }
    QPainter painter(this);
    const QRect rect = painter.viewport();
    int state = currentState();
    if (!isEnabled() || state == -1) {
        if (opaquePaint()) {
            // Filled before the opacity drops, so the dimmed button blends with solid black and
            // not with old pixels.
            painter.fillRect(rect, Qt::black);
        }
        painter.setOpacity(0.3);
    }
    if (state == -1) {
        // Missing model data is drawn as the first state, dimmed by the opacity set above.
        state = 0;
    }
    // False when the button has no states yet; a placeholder is drawn then.
    if (state < m_States.size()) {
        (void)DrawHelper::drawButton(painter, rect, m_TitleAlignment, m_Title, m_States[state].info, isHandled());
    } else {
        (void)DrawHelper::drawDummyRect(painter, rect);
    }
}

} // namespace UIWidgets
