// Couples the mono bus fader to the stereo bus fader while the mono bus's
// level link is on: on/off follows both ways, the level follows with a
// stored offset, or the offset is measured again while unlinked.
#ifndef TAVRINMMS_TAVRINSTEREOSUBLINK_H
#define TAVRINMMS_TAVRINSTEREOSUBLINK_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinStereoSubLink : public TavrinMMSPluginNode {
public:
    enum SLOT {
        SLOT_STEREO = 0,
        SLOT_MONO = 1,
        SLOT_STEREO_LEVEL = 2,
        SLOT_STEREO_ON = 3,
        SLOT_LINK = 4,
        SLOT_MONO_LEVEL = 5,
        SLOT_MONO_ON = 6,
        SLOT_OFFSET = 7
    };

    explicit TavrinStereoSubLink(MMSFUNC::FieldCollection* collection) : m_collection(collection), m_set(nullptr) {}
    ~TavrinStereoSubLink() override;

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;
    unsigned int syncStToMono(MMS::MMS_PLUGIN_STRUCT* context);
    unsigned int updateLevelOffset(MMS::MMS_PLUGIN_STRUCT* context);

private:
    bool read(int slot, unsigned int index, JVariant* value, MMS::MMS_PLUGIN_STRUCT* context) const;
    bool write(int slot, unsigned int index, const JVariant& value, MMS::MMS_PLUGIN_STRUCT* context) const;

    MMSFUNC::FieldCollection* m_collection;
    TavrinMMSPluginAddressSet* m_set;
    MMSFUNC::MMSAddress m_levelUnlink;
};

}  // namespace TAVRIN

#endif
