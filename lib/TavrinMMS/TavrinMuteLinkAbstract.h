// What the two mute links share: the addresses of a channel's mute sources
// and of its temporary mute-off flag per channel kind, and the tests
// whether another source still mutes a channel.
#ifndef TAVRINMMS_TAVRINMUTELINKABSTRACT_H
#define TAVRINMMS_TAVRINMUTELINKABSTRACT_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinMuteLinkAbstract : public TavrinMMSPluginNode {
public:
    enum MUTELINK_ADDR {
        MUTELINK_CH_ON = 0,
        MUTELINK_MUTEGROUP_ASSIGN = 1,
        MUTELINK_DCA_ASSIGN = 2,
        MUTELINK_DCA_ON = 3,
        MUTELINK_MUTE_SAFE = 4,
        MUTELINK_MUTE_MASTER = 5,
        MUTELINK_TEMP_OFF = 6,
        MUTELINK_ADDR_COUNT = 7
    };
    static constexpr unsigned int kKinds = 3;
    static constexpr unsigned int kDCAs = 8;
    static constexpr unsigned int kMasters = 6;
    static constexpr unsigned int kMuteGroups = 4;
    static const unsigned int kChannels[kKinds];

    explicit TavrinMuteLinkAbstract(MMSFUNC::FieldCollection* collection) : m_collection(collection) {}

    unsigned int initialize() override;

    unsigned int clearMuteTempOff(unsigned int kind, unsigned int channel);
    unsigned int muteTempOffToChannelOn(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger,
                                        unsigned int triggerIndex, const JVariant& newValue);
    bool isMuteExist(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger, unsigned int triggerIndex,
                     const JVariant& newValue);
    bool isMuteExistInMuteGroup(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger,
                                unsigned int triggerIndex, const JVariant& newValue);
    bool isMuteExistInDCAGroup(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger,
                               unsigned int triggerIndex, const JVariant& newValue);

protected:
    // One value: the channel (or DCA, master) at its address's level.
    // False when it cannot be read.
    bool read(MUTELINK_ADDR which, unsigned int kind, unsigned int index, bool* set) const;
    // The channel's assignment to group or DCA `index` (levels 0 and 1).
    bool readAssign(MUTELINK_ADDR which, unsigned int kind, unsigned int channel, unsigned int index,
                    bool* set) const;
    unsigned int write(MUTELINK_ADDR which, unsigned int kind, unsigned int index, int value) const;
    static bool isSet(const JVariant& value) { return value.isValid() && value.toInt32() != 0; }
    // Whether master `master` covers the channel, given its group assignments.
    bool subjectToMaster(unsigned int kind, unsigned int master, const bool* assign) const;

    MMSFUNC::FieldCollection* m_collection;
    MMSFUNC::MMSAddress m_addr[MUTELINK_ADDR_COUNT][kKinds];
};

}  // namespace TAVRIN

#endif
