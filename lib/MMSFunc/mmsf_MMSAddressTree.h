// The node structure of one root of a field, one item per collection and
// parameter, with the observers of each node: a changed parameter's item
// is found with one child step per level.
#ifndef MMSFUNC_MMSF_MMSADDRESSTREE_H
#define MMSFUNC_MMSF_MMSADDRESSTREE_H

#include "MMSFunc/mmsf_MMSAddressTreeItem.h"

namespace MMSFUNC {

class MMSAddressTree {
public:
    MMSAddressTree();
    virtual ~MMSAddressTree();

    unsigned int initialize(MMS::IField* field, const char* rootId);
    unsigned int clear();

    MMSAddressTreeItem& tree() { return m_Root; }
    MMSAddressTreeItem* find(const unsigned int* nodes, unsigned int count);
    // The item of the address's nodes (its channels do not matter).
    unsigned int registerObserver(IModelObserver* observer, const MMSAddress& address);
    unsigned int unregisterObserver(IModelObserver* observer, const MMSAddress& address);
    unsigned int notify(const unsigned int* nodes, const unsigned int* channels, unsigned int count);

private:
    MMSAddressTree(const MMSAddressTree&) = delete;
    MMSAddressTree& operator=(const MMSAddressTree&) = delete;

    MMS::IField* m_Field;
    const char* m_RootId;
    MMSAddressTreeItem m_Root;
};

} // namespace MMSFUNC

#endif
