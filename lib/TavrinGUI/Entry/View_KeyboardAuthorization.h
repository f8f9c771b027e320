// Asks for the password of one user account before the console logs it in,
// switches to it, locks the console or lifts the lock.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDAUTHORIZATION_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDAUTHORIZATION_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

class View_KeyboardAuthorization : public View_AbstractIncoming {
    Q_OBJECT
public:
    enum Mode : unsigned int { MODE_STARTUP_LOGIN = 0, MODE_SWITCH_USER = 1, MODE_LOCK = 2, MODE_UNLOCK = 3 };

    View_KeyboardAuthorization(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardAuthorization() override;

    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    bool verifyPassword(const QString& text) const;
    unsigned int getCurUserIndex() const;
    unsigned int userAccountIndex() const { return m_userAccountIndex; }
    unsigned int mode() const { return m_mode; }
    Widget_LineEdit* entry() const { return m_password; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

public slots:
    void paintEventUserName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintLabelMessage(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    unsigned int onDone() override;
    unsigned int onCancel() override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;

private:
    bool recheckNeedPassword();
    unsigned int updateCurUserIndex();
    unsigned int setUserAccountIndex();

    Widget_LineEdit* m_password;
    Widget_SoftKeyboard* m_softKeyboard;
    unsigned int m_userAccountIndex;
    unsigned int m_mode;
    bool m_needPassword;
};

}  // namespace TAVRIN

#endif
