// Base of the setting pages of the user's own setup: a setting page that
// lights the tool bar's "System" tab, given a type of its own.
#ifndef TAVRINGUI_SETUP_VIEW_ABSTRACTUSERSETTING_H
#define TAVRINGUI_SETUP_VIEW_ABSTRACTUSERSETTING_H

#include "TavrinGUI/View_AbstractSetting.h"

namespace TAVRIN {

class View_AbstractUserSetting : public View_AbstractSetting {
    Q_OBJECT
public:
    View_AbstractUserSetting(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_AbstractUserSetting() override;
};

}  // namespace TAVRIN

#endif
