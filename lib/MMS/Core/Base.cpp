/*
 * Puts one interface in front of a list of roots: a call names a root, the lifecycle status is
 * checked, the Root does the work, and a reported change goes to the event trigger so that
 * subscribed tasks wake. A Base is ready after construction, startBuild moves it to building, and
 * finishBuild or destroyRoot brings it back. Roots and nodes are added while building; values,
 * dumps and subscriptions need ready. Subscribers are also recorded here, so that roots which join
 * later can be given them. Result codes carry flags such as MMS_R_CHANGED beside success or
 * failure.
 */
#include "MMS/Core/Base.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "MMS/Core/DumpHeaderInfo.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/RootList.h"

namespace MMS {

namespace {

bool failed(unsigned int result) { return mmsFailed(result); }

}  // namespace

// The result starts as MMS_E_INTERNAL, so a RootList that sets nothing counts as failed. A list
// that failed is deleted at once, which lets the other methods test the pointer alone. No method
// leads out of kFailed: startBuild refuses it, so such an object cannot be brought into use later.
// The trigger is kept as a plain pointer and may be null.
Base::Base(IEventFlagTrigger* trigger, ISharedMemory* structure, ISharedMemory* values, ISharedMemory* tasks)
    : m_Status(kFailed), m_pRootList(nullptr), m_pTrigger(trigger), m_pSubscribeList(nullptr)
{
    unsigned int result = MMS_E_INTERNAL;
    m_pRootList = new (std::nothrow) RootList(&result, structure, values, tasks);
    if (m_pRootList != nullptr && failed(result)) {
        delete m_pRootList;
        m_pRootList = nullptr;
    }
    m_Status = (m_pRootList != nullptr) ? kReady : kFailed;
}

// The records and the root list belong to this object and are freed here; the trigger is not.
// Roots are not asked to unsubscribe first, in contrast to destroyRoot.
Base::~Base()
{
    T_SUBSCRIBE_LIST* record = m_pSubscribeList;
    while (record != nullptr) {
        T_SUBSCRIBE_LIST* next = record->next;
        delete record;
        record = next;
    }
    m_pSubscribeList = nullptr;
    delete m_pRootList;
    m_pRootList = nullptr;
}

// ---------------------------------------------------------------------------
// Helpers

// The helpers of every value operation are inline.
// Calls on a named root need it ready and present: this resolves it into
// `r` or leaves the calling function with the reason it cannot be used.
#define MMS_READY_ROOT(r, root)  \
    Root* r = nullptr;           \
    if (const unsigned int ready_ = readyRoot(root, &r); failed(ready_)) return ready_

// Lookup for calls that change the structure. Status is tested ahead of the name, so outside a
// build the answer is MMS_E_STATUS even for a root that does not exist. The pointer handed out
// stays owned by the list.
unsigned int Base::buildRoot(const char* root, Root** out) const
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    *out = findRoot(root);
    return (*out == nullptr) ? MMS_E_NOTEXIST : MMS_OK;
}

// As buildRoot, but a ready object is accepted too; getRootStatus and the plug-in lookups use it.
unsigned int Base::eitherRoot(const char* root, Root** out) const
{
    if (m_Status != kBuilding && m_Status != kReady) return MMS_E_STATUS;
    *out = findRoot(root);
    return (*out == nullptr) ? MMS_E_NOTEXIST : MMS_OK;
}

Base::T_SUBSCRIBE_LIST* Base::findSubscriber(unsigned int taskId) const
{
    for (T_SUBSCRIBE_LIST* record = m_pSubscribeList; record != nullptr; record = record->next) {
        if (record->taskId == taskId) return record;
    }
    return nullptr;
}

// Brings a root up to the recorded subscriber list, using the mask and area count given at
// subscription. It can be repeated: tasks already registered are skipped, so a finishBuild that
// failed halfway can be called again. On failure the tasks registered before it stay registered,
// and appendRoot deals with that by destroying the root.
unsigned int Base::registerSubscribers(Root* root)
{
    for (T_SUBSCRIBE_LIST* record = m_pSubscribeList; record != nullptr; record = record->next) {
        // A root added or joined during the build got them already; a second
        // registration would only raise a reference count that unsubscribe
        // never brings down again.
        if (root->taskList().getReferenceCount(record->taskId) > 0) continue;
        unsigned int result = root->subscribe(record->ignoreMask, record->taskId, record->areaCount);
        if (failed(result)) return result;
    }
    return MMS_OK;
}

// Stops at the first failure, so later subscribers may remain registered; destroyRoot ignores the
// result and goes on to destroy the root.
unsigned int Base::withdrawSubscribers(Root* root)
{
    for (T_SUBSCRIBE_LIST* record = m_pSubscribeList; record != nullptr; record = record->next) {
        unsigned int result = root->unsubscribe(record->taskId);
        if (failed(result)) return result;
    }
    return MMS_OK;
}

// Having no trigger is a valid setup and counts as success, so callers need no test of their own.
unsigned int Base::sendEventTrigger(IEventFlagTrigger* trigger, unsigned char markOwn, unsigned int taskId,
                                    const T_TASK_LIST& list)
{
    if (trigger == nullptr) return MMS_OK;
    return trigger->trigger(markOwn, taskId, list);
}

unsigned int Base::notifyChange(Root* root, unsigned char markOwn, unsigned int taskId)
{
    // Without a trigger nobody is woken.
    if (m_pTrigger == nullptr) return MMS_OK;
    // The list starts out empty and is filled from the root's own task list. A failure to get that
    // list reaches the caller; what the trigger returns is dropped.
    T_TASK_LIST list;
    list.origin = nullptr;
    list.offset = 0;
    unsigned int result = root->getTaskList(&list);
    if (!failed(result)) (void)sendEventTrigger(m_pTrigger, markOwn, taskId, list);
    return result;
}

