#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_Results.h"
#include "jlib/jlib_result.h"

#include <cstring>
#include <new>

#include "MMS/Core/IMutex.h"
#include "TMS/CommandRepository.h"
#include "devctrl/devctrl_CompositeMmsItem.h"
#include "devctrl/devctrl_LeafMmsItem.h"
#include "devctrl/devctrl_ReadwriteFacade.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

namespace DeviceControl {

namespace {

const unsigned int kNoTask = 0x80000001u;
const unsigned int kNotAvailable = 0x80000004u;
const unsigned int kNoObject = 0x80000005u;
const unsigned int kSubscribeFailed = 0x80000008u;
const unsigned int kNotInitialized = 0x80000009u;
const unsigned int kNotOwner = 0x8000000Au;


bool callerTask(unsigned short* task)
{
    *task = 0;
    return oswrap_GetTskId(task) >= 0;
}

BaseMmsItem* asMmsItem(BaseItem* item)
{
    return static_cast<BaseMmsItem*>(item);
}

LeafMmsItem* asLeaf(BaseItem* item)
{
    return item != nullptr && item->nodeType() == BaseItem::NODE_LEAF ? static_cast<LeafMmsItem*>(item) : nullptr;
}

// The facade kind a task gets: 1 read-write, 0 read-only, -1 undecidable.
int facadeKind(const BaseMmsItem* item, unsigned short task)
{
    switch (item->permission()) {
    case MMSInstanceBroker::PERMISSION_ALL:
        return 1;
    case MMSInstanceBroker::PERMISSION_SETTER_ONLY:
        return item->setter() == task ? 1 : 0;
    default:
        return -1;
    }
}

// Characters of the unit part of a name (before its first "/"), 0 without.
unsigned int unitPartLength(const char* name)
{
    const char* slash = std::strchr(name, '/');
    return slash == nullptr ? 0 : static_cast<unsigned int>(slash - name);
}

}  // namespace

MMSInstanceBroker& MMSInstanceBroker::getInstance()
{
    static MMSInstanceBroker instance;
    return instance;
}

MMSInstanceBroker::MMSInstanceBroker()
    : m_Root(new (std::nothrow) CompositeMmsItem), m_Lock(nullptr), m_Notifier(nullptr), m_Initialized(false)
{
}

MMSInstanceBroker::~MMSInstanceBroker()
{
    delete m_Root;
}

unsigned int MMSInstanceBroker::initialize(MMS::IMutex& lock, IBrokerNotifier* notifier)
{
    if (m_Initialized) {
        return kNotAvailable;
    }
    m_Lock = &lock;
    m_Notifier = notifier;
    m_Initialized = true;
    return 0;
}

unsigned int MMSInstanceBroker::finalize()
{
    if (!m_Initialized) {
        return kNotInitialized;
    }
    MMS::IMutex* lock = m_Lock;
    (void)lock->ctrlLock();
    // Items, units and link frameworks of the last session would block or
    // mislead the next one that registers the same names.
    delete m_Root;
    m_Root = new (std::nothrow) CompositeMmsItem;
    m_Notifier = nullptr;
    m_Lock = nullptr;
    m_Initialized = false;
    (void)lock->ctrlUnlock();
    return 0;
}

template <class Op>
unsigned int MMSInstanceBroker::locked(Op op)
{
    MMS::IMutex* lock = m_Initialized ? m_Lock : nullptr;
    if (lock == nullptr) {
        return kNotInitialized;
    }
    (void)lock->ctrlLock();
    // A finalize that ran while this call waited for the lock ended the tree.
    const unsigned int rc = m_Initialized ? op() : kNotInitialized;
    (void)lock->ctrlUnlock();
    return rc;
}

void MMSInstanceBroker::notify(unsigned short owner, IBrokerNotifier::CATEGORY_WAKEUP_EVENT event)
{
    if (m_Notifier != nullptr) {
        (void)m_Notifier->wakeup(owner, event);
    }
}

unsigned int MMSInstanceBroker::find(const char* name, bool argumentsGiven, BaseItem** found) const
{
    if (!argumentsGiven || name == nullptr) {
        return kNullArgument;
    }
    if (m_Root == nullptr) {
        return kNoObject;
    }
    *found = m_Root->item(name, 0);
    return *found == nullptr ? kNotFound : 0;
}

unsigned int MMSInstanceBroker::findAvailable(const char* name, bool argumentsGiven, LeafMmsItem** leaf) const
{
    BaseItem* found = nullptr;
    const unsigned int rc = find(name, argumentsGiven, &found);
    if (rc != 0) {
        return rc;
    }
    *leaf = asLeaf(found);
    return (*leaf == nullptr || (*leaf)->state() != STATE_AVAILABLE) ? kNotAvailable : 0;
}

unsigned int MMSInstanceBroker::findUnit(const char* unit, BaseMmsItem** found) const
{
    if (m_Root == nullptr) {
        return kNoObject;
    }
    BaseItem* item = (unit == nullptr || unit[0] == '\0') ? m_Root : m_Root->item(unit, 0);
    if (item == nullptr) {
        return kNotFound;
    }
    if (item->nodeType() != BaseItem::NODE_COMPOSITE) {
        return kNotAvailable;
    }
    *found = asMmsItem(item);
    return 0;
}

void MMSInstanceBroker::afterReturn(LeafMmsItem* leaf, const char* name)
{
    if (leaf->ref() != 0 || leaf->state() != STATE_REMOVING) {
        return;
    }
    if (!leaf->leftToBorrowers()) {
        notify(leaf->owner(), IBrokerNotifier::WAKEUP_LAST_RELEASED);
        return;
    }
    // Its owner no longer waits for this return: the removal ends here.
    if (!resultFailed(m_Root->remove(name, 0))) {
        notify(0, IBrokerNotifier::WAKEUP_CHANGED);
    }
}

unsigned int MMSInstanceBroker::registerMmsInstance(MMS::IField* field, const char* name,
                                                    CATEGORY_MMS_PERMISSION permission, unsigned short setter)
{
    return locked([&] { return _createItem(field, ITEM_MMS, name, permission, setter); });
}

unsigned int MMSInstanceBroker::unregisterMmsInstance(MMS::IField** out, const char* name)
{
    return locked([&] { return _deleteItem(reinterpret_cast<void**>(out), ITEM_MMS, name); });
}

unsigned int MMSInstanceBroker::leaveMmsInstance(MMS::IField** out, const char* name)
{
    return locked([&] {
        const unsigned int rc = _deleteItem(reinterpret_cast<void**>(out), ITEM_MMS, name);
        BaseItem* found = nullptr;
        LeafMmsItem* leaf = rc == kNotAvailable && find(name, true, &found) == 0 ? asLeaf(found) : nullptr;
        if (leaf != nullptr && leaf->ref() > 0) {
            leaf->leaveToBorrowers();
        }
        return rc;
    });
}

unsigned int MMSInstanceBroker::registerCommandRepository(TCM::CommandRepository* repository, const char* name)
{
    return locked([&] { return _createItem(repository, ITEM_REPOSITORY, name, PERMISSION_ALL, 0); });
}

unsigned int MMSInstanceBroker::unregisterCommandRepository(TCM::CommandRepository** out, const char* name)
{
    return locked([&] { return _deleteItem(reinterpret_cast<void**>(out), ITEM_REPOSITORY, name); });
}

unsigned int MMSInstanceBroker::createVirtualUnit(const char* name)
{
    return locked([&] { return _createItem(nullptr, ITEM_UNIT, name, PERMISSION_ALL, 0); });
}

unsigned int MMSInstanceBroker::deleteVirtualUnit(const char* name)
{
    return locked([&] { return _deleteItem(nullptr, ITEM_UNIT, name); });
}

unsigned int MMSInstanceBroker::assignLinkFramework(ParameterProc::ILinkFramework* framework, const char* unit)
{
    return locked([&] { return _assignLinkFramework(framework, unit); });
}

unsigned int MMSInstanceBroker::removeLinkFramework(ParameterProc::ILinkFramework** out, const char* unit)
{
    return locked([&] { return _removeLinkFramework(out, unit); });
}

unsigned int MMSInstanceBroker::getField(MMS::IField** out, const char* name)
{
    return locked([&] { return _getField(out, name); });
}

unsigned int MMSInstanceBroker::releaseField(MMS::IField** inout, const char* name)
{
    return locked([&] { return _releaseField(inout, name); });
}

unsigned int MMSInstanceBroker::getFacade(IFacade** out, const char* name, bool subscribe, unsigned int mode,
                                          unsigned int areas, unsigned int subscriberId)
{
    return locked([&] {
        return _getObject(reinterpret_cast<void**>(out), OBJECT_FACADE, name, subscribe, mode, areas, subscriberId);
    });
}

unsigned int MMSInstanceBroker::releaseFacade(IFacade** inout, const char* name)
{
    return locked([&] { return _releaseObject(reinterpret_cast<void**>(inout), OBJECT_FACADE, name); });
}

unsigned int MMSInstanceBroker::getCommunicator(TCM::ICommunicator** out, const char* name)
{
    return locked([&] { return _getObject(reinterpret_cast<void**>(out), OBJECT_COMMUNICATOR, name, false, 0, 0, 0); });
}

unsigned int MMSInstanceBroker::releaseCommunicator(TCM::ICommunicator** inout, const char* name)
{
    return locked([&] { return _releaseObject(reinterpret_cast<void**>(inout), OBJECT_COMMUNICATOR, name); });
}

unsigned int MMSInstanceBroker::getRepository(TCM::IRepository** out, const char* name)
{
    return locked([&] { return _getObject(reinterpret_cast<void**>(out), OBJECT_REPOSITORY, name, false, 0, 0, 0); });
}

unsigned int MMSInstanceBroker::releaseRepository(TCM::IRepository** inout, const char* name)
{
    return locked([&] { return _releaseObject(reinterpret_cast<void**>(inout), OBJECT_REPOSITORY, name); });
}

unsigned int MMSInstanceBroker::checkItem(CATEGORY_ITEM_TYPE* out, const char* name)
{
    return locked([&] { return _checkItem(out, name); });
}

unsigned int MMSInstanceBroker::getState(CATEGORY_ITEM_STATE* out, const char* name)
{
    return locked([&] { return _getState(out, name); });
}

unsigned int MMSInstanceBroker::_createItem(void* object, CATEGORY_ITEM_TYPE type, const char* name,
                                            CATEGORY_MMS_PERMISSION permission, unsigned short setter)
{
    if (m_Root == nullptr) {
        return kNoObject;
    }
    unsigned short task = 0;
    if (!callerTask(&task)) {
        return kNoTask;
    }
    if (setter == 0) {
        setter = task;
    }
    const unsigned int rc =
        m_Root->add(name, 0, type == ITEM_UNIT ? BaseItem::NODE_COMPOSITE : BaseItem::NODE_LEAF);
    if (resultFailed(rc)) {
        return rc;
    }
    BaseItem* found = m_Root->item(name, 0);
    if (found == nullptr) {
        return kNoTask;
    }
    BaseMmsItem* item = asMmsItem(found);
    item->setOwner(task);
    if (type == ITEM_MMS) {
        (void)item->setField(static_cast<MMS::IField*>(object));
        (void)item->setState(STATE_AVAILABLE);
        (void)item->setPermission(permission);
        (void)item->setSetter(setter);
    } else if (type == ITEM_REPOSITORY) {
        (void)item->setCommandRepository(static_cast<TCM::CommandRepository*>(object));
        (void)item->setState(STATE_AVAILABLE);
    }
    notify(0, IBrokerNotifier::WAKEUP_CHANGED);
    return rc;
}

unsigned int MMSInstanceBroker::_deleteItem(void** out, CATEGORY_ITEM_TYPE type, const char* name)
{
    BaseItem* found = nullptr;
    const unsigned int looked = find(name, true, &found);
    if (looked != 0) {
        return looked;
    }
    unsigned short task = 0;
    if (!callerTask(&task)) {
        return kNoTask;
    }
    BaseMmsItem* item = asMmsItem(found);
    if (item->owner() != task) {
        return kNotOwner;
    }
    if (item->childNum() > 0) {
        return kNotAvailable;
    }
    const bool hasField = item->field() != nullptr;
    const bool hasRepository = item->repository() != nullptr;
    const bool kindMatches = (type == ITEM_MMS && found->nodeType() == BaseItem::NODE_LEAF && hasField) ||
                             (type == ITEM_REPOSITORY && found->nodeType() == BaseItem::NODE_LEAF && hasRepository) ||
                             (type == ITEM_UNIT && !hasField && !hasRepository);
    if (!kindMatches) {
        return kNotFound;
    }
    if (item->ref() > 0) {
        (void)item->setState(STATE_REMOVING);
        notify(0, IBrokerNotifier::WAKEUP_REMOVE_PENDING);
        return kNotAvailable;
    }
    MMS::IField* field = item->field();
    TCM::CommandRepository* repository = item->repository();
    const unsigned int rc = m_Root->remove(name, 0);
    if (!resultFailed(rc)) {
        if (out != nullptr && type == ITEM_MMS) {
            *reinterpret_cast<MMS::IField**>(out) = field;
        } else if (out != nullptr && type == ITEM_REPOSITORY) {
            *reinterpret_cast<TCM::CommandRepository**>(out) = repository;
        }
        notify(0, IBrokerNotifier::WAKEUP_CHANGED);
    }
    return rc;
}

unsigned int MMSInstanceBroker::_getField(MMS::IField** out, const char* name)
{
    LeafMmsItem* leaf = nullptr;
    const unsigned int rc = findAvailable(name, out != nullptr, &leaf);
    if (rc != 0) {
        return rc;
    }
    *out = leaf->field();
    if (*out == nullptr) {
        return kNoObject;
    }
    unsigned short task = 0;
    (void)callerTask(&task);
    return leaf->borrow(*out, task);
}

unsigned int MMSInstanceBroker::_releaseField(MMS::IField** inout, const char* name)
{
    BaseItem* found = nullptr;
    const unsigned int looked = find(name, inout != nullptr && *inout != nullptr, &found);
    LeafMmsItem* leaf = asLeaf(found);
    if (looked != 0 || leaf == nullptr) {
        return looked != 0 ? looked : kNotFound;
    }
    unsigned short task = 0;
    (void)callerTask(&task);
    // A return that matches no borrow of this task would take a count that
    // belongs to another borrower, and could drop the field under it.
    const unsigned int rc = leaf->giveBack(*inout, task);
    if (resultFailed(rc)) {
        J_DEVICELOG("[E] MMSInstanceBroker::_releaseField - '%s' was not borrowed by task %u!\n", name,
                    static_cast<unsigned int>(task));
        return rc;
    }
    if (leaf->ref() == 0) {
        *inout = nullptr;
    }
    afterReturn(leaf, name);
    return 0;
}

unsigned int MMSInstanceBroker::_getObject(void** out, CATEGORY_OBJECT_TYPE type, const char* name, bool subscribe,
                                           unsigned int mode, unsigned int areas, unsigned int subscriberId)
{
    LeafMmsItem* leaf = nullptr;
    const unsigned int looked = findAvailable(name, out != nullptr, &leaf);
    if (looked != 0) {
        return looked;
    }
    unsigned short task = 0;
    if (!callerTask(&task)) {
        return kNoTask;
    }
    if (subscriberId == 0) {
        subscriberId = task;
    }
    const unsigned int unitLength = unitPartLength(name);
    BaseItem* unit = m_Root;
    if (unitLength > 0 || name[0] == '/') {
        const char* after = name + unitLength;
        while (*after == '/') {
            ++after;
        }
        if (*after == '\0') {
            return kNotFound;
        }
        unit = unitLength > 0 ? m_Root->item(name, unitLength) : m_Root;
    }
    const void* borrowed = nullptr;
    if (type == OBJECT_FACADE) {
        MMS::IField* field = leaf->field();
        if (field == nullptr) {
            return kNoObject;
        }
        ParameterProc::ILinkFramework* framework = unit != nullptr ? asMmsItem(unit)->linkFramework() : nullptr;
        const char* unitName = unitLength > 0 ? name : nullptr;
        ReadonlyFacade* facade = nullptr;
        switch (facadeKind(leaf, task)) {
        case 1:
            facade = new (std::nothrow) ReadwriteFacade(field, subscriberId, framework, unitName, unitLength);
            break;
        case 0:
            facade = new (std::nothrow) ReadonlyFacade(field, subscriberId, framework, unitName, unitLength);
            break;
        default:
            *out = nullptr;
            return kNoObject;
        }
        if (facade == nullptr) {
            *out = nullptr;
            return kNoMemory;
        }
        if (subscribe && resultFailed(facade->subscribe(mode, areas, false))) {
            delete facade;
            *out = nullptr;
            return kSubscribeFailed;
        }
        const unsigned int rc = leaf->borrow(facade, 0);
        if (resultFailed(rc)) {
            delete facade;
            *out = nullptr;
            return rc;
        }
        *out = static_cast<IFacade*>(facade);
        return 0;
    }
    TCM::CommandRepository* repository = leaf->repository();
    if (repository == nullptr) {
        return kNoObject;
    }
    if (type == OBJECT_COMMUNICATOR) {
        TCM::ICommunicator* face = repository;
        *out = face;
        borrowed = face;
    } else {
        TCM::IRepository* face = repository;
        *out = face;
        borrowed = face;
    }
    return leaf->borrow(borrowed, task);
}

unsigned int MMSInstanceBroker::_releaseObject(void** inout, CATEGORY_OBJECT_TYPE type, const char* name)
{
    BaseItem* found = nullptr;
    const unsigned int looked = find(name, inout != nullptr && *inout != nullptr, &found);
    LeafMmsItem* leaf = asLeaf(found);
    if (looked != 0 || leaf == nullptr) {
        return looked != 0 ? looked : kNotFound;
    }
    unsigned short task = 0;
    if (!callerTask(&task)) {
        return kNoTask;
    }
    if (type == OBJECT_FACADE) {
        if (facadeKind(leaf, task) < 0) {
            return kNoObject;
        }
        IFacade* facade = static_cast<IFacade*>(*inout);
        // Only a facade this item handed out is destroyed: anything else
        // is not ours to delete and holds no count.
        if (resultFailed(leaf->giveBack(static_cast<ReadonlyFacade*>(facade), 0))) {
            J_DEVICELOG("[E] MMSInstanceBroker::_releaseObject - a facade that '%s' did not hand out!\n", name);
            return 0x80000007u;
        }
        delete facade;
        *inout = nullptr;
    } else {
        if (resultFailed(leaf->giveBack(*inout, task))) {
            J_DEVICELOG("[E] MMSInstanceBroker::_releaseObject - '%s' was not borrowed by task %u!\n", name,
                        static_cast<unsigned int>(task));
            return 0x80000007u;
        }
        *inout = nullptr;
    }
    afterReturn(leaf, name);
    return 0;
}

unsigned int MMSInstanceBroker::_assignLinkFramework(ParameterProc::ILinkFramework* framework, const char* unit)
{
    if (framework == nullptr) {
        return kNullArgument;
    }
    BaseMmsItem* item = nullptr;
    const unsigned int looked = findUnit(unit, &item);
    if (looked != 0) {
        return looked;
    }
    return resultFailed(item->setLinkFramework(framework)) ? 0x80000001u : 0;
}

unsigned int MMSInstanceBroker::_removeLinkFramework(ParameterProc::ILinkFramework** out, const char* unit)
{
    BaseMmsItem* item = nullptr;
    const unsigned int looked = findUnit(unit, &item);
    if (looked != 0) {
        return looked;
    }
    if (out != nullptr) {
        *out = item->linkFramework();
    }
    return item->setLinkFramework(nullptr);
}

unsigned int MMSInstanceBroker::_checkItem(CATEGORY_ITEM_TYPE* out, const char* name)
{
    BaseItem* found = nullptr;
    const unsigned int rc = find(name, true, &found);
    if (rc != 0) {
        return rc == kNotFound ? 6 : rc;
    }
    if (out != nullptr) {
        const BaseMmsItem* item = asMmsItem(found);
        if (found->nodeType() == BaseItem::NODE_COMPOSITE) {
            *out = ITEM_UNIT;
        } else if (item->field() != nullptr) {
            *out = ITEM_MMS;
        } else if (item->repository() != nullptr) {
            *out = ITEM_REPOSITORY;
        } else {
            *out = ITEM_OTHER;
        }
    }
    return 0;
}

unsigned int MMSInstanceBroker::_getState(CATEGORY_ITEM_STATE* out, const char* name)
{
    BaseItem* found = nullptr;
    const unsigned int rc = find(name, out != nullptr, &found);
    if (rc != 0) {
        return rc;
    }
    *out = static_cast<CATEGORY_ITEM_STATE>(asMmsItem(found)->state());
    return 0;
}

}  // namespace DeviceControl
