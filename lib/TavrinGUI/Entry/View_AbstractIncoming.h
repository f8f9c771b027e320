// Base of every entry pop-up: slides up onto its layer, shows a header with
// a title and OK/Cancel or Close, and closes itself on confirm or cancel.
// Confirmations from every road (OK, the soft keyboard's Enter, Return in an
// entry) go through confirm(): once per opening, and not again within a
// second of the last try.
#ifndef TAVRINGUI_ENTRY_VIEW_ABSTRACTINCOMING_H
#define TAVRINGUI_ENTRY_VIEW_ABSTRACTINCOMING_H

#include <QPropertyAnimation>
#include <QTimer>

#include "TavrinGUI/TavrinView.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_LineEdit;
class Widget_SoftKeyboard;

class View_AbstractIncoming : public TavrinView {
    Q_OBJECT
public:
    enum HeaderButtonType : unsigned int { HEADER_BUTTON_OK_CANCEL = 0, HEADER_BUTTON_CANCEL = 1, HEADER_BUTTON_CLOSE = 2 };
    static const int kButtonLockMs = 1000;

    View_AbstractIncoming(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_AbstractIncoming() override;

    unsigned int setTitle(const QString& title);
    unsigned int setHeaderButtonType(HeaderButtonType type);
    HeaderButtonType headerButtonType() const { return m_headerButtonType; }
    unsigned int setEnabledButtons(bool enabled);
    // True from a confirmation try until the lock ends or the next opening.
    bool isConfirmLocked() const { return m_buttonLock.isActive(); }
    // True once a confirmation closed the pop-up, until the next opening.
    bool isConfirmed() const { return m_confirmed; }
    // Shown, and neither confirmed nor closing (sliding out): only then does
    // the pop-up act on what changes in the tree.
    bool isOpen() const { return isVisible() && !m_confirmed && !m_closing; }

    // Runs onDone() unless this opening was already confirmed or the last
    // try is less than a second old; 0x80000000 when it did not run.
    unsigned int confirm();

    bool isBookmarkable() const override { return false; }
    // Whether an opening carries every option the pop-up needs; a subclass
    // with required options hides this with its own.
    static bool hasRequiredOptions(const QMap<QString, QVariant>&) { return true; }

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

public slots:
    void cancel(UIWidgets::PAButton* pButton);
    void done(UIWidgets::PAButton* pButton);
    void timeoutButtonDisable();
    // Hands the keyboard's Shift state to every line entry of the view.
    void shiftStateChanged(bool shift);
    // The soft keyboard's Enter: confirms.
    virtual void softKeyEnter();
    // Return or Enter typed into an entry confirms; the soft keyboard's own
    // Enter stroke is not counted twice.
    virtual void keyPressLineEdit(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent);

private slots:
    // The ends of the slides: the opened and closed steps run only for a
    // view the toolkit shows (a refused open never reaches them).
    void slideInFinished();
    void slideOutFinished();

protected:
    // The confirm handler: the base closes the pop-up. A subclass checks and
    // applies its entry and ends with this base version on success.
    virtual unsigned int onDone();
    virtual unsigned int onCancel();
    // Reads this opening's options before anything moves; a negative result
    // refuses the open (the pop-up stays where it was).
    virtual jerr_t takeOptions(const QMap<QString, QVariant>& options);
    // A soft keyboard at the bottom of the view, its Shift handed to the
    // entries and, when asked, its Enter connected to softKeyEnter().
    Widget_SoftKeyboard* makeKeyboard(unsigned int type, bool confirmOnEnter);
    // A line entry whose key presses reach keyPressLineEdit().
    Widget_LineEdit* makeEntry(const QRect& rect, unsigned int fontId, bool withClearButton);
    // Draws a channel or group step button (decTag steps back, incTag on);
    // false for any other widget.
    static bool paintStepButton(UIWidgets::PAWidget& widget, unsigned int decTag, unsigned int incTag);
    // Entries that write their text as it is typed: shows the text parameter
    // of a slot in the entry (bounded by its bytes) without that display
    // counting as typing; 0x80000000 without entry or value.
    unsigned int showStoredText(Widget_LineEdit* entry, unsigned int slot);
    // Writes typed text to the slot when permitted and the write is taken;
    // otherwise raises the message and shows the stored text again. Text
    // the view itself is showing is never written back.
    void writeTypedText(Widget_LineEdit* entry, unsigned int slot, const QString& text, bool permitted);
    // Raises the message and answers 0x80000000 (the pop-up stays open).
    static unsigned int refuse(const char* messageId);
    // Focuses the entry when the view holds the focus.
    unsigned int focusEntry(Widget_LineEdit* entry);
    // Gives the entry a new validator of the pattern (whole text, case-
    // sensitive) bounded by the target's UTF-8 bytes (0: no bound); the
    // entry's former validator goes.
    static void setPattern(Widget_LineEdit* entry, const QString& pattern, int byteLimit);
    // Tab between two entries: the one without the focus takes it; false
    // when neither holds it or one is missing.
    static bool swapFocus(Widget_LineEdit* first, Widget_LineEdit* second);

    void paintEvent(QPaintEvent* event) override;

    QPropertyAnimation m_slideAnimation;
    UIWidgets::PAButton* m_okButton;
    UIWidgets::PAButton* m_cancelButton;
    UIWidgets::PAButton* m_closeButton;

private:
    void updateHeaderButton();
    jerr_t slide(QAbstractAnimation::Direction direction, const QPoint& restingAt, bool in);

    HeaderButtonType m_headerButtonType;
    bool m_isSettingText;
    QTimer m_buttonLock;
    bool m_confirmed;
    bool m_closing;
};

}  // namespace TAVRIN

#endif
