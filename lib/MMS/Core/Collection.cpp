// Collection node: construction, building the tree, layout of the root's
// areas, tag block and sharing.
#include "MMS/Core/Collection.h"

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/SharedRootInfo.h"
#include "MMS/Core/StringConverter.h"

namespace MMS {

namespace {

// a + b into *sum; false when it passes 32 bits.
bool addChecked(unsigned int* sum, unsigned int a, unsigned int b)
{
    // The sum is formed in 64 bits, so a carry shows up instead of wrapping. On failure *sum keeps
    // its old value, and it may be the same variable as a, as the layout uses it.
    const unsigned long long total = static_cast<unsigned long long>(a) + b;
    if (total > 0xFFFFFFFFull) {
        return false;
    }
    *sum = static_cast<unsigned int>(total);
    return true;
}

bool mulChecked(unsigned int* product, unsigned int a, unsigned int b)
{
    // Two 32-bit factors fit in 64 bits. With 65535 elements a stride of 65537 gives 4294967295
    // and still fits, while 65538 is refused.
    const unsigned long long total = static_cast<unsigned long long>(a) * b;
    if (total > 0xFFFFFFFFull) {
        return false;
    }
    *product = static_cast<unsigned int>(total);
    return true;
}

}  // namespace

Collection::Collection(unsigned int* result, const char* name, unsigned int arraySize) : m_ArraySize(arraySize)
{
    *result = MMS_E_INTERNAL;
    // All address records and the name are cleared before the first check that can return early,
    // so a rejected node still holds defined values when it is destroyed. The real offsets come
    // later, from setMemAddrInfo and getCollNodeNum.
    const T_ADDR_INFO zero = {0, 0};
    m_ParamMemAddr = zero;
    m_SerNumMemAddr = zero;
    m_DirtyFlagMemAddr = zero;
    m_ImportFlagMemAddr = zero;
    m_TagInfoMemAddr = zero;
    m_CollNodeMemAddr = zero;
    m_ScalarInfoMemAddr = zero;
    mmsMemset(m_Name, 0, sizeof(m_Name));
    if (StringConverter::nodeNameCopy(m_Name, name) != MMS_OK) {
        return;
    }
    // Zero elements would make every per-array total zero, so the size is checked here once. The
    // layout and the channel checks then rely on it.
    if (arraySize == 0 || arraySize > kMaxArraySize) {
        return;
    }
    *result = MMS_OK;
}

// Works recursively: releasing a child collection runs its own destructor, which releases the next
// level. Entries still in the lists at this point are released here, so a caller that has released
// children itself must clear the lists first.
Collection::~Collection()
{
    const unsigned int prms = m_PrmList.getNum();
    for (unsigned int i = 0; i < prms; ++i) {
        Parameter* prm = getPrmItem(i);
        if (prm != nullptr) {
            prm->release();
        }
    }
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        Collection* coll = getCollItem(i);
        if (coll != nullptr) {
            coll->release();
        }
    }
}

unsigned int Collection::release()
{
    // No member may be touched after this. It suits nodes allocated one by one; nodes inside a
    // node pool are emptied with releaseItems instead, which does not delete them.
    delete this;
    return MMS_OK;
}

unsigned int Collection::release(SharedMemWrapper* wrapper)
{
    // Children go first, each freeing its own entry arrays and then itself. Until the clear below,
    // the list holds pointers to nodes that are already gone.
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        Collection* coll = getCollItem(i);
        if (coll != nullptr) {
            coll->release(wrapper);
        }
    }
    m_CollList.clear(wrapper);
    // The parameters go with the destructor; their list array first.
    const unsigned int prms = m_PrmList.getNum();
    // The parameters are released in this loop, and the list is cleared before the delete so that
    // the destructor does not meet the same pointers again.
    for (unsigned int i = 0; i < prms; ++i) {
        Parameter* prm = getPrmItem(i);
        if (prm != nullptr) {
            prm->release();
        }
    }
    m_PrmList.clear(wrapper);
    delete this;
    return MMS_OK;
}

// Goes through the same tree as release(wrapper) but deletes no node, neither the children nor
// this one.
unsigned int Collection::releaseItems(SharedMemWrapper* wrapper)
{
    const unsigned int prms = m_PrmList.getNum();
    for (unsigned int i = 0; i < prms; ++i) {
        Parameter* prm = getPrmItem(i);
        if (prm != nullptr) {
            prm->releaseItems(wrapper);
        }
    }
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        Collection* coll = getCollItem(i);
        if (coll != nullptr) {
            coll->releaseItems(wrapper);
        }
    }
    // The own arrays are cleared last because the loops above need them to reach the children.
    m_PrmList.clear(wrapper);
    m_CollList.clear(wrapper);
    return MMS_OK;
}

