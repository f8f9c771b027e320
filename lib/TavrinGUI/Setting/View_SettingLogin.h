// The login page: one button per user account to log in as it (through
// the password pop-up where the account has a password), and the console
// lock and the user account page. During a start-up login a login is the
// only way out.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGLOGIN_H
#define TAVRINGUI_SETTING_VIEW_SETTINGLOGIN_H

#include "TavrinGUI/View_AbstractSetting.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_UserAccountButton;

class View_SettingLogin : public View_AbstractSetting {
    Q_OBJECT
public:
    enum Tag : unsigned int { TAG_CONSOLE_LOCK = 1, TAG_USER_ACCOUNT = 2, TAG_FIRST_ACCOUNT = 4 };
    static const int kLoginTab = 7;

    View_SettingLogin(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingLogin() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    // A start-up login ends only with a login: the close-pop-up key leaves it.
    bool isClosable() override { return !m_startUpLogin; }

    unsigned int getCurUserIndex() const;
    bool hasCurUserPassword() const;
    bool startUpLogin() const { return m_startUpLogin; }
    Widget_UserAccountButton* accountButton(unsigned int account) const;
    UIWidgets::PAButton* button(unsigned int tag) const;

public slots:
    void onReleasedUserButton(UIWidgets::PAButton* button);
    void pressButton(UIWidgets::PAButton* button);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

private:
    unsigned int openAuthorization(unsigned int account, unsigned int mode);

    bool m_startUpLogin;
};

}  // namespace TAVRIN

#endif
