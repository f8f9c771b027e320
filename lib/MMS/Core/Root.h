// One tree of a parameter field: a top collection with everything under it,
// and all memory of that tree (node list, tag information, string pool,
// values, subscribers, set tags, plug-in slots). No lock of its own: every
// call arrives through the field's locks.
#ifndef MMS_CORE_ROOT_H
#define MMS_CORE_ROOT_H

#include <cstddef>
#include <new>

#include "MMS/Core/Collection.h"
#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/ElementPathCache.h"
#include "MMS/Core/LinkPlugin.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/PrmAttrib.h"
#include "MMS/Core/SetOrderNotifyWrapper.h"
#include "MMS/Core/SharedRootInfo.h"
#include "MMS/Core/StringMemoryFactory.h"
#include "MMS/Core/TaskItemList.h"
#include "MMS/Core/TextAddressCache.h"
#include "MMS/Core/TreeNodeCollector.h"
#include "jlib/JVariant.h"

namespace MMS {

class Collection;
// These three are used here through pointers alone, so their names are enough. Collection differs:
// the inline set and get at the end call its static functions, so its full definition has to come
// from its header.
class Parameter;
class ISetChecker;
class SharedMemWrapper;

// Work on single elements runs through two inline layers. A text address is first turned into one
// node index per level, then those indexes together with one channel index per level select the
// element's path, and Collection reads or writes the memory that path names. Both layers use
// caches keyed by m_shapeStamp, so whatever changes the shape of the tree must also change the
// stamp, which setStatus does.
class Root final : public MmsHeapObject {
public:
    // Build states.
    static constexpr unsigned char kNotBuilt = 0;
    // Text addresses can already be converted in this status, because convertAddress asks only for
    // a top collection. setPrmFast and getPrmFast still answer MMS_E_STATUS.
    static constexpr unsigned char kBuilding = 1;
    // Elements cannot be set or read yet: the stamp is 0 here, so no address or path is looked up
    // in a cache until the root becomes ready.
    static constexpr unsigned char kLinkMode = 2;
    // The one status for which setStatus draws a stamp, and the one that readyWithTop accepts.
    // Setting and getting elements both depend on it.
    static constexpr unsigned char kReady = 3;

    // Bits of m_flags: which memories belong to someone else.
    static constexpr unsigned char kSharedValues = 0x01;
    // Besides ownership this bit affects sets. Plug-ins in a shared slot list are missing from
    // m_pluginCount, so with this bit on mayHavePlugins answers true even when the count is 0.
    static constexpr unsigned char kSharedPlugins = 0x02;
    static constexpr unsigned char kSharedTree = 0x04;
    static constexpr unsigned char kSharedTasks = 0x10;
    // The flags are single bits of one unsigned char and may be combined, so test them with a mask
    // and not by equality. This one takes the top bit; a new flag has to use 0x08, 0x20 or 0x40,
    // or m_flags and getFlags must both become wider.
    static constexpr unsigned char kPooledNodes = 0x80;

    // New empty root in status 1 (*result 0, else 0x80000001). A null
    // result only initialises the members.
    Root(unsigned int* result, SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory,
         SharedMemWrapper* taskMemory, const char* topName, unsigned int maxCollections,
         unsigned int maxParameters, unsigned int stringPoolSize);
    // Rebuilt from a description (status 2).
    Root(unsigned int* result, SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory,
         SharedMemWrapper* taskMemory, const sharedRootInfo& info);
    // Joined to another root's memory (status 2); recovery makes it an owner.
    Root(unsigned int* result, SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory,
         SharedMemWrapper* taskMemory, const sharedRootInfo& info, unsigned char mode, bool recovery);
    virtual ~Root();


