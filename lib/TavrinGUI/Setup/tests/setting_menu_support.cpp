/*
 * Puts the real setup pages, the tool bar and their confirmations on the shared test console and
 * offers helpers to sign in, find buttons and look at the screen. menuConsole() is the way in: the
 * helpers that use the console go through it, so the first of them to run registers the views. The
 * view helpers only read the widget tree, and the image check needs no console at all.
 * ConsoleApplication rewrites the settings file and restarts the product information for its
 * scope, so nothing else should rely on the application type while one is alive.
 */
#include "SettingMenuTestSupport.h"

#include <QFile>
#include <QTest>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmFaderBank.h"
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"
#include "TavrinGUI/Main/View_ToolBar.h"
#include "TavrinGUI/Setup/View_SettingFaderBank.h"
#include "TavrinGUI/Setup/View_SettingMenu.h"
#include "TavrinGUI/Setup/View_UserSettingMenu.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/Window.h"
#include "UI/GUIWidget/PAButton.h"

namespace settingmenutest {

namespace {

// Takes ownership of the holder either way. The first holder registered under a view name stays,
// so views that another test support file has put on the shared console are not replaced.
template <class T>
void addOnce(viewtest::Console& c, UIWidgets::ViewHolder* holder)
{
    if (c.hub.viewHolder(holder->viewInfo().getViewName()) == nullptr) {
        (void)c.hub.addViewHolder(holder);
    } else {
        // The hub never received this one, so it has to be freed here.
        delete holder;
    }
}

template <class T>
UIWidgets::ViewHolder* holder(viewtest::Console& c, const char* layer, const char* view)
{
    return new UIWidgets::DefaultViewHolder<T>(&c.hub, layer, view, true);
}

}  // namespace

// For example, rightOf("Network") gives
// "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/Network:0".
QString rightOf(const char* right)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/%1:0").arg(QLatin1String(right));
}

viewtest::Console& menuConsole()
{
    viewtest::Console& c = viewtest::Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The factory's name-plate rows, as the editor's GUI root sets them up.
        TAVRIN::Widget_ChNamePlate::registerFactoryCreator();
        addOnce<TAVRIN::View_SettingMenu>(c, holder<TAVRIN::View_SettingMenu>(c, "LayerService", "View_SettingMenu"));
        addOnce<TAVRIN::View_UserSettingMenu>(
            c, holder<TAVRIN::View_UserSettingMenu>(c, "LayerService", "View_UserSettingMenu"));
        addOnce<TAVRIN::View_ToolBar>(c, holder<TAVRIN::View_ToolBar>(c, "LayerToolBar", "View_ToolBar"));
        addOnce<TAVRIN::View_SettingFaderBank>(
            c, holder<TAVRIN::View_SettingFaderBank>(c, "LayerService", "View_SettingFaderBank"));
        addOnce<TAVRIN::View_ConfirmCustomFaderBank>(
            c, TAVRIN::confirmationHolder<TAVRIN::View_ConfirmCustomFaderBank>(&c.hub, "LayerConfirmation",
                                                                               "View_ConfirmCustomFaderBank", false));
        addOnce<TAVRIN::View_ConfirmPhantomMaster>(
            c, TAVRIN::confirmationHolder<TAVRIN::View_ConfirmPhantomMaster>(&c.hub, "LayerConfirmation",
                                                                             "View_ConfirmPhantomMaster", false));
    }
    return c;
}

// Settles after the write so that the caller already finds the pages adapted to the account.
void menuSignIn(unsigned int account)
{
    EXPECT_EQ(0u, menuConsole().set(QString::fromLatin1(kCurrentUser), JVariant(account)));
    menuConsole().settle();
}

// Searches the whole tree below the view by object name. The result is null when no such button
// exists, so callers check it before use.
UIWidgets::PAButton* buttonOf(QWidget& view, const char* name)
{
    return view.findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
}

QImage screen()
{
    QWidget* root = menuConsole().window->getRootWidget();
    return root->grab().toImage();
}

// The widget must be a descendant of the root widget, as mapTo() requires. The rectangle then cuts
// the widget out of screen() as long as the device pixel ratio is 1.
QRect onScreen(QWidget& widget)
{
    QWidget* root = menuConsole().window->getRootWidget();
    return QRect(widget.mapTo(root, QPoint(0, 0)), widget.size());
}

// Checks 18 icons in two states and 3 backgrounds, 39 paths in all; "lock" with "_handled" becomes
// ":/Setting/Setup/icon_lock_handled". An empty list means that every one was found.
QStringList missingMenuImages()
{
    QStringList found;
    for (const char* icon : {"saveload", "preference", "userdefined", "cfb", "mixerconfig", "omniout", "slotsetup",
                             "recallsafe", "mute_group", "brightness", "network", "time", "log", "help", "about",
                             "useraccount", "lock", "switchuser"}) {
        for (const char* state : {"", "_handled"}) {
            const QString name = QStringLiteral(":/Setting/Setup/icon_%1%2").arg(icon, state);
            if (!QFile::exists(name)) {
                found << name;
            }
        }
    }
    for (const char* image : {":/Setting/Background/stt_ttl_setup", ":/Setting/Background/stt_ttl_usersetup",
                              ":/Setting/Background/stt_bg_systemsetup"}) {
        if (!QFile::exists(QString::fromLatin1(image))) {
            found << QString::fromLatin1(image);
        }
    }
    return found;
}

// The file is written before the product information is finalized and initialized again, because
// only a new start picks up the changed application type. The last check confirms that it did.
ConsoleApplication::ConsoleApplication()
{
    viewtest::Console& c = menuConsole();
    tavrintest::writeFile(c.folder.resources + "/SystemSetting.ini",
                          "[ProductInfo]\nApplicationType = FIRMWARE\n[Setting]\nSystemDataPath = .\n"
                          "EtherPort = zqnone0\nStoragePath = " +
                              c.folder.storage + "\nUserDataPath = " + c.folder.user + "\n");
    (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
    EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
    EXPECT_EQ(TAVRIN::TavrinProductInfo::APP_FIRMWARE, TAVRIN::TavrinProductInfo::getInstance().applicationType());
}

ConsoleApplication::~ConsoleApplication()
{
    viewtest::Console& c = menuConsole();
    c.folder.writeSettings(c.folder.user);
}

}  // namespace settingmenutest
