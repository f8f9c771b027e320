// The assignment pop-up of the foot switch.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDFOOTSWITCH_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDFOOTSWITCH_H

#include "TavrinGUI/Setting/View_SettingUserDefinedCore.h"

namespace TAVRIN {

class View_SettingUserDefinedFootSwitch : public View_SettingUserDefinedCore {
    Q_OBJECT
public:
    View_SettingUserDefinedFootSwitch(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingUserDefinedFootSwitch() override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;

public slots:
    // A push moves on only to a picker that has something to choose.
    void pickerPanelButton(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool& isConsumed) override;
};

}  // namespace TAVRIN

#endif
