/*
 * Hosts the SCP server engine on one application thread and connects it to the socket, the
 * parameter tree and the discovery responder. onInitialize() creates the socket and the engine and
 * starts the server timer; after that, work arrives as local events, timer ticks, state changes
 * and messages. Callbacks from the socket and the engine only post an event to the thread found by
 * task id, and the work is done in onReceiveLocalEvent(). The parameter and device objects are
 * started when the MMS state turns ready and stopped when it is releasing. onFinalize() stops the
 * timers and the socket first, then destroys the engine, then the socket it works on.
 */
#include "TavrinSCP/TavrinSCPServerThread.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "Expression/TavrinExpressionCollection.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinJSDP/TavrinJSDPResponder.h"
#include "TavrinSCP/TavrinSCPParameterItemTable.h"
#include "VCom/VComSocketAddress.h"
#include "VCom/VComTcpServerSocket.h"

namespace TAVRIN {

// Adding, handle lookup, full mark and removal all find the service by this one name, so they must
// keep sharing it.
const char* const TavrinSCPServerThread::kServiceName = "_jvq-scp";

namespace {

// The high bit marks failure, as in the unsigned codes of listen() and announce(); this is the
// same value for the methods that answer int.
const int kThreadFailure = static_cast<int>(0x80000000u);
// The change modes whose changes the thread's facades do not mark: none.
// The other threads leave out the imports of recalls and loads, which they
// learn of as a whole; every session must hear each value those change.
const unsigned int kIgnoredChangeModes = 0;

// Given to the engine in onInitialize(). It does no check itself but posts EVENT_DIRTY, so a burst
// of changes is held down in onReceiveLocalEvent(). The other arguments are dropped because
// checkDirty() takes no hint of what changed.
uint32_t scpParameterChanged(uint16_t taskId, uint8_t, uint32_t, uint32_t, uint32_t)
{
    TMS::AbstractThread* thread = TMS::getThreadByTaskId(taskId);
    // A task id that no longer belongs to a thread gives null; the change is then dropped and
    // still answered with 0.
    if (thread != nullptr) {
        (void)thread->sendEvent(TavrinSCPServerThread::EVENT_DIRTY);
    }
    return 0;
}

// A field without text counts as no match, as strcmp() must not be given a null pointer.
bool messageTextIs(const TMS::AbstractMessage& message, const char* key, const char* expected)
{
    const char* text = message.data(key).toString();
    return text != nullptr && std::strcmp(text, expected) == 0;
}

}  // namespace

// The socket and the engine stay null until onInitialize(); the event, timer and message handlers
// test for that before they use them.
TavrinSCPServerThread::TavrinSCPServerThread()
    : TavrinAppThread(1), m_pSocket(nullptr), m_pServer(nullptr), m_connectionCount(0), m_treeUp(false),
      m_listening(false), m_listenFailureLogged(false), m_immediateChecks(0), m_timedChecks(0),
      m_dirtyTimerRunning(false), m_serviceAdded(false), m_serviceAnnounced(false), m_announceTicks(0)
{
    m_parameters.setWriteGuard(&m_writeGuard);
    // The limit is handed over still unbound; it gets its facade when the MMS state turns ready.
    m_parameters.setArraySizeLimit(&m_inputLimit);
}

// Frees neither socket nor engine: both are raw pointers that onFinalize() destroys and sets to
// null.
TavrinSCPServerThread::~TavrinSCPServerThread() {}

// Reads address and port anew on each call, so a retry works with the current settings. A failure
// leaves m_listening false, which makes onTimer() call this again on the next server tick.
unsigned int TavrinSCPServerThread::listen()
{
    const TavrinProductInfo& product = TavrinProductInfo::getInstance();
    const std::string address = product.scpListenAddress();
    const std::string portText = product.scpListenPort();
    char* end = nullptr;
    const unsigned long port = std::strtoul(portText.c_str(), &end, 10);
    // The whole text must be a number from 1 to 65535. "5000x" stops at the x and is refused, an
    // empty text leaves end at the start, and "70000" parses but is too large.
    if (end == portText.c_str() || *end != '\0' || port == 0 || port > 65535) {
        if (!m_listenFailureLogged) {
            (void)outputLog("[E] TavrinSCPServerThread - bad listen port \"%s\"\n", portText.c_str());
            m_listenFailureLogged = true;
        }
        return 0x80000000u;
    }
    const unsigned int result =
        m_pSocket->listen(VCOM::VComSocketAddress(NETC_AF_INET, address.c_str()), static_cast<unsigned short>(port));
    // Success is judged by the high bit alone, so a nonzero code without that bit still counts as
    // listening.
    m_listening = (result & 0x80000000u) == 0;
    if (!m_listening.load()) {
        // Logged once; the server tick tries again until the port is free.
        if (!m_listenFailureLogged) {
            (void)outputLog("[E] TavrinSCPServerThread - cannot listen on %s:%lu (0x%08X), retrying\n",
                            address.c_str(), port, result);
            m_listenFailureLogged = true;
        }
        return result;
    }
    // Success is logged only after a logged failure, so a start that works at the first try stays
    // quiet. Clearing the flag lets a later failure be logged again.
    if (m_listenFailureLogged) {
        (void)outputLog("[I] TavrinSCPServerThread - listening on %s:%lu\n", address.c_str(), port);
        m_listenFailureLogged = false;
    }
    // Our own service, so that its full mark can be set.
    (void)TavrinJSDPResponder::getInstance().addService(kServiceName, "");
    // Set before announce() because that may fail for now: the flag is what lets onTimer() repeat
    // it and onFinalize() remove the service.
    m_serviceAdded = true;
    (void)announce();
    return 0;
}

// The service is set up with the discovery engine once the responder runs;
// until then it is tried again about once a second.
unsigned int TavrinSCPServerThread::announce()
{
    TavrinJSDPResponder& responder = TavrinJSDPResponder::getInstance();
    // A negative handle means that the service is not set up yet. One refresh() is tried and the
    // handle looked up again; if it is still negative, the failure code leaves m_serviceAnnounced
    // false and the timer repeats the call.
    if (responder.serviceHandle(kServiceName) < 0) {
        if (!responder.isInitialized()) {
            return 0x80000000u;  // no responder in this process (yet)
        }
        (void)responder.refresh();
        if (responder.serviceHandle(kServiceName) < 0) {
            return 0x80000000u;
        }
    }
    m_serviceAnnounced = true;
    // The mark follows the connections already taken.
    (void)responder.setSessionEmpty(kServiceName, "", m_connectionCount == kCapacity);
    return 0;
}

// A port that cannot be opened does not fail the thread, as the server tick retries it; only a
// missing socket or engine does. Otherwise the base class result is returned. TIMER_DIRTY is added
// here but not started: the first EVENT_DIRTY does that.
int TavrinSCPServerThread::onInitialize(const TMS::DataMap& dataMap)
{
    const int base = TavrinAppThread::onInitialize(dataMap);
    // The nothrow form gives null when memory is short, so the failure can be answered as a return
    // code instead of an exception.
    m_pSocket = new (std::nothrow) VCOM::VComTcpServerSocket(kCapacity);
    if (m_pSocket == nullptr) {
        return kThreadFailure;
    }
    (void)m_pSocket->start(0, *this);
    (void)listen();
    // The socket is already started at this point. A wakeup that is handled before the engine
    // exists finds m_pServer null in onSocketEvent() and does nothing.
    m_pServer = SCP::createScpServer(JLIB::HeapId(0));
    if (m_pServer == nullptr) {
        return kThreadFailure;
    }
    (void)m_pServer->initialize(&scpParameterChanged, *m_pSocket, m_deviceController, m_parameters, m_meters);
    (void)timers().addTimer(TIMER_SERVER, kServerPeriodMs, false, *this);
    (void)timers().getTimer(TIMER_SERVER).start();
    (void)timers().addTimer(TIMER_DIRTY, kDirtyPeriodMs, true, *this);
    return base;
}

int TavrinSCPServerThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    return TavrinAppThread::onChangeStatus(status, dataMap);
}