// ---- Building ----------------------------------------------------------

unsigned int Collection::addChild(unsigned int* index, SharedMemWrapper* wrapper, void* child, bool collection,
                                  const T_FAST_ADDRESS* address, unsigned int depth)
{
    // Follows the address down to the node that will be the parent. A null address means this node
    // itself, and an address with two levels left takes two steps. The loop ends on equality, so
    // depth must not start beyond address->depth.
    Collection* node = this;
    for (;;) {
        // Tested before the end of the address, so a node lying at kMaxAddressDepth itself cannot
        // receive children. This bounds how deep a tree built here can get.
        if (depth >= kMaxAddressDepth) {
            return MMS_E_RANGE;
        }
        if (address == nullptr || depth == address->depth) {
            break;
        }
        Collection* next = nullptr;
        const unsigned int found = node->childCollection(&next, address, depth);
        if (mmsFailed(found)) {
            return found;
        }
        node = next;
        ++depth;
    }

    if (index == nullptr || child == nullptr) {
        return MMS_E_PARAM;
    }
    // The child arrives as an untyped pointer, so the collection flag alone decides how it is
    // read. It has to match the real type, which addCollection and addPrm ensure.
    const char* name = collection ? static_cast<Collection*>(child)->getName()
                                  : static_cast<Parameter*>(child)->getName();
    // Parameters and collections of one parent share a single set of names, because the check
    // searches both lists.
    const unsigned int duplicate = node->duplicateNodeNameCheck(name);
    if (mmsFailed(duplicate)) {
        return duplicate;
    }
    // Node indices count the parameters first, then the collections. With 2 parameters, a first
    // collection gets index 2; a parameter added afterwards takes index 2 and moves that
    // collection to 3. Indices returned for collections therefore hold only until the next
    // parameter is added to the same parent.
    NodeItemList& list = collection ? node->m_CollList : node->m_PrmList;
    // From here on the child is released together with its parent. When an earlier check refuses
    // it, it was never attached and stays with the caller.
    const unsigned int appended = list.append(wrapper, child);
    if (mmsFailed(appended)) {
        return appended;
    }
    *index = collection ? node->m_PrmList.getNum() + node->m_CollList.getNum() - 1 : node->m_PrmList.getNum() - 1;
    return MMS_OK;
}

unsigned int Collection::addCollection(unsigned int* index, SharedMemWrapper* wrapper, Collection* child,
                                       const T_FAST_ADDRESS* address, unsigned int depth)
{
    return addChild(index, wrapper, child, true, address, depth);
}

unsigned int Collection::addPrm(unsigned int* index, SharedMemWrapper* wrapper, Parameter* prm,
                                const T_FAST_ADDRESS* address, unsigned int depth)
{
    return addChild(index, wrapper, prm, false, address, depth);
}

unsigned int Collection::delCollection(const T_FAST_ADDRESS*, unsigned int) { return MMS_E_NOTSUPPORT; }

unsigned int Collection::delPrm(const T_FAST_ADDRESS*, unsigned int) { return MMS_E_NOTSUPPORT; }

unsigned int Collection::searchedChildNode(unsigned int* kind, unsigned int* position, const char* name,
                                           unsigned int length) const
{
    if (kind == nullptr || position == nullptr || name == nullptr) {
        return MMS_E_PARAM;
    }
    // The name field has 24 bytes including the terminator, so a length of 0 or above 23 cannot
    // match a child. It counts as not found, not as a bad argument.
    if (length == 0 || length >= kNameSize) {
        return MMS_E_NOTFOUND;
    }
    const unsigned int prms = m_PrmList.getNum();
    for (unsigned int i = 0; i < prms; ++i) {
        const Parameter* prm = getPrmItem(i);
        if (prm == nullptr) {
            continue;
        }
        const char* own = prm->getName();
        // Lengths are compared before the bytes, so a prefix does not match: "Gain" does not find
        // "GainMax". The searched name needs no terminator and may be a piece of a longer text.
        if (mmsStrnlen(own, kNameSize) == length && mmsMemcmp(own, name, length) == 0) {
            *kind = kKindParameter;
            *position = i;
            return MMS_OK;
        }
    }
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        const Collection* coll = getCollItem(i);
        if (coll == nullptr) {
            continue;
        }
        const char* own = coll->getName();
        if (mmsStrnlen(own, kNameSize) == length && mmsMemcmp(own, name, length) == 0) {
            *kind = kKindCollection;
            *position = i;
            return MMS_OK;
        }
    }
    return MMS_E_NOTFOUND;
}

