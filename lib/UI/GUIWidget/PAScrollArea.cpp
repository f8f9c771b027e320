/*
 * Moves one content widget under a fixed window; drags, momentum steps, encoder ticks and
 * animation frames end in setOffsetValue, which clamps the offset and places the content. A press
 * pauses a running animation and stops momentum, moves shift the offset by the pointer's travel,
 * and a release starts either momentum or an animated snap to the grid. Momentum ends in the same
 * snap. Between willScroll and didScroll the content ignores the mouse, so an accepted press needs
 * mouseReleaseEvent or endDragInPlace to hand it back.
 */
#include "UI/GUIWidget/PAScrollArea.h"

#include <cmath>
#include <cstdlib>

#include <QMouseEvent>
#include <QTimerEvent>

#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace UIWidgets {

namespace {
// Pixels a quick drag must exceed to turn one grid cell, and the time in GUIClock units within
// which it must be released.
const int kQuickFlick = 80;
const unsigned kQuickRelease = 500;
} // namespace

// The animation writes the offsetValue property by name, so its frames pass through
// setOffsetValue; the string has to match the Q_PROPERTY.
PAScrollArea::PAScrollArea(QWidget* parent) : PAWidget(parent), m_Animation(this, "offsetValue")
{
    m_Animation.setDuration(int(AdjustAnimation));
    connect(&m_Animation, &QPropertyAnimation::finished, this, &PAScrollArea::animationFinished);
}

PAScrollArea::~PAScrollArea()
{
    stopMomentum();
    m_Animation.stop();
}

unsigned PAScrollArea::acceleration(unsigned n, unsigned speed)
{
    return ParameterAccessor::acceleration(n, speed);
}

void PAScrollArea::setAdjustDuration(unsigned ms)
{
    m_AdjustDuration = ms;
    m_Animation.setDuration(int(ms));
}

int PAScrollArea::willScroll()
{
    if (m_Content) {
        m_Content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    return 0;
}

int PAScrollArea::didScroll()
{
    if (m_Content) {
        m_Content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    return 0;
}

// An animation paused by a press does not count as animating.
bool PAScrollArea::isAnimating() const
{
    return m_MomentumTimer != 0 || m_Animation.state() == QAbstractAnimation::Running;
}

void PAScrollArea::stopMomentum()
{
    if (m_MomentumTimer != 0) {
        killTimer(m_MomentumTimer);
        m_MomentumTimer = 0;
    }
}

void PAScrollArea::stopAnimation(bool keepAnimation)
{
    if (!keepAnimation) {
        m_Animation.stop();
    }
    stopMomentum();
}

int PAScrollArea::contentLength() const
{
    if (!m_Content) {
        return 0;
    }
    return m_ScrollType == Qt::Horizontal ? m_Content->width() : m_Content->height();
}

int PAScrollArea::areaLength() const
{
    return m_ScrollType == Qt::Horizontal ? width() : height();
}

void PAScrollArea::setOffsetValue(int32_t value)
{
    if (m_ScrollDisabled || !m_Content) {
        return;
    }
    const int room = contentLength() - areaLength();
    // Content of 1000 in an area of 300 leaves 700 of room, so 900 becomes 700; content that fits
    // stays at 0.
    value = room > 0 ? (value < 0 ? 0 : (value > room ? room : value)) : 0;
    const bool changed = value != m_Offset;
    // Runs while m_Offset still holds the old value; offsetChanged comes after the content has
    // moved.
    if (changed) {
        (void)willOffsetChange(value);
    }
    if (m_ScrollType == Qt::Horizontal) {
        m_Content->move(-value, m_Content->y());
    } else {
        m_Content->move(m_Content->x(), -value);
    }
    m_Offset = value;
    if (changed) {
        emit offsetChanged();
    }
}

void PAScrollArea::setOffsetValueWithAnimated(int32_t value, int32_t duration, bool enableEmitAnimStart)
{
    // A negative duration selects m_AdjustDuration, and 0 jumps there without an animation signal.
    if (duration < 0) {
        duration = int32_t(m_AdjustDuration);
    }
    if (duration == 0) {
        setOffsetValue(value);
        return;
    }
    if (m_Animation.state() == QAbstractAnimation::Running) {
        m_Animation.pause();
    }
    m_Animation.setStartValue(m_Offset);
    m_Animation.setEndValue(int(value));
    m_Animation.setDuration(duration);
    if (m_Animation.state() == QAbstractAnimation::Stopped) {
        m_Animation.start();
    } else {
        m_Animation.resume();
    }
    if (enableEmitAnimStart) {
        emit animationStarted();
    }
    if (m_Offset == value) {
        emit animationFinished();
    }
}

void PAScrollArea::setContentWidgetWithoutSignal(PAWidget* widget)
{
    if (m_Content && m_Content != widget) {
        // The old content loses its parent, so this object will no longer delete it.
        m_Content->setParent(nullptr);
    }
    if (widget) {
        if (widget->parentWidget() != this) {
            // setParent hides a widget, so one that was visible must be shown again.
            const bool visible = widget->isVisible();
            widget->setParent(this);
            if (visible) {
                widget->show();
            }
        }
        m_Content = widget;
        setOffsetValue(0);
    } else {
        m_Content = nullptr;
        m_Offset = 0;
    }
}

PAWidget* PAScrollArea::takeContentWidget()
{
    PAWidget* content = m_Content;
    m_Content = nullptr;
    m_Offset = 0;
    return content;
}

unsigned PAScrollArea::setContentWidget(PAWidget* widget)
{
    setContentWidgetWithoutSignal(widget);
    emit contentResized();
    return 0;
}

int PAScrollArea::calcGridIndex()
{
    // Rounds to the nearest cell: offset 160 with a grid of 100 gives (160 + 50) / 100 = 2.
    m_GridIndex = m_GridSize == 0 ? 0 : (m_Offset + int(m_GridSize / 2)) / int(m_GridSize);
    return m_GridIndex;
}

int PAScrollArea::offsetValueAdjustedToGrid(const QPoint& point, bool quick)
{
    if (!m_Content) {
        return 0;
    }
    if (m_GridSize == 0) {
        return m_Offset;
    }
    const int grid = int(m_GridSize);
    const int last = int(unsigned(contentLength() - 1) / m_GridSize);
    const int delta = along(point) - along(m_PressPoint);
    int index;
    if (quick && std::abs(delta) > kQuickFlick) {
        // A flick counts from the cell noted at the press, so it turns at most one cell whatever
        // its length; dragging towards lower coordinates goes forward.
        index = m_GridIndex + (delta < 0 ? 1 : -1);
        index = index < 0 ? 0 : (index > last ? last : index);
    } else {
        index = (m_Offset + grid / 2) / grid;
    }
    m_GridIndex = index;
    return index * grid;
}

void PAScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (!event || !clickable() || willScroll() < 0) {
        return;
    }
    (void)calcGridIndex();
    const unsigned now = GUIClock::now();
    // Three equal samples let the release measure a speed even if few moves arrive.
    m_RecentPoints = {event->pos(), event->pos(), event->pos()};
    m_RecentTimes = {now, now, now};
    m_PressPoint = event->pos();
    m_PressTime = now;
    if (m_Animation.state() == QAbstractAnimation::Running) {
        m_Animation.pause();
    }
    stopMomentum();
    emit pressed();
    m_Pressed = true;
}

void PAScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!event || m_RecentPoints.isEmpty()) {
        return;
    }
    // Measured from the newest sample, so a move adds only its own travel.
    const int d = along(event->pos()) - along(m_RecentPoints.first());
    if (d != 0) {
        setOffsetValue(m_Offset - d);
    }
    m_RecentPoints.prepend(event->pos());
    m_RecentTimes.prepend(GUIClock::now());
    while (m_RecentPoints.size() > 3) {
        m_RecentPoints.removeLast();
        m_RecentTimes.removeLast();
    }
}

void PAScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!event) {
        return;
    }
    const unsigned now = GUIClock::now();
    unsigned dt = 0;
    int delta = 0;
    if (m_RecentPoints.size() > 2 && m_RecentTimes.size() > 2) {
        dt = now - m_RecentTimes.last();
        delta = along(event->pos()) - along(m_RecentPoints.last());
    }
    if (m_MomentumEnabled && delta != 0 && dt > 0) {
        // Speed in pixels per momentum step: 60 pixels over a time of 100 gives 60 * 50 / 100 =
        // 30. The dt check above keeps the divisor from being zero.
        m_Velocity = float(delta) * float(MomentumScrollInterval) / float(dt);
        m_MomentumTimer = startTimer(int(MomentumScrollInterval), Qt::CoarseTimer);
        emit animationStarted();
    } else {
        const bool quick = now - m_PressTime < kQuickRelease;
        setOffsetValueWithAnimated(offsetValueAdjustedToGrid(event->pos(), quick), int(m_AdjustDuration), true);
    }
    emit released();
    m_Pressed = false;
    (void)didScroll();
}

void PAScrollArea::endDragInPlace()
{
    emit released();
    m_Pressed = false;
    (void)didScroll();
}

void PAScrollArea::momentumStep()
{
    const int step = int(std::floor(0.5f + m_Velocity));
    bool moved = false;
    if (step != 0) {
        const int before = m_Offset;
        setOffsetValue(m_Offset - step);
        moved = m_Offset != before;
    }
    // From 30 the speed falls below 0.5 after 39 steps; reaching either end stops it sooner
    // because the offset no longer moves.
    m_Velocity *= 0.9f;
    if (std::fabs(m_Velocity) >= 0.5f && moved) {
        return;
    }
    m_Velocity = 0.0f;
    stopMomentum();
    // With quick false the point does not affect the result, so this settles on the nearest cell.
    setOffsetValueWithAnimated(offsetValueAdjustedToGrid(m_PressPoint, false), int(m_AdjustDuration), false);
}

void PAScrollArea::timerEvent(QTimerEvent* event)
{
    if (event && event->timerId() == m_MomentumTimer && m_MomentumTimer != 0) {
        momentumStep();
        return;
    }
    PAWidget::timerEvent(event);
}

bool PAScrollArea::panelEncoderTick(HUIEncoderEvent* event)
{
    if (!event) {
        return false;
    }
    if (!m_Content) {
        return PAWidget::panelEncoderTick(event);
    }
    int position;
    int unit;
    if (m_GridSize != 0) {
        position = calcGridIndex();
        unit = int(m_GridSize);
    } else {
        position = m_Offset;
        unit = 1;
    }
    // With content of 450 and a grid of 100 the last index is 4; setOffsetValue then cuts offset
    // 400 down to the room there is.
    const int last = int(unsigned(contentLength() - 1) / unsigned(unit));
    const int stepBy = int(acceleration(unsigned(last), event->speed()));
    position += event->delta() > 0 ? stepBy : -stepBy;
    position = position < 0 ? 0 : (position > last ? last : position);
    setOffsetValue(unit * position);
    return true;
}

} // namespace UIWidgets