// Common end of the four import calls. Bit 0x02 of option suppresses the wake-up, and an import
// that changed nothing wakes nobody. The flags are stripped: the caller sees MMS_OK whether or not
// values changed. A failed import returns before the changed flag is looked at.
unsigned int Base::afterImport(Root* root, unsigned int result, unsigned char markOwn, unsigned char option,
                               unsigned int taskId)
{
    if (failed(result)) return result;
    if ((result & MMS_R_CHANGED) != 0 && (option & 0x02) == 0) (void)notifyChange(root, markOwn, taskId);
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Status and build

unsigned int Base::getStatus(unsigned char* status)
{
    if (status == nullptr) return MMS_E_PARAM;
    *status = m_Status;
    return MMS_OK;
}

unsigned int Base::getRootStatus(const char* root, unsigned char* status)
{
    Root* r = nullptr;
    unsigned int result = eitherRoot(root, &r);
    if (failed(result)) return result;
    return r->getStatus(status);
}

// Repeated calls during a build succeed without effect. From here until finishBuild or
// destroyRoot, calls that need the ready status are refused.
unsigned int Base::startBuild()
{
    if (m_Status == kReady || m_Status == kBuilding) {
        m_Status = kBuilding;
        return MMS_OK;
    }
    return MMS_E_STATUS;
}

// Runs the link step of the roots and leaves the status at building. A failure whose low byte is 5
// means partly done: the walk goes on and MMS_E_PARTIAL is returned at the end. Another failure
// stops the walk there, with the earlier roots already linked.
unsigned int Base::linkBuild(unsigned char setDefaults)
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    bool partial = false;
    unsigned int count = m_pRootList->getNum();
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        if (root == nullptr) return MMS_E_INTERNAL;
        unsigned int result = root->linkBuild(setDefaults);
        if (failed(result)) {
            if ((result & 0xFF) != 5) return result;
            partial = true;
        }
    }
    return partial ? MMS_E_PARTIAL : MMS_OK;
}

// Calling it while ready succeeds at once. A hard failure returns with the status still building,
// so the build can be corrected and finished again. A partial one, low byte 5, does not block: the
// object becomes ready and MMS_E_PARTIAL is the return value, so a caller must not take that code
// as a sign that the build is still open.
unsigned int Base::finishBuild(unsigned char setDefaults)
{
    if (m_Status == kReady) return MMS_OK;
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    bool partial = false;
    unsigned int count = m_pRootList->getNum();
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        if (root == nullptr) return MMS_E_INTERNAL;
        unsigned int result = root->finishBuild(setDefaults);
        if (failed(result)) {
            if ((result & 0xFF) != 5) return result;
            partial = true;
            // Cleared so that the flag test below does not read bits of the partial failure, and
            // the root is still given its subscribers.
            result = MMS_OK;
        }
        // A root that reports MMS_R_FOUND is passed over: it gets no registration and no wake-up
        // from this call.
        if ((result & MMS_R_FOUND) != 0) continue;
        // Subscribers go in before notifyChange, because the wake-up is built from the root's task
        // list and would miss tasks not yet in it.
        result = registerSubscribers(root);
        if (failed(result)) return result;
        (void)notifyChange(root, 1, 0);
    }
    m_Status = kReady;
    return partial ? MMS_E_PARTIAL : MMS_OK;
}

// ---------------------------------------------------------------------------
// Roots

unsigned int Base::createRoot(const char* root, const char* topName, unsigned int maxCollections,
                              unsigned int maxParameters, unsigned int stringPoolSize)
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    // A root made here has no subscribers yet; registering them is left to finishBuild, whereas
    // addRoot, jointRoot and recoveryRoot do it at once.
    return m_pRootList->append(root, topName, maxCollections, maxParameters, stringPoolSize);
}

// Second half of addRoot, jointRoot and recoveryRoot: created is the result of the list append,
// and a failed one is handed straight back. If the subscribers cannot be registered the new root
// is destroyed again, so that no half-subscribed root stays in the list. On success the original
// code is returned, with its flags.
unsigned int Base::appendRoot(unsigned int created, const char* root)
{
    if (failed(created)) return created;
    Root* r = m_pRootList->get(root);
    if (r == nullptr) return MMS_E_INTERNAL;
    unsigned int result = registerSubscribers(r);
    if (failed(result)) {
        (void)m_pRootList->destroy(root);
        return result;
    }
    return created;
}

unsigned int Base::addRoot(const char* root, const sharedRootInfo& info)
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    return appendRoot(m_pRootList->append(root, info), root);
}

// Differs from recoveryRoot in one thing, the last argument of append: false here, true there.
unsigned int Base::jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    return appendRoot(m_pRootList->append(root, info, mode, false), root);
}

unsigned int Base::recoveryRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    return appendRoot(m_pRootList->append(root, info, mode, true), root);
}

// Removes one root and also ends the build: the status becomes ready even when no root of that
// name was found, so further building needs a new startBuild. When root is null, the name at index
// 0 is the one destroyed.
unsigned int Base::destroyRoot(const char* root)
{
    if (m_Status != kBuilding) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    Root* r = findRoot(root);
    unsigned int result = MMS_E_NOTEXIST;
    // Order matters: tasks are woken while the root still lists them, then withdrawn, and the root
    // is destroyed last because both steps use it.
    if (r != nullptr) {
        (void)notifyChange(r, 1, 0);
        (void)withdrawSubscribers(r);
        // One byte more than a full-length name and zeroed first, so the copy below is terminated
        // even when the caller's name has MMS_NAME_SIZE characters or more; a longer name is cut.
        char name[MMS_NAME_SIZE + 1];
        std::memset(name, 0, sizeof(name));
        if (root == nullptr) {
            (void)m_pRootList->getIdentifier(name, 0);
        } else {
            std::memcpy(name, root, mmsStrnlen(root, MMS_NAME_SIZE));
        }
        result = m_pRootList->destroy(name);
    }
    m_Status = kReady;
    return result;
}

// ---------------------------------------------------------------------------
// Subscription

