// The locked facade of a parameter field over its worker (Base, or the link
// engine LinkBase). Every operation takes the parts of the field's lock that
// it needs for the whole call (control 1, get 2, set 4, control and set 5),
// calls the worker's operation of the same name and returns its result.
// Self is the field class itself: a copy between fields reaches the receiving
// half only on a field of the same class.
#ifndef MMS_CORE_FIELDFACADE_H
#define MMS_CORE_FIELDFACADE_H

#include <cstddef>
#include <new>
#include <utility>

#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/MutexLock.h"
#include "MMS/Core/TextAddressCache.h"

namespace MMS {

// Serialises the callers of one field: a forwarding method builds a MutexLock on the stack, makes
// the worker call in its return statement and lets go once the result is ready. Building, joining
// and plug-in changes take control and set, questions about the tree take control, value reads and
// dirty flags take get, value writes take set. Three plain getters take no lock. A copy between
// fields runs from copyPrm through Self::_copyPrm and sendCopy to the destination's copyDstPrm and
// receiveCopy, with a sharedRootInfo carrying the source. Each call is its own hold, so a sequence
// of calls is not one step.
template <class Worker, class Self>
class FieldFacade : public IField, public MmsHeapObject {
public:
    // Takes no lock and leaves the lock object alone, so calls into the field must have returned
    // before it is destroyed; one still running would lose its worker.
    ~FieldFacade() override {}

    using IField::getPrmDef;
    using IField::getPrmDefFast;

