// The gate page of the selected channel: on key, transfer curve, threshold
// and range sliders, attack, hold and decay sliders, meters and the
// threshold mark beside the input meter.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHGATE_H
#define TAVRINGUI_MAIN_VIEW_SELCHGATE_H

#include "TavrinGUI/Main/View_SelChDynamics.h"

namespace TAVRIN {

class Widget_GateCurve;

class View_SelChGate : public View_SelChDynamics {
    Q_OBJECT
public:
    enum : unsigned int { SLOT_RELATION = 1, SLOT_THRESHOLD = 3, SLOT_USER = 4 };

    View_SelChGate(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventRefresh() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    unsigned int refreshContents();
    unsigned int setVisibleAllWidget(bool show);
    unsigned int setMeter() override;
    Widget_GateCurve* curve() const { return m_curve; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void afterPaste() override { (void)refreshContents(); }

private:
    Widget_GateCurve* m_curve;
};

}  // namespace TAVRIN

#endif
