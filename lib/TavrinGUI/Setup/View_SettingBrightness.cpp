/*
 * Builds a settings page whose sliders, value labels and power-saving pull-down edit one of two
 * banks. The constructor picks a widget table by product, creates its widgets and registers two
 * model slots: slot 1 for the bank selection and slot 2 for the power-saving time. Addresses carry
 * the placeholder "#SEL_BANK", which evaluateParameterAddress() replaces with the path of the bank
 * held in slot 1. The pull-down is not bound to a parameter: its popup writes slot 2, and the
 * title is renewed when modelValueChanged() reports that slot.
 */
#include "TavrinGUI/Setup/View_SettingBrightness.h"

#include <new>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupLooks.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Used by the screen slider in both tables, the widget that setDefaultFocus() gives the focus to;
// the other sliders are clickable without being focusable.
const uint32_t CF = F::ROW_CLICKABLE | F::ROW_FOCUSABLE;
// Shared by both bank buttons and model slot 1, so the lit button and the bank put into the
// addresses come from the same value.
const char* const kSelect = "/StaticSetup/Brightness:0/Select:0";
const char* const kPowerSaving = "#SEL_BANK/PowerSavingSecond:0";
const char* const kScreen = "#SEL_BANK/ScreenBrightness:0";
const char* const kPanel = "#SEL_BANK/PanelBrightness:0";
const char* const kName = "#SEL_BANK/NameBrightness:0";
const char* const kColour = "#SEL_BANK/ChColorBrightness:0";
// Sizes kChoices and also the height of the popup, so a new choice needs this number raised as
// well.
const unsigned int kMenuRows = 6;

struct PowerSavingChoice {
    const char* name;
    // 65535 is the value for "Never" and 0 must stay unused, because getPowerSavingTime() takes 0
    // to mean that a name was not found.
    unsigned short seconds;
};
// The order here is the order of the menu. The entry with 65535 must stay: getPowerSavingTimeStr()
// looks up its name as the fallback for times that are not in the list.
const PowerSavingChoice kChoices[kMenuRows] = {{"30 Seconds", 30},  {"2 Minutes", 120},  {"5 Minutes", 300},
                                               {"10 Minutes", 600}, {"15 Minutes", 900}, {"Never", 65535}};

// A bank button: on only while the selection is its own bank; the off
// state's -1 matches no selection.
const UIWidgets::PAButtonData kBankA = setup::pairFace(UIWidgets::PAButton::Radio, "BANK A", "bt_l", JVariant(-1), 0);
// The last argument is the selection this button stands for; with 1 selected, this button is on
// and the placeholder resolves to "Bank:1".
const UIWidgets::PAButtonData kBankB = setup::pairFace(UIWidgets::PAButton::Radio, "BANK B ", "bt_r", JVariant(-1), 1);
// Has no model value and an empty title; updatePowerSavingTimeButton() supplies the text.
const UIWidgets::PAButtonData kPullDown = looks::button(
    UIWidgets::PAButton::Push, false, "",
    looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
const UIWidgets::PALabelData kBackground =
    looks::label(false, 12, "#bebebe", looks::ALIGN_CENTRE, "", 2, ":/Setting/Background/stt_bg_brightness");
const UIWidgets::PAImageStateData kRackBackground =
    looks::base(2, ":/Setting/Background/stt_bg_brightness_dovavu");
const UIWidgets::PALabelData kModeCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_CENTRE, "Power Saving Mode", 1, "transparent");
const UIWidgets::PALabelData kScreenCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Screen", 1, "transparent");
const UIWidgets::PALabelData kPanelCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Panel", 1, "transparent");
const UIWidgets::PALabelData kNameCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "CH Name", 1, "transparent");
const UIWidgets::PALabelData kColourCaption =
    looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "CH Color", 1, "transparent");
// Has no text of its own: each row using it gives the address of the slider next to it, so label
// and slider show the same parameter.
const UIWidgets::PALabelData kValue = looks::label(true, 13, "#ffffff", looks::ALIGN_RIGHT, nullptr, 1, "transparent");
const F::SliderData kSlider =
    looks::slider(Qt::Horizontal, ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, false);

// Two names in this table are looked up in code and must match in the rack table too:
// "PopupmenuPowerSaving" by the constructor and "brightness_slider_screen" by setDefaultFocus().
// The list has no separate length, so endRow() has to stay last.
const F::WidgetData kConsoleRows[] = {
    F::labelRow(nullptr, 0, {95, 50, 367, 352}, nullptr, C | F::ROW_OPAQUE, &kBackground),
    F::buttonRow(nullptr, 2, {118, 55, 115, 42}, kSelect, nullptr, C, &kBankA),
    F::buttonRow(nullptr, 3, {233, 55, 115, 42}, kSelect, nullptr, C, &kBankB),
    F::labelRow(nullptr, 14, {477, 55, 196, 24}, nullptr, 0, &kModeCaption),
    F::buttonRow("PopupmenuPowerSaving", 0, {477, 79, 196, 42}, nullptr, nullptr, C, &kPullDown),
    F::labelRow(nullptr, 12, {470, 141, 100, 20}, nullptr, 0, &kScreenCaption),
    F::labelRow(nullptr, UINT32_MAX, {616, 141, 60, 20}, kScreen, 0, &kValue),
    F::sliderRow("brightness_slider_screen", 7, {456, 158, 238, 46}, kScreen, CF, &kSlider),
    F::labelRow(nullptr, 13, {470, 213, 100, 20}, nullptr, 0, &kPanelCaption),
    F::labelRow(nullptr, UINT32_MAX, {616, 213, 60, 20}, kPanel, 0, &kValue),
    F::sliderRow("brightness_slider_panel", 8, {456, 230, 238, 46}, kPanel, C, &kSlider),
    F::labelRow(nullptr, 10, {470, 285, 100, 20}, nullptr, 0, &kNameCaption),
    F::labelRow(nullptr, UINT32_MAX, {616, 285, 60, 20}, kName, 0, &kValue),
    F::sliderRow("brightness_slider_name", 5, {456, 302, 238, 46}, kName, C, &kSlider),
    F::labelRow(nullptr, 11, {470, 357, 100, 20}, nullptr, 0, &kColourCaption),
    F::labelRow(nullptr, UINT32_MAX, {616, 357, 60, 20}, kColour, 0, &kValue),
    F::sliderRow("brightness_slider_color", 6, {456, 374, 238, 46}, kColour, C, &kSlider),
    F::endRow()};

// The rack has no channel name or colour displays.
const F::WidgetData kRackRows[] = {
    F::baseRow(nullptr, 0, {20, 65, 758, 322}, 0, &kRackBackground),
    F::buttonRow(nullptr, 2, {48, 66, 115, 42}, kSelect, nullptr, C, &kBankA),
    F::buttonRow(nullptr, 3, {163, 66, 115, 42}, kSelect, nullptr, C, &kBankB),
    F::labelRow(nullptr, 12, {153, 355, 100, 20}, nullptr, 0, &kScreenCaption),
    F::labelRow(nullptr, UINT32_MAX, {298, 355, 60, 20}, kScreen, 0, &kValue),
    F::sliderRow("brightness_slider_screen", 7, {132, 370, 246, 46}, kScreen, CF, &kSlider),
    F::labelRow(nullptr, 13, {537, 355, 100, 20}, nullptr, 0, &kPanelCaption),
    F::labelRow(nullptr, UINT32_MAX, {682, 355, 60, 20}, kPanel, 0, &kValue),
    F::sliderRow("brightness_slider_panel", 8, {513, 370, 246, 46}, kPanel, C, &kSlider),
    F::labelRow(nullptr, 14, {542, 53, 196, 24}, nullptr, 0, &kModeCaption),
    F::buttonRow("PopupmenuPowerSaving", 0, {542, 77, 196, 42}, nullptr, nullptr, C, &kPullDown),
    F::endRow()};

}  // namespace

