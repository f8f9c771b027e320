// Stands in for the base of the selected-channel module pages until it
// lands: 696 pixels wide right of the navigation strip, which it opens or
// notifies, "#SEL_CH" for every widget, the last module used per channel
// category, and the page of that module when the selected channel has no
// module of this page. Only what the send pages need of it.
#ifndef TAVRINGUI_MAIN_VIEW_ABSTRACTSELCHSTANDIN_H
#define TAVRINGUI_MAIN_VIEW_ABSTRACTSELCHSTANDIN_H

#include "TavrinGUI/Main/View_AbstractMainStandIn.h"

namespace TAVRIN {

class View_AbstractSelChStandIn : public View_AbstractMainStandIn {
    Q_OBJECT
public:
    static const int kLeft = 104;
    static const int kWidth = 696;
    static const char* const kCurrentModule;

    View_AbstractSelChStandIn(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned int setCurrentModuleType(unsigned int type);
    unsigned int getCurrentModuleType() const;
    unsigned int openAlternateView(const TavrinChInfo& channel);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

private:
    QMap<QString, QVariant> m_OpenOptions;
};

}  // namespace TAVRIN

#endif
