// An address set of numbered slots only, from a table of address texts (a
// null text leaves its slot empty). The small sets of the pan link, the
// mute links and the other-root links are rows of such tables.
#ifndef TAVRINMMS_TAVRINSLOTADDRESSSET_H
#define TAVRINMMS_TAVRINSLOTADDRESSSET_H

#include <vector>

#include "TavrinMMS/TavrinMMSPluginAddressSet.h"

namespace TAVRIN {

struct SlotTable {
    MMS_CATEGORY category;
    const char* const* texts;  // one per slot
    unsigned int count;
    const char* root;  // for sets converted through a field; null: through the wrapper
};

class TavrinSlotAddressSet : public TavrinMMSPluginAddressSet {
public:
    // `table` outlives the set; null makes a set that never initialises.
    explicit TavrinSlotAddressSet(MMS_CATEGORY category, const SlotTable* table);
    ~TavrinSlotAddressSet() override;

    unsigned int initialize(MMS::CollectionWrapper* wrapper) override;
    unsigned int initialize(MMS::IField* field) override;

    // The row of `tables` for the category, or null.
    static const SlotTable* find(const SlotTable* tables, unsigned int count, MMS_CATEGORY category);

private:
    unsigned int fill(unsigned int converted);
    bool prepare();

    const SlotTable* m_table;
    std::vector<MMS::PLUGIN_ADDR_INFO> m_records;
    std::vector<MMS::PLUGIN_ADDR_INFO*> m_slotList;
};

}  // namespace TAVRIN

#endif
