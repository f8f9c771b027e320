/*
 * Draws a channel's equalizer as a response curve, with a badge and percentage on top while the
 * one-knob mode is on. The constructor binds a table of parameters under the "#SEL_CH" mark, and
 * evaluateParameterAddress puts the thumbnail's own channel in its place. On painting,
 * EqCurveReader turns the bound values into two sets of curves, one for the pass filters and one
 * for the bands, which drawGraph combines or draws apart depending on the on switch. makePolygon
 * and drawFilter then map the values to pixels and colours.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbEQ.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/EqCurveReader.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {

const float kCurveEndHz = 19000.0f;
const char* const kGrid = ":/ModuleThumb/EQ/EQ_bg_v";
const char* const kThumbOneKnobOn = ":/ModuleThumb/icon_1knob_on";
const char* const kOneKnobOff = ":/ModuleThumb/icon_1knob_off";

// Addresses are relative to "#SEL_CH/PEQ:0/". The slot numbers are used again in kSlots, so a slot
// changed here must be changed there as well.
const struct {
    unsigned slot;
    const char* address;
} kAddresses[] = {
    {2, "On:0"},
    {3, "Bank:0/HPF:0/On:0"},
    {4, "Bank:0/HPF:0/Frequency:0"},
    {5, "Bank:0/HPF:0/Slope:0"},
    {6, "Bank:0/LPF:0/On:0"},
    {7, "Bank:0/LPF:0/Frequency:0"},
    {8, "Bank:0/LPF:0/Slope:0"},
    {9, "Bank:0/OneKnob:0/On:0"},
    {10, "Bank:0/OneKnob:0/Mode:0"},
    {11, "Bank:0/OneKnob:0/Depth:0"},
    {12, "Bank:0/BandL:0/Type:0"},
    {13, "Bank:0/BandL:0/Frequency:0"},
    {14, "Bank:0/BandL:0/Gain:0"},
    {15, "Bank:0/BandL:0/Q:0"},
    {16, "Bank:0/BandL:0/HPFOn:0"},
    {17, "Bank:0/Band:0/Type:0"},
    {18, "Bank:0/Band:0/Frequency:0"},
    {19, "Bank:0/Band:0/Gain:0"},
    {20, "Bank:0/Band:0/Q:0"},
    {21, "Bank:0/Band:1/Type:0"},
    {22, "Bank:0/Band:1/Frequency:0"},
    {23, "Bank:0/Band:1/Gain:0"},
    {24, "Bank:0/Band:1/Q:0"},
    {25, "Bank:0/BandH:0/Type:0"},
    {26, "Bank:0/BandH:0/Frequency:0"},
    {27, "Bank:0/BandH:0/Gain:0"},
    {28, "Bank:0/BandH:0/Q:0"},
    {29, "Bank:0/BandH:0/LPFOn:0"},
};

}  // namespace

// Tells EqCurveReader which slot holds what: the switch and pass filters in 2 to 8, then type,
// frequency, gain and Q for each of the four bands from low to high, and last the HPFOn and LPFOn
// slots of the outer bands. Slots 9 to 11 are left out, as the one-knob values are not part of
// this table.
const EqSlots Widget_ModuleThumbEQ::kSlots = {
    2, 3, 4, 5, 6, 7, 8, {{12, 13, 14, 15}, {17, 18, 19, 20}, {21, 22, 23, 24}, {25, 26, 27, 28}}, 16, 29};

Widget_ModuleThumbEQ::Widget_ModuleThumbEQ(QWidget* parent)
    : Widget_AbstractModuleThumb(parent, 0), m_SampleRate(kRate), m_Eq(kRate, 4)
{
    setObjectName(QStringLiteral("EQ"));
    resize(97, kHeight);
    // Spelled once for all thumbnails: every bar makes one.
    static const std::vector<QString> addresses = [] {
        std::vector<QString> texts;
        for (const auto& row : kAddresses) {
            texts.push_back(QStringLiteral("#SEL_CH/PEQ:0/") + QLatin1String(row.address));
        }
        return texts;
    }();
    for (size_t i = 0; i < addresses.size(); ++i) {
        setParameterName(addresses[i], kAddresses[i].slot, false);
    }
    (void)setEnableCache(true);
    (void)m_Bands.resize(kPoints, m_SampleRate);
    (void)m_Filters.resize(kPoints, m_SampleRate);
    (void)setOpenViewName(QStringLiteral("View_SelChEQ"));
}

Widget_ModuleThumbEQ::~Widget_ModuleThumbEQ() {}

bool Widget_ModuleThumbEQ::isEQOn() const
{
    return modelValueUInt(PRM_ON) != 0;
}

bool Widget_ModuleThumbEQ::isOneKnobOn() const
{
    return modelValueUInt(PRM_ONE_KNOB_ON) != 0;
}

unsigned int Widget_ModuleThumbEQ::setChInfo(const TavrinChInfo& chInfo)
{
    // The base class comes first, because evaluateParameterAddress uses ChInfo() to replace the
    // mark when addresses are resolved again.
    const unsigned result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    (void)refreshAddress(false);
    (void)refreshCache();
    return result;
}

bool Widget_ModuleThumbEQ::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // The thumbnail's own channel; without one the widgets above resolve it.
    return ChInfo().isValid() && TavrinGUIHelper::replaceChannelMark(address, QLatin1String("#SEL_CH"), ChInfo());
}

unsigned Widget_ModuleThumbEQ::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    // Stays 0 if the data delivers no value. Only a change of the one-knob switch is passed on, as
    // the signal's argument.
    ModelFramework::uint8 factor = 0;
    (void)data.value(false, &factor, nullptr);
    if (index == PRM_ONE_KNOB_ON) {
        emit refreshFocus(factor);
    }
    return result;
}

bool Widget_ModuleThumbEQ::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || event->panelId().category() != kEncoder) {
        return false;
    }
    // A speed of 0 counts as 1, and a pressed encoder selects fine steps. The one-knob depth is
    // the only value changed here.
    const unsigned speed = event->speed() == 0 ? 1 : event->speed();
    const Expression::FinenessOption fineness =
        event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
    UIWidgets::ParameterAccessor accessor;
    (void)accessor.incDec(modelData(PRM_ONE_KNOB_DEPTH), expression(PRM_ONE_KNOB_DEPTH), event->delta(), speed,
                          fineness, 0);
    return true;
}

void Widget_ModuleThumbEQ::makePolygon(QPolygonF& polygon, unsigned count, const double* values, unsigned height)
{
    polygon.clear();
    // Leaves a margin of 8 pixels above and below. The height must be at least 16, since the
    // subtraction is unsigned and would wrap.
    const unsigned h = height - 16;
    const float half = static_cast<float>(h / 2);
    for (unsigned i = 0; i < count; ++i) {
        const float v = static_cast<float>(values[i]);
        // Maps +20 to the top margin and -20 to the bottom one. With a height of 76, h is 60 and
        // half 30, so 0 lands at y 38, +20 at 8 and -20 at 68. Larger values are not limited here;
        // paintBody's clip cuts them off.
        const float y = static_cast<float>(h) - (v / 20.0f * half + half);
        polygon.append(QPointF(i + 8, y + 8));
    }
}

void Widget_ModuleThumbEQ::drawFilter(QPainter& painter, const QPolygonF& polygon, bool active, bool oneKnob)
{
    struct Look {
        int r, g, b, line, fill;
    };
    // Indexed by active, then by one-knob mode. Each entry holds the colour followed by the alpha
    // of the line and of the fill.
    static const Look kLooks[2][2] = {{{158, 216, 190, 102, 26}, {217, 195, 208, 205, 51}},
                                      {{105, 255, 0, 205, 51}, {255, 0, 140, 205, 51}}};
    const Look& look = kLooks[active ? 1 : 0][oneKnob ? 1 : 0];
    QPainterPath path;
    // The path stays open: filling closes it along the middle line, but the pen does not draw that
    // edge.
    path.addPolygon(polygon);
    painter.setPen(QPen(QBrush(QColor(look.r, look.g, look.b, look.line)), 2.0, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setBrush(QColor(look.r, look.g, look.b, look.fill));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(path);
    // Switched off again so that the thin middle line drawn later stays sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

unsigned Widget_ModuleThumbEQ::drawGraph(QPainter& painter) const
{
    T_FILTER_PRMS<calc_EQ::kFilters> prms;
    // On failure nothing is drawn but the grid that paintBody has already painted.
    if (EqCurveReader::compute(*this, kSlots, ChInfo().getCategory(), m_Eq, prms, m_Filters, m_Bands) != 0) {
        return 0x80000000u;
    }
    const unsigned h = kHeight;
    // At rates up to kRate the curve stops at kCurveEndHz; above that all points are drawn.
    unsigned n = m_Bands.size();
    if (m_SampleRate <= kRate) {
        n = m_Bands.drawCount(kCurveEndHz);
    }
    const QPointF start(8, h / 2);
    // makePolygon puts point i at x = i + 8, so the last of n points is at n + 7: 80 points run
    // from 8 to 87. Both ends lie at half height, where a value of 0 is drawn, so the fill spreads
    // from that line.
    const QPointF end(n + 7, h / 2);
    const bool oneKnob = isOneKnobOn();
    auto draw = [&](const std::vector<double>& values, bool active) {
        QPolygonF polygon;
        makePolygon(polygon, n, values.data(), h);
        polygon.prepend(start);
        polygon.append(end);
        drawFilter(painter, polygon, active, oneKnob);
    };
    if (prms.on != 0) {
        (void)m_Bands.add(m_Filters.sum());
        // The pass filters were just added into the band curve, so one polygon shows the whole
        // response.
        draw(m_Bands.sum(), true);
    } else {
        // The pass filters keep their colour while the EQ is off.
        if (prms.prm[calc_EQ::FILTER_HPF].gain != 0.0f) {
            draw(m_Filters.band(0), true);
        }
        if (prms.prm[calc_EQ::FILTER_LPF].gain != 0.0f) {
            draw(m_Filters.band(1), true);
        }
        draw(m_Bands.sum(), false);
    }
    // Comes last so that the fills do not cover the middle line.
    painter.setPen(QPen(QBrush(QColor(QStringLiteral("#bbbbbb"))), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(start, end);
    return 0;
}

unsigned int Widget_ModuleThumbEQ::paintBody(QPainter& painter) const
{
    painter.save();
    QRect area = rect();
    // In this mode the widget's height may differ from kHeight, which drawGraph always uses, so
    // the clip is tied to the same height.
    if (isChViewMode()) {
        area.setHeight(kHeight);
    }
    // At a width of 97 this leaves columns 11 to 85, which hides the curve's upright starting edge
    // at x 8.
    painter.setClipRect(area.adjusted(11, 8, -11, -8), Qt::ReplaceClip);
    for (int x : {26, 53, 79}) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(x, 13), QString::fromLatin1(kGrid));
    }
    (void)drawGraph(painter);
    // Ends the clip before the badge is drawn; at (10, 6) it lies partly outside the clipped area.
    painter.restore();
    if (isOneKnobOn()) {
        const bool on = isEQOn();
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(10, 6),
                                               QString::fromLatin1(on ? kThumbOneKnobOn : kOneKnobOff));
        // Only "%1" is replaced and the last sign stays, so a depth of 45 reads "45%".
        const QString text = QStringLiteral("%1%").arg(modelValueUInt(PRM_ONE_KNOB_DEPTH));
        painter.save();
        if (!on) {
            painter.setOpacity(0.3);
        }
        const QRect textRect = isChViewMode() ? QRect(38, 3, 50, 24) : QRect(40, 3, 50, 24);
        (void)UIWidgets::DrawHelper::drawText(painter, textRect, text, 10, Qt::white, Qt::AlignRight | Qt::AlignTop,
                                              -1, nullptr);
        painter.restore();
    }
    return 0;
}

}  // namespace TAVRIN
