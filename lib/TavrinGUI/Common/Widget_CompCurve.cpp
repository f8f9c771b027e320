/*
 * Turns bound dynamics parameters into a filled transfer curve and into marker positions on the
 * same dB grid. Values come in through modelValueChanged one at a time or through recalcGraphData
 * all together, and store converts them into the members that everything else reads.
 * updatePolygonData then samples the gain law once per pixel column and makePolygon closes the
 * samples into an outline, while updateGraphResource picks pen, mesh and meter colour.
 * refreshGraphCache comes last in both paths, after the members it depends on have been updated.
 */
#include "TavrinGUI/Common/Widget_CompCurve.h"

#include <vector>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/DynamicsCurveMath.h"
#include "TavrinGUI/TavrinGUIPrivate.h"

namespace TAVRIN {

namespace {

namespace M = DynamicsMath;

// The knee as its text: the parameter holds the text, or the index of the
// knee table whose texts these are.
int kneeOf(const JVariant& value)
{
    static const char* const kTexts[] = {"HARD", "SOFT-1", "SOFT-2", "SOFT-3", "SOFT-4", "SOFT-5"};
    bool text = false;
    const char* name = value.toString(&text);
    // The flag, not the pointer, tells whether the value held text. Otherwise the value is taken
    // as an index, so 2 gives "SOFT-2", and an index above 5 passes a null name on to
    // kneeFromText.
    if (text) {
        return M::kneeFromText(name);
    }
    const unsigned int index = value.toUInt32();
    return M::kneeFromText(index < 6 ? kTexts[index] : nullptr);
}

}  // namespace

Widget_CompCurve::Widget_CompCurve(QWidget* parent, VIEWTYPE viewType, CompType type, QRectF graphArea)
    : Widget_AbstractCurve(parent, viewType, graphArea),
      m_Type(type),
      m_Threshold(-800),
      m_Ratio(25),
      m_Knee(2),
      m_Gain(0),
      m_OneKnob(0),
      m_On(0)
{
    setObjectName(QStringLiteral("widget_GateCurve"));
    // In all three tables the first index is m_On and the second m_OneKnob, so updateGraphResource
    // can look them up directly.
    const char* const colours[2][2] = {{"#cbe4c5", "#efdde8"}, {"#33c600", "#ff0098"}};
    const char* const meshes[2][2] = {{"gatecomp_graph_off", "gatecomp_graph_1knob_off"},
                                      {"gatecomp_graph_on", "gatecomp_graph_1knob"}};
    for (int on = 0; on < 2; ++on) {
        for (int knob = 0; knob < 2; ++knob) {
            m_Colours[on][knob] = QColor(QLatin1String(colours[on][knob]));
            m_Pens[on][knob] = makePen(m_Colours[on][knob]);
            m_Meshes[on][knob] = image(meshes[on][knob]);
        }
    }
}

// The type decides which parameters are read and which are fixed, so a change needs the full
// recalculation and not just a new polygon.
void Widget_CompCurve::setType(CompType type)
{
    m_Type = type;
    (void)recalcGraphData();
}

double Widget_CompCurve::getCompressorCoefR(int ratio)
{
    return M::compressorCoefR(ratio);
}

double Widget_CompCurve::getCompressorCoefK(int knee)
{
    return M::compressorCoefK(knee);
}

double Widget_CompCurve::getExpanderCoefR(int ratio)
{
    return M::expanderCoefR(ratio);
}

int Widget_CompCurve::getKneeValue(const QString& text)
{
    return M::kneeFromText(text.toLatin1().constData());
}

unsigned int Widget_CompCurve::CalcCompressor(int threshold, int ratio, int knee, int gain, const double* in,
                                              double* out)
{
    if (in == nullptr || out == nullptr) {
        return kFail;
    }
    *out = M::compressorOutput(*in, threshold, ratio, knee, gain);
    return 0;
}

unsigned int Widget_CompCurve::CalcExpander(int threshold, int ratio, int knee, int gain, const double* in,
                                            double* out)
{
    if (in == nullptr || out == nullptr) {
        return kFail;
    }
    *out = M::expanderOutput(*in, threshold, ratio, knee, gain);
    return 0;
}

int Widget_CompCurve::sampleCount() const
{
    // The graph spans 90 dB, and the product is cut to a whole number: at 1.5 pixels per dB there
    // are 135 steps, hence 136 samples.
    return static_cast<int>(90.0 * horizontalScale());
}

unsigned int Widget_CompCurve::getCompressorCaclData(int threshold, int ratio, int knee, int gain, double* inputs,
                                                     double* outputs) const
{
    if (inputs == nullptr || outputs == nullptr) {
        return kFail;
    }
    for (int i = 0; i <= sampleCount(); ++i) {
        // Dividing the column by the pixels per dB gives its input level: at 2 pixels per dB,
        // column 3 lies 1.5 dB above kGraphMinDB.
        inputs[i] = M::kGraphMinDB + i / horizontalScale();
        (void)CalcCompressor(threshold, ratio, knee, gain, &inputs[i], &outputs[i]);
    }
    return 0;
}

unsigned int Widget_CompCurve::getExpanderCaclData(int threshold, int ratio, int knee, int gain, double* inputs,
                                                   double* outputs) const
{
    if (inputs == nullptr || outputs == nullptr) {
        return kFail;
    }
    for (int i = 0; i <= sampleCount(); ++i) {
        inputs[i] = M::kGraphMinDB + i / horizontalScale();
        (void)CalcExpander(threshold, ratio, knee, gain, &inputs[i], &outputs[i]);
    }
    return 0;
}

unsigned int Widget_CompCurve::makePolygon(QPolygonF& polygon, const double* outputs) const
{
    if (outputs == nullptr) {
        return kFail;
    }
    const int n = sampleCount();
    // The bottom edge stands for -72 dB and the top, 90 dB higher, for +18 dB.
    const double bottom = graphArea().top() + 90.0 * verticalScale();
    QPolygonF made;
    made << QPointF(graphArea().left(), bottom);
    // Starts at 1 because the bottom left corner already occupies the x of sample 0.
    for (int i = 1; i <= n; ++i) {
        const double y = bottom - (outputs[i] + 72.0) * verticalScale();
        // Drops outputs at or under -72 dB, which would put the outline on or below the bottom
        // edge. The corner is then joined straight to the first sample that is kept.
        if (y < bottom) {
            made << QPointF(graphArea().left() + i, y);
        }
    }
    made << QPointF(graphArea().left() + n, bottom);
    polygon = made;
    return 0;
}

unsigned int Widget_CompCurve::updatePolygonData()
{
    const int n = sampleCount();
    std::vector<double> inputs(static_cast<size_t>(n) + 1);
    std::vector<double> outputs(static_cast<size_t>(n) + 1);
    const unsigned int result =
        m_Type == type_expander
            ? getExpanderCaclData(m_Threshold, m_Ratio, m_Knee, m_Gain, inputs.data(), outputs.data())
            : getCompressorCaclData(m_Threshold, m_Ratio, m_Knee, m_Gain, inputs.data(), outputs.data());
    if (result != 0) {
        return kFail;
    }
    return makePolygon(m_Polygon, outputs.data());
}

unsigned int Widget_CompCurve::updateGraphResource()
{
    // Both values index two-element arrays below. Outside 0 and 1 the previous pen, mesh and
    // colour stay in use.
    if (m_On < 0 || m_On > 1 || m_OneKnob < 0 || m_OneKnob > 1) {
        return 0;
    }
    // m_Pen points into this object's own table, so the entries of m_Pens must stay in place while
    // it is in use.
    m_Pen = &m_Pens[m_On][m_OneKnob];
    m_Mesh = m_Meshes[m_On][m_OneKnob];
    m_MeterColor = m_Colours[m_On][m_OneKnob];
    return 0;
}

void Widget_CompCurve::store(unsigned int index, const ModelFramework::IModelData& data)
{
    const JVariant value = data.value(false, nullptr, nullptr);
    switch (index) {
    case 1:
        // The parameter counts hundredths of a dB and the curve works in whole dB. Integer
        // division cuts towards zero, so -1250 becomes -12.
        m_Threshold = value.toInt32() / 100;
        break;
    case 2:
        m_Ratio = value.toInt32();
        break;
    case 3:
        m_Knee = kneeOf(value);
        break;
    case 4:
        m_Gain = value.toInt32() / 100;
        break;
    case 5:
        // Any nonzero value becomes 1, which keeps the member usable as an array index.
        m_OneKnob = value.toUInt32() != 0 ? 1 : 0;
        break;
    case 6:
        m_On = value.toUInt32() != 0 ? 1 : 0;
        break;
    default:
        break;
    }
}

unsigned int Widget_CompCurve::recalcGraphData()
{
    // Which slots each type reads; the rest keep their values.
    static const bool kReads[type_Max][7] = {{false, true, true, true, true, true, true},
                                             {false, true, true, true, true, false, false},
                                             {false, true, false, false, false, false, false},
                                             {false, true, false, false, true, false, false}};
    // A type outside the enum reads the compressor's row, so the table is never indexed past its
    // end.
    const int type = m_Type >= type_compressor && m_Type < type_Max ? m_Type : type_compressor;
    for (unsigned int index = 1; index <= 6; ++index) {
        if (kReads[type][index]) {
            // A slot without data leaves its member at the last value.
            if (const ModelFramework::IModelData* data = modelData(index)) {
                store(index, *data);
            }
        }
    }
    // The fixed values are set after the reading and before the polygon is built, so they replace
    // whatever an earlier type left in these members.
    if (m_Type == type_de_esser) {
        m_Ratio = M::kRatioInfinite;
        m_Knee = 0;
        m_Gain = 0;
    } else if (m_Type == type_leveler) {
        m_Ratio = 15;
        m_Knee = 5;
    }
    (void)updatePolygonData();
    (void)updateGraphResource();
    return refreshGraphCache();
}

unsigned Widget_CompCurve::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (index == 0) {
        (void)recalcGraphData();
    } else if (index >= 1 && index <= 4) {
        store(index, data);
        (void)updatePolygonData();
    } else if (index == 5 || index == 6) {
        // These two switches change only the look, so the polygon is kept.
        store(index, data);
        (void)updateGraphResource();
    }
    return refreshGraphCache();
}

QPointF Widget_CompCurve::getLevelMeterPoint(signed char level) const
{
    // Levels under -60 are held there, so the meter point never goes further left than 12 dB from
    // the graph's edge.
    const int l = level <= -60 ? -60 : level;
    const double out = M::compressorOutput(l, m_Threshold, m_Ratio, m_Knee, m_Gain);
    return QPointF(graphArea().left() + (l + 72) * horizontalScale(),
                   graphArea().top() + graphArea().height() - (out + 72) * verticalScale());
}

QPointF Widget_CompCurve::getThresholdPos() const
{
    // Places the point at the threshold across and at threshold plus gain upwards, without the
    // knee's effect: -20 and 6 give 52 dB from the left and 58 dB from the bottom.
    return QPointF(graphArea().left() + (m_Threshold + 72) * horizontalScale(),
                   graphArea().top() + graphArea().height() - (m_Threshold + m_Gain + 72) * verticalScale());
}

}  // namespace TAVRIN
