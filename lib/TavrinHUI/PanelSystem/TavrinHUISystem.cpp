/*
 * Runs the hardware panel as one state machine over the table of sub-CPU boards: it opens the
 * serial link, detects and starts the boards, settles the product model, flashes old firmware,
 * then builds the views. The start-up timer moves m_StartupState on, while run() drives firmware
 * updates, service tools, the foot switch and power saving. Progress past state 5 waits for
 * onChangeRunMode, and onReceiveDevInitEvent decides between flashing and building contents.
 * m_OperationMode decides which tool owns the periodic work and is shared by messages, parameter
 * changes and timers. Call initialize before anything else; a non-null m_pObserver marks the panel
 * as initialised until finalize clears it.
 */
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"

#include "Expression/TavrinExpressionCollection.h"
#include "FaderBank/faderbank_DCAChList.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "TavrinHUI/PanelSystem/TavrinOLED.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_HUIView.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <atomic>
#include <cstdio>
#include <new>
#include <string>

namespace TAVRIN {
namespace {

// The top bit marks a failed result. Callers test that bit rather than comparing for equality, so
// other result values can carry detail.
const unsigned int kSystemFail = 0x80000000u;
// The expression kinds of the parameter tree: 0 to 44.
const unsigned int kExpressionKinds = 44;

// The start-up counters: one panel per process.
std::atomic<unsigned char> gDetectWait(2);
// Start-up ticks left in state 4 for an application to answer. State 3 sets it back to 5 each time
// the applications are started.
std::atomic<unsigned char> gReplyWait(5);
// Counts rounds of plioStart in state 1. State 2 goes back for another round only while this is
// below kDetectAttempts.
std::atomic<unsigned char> gDetectAttempts(0);
const unsigned char kDetectAttempts = 5;
// The last progress sent to the update framework.
std::atomic<unsigned int> gLastNumerator(0);
// Compared together with gLastNumerator, so a progress report goes out only when at least one of
// the two has changed.
std::atomic<unsigned int> gLastDenominator(0);

// Boot short-cut keys: PNCOM's three, then PLCOM's.
const char* const kShortCutNames[6] = {
    "PNCOM/Home", "PNCOM/UDefKeyA", "PNCOM/UDefKeyF", "PLCOM/Home", "PLCOM/UDefKeyA", "PLCOM/UDefKeyF",
};

// Boards in normal service. HUI_PNFD8_D is not among them, although it is initialised and can be
// flashed. The order matters: displaySubCPUVersion pairs its text lines with these entries by
// position.
const unsigned int kSixBoards[6] = {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PLCOM};

// Takes the pointer by reference so that the caller's copy becomes null. Deleting null does
// nothing, so the release paths may run more than once over the same members.
template <typename T>
void destroy(T*& object)
{
    delete object;
    object = nullptr;
}

// The holder of the panel's base view layer: the layer comes from the
// panel system's service factory.
class BaseLayerHolder : public HUISYSTEM::ViewHolder {
public:
    // The holder needs the panel system itself as parent, since the factory is reached through it.
    // With another kind of parent, or without a factory, createInstance yields no view.
    BaseLayerHolder(const char* viewName, bool keepInstance) : HUISYSTEM::ViewHolder(viewName, keepInstance) {}
    HUISYSTEM::HUIView* createInstance(HUISYSTEM::HUIObject* parent) override
    {
        TavrinHUISystem* system = dynamic_cast<TavrinHUISystem*>(parent);
        if (system == nullptr || system->services() == nullptr) {
            return nullptr;
        }
        return system->services()->createBaseLayer(viewInfo(), parent);
    }
};

// Another service tool holds the panel's inputs, so `tool` would be
// refused its start: the mode must then stay, for the mode chooses whose
// timer runs.
bool heldByAnotherTool(const TavrinHUIInputOwner& owner, ITavrinHUICalibrationService* tool)
{
    // The cast turns the tool into the observer type the owner keeps, so the two pointers can be
    // compared. A null tool casts to null, so any current holder then counts as another tool; a
    // panel with no holder is free.
    const HUISYSTEM::IHUIElementObserver* holder = owner.holder();
    return holder != nullptr && holder != dynamic_cast<HUISYSTEM::IHUIElementObserver*>(tool);
}

}  // namespace

// m_PowerSaveSeconds starts at 0xFFFF, the value that means no power saving. m_pEventForGUI is
// made from m_pServices inside the initialiser list; members are initialised in the order the
// class declares them, so m_pServices has to be declared first.
TavrinHUISystem::TavrinHUISystem(ITavrinHUIServiceFactory* services)
    : m_Mutex("HUISystem", nullptr),
      m_pServices(services),
      m_pObserver(nullptr),
      m_Running(false),
      m_pPort(nullptr),
      m_pRouter(nullptr),
      m_ConnectionPattern(0),
      m_pFootSwElement(nullptr),
      m_pFootSw(nullptr),
      m_OperationMode(OPMODE_NORMAL),
      m_ShortCuts(),
      m_pDiag(nullptr),
      m_pDebug(nullptr),
      m_pCalibration(nullptr),
      m_pFaderIQC(nullptr),
      m_pChColor(nullptr),
      m_pOLED(nullptr),
      m_SyncCounter(0),
      m_pTimerController(nullptr),
      m_ContentsBuilt(false),
      m_RunMode(0),
      m_pEventForGUI(m_pServices != nullptr ? m_pServices->createPanelEventForGUI() : nullptr),
      m_StartupState(0),
      m_BootCheck(false),
      m_PrevFootSw(false),
      m_pImage(nullptr),
      m_UpdateBinarySize(0),
      m_pCurrentTarget(nullptr),
      m_NumOfUpdateCPUs(0),
      m_UpdateState(UPDATE_UNDECIDED),
      m_TargetStartedAt(0),
      m_ContentsAllowed(false),
      m_PrevOperationMode(OPMODE_NORMAL),
      m_CalibFlags(0),
      m_PowerSaveEnabled(false),
      m_PowerSaveActive(false),
      m_PowerSaveClockStarted(false),
      m_LastOperationMs(0),
      m_PowerSaveSeconds(0xFFFF),
      m_ModelCores(m_Models),
      m_ModelCoreBuilt(false),
      m_BrightnessBank(0)
{
    // The image is prepared before any board exists, so the target list in onReceiveDevInitEvent
    // can already compare board versions with it.
    loadUpdateImage();
}

TavrinHUISystem::~TavrinHUISystem()
{
    // Created by the constructor and therefore released here, not in releaseServices: it has to
    // survive a finalize followed by another initialize.
    destroy(m_pEventForGUI);
    (void)finalize();
    releaseServices();
}

// The counters belong to the process, not to one panel object, so a test that builds another panel
// has to put the starting values back itself.
void TavrinHUISystem::resetStartupCountersForTests()
{
    gDetectWait.store(2);
    gReplyWait.store(5);
    gDetectAttempts.store(0);
    gLastNumerator.store(0);
    gLastDenominator.store(0);
}

// Calls step on the boards in kSixBoards order. Use it for normal service only; work on the whole
// board table, as in finalize, has to loop over m_Boards.
template <typename Step>
void TavrinHUISystem::forSixBoards(Step step)
{
    for (unsigned int index : kSixBoards) {
        step(m_Boards[index]);
    }
}

// Deletes the service tools and the foot switch objects, all owned by this class. The foot switch
// element must have left the element directory first, which finalize sees to with
// _unregistElements before it calls this.
void TavrinHUISystem::releaseServices()
{
    destroy(m_pFaderIQC);
    destroy(m_pCalibration);
    destroy(m_pDiag);
    destroy(m_pDebug);
    destroy(m_pChColor);
    destroy(m_pFootSwElement);
    destroy(m_pFootSw);
}

// Creates the port and the router only where they are missing, so a repeated call keeps a working
// pair. If the router cannot be made the port is dropped too, and a later call starts from
// nothing.
unsigned int TavrinHUISystem::startCommunication()
{
    if (m_pPort == nullptr) {
        m_pPort = COMM::makeCommPort(0);
        if (m_pPort == nullptr) {
            J_DEVICELOG("[E] TavrinHUIThread::startCommunication - cannot create CommPort!\n");
            return kSystemFail;
        }
    }
    (void)m_pPort->setPacketChecker(&m_Checker);
    if (m_pRouter == nullptr) {
        m_pRouter = new (std::nothrow) PLIO::CommPortWrapperForUnderPort(*m_pPort, *this);
        if (m_pRouter == nullptr) {
            J_DEVICELOG("[E] TavrinHUIThread::startCommunication - cannot create CommPortWrapperForUnderPort!\n");
            destroy(m_pPort);
            return kSystemFail;
        }
    }
    (void)m_pRouter->setDummyPacketIssuer(&m_PacketMaker);
    return 0;
}

// Returns a failure when already initialised, or when the link cannot be set up or opened;
// otherwise it returns the base class's result. The order is fixed: tools, expressions, link,
// boards, then what looks up boards and elements, and the timers last, since their ticks use all
// of it.
unsigned int TavrinHUISystem::initialize(HUISYSTEM::IHUIEventObserver& observer,
                                         HUISYSTEM::PanelTimerController* timerController)
{
    if (m_pObserver != nullptr) {
        return kSystemFail;
    }
    m_pTimerController = timerController;
    // A retry after a failed start reuses what the first attempt made.
    if (m_pFootSwElement == nullptr) {
        m_pFootSwElement = new (std::nothrow) HUISYSTEM::AppSwitchElement();
    }
    if (m_pServices != nullptr) {
        if (m_pFootSw == nullptr) {
            m_pFootSw = m_pServices->createFootSw();
        }
        if (m_pDiag == nullptr) {
            m_pDiag = m_pServices->createDiagnostics();
        }
        // The debug tool gets the shared m_InputOwner, the same object that heldByAnotherTool asks
        // before a calibration or inspection may start.
        if (m_pDebug == nullptr) {
            m_pDebug = m_pServices->createDebug();
            if (m_pDebug != nullptr) {
                (void)m_pDebug->setInputOwner(m_InputOwner);
            }
        }
        if (m_pCalibration == nullptr) {
            m_pCalibration = m_pServices->createCalibration();
        }
        if (m_pFaderIQC == nullptr) {
            m_pFaderIQC = m_pServices->createFaderIQC();
        }
        if (m_pChColor == nullptr) {
            m_pChColor = m_pServices->createChColorCalibration();
        }
    }

    (void)m_Facades.initialize("HUI", nullptr);
    // The panel's own collection, filled from the project's one table of
    // expressions by parameter kind.
    if (m_Expressions.size() == 0) {
        // Filled only while empty, so a second initialize does not add the kinds again. Kinds for
        // which the table returns null are skipped and stay without an entry in m_Expressions.
        const Expression::IExpressionCollection& kinds = getExpressionCollection();
        for (unsigned int kind = 0; kind <= kExpressionKinds; ++kind) {
            if (Expression::IExpression* expression = kinds.get(kind)) {
                (void)m_Expressions.add(kind, *expression);
            }
        }
    }
    if (startCommunication() != 0) {
        releaseServices();
        return kSystemFail;
    }
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    // No serial link, no panel: the port has said why; the system stays
    // uninitialised, so a later start tries again.
    if (HUISYSTEM::isFailure(m_pRouter->open(info.huiPort(), info.huiBaudRate()))) {
        // The router was built on a reference to the port, so it has to go first. finalize keeps
        // the same order.
        destroy(m_pRouter);
        destroy(m_pPort);
        releaseServices();
        return kSystemFail;
    }
    // From here on the panel counts as initialised. It is set before the boards are set up because
    // the link is already open, and requestUpdateElement drops requests while this is null.
    m_pObserver = &observer;

    for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
        // This loop covers the whole table, HUI_PNFD8_D included. The description's address is
        // passed as the board's cpuId; the 0 and 3 before it are address1 and address2, the same
        // for each board.
        const TavrinHUIBoardDescription& d = gHUIBoards[i];
        (void)m_Boards[i].initialize(d.name, 0, 3, d.address, *d.info, *d.assign, this, m_pRouter,
                                     m_pTimerController);
    }

