/*
 * Drives the panel system from two periodic timers and from events the thread raises to itself.
 * Reports from the panel system about panel events, sub-CPU input and device initialisation go out
 * through sendEvent and are acted on in onReceiveLocalEvent. Sub-CPU input takes one step more:
 * the event only sets a flag, which the panel timer serves later at a limited pace. Run mode,
 * status and message calls go straight to the panel system, and its connection and shortcut
 * reports become system parameters or a diagnosis request.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIThread.h"

#include "TavrinCore/DiagAccessor.h"
#include "oswrap/oswrap.h"

namespace TAVRIN {

// The factory is kept as a plain pointer and is not deleted here. It may be null; the event sender
// is then never created.
TavrinHUIThread::TavrinHUIThread(ITavrinHUIServiceFactory* services)
    : TavrinAppThread(1),
      m_pServices(services),
      m_System(services), m_SubCpuPending(false), m_Pacing(0), m_SubCpuHandled(0)
{
}

TavrinHUIThread::~TavrinHUIThread() {}

int TavrinHUIThread::onInitialize(const TMS::DataMap& dataMap)
{
    const int result = TavrinAppThread::onInitialize(dataMap);
    // An existing sender is kept, so a repeated initialisation does not create a second one.
    // Without a sender the GUI timer still runs, but its ticks do nothing.
    if (!m_pEventSender && m_pServices != nullptr) {
        m_pEventSender.reset(m_pServices->createEventSender());
    }
    if (m_pEventSender) {
        (void)m_pEventSender->initialize(kGuiCoalesceMs);
    }
    (void)m_System.initialize(*this, &m_Timers);
    (void)timers().addTimer(TIMER_PANEL, kPanelPeriodMs, false, *this);
    (void)timers().addTimer(TIMER_GUI, kGuiPeriodMs, false, *this);
    (void)timers().getTimer(TIMER_PANEL).start();
    (void)timers().getTimer(TIMER_GUI).start();
    return result;
}

int TavrinHUIThread::onFinalize()
{
    const int result = TavrinAppThread::onFinalize();
    // Both timers go before the panel system is finalised and the sender released, because onTimer
    // uses both of them.
    for (unsigned int id : {TIMER_PANEL, TIMER_GUI}) {
        (void)timers().getTimer(id).stop();
        (void)timers().deleteTimer(id, true);
    }
    (void)m_System.finalize();
    m_pEventSender.reset();
    return result;
}

int TavrinHUIThread::onTimer(unsigned int timerId, unsigned int count)
{
    const int result = TavrinAppThread::onTimer(timerId, count);
    if (timerId == TIMER_PANEL) {
        unsigned int now = 0;
        (void)oswrap_Get1msCount(&now);
        // Board input is handled on every second tick at most.
        if (m_SubCpuPending) {
            // m_Pacing flips only on ticks that find input pending. The first input is served at
            // once and leaves it at 1; the next one, however much later, is passed over for one
            // tick, which sets it back to 0, and is served on the tick after.
            if (m_Pacing == 0) {
                (void)m_System.onUserOperationDetected(now);
                // Cleared before the handling, so that input flagged during it would stay pending.
                m_SubCpuPending = false;
                (void)m_System.onReceiveSubCPUEvent();
                m_SubCpuHandled.fetch_add(1);
            }
            m_Pacing = static_cast<unsigned char>(m_Pacing == 0 ? 1 : 0);
        }
        (void)m_Timers.trigger();
        (void)m_System.run(now);
    } else if (timerId == TIMER_GUI && m_pEventSender) {
        (void)m_pEventSender->checkPendingEvent();
    }
    return result;
}

int TavrinHUIThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    (void)TavrinAppThread::onReceiveMessage(message);
    // The caller gets the panel system's answer; the base class sees the message first, but its
    // result is dropped.
    return static_cast<int>(m_System.onReceiveMessage(message));
}

unsigned int TavrinHUIThread::onChangeRunMode(RUNMODE mode)
{
    return m_System.onChangeRunMode(mode);
}

unsigned int TavrinHUIThread::onChangeMMSStatus(MMSSTAT state)
{
    return m_System.onChangeMMSStatus(state);
}

unsigned int TavrinHUIThread::onChangeMMSParam()
{
    return m_System.onChangeMMSParam();
}

unsigned int TavrinHUIThread::onRecalled()
{
    return m_System.sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
}

unsigned int TavrinHUIThread::onSceneListChanged()
{
    return 0;
}

unsigned int TavrinHUIThread::onLibraryListChanged()
{
    return 0;
}

unsigned int TavrinHUIThread::onFileListChanged()
{
    return 0;
}

unsigned int TavrinHUIThread::onProjectChanged()
{
    return m_System.sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
}

unsigned int TavrinHUIThread::onReceiveLocalEvent(unsigned int eventId)
{
    switch (eventId) {
    case EVENT_HUI:
        (void)m_System.onReceiveHUIEvent();
        break;
    case EVENT_SUBCPU:
        // This is a flag and not a count: several events before the next served tick lead to one
        // handling.
        m_SubCpuPending = true;
        break;
    case EVENT_DEVINIT:
        (void)onReceiveDevInitEvent();
        (void)setSysParam("HUIState", 0, JVariant(1u));
        (void)flushSysParam();
        break;
    default:
        break;
    }
    return 0;
}

unsigned int TavrinHUIThread::onReceiveDevInitEvent()
{
    return m_System.onReceiveDevInitEvent();
}

void TavrinHUIThread::onCheckedSubCPUConnections()
{
    const unsigned int pattern = m_System.getConnectionPattern();
    // A set bit is reported as 2 and a clear bit as 1, so 0 is never written for a board.
    const auto state = [pattern](unsigned char bit) { return JVariant(static_cast<unsigned int>((pattern & bit) != 0 ? 2 : 1)); };
    (void)setSysParam("PanelState/PNCOM", 0, state(0x01));
    // The shift gives 0x02, 0x04, 0x08 and 0x10 for indexes 0 to 3. A pattern of 0x1D therefore
    // reports PNFD8 index 0 as 1 and indexes 1 to 3 as 2.
    for (unsigned int i = 0; i < 4; ++i) {
        (void)setSysParam("PanelState/PNFD8", i, state(static_cast<unsigned char>(0x02 << i)));
    }
    (void)setSysParam("PanelState/PLCOM", 0, state(0x20));
    (void)setSysParam("PanelState/IsProper", 0, JVariant(m_System.isConnectionProper() ? 1u : 0u));
    (void)flushSysParam();
}

void TavrinHUIThread::onFoundShortCutKeyOnBootTime(SHORTCUT shortcut)
{
    if (shortcut == static_cast<SHORTCUT>(TavrinHUISystem::SHORTCUT_HOME)) {
        (void)setSysParam("RunMode", 0, JVariant(1u));
        (void)flushSysParam();
    } else if (shortcut == static_cast<SHORTCUT>(TavrinHUISystem::SHORTCUT_DIAG)) {
        (void)DiagFramework::DiagAccessor::sendDiagRequest("DIAG_START");
    }
}

void TavrinHUIThread::onSentHUIEvent()
{
    (void)sendEvent(EVENT_HUI);
}

void TavrinHUIThread::onReceivedSubCPUEvent()
{
    (void)sendEvent(EVENT_SUBCPU);
}

void TavrinHUIThread::onSentDevInitEvent()
{
    (void)sendEvent(EVENT_DEVINIT);
}

}  // namespace TAVRIN
