// The tree positions of the parameters a link node cares about: numbered
// slots and ordered address maps, converted once from address texts.
#ifndef TAVRINMMS_TAVRINMMSPLUGINADDRESSSET_H
#define TAVRINMMS_TAVRINMMSPLUGINADDRESSSET_H

#include <map>

#include "MMS/Core/BasedPlugin.h"
#include "MMS/Core/LinkPlugin.h"
#include "TavrinMMS/TavrinMMSLinkTypes.h"

namespace MMS {
class CollectionWrapper;
class IField;
}  // namespace MMS

namespace TAVRIN {

typedef std::map<MMS_FAST_ADDR, MMS::PLUGIN_ADDR_INFO*, CmpAddrVector> TavrinAddrMap;

class TavrinMMSPluginAddressSet {
public:
    explicit TavrinMMSPluginAddressSet(MMS_CATEGORY category);
    virtual ~TavrinMMSPluginAddressSet();

    virtual unsigned int initialize(MMS::CollectionWrapper* wrapper) = 0;
    virtual unsigned int initialize(MMS::IField* field);

    MMS_CATEGORY getCategory() const { return m_category; }
    MMS::PLUGIN_ADDR_INFO* getAddr(int slot) const;
    const TavrinAddrMap& getAddrMap(int index) const;
    bool isEqualAddress(int slot, const unsigned int* nodeIndex, unsigned int count) const;
    // Whether the address (its node indices) is a key of map `index`.
    bool inAddrMap(int index, const MMS_FAST_ADDR& address) const;
    // The array size of the slot-0 collection (the channel count); 0 when
    // it cannot be asked.
    unsigned int channelCount(MMS::CollectionWrapper* wrapper, MMS::MMS_PLUGIN_STRUCT* context) const;

    // Initialises `set` on the wrapper and enters it under the first node
    // index of its slot 0; a set that fails, or whose node is taken, is
    // deleted. True when it was entered.
    static bool enterBySlot0(std::map<unsigned int, TavrinMMSPluginAddressSet*>& sets,
                             TavrinMMSPluginAddressSet* set, MMS::CollectionWrapper* wrapper);

    TavrinMMSPluginAddressSet(const TavrinMMSPluginAddressSet&) = delete;
    TavrinMMSPluginAddressSet& operator=(const TavrinMMSPluginAddressSet&) = delete;

protected:
    unsigned int setAddrListResource(MMS::PLUGIN_ADDR_INFO** slots, unsigned int count);
    unsigned int setAddrMapListResource(TavrinAddrMap* maps, unsigned int count);
    unsigned int registAddr(int slot, MMS::PLUGIN_ADDR_INFO* record);
    unsigned int insertAddr(int index, MMS::PLUGIN_ADDR_INFO* record);
    static unsigned int convertFastAddr(MMS::CollectionWrapper* wrapper, MMS::PLUGIN_ADDR_INFO* records,
                                        unsigned int count);
    static unsigned int convertFastAddr(MMS::IField* field, const char* rootName, MMS::PLUGIN_ADDR_INFO* records,
                                        unsigned int count);

private:
    MMS_CATEGORY m_category;
    MMS::PLUGIN_ADDR_INFO** m_slots;
    unsigned int m_slotCount;
    TavrinAddrMap* m_maps;
    unsigned int m_mapCount;
};

}  // namespace TAVRIN

#endif
