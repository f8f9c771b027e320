// Collection node: dirty and import flags and the change searches.
#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"

namespace MMS {

namespace {

// A start address is usable only with both index arrays and at least one level. The searches below
// turn any other start into null and then scan from the first element and child, so a half-filled
// address restarts the search instead of failing it.
bool hasStart(const T_FAST_ADDRESS* start)
{
    return start != nullptr && start->nodeIndex != nullptr && start->chIndex != nullptr && start->depth > 0;
}

// Whether the bit of any of `elements` elements laid out by `info` (from
// the parent element's bit) is set in the area.
bool anyElementBit(const unsigned char* area, unsigned int parentBit, const T_ADDR_INFO& info, unsigned int elements)
{
    for (unsigned int e = 0; e < elements; ++e) {
        if (CommonFunction::isDirty(area, parentBit + CommonFunction::offsetCalculation(info, e))) {
            return true;
        }
    }
    return false;
}

// Moves `bit` from the parent element to the element the address names at
// this level (below the top collection only).
unsigned int toElementBit(unsigned int* bit, const T_ADDR_INFO& info, unsigned int arraySize,
                          const T_FAST_ADDRESS* address, unsigned int depth)
{
    // A channel sits one place lower than its depth: the collection at depth d was reached through
    // nodeIndex[d - 1], and its element is chIndex[d - 1]. The top collection has no channel, so
    // at depth 0 the bit stays where it is.
    if (depth > 0) {
        if (address == nullptr || address->chIndex == nullptr || address->chIndex[depth - 1] >= arraySize) {
            return MMS_E_PARAM;
        }
        *bit += CommonFunction::offsetCalculation(info, address->chIndex[depth - 1]);
    }
    return MMS_OK;
}

}  // namespace

// Reads just the summary bits of this collection's own elements. That answers for the whole
// subtree as long as whoever sets a bit below also sets the summary bits above it, a rule the
// searches here depend on too.
bool Collection::getChangedPrm(const unsigned char* dirtyArea, unsigned int parentBit) const
{
    return anyElementBit(dirtyArea, parentBit, m_DirtyFlagMemAddr, m_ArraySize);
}

// Decides whether an element's summary bit must stay. A child that cannot be fetched counts as
// dirty: a bit left set costs one fruitless search, while a bit cleared too early would hide
// changes, because the searches skip elements whose bit is clear.
bool Collection::isChildDirty(const unsigned char* dirtyArea, unsigned int elementBit) const
{
    const unsigned int prms = m_PrmList.getNum();
    for (unsigned int i = 0; i < prms; ++i) {
        const Parameter* prm = getPrmItem(i);
        if (prm == nullptr || prm->getChangedPrm(dirtyArea, elementBit) != 0) {
            return true;
        }
    }
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        const Collection* coll = getCollItem(i);
        if (coll == nullptr || coll->getChangedPrm(dirtyArea, elementBit)) {
            return true;
        }
    }
    return false;
}

// The searcher area and the flag area share one bit layout, so the same test serves both.
// Parameters are not asked, since import bits are laid out per collection element. A missing child
// answers true, which keeps the bit above it.
bool Collection::getChildImportFlag(const unsigned char* area, unsigned int elementBit) const
{
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        const Collection* coll = getCollItem(i);
        if (coll == nullptr || anyElementBit(area, elementBit, coll->m_ImportFlagMemAddr, coll->m_ArraySize)) {
            return true;
        }
    }
    return false;
}

// Called while the recursion unwinds, once a level below may have cleared bits. The order matters:
// the child has to be finished first, or its own bit would still count as dirty and hold this one.
unsigned int Collection::propagateDirty(unsigned int result, unsigned char* dirtyArea, unsigned int elementBit) const
{
    if (mmsFailed(result) || (result & MMS_R_CHANGED) == 0 || isChildDirty(dirtyArea, elementBit)) {
        return result;
    }
    // The child's changed bit is replaced by what clearing this element's own bit returns, so the
    // level above decides on the outcome here and not on that of the child.
    const unsigned int cleared = CommonFunction::dirtyFlagController(dirtyArea, elementBit, false);
    return (result & ~MMS_R_CHANGED) | cleared;
}

