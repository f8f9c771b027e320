// The console family's load selector: fifteen items, all off at first;
// item 14 stands for loading everything.
#ifndef MMSFUNC_CONFIG_MMSF_LOADITEMSELECTORFORZQ_H
#define MMSFUNC_CONFIG_MMSF_LOADITEMSELECTORFORZQ_H

#include "MMSFunc/mmsf_LoadItemSelector.h"

namespace MMSFUNC {

class LoadItemSelectorForZQ : public LoadItemSelector {
public:
    enum : unsigned int { ITEM_NUM = 15, ITEM_ALL = 14 };

    LoadItemSelectorForZQ();
    unsigned int setAll(bool selected);
};

} // namespace MMSFUNC

#endif
