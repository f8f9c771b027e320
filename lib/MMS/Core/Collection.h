// Inner node of a parameter tree: a named array of identical elements that
// holds parameters and child collections. The values, flags and tags of a
// root live in flat areas of the root; a collection only records where its
// part of each area lies relative to the element of its parent, and walks
// the tree for every operation (addresses, queries, plug-ins, values,
// change searches, export, import and defaults).
//
// The node is a plain record without virtual operations: it is built on the
// stack and copied byte for byte into the root's node pool while it has no
// children, and tree memory refers to nodes by offsets only.
#ifndef MMS_CORE_COLLECTION_H
#define MMS_CORE_COLLECTION_H

#include <cstddef>
#include <new>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/ElementPathCache.h"
#include "MMS/Core/FastAddress.h"
#include "MMS/Core/LinkPlugin.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/NodeItemList.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/PrmAttrib.h"
#include "MMS/Core/SetOrderNotifyWrapper.h"
#include "MMS/Core/TaskItemList.h"
#include "jlib/JVariant.h"

namespace MMS {

class Parameter;
class StringMemoryFactory;
class SharedMemWrapper;
class ISetChecker;
class IDirtyFlagHolder;
class SetOrderNotifyWrapper;
struct sharedRootInfo;
struct T_PARAMETER_TAG;

class Collection : public MmsHeapObject {
public:
    // Node kinds reported by searchedChildNode.
    static constexpr unsigned int kKindParameter = 0;
    static constexpr unsigned int kKindCollection = 1;
    // Node categories reported by getNodeCategory.
    static constexpr unsigned char kCategoryCollection = 0;
    static constexpr unsigned char kCategoryParameter = 1;
    // Bytes of a collection tag and of a parameter tag in the tag area.
    static constexpr unsigned int kCollTagSize = 48;
    static constexpr unsigned int kPrmTagSize = 32;
    static constexpr unsigned int kNameSize = 24;
    static constexpr unsigned int kMaxArraySize = 65535;

    // *result = 0 when the name has 1 to 23 characters and the array size is
    // 1 to 65535, else 0x80000001. The result pointer is mandatory.
    Collection(unsigned int* result, const char* name, unsigned int arraySize);
    // Releases every parameter child, then every collection child.
    ~Collection();

    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    // Destroys the collection (and its subtree) and gives its memory back
    // to the MMS heap.
    unsigned int release();
    // As release(), and frees the entry arrays of the subtree through the
    // wrapper on the way (a tree whose nodes came from the MMS heap).
    unsigned int release(SharedMemWrapper* wrapper);


    // Frees the entry arrays of the whole subtree (nodes in a node pool).
    unsigned int releaseItems(SharedMemWrapper* wrapper);

    // ---- Plain accessors ------------------------------------------------
    const char* getName() const { return m_Name; }
    unsigned int getArraySize() const { return m_ArraySize; }
    unsigned int getPrmCount() const { return m_PrmList.getNum(); }
    unsigned int getCollCount() const { return m_CollList.getNum(); }
    Parameter* getPrmItem(unsigned int position) const;
    Collection* getCollItem(unsigned int position) const;
    const T_ADDR_INFO& getParamMemAddr() const { return m_ParamMemAddr; }
    const T_ADDR_INFO& getSerNumMemAddr() const { return m_SerNumMemAddr; }
    const T_ADDR_INFO& getDirtyFlagMemAddr() const { return m_DirtyFlagMemAddr; }
    const T_ADDR_INFO& getImportFlagMemAddr() const { return m_ImportFlagMemAddr; }
    const T_ADDR_INFO& getTagInfoMemAddr() const { return m_TagInfoMemAddr; }
    const T_ADDR_INFO& getCollNodeMemAddr() const { return m_CollNodeMemAddr; }
    const T_ADDR_INFO& getScalarInfoMemAddr() const { return m_ScalarInfoMemAddr; }

    // ---- Building the tree (root build phase) ---------------------------
    unsigned int addCollection(unsigned int* index, SharedMemWrapper* wrapper, Collection* child,
                               const T_FAST_ADDRESS* address, unsigned int depth);
    unsigned int addPrm(unsigned int* index, SharedMemWrapper* wrapper, Parameter* prm,
                        const T_FAST_ADDRESS* address, unsigned int depth);
    // Nodes are never removed: always 0x8000000A.
    unsigned int delCollection(const T_FAST_ADDRESS* address, unsigned int depth);
    unsigned int delPrm(const T_FAST_ADDRESS* address, unsigned int depth);

