// Scene filters of the console family built from tables of addresses: each
// row names a node of a preset field whose parameters are marked on every
// channel.
#ifndef MMSFUNC_CONFIG_MMSF_ROWFILTERSETFORZQ_H
#define MMSFUNC_CONFIG_MMSF_ROWFILTERSETFORZQ_H

#include "MMSFunc/config/mmsf_SceneFilterSetForZQ.h"

namespace MMSFUNC {

class RowFilterSetForZQ : public SceneFilterSetForZQ {
public:
    struct FilterSettingAddress {
        unsigned int fieldIndex;
        const char* address;
    };

    // Marks one row; 0x80000000 for a field without filter or an address
    // the tree does not know.
    unsigned int setFilter(const FilterSettingAddress& row);
    // Marks every row up to the one without address.
    void setFilters(const FilterSettingAddress* rows);

protected:
    RowFilterSetForZQ() {}
};

} // namespace MMSFUNC

#endif
