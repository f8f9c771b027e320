// Base of the application threads that work on the parameter tree: keeps
// the thread's facades in step with "MMSState", reports run-mode changes
// while the product runs and turns numbered user events into named hooks.
#ifndef TAVRINCORE_TAVRINAPPTHREAD_H
#define TAVRINCORE_TAVRINAPPTHREAD_H

#include "TMS/AbstractThread.h"
#include "TavrinCore/TavrinFacadeCollection.h"

namespace TAVRIN {

// "MMSState": 0 no tree, 1 built and ready, 2 being taken down.
enum MMSSTAT : unsigned int { MMSSTAT_NONE = 0, MMSSTAT_READY = 1, MMSSTAT_RELEASING = 2 };
// "RunMode": 0 normal, 1 maintenance, 2 diagnosis.
enum RUNMODE : unsigned int { RUNMODE_NORMAL = 0, RUNMODE_MAINTENANCE = 1, RUNMODE_DIAGNOSIS = 2 };

// User events shared by the application threads and the GUI hub.
enum : unsigned int {
    EVENT_MMS_PARAM = 0,
    EVENT_RECALLED = 1,
    EVENT_SCENE_LIST = 2,
    EVENT_LIBRARY_LIST = 3,
    EVENT_FILE_LIST = 4,
    EVENT_PROJECT = 5,
    EVENT_MEMORY_INITIALIZED = 6,
    EVENT_IP_ADDRESS = 7,
    EVENT_USER_LEVEL = 8,
    EVENT_LOCAL_FIRST = 16
};

class TavrinAppThread : public TMS::AbstractThread {
public:
    explicit TavrinAppThread(unsigned int messageQueueSize);
    ~TavrinAppThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveEvent(unsigned int bit) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onWakeup() override;
    int onFinalize() override;

    virtual unsigned int onChangeRunMode(RUNMODE mode);
    virtual unsigned int onChangeMMSStatus(MMSSTAT state);
    virtual unsigned int onChangeMMSParam();
    virtual unsigned int onRecalled();
    virtual unsigned int onSceneListChanged();
    virtual unsigned int onLibraryListChanged();
    virtual unsigned int onFileListChanged();
    virtual unsigned int onProjectChanged();
    virtual unsigned int onMemoryInitialized();
    virtual unsigned int onIPAddressChanged();
    virtual unsigned int onUserLevelChanged();
    virtual unsigned int onReceiveLocalEvent(unsigned int eventId);

    TavrinFacadeCollection& facadeCollection() { return m_facadeCollection; }

protected:
    unsigned int m_productState;
    unsigned int m_runMode;
    unsigned int m_mmsState;
    TavrinFacadeCollection m_facadeCollection;

private:
    unsigned int readUInt(const char* name);
};

}  // namespace TAVRIN

#endif