unsigned int Base::subscribe(unsigned int ignoreMask, unsigned int taskId, unsigned int areaCount, bool raiseAll)
{
    // All or nothing over the roots: the record is allocated before a root is touched, roots are
    // subscribed one by one, and a failure at root i unsubscribes roots 0 to i - 1 and frees the
    // record. The record joins the list after that loop, so a failed call leaves no trace in it.
    if (m_Status != kReady) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    // 0 is what this file passes to notifyChange when no task is behind a change, so it cannot
    // stand for a subscriber.
    if (taskId == 0) return MMS_E_PARAM;
    // A second subscription is refused rather than merged, so changing the mask or area count
    // takes an unsubscribe first.
    if (findSubscriber(taskId) != nullptr) return MMS_E_EXIST;
    T_SUBSCRIBE_LIST* record = new (std::nothrow) T_SUBSCRIBE_LIST;
    if (record == nullptr) return MMS_E_NOMEM;
    record->prev = nullptr;
    record->next = nullptr;
    record->taskId = taskId;
    record->areaCount = areaCount;
    record->ignoreMask = ignoreMask;

    unsigned int count = m_pRootList->getNum();
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        unsigned int result = (root != nullptr) ? root->subscribe(ignoreMask, taskId, areaCount) : MMS_E_INTERNAL;
        if (failed(result)) {
            for (unsigned int j = 0; j < i; ++j) {
                Root* done = m_pRootList->get(j);
                if (done != nullptr) (void)done->unsubscribe(taskId);
            }
            delete record;
            return result;
        }
    }

    if (m_pSubscribeList == nullptr) {
        m_pSubscribeList = record;
    } else {
        // Added at the tail, so registerSubscribers replays subscriptions in the order they were
        // made.
        T_SUBSCRIBE_LIST* tail = m_pSubscribeList;
        while (tail->next != nullptr) tail = tail->next;
        tail->next = record;
        record->prev = tail;
    }

    // Lets a late subscriber start with the roots flagged as dirty for it. The flags are raised
    // before the trigger fires, so a task that reacts at once finds them set.
    if (raiseAll) {
        for (unsigned int i = 0; i < count; ++i) {
            Root* root = m_pRootList->get(i);
            if (root != nullptr) (void)root->raiseDirtyFlag(taskId);
        }
        // A task list of the new subscriber alone.
        struct {
            // The leading cell moves the item to a non-zero offset. Zero is the value stored in
            // item.next to end the chain, so an item at offset 0 could be taken for no item.
            int64_t originCell;
            T_TASK_ITEM item;
        } single;
        single.originCell = 0;
        single.item.next = 0;
        single.item.taskId = taskId;
        T_TASK_LIST list;
        // The list refers to a local variable, so it is valid during the trigger call and not
        // after it.
        list.origin = reinterpret_cast<unsigned char*>(&single);
        list.offset = static_cast<int64_t>(offsetof(decltype(single), item));
        (void)sendEventTrigger(m_pTrigger, 1, 0, list);
    }
    return MMS_OK;
}

// An unknown task counts as success, so the call can be repeated. Results of the roots are
// ignored, and the record is removed even if a root refused, which leaves the task free to
// subscribe again.
unsigned int Base::unsubscribe(unsigned int taskId)
{
    if (m_Status != kReady) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    T_SUBSCRIBE_LIST* record = findSubscriber(taskId);
    if (record == nullptr) return MMS_OK;
    unsigned int count = m_pRootList->getNum();
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        if (root != nullptr) (void)root->unsubscribe(taskId);
    }
    if (record->prev != nullptr) {
        record->prev->next = record->next;
    } else {
        m_pSubscribeList = record->next;
    }
    if (record->next != nullptr) record->next->prev = record->prev;
    delete record;
    return MMS_OK;
}

// The table goes to the root as an untyped pointer and is not kept here, so its layout and
// lifetime are a matter between caller and root.
unsigned int Base::attachOrderedNotify(const char* root, void* table)
{
    MMS_READY_ROOT(r, root);
    return r->attachOrderedNotify(table);
}

// Passes the task to the roots in turn, skipping null entries and ignoring their results, so
// MMS_OK says nothing about a single root. exchangeGettingDirtyArea walks the list in the same
// way.
unsigned int Base::exchangeSettingDirtyArea(unsigned int taskId)
{
    if (m_Status != kReady) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    unsigned int count = m_pRootList->getNum();
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        if (root != nullptr) (void)root->exchangeSettingDirtyArea(taskId);
    }
    return MMS_OK;
}

unsigned int Base::exchangeGettingDirtyArea(unsigned int taskId)
{
    if (m_Status != kReady) return MMS_E_STATUS;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    unsigned int count = m_pRootList->getNum();
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        if (root != nullptr) (void)root->exchangeGettingDirtyArea(taskId);
    }
    return MMS_OK;
}

unsigned int Base::getTransactionDirty(unsigned char* dirty, const char* root, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->getTransactionDirty(dirty, taskId);
}

// Acts on the one named root; a task that wants the whole field cleared has to repeat the call for
// the other roots.
unsigned int Base::clearDirtyFlag(const char* root, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->clearDirtyFlag(taskId);
}

// ---------------------------------------------------------------------------
// Descriptor information

unsigned int Base::setDescName(const char* root, const char* name)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->setDescName(name);
}

unsigned int Base::setDescVersion(const char* root, const char* version)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->setDescVersion(version);
}

// Like getDescVersion and getUuid, this passes no buffer size, so the caller must provide room for
// the longest text the root can return.
unsigned int Base::getDescName(char* name, const char* root)
{
    MMS_READY_ROOT(r, root);
    return r->getDescName(name);
}

unsigned int Base::getDescVersion(char* version, const char* root)
{
    MMS_READY_ROOT(r, root);
    return r->getDescVersion(version);
}

unsigned int Base::getUuid(char* out, const char* root)
{
    MMS_READY_ROOT(r, root);
    return r->getUuid(out);
}

// ---------------------------------------------------------------------------
// Building nodes

unsigned int Base::addCollectionFast(unsigned int* index, const char* root, const unsigned int* nodeIndex,
                                     unsigned int depth, const char* name, unsigned int arraySize)
{
    // The Fast form addresses a node by an array of indexes with its depth, the plain form by text
    // with its length. This pairing runs through much of the class, and both forms check the phase
    // in the same way.
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->addCollectionFast(index, nodeIndex, depth, name, arraySize);
}

unsigned int Base::addCollection(unsigned int* index, const char* root, const char* address, unsigned int length,
                                 const char* name, unsigned int arraySize)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->addCollection(index, address, length, name, arraySize);
}

unsigned int Base::addPrmFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth,
                              const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum,
                              JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal,
                              const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->addPrmFast(index, nodeIndex, depth, name, arraySize, type, minimum, maximum, defaultValue, step, nominal,
                         unit, unitSize, scaling, kind);
}

unsigned int Base::addPrm(unsigned int* index, const char* root, const char* address, unsigned int length,
                          const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum,
                          JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal,
                          const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->addPrm(index, address, length, name, arraySize, type, minimum, maximum, defaultValue, step, nominal,
                     unit, unitSize, scaling, kind);
}

// Nodes cannot be deleted. Phase and root are still checked first, so a wrong call gets
// MMS_E_STATUS or MMS_E_NOTEXIST and a correct one MMS_E_NOTSUPPORT. The three calls that follow
// answer in the same way.
unsigned int Base::delCollectionFast(const char* root, const unsigned int*, unsigned int)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    return failed(result) ? result : MMS_E_NOTSUPPORT;
}

unsigned int Base::delCollection(const char* root, const char*, unsigned int)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    return failed(result) ? result : MMS_E_NOTSUPPORT;
}

