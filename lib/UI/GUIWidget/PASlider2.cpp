/*
 * Edits one parameter by dragging, the panel encoder, a Ctrl press or a double click, and draws it
 * as a track, a bar and a knob. Input goes through m_Accessor, which supplies model data and
 * expression and mirrors positions in reversed mode, so the rest works in on-screen positions.
 * With a wait time a press first enters Waiting, then Dragging, Held or Ignoring; without one a
 * draggable slider drags at once. setNominalArea must run for the current press position and scrub
 * rate before setParameterFromPosition, which uses its limits to make the pointer stick at the
 * nominal value.
 */
#include "UI/GUIWidget/PASlider2.h"

#include <cmath>
#include <cstdlib>

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace UIWidgets {

const char* const PASlider2::DefaultBackgroudColor = "#000000";

// ---- accessor -------------------------------------------------------------

ModelFramework::IModelData* PASlider2::myParameterAccessor::data() const
{
    return m_Owner.m_UseModel ? m_Owner.modelData(0) : nullptr;
}

const Expression::IExpression* PASlider2::myParameterAccessor::expr() const
{
    return m_Owner.m_UseModel && m_Owner.bindingCount() > 0 ? m_Owner.expression(0) : nullptr;
}

// Emits positionChanged only when the edit returned 0 and the caller asked for it;
// PASlider2::setPosition passes false and stays silent.
unsigned PASlider2::myParameterAccessor::finish(unsigned rc, bool emitChange)
{
    if (rc == 0 && emitChange) {
        emit m_Owner.positionChanged();
    }
    return rc;
}

unsigned PASlider2::myParameterAccessor::setPosition(unsigned pos, unsigned count, bool emitChange)
{
    if (m_DrawMode == DrawReversed && count > 0) {
        // Mirrors into parameter order: with a count of 100, 10 becomes 89. A position at or past
        // the count becomes 0, which also keeps the unsigned subtraction from wrapping.
        pos = pos >= count ? 0 : count - 1 - pos;
    }
    return finish(ParameterAccessor::setPosition(data(), expr(), pos, count), emitChange);
}

unsigned PASlider2::myParameterAccessor::setDefault(bool emitChange)
{
    return finish(ParameterAccessor::setDefault(data(), expr()), emitChange);
}

unsigned PASlider2::myParameterAccessor::setNominal(bool emitChange)
{
    return finish(ParameterAccessor::setNominal(data(), expr()), emitChange);
}

unsigned PASlider2::myParameterAccessor::incDec(int ticks, unsigned speed, Expression::FinenessOption fineness,
                                                bool emitChange, unsigned char flags)
{
    if (m_DrawMode == DrawReversed) {
        // Positions run backwards in this mode, so ticks are negated to keep the encoder moving
        // the same way on screen as a drag.
        ticks = -ticks;
    }
    return finish(ParameterAccessor::incDec(data(), expr(), ticks, speed, fineness, flags), emitChange);
}

unsigned PASlider2::myParameterAccessor::position(unsigned count) const
{
    const unsigned p = ParameterAccessor::position(data(), expr(), count);
    // The inverse of the mirroring in setPosition; the min keeps an out-of-range p from wrapping
    // below zero.
    return m_DrawMode == DrawReversed && count > 0 ? count - 1 - std::min(p, count - 1) : p;
}

unsigned PASlider2::myParameterAccessor::positionNominal(unsigned count) const
{
    const unsigned p = ParameterAccessor::positionNominal(data(), expr(), count);
    return m_DrawMode == DrawReversed && count > 0 ? count - 1 - std::min(p, count - 1) : p;
}

// ---- slider ---------------------------------------------------------------

PASlider2::PASlider2(QWidget* parent, unsigned scrollWaitTime)
    : PAWidget(parent), m_ScrollWaitTime(scrollWaitTime), m_Accessor(*this)
{
    calcResolution();
}

PASlider2::~PASlider2()
{
    stopHoldTimer();
}

// Sets m_Resolution, the knob's travel in pixels. Positions run from 0 to m_Resolution, which is
// why callers pass m_Resolution + 1 as the count. A slider too small to move its knob gets 2. Must
// run again when the size, orientation or knob changes.
void PASlider2::calcResolution()
{
    const int travel = m_Orientation == Qt::Vertical ? height() - knobHeight() : width() - knobWidth();
    m_Resolution = travel <= 1 ? 2 : unsigned(travel);
}

void PASlider2::setOrientation(Qt::Orientation orientation)
{
    m_Orientation = orientation;
    calcResolution();
    update();
}

void PASlider2::setKnobSize(int width, int height)
{
    m_KnobSize = QSize(width, height);
    calcResolution();
    update();
}

void PASlider2::setKnobEnable(bool on)
{
    m_KnobEnabled = on;
    calcResolution();
}

void PASlider2::setStateKnob(unsigned fontId, const char* textColor, const char* image, const char* imageHandled,
                             PaintStateInfo::ImageType type, const char* background, const char* backgroundHandled)
{
    // Copied first: the old copies may be what is passed in.
    const char* given[4] = {image, imageHandled, background, backgroundHandled};
    QByteArray copies[4];
    for (int i = 0; i < 4; ++i) {
        copies[i] = given[i] != nullptr ? QByteArray(given[i]) : QByteArray();
    }
    for (int i = 0; i < 4; ++i) {
        m_KnobPaths[i] = copies[i];
    }
    // The pointers handed on point into m_KnobPaths, so those arrays must stay unchanged while
    // m_KnobState refers to them. A null argument stays null and does not become an empty string.
    auto path = [this, &given](int i) { return given[i] != nullptr ? m_KnobPaths[i].constData() : nullptr; };
    m_KnobState = PaintStateInfo(fontId, textColor, path(0), path(1), type, path(2), path(3));
}

void PASlider2::setStateBar(PaintStateInfo::ImageType type, const char* image)
{
    m_BarState.setBackground(type, image);
}

void PASlider2::setStateBackground(PaintStateInfo::ImageType type, const char* image)
{
    m_BackgroundState.setBackground(type, image);
}

// The mode is held twice: paintBar reads the slider's copy and the accessor mirrors by its own, so
// both have to change together.
void PASlider2::setDrawMode(DrawModeEnum mode)
{
    m_DrawMode = mode;
    m_Accessor.setDrawMode(mode);
}

void PASlider2::setPosition(unsigned pos)
{
    (void)m_Accessor.setPosition(pos, m_Resolution + 1, false);
    update();
}

unsigned PASlider2::position() const
{
    return m_Accessor.position(m_Resolution + 1);
}

void PASlider2::setKnobPoint(const QPoint& point)
{
    m_KnobPoint = point;
    update();
}

// Recomputes the coordinate along the travel from the parameter, overwriting that part of a point
// given to setKnobPoint. With a height of 200 and a knob of 20, position 0 gives y 190 and
// position 180 gives y 10.
QPoint PASlider2::knobPoint()
{
    const int p = int(position());
    if (m_Orientation == Qt::Vertical) {
        m_KnobPoint.setY(int(m_Resolution) + knobHeight() / 2 - p);
    } else {
        m_KnobPoint.setX(p + knobWidth() / 2);
    }
    return m_KnobPoint;
}

unsigned PASlider2::setValue(const JVariant& value)
{
    return m_Accessor.setValue(m_UseModel ? modelData(0) : nullptr, value, 0);
}

// Only the error code matters here: data whose nominal value cannot be read has no nominal
// position to stick to.
bool PASlider2::isNominalEnable(ModelFramework::IModelData* data) const
{
    if (!data) {
        return false;
    }
    unsigned err = 0;
    (void)data->nominalValue(&err);
    return err == 0;
}

// Gives the factor that slows a drag as the pointer moves away sideways from the press point: 1
// below 45 pixels, 5 from 45, 10 from 90 and 15 from 135 on.
float PASlider2::scrubRateFor(bool enabled, int across)
{
    if (!enabled) {
        return 1.0f;
    }
    const int rate = (std::abs(across) / 45) * 5;
    return rate == 0 ? 1.0f : float(rate > 15 ? 15 : rate);
}

// Takes the width of the nominal zone out of targets beyond it, so the value goes on from the
// nominal without a jump. With sensitivity 1, nominal 50 and a zone of 50 to 70, target 75 becomes
// 55. A press on the nominal gives a zone of 40 to 60, where 65 becomes 55 and 35 becomes 45. An
// empty zone, low above high, changes nothing.
int PASlider2::detentCorrected(int target, int low, int high, int nominal, float sensitivity)
{
    float corrected = float(target);
    if (low < high) {
        if (low == nominal) {
            if (target >= high) {
                corrected -= 20.0f * sensitivity;
            }
        } else if (high == nominal) {
            if (target < low) {
                corrected += 20.0f * sensitivity;
            }
        } else if (target >= low) {
            corrected -= 10.0f * sensitivity;
        } else {
            corrected += 10.0f * sensitivity;
        }
    }
    const int result = int(corrected);
    return result < 0 ? 0 : result;
}

void PASlider2::stopHoldTimer()
{
    if (m_HoldTimer != 0) {
        killTimer(m_HoldTimer);
        m_HoldTimer = 0;
    }
}

QRect PASlider2::knobRect()
{
    const QPoint centre = knobPoint();
    if (m_Orientation == Qt::Vertical) {
        return QRect((width() - knobWidth()) / 2, centre.y() - knobHeight() / 2 - 1, knobWidth(), knobHeight());
    }
    return QRect(centre.x() - knobWidth() / 2 - 1, (height() - knobHeight()) / 2, knobWidth(), knobHeight());
}

void PASlider2::startDrag()
{
    m_DragState = Dragging;
    setHandled(true);
    emit pressed(*this);
}

void PASlider2::setNominalArea(int pressPosition)
{
    if (!isNominalEnable(m_UseModel ? modelData(0) : nullptr)) {
        m_NominalPosition = 0;
        // Low above high makes an empty zone: no target falls inside it and detentCorrected leaves
        // targets alone.
        m_NominalLow = 20;
        m_NominalHigh = -20;
        return;
    }
    const float s = m_Sensitivity;
    m_NominalPosition =
        int(m_Accessor.positionNominal(unsigned(int((float(m_Resolution) * m_ScrubRate + 1.0f) / s + 0.5f))));
    const float p = float(pressPosition) * m_ScrubRate / s;
    const float n = float(m_NominalPosition);
    // The zone lies on the far side of the nominal as seen from the press, so the pointer reaches
    // the nominal first and then has to cross the zone; starting on the nominal splits it evenly
    // both ways.
    if (n > p) {
        m_NominalLow = m_NominalPosition;
        m_NominalHigh = int(n + 20.0f * s);
    } else if (n < p) {
        m_NominalLow = int(n - 20.0f * s);
        m_NominalHigh = m_NominalPosition;
    } else {
        m_NominalLow = int(n - 10.0f * s);
        m_NominalHigh = int(n + 10.0f * s);
    }
}

// Works in a range stretched by the scrub rate. With resolution 180, sensitivity 1 and rate 5 the
// count is 901, so from position 90 a move of 10 pixels gives target 460, about 2 positions
// further on instead of 10, when no nominal zone is in the way. Upward counts as positive on a
// vertical slider.
void PASlider2::setParameterFromPosition(const QPoint& pointer)
{
    const int delta = m_Orientation == Qt::Vertical ? m_PressPoint.y() - pointer.y() : pointer.x() - m_PressPoint.x();
    const int target = int(float(m_PressPosition) * m_ScrubRate / m_Sensitivity + float(delta));
    if (m_NominalLow <= target && target <= m_NominalHigh) {
        (void)m_Accessor.setNominal(true);
        return;
    }
    const int corrected = detentCorrected(target, m_NominalLow, m_NominalHigh, m_NominalPosition, m_Sensitivity);
    const unsigned count = unsigned(int((float(m_Resolution) * m_ScrubRate + 1.0f) / m_Sensitivity));
    (void)m_Accessor.setPosition(unsigned(corrected), count, true);
}

void PASlider2::mousePressEvent(QMouseEvent* event)
{
    if (!event || event->button() != Qt::LeftButton) {
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        (void)m_Accessor.setDefault(true);
        update();
        return;
    }
    stopHoldTimer();
    if (m_KnobGrab && !knobRect().contains(event->pos())) {
        if (int(m_ScrollWaitTime) > 0) {
            m_DragState = Ignoring;
            event->ignore();
            update();
        }
        return;
    }
    m_PressPosition = int(position());
    m_PressPoint = event->pos();
    m_ScrubRate = 1.0f;
    setNominalArea(m_PressPosition);
    if (int(m_ScrollWaitTime) <= 0) {
        if (m_Draggable) {
            startDrag();
        } else {
            m_DragState = Ignoring;
        }
        update();
        return;
    }
    m_HoldTimer = startTimer(int(m_ScrollWaitTime), Qt::CoarseTimer);
    if (m_HoldTimer != 0) {
        m_DragState = Waiting;
    } else {
        qDebug() << "<< PASlider2::mousePressEvent - couldn't start timer";
    }
    // It is not yet known whether this is a drag of the slider or a gesture for a parent, so the
    // press is passed on too.
    event->ignore();
    update();
}

// The pointer stayed still for the whole wait: a draggable slider starts its drag without
// movement, a fixed one just ends up Held.
void PASlider2::timerEvent(QTimerEvent* event)
{
    if (!event || event->timerId() != m_HoldTimer || m_HoldTimer == 0) {
        PAWidget::timerEvent(event);
        return;
    }
    stopHoldTimer();
    if (m_Draggable) {
        startDrag();
    } else {
        m_DragState = Held;
    }
    setFocus();
    update();
}

void PASlider2::mouseMoveEvent(QMouseEvent* event)
{
    if (!event) {
        return;
    }
    switch (m_DragState) {
    case Waiting: {
        stopHoldTimer();
        const QPoint d = event->pos() - m_PressPoint;
        // The first move decides: along the slider's axis it starts the drag at once, across it
        // the gesture is given up. A diagonal tie counts as vertical.
        const Qt::Orientation main = std::abs(d.y()) < std::abs(d.x()) ? Qt::Horizontal : Qt::Vertical;
        if (main == m_Orientation && m_Draggable) {
            startDrag();
            setFocus();
            setParameterFromPosition(event->pos());
            update();
        } else {
            m_DragState = Ignoring;
            event->ignore();
        }
        break;
    }
    case Dragging: {
        const int across =
            m_Orientation == Qt::Horizontal ? event->pos().y() - m_PressPoint.y() : event->pos().x() - m_PressPoint.x();
        const float rate = scrubRateFor(m_ScrubEnabled, across);
        if (rate != m_ScrubRate) {
            // Re-anchor where the pointer is, so the value does not jump.
            m_PressPosition = int(position());
            if (m_Orientation == Qt::Vertical) {
                m_PressPoint.setY(event->pos().y());
            } else {
                m_PressPoint.setX(event->pos().x());
            }
            m_ScrubRate = rate;
            // The zone must be rebuilt after the rate and press position change, since it is
            // stored in their scale.
            setNominalArea(m_PressPosition);
        }
        setParameterFromPosition(event->pos());
        update();
        break;
    }
    case Ignoring:
        event->ignore();
        break;
    default:
        break;
    }
}

void PASlider2::mouseReleaseEvent(QMouseEvent* event)
{
    if (!event) {
        return;
    }
    switch (m_DragState) {
    case Waiting:
        stopHoldTimer();
        // A release before the wait ended is a plain tap, which only takes the focus.
        setFocus();
        // fall through
    case Ignoring:
    case Held:
        event->ignore();
        m_DragState = Idle;
        break;
    case Dragging:
        event->ignore();
        m_DragState = Idle;
        setHandled(false);
        emit released(*this);
        update();
        break;
    default:
        break;
    }
}

// Does not go on to mousePressEvent, so the second click starts no drag.
void PASlider2::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event && m_DefaultOnDoubleClick) {
        (void)m_Accessor.setDefault(true);
    }
}