    if (m_pFootSw != nullptr) {
        (void)m_pFootSw->initialize();
        (void)m_pFootSw->open();
    }
    if (m_pFootSwElement != nullptr) {
        (void)HUISYSTEM::_registElements(HUISYSTEM::HUIString("MAINCOM"), HUISYSTEM::HUIString("FOOT_SW"),
                                         std::vector<HUISYSTEM::IUnknownElement*>{m_pFootSwElement});
    }

    for (unsigned int index : kSixBoards) {
        TavrinHUISubCPU& board = m_Boards[index];
        // False for HUI_PLCOM alone. Fader and colour calibration therefore get five boards, while
        // diagnosis and debug get all six.
        const bool faderBoardOrCommon = index != HUI_PLCOM;
        if (m_pDiag != nullptr) {
            (void)m_pDiag->setSubCPU(board);
        }
        if (m_pDebug != nullptr) {
            (void)m_pDebug->setSubCPU(board);
        }
        if (faderBoardOrCommon && m_pCalibration != nullptr) {
            (void)m_pCalibration->setSubCPU(board);
        }
        if (faderBoardOrCommon && m_pChColor != nullptr) {
            (void)m_pChColor->setSubCPU(board);
        }
    }
    // The inspection works with a single board, HUI_PNFD8_4, unlike the calibration, which is
    // given five.
    if (m_pFaderIQC != nullptr) {
        (void)m_pFaderIQC->setSubCPU(m_Boards[HUI_PNFD8_4]);
    }

    for (unsigned int i = 0; i < 6; ++i) {
        // The lookup is by element name, so it has to follow the initialisation of the boards. A
        // key that is not found may stay null here; checkShortCutOnBootTime treats null as not
        // held.
        m_ShortCuts[i] = TavrinHUISubCPU::getSwitchElementDirectory(kShortCutNames[i]);
    }

    const unsigned int result = HUISYSTEM::HUISystem::initialize(m_Mutex, 10, observer, m_Models, m_Expressions);
    // The tools are told of this object only after the base class has been initialised, so they
    // never get a HUI object that is not yet set up.
    if (m_pDiag != nullptr) {
        (void)m_pDiag->setCurrentHUIObject(*this);
    }
    if (m_pCalibration != nullptr) {
        (void)m_pCalibration->setCurrentHUIObject(*this);
    }
    if (m_pFaderIQC != nullptr) {
        (void)m_pFaderIQC->setCurrentHUIObject(*this);
    }
    if (m_pChColor != nullptr) {
        (void)m_pChColor->setCurrentHUIObject(*this);
    }

    const TavrinProductInfo::ApplicationType type = info.applicationType();
    // These two application types begin at state 1 and look for real boards. Other types start at
    // state 3 without detection and without the sync and OLED timers; if no application answers,
    // state 4 lets them through after its timeout.
    if (type == TavrinProductInfo::APP_FIRMWARE || type == TavrinProductInfo::APP_FADER_IQC) {
        m_StartupState = 1;
        (void)addTimer(TIMER_STARTUP, kStartupPeriodMs, false);
        (void)addTimer(TIMER_SYNC, kSyncPeriodMs, false);
        (void)addTimer(TIMER_OLED, kOledPeriodMs, false);
        (void)getTimer(TIMER_STARTUP).start();
        (void)getTimer(TIMER_SYNC).start();
        (void)getTimer(TIMER_OLED).start();
    } else {
        m_StartupState = 3;
        (void)addTimer(TIMER_STARTUP, kStartupPeriodMs, false);
        (void)getTimer(TIMER_STARTUP).start();
    }
    return result;
}

// Undoes initialize roughly in reverse. It refuses when the panel is not initialised, so the
// destructor may call it after an earlier finalize.
unsigned int TavrinHUISystem::finalize()
{
    if (m_pObserver == nullptr) {
        return kSystemFail;
    }
    // Timers stop first, so that no start-up or sync tick reaches a board while it is being taken
    // down.
    for (unsigned int id : {TIMER_STARTUP, TIMER_SYNC, TIMER_OLED}) {
        (void)getTimer(id).stop();
    }
    // A tool that never said END gives the elements back before they go.
    (void)m_InputOwner.releaseAll();
    (void)hide();
    // The link is closed before the base class, the boards and the tools go, so it is no longer
    // open while they are dismantled.
    if (m_pRouter != nullptr) {
        (void)m_pRouter->close();
    }
    (void)HUISYSTEM::HUISystem::finalize();
    // The flag keeps the model core from being released twice when MMS_RELEASING has already done
    // it.
    if (m_ModelCoreBuilt) {
        (void)releaseModelCore();
    }
    for (TavrinHUISubCPU& board : m_Boards) {
        (void)board.finalize();
    }
    (void)HUISYSTEM::_unregistElements(HUISYSTEM::HUIString("MAINCOM"));
    if (m_pFootSw != nullptr) {
        (void)m_pFootSw->close();
        (void)m_pFootSw->finalize();
    }
    releaseServices();
    // The HUI_PNCOM board was handed this pointer by prepareOLED, so the object has to outlive the
    // board's finalize above.
    destroy(m_pOLED);
    delete[] m_pImage;
    m_pImage = nullptr;
    m_Targets.clear();
    m_pCurrentTarget = nullptr;
    // The boards were given the router in initialize and are finalised by now. The router still
    // refers to the port, so the port goes last.
    destroy(m_pRouter);
    destroy(m_pPort);
    m_Running = false;
    m_ContentsBuilt = false;
    m_StartupState = 0;
    m_ConnectionPattern = 0;
    // Cleared at the very end: this is what allows initialize to be called again.
    m_pObserver = nullptr;
    return 0;
}

