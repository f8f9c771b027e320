// The worker behind a field: keeps the build status, the registry of roots
// and the subscribers, and hands every node operation to the root that it
// names. It holds no lock; the locking facade (Field) serialises calls.
#ifndef MMS_CORE_BASE_H
#define MMS_CORE_BASE_H

#include "MMS/Core/IField.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/RootList.h"
#include "MMS/Core/TaskItemList.h"

namespace MMS {

// This header names the type only in the constructor's pointer parameters, so the forward
// declaration is enough here; code that calls into a provider has to include the full definition
// itself.
class ISharedMemory;
// This and the next declaration do not replace the includes above: the inline bodies at the end of
// the header call members of RootList and Root, which needs their full definitions.
class RootList;
class Root;

// Results are status words, not booleans: a success may carry flag bits such as MMS_R_CHANGED, so
// test them with mmsFailed instead of comparing with MMS_OK. Where a node operation has two forms,
// the Fast one names the node by an index array with its depth and the other by a text address
// with its length.
class Base : public IField {
public:
    // Field status.
    static constexpr unsigned char kBuilding = 1;
    // readyRoot lets this value alone through, so the sets and gets defined inline below do
    // nothing but return MMS_E_STATUS in any other state.
    static constexpr unsigned char kReady = 2;
    // To readyRoot this is the same as kBuilding: both end in MMS_E_STATUS, so that result alone
    // does not tell a caller whether the build is still running or has gone wrong.
    static constexpr unsigned char kFailed = 3;

    // One record per subscriber, in subscription order.
    struct T_SUBSCRIBE_LIST {
        // Links in both directions let a record be taken out with only its own pointer at hand.
        // Any change to the chain has to update both neighbours, or forward and backward walks no
        // longer agree.
        T_SUBSCRIBE_LIST* prev;
        T_SUBSCRIBE_LIST* next;
        // The value findSubscriber searches by. It returns a single record, so two records with
        // the same taskId could not be told apart by that lookup.
        unsigned int taskId;
        unsigned int areaCount;
        unsigned int ignoreMask;
    };

    // Providers for the roots' structure, values and task memory (each may be null).
    Base(IEventFlagTrigger* trigger, ISharedMemory* structure, ISharedMemory* values, ISharedMemory* tasks);
    // Overrides a virtual destructor of the interface, so deleting the worker through an IField
    // pointer also runs this one.
    ~Base() override;

    using IField::copyPrm;
    using IField::getPrmDef;
    using IField::getPrmDefFast;