int TavrinSCPServerThread::onChangeSystemInfo() { return TavrinAppThread::onChangeSystemInfo(); }

// The ready branch builds the facades first, since the wrapper, the input limit and the parameters
// all take them from the collection. The releasing branch goes the other way, so that the users
// are stopped before the facades are released. Other states change nothing.
unsigned int TavrinSCPServerThread::onChangeMMSStatus(MMSSTAT state)
{
    if (state == MMSSTAT_READY) {
        (void)m_facadeCollection.buildFacade(true, kIgnoredChangeModes, 0, false);
        (void)m_wrapper.setCollection(&m_facadeCollection);
        m_inputLimit.bind(m_facadeCollection.getFacade(MMSFUNC::FieldCollectionForZQ::FIELD_MIXING));
        (void)m_parameters.start(&m_wrapper, &m_factorConverter, &m_snapshotAdaptor, &getExpressionCollection(),
                                 getTavrinScpParameterItemTable(), getTavrinScpParameterItemTableSize(),
                                 getTavrinScpParameterItemExceptionTable(),
                                 getTavrinScpParameterItemExceptionTableSize());
        (void)m_deviceController.start();
        // Set last and cleared first in the other branch; onFinalize() reads it to release a tree
        // that is still up, and not to release it twice.
        m_treeUp = true;
    } else if (state == MMSSTAT_RELEASING) {
        m_treeUp = false;
        (void)m_deviceController.stop();
        (void)m_parameters.stop();
        (void)m_wrapper.setCollection(nullptr);
        (void)m_facadeCollection.releaseFacade();
    }
    return 0;
}

