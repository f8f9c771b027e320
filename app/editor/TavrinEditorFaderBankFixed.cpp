/*
 * Builds the strip list from the bank's table through the base class and then applies the current
 * sends-on-fader target again, so that the strip following it survives every rebuild.
 */
#include "TavrinEditorFaderBankFixed.h"

#include "TavrinEditorFaderBankLayout.h"

namespace TAVRIN {

TavrinEditorFaderBankFixed::TavrinEditorFaderBankFixed(FaderBank::KindOfFaderBank kind)
    : FaderBank::AbstractFaderBank(kind, TavrinEditorFaderBankLayout::records(kind),
                                   TavrinEditorFaderBankLayout::kModelRows, false)
{
}

unsigned int TavrinEditorFaderBankFixed::constractStripChList()
{
    (void)FaderBank::AbstractFaderBank::constractStripChList();
    (void)setSendsOnFaderTargetBus(static_cast<int>(getSendsOnFaderTargetBus()));
    return 0;
}

} // namespace TAVRIN
