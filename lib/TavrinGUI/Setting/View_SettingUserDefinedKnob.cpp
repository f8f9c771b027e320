/*
 * Ties the shared assignment pop-up to the user-defined knobs. The constructor gives the base
 * class the knob catalogue, seven functions and four title images, and registers addresses whose
 * bank is a placeholder. evaluateParameterAddress swaps that placeholder for the real bank and
 * knob.
 */
#include "TavrinGUI/Setting/View_SettingUserDefinedKnob.h"

#include "TavrinGUI/UserDefined/Util_userDefinedKnob.h"

namespace TAVRIN {

namespace {

// Lives at file scope because the base class holds it by reference for as long as a pop-up exists.
Util_userDefinedKnob g_knobCatalogue;
const char* kKnobTitleImages[] = {":/Setting/UserDefined/ud_picker_title_knob_a",
                                      ":/Setting/UserDefined/ud_picker_title_knob_b",
                                      ":/Setting/UserDefined/ud_picker_title_knob_c",
                                      ":/Setting/UserDefined/ud_picker_title_knob_d"};
}  // namespace

View_SettingUserDefinedKnob::View_SettingUserDefinedKnob(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SettingUserDefinedCore(info, parent, g_knobCatalogue, popupRows(POPUP_KNOB), 7,
                                  static_cast<unsigned int>(sizeof(kKnobTitleImages) / sizeof(kKnobTitleImages[0])),
                                  kKnobTitleImages)
{
    setObjectName(QStringLiteral("View_SettingUserDefinedKnob"));
    setParameterName(QStringLiteral("/ConsoleSetup/UserDefinedKnobs:0/BankSelect:0"), 1, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KNOB/Function:0"), 2, true);
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KNOB/Parameter1:0"), 3, true);
    // Slot 4 is the last one here: a knob registers no Option address, unlike a key or the foot
    // switch.
    setParameterName(QStringLiteral("#SEL_USERDEFINED_BANK_KNOB/Parameter2:0"), 4, true);
}

View_SettingUserDefinedKnob::~View_SettingUserDefinedKnob() {}

bool View_SettingUserDefinedKnob::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)widget;
    return replacePlaceholder(address, "#SEL_USERDEFINED_BANK_KNOB", "/ConsoleSetup/UserDefinedKnobs:0/Bank:%1/Knob:%2");
}

}  // namespace TAVRIN
