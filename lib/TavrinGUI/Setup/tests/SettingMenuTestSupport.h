// The SETUP and USER SETUP pages on the console of the view tests, with the
// tool bar that opens them and the phantom-master confirmation they open.
#ifndef TAVRINGUI_SETUP_TESTS_SETTINGMENUTESTSUPPORT_H
#define TAVRINGUI_SETUP_TESTS_SETTINGMENUTESTSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <QImage>

namespace UIWidgets {
class PAButton;
}

namespace settingmenutest {

using pagetest::kCurrentUser;
const char* const kServices = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";
const char* const kPhantom = "/Setup/PhantomMaster:0/On:0";

// A general right of user account 2 (a plain user).
QString rightOf(const char* right);

// The console with the menus registered (once per program).
viewtest::Console& menuConsole();

// Signs an account in and waits until the pages follow.
void menuSignIn(unsigned int account);

// A named button of a view.
UIWidgets::PAButton* buttonOf(QWidget& view, const char* name);

// The console screen as a picture, the rectangle of a widget in it.
QImage screen();
QRect onScreen(QWidget& widget);

// The images the menus draw themselves that are not compiled in.
QStringList missingMenuImages();

// Runs the console as a console rather than the editor for a scope.
class ConsoleApplication {
public:
    ConsoleApplication();
    ~ConsoleApplication();
};

}  // namespace settingmenutest

#endif