unsigned int Base::delPrmFast(const char* root, const unsigned int*, unsigned int)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    return failed(result) ? result : MMS_E_NOTSUPPORT;
}

unsigned int Base::delPrm(const char* root, const char*, unsigned int)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    return failed(result) ? result : MMS_E_NOTSUPPORT;
}

// ---------------------------------------------------------------------------
// Copies

unsigned int Base::copyPrm(const char*, IField*, const char*, unsigned char, unsigned int) { return MMS_E_INTERNAL; }

unsigned int Base::copyPrm(const char*, const char*, unsigned char, unsigned int) { return MMS_E_INTERNAL; }

// The info block is zeroed first, so fields that copySrcPrm leaves alone read as 0 and not as what
// the caller had there. The null test must come before that, and it comes after the root lookup: a
// bad root is reported ahead of a null info.
unsigned int Base::copyPrm(sharedRootInfo* info, const char* root)
{
    MMS_READY_ROOT(r, root);
    if (info == nullptr) return MMS_E_PARAM;
    std::memset(info, 0, sizeof(*info));
    return r->copySrcPrm(info);
}

// Wakes subscribers if the copy changed something. In that case the return value is that of
// notifyChange, so the changed flag does not reach the caller; with no change the root's result is
// returned as it is.
unsigned int Base::copyDstPrm(const char* root, const sharedRootInfo& info, unsigned char mode, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    unsigned int result = r->copyDstPrm(info, mode);
    if (failed(result) || (result & MMS_R_CHANGED) == 0) return result;
    return notifyChange(r, 1, taskId);
}

unsigned int Base::shareRootFast(sharedRootInfo* info, const char* root, const unsigned int* nodeIndex,
                                 const unsigned int* chIndex, unsigned int depth)
{
    MMS_READY_ROOT(r, root);
    return r->shareRootFast(info, nodeIndex, chIndex, depth);
}

unsigned int Base::shareRoot(sharedRootInfo* info, const char* root, const char* address, unsigned int length,
                             const unsigned int* chIndex, unsigned int chCount)
{
    MMS_READY_ROOT(r, root);
    return r->shareRoot(info, address, length, chIndex, chCount);
}

// ---------------------------------------------------------------------------
// Address conversions

unsigned int Base::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                    const char* root, const char* address, unsigned int length)
{
    // The conversions send no wake-up. They need the ready status, so addresses cannot be
    // converted through Base while a build is open.
    MMS_READY_ROOT(r, root);
    return r->cnvStrToFastAddr(nodeIndex, depth, capacity, address, length);
}

unsigned int Base::cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex,
                                    unsigned int depth, unsigned char withRoot)
{
    MMS_READY_ROOT(r, root);
    return r->cnvFastToStrAddr(out, size, nodeIndex, depth, withRoot);
}

unsigned int Base::cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                       const char* root, unsigned int scalar)
{
    MMS_READY_ROOT(r, root);
    return r->cnvScalarToFastAddr(nodeIndex, depth, capacity, scalar);
}

unsigned int Base::cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex,
                                       unsigned int depth)
{
    MMS_READY_ROOT(r, root);
    return r->cnvFastToScalarAddr(scalar, nodeIndex, depth);
}

unsigned int Base::cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth,
                                         unsigned int capacity, const char* root, unsigned int prmIndex)
{
    MMS_READY_ROOT(r, root);
    return r->cnvPrmIndexToFastAddr(nodeIndex, chIndex, depth, capacity, prmIndex);
}

unsigned int Base::cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth,
                                        unsigned int capacity, const char* root, unsigned int prmIndex,
                                        unsigned char withRoot)
{
    MMS_READY_ROOT(r, root);
    return r->cnvPrmIndexToStrAddr(out, size, chIndex, depth, capacity, prmIndex, withRoot);
}

unsigned int Base::getStrAddrMaxSize(unsigned int* size, const char* root, unsigned char withRoot)
{
    MMS_READY_ROOT(r, root);
    return r->getStrAddrMaxSize(size, withRoot);
}

unsigned int Base::getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex,
                                  unsigned int depth, unsigned char withRoot)
{
    MMS_READY_ROOT(r, root);
    return r->getStrAddrSize(size, nodeIndex, depth, withRoot);
}

// ---------------------------------------------------------------------------
// Import

unsigned int Base::importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter,
                                                 unsigned int filterSize, const char* root,
                                                 const unsigned int* nodeIndex, const unsigned int* chIndex,
                                                 unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                                 unsigned char option, unsigned int taskId,
                                                 const ISetChecker* checker)
{
    // Takes the data as const, while importDataFast takes a writable buffer. This is the form for
    // a caller whose bytes are read-only.
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->importDataUsingMuchMemoryFast(data, size, filter, filterSize, nodeIndex, chIndex, depth, setTag, markOwn,
                                         option, taskId, checker);
    return afterImport(r, result, markOwn, option, taskId);
}

unsigned int Base::importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter,
                                             unsigned int filterSize, const char* root, const char* address,
                                             unsigned int length, const unsigned int* chIndex, unsigned int chCount,
                                             unsigned char setTag, unsigned char markOwn, unsigned char option,
                                             unsigned int taskId, const ISetChecker* checker)
{
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->importDataUsingMuchMemory(data, size, filter, filterSize, address, length, chIndex, chCount, setTag, markOwn,
                                     option, taskId, checker);
    return afterImport(r, result, markOwn, option, taskId);
}

// The data pointer is not const: the import is able to alter the buffer, so the caller should not
// count on its old content afterwards.
unsigned int Base::importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                  const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                  unsigned int depth, unsigned char setTag, unsigned char markOwn,
                                  unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->importDataFast(data, size, filter, filterSize, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId,
                          checker);
    return afterImport(r, result, markOwn, option, taskId);
}

unsigned int Base::importData(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                              const char* root, const char* address, unsigned int length, const unsigned int* chIndex,
                              unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option,
                              unsigned int taskId, const ISetChecker* checker)
{
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->importData(data, size, filter, filterSize, address, length, chIndex, chCount, setTag, markOwn, option,
                      taskId, checker);
    return afterImport(r, result, markOwn, option, taskId);
}

// ---------------------------------------------------------------------------
// Whole-field dumps

