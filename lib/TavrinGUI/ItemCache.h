// Base of every record a list page holds: the list it belongs to, whether
// it is the selected row, its identifier and its time stamp.
#ifndef TAVRINGUI_ITEMCACHE_H
#define TAVRINGUI_ITEMCACHE_H

#include "FileCache/FileAccessor.h"
#include "jlib/JVariant.h"

namespace TAVRIN {

class ItemCache {
public:
    explicit ItemCache(void* owner = nullptr) : m_owner(owner), m_selected(false) {}
    ItemCache(const ItemCache& other) = default;
    ItemCache& operator=(const ItemCache& other) = default;
    virtual ~ItemCache() {}

    virtual const JVariant& uniqueID() const { return m_uniqueID; }
    virtual bool isValid() const { return false; }
    bool hasUniqueID() const { return uniqueID().isValid(); }

    void* ownerList() const { return m_owner; }
    void setOwnerList(void* owner) { m_owner = owner; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    void setUniqueID(const JVariant& id) { m_uniqueID = id; }
    const FILECACHE::FileAccessor::DateTime& dateTime() const { return m_dateTime; }
    FILECACHE::FileAccessor::DateTime& dateTime() { return m_dateTime; }

private:
    void* m_owner;
    bool m_selected;
    JVariant m_uniqueID;
    FILECACHE::FileAccessor::DateTime m_dateTime;
};

}  // namespace TAVRIN

#endif
