/*
 * Sets the service tab to 6 once the base constructor has run; all other behaviour comes from
 * View_AbstractSetting.
 */
#include "TavrinGUI/Setup/View_AbstractUserSetting.h"

namespace TAVRIN {

namespace {
const int kSystemTab = 6;
}

View_AbstractUserSetting::View_AbstractUserSetting(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent)
{
    m_serviceTab = kSystemTab;
}

View_AbstractUserSetting::~View_AbstractUserSetting() {}

}  // namespace TAVRIN
