/*
 * Prepares the shared console for the settings tests and clears up after them. Each helper that
 * touches the console gets it through settingConsole, so the page holders are in place whichever
 * helper runs first. The two scope classes change state that outlasts a test, the accounts in one
 * and the product settings file in the other, and act again in their destructors. A test therefore
 * has to hold them as objects for as long as it needs that state.
 */
#include "SettingPagesSupport.h"

#include "DeviceControlTestSupport.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "TavrinGUI/Entry/View_KeyboardAuthorization.h"
#include "TavrinGUI/Setting/View_Lock.h"
#include "TavrinGUI/Setting/View_SettingLoadFilter.h"
#include "TavrinGUI/Setting/View_SettingLog.h"
#include "TavrinGUI/Setting/View_SettingLogin.h"
#include "TavrinGUI/Setting/View_SettingSaveLoad.h"
#include "TavrinGUI/Setting/View_SettingUserAccount.h"
#include "TavrinGUI/Setting/View_SettingUserLevel.h"
#include "UI/GUISystem/ViewHolder.h"

namespace settingtest {

Console& settingConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    // The flag outlives the call, so the eight holders are added once and a second call just
    // returns the console.
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingLog>(&c.hub, "LayerService", "View_SettingLog", true));
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<TAVRIN::View_Lock>(&c.hub, "LayerLogin", "View_Lock", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingLogin>(
            &c.hub, "LayerService", "View_SettingLogin", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingSaveLoad>(
            &c.hub, "LayerService", "View_SettingSaveLoad", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingUserAccount>(
            &c.hub, "LayerService", "View_SettingUserAccount", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingUserLevel>(
            &c.hub, "LayerService", "View_SettingUserLevel", true));
        (void)c.hub.addViewHolder(TAVRIN::incomingHolder<TAVRIN::View_SettingLoadFilter>(
            &c.hub, "LayerIncoming", "View_SettingLoadFilter", true));
        (void)c.hub.addViewHolder(TAVRIN::incomingHolder<TAVRIN::View_KeyboardAuthorization>(
            &c.hub, "LayerIncoming", "View_KeyboardAuthorization", true));
    }
    return c;
}

bool openPage(const char* view, const QMap<QString, QVariant>& options)
{
    return pagetest::openShown(settingConsole(), view, options);
}

void dropPage(const char* view)
{
    pagetest::dropBuilt(settingConsole(), view);
}

void settlePosted()
{
    Console& c = settingConsole();
    // Handling one posted request can post another or start a slide, so a single pass may leave
    // work behind. Five rounds follow such a chain and still end if something keeps posting;
    // whatever a longer chain leaves stays pending.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        c.finishSlides();
        c.settle();
    }
}

QString digest(const char* password)
{
    return TAVRIN::entry::storedSecret(QString::fromUtf8(password));
}

QString passwordOf(unsigned int account)
{
    // Account 3, for example, gives an address ending in Account:3/Password:0.
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:%1/Password:0").arg(account);
}

AccountsScope::AccountsScope()
{
    Console& c = settingConsole();
    // Covers accounts 0 to 4. A refused write is reported as a test failure, but the remaining
    // writes still run.
    for (unsigned int account = 0; account < 5; ++account) {
        EXPECT_EQ(0u, c.set(passwordOf(account), TAVRIN::entry::textValue(QString())));
    }
    EXPECT_EQ(0u, c.set(kCurrentUser, JVariant(0u)));
    EXPECT_EQ(0u, c.set(kLock, JVariant(0u)));
    c.settle();
}

AccountsScope::~AccountsScope()
{
    Console& c = settingConsole();
    // The pages are closed and their posted requests run out before the accounts change, so that
    // no page is still open on the old state.
    for (const char* layer : {"LayerIncoming", "LayerLogin", "LayerService"}) {
        c.close(layer);
    }
    settlePosted();
    // The administrator is signed in again before the accounts are written.
    (void)c.set(kCurrentUser, JVariant(0u));
    c.settle();
    for (unsigned int account = 0; account < 5; ++account) {
        (void)c.set(passwordOf(account), TAVRIN::entry::textValue(QString()));
    }
    (void)c.set(kLock, JVariant(0u));
    c.settle();
}


ConsoleApplication::ConsoleApplication()
{
    Console& c = settingConsole();
    tavrintest::writeFile(c.folder.resources + "/SystemSetting.ini",
                          "[ProductInfo]\nApplicationType = FIRMWARE\n[Setting]\nSystemDataPath = .\n"
                          "EtherPort = zqnone0\nStoragePath = " +
                              c.folder.storage + "\nUserDataPath = " + c.folder.user + "\n");
    (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
    // The product info is one instance for the whole program, so it is finalized and initialized
    // again after the file is written. The check of the type below shows that the new setting has
    // been taken up.
    EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
    EXPECT_EQ(TAVRIN::TavrinProductInfo::APP_FIRMWARE, TAVRIN::TavrinProductInfo::getInstance().applicationType());
}

ConsoleApplication::~ConsoleApplication()
{
    Console& c = settingConsole();
    c.folder.writeSettings(c.folder.user);
}

}  // namespace settingtest
