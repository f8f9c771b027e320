// The panel's collection factory: the panel fader banks.
#ifndef TAVRINHUI_TAVRINHUICHSTRIPCOLLECTIONFACTORY_H
#define TAVRINHUI_TAVRINHUICHSTRIPCOLLECTIONFACTORY_H

#include "TavrinHUI/TavrinChStripCollectionFactory.h"

namespace TAVRIN {

class TavrinHUIChStripCollectionFactory : public TavrinChStripCollectionFactory {
public:
    TavrinChStripCollection* create() override;
};

} // namespace TAVRIN

#endif