unsigned int Collection::duplicateNodeNameCheck(const char* name) const
{
    if (name == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int kind = 0;
    unsigned int position = 0;
    // The search result is turned round: a hit becomes the error MMS_E_EXIST, not found becomes
    // success, and other failures pass through unchanged.
    const unsigned int found = searchedChildNode(&kind, &position, name, mmsStrnlen(name, kNameSize));
    if (found == MMS_OK) {
        return MMS_E_EXIST;
    }
    if (found == MMS_E_NOTFOUND) {
        return MMS_OK;
    }
    return found;
}

// The pointer returned refers to the name inside the child, so it is valid only as long as that
// node. Any kind other than kKindParameter is looked up as a collection.
unsigned int Collection::childName(const char** name, unsigned int kind, unsigned int position) const
{
    if (kind == kKindParameter) {
        const Parameter* prm = getPrmItem(position);
        if (prm == nullptr) {
            return MMS_E_INTERNAL;
        }
        *name = prm->getName();
        return MMS_OK;
    }
    const Collection* coll = getCollItem(position);
    if (coll == nullptr) {
        return MMS_E_INTERNAL;
    }
    *name = coll->getName();
    return MMS_OK;
}

// ---- Layout ------------------------------------------------------------

unsigned int Collection::setMemAddrInfo(unsigned int* valueTotal, unsigned int* dirtyTotal,
                                        unsigned int* importTotal, unsigned int* serNumTotal,
                                        unsigned int* tagTotal, unsigned int* scalarTotal, unsigned int valueOffset,
                                        unsigned int dirtyOffset, unsigned int importOffset,
                                        unsigned int serNumOffset, unsigned int tagOffset, unsigned int scalarOffset)
{
    if (valueTotal == nullptr || dirtyTotal == nullptr || importTotal == nullptr || serNumTotal == nullptr ||
        tagTotal == nullptr || scalarTotal == nullptr) {
        return MMS_E_PARAM;
    }
    // Running totals of one element: own summary dirty bit, own import
    // flag, own tag and the node itself come first.
    unsigned int value = 0;
    // These totals describe one element, and the array size is applied only at the end. Starting
    // dirty and import at 1 puts the element's own bit at relative position 0, ahead of those of
    // its children.
    unsigned int dirty = 1;
    unsigned int import = 1;
    unsigned int serNum = 0;
    unsigned int tag = kCollTagSize;
    unsigned int scalar = 1;
    unsigned int bitPosition = 0;

    const unsigned int prms = m_PrmList.getNum();
    for (unsigned int i = 0; i < prms; ++i) {
        Parameter* prm = getPrmItem(i);
        if (prm == nullptr) {
            return MMS_E_INTERNAL;
        }
        // Parameters advance the running totals directly. bitPosition is carried from one to the
        // next, so the order of the list is part of the layout.
        const unsigned int placed = prm->setMemAddrInfo(&value, &dirty, &serNum, &tag, &scalar, &bitPosition);
        if (mmsFailed(placed)) {
            return placed;
        }
    }
    // A byte that the parameters have only partly filled is not yet in value. Counting it here,
    // before the children are placed, keeps the first child collection from starting inside it.
    if (bitPosition != 0) {
        if (!addChecked(&value, value, 1)) {
            return MMS_E_PARAM;
        }
        bitPosition = 0;
    }

    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        Collection* coll = getCollItem(i);
        if (coll == nullptr) {
            return MMS_E_INTERNAL;
        }
        unsigned int cValue = 0, cDirty = 0, cImport = 0, cSerNum = 0, cTag = 0, cScalar = 0;
        // The current totals are the child's offsets inside this element, and its own totals then
        // move them on. If value stands at 10 and the first child returns 24, that child lies at
        // offset 10 and the next at 34.
        const unsigned int laid =
            coll->setMemAddrInfo(&cValue, &cDirty, &cImport, &cSerNum, &cTag, &cScalar, value, dirty, import, serNum,
                                 tag, scalar);
        if (mmsFailed(laid)) {
            return laid;
        }
        if (!addChecked(&value, value, cValue) || !addChecked(&dirty, dirty, cDirty) ||
            !addChecked(&import, import, cImport) || !addChecked(&serNum, serNum, cSerNum) ||
            !addChecked(&tag, tag, cTag) || !addChecked(&scalar, scalar, cScalar)) {
            return MMS_E_PARAM;
        }
    }

    unsigned int outValue = 0, outDirty = 0, outImport = 0, outSerNum = 0;
    // Every element has its own values, flags and parameter indices, so these four are multiplied:
    // a dirty stride of 10 with 3 elements reports 30. Tags and scalar numbers describe the nodes,
    // not the elements, and are passed up once.
    if (!mulChecked(&outValue, value, m_ArraySize) || !mulChecked(&outDirty, dirty, m_ArraySize) ||
        !mulChecked(&outImport, import, m_ArraySize) || !mulChecked(&outSerNum, serNum, m_ArraySize)) {
        return MMS_E_PARAM;
    }
    // The node's own records are written only after all checks have passed. Children may already
    // hold new offsets when a later step fails, so a failed layout leaves the subtree partly
    // updated.
    m_ParamMemAddr.offset = valueOffset;
    m_ParamMemAddr.stride = value;
    m_DirtyFlagMemAddr.offset = dirtyOffset;
    m_DirtyFlagMemAddr.stride = dirty;
    m_ImportFlagMemAddr.offset = importOffset;
    m_ImportFlagMemAddr.stride = import;
    m_SerNumMemAddr.offset = serNumOffset;
    m_SerNumMemAddr.stride = serNum;
    m_ScalarInfoMemAddr.offset = scalarOffset;
    m_ScalarInfoMemAddr.stride = scalar;
    m_TagInfoMemAddr.offset = tagOffset;
    m_TagInfoMemAddr.stride = tag;

    *valueTotal = outValue;
    *dirtyTotal = outDirty;
    *importTotal = outImport;
    *serNumTotal = outSerNum;
    *tagTotal = tag;
    *scalarTotal = scalar;
    return MMS_OK;
}

