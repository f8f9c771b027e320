// The console's SCP server thread "SCPServer": the listening socket, the
// server engine and the console objects it works on. Everything SCP runs on
// this one thread; the socket task only wakes it.
#ifndef TAVRINSCP_TAVRINSCPSERVERTHREAD_H
#define TAVRINSCP_TAVRINSCPSERVERTHREAD_H

#include <atomic>
#include <string>

#include "SCPMMS/scpmms_ScpParameter.h"
#include "SCPServer/ScpCore/ScpServer.h"
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinSCP/TavrinSCPDeviceController.h"
#include "TavrinSCP/TavrinSCPMeter.h"
#include "TavrinSCP/TavrinSCPParameterAdaptor.h"
#include "TavrinSCP/TavrinSCPSnapshotAdaptor.h"
#include "VCom/IVComWakeupFunction.h"

namespace VCOM {
class VComTcpServerSocket;
}

namespace TAVRIN {

// Owns the engine and the objects it is given by reference, so these members must outlive the
// engine; onFinalize() destroys it while they still exist.
class TavrinSCPServerThread : public TavrinAppThread, public VCOM::IVComWakeupFunction {
public:
    // EVENT_SOCKET is posted by wakeup(), EVENT_DIRTY by the engine's change callback and by
    // onChangeMMSParam().
    enum : unsigned int { EVENT_SOCKET = 16, EVENT_DIRTY = 17 };
    enum : unsigned int { TIMER_SERVER = 0, TIMER_DIRTY = 1 };
    // Also the unit in which the wait between announce tries is counted, so a new value changes
    // how many ticks make up a second.
    static const unsigned int kServerPeriodMs = 30;
    // The least time between a check made at once and the trailing one.
    static const unsigned int kDirtyPeriodMs = 50;
    // Given to the socket as its capacity; announce() compares the connection count with it
    // directly.
    static const unsigned int kCapacity = 10;
    static const char* const kServiceName;  // "_jvq-scp"

    TavrinSCPServerThread();
    ~TavrinSCPServerThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;
    unsigned int onChangeMMSStatus(MMSSTAT state) override;
    unsigned int onChangeMMSParam() override;
    // These notices need no work here: scene recalls, stores, edits and project loads reach the
    // engine through onReceiveMessage().
    unsigned int onRecalled() override { return 0; }
    unsigned int onSceneListChanged() override { return 0; }
    unsigned int onLibraryListChanged() override { return 0; }
    unsigned int onFileListChanged() override { return 0; }
    unsigned int onProjectChanged() override { return 0; }
    unsigned int onReceiveLocalEvent(unsigned int eventId) override;
    unsigned int wakeup(unsigned short taskId, VCOM::IVCom& com) override;

    // For the tests and the console's own diagnostics.
    SCP::ScpServer* server() const { return static_cast<SCP::ScpServer*>(m_pServer); }
    // The live object the server thread works on, not a copy.
    SCPMMS::ScpParameterForMMS& parameters() { return m_parameters; }
    bool isListening() const { return m_listening.load(); }
    // Dirty checks run at once on a change event, and by the trailing timer.
    unsigned int immediateDirtyChecks() const { return m_immediateChecks.load(); }
    unsigned int timedDirtyChecks() const { return m_timedChecks.load(); }
    bool isDirtyTimerRunning() const { return m_dirtyTimerRunning.load(); }

private:
    unsigned int listen();
    unsigned int announce();
    unsigned int checkDirty(std::atomic<unsigned int>& counter);
    unsigned int onSocketEvent();

    // Owned; exists from onInitialize() to onFinalize() and is null outside that time.
    VCOM::VComTcpServerSocket* m_pSocket;
    // Owned, but made and destroyed by the engine's own create and destroy functions, not by new
    // and delete.
    SCP::IScpServer* m_pServer;
    // The count after the last socket event, kept to notice when the server becomes full or has
    // room again.
    unsigned int m_connectionCount;
    TavrinSCPDeviceController m_deviceController;
    SCPMMS::ScpParameterForMMS m_parameters;
    TavrinSCPMeter m_meters;
    TavrinSCPFacadeCollectionWrapper m_wrapper;
    TavrinSCPFactorConverter m_factorConverter;
    TavrinSCPSnapshotAdaptor m_snapshotAdaptor;
    TavrinSCPWriteGuard m_writeGuard;
    TavrinSCPInputChannelLimit m_inputLimit;
    // True between the ready and the releasing state.
    bool m_treeUp;
    // Atomic because isListening() may be asked from another thread, as the test console does
    // while it waits for the start.
    std::atomic<bool> m_listening;
    // Keeps the retries on each server tick from filling the log.
    bool m_listenFailureLogged;
    std::atomic<unsigned int> m_immediateChecks;
    std::atomic<unsigned int> m_timedChecks;
    // A copy of the timer's state for outside readers; the decision to check is made on the timer
    // itself.
    std::atomic<bool> m_dirtyTimerRunning;
    // Added to the responder's list, so it must be removed at the end.
    bool m_serviceAdded;
    // The responder has given the service a handle, which ends the tries.
    bool m_serviceAnnounced;
    // Server ticks since the last announce try.
    unsigned int m_announceTicks;
};

}  // namespace TAVRIN

#endif  // TAVRINSCP_TAVRINSCPSERVERTHREAD_H