bool PASlider2::panelEncoderTick(HUIEncoderEvent* event)
{
    if (!event) {
        return false;
    }
    const unsigned speed = event->speed() == 0 ? 1 : event->speed();
    const int ticks = m_ReversedEncoder ? -event->delta() : event->delta();
    (void)m_Accessor.incDec(ticks, speed, event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL,
                            true, 0);
    update();
    return true;
}

void PASlider2::resizeEvent(QResizeEvent* event)
{
    calcResolution();
    PAWidget::resizeEvent(event);
}

void PASlider2::drawImageRect(QPainter& painter, PaintStateInfo::ImageType type, const char* background)
{
    const QRect viewport = painter.viewport();
    if (type == PaintStateInfo::None) {
        return;
    }
    if (type == PaintStateInfo::Image) {
        QPixmap buffer;
        const QPixmap& pixmap =
            background ? StyleCollection::getInstance().getImage(buffer, QString::fromUtf8(background)) : buffer;
        if (pixmap.isNull()) {
            painter.fillRect(viewport, QColor(DefaultBackgroudColor));
        } else if (m_Orientation == Qt::Vertical) {
            const int cap = int(knobHeightF() / 2.0f + 10.0f);
            (void)DrawHelper::drawImageVertical3Parts(painter, viewport, pixmap, cap, cap);
        } else {
            const int cap = int(knobWidthF() / 2.0f + 10.0f);
            (void)DrawHelper::drawImageHorizontal3Parts(painter, viewport, pixmap, cap, cap);
        }
        return;
    }
    painter.fillRect(viewport, background ? QColor(QString::fromUtf8(background)) : QColor(Qt::transparent));
}