    // Child by node index: kind 0 parameter / 1 collection, position in its list.
    unsigned int searchedChildNode(unsigned int* kind, unsigned int* position, unsigned int nodeIndex) const;
    // Child by exact name of `length` characters (parameters first).
    unsigned int searchedChildNode(unsigned int* kind, unsigned int* position, const char* name,
                                   unsigned int length) const;
    // 0x80000009 when a child bears the name, 0 when none does.
    unsigned int duplicateNodeNameCheck(const char* name) const;

    // ---- Layout (root memory builder) ----------------------------------
    // Lays out the subtree at the given offsets (relative to the parent's
    // element) and returns this collection's totals for its parent: value
    // bytes, dirty bits, import bits and parameter indices times the array
    // size; tag bytes and node count once.
    unsigned int setMemAddrInfo(unsigned int* valueTotal, unsigned int* dirtyTotal, unsigned int* importTotal,
                                unsigned int* serNumTotal, unsigned int* tagTotal, unsigned int* scalarTotal,
                                unsigned int valueOffset, unsigned int dirtyOffset, unsigned int importOffset,
                                unsigned int serNumOffset, unsigned int tagOffset, unsigned int scalarOffset);
    // 1 + the deepest child collection.
    unsigned int getDepth() const;
    // Counts the collection and parameter nodes of the subtree; with the
    // number flag stores the pre-order ordinals (relative to the parent).
    unsigned int getCollNodeNum(unsigned int* collections, unsigned int* parameters, unsigned int ordinal,
                                unsigned int prmOffset, unsigned char number);
    // Writes the tag block of the subtree into the root's tag area.
    unsigned int setImportTags(unsigned char* tagArea, unsigned int depth);
    unsigned int setCollectionTagInfo(unsigned char* block);
    // Narrows a root description to the collection element at the address.
    unsigned int shareRoot(sharedRootInfo* info, const T_FAST_ADDRESS* address, unsigned int depth);

