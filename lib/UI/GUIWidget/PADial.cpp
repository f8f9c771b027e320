/*
 * Turns mouse, touch, wheel, key and panel encoder input into changes of parameter 0. Input either
 * steps the value through step() or sets an absolute angle through the accessor. Mouse and touch
 * drags both start in beginDrag(), which records the press point and start angle, and continue in
 * operate(), which picks the handler for the current mode. The two kinds of drag have their own
 * bits in m_DragBits but share that recorded start, so the later one replaces it. Panel touch and
 * panel button handlers only set flags.
 */
#include "UI/GUIWidget/PADial.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include "UI/GUIWidget/HUIEvent.h"

namespace UIWidgets {

const double PADial::PI = 4.0 * std::atan(1.0);

PADial::PADial(QWidget* parent) : PAWidget(parent)
{
    setFocusPolicy(Qt::WheelFocus);
}

// An index without a binding passes a null expression to the accessor, so expression() is not
// asked for one that does not exist.
void PADial::setAngle(int degree, unsigned index)
{
    (void)m_Accessor.setDegree(modelData(index), index < bindingCount() ? expression(index) : nullptr, degree);
    update();
}

int PADial::angle(unsigned index) const
{
    return m_Accessor.degree(modelData(index), index < bindingCount() ? expression(index) : nullptr);
}

void PADial::setOperationMode(OperationMode mode)
{
    // A number cast to the enum from outside the range is dropped: 7 leaves the mode as it was.
    if (int(mode) >= Linear && int(mode) <= Circular) {
        m_Mode = mode;
    }
}

void PADial::setOperating(bool on)
{
    // Repeated touch reports with the same state neither emit the signal again nor repaint.
    if (on != m_Operating) {
        m_Operating = on;
        emit dialOperated(on);
        update();
    }
}

Expression::FinenessOption PADial::finenessOf(Qt::KeyboardModifiers modifiers)
{
    // An exact comparison: Shift together with Control counts as normal, not fine.
    return modifiers == Qt::ShiftModifier ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
}

// The common path for relative changes of parameter 0: three drag modes, the wheel, keys and the
// encoder end here. It does not repaint, so its callers call update() afterwards.
void PADial::step(int steps, Expression::FinenessOption fineness)
{
    (void)m_Accessor.incDec(data(), expr(), steps, 1, fineness, 0);
}

int PADial::angleOf(const QPoint& v)
{
    // Screen y grows downwards, so atan2(x, y) measures from straight below the centre, and the
    // minus sign makes clockwise positive. Points below, left, above and right of the centre read
    // about 0, 90, 180 and 270. Negative results are moved up by 360: the right side is first -90.
    int a = int(180.0 * (-std::atan2(double(v.x()), double(v.y()))) / PI);
    return a < 0 ? a + 360 : a;
}

void PADial::linearOperation(const QPoint& point, Expression::FinenessOption fineness)
{
    const QPoint d = point - m_PressPoint;
    const int dx = d.x();
    const int dy = -d.y();
    // The axis with the larger offset decides, and the vertical one wins a tie. An offset of (12,
    // -5) gives dx 12 and dy 5, so 12 steps; dy is negated so that dragging up raises the value.
    step(std::abs(dy) < std::abs(dx) ? dx : dy, fineness);
}

void PADial::verticalOperation(const QPoint& point, Expression::FinenessOption fineness)
{
    step(-(point - m_PressPoint).y(), fineness);
}

void PADial::horizontalOperation(const QPoint& point, Expression::FinenessOption fineness)
{
    step((point - m_PressPoint).x(), fineness);
}

// Sets the angle the pointer shows, seen from the centre, so neither the press point nor the
// fineness plays a part.
void PADial::angularOperation(const QPoint& point, Expression::FinenessOption)
{
    (void)m_Accessor.setDegree(data(), expr(), angleOf(point - rect().center()));
}

void PADial::circularOperation(const QPoint& point, Expression::FinenessOption)
{
    const QPoint c = rect().center();
    const QPoint p = m_PressPoint - c;
    const QPoint q = point - c;
    const double a0 = -std::atan2(double(p.x()), double(p.y()));
    const double a1 = -std::atan2(double(q.x()), double(q.y()));
    double delta = a1 - a0;
    // The angle jumps where the pointer passes straight above the centre. Going from 170 to -170
    // degrees gives -340, which becomes the true turn of 20; without this the dial would spin back
    // almost a full turn.
    if (delta < -PI) {
        delta += 2.0 * PI;
    } else if (delta > PI) {
        delta -= 2.0 * PI;
    }
    // The next move is measured from here, which keeps each delta small enough for the correction
    // above to pick the right direction.
    m_PressPoint = point;
    // Summed in radians and cut to whole degrees only as a total, so small moves are not lost. A
    // start angle of 40 with half a turn gives 220, and the sum may go past a full turn.
    m_Turned += delta;
    (void)m_Accessor.setDegree(data(), expr(), m_StartAngle + int(180.0 * m_Turned / PI));
}

void PADial::operate(const QPoint& point, Expression::FinenessOption fineness)
{
    switch (m_Mode) {
    case Linear:
        linearOperation(point, fineness);
        break;
    case Vertical:
        verticalOperation(point, fineness);
        break;
    case Horizontal:
        horizontalOperation(point, fineness);
        break;
    case Angular:
        angularOperation(point, fineness);
        break;
    case Circular:
        circularOperation(point, fineness);
        break;
    }
}

void PADial::beginDrag(const QPoint& point, uint32_t bit, Qt::KeyboardModifiers modifiers)
{
    // Control alone resets the value. This has to happen before the start angle is read below, so
    // that a Circular drag continues from the default.
    if (modifiers == Qt::ControlModifier) {
        (void)m_Accessor.setDefault(data(), expr());
    }
    m_DragBits |= bit;
    m_PressPoint = point;
    m_StartAngle = angle(0);
    m_Turned = 0.0;
    update();
}

void PADial::mousePressEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton) {
        beginDrag(event->pos(), MouseDrag, event->modifiers());
    }
}