// Expected to be called repeatedly with a millisecond count. Until start-up reaches state 5 only
// the base class and the power-saving clock run; after that the current operation mode decides
// what else is called.
unsigned int TavrinHUISystem::run(unsigned int nowMs)
{
    (void)HUISYSTEM::HUISystem::run();
    if (!m_Running) {
        (void)powerSaveTransition(nowMs);
        return 0;
    }
    // The update advances here and not in the start-up timer, because onTimer returns at once in
    // update mode. All three conditions matter: UPDATE_PENDING is also set by
    // onReceiveDevInitEvent, before anybody has asked for the flashing to begin.
    if (m_OperationMode == OPMODE_UPDATE && m_StartupState == 6 && m_UpdateState == UPDATE_PENDING) {
        (void)subCPUUpdateOnTimer(nowMs);
    }
    if (m_OperationMode == OPMODE_DIAG && m_pDiag != nullptr) {
        (void)m_pDiag->onDiagTimer(nowMs);
    } else if (m_OperationMode == OPMODE_CALIBRATION && m_pCalibration != nullptr) {
        (void)m_pCalibration->onTimer(nowMs);
    } else if (m_OperationMode == OPMODE_FADER_IQC && m_pFaderIQC != nullptr) {
        (void)m_pFaderIQC->onTimer(nowMs);
    }
    // Debug commands get no timer during an update, so they do not run alongside the transfer to a
    // board.
    if (m_OperationMode != OPMODE_UPDATE && m_pDebug != nullptr) {
        (void)m_pDebug->onTimer(nowMs);
    }
    if (m_pFootSwElement != nullptr && m_pFootSw != nullptr) {
        const bool pressed = m_pFootSw->getFootSwOnOff();
        // Only the press counts as a user operation, not the time the pedal is held. Readings of
        // off, on, on, off restart the idle time once, at the first on, while the element is
        // notified at each pass.
        if (pressed && !m_PrevFootSw) {
            (void)onUserOperationDetected(nowMs);
        }
        m_PrevFootSw = pressed;
        (void)m_pFootSwElement->notify(pressed, nowMs);
    }
    (void)powerSaveTransition(nowMs);
    return 0;
}

// Each START saves the current mode and each END restores it, so a calibration begun during
// diagnosis goes back to diagnosis. Both tools share m_PrevOperationMode, which works because a
// START is refused while either of their modes is active. Refusals are logged, not returned as
// failures.
unsigned int TavrinHUISystem::onFaderCalibProgress(unsigned int progress)
{
    // A mode is entered only from the normal mode or diagnosis, and a
    // repeated start leaves the saved mode alone: the end then restores it.
    // A start the one-tool rule refuses changes nothing, LEDs included.
    const bool inCalibMode = m_OperationMode == OPMODE_CALIBRATION || m_OperationMode == OPMODE_FADER_IQC;
    switch (progress) {
    case PROGRESS_CALIB_START:
        if (inCalibMode) {
            J_DEVICELOG("[E] TavrinHUISystem::modelValueChanged( ) - mismatch operation mode = %d\n",
                        static_cast<int>(m_OperationMode));
            break;
        }
        if (heldByAnotherTool(m_InputOwner, m_pCalibration)) {
            J_DEVICELOG("[E] TavrinHUISystem::modelValueChanged( ) - no fader calibration: the panel is held by "
                        "another tool\n");
            return 0;
        }
        m_PrevOperationMode = m_OperationMode;
        m_OperationMode = OPMODE_CALIBRATION;
        if (m_pCalibration != nullptr) {
            (void)m_pCalibration->exec(123, 0);
        }
        m_CalibFlags |= CALIB_FADER;
        break;
    case PROGRESS_CALIB_END:
        if (m_OperationMode != OPMODE_CALIBRATION) {
            J_DEVICELOG("[E] TavrinHUISystem::modelValueChanged( ) - mismatch operation mode = %d\n",
                        static_cast<int>(m_OperationMode));
            break;
        }
        if (m_pCalibration != nullptr) {
            (void)m_pCalibration->exec(124, 0);
        }
        m_OperationMode = m_PrevOperationMode;
        m_CalibFlags &= ~static_cast<unsigned int>(CALIB_FADER);
        break;
    case PROGRESS_IQC_START:
        if (inCalibMode) {
            J_DEVICELOG("operation mode = %d\n", static_cast<int>(m_OperationMode));
            break;
        }
        if (heldByAnotherTool(m_InputOwner, m_pFaderIQC)) {
            J_DEVICELOG("[E] TavrinHUISystem::modelValueChanged( ) - no fader inspection: the panel is held by "
                        "another tool\n");
            return 0;
        }
        // During diagnosis the contents are left as they are; they are hidden only when the
        // inspection starts from another mode. The test must come before m_OperationMode is
        // overwritten.
        if (m_OperationMode != OPMODE_DIAG) {
            (void)hide();
        }
        m_PrevOperationMode = m_OperationMode;
        m_OperationMode = OPMODE_FADER_IQC;
        if (m_pFaderIQC != nullptr) {
            (void)m_pFaderIQC->exec(125, 0);
        }
        m_CalibFlags |= CALIB_FADER_IQC;
        break;
    case PROGRESS_IQC_END:
        if (m_OperationMode != OPMODE_FADER_IQC) {
            J_DEVICELOG("operation mode = %d\n", static_cast<int>(m_OperationMode));
            break;
        }
        if (m_pFaderIQC != nullptr) {
            (void)m_pFaderIQC->exec(126, 0);
        }
        m_OperationMode = m_PrevOperationMode;
        m_CalibFlags &= ~static_cast<unsigned int>(CALIB_FADER_IQC);
        // m_OperationMode already holds the restored mode, so this mirrors the test made at the
        // start: show() runs exactly when hide() did.
        if (m_OperationMode != OPMODE_DIAG) {
            (void)show();
        }
        break;
    default:
        J_DEVICELOG("progress = %d\n", static_cast<int>(progress));
        break;
    }
    // m_CalibFlags is shared with the colour calibration in onPanelSelMode. If CALIB_FADER is
    // cleared while CALIB_CH_COLOR is still set, the LEDs stay as they are; they go dark only when
    // the last flag is gone.
    if (m_CalibFlags == 0 && m_pDiag != nullptr) {
        (void)m_pDiag->allLEDOff();
    }
    return 0;
}

// The value 0xFFFF switches power saving off and wakes a sleeping panel. Changing from one finite
// time to another does not wake it; the next user operation does. A time of 0 is a real setting
// and lets the panel sleep as soon as one millisecond has passed without operation.
unsigned int TavrinHUISystem::onPowerSaveTimeChanged(unsigned short seconds)
{
    if (seconds != m_PowerSaveSeconds) {
        m_PowerSaveSeconds = seconds;
        m_PowerSaveEnabled = seconds != 0xFFFF;
        if (!m_PowerSaveEnabled && m_PowerSaveActive) {
            (void)onChangePowerSaveMode(false);
        }
    }
    return 0;
}

// Restarts the idle time even when power saving is off, so that switching it on later counts from
// the last operation and not from start-up.
unsigned int TavrinHUISystem::onUserOperationDetected(unsigned int nowMs)
{
    m_LastOperationMs = nowMs;
    if (m_PowerSaveEnabled && m_PowerSaveActive) {
        (void)onChangePowerSaveMode(false);
    }
    return 0;
}

unsigned int TavrinHUISystem::powerSaveTransition(unsigned int nowMs)
{
    // The first call only notes the time. Without this the idle time would be counted from 0, and
    // a panel started on a system with a long uptime could go to sleep at once.
    if (!m_PowerSaveClockStarted) {
        m_LastOperationMs = nowMs;
        m_PowerSaveClockStarted = true;
        return 0;
    }
    // The comparison is strict: with 60 seconds set, 60000 ms of idle time is not enough and 60001
    // is. The subtraction is unsigned, so a wrapped 32-bit counter does no harm: a last operation
    // at 0xFFFFFFF0 and a present time of 0x10 give 0x20, which is 32 ms.
    if (m_PowerSaveEnabled && !m_PowerSaveActive &&
        static_cast<unsigned long long>(m_PowerSaveSeconds) * 1000u < nowMs - m_LastOperationMs) {
        (void)onChangePowerSaveMode(true);
    }
    return 0;
}

// Records the state first, then tells the boards, sends the brightness again, and informs the
// OLEDs and the base layer. It does not check for a change, so callers test m_PowerSaveActive
// beforehand.
unsigned int TavrinHUISystem::onChangePowerSaveMode(bool on)
{
    m_PowerSaveActive = on;
    for (unsigned int index : {HUI_PNCOM, HUI_PLCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}) {
        // A version of 0 leaves the board out here, just as it does when the update targets are
        // chosen.
        if (m_Boards[index].version(nullptr) != 0) {
            (void)m_Boards[index].setPowerSave(on);
        }
    }
    (void)update(false, false);
    if (m_pOLED != nullptr) {
        (void)m_pOLED->setPowerSaveState(on);
    }
    HUISYSTEM::HUIOptions options;
    options[HUISYSTEM::HUIString("PowerSaveMode")] = JVariant(on ? 1u : 0u);
    (void)sendNotificationEvent(options, HUISYSTEM::HUIString("baseLayer"), true);
    J_DEVICELOG("[i] TavrinHUISystem::onChangePowerSaveMode(%d)\n", on ? 1 : 0);
    return 0;
}

