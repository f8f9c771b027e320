// The OMNI OUT and mute group pages on the console of the view tests: the
// real pages in place of the recording stand-in, and the patch confirmation
// they open, so that its writes run on the same tree.
#ifndef TAVRINGUI_SETUP_TESTS_OMNIMUTEPAGESSUPPORT_H
#define TAVRINGUI_SETUP_TESTS_OMNIMUTEPAGESSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmSelChOperations.h"
#include "TavrinGUI/Setup/View_SettingMuteGroupAssign.h"
#include "TavrinGUI/Setup/View_SettingOmniOut.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAButton.h"

namespace omnimutetest {

using pagetest::kCurrentUser;
const char* const kPatchConfirm = "/ConsoleSetup/Preference:0/Confirmation:0/Patch:0";

inline QString generalRight(const char* right)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/%1:0").arg(QLatin1String(right));
}
// The rights word of one input channel of user account 2.
inline QString inputRight(int channel)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/InputChannel:%1/Target:0").arg(channel);
}

inline viewtest::Console& omniMuteConsole()
{
    viewtest::Console& console = viewtest::Console::get();
    static const bool registered = [&] {
        TAVRIN::Widget_ChNamePlate::registerFactoryCreator();
        // Replaces the holder of the same name (the hub keeps one per name).
        (void)console.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingOmniOut>(
            &console.hub, "LayerService", "View_SettingOmniOut", true));
        (void)console.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingMuteGroupAssign>(
            &console.hub, "LayerService", "View_SettingMuteGroupAssign", true));
        (void)console.hub.addViewHolder(TAVRIN::confirmationHolder<TAVRIN::View_ConfirmChangePatchSelect>(
            &console.hub, "LayerConfirmation", "View_ConfirmChangePatchSelect", false));
        return true;
    }();
    (void)registered;
    return console;
}

inline void signInAs(unsigned int account)
{
    EXPECT_EQ(0u, omniMuteConsole().set(kCurrentUser, JVariant(account)));
    omniMuteConsole().settle();
}

// Forgets a page so that the next opening builds it for the current model.
inline void forgetPage(const char* view)
{
    viewtest::Console& c = omniMuteConsole();
    if (UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view))) {
        c.hub.forgetFocusedView();
        delete holder->view();
    }
}

template <class T>
T* openPage(const char* view)
{
    viewtest::Console& c = omniMuteConsole();
    EXPECT_TRUE(c.open(view)) << view;
    c.settle();
    return c.view<T>(view);
}

inline void tapAndSettle(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
    omniMuteConsole().settle();
}

inline QString boundTo(const UIWidgets::PAWidget* widget, unsigned int slot = 0)
{
    ModelFramework::IModelData* data = widget != nullptr ? widget->modelData(slot) : nullptr;
    unsigned int err = 0;
    const char* address = data != nullptr ? data->address(&err) : nullptr;
    return address != nullptr ? QString::fromLatin1(address) : QString();
}

using pagetest::packed;

}  // namespace omnimutetest

#endif
