// Builds a channel-strip collection from five bank classes (first input,
// second input, output, group, custom), registered under kinds 0 to 4.
#ifndef TAVRINHUI_TAVRINCHSTRIPCOLLECTIONFACTORY_H
#define TAVRINHUI_TAVRINCHSTRIPCOLLECTIONFACTORY_H

#include "TavrinHUI/TavrinChStripCollection.h"

#include <new>

namespace TAVRIN {

class TavrinChStripCollectionFactory {
public:
    virtual ~TavrinChStripCollectionFactory() {}
    // A new collection owned by the caller, or null.
    virtual TavrinChStripCollection* create();

    template <class Input1, class Input2, class Output, class Group, class Custom>
    static TavrinChStripCollection* getCollection()
    {
        TavrinChStripCollection* collection = new (std::nothrow) TavrinChStripCollection();
        if (collection == nullptr) {
            return nullptr;
        }
        // A bank that cannot be made leaves its kind unregistered.
        FaderBank::IChStripCollection* banks[] = {new (std::nothrow) Input1(), new (std::nothrow) Input2(),
                                                  new (std::nothrow) Output(), new (std::nothrow) Group(),
                                                  new (std::nothrow) Custom()};
        const FaderBank::KindOfFaderBank kinds[] = {FaderBank::Input1, FaderBank::Input2, FaderBank::Output,
                                                    FaderBank::Group, FaderBank::Custom};
        for (unsigned int i = 0; i < 5; ++i) {
            if (banks[i] != nullptr) {
                (void)collection->addFaderBank(kinds[i], banks[i]);
            }
        }
        return collection;
    }
};

} // namespace TAVRIN

#endif