// Takes the same way as the engine's change callback, so both sources share one limit on how often
// checks run.
unsigned int TavrinSCPServerThread::onChangeMMSParam()
{
    (void)sendEvent(EVENT_DIRTY);
    return 0;
}

// The caller's counter tells checks made at once from those made by the timer. The number that
// checkDirty() reports in count is not used.
unsigned int TavrinSCPServerThread::checkDirty(std::atomic<unsigned int>& counter)
{
    uint32_t count = 0;
    counter.fetch_add(1);
    return m_parameters.checkDirty(count);
}

unsigned int TavrinSCPServerThread::onSocketEvent()
{
    if (m_pSocket == nullptr || m_pServer == nullptr) {
        return 0;
    }
    (void)m_pSocket->runCallback(*m_pServer);
    // Read after the callbacks have run, because they may take or drop connections.
    const unsigned int count = m_pSocket->numOfConnection();
    if (count != m_connectionCount) {
        const unsigned int capacity = m_pSocket->capacityOfConnection();
        // The mark is set only when the count reaches or leaves the capacity. With a capacity of
        // 10, going from 9 to 10 sends true, from 10 to 9 sends false, and from 3 to 4 sends
        // nothing.
        if (count == capacity) {
            (void)TavrinJSDPResponder::getInstance().setSessionEmpty(kServiceName, "", true);
        } else if (m_connectionCount == capacity) {
            (void)TavrinJSDPResponder::getInstance().setSessionEmpty(kServiceName, "", false);
        }
        // Stored last, because the test above needs the previous count.
        m_connectionCount = count;
    }
    return 0;
}

unsigned int TavrinSCPServerThread::onReceiveLocalEvent(unsigned int eventId)
{
    if (eventId == EVENT_SOCKET) {
        return onSocketEvent();
    }
    if (eventId == EVENT_DIRTY) {
        // Checks at once, then holds back for kDirtyPeriodMs. With events at 0, 10 and 20 ms, the
        // first one checks and starts the timer, the other two find it running and do nothing, and
        // the timer's own check at about 50 ms picks up their changes.
        TMS::IObjectTimer& timer = timers().getTimer(TIMER_DIRTY);
        if (!timer.isRunning()) {
            (void)checkDirty(m_immediateChecks);
            (void)timer.start();
            m_dirtyTimerRunning = true;
        }
    }
    return 0;
}

int TavrinSCPServerThread::onTimer(unsigned int timerId, unsigned int count)
{
    const int result = TavrinAppThread::onTimer(timerId, count);
    if (timerId == TIMER_SERVER) {
        if (m_pSocket != nullptr && !m_listening.load()) {
            (void)listen();
        }
        // The ticks are counted only while the service is added but not announced. With a 30 ms
        // period, 33 ticks give 990 and 34 give 1020, so a try is made on every 34th tick.
        if (m_serviceAdded && !m_serviceAnnounced && ++m_announceTicks * kServerPeriodMs >= 1000) {
            m_announceTicks = 0;
            (void)announce();
        }
        if (m_pServer != nullptr) {
            (void)m_pServer->onTimer();
        }
    } else if (timerId == TIMER_DIRTY) {
        // The check below covers the events ignored while the timer ran. The timer is not started
        // again here, so the next EVENT_DIRTY is once more checked at once.
        m_dirtyTimerRunning = false;
        (void)checkDirty(m_timedChecks);
    }
    return result;
}

