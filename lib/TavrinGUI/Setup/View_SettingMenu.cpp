/*
 * Builds a page of tagged buttons from a static table and turns a release into a request to open
 * another view. The tag ties everything together: it selects the row's icon when the button is
 * painted and the view name when it is released. The phantom button is wired apart from the
 * others, through its raw mouse events, so that a touch leads to a rights check and a confirmation
 * view instead of a toggle. One model value, the current user index, is watched, and a change of
 * it re-evaluates the buttons that depend on user rights.
 */
#include "TavrinGUI/Setup/View_SettingMenu.h"

#include <QMouseEvent>

#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Setup/SetupMenus.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace settingmenu {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
// Lies inside the range 1 to 16, so code that sorts buttons by tag has to test for it before the
// range.
const unsigned int kPhantomTag = 10;
const unsigned int kLastMenuTag = 16;
const unsigned int kRunModeTag = 22;
const unsigned int kDiagTag = 23;
const GeneralUserLevel kTimeRight = 17;
const GeneralUserLevel kPhantomRight = 10;

struct MenuEntry {
    // Null makes paintButton() return without drawing, which leaves the button with the look from
    // its own data.
    const char* icon;
    // Null makes viewForTag() answer with an empty string, so pressButton() opens nothing.
    const char* view;
};
// By tag, 1 to 16; the phantom master (10) draws itself and opens its
// confirmation only after the rights check.
const MenuEntry kEntries[kLastMenuTag + 1] = {{nullptr, nullptr},
                                              {":/Setting/Setup/icon_saveload", "View_SettingSaveLoad"},
                                              {":/Setting/Setup/icon_preference", "View_SettingPreference"},
                                              {":/Setting/Setup/icon_userdefined", "View_SettingUserDefined"},
                                              {":/Setting/Setup/icon_cfb", "View_SettingFaderBank"},
                                              {":/Setting/Setup/icon_mixerconfig", "View_SettingBus"},
                                              {":/Setting/Setup/icon_omniout", "View_SettingOmniOut"},
                                              {":/Setting/Setup/icon_slotsetup", "View_SettingSlotSetup"},
                                              {":/Setting/Setup/icon_recallsafe", "View_SettingRecallSafe"},
                                              {":/Setting/Setup/icon_mute_group", "View_SettingMuteGroupAssign"},
                                              {nullptr, nullptr},
                                              {":/Setting/Setup/icon_brightness", "View_SettingBrightness"},
                                              {":/Setting/Setup/icon_network", "View_SettingNetwork"},
                                              {":/Setting/Setup/icon_time", "View_SettingDateTime"},
                                              {":/Setting/Setup/icon_log", "View_SettingLog"},
                                              {":/Setting/Setup/icon_help", "View_HelpTutorial"},
                                              {":/Setting/Setup/icon_about", "View_SettingAbout"}};
// The maintenance entries, tags 18 to 21; 22 and 23 open nothing.
const char* const kTestViews[] = {"View_TestFader", "View_TestLcd", "View_TestTouchDraw", "View_TestImageViewer"};

// These are row names from kView, not captions: "SaveLoad" matches, "Save/Load" would not. "Time"
// is also in kRights, which is why updateWidgetsStatus() stays out of the editor.
const char* const kEditorDisabled[] = {"Brightness", "Preference", "SaveLoad", "Help",
                                       "Network",    "Time",       "About",    "Slot"};
// Pairs a row name from kView with the level its user needs. updateWidgetsStatus() walks the whole
// table, so another button follows the rights as soon as it has an entry here.
struct RightEntry {
    const char* name;
    GeneralUserLevel level;
};
const RightEntry kRights[] = {{"Time", kTimeRight}};

// kView keeps the addresses of these button descriptions, so they must have static lifetime and be
// declared ahead of it.
const UIWidgets::PAButtonData kSaveLoad = setupmenu::menuButton("Save/Load");
const UIWidgets::PAButtonData kPreference = setupmenu::menuButton("Preference");
const UIWidgets::PAButtonData kUserDefined = setupmenu::menuButton("User Defined Controls");
const UIWidgets::PAButtonData kFaderBank = setupmenu::menuButton("Custom Fader Bank");
const UIWidgets::PAButtonData kBus = setupmenu::menuButton("Bus Setup");
const UIWidgets::PAButtonData kOmniOut = setupmenu::menuButton("OMNI OUT");
const UIWidgets::PAButtonData kSlot = setupmenu::menuButton("Slot Setup");
const UIWidgets::PAButtonData kRecallSafe = setupmenu::menuButton("Recall Safe");
const UIWidgets::PAButtonData kMuteGroup = setupmenu::menuButton("Mute Group");
// The only toggle on the page: state 0 is drawn with the plain image and state 1 with the red one,
// following the value at the row's address.
const UIWidgets::PAButtonData kPhantom =
    looks::button(UIWidgets::PAButton::Toggle, true, "+48V Master",
                  looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
                  looks::state(1, 13, "white", 3, ":/Common/Button/bt_red", ":/Common/Button/bt_red_handled"));
