// The log, save/load and account pages on the shared console of the view
// tests: their holders registered once per program, and the scopes tests
// run them in.
#ifndef TAVRINGUI_SETTING_TESTS_SETTINGPAGESSUPPORT_H
#define TAVRINGUI_SETTING_TESTS_SETTINGPAGESSUPPORT_H

#include "ViewsTestSupport.h"

#include "UI/GUIWidget/PAButton.h"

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
void tap(UIWidgets::PAButton* button);
// Lets posted open and close requests and slides run to their end.
void settlePosted();

const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
const char* const kLock = "/Volatile/ConsoleLock:0/Lock:0";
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

}  // namespace settingtest

#endif
