// The transfer curve of the compressor and of the processors on the same
// law (expander, de-esser, leveller), read from its bound parameters:
// 0 re-read everything, 1 threshold, 2 ratio, 3 knee, 4 gain, 5 one-knob
// on, 6 compressor on.
#ifndef TAVRINGUI_COMMON_WIDGET_COMPCURVE_H
#define TAVRINGUI_COMMON_WIDGET_COMPCURVE_H

#include <QPen>

#include <vector>

#include "TavrinGUI/Common/Widget_AbstractCurve.h"

namespace TAVRIN {

class Widget_CompCurve : public Widget_AbstractCurve {
    Q_OBJECT
    Q_PROPERTY(CompType type READ type WRITE setType)
public:
    enum CompType { type_compressor = 0, type_expander = 1, type_de_esser = 2, type_leveler = 3, type_Max = 4 };
    Q_ENUM(CompType)

    Widget_CompCurve(QWidget* parent, VIEWTYPE viewType, CompType type, QRectF graphArea);

    CompType type() const { return m_Type; }
    void setType(CompType type);

    unsigned int recalcGraphData() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    QPointF getThresholdPos() const override;
    unsigned int updatePolygonData() override;
    unsigned int updateGraphResource() override;
    QPointF getLevelMeterPoint(signed char level) const override;

    static double getCompressorCoefR(int ratio);
    static double getCompressorCoefK(int knee);
    static double getExpanderCoefR(int ratio);
    static unsigned int CalcCompressor(int threshold, int ratio, int knee, int gain, const double* in, double* out);
    static unsigned int CalcExpander(int threshold, int ratio, int knee, int gain, const double* in, double* out);
    // Fills one input and output per pixel column of the graph (n + 1 each).
    unsigned int getCompressorCaclData(int threshold, int ratio, int knee, int gain, double* inputs,
                                       double* outputs) const;
    unsigned int getExpanderCaclData(int threshold, int ratio, int knee, int gain, double* inputs,
                                     double* outputs) const;
    unsigned int makePolygon(QPolygonF& polygon, const double* outputs) const;
    static int getKneeValue(const QString& text);
    // The number of pixel columns the curve is sampled at, less one.
    int sampleCount() const;

    int threshold() const { return m_Threshold; }
    int ratio() const { return m_Ratio; }
    int knee() const { return m_Knee; }
    int gain() const { return m_Gain; }
    int oneKnob() const { return m_OneKnob; }
    int on() const { return m_On; }

private:
    void store(unsigned int index, const ModelFramework::IModelData& data);

    CompType m_Type;
    int m_Threshold;
    int m_Ratio;
    int m_Knee;
    int m_Gain;
    int m_OneKnob;
    int m_On;
    QPen m_Pens[2][2];
    QString m_Meshes[2][2];
    QColor m_Colours[2][2];
};

}  // namespace TAVRIN

#endif
