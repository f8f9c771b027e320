/*
 * Ties the shared assignment pop-up to the user-defined keys. The constructor gives the base class
 * the key catalogue, 16 functions and one title image for each of the six banks a to f. The
 * addresses it registers name the bank only by a placeholder, which evaluateParameterAddress
 * replaces.
 */
#include "TavrinGUI/Setting/View_SettingUserDefinedKey.h"

#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"

namespace TAVRIN {

namespace {

Util_userDefinedKey g_keyCatalogue;
// The base class stores the pointer to this array and takes its length from sizeof, so a new image
// needs no other count changed.
const char* kKeyTitleImages[] = {":/Setting/UserDefined/ud_keys_title_a",
                                     ":/Setting/UserDefined/ud_keys_title_b",
                                     ":/Setting/UserDefined/ud_keys_title_c",
                                     ":/Setting/UserDefined/ud_keys_title_d",
                                     ":/Setting/UserDefined/ud_keys_title_e",
                                     ":/Setting/UserDefined/ud_keys_title_f"};
}  // namespace

View_SettingUserDefinedKey::View_SettingUserDefinedKey(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SettingUserDefinedCore(info, parent, g_keyCatalogue, popupRows(POPUP_KEY), 16,
                                  static_cast<unsigned int>(sizeof(kKeyTitleImages) / sizeof(kKeyTitleImages[0])),
                                  kKeyTitleImages)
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
    // %1 takes the bank and %2 the key, so the Function, Parameter and Option slots share one
    // template.
    return replacePlaceholder(address, "#SEL_USERDEFINED_BANK_KEY", "/ConsoleSetup/UserDefinedKeys:0/Bank:%1/Key:%2");
}

}  // namespace TAVRIN
