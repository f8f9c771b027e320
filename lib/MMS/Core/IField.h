// The only door into a parameter field: every client reads, writes, imports,
// exports, subscribes and builds through these operations. Results are
// 32-bit codes, bit 31 set meaning failure. A null root name selects the
// field's first root.
#ifndef MMS_CORE_IFIELD_H
#define MMS_CORE_IFIELD_H

#include "MMS/Core/IMutex.h"
#include "MMS/Core/LinkPlugin.h"
#include "MMS/Core/PrmAttrib.h"
#include "MMS/Core/SharedRootInfo.h"
#include "jlib/JVariant.h"

namespace MMS {

// Declares the abstract operations on a field of named roots, each a tree of collections and
// parameters, and holds no data itself. Work on a node mostly comes in two forms: the Fast one
// takes one node index per level and a depth, the other a text address with its length, which
// LinkBase::setPrm, for one, first converts with cnvStrToFastAddr. Inside arrays an element is
// picked by one channel index per level. Change tracking goes by task number: a task subscribes,
// then asks for changes and can clear its record while reading. The two short default look-ups
// forward to the full forms with zero channels.
class IEventFlagTrigger;
class ISetChecker;

// Apart from the first two getters, the return value is the result code, so data comes back
// through pointer arguments. A success can carry information of its own: LinkBase hands the
// outcome of a set (changed, adjusted) back to its caller. Test for failure with bit 31 rather
// than comparing with MMS_OK.
class IField {
public:
    virtual IEventFlagTrigger* getEventTrigger() = 0;
    virtual IMutex* getMutex() = 0;
    // The status is separate from the result code. LinkBase::isBaseStatus needs both a call that
    // did not fail and a status equal to kReady before it lets link work go on.
    virtual unsigned int getStatus(unsigned char* status) = 0;
    virtual unsigned int getRootStatus(const char* root, unsigned char* status) = 0;
    // Building is a state of the whole field: none of the three build calls takes a root name.
    // Operations that need a ready field, such as opening a link edit handle in LinkBase, are
    // refused with MMS_E_STATUS while the status is anything else.
    virtual unsigned int startBuild() = 0;
    virtual unsigned int linkBuild(unsigned char setDefaults) = 0;
    virtual unsigned int finishBuild(unsigned char setDefaults) = 0;
    // A class that keeps data of its own per root has to extend this call. LinkBase lets the root
    // be made first and gives it a link list only after success.
    virtual unsigned int createRoot(const char* root, const char* topName, unsigned int maxCollections, unsigned int maxParameters, unsigned int stringPoolSize) = 0;
    // Takes the same sharedRootInfo type that shareRoot fills in, as does jointRoot, which has an
    // additional mode. Both bring a root into the field under the name given here, so LinkBase
    // treats them like createRoot.
    virtual unsigned int addRoot(const char* root, const sharedRootInfo& info) = 0;
    virtual unsigned int jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode) = 0;
    // Destruction can be refused. A class with data per root must therefore check afterwards
    // whether the name is still listed, and must turn a null name into a real one beforehand,
    // because the first root may be a different one once this one is gone.
    virtual unsigned int destroyRoot(const char* root) = 0;
    // The task number given here is the one passed later to the change queries and to reads with
    // the clear flag. LinkBase registers LINK_ENGINE_TASK_ID with a zero mask, one area and
    // raiseAll false, which gives the link engine a change record that clients do not use up.
    virtual unsigned int subscribe(unsigned int ignoreMask, unsigned int taskId, unsigned int areaCount, bool raiseAll) = 0;
    virtual unsigned int unsubscribe(unsigned int taskId) = 0;
    virtual unsigned int attachOrderedNotify(const char* root, void* table) = 0;
    virtual unsigned int setDescName(const char* root, const char* name) = 0;
    virtual unsigned int setDescVersion(const char* root, const char* version) = 0;
    virtual unsigned int addCollectionFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize) = 0;
    virtual unsigned int addCollection(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize) = 0;
    // The value pointers are not const, so an implementation is free to write through them; do not
    // hand over shared constants. Minimum, maximum and step also decide later which parameters can
    // be linked: LinkBase takes a new member only if its value class and these three equal those
    // of the members already in the link.
    virtual unsigned int addPrmFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind) = 0;
    virtual unsigned int addPrm(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind) = 0;
    virtual unsigned int delCollectionFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int delCollection(const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int delPrmFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int delPrm(const char* root, const char* address, unsigned int length) = 0;
    // The two overloads differ in their number of arguments, five here with a target field and
    // four below without one, so a null second argument is not ambiguous.
    virtual unsigned int copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode, unsigned int taskId) = 0;
    virtual unsigned int copyPrm(const char* srcRoot, const char* dstRoot, unsigned char mode, unsigned int taskId) = 0;
    // The capacity is the number of entries nodeIndex can hold, not a size in bytes. LinkBase
    // passes an array of LINK_ADDRESS_SLOTS entries with that same number, and uses the returned
    // depth as the count of valid entries from then on.
    virtual unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot) = 0;
    virtual unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar) = 0;
    virtual unsigned int cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) = 0;
    virtual unsigned int cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex, unsigned char withRoot) = 0;
    virtual unsigned int exchangeSettingDirtyArea(unsigned int taskId) = 0;
    virtual unsigned int exchangeGettingDirtyArea(unsigned int taskId) = 0;
    // The data pointer is const here, unlike in importDataFast, so the caller's bytes stay as they
    // are and may lie in read-only memory.
    virtual unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) = 0;
    virtual unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) = 0;
    // The data pointer is not const: an implementation may change the bytes in place. Pass
    // writable memory and do not count on its contents afterwards, for instance to import the same
    // buffer a second time.
    virtual unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) = 0;
    // The text form carries a channel count because the depth is known only once the address has
    // been converted. LinkBase refuses with MMS_E_PARAM when the two differ, so an address of
    // three levels needs exactly three channel indexes.
    virtual unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) = 0;
    // Has no root or node argument, so the caller cannot aim a dump at a part of the field as it
    // can an import. The const rule is the same: this form leaves the buffer alone, while
    // setDumpFast takes a writable one.
    virtual unsigned int setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) = 0;
    virtual unsigned int setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) = 0;
    // The checker may be null, in which case no element is skipped because of its set tag;
    // LinkBase writes linked members that way. A caller that keeps a copy of the value should read
    // it back afterwards, because the stored value can differ from the one given when the range
    // check adjusts it.
    virtual unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) = 0;
    virtual unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) = 0;
    // The block of elements is described by two channel arrays, first and last, and each needs one
    // entry per level. One call can therefore change many elements, which is why LinkBase follows
    // it with a search for changed elements instead of handling a single address.
    virtual unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) = 0;
    virtual unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) = 0;
    virtual unsigned int setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn, unsigned int taskId) = 0;
    // The value is passed by non-const pointer, unlike in setPrmFast, so it may come back altered.
    // Use the variable as it stands after the call, or keep a copy of what was asked.
    virtual unsigned int checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption) = 0;
    virtual unsigned int checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption) = 0;
    // With clear set, asking also uses up the answer: the same task is not told of this change
    // again. LinkBase relies on it while spreading a change, so that a member it has just dealt
    // with does not turn up later as a fresh change.
    virtual unsigned int isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int appendPluginFast(ILinkPlugin* plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int appendPlugin(ILinkPlugin* plugin, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int removePluginFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int removePlugin(const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int isPluginFast(unsigned char* present, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int isPlugin(unsigned char* present, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPluginFast(ILinkPlugin** plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPlugin(ILinkPlugin** plugin, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getRootNum(unsigned int* count) = 0;
    // There is no size argument, so the buffer must have room for the longest name. LinkBase hands
    // over MMS_NAME_SIZE + 1 zeroed bytes, which leaves a terminator even behind a name of full
    // length. Indexes run from 0 to one less than the count from getRootNum.
    virtual unsigned int getRootIdentifier(char* name, unsigned int index) = 0;
    virtual unsigned int getNodeAddrNum(unsigned int* collections, unsigned int* parameters, const char* root) = 0;
    virtual unsigned int getColAddrNum(unsigned int* collections, const char* root) = 0;
    virtual unsigned int getPrmAddrNum(unsigned int* parameters, const char* root) = 0;
    virtual unsigned int getDescName(char* name, const char* root) = 0;
    virtual unsigned int getDescVersion(char* version, const char* root) = 0;
    virtual unsigned int getDepth(unsigned int* depth, const char* root) = 0;
    virtual unsigned int getPrmNum(unsigned int* count, const char* root) = 0;
    // Use the same withRoot value here and in the conversion whose buffer is being sized, or the
    // two lengths may not agree.
    virtual unsigned int getStrAddrMaxSize(unsigned int* size, const char* root, unsigned char withRoot) = 0;
    virtual unsigned int getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot) = 0;
    virtual unsigned int getTransactionDirty(unsigned char* dirty, const char* root, unsigned int taskId) = 0;
    // Takes the same node and wholeArray choice as exportDataFast but no channel indexes, so the
    // size cannot depend on which element is exported. For this reason the text form needs no
    // channel count to check either.
    virtual unsigned int getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray) = 0;
    virtual unsigned int getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray) = 0;
    // The room in the buffer goes in through capacity, and size is there for the result. The
    // change record and the import record have separate clear switches, so a task can use up one
    // and keep the other.
    virtual unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag) = 0;
    virtual unsigned int exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag) = 0;
    virtual unsigned int getDumpSizeFast(unsigned int* size) = 0;
    virtual unsigned int getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId) = 0;
    // LinkBase passes null for setTag where it does not want the tag. A nonzero clear also uses up
    // the element's change record of the given task. With clear 0 the read only looks, which is
    // how LinkBase fetches the value of a parameter that is about to join a link.
    virtual unsigned int getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear, unsigned int taskId) = 0;
    // Reports one changed element per call, and the end of the changes comes as a failure code:
    // LinkBase takes a low byte of 0x07 to mean that nothing is left. It starts every call from
    // depth 0 with zero indexes and sets clear, because otherwise the element just reported would
    // be found again and its loop would not end.
    virtual unsigned int getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot) = 0;
    virtual unsigned int getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId) = 0;
    virtual unsigned int getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot) = 0;
    virtual unsigned int getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    // Not the exact text counterpart of getNodeNameFast: this one takes a child number besides the
    // address. As neither has a size argument, the caller must provide a buffer that fits the
    // longest name.
    virtual unsigned int getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child) = 0;
    virtual unsigned int getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodePrmNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodePrmNum(unsigned int* count, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodeDirtyBitNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodeDirtyBitNum(unsigned int* count, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getNodeDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getNodeDataSize(unsigned int* size, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmAttribFast(T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmAttrib(T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length) = 0;
    // Ask for the type before the minimum, maximum or step. A string has no minimum or step, so a
    // failure there does not prove that the parameter is missing. LinkBase::readPrmInfo keeps this
    // order to tell an unsuitable type from an unknown address.
    virtual unsigned int getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    // Unlike minimum, maximum and step, the default is asked with channel indexes, so the elements
    // of an array can have different defaults.
    virtual unsigned int getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount) = 0;
    // Default of element 0 at every level.
    virtual unsigned int getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
    {
        // Five zeros serve addresses of up to five levels; with depth 3 the first three count. A
        // greater depth would have no channels behind it, so the depth must not exceed 5.
        static const unsigned int zeros[5] = {0, 0, 0, 0, 0};
        // This is a virtual call, so a class that implements the full form gets the short one with
        // it. If that class declares only the full form, the name hides this overload in calls
        // through the class's own type unless a using-declaration brings it back.
        return getPrmDefFast(value, root, nodeIndex, zeros, depth);
    }
    virtual unsigned int getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length)
    {
        static const unsigned int zeros[5] = {0, 0, 0, 0, 0};
        // The count is 5 whatever the depth of the address. An implementation of the full form
        // must expect this: an address of two levels arrives here with five channels, all zero.
        return getPrmDef(value, root, address, length, zeros, 5);
    }
    virtual unsigned int getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length) = 0;
    // The unit getters have no size argument, so ask for the size first and provide the buffer
    // accordingly.
    virtual unsigned int getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmUnit(char* unit, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth) = 0;
    virtual unsigned int getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length) = 0;
    virtual unsigned int shareRootFast(sharedRootInfo* info, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth) = 0;
    virtual unsigned int shareRoot(sharedRootInfo* info, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount) = 0;
    // Virtual so that deleting an implementation through an IField pointer runs its own
    // destructor; without this the deletion would be undefined.
    virtual ~IField() {}
};

}  // namespace MMS

#endif  // MMS_CORE_IFIELD_H