    // ---- Addresses ------------------------------------------------------
    unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                  const char* text, unsigned int length) const;
    unsigned int stringAddressReader(unsigned int* kind, unsigned int* position, const char** rest,
                                     unsigned int* restLength, const char* text, unsigned int length) const;
    unsigned int cnvFastToStrAddr(char* buffer, unsigned int size, const T_FAST_ADDRESS* address, unsigned int depth,
                                  unsigned char absolute) const;
    unsigned int getStrAddrSize(unsigned int* count, const T_FAST_ADDRESS* address, unsigned int depth,
                                unsigned char absolute) const;
    unsigned int cnvFastToScalarAddr(unsigned int* scalar, unsigned int accumulated, const T_FAST_ADDRESS* address,
                                     unsigned int depth) const;
    unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depthOut, unsigned int capacity,
                                     unsigned int scalar, unsigned int depth) const;
    // 1 below, 0 inside, 2 above this collection's scalar range (relative to its parent).
    unsigned int isScalarRange(unsigned int number) const;
    // Binary search of the child collections (collections flag) or of the
    // parameters for the scalar number; 0x80000007 when none holds it.
    unsigned int findScalarAddr(unsigned int* position, unsigned int number, bool collections) const;
    unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depthOut,
                                       unsigned int capacity, unsigned int prmIndex, unsigned int depth) const;
    // 1 below, 0 inside, 2 above this collection's parameter-index range.
    unsigned int isPrmIndexRange(unsigned int index) const;
    unsigned int findPrmIndex(unsigned int* position, unsigned int index, bool collections) const;
    // 0 for a channel inside the array, else 0x80000002.
    unsigned int isChannelSize(unsigned int channel) const;

    // ---- Node queries ---------------------------------------------------
    unsigned int getNodeName(char* name) const;  // the 24-byte name field
    unsigned int getNodeNameFast(char* name, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getChildNodeName(char* name, const T_FAST_ADDRESS* address, unsigned int depth,
                                  unsigned int child) const;
    unsigned int getNumOfChildNodes(unsigned int* count, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getNodeArraySize(unsigned int* size, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getNodeCategory(unsigned char* category, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getNodePrmNum(unsigned int* count, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getNodeDirtyBitNum(unsigned int* count, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getNodeDataSize(unsigned int* size, const T_FAST_ADDRESS* address, unsigned int depth) const;

    // ---- Parameter attributes (parameter walk) ---------------------------
    unsigned int getPrmAttrib(T_PRM_ATTRIB* attrib, const T_FAST_ADDRESS* address, unsigned int depth,
                              const StringMemoryFactory* pool) const;
    unsigned int getPrmType(unsigned int* type, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getPrmMin(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getPrmMax(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth) const;
    // The context and the plug-in entry are passed through and not read.
    unsigned int getPrmDef(const MMS_PLUGIN_STRUCT* context, JVariant* value, const T_FAST_ADDRESS* address,
                           unsigned int depth, const StringMemoryFactory* pool, const ProcessOption* entry) const;
    unsigned int getPrmDefLocal(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                                const StringMemoryFactory* pool) const;
    unsigned int getPrmStep(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getPrmNominal(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                               const StringMemoryFactory* pool) const;
    unsigned int getPrmUnitSize(unsigned int* size, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getPrmUnit(char* unit, const T_FAST_ADDRESS* address, unsigned int depth,
                            const StringMemoryFactory* pool) const;
    unsigned int getPrmScaling(unsigned int* scaling, const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int getPrmKind(unsigned int* kind, const T_FAST_ADDRESS* address, unsigned int depth) const;

    // ---- Link plug-ins --------------------------------------------------
    // `list` is the root's plug-in list (entry 0 = top collection).
    unsigned int appendPlugin(ILinkPlugin* plugin, const T_FAST_ADDRESS* address, unsigned int depth,
                              ProcessOption* list, const StringMemoryFactory* pool);
    unsigned int removePlugin(const T_FAST_ADDRESS* address, unsigned int depth, ProcessOption* list);
    // Detaches the plug-in of one entry and deletes its wrapper.
    static unsigned int removePlugin(ProcessOption* entry);
    unsigned int getPlugin(ILinkPlugin** plugin, const T_FAST_ADDRESS* address, unsigned int depth,
                           ProcessOption* list) const;
    // Bases of element `channel` of this collection from a plug-in context.
    unsigned int getOffsetPlugin(unsigned char** valueBase, unsigned char** setTagBase, unsigned int* dirtyBase,
                                 unsigned int* indexBase, unsigned int channel,
                                 const MMS_PLUGIN_STRUCT* context) const;

    // ---- Values ---------------------------------------------------------
    // `pluginList` is the entry of the parent (the root's list for the top);
    // setPrmLocal receives this collection's own entry.
    unsigned int setPrm(unsigned char* pluginSeen, JVariant* oldValue, const JVariant& value,
                        const T_FAST_ADDRESS* address, unsigned int depth, unsigned char setTag,
                        unsigned short options, const ISetChecker* checker, unsigned char* valueBase,
                        IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                        ProcessOption* pluginList, SetOrderNotifyWrapper* notify, unsigned int indexBase);
    unsigned int setPrmLocal(unsigned char* pluginSeen, JVariant* oldValue, const JVariant& value,
                             const T_FAST_ADDRESS* address, unsigned int depth, unsigned char setTag,
                             unsigned short options, const ISetChecker* checker, unsigned char* valueBase,
                             IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                             ProcessOption* pluginEntry, SetOrderNotifyWrapper* notify, unsigned int indexBase);
    unsigned int setPrmArray(unsigned char* pluginSeen, unsigned int* position, JVariantArray* oldValues,
                             const JVariantArray& values, const T_FAST_ADDRESS* address,
                             const unsigned int* lastChannels, unsigned int depth, unsigned char setTag,
                             unsigned char oneValue, unsigned short options, const ISetChecker* checker,
                             unsigned char* valueBase, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                             unsigned char* setTagBase, ProcessOption* pluginList, SetOrderNotifyWrapper* notify,
                             unsigned int indexBase);
    unsigned int checkPrm(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                          unsigned short options) const;
    // The path of a set or get of one element from this top collection, for
    // an address that reaches a parameter element; a failure otherwise (the
    // walk itself then tells what is wrong).
    unsigned int resolvePath(ElementPathCache::Entry* path, const T_FAST_ADDRESS* address) const;
    // setPrm and getPrm from the top collection along a resolved path: the
    // same steps and results without the walk. The memories are the root's
    // (value, set-tag); `pluginList` is the root's plug-in list.
    // Whether an entry of the root's plug-in list on the path has a plug-in.
    static bool pluginOnPath(const ElementPathCache::Entry& path, const ProcessOption* pluginList)
    {
        if (pluginList != nullptr) {
            for (unsigned int i = 0; i < path.levels; ++i) {
                if (pluginList[path.pluginEntries[i]].plugin != nullptr) {
                    return true;
                }
            }
        }
        return false;
    }
    // Inline: every set that finds its path runs it.
    static unsigned int setPrmOnPath(const ElementPathCache::Entry& path, unsigned char* pluginSeen,
                                     JVariant* oldValue, const JVariant& value, const T_FAST_ADDRESS* address,
                                     unsigned char setTag, unsigned short options, const ISetChecker* checker,
                                     unsigned char* valueMem, IDirtyFlagHolder* holder, unsigned char* setTagMem,
                                     const ProcessOption* pluginList, SetOrderNotifyWrapper* notify);
    // Inline: every get that finds its path runs it.
    static unsigned int getPrmOnPath(const ElementPathCache::Entry& path, JVariant* value, unsigned char* setTag,
                                     unsigned char clear, unsigned char* valueMem, unsigned char* dirtyArea,
                                     unsigned char* setTagMem);
    unsigned int getPrm(JVariant* value, unsigned char* setTag, const T_FAST_ADDRESS* address, unsigned int depth,
                        unsigned char clear, unsigned char* valueBase, unsigned char* dirtyArea,
                        unsigned int dirtyBase, unsigned char* setTagBase);
    unsigned int getPrmArray(unsigned int* position, JVariantArray* values, unsigned char* setTags,
                             const T_FAST_ADDRESS* address, const unsigned int* lastChannels, unsigned int depth,
                             unsigned char clear, unsigned char* valueBase, unsigned char* dirtyArea,
                             unsigned int dirtyBase, unsigned char* setTagBase);

    // ---- Dirty flags, import flags and change searches ------------------
    unsigned int isChanged(unsigned char* changed, const T_FAST_ADDRESS* address, unsigned int depth,
                           unsigned char clear, unsigned char* dirtyArea, unsigned int bitBase);
    unsigned int isImported(unsigned char* imported, const T_FAST_ADDRESS* address, unsigned int depth,
                            unsigned char clear, unsigned char* searcherArea, unsigned char* flagArea,
                            unsigned int bitBase);
    unsigned int getChangedPrmAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depthOut,
                                   unsigned int capacity, const T_FAST_ADDRESS* start, unsigned int depth,
                                   unsigned char clear, unsigned char* dirtyArea, unsigned int bitBase);
    unsigned int getChangedPrmCh(unsigned int* chIndex, unsigned int* depthOut, unsigned int capacity,
                                 const T_FAST_ADDRESS* address, unsigned int depth, unsigned char clear,
                                 unsigned char* dirtyArea, unsigned int bitBase);
    unsigned int getImportedCollectionAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depthOut,
                                           unsigned int capacity, const T_FAST_ADDRESS* start, unsigned int depth,
                                           unsigned char clear, unsigned char* searcherArea,
                                           unsigned char* flagArea, unsigned int bitBase);
    // Whether the element whose summary bit is `elementBit` has a dirty child.
    bool isChildDirty(const unsigned char* dirtyArea, unsigned int elementBit) const;
    // Whether any element of this collection (relative to the parent
    // element's bit `parentBit`) has its summary bit set.
    bool getChangedPrm(const unsigned char* dirtyArea, unsigned int parentBit) const;
    // Whether some child collection element of the element whose import bit
    // is `elementBit` has its bit set in the area.
    bool getChildImportFlag(const unsigned char* area, unsigned int elementBit) const;

    // ---- Export, import and defaults -----------------------------------
    unsigned int getExportDataSize(unsigned int* size, const T_FAST_ADDRESS* address, unsigned int depth,
                                   unsigned char all) const;
    unsigned int exportData(unsigned char* output, unsigned int* tagBytes, unsigned int* valueBytes,
                            unsigned char* setTagOut, unsigned int outputSize, const T_FAST_ADDRESS* address,
                            unsigned int depth, unsigned char all, unsigned char clearDirty,
                            unsigned char clearImport, unsigned char byteOrder, unsigned char* valueBase,
                            unsigned char* dirtyArea, unsigned int dirtyBase, unsigned char* importSearcher,
                            unsigned char* importFlag, unsigned int importBase, unsigned char* setTagBase,
                            unsigned char* tagArea);
    unsigned int importData(unsigned char sameLayout, const T_FAST_ADDRESS* address, unsigned int depth,
                            unsigned char setTag, const unsigned char* importTags, unsigned int tagBytes,
                            const unsigned char* importValues, unsigned int valueBytes, const ISetChecker* checker,
                            unsigned char* valueBase, const unsigned char* filter, IDirtyFlagHolder* holder,
                            unsigned int dirtyBase, unsigned int importBase, unsigned char* setTagBase,
                            const unsigned char* tagArea);
    // Plain defaults of the subtree, without dirty bits (root build).
    unsigned int setDefaultPrms(unsigned char* valueBase, const StringMemoryFactory* pool, unsigned int depth);
    // Defaults that compare and mark what changes.
    unsigned int setDefaultPrms(unsigned char* valueBase, const StringMemoryFactory* pool, unsigned int depth,
                                unsigned char setTag, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                unsigned char* setTagBase, const unsigned char* tagArea);
    // Copies element 0 of this collection into every further element.
    unsigned int setLocalArrayCopy(unsigned char* valueBase, unsigned int depth);

private:
    ProcessOption* pluginEntry(ProcessOption* parentEntry, unsigned int depth) const
    {
        if (parentEntry == nullptr) {
            return nullptr;
        }
        // The top collection's ordinal is 0.
        return (depth > 0) ? parentEntry + m_CollNodeMemAddr.offset : parentEntry;
    }
    // Runs the plug-in of `entry` in the plug-in pass of a set: 0 goes on,
    // 0x800 when it carried the set out, 0x80000001 when it failed.
    unsigned int runPlugin(ProcessOption* entry, JVariant* oldValue, const JVariant& value,
                           const T_FAST_ADDRESS* address, unsigned int depth, unsigned int channel,
                           unsigned char setTag, const ISetChecker* checker, unsigned char* valueBase,
                           IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                           SetOrderNotifyWrapper* notify, unsigned int indexBase);
    unsigned int walkToNode(const Collection** collection, const Parameter** prm, unsigned int* prmDepth,
                            const T_FAST_ADDRESS* address, unsigned int depth) const;
    unsigned int walkToPrm(const Parameter** prm, unsigned int* prmDepth, const T_FAST_ADDRESS* address,
                           unsigned int depth) const;
    unsigned int walkToCollection(const Collection** collection, ProcessOption** entry, ProcessOption* list,
                                  const T_FAST_ADDRESS* address, unsigned int depth) const;
    // Walks the address from this collection at `depth`: step(child) on every
    // collection passed (a failure stops the walk), then atEnd(collection)
    // where the address ends or atPrm(parameter, depth past it) where it
    // ends at a parameter; levels below a parameter are refused.
    template <typename AtEnd, typename AtPrm, typename Step>
    unsigned int walkAddress(const T_FAST_ADDRESS* address, unsigned int depth, AtEnd atEnd, AtPrm atPrm,
                             Step step) const;
    // Node query: `out` is mandatory; the parameter or the collection at the
    // address answers.
    template <typename Out, typename PrmStep, typename CollStep>
    unsigned int queryNode(Out* out, const T_FAST_ADDRESS* address, unsigned int depth, PrmStep prmStep,
                           CollStep collStep) const;
    // step(parameter, depth past it) for the parameter at the address.
    template <typename Step>
    unsigned int queryPrm(const T_FAST_ADDRESS* address, unsigned int depth, Step step) const;
    // collStep(collection) or prmStep(parameter) for the child `nodeIndex`.
    template <typename CollStep, typename PrmStep>
    unsigned int onChild(unsigned int nodeIndex, CollStep collStep, PrmStep prmStep) const;
    // step(channel) for every element of this level of a range (first to
    // last channel); elements past the array end the range and count into
    // *position. A failed step stops it, the others' results combine.
    template <typename Step>
    unsigned int eachRangeElement(unsigned int* position, const T_FAST_ADDRESS* address,
                                  const unsigned int* lastChannels, unsigned int depth, Step step) const;
    // The child collection the address names at `depth`.
    unsigned int childCollection(Collection** child, const T_FAST_ADDRESS* address, unsigned int depth) const;
    // Moves the value, dirty-bit and set-tag bases of the parent element to
    // element `channel` (null value and set-tag bases stay null).
    void toElement(unsigned int channel, unsigned char** valueBase, unsigned int* dirtyBase,
                   unsigned char** setTagBase) const
    {
        if (*valueBase != nullptr) {
            *valueBase += CommonFunction::offsetCalculation(m_ParamMemAddr, channel);
        }
        // The dirty bit and the set-tag byte of an element share one number.
        const unsigned int dirtyOffset = CommonFunction::offsetCalculation(m_DirtyFlagMemAddr, channel);
        *dirtyBase += dirtyOffset;
        if (*setTagBase != nullptr) {
            *setTagBase += dirtyOffset;
        }
    }
    unsigned int childName(const char** name, unsigned int kind, unsigned int position) const;
    unsigned int addChild(unsigned int* index, SharedMemWrapper* wrapper, void* child, bool collection,
                          const T_FAST_ADDRESS* address, unsigned int depth);

    unsigned int setArrayLevel(unsigned char* pluginSeen, unsigned int* position, JVariantArray* oldValues,
                               const JVariantArray& values, const T_FAST_ADDRESS* address,
                               const unsigned int* lastChannels, unsigned int depth, unsigned char setTag,
                               unsigned char oneValue, unsigned short options, const ISetChecker* checker,
                               unsigned char* valueBase, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                               unsigned char* setTagBase, ProcessOption* entry, SetOrderNotifyWrapper* notify,
                               unsigned int indexBase, unsigned int channel);
    unsigned int getArrayLevel(unsigned int* position, JVariantArray* values, unsigned char* setTags,
                               const T_FAST_ADDRESS* address, const unsigned int* lastChannels, unsigned int depth,
                               unsigned char clear, unsigned char* valueBase, unsigned char* dirtyArea,
                               unsigned int dirtyBase, unsigned char* setTagBase);
    // Clears the element's summary bit when a clear below left no dirty child.
    unsigned int propagateDirty(unsigned int result, unsigned char* dirtyArea, unsigned int elementBit) const;
    // The same for the import searcher bit; `flag` is the result bit that
    // reports the clear (0x100 for searches, 0x200 for exports).
    unsigned int propagateImport(unsigned int result, unsigned int flag, unsigned char* searcherArea,
                                 unsigned char* flagArea, unsigned int elementBit) const;

    unsigned int exportDataLocal(unsigned char* output, unsigned int* tagBytes, unsigned int* valueBytes,
                                 unsigned char* setTagOut, unsigned int outputSize, const T_FAST_ADDRESS* address,
                                 unsigned int depth, unsigned char all, unsigned char clearDirty,
                                 unsigned char clearImport, unsigned char byteOrder, unsigned char* valueBase,
                                 unsigned char* dirtyArea, unsigned int dirtyBase, unsigned char* importSearcher,
                                 unsigned char* importFlag, unsigned int importBase, unsigned char* setTagBase,
                                 unsigned char* tagArea);

    // Import steps; bases are those of the own element that receives the
    // import, `ownBlock` this collection's block in the root's tag area.
    unsigned int importUnmatchedTags(unsigned int depth, unsigned int channel, unsigned char setTag,
                                     const unsigned char* importTags, unsigned int tagBytes,
                                     const unsigned char* importValues, unsigned long long valueBytes,
                                     unsigned char* valueBase, const unsigned char* filter, IDirtyFlagHolder* holder,
                                     unsigned int dirtyBase, unsigned char* setTagBase,
                                     const unsigned char* ownBlock);
    // Bases and block of the parent element; moves them to element 0.
    unsigned int importDataEx(unsigned int depth, unsigned char setTag, const unsigned char* importTags,
                              unsigned int tagBytes, const unsigned char* importValues, unsigned long long valueBytes,
                              unsigned char* valueBase, const unsigned char* filter, IDirtyFlagHolder* holder,
                              unsigned int dirtyBase, unsigned char* setTagBase, const unsigned char* parentBlock);
    unsigned int importChildNodes(unsigned int depth, unsigned char setTag, const unsigned char* importPrmTags,
                                  unsigned int prmTagBytes, unsigned int childTagBytes,
                                  const unsigned char* importElement, unsigned long long importElementSize,
                                  unsigned char* valueBase, const unsigned char* filter, IDirtyFlagHolder* holder,
                                  unsigned int dirtyBase, unsigned char* setTagBase, const unsigned char* ownBlock);
    unsigned int importChildPrms(unsigned char setTag, const unsigned char* importPrmTags, unsigned int prmTagBytes,
                                 const unsigned char* importElement, unsigned long long importElementSize,
                                 unsigned char* valueBase, const unsigned char* filter, IDirtyFlagHolder* holder,
                                 unsigned int dirtyBase, unsigned char* setTagBase, const unsigned char* ownBlock);
    bool isSameCollectionTag(const unsigned char* importTags, unsigned int tagBytes,
                             const unsigned char* ownBlock) const;

public:
    // Same-layout import of one parameter, driven by its own "PR" tag.
    static unsigned int importParameterData(unsigned int* tagUsed, unsigned int* bitsPerElement,
                                            unsigned int* count, unsigned char setTag,
                                            const unsigned char* importValues, unsigned char* ownValues,
                                            const unsigned char* filter, IDirtyFlagHolder* holder,
                                            unsigned int dirtyBase, unsigned char* setTagBase,
                                            const T_PARAMETER_TAG* tag, unsigned int bitPosition);
    // Same-layout import of `count` elements (0: the tag's array size) of
    // the collection whose block in the root's tag area is `ownBlock`.
    static unsigned int importCollectionData(unsigned int depth, unsigned char setTag,
                                             const unsigned char* importValues, unsigned long long valueBytes,
                                             unsigned char* ownValues, const unsigned char* filter,
                                             IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                             unsigned char* setTagBase, const unsigned char* ownBlock,
                                             unsigned int count, unsigned int* tagConsumed,
                                             unsigned int* valueConsumed, unsigned int* dirtyConsumed,
                                             unsigned int* setTagConsumed);

private:
    // Name field first and array size second: read through the tag writer.
    char m_Name[kNameSize];
    unsigned int m_ArraySize;
    T_ADDR_INFO m_ParamMemAddr;
    T_ADDR_INFO m_SerNumMemAddr;
    T_ADDR_INFO m_DirtyFlagMemAddr;
    T_ADDR_INFO m_ImportFlagMemAddr;
    T_ADDR_INFO m_TagInfoMemAddr;
    T_ADDR_INFO m_CollNodeMemAddr;
    T_ADDR_INFO m_ScalarInfoMemAddr;
    NodeItemList m_CollList;
    NodeItemList m_PrmList;
};

template <typename AtEnd, typename AtPrm, typename Step>
unsigned int Collection::walkAddress(const T_FAST_ADDRESS* address, unsigned int depth, AtEnd atEnd, AtPrm atPrm,
                                     Step step) const
{
    const Collection* node = this;
    for (;;) {
        if (address == nullptr || depth >= address->depth) {
            return atEnd(node);
        }
        if (address->nodeIndex == nullptr) {
            return MMS_E_INTERNAL;
        }
        unsigned int kind = 0;
        unsigned int position = 0;
        if (mmsFailed(node->searchedChildNode(&kind, &position, address->nodeIndex[depth]))) {
            return MMS_E_NOTEXIST;
        }
        if (kind == kKindParameter) {
            // A parameter has no children: levels left below it name no node.
            if (depth + 1 != address->depth) {
                return MMS_E_NOTEXIST;
            }
            const Parameter* prm = node->getPrmItem(position);
            if (prm == nullptr) {
                return MMS_E_INTERNAL;
            }
            return atPrm(prm, depth + 1);
        }
        const Collection* child = node->getCollItem(position);
        if (child == nullptr) {
            return MMS_E_INTERNAL;
        }
        const unsigned int stepped = step(child);
        if (mmsFailed(stepped)) {
            return stepped;
        }
        node = child;
        ++depth;
    }
}

template <typename Step>
unsigned int Collection::queryPrm(const T_FAST_ADDRESS* address, unsigned int depth, Step step) const
{
    const Parameter* prm = nullptr;
    unsigned int prmDepth = 0;
    const unsigned int walked = walkToPrm(&prm, &prmDepth, address, depth);
    return mmsFailed(walked) ? walked : step(prm, prmDepth);
}

// Inline: the value paths find one child per level.
inline Parameter* Collection::getPrmItem(unsigned int position) const
{
    return static_cast<Parameter*>(m_PrmList.get(position));
}

inline Collection* Collection::getCollItem(unsigned int position) const
{
    return static_cast<Collection*>(m_CollList.get(position));
}

inline unsigned int Collection::searchedChildNode(unsigned int* kind, unsigned int* position, unsigned int nodeIndex) const
{
    if (kind == nullptr || position == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int prms = m_PrmList.getNum();
    const unsigned int colls = m_CollList.getNum();
    if (nodeIndex < prms) {
        *kind = kKindParameter;
        *position = nodeIndex;
        return MMS_OK;
    }
    if (nodeIndex - prms < colls) {
        *kind = kKindCollection;
        *position = nodeIndex - prms;
        return MMS_OK;
    }
    return MMS_E_NOTEXIST;
}

template <typename CollStep, typename PrmStep>
unsigned int Collection::onChild(unsigned int nodeIndex, CollStep collStep, PrmStep prmStep) const
{
    unsigned int kind = 0;
    unsigned int position = 0;
    if (mmsFailed(searchedChildNode(&kind, &position, nodeIndex))) {
        return MMS_E_NOTEXIST;
    }
    if (kind == kKindCollection) {
        Collection* child = getCollItem(position);
        if (child == nullptr) {
            return MMS_E_INTERNAL;
        }
        return collStep(child);
    }
    Parameter* prm = getPrmItem(position);
    if (prm == nullptr) {
        return MMS_E_INTERNAL;
    }
    return prmStep(prm);
}

inline unsigned int Collection::setPrmOnPath(const ElementPathCache::Entry& path, unsigned char* pluginSeen,
                                             JVariant* oldValue, const JVariant& value,
                                             const T_FAST_ADDRESS* address, unsigned char setTag,
                                             unsigned short options, const ISetChecker* checker,
                                             unsigned char* valueMem, IDirtyFlagHolder* holder,
                                             unsigned char* setTagMem, const ProcessOption* pluginList,
                                             SetOrderNotifyWrapper* notify)
{
    (void)address;
    // The plug-in pass walks; this one only notes plug-ins on the path.
    if (pluginSeen != nullptr && pluginOnPath(path, pluginList)) {
        *pluginSeen = 1;
    }
    // Parameter::setPrm's steps on the element the path holds; its tag cell
    // and dirty bit are markBits[0], the bit marked with the path's.
    const Parameter& prm = *path.prm;
    unsigned char* tagCell = setTagMem != nullptr ? setTagMem + path.markBits[0] : nullptr;
    const unsigned int result =
        prm.setElement((pluginSeen != nullptr && *pluginSeen != 0) ? oldValue : nullptr, value,
                       valueMem + path.elementOffset, path.element, setTag, options, checker, tagCell);
    if (mmsFailed(result) || (result & MMS_R_CHANGED) == 0) {
        return result;
    }
    if (notify != nullptr) {
        notify->set(path.indexBase + prm.getSerNumMemAddr().offset + path.element);
    }
    if (tagCell != nullptr) {
        *tagCell = setTag;
    }
    if (holder != nullptr) {
        holder->setMasks(path.markBytes, path.markMasks, path.markCount, path.markEnd);
    }
    return result;
}

inline unsigned int Collection::getPrmOnPath(const ElementPathCache::Entry& path, JVariant* value,
                                             unsigned char* setTag, unsigned char clear, unsigned char* valueMem,
                                             unsigned char* dirtyArea, unsigned char* setTagMem)
{
    // Parameter::getPrm's steps; the path holds the element, so that its
    // address needs no check, and the element's bit is markBits[0].
    if (value == nullptr) {
        return MMS_E_PARAM;
    }
    const Parameter& prm = *path.prm;
    unsigned int result = prm.readElement(value, valueMem + path.elementOffset, path.element);
    if (mmsFailed(result)) {
        return result;
    }
    if (setTag != nullptr) {
        *setTag = setTagMem != nullptr ? setTagMem[path.markBits[0]] : 0;
    }
    if (clear == 0) {
        return result;
    }
    result |= CommonFunction::dirtyFlagController(dirtyArea, path.markBits[0], false);
    // Deepest collection first: its element's bit is markBits[1].
    for (unsigned int i = 1; (result & MMS_R_CHANGED) != 0 && !mmsFailed(result) && i <= path.levels; ++i) {
        result = path.collections[path.levels - i]->propagateDirty(result, dirtyArea, path.markBits[i]);
    }
    return result;
}

}  // namespace MMS

#endif  // MMS_CORE_COLLECTION_H
