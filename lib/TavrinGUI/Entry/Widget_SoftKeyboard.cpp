/*
 * Turns touches on on-screen keys into Qt key events for the console's focused widget. The
 * constructor builds one of two position tables into child buttons whose tag is the key code, and
 * kSoftKeys turns that tag into titles, codes and text. A press goes through pressButton to
 * sendKeyEvent and may start a timer that sends the same key again until a release, a cancel or
 * hiding stops it. Shift and the key mask meet in setKeyTitle, which has to run after either
 * changes so that titles and enabled keys match what a press would send.
 */
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegExpValidator>
#include <QTimerEvent>

#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Closes kSoftKeys: getKeyInfo walks the table until it meets this code, so the closing row must
// stay last.
const int kEndCode = 0x1FFFFFF;
// Marks the key strokes this keyboard sends (native virtual key).
const quint32 kSoftKeyMark = 0x5A51534Bu;

// Qt has one key code per letter for both cases, so LETTER("a", A) gives Qt::Key_A twice and the
// case lives only in the titles "a" and "A".
#define LETTER(l, u) {Qt::Key_##u, Qt::Key_##u, l, #u, false}
// For a row that isn't special, the title is also the text that gets typed and the character
// tested against the mask. Space is the exception: its title is a word, so both places treat code
// 0x20 apart.
const Widget_SoftKeyboard::KeyInfo kSoftKeys[] = {
    LETTER("a", A), LETTER("b", B), LETTER("c", C), LETTER("d", D), LETTER("e", E), LETTER("f", F), LETTER("g", G),
    LETTER("h", H), LETTER("i", I), LETTER("j", J), LETTER("k", K), LETTER("l", L), LETTER("m", M), LETTER("n", N),
    LETTER("o", O), LETTER("p", P), LETTER("q", Q), LETTER("r", R), LETTER("s", S), LETTER("t", T), LETTER("u", U),
    LETTER("v", V), LETTER("w", W), LETTER("x", X), LETTER("y", Y), LETTER("z", Z),
    {0x60, 0x7E, "`", "~", false}, {0x31, 0x21, "1", "!", false}, {0x32, 0x40, "2", "@", false},
    {0x33, 0x23, "3", "#", false}, {0x34, 0x24, "4", "$", false}, {0x35, 0x25, "5", "%", false},
    {0x36, 0x5E, "6", "^", false}, {0x37, 0x26, "7", "&", false}, {0x38, 0x2A, "8", "*", false},
    {0x39, 0x28, "9", "(", false}, {0x30, 0x29, "0", ")", false}, {0x2D, 0x5F, "-", "_", false},
    {0x3D, 0x2B, "=", "+", false}, {0x5B, 0x7B, "[", "{", false}, {0x5D, 0x7D, "]", "}", false},
    {0x5C, 0x7C, "\\", "|", false}, {0x3B, 0x3A, ";", ":", false}, {0x27, 0x22, "'", "\"", false},
    {0x2C, 0x3C, ",", "<", false}, {0x2E, 0x3E, ".", ">", false}, {0x2F, 0x3F, "/", "?", false},
    {0x20, 0x20, "Space", "Space", false},
    {Qt::Key_Shift, Qt::Key_Shift, "Shift", "Shift", true},
    {Qt::Key_Left, Qt::Key_Left, "\xE2\x86\x90", "\xE2\x86\x90", true},
    {Qt::Key_Right, Qt::Key_Right, "\xE2\x86\x92", "\xE2\x86\x92", true},
    {Qt::Key_Tab, Qt::Key_Tab, "Tab", "Tab", true},
    {Qt::Key_Backspace, Qt::Key_Backspace, "BS", "BS", true},
    {Qt::Key_Enter, Qt::Key_Enter, "Enter", "Enter", true},
    {kEndCode, kEndCode, nullptr, nullptr, false}};
#undef LETTER

// State 0 of a key; kOn is state 1 with the last two colours swapped. Only kShift uses both, and
// isShifted reads state 1 as latched.
const UIWidgets::PAStyleAndImageStateData kSoftOff{JVariant(0u), 13, "#dadada", nullptr, nullptr, 1, "#0e0e0e", "#1e1e1e"};
const UIWidgets::PAStyleAndImageStateData kOn{JVariant(1u), 13, "#dadada", nullptr, nullptr, 1, "#1e1e1e", "#0e0e0e"};
const UIWidgets::PAButtonData kKey{2, false, "", 0x84, 1, {kSoftOff, UIWidgets::PAStyleAndImageStateData()}, 0};
const UIWidgets::PAButtonData kShift{1, false, "", 0x84, 2, {kSoftOff, kOn}, 0};

