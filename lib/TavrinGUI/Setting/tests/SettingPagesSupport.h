// The log, save/load and account pages on the shared console of the view
// tests: their holders registered once per program, and the scopes tests
// run them in.
#ifndef TAVRINGUI_SETTING_TESTS_SETTINGPAGESSUPPORT_H
#define TAVRINGUI_SETTING_TESTS_SETTINGPAGESSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAWidget.h"

namespace settingtest {

using viewtest::Console;
using viewtest::waitFor;

// The console with these pages registered.
Console& settingConsole();
// Opens a page at once; false when it did not open.
bool openPage(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
template <class T>
T* pageOf(const char* view)
{
    return settingConsole().view<T>(view);
}
// Builds the page again on its next opening.
void dropPage(const char* view);
using pagetest::tap;
// Lets posted open and close requests and slides run to their end.
void settlePosted();

using pagetest::kCurrentUser;
const char* const kLock = "/Volatile/ConsoleLock:0/Lock:0";
const char* const kUsbConnect = "/Status/USBStorage:0/ConnectStatus:0";
// The stored form of a password, and where an account keeps it.
QString digest(const char* password);
QString passwordOf(unsigned int account);

// Every account without a password, the administrator logged in and the
// console unlocked, at the start and again at the end.
class AccountsScope {
public:
    AccountsScope();
    ~AccountsScope();
};

// Runs the program as the console (not the editor) for a scope, with the
// test console's storage folder as the product's storage path.
class ConsoleApplication {
public:
    ConsoleApplication();
    ~ConsoleApplication();
};

// Sends a left-button mouse event to a widget, as a touch on the screen.
inline void mouse(QWidget& w, QEvent::Type type, const QPoint& at)
{
    QMouseEvent event(type, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// What a list cell emitted, and the index it last gave.
template <class Cell>
struct CellSpy {
    explicit CellSpy(Cell& cell)
    {
        QObject::connect(&cell, &Cell::pressed, [this](UIWidgets::PAWidget*, unsigned int i) {
            ++pressed;
            index = i;
        });
        QObject::connect(&cell, &Cell::released, [this](UIWidgets::PAWidget*, unsigned int i) {
            ++released;
            index = i;
        });
    }
    int pressed = 0;
    int released = 0;
    unsigned int index = 0xFFFFFFFFu;
};

}  // namespace settingtest

#endif