const UIWidgets::PAButtonData kBrightness = setupmenu::menuButton("Brightness");
const UIWidgets::PAButtonData kNetwork = setupmenu::menuButton("Network");
const UIWidgets::PAButtonData kTime = setupmenu::menuButton("Time");
const UIWidgets::PAButtonData kLog = setupmenu::menuButton("Log");
const UIWidgets::PAButtonData kHelp = setupmenu::menuButton("Help");
const UIWidgets::PAButtonData kAbout = setupmenu::menuButton("About");

// The second argument is the tag that also indexes kEntries, so a renumbered row needs its entry
// moved as well. The phantom row alone carries a parameter address. create() is passed no row
// count, so endRow() has to stay last.
const F::WidgetData kView[] = {
    F::buttonRow("SaveLoad", 1, {45, 93, 170, 88}, nullptr, nullptr, C, &kSaveLoad),
    F::buttonRow("Preference", 2, {215, 93, 170, 88}, nullptr, nullptr, C, &kPreference),
    F::buttonRow("UserDefined", 3, {45, 183, 170, 88}, nullptr, nullptr, C, &kUserDefined),
    F::buttonRow("CustomFaderBank", 4, {215, 183, 170, 88}, nullptr, nullptr, C, &kFaderBank),
    F::buttonRow("Bus", 5, {414, 93, 170, 88}, nullptr, nullptr, C, &kBus),
    F::buttonRow("OMNI OUT", 6, {584, 93, 170, 88}, nullptr, nullptr, C, &kOmniOut),
    F::buttonRow("Slot", 7, {414, 183, 113, 88}, nullptr, nullptr, C, &kSlot),
    F::buttonRow("Recall Safe", 8, {527, 183, 113, 88}, nullptr, nullptr, C, &kRecallSafe),
    F::buttonRow("Mute Group", 9, {640, 183, 114, 88}, nullptr, nullptr, C, &kMuteGroup),
    F::buttonRow("+48VMaster", kPhantomTag, {325, 291, 150, 42}, View_SettingMenu::kPhantomMasterAddress, nullptr, C,
                 &kPhantom),
    F::buttonRow("Brightness", 11, {130, 355, 80, 70}, nullptr, nullptr, C, &kBrightness),
    F::buttonRow("Network", 12, {218, 355, 80, 70}, nullptr, nullptr, C, &kNetwork),
    F::buttonRow("Time", 13, {306, 355, 80, 70}, nullptr, nullptr, C, &kTime),
    F::buttonRow("Log", 14, {415, 355, 80, 70}, nullptr, nullptr, C, &kLog),
    F::buttonRow("Help", 15, {503, 355, 80, 70}, nullptr, nullptr, C, &kHelp),
    F::buttonRow("About", 16, {591, 355, 80, 70}, nullptr, nullptr, C, &kAbout),
    F::endRow()};

}  // namespace settingmenu

const char* const View_SettingMenu::kCurrentUserAddress = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
// kView reads this pointer although it is defined further up. That works because a string literal
// initialises it before any run-time initialisation; with a computed value, kView could pick up a
// null address.
const char* const View_SettingMenu::kPhantomMasterAddress = "/Setup/PhantomMaster:0/On:0";

View_SettingMenu::View_SettingMenu(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSetting(info, parent)
{
    setObjectName(QStringLiteral("View_SettingMenu"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, settingmenu::kView);
    // The buttons exist only after create(), so the wiring has to follow it.
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        const unsigned int tag = button->tag();
        // Tested first because 10 also satisfies the range check below, which would wire the
        // button to pressButton() and paintButton().
        if (tag == settingmenu::kPhantomTag) {
            connect(button, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_SettingMenu::mousePhantomMaster);
        } else if (tag >= 1 && tag <= settingmenu::kLastMenuTag) {
            connect(button, &UIWidgets::PAButton::released, this, &View_SettingMenu::pressButton);
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingMenu::paintButton);
        }
    }
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_setup"));
    // Registered at index 0, the index that modelValueChanged() checks.
    setParameterName(QString::fromLatin1(kCurrentUserAddress), 0, false);
}

View_SettingMenu::~View_SettingMenu() {}