unsigned int Base::setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter,
                                              unsigned int filterSize, unsigned char setTag, unsigned char markOwn,
                                              unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    // Nothing to copy: setDumpFast refuses null or empty input before touching it, so the
    // const_cast leads to no write and both forms report the same error.
    if (dump == nullptr || size == 0) {
        return setDumpFast(const_cast<void*>(dump), size, filter, filterSize, setTag, markOwn, option, taskId,
                           checker);
    }
    // setDumpFast hands parts of its buffer to the roots as writable memory, so it works on a
    // private copy here. The copy costs as much memory as the dump for the length of the call, and
    // is freed whether or not the import failed.
    void* copy = std::malloc(size);
    if (copy == nullptr) return MMS_E_NOMEM;
    std::memcpy(copy, dump, size);
    unsigned int result = setDumpFast(copy, size, filter, filterSize, setTag, markOwn, option, taskId, checker);
    std::free(copy);
    return result;
}

unsigned int Base::setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize,
                               unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId,
                               const ISetChecker* checker)
{
    // Walks a dump record by record: a field header, then per root a root header followed by that
    // root's data. A record is imported into the root of the same name, with the matching part of
    // the filter when there is one, and tasks are woken root by root. Nothing is rolled back:
    // roots imported before a failure are left as the import made them.
    if (m_Status != kReady) return MMS_E_STATUS;
    if (dump == nullptr || size == 0) return MMS_E_PARAM;
    if ((filter == nullptr && filterSize != 0) || (filter != nullptr && filterSize == 0)) return MMS_E_PARAM;

    unsigned char* bytes = static_cast<unsigned char*>(dump);
    T_DUMP_FIELD_HEADER fieldHeader;
    unsigned char flag = 0;
    unsigned int result = DumpHeaderInfo::readFieldHeader(&fieldHeader, &flag, bytes, size);
    if (failed(result)) return result;
    // The walk starts at fieldHeader.length, which comes from the data, so it must not lie beyond
    // the end of the dump.
    if (fieldHeader.length > size) return MMS_E_PARAM;

    // The first import failure of a root is kept and reported once every
    // other root has had its turn.
    unsigned int firstFailure = MMS_OK;
    // Positions and record sizes are 64 bits wide because the lengths come from the data: a header
    // of 0x60 and a size of 0xFFFFFFF0 add up to 0x100000050, which 32 bits would cut to 0x50 and
    // let pass as a short record.
    unsigned long long position = fieldHeader.length;
    for (unsigned int i = 0; i < fieldHeader.rootNum; ++i) {
        // The dump may end before rootNum records were seen; what was there has been imported, and
        // the early end is no error. The test also keeps the subtraction below from wrapping.
        if (position >= size) break;
        unsigned int left = size - static_cast<unsigned int>(position);
        T_DUMP_ROOT_HEADER rootHeader;
        // The flag comes out of the field header and applies to the root headers too. A header
        // that cannot be read returns here at once, ahead of a failure kept from an earlier root.
        result = DumpHeaderInfo::readRootHeader(&rootHeader, bytes + position, left, flag);
        if (failed(result)) return result;
        unsigned long long record = static_cast<unsigned long long>(rootHeader.length) + rootHeader.size;
        // A record that runs past the dump (or a header that would not move
        // the walk on) ends it before anything of it is read.
        if (rootHeader.length == 0 || record > left) break;

        // rootName may fill its field without a terminator; the extra zero byte supplies it.
        char name[MMS_NAME_SIZE + 1];
        std::memset(name, 0, sizeof(name));
        std::memcpy(name, rootHeader.rootName, MMS_NAME_SIZE);

        const unsigned char* filterData = nullptr;
        unsigned int filterDataSize = 0;
        // Finds the filter record for this root by name, so the order of roots in the filter need
        // not match the dump. If there is none, or its data would run past the filter, filterData
        // stays null and the import is called without a filter.
        if (filter != nullptr) {
            unsigned int filterPosition = 0;
            T_DUMP_ROOT_HEADER filterHeader;
            if (!failed(DumpHeaderInfo::searchRootHeader(&filterPosition, &filterHeader, filter, filterSize, 0, name,
                                                         255))) {
                unsigned long long start = static_cast<unsigned long long>(filterPosition) + filterHeader.length;
                // The start is tested first so that filterSize - start cannot go below zero, and
                // the size is compared by subtraction, which cannot overflow.
                if (start <= filterSize && filterHeader.size <= filterSize - start) {
                    filterData = static_cast<const unsigned char*>(filter) + start;
                    filterDataSize = filterHeader.size;
                }
            }
        }

        Root* root = m_pRootList != nullptr ? m_pRootList->get(name) : nullptr;
        // A dump may name roots this field does not have; those records, and empty ones, are
        // stepped over.
        if (root != nullptr && rootHeader.size > 0) {
            unsigned int imported = root->importDataFast(bytes + position + rootHeader.length, rootHeader.size,
                                                         filterData, filterDataSize, nullptr, nullptr, 0, setTag,
                                                         markOwn, option, taskId, checker);
            if (failed(imported)) {
                if (firstFailure == MMS_OK) firstFailure = imported;
            } else if ((imported & MMS_R_CHANGED) != 0) {
                (void)notifyChange(root, markOwn, taskId);
            }
        }
        position += record;
    }
    return firstFailure;
}

// Adds up export size plus root header for the roots, and one field header at the end: roots of
// 100 and 50 bytes need 150 plus two root headers plus the field header. With nothing to dump the
// size is 0, not a lone header. Roots that cannot report a size are left out, whereas getDumpFast
// fails on them.
unsigned int Base::getDumpSizeFast(unsigned int* size)
{
    if (m_Status != kReady) return MMS_E_STATUS;
    if (size == nullptr) return MMS_E_PARAM;
    unsigned long long total = 0;
    unsigned int count = (m_pRootList != nullptr) ? m_pRootList->getNum() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        unsigned int bytes = 0;
        if (root == nullptr || failed(root->getExportDataSizeFast(&bytes, nullptr, 0, 1))) continue;
        total += static_cast<unsigned long long>(bytes) + MMS_DUMP_ROOT_HEADER_SIZE;
    }
    if (total != 0) total += MMS_DUMP_FIELD_HEADER_SIZE;
    // The sum is kept in 64 bits, so a total beyond the 32-bit output is refused and not wrapped.
    if (total > 0xFFFFFFFFull) return MMS_E_PARAM;
    *size = static_cast<unsigned int>(total);
    return MMS_OK;
}