    // Hands out the stored pointer as it is. It can be null, a case afterSet allows for by
    // skipping the notification, so callers have to test it before use.
    IEventFlagTrigger* getEventTrigger() override { return m_pTrigger; }
    // Null because the worker has no lock of its own. Code that fetches the mutex through the
    // interface must therefore cope with a null result, and must get its serialisation from
    // elsewhere when it talks to the worker directly.
    IMutex* getMutex() override { return nullptr; }
    // Two numbers come back: the status constant through the pointer and the result code as the
    // return value. They have separate meanings, so kReady must not be compared with the return
    // value.
    unsigned int getStatus(unsigned char* status) override;
    unsigned int getRootStatus(const char* root, unsigned char* status) override;
    unsigned int startBuild() override;
    unsigned int linkBuild(unsigned char setDefaults) override;
    unsigned int finishBuild(unsigned char setDefaults) override;
    unsigned int createRoot(const char* root, const char* topName, unsigned int maxCollections, unsigned int maxParameters, unsigned int stringPoolSize) override;
    unsigned int addRoot(const char* root, const sharedRootInfo& info) override;
    unsigned int jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode) override;
    unsigned int destroyRoot(const char* root) override;
    unsigned int subscribe(unsigned int ignoreMask, unsigned int taskId, unsigned int areaCount, bool raiseAll) override;
    unsigned int unsubscribe(unsigned int taskId) override;
    unsigned int attachOrderedNotify(const char* root, void* table) override;
    unsigned int setDescName(const char* root, const char* name) override;
    unsigned int setDescVersion(const char* root, const char* version) override;
    unsigned int addCollectionFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize) override;
    unsigned int addCollection(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize) override;
    unsigned int addPrmFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind) override;
    unsigned int addPrm(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind) override;
    unsigned int delCollectionFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int delCollection(const char* root, const char* address, unsigned int length) override;
    unsigned int delPrmFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int delPrm(const char* root, const char* address, unsigned int length) override;
    // Declaring any copyPrm here would hide the interface's other overloads of that name; the
    // using-declarations above keep them callable on a Base. The same holds for getPrmDef and
    // getPrmDefFast, so a new overload in the interface needs no change here to stay visible.
    unsigned int copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode, unsigned int taskId) override;
    unsigned int copyPrm(const char* srcRoot, const char* dstRoot, unsigned char mode, unsigned int taskId) override;
    // Here depth is an output, whereas the Fast operations take it as an input. Keep the stored
    // depth together with the index array, since neither describes a node without the other.
    unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length) override;
    unsigned int cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot) override;
    unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar) override;
    unsigned int cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) override;
    unsigned int cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex, unsigned char withRoot) override;
    unsigned int exchangeSettingDirtyArea(unsigned int taskId) override;
    unsigned int exchangeGettingDirtyArea(unsigned int taskId) override;
    // Takes the data through a const pointer, so the caller's buffer keeps its contents. That is
    // the visible difference from importDataFast, which asks for a writable buffer.
    unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override;
    // The data pointer is not const, so the buffer may be changed during the import. Pass memory
    // that is writable and whose contents are not needed afterwards, or use the UsingMuchMemory
    // form; a cast from const data would break that rule.
    unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override;
    // As with importDataFast, the dump is passed as writable memory, so a dump that is to be
    // applied a second time should be kept in a separate copy.
    unsigned int setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override;
    // Has an inline body below, but Base is not final and the method is virtual: the call can be
    // expanded in place only where the compiler knows the object's real type or the caller writes
    // Base::setPrmFast. Otherwise it goes through the usual dispatch.
    unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override;
    unsigned int setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn, unsigned int taskId) override;
    // Unlike setPrmFast, which takes a const reference, this takes a pointer to a mutable value,
    // so the caller must expect that the value may differ after the check.
    unsigned int checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption) override;
    unsigned int checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption) override;
    unsigned int isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override;
    unsigned int isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override;
    unsigned int isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override;
    unsigned int isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override;
    unsigned int appendPluginFast(ILinkPlugin* plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int appendPlugin(ILinkPlugin* plugin, const char* root, const char* address, unsigned int length) override;
    unsigned int removePluginFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int removePlugin(const char* root, const char* address, unsigned int length) override;
    unsigned int isPluginFast(unsigned char* present, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int isPlugin(unsigned char* present, const char* root, const char* address, unsigned int length) override;
    unsigned int getPluginFast(ILinkPlugin** plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPlugin(ILinkPlugin** plugin, const char* root, const char* address, unsigned int length) override;
    unsigned int getRootNum(unsigned int* count) override;
    // The text is written through a plain pointer with no size argument, so the caller has to
    // provide enough room beforehand. The same goes for getDescName, getDescVersion,
    // getNodeNameFast, getChildNodeName and getPrmUnitFast, whereas the address conversions such
    // as cnvFastToStrAddr are given the size of the output.
    unsigned int getRootIdentifier(char* name, unsigned int index) override;
    unsigned int getNodeAddrNum(unsigned int* collections, unsigned int* parameters, const char* root) override;
    unsigned int getColAddrNum(unsigned int* collections, const char* root) override;
    unsigned int getPrmAddrNum(unsigned int* parameters, const char* root) override;
    unsigned int getDescName(char* name, const char* root) override;
    unsigned int getDescVersion(char* version, const char* root) override;
    unsigned int getDepth(unsigned int* depth, const char* root) override;
    unsigned int getPrmNum(unsigned int* count, const char* root) override;
    unsigned int getStrAddrMaxSize(unsigned int* size, const char* root, unsigned char withRoot) override;
    unsigned int getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot) override;
    unsigned int getTransactionDirty(unsigned char* dirty, const char* root, unsigned int taskId) override;
    unsigned int getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray) override;
    unsigned int getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray) override;
    unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag) override;
    unsigned int exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag) override;
    unsigned int getDumpSizeFast(unsigned int* size) override;
    unsigned int getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId) override;
    unsigned int getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override;
    unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override;
    // getPrm with the text's key worked out ahead.
    unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const TextAddressCache::Key& key, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId);
    unsigned int getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear, unsigned int taskId) override;
    unsigned int getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear, unsigned int taskId) override;
    unsigned int getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId) override;
    unsigned int getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot) override;
    unsigned int getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override;
    unsigned int getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override;
    unsigned int getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId) override;
    unsigned int getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot) override;
    unsigned int getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    // Not the plain text twin of getNodeNameFast: the address here names the parent and child
    // picks one node below it, while the Fast form gets the path of the node itself.
    unsigned int getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child) override;
    unsigned int getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodePrmNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodePrmNum(unsigned int* count, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodeDirtyBitNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodeDirtyBitNum(unsigned int* count, const char* root, const char* address, unsigned int length) override;
    unsigned int getNodeDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getNodeDataSize(unsigned int* size, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmAttribFast(T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmAttrib(T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length) override;
    // Takes chIndex, which the getters for minimum, maximum, step and nominal do not, so a default
    // can depend on it while those limits belong to the node as a whole.
    unsigned int getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth) override;
    unsigned int getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount) override;
    unsigned int getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmUnit(char* unit, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length) override;
    unsigned int getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth) override;
    unsigned int getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length) override;
    unsigned int shareRootFast(sharedRootInfo* info, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth) override;
    unsigned int shareRoot(sharedRootInfo* info, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount) override;

    // Operations of the worker beyond the interface.
    virtual unsigned int recoveryRoot(const char* root, const sharedRootInfo& info, unsigned char mode);
    // Shares its name with the two overrides above but has only two parameters, the first a
    // sharedRootInfo pointer. It is not part of the interface, so code that holds only an IField
    // pointer cannot reach it, nor the other methods of this group.
    virtual unsigned int copyPrm(sharedRootInfo* info, const char* root);
    virtual unsigned int copyDstPrm(const char* root, const sharedRootInfo& info, unsigned char mode,
                                    unsigned int taskId);
    virtual unsigned int getUuid(char* out, const char* root);
    virtual unsigned int clearDirtyFlag(const char* root, unsigned int taskId);

    // Calls the trigger; 0 when there is none.
    static unsigned int sendEventTrigger(IEventFlagTrigger* trigger, unsigned char markOwn, unsigned int taskId,
                                         const T_TASK_LIST& list);

    // The object holds raw pointers to its root list and subscriber list. A member-wise copy would
    // leave two workers with the same lists, each changing them behind the other's back, so
    // copying and assignment are ruled out at compile time.
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

