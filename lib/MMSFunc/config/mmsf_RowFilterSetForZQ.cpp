/*
 * Marks nodes of the preset fields in the scene filters: each table row becomes an address open on
 * all five channel indexes, is checked against the tree and is added to its field's filter.
 */
#include "MMSFunc/config/mmsf_RowFilterSetForZQ.h"

#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

unsigned int RowFilterSetForZQ::setFilter(const FilterSettingAddress& row)
{
    if (row.fieldIndex >= SCENE_FIELD_NUM || m_Collection == nullptr) {
        return 0x80000000u;
    }
    MMSAddress address(m_Collection, row.fieldIndex, nullptr, row.address);
    (void)address.setChVector(MMSAddress::CH_ANY, MMSAddress::CH_ANY, MMSAddress::CH_ANY, MMSAddress::CH_ANY,
                              MMSAddress::CH_ANY);
    if (!address.isValid()) {
        return 0x80000000u;
    }
    (void)m_Filters[row.fieldIndex].set(address);
    m_Used = true;
    return 0;
}

void RowFilterSetForZQ::setFilters(const FilterSettingAddress* rows)
{
    // A row that setFilter refuses is skipped; the rows after it still count.
    for (const FilterSettingAddress* row = rows; row->address != nullptr; ++row) {
        (void)setFilter(*row);
    }
}

} // namespace MMSFUNC
