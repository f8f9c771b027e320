// The panel banks that show their layout unchanged: first and second input
// bank and output bank. The last strip stays as the layout has it in
// sends-on-fader mode.
#ifndef TAVRINHUI_TAVRINHUIFADERBANKFIXED_H
#define TAVRINHUI_TAVRINHUIFADERBANKFIXED_H

#include "TavrinHUI/TavrinHUIFaderBankLayout.h"

namespace TAVRIN {

template <FaderBank::KindOfFaderBank Kind>
class TavrinHUIFaderBankFixed : public FaderBank::AbstractFaderBank {
public:
    TavrinHUIFaderBankFixed()
        : FaderBank::AbstractFaderBank(Kind, TavrinHUIFaderBankLayout::records(Kind),
                                       TavrinHUIFaderBankLayout::kModelRows, false)
    {
    }
    unsigned int setSendsOnFaderTargetBus(int) override { return 0; }
};

typedef TavrinHUIFaderBankFixed<FaderBank::Input1> TavrinHUIFaderBankInput1;
typedef TavrinHUIFaderBankFixed<FaderBank::Input2> TavrinHUIFaderBankInput2;
typedef TavrinHUIFaderBankFixed<FaderBank::Output> TavrinHUIFaderBankOutput;

} // namespace TAVRIN

#endif