// Makes one key row whose code becomes the button's tag. The default width of 49 in columns 50
// apart, and the height of 61 in rows 62 apart, leave a gap of one pixel.
constexpr F::WidgetData k(int code, int left, int top, int width = 49)
{
    return F::buttonRow(nullptr, uint32_t(code), {left, top, width, 61}, nullptr, nullptr, C, &kKey);
}

// Each row runs from x = 20 to x = 780, for example 668 + 112 for Backspace and 658 + 122 for
// Enter, which leaves 20 pixels on both sides of the 800 wide keyboard.
const F::WidgetData kFull[] = {
    k(0x60, 20, 1, 47), k(0x31, 68, 1), k(0x32, 118, 1), k(0x33, 168, 1), k(0x34, 218, 1), k(0x35, 268, 1),
    k(0x36, 318, 1), k(0x37, 368, 1), k(0x38, 418, 1), k(0x39, 468, 1), k(0x30, 518, 1), k(0x2D, 568, 1),
    k(0x3D, 618, 1), k(Qt::Key_Backspace, 668, 1, 112),
    k(Qt::Key_Tab, 20, 63, 69), k(Qt::Key_Q, 90, 63), k(Qt::Key_W, 140, 63), k(Qt::Key_E, 190, 63),
    k(Qt::Key_R, 240, 63), k(Qt::Key_T, 290, 63), k(Qt::Key_Y, 340, 63), k(Qt::Key_U, 390, 63),
    k(Qt::Key_I, 440, 63), k(Qt::Key_O, 490, 63), k(Qt::Key_P, 540, 63), k(0x5B, 590, 63), k(0x5D, 640, 63),
    k(0x5C, 690, 63, 90),
    F::buttonRow("Shift", Qt::Key_Shift, {20, 125, 87, 61}, nullptr, nullptr, C, &kShift),
    k(Qt::Key_A, 108, 125), k(Qt::Key_S, 158, 125), k(Qt::Key_D, 208, 125), k(Qt::Key_F, 258, 125),
    k(Qt::Key_G, 308, 125), k(Qt::Key_H, 358, 125), k(Qt::Key_J, 408, 125), k(Qt::Key_K, 458, 125),
    k(Qt::Key_L, 508, 125), k(0x3B, 558, 125), k(0x27, 608, 125), k(Qt::Key_Enter, 658, 125, 122),
    k(0x20, 20, 187, 110), k(Qt::Key_Z, 131, 187), k(Qt::Key_X, 181, 187), k(Qt::Key_C, 231, 187),
    k(Qt::Key_V, 281, 187), k(Qt::Key_B, 331, 187), k(Qt::Key_N, 381, 187), k(Qt::Key_M, 431, 187),
    k(0x2C, 481, 187), k(0x2E, 531, 187), k(0x2F, 581, 187),
    F::buttonRow("Left", Qt::Key_Left, {631, 187, 74, 61}, nullptr, nullptr, C, &kKey),
    F::buttonRow("Right", Qt::Key_Right, {706, 187, 74, 61}, nullptr, nullptr, C, &kKey),
    F::endRow()};

// Has no Shift key, so m_shiftKey stays null on this layout: isShifted is false and setShifted
// fails.
const F::WidgetData kNumeric[] = {
    k(0x37, 368, 1), k(0x38, 418, 1), k(0x39, 468, 1), k(Qt::Key_Backspace, 668, 1, 112),
    k(0x34, 390, 63), k(0x35, 440, 63), k(0x36, 490, 63),
    k(0x31, 408, 125), k(0x32, 458, 125), k(0x33, 508, 125), k(0x2D, 558, 125), k(Qt::Key_Enter, 658, 125, 122),
    k(0x30, 431, 187), k(0x2E, 531, 187),
    F::buttonRow("Left", Qt::Key_Left, {631, 187, 74, 61}, nullptr, nullptr, C, &kKey),
    F::buttonRow("Right", Qt::Key_Right, {706, 187, 74, 61}, nullptr, nullptr, C, &kKey),
    F::endRow()};

// Backspace and the two arrows pass this test as well as the characters.
bool repeats(int keyCode)
{
    // A held Enter, Tab or Shift would confirm, jump or toggle again and
    // again; only keys that edit text repeat.
    return keyCode != Qt::Key_Enter && keyCode != Qt::Key_Tab && keyCode != Qt::Key_Shift;
}

}  // namespace

