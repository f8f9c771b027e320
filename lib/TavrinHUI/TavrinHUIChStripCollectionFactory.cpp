/*
 * Passes create on to the base factory without changing its result.
 */
#include "TavrinHUI/TavrinHUIChStripCollectionFactory.h"

namespace TAVRIN {

TavrinChStripCollection* TavrinHUIChStripCollectionFactory::create()
{
    return TavrinChStripCollectionFactory::create();
}

} // namespace TAVRIN
