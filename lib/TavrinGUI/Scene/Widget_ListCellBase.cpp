/*
 * Turns raw mouse input on a list row into pressed and released signals, and keeps the row's title
 * in step with its selection. A press starts a wait timer; when it expires the press counts, while
 * an early move leaves the gesture to the list underneath. The mouse and timer handlers share
 * m_pressState and m_waitTimer for this. The selection lives in the attached item where there is
 * one, so textColor and the title styling follow the item.
 */
#include "TavrinGUI/Scene/Widget_ListCellBase.h"

#include <QMouseEvent>
#include <QTimerEvent>

#include "TavrinGUI/ItemCache.h"
#include "TavrinGUI/Widget_Label.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {
const char* const kSelectedText = "#FFFFFF";
const char* const kText = "#808080";
}  // namespace

Widget_ListCellBase::Widget_ListCellBase(QWidget* parent, unsigned int index, ItemCache* item)
    : TavrinTableCell(parent, index, item),
      m_title(nullptr),
      m_scrollWaitTime(ScrollEnable),
      m_pressState(PRESS_IDLE),
      m_waitTimer(0)
{
}

QColor Widget_ListCellBase::textColor() const
{
    return QColor(isSelected() ? kSelectedText : kText);
}

bool Widget_ListCellBase::isSelected() const
{
    return itemCache() != nullptr ? itemCache()->isSelected() : TavrinTableCell::isSelected();
}

// The item must take the new state before selectionChanged and textColor run, because isSelected
// reads it back from the item. With no item, or an item already in that state, the base class is
// told and the title keeps its look.
void Widget_ListCellBase::setSelected(bool selected)
{
    TavrinTableCell::setSelected(selected);
    ItemCache* item = itemCache();
    if (item == nullptr || item->isSelected() == selected) {
        return;
    }
    item->setSelected(selected);
    selectionChanged(selected);
    if (m_title != nullptr) {
        m_title->setTitleFontId(selected ? 13 : 12);
        m_title->setTitleColor(textColor());
        if (selected) {
            (void)m_title->startAnimation(Widget_Label::ANIMATION_SCROLL);
        } else {
            (void)m_title->stopAnimation();
            (void)m_title->resetAnimation();
        }
    }
    update();
}

double Widget_ListCellBase::getTimeLineValue() const
{
    return m_title != nullptr ? m_title->getTimeLineValue() : 0.0;
}

unsigned int Widget_ListCellBase::setTimeLineValue(double value)
{
    return m_title != nullptr ? m_title->setTimeLineValue(value) : 0u;
}

unsigned int Widget_ListCellBase::attachLabel(Widget_Label& label, const char* text)
{
    (void)label.stopAnimation();
    (void)label.resetAnimation();
    // A null text becomes an empty title.
    label.setTitle(QString::fromUtf8(text != nullptr ? text : ""));
    label.setTitleFontId(isSelected() ? 13 : 12);
    label.setTitleColor(textColor());
    label.update();
    return 0;
}

void Widget_ListCellBase::pressedEvent()
{
    emit pressed(this, index());
    update();
}

void Widget_ListCellBase::releasedEvent(const QMouseEvent&)
{
    emit released(this, index());
    update();
}

// Clears the caller's id as well, so 0 means that no timer is running and a second call does
// nothing.
void Widget_ListCellBase::stopTimer(int& timerId)
{
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
}

void Widget_ListCellBase::mousePressEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    m_pressPosition = event->pos();
    // With a wait time of 0 the press counts at once; with 300 it counts after about 300 ms, or on
    // an earlier release.
    if (m_scrollWaitTime != ScrollDisable) {
        stopTimer(m_waitTimer);
        m_waitTimer = startTimer(static_cast<int>(m_scrollWaitTime), Qt::CoarseTimer);
        if (m_waitTimer != 0) {
            m_pressState = PRESS_WAITING;
        } else {
            dbgPrintf("<< PAButton::mousePressEvent - couldn't start timer\n");
        }
        // The list underneath sees the press too, so that it can scroll.
        event->ignore();
        return;
    }
    m_pressState = PRESS_PRESSED;
    pressedEvent();
}

void Widget_ListCellBase::mouseMoveEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (m_pressState == PRESS_WAITING) {
        // Horizontal and vertical distance are added: a move of (5, 5) gives 10 and still waits,
        // (6, 5) gives 11 and scrolls.
        if ((event->pos() - m_pressPosition).manhattanLength() > MoveThreshold) {
            stopTimer(m_waitTimer);
            event->ignore();
            m_pressState = PRESS_SCROLLING;
        }
    } else if (m_pressState == PRESS_SCROLLING) {
        event->ignore();
    }
}

void Widget_ListCellBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    switch (m_pressState) {
    // A release before the timer fires is a quick tap, so pressedEvent is made up for here and
    // still runs ahead of releasedEvent.
    case PRESS_WAITING:
        stopTimer(m_waitTimer);
        pressedEvent();
        releasedEvent(*event);
        event->ignore();
        break;
    case PRESS_SCROLLING:
        event->ignore();
        break;
    case PRESS_PRESSED:
        releasedEvent(*event);
        event->ignore();
        break;
    default:
        break;
    }
    m_pressState = PRESS_IDLE;
}

void Widget_ListCellBase::timerEvent(QTimerEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // Qt timers repeat, so this one is stopped on its first tick.
    if (event->timerId() == m_waitTimer) {
        stopTimer(m_waitTimer);
        m_pressState = PRESS_PRESSED;
        pressedEvent();
        return;
    }
    TavrinTableCell::timerEvent(event);
}

}  // namespace TAVRIN