// The counterpart of propagateDirty for the searcher bits. The caller names the result bit that
// stands for cleared import flags: MMS_R_CHANGED in the searches, MMS_R_ADJUSTED in exportData,
// where MMS_R_CHANGED already speaks for the dirty bits. Both areas must be empty below before the
// searcher bit goes.
unsigned int Collection::propagateImport(unsigned int result, unsigned int flag, unsigned char* searcherArea,
                                         unsigned char* flagArea, unsigned int elementBit) const
{
    if (mmsFailed(result) || (result & flag) == 0 || getChildImportFlag(searcherArea, elementBit) ||
        getChildImportFlag(flagArea, elementBit)) {
        return result;
    }
    const bool wasSet = CommonFunction::isDirty(searcherArea, elementBit);
    CommonFunction::dirtyFlagController(searcherArea, elementBit, false);
    // If the searcher bit was already clear, nothing changed at this level, so the flag is dropped
    // and the levels above leave their bits alone.
    return wasSet ? result : (result & ~flag);
}

// Follows the address one level per call, moving bitBase to the chosen element each time, and
// answers where the address ends. A null address asks about this node itself. On the way back each
// level may drop its own summary bit.
unsigned int Collection::isChanged(unsigned char* changed, const T_FAST_ADDRESS* address, unsigned int depth,
                                   unsigned char clear, unsigned char* dirtyArea, unsigned int bitBase)
{
    const unsigned int moved = toElementBit(&bitBase, m_DirtyFlagMemAddr, m_ArraySize, address, depth);
    if (mmsFailed(moved)) {
        return moved;
    }
    if (address == nullptr || depth >= address->depth) {
        if (changed == nullptr) {
            return MMS_E_PARAM;
        }
        // Two answers leave here: *changed says whether the element was dirty, the result says
        // whether bits were cleared. A dirty element with clear == 0 gives *changed = 1 and
        // MMS_OK, so propagateDirty does nothing in the levels above.
        const bool set = CommonFunction::isDirty(dirtyArea, bitBase);
        *changed = set ? 1 : 0;
        if (set && clear != 0) {
            // The element's summary bit and everything below it.
            CommonFunction::dirtyFlagRengeController(dirtyArea, bitBase, m_DirtyFlagMemAddr.stride, false);
            return MMS_R_CHANGED;
        }
        return MMS_OK;
    }
    if (address->nodeIndex == nullptr) {
        return MMS_E_INTERNAL;
    }
    const unsigned int result = onChild(
        address->nodeIndex[depth],
        [&](Collection* child) { return child->isChanged(changed, address, depth + 1, clear, dirtyArea, bitBase); },
        [&](const Parameter* prm) { return prm->isChanged(changed, address, depth + 1, clear, dirtyArea, bitBase); });
    return propagateDirty(result, dirtyArea, bitBase);
}

// Walks like isChanged but through collections alone, reading the flag area at the end of the
// address. The searcher area is touched only on the way back, by propagateImport.
unsigned int Collection::isImported(unsigned char* imported, const T_FAST_ADDRESS* address, unsigned int depth,
                                    unsigned char clear, unsigned char* searcherArea, unsigned char* flagArea,
                                    unsigned int bitBase)
{
    const unsigned int moved = toElementBit(&bitBase, m_ImportFlagMemAddr, m_ArraySize, address, depth);
    if (mmsFailed(moved)) {
        return moved;
    }
    if (address == nullptr || depth >= address->depth) {
        if (imported == nullptr) {
            return MMS_E_PARAM;
        }
        const bool set = CommonFunction::isDirty(flagArea, bitBase);
        *imported = set ? 1 : 0;
        // Clears the one flag of this element; flags of collections below it remain and can still
        // be found by getImportedCollectionAddr.
        if (set && clear != 0) {
            return CommonFunction::dirtyFlagController(flagArea, bitBase, false);
        }
        return MMS_OK;
    }
    Collection* child = nullptr;
    const unsigned int found = childCollection(&child, address, depth);
    if (mmsFailed(found)) {
        return found;
    }
    const unsigned int result = child->isImported(imported, address, depth + 1, clear, searcherArea, flagArea, bitBase);
    return propagateImport(result, MMS_R_CHANGED, searcherArea, flagArea, bitBase);
}

