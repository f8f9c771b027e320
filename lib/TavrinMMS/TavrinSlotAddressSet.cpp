/*
 * Builds an address set from one row of a slot table. prepare sizes the records and the slot list,
 * convertFastAddr resolves the texts, and fill registers the records that have one. The root
 * decides which initialize works: a null root needs the wrapper, any other the field, and the
 * wrong one returns kLinkFailure.
 */
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

TavrinSlotAddressSet::TavrinSlotAddressSet(MMS_CATEGORY category, const SlotTable* table)
    : TavrinMMSPluginAddressSet(category), m_table(table)
{
}

TavrinSlotAddressSet::~TavrinSlotAddressSet() {}

const SlotTable* TavrinSlotAddressSet::find(const SlotTable* tables, unsigned int count, MMS_CATEGORY category)
{
    for (unsigned int i = 0; i < count; ++i) {
        if (tables[i].category == category) return &tables[i];
    }
    return nullptr;
}

bool TavrinSlotAddressSet::prepare()
{
    if (m_table == nullptr || m_table->category != getCategory()) return false;
    // Later steps hand out pointers into both vectors, so they get their full size here and must
    // not grow afterwards.
    m_records.assign(m_table->count, MMS::PLUGIN_ADDR_INFO{nullptr, {0, 0, 0, 0, 0}, 0, false});
    for (unsigned int i = 0; i < m_table->count; ++i) m_records[i].address = m_table->texts[i];
    m_slotList.assign(m_table->count, nullptr);
    (void)setAddrListResource(m_slotList.data(), m_table->count);
    return true;
}

unsigned int TavrinSlotAddressSet::fill(unsigned int converted)
{
    if (linkFailed(converted)) return converted;
    for (unsigned int i = 0; i < m_table->count; ++i) {
        // Slots without a text keep the null that prepare put in the list.
        if (m_records[i].address != nullptr) (void)registAddr(static_cast<int>(i), &m_records[i]);
    }
    return 0;
}

unsigned int TavrinSlotAddressSet::initialize(MMS::CollectionWrapper* wrapper)
{
    if (wrapper == nullptr || m_table == nullptr || m_table->root != nullptr || !prepare()) return kLinkFailure;
    return fill(convertFastAddr(wrapper, m_records.data(), m_table->count));
}

unsigned int TavrinSlotAddressSet::initialize(MMS::IField* field)
{
    if (field == nullptr || m_table == nullptr || m_table->root == nullptr || !prepare()) return kLinkFailure;
    return fill(convertFastAddr(field, m_table->root, m_records.data(), m_table->count));
}

}  // namespace TAVRIN
