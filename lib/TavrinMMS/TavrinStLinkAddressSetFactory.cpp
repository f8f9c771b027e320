/*
 * Makes a set only for categories that TavrinStLinkAddressSet::prefix() knows, and leaves the call
 * of initialize() to the caller.
 */
#include "TavrinMMS/TavrinStLinkAddressSetFactory.h"

#include <new>

#include "TavrinMMS/TavrinStLinkAddressSet.h"

namespace TAVRIN {

TavrinMMSPluginAddressSet* TavrinStLinkAddressSetFactory::create(MMS_CATEGORY category) const
{
    if (TavrinStLinkAddressSet::prefix(category) == nullptr) return nullptr;
    return new (std::nothrow) TavrinStLinkAddressSet(category);
}

}  // namespace TAVRIN
