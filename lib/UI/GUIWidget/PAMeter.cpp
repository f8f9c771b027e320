/*
 * Polls a level source on a timer and repaints only when the reading, the hold value or the
 * enabled state differs from what was last painted. A tick calls isShownValueChanged, update()
 * leads to paintEvent and paintContents, and noteShownValue records what is being drawn for the
 * next comparison. calcBarRect turns a level of 0 to 126 into a rectangle through
 * convertMeterToPixel, and the bar, its image section and the hold mark share that mapping. The
 * timer needs m_Running set and an interval other than zero; hiding stops it and showing starts it
 * again.
 */
#include "UI/GUIWidget/PAMeter.h"

#include <QDebug>
#include <QPainter>
#include <QTimerEvent>

#include "UI/GUIWidget/StyleCollection.h"

namespace UIWidgets {

const char* const PAMeter::DefaultBarColor = "#B5E61D";

PAMeter::PAMeter(QWidget* parent) : PAWidget(parent)
{
    // The bar and background images need not cover the whole rectangle:
    // what lies under a meter shows through when it repaints alone.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

PAMeter::~PAMeter()
{
    stopTimer();
}

void PAMeter::setStateBar(PaintStateInfo::ImageType type, const char* image)
{
    m_BarState.setBackground(type, image);
}

void PAMeter::setBackground(PaintStateInfo::ImageType type, const char* image)
{
    m_BackgroundState.setBackground(type, image);
}

void PAMeter::stopTimer()
{
    if (m_Timer != 0) {
        killTimer(m_Timer);
        m_Timer = 0;
    }
}

// Drops the old timer first, so at most one runs and a new interval takes effect at once. Returns
// 0 on success and 0x80000000 when the meter is stopped, disabled or refused a timer.
unsigned PAMeter::startTimerIfRunning()
{
    stopTimer();
    if (!m_Running || m_Interval == IntervalDisable) {
        return 0x80000000u;
    }
    m_Timer = startTimer(int(m_Interval), Qt::CoarseTimer);
    return m_Timer != 0 ? 0 : 0x80000000u;
}

unsigned PAMeter::setInterval(unsigned ms)
{
    m_Interval = ms;
    return startTimerIfRunning();
}

unsigned PAMeter::startMeter()
{
    m_Running = true;
    return startTimerIfRunning();
}

unsigned PAMeter::stopMeter()
{
    m_Running = false;
    stopTimer();
    return 0;
}

// Without a source or while stopped, a reversed meter reports 126 rather than 0, because reversal
// turns 126 into an empty bar. 127 passes through as the overflow reading.
unsigned PAMeter::getMeterValue() const
{
    if (!m_Running || !m_Accessor) {
        return m_Reverse ? MeterMaxValue : 0;
    }
    const unsigned value = m_Accessor->getMeterValue();
    return value > MeterOverFlow ? MeterOverFlow : value;
}

unsigned PAMeter::getHoldMeterValue() const
{
    if (!m_Running || !m_Accessor) {
        return m_Reverse ? MeterMaxValue : 0;
    }
    const unsigned value = m_Accessor->getHoldMeterValue();
    return value > MeterMaxValue ? MeterMaxValue : value;
}

int PAMeter::getMeterValueDB() const
{
    return !m_Running || !m_Accessor ? -126 : m_Accessor->getMeterValueDB();
}

int PAMeter::convertMeterToPixel(int length, unsigned value) const
{
    int pixels = 0;
    if (m_Table && m_TableSize != 0) {
        // Values past the end of the table use its last entry.
        pixels = m_Table[value < m_TableSize ? value : m_TableSize - 1];
        if (pixels > length) {
            qDebug() << "*** PAMeter : attached table is wrong!!";
            pixels = length;
        }
    } else if (value >= MeterMaxValue) {
        pixels = length;
    } else {
        if (m_Resolution >= 1 && m_Resolution <= MeterMaxValue) {
            // Rounds the level to the nearest of m_Resolution steps. With 10 steps and a length of
            // 100, level 70 becomes step 6, then level 75, then 60 pixels; without steps it would
            // give 56.
            const unsigned char steps = (unsigned char)(int(float(m_Resolution) * float(value) / 126.0f + 0.5f));
            value = unsigned(int(double(steps) * 126.0 / double(m_Resolution)));
        }
        pixels = int(float(length) * float(value) / 126.0f + 0.5f);
    }
    if (m_Reverse) {
        pixels = pixels >= length ? 0 : length - pixels;
    }
    return pixels;
}

QRect PAMeter::calcBarRect(const QRect& area, unsigned value) const
{
    if (m_Orientation == Qt::Vertical) {
        const int h = convertMeterToPixel(area.height(), value);
        // A vertical bar stands on the bottom edge, or hangs from the top when reversed; level 63
        // in a height of 100 gives 50 pixels starting at 50.
        const int top = m_Reverse ? area.top() : area.top() + area.height() - h;
        return QRect(area.left(), top, area.width(), h);
    }
    const int w = convertMeterToPixel(area.width(), value);
    const int left = m_Reverse ? area.left() + area.width() - w : area.left();
    return QRect(left, area.top(), w, area.height());
}

void PAMeter::drawImageRect(QPainter& painter, const QRect& target, const PaintStateInfo& state, int value)
{
    if (state.imageType != PaintStateInfo::Image) {
        painter.fillRect(target, QColor(QString::fromUtf8(state.background ? state.background : "")));
        return;
    }
    QPixmap buffer;
    const QPixmap& pixmap = state.background
                                ? StyleCollection::getInstance().getImage(buffer, QString::fromUtf8(state.background))
                                : buffer;
    if (pixmap.isNull()) {
        painter.fillRect(target, QColor(DefaultBarColor));
        return;
    }
    // A negative value marks the background, drawn whole from the top left corner at its own size.
    if (value < 0) {
        painter.drawPixmap(target.topLeft(), pixmap);
        return;
    }
    // The bar reveals its part of the image rather than stretching it.
    const QRect source = calcBarRect(pixmap.rect(), unsigned(value));
    if (source.width() > 0 && source.height() > 0) {
        painter.drawPixmap(target.topLeft(), pixmap, source);
    }
}

bool PAMeter::isShownValueChanged() const
{
    // The stored values start at ~0u, which no clamped reading can equal, so the first comparison
    // reports a change.
    return getMeterValue() != m_ShownValue || getHoldMeterValue() != m_ShownHold || isEnabled() != m_ShownEnabled;
}

void PAMeter::noteShownValue()
{
    m_ShownValue = getMeterValue();
    m_ShownHold = getHoldMeterValue();
    m_ShownEnabled = isEnabled();
}

void PAMeter::paintContents(QPainter& painter, const QRect& rect)
{
    if (!isEnabled()) {
        painter.setOpacity(0.3);
    }
    noteShownValue();
    // Draws from the noted values and does not read again, so picture and record agree even if the
    // source moves on.
    unsigned v = m_ShownValue;
    const unsigned h = m_ShownHold;
    bool overflowing = false;
    if (v == MeterOverFlow) {
        v = MeterMaxValue;
        overflowing = m_OverflowOn;
    }
    const QRect area = meterRect(rect);
    drawImageRect(painter, area, m_BackgroundState, -1);
    drawImageRect(painter, calcBarRect(area, v), m_BarState, int(v));
    if (m_HoldOn) {
        paintHold(painter, h);
    }
    if (m_OverflowOn) {
        // Called with false as well, so an override can draw an unlit state.
        paintOverflow(painter, rect, overflowing);
    }
}

void PAMeter::paintHold(QPainter& painter, unsigned hold)
{
    QRect r = calcBarRect(meterRect(painter.viewport()), hold);
    if (m_Orientation == Qt::Vertical) {
        // The mark is the two pixels at the moving end of the bar for the held level.
        r = m_Reverse ? QRect(r.left(), r.top() + r.height() - 2, r.width(), 2) : QRect(r.left(), r.top(), r.width(), 2);
    } else {
        r = m_Reverse ? QRect(r.left(), r.top(), 2, r.height()) : QRect(r.left() + r.width() - 2, r.top(), 2, r.height());
    }
    painter.fillRect(r, QColor(0, 255, 255));
}

void PAMeter::paintOverflow(QPainter& painter, const QRect& rect, bool overflow)
{
    if (!overflow) {
        return;
    }
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines one pixel beyond the given size, hence the minus one.
    painter.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
}

void PAMeter::timerEvent(QTimerEvent* event)
{
    if (event && event->timerId() == m_Timer && m_Timer != 0) {
        if (isShownValueChanged()) {
            update();
        }
        return;
    }
    PAWidget::timerEvent(event);
}

void PAMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintContents(painter, painter.viewport());
}

void PAMeter::showEvent(QShowEvent* event)
{
    (void)startTimerIfRunning();
    PAWidget::showEvent(event);
}

void PAMeter::hideEvent(QHideEvent* event)
{
    stopTimer();
    PAWidget::hideEvent(event);
}

} // namespace UIWidgets