// Depth-first search for the next dirty parameter, resuming at start. For example, with nodeIndex
// {2, 1} and chIndex {3, 0}, the top collection begins at child 2, that child at its element 3 and
// own child 1, and the level below at channel 0. The address is filled in as the calls return,
// each level writing its own places.
unsigned int Collection::getChangedPrmAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depthOut,
                                           unsigned int capacity, const T_FAST_ADDRESS* start, unsigned int depth,
                                           unsigned char clear, unsigned char* dirtyArea, unsigned int bitBase)
{
    if (nodeIndex == nullptr || chIndex == nullptr || depthOut == nullptr) {
        return MMS_E_PARAM;
    }
    if (!hasStart(start)) {
        start = nullptr;
    }
    // The top collection is one element whose bit is bitBase itself; deeper collections add their
    // own offset for each element.
    const unsigned int elements = (depth == 0) ? 1 : m_ArraySize;
    unsigned int firstChild = (start != nullptr && start->depth > depth) ? start->nodeIndex[depth] : 0;
    unsigned int firstChannel = (start != nullptr && start->depth >= depth && depth >= 1) ? start->chIndex[depth - 1] : 0;
    // The start address leads below this collection only through its first child.
    const T_FAST_ADDRESS* below = (start != nullptr && start->depth > depth) ? start : nullptr;

    const unsigned int children = m_PrmList.getNum() + m_CollList.getNum();
    for (unsigned int i = firstChannel; i < elements; ++i) {
        const unsigned int element =
            (depth == 0) ? bitBase : bitBase + CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, i);
        // A clear summary bit skips the element with its whole subtree.
        if (CommonFunction::isDirty(dirtyArea, element)) {
            for (unsigned int k = firstChild; k < children; ++k) {
                // k < children: the child always exists.
                const unsigned int result = onChild(
                    k,
                    [&](Collection* child) {
                        return child->getChangedPrmAddr(nodeIndex, chIndex, depthOut, capacity, below, depth + 1,
                                                        clear, dirtyArea, element);
                    },
                    [&](const Parameter* prm) {
                        return prm->getChangedPrmAddr(nodeIndex, chIndex, depthOut, capacity, below, depth + 1,
                                                      clear, dirtyArea, element);
                    });
                if (mmsFailed(result)) {
                    return result;
                }
                if ((result & MMS_R_FOUND) != 0) {
                    nodeIndex[depth] = k;
                    if (depth > 0) {
                        chIndex[depth - 1] = i;
                    }
                    return propagateDirty(result, dirtyArea, element);
                }
                below = nullptr;
            }
        }
        // The start position applies to the first element visited. Later elements begin at child 0
        // with no start, also when the first element was skipped as clean; otherwise their earlier
        // children would be missed.
        firstChild = 0;
        below = nullptr;
    }
    return MMS_OK;
}

// Searches along a fixed path of nodes for the next dirty channel: nodeIndex is taken from the
// address, and only the channels vary. The child is resolved once before the loop, as it is the
// same for each element.
unsigned int Collection::getChangedPrmCh(unsigned int* chIndex, unsigned int* depthOut, unsigned int capacity,
                                         const T_FAST_ADDRESS* address, unsigned int depth, unsigned char clear,
                                         unsigned char* dirtyArea, unsigned int bitBase)
{
    if (address == nullptr || address->nodeIndex == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (chIndex == nullptr || depthOut == nullptr) {
        return MMS_E_PARAM;
    }
    // The address must still name a node at this level, so one that ends on a collection instead
    // of a parameter is refused when the search reaches its end.
    if (depth >= address->depth) {
        return MMS_E_NOTEXIST;
    }
    unsigned int kind = 0;
    unsigned int position = 0;
    if (mmsFailed(searchedChildNode(&kind, &position, address->nodeIndex[depth]))) {
        return MMS_E_NOTEXIST;
    }
    Collection* childColl = nullptr;
    const Parameter* childPrm = nullptr;
    if (kind == kKindCollection) {
        childColl = getCollItem(position);
    } else {
        childPrm = getPrmItem(position);
    }
    if (childColl == nullptr && childPrm == nullptr) {
        return MMS_E_INTERNAL;
    }
    // A parameter must end the address.
    if (childPrm != nullptr && depth + 1 != address->depth) {
        return MMS_E_NOTEXIST;
    }

    // A copy, so that the channels can be dropped after the first element without altering the
    // caller's address. The node path stays in it for the deeper levels.
    T_FAST_ADDRESS cursor = *address;
    const unsigned int elements = (depth == 0) ? 1 : m_ArraySize;
    const unsigned int firstChannel = (cursor.chIndex != nullptr && depth >= 1) ? cursor.chIndex[depth - 1] : 0;
    for (unsigned int i = firstChannel; i < elements; ++i) {
        const unsigned int element =
            (depth == 0) ? bitBase : bitBase + CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, i);
        if (CommonFunction::isDirty(dirtyArea, element)) {
            unsigned int result = 0;
            if (childColl != nullptr) {
                result = childColl->getChangedPrmCh(chIndex, depthOut, capacity, &cursor, depth + 1, clear, dirtyArea,
                                                    element);
            } else {
                // The parameter's search also wants room for node indexes. The caller gave those
                // itself, so they go into a scratch array that is thrown away.
                unsigned int unusedNodes[kMaxAddressDepth] = {0};
                result = childPrm->getChangedPrmAddr(unusedNodes, chIndex, depthOut, capacity,
                                                     (cursor.chIndex != nullptr) ? &cursor : nullptr, depth + 1,
                                                     clear, dirtyArea, element);
            }
            if (mmsFailed(result)) {
                return result;
            }
            if ((result & MMS_R_FOUND) != 0) {
                if (depth > 0) {
                    chIndex[depth - 1] = i;
                }
                return propagateDirty(result, dirtyArea, element);
            }
        }
        // Deeper levels and the parameter start from their first element.
        cursor.chIndex = nullptr;
    }
    return MMS_OK;
}

