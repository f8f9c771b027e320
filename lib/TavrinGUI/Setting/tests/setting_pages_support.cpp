#include "SettingPagesSupport.h"

#include "DeviceControlTestSupport.h"
#include "TavrinGUI/Setting/View_SettingLog.h"
#include "UI/GUISystem/ViewHolder.h"

namespace settingtest {

Console& settingConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingLog>(&c.hub, "LayerService", "View_SettingLog", true));
    }
    return c;
}

bool openPage(const char* view, const QMap<QString, QVariant>& options)
{
    Console& c = settingConsole();
    if (!c.open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    QWidget* widget = holder->view();
    return waitFor([&] {
        c.finishSlides();
        return widget->isVisible();
    });
}

void dropPage(const char* view)
{
    Console& c = settingConsole();
    c.hub.forgetFocusedView();
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    if (holder != nullptr && holder->view() != nullptr) {
        (void)c.hub.sendCloseViewEvent(holder->viewInfo().getLayerName(), QString::fromLatin1(view), false);
        delete holder->view();
    }
}

void tap(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

ConsoleApplication::ConsoleApplication()
{
    Console& c = settingConsole();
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
    Console& c = settingConsole();
    c.folder.writeSettings(c.folder.user);
}

}  // namespace settingtest
