// Base of the navigation columns: the selected channel of View_AbstractMain
// and "#SEL_CH" in the addresses of every widget under it.
#ifndef TAVRINGUI_MAIN_VIEW_ABSTRACTNAVIGATION_H
#define TAVRINGUI_MAIN_VIEW_ABSTRACTNAVIGATION_H

#include "TavrinGUI/Main/View_AbstractMain.h"

namespace TAVRIN {

class View_AbstractNavigation : public View_AbstractMain {
    Q_OBJECT
public:
    View_AbstractNavigation(UIWidgets::ViewInfo& info, QWidget* parent);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    // A navigation column leaves the context menu alone when it closes.
    jerr_t eventClose() override { return 0; }
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
};

}  // namespace TAVRIN

#endif
