// The login page's large button for one user account: its icon, name and
// comment, and a pulsing frame while it holds the keyboard focus.
#ifndef TAVRINGUI_SETTING_WIDGET_USERACCOUNTBUTTON_H
#define TAVRINGUI_SETTING_WIDGET_USERACCOUNTBUTTON_H

#include <QTimeLine>

#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

class Widget_UserAccountButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum USER_TYPE : unsigned int { ADMINISTRATOR = 0, GUEST = 1, USER1 = 2, USER2 = 3, USER3 = 4 };

    Widget_UserAccountButton(QWidget* parent, USER_TYPE account);
    ~Widget_UserAccountButton() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool hasUserPassword() const;
    USER_TYPE account() const { return m_account; }
    const QTimeLine& focusTimeLine() const { return *m_focusLine; }
    // The icon drawn for the account, pressed or not; empty beyond account 4.
    static QString iconOf(unsigned int account, bool pressed);
    // The comment as shown: "---" for none.
    QString shownComment() const;

public slots:
    void paintUserIcon(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintUserComment(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    USER_TYPE m_account;
    QTimeLine* m_focusLine;
};

}  // namespace TAVRIN

#endif
