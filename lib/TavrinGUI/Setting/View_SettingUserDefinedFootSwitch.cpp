/*
 * Ties the shared assignment pop-up to the foot switch. The constructor hands the base class the
 * foot switch catalogue and registers the addresses of the bank and the stored values.
 * evaluateParameterAddress completes those that start with a placeholder, and a panel button
 * release moves the focus on from picker to picker.
 */
#include "TavrinGUI/Setting/View_SettingUserDefinedFootSwitch.h"

#include "TavrinGUI/UserDefined/Util_userDefinedFootSwitch.h"
#include "TavrinGUI/Widget_Picker.h"
#include "UI/GUIWidget/HUIEvent.h"

namespace TAVRIN {

namespace {

// The base class keeps a reference to this catalogue, so it has to outlive every pop-up.
Util_userDefinedFootSwitch g_catalogue;
const char* kTitleImages[] = {":/Setting/UserDefined/ud_picker_title_foot"};
}  // namespace

View_SettingUserDefinedFootSwitch::View_SettingUserDefinedFootSwitch(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SettingUserDefinedCore(info, parent, g_catalogue, popupRows(POPUP_FOOT_SWITCH), 18,
                                  static_cast<unsigned int>(sizeof(kTitleImages) / sizeof(kTitleImages[0])), kTitleImages)
{
    setObjectName(QStringLiteral("View_SettingUserDefinedFootSwitch"));
    setParameterName(QStringLiteral("/ConsoleSetup/FootSwitch:0/BankSelect:0"), 1, true);
    // The bank is left open here because it can change; evaluateParameterAddress puts it in.
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_FOOTSWITCH/Function:0"), 2, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_FOOTSWITCH/Parameter1:0"), 3, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_FOOTSWITCH/Parameter2:0"), 4, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_FOOTSWITCH/Option:0"), 5, true);
}

View_SettingUserDefinedFootSwitch::~View_SettingUserDefinedFootSwitch() {}

bool View_SettingUserDefinedFootSwitch::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)widget;
    return replacePlaceholder(address, "#SEL_USERDEFINED_BANK_FOOTSWITCH", "/ConsoleSetup/FootSwitch:0/Bank:%1/Port:%2");
}

void View_SettingUserDefinedFootSwitch::pickerPanelButton(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool&)
{
    if (event.panelId().category() != 8 || event.type() != UIWidgets::HUIButtonEvent::ButtonRelease) {
        return;
    }
    auto* picker = qobject_cast<Widget_Picker*>(&widget);
    Widget_Picker* next = nextPicker(picker);
    // The focus stays put when the pushed picker does not hold it, or when the next one has no
    // titles to offer.
    if (hasKeyboardFocus(picker) && next != nullptr && next->titleCount() > 0) {
        (void)setFocusedPicker(next);
    }
}

}  // namespace TAVRIN