unsigned int Base::getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty,
                               unsigned char byteOrder, unsigned int taskId)
{
    // Two passes over the roots: the first adds up sizes and compares them with capacity, the
    // second writes the records. The field header goes in last, at the start of the buffer. *size
    // is set on success; after a failure in the second pass the buffer may hold some records but
    // no field header.
    if (m_Status != kReady) return MMS_E_STATUS;
    if (buffer == nullptr || capacity == 0 || size == nullptr || byteOrder > 2) return MMS_E_PARAM;
    if (capacity < MMS_DUMP_FIELD_HEADER_SIZE) return MMS_E_PARAM;

    unsigned int count = (m_pRootList != nullptr) ? m_pRootList->getNum() : 0;
    // Every root must fit: a dump cut short would lose roots silently, and
    // no dirty bit is cleared before that is known.
    unsigned long long needed = MMS_DUMP_FIELD_HEADER_SIZE;
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        unsigned int bytes = 0;
        // Tested in this pass so that the second can use the pointers without a test.
        if (root == nullptr) return MMS_E_INTERNAL;
        unsigned int result = root->getExportDataSizeFast(&bytes, nullptr, 0, 1);
        if (failed(result)) return result;
        needed += static_cast<unsigned long long>(bytes) + MMS_DUMP_ROOT_HEADER_SIZE;
    }
    if (needed > capacity) return MMS_E_PARAM;

    unsigned char* out = static_cast<unsigned char*>(buffer);
    // Records start after the gap left for the field header, whose rootNum is known once the loop
    // is done.
    unsigned int position = MMS_DUMP_FIELD_HEADER_SIZE;
    unsigned int written = 0;
    for (unsigned int i = 0; i < count; ++i) {
        Root* root = m_pRootList->get(i);
        unsigned int exported = 0;
        // The data is written first, behind a gap for its header, because the header needs the
        // exported size. The fixed 1 after clearDirty is the clearImport argument, so a dump
        // passes that request whatever clearDirty says.
        unsigned int result =
            root->exportDataFast(out + position + MMS_DUMP_ROOT_HEADER_SIZE, &exported, nullptr,
                                 capacity - position - MMS_DUMP_ROOT_HEADER_SIZE, nullptr, nullptr, 0, 1, clearDirty,
                                 1, byteOrder, taskId);
        if (failed(result)) return result;
        T_DUMP_ROOT_HEADER rootHeader;
        (void)DumpHeaderInfo::prepareRootHeader(&rootHeader);
        (void)m_pRootList->getIdentifier(rootHeader.rootName, i);
        // Set before adjustEndian, which converts the header for byteOrder; a field filled in
        // later would keep the native order.
        rootHeader.size = exported;
        (void)DumpHeaderInfo::adjustEndian(&rootHeader, byteOrder);
        std::memcpy(out + position, &rootHeader, sizeof(rootHeader));
        // Advances by exported and not by rootHeader.size, which may be in the other byte order by
        // now.
        position += MMS_DUMP_ROOT_HEADER_SIZE + exported;
        ++written;
    }

    T_DUMP_FIELD_HEADER fieldHeader;
    (void)DumpHeaderInfo::prepareFieldHeader(&fieldHeader);
    (void)DumpHeaderInfo::setProductInfo(&fieldHeader, nullptr, nullptr);
    fieldHeader.rootNum = written;
    (void)DumpHeaderInfo::adjustEndian(&fieldHeader, byteOrder);
    std::memcpy(out, &fieldHeader, sizeof(fieldHeader));
    *size = position;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Values

unsigned int Base::setPrm(const JVariant& value, const char* root, const char* address, unsigned int length,
                          const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                          unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                          const ISetChecker* checker)
{
    // The root takes the value and reports through its result; afterSet receives that result
    // whole, together with markOwn and taskId, so it must not be reduced to success or failure in
    // between.
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->setPrm(value, address, length, chIndex, chCount, setTag, markOwn, checkOption, taskId, checker);
    return afterSet(r, result, markOwn, taskId);
}

unsigned int Base::setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex,
                                   const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth,
                                   unsigned char setTag, unsigned char sameValue, unsigned char markOwn,
                                   unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->setPrmArrayFast(values, nodeIndex, firstCh, lastCh, depth, setTag, sameValue, markOwn, checkOption, taskId,
                           checker);
    return afterSet(r, result, markOwn, taskId);
}

unsigned int Base::setPrmArray(const JVariantArray& values, const char* root, const char* address,
                               unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh,
                               unsigned int chCount, unsigned char setTag, unsigned char sameValue,
                               unsigned char markOwn, unsigned short checkOption, unsigned int taskId,
                               const ISetChecker* checker)
{
    MMS_READY_ROOT(r, root);
    unsigned int result =
        r->setPrmArray(values, address, length, firstCh, lastCh, chCount, setTag, sameValue, markOwn, checkOption,
                       taskId, checker);
    return afterSet(r, result, markOwn, taskId);
}

// Does not end in afterSet as the other setters here do, because a partial result needs its own
// treatment. A partial failure, low byte 5, is turned into MMS_OK after the wake-up; a full
// success keeps its flags in the return value.
unsigned int Base::setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    unsigned int result = r->setDefaultPrms(setTag, markOwn, taskId);
    // Defaults written only in part still count as done, and what they
    // changed still wakes the subscribers.
    bool partial = failed(result) && (result & 0xFF) == 5;
    if ((!failed(result) || partial) && (result & MMS_R_CHANGED) != 0) (void)notifyChange(r, markOwn, taskId);
    return partial ? MMS_OK : result;
}

// The value is a writable pointer, so the root is able to adjust it. No wake-up follows, in
// contrast to the setters.
unsigned int Base::checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth,
                                unsigned short checkOption)
{
    MMS_READY_ROOT(r, root);
    return r->checkPrmFast(value, nodeIndex, depth, checkOption);
}

unsigned int Base::checkPrm(JVariant* value, const char* root, const char* address, unsigned int length,
                            unsigned short checkOption)
{
    MMS_READY_ROOT(r, root);
    return r->checkPrm(value, address, length, checkOption);
}

unsigned int Base::getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount,
                                   const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh,
                                   const unsigned int* lastCh, unsigned int depth, unsigned char clear,
                                   unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->getPrmArrayFast(values, setTags, setTagCount, nodeIndex, firstCh, lastCh, depth, clear, taskId);
}

unsigned int Base::getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount,
                               const char* root, const char* address, unsigned int length,
                               const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount,
                               unsigned char clear, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->getPrmArray(values, setTags, setTagCount, address, length, firstCh, lastCh, chCount, clear, taskId);
}

// ---------------------------------------------------------------------------
// Change queries