private:
    // The method is const yet returns a mutable Root: constness covers the worker's own members
    // and not the roots it points to. A const Base is therefore no guarantee that root data stays
    // unchanged.
    Root* findRoot(const char* root) const;
    unsigned int readyRoot(const char* root, Root** out) const;
    unsigned int buildRoot(const char* root, Root** out) const;
    unsigned int eitherRoot(const char* root, Root** out) const;
    unsigned int registerSubscribers(Root* root);
    unsigned int withdrawSubscribers(Root* root);
    T_SUBSCRIBE_LIST* findSubscriber(unsigned int taskId) const;
    // Wakes the root's subscribers after a change; the task list result.
    unsigned int notifyChange(Root* root, unsigned char markOwn, unsigned int taskId);
    // Takes the result of the set and gives it back, so a set method can end with a call to it as
    // its return expression.
    unsigned int afterSet(Root* root, unsigned int result, unsigned char markOwn, unsigned int taskId);
    unsigned int afterImport(Root* root, unsigned int result, unsigned char markOwn, unsigned char option,
                             unsigned int taskId);
    unsigned int appendRoot(unsigned int created, const char* root);

    // Read by readyRoot ahead of any root lookup. Whatever sets it to kReady opens the sets and
    // gets, so the roots have to be usable by then.
    unsigned char m_Status;
    // May be null, which findRoot treats like a field without roots. Code that uses the list
    // directly needs the same test.
    RootList* m_pRootList;
    // May be null; sets then still work and return their normal result, but no subscriber is
    // woken.
    IEventFlagTrigger* m_pTrigger;
    T_SUBSCRIBE_LIST* m_pSubscribeList;
};

// Inline: every value operation finds its root, and a set or get goes on
// inline into the root when its element's path is known.
inline Root* Base::findRoot(const char* root) const
{
    // Tested first because both lookups below go through the list. The null result becomes
    // MMS_E_NOTEXIST in readyRoot, so a field without a list looks the same to callers as one
    // without the wanted root.
    if (m_pRootList == nullptr) return nullptr;
    // A null name selects the list's front root. With roots A and B in the list and A at the
    // front, a get with a null root reads from A. The choice follows the list's order, so changing
    // that order changes what such calls reach.
    if (root == nullptr) return m_pRootList->front();
    // Any pointer other than null is looked up by name, even one to an empty string; only null
    // selects the front root.
    return m_pRootList->get(root);
}

