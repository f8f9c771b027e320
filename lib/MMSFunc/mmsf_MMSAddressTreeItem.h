// One node of an address tree: its address with every level open, the
// observers registered on it and one child item per child node, in the
// field's child order (so a child's position is its node index).
#ifndef MMSFUNC_MMSF_MMSADDRESSTREEITEM_H
#define MMSFUNC_MMSF_MMSADDRESSTREEITEM_H

#include <vector>

#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

class IModelObserver;

class MMSAddressTreeItem {
public:
    MMSAddressTreeItem();
    ~MMSAddressTreeItem();

    // With a text, the item's address is set from it; then the whole
    // subtree below is built.
    unsigned int initialize(MMS::IField* field, const char* rootId, const char* text, unsigned int length);
    unsigned int clear();

    const MMSAddress& addressCache() const { return m_Address; }
    MMSAddressTreeItem* child(unsigned int index) const
    {
        return index < m_Children.size() ? m_Children[index] : nullptr;
    }
    unsigned int childNum() const { return static_cast<unsigned int>(m_Children.size()); }

    unsigned int registerObserver(IModelObserver* observer);
    unsigned int unregisterObserver(IModelObserver* observer);
    // Tells every observer once, those that join during the pass too, with
    // the item's address at the given channels.
    unsigned int notify(const unsigned int* channels, unsigned int count);

private:
    MMSAddressTreeItem(const MMSAddressTreeItem&) = delete;
    MMSAddressTreeItem& operator=(const MMSAddressTreeItem&) = delete;

    struct Entry {
        IModelObserver* observer;
        bool told;
    };

    MMSAddress m_Address;
    std::vector<Entry> m_Observers;
    bool m_ListChanged;
    std::vector<MMSAddressTreeItem*> m_Children;
};

} // namespace MMSFUNC

#endif
