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
    int64_t* entries() const;

    uint32_t m_Count;
    int64_t m_ArrayOffset;
};

}  // namespace MMS

#endif  // MMS_CORE_NODEITEMLIST_H
