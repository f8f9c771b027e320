/*
 * Sizes the base selector, then clears it through a loop that ignores setSelector() results and
 * returns 0.
 */
#include "mmsf_LoadItemSelectorForZQ.h"

namespace MMSFUNC {

LoadItemSelectorForZQ::LoadItemSelectorForZQ() : LoadItemSelector(ITEM_NUM)
{
    (void)setAll(false);
}

unsigned int LoadItemSelectorForZQ::setAll(bool selected)
{
    for (unsigned int i = 0; i < count(); ++i) {
        (void)setSelector(i, selected);
    }
    return 0;
}

} // namespace MMSFUNC