namespace {

// The position in this table is the slot number, because bindParameterSlots binds entry n to slot
// n. Entries must therefore stay in step with the SLOT_ constants that modelValueChanged and
// update use.
const char* const kBrightnessSlotNames[7] = {
    "/Volatile/FaderCalib:0/Progress:0",
    "/StaticSetup/Brightness:0/Bank:0/PanelBrightness:0",
    "/StaticSetup/Brightness:0/Bank:1/PanelBrightness:0",
    "/StaticSetup/Brightness:0/Bank:0/ChColorBrightness:0",
    "/StaticSetup/Brightness:0/Bank:1/ChColorBrightness:0",
    "/StaticSetup/Brightness:0/Select:0",
    "/Volatile/PanelSEL:0/Mode:0",
};
// Entry 0 is bank 0 and entry 1 is bank 1. Both take turns on the single slot
// SLOT_POWER_SAVING_TIME, so they are kept apart from the table above.
const char* const kPowerSavingTimeNames[2] = {
    "/StaticSetup/Brightness:0/Bank:0/PowerSavingSecond:0",
    "/StaticSetup/Brightness:0/Bank:1/PowerSavingSecond:0",
};

// Returns false for missing data or for a value that converts neither way. The output may already
// have been overwritten by then, so use it only after a true result.
bool readSlotValue(const ModelFramework::IModelData* data, unsigned int& value)
{
    if (data == nullptr) {
        return false;
    }
    // The accessor's flag tells who wrote last, not whether the read worked.
    const JVariant read = HUISYSTEM::ParameterAccessor::value(data, nullptr);
    bool ok = false;
    // The tree hands small unsigned parameters as signed 32-bit values.
    value = read.toUInt32(&ok);
    if (!ok) {
        // A negative number keeps its bits: -1 becomes 0xFFFFFFFF, and a caller that masks it to
        // 16 bits gets 0xFFFF.
        value = static_cast<unsigned int>(read.toInt32(&ok));
    }
    return ok;
}

}  // namespace

// Missing data is a failure, but a value that cannot be read is passed over and the former time
// stays in force. Only the low 16 bits count, in keeping with the 0xFFFF that means off.
unsigned int TavrinHUISystem::onPowerSaveModeSettingChanged(const ModelFramework::IModelData* data)
{
    unsigned int seconds = 0;
    if (data == nullptr) {
        return kSystemFail;
    }
    if (!readSlotValue(data, seconds)) {
        return 0;
    }
    return onPowerSaveTimeChanged(static_cast<unsigned short>(seconds & 0xFFFFu));
}

// Points the power-saving slot at the address for m_BrightnessBank, so that member has to be
// current before the call. Any bank other than 0 uses the second address.
void TavrinHUISystem::bindPowerSavingTime()
{
    (void)setParameterName(HUISYSTEM::HUIString(kPowerSavingTimeNames[m_BrightnessBank != 0 ? 1 : 0]),
                           SLOT_POWER_SAVING_TIME, true);
}

// Called each time a model tree has been built, so that the slots refer to the new tree's data and
// the panel takes over the values stored there.
void TavrinHUISystem::bindParameterSlots()
{
    for (unsigned int slot = 0; slot < 7; ++slot) {
        (void)setParameterName(HUISYSTEM::HUIString(kBrightnessSlotNames[slot]), slot, slot != SLOT_FADER_CALIB);
    }
    unsigned int value = 0;
    // The bank has to be known before the power-saving time is bound, because it chooses the
    // address. If it cannot be read, the bank used so far stays.
    if (readSlotValue(modelData(SLOT_BRIGHTNESS_SELECT), value)) {
        m_BrightnessBank = static_cast<unsigned char>(value & 0xFFu);
    }
    bindPowerSavingTime();
    if (readSlotValue(modelData(SLOT_POWER_SAVING_TIME), value)) {
        m_PowerSaveSeconds = static_cast<unsigned short>(value & 0xFFFFu);
        m_PowerSaveEnabled = m_PowerSaveSeconds != 0xFFFF;
    }
}

// Sends the selected bank's two brightness levels to the boards, whichever flags are passed.
// Power-save changes and the return to run mode 0 call it as well, to bring the LEDs back in line
// with the settings.
unsigned int TavrinHUISystem::update(bool, bool)
{
    unsigned int value = 0;
    unsigned int panelSlot = SLOT_PANEL_BRIGHTNESS_0;
    if (modelData(SLOT_BRIGHTNESS_SELECT) != nullptr) {
        if (readSlotValue(modelData(SLOT_BRIGHTNESS_SELECT), value)) {
            m_BrightnessBank = static_cast<unsigned char>(value & 0xFFu);
        }
        panelSlot = m_BrightnessBank != 0 ? SLOT_PANEL_BRIGHTNESS_1 : SLOT_PANEL_BRIGHTNESS_0;
    }
    // Panel brightness goes to LED group 1 on all six boards. A value that cannot be read sends
    // nothing, so the boards keep the level they have.
    if (readSlotValue(modelData(panelSlot), value)) {
        for (unsigned int index : {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PLCOM}) {
            (void)m_Boards[index].setLEDBrightness(1, value);
        }
    }
    const unsigned int colourSlot = m_BrightnessBank != 0 ? SLOT_CH_COLOR_BRIGHTNESS_1 : SLOT_CH_COLOR_BRIGHTNESS_0;
    if (readSlotValue(modelData(colourSlot), value)) {
        // Channel colour brightness goes to group 3 and leaves out HUI_PLCOM, matching the set of
        // boards given to the colour calibration.
        for (unsigned int index : {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}) {
            (void)m_Boards[index].setLEDBrightness(3, value);
        }
    }
    return 0;
}

// The parameter carries text: "ColorCalib" starts the colour calibration and an empty text ends
// it. Other text returns early, before the LED step at the end, and so changes nothing. Unlike the
// fader tools this leaves m_OperationMode alone and only marks CALIB_CH_COLOR.
void TavrinHUISystem::onPanelSelMode(const ModelFramework::IModelData& data)
{
    bool ok = false;
    const JVariant value = HUISYSTEM::ParameterAccessor::value(&data, nullptr);
    const char* text = value.toString(&ok);
    if (!ok || text == nullptr) {
        return;
    }
    const std::string mode(text);
    if (mode == "ColorCalib") {
        std::printf("ColorCalibration Start\n");
        if (m_pChColor != nullptr) {
            (void)m_pChColor->exec(m_RunMode, 1);
        }
        m_CalibFlags |= CALIB_CH_COLOR;
    } else if (mode.empty()) {
        std::printf("ColorCalibration End\n");
        if (m_pChColor != nullptr) {
            (void)m_pChColor->exec(m_RunMode, 0);
        }
        m_CalibFlags &= ~static_cast<unsigned int>(CALIB_CH_COLOR);
    } else {
        return;
    }
    if (m_CalibFlags == 0 && m_pDiag != nullptr) {
        (void)m_pDiag->allLEDOff();
    }
}

// Slot numbers arrive as bound by bindParameterSlots. The four brightness slots ignore the data
// passed in, since update reads the slots of the selected bank itself; a change in the bank not
// selected just sends the same levels again.
unsigned int TavrinHUISystem::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    unsigned int value = 0;
    switch (slot) {
    case SLOT_FADER_CALIB:
        if (readSlotValue(&data, value)) {
            (void)onFaderCalibProgress(value);
        }
        break;
    case SLOT_PANEL_SEL_MODE:
        onPanelSelMode(data);
        break;
    case SLOT_PANEL_BRIGHTNESS_0:
    case SLOT_PANEL_BRIGHTNESS_1:
    case SLOT_CH_COLOR_BRIGHTNESS_0:
    case SLOT_CH_COLOR_BRIGHTNESS_1:
        (void)update(true, false);
        break;
    // update comes first because it refreshes m_BrightnessBank, which bindPowerSavingTime then
    // uses to choose the address. In the other order the slot would stay on the bank just left.
    case SLOT_BRIGHTNESS_SELECT:
        (void)update(true, false);
        // The power-saving time follows the bank now selected.
        bindPowerSavingTime();
        (void)onPowerSaveModeSettingChanged(modelData(SLOT_POWER_SAVING_TIME));
        break;
    case SLOT_POWER_SAVING_TIME:
        (void)onPowerSaveModeSettingChanged(&data);
        break;
    default:
        break;
    }
    return 0;
}

// Follows the life of the model tree. On release the views go first, then the fader-bank lists,
// then the core, because the earlier ones refer to what is released after them.
unsigned int TavrinHUISystem::onChangeMMSStatus(unsigned int status)
{
    switch (status) {
    case MMS_READY: {
        const unsigned int result = buildModelCore();
        // On a failed build nothing is rebound and the failure is returned to the caller.
        if ((result & kSystemFail) == 0) {
            m_ModelCoreBuilt = true;
            // A tree built again: what the panel bound before holds the old
            // tree's data, and the fader-bank lists name its fields.
            (void)rebindAddress(false);
            (void)FaderBank::DCAChList::getInstance().treeBuilt();
            // Applies when a tree comes back after MMS_RELEASING took the contents down, or after
            // a firmware update, which leaves the contents allowed but not built. Otherwise
            // onReceiveDevInitEvent builds them.
            if (m_ContentsAllowed && !m_ContentsBuilt) {
                (void)buildHUIContents();
            }
            bindParameterSlots();
        }
        return result;
    }
    case MMS_RELEASING:
        (void)releaseHUIContents();
        (void)FaderBank::DCAChList::getInstance().treeReleased();
        (void)releaseModelCore();
        return 0;
    default:
        return 0;
    }
}

