#include "TavrinGUI/Setup/View_UserSettingMenu.h"


#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Setup/SetupMenus.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace usersettingmenu {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
const unsigned int kLastMenuTag = 9;
const unsigned int kLockTag = 7;
const unsigned int kSwitchUserTag = 9;
const unsigned int kRunModeTag = 15;
const unsigned int kDiagTag = 16;
const char* const kToolBarServices = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";

struct MenuEntry {
    const char* icon;
    const char* view;
};
const MenuEntry kEntries[kLastMenuTag + 1] = {{nullptr, nullptr},
                                              {":/Setting/Setup/icon_preference", "View_SettingPreference"},
                                              {":/Setting/Setup/icon_userdefined", "View_SettingUserDefined"},
                                              {":/Setting/Setup/icon_saveload", "View_SettingSaveLoad"},
                                              {":/Setting/Setup/icon_useraccount", "View_SettingUserAccount"},
                                              {":/Setting/Setup/icon_brightness", "View_SettingBrightness"},
                                              {":/Setting/Setup/icon_cfb", "View_SettingFaderBank"},
                                              {":/Setting/Setup/icon_lock", "View_Lock"},
                                              {":/Setting/Setup/icon_help", "View_HelpTutorial"},
                                              {":/Setting/Setup/icon_switchuser", "View_SettingLogin"}};
// The maintenance entries, tags 11 to 14; 15 and 16 open nothing.
const char* const kTestViews[] = {"View_TestFader", "View_TestLcd", "View_TestTouchDraw", "View_TestImageViewer"};
const char* const kEditorDisabled[] = {"Brightness", "Preference", "SaveLoad", "UserAccount",
                                       "Lock",       "Help",       "SwitchUser"};

const UIWidgets::PAButtonData kPreference = setupmenu::menuButton("Preference");
const UIWidgets::PAButtonData kUserDefined = setupmenu::menuButton("User Defined\nControls");
const UIWidgets::PAButtonData kSaveLoad = setupmenu::menuButton("Save/Load");
const UIWidgets::PAButtonData kUserAccount = setupmenu::menuButton("User Account");
const UIWidgets::PAButtonData kBrightness = setupmenu::menuButton("Brightness");
const UIWidgets::PAButtonData kFaderBank = setupmenu::menuButton("Custom Fader\nBank");
const UIWidgets::PAButtonData kLock = setupmenu::menuButton("Lock");
const UIWidgets::PAButtonData kHelp = setupmenu::menuButton("Help");
const UIWidgets::PAButtonData kSwitchUser = setupmenu::menuButton("Switch User");

const F::WidgetData kView[] = {
    F::buttonRow("Preference", 1, {230, 192, 140, 90}, nullptr, nullptr, C, &kPreference),
    F::buttonRow("UserDefined", 2, {60, 98, 140, 90}, nullptr, nullptr, C, &kUserDefined),
    F::buttonRow("SaveLoad", 3, {600, 144, 140, 90}, nullptr, nullptr, C, &kSaveLoad),
    F::buttonRow("UserAccount", 4, {430, 144, 140, 90}, nullptr, nullptr, C, &kUserAccount),
    F::buttonRow("Brightness", 5, {60, 192, 140, 90}, nullptr, nullptr, C, &kBrightness),
    F::buttonRow("CustomFaderBank", 6, {230, 98, 140, 90}, nullptr, nullptr, C, &kFaderBank),
    F::buttonRow("Lock", kLockTag, {297, 352, 90, 75}, nullptr, nullptr, C, &kLock),
    F::buttonRow("Help", 8, {412, 352, 90, 75}, nullptr, nullptr, C, &kHelp),
    F::buttonRow("SwitchUser", kSwitchUserTag, {658, 352, 100, 75}, nullptr, nullptr, C, &kSwitchUser),
    F::endRow()};

}  // namespace usersettingmenu

View_UserSettingMenu::View_UserSettingMenu(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractUserSetting(info, parent)
{
    setObjectName(QStringLiteral("View_UserSettingMenu"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, usersettingmenu::kView);
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        const unsigned int tag = button->tag();
        if (tag >= 1) {
            connect(button, &UIWidgets::PAButton::released, this, &View_UserSettingMenu::pressButton);
        }
        if (tag >= 1 && tag < 10) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_UserSettingMenu::paintButton);
        }
    }
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_usersetup"));
}

View_UserSettingMenu::~View_UserSettingMenu() {}

QString View_UserSettingMenu::viewForTag(unsigned int tag)
{
    if (tag >= 1 && tag <= usersettingmenu::kLastMenuTag) {
        return QString::fromLatin1(usersettingmenu::kEntries[tag].view);
    }
    if (tag >= 11 && tag <= 14) {
        return QString::fromLatin1(usersettingmenu::kTestViews[tag - 11]);
    }
    return QString();
}

jerr_t View_UserSettingMenu::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractUserSetting::eventOpen(rect, options);
    setupmenu::disableInEditor(*this, usersettingmenu::kEditorDisabled,
                               sizeof(usersettingmenu::kEditorDisabled) / sizeof(usersettingmenu::kEditorDisabled[0]));
    return result;
}

unsigned int View_UserSettingMenu::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("USER SETUP");
    return 0;
}

unsigned int View_UserSettingMenu::setDefaultFocus()
{
    return setupmenu::clearFocusOf(*this);
}

void View_UserSettingMenu::pressButton(UIWidgets::PAButton* pButton)
{
    const unsigned int tag = pButton != nullptr ? pButton->tag() : 0;
    if (setupmenu::runMaintenanceEntry(tag, usersettingmenu::kRunModeTag, usersettingmenu::kDiagTag)) {
        return;
    }
    const QString view = viewForTag(tag);
    if (view.isEmpty()) {
        return;
    }
    QMap<QString, QVariant> options;
    // The login page shows no back button.
    options.insert(QStringLiteral("_LeftButton"),
                   tag == usersettingmenu::kSwitchUserTag ? QString() : QStringLiteral("View_UserSettingMenu"));
    if (tag == usersettingmenu::kLockTag) {
        // Not the pages' own mark: the tool bar closes the service layer
        // while the lock screen opens.
        ModelFramework::TempModelData data;
        if (modelData(data, QString::fromLatin1(usersettingmenu::kToolBarServices)) == 0 && data.isValid()) {
            (void)data.setValue(JVariant(0u), 0);
        }
    }
    (void)getGUISystem().sendOpenViewEvent(view, options, true);
}

void View_UserSettingMenu::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    const unsigned int tag = widget.tag();
    if (button == nullptr || tag < 1 || tag > usersettingmenu::kLastMenuTag) {
        return;
    }
    const setupmenu::ButtonLook look = {0, -5, 12, 18};
    setupmenu::paintMenuButton(*button, usersettingmenu::kEntries[tag].icon, look);
}

void View_UserSettingMenu::paintEvent(QPaintEvent* event)
{
    View_AbstractUserSetting::paintEvent(event);
    setupmenu::paintMenuBackground(*this);
}

}  // namespace TAVRIN
