// The common part of a list of file items (library presets, scenes): the
// items of one watched folder held in numbered slots, a removal leaving
// its slot empty, and the per-handle questions every such list answers by
// asking the item. A handle finds its item only while the slot still
// holds a file of the handle's name.
#ifndef MMSFUNC_MMSF_ITEMSLOTLIST_H
#define MMSFUNC_MMSF_ITEMSLOTLIST_H

#include <new>
#include <string>
#include <vector>

#include "FileCache/VDir.h"
#include "MMSFunc/mmsf_ItemFileName.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {

class FieldCollection;

template <class Interface, class Item>
class ItemSlotList : public Interface {
public:
    std::string fileName(const ListItemHandle& handle) const override
    {
        const Item* found = slotItem(handle);
        return found != nullptr ? found->fileName() : std::string();
    }
    unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                          bool local) const override
    {
        const Item* found = slotItem(handle);
        return found != nullptr ? found->dateTime(out, local) : 0x80000000u;
    }
    unsigned int getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* indices,
                            unsigned int count, JVariant& out, unsigned int option) const override
    {
        const Item* found = slotItem(handle);
        if (address == nullptr || found == nullptr) {
            return 0x80000000u;
        }
        return found->getInfoPrm(address, indices, count, out, option);
    }
    bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) override
    {
        Item* found = slotItem(handle);
        return found != nullptr && found->isDirty(option, clear);
    }
    bool isValid(const ListItemHandle& handle) const override
    {
        const Item* found = slotItem(handle);
        return found != nullptr && found->isValid();
    }
    std::string currentDir() const override { return m_Folder.currentDir(); }
    ListItemHandle item(unsigned int index) const override
    {
        ListItemHandle handle;
        if (index < m_Slots.size() && m_Slots[index] != nullptr) {
            (void)handle.set(index, m_Slots[index]->fileName());
        }
        return handle;
    }
    unsigned int size() const override { return static_cast<unsigned int>(m_Slots.size()); }

    // The number of slots that hold an item.
    unsigned int itemNum() const
    {
        unsigned int count = 0;
        for (const Item* slot : m_Slots) {
            count += slot != nullptr ? 1 : 0;
        }
        return count;
    }
    // True when an item has exactly this file name (case matters).
    bool isSameFileNameExistWithExt(const std::string& name) const { return slotOf(name) >= 0; }
    unsigned int correctFileName(std::string& name) const
    {
        return correctItemFileName(name, [this](const std::string& n) { return isSameFileNameExistWithExt(n); });
    }
    unsigned int correctFileNameSub(std::string& stem) const { return numberFileStem(stem); }

    ItemSlotList(const ItemSlotList&) = delete;
    ItemSlotList& operator=(const ItemSlotList&) = delete;

protected:
    ItemSlotList() : m_Collection(nullptr), m_Folder(false) {}
    ~ItemSlotList() override { clearSlots(); }

    Item* slotItem(const ListItemHandle& handle) const
    {
        if (!handle.isValid() || handle.index() >= m_Slots.size()) {
            return nullptr;
        }
        Item* found = m_Slots[handle.index()];
        return (found != nullptr && found->fileName() == handle.fileName()) ? found : nullptr;
    }
    // The slot of the item with this file name, or -1 (also for "").
    int slotOf(const std::string& name) const
    {
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i] != nullptr && !name.empty() && m_Slots[i]->fileName() == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // A new item initialised on this list's folder, or null.
    Item* newItem() const
    {
        if (m_Collection == nullptr) {
            return nullptr;
        }
        Item* created = new (std::nothrow) Item;
        if (created != nullptr && (created->initialize(*m_Collection, m_Folder.currentDir()) & 0x80000000u) != 0) {
            delete created;
            created = nullptr;
        }
        return created;
    }
    // Into the first empty slot, else a new one at the end; the slot taken.
    unsigned int putInFreeSlot(Item* added)
    {
        size_t index = 0;
        while (index < m_Slots.size() && m_Slots[index] != nullptr) {
            ++index;
        }
        if (index == m_Slots.size()) {
            m_Slots.push_back(added);
        } else {
            m_Slots[index] = added;
        }
        return static_cast<unsigned int>(index);
    }
    // Deletes every entry of the folder as it is on disk now: an item stored
    // since the last folder check is there but not yet in the folder's list.
    unsigned int removeAllFiles()
    {
        const unsigned int read = m_Folder.refresh();
        return m_Folder.removeAll(true) | read;
    }
    void stopWatchingAndClear()
    {
        if (m_Folder.isWatching()) {
            (void)m_Folder.stopWatching();
        }
        clearSlots();
    }
    void clearSlots()
    {
        for (Item* slot : m_Slots) {
            delete slot;
        }
        m_Slots.clear();
    }

    FieldCollection* m_Collection;
    FILECACHE::VDir m_Folder;
    std::vector<Item*> m_Slots;
};

} // namespace MMSFUNC

#endif