unsigned int Base::isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex,
                                 const unsigned int* chIndex, unsigned int depth, unsigned char clear,
                                 unsigned int taskId)
{
    // From here to the imported-collection lookups the calls return the root's result as it is,
    // flags included; unlike the setters they wake nobody.
    MMS_READY_ROOT(r, root);
    return r->isChangedFast(changed, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Base::isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length,
                             const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                             unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->isChanged(changed, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Base::isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex,
                                  const unsigned int* chIndex, unsigned int depth, unsigned char clear,
                                  unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->isImportedFast(imported, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Base::isImported(unsigned char* imported, const char* root, const char* address, unsigned int length,
                              const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                              unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->isImported(imported, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Base::getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut,
                                         unsigned int capacity, const char* root, const unsigned int* startNode,
                                         const unsigned int* startCh, unsigned int startDepth, unsigned char clear,
                                         unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->getChangedPrmAddrFast(nodeOut, chOut, depthOut, capacity, startNode, startCh, startDepth, clear, taskId);
}

unsigned int Base::getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut,
                                     unsigned int capacity, const char* root, const char* address,
                                     unsigned int length, const unsigned int* startCh, unsigned int chCount,
                                     unsigned char clear, unsigned int taskId, unsigned char withRoot)
{
    MMS_READY_ROOT(r, root);
    return r->getChangedPrmAddr(out, size, chOut, depthOut, capacity, address, length, startCh, chCount, clear,
                                taskId, withRoot);
}

unsigned int Base::getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity,
                                       const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                       unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    // The channel list has one entry per level, so a capacity below depth cannot hold it and is
    // refused before the root is asked. The text form has no such test here, because it is given
    // no depth to compare with.
    if (capacity < depth) return MMS_E_PARAM;
    return r->getChangedPrmChFast(chOut, depthOut, capacity, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Base::getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity,
                                   const char* root, const char* address, unsigned int length,
                                   const unsigned int* chIndex, unsigned int chCount, unsigned char clear,
                                   unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->getChangedPrmCh(chOut, depthOut, capacity, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Base::getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut,
                                                 unsigned int capacity, const char* root,
                                                 const unsigned int* startNode, const unsigned int* startCh,
                                                 unsigned int startDepth, unsigned char clear, unsigned int taskId)
{
    MMS_READY_ROOT(r, root);
    return r->getImportedCollectionAddrFast(nodeOut, chOut, depthOut, capacity, startNode, startCh, startDepth, clear,
                                            taskId);
}

unsigned int Base::getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut,
                                             unsigned int* depthOut, unsigned int capacity, const char* root,
                                             const char* address, unsigned int length, const unsigned int* startCh,
                                             unsigned int chCount, unsigned char clear, unsigned int taskId,
                                             unsigned char withRoot)
{
    MMS_READY_ROOT(r, root);
    return r->getImportedCollectionAddr(out, size, chOut, depthOut, capacity, address, length, startCh, chCount,
                                        clear, taskId, withRoot);
}

// ---------------------------------------------------------------------------
// Plug-ins

unsigned int Base::appendPluginFast(ILinkPlugin* plugin, const char* root, const unsigned int* nodeIndex,
                                    unsigned int depth)
{
    // Plug-ins are attached and removed while building, but can be looked up in both phases. Base
    // passes the pointer on and keeps no copy of it.
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->appendPluginFast(plugin, nodeIndex, depth);
}

unsigned int Base::appendPlugin(ILinkPlugin* plugin, const char* root, const char* address, unsigned int length)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->appendPlugin(plugin, address, length);
}

unsigned int Base::removePluginFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->removePluginFast(nodeIndex, depth);
}

unsigned int Base::removePlugin(const char* root, const char* address, unsigned int length)
{
    Root* r = nullptr;
    unsigned int result = buildRoot(root, &r);
    if (failed(result)) return result;
    return r->removePlugin(address, length);
}

unsigned int Base::getPluginFast(ILinkPlugin** plugin, const char* root, const unsigned int* nodeIndex,
                                 unsigned int depth)
{
    // eitherRoot and not MMS_READY_ROOT, so that a plug-in can be looked up during the build that
    // attached it.
    Root* r = nullptr;
    unsigned int result = eitherRoot(root, &r);
    if (failed(result)) return result;
    return r->getPluginFast(plugin, nodeIndex, depth);
}

unsigned int Base::getPlugin(ILinkPlugin** plugin, const char* root, const char* address, unsigned int length)
{
    Root* r = nullptr;
    unsigned int result = eitherRoot(root, &r);
    if (failed(result)) return result;
    return r->getPlugin(plugin, address, length);
}

// Built on getPluginFast: a null plug-in after a successful lookup means that none is attached. On
// failure *present is not written, so the caller must look at the result first.
unsigned int Base::isPluginFast(unsigned char* present, const char* root, const unsigned int* nodeIndex,
                                unsigned int depth)
{
    if (present == nullptr) return MMS_E_PARAM;
    ILinkPlugin* plugin = nullptr;
    unsigned int result = getPluginFast(&plugin, root, nodeIndex, depth);
    if (failed(result)) return result;
    *present = (plugin != nullptr) ? 1 : 0;
    return result;
}

unsigned int Base::isPlugin(unsigned char* present, const char* root, const char* address, unsigned int length)
{
    if (present == nullptr) return MMS_E_PARAM;
    ILinkPlugin* plugin = nullptr;
    unsigned int result = getPlugin(&plugin, root, address, length);
    if (failed(result)) return result;
    *present = (plugin != nullptr) ? 1 : 0;
    return result;
}

// ---------------------------------------------------------------------------
// Roots of the field and whole-root facts

unsigned int Base::getRootNum(unsigned int* count)
{
    // The output pointer is tested first, then the list, then the status, so an object whose
    // construction failed answers MMS_E_INTERNAL here, not MMS_E_STATUS.
    if (count == nullptr) return MMS_E_PARAM;
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    if (m_Status != kBuilding && m_Status != kReady) return MMS_E_STATUS;
    *count = m_pRootList->getNum();
    return MMS_OK;
}

unsigned int Base::getRootIdentifier(char* name, unsigned int index)
{
    if (m_pRootList == nullptr) return MMS_E_INTERNAL;
    if (m_Status != kBuilding && m_Status != kReady) return MMS_E_STATUS;
    return m_pRootList->getIdentifier(name, index);
}

// Either output may be null when the caller wants one count alone, which getColAddrNum and
// getPrmAddrNum depend on; a null test added here would break both.
unsigned int Base::getNodeAddrNum(unsigned int* collections, unsigned int* parameters, const char* root)
{
    MMS_READY_ROOT(r, root);
    return r->getNodeAddrNum(collections, parameters);
}

unsigned int Base::getColAddrNum(unsigned int* collections, const char* root)
{
    return getNodeAddrNum(collections, nullptr, root);
}

unsigned int Base::getPrmAddrNum(unsigned int* parameters, const char* root)
{
    return getNodeAddrNum(nullptr, parameters, root);
}

unsigned int Base::getDepth(unsigned int* depth, const char* root)
{
    MMS_READY_ROOT(r, root);
    return r->getDepth(depth);
}

unsigned int Base::getPrmNum(unsigned int* count, const char* root)
{
    MMS_READY_ROOT(r, root);
    return r->getPrmNum(count);
}

// A null nodeIndex with depth 0 stands for the whole root; the dump calls ask the root in that
// way, with wholeArray set to 1.
unsigned int Base::getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex,
                                         unsigned int depth, unsigned char wholeArray)
{
    MMS_READY_ROOT(r, root);
    return r->getExportDataSizeFast(size, nodeIndex, depth, wholeArray);
}

unsigned int Base::getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length,
                                     unsigned char wholeArray)
{
    MMS_READY_ROOT(r, root);
    return r->getExportDataSize(size, address, length, wholeArray);
}