// Turns scene and project messages into snapshot notifications for the engine. Only messages with
// id 0 count, and CommandName, Operation and Status must all match one of the branches; anything
// else returns the base class result.
int TavrinSCPServerThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    int result = TavrinAppThread::onReceiveMessage(message);
    const uint8_t factor = m_factorConverter.mms2scp(static_cast<uint8_t>(message.data("Factor").toUInt32() & 0xFF));
    if (message.messageId() != 0 || m_pServer == nullptr) {
        return result;
    }
    // Has no start value: each branch below either sets it or returns.
    SCP::IScpParameterCallback::SSChangeReason reason;
    // Only the start of a recall and the end of an edit replace this with the converted factor;
    // the other reasons pass 255 on.
    uint8_t passed = 255;
    if (messageTextIs(message, "CommandName", "Scene") && messageTextIs(message, "Operation", "Recall") &&
        messageTextIs(message, "Status", "Start")) {
        reason = SCP::IScpParameterCallback::SS_RECALL_START;
        passed = factor;
    } else if (messageTextIs(message, "CommandName", "Scene") && messageTextIs(message, "Operation", "Recall") &&
               messageTextIs(message, "Status", "End")) {
        reason = SCP::IScpParameterCallback::SS_RECALL_END;
    } else if (messageTextIs(message, "CommandName", "Scene") && messageTextIs(message, "Operation", "Store") &&
               messageTextIs(message, "Status", "End")) {
        reason = SCP::IScpParameterCallback::SS_STORE_END;
    } else if (messageTextIs(message, "CommandName", "Scene") && messageTextIs(message, "Operation", "Edit") &&
               messageTextIs(message, "Status", "End")) {
        reason = SCP::IScpParameterCallback::SS_EDIT_END;
        passed = factor;
    } else if (messageTextIs(message, "CommandName", "LoadProject") && messageTextIs(message, "Operation", "Load") &&
               messageTextIs(message, "Status", "End")) {
        reason = SCP::IScpParameterCallback::SS_RELOADED;
    } else {
        return result;
    }
    SCP::ScpString category(64, JLIB::JAllocator<JLIB::JUnicode>(JLIB::HeapId(0), "Unicode"));
    // A project load concerns both banks, so one notification goes out for each. The index is 100,
    // one past the last scene number 99, and NumberString is not read.
    if (reason == SCP::IScpParameterCallback::SS_RELOADED) {
        for (uint32_t bank = 0; bank < 2; ++bank) {
            if (TavrinSCPSnapshotAdaptor::getSnapshotCategory(category, bank) == 0) {
                (void)m_pServer->onSnapshotChanged(passed, category, TavrinSCPSnapshotAdaptor::MAX_TAVRIN_SCENE_NUM,
                                                   reason);
            }
        }
        return result;
    }
    // A text such as "A05" gives the category "scene_a" and index 5. A null text is passed with
    // length 0, which the split refuses.
    const char* number = message.data("NumberString").toString();
    uint32_t index = 0;
    const uint32_t split = TavrinSCPSnapshotAdaptor::getSnapshotIndex(
        category, index, number, number != nullptr ? static_cast<uint32_t>(std::strlen(number)) : 0u);
    // With no usable scene number nothing is reported, and the failure code replaces the base
    // class result.
    if (split != 0) {
        return static_cast<int>(split);
    }
    (void)m_pServer->onSnapshotChanged(passed, category, index, reason);
    return result;
}

// The pointers are set to null after destruction, so a later event, tick or message finds nothing
// to work on and a second call skips this block.
int TavrinSCPServerThread::onFinalize()
{
    const int result = TavrinAppThread::onFinalize();
    if (m_pSocket != nullptr) {
        (void)timers().getTimer(TIMER_SERVER).stop();
        (void)timers().getTimer(TIMER_DIRTY).stop();
        (void)m_pSocket->stop();
        SCP::destroyScpServer(m_pServer);
        m_pServer = nullptr;
        delete m_pSocket;
        m_pSocket = nullptr;
        m_listening = false;
    }
    if (m_serviceAdded) {
        TavrinJSDPResponder& responder = TavrinJSDPResponder::getInstance();
        (void)responder.removeService(kServiceName, "");
        // The responder is refreshed after the removal only if it had set the service up;
        // otherwise there is nothing for it to take back.
        if (m_serviceAnnounced) {
            (void)responder.refresh();
        }
        m_serviceAdded = false;
        m_serviceAnnounced = false;
    }
    // Covers a shutdown in which the releasing state did not come first. By now the engine is gone
    // and no longer works on the parameters being stopped.
    if (m_treeUp) {
        (void)onChangeMMSStatus(MMSSTAT_RELEASING);
    }
    return result;
}

// Called through the socket's wakeup interface. It only posts EVENT_SOCKET to the thread with that
// task id; runCallback() then runs when that thread handles the event.
unsigned int TavrinSCPServerThread::wakeup(unsigned short taskId, VCOM::IVCom&)
{
    TMS::AbstractThread* thread = TMS::getThreadByTaskId(taskId);
    if (thread != nullptr) {
        (void)thread->sendEvent(EVENT_SOCKET);
    }
    return 0;
}

}  // namespace TAVRIN