QString View_SettingMenu::viewForTag(unsigned int tag)
{
    // The range is tested before the table is indexed. Tag 4 gives "View_SettingFaderBank"; tag 10
    // has a null view and falls through to the empty string.
    if (tag >= 1 && tag <= settingmenu::kLastMenuTag && settingmenu::kEntries[tag].view != nullptr) {
        return QString::fromLatin1(settingmenu::kEntries[tag].view);
    }
    // Tag 18 maps to element 0 and tag 21 to element 3. Tag 17 belongs to neither table and yields
    // an empty string.
    if (tag >= 18 && tag <= 21) {
        return QString::fromLatin1(settingmenu::kTestViews[tag - 18]);
    }
    return QString();
}

jerr_t View_SettingMenu::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setupmenu::disableInEditor(*this, settingmenu::kEditorDisabled,
                               sizeof(settingmenu::kEditorDisabled) / sizeof(settingmenu::kEditorDisabled[0]));
    return result;
}

jerr_t View_SettingMenu::eventRefresh()
{
    (void)updateWidgetsStatus();
    return 0;
}

unsigned View_SettingMenu::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    // Index 0 is the current user, so a change of user re-evaluates the rights while the page is
    // open.
    if (index == 0) {
        (void)updateWidgetsStatus();
    }
    return result;
}

unsigned int View_SettingMenu::updateWidgetsStatus()
{
    // In the editor the enabled states are left as eventOpen() set them. Going on would set "Time"
    // again from the user's rights and could undo its greying.
    if (setupmenu::inEditor()) {
        return 0;
    }
    for (const settingmenu::RightEntry& right : settingmenu::kRights) {
        // A name without a widget is skipped, so a row can be taken out of kView without breaking
        // this loop.
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(right.name))) {
            TavrinUserLevelFacade rights;
            widget->setEnabled(rights.isPermitted(right.level, 0));
        }
    }
    return 0;
}

unsigned int View_SettingMenu::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SETUP");
    return 0;
}

unsigned int View_SettingMenu::setDefaultFocus()
{
    return setupmenu::clearFocusOf(*this);
}

void View_SettingMenu::pressButton(UIWidgets::PAButton* pButton)
{
    // A null button counts as tag 0, for which viewForTag() returns an empty string.
    const unsigned int tag = pButton != nullptr ? pButton->tag() : 0;
    // Asked before the view lookup, because the run mode and diagnosis tags, 22 and 23, have no
    // view; a true answer ends the press here.
    if (setupmenu::runMaintenanceEntry(tag, settingmenu::kRunModeTag, settingmenu::kDiagTag)) {
        return;
    }
    const QString view = viewForTag(tag);
    if (view.isEmpty()) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_LeftButton"), QStringLiteral("View_SettingMenu"));
    (void)getGUISystem().sendOpenViewEvent(view, options, true);
}

void View_SettingMenu::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    const unsigned int tag = widget.tag();
    // The order matters: the tag is range-checked before it indexes kEntries. A button without an
    // icon leaves here untouched.
    if (button == nullptr || tag < 1 || tag > settingmenu::kLastMenuTag ||
        settingmenu::kEntries[tag].icon == nullptr) {
        return;
    }
    // The nine larger buttons, tags 1 to 9, take 10 and 16 as the last two values; the 80 by 70
    // ones, tags 11 to 16, take 8 and 15.
    const setupmenu::ButtonLook look = {10, 0, tag <= 9 ? 10u : 8u, tag <= 9 ? 16 : 15};
    setupmenu::paintMenuButton(*button, settingmenu::kEntries[tag].icon, look);
}

void View_SettingMenu::mousePhantomMaster(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed)
{
    // The page takes every mouse event of the button: it never switches
    // itself, only the confirmation does.
    returnConsumed = true;
    // Presses and moves end here, already consumed, so a single touch asks for the confirmation
    // once, on its release.
    if (widget.tag() != settingmenu::kPhantomTag || event.type() != QEvent::MouseButtonRelease) {
        return;
    }
    TavrinUserLevelFacade rights;
    // The right is looked up at each release, not stored, so a change of user counts from the next
    // touch. A refused user gets a warning and no confirmation view.
    if (rights.isPermitted(settingmenu::kPhantomRight, 0)) {
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmPhantomMaster"), QMap<QString, QVariant>(),
                                               true);
    } else {
        (void)rights.sendWarningMessage();
    }
}

void View_SettingMenu::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the menu background goes on top of what it drew.
    View_AbstractSetting::paintEvent(event);
    setupmenu::paintMenuBackground(*this);
}

}  // namespace TAVRIN
