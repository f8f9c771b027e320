/*
 * Mirrors a field's nodes as a tree of items and tells each item's observers when its node
 * changes. An item owns its children, which initialize creates depth first from the field's child
 * names, and holds plain pointers to its observers. Registration and notify share m_ListChanged,
 * so observers may come and go during a notification.
 */
#include "MMSFunc/mmsf_MMSAddressTreeItem.h"

#include <cstring>
#include <new>
#include <string>

#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_IModelObserver.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

MMSAddressTreeItem::MMSAddressTreeItem() : m_ListChanged(false) {}

MMSAddressTreeItem::~MMSAddressTreeItem()
{
    (void)clear();
}

unsigned int MMSAddressTreeItem::clear()
{
    // Deleting a child runs its own clear(), so the whole subtree goes.
    for (MMSAddressTreeItem* child : m_Children) {
        delete child;
    }
    m_Children.clear();
    m_Observers.clear();
    m_ListChanged = false;
    return 0;
}

unsigned int MMSAddressTreeItem::initialize(MMS::IField* field, const char* rootId, const char* text,
                                            unsigned int length)
{
    (void)clear();
    if (field == nullptr) {
        return kFailure;
    }
    // The root item has no text and keeps an empty address; other items get one with all levels
    // open.
    if (text != nullptr) {
        if (m_Address.setAddress(field, rootId, text) != 0) {
            return kFailure;
        }
        (void)m_Address.setAnyChAll();
    }
    unsigned int count = 0;
    if ((field->getNumOfChildNodes(&count, rootId, text != nullptr ? text : "", text != nullptr ? length : 0) &
         0x80000000u) != 0) {
        return kFailure;
    }
    for (unsigned int i = 0; i < count; ++i) {
        char name[32] = {};
        if ((field->getChildNodeName(name, rootId, text != nullptr ? text : "", text != nullptr ? length : 0, i) &
             0x80000000u) != 0) {
            return kFailure;
        }
        name[sizeof(name) - 1] = '\0';
        // `length` leaves out the terminating zero: below A/B, length 3, a child C becomes A/B/C.
        const std::string childText = text != nullptr ? std::string(text, length) + "/" + name : std::string(name);
        MMSAddressTreeItem* item = new (std::nothrow) MMSAddressTreeItem();
        if (item == nullptr) {
            J_DBGBRK();
            return kFailure;
        }
        // Stored before its own initialize, so clear() also frees a child that fails halfway.
        // Pushing in order makes the position equal to the node index.
        m_Children.push_back(item);
        if (item->initialize(field, rootId, childText.c_str(), static_cast<unsigned int>(childText.size())) != 0) {
            return kFailure;
        }
    }
    return 0;
}

unsigned int MMSAddressTreeItem::registerObserver(IModelObserver* observer)
{
    if (observer == nullptr) {
        return kFailure;
    }
    for (const Entry& e : m_Observers) {
        if (e.observer == observer) {
            return kFailure;
        }
    }
    // Entered as not yet told, so an observer added during a notification is still reached by it.
    m_Observers.push_back(Entry{observer, false});
    m_ListChanged = true;
    return 0;
}

unsigned int MMSAddressTreeItem::unregisterObserver(IModelObserver* observer)
{
    for (auto it = m_Observers.begin(); observer != nullptr && it != m_Observers.end(); ++it) {
        if (it->observer == observer) {
            m_Observers.erase(it);
            m_ListChanged = true;
            return 0;
        }
    }
    return kFailure;
}

unsigned int MMSAddressTreeItem::notify(const unsigned int* channels, unsigned int count)
{
    // Channels go into a copy, leaving the item's address open. A channel out of range ends the
    // call before anyone is told.
    MMSAddress changed(m_Address);
    if (changed.setChVector(channels, count) != 0) {
        return kFailure;
    }
    m_ListChanged = false;
    for (Entry& e : m_Observers) {
        e.told = false;
    }
    // Marked told before the call: the call may add or remove entries, and
    // then the walk starts over, skipping those already told.
    for (size_t i = 0; i < m_Observers.size();) {
        Entry& entry = m_Observers[i];
        if (entry.told) {
            ++i;
            continue;
        }
        entry.told = true;
        IModelObserver* observer = entry.observer;
        if (observer == nullptr) {
            J_DBGBRK();
            ++i;
            continue;
        }
        (void)observer->onNodeChanged(changed, 1);
        // With observers A, B and C, if B's call removes A, C moves to position 1; going on at 2
        // would miss it. The flag is reset so that each change causes one restart.
        if (m_ListChanged) {
            m_ListChanged = false;
            i = 0;
        } else {
            ++i;
        }
    }
    return 0;
}

} // namespace MMSFUNC
