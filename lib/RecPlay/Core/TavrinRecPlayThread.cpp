/*
 * Runs the recorder host on an application thread. The first change from STOP to RUN opens the
 * serial port, starts the host on it and sets up a periodic timer. After that, received bytes,
 * timer ticks, run-mode changes and diagnosis messages are each passed to the process-wide host
 * functions. The port belongs to this thread and must outlive the host's use of it, which decides
 * the order of steps in onFinalize.
 */
#include "RecPlay/Core/TavrinRecPlayThread.h"

#include "RecPlay/Core/TavrinRecPlay.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "dbgc/dbgc_stdapi.h"

#include <map>
#include <string>

namespace TAVRIN {

TavrinRecPlayThread::TavrinRecPlayThread()
    : TavrinAppThread(1), m_pCommPort(nullptr), m_Initialized(false), m_DiagStartPending(false),
      m_DiagStartSequenceNo(0)
{
}

TavrinRecPlayThread::~TavrinRecPlayThread()
{
    delete m_pCommPort;
    m_pCommPort = nullptr;
}

// The port is not opened here but on the change to RUN in onChangeStatus.
int TavrinRecPlayThread::onInitialize(const TMS::DataMap& dataMap)
{
    return TavrinAppThread::onInitialize(dataMap);
}

int TavrinRecPlayThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    // Read before the base class handles the change, because the start depends on the status that
    // is being left.
    const TMS::ThreadStatus before = getStatus();
    const int result = TavrinAppThread::onChangeStatus(status, dataMap);
    // The outcome of the start does not affect the returned status result. After a failure
    // m_Initialized is still false, so the next change from STOP to RUN tries again.
    if (before == TMS::STOP && status == TMS::RUN) {
        (void)initializeRecPlayThread();
    }
    return result;
}

uint32_t TavrinRecPlayThread::initializeRecPlayThread()
{
    // A later STOP and RUN keeps the port and host that already exist.
    if (m_Initialized.load()) {
        return 0;
    }
    const unsigned int portId = kPortId;
    const std::string device = TavrinProductInfo::getInstance().commPortDevice(portId);
    // The device name is set before the port is made; an empty name leaves the port's own setting
    // alone.
    if (!device.empty()) {
        COMM::setCommPortDevice(portId, device.c_str());
    }
    m_pCommPort = COMM::makeCommPort(portId);
    if (m_pCommPort == nullptr) {
        return 0x80000000u;
    }
    if ((m_pCommPort->setObserver(*this) & 0x80000000u) != 0) {
        delete m_pCommPort;
        m_pCommPort = nullptr;
        return 0x80000000u;
    }
    // A port that does not open is only logged: the host and timer still start and the thread
    // counts as initialized.
    if ((m_pCommPort->open(kPortNumber, kBaudRate) & 0x80000000u) != 0) {
        (void)dbgPrintf("[RecPlayThread] m_pCommPort->open failed\n");
    }
    const uint32_t result = initializeRecPlay(*m_pCommPort, TavrinProductInfo::songFileMax());
    if ((result & 0x80000000u) != 0) {
        // The failed start has kept no reference to the port, so it can be deleted, and the null
        // pointer tells onFinalize that there is nothing to close.
        delete m_pCommPort;
        m_pCommPort = nullptr;
        return 0x80000000u;
    }
    (void)timers().addTimer(kTimerId, kTimerPeriodMs, false, *this);
    (void)timers().getTimer(kTimerId).start();
    if (TavrinUpdateAccessor* accessor = TavrinUpdateAccessor::get(UPDATE_TARGET_PIC)) {
        (void)accessor->registerUpdateInfo(false, std::map<std::string, JVariant>());
    }
    m_Initialized.store(true);
    // A diagnosis start that came before the host existed is delivered now, with the sequence
    // number it arrived with.
    if (m_DiagStartPending) {
        (void)requestDiagRecPlay(DiagFramework::DiagAccessor::DIAG_START, m_DiagStartSequenceNo);
        m_DiagStartPending = false;
        m_DiagStartSequenceNo = 0;
    }
    return result;
}

