// The on-screen keyboard of the entry pop-ups: 54 keys or a 16-key numeric
// pad. A key press becomes a Qt key press and release sent to the focused
// widget of the console screen; Shift latches, a one-character key mask
// enables only the keys it accepts, and held character keys repeat.
#ifndef TAVRINGUI_ENTRY_WIDGET_SOFTKEYBOARD_H
#define TAVRINGUI_ENTRY_WIDGET_SOFTKEYBOARD_H

#include <QRegExp>

#include "UI/GUIWidget/PAWidget.h"

class QKeyEvent;
class QRegExpValidator;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_SoftKeyboard : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum KeyboardType : unsigned int { KEYBOARD_FULL = 0, KEYBOARD_NUMERIC = 1 };
    struct KeyInfo {
        int keyCode;
        int shiftedKeyCode;
        const char* title;
        const char* shiftedTitle;
        bool special;
    };
    static const int kWidth = 800;
    static const int kHeight = 256;
    static const int kFirstRepeatTicks = 3;
    static const int kRepeatMs = 150;

    Widget_SoftKeyboard(QWidget* parent, KeyboardType type);
    ~Widget_SoftKeyboard() override;

    unsigned int setKeyMask(const QRegExp& mask);
    unsigned int setShifted(bool shifted);
    bool isShifted() const;
    unsigned int setKeyEnabled(Qt::Key key, bool enabled);
    static const KeyInfo* getKeyInfo(unsigned int key);
    unsigned int setKeyTitle();
    unsigned int sendKeyEvent(UIWidgets::PAButton* key);
    // The key with that (unshifted) key code, or null.
    UIWidgets::PAButton* key(int keyCode) const;
    // True for a key event this keyboard sent: a pop-up that confirms on
    // enter() ignores the Enter key stroke that follows it.
    static bool isSoftKeyEvent(const QKeyEvent* event);

signals:
    void enter();
    void tab();
    void shiftStateChanged(bool shift);

public slots:
    void pressButton(UIWidgets::PAButton* pButton);
    void releaseButton(UIWidgets::PAButton* pButton);
    void shiftStateChanged(UIWidgets::PAButton* pButton);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void stopRepeat();

    UIWidgets::PAButton* m_repeatButton;
    int m_repeatTimerId;
    uint32_t m_repeatCount;
    QRegExpValidator* m_keyMask;
    UIWidgets::PAButton* m_shiftKey;
};

}  // namespace TAVRIN

#endif
