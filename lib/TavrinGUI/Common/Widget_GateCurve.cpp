/*
 * Turns the gate or ducker settings into a filled polygon, a pen, a background image name and a
 * meter colour for the base curve widget to draw. Parameter changes pass through store() into
 * whole-dB threshold and range and a 0/1 on flag; updatePolygonData() then computes the output
 * indices and makePolygon() turns them into points. Switching on or off changes only the colours
 * and image, so the polygon is left alone. The cached graph is refreshed last, once shape and
 * resources are both current.
 */
#include "TavrinGUI/Common/Widget_GateCurve.h"

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/DynamicsCurveMath.h"
#include "TavrinGUI/TavrinGUIPrivate.h"

namespace TAVRIN {

namespace {

namespace M = DynamicsMath;

}  // namespace

Widget_GateCurve::Widget_GateCurve(QWidget* parent, VIEWTYPE viewType, GateType type, QRectF graphArea)
    : Widget_AbstractCurve(parent, viewType, graphArea), m_Type(type), m_Threshold(-260), m_Range(-56), m_On(0)
{
    setObjectName(QStringLiteral("widget_GateCurve"));
    m_Pens[0] = makePen(QColor(QStringLiteral("#cbe4c5")));
    m_Pens[1] = makePen(QColor(QStringLiteral("#33c600")));
    m_Meshes[0] = image("gatecomp_graph_off");
    m_Meshes[1] = image("gatecomp_graph_on");
}

void Widget_GateCurve::setType(GateType type)
{
    m_Type = type;
    (void)recalcGraphData();
}

// Fills one output index per 1 dB input step, starting at kGraphMinDB; the caller must supply room
// for count entries. The threshold becomes a position on a scale that starts at -72 dB, so -26 dB
// gives 46.
unsigned int Widget_GateCurve::CalGate(int threshold, int range, int count, int* indices, int* thresholdIndex)
{
    if (indices == nullptr || thresholdIndex == nullptr) {
        return kFail;
    }
    *thresholdIndex = threshold + 72;
    for (int i = 0; i < count; ++i) {
        indices[i] = M::gateIndex(M::kGraphMinDB + i, threshold, range);
    }
    return 0;
}

unsigned int Widget_GateCurve::CalDucking(int threshold, int range, int count, int* indices, int* thresholdIndex)
{
    if (indices == nullptr || thresholdIndex == nullptr) {
        return kFail;
    }
    *thresholdIndex = threshold + 72;
    for (int i = 0; i < count; ++i) {
        indices[i] = M::duckingIndex(M::kGraphMinDB + i, threshold, range);
    }
    return 0;
}

// Index 0 lies on the bottom edge and 90 on the top. The outline runs from bottom left along the
// curve and back down at the right, so the area below it can be filled. The indices array must
// hold at least 91 entries.
unsigned int Widget_GateCurve::makePolygon(QPolygonF& polygon, const int* indices, int thresholdIndex) const
{
    if (indices == nullptr) {
        return kFail;
    }
    const double top = graphArea().top();
    const double bottom = top + 90.0 * verticalScale();
    QPolygonF made;
    made << QPointF(graphArea().left(), bottom);
    int previous = 0;
    double x = graphArea().left();
    for (int pos = 0; pos <= 90; ++pos) {
        const int q = indices[pos];
        x = graphArea().left() + pos * horizontalScale();
        // An extra point at the same x, one step above the previous output, makes the jump
        // vertical. With a previous output of 10 and a new one of 46, the points lie at 11 and
        // then 46. A threshold index outside 0 to 90 adds no point.
        if (pos == thresholdIndex) {
            made << QPointF(x, top + (90 - (previous + 1)) * verticalScale());
        }
        made << QPointF(x, top + (90 - q) * verticalScale());
        previous = q;
    }
    made << QPointF(x, bottom);
    // Assigned only when complete, so a null index array leaves the caller's polygon as it was.
    polygon = made;
    return 0;
}

unsigned int Widget_GateCurve::updatePolygonData()
{
    int indices[M::kGateInputCount] = {0};
    int thresholdIndex = 0;
    const unsigned int result =
        m_Type == type_ducking ? CalDucking(m_Threshold, m_Range, M::kGateInputCount, indices, &thresholdIndex)
                               : CalGate(m_Threshold, m_Range, M::kGateInputCount, indices, &thresholdIndex);
    if (result != 0) {
        return kFail;
    }
    return makePolygon(m_Polygon, indices, thresholdIndex);
}

unsigned int Widget_GateCurve::updateGraphResource()
{
    if (m_On < 0 || m_On > 1) {
        return 0;
    }
    // Points into this object's own array, so the pen stays valid as long as the widget does.
    m_Pen = &m_Pens[m_On];
    m_Mesh = m_Meshes[m_On];
    m_MeterColor = QColor(m_On != 0 ? QStringLiteral("#33c600") : QStringLiteral("#cbe4c5"));
    return 0;
}

void Widget_GateCurve::store(unsigned int index, const ModelFramework::IModelData& data)
{
    const JVariant value = data.value(false, nullptr, nullptr);
    if (index == 3) {
        // Reduced to 0 or 1 because the flag indexes the pen and image arrays.
        m_On = value.toUInt32() != 0 ? 1 : 0;
        return;
    }
    int db = 0;
    // A scaling of 0 gives no level: the member keeps its value.
    if ((index == 1 || index == 2) && M::toWholeDB(value.toInt32(), data.scalingValue(nullptr), db)) {
        (index == 1 ? m_Threshold : m_Range) = db;
    }
}

unsigned int Widget_GateCurve::recalcGraphData()
{
    // Parameters with no model bound are skipped and keep their last value.
    for (unsigned int index = 1; index <= 3; ++index) {
        if (const ModelFramework::IModelData* data = modelData(index)) {
            store(index, *data);
        }
    }
    (void)updatePolygonData();
    (void)updateGraphResource();
    return refreshGraphCache();
}

unsigned Widget_GateCurve::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (index == 0) {
        (void)recalcGraphData();
    } else if (index == 1 || index == 2) {
        store(index, data);
        (void)updatePolygonData();
    } else if (index == 3) {
        store(index, data);
        (void)updateGraphResource();
    }
    return refreshGraphCache();
}

QPointF Widget_GateCurve::getLevelMeterPoint(signed char level) const
{
    // Levels below -60 are held there, so -90 is drawn 12 steps from the left edge, like -60.
    const int l = level <= -60 ? -60 : level;
    const int index = M::gateMeterIndex(l, m_Threshold, m_Range);
    return QPointF(graphArea().left() + (l + 72) * horizontalScale(),
                   graphArea().top() + (90 - index) * verticalScale());
}

// The same offset is used in both directions, which puts the point on the line where output equals
// input: -26 dB lies 46 steps right and 46 steps up.
QPointF Widget_GateCurve::getThresholdPos() const
{
    return QPointF(graphArea().left() + (m_Threshold + 72) * horizontalScale(),
                   graphArea().top() + graphArea().height() - (m_Threshold + 72) * verticalScale());
}

}  // namespace TAVRIN