Widget_SoftKeyboard::Widget_SoftKeyboard(QWidget* parent, KeyboardType type)
    : UIWidgets::PAWidget(parent),
      m_repeatButton(nullptr),
      m_repeatTimerId(0),
      m_repeatCount(0),
      m_keyMask(nullptr),
      m_shiftKey(nullptr)
{
    setObjectName(QStringLiteral("Widget_SoftKeyboard"));
    setFixedSize(kWidth, kHeight);
    TavrinWidgetFactory factory;
    (void)factory.create(this, type == KEYBOARD_NUMERIC ? kNumeric : kFull);
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        // A key that took the focus would draw it away from the entry, and sendKeyEvent aims at
        // the focused widget.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &UIWidgets::PAButton::pressed, this, &Widget_SoftKeyboard::pressButton);
        connect(button, &UIWidgets::PAButton::released, this, &Widget_SoftKeyboard::releaseButton);
        // A press can end in a cancel instead of a release; without this connection the key would
        // go on repeating.
        connect(button, &UIWidgets::PAButton::cancelled, this, &Widget_SoftKeyboard::releaseButton);
        if (button->tag() == unsigned(Qt::Key_Shift)) {
            m_shiftKey = button;
            // The cast picks the slot, because a signal with the same name takes a bool.
            connect(button, &UIWidgets::PAButton::stateChanged, this,
                    static_cast<void (Widget_SoftKeyboard::*)(UIWidgets::PAButton*)>(
                        &Widget_SoftKeyboard::shiftStateChanged));
        }
    }
    (void)setKeyTitle();
}

Widget_SoftKeyboard::~Widget_SoftKeyboard()
{
    stopRepeat();
}

// Matches the unshifted code only: 0x31 finds the row for "1" and "!", while 0x21 finds nothing
// and gives null.
const Widget_SoftKeyboard::KeyInfo* Widget_SoftKeyboard::getKeyInfo(unsigned int key)
{
    for (const KeyInfo* row = kSoftKeys; row->keyCode != kEndCode; ++row) {
        if (unsigned(row->keyCode) == key) {
            return row;
        }
    }
    return nullptr;
}

// Gives null when the layout lacks the key, such as Qt::Key_A on the numeric pad.
UIWidgets::PAButton* Widget_SoftKeyboard::key(int keyCode) const
{
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        if (button->tag() == unsigned(keyCode)) {
            return button;
        }
    }
    return nullptr;
}

// Shift counts while it is held down as well as when it is latched.
bool Widget_SoftKeyboard::isShifted() const
{
    return m_shiftKey != nullptr && (m_shiftKey->isPressed() || m_shiftKey->currentState() == 1);
}

unsigned int Widget_SoftKeyboard::setShifted(bool shifted)
{
    if (m_shiftKey == nullptr) {
        return kFail;
    }
    return m_shiftKey->changeState(shifted ? 1 : 0, true);
}

unsigned int Widget_SoftKeyboard::setKeyMask(const QRegExp& mask)
{
    // The old validator goes before its replacement is made; the new one is a child of the
    // keyboard and ends with it at the latest.
    delete m_keyMask;
    m_keyMask = new QRegExpValidator(mask, this);
    return setKeyTitle();
}

// With a mask set, a key that isn't special keeps this setting only until the next setKeyTitle,
// which decides again by the mask. Special keys keep it.
unsigned int Widget_SoftKeyboard::setKeyEnabled(Qt::Key keyCode, bool enabled)
{
    UIWidgets::PAButton* button = key(keyCode);
    if (button == nullptr) {
        return kFail;
    }
    button->setEnabled(enabled);
    button->update();
    return 0;
}

// Relabels the keys for the current Shift state and tests the character each would now type. With
// a mask of [0-9], key 0x31 is enabled as "1" and disabled as "!" once Shift is on. Special keys
// skip the mask, so Enter and Backspace stay usable.
unsigned int Widget_SoftKeyboard::setKeyTitle()
{
    const bool shifted = isShifted();
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        const KeyInfo* info = getKeyInfo(button->tag());
        if (info == nullptr) {
            continue;
        }
        const QString title = QString::fromUtf8(shifted ? info->shiftedTitle : info->title);
        button->setTitle(title);
        if (!info->special && m_keyMask != nullptr) {
            QString character = info->keyCode == 0x20 ? QStringLiteral(" ") : title;
            int pos = 0;
            // An Intermediate result disables the key too, so the mask has to accept a single
            // character as a complete text.
            button->setEnabled(m_keyMask->validate(character, pos) == QValidator::Acceptable);
        }
        button->update();
    }
    return 0;
}