// The facades come first and the model cores after them; if the facades fail, the cores are not
// attempted. Views are asked to refresh only once contents are allowed, so a first tree built
// early in start-up sends no refresh.
unsigned int TavrinHUISystem::buildModelCore()
{
    unsigned short task = 0;
    (void)oswrap_GetTskId(&task);
    const unsigned int built = m_Facades.buildFacade(true, 2, task, false);
    if ((built & kSystemFail) != 0) {
        return built;
    }
    const unsigned int result = m_ModelCores.build(task);
    std::printf("TavrinHUISystem::buildModelCore() - sendRefreshViewEvent\n");
    if (m_ContentsAllowed) {
        (void)sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
    }
    return result;
}

// Works in the reverse order of buildModelCore: cores, then facades. The flag is cleared before
// the refresh is sent, so finalize will not release the core a second time.
unsigned int TavrinHUISystem::releaseModelCore()
{
    (void)m_ModelCores.release();
    (void)m_Facades.releaseFacade();
    m_ModelCoreBuilt = false;
    std::printf("TavrinHUISystem::releaseModelCore() - sendRefreshViewEvent\n");
    (void)sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
    return 0;
}

unsigned int TavrinHUISystem::onChangeMMSParam()
{
    return executeMMSParam();
}

unsigned int TavrinHUISystem::executeMMSParam()
{
    return m_ModelCores.notifyAll();
}

unsigned int TavrinHUISystem::onTimer(unsigned int timerId, unsigned int)
{
    // Start-up, sync and OLED work all rest while boards are being flashed. run() carries the
    // update forward until endUpdate restores the normal mode.
    if (m_OperationMode == OPMODE_UPDATE) {
        return 0;
    }
    switch (timerId) {
    case TIMER_STARTUP:
        return startupSequence();
    case TIMER_SYNC: {
        if (!m_Running) {
            return 0;
        }
        unsigned int ms = 0;
        (void)oswrap_Get1msCount(&ms);
        // The phase and the millisecond count are read once, so the six boards get identical
        // values in this tick. Only after all of them have been synchronised does the second pass
        // call run() on each.
        const unsigned char phase = m_SyncCounter;
        forSixBoards([ms, phase](TavrinHUISubCPU& board) { (void)board.onSyncTimer(ms, phase); });
        // Cycles through five phases: 0, 1, 2, 3, 4, then 0 again.
        m_SyncCounter = static_cast<unsigned char>(m_SyncCounter >= 4 ? 0 : m_SyncCounter + 1);
        forSixBoards([](TavrinHUISubCPU& board) { (void)board.run(); });
        return 0;
    }
    case TIMER_OLED:
        if (m_Running && m_pOLED != nullptr) {
            (void)m_pOLED->run();
        }
        return 0;
    default:
        J_DEVICELOG("TavrinHUISystem::onTimer() - invalid timerID : %d\n", static_cast<int>(timerId));
        return 0;
    }
}

// One step per start-up tick. State 1 asks the boards to start, 2 waits and looks, 3 starts the
// applications, 4 waits for an answer, and 5 waits for onChangeRunMode. From there run mode 0
// leads to 7 and 8, and an update to 6, after which endUpdate returns to 5.
unsigned int TavrinHUISystem::startupSequence()
{
    // Handled ahead of the switch so that the state chosen here, 1 or 3, runs in the same tick.
    // State 1 sets gDetectWait to 2, so the two ticks after it only count down and the third looks
    // at the connections.
    if (m_StartupState == 2) {
        if (gDetectWait.load() != 0) {
            gDetectWait.fetch_sub(1);
            return 0;
        }
        const unsigned int live = getConnectionPattern();
        // One of these two bits is enough to go on: each pattern modelOfPattern knows contains
        // either 0x10 or 0x20. The pattern is kept for isConnectionProper.
        if ((live & (0x10u | 0x20u)) != 0) {
            m_ConnectionPattern = live;
            m_StartupState = 3;
        } else {
            // After the fifth unsuccessful round start-up goes on without a board, so the rest of
            // the system is not held up. m_ConnectionPattern keeps its former value in that case.
            m_StartupState = gDetectAttempts.load() < kDetectAttempts ? 1 : 3;
        }
    }
    switch (m_StartupState) {
    case 1:
        forSixBoards([](TavrinHUISubCPU& board) { (void)board.plioStart(); });
        gDetectAttempts.fetch_add(1);
        gDetectWait.store(2);
        m_StartupState = 2;
        J_DEVICELOG("#################### [HUI] Panel detecting...\n");
        break;
    case 3: {
        (void)setVersion();
        bool newFaderType = false;
        // The HUI_PNCOM board decides if it is connected, and HUI_PLCOM otherwise. With neither
        // connected the old fader type is assumed.
        if (m_Boards[HUI_PNCOM].isConnected()) {
            newFaderType = m_Boards[HUI_PNCOM].isNewFaderAppVersion();
        } else if (m_Boards[HUI_PLCOM].isConnected()) {
            newFaderType = m_Boards[HUI_PLCOM].isNewFaderAppVersion();
        }
        if (m_pDebug != nullptr) {
            (void)m_pDebug->setFaderControlType(newFaderType);
        }
        for (unsigned int index : {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}) {
            (void)m_Boards[index].initFaderParamApp();
        }
        // The fader parameters above are initialised before the applications start, so keep this
        // call after that loop.
        forSixBoards([this](TavrinHUISubCPU& board) { (void)board.startFunction(this); });
        m_StartupState = 4;
        gReplyWait.store(5);
        break;
    }
    case 4: {
        bool goOn = true;
        // Either board's answer is enough; the others are not waited for. Neither test counts down
        // the wait, so gReplyWait matters only while both are silent.
        if (m_Boards[HUI_PLCOM].isApplicationStarted()) {
            J_DEVICELOG("########### PLCOM applications has started\n");
        } else if (m_Boards[HUI_PNFD8_4].isApplicationStarted()) {
            J_DEVICELOG("########### PNFD8 applications has started\n");
        } else {
            // Counts 5, 4, 3, 2, 1 over the ticks. The value before the decrement is tested, so
            // the fifth silent tick sees 1 and start-up goes on without an answer.
            const unsigned char before = gReplyWait.load();
            gReplyWait.store(static_cast<unsigned char>(before - 1));
            goOn = before == 1;
            if (goOn) {
                J_DEVICELOG("########### application replay timeout has exceeded\n");
            }
        }
        if (goOn) {
            (void)setProductType(false);
            // The product type is settled before the observer hears of the connections, so it can
            // already be read in that callback. m_Running becomes true between the two callbacks,
            // which means run() and the sync timer are live by the time onSentDevInitEvent is
            // called.
            m_StartupState = 5;
            m_pObserver->onCheckedSubCPUConnections();
            m_Running = true;
            m_pObserver->onSentDevInitEvent();
            (void)displaySubCPUVersion();
        }
        break;
    }
    case 5:
        if (m_RunMode != RUNMODE_UPDATE && m_RunMode != 0) {
            J_DEVICELOG("[E] TavrinHUISystem::onTimer() - invalid mode(%d)\n", static_cast<int>(m_RunMode));
        }
        break;
    case 6:
        if (m_RunMode != RUNMODE_UPDATE) {
            J_DEVICELOG("[E] TavrinHUISystem::onTimer() - invalid mode(%d)\n", static_cast<int>(m_RunMode));
        }
        break;
    case 7:
        // m_BootCheck is set by onReceiveDevInitEvent when there is nothing to flash. Stopping the
        // timer and moving to state 8, which has no case here, makes the short-cut check happen
        // once.
        if (m_BootCheck) {
            (void)getTimer(TIMER_STARTUP).stop();
            m_StartupState = 8;
            (void)checkShortCutOnBootTime();
        }
        break;
    default:
        break;
    }
    return 0;
}

// Asks the boards now and combines their bits from the board table. Compare m_ConnectionPattern,
// which holds what detection saw earlier.
unsigned int TavrinHUISystem::getConnectionPattern() const
{
    unsigned int pattern = 0;
    for (unsigned int index : kSixBoards) {
        if (m_Boards[index].isConnected()) {
            pattern |= gHUIBoards[index].connectionBit;
        }
    }
    return pattern;
}

// The match is exact. 0x1F has the low five bits; 0x1D lacks 0x02, 0x19 lacks both 0x02 and 0x04,
// and 0x20 stands alone. A combination such as 0x1B or 0x3F is no known model and gives
// PRODUCT_NONE.
unsigned int TavrinHUISystem::modelOfPattern(unsigned int pattern)
{
    switch (pattern) {
    case 0x1F:
        return TavrinProductInfo::PRODUCT_ZQ8;
    case 0x1D:
        return TavrinProductInfo::PRODUCT_ZQ6;
    case 0x19:
        return TavrinProductInfo::PRODUCT_ZQ4;
    case 0x20:
        return TavrinProductInfo::PRODUCT_ZQRACK;
    default:
        return TavrinProductInfo::PRODUCT_NONE;
    }
}

// Uses the saved pattern, not a live one. onReceiveDevInitEvent sets it to 0 when boards need
// flashing, and 0 matches no model, so the answer is then false.
bool TavrinHUISystem::isConnectionProper() const
{
    const unsigned int model = TavrinProductInfo::getInstance().productType();
    return model != TavrinProductInfo::PRODUCT_NONE && modelOfPattern(m_ConnectionPattern) == model;
}

