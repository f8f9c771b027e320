/*
 * Supplies the default collection by naming five bank classes for getCollection, where their order
 * decides which kind each one is registered under.
 */
#include "TavrinHUI/TavrinChStripCollectionFactory.h"

#include "TavrinHUI/TavrinHUIFaderBankCustom.h"
#include "TavrinHUI/TavrinHUIFaderBankFixed.h"
#include "TavrinHUI/TavrinHUIFaderBankGroup.h"

namespace TAVRIN {

TavrinChStripCollection* TavrinChStripCollectionFactory::create()
{
    return getCollection<TavrinHUIFaderBankInput1, TavrinHUIFaderBankInput2, TavrinHUIFaderBankOutput,
                         TavrinHUIFaderBankGroup, TavrinHUIFaderBankCustom>();
}

} // namespace TAVRIN
