/*
 * Draws one menu row and turns mouse input into pressed and released signals that carry the row's
 * tag. A press starts a timer; the timeout, a longer move or the release, whichever comes first,
 * decides between hold, drag and tap, and m_state keeps that decision until the release. A drag
 * ends without a signal. The title is a child label that works without a model.
 */
#include "TavrinGUI/Setting/Widget_PreferenceMenuCell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <new>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

Widget_PreferenceMenuCell::Widget_PreferenceMenuCell(QWidget* parent)
    : UIWidgets::PATableCell(parent), m_label(nullptr), m_timerId(0), m_state(TOUCH_IDLE)
{
    m_label = new (std::nothrow) UIWidgets::PALabel(this);
    if (m_label != nullptr) {
        m_label->setUseModel(false);
        (void)m_label->addState(JVariant(0), UIWidgets::PaintStateInfo::ImageType(1), "transparent");
        m_label->setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_label->setTitleAlign(0x81);
        // The label's paint signal runs paintMenuTitle, so font, colour and place follow the
        // selection and the row's width.
        connect(m_label, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_PreferenceMenuCell::paintMenuTitle);
    }
}

Widget_PreferenceMenuCell::~Widget_PreferenceMenuCell()
{
    stopTimer();
}

unsigned int Widget_PreferenceMenuCell::setTitle(const QString& title)
{
    if (m_label == nullptr) {
        return 0x80000000u;
    }
    m_label->setTitle(title);
    m_label->update();
    return 0;
}

QString Widget_PreferenceMenuCell::title() const
{
    return m_label != nullptr ? m_label->title() : QString();
}

void Widget_PreferenceMenuCell::paintMenuTitle(UIWidgets::PAWidget&, QPaintEvent&, bool& returnConsumed)
{
    if (m_label != nullptr) {
        // Leaves 71 pixels free on both sides: a row 300 wide gives a label 158 wide.
        m_label->setGeometry(71, 0, width() - 142, height());
        m_label->setTitleFontId(isSelected() ? 13 : 12);
        m_label->setTitleColor(QColor(isSelected() ? QStringLiteral("#FFFFFF") : QStringLiteral("#808080")));
    }
    returnConsumed = false;
}

void Widget_PreferenceMenuCell::stopTimer()
{
    // Zero means that no timer runs, so a second call does nothing.
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void Widget_PreferenceMenuCell::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        UIWidgets::PATableCell::timerEvent(event);
        return;
    }
    // Qt timers repeat until they are killed; this makes the hold fire once.
    stopTimer();
    if (m_state == TOUCH_WAITING) {
        m_state = TOUCH_HELD;
        emit pressed(tag());
    }
}

void Widget_PreferenceMenuCell::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->pos();
    stopTimer();
    m_timerId = startTimer(kHoldMs, Qt::CoarseTimer);
    if (m_timerId == 0) {
        dbgPrintf("<< PAButton::mousePressEvent - couldn't start timer\n");
    } else {
        m_state = TOUCH_WAITING;
    }
    // An ignored mouse event goes on to the parent widget, which needs the press to follow a drag.
    event->ignore();
}

void Widget_PreferenceMenuCell::mouseMoveEvent(QMouseEvent* event)
{
    switch (m_state) {
    case TOUCH_WAITING:
        // The distance is the sum of both axes: 6 across and 4 down make 10 and start a drag, 5
        // and 4 do not.
        if ((event->pos() - m_pressPosition).manhattanLength() >= kDragDistance) {
            stopTimer();
            m_state = TOUCH_DRAGGING;
            event->ignore();
        }
        break;
    case TOUCH_DRAGGING:
        event->ignore();
        break;
    case TOUCH_HELD:
        // Moves during a hold repeat the signal, so a receiver must accept pressed more than once
        // before released.
        emit pressed(tag());
        break;
    default:
        break;
    }
}

void Widget_PreferenceMenuCell::mouseReleaseEvent(QMouseEvent* event)
{
    switch (m_state) {
    case TOUCH_WAITING:
        stopTimer();
        // The timer has not fired yet, so a quick tap sends both signals here and a receiver sees
        // the same pair as for a hold.
        emit pressed(tag());
        emit released(tag());
        event->ignore();
        break;
    case TOUCH_DRAGGING:
        event->ignore();
        break;
    case TOUCH_HELD:
        emit released(tag());
        event->ignore();
        break;
    default:
        break;
    }
    m_state = TOUCH_IDLE;
}

void Widget_PreferenceMenuCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(
        painter, rect(), isSelected() ? QStringLiteral(":/Setting/Preference/prf_cell_selected")
                                      : QStringLiteral(":/Setting/Preference/prf_cell"),
        0, 0);
}

}  // namespace TAVRIN
