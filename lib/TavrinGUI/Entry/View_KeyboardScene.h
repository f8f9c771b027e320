// Title, comment and fade time of a scene memory: before the current
// settings are stored as the scene (store mode) or when a stored scene is
// renamed (edit mode). The fade time is typed in seconds on a numeric
// keypad into the GUI copy of the scene-fading parameters.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDSCENE_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDSCENE_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"
#include "TavrinGUI/Widget_FocusableLabel.h"

namespace TAVRIN {

// The fade-time label: its keys go to the pop-up, not to the label.
class viewKeyBordWidget_FocusableLabel : public Widget_FocusableLabel {
    Q_OBJECT
public:
    explicit viewKeyBordWidget_FocusableLabel(UIWidgets::PAWidget* parent) : Widget_FocusableLabel(parent) {}

signals:
    void keyPress(const TAVRIN::Widget_FocusableLabel* pLabel, QKeyEvent* pKeyEvent);

protected:
    void keyPressEvent(QKeyEvent* event) override { emit keyPress(this, event); }
};

class View_KeyboardScene : public View_AbstractIncoming {
    Q_OBJECT
public:
    enum FadeTimeKind : unsigned int { FADETIME_TYPING = 0, FADETIME_DISPLAY = 1 };
    enum KeyboardKind : unsigned int { KEYBOARD_KIND_FULL = 0, KEYBOARD_KIND_NUMERIC = 1 };
    static const int kTitleBytes = 64;
    static const int kCommentBytes = 128;

    View_KeyboardScene(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardScene() override;

    // The mode; to store, the scene number; to edit, a valid scene handle.
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    // Seconds as typed into milliseconds, rounded half up; false for text
    // that is not a plain finite number of seconds, for a negative one and
    // for one outside [minimum, maximum] milliseconds.
    static bool parseFadeTime(const QString& text, unsigned int minimum, unsigned int maximum, unsigned int& ms);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int terminate();
    unsigned int loadFadingParams();
    // fromParameter: the entry shows the parameter; else the typed seconds
    // are written (refused text raises WMID_INVALID_VALUE, 0x80000000).
    unsigned int syncFadeTime(bool fromParameter);
    unsigned int toggleFadeTime(unsigned int kind);
    unsigned int toggleKeyboard(unsigned int kind);

    Widget_LineEdit* titleEntry() const { return m_title; }
    Widget_LineEdit* commentEntry() const { return m_comment; }
    Widget_LineEdit* fadeTimeEntry() const { return m_fadeTimeEntry; }
    Widget_FocusableLabel* fadeTimeLabel() const { return m_fadeTimeLabel; }
    UIWidgets::PAButton* fadingSwitch() const { return m_fadingSwitch; }
    UIWidgets::PAButton* jumpButton() const { return m_jumpButton; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }
    Widget_SoftKeyboard* keypad() const { return m_numericKeypad; }
    bool storeMode() const { return m_storeMode; }

public slots:
    void releasedOnFocusLabel(TAVRIN::Widget_FocusableLabel* pLabel);
    void keyPressLineEditChar(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent);
    void keyPressFocusableLabel(const TAVRIN::Widget_FocusableLabel* pLabel, QKeyEvent* pKeyEvent);
    void releaseButton(UIWidgets::PAButton* pButton);
    void focusInLineEdit(TAVRIN::Widget_LineEdit* pLineEdit);
    void changedFocusLabel(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void keyPressLineEdit(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent) override;

protected:
    bool focusNextPrevChild(bool next) override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;
    unsigned int onDone() override;

private:
    bool exeStore();
    bool exeEdit();
    // Ends typing of the fade time; true when the typed time was taken.
    bool endFadeTimeTyping();

    Widget_LineEdit* m_title;
    Widget_LineEdit* m_comment;
    Widget_LineEdit* m_fadeTimeEntry;
    UIWidgets::PAButton* m_fadingSwitch;
    viewKeyBordWidget_FocusableLabel* m_fadeTimeLabel;
    UIWidgets::PAButton* m_jumpButton;
    Widget_SoftKeyboard* m_softKeyboard;
    Widget_SoftKeyboard* m_numericKeypad;
    SceneItemCacheList::Bank m_bank;
    QString m_sceneNumber;
    bool m_storeMode;
    MMSFUNC::ListItemHandle m_handle;
};

}  // namespace TAVRIN

#endif
