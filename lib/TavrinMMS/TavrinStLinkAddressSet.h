// The stereo link's address set of one channel kind of the Mixing root:
// 20 numbered slots, address map 0 (copied to the partner when a pair is
// made) and address map 1 (never mirrored within a pair). The nine kinds
// differ only in their rows of one shared table.
#ifndef TAVRINMMS_TAVRINSTLINKADDRESSSET_H
#define TAVRINMMS_TAVRINSTLINKADDRESSSET_H

#include "TavrinMMS/TavrinMMSPluginAddressSet.h"

namespace TAVRIN {

class TavrinStLinkAddressSet : public TavrinMMSPluginAddressSet {
public:
    enum SLOT {
        SLOT_CHANNEL = 0,
        SLOT_TOMIX = 1,
        SLOT_TOSTMIX = 2,
        SLOT_TOMATRIX = 3,
        SLOT_RELATION = 4,
        SLOT_PANLINK = 5,
        SLOT_BALANCE = 6,
        SLOT_TOMIX_LEVEL = 7,
        SLOT_TOMIX_PAN = 8,
        SLOT_TOMIX_ON = 9,
        SLOT_TOMIX_PRE = 10,
        SLOT_TOSTMIX_PAN = 11,
        SLOT_TOSTEREO_PAN = 12,
        SLOT_TOMATRIX_LEVEL = 13,
        SLOT_TOMATRIX_PAN = 14,
        SLOT_TOMATRIX_ON = 15,
        SLOT_INPUT_GAIN = 16,
        SLOT_INPUT_GAINOFFSET = 17,
        SLOT_BUILTIN_GAINOFFSET = 18,
        SLOT_SLOT_GAINOFFSET = 19,
        SLOT_COUNT = 20
    };
    enum MAP { MAP_COPY_ON_MAKE = 0, MAP_NOT_MIRRORED = 1, MAP_COUNT = 2 };

    explicit TavrinStLinkAddressSet(MMS_CATEGORY category);
    ~TavrinStLinkAddressSet() override;

    unsigned int initialize(MMS::CollectionWrapper* wrapper) override;
    using TavrinMMSPluginAddressSet::initialize;

    // The kind's channel collection ("InputChannel", ...), null for a
    // category outside 0 to 8.
    static const char* prefix(MMS_CATEGORY category);
    // The full address texts of a kind: slot texts (null when empty) and
    // the two maps, as the set converts them.
    static const char* slotText(MMS_CATEGORY category, unsigned int slot);
    static unsigned int mapSize(MMS_CATEGORY category, unsigned int map);

private:
    MMS::PLUGIN_ADDR_INFO* m_slots[SLOT_COUNT];
    TavrinAddrMap m_maps[MAP_COUNT];
};

}  // namespace TAVRIN

#endif