void PASlider2::paintBackground(QPainter& painter)
{
    drawImageRect(painter, m_BackgroundState.imageType, m_BackgroundState.background);
}

void PASlider2::paintBar(QPainter& painter, const QRect& rect)
{
    if (m_DrawMode == DrawNone) {
        return;
    }
    const bool vertical = m_Orientation == Qt::Vertical;
    const float travel = vertical ? float(rect.height()) - knobHeightF() : float(rect.width()) - knobWidthF();
    // One position per pixel of knob travel in the painted rectangle, plus the starting one.
    const unsigned count = unsigned(int(travel + 1.0f));
    const float p = float(m_Accessor.position(count));
    const float n = m_DrawMode == DrawFromNominal ? float(m_Accessor.positionNominal(count)) : 0.0f;
    const float k = (vertical ? knobHeightF() : knobWidthF()) / 2.0f;
    const bool toMaximum = m_DrawMode == DrawToMaximum || m_DrawMode == DrawReversed;
    QRectF bar;
    if (vertical) {
        // The bar ends at the knob's centre, k from the edge. With a height of 200, a knob of 20
        // and p 45, a bar from the minimum covers y 145 to 190 and one to the maximum 0 to 145;
        // with the nominal at 90, drawing from it covers 100 to 145.
        bar = toMaximum ? QRectF(0, 0, rect.width(), k + travel - p)
                        : QRectF(0, k + travel - std::max(p, n), rect.width(), std::fabs(p - n));
    } else {
        bar = toMaximum ? QRectF(k + p, 0, rect.width() - (k + p), rect.height())
                        : QRectF(k + std::min(p, n), 0, std::fabs(p - n), rect.height());
    }
    painter.save();
    // The image is laid out over the whole viewport and the clip reveals part of it, so it does
    // not stretch with the value. restore() then lifts the clip for the knob.
    painter.setClipRect(bar, Qt::ReplaceClip);
    drawImageRect(painter, m_BarState.imageType, m_BarState.background);
    painter.restore();
}

