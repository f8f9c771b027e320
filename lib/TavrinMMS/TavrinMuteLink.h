// The two mute links: on the Mixing root (a DCA's on switch, a channel's
// mute-group or DCA assignment) and on the Setup root (a mute master, a
// mute safe). Each restores or clears channels' temporary mute-off flags.
#ifndef TAVRINMMS_TAVRINMUTELINK_H
#define TAVRINMMS_TAVRINMUTELINK_H

#include <memory>

#include "TavrinMMS/TavrinMuteLinkAbstract.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinMuteLinkMixing : public TavrinMuteLinkAbstract {
public:
    // The numbers belong to two different sets: 1 is the mute-group assignment in an m_ch set, but
    // the DCA's on switch in m_dca.
    enum { SLOT_COLLECTION = 0, SLOT_MUTEGROUP = 1, SLOT_DCA_ASSIGN = 2, SLOT_DCA_ON = 1 };

    explicit TavrinMuteLinkMixing(MMSFUNC::FieldCollection* collection) : TavrinMuteLinkAbstract(collection) {}
    ~TavrinMuteLinkMixing() override;

    // setCollectionWrapper() has to be called first: the constructor takes no wrapper, and the
    // address sets are initialized with m_wrapper.
    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    unsigned int executeDCA(const JVariant& newValue, const MMS_FAST_ADDR& address);
    unsigned int executeCh(unsigned int kind, const JVariant& newValue, const MMS_FAST_ADDR& address);
    // Whether the group mutes the channel at present, that is, its master is on and the channel is
    // not safe.
    bool isMuteCandidateForMuteAssign(unsigned int kind, unsigned int channel, unsigned int group);
    // Whether the DCA is off, the state in which it mutes.
    bool isMuteCandidateForDCAAssign(unsigned int kind, unsigned int dca);

    // One set per channel kind, null until initialize(); owned, and deleted by the destructor.
    TavrinMMSPluginAddressSet* m_ch[kKinds] = {};
    TavrinMMSPluginAddressSet* m_dca = nullptr;
};

class TavrinMuteLinkSetup : public TavrinMuteLinkAbstract {
public:
    explicit TavrinMuteLinkSetup(MMSFUNC::FieldCollection* collection) : TavrinMuteLinkAbstract(collection) {}
    ~TavrinMuteLinkSetup() override;

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    unsigned int executeMuteMaster(const JVariant& newValue, const MMS_FAST_ADDR& address);
    unsigned int executeMuteSafe(const JVariant& newValue, const MMS_FAST_ADDR& address);
    // Whether a master that is on covers the channel; only then does its safe switch matter.
    bool isMuteCandidateForMuteSafe(unsigned int kind, unsigned int channel);

    // Owned, like m_safe, and null until initialize().
    TavrinMMSPluginAddressSet* m_master = nullptr;
    TavrinMMSPluginAddressSet* m_safe = nullptr;
};

}  // namespace TAVRIN

#endif
