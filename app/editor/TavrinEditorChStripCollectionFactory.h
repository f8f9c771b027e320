// The editor's channel-strip collection: its own input (twice), output,
// group and custom banks under kinds 0 to 4.
#ifndef APP_EDITOR_TAVRINEDITORCHSTRIPCOLLECTIONFACTORY_H
#define APP_EDITOR_TAVRINEDITORCHSTRIPCOLLECTIONFACTORY_H

#include "TavrinHUI/TavrinChStripCollectionFactory.h"

namespace TAVRIN {

class TavrinEditorChStripCollectionFactory : public TavrinChStripCollectionFactory {
public:
    ~TavrinEditorChStripCollectionFactory() override {}
    // A new collection with five new banks, owned by the caller; null when
    // the collection cannot be made.
    TavrinChStripCollection* create() override;
};

} // namespace TAVRIN

#endif
