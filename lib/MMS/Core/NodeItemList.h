// List of the children of a collection, kept as byte distances from the
// list itself so that tree memory stays valid at another address.
#ifndef MMS_CORE_NODEITEMLIST_H
#define MMS_CORE_NODEITEMLIST_H

#include <cstdint>

namespace MMS {

class SharedMemWrapper;

class NodeItemList {
public:
    NodeItemList();
    // The entry array is released only by clear().
    ~NodeItemList() {}

    // Appends a node; 0x80000001 without wrapper, 0x80000002 for a null
    // node, 0x80000003 when the array cannot grow (list unchanged).
    unsigned int append(SharedMemWrapper* wrapper, const void* node);
    // The n-th node, or null.
    void* get(unsigned int n) const;
    unsigned int getNum() const { return m_Count; }
    // Frees the entry array through the wrapper; a null wrapper does nothing.
    unsigned int clear(SharedMemWrapper* wrapper);

private:
    int64_t* entries() const
    {
        if (m_ArrayOffset == 0) {
            return nullptr;
        }
        return reinterpret_cast<int64_t*>(reinterpret_cast<uintptr_t>(this) + static_cast<uintptr_t>(m_ArrayOffset));
    }

    uint32_t m_Count;
    int64_t m_ArrayOffset;
};

// Inline: every value access walks one list per level.
inline void* NodeItemList::get(unsigned int n) const
{
    if (n >= m_Count) {
        return nullptr;
    }
    const int64_t* array = entries();
    if (array == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(this) + static_cast<uintptr_t>(array[n]));
}

}  // namespace MMS

#endif  // MMS_CORE_NODEITEMLIST_H
