/*
 * Grows and frees the entry array of a child list. Nodes and the array itself are recorded as byte
 * distances from the list object, so list, array and nodes must keep their relative positions for
 * an entry to stay valid.
 */
#include "MMS/Core/NodeItemList.h"

#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SharedMemWrapper.h"

namespace MMS {

namespace {

const unsigned int kEntrySize = sizeof(int64_t);

// Distances are computed on addresses as integers: the nodes and the entry
// array are separate blocks of tree memory.
int64_t distance(const void* from, const void* to)
{
    return static_cast<int64_t>(reinterpret_cast<uintptr_t>(to) - reinterpret_cast<uintptr_t>(from));
}

}  // namespace

NodeItemList::NodeItemList() : m_Count(0), m_ArrayOffset(0) {}

unsigned int NodeItemList::append(SharedMemWrapper* wrapper, const void* node)
{
    if (wrapper == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (node == nullptr) {
        return MMS_E_PARAM;
    }
    // Keeps the 32-bit byte size from overflowing: the largest array allowed here is 0x0FFFFFFF
    // entries of 8 bytes, 0x7FFFFFF8 bytes.
    if (m_Count >= 0x0FFFFFFFu) {
        return MMS_E_NOMEM;
    }
    int64_t* oldArray = (m_Count != 0) ? entries() : nullptr;
    void* grown = wrapper->realloc(oldArray, m_Count * kEntrySize, (m_Count + 1) * kEntrySize);
    if (grown == nullptr) {
        return MMS_E_NOMEM;
    }
    int64_t* array = static_cast<int64_t*>(grown);
    array[m_Count] = distance(this, node);
    // Growing may move the array, so its distance is taken again on each append.
    m_ArrayOffset = distance(this, array);
    ++m_Count;
    return MMS_OK;
}

unsigned int NodeItemList::clear(SharedMemWrapper* wrapper)
{
    if (wrapper == nullptr) {
        return MMS_OK;
    }
    int64_t* array = entries();
    if (array != nullptr) {
        wrapper->free(array);
    }
    m_Count = 0;
    m_ArrayOffset = 0;
    return MMS_OK;
}

}  // namespace MMS
