// The base of every panel I/O application: its block number, the panel and
// element update requests that travel through the owner, supervisor mode
// and the one lock that all applications and stacks share.
#ifndef UI_PLIO_ABSTRACTAPP_H
#define UI_PLIO_ABSTRACTAPP_H

#include "UI/HUISystem/hui_PNLMutex.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/CoreStack.h"

namespace PLIO {

class AbstractApp;

class IAbstractAppUpdater {
public:
    virtual bool requestUpdatePanel(const AbstractApp& app) = 0;
    virtual bool requestUpdateElement(const AbstractApp& app) = 0;

protected:
    ~IAbstractAppUpdater() {}
};

class AbstractApp : public IAppStack {
public:
    explicit AbstractApp(unsigned char application);
    ~AbstractApp() override;
    AbstractApp(const AbstractApp&) = delete;
    AbstractApp& operator=(const AbstractApp&) = delete;

    unsigned int setCoreStack(CoreStack* stack) override;
    unsigned char application() const override;
    unsigned int reset() override;
    unsigned int event(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                       unsigned char const* received, unsigned long receivedLength, unsigned char& flags) override;

    virtual unsigned int onSyncTimer(unsigned int tick);
    virtual unsigned int resetApplicaiton();
    virtual bool eventReset(bool linkReset);
    virtual bool eventUpdatePanel();
    virtual bool eventUpdateElement();
    virtual bool eventUpdateElementForSupervisor();
    virtual bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                    unsigned char const* received, unsigned long receivedLength,
                                    unsigned char& flags);

    // false when the shared lock could not be made.
    bool initialize(IAbstractAppUpdater* updater, HUISYSTEM::PanelTimerController* controller);
    HUISYSTEM::PanelTimerController* timerController() const { return m_pTimerController; }
    HUISYSTEM::PNLMutex* mutex() const;

    bool updatePanel();
    bool updateElement();
    bool notifyUpdatePanel();
    bool notifyUpdateElement();

    long long setSupervisorMode(bool on);
    bool isSupervisorMode() const;

    unsigned int setApplicationPending(IAppStack& app, bool pending);
    bool isApplicationPending() const;
    bool setApplicationVersion(unsigned char application, unsigned char version);
    unsigned char applicationVersion(unsigned char application) const;
    bool isAvailableApplication(unsigned char application) const;

    // The lock that all applications and stacks share; null while no
    // application exists.
    static HUISYSTEM::PNLMutex* sharedMutex();
    // The number of applications holding it (for tests).
    static int sharedLockUsers();

private:
    const unsigned char m_Application;
    int m_SupervisorCount;
    bool m_ResetPending;
    bool m_PanelRequested;
    bool m_ElementRequested;
    CoreStack* m_pCoreStack;
    HUISYSTEM::PanelTimerController* m_pTimerController;
    IAbstractAppUpdater* m_pUpdater;

    static HUISYSTEM::PNLMutex* m_pMutex;
    static int m_MutexRefCount;

protected:
    // Leaves the stack under the shared lock. A derived application calls it
    // first in its destructor: the stack's thread must not call into a
    // half-destroyed application.
    void leaveStack();
};

// Big-endian byte order of the command layer.
unsigned int arrayToUint(const unsigned char* data, unsigned long length);
unsigned int arrayFromUint(unsigned char* buffer, unsigned long length, unsigned int value);
unsigned int arrayFromInt(unsigned char* buffer, unsigned long length, int value);

}  // namespace PLIO

#endif