unsigned int Collection::getDepth() const
{
    // A collection without child collections has depth 1, and parameters add no level. A root
    // holding A, which holds B, gives 3.
    unsigned int deepest = 0;
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        const Collection* coll = getCollItem(i);
        if (coll != nullptr) {
            const unsigned int depth = coll->getDepth();
            if (depth > deepest) {
                deepest = depth;
            }
        }
    }
    return deepest + 1;
}

unsigned int Collection::getCollNodeNum(unsigned int* collections, unsigned int* parameters, unsigned int ordinal,
                                        unsigned int prmOffset, unsigned char number)
{
    (void)prmOffset;
    if (collections == nullptr || parameters == nullptr) {
        return MMS_E_PARAM;
    }
    // Starts at 1 for this collection, which also makes 1 the ordinal of its first child relative
    // to it.
    unsigned int colls = 1;
    unsigned int prms = m_PrmList.getNum();
    const unsigned int children = m_CollList.getNum();
    for (unsigned int i = 0; i < children; ++i) {
        Collection* coll = getCollItem(i);
        if (coll == nullptr) {
            return MMS_E_INTERNAL;
        }
        unsigned int childColls = 0;
        unsigned int childPrms = 0;
        // The child's ordinal is its pre-order position in this subtree.
        const unsigned int counted = coll->getCollNodeNum(&childColls, &childPrms, colls, 0, number);
        if (mmsFailed(counted)) {
            return counted;
        }
        colls += childColls;
        prms += childPrms;
    }
    // Ordinals are relative to the parent and add up along a path. If the root holds A and B, and
    // A holds A1, then A gets 1, A1 gets 1 and B gets 3, so A1 is number 2 from the root. Without
    // the flag the tree is only counted.
    if (number != 0) {
        m_CollNodeMemAddr.offset = ordinal;
        m_CollNodeMemAddr.stride = 1;
    }
    *collections = colls;
    *parameters = prms;
    return MMS_OK;
}

unsigned int Collection::setImportTags(unsigned char* tagArea, unsigned int depth)
{
    if (tagArea == nullptr) {
        return MMS_E_INTERNAL;
    }
    // Tag offsets are relative to the parent's block. At depth 0 the area already begins with this
    // collection's block, so no offset is added.
    unsigned char* block = (depth == 0) ? tagArea : tagArea + m_TagInfoMemAddr.offset;
    return setCollectionTagInfo(block);
}

