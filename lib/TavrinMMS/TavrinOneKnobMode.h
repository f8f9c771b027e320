// What the one-knob nodes hand their mode objects, and the mode base with
// its depth and on-switch operations.
#ifndef TAVRINMMS_TAVRINONEKNOBMODE_H
#define TAVRINMMS_TAVRINONEKNOBMODE_H

#include "MMS/Core/LinkPlugin.h"
#include "TavrinMMS/TavrinMMSLinkTypes.h"
#include "jlib/JVariant.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinOneKnobMode {
public:
    struct Arguments {
        MMS::CollectionWrapper* wrapper;
        const TavrinMMSPluginAddressSet* set;
        const JVariant* value;
        const MMS_FAST_ADDR* address;
        MMS::MMS_PLUGIN_STRUCT* context;

        Arguments(MMS::CollectionWrapper* w, const TavrinMMSPluginAddressSet* s, const JVariant* v,
                  const MMS_FAST_ADDR* a, MMS::MMS_PLUGIN_STRUCT* c)
            : wrapper(w), set(s), value(v), address(a), context(c)
        {
        }
        bool isValid() const;
        bool isEqualAddress(int entry) const;
        // Stores the written value again: the write counts as the node's.
        unsigned int setPrm(unsigned int collectionIndex) const;
        unsigned int channel() const { return address->chIndex[0]; }
        // One entry of the written channel: (channel, 0, 0, element, 0).
        unsigned int write(int entry, const JVariant& value, unsigned int element = 0) const;
        bool read(int entry, JVariant* value, unsigned int element = 0) const;
        // The written address moved to the channel's stereo partner (by the
        // relation entry, in range of the channel collection); false when
        // the channel has none.
        bool partnerAddress(int relationEntry, unsigned int (&indices)[5], MMS_FAST_ADDR* partner) const;
    };

    virtual ~TavrinOneKnobMode() {}
    virtual unsigned int onModeChange(Arguments&, unsigned int*) { return 0; }
    virtual unsigned int onOneKnobOn(Arguments&, unsigned int*) { return 0; }
    virtual unsigned int onOneKnobOff(Arguments&, unsigned int*) { return 0; }
    virtual unsigned int onExecute(Arguments&, unsigned int*) { return 0; }

    unsigned int clearDepth(const Arguments& arguments, int entry, unsigned char value) const;
    unsigned int setOneKnobOnOff(const Arguments& arguments, int entry, const JVariant& value) const;
    bool isOneKnobOn(const Arguments& arguments, int entry) const;
};

}  // namespace TAVRIN

#endif
