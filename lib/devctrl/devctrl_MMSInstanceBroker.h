// The process-wide registry through which every client reaches the
// parameter fields: the owner registers a field under a name; clients
// borrow the field or a facade on it; the owner learns through its notifier
// when a removal has to wait for borrowers and when the last one has gone.
// Every operation but getInstance and initialize runs under the tree's
// (re-entrant) ctrl lock.
#ifndef DEVCTRL_MMSINSTANCEBROKER_H
#define DEVCTRL_MMSINSTANCEBROKER_H

#include "devctrl/devctrl_IBrokerNotifier.h"

namespace MMS {
class IField;
class IMutex;
}  // namespace MMS
namespace TCM {
class CommandRepository;
class ICommunicator;
class IRepository;
}  // namespace TCM
namespace ParameterProc {
class ILinkFramework;
}

namespace DeviceControl {

class BaseItem;
class BaseMmsItem;
class CompositeMmsItem;
class IFacade;
class LeafMmsItem;

class MMSInstanceBroker {
public:
    enum CATEGORY_ITEM_TYPE { ITEM_MMS = 0, ITEM_REPOSITORY = 1, ITEM_UNIT = 2, ITEM_OTHER = 3 };
    enum CATEGORY_MMS_PERMISSION { PERMISSION_ALL = 0, PERMISSION_SETTER_ONLY = 1 };
    enum CATEGORY_ITEM_STATE { STATE_AVAILABLE = 1, STATE_REMOVING = 2 };
    enum CATEGORY_OBJECT_TYPE { OBJECT_FACADE = 0, OBJECT_COMMUNICATOR = 1, OBJECT_REPOSITORY = 2 };

    static MMSInstanceBroker& getInstance();

    unsigned int initialize(MMS::IMutex& lock, IBrokerNotifier* notifier);
    // Undoes initialize for the owner that takes the tree down (a restarted
    // core, a reload): every item goes, as at process exit (the registered
    // objects themselves are not destroyed), lock and notifier are
    // forgotten, and every call but initialize answers 0x80000009 again.
    // 0x80000009 when not initialised.
    unsigned int finalize();

    unsigned int registerMmsInstance(MMS::IField* field, const char* name, CATEGORY_MMS_PERMISSION permission,
                                     unsigned short setter);
    unsigned int unregisterMmsInstance(MMS::IField** out, const char* name);
    // As unregisterMmsInstance, for an owner that stops waiting: while
    // borrowers remain, the item is left to them (0x80000004, as a removal
    // that waits), and the return that brings their count to 0 takes it out
    // of the tree instead of waking the owner.
    unsigned int leaveMmsInstance(MMS::IField** out, const char* name);
    unsigned int registerCommandRepository(TCM::CommandRepository* repository, const char* name);
    unsigned int unregisterCommandRepository(TCM::CommandRepository** out, const char* name);
    unsigned int createVirtualUnit(const char* name);
    unsigned int deleteVirtualUnit(const char* name);
    unsigned int assignLinkFramework(ParameterProc::ILinkFramework* framework, const char* unit);
    unsigned int removeLinkFramework(ParameterProc::ILinkFramework** out, const char* unit);
    unsigned int getField(MMS::IField** out, const char* name);
    unsigned int releaseField(MMS::IField** inout, const char* name);
    unsigned int getFacade(IFacade** out, const char* name, bool subscribe, unsigned int mode, unsigned int areas,
                           unsigned int subscriberId);
    unsigned int releaseFacade(IFacade** inout, const char* name);
    unsigned int getCommunicator(TCM::ICommunicator** out, const char* name);
    unsigned int releaseCommunicator(TCM::ICommunicator** inout, const char* name);
    unsigned int getRepository(TCM::IRepository** out, const char* name);
    unsigned int releaseRepository(TCM::IRepository** inout, const char* name);
    // 6 (not a failure) when there is no such item.
    unsigned int checkItem(CATEGORY_ITEM_TYPE* out, const char* name);
    unsigned int getState(CATEGORY_ITEM_STATE* out, const char* name);

    ~MMSInstanceBroker();
    MMSInstanceBroker(const MMSInstanceBroker&) = delete;
    MMSInstanceBroker& operator=(const MMSInstanceBroker&) = delete;

private:
    MMSInstanceBroker();

    template <class Op>
    unsigned int locked(Op op);

    unsigned int _createItem(void* object, CATEGORY_ITEM_TYPE type, const char* name,
                             CATEGORY_MMS_PERMISSION permission, unsigned short setter);
    unsigned int _deleteItem(void** out, CATEGORY_ITEM_TYPE type, const char* name);
    unsigned int _getField(MMS::IField** out, const char* name);
    unsigned int _releaseField(MMS::IField** inout, const char* name);
    unsigned int _getObject(void** out, CATEGORY_OBJECT_TYPE type, const char* name, bool subscribe,
                            unsigned int mode, unsigned int areas, unsigned int subscriberId);
    unsigned int _releaseObject(void** inout, CATEGORY_OBJECT_TYPE type, const char* name);
    unsigned int _assignLinkFramework(ParameterProc::ILinkFramework* framework, const char* unit);
    unsigned int _removeLinkFramework(ParameterProc::ILinkFramework** out, const char* unit);
    unsigned int _checkItem(CATEGORY_ITEM_TYPE* out, const char* name);
    unsigned int _getState(CATEGORY_ITEM_STATE* out, const char* name);

    void notify(unsigned short owner, IBrokerNotifier::CATEGORY_WAKEUP_EVENT event);
    // The item of a name: 0x80000002 without the arguments, 0x80000005
    // without root, 0x80000006 when there is none.
    unsigned int find(const char* name, bool argumentsGiven, BaseItem** found) const;
    // As find, and 0x80000004 for an item that is no available leaf.
    unsigned int findAvailable(const char* name, bool argumentsGiven, LeafMmsItem** leaf) const;
    // A unit (null or empty: the root); 0x80000004 for a leaf.
    unsigned int findUnit(const char* unit, BaseMmsItem** found) const;
    // Tells the owner when the last borrower of an item being removed left,
    // or takes the item out when its owner left it to its borrowers.
    void afterReturn(LeafMmsItem* leaf, const char* name);

    CompositeMmsItem* m_Root;
    MMS::IMutex* m_Lock;
    IBrokerNotifier* m_Notifier;
    bool m_Initialized;
};

}  // namespace DeviceControl

#endif  // DEVCTRL_MMSINSTANCEBROKER_H