// The model seen on the link is always passed on as a suggestion. It is written as the product
// type only when none is stored, or when the diagnosis command forces it, so a board that fails to
// answer does not change a unit's stored model.
unsigned int TavrinHUISystem::setProductType(bool force)
{
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    const unsigned int model = modelOfPattern(getConnectionPattern());
    (void)info.setProductTypeSuggestion(model);
    if (force || info.productType(TavrinProductInfo::GET_STORED) == TavrinProductInfo::PRODUCT_NONE) {
        (void)info.setProductType(model, force);
    }
    return 0;
}

unsigned int TavrinHUISystem::setVersion()
{
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    for (unsigned int index : kSixBoards) {
        // A negative versionKind marks a board with no version entry of its own in the product
        // information. Unconnected boards are skipped, so what was recorded for them before stays.
        if (m_Boards[index].isConnected() && gHUIBoards[index].versionKind >= 0) {
            (void)info.setVersion(static_cast<VersionKind>(gHUIBoards[index].versionKind),
                                  static_cast<uint8_t>(m_Boards[index].version(nullptr)));
        }
    }
    return 0;
}

unsigned int TavrinHUISystem::displaySubCPUVersion()
{
    J_DEVICELOG("[i] TavrinHUISystem::displaySubCPUVersion()\n");
    // The lines must follow the order of kSixBoards, because the loop uses one index for both.
    const char* const lines[6] = {"\tPNCOM   : 0x%02X\n", "\tPNFD8_1 : 0x%02X\n", "\tPNFD8_2 : 0x%02X\n",
                                  "\tPNFD8_3 : 0x%02X\n", "\tPNFD8_4 : 0x%02X\n", "\tPLCOM   : 0x%02X\n"};
    for (unsigned int i = 0; i < 6; ++i) {
        // Read before the log takes its own lock: the board's lock is
        // taken under the log's elsewhere.
        const unsigned int version = m_Boards[kSixBoards[i]].version(nullptr);
        J_DEVICELOG(lines[i], version);
    }
    return 0;
}

unsigned int TavrinHUISystem::checkShortCutOnBootTime()
{
    if (m_pObserver == nullptr) {
        return kSystemFail;
    }
    const bool rack = TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK;
    // The rack uses the last three names of kShortCutNames and other models the first three.
    // Within a set, the first key is the home short cut and the other two together call diagnosis.
    HUISYSTEM::ISwitchElement* const* keys = m_ShortCuts + (rack ? 3 : 0);
    const auto held = [](HUISYSTEM::ISwitchElement* key) { return key != nullptr && key->isConducted(nullptr); };
    // At most one short cut is reported. The home key wins over the diagnosis pair, and the stored
    // start-up diagnosis setting counts only when neither is held.
    if (held(keys[0])) {
        m_pObserver->onFoundShortCutKeyOnBootTime(static_cast<HUISYSTEM::IHUIEventObserver::SHORTCUT>(SHORTCUT_HOME));
    } else if (held(keys[1]) && held(keys[2])) {
        m_pObserver->onFoundShortCutKeyOnBootTime(static_cast<HUISYSTEM::IHUIEventObserver::SHORTCUT>(SHORTCUT_DIAG));
    } else if (TavrinProductInfo::getInstance().isStartupDiag()) {
        m_pObserver->onFoundShortCutKeyOnBootTime(static_cast<HUISYSTEM::IHUIEventObserver::SHORTCUT>(SHORTCUT_DIAG));
    }
    return 0;
}

