// Watches "Cue/Mode" of the Setup root and tells its observers (the cue
// stack) of every change.
#ifndef TAVRINMMS_TAVRINCUEMODE_H
#define TAVRINMMS_TAVRINCUEMODE_H

#include "TavrinMMS/TavrinMMSPluginNode.h"
#include "TavrinMMS/TavrinMMSPluginNodeSubject.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinCueMode : public TavrinMMSPluginNode, public TavrinMMSPluginNodeSubject {
public:
    ~TavrinCueMode() override;
    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    TavrinMMSPluginAddressSet* m_set = nullptr;
};

}  // namespace TAVRIN

#endif
