#include "TavrinGUI/Setting/View_SettingUserDefinedKey.h"

#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"
#include "TavrinGUI/Main/MainLooks.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
Util_userDefinedKey g_catalogue;
const char* kTitleImages[] = {":/Setting/UserDefined/ud_keys_title_a",
                                  ":/Setting/UserDefined/ud_keys_title_b",
                                  ":/Setting/UserDefined/ud_keys_title_c",
                                  ":/Setting/UserDefined/ud_keys_title_d",
                                  ":/Setting/UserDefined/ud_keys_title_e",
                                  ":/Setting/UserDefined/ud_keys_title_f"};
const UIWidgets::PALabelData kTitle = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "A", 1, "transparent");
const UIWidgets::PALabelData kFuncTitle = looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nFunction", 1, "transparent");
const UIWidgets::PALabelData kParam1Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 1", 1, "transparent");
const UIWidgets::PALabelData kParam2Title =
    looks::label(false, 12, "#dfdfdf", looks::ALIGN_CENTRE, "\nParameter 2", 1, "transparent");
const F::WidgetData kRows[] = {F::labelRow(nullptr, 1, {363, 17, 73, 43}, nullptr, 0, &kTitle),
                              F::labelRow("TitleFunc", 2, {46, 65, 196, 61}, nullptr, C, &kFuncTitle),
                              F::labelRow("TitleParam1", 2, {301, 65, 196, 61}, nullptr, C, &kParam1Title),
                              F::labelRow("TitleParam2", 2, {559, 65, 196, 61}, nullptr, C, &kParam2Title),
                              F::endRow()};

}  // namespace

View_SettingUserDefinedKey::View_SettingUserDefinedKey(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SettingUserDefinedCore(info, parent, g_catalogue, kRows, 16,
                                  static_cast<unsigned int>(sizeof(kTitleImages) / sizeof(kTitleImages[0])), kTitleImages)
{
    setObjectName(QStringLiteral("View_SettingUserDefinedKey"));
    setParameterName(QStringLiteral("/ConsoleSetup/UserDefinedKeys:0/BankSelect:0"), 1, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KEY/Function:0"), 2, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KEY/Parameter1:0"), 3, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KEY/Parameter2:0"), 4, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KEY/Option:0"), 5, true);
}

View_SettingUserDefinedKey::~View_SettingUserDefinedKey() {}

bool View_SettingUserDefinedKey::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)widget;
    return replacePlaceholder(address, "#SEL_USERDEFINED_BANK_KEY", "/ConsoleSetup/UserDefinedKeys:0/Bank:%1/Key:%2");
}

}  // namespace TAVRIN
