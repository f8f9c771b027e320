// Root: writes with their plug-in passes, reads, checks and change searches.
#include <new>

#include "MMS/Core/Collection.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Root.h"
#include "jlib/jlib_log.h"

namespace MMS {

namespace {

// Element type and size of the old-values array of a box write; type 5 = none.
void oldValueArrayType(unsigned int prmType, int* elementType, unsigned int* elementSize)
{
    *elementType = JVariant::TYPE_INVALID;
    *elementSize = 0;
    // The low byte of the type code is the element size: 0x104 gives 4, 0x002 gives 2. A type that
    // no case lists keeps the invalid type and size 0, and the array write then runs without an
    // old-values array.
    switch (prmType) {
    case 0x001:
    case 0x002:
    case 0x004:
        *elementType = JVariant::TYPE_INT32;
        *elementSize = prmType & 0xFF;
        break;
    // 0x100 has a low byte of 0, which the caller would read as "no array", so it shares the
    // explicit size 1 with 0x101.
    case 0x100:
    case 0x101:
        *elementType = JVariant::TYPE_UINT32;
        *elementSize = 1;
        break;
    case 0x102:
    case 0x104:
        *elementType = JVariant::TYPE_UINT32;
        *elementSize = prmType & 0xFF;
        break;
    // The size stays 0 here because a string's length is not in its type code. The caller fills it
    // in from the parameter's maximum.
    case 0x201:
        *elementType = JVariant::TYPE_STRING;
        break;
    case 0x304:
        *elementType = JVariant::TYPE_FLOAT;
        *elementSize = 4;
        break;
    default:
        break;
    }
}

// Whether a read array of this element type and size can hold the parameter's values.
bool arrayFitsType(int elementType, unsigned int size, unsigned int prmType)
{
    // Wider elements than needed are accepted, narrower ones are not: a signed array of size 4 can
    // take type 0x002, one of size 1 cannot. Signed and unsigned types do not mix.
    switch (elementType) {
    case JVariant::TYPE_INT32:
        return (prmType == 0x001 || prmType == 0x002 || prmType == 0x004) && size >= (prmType & 0xFF);
    case JVariant::TYPE_UINT32:
        // Masking 0x100 gives 0, so a size comparison would say nothing; it is accepted for an
        // unsigned array of whatever size.
        if (prmType == 0x100) return true;
        return (prmType == 0x101 || prmType == 0x102 || prmType == 0x104) && size >= (prmType & 0xFF);
    case JVariant::TYPE_FLOAT:
        return prmType == 0x304 && size >= 4;
    // Only the kind is compared for strings; the element length is not checked here.
    case JVariant::TYPE_STRING:
        return prmType == 0x201;
    default:
        return false;
    }
}

// A search that ran but found nothing is reported as not found.
unsigned int foundOrNotFound(unsigned int result)
{
    // Failure codes pass through first, since the found bit means something only in a successful
    // result. On success the other result bits are dropped and the caller sees plain MMS_OK.
    if (mmsFailed(result)) return result;
    return (result & MMS_R_FOUND) != 0 ? MMS_OK : MMS_E_NOTFOUND;
}

}  // namespace

// The text forms resolve their address into node indices and hand over to
// their fast form; an address that does not resolve leaves with its code.
#define MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount)                                \
    unsigned int nodes[MMS_MAX_DEPTH] = {0};                                                        \
    unsigned int depth = 0;                                                                         \
    if (const unsigned int converted_ = convertAddress(nodes, &depth, address, length, chCount);    \
        mmsFailed(converted_))                                                                      \
    return converted_

// ---------------------------------------------------------------------------
// Writes

const ElementPathCache::Entry* Root::resolveElementPath(const T_FAST_ADDRESS& address) const
{
    ElementPathCache::Entry* slot = ElementPathCache::slot(address.nodeIndex, address.chIndex, address.depth);
    if (slot == nullptr) return nullptr;
    // The stamp is cleared before the slot is refilled and set only after the resolve succeeded. A
    // resolve that fails halfway therefore leaves an entry with stamp 0 rather than one that
    // carries the current shape stamp over mixed contents.
    slot->stamp = 0;
    if (mmsFailed(m_topCollection->resolvePath(slot, &address))) return nullptr;
    slot->stamp = m_shapeStamp;
    return slot;
}

// Writes one value in up to two passes over the same address. The first stores it, fetches the old
// value and reports in pluginSeen whether the path has a plug-in; the second, run only when
// needed, gives the plug-ins both values. One holder serves both passes, so the task id and
// markOwn apply to the follow-up as well.
unsigned int Root::setPrmResolving(const JVariant& value, const T_FAST_ADDRESS& address, unsigned char setTag,
                                   unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                   const ISetChecker* checker)
{
    DirtyFlagHolder holder(&m_taskList, 0u, markOwn, taskId);
    unsigned char pluginSeen = 0;
    JVariant oldValue;
    const ElementPathCache::Entry* path = elementPath(address);
    // Without an attached table the ordered notification has nobody to tell.
    SetOrderNotifyWrapper* notify = (m_orderedNotify.getTable() != nullptr) ? &m_orderedNotify : nullptr;
    unsigned int result = 0;
    // With a resolved path the write goes straight to the element; otherwise it descends from the
    // top collection, starting at level 0. Both branches must fill pluginSeen and oldValue,
    // because the second pass depends on them.
    if (path != nullptr) {
        ElementPathCache::InUse inUse;
        result = Collection::setPrmOnPath(*path, &pluginSeen, &oldValue, value, &address, setTag, checkOption,
                                          checker, m_valueMem, &holder, m_setCategoryMem, m_pluginSlots, notify);
    } else {
        result = m_topCollection->setPrm(&pluginSeen, &oldValue, value, &address, 0, setTag, checkOption, checker,
                                         m_valueMem, &holder, 0, m_setCategoryMem, m_pluginSlots, &m_orderedNotify, 0);
    }
    // An unchanged value ends here even when a plug-in is on the path, so writing the same value
    // again does not run the plug-ins.
    if (mmsFailed(result) || (result & MMS_R_CHANGED) == 0 || pluginSeen == 0) return result;

    // Second pass: the plug-ins on the path see the old and the new value.
    // A clipped or rounded value reaches them as it was stored, not as asked.
    JVariant stored;
    // Points at the caller's value unless the adjusted one can be read back. For example, 120
    // asked and 100 stored makes the plug-ins see 100. If the read back fails, the asked value is
    // used. The variable stored is declared outside the condition because this pointer may refer
    // to it during the second pass.
    const JVariant* newValue = &value;
    if ((result & MMS_R_ADJUSTED) != 0 &&
        !mmsFailed(m_topCollection->getPrm(&stored, nullptr, &address, 0, 0, m_valueMem, nullptr, 0,
                                           m_setCategoryMem))) {
        newValue = &stored;
    }
    (void)holder.changeSubscribeMode(1);
    // This pass differs from the first by its arguments: no pluginSeen output, the old value as
    // input, and no ordered notification, which the first pass has already been given. The holder
    // must be in subscribe mode 1 by now.
    unsigned int second = m_topCollection->setPrm(nullptr, &oldValue, *newValue, &address, 0, setTag, checkOption, checker,
                                                  m_valueMem, &holder, 0, m_setCategoryMem, m_pluginSlots, nullptr, 0);
    if (mmsFailed(second)) {
        // The value is stored but what links to it is not: the writer must
        // not take this for a complete write.
        J_DEVICELOG("[E] Root::setPrmFast - link plug-in failed (0x%08X)", second);
        return second;
    }
    // The first pass's bits are kept and the second pass only adds to them. A change made by a
    // plug-in is reported as MMS_R_FOLLOWUP, so the caller can tell it from the change of the
    // written value itself.
    if ((second & MMS_R_PLUGIN) != 0) {
        result |= MMS_R_PLUGIN;
        if ((second & MMS_R_CHANGED) != 0) result |= MMS_R_FOLLOWUP;
    }
    return result;
}

unsigned int Root::setPrm(const JVariant& value, const char* address, unsigned int length,
                          const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                          unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                          const ISetChecker* checker)
{
    // The macro declares nodes and depth in this scope and returns from the method when the
    // address does not convert, so the next line runs only with a resolved address.
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    return setPrmFast(value, nodes, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
}

// Multiplies the sizes of the inclusive channel ranges of all levels. First {0, 2} and last {3, 5}
// give 4 * 4 = 16 elements. The count is written only on success; on an error the caller's
// variable keeps its old content.
unsigned int Root::getChannelArrayNum(unsigned int* count, const unsigned int* firstCh, const unsigned int* lastCh,
                                      unsigned int depth)
{
    if (count == nullptr) return MMS_E_INTERNAL;
    if (firstCh == nullptr || lastCh == nullptr || depth == 0) return MMS_E_NOTEXIST;
    unsigned long long total = 1;
    for (unsigned int level = 0; level < depth; ++level) {
        // A reversed range has to be refused before the subtraction below, which is unsigned and
        // would wrap to a huge size.
        if (lastCh[level] < firstCh[level]) return MMS_E_NOTEXIST;
        // The 64-bit arithmetic matters twice. A range from 0 to 0xFFFFFFFF has 2^32 elements,
        // which would become 0 in 32 bits. And as total is at most 0xFFFFFFFF before each step,
        // the product cannot overflow 64 bits before the check below sees it.
        total *= static_cast<unsigned long long>(lastCh[level] - firstCh[level]) + 1u;
        if (total > 0xFFFFFFFFull) return MMS_E_PARAM;
    }
    *count = static_cast<unsigned int>(total);
    return MMS_OK;
}

// Writes a block of channels in one descent, then lets pluginDriver visit the elements one by one
// if a plug-in was met and something changed. The old values have to be collected during the first
// pass, because after it the storage holds only the new ones.
unsigned int Root::setPrmArrayFast(const JVariantArray& values, const unsigned int* nodeIndex,
                                   const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth,
                                   unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                   unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    if (nodeIndex == nullptr || firstCh == nullptr || lastCh == nullptr || depth == 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    if (depth > MMS_MAX_DEPTH) return MMS_E_PARAM;
    unsigned int count = 0;
    unsigned int result = getChannelArrayNum(&count, firstCh, lastCh, depth);
    if (mmsFailed(result)) return result;
    // With sameValue the first element is written to the whole block, so one is enough and extra
    // ones are ignored. Otherwise the array must match the block exactly: 16 addressed elements
    // need 16 values.
    if (sameValue != 0 ? values.getLength() < 1 : values.getLength() != count) return MMS_E_PARAM;

    // Stays null without plug-ins, or when the type, the string size or the allocation is not
    // available. The write still goes ahead then; pluginDriver just cannot filter out unchanged
    // elements.
    JVariantArray* oldValues = nullptr;
    if (m_pluginCount > 0) {
        unsigned int type = 0;
        if (!mmsFailed(getPrmTypeFast(&type, nodeIndex, depth))) {
            int elementType = JVariant::TYPE_INVALID;
            unsigned int elementSize = 0;
            oldValueArrayType(type, &elementType, &elementSize);
            if (elementType == JVariant::TYPE_STRING) {
                JVariant maximum;
                bool ok = false;
                // The maximum of a string parameter serves as its length. If it cannot be read or
                // converted, ok stays false, the size becomes 0 and no array is made.
                if (!mmsFailed(getPrmMaxFast(&maximum, nodeIndex, depth))) elementSize = maximum.toUInt32(&ok);
                if (!ok) elementSize = 0;
            }
            if (elementType != JVariant::TYPE_INVALID && elementSize > 0) {
                oldValues = new (std::nothrow) JVariantArray(elementType, elementSize, count);
                // A non-null pointer is not enough: an array that reports the invalid type cannot
                // hold old values, so it is dropped and treated like a failed allocation.
                if (oldValues != nullptr && oldValues->getType() == JVariant::TYPE_INVALID) {
                    delete oldValues;
                    oldValues = nullptr;
                }
            }
        }
    }

    // The holder runs the block write in local flag mode and leaves that mode again before the
    // plug-in pass, which also needs subscribe mode 1. Both switches must come before pluginDriver
    // uses the holder.
    DirtyFlagHolder holder(&m_taskList, 0u, markOwn, taskId);
    (void)holder.changeLocalFlagMode(true);
    T_FAST_ADDRESS address(nodeIndex, firstCh, depth);
    unsigned char pluginSeen = 0;
    unsigned int position = 0;
    result = m_topCollection->setPrmArray(&pluginSeen, &position, oldValues, values, &address, lastCh, 0, setTag,
                                          sameValue, checkOption, checker, m_valueMem, &holder, 0, m_setCategoryMem,
                                          m_pluginSlots, &m_orderedNotify, 0);
    if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0 && pluginSeen != 0) {
        (void)holder.changeSubscribeMode(1);
        (void)holder.changeLocalFlagMode(false);
        unsigned int second = pluginDriver(&holder, oldValues, values, nodeIndex, firstCh, lastCh, depth, setTag,
                                           sameValue, checkOption, checker);
        // A plug-in failure replaces the result of the write although the values are already
        // stored. On success the driver's bits are added to those of the write.
        if (mmsFailed(second)) {
            J_DEVICELOG("[E] Root::setPrmArrayFast - link plug-in failed (0x%08X)", second);
            result = second;
        } else {
            result |= second;
        }
    }
    // Every path after the allocation comes through here, and deleting null does nothing. A new
    // early return between the two would leak the array.
    delete oldValues;
    return result;
}

unsigned int Root::setPrmArray(const JVariantArray& values, const char* address, unsigned int length,
                               const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount,
                               unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                               unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    return setPrmArrayFast(values, nodes, firstCh, lastCh, depth, setTag, sameValue, markOwn, checkOption, taskId,
                           checker);
}

// Repeats the write element by element for the plug-ins after a block write. The cursor starts at
// firstCh and steps through the block while k counts the same elements in the value arrays, so the
// two must advance together and in the order the block write used.
unsigned int Root::pluginDriver(IDirtyFlagHolder* holder, const JVariantArray* oldValues, const JVariantArray& values,
                                const unsigned int* nodeIndex, const unsigned int* firstCh,
                                const unsigned int* lastCh, unsigned int depth, unsigned char setTag,
                                unsigned char sameValue, unsigned short checkOption, const ISetChecker* checker)
{
    // The depth limit also protects cursor, which has room for MMS_MAX_DEPTH levels.
    if (holder == nullptr || nodeIndex == nullptr || firstCh == nullptr || lastCh == nullptr ||
        depth > MMS_MAX_DEPTH)
        return MMS_E_PARAM;
    if (m_pluginSlots == nullptr) return MMS_E_INTERNAL;
    if (m_pluginCount == 0 || m_topCollection == nullptr || depth == 0) return MMS_OK;

    unsigned int cursor[MMS_MAX_DEPTH] = {0};
    for (unsigned int level = 0; level < depth; ++level) cursor[level] = firstCh[level];
    T_FAST_ADDRESS address(nodeIndex, cursor, depth);
    unsigned int collected = 0;
    unsigned int failure = MMS_OK;  // the first failing element's; the others still run
    for (unsigned int k = 0;; ++k) {
        JVariant newValue;
        // The loop ends when the values run out or when the cursor has passed the last element,
        // whichever comes first. With sameValue index 0 is read each time, so only the cursor can
        // end it.
        if (mmsFailed(values.getValue(&newValue, sameValue != 0 ? 0 : k))) break;
        bool pass = true;
        JVariant oldValue;
        JVariant* oldPtr = nullptr;
        // With old values at hand, an element is passed on only if its stored value really
        // changed. Old 5, asked 9, clipped to 7: the plug-ins get 5 and 7. Old 7, asked 9, clipped
        // to 7: skipped, as the stored value equals the old one. Old 5, asked 5: skipped without
        // reading. Without old values each element is passed on, with a null old value.
        if (oldValues != nullptr) {
            pass = false;
            if (!mmsFailed(oldValues->getValue(&oldValue, k)) && oldValue != newValue) {
                JVariant current;
                unsigned int read = m_topCollection->getPrm(&current, nullptr, &address, 0, 0, m_valueMem, nullptr, 0,
                                                            m_setCategoryMem);
                if (!mmsFailed(read) && current != oldValue) {
                    // The stored value replaces the asked one, for the same reason as in the
                    // single write: it may have been clipped or rounded.
                    newValue = current;
                    oldPtr = &oldValue;
                    pass = true;
                }
            }
        }
        if (pass) {
            unsigned int result = m_topCollection->setPrm(nullptr, oldPtr, newValue, &address, 0, setTag, checkOption,
                                                          checker, m_valueMem, holder, 0, m_setCategoryMem,
                                                          m_pluginSlots, &m_orderedNotify, 0);
            if (!mmsFailed(result)) {
                collected |= result;
            } else if (failure == MMS_OK) {
                failure = result;
            }
        }
        if (CommonFunction::incrementVector(cursor, firstCh, lastCh, depth) != 0) break;
    }
    // One failure outweighs the bits collected from the elements that succeeded.
    return (failure != MMS_OK) ? failure : collected;
}

// Runs the plug-ins for a set of changes known only by their marks, not by address or value. It
// searches the marks for one changed parameter after another and writes each stored value again
// onto itself.
unsigned int Root::pluginDriver(IDirtyFlagHolder* holder, unsigned char setTag, void* changes)
{
    if (holder == nullptr || changes == nullptr) return MMS_E_PARAM;
    if (m_pluginSlots == nullptr) return MMS_E_INTERNAL;
    if (m_pluginCount == 0 || m_topCollection == nullptr) return MMS_OK;

    // The marks are handed to the search in the place of a task's dirty memory, with clear set to
    // 1. The caller's marks are used up by this walk.
    unsigned char* marks = static_cast<unsigned char*>(changes);
    unsigned int startNodes[MMS_MAX_DEPTH] = {0};
    unsigned int startCh[MMS_MAX_DEPTH] = {0};
    // Depth 0 starts the first search at the beginning of the tree; later rounds start from the
    // parameter found last.
    unsigned int startDepth = 0;
    unsigned int collected = 0;
    for (;;) {
        unsigned int nodes[MMS_MAX_DEPTH] = {0};
        unsigned int channels[MMS_MAX_DEPTH] = {0};
        unsigned int depth = 0;
        T_FAST_ADDRESS start(startNodes, startCh, startDepth);
        unsigned int found = m_topCollection->getChangedPrmAddr(nodes, channels, &depth, MMS_MAX_DEPTH, &start, 0, 1,
                                                                marks, 0);
        // A failed search ends the loop just like an exhausted one, and the bits collected so far
        // are returned. The depth test comes before the copy below, which indexes the fixed
        // arrays.
        if (mmsFailed(found) || (found & MMS_R_FOUND) == 0 || depth == 0 || depth > MMS_MAX_DEPTH) break;
        // The new starting point is saved before the value is read, so that the continue below
        // still moves the search forward.
        for (unsigned int level = 0; level < depth; ++level) {
            startNodes[level] = nodes[level];
            startCh[level] = channels[level];
        }
        startDepth = depth;

        T_FAST_ADDRESS address(nodes, channels, depth);
        JVariant current;
        if (mmsFailed(m_topCollection->getPrm(&current, nullptr, &address, 0, 0, m_valueMem, nullptr, 0,
                                              m_setCategoryMem)))
            continue;
        // The earlier value is not known here, so the plug-ins receive the current value as both
        // old and new.
        JVariant oldValue(current);
        unsigned int result = m_topCollection->setPrm(nullptr, &oldValue, current, &address, 0, setTag, 0, nullptr,
                                                      m_valueMem, holder, 0, m_setCategoryMem, m_pluginSlots, nullptr,
                                                      0);
        // Only the plug-in and follow-up bits are reported. An element whose write fails adds
        // nothing, and the search goes on with the next one.
        if (!mmsFailed(result) && (result & MMS_R_PLUGIN) != 0) {
            collected |= MMS_R_PLUGIN;
            if ((result & MMS_R_CHANGED) != 0) collected |= MMS_R_FOLLOWUP;
        }
    }
    return collected;
}

unsigned int Root::setDefaultPrms(unsigned char setTag, unsigned char markOwn, unsigned int taskId)
{
    if (!readyWithTop()) return MMS_E_STATUS;
    // One holder covers the whole tree, so the task id and markOwn apply to each default written
    // below the top collection.
    DirtyFlagHolder holder(&m_taskList, 0u, markOwn, taskId);
    return m_topCollection->setDefaultPrms(m_valueMem, &m_stringPool, 0, setTag, &holder, 0, m_setCategoryMem,
                                           m_tagInfo.getTagInfoPointer());
}

unsigned int Root::checkPrmFast(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                unsigned short checkOption)
{
    if (nodeIndex == nullptr || depth == 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    if (value == nullptr) return MMS_E_PARAM;
    // The caller's value comes back unchanged; the check works on a copy.
    JVariant work(*value);
    // No channel indices are given: the check is made for the parameter, not for one of its
    // channels.
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_topCollection->checkPrm(&work, &address, 0, checkOption);
}

unsigned int Root::checkPrm(JVariant* value, const char* address, unsigned int length, unsigned short checkOption)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    // Converted without a channel count, as a check has no channels to compare with the depth of
    // the address. This is why the macro is not used here.
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return checkPrmFast(value, nodes, depth, checkOption);
}

// ---------------------------------------------------------------------------
// Reads

unsigned int Root::getPrmResolving(JVariant* value, unsigned char* setTag, const T_FAST_ADDRESS& address,
                                   unsigned char clearDirty, unsigned int taskId)
{
    unsigned char* area = m_taskList.getTaskDirtyMem(taskId);
    // A task without dirty memory has no flags to clear, so the request is dropped and the read
    // itself still succeeds.
    const unsigned char clear = area != nullptr ? clearDirty : 0;
    // The inline part found no path for the address.
    const ElementPathCache::Entry* path =
        (m_shapeStamp == 0 || m_valueMem == nullptr || address.depth > kMaxAddressDepth) ? nullptr
                                                                                         : resolveElementPath(address);
    // A path is not tried when the shape stamp is 0, the value memory is missing or the address is
    // too deep, and resolving it can fail as well. In all these cases the read descends from the
    // top collection instead.
    if (path != nullptr) {
        return Collection::getPrmOnPath(*path, value, setTag, clear, m_valueMem, area, m_setCategoryMem);
    }
    return m_topCollection->getPrm(value, setTag, &address, 0, clear, m_valueMem, area, 0, m_setCategoryMem);
}

unsigned int Root::getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int capacity,
                                   const unsigned int* nodeIndex, const unsigned int* firstCh,
                                   const unsigned int* lastCh, unsigned int depth, unsigned char clearDirty,
                                   unsigned int taskId)
{
    if (values == nullptr) return MMS_E_PARAM;
    if (nodeIndex == nullptr || firstCh == nullptr || lastCh == nullptr || depth == 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned int count = 0;
    unsigned int result = getChannelArrayNum(&count, firstCh, lastCh, depth);
    if (mmsFailed(result)) return result;
    // The array must have exactly one element for each addressed channel. A capacity of 0 means
    // the caller states none; any other value has to equal the count, so a larger one is refused
    // too.
    if (values->getLength() != count || (capacity != 0 && capacity != count)) return MMS_E_PARAM;
    unsigned int type = 0;
    result = getPrmTypeFast(&type, nodeIndex, depth);
    if (mmsFailed(result)) return result;
    // Checked once for the whole block before reading, since all its elements belong to one
    // parameter and share its type.
    if (!arrayFitsType(values->getType(), values->getSize(), type)) return MMS_E_PARAM;
    unsigned char* area = m_taskList.getTaskDirtyMem(taskId);
    T_FAST_ADDRESS address(nodeIndex, firstCh, depth);
    unsigned int position = 0;
    return m_topCollection->getPrmArray(&position, values, setTags, &address, lastCh, 0,
                                        area != nullptr ? clearDirty : 0, m_valueMem, area, 0, m_setCategoryMem);
}

unsigned int Root::getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int capacity,
                               const char* address, unsigned int length, const unsigned int* firstCh,
                               const unsigned int* lastCh, unsigned int chCount, unsigned char clearDirty,
                               unsigned int taskId)
{
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    return getPrmArrayFast(values, setTags, capacity, nodes, firstCh, lastCh, depth, clearDirty, taskId);
}

// ---------------------------------------------------------------------------
// Change queries and searches

unsigned int Root::isChangedFast(unsigned char* changed, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                 unsigned int depth, unsigned char clear, unsigned int taskId)
{
    // Null arrays are accepted at depth 0, where there is no level to index; the query then
    // concerns the top collection.
    if ((nodeIndex == nullptr || chIndex == nullptr) && depth > 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned char* area = m_taskList.getTaskDirtyMem(taskId);
    // Unlike a read, a change query has no answer without the task's dirty memory, so a missing
    // area is an error here.
    if (area == nullptr || changed == nullptr) return MMS_E_PARAM;
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    return m_topCollection->isChanged(changed, &address, 0, clear, area, 0);
}

unsigned int Root::isChanged(unsigned char* changed, const char* address, unsigned int length,
                             const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                             unsigned int taskId)
{
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    return isChangedFast(changed, nodes, chIndex, depth, clear, taskId);
}

unsigned int Root::isImportedFast(unsigned char* imported, const unsigned int* nodeIndex,
                                  const unsigned int* chIndex, unsigned int depth, unsigned char clear,
                                  unsigned int taskId)
{
    if ((nodeIndex == nullptr || chIndex == nullptr) && depth > 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned char* searcher = m_taskList.getTaskImportSearcherMem(taskId);
    unsigned char* flags = m_taskList.getTaskImportFlagMem(taskId);
    // Import state lives in two areas per task, a searcher and the flags. Both are needed, even if
    // the caller does not want anything cleared.
    if (searcher == nullptr || flags == nullptr || imported == nullptr) return MMS_E_PARAM;
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    return m_topCollection->isImported(imported, &address, 0, clear, searcher, flags, 0);
}

unsigned int Root::isImported(unsigned char* imported, const char* address, unsigned int length,
                              const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                              unsigned int taskId)
{
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    return isImportedFast(imported, nodes, chIndex, depth, clear, taskId);
}

unsigned int Root::getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut,
                                         unsigned int capacity, const unsigned int* startNode,
                                         const unsigned int* startCh, unsigned int startDepth, unsigned char clear,
                                         unsigned int taskId)
{
    if (nodeOut == nullptr || chOut == nullptr || depthOut == nullptr) return MMS_E_PARAM;
    // A search from the beginning has startDepth 0 and may pass null for both start arrays.
    if ((startNode == nullptr || startCh == nullptr) && startDepth > 0) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned char* area = m_taskList.getTaskDirtyMem(taskId);
    if (area == nullptr) return MMS_E_PARAM;
    T_FAST_ADDRESS start(startNode, startCh, startDepth);
    unsigned int result =
        m_topCollection->getChangedPrmAddr(nodeOut, chOut, depthOut, capacity, &start, 0, clear, area, 0);
    return foundOrNotFound(result);
}

unsigned int Root::getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut,
                                     unsigned int capacity, const char* address, unsigned int length,
                                     const unsigned int* startCh, unsigned int chCount, unsigned char clear,
                                     unsigned int taskId, unsigned char withRoot)
{
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    unsigned int found[MMS_MAX_DEPTH] = {0};
    // The node indices go into the local array first, so a larger capacity is cut to its size. A
    // smaller one is kept, because it also limits what is written to the caller's chOut.
    unsigned int room = capacity < MMS_MAX_DEPTH ? capacity : MMS_MAX_DEPTH;
    unsigned int result = getChangedPrmAddrFast(found, chOut, depthOut, room, nodes, startCh, depth, clear, taskId);
    // Not found leaves here as well. Past this line depthOut is known to be non-null, as the fast
    // form refuses null, and it holds the depth of a found address.
    if (mmsFailed(result)) return result;
    return cnvFastToStrAddr(out, size, found, *depthOut, withRoot);
}

unsigned int Root::getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity,
                                       const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                       unsigned char clear, unsigned int taskId)
{
    // chIndex may be null, unlike the other arrays: the caller then gives no channels to start
    // from.
    if (chOut == nullptr || depthOut == nullptr || nodeIndex == nullptr) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned char* area = m_taskList.getTaskDirtyMem(taskId);
    if (area == nullptr) return MMS_E_PARAM;
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    unsigned int result = m_topCollection->getChangedPrmCh(chOut, depthOut, capacity, &address, 0, clear, area, 0);
    return foundOrNotFound(result);
}