void PADial::mouseMoveEvent(QMouseEvent* event)
{
    // The bit is tested instead of the button, as a move event does not report a button of its
    // own.
    if (event && (m_DragBits & MouseDrag)) {
        operate(event->pos(), finenessOf(event->modifiers()));
        update();
    }
}

void PADial::mouseReleaseEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton) {
        // Clears the mouse's bit only; a touch drag goes on.
        m_DragBits &= ~MouseDrag;
        update();
    }
}

void PADial::touchBeginEvent(QTouchEvent* event)
{
    // The states of all points are combined, so equality means that every finger in the event has
    // just landed. A drag already following a finger refuses another.
    if (!event || event->touchPointStates() != Qt::TouchPointPressed || m_TouchId != -1) {
        return;
    }
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    // Runs backwards, so the last in the list is followed when several fingers land together.
    for (int i = points.size() - 1; i >= 0; --i) {
        if (points[i].state() == Qt::TouchPointPressed) {
            m_TouchId = points[i].id();
            beginDrag(points[i].pos().toPoint(), TouchDrag, event->modifiers());
            event->accept();
            return;
        }
    }
}

void PADial::touchUpdateEvent(QTouchEvent* event)
{
    if (!event || !(m_DragBits & TouchDrag) || m_TouchId == -1) {
        return;
    }
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        // Other fingers are passed over; the dial follows the one it took at the start.
        if (point.id() == m_TouchId) {
            operate(point.pos().toPoint(), finenessOf(event->modifiers()));
            update();
            event->accept();
            return;
        }
    }
}

void PADial::touchEndEvent(QTouchEvent* event)
{
    if (!event || event->touchPointStates() != Qt::TouchPointReleased || m_TouchId == -1) {
        return;
    }
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        if (point.id() == m_TouchId && point.state() == Qt::TouchPointReleased) {
            // Frees the dial for the next finger: touchBeginEvent() takes one only while this is
            // -1.
            m_TouchId = -1;
            m_DragBits &= ~TouchDrag;
            update();
            event->accept();
            return;
        }
    }
}

void PADial::wheelEvent(QWheelEvent* event)
{
    if (!event) {
        return;
    }
    // Only the sign of the delta counts, not its size: 120 and 240 both give one fine step.
    step(event->angleDelta().y() >= 0 ? 1 : -1, Expression::FINENESS_FINE);
    update();
}

void PADial::keyPressEvent(QKeyEvent* event)
{
    if (!event) {
        return;
    }
    int steps = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit editTriggered(*this);
        break;
    case Qt::Key_PageUp:
        steps = 1;
        break;
    case Qt::Key_PageDown:
        steps = -1;
        break;
    default:
        break;
    }
    // Every key runs a step; a count of 0 leaves the value where it is.
    step(steps, finenessOf(event->modifiers()));
    update();
}

bool PADial::panelEncoderTick(HUIEncoderEvent* event)
{
    if (!event) {
        return false;
    }
    // The encoder's own push and a held panel button both select fine steps, so either is enough.
    step(event->delta(),
         event->isPressed() || m_PanelButtonHeld ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL);
    update();
    return true;
}

bool PADial::panelTouchSense(HUITouchSenseEvent* event)
{
    if (!event) {
        return false;
    }
    // Switched on by the touch and off by the timeout handler; pointer drags do not change it.
    setOperating(true);
    return true;
}

bool PADial::panelTouchSenseTimeout(HUITouchSenseEvent* event)
{
    if (!event) {
        return false;
    }
    setOperating(false);
    return true;
}

bool PADial::panelButtonPress(HUIButtonEvent* event)
{
    if (!event) {
        return false;
    }
    // Changes no value by itself; panelEncoderTick() reads it until the release clears it.
    m_PanelButtonHeld = true;
    return true;
}

bool PADial::panelButtonRelease(HUIButtonEvent* event)
{
    if (!event) {
        return false;
    }
    m_PanelButtonHeld = false;
    return true;
}

} // namespace UIWidgets
