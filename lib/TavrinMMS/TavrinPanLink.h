// Keeps an input's pans to pan-linked mix and stereo mix bus pairs equal
// to its pan to the stereo bus.
#ifndef TAVRINMMS_TAVRINPANLINK_H
#define TAVRINMMS_TAVRINPANLINK_H

#include <map>

#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

// Holds up to one address set per category, reached by node index on a write and by category from
// the helpers. Before initialize has run both maps are empty, so execute finds nothing and returns
// 0 for well-formed arguments.
class TavrinPanLink : public TavrinMMSPluginNode {
public:
    enum PANLINK_STATE { PANLINK_STATE_NONE = 0, PANLINK_STATE_ON = 1, PANLINK_STATE_OFF = 2 };
    // The values index the address texts in each slot table; a new slot needs an entry at the same
    // place in all of them.
    enum SLOT { SLOT_CHANNEL = 0, SLOT_PANLINK = 1, SLOT_TOMIX_PAN = 2, SLOT_TOSTMIX_PAN = 3, SLOT_TOSTEREO_PAN = 4 };

    TavrinPanLink();
    ~TavrinPanLink() override;

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

    // Pan-link sets: category 0 (inputs), 4 (mix buses), 5 (stereo mix buses).
    static TavrinMMSPluginAddressSet* createSet(MMS_CATEGORY category);

private:
    typedef MMS::MMS_PLUGIN_STRUCT Ctx;
    TavrinMMSPluginAddressSet* setOf(MMS_CATEGORY category) const;
    unsigned int getMaxChannel(const TavrinMMSPluginAddressSet* set, Ctx* context) const;
    unsigned int getMixPairChannelId(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context);
    bool isPanLink(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context) const;
    // The return value reports only a missing pair or a wrong category; failed writes show in
    // count.
    unsigned int makePair(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context, unsigned int* count);
    unsigned int breakPair(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context,
                           unsigned int* count);
    unsigned int syncPan(const TavrinMMSPluginAddressSet* set, const JVariant& value, const MMS_FAST_ADDR& address,
                         Ctx* context, unsigned int* count);
    // For a pan-link switch the bus number goes in channel and bus is 0; for a pan, channel is the
    // input.
    void write(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel, unsigned int bus,
               const JVariant& value, Ctx* context, unsigned int* count) const;

    // Owns the sets, keyed by first node index.
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_byNode;
    // Borrowed pointers to sets that m_byNode owns.
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_byCategory;
};

}  // namespace TAVRIN

#endif