int TavrinRecPlayThread::onChangeSystemInfo()
{
    const unsigned int before = m_runMode;
    const int result = TavrinAppThread::onChangeSystemInfo();
    // The base takes the change mark of "RunMode"; its copy tells the change.
    if (result == 0 && m_runMode != before) {
        (void)onRunModeChangeRecPlay(m_runMode);
    }
    return result;
}

// Handles diagnosis requests and results and ignores all other messages. Both kinds carry a
// command name and a sequence number; a result also carries its outcome.
int TavrinRecPlayThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    const unsigned int id = message.messageId();
    if (id != DiagFramework::DiagAccessor::REQUEST_ID && id != DiagFramework::DiagAccessor::RESULT_ID) {
        return 0;
    }
    const int command = DiagFramework::DiagAccessor::getCommandId(message.data("CommandName").toString(nullptr));
    const unsigned int sequenceNo = message.data("SequenceNo").toUInt32(nullptr);
    if (id == DiagFramework::DiagAccessor::REQUEST_ID) {
        if (m_Initialized.load()) {
            (void)requestDiagRecPlay(command, sequenceNo);
        } else if (command == DiagFramework::DiagAccessor::DIAG_START) {
            // Only the newest early start is remembered: with starts 5 and 6 before
            // initialization, the host later gets 6. An early DIAG_END cancels it, and other early
            // commands are dropped.
            m_DiagStartPending = true;
            m_DiagStartSequenceNo = sequenceNo;
        } else if (command == DiagFramework::DiagAccessor::DIAG_END) {
            m_DiagStartPending = false;
            m_DiagStartSequenceNo = 0;
        }
        return 0;
    }
    // Results that arrive before the host runs are dropped, not kept for later.
    if (m_Initialized.load()) {
        const unsigned int result = message.data("Result").toUInt32(nullptr);
        (void)replyDiagRecPlay(command, sequenceNo, static_cast<DiagFramework::DiagResult>(result));
    }
    return 0;
}

int TavrinRecPlayThread::onTimer(unsigned int timerId, unsigned int count)
{
    const int result = TavrinAppThread::onTimer(timerId, count);
    // The base class sees every tick; the host gets only those of its own timer.
    if (timerId == kTimerId) {
        (void)onTimerRecPlay();
    }
    return result;
}

unsigned int TavrinRecPlayThread::onReceiveLocalEvent(unsigned int eventId)
{
    if (eventId == kEventReceived) {
        (void)onReceiveRecPlay();
    }
    return 0;
}

// The host lets go of the port first, and only then is the port closed and deleted; the other way
// round the host could still use a deleted port.
int TavrinRecPlayThread::onFinalize()
{
    const int result = TavrinAppThread::onFinalize();
    (void)finalizeRecPlay();
    // The pointer is null when the start never happened or failed.
    if (m_pCommPort != nullptr) {
        (void)m_pCommPort->close();
        delete m_pCommPort;
        m_pCommPort = nullptr;
    }
    // Cleared so that a later change from STOP to RUN builds the port and host anew.
    m_Initialized.store(false);
    return result;
}

// This and the three notifications after it have no effect on the recorder and just answer 0.
unsigned int TavrinRecPlayThread::onChangeMMSParam()
{
    return 0;
}

unsigned int TavrinRecPlayThread::onRecalled()
{
    return 0;
}

unsigned int TavrinRecPlayThread::onSceneListChanged()
{
    return 0;
}

unsigned int TavrinRecPlayThread::onLibraryListChanged()
{
    return 0;
}

unsigned int TavrinRecPlayThread::onCommPortSent(unsigned int)
{
    return 0;
}

// Only posts an event. The data is handled when that event reaches onReceiveLocalEvent, not inside
// the port's callback.
unsigned int TavrinRecPlayThread::onCommPortReceived(unsigned int)
{
    (void)sendEvent(kEventReceived);
    return 0;
}

// Like the sent notification, a trigger needs no action; received data alone wakes the host.
unsigned int TavrinRecPlayThread::onCommPortTriggered(unsigned int, unsigned int)
{
    return 0;
}

}  // namespace TAVRIN
