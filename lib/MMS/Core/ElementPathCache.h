// Per-thread memory of where the fast addresses of ready roots lead: the
// parameter, the offsets of its element's bases and the collection elements
// on the path. A value set or get that finds its address here skips the walk
// down the tree. Entries belong to one period in which a root is ready (its
// stamp), so that nothing built, joined or restored later can match them;
// only offsets are kept, the root's memories are read afresh.
#ifndef MMS_CORE_ELEMENTPATHCACHE_H
#define MMS_CORE_ELEMENTPATHCACHE_H

#include <cstdint>

#include "MMS/Core/FastAddress.h"

namespace MMS {

class Collection;
class Parameter;

class ElementPathCache {
public:
    // Collections on a path: the top and one per level above the parameter.
    static constexpr unsigned int kMaxLevels = kMaxAddressDepth + 1;

    struct Entry {
        uint64_t stamp;  // 0: empty
        unsigned int depth;
        unsigned int nodeIndex[kMaxAddressDepth];
        unsigned int chIndex[kMaxAddressDepth];
        Parameter* prm;
        // Bases of the parameter's collection element: value offset from the
        // value memory, dirty-bit number (also the set-tag offset), parameter
        // index.
        unsigned int valueOffset;
        unsigned int dirtyBase;
        unsigned int indexBase;
        // The element (channel at the parameter) and its value's byte offset
        // from the value memory (for bits: the parameter's first byte).
        unsigned int element;
        unsigned int elementOffset;
        unsigned int levels;
        // Top first: each collection on the path and the position of its
        // entry in the root's plug-in list.
        Collection* collections[kMaxLevels];
        unsigned int pluginEntries[kMaxLevels];
        // The dirty bits a change marks, in the order of a set: the
        // element's, then the element of each collection from the deepest
        // up (levels + 1 bits).
        unsigned int markBits[kMaxLevels + 1];
        // The same bits joined by byte, for marking: markCount bytes and
        // their masks.
        unsigned int markCount;
        unsigned int markBytes[kMaxLevels + 1];
        unsigned char markMasks[kMaxLevels + 1];
        // One past the highest of markBytes: a single bound for all of them.
        unsigned int markEnd;
    };

    // A stamp no root had before (never 0).
    static uint64_t newStamp();
    // The calling thread's entry for the address (depth 1 to 5), or null.
    static const Entry* find(uint64_t stamp, const unsigned int* nodeIndex, const unsigned int* chIndex,
                             unsigned int depth);
    // The calling thread's slot for the address, to be filled (its stamp
    // set last, once the rest holds); null while an entry is in use.
    static Entry* slot(const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth);

    // Marks the thread's entries in use for its lifetime: a set checker or an
    // ordered-notification table that reads the tree from inside a set must
    // not overwrite the entry that the set still works with.
    class InUse {
    public:
        InUse() { ++t_InUse; }
        ~InUse() { --t_InUse; }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
    };

private:
    // Direct-mapped: a miss costs about one walk more than the walk alone,
    // so the table is large enough for the parameters that one thread
    // keeps reading (a page of channel strips).
    static constexpr unsigned int kSlotBits = 7;
    static constexpr unsigned int kSlots = 1u << kSlotBits;
    // Addresses of one parameter differ mostly in the first channel (the
    // channel strip), those of one strip in the last node (the parameter).
    static unsigned int slotOf(const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth)
    {
        const uint32_t h = chIndex[0] * 0x9E3779B1u + nodeIndex[depth - 1] * 0x85EBCA77u +
                           chIndex[depth - 1] * 0xC2B2AE3Du + depth;
        return h >> (32u - kSlotBits);
    }
    // __thread: a plain record without per-access initialisation checks;
    // initial-exec: the libraries are linked into the program, so that a
    // look-up is one offset from the thread pointer, not a call.
    static __thread Entry t_Entries[kSlots] __attribute__((tls_model("initial-exec")));
    static __thread unsigned int t_InUse __attribute__((tls_model("initial-exec")));
};

inline const ElementPathCache::Entry* ElementPathCache::find(uint64_t stamp, const unsigned int* nodeIndex,
                                                             const unsigned int* chIndex, unsigned int depth)
{
    const Entry& e = t_Entries[slotOf(nodeIndex, chIndex, depth)];
    if (e.stamp != stamp || e.depth != depth) {
        return nullptr;
    }
    for (unsigned int i = 0; i < depth; ++i) {
        if (e.nodeIndex[i] != nodeIndex[i] || e.chIndex[i] != chIndex[i]) {
            return nullptr;
        }
    }
    return &e;
}

inline ElementPathCache::Entry* ElementPathCache::slot(const unsigned int* nodeIndex, const unsigned int* chIndex,
                                                       unsigned int depth)
{
    return t_InUse == 0 ? &t_Entries[slotOf(nodeIndex, chIndex, depth)] : nullptr;
}

}  // namespace MMS

#endif  // MMS_CORE_ELEMENTPATHCACHE_H
