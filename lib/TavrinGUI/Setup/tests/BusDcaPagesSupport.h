// The bus and DCA pages on the console of the channel pages' tests: their
// holders, registered once per program, and the writes their tests share.
#ifndef TAVRINGUI_SETUP_TESTS_BUSDCAPAGESSUPPORT_H
#define TAVRINGUI_SETUP_TESTS_BUSDCAPAGESSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include "TavrinGUI/Setup/View_SettingBus.h"
#include "TavrinGUI/Setup/View_SettingDCA.h"
#include "UI/GUISystem/ViewHolder.h"

namespace busdcatest {

using pagetest::kCurrentUser;
const char* const kBusRight = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/BusSetup:0";

inline viewtest::Console& busDcaConsole()
{
    viewtest::Console& console = viewtest::Console::get();
    static const bool registered = [&] {
        (void)console.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingBus>(
            &console.hub, "LayerService", "View_SettingBus", true));
        (void)console.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingDCA>(
            &console.hub, "LayerService", "View_SettingDCA", true));
        return true;
    }();
    (void)registered;
    return console;
}

// Signs a user account in and waits until the rights follow it.
inline void busDcaSignIn(unsigned int account)
{
    EXPECT_EQ(0u, busDcaConsole().set(kCurrentUser, JVariant(account)));
    busDcaConsole().settle();
}

// Forgets a page so that the next opening builds it for the current model.
inline void busDcaForget(const char* view)
{
    if (UIWidgets::ViewHolder* holder = busDcaConsole().hub.viewHolder(QString::fromLatin1(view))) {
        busDcaConsole().hub.forgetFocusedView();
        delete holder->view();
    }
}

}  // namespace busdcatest

#endif
