#include "TavrinGUI/Setting/View_SettingUserDefinedFootSwitch.h"

#include "TavrinGUI/UserDefined/Util_userDefinedFootSwitch.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Widget_Picker.h"
#include "UI/GUIWidget/HUIEvent.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
Util_userDefinedFootSwitch g_catalogue;
const char* kTitleImages[] = {":/Setting/UserDefined/ud_picker_title_foot"};
const UIWidgets::PALabelData kTitle = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "A", 1, "transparent");
const UIWidgets::PALabelData kFuncTitle = looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nFunction", 1, "transparent");
const UIWidgets::PALabelData kParam1Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 1", 1, "transparent");
const UIWidgets::PALabelData kParam2Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 2", 1, "transparent");
const F::WidgetData kRows[] = {F::labelRow(nullptr, 1, {364, 17, 72, 67}, nullptr, C, &kTitle),
                              F::labelRow("TitleFunc", 2, {46, 65, 196, 61}, nullptr, C, &kFuncTitle),
                              F::labelRow("TitleParam1", 2, {301, 65, 196, 61}, nullptr, C, &kParam1Title),
                              F::labelRow("TitleParam2", 2, {559, 65, 196, 61}, nullptr, C, &kParam2Title),
                              F::endRow()};

}  // namespace

View_SettingUserDefinedFootSwitch::View_SettingUserDefinedFootSwitch(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SettingUserDefinedCore(info, parent, g_catalogue, kRows, 18,
                                  static_cast<unsigned int>(sizeof(kTitleImages) / sizeof(kTitleImages[0])), kTitleImages)
{
    setObjectName(QStringLiteral("View_SettingUserDefinedFootSwitch"));
    setParameterName(QStringLiteral("/ConsoleSetup/FootSwitch:0/BankSelect:0"), 1, true);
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
    if (hasKeyboardFocus(picker) && next != nullptr && next->titleCount() > 0) {
        (void)setFocusedPicker(next);
    }
}

}  // namespace TAVRIN
