// The parametric EQ module of the selected-channel page: EQ, HPF/LPF and
// one-knob switches, the band readouts that choose what the knob edits (or
// the one-knob depth), and the response graph with its draggable handles,
// which it shares with the EQ page. Its open button opens that page.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHMODULEEQ_H
#define TAVRINGUI_COMMON_WIDGET_SELCHMODULEEQ_H

#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"

namespace UIWidgets {
class HUIButtonEvent;
}

namespace TAVRIN {

class EqGraphEditor;

class Widget_SelChModuleEQ : public Widget_SelChModuleAbstract {
    Q_OBJECT
public:
    enum : unsigned { PRM_ONE_KNOB_DEPTH = 10, PRM_KNOB_ASSIGN = 29, PRM_BAND_SELECT = 30, PRM_RTA_OFFSET = 31 };

    explicit Widget_SelChModuleEQ(QWidget* parent);
    ~Widget_SelChModuleEQ() override;

    EqGraphEditor* graphEditor() const { return m_Editor; }
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshContents() override;
    unsigned int prePaintEvent(QPainter& painter) const override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int updateReadouts();
    unsigned int updateModeBase();
    unsigned int updateShiftLedStatus(bool off) override;
    // The page's meter timer drives the graph's analyser.
    unsigned int updateMeter() override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

private:
    EqGraphEditor* m_Editor;
};

}  // namespace TAVRIN

#endif
