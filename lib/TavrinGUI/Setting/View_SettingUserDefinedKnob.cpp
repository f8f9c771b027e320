#include "TavrinGUI/Setting/View_SettingUserDefinedKnob.h"

#include "TavrinGUI/UserDefined/Util_userDefinedKnob.h"
#include "TavrinGUI/Main/MainLooks.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
Util_userDefinedKnob g_catalogue;
const char* kTitleImages[] = {":/Setting/UserDefined/ud_picker_title_knob_a",
                                  ":/Setting/UserDefined/ud_picker_title_knob_b",
                                  ":/Setting/UserDefined/ud_picker_title_knob_c",
                                  ":/Setting/UserDefined/ud_picker_title_knob_d"};
const UIWidgets::PALabelData kTitle = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "A", 1, "transparent");
const UIWidgets::PALabelData kFuncTitle = looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nFunction", 1, "transparent");
const UIWidgets::PALabelData kParam1Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 1", 1, "transparent");
const UIWidgets::PALabelData kParam2Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 2", 1, "transparent");
const F::WidgetData kRows[] = {F::labelRow(nullptr, 1, {364, 12, 72, 67}, nullptr, C, &kTitle),
                              F::labelRow("TitleFunc", 2, {46, 65, 196, 61}, nullptr, C, &kFuncTitle),
                              F::labelRow("TitleParam1", 2, {301, 65, 196, 61}, nullptr, C, &kParam1Title),
                              F::labelRow("TitleParam2", 2, {559, 65, 196, 61}, nullptr, C, &kParam2Title),
                              F::endRow()};

}  // namespace

View_SettingUserDefinedKnob::View_SettingUserDefinedKnob(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SettingUserDefinedCore(info, parent, g_catalogue, kRows, 7,
                                  static_cast<unsigned int>(sizeof(kTitleImages) / sizeof(kTitleImages[0])), kTitleImages)
{
    setObjectName(QStringLiteral("View_SettingUserDefinedKnob"));
    setParameterName(QStringLiteral("/ConsoleSetup/UserDefinedKnobs:0/BankSelect:0"), 1, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KNOB/Function:0"), 2, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KNOB/Parameter1:0"), 3, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KNOB/Parameter2:0"), 4, true);
}

View_SettingUserDefinedKnob::~View_SettingUserDefinedKnob() {}

bool View_SettingUserDefinedKnob::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)widget;
    return replacePlaceholder(address, "#SEL_USERDEFINED_BANK_KNOB", "/ConsoleSetup/UserDefinedKnobs:0/Bank:%1/Knob:%2");
}

}  // namespace TAVRIN