    // Goes to the worker without a lock, so it can also be called by a thread that already holds
    // parts of the field's lock.
    IEventFlagTrigger* getEventTrigger() override { return m_Worker.getEventTrigger(); }
    // Returns the pointer given at construction, which may be null, so a caller that wants to lock
    // through it has to test it first. It is the same object that the methods below lock: parts
    // held by hand come on top of what a method then asks for.
    IMutex* getMutex() override { return m_Mutex; }
    // Unlike getRootStatus, this does not wait for the control part, so it can be asked while
    // another thread is inside a build step. The answer may be out of date by the time it is
    // looked at.
    unsigned int getStatus(unsigned char* status) override
    { return m_Worker.getStatus(status); }
    // Looks up a root by name, which must not overlap with addRoot or destroyRoot; both ask for
    // the control part too.
    unsigned int getRootStatus(const char* root, unsigned char* status) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getRootStatus(root, status); }
    // Each of the three build steps takes and gives back the lock by itself. Other threads can get
    // in between startBuild and finishBuild, so the caller has to keep the order of the steps and
    // must not take them for one hold.
    unsigned int startBuild() override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.startBuild(); }
    unsigned int linkBuild(unsigned char setDefaults) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.linkBuild(setDefaults); }
    // The set part is held along with control, so that no setPrm or importData is under way while
    // this step works on the tree and, if asked, on the defaults.
    unsigned int finishBuild(unsigned char setDefaults) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.finishBuild(setDefaults); }
    // Names and limits are passed on as they come. A null or a zero is for the worker to judge, as
    // in the other forwarding methods; only the copies test arguments here.
    unsigned int createRoot(const char* root, const char* topName, unsigned int maxCollections, unsigned int maxParameters, unsigned int stringPoolSize) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.createRoot(root, topName, maxCollections, maxParameters, stringPoolSize); }
    // Takes the kind of record that shareRoot fills. The const reference means that the caller's
    // record is not changed through it.
    unsigned int addRoot(const char* root, const sharedRootInfo& info) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.addRoot(root, info); }
    // Differs from addRoot in the mode, which is passed on uninterpreted; what a mode means has to
    // be looked up in the worker.
    unsigned int jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.jointRoot(root, info, mode); }
    // Control keeps out look-ups of the root and set keeps out writes to it. Fast addresses that a
    // caller worked out for this root are of no use afterwards and have to be dropped by the
    // caller.
    unsigned int destroyRoot(const char* root) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.destroyRoot(root); }
    // With the set part held, a value set falls wholly before or wholly after the change of
    // subscriptions, never across it.
    unsigned int subscribe(unsigned int ignoreMask, unsigned int taskId, unsigned int areaCount, bool raiseAll) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.subscribe(ignoreMask, taskId, areaCount, raiseAll); }
    // The task id is the only key, so the caller has to pass the same one it gave to subscribe.
    unsigned int unsubscribe(unsigned int taskId) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.unsubscribe(taskId); }
    // An ordered-notification table can be consulted from inside a set. Taking the set part here
    // means that no set sees the table change halfway through. The table is an untyped pointer, so
    // the compiler cannot catch a wrong one.
    unsigned int attachOrderedNotify(const char* root, void* table) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.attachOrderedNotify(root, table); }
    // Control alone is enough although this writes: the descriptive name is not something a value
    // set works with, so running sets need not wait.
    unsigned int setDescName(const char* root, const char* name) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.setDescName(root, name); }
    unsigned int setDescVersion(const char* root, const char* version) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.setDescVersion(root, version); }
    // The new node's index comes back through the first argument. By the numbering of
    // T_FAST_ADDRESS parameters come before child collections, so a kept address can shift: beside
    // two parameters the first collection is 2, and a third parameter makes it 3.
    unsigned int addCollectionFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.addCollectionFast(index, root, nodeIndex, depth, name, arraySize); }
    // No depth is passed with a text address; the worker has to get the levels from the text
    // itself. The address and its length belong together and must describe the same bytes.
    unsigned int addCollection(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.addCollection(index, root, address, length, name, arraySize); }
    // The five value descriptions are pointers, not references, so a caller can pass null for one.
    // This class does not look at them, and the worker decides whether that is accepted.
    unsigned int addPrmFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.addPrmFast(index, root, nodeIndex, depth, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit, unitSize, scaling, kind); }
    // The order is that of addPrmFast with address and length in place of nodeIndex and depth.
    // Many neighbours are unsigned int, so two swapped arguments would still compile; keep the
    // forwarded list in step with the signature.
    unsigned int addPrm(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.addPrm(index, root, address, length, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit, unitSize, scaling, kind); }
    // A Fast address worked out before the deletion may lead to another node or to none
    // afterwards, so convert it again instead of keeping it.
    unsigned int delCollectionFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.delCollectionFast(root, nodeIndex, depth); }
    unsigned int delCollection(const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.delCollection(root, address, length); }
    // The last of the depth indices chooses the parameter and the earlier ones the collections on
    // the way to it, which is why the array must hold at least depth entries.
    unsigned int delPrmFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.delPrmFast(root, nodeIndex, depth); }
    unsigned int delPrm(const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.delPrm(root, address, length); }
    // A copy into another field: the source's get lock is held while the
    // destination takes its own locks in its receiving half.
    unsigned int copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode, unsigned int taskId) override
    {
        // Only the get part is held on the source. The receiving half asks its own field for
        // control and set, 1 | 4 = 5, which shares no bit with get, 2. So even with this field as
        // its own destination, the parts asked for do not overlap the part held.
        MutexLock lock(m_Mutex, kGet);
        // The cast reaches the operation of the class named as Self, which is valid only if that
        // class derives from this very FieldFacade<Worker, Self>. The body must not take the get
        // part again, since it is held already.
        return static_cast<Self*>(this)->_copyPrm(srcRoot, dstField, dstRoot, mode, taskId);
    }
    // A copy between two roots of this field, all under the get lock.
    unsigned int copyPrm(const char* srcRoot, const char* dstRoot, unsigned char mode, unsigned int taskId) override
    {
        MutexLock lock(m_Mutex, kGet);
        // One null name goes on to the worker; only two nulls are refused here, because then
        // source and destination cannot be told apart.
        if (srcRoot == nullptr && dstRoot == nullptr) return MMS_E_PARAM;
        // Copying a root onto itself is refused. The lengths are compared first, so "A" and "AB"
        // (1 and 2) differ without a look at the bytes, and memcmp then never reads past the
        // shorter name. Names count up to 24 bytes: two that agree in the first 24 are the same
        // root here.
        if (srcRoot != nullptr && dstRoot != nullptr && mmsStrnlen(srcRoot, 24) == mmsStrnlen(dstRoot, 24) &&
            mmsMemcmp(srcRoot, dstRoot, mmsStrnlen(srcRoot, 24)) == 0)
            return MMS_E_PARAM;
        // Lives on the stack only for this call; it carries what the first half finds out about
        // the source to the second half.
        sharedRootInfo info;
        // The worker's two-argument form is given only the source root. It fills info and knows
        // nothing yet of the destination.
        unsigned int result = m_Worker.copyPrm(&info, srcRoot);
        // Return before the second half: after a failure info may not describe a root, and the
        // destination is to stay untouched. The worker's code goes to the caller unchanged.
        if (mmsFailed(result)) return result;
        // The mode and the task id matter only from here on, so a wrong one is not noticed until
        // the source has been found.
        return m_Worker.copyDstPrm(dstRoot, info, mode, taskId);
    }
    // Lets a caller pay for the text search once and use the Fast operations from then on, as long
    // as the tree keeps its shape. An address has at most kMaxAddressDepth = 5 levels, so an array
    // of five entries holds the result for any node.
    unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.cnvStrToFastAddr(nodeIndex, depth, capacity, root, address, length); }
    // size bounds the text written to out. getStrAddrSize answers for one node and
    // getStrAddrMaxSize for a whole root; pass both the same withRoot as here, since the root's
    // name takes room too.
    unsigned int cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.cnvFastToStrAddr(out, size, root, nodeIndex, depth, withRoot); }
    // The counterpart of cnvFastToScalarAddr: one number per root stands in for the list of node
    // indices, so the number means nothing without the root it was made for.
    unsigned int cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.cnvScalarToFastAddr(nodeIndex, depth, capacity, root, scalar); }
    unsigned int cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.cnvFastToScalarAddr(scalar, root, nodeIndex, depth); }
    // A parameter index leads to an element and not just to a node, hence the second output array.
    // The one capacity applies to nodeIndex and chIndex alike, so both must be that long.
    unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.cnvPrmIndexToFastAddr(nodeIndex, chIndex, depth, capacity, root, prmIndex); }
    // Two separate bounds: size is for the text in out, capacity for the entries of chIndex.
    // Passing one for the other compiles, as both are unsigned int.
    unsigned int cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex, unsigned char withRoot) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.cnvPrmIndexToStrAddr(out, size, chIndex, depth, capacity, root, prmIndex, withRoot); }
    // Takes the get part, the same one that isChanged and the clearing reads take, so an exchange
    // does not fall into the middle of a read that is testing or clearing flags.
    unsigned int exchangeSettingDirtyArea(unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.exchangeSettingDirtyArea(taskId); }
    // A hold of its own, separate from exchangeSettingDirtyArea; if both are wanted, another
    // reader can get in between them.
    unsigned int exchangeGettingDirtyArea(unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.exchangeGettingDirtyArea(taskId); }
    // Here data is const and stays as the caller passed it. The whole import runs under one hold
    // of the set part, so other sets wait until the last value is in, and a large block delays
    // them accordingly.
    unsigned int importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.importDataUsingMuchMemoryFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId, checker); }
    // chCount goes with chIndex and length goes with address. In the Fast form the one depth
    // covers both index arrays.
    unsigned int importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.importDataUsingMuchMemory(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, taskId, checker); }
    // data is not const, unlike in the form above, so the worker may change the buffer. A caller
    // that needs the bytes again has to keep a copy or use the other form.
    unsigned int importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.importDataFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId, checker); }
    unsigned int importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.importData(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, taskId, checker); }
    // No root is passed: a dump concerns the field as a whole, while importData works below one
    // address.
    unsigned int setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setDumpUsingMuchMemoryFast(dump, size, filter, filterSize, setTag, markOwn, option, taskId, checker); }
    // As with importDataFast the buffer is writable for the worker, so do not pass a dump that is
    // to be restored a second time.
    unsigned int setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setDumpFast(dump, size, filter, filterSize, setTag, markOwn, option, taskId, checker); }
    // A checker may read the tree from inside the set. Through this field such a read asks for the
    // get part, 2, which is not among the parts held here, 4; a nested set would ask for the very
    // part that is already held.
    unsigned int setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setPrmFast(value, root, nodeIndex, chIndex, depth, setTag, markOwn, checkOption, taskId, checker); }
    // The text is resolved while the set part is held, so setting the same parameter over and over
    // is better done with an address from cnvStrToFastAddr.
    unsigned int setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setPrm(value, root, address, length, chIndex, chCount, setTag, markOwn, checkOption, taskId, checker); }
    // firstCh and lastCh are both read by level, so each needs depth entries. All values of the
    // array go in under one hold, which a loop over setPrmFast would not give.
    unsigned int setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setPrmArrayFast(values, root, nodeIndex, firstCh, lastCh, depth, setTag, sameValue, markOwn, checkOption, taskId, checker); }
    // One chCount serves firstCh and lastCh, so the two arrays have to be equally long.
    unsigned int setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setPrmArray(values, root, address, length, firstCh, lastCh, chCount, setTag, sameValue, markOwn, checkOption, taskId, checker); }
    // The other value writes accept a checker; this one has no place for it, so a caller that
    // depends on its checker being asked must set the values one by one.
    unsigned int setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kSet); return m_Worker.setDefaultPrms(root, setTag, markOwn, taskId); }
    // Control is enough because no stored value is written. The value is passed by pointer and not
    // const, so the caller's variable can come back changed; pass a copy if the original is still
    // needed.
    unsigned int checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.checkPrmFast(value, root, nodeIndex, depth, checkOption); }
    // The check and a setPrm that follows are two holds, so a good result here does not promise
    // the same result for the set.
    unsigned int checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.checkPrm(value, root, address, length, checkOption); }
    // The test and, with clear, the resetting of the flag happen under one hold, so two readers
    // with the same task id do not both come between them. The answer is in changed; the return
    // value only tells whether the call worked.
    unsigned int isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.isChangedFast(changed, root, nodeIndex, chIndex, depth, clear, taskId); }
    // Flags are asked for by task id, so what one task clears must be looked up under that task's
    // own id.
    unsigned int isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.isChanged(changed, root, address, length, chIndex, chCount, clear, taskId); }
    // Kept apart from isChangedFast: clear here concerns the import flag, and a caller that wants
    // both answers makes two calls with two holds.
    unsigned int isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.isImportedFast(imported, root, nodeIndex, chIndex, depth, clear, taskId); }
    unsigned int isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.isImported(imported, root, address, length, chIndex, chCount, clear, taskId); }
    // A set works with the plug-in entries of the collections on its path, so the list may change
    // only while no set runs; control alone would not keep sets out.
    unsigned int appendPluginFast(ILinkPlugin* plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.appendPluginFast(plugin, root, nodeIndex, depth); }
    unsigned int appendPlugin(ILinkPlugin* plugin, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.appendPlugin(plugin, root, address, length); }
    // Names only the node, not the plug-in. To know which object was there, ask getPluginFast
    // first, bearing in mind that this is a separate hold.
    unsigned int removePluginFast(const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.removePluginFast(root, nodeIndex, depth); }
    unsigned int removePlugin(const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrlSet); return m_Worker.removePlugin(root, address, length); }
    // Only reports presence. By the time the caller acts on it, appendPlugin or removePlugin from
    // another thread may have made it untrue.
    unsigned int isPluginFast(unsigned char* present, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.isPluginFast(present, root, nodeIndex, depth); }
    unsigned int isPlugin(unsigned char* present, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.isPlugin(present, root, address, length); }
    // The lock covers reading the pointer, not using it. Once this returns, another thread can
    // remove the plug-in, so the caller has to make sure by other means that the object still
    // exists.
    unsigned int getPluginFast(ILinkPlugin** plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPluginFast(plugin, root, nodeIndex, depth); }
    unsigned int getPlugin(ILinkPlugin** plugin, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPlugin(plugin, root, address, length); }
    // The number is good for a loop over getRootIdentifier only while no root is added or
    // destroyed: with 3 roots counted and one destroyed, index 2 may no longer exist when it is
    // asked for.
    unsigned int getRootNum(unsigned int* count) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getRootNum(count); }
    // No size is passed for name, so the caller's buffer must have room for the longest root name;
    // neither side can check it here. Test the result on every turn of a loop.
    unsigned int getRootIdentifier(char* name, unsigned int index) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getRootIdentifier(name, index); }
    // Both counts come from one hold and so belong to the same state of the tree. Calling
    // getColAddrNum and getPrmAddrNum one after the other can straddle a change.
    unsigned int getNodeAddrNum(unsigned int* collections, unsigned int* parameters, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeAddrNum(collections, parameters, root); }
    unsigned int getColAddrNum(unsigned int* collections, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getColAddrNum(collections, root); }
    unsigned int getPrmAddrNum(unsigned int* parameters, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmAddrNum(parameters, root); }
    // As with getRootIdentifier, the buffer comes without its size. setDescName takes the control
    // part too, so a name is not read while it is half written.
    unsigned int getDescName(char* name, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getDescName(name, root); }
    unsigned int getDescVersion(char* version, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getDescVersion(version, root); }
    // A property of the whole root: it tells how long the index arrays for its addresses have to
    // be.
    unsigned int getDepth(unsigned int* depth, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getDepth(depth, root); }
    unsigned int getPrmNum(unsigned int* count, const char* root) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmNum(count, root); }
    // One buffer of this size can be reused for the addresses of the root, which saves asking
    // getStrAddrSize for each node.
    unsigned int getStrAddrMaxSize(unsigned int* size, const char* root, unsigned char withRoot) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getStrAddrMaxSize(size, root, withRoot); }
    unsigned int getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getStrAddrSize(size, root, nodeIndex, depth, withRoot); }
    // Dirty state is guarded by get and not by control, although only a flag is asked for: it
    // changes with reads that clear, not with the shape of the tree.
    unsigned int getTransactionDirty(unsigned char* dirty, const char* root, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getTransactionDirty(dirty, root, taskId); }
    // wholeArray affects the size, so pass the same value as in the export that follows. The tree
    // can change between the two calls; the export therefore gets its own capacity and its result
    // still has to be tested.
    unsigned int getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getExportDataSizeFast(size, root, nodeIndex, depth, wholeArray); }
    unsigned int getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getExportDataSize(size, root, address, length, wholeArray); }
    // capacity is what the buffer can take, and size reports back through the pointer. With
    // clearDirty or clearImport the flags are reset under the same hold as the copying, so a later
    // getPrm by this task cannot slip in between the two.
    unsigned int exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.exportDataFast(buffer, size, capacity, root, nodeIndex, chIndex, depth, wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag); }
    // Three counts stand side by side: capacity for the buffer, length for the text and chCount
    // for chIndex. Each belongs to the pointer named with it and none is checked against another
    // here.
    unsigned int exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.exportData(buffer, size, capacity, root, address, length, chIndex, chCount, wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag); }
    // Needs only control, since the size follows from the layout and not from the values. Ask
    // again after a build or a deletion instead of keeping the number.
    unsigned int getDumpSizeFast(unsigned int* size) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getDumpSizeFast(size); }
    // The whole field is read under one hold of the get part, so the other readers wait until the
    // dump is complete. byteOrder is passed on as it is and has to be known to whoever reads the
    // dump.
    unsigned int getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getDumpFast(buffer, size, capacity, clearDirty, byteOrder, taskId); }
    // The value and its set tag are fetched in one hold and so belong together. With clear the
    // task's flag is reset by the same call, which leaves no gap between reading a value and
    // marking it as read.
    unsigned int getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getPrmFast(value, setTag, root, nodeIndex, chIndex, depth, clear, taskId); }
    unsigned int getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override
    {
        // The text's key is the caller's bytes alone: worked out before the
        // lock is taken, it is ready when the hold is.
        const TextAddressCache::Key key = TextAddressCache::keyFor(address, length);
        // From here to the end of the return statement the get part is held. The key is on this
        // thread's stack and stays valid for that time.
        MutexLock lock(m_Mutex, kGet);
        // The worker's getPrm takes the key as an extra argument after length, which the interface
        // lacks. It must come from this same address and length: a key made from other bytes would
        // stand for a different text.
        return m_Worker.getPrm(value, setTag, root, address, length, key, chIndex, chCount, clear, taskId);
    }
    // setTags has a length of its own, setTagCount, because values is an array object and setTags
    // a bare pointer.
    unsigned int getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getPrmArrayFast(values, setTags, setTagCount, root, nodeIndex, firstCh, lastCh, depth, clear, taskId); }
    // Reading the elements in one call keeps them together; single getPrm calls would let other
    // holders of the lock in between two elements.
    unsigned int getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getPrmArray(values, setTags, setTagCount, root, address, length, firstCh, lastCh, chCount, clear, taskId); }
    // The start address is only read and the result goes to separate arrays. capacity applies to
    // nodeOut and chOut alike, and depthOut tells how many entries of them count.
    unsigned int getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getChangedPrmAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, taskId); }
    // The node comes back as text, bounded by size, while the channels still come back as numbers
    // in chOut, bounded by capacity, because the text form of an address passes them separately.
    unsigned int getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getChangedPrmAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, taskId, withRoot); }
    // Here the node is given and only the channels are searched for, so there is no nodeOut; use
    // getChangedPrmAddrFast when the parameter itself is unknown.
    unsigned int getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getChangedPrmChFast(chOut, depthOut, capacity, root, nodeIndex, chIndex, depth, clear, taskId); }
    unsigned int getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getChangedPrmCh(chOut, depthOut, capacity, root, address, length, chIndex, chCount, clear, taskId); }
    // The import flags have their own search. Its result addresses a collection, so it is not to
    // be passed to getPrmFast as it stands.
    unsigned int getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getImportedCollectionAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, taskId); }
    unsigned int getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot) override
    { MutexLock lock(m_Mutex, kGet); return m_Worker.getImportedCollectionAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, taskId, withRoot); }
    // Gives the bound for a walk over the children. The walk takes a fresh hold for each child, so
    // a deletion in between can make the last indices fail.
    unsigned int getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNumOfChildNodesFast(count, root, nodeIndex, depth); }
    unsigned int getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNumOfChildNodes(count, root, address, length); }
    // Names one node by its full address. The buffer has no size argument, so the caller has to
    // provide room for the longest node name.
    unsigned int getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeNameFast(name, root, nodeIndex, depth); }
    // The text address names the parent and child picks the node below it, unlike getNodeNameFast,
    // where the last index already is the node itself.
    unsigned int getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getChildNodeName(name, root, address, length, child); }
    // The number of elements bounds the channel index that may be chosen at this level in the
    // value operations.
    unsigned int getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeArraySizeFast(size, root, nodeIndex, depth); }
    unsigned int getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeArraySize(size, root, address, length); }
    // Lets a walker decide whether a node can be entered or is a parameter, before it uses one of
    // the getPrm queries on it.
    unsigned int getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeCategoryFast(category, root, nodeIndex, depth); }
    unsigned int getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeCategory(category, root, address, length); }
    // Counts for one node what getPrmNum counts for a root, so the two differ for a node that is
    // not the top.
    unsigned int getNodePrmNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodePrmNumFast(count, root, nodeIndex, depth); }
    unsigned int getNodePrmNum(unsigned int* count, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodePrmNum(count, root, address, length); }
    // Asks how many bits the layout gives to the node, not how they stand at the moment; hence
    // control and not get.
    unsigned int getNodeDirtyBitNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeDirtyBitNumFast(count, root, nodeIndex, depth); }
    unsigned int getNodeDirtyBitNum(unsigned int* count, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeDirtyBitNum(count, root, address, length); }
    // There is no wholeArray here, so this is not the number for allocating an export buffer;
    // getExportDataSizeFast is.
    unsigned int getNodeDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeDataSizeFast(size, root, nodeIndex, depth); }
    unsigned int getNodeDataSize(unsigned int* size, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getNodeDataSize(size, root, address, length); }
    // Fills one record under one hold. Fetching type, minimum and maximum by the single queries
    // below takes a hold for each and can mix two states of the tree.
    unsigned int getPrmAttribFast(T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmAttribFast(attrib, root, nodeIndex, depth); }
    unsigned int getPrmAttrib(T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmAttrib(attrib, root, address, length); }
    // Worth asking before a JVariant is made for setPrmFast, as the type belongs to the parameter
    // and not to the single element.
    unsigned int getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmTypeFast(type, root, nodeIndex, depth); }
    unsigned int getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmType(type, root, address, length); }
    // Limits belong to the parameter as a whole, so no channel index is passed and the answer goes
    // for each of its elements.
    unsigned int getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmMinFast(value, root, nodeIndex, depth); }
    unsigned int getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmMin(value, root, address, length); }
    unsigned int getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmMaxFast(value, root, nodeIndex, depth); }
    unsigned int getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmMax(value, root, address, length); }
    // Unlike minimum and maximum, the default is asked for with channel indices, as it can differ
    // from element to element. The using-declaration at the top of the class keeps further
    // overloads of the interface visible, which this override would otherwise hide.
    unsigned int getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmDefFast(value, root, nodeIndex, chIndex, depth); }
    unsigned int getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmDef(value, root, address, length, chIndex, chCount); }
    // The step comes back as a JVariant like the limits; it describes the parameter and does not
    // touch the current value, so control is enough.
    unsigned int getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmStepFast(value, root, nodeIndex, depth); }
    unsigned int getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmStep(value, root, address, length); }
    unsigned int getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmNominalFast(value, root, nodeIndex, depth); }
    unsigned int getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmNominal(value, root, address, length); }
    // Call this before getPrmUnitFast, which gets no buffer size and therefore relies on the
    // caller having made enough room.
    unsigned int getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmUnitSizeFast(size, root, nodeIndex, depth); }
    unsigned int getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmUnitSize(size, root, address, length); }
    // Writes to a buffer whose size it is not told. A size from getPrmUnitSizeFast holds only as
    // long as the parameter was not replaced in between.
    unsigned int getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmUnitFast(unit, root, nodeIndex, depth); }
    unsigned int getPrmUnit(char* unit, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmUnit(unit, root, address, length); }
    unsigned int getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmScalingFast(scaling, root, nodeIndex, depth); }
    unsigned int getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmScaling(scaling, root, address, length); }
    unsigned int getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmKindFast(kind, root, nodeIndex, depth); }
    unsigned int getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.getPrmKind(kind, root, address, length); }
    // Control alone: the root is described, not changed. The record is what addRoot and jointRoot
    // take, and it says nothing about later changes, so a root destroyed in the meantime leaves it
    // out of date.
    unsigned int shareRootFast(sharedRootInfo* info, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.shareRootFast(info, root, nodeIndex, chIndex, depth); }
    // Here chIndex also belongs to the address, as what is shared can be one element of an array
    // and not just a node.
    unsigned int shareRoot(sharedRootInfo* info, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount) override
    { MutexLock lock(m_Mutex, kCtrl); return m_Worker.shareRoot(info, root, address, length, chIndex, chCount); }


    // A copy would put a second worker on the same shared memories with the same lock pointer.
    // Declaring the copy operations also keeps the compiler from adding move operations, so a
    // field stays where it was created.
    FieldFacade(const FieldFacade&) = delete;
    FieldFacade& operator=(const FieldFacade&) = delete;