// The steps depend on each other: the name map must exist before the button title is first set,
// and the widgets must exist before the button can be found by name.
View_SettingBrightness::View_SettingBrightness(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractUserSetting(info, parent)
{
    setObjectName(QStringLiteral("View_SettingBrightness"));
    (void)makePowerSavingMap();
    // The rack gets its own layout; other product types use the console table.
    const bool rack = TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK;
    // Remembers what the base class has already put into the view, so that the loop below raises
    // just the widgets made from the table.
    const QObjectList before = children();
    TavrinWidgetFactory factory;
    (void)factory.create(this, rack ? kRackRows : kConsoleRows);
    // Raising reorders the list of children: walk a copy of it.
    const QObjectList created = children();
    for (QObject* child : created) {
        // Children that are not widgets are skipped, which also makes the static_cast valid.
        // Raising in creation order puts each new widget above the older ones and keeps the order
        // of the table among them.
        if (!before.contains(child) && child->isWidgetType()) {
            static_cast<QWidget*>(child)->raise();
        }
    }
    m_powerSavingButton = findChild<UIWidgets::PAButton*>(QStringLiteral("PopupmenuPowerSaving"));
    // Without the button the page still works; the title update and the popup then return kFail.
    if (m_powerSavingButton != nullptr) {
        connect(m_powerSavingButton.data(), &UIWidgets::PAButton::released, this,
                &View_SettingBrightness::releasePowerSavingTimeButton);
    }
    // Slot 2 is the number that getCurrentPowerSavingTime(), modelValueChanged() and
    // selectPowerSavingTimePopup() use for the time.
    setParameterName(QString::fromLatin1(kPowerSaving), 2, true);
    (void)updatePowerSavingTimeButton();
    // Slot 1 is read by evaluateParameterAddress() to find the bank; until it has model data, bank
    // 0 is used.
    setParameterName(QString::fromLatin1(kSelect), 1, true);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_brightness"));
}

View_SettingBrightness::~View_SettingBrightness() {}

unsigned int View_SettingBrightness::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("BRIGHTNESS");
    return 0;
}

unsigned int View_SettingBrightness::makePowerSavingMap()
{
    // Both containers are emptied first, since a second run would otherwise append the names to
    // the list again and shift the menu's indices.
    m_powerSavingMap.clear();
    m_powerSavingNames.clear();
    for (const PowerSavingChoice& choice : kChoices) {
        m_powerSavingMap.insert(QString::fromLatin1(choice.name), choice.seconds);
        // The list is needed beside the map because QMap sorts its keys as text, which would put
        // "10 Minutes" before "2 Minutes".
        m_powerSavingNames << QString::fromLatin1(choice.name);
    }
    return 0;
}

jerr_t View_SettingBrightness::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractUserSetting::eventOpen(rect, options);
    // Set after the base class has handled the event, so the view ends up with exactly the
    // rectangle passed in.
    setGeometry(rect);
    return result;
}

// Renews the pull-down's title as well, because that button has no parameter of its own to follow.
jerr_t View_SettingBrightness::eventRefresh()
{
    const jerr_t result = View_AbstractUserSetting::eventRefresh();
    (void)updatePowerSavingTimeButton();
    return result;
}

jerr_t View_SettingBrightness::eventClose()
{
    return View_AbstractUserSetting::eventClose();
}

unsigned int View_SettingBrightness::setDefaultFocus()
{
    // The search is by object name; if the slider does not exist, the focus stays where it is and
    // 0 is still returned.
    if (QWidget* slider = findChild<QWidget*>(QStringLiteral("brightness_slider_screen"))) {
        slider->setFocus();
    }
    return 0;
}

// The base class evaluates the address first and its result is returned unchanged; replacing the
// placeholder does not affect it. With 1 in slot 1, "#SEL_BANK/PanelBrightness:0" becomes
// "/StaticSetup/Brightness:0/Bank:1/PanelBrightness:0". Addresses without the mark, such as the
// one of the bank buttons, pass through, which keeps the selection itself independent of the bank.
bool View_SettingBrightness::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractUserSetting::evaluateParameterAddress(widget, address);
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_BANK"))) {
        // Slot 1 may have no model data yet; bank 0 then stands in, so the address still has a
        // complete path.
        const unsigned int bank = modelData(1) != nullptr ? modelValueUInt(1) : 0u;
        address.replace(QStringLiteral("#SEL_BANK"), QStringLiteral("/StaticSetup/Brightness:0/Bank:%1").arg(bank));
    }
    return handled;
}

