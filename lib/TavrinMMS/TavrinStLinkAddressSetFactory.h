// Makes the stereo link's address set of a channel kind (categories 0 to 8).
#ifndef TAVRINMMS_TAVRINSTLINKADDRESSSETFACTORY_H
#define TAVRINMMS_TAVRINSTLINKADDRESSSETFACTORY_H

#include "TavrinMMS/TavrinMMSLinkTypes.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinStLinkAddressSetFactory {
public:
    virtual ~TavrinStLinkAddressSetFactory() {}
    // A new set owned by the caller; null for another category or when the
    // allocation fails.
    TavrinMMSPluginAddressSet* create(MMS_CATEGORY category) const;
};

}  // namespace TAVRIN

#endif
