/*
 * Keeps the item tree of one field root and routes observer registration and change notices to the
 * item concerned. Each of these calls goes through find, so initialize has to build the items
 * first. Building again or clearing drops the items together with their observers.
 */
#include "MMSFunc/mmsf_MMSAddressTree.h"

namespace MMSFUNC {

MMSAddressTree::MMSAddressTree() : m_Field(nullptr), m_RootId(nullptr) {}

MMSAddressTree::~MMSAddressTree()
{
    (void)clear();
}

unsigned int MMSAddressTree::initialize(MMS::IField* field, const char* rootId)
{
    (void)clear();
    m_Field = field;
    m_RootId = rootId;
    (void)m_Root.initialize(field, rootId, nullptr, 0);
    return 0;
}

unsigned int MMSAddressTree::clear()
{
    return m_Root.clear();
}

// Each node index picks a child of the item reached so far, so {2, 0} means child 0 of child 2. A
// missing child ends the walk with null, and the root itself cannot be found.
MMSAddressTreeItem* MMSAddressTree::find(const unsigned int* nodes, unsigned int count)
{
    if (nodes == nullptr || count == 0) {
        return nullptr;
    }
    MMSAddressTreeItem* item = &m_Root;
    for (unsigned int level = 0; level < count && item != nullptr; ++level) {
        item = item->child(nodes[level]);
    }
    return item;
}

unsigned int MMSAddressTree::registerObserver(IModelObserver* observer, const MMSAddress& address)
{
    MMSAddressTreeItem* item = find(address.addrVector(), address.vectorLen());
    return item != nullptr ? item->registerObserver(observer) : 0x80000000u;
}

unsigned int MMSAddressTree::unregisterObserver(IModelObserver* observer, const MMSAddress& address)
{
    MMSAddressTreeItem* item = find(address.addrVector(), address.vectorLen());
    return item != nullptr ? item->unregisterObserver(observer) : 0x80000000u;
}

unsigned int MMSAddressTree::notify(const unsigned int* nodes, const unsigned int* channels, unsigned int count)
{
    MMSAddressTreeItem* item = find(nodes, count);
    return item != nullptr ? item->notify(channels, count) : 0x80000000u;
}

} // namespace MMSFUNC
