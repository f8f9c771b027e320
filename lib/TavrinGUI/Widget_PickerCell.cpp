/*
 * Sorts the touches on one picker row into tap, hold and drag, and forwards to the table the mouse
 * events it needs for scrolling. A press starts the hold timer; then either a move past the drag
 * distance, the timer or the release decides, and m_touchState records which. The title setters
 * return an error code once the label is gone.
 */
#include "TavrinGUI/Widget_PickerCell.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimerEvent>

#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

Widget_PickerCell::Widget_PickerCell(const QSize& size, QWidget* parent)
    : UIWidgets::PATableCell(parent), m_timerId(0), m_touchState(TOUCH_IDLE)
{
    setFixedSize(size);
    setOpaquePaint(false);
    setDebuggable(false);
    m_label = new UIWidgets::PALabel(this);
    m_label->setGeometry(0, 0, size.width(), size.height());
    m_label->setObjectName(QStringLiteral("Menu %1").arg(cellIndex()));
    m_label->setTitleAlign(132);
    m_label->setUseModel(false);
    (void)m_label->addState(JVariant(0u), UIWidgets::PaintStateInfo::Color, "transparent");
    m_label->setOpaquePaint(false);
    // Touches are handled here and passed on to the table.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

unsigned int Widget_PickerCell::setTitle(const QString& title)
{
    if (m_label == nullptr) {
        return 0x80000000u;
    }
    m_label->setTitle(title);
    m_label->update();
    return 0;
}

QString Widget_PickerCell::title() const
{
    return m_label != nullptr ? m_label->title() : QString();
}

unsigned int Widget_PickerCell::setTitleFontId(unsigned int id)
{
    if (m_label == nullptr) {
        return 0x80000000u;
    }
    m_label->setTitleFontId(id);
    return 0;
}

unsigned int Widget_PickerCell::setTitleColor(const QColor& color)
{
    if (m_label == nullptr) {
        return 0x80000000u;
    }
    m_label->setTitleColor(color);
    return 0;
}

// An id of 0 means no timer runs, so this may be called at any time.
void Widget_PickerCell::stopTimer()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void Widget_PickerCell::passOn(QMouseEvent* event)
{
    // The cell sits in the table's content widget, so the table is two parents up. The position is
    // mapped through global coordinates, because the cell itself moves as the table scrolls.
    QWidget* table = parentWidget() != nullptr ? parentWidget()->parentWidget() : nullptr;
    if (table == nullptr) {
        return;
    }
    QMouseEvent copy(event->type(), table->mapFromGlobal(event->globalPos()), event->globalPos(), event->button(),
                     event->buttons(), event->modifiers());
    (void)QCoreApplication::sendEvent(table, &copy);
}

void Widget_PickerCell::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    stopTimer();
    m_timerId = startTimer(kHoldMs, Qt::CoarseTimer);
    // Without a timer a hold cannot be told from a tap, so the touch stays idle: no signals
    // follow, but the table still gets the press and the release.
    if (m_timerId == 0) {
        dbgPrintf("%s", timerFailureText());
        m_touchState = TOUCH_IDLE;
    } else {
        m_touchState = TOUCH_PRESSED;
    }
    passOn(event);
}

void Widget_PickerCell::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the horizontal plus the vertical part, so 6 and 4 pixels make 10 and start a
    // drag. Smaller moves are not passed on.
    if (m_touchState == TOUCH_PRESSED && (event->pos() - m_pressPoint).manhattanLength() >= kDragDistance) {
        stopTimer();
        m_touchState = TOUCH_DRAGGING;
    }
    if (m_touchState == TOUCH_DRAGGING) {
        passOn(event);
    } else if (m_touchState == TOUCH_HELD) {
        heldMoved();
    }
}

void Widget_PickerCell::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        UIWidgets::PATableCell::timerEvent(event);
        return;
    }
    // Qt timers repeat, so it is stopped at the first tick to report one hold only.
    stopTimer();
    m_touchState = TOUCH_HELD;
    emit pressed(touchIndex());
}

void Widget_PickerCell::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap sends pressed and released together; a hold sent pressed from the timer and now sends
    // only released; a drag sends neither. The event is passed on last, so that the picker has
    // noted the tap before the table sees the release.
    const TouchState state = m_touchState;
    m_touchState = TOUCH_IDLE;
    stopTimer();
    if (state == TOUCH_PRESSED) {
        emit pressed(touchIndex());
        emit released(touchIndex());
    } else if (state == TOUCH_HELD) {
        emit released(touchIndex());
    }
    passOn(event);
}

}  // namespace TAVRIN
