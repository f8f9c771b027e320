// Keeps the send point of the two buses of each fixed mix and stereo mix
// bus pair equal.
#ifndef TAVRINMMS_TAVRINSENDPOINTLINK_H
#define TAVRINMMS_TAVRINSENDPOINTLINK_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinSendPointLink : public TavrinMMSPluginNode {
public:
    explicit TavrinSendPointLink(MMSFUNC::FieldCollection* collection) : m_collection(collection) {}

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    MMSFUNC::FieldCollection* m_collection;
    MMSFUNC::MMSAddress m_mix;
    MMSFUNC::MMSAddress m_stMix;
};

}  // namespace TAVRIN

#endif