unsigned int Collection::setCollectionTagInfo(unsigned char* block)
{
    if (block == nullptr) {
        return MMS_E_INTERNAL;
    }
    const unsigned int prms = m_PrmList.getNum();
    const unsigned int prmTagBytes = kPrmTagSize * prms;
    // Needs setMemAddrInfo to have run: with a stride still at 0 the unsigned subtraction would
    // wrap. For 2 parameters and a child collection with 1 parameter the stride is 48 + 64 + 80 =
    // 192, which leaves 80 bytes for the child.
    const unsigned int childBytes = m_TagInfoMemAddr.stride - prmTagBytes - kCollTagSize;
    unsigned int result = CollectionTagInfo::appendCollectionTag(block, m_Name, prmTagBytes, childBytes,
                                                                 m_ParamMemAddr.offset, m_ParamMemAddr.stride,
                                                                 m_ArraySize);
    if (mmsFailed(result)) {
        return result;
    }
    for (unsigned int i = 0; i < prms; ++i) {
        const Parameter* prm = getPrmItem(i);
        if (prm == nullptr) {
            return MMS_E_INTERNAL;
        }
        result = prm->setImportTags(block);
        if (mmsFailed(result)) {
            return result;
        }
    }
    const unsigned int colls = m_CollList.getNum();
    for (unsigned int i = 0; i < colls; ++i) {
        Collection* coll = getCollItem(i);
        if (coll == nullptr) {
            return MMS_E_INTERNAL;
        }
        // The 1 stands for any level below the top. It makes the child add its own offset to this
        // block, however deep it really lies.
        result = coll->setImportTags(block, 1);
        if (mmsFailed(result)) {
            return result;
        }
    }
    return MMS_OK;
}

unsigned int Collection::shareRoot(sharedRootInfo* info, const T_FAST_ADDRESS* address, unsigned int depth)
{
    if (info == nullptr) {
        return MMS_E_PARAM;
    }
    // At depth 0 this is the top and nothing needs moving. Below it, this node was named by level
    // depth - 1 of the address, so its channel is read from that level.
    if (depth > 0) {
        if (address == nullptr || address->chIndex == nullptr) {
            return MMS_E_PARAM;
        }
        const unsigned int channel = address->chIndex[depth - 1];
        if (channel >= m_ArraySize) {
            return MMS_E_PARAM;
        }
        // Overwritten on each level, so the collection where the address ends remains as the top
        // of the shared tree.
        info->nodeList = reinterpret_cast<unsigned char*>(this);
        if (info->tagInfo != nullptr) {
            info->tagInfo += m_TagInfoMemAddr.offset;
        }
        // The relative ordinals from getCollNodeNum add up level by level to the entry of this
        // collection. Null pointers in the description are left null throughout.
        if (info->pluginOption != nullptr) {
            info->pluginOption += m_CollNodeMemAddr.offset;
        }
        if (info->prmMemory != nullptr) {
            info->prmMemory += CommonFunction::offsetCalculation(m_ParamMemAddr, channel);
        }
        if (info->setTagMemory != nullptr) {
            info->setTagMemory += CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, channel);
        }
    }
    if (address == nullptr || depth == address->depth) {
        if (depth > 0) {
            info->prmMemory = nullptr;
            info->setTagMemory = nullptr;
            info->taskListOrigin = nullptr;
            // The sizes are strides, not array totals, because the shared root covers a single
            // element. The set-tag memory takes the dirty stride since it has one byte for each
            // dirty bit.
            info->tagInfoSize = m_TagInfoMemAddr.stride;
            info->prmMemorySize = m_ParamMemAddr.stride;
            info->setTagMemorySize = m_DirtyFlagMemAddr.stride;
            info->dirtySize = mmsLinkDirtyMemorySize(m_DirtyFlagMemAddr.stride);
        }
        return MMS_OK;
    }
    // Comes after the end test, so an address may end exactly at kMaxAddressDepth, but the walk
    // never reads a level beyond it.
    if (depth >= kMaxAddressDepth) {
        return MMS_E_INTERNAL;
    }
    Collection* child = nullptr;
    // By now info has already been moved to this level. After a failure it describes no complete
    // node, and the caller has to start again from a fresh description.
    const unsigned int found = childCollection(&child, address, depth);
    if (mmsFailed(found)) {
        return found;
    }
    return child->shareRoot(info, address, depth + 1);
}

}  // namespace MMS
