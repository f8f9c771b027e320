/*
 * Paints and drives a slider whose look depends on its focus type. Gaining focus starts an endless
 * timeline whose ticks repaint the widget, and the paint methods turn its current value into the
 * opacity of the focus highlight, so the highlight pulses until focus is lost. paintBackground()
 * draws pan backgrounds or the nominal mark, and paintKnob() draws the knob with its highlight.
 * Encoder ticks go to the accessor, not to the slider position.
 */
#include "TavrinGUI/Widget_Slider.h"

#include <QFocusEvent>
#include <QPainter>

#include "ModelFramework/IModelData.h"

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const char* const kKnobFocus = ":/Common/Slider/sld_knob_focus";
const char* const kFaderKnobFocus = ":/Common/Slider/fader_knob_focus";
const char* const kNominalV = ":/Common/Slider/sld_nominal_v_bg";
const char* const kNominalH = ":/Common/Slider/sld_nominal_h_bg";
const char* const kStripNominal = ":/Editor/ChStrip/Slider/chstrip_slider_nominal";
const char* const kPanBalance = ":/Common/Pan/pan_bg_bal";
const char* const kPanFocus = ":/Common/Pan/pan_focus";
const char* const kPanCenter = ":/Common/Pan/pan_knob_center";
const char* const kPanValue = ":/Common/Pan/pan_knob_value";
const char* const kPlateBalance = ":/Common/ChNamePlate/cnp_withpan_pan_bg_bal";
const char* const kPlateFocus = ":/Common/ChNamePlate/cnp_withpan_pan_focus";
const char* const kPlateGreen = ":/Common/ChNamePlate/cnp_withpan_pan_green";
const char* const kPlateOrange = ":/Common/ChNamePlate/cnp_withpan_pan_orange";

}  // namespace

Widget_Slider::Widget_Slider(QWidget* parent, unsigned int scrollWaitTime, FocusType type)
    : UIWidgets::PASlider2(parent, scrollWaitTime), m_focusType(type), m_balance(false), m_nominal(false),
      m_focusTimeLine(2000)
{
    // One pulse lasts 2000 ms with an update about every 100 ms, and a loop count of 0 repeats it
    // without end. The sine curve runs from 0 up to 1 and back to 0, so there is no jump where a
    // loop starts again.
    m_focusTimeLine.setUpdateInterval(100);
    m_focusTimeLine.setLoopCount(0);
    m_focusTimeLine.setEasingCurve(QEasingCurve::SineCurve);
    connect(&m_focusTimeLine, &QTimeLine::valueChanged, this, [this](qreal) { update(); });
}

void Widget_Slider::focusInEvent(QFocusEvent* event)
{
    // Without a focus type the event is passed on, and neither the pulse nor the signal starts.
    if (m_focusType == FOCUS_NONE) {
        event->ignore();
        return;
    }
    m_focusTimeLine.start();
    emit focuced(*this, true);
}

void Widget_Slider::focusOutEvent(QFocusEvent* event)
{
    if (m_focusType == FOCUS_NONE) {
        event->ignore();
        return;
    }
    m_focusTimeLine.stop();
    emit focuced(*this, false);
    // The timeline has stopped, so no further tick would repaint the widget and remove the
    // highlight.
    update();
}

bool Widget_Slider::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    // A reported speed of 0 is passed on as 1. Holding the encoder pressed selects the fine step.
    const unsigned int speed = event->speed() == 0 ? 1 : event->speed();
    (void)accessor().incDec(event->delta(), speed,
                            event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL, true,
                            kEncoderOperation);
    update();
    return true;
}

void Widget_Slider::drawImageAt(QPainter& painter, const QPoint& at, const char* name)
{
    (void)UIWidgets::DrawHelper::drawImage(painter, at, QLatin1String(name));
}