    // ---- Build states (4.110) ----
    virtual unsigned int getStatus(unsigned char* status);
    virtual unsigned int linkBuild(unsigned char setDefaults);
    virtual unsigned int finishBuild(unsigned char setDefaults);
    virtual unsigned int attachOrderedNotify(void* setter);
    virtual unsigned int setDescName(const char* name);
    virtual unsigned int getDescName(char* out);
    virtual unsigned int setDescVersion(const char* version);
    virtual unsigned int getDescVersion(char* out);
    virtual unsigned int subscribe(unsigned int kind, unsigned int taskId, unsigned int areaCount);
    virtual unsigned int unsubscribe(unsigned int taskId);
    // Where a call exists in two forms, the one ending in Fast takes the node as depth indexes,
    // one per level from the top down. The other takes a text with its length. Element calls add
    // channel indexes, again one per level, because a node on any level may be an array.
    virtual unsigned int addCollectionFast(unsigned int* index, const unsigned int* nodeIndex, unsigned int depth,
                                           const char* name, unsigned int arraySize);
    virtual unsigned int addCollection(unsigned int* index, const char* address, unsigned int length,
                                       const char* name, unsigned int arraySize);
    virtual unsigned int addPrmFast(unsigned int* index, const unsigned int* nodeIndex, unsigned int depth,
                                    const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum,
                                    JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal,
                                    const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind);
    virtual unsigned int addPrm(unsigned int* index, const char* address, unsigned int length, const char* name,
                                unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum,
                                JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit,
                                unsigned int unitSize, unsigned int scaling, unsigned int kind);
    virtual unsigned int delCollectionFast(const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int delCollection(const char* address, unsigned int length);
    virtual unsigned int delPrmFast(const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int delPrm(const char* address, unsigned int length);
    virtual unsigned int copySrcPrm(sharedRootInfo* info);
    virtual unsigned int copyDstPrm(const sharedRootInfo& info, unsigned char mode);

    // ---- Addresses (4.111) ----
    virtual unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                          const char* address, unsigned int length);
    virtual unsigned int cnvFastToStrAddr(char* out, unsigned int size, const unsigned int* nodeIndex,
                                          unsigned int depth, unsigned char withRoot);
    virtual unsigned int cnvFastToScalarAddr(unsigned int* scalar, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                             unsigned int scalar);
    virtual unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth,
                                               unsigned int capacity, unsigned int prmIndex);
    virtual unsigned int cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex,
                                              unsigned int* depth, unsigned int capacity, unsigned int prmIndex,
                                              unsigned char withRoot);

