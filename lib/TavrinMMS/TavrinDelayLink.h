// Links the delays of a stereo input pair or a matrix pair: with the L/R
// link on the partner follows the switch, and a time change moves the
// other time by the same amount.
#ifndef TAVRINMMS_TAVRINDELAYLINK_H
#define TAVRINMMS_TAVRINDELAYLINK_H

#include <map>

#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinDelayLink : public TavrinMMSPluginNode {
public:
    enum SLOT { SLOT_CHANNEL = 0, SLOT_RELATION = 1, SLOT_ON = 2, SLOT_TIME = 3, SLOT_OFFSET = 4, SLOT_LRLINK = 5 };

    ~TavrinDelayLink() override;
    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_sets;
};

// Links the graphic EQs of a mix-bus pair or the stereo bus halves, and
// keeps at most twelve bands of a GEQ off flat.
class TavrinGEQLink : public TavrinMMSPluginNode {
public:
    enum SLOT { SLOT_CHANNEL = 0, SLOT_BAND = 1, SLOT_RELATION = 2, SLOT_ON = 3, SLOT_LRLINK = 4, SLOT_GAIN = 5 };
    enum GEQLINK_STATE { GEQLINK_STATE_NONE = 0, GEQLINK_STATE_MAKE = 1, GEQLINK_STATE_BREAK = 2 };
    static constexpr unsigned int kMaxBands = 12;

    ~TavrinGEQLink() override;
    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_sets;
};

}  // namespace TAVRIN

#endif