void PASlider2::paintKnob(QPainter& painter, const QRect& rect)
{
    if (!m_KnobEnabled) {
        return;
    }
    const int p = int(position());
    const QRect knob = m_Orientation == Qt::Vertical
                           ? QRect((rect.width() - knobWidth()) / 2, rect.height() - p - knobHeight(), knobWidth(),
                                   knobHeight())
                           : QRect(p, (rect.height() - knobHeight()) / 2, knobWidth(), knobHeight());
    (void)DrawHelper::drawButton(painter, knob, m_KnobTextAlignment, m_KnobText, m_KnobState, isHandled());
}

void PASlider2::paintEvent(QPaintEvent* event)
{
    if (!event) {
        return;
    }
    QPainter painter(this);
    // A slider that claims to paint opaquely lays its ground first: its
    // track and bar images need not cover its whole rectangle.
    if (opaquePaint()) {
        painter.fillRect(rect(), palette().window());
    }
    paintBackground(painter);
    // Set after the background, so a disabled slider or one without its model data keeps a
    // full-strength track under a faded bar and knob.
    if (!isEnabled() || (m_UseModel && !modelData(0))) {
        painter.setOpacity(0.3);
    }
    const QRect viewport = painter.viewport();
    paintBar(painter, viewport);
    paintKnob(painter, viewport);
}

} // namespace UIWidgets