unsigned View_SettingBrightness::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractUserSetting::modelValueChanged(index, data);
    // A new bank changes the address behind the sliders, the value labels and the power-saving
    // time, so the whole view is refreshed. A new time in slot 2 affects the button title alone.
    if (index == 1) {
        (void)refreshView();
    } else if (index == 2) {
        (void)updatePowerSavingTimeButton();
    }
    return result;
}

// Searches the map by value, which gives one answer because the listed times differ. 120 gives "2
// Minutes"; a time that is not listed, such as 45, gives "Never".
QString View_SettingBrightness::getPowerSavingTimeStr(unsigned short seconds) const
{
    for (auto it = m_powerSavingMap.constBegin(); it != m_powerSavingMap.constEnd(); ++it) {
        if (it.value() == seconds) {
            return it.key();
        }
    }
    return m_powerSavingMap.key(kNever);
}

unsigned short View_SettingBrightness::getPowerSavingTime(const QString& name) const
{
    // The default 0 marks an unknown name, which becomes kNever; "10 Minutes" gives 600.
    const unsigned short seconds = m_powerSavingMap.value(name, 0);
    return seconds != 0 ? seconds : kNever;
}

unsigned short View_SettingBrightness::getCurrentPowerSavingTime() const
{
    // Without model data the time counts as kNever, so the button shows "Never" instead of reading
    // an absent value.
    return modelData(2) != nullptr ? static_cast<unsigned short>(modelValueUInt(2)) : kNever;
}

unsigned int View_SettingBrightness::updatePowerSavingTimeButton()
{
    if (m_powerSavingButton == nullptr) {
        return kFail;
    }
    m_powerSavingButton->setTitle(getPowerSavingTimeStr(getCurrentPowerSavingTime()));
    m_powerSavingButton->update();
    return 0;
}

unsigned int View_SettingBrightness::showPowerSavingTimePopup()
{
    if (m_powerSavingButton == nullptr) {
        return kFail;
    }
    // The button's corner is converted to this view's coordinates, because the popup's rectangle
    // is given relative to the view.
    const QRect button(m_powerSavingButton->mapTo(this, QPoint(0, 0)), m_powerSavingButton->size());
    // The popup hangs directly below the button and is 10 wider on each side. For the console's
    // button at 477, 79 with size 196 by 42 it starts at 467, 121 and is 216 wide.
    const QRect rect(button.left() - 10, button.top() + button.height(), button.width() + 20,
                     Widget_PopupMenu::getHeight(kMenuRows));
    // Marks the current time by its place in the menu: 300 seconds is "5 Minutes", index 2. A time
    // that is not listed marks "Never", index 5.
    const int selected = m_powerSavingNames.indexOf(getPowerSavingTimeStr(getCurrentPowerSavingTime()));
    // Removes the popup of an earlier press so that one exists at a time. Deleting null is
    // allowed, and the QPointer clears itself when its object goes.
    delete m_powerSavingMenu.data();
    m_powerSavingMenu = new (std::nothrow) Widget_PopupMenu(*this, rect, m_powerSavingNames, selected);
    // The nothrow form of new returns null when memory runs out, so this test has to come before
    // the connect.
    if (m_powerSavingMenu == nullptr) {
        return kFail;
    }
    connect(m_powerSavingMenu.data(), &Widget_PopupMenu::selected, this,
            &View_SettingBrightness::selectPowerSavingTimePopup);
    (void)m_powerSavingMenu->setNozzle(Widget_PopupMenu::NOZZLE_TOP, -1);
    return m_powerSavingMenu->show(false);
}

void View_SettingBrightness::releasePowerSavingTimeButton(UIWidgets::PAButton*)
{
    (void)showPowerSavingTimePopup();
}

void View_SettingBrightness::selectPowerSavingTimePopup(int32_t index)
{
    // Indices outside the list are ignored, and so is a choice made while slot 2 has no model data
    // to write to.
    if (index < 0 || index >= m_powerSavingNames.size() || modelData(2) == nullptr) {
        return;
    }
    // Index 3 is "10 Minutes", so 600 is written to slot 2. The title is not set here;
    // modelValueChanged() does that when the slot reports its new value.
    const unsigned short seconds = getPowerSavingTime(m_powerSavingNames[index]);
    (void)setModelValue(JVariant(static_cast<uint16_t>(seconds)), 2);
}

}  // namespace TAVRIN