// The mode is recorded before it is checked, so m_RunMode changes even for values that lead to no
// action. Most work depends on m_ContentsBuilt; contents built later look at m_RunMode themselves
// to decide whether to show.
unsigned int TavrinHUISystem::onChangeRunMode(unsigned int mode)
{
    const unsigned int previous = m_RunMode;
    m_RunMode = mode;
    J_DEVICELOG("[i] TavrinHUISystem::onChangeRunMode(%d)\n", static_cast<int>(mode));
    if (mode > 3) {
        return 0;
    }
    switch (mode) {
    case 0:
        // The first return to mode 0 after start-up only opens state 7, and the short-cut check
        // follows from the timer. Later returns undo mode 1: the OLEDs wake, events to the GUI
        // end, and brightness and views are restored.
        if (m_StartupState == 5) {
            m_StartupState = 7;
            J_DEVICELOG("[i] TavrinHUISystem::onChangeRunMode() - return RUNMODE_NORMAL\n");
        } else if (previous != RUNMODE_UPDATE && m_ContentsBuilt) {
            (void)m_Boards[HUI_PNCOM].wakeUpOLED();
            if (m_pEventForGUI != nullptr) {
                (void)m_pEventForGUI->endSendEvent();
            }
            (void)update(false, false);
            (void)show();
            (void)sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
        }
        break;
    // The panel is handed over: OLEDs sleep, LEDs go dark and the views are hidden before events
    // start going to the GUI. Mode 0 reverses these steps, so a step added here needs its
    // counterpart there.
    case 1:
        if (m_ContentsBuilt) {
            (void)m_Boards[HUI_PNCOM].sleepOLED();
            if (m_pDiag != nullptr) {
                (void)m_pDiag->allLEDOff();
            }
            (void)hide();
            if (m_pEventForGUI != nullptr) {
                (void)m_pEventForGUI->startSendEvent();
            }
        }
        break;
    case 2:
        if (m_ContentsBuilt) {
            (void)hide();
            if (m_pDiag != nullptr) {
                (void)m_pDiag->allLEDOff();
                (void)m_pDiag->clearChName();
            }
        }
        break;
    case RUNMODE_UPDATE: {
        // An update can begin only while start-up rests in state 5, and only if
        // onReceiveDevInitEvent has picked a target. Repeating the request during an update is
        // refused, as the state is then 6.
        if (m_StartupState != 5) {
            std::printf("[E] TavrinHUISystem::onChangeRunMode() - not yet valid state(%d)\n",
                        static_cast<int>(m_StartupState.load()));
            break;
        }
        if (m_pCurrentTarget == nullptr) {
            break;
        }
        // Mode, update state and start-up state must all be set for run() to advance the update,
        // and the mode also silences onTimer. If the first board cannot be started, endUpdate puts
        // them back.
        m_OperationMode = OPMODE_UPDATE;
        m_UpdateState = UPDATE_PENDING;
        m_StartupState = 6;
        if (TavrinUpdateAccessor* accessor = TavrinUpdateAccessor::get(UPDATE_TARGET_PNFDC)) {
            (void)accessor->setStatus(UPDATE_STATUS_UPDATING);
        }
        unsigned int now = 0;
        (void)oswrap_Get1msCount(&now);
        if (startTargetUpdate(now)) {
            J_DEVICELOG("TavrinHUISystem::onChangeRunMode() - start updating SubCPUs\n");
        } else {
            J_DEVICELOG("[E] TavrinHUISystem::onChangeRunMode() - fail to start updating SubCPUs\n");
            endUpdate(true);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

// Makes the panel's own copy of the firmware file, one byte longer than the file. Whenever the
// file is missing, invalid or cannot be copied, m_UpdateBinarySize ends as 0 and m_pImage stays
// null, which createUpdateTargetList reads as no update. endUpdate or finalize frees the copy.
void TavrinHUISystem::loadUpdateImage()
{
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    (void)m_Firmware.load(info.firmwarePath().c_str(), TavrinFirmwareHolder::kPanelPrefix,
                          TavrinFirmwareHolder::kExtension);
    m_UpdateBinarySize = m_Firmware.size();
    if (m_UpdateBinarySize == 0 || m_Firmware.pointer() == nullptr) {
        m_UpdateBinarySize = 0;
        return;
    }
    unsigned int code = 0;
    if (!m_Firmware.isValid(&code)) {
        J_DEVICELOG("[i] Invalid Update Data.(0x%8x) \n", code);
        m_UpdateBinarySize = 0;
        return;
    }
    m_pImage = new (std::nothrow) unsigned char[m_UpdateBinarySize + 1];
    if (m_pImage == nullptr) {
        m_UpdateBinarySize = 0;
        return;
    }
    unsigned char sum = 0;
    for (unsigned int i = 0; i < m_UpdateBinarySize; ++i) {
        m_pImage[i] = m_Firmware.pointer()[i];
        sum = static_cast<unsigned char>(sum + m_pImage[i]);
    }
    // The added byte brings the 8-bit sum of the whole image to zero. For the bytes 0x10 and 0xF5
    // the sum is 0x05, so 0xFB is appended and the total 0x200 ends in 00. From here the size
    // includes this byte.
    m_pImage[m_UpdateBinarySize] = static_cast<unsigned char>(-sum);
    ++m_UpdateBinarySize;
}

// The added 1 covers a last, partly filled block. The limit holds for one board, since
// startTargetUpdate restarts the clock for each.
unsigned int TavrinHUISystem::updateLimitMs(unsigned int size)
{
    // Four times the time the blocks need at their pace, and ten seconds
    // for the board's own start and end.
    return (size / PLIO::AppControl::kBlockBytes + 1) * PLIO::AppControl::kPacketPeriodMs * 4 + 10000;
}

// The fork of start-up: with boards to flash, the contents wait and the update is only announced;
// without any, the contents are built at once and the boot check is released. The flashing itself
// begins when onChangeRunMode receives RUNMODE_UPDATE.
unsigned int TavrinHUISystem::onReceiveDevInitEvent()
{
    (void)prepareOLED();
    m_pCurrentTarget = nullptr;
    (void)createUpdateTargetList(m_Targets);
    m_NumOfUpdateCPUs = static_cast<unsigned int>(m_Targets.size());
    J_DEVICELOG("[i] TavrinHUISystem::onReceiveDevInitEvent() - m_NumOfUpdateCPUs = %d\n",
                static_cast<int>(m_NumOfUpdateCPUs));
    if (m_NumOfUpdateCPUs != 0) {
        m_ConnectionPattern = 0;
        m_UpdateState = UPDATE_PENDING;
        // The first target leaves the list here, so m_Targets holds only those still waiting.
        // m_NumOfUpdateCPUs keeps the full number, which the progress calculation needs.
        m_pCurrentTarget = nextUpdateTarget(m_Targets);
        if (m_pCurrentTarget == nullptr) {
            J_DEVICELOG("[E] TavrinHUISystem::onReceiveDevInitEvent() - no update CPU ?\n");
        }
    } else {
        m_UpdateState = UPDATE_NOTHING;
        (void)buildHUIContents();
        (void)sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
        m_BootCheck = true;
        // From now on a tree that is built again may rebuild the contents and refresh the views.
        m_ContentsAllowed = true;
    }
    (void)notifySubCPUUpdateInfo();
    return 0;
}

// Appends the boards to flash to the list and returns 0 even when there are none. Without an
// image, or while no product type is stored, no board is chosen.
unsigned int TavrinHUISystem::createUpdateTargetList(std::list<TavrinHUISubCPU*>& list)
{
    if (m_pImage == nullptr || m_UpdateBinarySize == 0) {
        J_DEVICELOG("[i] TavrinHUISystem::createUpdateTargetList() - no new update data\n");
        return 0;
    }
    J_DEVICELOG("[i] TavrinHUISystem::createUpdateTargetList() - m_UpdateBinarySize = 0x%08X\n",
                m_UpdateBinarySize);
    if (!list.empty()) {
        J_DEVICELOG("[E] TavrinHUISystem::createUpdateTargetList() - target SubCPU list is not empty !\n");
    }
    if (TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_STORED) ==
        TavrinProductInfo::PRODUCT_NONE) {
        return 0;
    }
    const unsigned int expected = m_Firmware.version();
    // The order is the order of flashing: the PNFD8 boards first, then HUI_PNCOM and HUI_PLCOM,
    // the two that endUpdate restarts. HUI_PNFD8_D takes part here although it is not one of the
    // six service boards.
    for (unsigned int index : {HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D, HUI_PNCOM, HUI_PLCOM}) {
        TavrinHUISubCPU& board = m_Boards[index];
        if (board.version(nullptr) != 0 && board.firmwareUpdateRequired(expected)) {
            list.push_back(&board);
        }
    }
    return 0;
}

// Removes the front entry and returns it, or null when the list is empty. The list holds plain
// pointers into m_Boards, so nothing is owned or freed.
TavrinHUISubCPU* TavrinHUISystem::nextUpdateTarget(std::list<TavrinHUISubCPU*>& list)
{
    if (list.empty()) {
        return nullptr;
    }
    TavrinHUISubCPU* next = list.front();
    list.pop_front();
    return next;
}

unsigned int TavrinHUISystem::notifySubCPUUpdateInfo()
{
    // Each board counts for its image size and a quarter more for the work after the transfer.
    // With 1000 bytes and three boards that is 3 * 1250 = 3750. notifySubCPUUpdateProgress must
    // use the same formula.
    const unsigned int denominator = m_NumOfUpdateCPUs * (m_UpdateBinarySize + m_UpdateBinarySize / 4);
    J_DEVICELOG("[i] TavrinHUISystem::notifySubCPUUpdateInfo() - m_NumOfUpdateCPUs = %d, denominator = %d\n",
                static_cast<int>(m_NumOfUpdateCPUs), static_cast<int>(denominator));
    // The accessor gets the total only when there is something to flash. The status then passes
    // through waiting to ready; otherwise it is set to none.
    const bool pending = m_NumOfUpdateCPUs != 0;
    std::map<std::string, JVariant> information;
    if (pending) {
        information["Denominator"] = JVariant(denominator);
    }
    TavrinUpdateAccessor* accessor = TavrinUpdateAccessor::get(UPDATE_TARGET_PNFDC);
    if (accessor == nullptr) {
        return 0;
    }
    (void)accessor->registerUpdateInfo(pending, information);
    if (pending) {
        (void)accessor->setStatus(UPDATE_STATUS_WAIT_READY);
        (void)accessor->setStatus(UPDATE_STATUS_READY);
    } else {
        (void)accessor->setStatus(UPDATE_STATUS_NONE);
    }
    return 0;
}

// The clock is set before the transfer begins, so the limit includes the board's own start. False
// means there was no target or the board did not accept the image.
bool TavrinHUISystem::startTargetUpdate(unsigned int nowMs)
{
    m_TargetStartedAt = nowMs;
    return m_pCurrentTarget != nullptr && m_pCurrentTarget->firmwareUpdate(m_pImage, m_UpdateBinarySize);
}

// The end of the update, done or failed: the communication boards start
// again and the panel returns to its normal mode.
void TavrinHUISystem::endUpdate(bool failed)
{
    (void)m_Boards[HUI_PNCOM].restartSubCPU();
    (void)m_Boards[HUI_PLCOM].restartSubCPU();
    // Set after a failure too, so that contents can still be built with the next model tree.
    m_ContentsAllowed = true;
    m_UpdateState = UPDATE_FINISHED;
    // Back to the state in which onChangeRunMode accepts a mode, so the panel can go on to normal
    // running.
    m_StartupState = 5;
    (void)m_Firmware.clear(false);
    delete[] m_pImage;
    m_pImage = nullptr;
    m_OperationMode = OPMODE_NORMAL;
    // A failure drops the boards still waiting and reports the failed status here. The success
    // status is left to subCPUUpdateOnTimer, which sends the final progress first.
    if (failed) {
        m_Targets.clear();
        m_pCurrentTarget = nullptr;
        if (TavrinUpdateAccessor* accessor = TavrinUpdateAccessor::get(UPDATE_TARGET_PNFDC)) {
            (void)accessor->setStatus(UPDATE_STATUS_END_FAIL);
        }
        return;
    }
    (void)displaySubCPUVersion();
    (void)setVersion();
}

// One step of the update: check the current board, move to the next when it is done, and report.
// One failing board ends the update for all that remain.
unsigned int TavrinHUISystem::subCPUUpdateOnTimer(unsigned int nowMs)
{
    if (m_pCurrentTarget != nullptr) {
        const bool failed = m_pCurrentTarget->isUpdateFailed();
        const bool late = nowMs - m_TargetStartedAt > updateLimitMs(m_UpdateBinarySize);
        // A board that is past its limit but ready for restart is not treated as failed; only its
        // own error or silence before that point counts. The elapsed time is an unsigned
        // difference, so it survives a wrap of the counter.
        if (failed || (late && !m_pCurrentTarget->isReadyForRestart())) {
            J_DEVICELOG("[E] TavrinHUISystem::subCPUUpdateOnTimer() - updating %s failed\n",
                        m_pCurrentTarget->cpuName());
            endUpdate(true);
            return 0;
        }
        // Both must hold before the next board starts: the board reports ready and none of the
        // image is left to send.
        if (m_pCurrentTarget->isReadyForRestart() && m_pCurrentTarget->firmwareUpdateRemainSize() == 0) {
            J_DEVICELOG("[i] TavrinHUISystem::subCPUUpdateOnTimer() - finish updating %s\n",
                        m_pCurrentTarget->cpuName());
            m_pCurrentTarget = nextUpdateTarget(m_Targets);
            if (m_pCurrentTarget != nullptr && !startTargetUpdate(nowMs)) {
                J_DEVICELOG("[E] TavrinHUISystem::subCPUUpdateOnTimer() - fail to start updating %s\n",
                            m_pCurrentTarget->cpuName());
                endUpdate(true);
                return 0;
            }
        }
    }
    // endUpdate comes before the last progress report because that report relies on
    // UPDATE_FINISHED to show the full total. The success status follows, so the listener sees
    // completion before the end.
    const bool allDone = m_pCurrentTarget == nullptr;
    if (allDone) {
        J_DEVICELOG("[i] TavrinHUISystem::subCPUUpdateOnTimer() - finish updating all SubCPUs\n");
        endUpdate(false);
    }
    (void)notifySubCPUUpdateProgress();
    if (allDone) {
        if (TavrinUpdateAccessor* accessor = TavrinUpdateAccessor::get(UPDATE_TARGET_PNFDC)) {
            (void)accessor->setStatus(UPDATE_STATUS_END_SUCCESS);
        }
    }
    return 0;
}

// Counts the current board's image as sent and its extra quarter as open. With 1000 bytes and
// three boards the total is 3750: the first board shows 3750 - 2500 - 250 = 1000, the second 2250,
// the third 3500, and the end 3750.
unsigned int TavrinHUISystem::notifySubCPUUpdateProgress()
{
    const unsigned int unit = m_UpdateBinarySize + m_UpdateBinarySize / 4;
    const unsigned int denominator = m_NumOfUpdateCPUs * unit;
    unsigned int numerator = denominator;
    if (m_UpdateState != UPDATE_FINISHED) {
        unsigned int remaining = static_cast<unsigned int>(m_Targets.size()) * unit;
        if (m_pCurrentTarget != nullptr) {
            remaining += m_UpdateBinarySize / 4;
        }
        numerator = denominator - remaining;
    }
    // This is called on each pass of the update, so unchanged values are held back from the
    // accessor.
    if (numerator != gLastNumerator.load() || denominator != gLastDenominator.load()) {
        if (TavrinUpdateAccessor* accessor = TavrinUpdateAccessor::get(UPDATE_TARGET_PNFDC)) {
            (void)accessor->setProgress(numerator, denominator);
        }
        gLastNumerator.store(numerator);
        gLastDenominator.store(denominator);
    }
    return 0;
}

// Refused until the panel is initialised. Diagnosis requests, diagnosis replies and debug commands
// are handled; other message kinds are ignored and still return 0.
unsigned int TavrinHUISystem::onReceiveMessage(const TMS::AbstractMessage& message)
{
    if (m_pObserver == nullptr) {
        return kSystemFail;
    }
    // A field without text becomes an empty string, so the handlers below never receive a null
    // pointer.
    const auto text = [&message](const char* key) -> const char* {
        const char* value = message.data(key).toString();
        return value != nullptr ? value : "";
    };
    switch (message.messageId()) {
    case MSG_DIAG_REQUEST: {
        const char* command = text("CommandName");
        const unsigned int sequence = message.data("SequenceNo").toUInt32();
        const int id = DiagFramework::DiagAccessor::getCommandId(command);
        // Answered here without the diagnosis tool and in any operation mode. It is the one caller
        // that forces the connected model over a stored one.
        if (id == kDiagProductType) {
            const unsigned int result = setProductType(true);
            (void)DiagFramework::DiagAccessor::replyDiagResult(
                id, sequence, (result & 0x80000000u) == 0 ? DiagFramework::DIAG_PASS : DiagFramework::DIAG_FAIL,
                nullptr);
            break;
        }
        // Diagnosis takes the panel only from the normal mode (a repeated
        // start aside): while a calibration, an inspection or an update
        // runs, a start is refused before the diagnosis sees it, and that
        // tool keeps its mode and its timer. The diagnosis itself refuses
        // while the colour calibration or the debug commands hold the panel.
        const bool start = id == DiagFramework::DiagAccessor::DIAG_START;
        const bool end = id == DiagFramework::DiagAccessor::DIAG_END;
        if (start && m_OperationMode != OPMODE_NORMAL && m_OperationMode != OPMODE_DIAG) {
            J_DEVICELOG("[W] TavrinHUISystem::onReceiveMessage() - DIAG_START in operation mode = %d\n",
                        static_cast<int>(m_OperationMode));
            break;
        }
        const unsigned int rc =
            m_pDiag != nullptr ? m_pDiag->diagExec(static_cast<unsigned int>(id), sequence) : 0;
        // The mode changes only after the diagnosis has accepted the start with 0. A repeated
        // start while already in diagnosis still reaches diagExec but leaves the mode and the LED
        // brightness alone.
        if (start && rc == 0 && m_OperationMode == OPMODE_NORMAL) {
            m_OperationMode = OPMODE_DIAG;
            forSixBoards([](TavrinHUISubCPU& board) { (void)board.setLEDBrightness(1, 20); });
        } else if (end && m_OperationMode == OPMODE_DIAG) {
            m_OperationMode = OPMODE_NORMAL;
            std::printf("TavrinHUISystem::onReceiveMessage() - sendRefreshViewEvent\n");
            (void)sendRefreshViewEvent(HUISYSTEM::HUIString(), true);
        }
        break;
    }
    case MSG_DIAG_REPLY:
        if (m_pDiag != nullptr) {
            (void)m_pDiag->diagReply(
                static_cast<unsigned int>(DiagFramework::DiagAccessor::getCommandId(text("CommandName"))),
                message.data("SequenceNo").toUInt32());
        }
        break;
    case MSG_DEBUG: {
        const std::string command = text("CommandName");
        if (m_pDebug != nullptr) {
            (void)m_pDebug->debugExec(command.c_str(), text("Parameter1"), text("Parameter2"), text("Parameter3"));
        }
        // These two commands have an extra effect after the debug tool has seen them: END shows
        // the views again, and PACKET switches the router's packet display.
        if (command == "END") {
            (void)show();
        } else if (command == "PACKET" && m_pRouter != nullptr) {
            (void)m_pRouter->displayPacketOnOff();
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

// Makes the OLED object once and keeps it until finalize; a second call fails and leaves the first
// in place. HUI_PNCOM receives a plain pointer while this class stays the owner.
unsigned int TavrinHUISystem::prepareOLED()
{
    if (m_pOLED != nullptr) {
        J_DEVICELOG("TavrinHUISystem::prepareOLED() - there is already the valid TavrinOLED object\n");
        return kSystemFail;
    }
    m_pOLED = new (std::nothrow) TavrinOLED();
    if (m_pOLED == nullptr) {
        J_DEVICELOG("TavrinHUISystem::prepareOLED() - fail to create TavrinOLED object\n");
        return kSystemFail;
    }
    const unsigned int model = TavrinProductInfo::getInstance().productType();
    // The number of displays follows the model: 4, 3 or 2. Any other model, the rack included, is
    // logged and keeps this starting value of 4.
    unsigned char displays = 4;
    switch (model) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        displays = 4;
        break;
    case TavrinProductInfo::PRODUCT_ZQ6:
        displays = 3;
        break;
    case TavrinProductInfo::PRODUCT_ZQ4:
        displays = 2;
        break;
    default:
        J_DEVICELOG("[E] TavrinHUISystem::prepareOLED() - Illegal Product(pattern 0x%02x)\n", model);
        break;
    }
    (void)m_pOLED->initialize(displays);
    (void)m_Boards[HUI_PNCOM].setOLEDLibrary(m_pOLED);
    return 0;
}

// Prepares the fader data, registers and opens the base layer, and marks the contents as built.
// BaseLayerHolder creates the actual view through the service factory.
unsigned int TavrinHUISystem::buildHUIContents()
{
    const unsigned int model = TavrinProductInfo::getInstance().productType();
    // A range test on the enumeration: it relies on the values from PRODUCT_ZQ8 to PRODUCT_ZQ4
    // covering the models with faders. A new model has to be numbered with this in mind.
    if (model >= TavrinProductInfo::PRODUCT_ZQ8 && model <= TavrinProductInfo::PRODUCT_ZQ4) {
        if (m_pCalibration != nullptr) {
            (void)m_pCalibration->setupCalibrationData();
        }
        (void)TavrinHUIFaderPositionLib::getInstance().initializeLibrary(nullptr, 0);
    }
    (void)addViewHolder<BaseLayerHolder>("baseLayer", true);
    (void)sendOpenViewEvent(HUISYSTEM::HUIString("baseLayer"), HUISYSTEM::HUIOptions(), false);
    m_ContentsBuilt = true;
    // In another run mode the contents are built but stay hidden; onChangeRunMode(0) shows them
    // later.
    if (m_RunMode == 0) {
        (void)show();
    }
    return 0;
}

// Does nothing when no contents are built, so a repeated release is harmless. Clearing the flag
// lets the next MMS_READY build them again.
unsigned int TavrinHUISystem::releaseHUIContents()
{
    if (!m_ContentsBuilt) {
        return 0;
    }
    if (HUISYSTEM::ViewHolder* holder = viewHolder(HUISYSTEM::HUIString("baseLayer"))) {
        (void)holder->destroy();
    }
    m_ContentsBuilt = false;
    return 0;
}

// Gives each board its turn even if an earlier one failed, and reports a failure if there was at
// least one.
unsigned int TavrinHUISystem::onReceiveSubCPUEvent()
{
    unsigned int result = 0;
    forSixBoards([&result](TavrinHUISubCPU& board) {
        if ((board.onReceiveSubCPUEvent() & 0x80000000u) != 0) {
            result = kSystemFail;
        }
    });
    return result;
}

// Called by a board's application. It only passes the request to the router and touches no board;
// the answer is true even when there is no router.
bool TavrinHUISystem::requestUpdatePanel(const PLIO::AbstractApp&)
{
    if (m_pRouter != nullptr) {
        (void)m_pRouter->requestUpdatePanel();
    }
    return true;
}

bool TavrinHUISystem::requestUpdateElement(const PLIO::AbstractApp&)
{
    // The pointer is copied once, so the null test and the call use the same observer. Requests
    // made before initialize or after finalize are dropped.
    if (HUISYSTEM::IHUIEventObserver* observer = m_pObserver) {
        observer->onReceivedSubCPUEvent();
    }
    return true;
}

// Like onReceiveSubCPUEvent, it visits all six boards and merges their failures into one result,
// so one silent board does not keep the others from being updated.
unsigned int TavrinHUISystem::onUpdatePanelRequested()
{
    unsigned int result = 0;
    forSixBoards([&result](TavrinHUISubCPU& board) {
        if ((board.notifyUpdatePanel() & 0x80000000u) != 0) {
            result = kSystemFail;
        }
    });
    return result;
}

}  // namespace TAVRIN