    // ---- Subscribers, values, plug-ins (4.112) ----
    virtual unsigned int exchangeSettingDirtyArea(unsigned int taskId);
    virtual unsigned int exchangeGettingDirtyArea(unsigned int taskId);
    virtual unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter,
                                                       unsigned int filterSize, const unsigned int* nodeIndex,
                                                       const unsigned int* chIndex, unsigned int depth,
                                                       unsigned char setTag, unsigned char markOwn,
                                                       unsigned char option, unsigned int taskId,
                                                       const ISetChecker* checker);
    virtual unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter,
                                                   unsigned int filterSize, const char* address, unsigned int length,
                                                   const unsigned int* chIndex, unsigned int chCount,
                                                   unsigned char setTag, unsigned char markOwn, unsigned char option,
                                                   unsigned int taskId, const ISetChecker* checker);
    virtual unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                        const unsigned int* nodeIndex, const unsigned int* chIndex,
                                        unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                        unsigned char option, unsigned int taskId, const ISetChecker* checker);
    virtual unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                    const char* address, unsigned int length, const unsigned int* chIndex,
                                    unsigned int chCount, unsigned char setTag, unsigned char markOwn,
                                    unsigned char option, unsigned int taskId, const ISetChecker* checker);
    // Inline up to the element path cache: a set that finds its path there,
    // with no plug-in on it, stores and marks the element without a call.
    unsigned int setPrmFast(const JVariant& value, const unsigned int* nodeIndex, const unsigned int* chIndex,
                            unsigned int depth, unsigned char setTag, unsigned char markOwn,
                            unsigned short checkOption, unsigned int taskId, const ISetChecker* checker);
    virtual unsigned int setPrm(const JVariant& value, const char* address, unsigned int length,
                                const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                                unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                const ISetChecker* checker);
    virtual unsigned int setPrmArrayFast(const JVariantArray& values, const unsigned int* nodeIndex,
                                         const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth,
                                         unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                         unsigned short checkOption, unsigned int taskId,
                                         const ISetChecker* checker);
    virtual unsigned int setPrmArray(const JVariantArray& values, const char* address, unsigned int length,
                                     const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount,
                                     unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                     unsigned short checkOption, unsigned int taskId, const ISetChecker* checker);
    virtual unsigned int setDefaultPrms(unsigned char setTag, unsigned char markOwn, unsigned int taskId);
    virtual unsigned int checkPrmFast(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                      unsigned short checkOption);
    virtual unsigned int checkPrm(JVariant* value, const char* address, unsigned int length,
                                  unsigned short checkOption);
    virtual unsigned int isChangedFast(unsigned char* changed, const unsigned int* nodeIndex,
                                       const unsigned int* chIndex, unsigned int depth, unsigned char clear,
                                       unsigned int taskId);
    virtual unsigned int isChanged(unsigned char* changed, const char* address, unsigned int length,
                                   const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                                   unsigned int taskId);
    virtual unsigned int isImportedFast(unsigned char* imported, const unsigned int* nodeIndex,
                                        const unsigned int* chIndex, unsigned int depth, unsigned char clear,
                                        unsigned int taskId);
    virtual unsigned int isImported(unsigned char* imported, const char* address, unsigned int length,
                                    const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                                    unsigned int taskId);
    virtual unsigned int appendPluginFast(ILinkPlugin* plugin, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int appendPlugin(ILinkPlugin* plugin, const char* address, unsigned int length);
    virtual unsigned int removePluginFast(const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int removePlugin(const char* address, unsigned int length);
    virtual unsigned int getPluginFast(ILinkPlugin** plugin, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPlugin(ILinkPlugin** plugin, const char* address, unsigned int length);

    // ---- Whole-root facts ----
    virtual unsigned int getNodeAddrNum(unsigned int* collections, unsigned int* parameters);
    virtual unsigned int getDepth(unsigned int* depth);
    virtual unsigned int getUuid(char* out);
    virtual unsigned int getPrmNum(unsigned int* count);
    virtual unsigned int getTaskList(T_TASK_LIST* list);
    virtual unsigned int getStrAddrMaxSize(unsigned int* size, unsigned char withRoot);
    virtual unsigned int getStrAddrSize(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth,
                                        unsigned char withRoot);
    virtual unsigned int getTransactionDirty(unsigned char* dirty, unsigned int taskId);

    // ---- Export (4.113) ----
    virtual unsigned int getExportDataSizeFast(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth,
                                               unsigned char wholeArray);
    virtual unsigned int getExportDataSize(unsigned int* size, const char* address, unsigned int length,
                                           unsigned char wholeArray);
    virtual unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned char* setTag, unsigned int capacity,
                                        const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                        unsigned char wholeArray, unsigned char clearDirty, unsigned char clearImport,
                                        unsigned char byteOrder, unsigned int taskId);
    virtual unsigned int exportData(void* buffer, unsigned int* size, unsigned char* setTag, unsigned int capacity,
                                    const char* address, unsigned int length, const unsigned int* chIndex,
                                    unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty,
                                    unsigned char clearImport, unsigned char byteOrder, unsigned int taskId);

    // ---- Reads and change searches ----
    // Inline up to the element path cache: a get that finds its path there
    // reads the element without a call.
    unsigned int getPrmFast(JVariant* value, unsigned char* setTag, const unsigned int* nodeIndex,
                            const unsigned int* chIndex, unsigned int depth, unsigned char clearDirty,
                            unsigned int taskId);
    // Final: the base calls it without a look-up in the table, and inline.
    virtual unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* address, unsigned int length,
                                const unsigned int* chIndex, unsigned int chCount, unsigned char clearDirty,
                                unsigned int taskId) final;
    // getPrm with the text's key worked out ahead (by a caller that does it
    // before it takes the field's lock).
    unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* address, unsigned int length,
                        const TextAddressCache::Key& key, const unsigned int* chIndex, unsigned int chCount,
                        unsigned char clearDirty, unsigned int taskId);
    virtual unsigned int getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int capacity,
                                         const unsigned int* nodeIndex, const unsigned int* firstCh,
                                         const unsigned int* lastCh, unsigned int depth, unsigned char clearDirty,
                                         unsigned int taskId);
    virtual unsigned int getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int capacity,
                                     const char* address, unsigned int length, const unsigned int* firstCh,
                                     const unsigned int* lastCh, unsigned int chCount, unsigned char clearDirty,
                                     unsigned int taskId);
    virtual unsigned int getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut,
                                               unsigned int capacity, const unsigned int* startNode,
                                               const unsigned int* startCh, unsigned int startDepth,
                                               unsigned char clear, unsigned int taskId);
    virtual unsigned int getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut,
                                           unsigned int capacity, const char* address, unsigned int length,
                                           const unsigned int* startCh, unsigned int chCount, unsigned char clear,
                                           unsigned int taskId, unsigned char withRoot);
    virtual unsigned int getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity,
                                             const unsigned int* nodeIndex, const unsigned int* chIndex,
                                             unsigned int depth, unsigned char clear, unsigned int taskId);
    virtual unsigned int getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity,
                                         const char* address, unsigned int length, const unsigned int* chIndex,
                                         unsigned int chCount, unsigned char clear, unsigned int taskId);
    virtual unsigned int getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut,
                                                       unsigned int* depthOut, unsigned int capacity,
                                                       const unsigned int* startNode, const unsigned int* startCh,
                                                       unsigned int startDepth, unsigned char clear,
                                                       unsigned int taskId);
    virtual unsigned int getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut,
                                                   unsigned int* depthOut, unsigned int capacity, const char* address,
                                                   unsigned int length, const unsigned int* startCh,
                                                   unsigned int chCount, unsigned char clear, unsigned int taskId,
                                                   unsigned char withRoot);
    virtual unsigned int raiseDirtyFlag(unsigned int taskId);
    virtual unsigned int clearDirtyFlag(unsigned int taskId);

    // ---- Node queries (4.111) ----
    virtual unsigned int getNumOfChildNodesFast(unsigned int* count, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getNumOfChildNodes(unsigned int* count, const char* address, unsigned int length);
    virtual unsigned int getNodeNameFast(char* name, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getChildNodeNameFast(char* name, const unsigned int* nodeIndex, unsigned int depth,
                                              unsigned int child);
    virtual unsigned int getChildNodeName(char* name, const char* address, unsigned int length, unsigned int child);
    virtual unsigned int getNodeArraySizeFast(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getNodeArraySize(unsigned int* size, const char* address, unsigned int length);
    virtual unsigned int getNodeCategoryFast(unsigned char* category, const unsigned int* nodeIndex,
                                             unsigned int depth);
    virtual unsigned int getNodeCategory(unsigned char* category, const char* address, unsigned int length);
    virtual unsigned int getNodePrmNumFast(unsigned int* count, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getNodePrmNum(unsigned int* count, const char* address, unsigned int length);
    virtual unsigned int getNodeDirtyBitNumFast(unsigned int* count, const unsigned int* nodeIndex,
                                                unsigned int depth);
    virtual unsigned int getNodeDirtyBitNum(unsigned int* count, const char* address, unsigned int length);
    virtual unsigned int getNodeDataSizeFast(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getNodeDataSize(unsigned int* size, const char* address, unsigned int length);
    virtual unsigned int getPrmAttribFast(T_PRM_ATTRIB* attrib, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmAttrib(T_PRM_ATTRIB* attrib, const char* address, unsigned int length);
    virtual unsigned int getPrmTypeFast(unsigned int* type, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmType(unsigned int* type, const char* address, unsigned int length);
    virtual unsigned int getPrmMinFast(JVariant* value, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmMin(JVariant* value, const char* address, unsigned int length);
    virtual unsigned int getPrmMaxFast(JVariant* value, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmMax(JVariant* value, const char* address, unsigned int length);
    virtual unsigned int getPrmDefFast(JVariant* value, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                       unsigned int depth);
    virtual unsigned int getPrmDef(JVariant* value, const char* address, unsigned int length,
                                   const unsigned int* chIndex, unsigned int chCount);
    virtual unsigned int getPrmStepFast(JVariant* value, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmStep(JVariant* value, const char* address, unsigned int length);
    virtual unsigned int getPrmNominalFast(JVariant* value, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmNominal(JVariant* value, const char* address, unsigned int length);
    virtual unsigned int getPrmUnitSizeFast(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmUnitSize(unsigned int* size, const char* address, unsigned int length);
    virtual unsigned int getPrmUnitFast(char* unit, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmUnit(char* unit, const char* address, unsigned int length);
    virtual unsigned int getPrmScalingFast(unsigned int* scaling, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmScaling(unsigned int* scaling, const char* address, unsigned int length);
    virtual unsigned int getPrmKindFast(unsigned int* kind, const unsigned int* nodeIndex, unsigned int depth);
    virtual unsigned int getPrmKind(unsigned int* kind, const char* address, unsigned int length);

    // ---- Sharing and joining (4.113) ----
    virtual unsigned int shareRootFast(sharedRootInfo* info, const unsigned int* nodeIndex,
                                       const unsigned int* chIndex, unsigned int depth);
    virtual unsigned int shareRoot(sharedRootInfo* info, const char* address, unsigned int length,
                                   const unsigned int* chIndex, unsigned int chCount);
    virtual unsigned int restoreRoot(const sharedRootInfo& info);
    virtual unsigned int jointRoot(const sharedRootInfo& info, unsigned char mode);

    // ---- Helpers ----
    unsigned int createTopCollection(const char* name);
    // True in status 1, while the tree is being put together. It says nothing about a ready root
    // that is in use, for which isReady is the question to ask.
    bool isExecuting() const { return m_status == kBuilding; }
    bool isLinkMode() const { return m_status == kLinkMode; }
    // Looks at the status alone. Code that goes on to use the tree needs readyWithTop, which also
    // makes sure that there is a top collection.
    bool isReady() const { return m_status == kReady; }
    unsigned char getFlags() const { return m_flags; }

    unsigned int rootAddressChecker(const char** relative, unsigned int* relativeLength, const char* address,
                                    unsigned int length);
    unsigned int isSameRootName(const char* name, unsigned int length);
    // The nodes a text address names (up to capacity levels); remembered per
    // thread while the root's shape holds.
    unsigned int parseTextAddress(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                  const char* address, unsigned int length);
    // The slow way behind both parseTextAddress and readLevels. The caller passes on the hash and
    // key length it already has, so they are not worked out twice. With cacheable false the root
    // has no stamp or the key is not valid, and the result must not be remembered.
    unsigned int parseAndRemember(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                  const char* address, unsigned int length, bool cacheable, uint32_t hash,
                                  unsigned int keyLength);
    // There is no capacity parameter: the body passes MMS_MAX_DEPTH, so nodeIndex must have room
    // for that many entries however short the text is.
    unsigned int convertAddress(unsigned int* nodeIndex, unsigned int* depth, const char* address,
                                unsigned int length);
    // convertAddress for a read: the levels straight from the thread's
    // memory of addresses when the text is remembered, else parsed into
    // nodes (MMS_MAX_DEPTH of them); null with *result failed.
    const unsigned int* readLevels(unsigned int* result, unsigned int* nodes, unsigned int* depth,
                                   const char* address, unsigned int length, const TextAddressCache::Key& key);
    // For callers that also hold channel indexes. It adds the check that there are enough of them
    // for the depth found, so that later code may read both arrays with one common depth.
    unsigned int convertAddress(unsigned int* nodeIndex, unsigned int* depth, const char* address,
                                unsigned int length, unsigned int channelCount);
    unsigned int getChannelArrayNum(unsigned int* count, const unsigned int* firstCh, const unsigned int* lastCh,
                                    unsigned int depth);
    unsigned int pluginDriver(IDirtyFlagHolder* holder, unsigned char setTag, void* changes);
    unsigned int pluginDriver(IDirtyFlagHolder* holder, const JVariantArray* oldValues, const JVariantArray& values,
                              const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh,
                              unsigned int depth, unsigned char setTag, unsigned char sameValue,
                              unsigned short checkOption, const ISetChecker* checker);
    unsigned int setSharedInfoDef(sharedRootInfo* info);

    // Memory views (for the field and tests).
    Collection* getTopCollection() const { return m_topCollection; }
    // Hands out the bare pointer, without a size or a state check. It can be null, a case
    // knownPath tests for before it lets a cached path be used; getValueMemorySize gives the
    // matching length.
    unsigned char* getValueMemory() const { return m_valueMem; }
    unsigned int getValueMemorySize() const { return m_valueMemSize; }
    unsigned char* getSetTagMemory() const { return m_setCategoryMem; }
    unsigned int getPluginCount() const { return m_pluginCount; }
    // Gives the live list, not a copy, so a change made through it is seen by the next set or get,
    // which take their dirty areas from the same object.
    TaskItemList& taskList() { return m_taskList; }

    // A member by member copy would leave two roots with the same bare pointers to tree, values
    // and plug-in slots. It would also repeat the stamp, which must name one ready period of one
    // root.
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

private:
    void initMembers(SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory, SharedMemWrapper* taskMemory);
    unsigned int memoryBuilder(unsigned char setDefaults);
    unsigned int createMainMemoryPool(unsigned int valueBytes, unsigned int dirtySize, unsigned int importFlagSize,
                                      unsigned int setCategorySize);
    unsigned int createPluginList(unsigned int collectionCount);
    unsigned int countCollectionNodes(unsigned int* count);
    unsigned int createCollection(Collection** out, const char* name, unsigned int arraySize);
    unsigned int createParameter(Parameter** out, const char* name, unsigned int arraySize, unsigned int type,
                                 JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step,
                                 JVariant* nominal, unsigned int unitOffset, unsigned int unitLength,
                                 unsigned int scaling, unsigned int kind);
    unsigned int convertStringOffset(JVariant& offset, JVariant* text, JVariant* maximum);
    unsigned int copyInfoCheck(const sharedRootInfo& info, unsigned char mode);
    unsigned int memoryPoolCopy(const sharedRootInfo& info, unsigned char mode);
    unsigned int importCopyPrm(const void* values);
    unsigned int jointPrmMemoryOnly(const sharedRootInfo& info);
    unsigned int jointPrmMemory(const sharedRootInfo& info);
    void undoJoint();
    void releaseTree();
    // Both halves are needed before the tree is touched, since the status does not prove that the
    // pointer is set. The inline set and get turn a false into MMS_E_STATUS.
    bool readyWithTop() const { return m_status == kReady && m_topCollection != nullptr; }
    // False only when no plug-in can sit on any path: none appended here and
    // no slot list shared with another root (whose plug-ins are not counted).
    bool mayHavePlugins() const { return m_pluginCount != 0 || (m_flags & kSharedPlugins) != 0; }
    // Every change of state starts a new period for the element path cache.
    void setStatus(unsigned char status)
    {
        // Assigning m_status anywhere else would leave the stamp behind: a root could then be
        // ready without caches, or no longer ready while old paths are still found.
        m_status = status;
        // Going from ready to link mode and back gives first 0, then a fresh stamp. Entries kept
        // under the earlier stamp stay in the threads' caches but no longer match, so nothing has
        // to be cleared there. This needs newStamp to return neither 0 nor a value used before.
        // Setting kReady on a root that is already ready draws a new stamp too.
        m_shapeStamp = (status == kReady) ? ElementPathCache::newStamp() : 0;
    }
    // The thread's path for a fast address of this ready root (resolved and
    // kept when it is not there yet), or null when the walk must run. The
    // look-up is inline, the resolving is not.
    const ElementPathCache::Entry* knownPath(const T_FAST_ADDRESS& address) const
    {
        // Null means only that the short way is closed, not that the address is wrong; callers go
        // on to the resolving functions, which report real errors. A path is of no use without
        // value memory to apply it to, and an address deeper than kMaxAddressDepth is not looked
        // up. Null index pointers and depth 0 are not tested here, so callers must have refused
        // them.
        if (m_shapeStamp == 0 || m_valueMem == nullptr || address.depth > kMaxAddressDepth) return nullptr;
        // The channel indexes are part of the key. The same parameter in channel 0 and in channel
        // 1 therefore has two entries, and each must be resolved once before it is found.
        return ElementPathCache::find(m_shapeStamp, address.nodeIndex, address.chIndex, address.depth);
    }
    const ElementPathCache::Entry* elementPath(const T_FAST_ADDRESS& address) const
    {
        // The inline look-up comes first so that a known address costs no call. Null can still
        // come back from the resolving step, so the caller has to test the result.
        const ElementPathCache::Entry* known = knownPath(address);
        return known != nullptr ? known : resolveElementPath(address);
    }
    // setPrmFast for an address whose path is not known yet or has plug-ins.
    unsigned int setPrmResolving(const JVariant& value, const T_FAST_ADDRESS& address, unsigned char setTag,
                                 unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                 const ISetChecker* checker);
    // getPrmFast for an address whose path is not known yet.
    unsigned int getPrmResolving(JVariant* value, unsigned char* setTag, const T_FAST_ADDRESS& address,
                                 unsigned char clearDirty, unsigned int taskId);
    // Const although it keeps what it resolves: the entries belong to the calling thread's cache
    // and not to this object, so no member of the root changes.
    const ElementPathCache::Entry* resolveElementPath(const T_FAST_ADDRESS& address) const;

    // Made of the kShared bits and kPooledNodes. mayHavePlugins reads it on sets, so the bits must
    // be right before the root becomes ready.
    unsigned char m_flags;
    // Changed through setStatus, so that the stamp follows each change.
    unsigned char m_status;
    SharedMemWrapper* m_nodeMemory;
    SharedMemWrapper* m_valueMemory;
    SharedMemWrapper* m_taskMemory;
    // Null until a tree exists. Address conversion needs just this pointer, while sets and gets
    // need the ready status as well.
    Collection* m_topCollection;
    unsigned int m_depth;
    CollectionTagInfo m_tagInfo;
    StringMemoryFactory m_stringPool;
    TreeNodeCollector m_nodeCollector;
    SetOrderNotifyWrapper m_orderedNotify;
    // Base of the element values. Collection receives it beside the path on each set and get, so
    // the path and this pointer must belong to the same ready period.
    unsigned char* m_valueMem;
    unsigned int m_valueMemSize;
    // Finds a task's dirty area from its taskId. A set hands the list to a DirtyFlagHolder, which
    // marks changes through it; a read asks it for one area, and only when it is to clear a bit.
    TaskItemList m_taskList;
    // Memory of the set tags, kept apart from the values. It is passed to Collection on reads and
    // writes alike, because a set stores a tag and a get can return it.
    unsigned char* m_setCategoryMem;
    unsigned int m_setCategoryMemSize;
    // A set asks this list whether a plug-in sits on its path. The list may belong to another
    // root, in which case kSharedPlugins is on and m_pluginCount does not tell the whole story.
    ProcessOption* m_pluginSlots;
    unsigned int m_pluginSlotCount;
    // Counts the plug-ins appended through this root. Zero rules plug-ins out only while the slot
    // list is not shared.
    unsigned int m_pluginCount;
    // A restored root reaches its tree through the source's top collection:
    // it must not release that tree's child lists.
    bool m_borrowedTree;
    // Names this root's current ready period for the element path cache;
    // 0 while it is not ready.
    uint64_t m_shapeStamp;
};

inline unsigned int Root::setPrmFast(const JVariant& value, const unsigned int* nodeIndex,
                                     const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                                     unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                     const ISetChecker* checker)
{
    // The address is tested before the status, so a null index array gives MMS_E_NOTEXIST even on
    // a root that is not ready. Depth 0 names the root itself, which has no single element to set.
    if (nodeIndex == nullptr || chIndex == nullptr || depth == 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    // Kept as a named object because three later steps use it: the look-up, the resolving call and
    // setPrmOnPath, which takes its location and so needs it to live until the set is done.
    const T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    const ElementPathCache::Entry* path = knownPath(address);
    // The order of the tests matters: path must be known to be non-null before it is dereferenced,
    // and the cheap mayHavePlugins spares most work on roots without plug-ins. With a count of 0
    // and kSharedPlugins on, the slots are still searched. With a count of 1 but the plug-in on
    // another branch, the set stays on the short way.
    if (path == nullptr || (mayHavePlugins() && Collection::pluginOnPath(*path, m_pluginSlots))) {
        // This call gets markOwn and taskId as they are, because the holder for the dirty flags is
        // made further down, for the short way alone.
        return setPrmResolving(value, address, setTag, markOwn, checkOption, taskId, checker);
    }
    // Carries the task list, the writing task and its markOwn choice down to the place where the
    // element is stored. It lives on the stack for this one set, so its address must not be kept
    // beyond the call.
    DirtyFlagHolder holder(&m_taskList, 0u, markOwn, taskId);
    // Without an attached table the ordered notification has nobody to tell.
    SetOrderNotifyWrapper* notify = (m_orderedNotify.getTable() != nullptr) ? &m_orderedNotify : nullptr;
    // Has to be a named object: a temporary would end at its own semicolon, while this one lasts
    // until setPrmOnPath has returned. During that call the cache entry is used by reference, and
    // a checker and a notifier are handed in along with it.
    ElementPathCache::InUse inUse;
    // No plug-in on the path: no old value and no second pass.
    return Collection::setPrmOnPath(*path, nullptr, nullptr, value, &address, setTag, checkOption, checker,
                                    m_valueMem, &holder, m_setCategoryMem, m_pluginSlots, notify);
}

// Answers from a known path or passes the address to getPrmResolving. Unlike a set it does not ask
// about plug-ins, so a known path is enough for the short way.
__attribute__((always_inline)) inline unsigned int Root::getPrmFast(JVariant* value, unsigned char* setTag,
                                                                     const unsigned int* nodeIndex,
                                                                     const unsigned int* chIndex, unsigned int depth,
                                                                     unsigned char clearDirty, unsigned int taskId)
{
    // The same order as in setPrmFast, so both calls give the same code for the same bad address.
    // getPrm relies on this test as well: a text that names just the root arrives here with depth
    // 0 and ends as MMS_E_NOTEXIST.
    if (nodeIndex == nullptr || chIndex == nullptr || depth == 0) return MMS_E_NOTEXIST;
    if (!readyWithTop()) return MMS_E_STATUS;
    // The temporary address lives to the end of this statement, which is all the look-up needs.
    // The path found is an entry of the thread's cache and not a copy.
    const ElementPathCache::Entry* path = knownPath(T_FAST_ADDRESS(nodeIndex, chIndex, depth));
    // The address is made again only on the way that needs it in memory.
    if (path == nullptr)
        return getPrmResolving(value, setTag, T_FAST_ADDRESS(nodeIndex, chIndex, depth), clearDirty, taskId);
    // The reader's dirty area matters only to a read that clears its bit.
    unsigned char* area = clearDirty != 0 ? m_taskList.getTaskDirtyMem(taskId) : nullptr;
    // The clear request is passed on only together with an area to clear it in. If clearDirty is 1
    // but the task list gives no area for taskId, Collection gets 0 and a null area, and the value
    // is read without any bit being cleared. If clearDirty is 0, the task list is not asked at
    // all.
    return Collection::getPrmOnPath(*path, value, setTag, area != nullptr ? clearDirty : 0, m_valueMem, area,
                                    m_setCategoryMem);
}

// Inline: a remembered address is found in a few dozen instructions, and
// the calls down to the memory cost as much again.
__attribute__((always_inline)) inline unsigned int Root::parseTextAddress(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                           const char* address, unsigned int length)
{
    // What the text means ends at its first terminator.
    const TextAddressCache::Key key = TextAddressCache::keyFor(address, length);
    // Stamp 0 must not reach the cache: every root that is not ready has it, so the levels of one
    // tree could be found for another, or for a tree that is still changing shape.
    const bool cacheable = m_shapeStamp != 0 && key.valid;
    // The tests run from left to right, so the cache is searched only with a usable stamp and key.
    // The text itself goes in beside the hash, and capacity goes along because the levels are
    // copied into the caller's array.
    if (cacheable && TextAddressCache::find(m_shapeStamp, key.hash, address, key.length, nodeIndex, depth, capacity)) {
        return MMS_OK;
    }
    // Both lengths are passed on. They differ when the text has a terminator before length: the
    // parse gets the length the caller gave, while the result is kept under the shorter key
    // length.
    return parseAndRemember(nodeIndex, depth, capacity, address, length, cacheable, key.hash, key.length);
}

// Turns a text into levels in the caller's own array, which stay valid as long as that array does.
// readLevels is the variant without the copy.
__attribute__((always_inline)) inline unsigned int Root::convertAddress(unsigned int* nodeIndex, unsigned int* depth,
                                                                         const char* address, unsigned int length)
{
    // The outputs are tested first, because everything after this line may write through them.
    if (nodeIndex == nullptr || depth == nullptr) return MMS_E_PARAM;
    // Weaker than readyWithTop on purpose of use: nodes are addressed by text while the tree is
    // still being built, when the stamp is 0 and each text is parsed anew.
    if (m_topCollection == nullptr) return MMS_E_STATUS;
    const unsigned int result = parseTextAddress(nodeIndex, depth, MMS_MAX_DEPTH, address, length);
    if (mmsFailed(result)) return result;
    // Depth 0 means that the text names no level below the root. The first index then gets a
    // defined value, so a caller that looks at it does not read an unset entry; depth itself stays
    // 0.
    if (*depth == 0) nodeIndex[0] = 0;
    return MMS_OK;
}

// The levels must be read through the returned pointer and not from nodes, which stays unfilled
// when the text is remembered. A remembered result points into the thread's own memory, so it has
// to be used before the thread converts another text. The pointers passed in must not be null;
// they are written without a test.
__attribute__((always_inline)) inline const unsigned int* Root::readLevels(unsigned int* result, unsigned int* nodes,
                                                                          unsigned int* depth, const char* address,
                                                                          unsigned int length,
                                                                          const TextAddressCache::Key& key)
{
    *result = MMS_OK;
    // The top collection is required before the cache is asked, the same rule as in
    // convertAddress, so both give the same code for a root without a tree.
    if (m_topCollection == nullptr) {
        *result = MMS_E_STATUS;
        return nullptr;
    }
    // The same condition as in parseTextAddress. The two must stay alike, since both search and
    // fill the same memory of addresses.
    const bool cacheable = m_shapeStamp != 0 && key.valid;
    if (cacheable) {
        // On a hit depth is delivered together with the pointer. The two belong together, because
        // the levels carry no end mark of their own.
        const unsigned int* known = TextAddressCache::findLevels(m_shapeStamp, key.hash, address, key.length, depth);
        // Null from the cache is a miss and not an error: *result is still MMS_OK, and the parse
        // below decides.
        if (known != nullptr) return known;
    }
    *result = parseAndRemember(nodes, depth, MMS_MAX_DEPTH, address, length, cacheable, key.hash, key.length);
    // Null goes back only together with a failed *result, so the caller may test either of them.
    if (mmsFailed(*result)) return nullptr;
    // As in convertAddress, the first entry is defined even when the text names the root itself.
    if (*depth == 0) nodes[0] = 0;
    return nodes;
}

inline unsigned int Root::convertAddress(unsigned int* nodeIndex, unsigned int* depth, const char* address,
                                         unsigned int length, unsigned int channelCount)
{
    // Calls the form without a channel count. That form already limits the depth to MMS_MAX_DEPTH
    // and tests the output pointers.
    unsigned int result = convertAddress(nodeIndex, depth, address, length);
    if (mmsFailed(result)) return result;
    // Each level needs its own channel index. Depth 3 with 2 channels fails here, while depth 2
    // with 4 channels passes and the extra ones go unused. On this failure nodeIndex and depth
    // have already been written.
    if (*depth > channelCount) return MMS_E_NOTEXIST;
    return MMS_OK;
}

inline unsigned int Root::getPrm(JVariant* value, unsigned char* setTag, const char* address, unsigned int length,
                                 const unsigned int* chIndex, unsigned int chCount, unsigned char clearDirty,
                                 unsigned int taskId)
{
    // The extra key argument selects the other overload, so this is no recursion. The temporary
    // key lives until the whole call has returned, which is long enough for the reference it is
    // bound to.
    return getPrm(value, setTag, address, length, TextAddressCache::keyFor(address, length), chIndex, chCount,
                  clearDirty, taskId);
}

// The key must have been made from this same address and length. The look-up uses its hash and
// length with the address given here, and a miss hands them on to be remembered. value and setTag
// are not touched when the conversion fails.
__attribute__((always_inline)) inline unsigned int Root::getPrm(JVariant* value, unsigned char* setTag,
                                                                 const char* address, unsigned int length,
                                                                 const TextAddressCache::Key& key,
                                                                 const unsigned int* chIndex, unsigned int chCount,
                                                                 unsigned char clearDirty, unsigned int taskId)
{
    // Filled by a parse only. A remembered text's levels are read where the
    // thread keeps them, without a copy: nothing on a get's way (the path's
    // look-up, the walk, the read) converts another text, so they hold
    // until the get ends.
    unsigned int nodes[MMS_MAX_DEPTH];
    // Starts at 0, which names no element, and is filled by readLevels from the cache or from the
    // parse.
    unsigned int depth = 0;
    unsigned int converted = MMS_OK;
    // levels points either at nodes or into the thread's memory of addresses. Everything below
    // uses levels, so it need not know which.
    const unsigned int* levels = readLevels(&converted, nodes, &depth, address, length, key);
    if (mmsFailed(converted)) return converted;
    // getPrmFast takes a single depth for both arrays and cannot see how many channel indexes
    // there are. Without this test, a text of 3 levels with chCount 2 would make it read a third
    // index past the end of chIndex.
    if (depth > chCount) return MMS_E_NOTEXIST;
    // From here a text get and an index get are the same. An unready root is refused in
    // getPrmFast, not earlier, so a text that cannot be converted reports its own error first.
    return getPrmFast(value, setTag, levels, chIndex, depth, clearDirty, taskId);
}

}  // namespace MMS

#endif  // MMS_CORE_ROOT_H