protected:
    // Short names for the lock parts, protected so that the field class can use them in operations
    // of its own, as Field does in recoveryRoot.
    static constexpr unsigned char kCtrl = MutexLock::kCtrl;
    static constexpr unsigned char kGet = MutexLock::kGet;
    static constexpr unsigned char kSet = MutexLock::kSet;
    // 1 | 4 = 5. The get part, 2, is not in it: a method that needs all three has to add kGet
    // itself.
    static constexpr unsigned char kCtrlSet = MutexLock::kCtrl | MutexLock::kSet;

    // The worker is built from workerArgs; the lock object is not owned, null
    // means no locking at all.
    template <class... WorkerArgs>
    explicit FieldFacade(IMutex* mutex, WorkerArgs&&... workerArgs)
        : m_Worker(std::forward<WorkerArgs>(workerArgs)...), m_Mutex(mutex)
    {
    }

    // Unlocked sending half of a copy into another field of the same class.
    unsigned int sendCopy(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                          unsigned int taskId)
    {
        // Tested here although dynamic_cast on null would give null as well, so the refusal of a
        // missing field can be seen apart from that of a wrong class.
        if (dstField == nullptr) return MMS_E_PARAM;
        // Finds out at run time whether the other field is of this same class. A field with a
        // different worker gives null, and is refused, because copyDstPrm is not part of IField
        // and could not be called on it.
        Self* dst = dynamic_cast<Self*>(dstField);
        if (dst == nullptr) return MMS_E_PARAM;
        sharedRootInfo info;
        // Reads from the source worker without locking. The caller has to hold the get part
        // already, as copyPrm does; calling this without it would let the source change during the
        // read.
        unsigned int result = m_Worker.copyPrm(&info, srcRoot);
        // Leave before the destination is locked: without a valid info there is nothing to
        // receive.
        if (mmsFailed(result)) return result;
        // The destination takes its own lock inside this call while the source's is still held, so
        // the source cannot be given up before the values are over.
        return dst->copyDstPrm(dstRoot, info, mode, taskId);
    }

    // Receiving half of a copy between fields.
    unsigned int receiveCopy(const char* root, const sharedRootInfo& info, unsigned char mode, unsigned int taskId)
    {
        // This is the destination's own lock, not the source's. Both parts are needed because the
        // copy concerns the root itself as well as its values.
        MutexLock lock(m_Mutex, kCtrlSet);
        // Info was filled by the source's worker and is only read here; the result travels back
        // through sendCopy to the caller of copyPrm.
        return m_Worker.copyDstPrm(root, info, mode, taskId);
    }

    // Declared before m_Mutex and therefore constructed first; the worker's constructor runs
    // without the lock, at a time when no other thread can know the field yet.
    Worker m_Worker;
    // Not owned and never replaced after construction. The lock object has to outlive the field,
    // and null turns each MutexLock here into no locking.
    IMutex* m_Mutex;
};

}  // namespace MMS

#endif  // MMS_CORE_FIELDFACADE_H
