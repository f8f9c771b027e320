// The USER SETUP page: the user's own setting pages, the user accounts, the
// lock screen and the user switch.
#ifndef TAVRINGUI_SETUP_VIEW_USERSETTINGMENU_H
#define TAVRINGUI_SETUP_VIEW_USERSETTINGMENU_H

#include "TavrinGUI/Setup/View_AbstractUserSetting.h"

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class View_UserSettingMenu : public View_AbstractUserSetting {
    Q_OBJECT
public:
    View_UserSettingMenu(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_UserSettingMenu() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    // The page a tag opens; empty for tags that open none.
    static QString viewForTag(unsigned int tag);

public slots:
    void pressButton(UIWidgets::PAButton* pButton);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif
