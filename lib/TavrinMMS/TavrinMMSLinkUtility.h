// Helpers of the link nodes and the link control: pair look-ups through an
// address set, fader-level offsets on the fader table, and one-parameter
// reads and writes through a field address.
#ifndef TAVRINMMS_TAVRINMMSLINKUTILITY_H
#define TAVRINMMS_TAVRINMMSLINKUTILITY_H

#include "MMS/Core/LinkPlugin.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {
class MMSAddress;
}

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinMMSLinkUtility {
public:
    static constexpr unsigned int kFaderTableSize = 1024;
    static constexpr int kMinusInfinity = -32768;

    static bool isStereo(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel,
                         MMS::CollectionWrapper* wrapper, MMS::MMS_PLUGIN_STRUCT* context);
    static unsigned int getPairChannelId(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel,
                                         MMS::CollectionWrapper* wrapper, MMS::MMS_PLUGIN_STRUCT* context);
    static int roundFaderLevel(int level, int offset);
    // The ascending fader level table (kFaderTableSize entries).
    static const int* faderTable();
    static unsigned int setValue(const JVariant& value, const MMSFUNC::MMSAddress& address, unsigned int level,
                                 unsigned int index, unsigned char option);
    static JVariant getValue(const MMSFUNC::MMSAddress& address, unsigned int level, unsigned int index);
};

}  // namespace TAVRIN

#endif
