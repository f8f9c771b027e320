// Edits the user name and the comment of one user account. The user name
// is editable only for user accounts while the administrator is logged in.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDUSERNAMECOMMENT_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDUSERNAMECOMMENT_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

// Holds two entries that share one soft keyboard, with the account index and edit mode taken from
// the options each time takeOptions succeeds. The Enter, focus and paint handlers all ask the
// entries for their read-only state instead of keeping a copy, so eventRefresh is the one place
// that sets it for the name.
class View_KeyboardUserNameComment : public View_AbstractIncoming {
    Q_OBJECT
public:
    View_KeyboardUserNameComment(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardUserNameComment() override;

    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    jerr_t eventRefresh() override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    Widget_LineEdit* userNameEntry() const { return m_userName; }
    Widget_LineEdit* commentEntry() const { return m_comment; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

public slots:
    void softKeyEnter() override;
    void keyPressLineEdit(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent) override;
    void paintUserName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    bool focusNextPrevChild(bool next) override;
    unsigned int onDone() override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;

private:
    // True when at least one entry is locked, which is the case where Enter confirms instead of
    // moving focus.
    bool eitherReadOnly() const;

    Widget_LineEdit* m_userName;
    Widget_LineEdit* m_comment;
    Widget_SoftKeyboard* m_softKeyboard;
    unsigned int m_userAccountIndex;
    // 1 when the options ask for the comment, else 0; it affects the first focus, not which
    // entries can be edited.
    unsigned int m_editMode;
};

}  // namespace TAVRIN

#endif
