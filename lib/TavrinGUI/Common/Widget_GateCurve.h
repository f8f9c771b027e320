// The transfer curve of the gate and of the ducker, read from its bound
// parameters: 0 re-read everything, 1 threshold, 2 range, 3 on.
#ifndef TAVRINGUI_COMMON_WIDGET_GATECURVE_H
#define TAVRINGUI_COMMON_WIDGET_GATECURVE_H

#include <QPen>

#include "TavrinGUI/Common/Widget_AbstractCurve.h"

namespace TAVRIN {

// Settings are cached in members, so the polygon and meter points are computed without reading the
// models again. Code that changes a member must also rebuild what depends on it and refresh the
// graph cache.
class Widget_GateCurve : public Widget_AbstractCurve {
    Q_OBJECT
    Q_PROPERTY(GateType type READ type WRITE setType)
public:
    enum GateType { type_gate = 0, type_ducking = 1 };
    Q_ENUM(GateType)

    Widget_GateCurve(QWidget* parent, VIEWTYPE viewType, GateType type, QRectF graphArea);

    GateType type() const { return m_Type; }
    // Rebuilds the curve at once, even when the type is unchanged.
    void setType(GateType type);

    unsigned int recalcGraphData() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    QPointF getThresholdPos() const override;
    unsigned int updatePolygonData() override;
    unsigned int updateGraphResource() override;
    QPointF getLevelMeterPoint(signed char level) const override;

    static unsigned int CalGate(int threshold, int range, int count, int* indices, int* thresholdIndex);
    static unsigned int CalDucking(int threshold, int range, int count, int* indices, int* thresholdIndex);
    // Changes no member itself; the result goes to the polygon passed in, and kFail is returned
    // for null indices.
    unsigned int makePolygon(QPolygonF& polygon, const int* indices, int thresholdIndex) const;

    int threshold() const { return m_Threshold; }
    int range() const { return m_Range; }
    int on() const { return m_On; }

private:
    void store(unsigned int index, const ModelFramework::IModelData& data);

    GateType m_Type;
    // Threshold and range are stored in whole dB once a model value has been converted with its
    // scaling.
    int m_Threshold;
    int m_Range;
    int m_On;
    // Pens and images are both indexed by m_On: 0 for off, 1 for on.
    QPen m_Pens[2];
    QString m_Meshes[2];
};

}  // namespace TAVRIN

#endif
