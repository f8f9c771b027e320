// The assignment pop-up of a user-defined key.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDKEY_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDKEY_H

#include "TavrinGUI/Setting/View_SettingUserDefinedCore.h"

namespace TAVRIN {

// Narrows the shared assignment pop-up to user-defined keys: the constructor supplies the key
// catalogue and addresses, and evaluateParameterAddress completes those addresses for the bank and
// key in question.
class View_SettingUserDefinedKey : public View_SettingUserDefinedCore {
    Q_OBJECT
public:
    View_SettingUserDefinedKey(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingUserDefinedKey() override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
};

}  // namespace TAVRIN

#endif
