// The thumbnail of a channel's parametric EQ: its response as a filled
// curve over the grid, pink while the one-knob EQ is on, with the one-knob
// depth; opens the EQ page. The one-knob depth steps from the panel knob.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBEQ_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBEQ_H

#include <memory>

#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/Common/EqGraphData.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

class QPolygonF;

namespace TAVRIN {

struct EqSlots;

class Widget_ModuleThumbEQ : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned {
        PRM_ON = 2,
        PRM_ONE_KNOB_ON = 9,
        PRM_ONE_KNOB_DEPTH = 11,
    };
    static const EqSlots kSlots;
    static constexpr int kHeight = 62;
    static constexpr unsigned kPoints = 81;

    explicit Widget_ModuleThumbEQ(QWidget* parent);
    ~Widget_ModuleThumbEQ() override;

    bool isEQOn() const;
    bool isOneKnobOn() const;
    bool canFocus() const override { return isOneKnobOn(); }
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int paintBody(QPainter& painter) const override;

    // A curve's points: +-20 dB over height - 16 pixels, from x 8.
    static void makePolygon(QPolygonF& polygon, unsigned count, const double* values, unsigned height);
    const T_EQ_GRAPH_DATA<4, double>& bandCurves() const { return m_Bands; }
    const T_EQ_GRAPH_DATA<2, double>& filterCurves() const { return m_Filters; }

private:
    unsigned drawGraph(QPainter& painter) const;
    static void drawFilter(QPainter& painter, const QPolygonF& polygon, bool active, bool oneKnob);

    unsigned m_SampleRate;
    calc_EQ m_Eq;
    // Recomputed on every body paint.
    mutable T_EQ_GRAPH_DATA<4, double> m_Bands;
    mutable T_EQ_GRAPH_DATA<2, double> m_Filters;
};

}  // namespace TAVRIN

#endif
