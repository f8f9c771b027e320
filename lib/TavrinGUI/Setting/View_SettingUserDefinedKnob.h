// The assignment pop-up of a user-defined knob.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDKNOB_H
#define TAVRINGUI_SETTING_VIEW_SETTINGUSERDEFINEDKNOB_H

#include "TavrinGUI/Setting/View_SettingUserDefinedCore.h"

namespace TAVRIN {

// Narrows the shared assignment pop-up to user-defined knobs: the constructor supplies the knob
// catalogue and addresses, and evaluateParameterAddress completes those addresses for the bank and
// knob in question.
class View_SettingUserDefinedKnob : public View_SettingUserDefinedCore {
    Q_OBJECT
public:
    View_SettingUserDefinedKnob(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingUserDefinedKnob() override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
};

}  // namespace TAVRIN

#endif