// The arguments change places on the way: setTag moves up behind size, and clearImport goes before
// byteOrder and taskId. clearDirty, clearImport and byteOrder share one type, so a mix-up would
// still compile. exportData reorders them in the same way.
unsigned int Base::exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                                  const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                  unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder,
                                  unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    MMS_READY_ROOT(r, root);
    return r->exportDataFast(buffer, size, setTag, capacity, nodeIndex, chIndex, depth, wholeArray, clearDirty,
                             clearImport, byteOrder, taskId);
}

unsigned int Base::exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root,
                              const char* address, unsigned int length, const unsigned int* chIndex,
                              unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty,
                              unsigned char byteOrder, unsigned int taskId, unsigned char clearImport,
                              unsigned char* setTag)
{
    MMS_READY_ROOT(r, root);
    return r->exportData(buffer, size, setTag, capacity, address, length, chIndex, chCount, wholeArray, clearDirty,
                         clearImport, byteOrder, taskId);
}

// ---------------------------------------------------------------------------
// Node and attribute queries

#define MMS_BASE_QUERY(Name, OutType)                                                                    \
    unsigned int Base::Name(OutType out, const char* root, const unsigned int* nodeIndex, unsigned int depth) \
    {                                                                                                    \
        MMS_READY_ROOT(r, root);                                                                         \
        return r->Name(out, nodeIndex, depth);                                                           \
    }
// Text-address counterpart of the macro above. Both generate a complete member that checks the
// root and then calls the Root method of the same name, so Base and Root must agree on name and
// argument order.
#define MMS_BASE_TEXT_QUERY(Name, OutType)                                                                     \
    unsigned int Base::Name(OutType out, const char* root, const char* address, unsigned int length)         \
    {                                                                                                          \
        MMS_READY_ROOT(r, root);                                                                               \
        return r->Name(out, address, length);                                                                  \
    }

// A query comes as an index form and a text form, except getNodeNameFast, which has no text form
// in this list. A new one needs its declaration in the class as well, with the same output type.
MMS_BASE_QUERY(getNumOfChildNodesFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getNumOfChildNodes, unsigned int*)
MMS_BASE_QUERY(getNodeNameFast, char*)
MMS_BASE_QUERY(getNodeArraySizeFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getNodeArraySize, unsigned int*)
MMS_BASE_QUERY(getNodeCategoryFast, unsigned char*)
MMS_BASE_TEXT_QUERY(getNodeCategory, unsigned char*)
MMS_BASE_QUERY(getNodePrmNumFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getNodePrmNum, unsigned int*)
MMS_BASE_QUERY(getNodeDirtyBitNumFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getNodeDirtyBitNum, unsigned int*)
MMS_BASE_QUERY(getNodeDataSizeFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getNodeDataSize, unsigned int*)
MMS_BASE_QUERY(getPrmAttribFast, T_PRM_ATTRIB*)
MMS_BASE_TEXT_QUERY(getPrmAttrib, T_PRM_ATTRIB*)
MMS_BASE_QUERY(getPrmTypeFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getPrmType, unsigned int*)
MMS_BASE_QUERY(getPrmMinFast, JVariant*)
MMS_BASE_TEXT_QUERY(getPrmMin, JVariant*)
MMS_BASE_QUERY(getPrmMaxFast, JVariant*)
MMS_BASE_TEXT_QUERY(getPrmMax, JVariant*)
MMS_BASE_QUERY(getPrmStepFast, JVariant*)
MMS_BASE_TEXT_QUERY(getPrmStep, JVariant*)
MMS_BASE_QUERY(getPrmNominalFast, JVariant*)
MMS_BASE_TEXT_QUERY(getPrmNominal, JVariant*)
MMS_BASE_QUERY(getPrmUnitSizeFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getPrmUnitSize, unsigned int*)
MMS_BASE_QUERY(getPrmUnitFast, char*)
MMS_BASE_TEXT_QUERY(getPrmUnit, char*)
MMS_BASE_QUERY(getPrmScalingFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getPrmScaling, unsigned int*)
MMS_BASE_QUERY(getPrmKindFast, unsigned int*)
MMS_BASE_TEXT_QUERY(getPrmKind, unsigned int*)

#undef MMS_BASE_QUERY
#undef MMS_BASE_TEXT_QUERY

unsigned int Base::getChildNodeName(char* name, const char* root, const char* address, unsigned int length,
                                    unsigned int child)
{
    // The additional child number does not fit the macros, so this is written out by hand. It
    // selects one child of the addressed node.
    MMS_READY_ROOT(r, root);
    return r->getChildNodeName(name, address, length, child);
}

// Takes chIndex besides the node address, so the default is asked for given channels; the macros
// have no place for it.
unsigned int Base::getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex,
                                 const unsigned int* chIndex, unsigned int depth)
{
    MMS_READY_ROOT(r, root);
    return r->getPrmDefFast(value, nodeIndex, chIndex, depth);
}

unsigned int Base::getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length,
                             const unsigned int* chIndex, unsigned int chCount)
{
    MMS_READY_ROOT(r, root);
    return r->getPrmDef(value, address, length, chIndex, chCount);
}

#undef MMS_READY_ROOT

}  // namespace MMS