unsigned int Root::getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity,
                                   const char* address, unsigned int length, const unsigned int* chIndex,
                                   unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    if (address == nullptr) return MMS_E_PARAM;
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    // The channel count is compared with the depth only when channels are given. That is why the
    // address is converted without a count above, instead of through the macro.
    if (chIndex != nullptr && chCount != depth) return MMS_E_PARAM;
    return getChangedPrmChFast(chOut, depthOut, capacity, nodes, chIndex, depth, clear, taskId);
}

unsigned int Root::getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut,
                                                 unsigned int capacity, const unsigned int* startNode,
                                                 const unsigned int* startCh, unsigned int startDepth,
                                                 unsigned char clear, unsigned int taskId)
{
    if (nodeOut == nullptr || chOut == nullptr || depthOut == nullptr) return MMS_E_PARAM;
    if ((startNode == nullptr || startCh == nullptr) && startDepth > 0) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned char* searcher = m_taskList.getTaskImportSearcherMem(taskId);
    unsigned char* flags = m_taskList.getTaskImportFlagMem(taskId);
    // The same two task areas as in isImportedFast are required; the search cannot run with only
    // one of them.
    if (searcher == nullptr || flags == nullptr) return MMS_E_PARAM;
    T_FAST_ADDRESS start(startNode, startCh, startDepth);
    unsigned int result = m_topCollection->getImportedCollectionAddr(nodeOut, chOut, depthOut, capacity, &start, 0,
                                                                     clear, searcher, flags, 0);
    return foundOrNotFound(result);
}

unsigned int Root::getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut,
                                             unsigned int* depthOut, unsigned int capacity, const char* address,
                                             unsigned int length, const unsigned int* startCh,
                                             unsigned int chCount, unsigned char clear, unsigned int taskId,
                                             unsigned char withRoot)
{
    MMS_NODES_OR_RETURN(nodes, depth, address, length, chCount);
    unsigned int found[MMS_MAX_DEPTH] = {0};
    // Same limit as in getChangedPrmAddr: the local array bounds the nodes, the caller's capacity
    // bounds the channels.
    unsigned int room = capacity < MMS_MAX_DEPTH ? capacity : MMS_MAX_DEPTH;
    unsigned int result = getImportedCollectionAddrFast(found, chOut, depthOut, room, nodes, startCh, depth, clear, taskId);
    if (mmsFailed(result)) return result;
    return cnvFastToStrAddr(out, size, found, *depthOut, withRoot);
}

#undef MMS_NODES_OR_RETURN

}  // namespace MMS
