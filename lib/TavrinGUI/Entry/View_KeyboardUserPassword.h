// Gives one user account a new password: old password (when asked for),
// new password and the new password again.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDUSERPASSWORD_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDUSERPASSWORD_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace UIWidgets {
class PALabel;
}

namespace TAVRIN {

class Widget_FocusableLabel;

class View_KeyboardUserPassword : public View_AbstractIncoming {
    Q_OBJECT
public:
    View_KeyboardUserPassword(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardUserPassword() override;

    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    jerr_t eventRefresh() override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    bool verifyOldPassword(const QString& text) const;
    bool needsOldPassword() const { return m_needOldPassword; }
    Widget_LineEdit* oldEntry() const { return m_oldPassword; }
    Widget_LineEdit* newEntry() const { return m_newPassword; }
    Widget_LineEdit* verifyEntry() const { return m_verifyPassword; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

public slots:
    void keyPressLineEdit(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent) override;

protected:
    bool focusNextPrevChild(bool next) override;
    unsigned int onDone() override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;

private:
    unsigned int setPasswordWidget(Widget_LineEdit* entry);
    bool oldShown() const;
    unsigned int clearEntries();

    UIWidgets::PALabel* m_oldLabel;
    UIWidgets::PAWidget* m_oldIcon;
    Widget_FocusableLabel* m_userName;
    Widget_LineEdit* m_oldPassword;
    Widget_LineEdit* m_newPassword;
    Widget_LineEdit* m_verifyPassword;
    Widget_SoftKeyboard* m_softKeyboard;
    unsigned int m_userAccountIndex;
    bool m_needOldPassword;
};

}  // namespace TAVRIN

#endif
