// The node factory of a root: places collection and parameter records one
// after the other in one block of tree memory (so the tree can be shared),
// or, with no block, allocates each node by itself from the MMS heap.
#ifndef MMS_CORE_TREENODECOLLECTOR_H
#define MMS_CORE_TREENODECOLLECTOR_H

#include "jlib/JVariant.h"

namespace MMS {

class Collection;
class Parameter;
class SharedMemWrapper;

class TreeNodeCollector {
public:
    TreeNodeCollector();
    virtual ~TreeNodeCollector();

    // Both maxima 0: *made = false and no node list (nodes come one by one).
    unsigned int createMemoryArea(bool* made, SharedMemWrapper* memory, unsigned int maxCollections,
                                  unsigned int maxParameters);
    unsigned int allocMemoryPool(SharedMemWrapper* memory, unsigned int size);

    // A new node, or null when not own, the list is full, the definition is
    // refused or memory is out.
    Collection* create(const char* name, unsigned int arraySize);
    Parameter* create(const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum,
                      JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal,
                      unsigned int unitOffset, unsigned int unitLength, unsigned int scaling, unsigned int kind);

    // Undoes the last placement in the node list; 0x8000 when there is none.
    unsigned int removeLastItem(SharedMemWrapper* memory);

    unsigned int restore(SharedMemWrapper* memory, const unsigned char* data, unsigned int size);
    unsigned int joint(const unsigned char* data, unsigned int size);
    unsigned int destroy(SharedMemWrapper* memory);
    unsigned int releaseMemoryArea(SharedMemWrapper* memory);

    unsigned char* getNodeListPointer() const { return m_nodeList; }
    unsigned int getNodeListSize() const;
    unsigned int getMaxCollNodeNum() const { return m_maxCollections; }
    unsigned int getMaxPrmNodeNum() const { return m_maxParameters; }
    bool isOwn() const { return m_own != 0; }

    // Bytes of one record in the node list (kept 8-byte aligned).
    static unsigned int collectionRecordSize();
    static unsigned int parameterRecordSize();

    TreeNodeCollector(const TreeNodeCollector&) = delete;
    TreeNodeCollector& operator=(const TreeNodeCollector&) = delete;

private:
    // Next free record position, or null when the kind's capacity is used up.
    unsigned char* nextRecord(unsigned char kind) const;
    // Size of the node list in bytes, or 0 when it does not fit 32 bits.
    unsigned int ownListSize() const;

    unsigned char m_own;
    unsigned int m_maxCollections;
    unsigned int m_maxParameters;
    unsigned int m_collectionCount;
    unsigned int m_parameterCount;
    void* m_lastNode;
    unsigned char m_lastKind;
    unsigned char* m_nodeList;
    unsigned int m_jointSize;
};

}  // namespace MMS

#endif  // MMS_CORE_TREENODECOLLECTOR_H
