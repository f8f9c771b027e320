/*
 * Builds the nodes of a tree either in one memory block or one by one on the heap.
 * createMemoryArea zeroes the block and records two capacities; create then asks nextRecord for
 * the next position, which follows from the two counts alone. restore fills a fresh block with
 * saved bytes, while joint borrows a list owned by someone else and clears m_own, which turns
 * creation off. Freeing the block takes a memory wrapper, so releaseMemoryArea or destroy has to
 * run before the object goes away.
 */
#include "MMS/Core/TreeNodeCollector.h"

#include <cstring>
#include <new>

#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"

namespace MMS {

namespace {
const unsigned char kKindCollection = 0;
const unsigned char kKindParameter = 1;

// Records of both kinds share one block, so each starts 8-byte aligned.
unsigned int roundUp8(std::size_t size) { return static_cast<unsigned int>((size + 7u) & ~static_cast<std::size_t>(7u)); }
}  // namespace

TreeNodeCollector::TreeNodeCollector()
    : m_own(1),
      m_maxCollections(0),
      m_maxParameters(0),
      m_collectionCount(0),
      m_parameterCount(0),
      m_lastNode(nullptr),
      m_lastKind(0),
      m_nodeList(nullptr),
      m_jointSize(0)
{
}

TreeNodeCollector::~TreeNodeCollector() {}

// A size of 20 becomes 27 after adding 7, then 24 once the low three bits are cleared; 24 stays
// 24.
unsigned int TreeNodeCollector::collectionRecordSize() { return roundUp8(sizeof(Collection)); }
unsigned int TreeNodeCollector::parameterRecordSize() { return roundUp8(sizeof(Parameter)); }

unsigned int TreeNodeCollector::ownListSize() const
{
    // Summed in 64 bits so that a list too large is noticed rather than wrapped: 16777217 records
    // of 256 bytes need 4294967552 bytes, which 32 bits would cut to 256.
    unsigned long long size = static_cast<unsigned long long>(m_maxCollections) * collectionRecordSize() +
                              static_cast<unsigned long long>(m_maxParameters) * parameterRecordSize();
    return size > 0xFFFFFFFFull ? 0u : static_cast<unsigned int>(size);
}

unsigned int TreeNodeCollector::getNodeListSize() const
{
    if (m_own == 0) return m_jointSize;
    return m_nodeList != nullptr ? ownListSize() : 0u;
}

unsigned int TreeNodeCollector::createMemoryArea(bool* made, SharedMemWrapper* memory, unsigned int maxCollections,
                                                 unsigned int maxParameters)
{
    if (m_own == 0 || made == nullptr) return MMS_E_PARAM;
    if (maxCollections == 0 && maxParameters == 0) {
        *made = false;
        return MMS_OK;
    }
    *made = true;
    unsigned long long size = static_cast<unsigned long long>(maxCollections) * collectionRecordSize() +
                              static_cast<unsigned long long>(maxParameters) * parameterRecordSize();
    if (size > 0xFFFFFFFFull) return MMS_E_PARAM;
    unsigned int result = allocMemoryPool(memory, static_cast<unsigned int>(size));
    if (mmsFailed(result)) return result;
    // Set once the block exists: a second call fails with MMS_E_EXIST and must leave the
    // capacities of the first block as they are.
    m_maxCollections = maxCollections;
    m_maxParameters = maxParameters;
    return MMS_OK;
}

unsigned int TreeNodeCollector::allocMemoryPool(SharedMemWrapper* memory, unsigned int size)
{
    if (m_nodeList != nullptr) return MMS_E_EXIST;
    if (memory == nullptr || size == 0) return MMS_E_NOMEM;
    unsigned char* block = static_cast<unsigned char*>(memory->malloc(size));
    if (block == nullptr) return MMS_E_NOMEM;
    // Unused records read as zeros; create and removeLastItem clear a vacated record to keep it
    // so.
    std::memset(block, 0, size);
    m_nodeList = block;
    return MMS_OK;
}

unsigned char* TreeNodeCollector::nextRecord(unsigned char kind) const
{
    if (kind == kKindCollection && m_collectionCount >= m_maxCollections) return nullptr;
    if (kind == kKindParameter && m_parameterCount >= m_maxParameters) return nullptr;
    // Both kinds lie mixed in order of creation, yet the counts give the end of the used part
    // because the records are packed without gaps. After two collections and one parameter the
    // offset is two collection records plus one parameter record, whatever their order.
    unsigned long long offset = static_cast<unsigned long long>(m_collectionCount) * collectionRecordSize() +
                                static_cast<unsigned long long>(m_parameterCount) * parameterRecordSize();
    return m_nodeList + offset;
}

Collection* TreeNodeCollector::create(const char* name, unsigned int arraySize)
{
    if (m_own == 0) return nullptr;
    // Starts as a failure, so a constructor that leaves it untouched counts as refused.
    unsigned int result = MMS_E_INTERNAL;
    if (m_nodeList != nullptr) {
        unsigned char* place = nextRecord(kKindCollection);
        if (place == nullptr) return nullptr;
        Collection* node = new (place) Collection(&result, name, arraySize);
        if (result != MMS_OK) {
            // The bytes belong to the block, so the destructor is called directly instead of
            // delete. The count has not been raised yet, and the next create gets the same place.
            node->~Collection();
            std::memset(place, 0, collectionRecordSize());
            return nullptr;
        }
        ++m_collectionCount;
        m_lastNode = node;
        m_lastKind = kKindCollection;
        return node;
    }
    // Nodes made here are not noted in m_lastNode, so removeLastItem cannot undo them.
    Collection* node = new (std::nothrow) Collection(&result, name, arraySize);
    if (node == nullptr) return nullptr;
    if (result != MMS_OK) {
        node->release();
        return nullptr;
    }
    return node;
}

Parameter* TreeNodeCollector::create(const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum,
                                     JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal,
                                     unsigned int unitOffset, unsigned int unitLength, unsigned int scaling,
                                     unsigned int kind)
{
    if (m_own == 0) return nullptr;
    unsigned int result = MMS_E_INTERNAL;
    if (m_nodeList != nullptr) {
        unsigned char* place = nextRecord(kKindParameter);
        if (place == nullptr) return nullptr;
        Parameter* node = new (place) Parameter(&result, name, arraySize, type, minimum, maximum, defaultValue, step,
                                                nominal, unitOffset, unitLength, scaling, kind);
        if (result != MMS_OK) {
            node->~Parameter();
            std::memset(place, 0, parameterRecordSize());
            return nullptr;
        }
        ++m_parameterCount;
        m_lastNode = node;
        m_lastKind = kKindParameter;
        return node;
    }
    Parameter* node = new (std::nothrow) Parameter(&result, name, arraySize, type, minimum, maximum, defaultValue,
                                                   step, nominal, unitOffset, unitLength, scaling, kind);
    if (node == nullptr) return nullptr;
    if (result != MMS_OK) {
        node->release();
        return nullptr;
    }
    return node;
}

unsigned int TreeNodeCollector::removeLastItem(SharedMemWrapper* memory)
{
    if (m_lastNode == nullptr) return MMS_R_FOUND;
    if (m_lastKind == kKindCollection) {
        Collection* node = static_cast<Collection*>(m_lastNode);
        (void)node->releaseItems(memory);
        node->~Collection();
        std::memset(static_cast<void*>(node), 0, collectionRecordSize());
        // Lowering the count moves nextRecord back to this record, which works because it is the
        // last one in the block.
        if (m_collectionCount > 0) --m_collectionCount;
    } else if (m_lastKind == kKindParameter) {
        Parameter* node = static_cast<Parameter*>(m_lastNode);
        node->~Parameter();
        std::memset(static_cast<void*>(node), 0, parameterRecordSize());
        if (m_parameterCount > 0) --m_parameterCount;
    } else {
        return MMS_E_INTERNAL;
    }
    // No older placement is remembered: a second call in a row returns MMS_R_FOUND until create
    // places another node.
    m_lastNode = nullptr;
    return MMS_OK;
}

unsigned int TreeNodeCollector::restore(SharedMemWrapper* memory, const unsigned char* data, unsigned int size)
{
    if (data == nullptr || size == 0) return MMS_E_PARAM;
    unsigned int result = allocMemoryPool(memory, size);
    if (mmsFailed(result)) return result;
    // The counts and capacities stay 0, so create places no nodes behind the copied ones.
    std::memcpy(m_nodeList, data, size);
    return MMS_OK;
}

unsigned int TreeNodeCollector::joint(const unsigned char* data, unsigned int size)
{
    if (data == nullptr || size == 0) return MMS_E_PARAM;
    // The bytes are borrowed, not copied, so they must stay valid for as long as this list is
    // used.
    m_nodeList = const_cast<unsigned char*>(data);
    m_jointSize = size;
    m_own = 0;
    return MMS_OK;
}

unsigned int TreeNodeCollector::destroy(SharedMemWrapper* memory)
{
    (void)releaseMemoryArea(memory);
    return MMS_OK;
}

unsigned int TreeNodeCollector::releaseMemoryArea(SharedMemWrapper* memory)
{
    if (m_own != 0 && m_nodeList != nullptr) {
        // Leaving before the resets keeps the pointer, so the call can be repeated with a wrapper.
        if (memory == nullptr) return MMS_E_INTERNAL;
        (void)memory->free(m_nodeList);
    }
    m_maxCollections = 0;
    m_maxParameters = 0;
    m_collectionCount = 0;
    m_parameterCount = 0;
    m_lastNode = nullptr;
    m_lastKind = 0;
    m_nodeList = nullptr;
    m_jointSize = 0;
    return MMS_OK;
}

}  // namespace MMS
