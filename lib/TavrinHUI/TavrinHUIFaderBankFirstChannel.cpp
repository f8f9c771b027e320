/*
 * Answers which channel comes first in a bank by building a temporary bank object, walking its
 * strips upwards from 0 and taking the first one that qualifies.
 */
#include "TavrinHUI/TavrinHUIFaderBankFirstChannel.h"

#include "TavrinHUI/TavrinHUIFaderBankCustom.h"
#include "TavrinHUI/TavrinHUIFaderBankFixed.h"
#include "TavrinHUI/TavrinHUIFaderBankGroup.h"

#include <memory>

namespace TAVRIN {

namespace {

// An unknown bank number and a failed allocation both give null, which getFirstChannel reports as
// 0x80000000.
FaderBank::AbstractFaderBank* makeBank(unsigned int bank)
{
    switch (bank) {
    case FaderBank::Input1:
        return new (std::nothrow) TavrinHUIFaderBankInput1();
    case FaderBank::Input2:
        return new (std::nothrow) TavrinHUIFaderBankInput2();
    case FaderBank::Output:
        return new (std::nothrow) TavrinHUIFaderBankOutput();
    case FaderBank::Group:
        return new (std::nothrow) TavrinHUIFaderBankGroup();
    case FaderBank::Custom:
        return new (std::nothrow) TavrinHUIFaderBankCustom();
    default:
        return nullptr;
    }
}

} // namespace

// channel is written only on success.
unsigned int TavrinHUIFaderBankFirstChannel::getFirstChannel(unsigned int bank, TavrinChInfo& channel)
{
    std::unique_ptr<FaderBank::AbstractFaderBank> layout(makeBank(bank));
    if (layout == nullptr) {
        return 0x80000000u;
    }
    for (unsigned int strip = 0; strip < layout->getChStripNum(); ++strip) {
        const TavrinChInfo found = layout->getChInfo(strip);
        // The filter relies on the numeric order of the categories: whatever lies below
        // CHCAT_INPUT is skipped, so a new category's position decides whether it can be found.
        if (found.isValid() && found.getCategory() >= TavrinChInfo::CHCAT_INPUT) {
            channel = found;
            return 0;
        }
    }
    return 0x80000000u;
}

} // namespace TAVRIN
