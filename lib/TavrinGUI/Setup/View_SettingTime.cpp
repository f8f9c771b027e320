/*
 * Shows an analogue clock that is redrawn about five times a second while the page is open, with a
 * button that opens the date and time view. The constructor builds the widgets from a static row
 * table and hooks the clock widget's paint signal to paintClock. eventOpen starts a repeating
 * timer, timerEvent asks the clock widget to repaint, and eventClose stops the timer. The time is
 * read afresh in paintClock, so none is kept between ticks. These steps share m_timerId, where 0
 * means that no timer runs.
 */
#include "TavrinGUI/Setup/View_SettingTime.h"

#include <QPainter>
#include <QTimerEvent>

#include <cmath>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/DateTimeClock.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const UIWidgets::PAButtonData kSettingButton =
    looks::button(UIWidgets::PAButton::Push, false, "Setting",
                  looks::state(0, 13, "#d7d7d7", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
                  looks::state(1, 13, "#151515", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
const UIWidgets::PAImageStateData kClockFace = looks::base(1, "gray");
const F::WidgetData kTimeRows[] = {
    F::buttonRow("Setting", 0, {350, 360, 100, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kSettingButton),
    F::baseRow("Clock", 0, {270, 70, 260, 260}, 0, &kClockFace), F::endRow()};

}  // namespace

View_SettingTime::View_SettingTime(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent), m_timerId(0)
{
    setObjectName(QStringLiteral("View_SettingTime"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kTimeRows);
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("Setting"))) {
        connect(button, &UIWidgets::PAButton::released, this, &View_SettingTime::releaseButton);
    }
    m_clock = findChild<UIWidgets::PAWidget*>(QStringLiteral("Clock"));
    if (m_clock != nullptr) {
        connect(m_clock.data(), &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingTime::paintClock);
    }
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_time"));
}

View_SettingTime::~View_SettingTime()
{
    // Covers a view destroyed while still open, when eventClose has not cleared the id.
    if (m_timerId != 0) {
        killTimer(m_timerId);
    }
}

jerr_t View_SettingTime::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    // A second open without a close in between would otherwise leave the old timer running with
    // its id lost.
    if (m_timerId != 0) {
        killTimer(m_timerId);
    }
    m_timerId = startTimer(kRepaintMs, Qt::CoarseTimer);
    return result;
}

jerr_t View_SettingTime::eventClose()
{
    const jerr_t result = View_AbstractSetting::eventClose();
    if (m_timerId != 0) {
        killTimer(m_timerId);
        // With the id back at 0, a repeated close or the destructor does not kill the timer again.
        m_timerId = 0;
    }
    return result;
}

jerr_t View_SettingTime::eventRefresh()
{
    return View_AbstractSetting::eventRefresh();
}

unsigned View_SettingTime::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return View_AbstractSetting::modelValueChanged(index, data);
}

void View_SettingTime::paintEvent(QPaintEvent* event)
{
    View_AbstractSetting::paintEvent(event);
}

void View_SettingTime::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId && m_timerId != 0) {
        // m_clock is a QPointer and reads null once the clock widget is deleted, so a late tick
        // then does nothing.
        if (m_clock != nullptr) {
            m_clock->update();
        }
        return;
    }
    View_AbstractSetting::timerEvent(event);
}

void View_SettingTime::releaseButton(UIWidgets::PAButton*)
{
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingDateTime"), QMap<QString, QVariant>(), true);
}

QPoint View_SettingTime::handEnd(const QPoint& centre, float fraction, int length)
{
    // Taking off a quarter turn moves zero from the right to the top; as y grows downwards, a
    // larger angle turns clockwise. For fraction 0.25 and length 75 the angle is 0 and the end is
    // centre + (75, 0). The casts cut towards zero, so an end can fall just short of the exact
    // point.
    const float angle = 2.0f * static_cast<float>(M_PI) * fraction - static_cast<float>(M_PI) / 2.0f;
    return centre + QPoint(static_cast<int>(static_cast<float>(length) * std::cos(angle)),
                           static_cast<int>(static_cast<float>(length) * std::sin(angle)));
}

float View_SettingTime::hourFraction(unsigned int hour, unsigned int minute)
{
    // The minutes move the hand on within its hour: 15:30 gives 3/12 + 30/720, about 0.292.
    return static_cast<float>(hour % 12) / 12.0f + static_cast<float>(minute) / 60.0f / 12.0f;
}

float View_SettingTime::minuteFraction(unsigned int minute, unsigned int second)
{
    return static_cast<float>(minute) / 60.0f + static_cast<float>(second) / 3600.0f;
}

float View_SettingTime::secondFraction(unsigned int second)
{
    return static_cast<float>(second) / 60.0f;
}

void View_SettingTime::drawClock(QPainter& painter, const QRect& rect, unsigned int hour, unsigned int minute,
                                 unsigned int second)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPoint centre = rect.center();
    // The 18-pixel pen straddles the outline, 9 pixels on either side, so the 10-pixel inset keeps
    // the ring inside the rectangle.
    const QRect face = rect.adjusted(10, 10, -10, -10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 18, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(face);
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(centre.x(), face.top() + 23);
    painter.drawPoint(centre.x(), face.bottom() - 23);
    painter.drawPoint(face.left() + 23, centre.y());
    painter.drawPoint(face.right() - 23, centre.y());
    QColor hands(Qt::white);
    hands.setAlpha(192);
    painter.setPen(QPen(hands, 20, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, handEnd(centre, hourFraction(hour, minute), kHourHandLength));
    painter.drawLine(centre, handEnd(centre, minuteFraction(minute, second), kMinuteHandLength));
    painter.setPen(QPen(Qt::green, 2, Qt::SolidLine, Qt::RoundCap));
    // Drawn last so that the thin second hand lies on top of the two wide, translucent ones.
    painter.drawLine(centre, handEnd(centre, secondFraction(second), kMinuteHandLength));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void View_SettingTime::paintClock(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // One reading serves the three hands, so they agree even when the minute changes during a
    // paint.
    const LocalDateTime now = DateTimeClock::current().now();
    QPainter painter(&widget);
    drawClock(painter, widget.rect(), now.hour, now.minute, now.second);
    returnConsumed = true;
}

}  // namespace TAVRIN