// The common gate of the inline sets and gets, which call it before they touch a root. On success
// *out is never null, so callers use it without another test. On MMS_E_STATUS *out is left as it
// was, and on MMS_E_NOTEXIST it has been set to null, so it may be used only after the result has
// been checked.
inline unsigned int Base::readyRoot(const char* root, Root** out) const
{
    // The status comes before the lookup, so while the field is building even a name that does not
    // exist gives MMS_E_STATUS and not MMS_E_NOTEXIST. It also keeps this path away from the root
    // list until the build has finished.
    if (m_Status != kReady) return MMS_E_STATUS;
    *out = findRoot(root);
    // Covers both reasons for a null from findRoot, a missing list and a root that was not found.
    return (*out == nullptr) ? MMS_E_NOTEXIST : MMS_OK;
}

// Wakes subscribers only after a set that really changed something. A failed result goes straight
// back and its flag bits are not looked at; a success without MMS_R_CHANGED, such as one whose
// root reported no change, wakes nobody; a success with the bit and a trigger leads to one
// notifyChange call.
inline unsigned int Base::afterSet(Root* root, unsigned int result, unsigned char markOwn, unsigned int taskId)
{
    // Without a trigger nobody is woken.
    if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0 && m_pTrigger != nullptr) {
        (void)notifyChange(root, markOwn, taskId);
    }
    // The set's own result is returned with its flag bits intact, so callers can still see
    // MMS_R_CHANGED. What notifyChange returned is dropped on purpose: the value is already
    // stored, and a failed wake-up must not make the set look failed.
    return result;
}

// Three steps: readyRoot checks the status and finds the root, the root stores the value, and
// afterSet wakes the subscribers. A failure in the first step returns before any value is touched.
inline unsigned int Base::setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex,
                                     const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                                     unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                                     const ISetChecker* checker)
{
    // Starts as null because readyRoot does not write to it when the status check fails.
    Root* r = nullptr;
    if (const unsigned int ready = readyRoot(root, &r); mmsFailed(ready)) return ready;
    // Kept in a local because the root's result is needed twice, to decide on the notification and
    // as the return value. The root has finished its work before afterSet runs, so the wake-up
    // follows the change and never comes ahead of it.
    const unsigned int result =
        r->setPrmFast(value, nodeIndex, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
    // markOwn and taskId are the same values the root was given, so the notification is told about
    // the same task as the set.
    return afterSet(r, result, markOwn, taskId);
}

// Shorter than setPrmFast by one step: the root's result is returned directly and afterSet is not
// called, so a get does not notify through this path, even with clear set. When readyRoot fails,
// value and setTag are left as the caller passed them.
inline unsigned int Base::getPrmFast(JVariant* value, unsigned char* setTag, const char* root,
                                     const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                     unsigned char clear, unsigned int taskId)
{
    Root* r = nullptr;
    // The condition declares its own variable, so the result code exists only inside this test and
    // cannot be mixed up with the result of the root's call.
    if (const unsigned int ready = readyRoot(root, &r); mmsFailed(ready)) return ready;
    return r->getPrmFast(value, setTag, nodeIndex, chIndex, depth, clear, taskId);
}

// Adds only the key and leaves the rest to the overload below, which keeps the status check and
// root lookup in one place. The two overloads differ just by the key argument after length.
inline unsigned int Base::getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address,
                                 unsigned int length, const unsigned int* chIndex, unsigned int chCount,
                                 unsigned char clear, unsigned int taskId)
{
    // The key is made before the status is checked, so address and length go to keyFor even while
    // the field is not ready. It is bound to a const reference for the call only, so nothing
    // further down may keep that reference after returning.
    return getPrm(value, setTag, root, address, length, TextAddressCache::keyFor(address, length), chIndex, chCount,
                  clear, taskId);
}

// For callers that read the same text address again and again: they can call keyFor once, keep the
// key and save that work on each get. The key must come from exactly this address and length,
// because both are handed on together and nothing here compares them.
inline unsigned int Base::getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address,
                                 unsigned int length, const TextAddressCache::Key& key, const unsigned int* chIndex,
                                 unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    Root* r = nullptr;
    // Checked on every call, even with a ready-made key: a stored key says nothing about whether
    // the field is ready or the root still exists.
    if (const unsigned int ready = readyRoot(root, &r); mmsFailed(ready)) return ready;
    // The text goes along with the key, so the root has the full address at hand and does not
    // depend on the key alone.
    return r->getPrm(value, setTag, address, length, key, chIndex, chCount, clear, taskId);
}

}  // namespace MMS

#endif  // MMS_CORE_BASE_H