void Widget_Slider::paintBackground(QPainter& painter)
{
    // Both pan types paint their whole background here and return, so they do not get a nominal
    // mark.
    if (m_focusType == FOCUS_PAN || m_focusType == FOCUS_NAME_PLATE_PAN) {
        const bool plate = m_focusType == FOCUS_NAME_PLATE_PAN;
        if (m_balance) {
            drawImageRect(painter, UIWidgets::PaintStateInfo::Image, plate ? kPlateBalance : kPanBalance);
        } else {
            drawImageRect(painter, backgroundState().imageType, backgroundState().background);
        }
        if (hasFocus()) {
            const qreal opacity = painter.opacity();
            // Runs opposite to the knob highlight in paintKnob(): timeline value 0 gives full
            // opacity, 0.5 gives 0.65 and 1 gives 0.3. It multiplies the painter's own opacity,
            // which is put back afterwards.
            painter.setOpacity(opacity * (0.3 + 0.7 * (1.0 - m_focusTimeLine.currentValue())));
            // Has to live as long as the focus reference below, which may refer to it.
            QPixmap buffer;
            const QPixmap& focus =
                UIWidgets::StyleCollection::getInstance().getImage(buffer, QLatin1String(plate ? kPlateFocus : kPanFocus));
            if (focus.isNull()) {
                painter.fillRect(rect(), Qt::magenta);
            } else {
                painter.drawPixmap(0, 0, focus);
            }
            painter.setOpacity(opacity);
        }
        return;
    }
    UIWidgets::PASlider2::paintBackground(painter);
    if (m_focusType == FOCUS_FADER || !m_nominal || !isNominalEnable(modelData(0))) {
        return;
    }
    const QRect viewport = painter.viewport();
    int x = viewport.left();
    int y = viewport.top();
    if (orientation() == Qt::Vertical) {
        // A knob with this much travel can stand in travel + 1 places, counting both ends, hence
        // the + 1 in the call below.
        const int travel = viewport.height() - knobHeight();
        const int n = static_cast<int>(accessor().positionNominal(static_cast<unsigned int>(travel + 1)));
        // Marks the centre of a knob standing at the nominal value. In a viewport 200 high from 0,
        // a knob of 40 and n = 100 give 200 - (100 + 20) = 80.
        y = viewport.top() + viewport.height() - (n + knobHeight() / 2);
    } else {
        const int travel = viewport.width() - knobWidth();
        const int n = static_cast<int>(accessor().positionNominal(static_cast<unsigned int>(travel + 1)));
        x = viewport.left() + n + knobWidth() / 2;
    }
    if (m_focusType == FOCUS_EDITOR_STRIP) {
        // The shift of 10 matches the left edge at which paintKnob() draws this type's knob.
        drawImageAt(painter, QPoint(x + 10, y), kStripNominal);
    } else if (orientation() == Qt::Vertical) {
        // Moves the image up by half its height so that its middle, not its top, lies on the
        // nominal line.
        drawImageAt(painter, QPoint(x, y - UIWidgets::DrawHelper::imageSize(QLatin1String(kNominalV)).height() / 2),
                    kNominalV);
    } else {
        drawImageAt(painter, QPoint(x - UIWidgets::DrawHelper::imageSize(QLatin1String(kNominalH)).width() / 2, y),
                    kNominalH);
    }
}

void Widget_Slider::drawKnobState(QPainter& painter, const QRect& knob)
{
    (void)UIWidgets::DrawHelper::drawButton(painter, knob, knobTextAlign(), knobText(), knobState(), isHandled());
}