bool Widget_SoftKeyboard::isSoftKeyEvent(const QKeyEvent* event)
{
    return event != nullptr && event->nativeVirtualKey() == kSoftKeyMark;
}

// Emits tab() or enter() first, then sends the press and release. Shift with key 0x31 gives code
// 0x21 and text "!". It fails for an unknown key or a missing hub, but having no focused widget
// counts as success.
unsigned int Widget_SoftKeyboard::sendKeyEvent(UIWidgets::PAButton* button)
{
    const KeyInfo* info = button != nullptr ? getKeyInfo(button->tag()) : nullptr;
    if (info == nullptr) {
        return kFail;
    }
    const bool shifted = isShifted();
    const int code = shifted ? info->shiftedKeyCode : info->keyCode;
    Qt::KeyboardModifiers modifiers = shifted ? Qt::ShiftModifier : Qt::NoModifier;
    QString text;
    if (info->keyCode == 0x20) {
        text = QStringLiteral(" ");
    } else if (info->keyCode == Qt::Key_Tab) {
        // Qt takes Tab with the Shift modifier as a step back, so the modifier is dropped and Tab
        // moves forward even when Shift is latched.
        modifiers = Qt::NoModifier;
        emit tab();
    } else if (info->keyCode == Qt::Key_Enter) {
        // Emitted before the focused widget is looked up, so a directly connected slot that moves
        // the focus also decides who gets the Enter stroke.
        emit enter();
    } else if (code >= 33 && code <= 126) {
        // Qt::Key_A is 65 with or without Shift, so the title supplies the case. Shift, Backspace
        // and the arrows lie above this range and go out without text.
        text = QString::fromUtf8(shifted ? info->shiftedTitle : info->title);
    }
    QObject* application = QCoreApplication::instance();
    TavrinGUISystem* hub =
        application != nullptr ? application->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    if (hub == nullptr) {
        return kFail;
    }
    QWidget* target = hub->getFocusedWidget();
    if (target == nullptr) {
        return 0;
    }
    // The mark travels as the native virtual key in both events, which is how isSoftKeyEvent knows
    // them again.
    QKeyEvent press(QEvent::KeyPress, code, modifiers, 0, kSoftKeyMark, 0, text, false, 1);
    (void)QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, 0, kSoftKeyMark, 0, text, false, 1);
    (void)QCoreApplication::sendEvent(target, &release);
    return 0;
}

void Widget_SoftKeyboard::pressButton(UIWidgets::PAButton* pButton)
{
    if (UIWidgets::isError(sendKeyEvent(pButton))) {
        return;
    }
    // Ends the repeat of a key pressed earlier, so that the newest key is the one that repeats.
    stopRepeat();
    if (!repeats(int(pButton->tag()))) {
        return;
    }
    m_repeatButton = pButton;
    m_repeatCount = 0;
    m_repeatTimerId = startTimer(kRepeatMs, Qt::CoarseTimer);
}

// The released button isn't compared with the repeating one: the release of any key ends the
// repeat.
void Widget_SoftKeyboard::releaseButton(UIWidgets::PAButton*)
{
    stopRepeat();
}

void Widget_SoftKeyboard::stopRepeat()
{
    // Qt's timer ids are never 0, so 0 stands for no timer and a second call does no harm.
    if (m_repeatTimerId != 0) {
        killTimer(m_repeatTimerId);
        m_repeatTimerId = 0;
    }
    m_repeatButton = nullptr;
    m_repeatCount = 0;
}

void Widget_SoftKeyboard::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_repeatTimerId) {
        UIWidgets::PAWidget::timerEvent(event);
        return;
    }
    if (m_repeatButton == nullptr) {
        return;
    }
    ++m_repeatCount;
    // The press itself sent the first stroke. The ticks at about 150 and 300 ms send nothing; from
    // the third, at about 450 ms, every tick sends one.
    if (m_repeatCount >= unsigned(kFirstRepeatTicks)) {
        (void)sendKeyEvent(m_repeatButton);
    }
}

void Widget_SoftKeyboard::shiftStateChanged(UIWidgets::PAButton*)
{
    (void)setKeyTitle();
    // Comes after the relabelling, so listeners find the keys already showing the new state.
    emit shiftStateChanged(isShifted());
}

void Widget_SoftKeyboard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Common/Keyboard/key_bg"));
}

void Widget_SoftKeyboard::hideEvent(QHideEvent* event)
{
    // A key still held when the keyboard disappears must not go on typing into the focused widget.
    stopRepeat();
    UIWidgets::PAWidget::hideEvent(event);
}

}  // namespace TAVRIN
