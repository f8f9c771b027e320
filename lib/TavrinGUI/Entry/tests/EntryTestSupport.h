// The entry pop-ups on the shared console of the view tests: their holders
// replace the recording stand-ins, and a few helpers drive them.
#ifndef TAVRINGUI_ENTRY_TESTS_ENTRYTESTSUPPORT_H
#define TAVRINGUI_ENTRY_TESTS_ENTRYTESTSUPPORT_H

#include "ViewsTestSupport.h"

#include <QCryptographicHash>
#include <QKeyEvent>
#include <QTest>

#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "UI/GUIWidget/PAButton.h"
#include "zqtest/KeptValues.h"

namespace entrytest {

using viewtest::Console;
using viewtest::waitFor;

// Every pop-up of the library with its layer.
struct PopupRow {
    const char* layer;
    const char* view;
};
extern const PopupRow kPopups[];
extern const unsigned int kPopupCount;

// The console with the pop-ups registered (once per program).
Console& console();

// Opens a pop-up at once and waits until it has slid in.
bool openPopup(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
// Waits until the layer shows no view.
bool closedOn(const char* layer);
template <class T>
T* popup(const char* view)
{
    return console().view<T>(view);
}

// Types a text into the focused entry as the soft keyboard would.
void press(TAVRIN::Widget_SoftKeyboard& keyboard, int keyCode);
void typeText(TAVRIN::Widget_LineEdit& entry, const QString& text);
// Presses and releases a header or key button as a touch would.
void tap(UIWidgets::PAButton* button);
// Lets the 1000 ms OK lock of the pop-ups run out.
void waitLock(TAVRIN::View_AbstractIncoming& view);

inline QMap<QString, QVariant> opts(std::initializer_list<std::pair<const char*, QVariant>> list)
{
    QMap<QString, QVariant> map;
    for (const auto& item : list) {
        map.insert(QString::fromLatin1(item.first), item.second);
    }
    return map;
}

// The signed-in account and an account's stored password digest.
const char* const kCurrent = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";

inline QString passwordOf(unsigned int account)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:%1/Password:0").arg(account);
}

// Values a test writes on the console, written back when it ends.
inline zqtest::KeptValues<QString, JVariant> keptValues(Console& c)
{
    return zqtest::KeptValues<QString, JVariant>([&c](const QString& a) { return c.get(a); },
                                                 [&c](const QString& a, const JVariant& v) { return c.set(a, v); });
}

// Writes back the signed-in user first and lets the console take it in:
// what else was kept may need that user's rights.
inline void restoreKept(Console& c, zqtest::KeptValues<QString, JVariant>& signedIn,
                        zqtest::KeptValues<QString, JVariant>& kept)
{
    for (const QString& refused : signedIn.restore()) {
        ADD_FAILURE() << "not written back: " << refused.toStdString();
    }
    c.settle();
    for (const QString& refused : kept.restore()) {
        ADD_FAILURE() << "not written back: " << refused.toStdString();
    }
    c.settle();
}

inline QString digest(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toBase64());
}

}  // namespace entrytest

#endif