// Finds the next collection element with an import flag, parents before children: an element's own
// flag is tested before the search goes below it. The searcher bit tells whether looking below is
// worthwhile.
unsigned int Collection::getImportedCollectionAddr(unsigned int* nodeIndex, unsigned int* chIndex,
                                                   unsigned int* depthOut, unsigned int capacity,
                                                   const T_FAST_ADDRESS* start, unsigned int depth,
                                                   unsigned char clear, unsigned char* searcherArea,
                                                   unsigned char* flagArea, unsigned int bitBase)
{
    if (nodeIndex == nullptr || chIndex == nullptr || depthOut == nullptr) {
        return MMS_E_PARAM;
    }
    if (!hasStart(start)) {
        start = nullptr;
    }
    const unsigned int elements = (depth == 0) ? 1 : m_ArraySize;
    unsigned int firstChild = (start != nullptr && start->depth > depth) ? start->nodeIndex[depth] : 0;
    unsigned int firstChannel = (start != nullptr && start->depth >= depth && depth >= 1) ? start->chIndex[depth - 1] : 0;
    const T_FAST_ADDRESS* below = (start != nullptr && start->depth > depth) ? start : nullptr;

    const unsigned int prms = m_PrmList.getNum();
    const unsigned int children = prms + m_CollList.getNum();
    for (unsigned int i = firstChannel; i < elements; ++i) {
        const unsigned int element =
            (depth == 0) ? bitBase : bitBase + CommonFunction::offsetCalculation(m_ImportFlagMemAddr, i);
        if (CommonFunction::isDirty(flagArea, element)) {
            // An address of this depth needs that many channel places. The node index leading here
            // is written by the parent after the return, so this level fills in just the depth and
            // its channel.
            if (capacity < depth) {
                return MMS_E_PARAM;
            }
            *depthOut = depth;
            if (depth > 0) {
                chIndex[depth - 1] = i;
            }
            unsigned int result = MMS_R_FOUND;
            if (clear != 0) {
                result |= CommonFunction::dirtyFlagController(flagArea, element, false);
            }
            return result;
        }
        if (CommonFunction::isDirty(searcherArea, element)) {
            // Children are numbered with the parameters first. With 3 parameters and 2
            // collections, k runs over 3 and 4 and getCollItem gets 0 and 1. A start that names a
            // parameter is moved up to the first collection.
            for (unsigned int k = (firstChild > prms) ? firstChild : prms; k < children; ++k) {
                Collection* child = getCollItem(k - prms);
                if (child == nullptr) {
                    return MMS_E_INTERNAL;
                }
                // The rest of the start address holds for the child it names. Passing it to a
                // sibling would make that one skip elements it has not yet searched.
                const unsigned int result = child->getImportedCollectionAddr(
                    nodeIndex, chIndex, depthOut, capacity, (k == firstChild) ? below : nullptr, depth + 1, clear,
                    searcherArea, flagArea, element);
                if (mmsFailed(result)) {
                    return result;
                }
                if ((result & MMS_R_FOUND) != 0) {
                    nodeIndex[depth] = k;
                    if (depth > 0) {
                        chIndex[depth - 1] = i;
                    }
                    return propagateImport(result, MMS_R_CHANGED, searcherArea, flagArea, element);
                }
            }
        }
        firstChild = 0;
        below = nullptr;
    }
    return MMS_OK;
}

}  // namespace MMS