void Widget_Slider::paintKnob(QPainter& painter, const QRect& rect)
{
    if (m_focusType == FOCUS_NONE) {
        UIWidgets::PASlider2::paintKnob(painter, rect);
        return;
    }
    const bool vertical = orientation() == Qt::Vertical;
    if (m_focusType == FOCUS_EDITOR_STRIP) {
        // Drawn even while disabled: the stored size, not the 0 a disabled knob reports.
        const int w = static_cast<int>(knobWidthF());
        const int h = static_cast<int>(knobHeightF());
        const int travel = (vertical ? rect.height() - h : rect.width() - w) + 1;
        // The position is asked from the accessor for this rect's travel. A knob longer than the
        // rect would make the count zero or negative, and a negative one would turn huge as
        // unsigned, so at least 1 is passed.
        const int p = static_cast<int>(accessor().position(static_cast<unsigned int>(travel < 1 ? 1 : travel)));
        drawKnobState(painter, QRect(10, rect.height() - p - h, w, h));
        return;
    }
    // Has to follow the editor strip branch, which also draws while disabled. The second test
    // drops values beyond the enum.
    if (!isKnobEnabled() || m_focusType > FOCUS_FADER) {
        return;
    }
    painter.save();
    const int p = static_cast<int>(position());
    const QRect knob = vertical ? QRect((width() - knobWidth()) / 2, height() - p - knobHeight(), knobWidth(), knobHeight())
                                : QRect(p, (height() - knobHeight()) / 2, knobWidth(), knobHeight());
    // Ranges from 0.3 to 1.0, so the highlight never fades out completely while focused.
    const double f = 0.3 + 0.7 * m_focusTimeLine.currentValue();
    const qreal opacity = painter.opacity();
    const bool focused = hasFocus();
    switch (m_focusType) {
    case FOCUS_KNOB:
    case FOCUS_KNOB2:
        // A knob painted as a plain colour would cover a highlight beneath it, so here the tint
        // goes over the knob. Its opacity is undone by the restore() at the end.
        if (focused && knobState().imageType == UIWidgets::PaintStateInfo::Color) {
            drawKnobState(painter, knob);
            painter.setOpacity(opacity * f);
            painter.fillRect(knob, Qt::magenta);
        } else {
            if (focused) {
                painter.setOpacity(opacity * f);
                drawImageAt(painter, knob.topLeft(), kKnobFocus);
                // Back to the old opacity before the knob is drawn; only the highlight pulses.
                painter.setOpacity(opacity);
            }
            drawKnobState(painter, knob);
        }
        break;
    case FOCUS_OWNER:
        if (focused) {
            painter.setOpacity(opacity * f);
            // The receiver draws with this painter during the emit, so it must be connected
            // directly; a queued slot would run after painting has ended. The opacity is reset
            // afterwards, whatever the receiver left.
            emit paintSliderFocusKnob(*this, painter, knob);
            painter.setOpacity(opacity);
        }
        drawKnobState(painter, knob);
        break;
    case FOCUS_PAN:
    case FOCUS_NAME_PLATE_PAN: {
        const bool plate = m_focusType == FOCUS_NAME_PLATE_PAN;
        // Without a model, or with a value of 0, the pan counts as centred and gets the centre
        // image.
        const bool offCentre = useModel() && modelData(0) != nullptr &&
                               modelData(0)->value(false, nullptr, nullptr).toInt32() != 0;
        const QPoint at = plate ? QPoint(knob.center().x() - 2, knob.top() - 7) : QPoint(knob.center().x() - 1, knob.top());
        drawImageAt(painter, at, plate ? (offCentre ? kPlateOrange : kPlateGreen) : (offCentre ? kPanValue : kPanCenter));
        // Balance mode shows no value text. Otherwise the text is laid out in the whole widget,
        // not in the knob, and expression(0) is asked for only when a binding exists.
        if (!m_balance) {
            const QString text = accessor().text(modelData(0), bindingCount() > 0 ? expression(0) : nullptr, 1);
            (void)UIWidgets::DrawHelper::drawText(painter, this->rect(), text, 1, plate ? Qt::black : Qt::white,
                                                  Qt::AlignTop | Qt::AlignHCenter, -1, nullptr);
        }
        break;
    }
    case FOCUS_FADER:
        if (focused) {
            painter.setOpacity(opacity * f);
            drawImageAt(painter, knob.topLeft(), kFaderKnobFocus);
            painter.setOpacity(opacity);
        }
        drawKnobState(painter, knob);
        break;
    default:
        break;
    }
    painter.restore();
}

}  // namespace TAVRIN
