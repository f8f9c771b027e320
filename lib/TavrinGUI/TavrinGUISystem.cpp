/*
 * Runs the console's GUI from one hub: it turns flags, thread messages, panel events and shortcuts
 * into opened, closed or notified views. Other threads only set pending flags, which a timer turns
 * into handler calls. When the system reports ready, the hub builds the facades and model cores,
 * then what reads them: strip collection, key manager, observed items. Release runs the other way,
 * users before the tree. Views are found by searching layers from top to bottom, and that search
 * decides focus, key LEDs, bookmarks and the target of menu commands.
 */
#include "TavrinGUI/TavrinGUISystem.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <new>

#include "Expression/DelayTimeFrameExpression.h"
#include "FaderBank/faderbank_DCAChList.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "MMSExplorer/MMSExplorer.h"
#include "ModelFramework/ModelCore.h"
#include "TMS/SystemThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinFacadeListSource.h"
#include "TavrinCore/TavrinFacadeUserLevelRights.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "TavrinGUI/TavrinDebugConsoleWindow.h"
#include "TavrinGUI/TavrinExpressionTable.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinSceneFacade.h"
#include "TavrinGUI/ITavrinUDKeyManager.h"
#include "TavrinGUI/TavrinView.h"
#include "TavrinGUI/TavrinWarningMessageTable.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/dbgc_stdapi.h"
#include "fsw/fsw.h"
#include "UI/GUISystem/ViewCourse.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// The values are ModuleType numbers, one for each category index: index 6 starts at 8,
// MODULE_TYPE_FX, and index 13 at 3, MODULE_TYPE_EQ. 0x7FFFFFFF is MODULE_TYPE_NONE, so such a
// category starts with no remembered module. The constructor copies the table, and setLastModule
// changes only the copy.
const int kInitialLastModule[TavrinGUISystem::CATEGORY_NUM] = {
    0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 0, 8, 1, 0x7FFFFFFF, 2, 2, 0x7FFFFFFF, 2, 3, 2};

// Layers from top to bottom as the pop-up hiding walks them.
const char* const kLayerOrder[] = {"LayerLogin",   "LayerConfirmation", "LayerContextMenu",
                                   "LayerHelp",    "LayerLibrarySub",   "LayerLibrary",
                                   "LayerIncoming", "LayerService",     "LayerMain"};

// These two names decide which page is remembered for the Home key, which main page is hidden
// under a covering one, and which page may take encoder ticks while it holds the focus.
bool isHomeView(const QString& name)
{
    return name == QLatin1String("View_Overview") || name == QLatin1String("View_SelChView");
}

// Starts the map of a notification with its kind under "_NotificationType"; the callers add their
// own keys before they send it.
QMap<QString, QVariant> notificationOf(const char* type)
{
    QMap<QString, QVariant> information;
    information.insert(QStringLiteral("_NotificationType"), QString::fromLatin1(type));
    return information;
}

// The hub that a project save or load reaches from the device-control
// thread: its progress, its errors and the loader's pre-check. The threads
// end before the hub goes.
std::atomic<TavrinGUISystem*> g_projectHub{nullptr};

// The loader takes a plain function pointer, so the hub has to be reached through g_projectHub.
// With no hub registered the result is dropped.
void forwardPreCheck(const MMSFUNC::LoadPreCheckResult& result)
{
    if (TavrinGUISystem* hub = g_projectHub.load()) {
        (void)hub->notifyLoadPreCheckResult(result);
    }
}

// Has the same role for the progress of a save or load. Without a hub it returns 0, which carries
// no failure bit, so a missing GUI does not look like an error to the caller.
unsigned int forwardSaveLoadStatus(unsigned int type, unsigned int current, unsigned int total, const char* fileName,
                                   const char* message, bool finished, unsigned int result)
{
    // The pointer is loaded once into a local, so the null test and the call work on the same
    // value even if the destructor clears the global in between.
    TavrinGUISystem* hub = g_projectHub.load();
    return hub != nullptr ? hub->notifySaveLoadStatus(type, current, total, fileName, message, finished, result) : 0;
}

}  // namespace

// Sets up what does not need a model tree: application hooks, project notifiers, fonts, warnings,
// the copy buffer and the event flags. The model items stay null until onChangeMMSStatus sees the
// ready state, so the methods that use them have to cope with null.
TavrinGUISystem::TavrinGUISystem()
    : UIWidgets::GUISystem(m_modelCoreCollection, m_expressionCollection),
      m_productState(0),
      m_runMode(0),
      m_mmsState(0),
      m_systemThread(nullptr),
      m_eventTimerId(0),
      m_modelCores(m_modelCoreCollection),
      m_selectedChData(nullptr),
      m_delayFrameData(nullptr),
      m_udKeyManager(nullptr),
      m_ledTimerId(0),
      m_dcaTimerId(0),
      m_chStripCollection(nullptr),
      m_warningTable(nullptr),
      m_warningTimerId(0),
      m_focusView(nullptr),
      m_mmsExplorer(nullptr),
      m_mmsExplorerHasModels(false),
      m_captureEnabled(false)
{
    // The filter and the last-window signal need a QApplication. With a plain QCoreApplication, or
    // with none, the hub still works but gets neither shortcuts nor the shutdown in
    // onCloseLastWindow.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(application) != nullptr) {
            connect(qApp, &QGuiApplication::lastWindowClosed, this, &TavrinGUISystem::onCloseLastWindow);
            // Keys, wheel and mouse of the main window pass the shortcuts first.
            qApp->installEventFilter(this);
        }
    }
    // Registers the result type under its name, as Qt needs before it can queue a signal argument
    // of that type.
    qRegisterMetaType<MMSFUNC::LoadPreCheckResult>("MMSFUNC::LoadPreCheckResult");
    // The hub is published before the notifiers are installed, so a report that arrives at once
    // already finds it.
    g_projectHub.store(this);
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(&forwardPreCheck);
    TavrinFileListFacade::setSaveLoadStatusNotifier(&forwardSaveLoadStatus);

    (void)TavrinGUIHelper::installFontStyles();
    // The console window exists only when the product settings ask for it. It has no parent and is
    // therefore a window of its own.
    if (TavrinProductInfo::getInstance().useDebugConsole()) {
        // Deletes itself when closed; the guarded pointer forgets it then.
        m_debugConsoleWindow = new (std::nothrow) TavrinDebugConsoleWindow(nullptr);
        if (m_debugConsoleWindow != nullptr) {
            m_debugConsoleWindow->setAttribute(Qt::WA_DeleteOnClose);
            m_debugConsoleWindow->show();
        }
    }

    // The manager is given this table by pointer. The table therefore has to outlive the manager's
    // use of it, and the shutdown finalizes the manager before it deletes the table.
    m_warningTable = new (std::nothrow) WMSG::WarningMessageTableStatic();
    if (m_warningTable != nullptr) {
        unsigned int count = 0;
        // The call also fills count, so it has to come before initialize, which takes both.
        const WMSG::WarningMessage* rows = getWarningMessageTable(count);
        (void)m_warningTable->initialize("JPN", rows, count);
        (void)WMSG::WarningManager::getInstance()->initialize(m_warningTable);
        (void)WMSG::WarningManager::getInstance()->registCallback(this);
    }
    // The one copy buffer of the process lives as long as the hub, with the
    // banks, the show-file list and the rights of the facades.
    (void)TavrinCopyBuffer::initialize();
    // The facades behind the copy buffer are singletons that are only lent to it; the destructor
    // sets both pointers back to null after finalize.
    TavrinCopyBuffer::setListSource(&TavrinFacadeListSource::getInstance());
    TavrinCopyBuffer::setUserLevelRights(&TavrinFacadeUserLevelRights::getInstance());

    for (unsigned int i = 0; i < CATEGORY_NUM; ++i) {
        m_lastModule[i] = kInitialLastModule[i];
    }
    // The keys are fixed from here on: the bridge thread only sets flags.
    for (unsigned int n = 0; n < EVENT_GUI_NUM; ++n) {
        m_pendingEvents[n].store(false);
    }
    // Started last, when every flag exists. A flag set by another thread waits for about 30 ms at
    // most before its handler runs, as long as the event loop is free.
    m_eventTimerId = startTimer(30, Qt::CoarseTimer);
}

// Mostly repeats onCloseLastWindow, for a hub destroyed without it. After a normal shutdown the
// members tested or deleted here are already null, so nothing is released twice. The explorer and
// the keys go before the cores whose items they hold.
TavrinGUISystem::~TavrinGUISystem()
{
    // compare_exchange_strong writes the current value into its first argument when it fails, so
    // it needs a local copy of this. If another hub has registered itself since, the exchange
    // fails and that hub keeps its notifiers.
    TavrinGUISystem* self = this;
    if (g_projectHub.compare_exchange_strong(self, nullptr)) {
        MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(nullptr);
        TavrinFileListFacade::setSaveLoadStatusNotifier(nullptr);
    }
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
    (void)TavrinCopyBuffer::finalize();
    TavrinCopyBuffer::setListSource(nullptr);
    TavrinCopyBuffer::setUserLevelRights(nullptr);
    // The table is null once onCloseLastWindow has run, which also means that the callback has
    // been unregistered already.
    if (m_warningTable != nullptr) {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(this);
    }
    (void)WMSG::WarningManager::getInstance()->finalize();
    (void)FaderBank::DCAChList::getInstance().finalize();
    // Shutdown normally released these; a hub destroyed without it must not
    // leave observers or cores behind.
    (void)releaseObserved(m_selectedChData);
    (void)releaseObserved(m_delayFrameData);
    delete m_mmsExplorer;  // its rows hold the cores' items
    m_mmsExplorer = nullptr;
    delete m_udKeyManager;
    m_udKeyManager = nullptr;
    (void)m_modelCores.release();
    delete m_chStripCollection;
    delete m_warningTable;
    // The guarded pointer is null if the window has closed and deleted itself, and deleting null
    // does nothing.
    delete m_debugConsoleWindow.data();
}

// Replaces the explorer by an empty one. On failure the pointer ends up null, and the callers test
// for that instead of a result code. The flag is cleared too, since the new explorer holds no
// models yet.
void TavrinGUISystem::makeMMSExplorer()
{
    delete m_mmsExplorer;
    m_mmsExplorerHasModels = false;
    // Starts as a failure, so a constructor that returns before it reports a result counts as
    // failed.
    unsigned int made = 0x80000000u;
    m_mmsExplorer = new (std::nothrow) UI::MMSExplorer(&made);
    if (m_mmsExplorer != nullptr && (made & kFail) != 0) {
        delete m_mmsExplorer;
        m_mmsExplorer = nullptr;
    }
    if (m_mmsExplorer != nullptr) {
        // A developer's window: closing the editor's last window still ends
        // the program while it is open.
        m_mmsExplorer->setAttribute(Qt::WA_QuitOnClose, false);
    }
}

// Null when the product uses no console window, and again after the user has closed it.
TavrinDebugConsoleWindow* TavrinGUISystem::getDebugConsoleWindow() const
{
    return m_debugConsoleWindow.data();
}

// Can be called once: the stored thread marks the hub as initialized, and a second call returns
// kFail. It starts the system thread and fills the expression table, but builds no models; those
// wait for the ready state.
unsigned int TavrinGUISystem::initialize(TMS::SystemThread& systemThread, TMS::ThreadLogger* logger)
{
    if (m_systemThread != nullptr) {
        return kFail;
    }
    (void)m_facadeCollection.initialize("GUI", logger);
    m_systemThread = &systemThread;
    (void)systemThread.start(TMS::AbstractMessage::getNullDataMap());

    unsigned int rows = 0;
    const TavrinExpressionRow* table = getExpressionTable(rows);
    for (unsigned int i = 0; i < rows; ++i) {
        // Rows without an expression are skipped, since add takes a reference and the pointer is
        // dereferenced for it.
        if (table[i].expression != nullptr) {
            (void)m_expressionCollection.add(table[i].id, *table[i].expression);
        }
    }
    if (TavrinProductInfo::getInstance().useMMSExplorer()) {
        makeMMSExplorer();  // shown once the tree is ready
    }
    return 0;
}

// ---- events

unsigned int TavrinGUISystem::triggerEventFlag(unsigned int eventNumber)
{
    // Uses find and never operator[], which could insert a key while the GUI thread walks the map.
    // An unknown number returns kFail and changes nothing.
    auto it = m_pendingEvents.find(eventNumber);
    if (it == m_pendingEvents.end()) {
        return kFail;
    }
    // The release store pairs with the exchange in timerEvent, so what the caller wrote before it
    // raised the flag is visible to the handler. Two triggers before the next tick merge into one
    // call.
    it->second.store(true, std::memory_order_release);
    return 0;
}

// Called from timerEvent for each flag it finds set. The results of the handlers are dropped and 0
// is returned even for an unknown number, so one failing handler does not keep the others from
// running.
unsigned int TavrinGUISystem::onReceiveEvent(unsigned int eventNumber)
{
    switch (eventNumber) {
    case EVENT_MMS_PARAM:
        (void)onChangeMMSParam();
        break;
    case EVENT_RECALLED:
        (void)onRecalled();
        break;
    case EVENT_SCENE_LIST:
        (void)onSceneListChanged();
        break;
    case EVENT_LIBRARY_LIST:
        (void)onLibraryListChanged();
        break;
    case EVENT_FILE_LIST:
        (void)onFileListChanged();
        break;
    case EVENT_PROJECT:
        (void)onProjectChanged();
        break;
    case EVENT_MEMORY_INITIALIZED:
        (void)onMemoryInitialized();
        break;
    case EVENT_IP_ADDRESS:
        (void)onIPAddressChanged();
        break;
    default:
        // Numbers from EVENT_LOCAL_FIRST upwards go to the handler for local events; a smaller
        // number that has no case above is a programming error and stops in the debugger.
        if (eventNumber >= EVENT_LOCAL_FIRST) {
            (void)onReceiveLocalEvent(eventNumber);
        } else {
            dbgPrintf("[E] TavrinGUISystem::onReceiveEvent - unknown event ID = %d\n", static_cast<int>(eventNumber));
            J_DBGBRK();
        }
        break;
    }
    return 0;
}

// Sends one named event to one view on one layer, under the key "_View_Event". A reply that
// concerns two pages needs two calls, as onReceiveMessage shows.
unsigned int TavrinGUISystem::postMessageEvent(const char* event, const char* layer, const char* view)
{
    QMap<QString, QVariant> information;
    information.insert(QStringLiteral("_View_Event"), QString::fromLatin1(event));
    return sendNotificationEvent(information, QString::fromLatin1(layer), QString::fromLatin1(view), true);
}

// The update accessors' reports become notifications of the firmware
// update view: "_TargetKind" is the target's number, "_NoticeType" 0
// progress, 1 status, 2 abort permission, 3 error.
unsigned int TavrinGUISystem::postUpdateNotice(const TMS::AbstractMessage& message)
{
    // Both texts are needed below, where strcmp must not be given null, so a message without
    // either is refused.
    const char* command = message.data("CommandName").toString();
    const char* target = message.data("Target").toString();
    if (command == nullptr || target == nullptr) {
        return kFail;
    }
    static const char* const kNotices[] = {"Progress", "Status", "Enable", "Error"};
    // The position in kNotices is the number that is sent: "Enable" is at index 2 and gives
    // "_NoticeType" 2. The order of the array is therefore part of the contract with the view.
    int notice = -1;
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(command, kNotices[i]) == 0) {
            notice = i;
        }
    }
    // The target's number is likewise its index in kTargetNames, which needs an entry for every
    // value below UPDATE_TARGET_UNKNOWN.
    int kind = -1;
    for (int i = 0; i < static_cast<int>(UPDATE_TARGET_UNKNOWN); ++i) {
        if (std::strcmp(target, TavrinUpdateAccessor::kTargetNames[i]) == 0) {
            kind = i;
        }
    }
    if (notice < 0 || kind < 0) {
        return kFail;
    }
    QMap<QString, QVariant> information;
    information.insert(QStringLiteral("_TargetKind"), kind);
    information.insert(QStringLiteral("_NoticeType"), notice);
    const char* type = message.data("Type").toString();
    if (type != nullptr) {
        information.insert(QStringLiteral("_Type"), QString::fromUtf8(type));
    }
    const JVariant reason = message.data("Reason");
    // A reason may be a text or a number. A string is passed on as text; anything else, or a
    // string without text, goes as an integer. Without a valid reason the key is left out, so the
    // view can tell "none" from 0.
    if (reason.isValid()) {
        const char* text = reason.getType() == JVariant::TYPE_STRING ? reason.toString() : nullptr;
        information.insert(QStringLiteral("_Reason"),
                           text != nullptr ? QVariant(QString::fromUtf8(text)) : QVariant(reason.toInt32()));
    }
    return sendNotificationEvent(information, QStringLiteral("LayerDiag"), QStringLiteral("View_UpdateFirmwares"),
                                 true);
}

// Firmware update messages are sorted out first by their own id. Of the rest only id 0 is handled,
// and there the command name and its target choose which pages are told; unknown combinations are
// ignored.
void TavrinGUISystem::onReceiveMessage(TMS::AbstractMessage message)
{
    if (message.messageId() == TavrinUpdateAccessor::kGuiMessageId) {
        (void)postUpdateNotice(message);
        return;
    }
    if (message.messageId() != 0) {
        return;
    }
    const char* command = message.data("CommandName").toString();
    if (command == nullptr) {
        return;
    }
    const QString name = QString::fromUtf8(command);
    const char* targetText = message.data("Target").toString();
    const QString target = targetText != nullptr ? QString::fromUtf8(targetText) : QString();
    if (name == QLatin1String("Re:Initialize")) {
        // A reset of everything informs both the confirmation page and the diagnosis page below
        // it; the two narrower resets inform the confirmation page only.
        if (target == QLatin1String("All")) {
            (void)postMessageEvent("InitializeAllMemories", "LayerDiagUpper", "View_ConfirmInitializeMemory");
            (void)postMessageEvent("InitializeAllMemories", "LayerDiag", "View_Diag");
        } else if (target == QLatin1String("Current")) {
            (void)postMessageEvent("InitializeCurrentMemories", "LayerDiagUpper", "View_ConfirmInitializeMemory");
        } else if (target == QLatin1String("HL12-R")) {
            (void)postMessageEvent("InitializeSlot", "LayerDiagUpper", "View_ConfirmInitializeMemory");
        }
    } else if (name == QLatin1String("Re:Backup")) {
        const char* reason = message.data("Reason").toString();
        // The null test has to stand before the comparison, since a message need not carry a
        // reason.
        if (target == QLatin1String("System") && reason != nullptr && QLatin1String(reason) == QLatin1String("FaderCalib")) {
            (void)postMessageEvent("BackupFaderCalib", "LayerDiag", "View_Maintenance");
            (void)postMessageEvent("BackupFaderCalib", "LayerDiag", "View_Diag");
        }
    }
}

// Reads the changed parameters from the bridge thread and compares each with the value kept here,
// so a repeated report of the same state does not start the work again.
void TavrinGUISystem::onChangeSystemInfo()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    if (bridge == nullptr || bridge->isNull()) {
        return;
    }
    JVariant value;
    if (bridge->isSysParamChanged("MMSState", 0, true) && bridge->getSysParam(value, "MMSState", 0) == 0) {
        const unsigned int state = value.toUInt32();
        // Without this comparison a second report of the ready state would build the facades and
        // the cores again.
        if (state != m_mmsState) {
            m_mmsState = state;
            (void)onChangeMMSStatus(static_cast<MMSSTAT>(state));
        }
    }
    // Both questions are asked before they are combined. Written inside the condition, the second
    // would be skipped whenever the first is true.
    const bool productChanged = bridge->isSysParamChanged("ProductState", 0, true);
    const bool runModeChanged = bridge->isSysParamChanged("RunMode", 0, true);
    if (productChanged || runModeChanged) {
        JVariant product, runMode;
        if (bridge->getSysParam(product, "ProductState", 0) == 0 && bridge->getSysParam(runMode, "RunMode", 0) == 0) {
            const unsigned int p = product.toUInt32();
            const unsigned int r = runMode.toUInt32();
            // The pair is stored even if no transition follows, so a later report is compared with
            // the last one seen.
            if (p != m_productState || r != m_runMode) {
                m_productState = p;
                m_runMode = r;
                // Views change only in product state 1. The GUI mode is the run mode plus one: run
                // mode 0 gives mode 1 and run mode 3 gives mode 4, and larger values are ignored.
                if (p == 1 && r <= 3) {
                    (void)transitionViews(static_cast<GUIMode>(r + 1));
                }
            }
        }
    }
    if (bridge->isSysParamChanged("DebugState", 0, true)) {
        JVariant debug;
        if (bridge->getSysParam(debug, "DebugState", 0) == 0) {
            const bool capture = debug.toUInt32() != 0;
            // The message appears only when the setting flips. The member starts as false, so a
            // first report of 0 shows nothing. The views are refreshed in either case.
            if (capture != m_captureEnabled) {
                m_captureEnabled = capture;
                (void)WMSG::requestWarningMessage(capture ? "WMID_CAPTURE_ENABLED" : "WMID_CAPTURE_DISABLED");
            }
        }
        (void)sendRefreshViewEvent(QString(), true);
    }
}

// Brings up or takes down what depends on the model tree. In the ready state the cores have to
// come first, because every later step reads from them; on release the users go first. Other
// states change nothing.
unsigned int TavrinGUISystem::onChangeMMSStatus(MMSSTAT state)
{
    switch (state) {
    case MMSSTAT_READY: {
        // If the build fails, the remaining steps are skipped, so no timer or key manager starts
        // without a tree. The caller still gets 0.
        if ((buildModelCore() & kFail) != 0) {
            return 0;
        }
        if (m_mmsExplorer != nullptr) {
            m_mmsExplorer->show();
        }
        (void)setHomeLED(true);
        m_chStripCollection = createChStripCollection();
        if (m_chStripCollection != nullptr) {
            (void)m_chStripCollection->setModelDataCollection(modelDataCollection());
        }
        // The first tree binds the list; a tree built again rebinds it.
        if (FaderBank::DCAChList::getInstance().setModelDataCollection(modelDataCollection()) != 0) {
            (void)FaderBank::DCAChList::getInstance().treeBuilt();
        }
        // The timer id doubles as a mark that the timer runs, so a tree that becomes ready again
        // does not start a second one.
        if (m_dcaTimerId == 0) {
            m_dcaTimerId = startTimer(200, Qt::CoarseTimer);
        }
        (void)sendOpenViewEvent(QStringLiteral("View_SystemMessage"), QMap<QString, QVariant>(), true);
        if (m_warningTimerId == 0) {
            m_warningTimerId = startTimer(100, Qt::CoarseTimer);
        }
        if (ModelFramework::IModelDataCollection* collection = modelDataCollection()) {
            // The manager is made anew for each tree, since the release deletes it. If no creator
            // has been registered it stays null, and the user-defined keys then do nothing.
            if (m_udKeyManager == nullptr && ITavrinUDKeyManager::creator() != nullptr) {
                m_udKeyManager = ITavrinUDKeyManager::creator()(*collection);
            }
            (void)TavrinSceneFacade::getInstance()->initialize(*collection);
            // The two items are looked up only while their pointers are null. If a lookup fails,
            // the pointer stays null and the next ready state tries again.
            if (m_selectedChData == nullptr) {
                (void)observeAddress(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), m_selectedChData);
            }
            if (m_delayFrameData == nullptr) {
                (void)observeAddress(QStringLiteral("/ConsoleSetup/Preference:0/Delay:0/Frame:0"), m_delayFrameData);
            }
            (void)updateFrameRate();
        }
        break;
    }
    case MMSSTAT_RELEASING:
        if (m_mmsExplorer != nullptr) {
            (void)m_mmsExplorer->close();
        }
        // The keys hold parameters of the tree that goes now.
        delete m_udKeyManager;
        // Setting it to null lets the next ready state make a new manager, and makes key presses
        // in the meantime harmless.
        m_udKeyManager = nullptr;
        (void)FaderBank::DCAChList::getInstance().treeReleased();
        (void)releaseModelCore();
        break;
    default:
        break;
    }
    return 0;
}

// Refreshes the views before it sends the notification, so a page that reacts to "_Recalled" finds
// the DCA list and the keys already updated.
unsigned int TavrinGUISystem::onRecalled()
{
    (void)refreshViews();
    const unsigned int result = propagateRecalled();
    if (m_mmsExplorer != nullptr) {
        (void)m_mmsExplorer->refresh();
    }
    return result;
}

// Names neither a layer nor a view, unlike the notifications that are meant for one page.
unsigned int TavrinGUISystem::propagateRecalled()
{
    (void)sendNotificationEvent(notificationOf("_Recalled"), QString(), QString(), true);
    return 0;
}

unsigned int TavrinGUISystem::propagateProjectChanged()
{
    (void)sendNotificationEvent(notificationOf("_ProjectChanged"), QString(), QString(), true);
    return 0;
}

// In normal operation, run mode 0, a new project leads back to a home page: home key mode 3 opens
// the selected-channel page, any other mode the overview. The service modes keep their page and
// are only refreshed.
unsigned int TavrinGUISystem::onProjectChanged()
{
    if (m_runMode == 0) {
        const unsigned int mode = getModelValue(QStringLiteral("/StaticSetup/Preference:0/HomeKey:0/Mode:0")).toUInt32();
        (void)sendOpenViewEvent(mode == 3 ? QStringLiteral("View_SelChView") : QStringLiteral("View_Overview"),
                                QMap<QString, QVariant>(), true);
    }
    (void)refreshViews();
    const unsigned int result = propagateProjectChanged();
    if (m_mmsExplorer != nullptr) {
        (void)m_mmsExplorer->refresh();
    }
    return result;
}

// The facade re-reads its scenes before the list page is asked to refresh; in the other order the
// page could still draw the old list.
unsigned int TavrinGUISystem::onSceneListChanged()
{
    (void)TavrinSceneFacade::getInstance()->onRefresh();
    (void)sendRefreshViewEvent(QStringLiteral("View_ServiceScene"), false);
    return 0;
}

unsigned int TavrinGUISystem::onLibraryListChanged()
{
    (void)sendRefreshViewEvent(QStringLiteral("View_ServiceLibrary"), false);
    return 0;
}

unsigned int TavrinGUISystem::onFileListChanged()
{
    (void)sendRefreshViewEvent(QStringLiteral("View_SettingSaveLoad"), false);
    return 0;
}

unsigned int TavrinGUISystem::onIPAddressChanged()
{
    (void)sendRefreshViewEvent(QStringLiteral("View_SettingNetwork"), false);
    return 0;
}

// Called by the warning manager for its messages. Passes a warning on to the "Sync" thread if its
// table row has the forward mark. The editor application forwards nothing, and without that thread
// the message is dropped.
unsigned int TavrinGUISystem::onSetMessage(const char* id, unsigned int, unsigned int, const char* message)
{
    if (TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR ||
        m_warningTable == nullptr || id == nullptr) {
        return 0;
    }
    const WMSG::WarningMessage* row = m_warningTable->find(id);
    if (row == nullptr || !row->forward) {
        return 0;
    }
    TMS::AbstractMessage forward;
    (void)forward.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)forward.addData("CommandName", "SendWarningMessage");
    (void)forward.addData("Id", id);
    (void)forward.addData("Message", message != nullptr ? message : "");
    if (TMS::AbstractThread* sync = TMS::getThreadByName("Sync")) {
        (void)sync->sendMessage(forward);
    }
    return 0;
}

// The regular shutdown. Timers stop before the objects they serve go, and the holders of core
// items go before the cores. Each pointer is set to null after its release, because the destructor
// runs through the same members again.
void TavrinGUISystem::onCloseLastWindow()
{
    (void)finalize();
    if (m_eventTimerId != 0) {
        killTimer(m_eventTimerId);
        m_eventTimerId = 0;
    }
    if (m_dcaTimerId != 0) {
        killTimer(m_dcaTimerId);
        m_dcaTimerId = 0;
    }
    delete m_chStripCollection;
    m_chStripCollection = nullptr;
    // The explorer's rows hold the cores' items: it goes before them.
    delete m_mmsExplorer;
    m_mmsExplorer = nullptr;
    delete m_udKeyManager;
    m_udKeyManager = nullptr;
    (void)releaseModelCore();
    // The system thread is released after the models. It was handed in by reference at initialize,
    // so it is not deleted here.
    if (m_systemThread != nullptr) {
        (void)m_systemThread->release();
    }
    if (m_warningTable != nullptr) {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(this);
        (void)WMSG::WarningManager::getInstance()->finalize();
    }
    delete m_warningTable;
    m_warningTable = nullptr;
    (void)releaseObserved(m_selectedChData);
    (void)releaseObserved(m_delayFrameData);
    (void)TavrinSceneFacade::getInstance()->finalize();
    if (m_debugConsoleWindow != nullptr) {
        // The member is cleared first and delete-on-close is switched off. Otherwise close would
        // delete the window and the delete below would be a second one.
        TavrinDebugConsoleWindow* window = m_debugConsoleWindow;
        m_debugConsoleWindow = nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        (void)window->close();
        delete window;
    }
}

// ---- model cores and parameter access

unsigned int TavrinGUISystem::buildModelCore()
{
    // The facades come first, because the model cores are built on top of them. If they fail, no
    // core is built and the failure is returned as it is.
    const unsigned int built = m_facadeCollection.buildFacade(true, 2, kGUISubscriber, false);
    if ((built & kFail) != 0) {
        return built;
    }
    // An explorer that was given models still has rows for the items of the earlier cores, so it
    // is replaced before new cores are added. One that was never filled is used as it is.
    if (m_mmsExplorer != nullptr && m_mmsExplorerHasModels) {
        makeMMSExplorer();
    }
    // The function is handed to the build to receive the cores one at a time, and each goes to the
    // explorer. The flag set there is what makes the next build replace the explorer.
    const unsigned int result = m_modelCores.build(kGUISubscriber, [this](ModelFramework::ModelCore& core) {
        if (m_mmsExplorer != nullptr) {
            (void)m_mmsExplorer->addModel(&core);
            m_mmsExplorerHasModels = true;
        }
    });
    (void)sendRefreshViewEvent(QString(), true);
    return result;
}

// Undoes buildModelCore in reverse order, cores before facades, and then refreshes the views so
// that they stop showing values of the old tree.
unsigned int TavrinGUISystem::releaseModelCore()
{
    (void)m_modelCores.release();
    (void)m_facadeCollection.releaseFacade();
    (void)sendRefreshViewEvent(QString(), true);
    return 0;
}

unsigned int TavrinGUISystem::onChangeMMSParam()
{
    return m_modelCores.notifyAll();
}

// Looks the item up and registers the hub as its observer. The caller's pointer is written only if
// an item was found, and from then on holds a reference that releaseObserved has to give back.
unsigned int TavrinGUISystem::observeAddress(const QString& address, ModelFramework::IModelData*& data)
{
    ModelFramework::IModelDataCollection* collection = modelDataCollection();
    if (collection == nullptr) {
        return kFail;
    }
    // The byte array has to live until the lookup returns, since only a pointer into it and its
    // length are passed.
    const QByteArray text = address.toUtf8();
    ModelFramework::IModelData* found = nullptr;
    const unsigned int result = collection->getModelData(found, text.constData(), static_cast<size_t>(text.size()));
    if (found != nullptr) {
        (void)found->registerObserver(*this);
        data = found;
    }
    return result;
}

// Unregisters before it releases, as the item may be gone afterwards. The pointer is set to null,
// so a second call, as from the destructor after a normal shutdown, does nothing.
unsigned int TavrinGUISystem::releaseObserved(ModelFramework::IModelData*& data)
{
    if (data != nullptr) {
        (void)data->unregisterObserver(*this);
        (void)data->release();
        data = nullptr;
    }
    return 0;
}

// Reads one value by address. Without a tree or for an unknown address it returns an invalid
// JVariant, which incDecSelectedCh tests for before it writes anything back.
JVariant TavrinGUISystem::getModelValue(const QString& address) const
{
    ModelFramework::IModelDataCollection* collection = modelDataCollection();
    if (collection == nullptr) {
        return JVariant();
    }
    const QByteArray text = address.toUtf8();
    ModelFramework::IModelData* data = nullptr;
    if (collection->getModelData(data, text.constData(), static_cast<size_t>(text.size())) != 0 || data == nullptr) {
        return JVariant();
    }
    // The value is taken before the item is released, because the item must not be used after
    // that.
    JVariant value = data->value(false, nullptr, nullptr);
    (void)data->release();
    return value;
}

// Unlike getModelValue it reports a missing tree or address as kFail; otherwise the result is that
// of the write itself.
unsigned int TavrinGUISystem::setModelValue(const QString& address, const JVariant& value)
{
    ModelFramework::IModelDataCollection* collection = modelDataCollection();
    if (collection == nullptr) {
        return kFail;
    }
    const QByteArray text = address.toUtf8();
    ModelFramework::IModelData* data = nullptr;
    if (collection->getModelData(data, text.constData(), static_cast<size_t>(text.size())) != 0 || data == nullptr) {
        return kFail;
    }
    const unsigned int result = data->setValue(value, 0);
    (void)data->release();
    return result;
}

// Writes through an address object instead of a model item, with the user level restriction
// switched off. logInAccount needs this, as it changes the current user itself. Ordinary writes
// belong in setModelValue.
unsigned int TavrinGUISystem::setModelValuePrivilege(unsigned int fieldIndex, const char* root, const char* address,
                                                     const JVariant& value)
{
    // The write's own result, so that a caller sees a refused or failed write.
    MMSFUNC::FieldCollectionForZQ fields;
    // The address object is given a pointer to fields, so fields has to be declared first and live
    // longer.
    MMSFUNC::MMSAddress at(&fields, fieldIndex, root, address);
    (void)at.ignoreUserLevelRestriction();
    return at.setValue(value, 0, 1, 0, 0);
}

unsigned int TavrinGUISystem::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    // The two observed items are told apart by their identity, not by their address text. A null
    // member never matches, since data is a reference to a real object.
    if (&data == m_selectedChData) {
        (void)updateLED();
        (void)updateFxEDITLED();
    } else if (&data == m_delayFrameData) {
        (void)updateFrameRate();
    }
    return 0;
}

unsigned int TavrinGUISystem::updateLED()
{
    // Updating at once makes a pending delayed update needless, so its timer is stopped. This also
    // makes that timer a single shot, as its own tick ends up here.
    if (m_ledTimerId != 0) {
        killTimer(m_ledTimerId);
        m_ledTimerId = 0;
    }
    // isLibraryAvailable fills this map for the library page; here only the answer counts and the
    // map is thrown away.
    QMap<QString, QVariant> options;
    (void)setLibraryLED(isLibraryAvailable(options));
    (void)setMenuLED(isContextMenuAvailable());
    return updateFxEDITLED();
}

// At most one of the two keys is lit: status 1 lights key 0, status 2 lights key 1, and status 0
// leaves both dark.
unsigned int TavrinGUISystem::updateFxEDITLED()
{
    const unsigned int status = getFxEDITStatus();
    (void)setFxEDITLED(0, status == 1);
    (void)setFxEDITLED(1, status == 2);
    return 0;
}

unsigned int TavrinGUISystem::updateFrameRate()
{
    // Before the tree is ready there is no item to read, and the frame rate set last stays in
    // force.
    if (m_delayFrameData == nullptr) {
        return kFail;
    }
    (void)Expression::DelayTimeFrameExpression::setFrameRateType(m_delayFrameData->value(false, nullptr, nullptr));
    return 0;
}

// Returns kFail while there is no key manager, that is before the tree is ready, after its
// release, or without a registered creator.
unsigned int TavrinGUISystem::UDKeyRefreshAllKeys()
{
    return m_udKeyManager != nullptr ? m_udKeyManager->refreshAllKeys() : kFail;
}

// ---- views on layers

namespace {

// Puts "Layer" in front of each name, so "Help" becomes "LayerHelp". The order given is the order
// of the search, topmost layer first.
QStringList layers(std::initializer_list<const char*> shortNames)
{
    QStringList names;
    for (const char* name : shortNames) {
        names << QStringLiteral("Layer") + QLatin1String(name);
    }
    return names;
}

}  // namespace

QWidget* TavrinGUISystem::getFocusedWidget() const
{
    return QApplication::focusWidget();
}

// Null in three cases: the name is not registered, its view does not exist at the moment, or the
// view is not a TavrinView. Callers treat the three alike.
TavrinView* TavrinGUISystem::tavrinViewOf(const QString& viewName) const
{
    UIWidgets::ViewHolder* holder = viewHolder(viewName);
    return holder != nullptr ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
}

// The return value says whether the layer shows a registered view at all. If its holder has no
// view object, the answer is still true but the name is empty, and the list search relies on this
// difference.
bool TavrinGUISystem::findCurrentView(const QString& layerName, QString& out) const
{
    const QString name = viewLayer(layerName).currentViewName();
    UIWidgets::ViewHolder* holder = viewHolder(name);
    if (holder == nullptr) {
        return false;
    }
    out = holder->view() != nullptr ? name : QString();
    return true;
}

// Works as findCurrentView does, but the name is also empty when the view is of another class.
// Such a view still occupies its layer.
bool TavrinGUISystem::findCurrentTavrinView(const QString& layerName, QString& out) const
{
    const QString name = viewLayer(layerName).currentViewName();
    UIWidgets::ViewHolder* holder = viewHolder(name);
    if (holder == nullptr) {
        return false;
    }
    out = qobject_cast<TavrinView*>(holder->view()) != nullptr ? name : QString();
    return true;
}

bool TavrinGUISystem::findCurrentViewFromLayerList(const QStringList& layerNames, QString& out) const
{
    // The topmost layer that shows a registered view decides alone.
    for (const QString& name : layerNames) {
        QString found;
        if (findCurrentView(name, found)) {
            out = found;
            return !out.isEmpty();
        }
    }
    return false;
}

// The first occupied layer ends the search. If the help layer shows a view that is not a
// TavrinView, the result is false with an empty name, even if the main layer below has a usable
// page. If no layer is occupied, out keeps its old content.
bool TavrinGUISystem::findCurrentTavrinViewFromLayerList(const QStringList& layerNames, QString& out) const
{
    for (const QString& name : layerNames) {
        QString found;
        if (findCurrentTavrinView(name, found)) {
            out = found;
            return !out.isEmpty();
        }
    }
    return false;
}

// Includes the context menu layer, so an open menu is itself the current page for a bookmark, in
// contrast to findCurrentContextView.
bool TavrinGUISystem::findCurrentBookmarkView(QString& out) const
{
    return findCurrentTavrinViewFromLayerList(layers({"Login", "Confirmation", "ContextMenu", "Help", "LibrarySub",
                                                      "Library", "Incoming", "Service", "ChView", "Main"}),
                                              out);
}

// Leaves out the context menu layer on purpose of its use: the menu's commands, the focus and the
// Shift key are meant for the page below an open menu.
bool TavrinGUISystem::findCurrentContextView(QString& out) const
{
    return findCurrentTavrinViewFromLayerList(
        layers({"Login", "Confirmation", "Help", "LibrarySub", "Library", "Incoming", "Service", "ChView", "Main"}),
        out);
}

bool TavrinGUISystem::findCurrentFocusView(QString& out) const
{
    return findCurrentContextView(out);
}

bool TavrinGUISystem::findActiveView(QString& out) const
{
    return findCurrentContextView(out);
}

// Looks only at the channel view and main layers, so a help or library page on top does not become
// the page that the FX key returns to.
bool TavrinGUISystem::findPreviousFxEDITView(QString& out) const
{
    return findCurrentTavrinViewFromLayerList(layers({"ChView", "Main"}), out);
}

bool TavrinGUISystem::findCurrentLibraryView(QString& out) const
{
    // A login, confirmation or help page on top blocks the library. The library and service layers
    // are not searched, so the answer is the page the library works for even while it is open.
    QString modal;
    if (findCurrentTavrinViewFromLayerList(layers({"Login", "Confirmation", "Help"}), modal)) {
        out.clear();
        return false;
    }
    return findCurrentTavrinViewFromLayerList(layers({"ChView", "Main"}), out);
}

// Leaves out the main layer, so kFail means that no usable page lies above it; out is then empty.
unsigned int TavrinGUISystem::currentTopViewName(QString& out) const
{
    if (findCurrentTavrinViewFromLayerList(layers({"Login", "Confirmation", "ContextMenu", "Help", "LibrarySub",
                                                   "Library", "Incoming", "Service", "ChView"}),
                                           out) &&
        !out.isEmpty()) {
        return 0;
    }
    out.clear();
    return kFail;
}

// The name only serves to find the holder and its layer, since the close request is addressed to
// the layer. An empty or unknown name and a holder that cannot close now return kFail.
unsigned int TavrinGUISystem::closeViewByName(const QString& viewName)
{
    UIWidgets::ViewHolder* holder = viewName.isEmpty() ? nullptr : viewHolder(viewName);
    if (holder == nullptr || !holder->canClose()) {
        return kFail;
    }
    (void)sendCloseViewEvent(holder->viewInfo().getLayerName(), QString(), true);
    return 0;
}

unsigned int TavrinGUISystem::closeTavrinViewByName(const QString& viewName)
{
    UIWidgets::ViewHolder* holder = viewName.isEmpty() ? nullptr : viewHolder(viewName);
    if (holder == nullptr || !holder->canClose()) {
        return kFail;
    }
    TavrinView* view = qobject_cast<TavrinView*>(holder->view());
    // Adds the page's own consent to the holder's: a page that is not closable stays open, and so
    // does a view of another class.
    if (view == nullptr || !view->isClosable()) {
        return kFail;
    }
    (void)sendCloseViewEvent(holder->viewInfo().getLayerName(), QString(), true);
    return 0;
}

// Closes one page, the topmost, and never looks below a login or confirmation page: if that page
// refuses, the refusal is the result. The context menu is searched with the plain finder, so its
// view need not be a TavrinView. With nothing to close the result is 0.
unsigned int TavrinGUISystem::closeCurrentTopView()
{
    QString name;
    if (findCurrentTavrinViewFromLayerList(layers({"Login", "Confirmation"}), name)) {
        return closeTavrinViewByName(name);
    }
    if (findCurrentViewFromLayerList(layers({"ContextMenu"}), name)) {
        return closeViewByName(name);
    }
    if (findCurrentTavrinViewFromLayerList(
            layers({"Help", "LibrarySub", "Library", "Incoming", "Service", "ChView"}), name)) {
        return closeTavrinViewByName(name);
    }
    return 0;
}

unsigned int TavrinGUISystem::makeBookmark(QString& out, const QString& viewName,
                                           const QMap<QString, QVariant>& options) const
{
    // An empty name stands for the page shown now; invokeFxEDIT names its page instead, because
    // the one it wants need not be on top.
    QString name = viewName;
    if (name.isEmpty() && (!findCurrentBookmarkView(name) || name.isEmpty())) {
        return kFail;
    }
    TavrinView* view = tavrinViewOf(name);
    if (view == nullptr || !view->isBookmarkable()) {
        return kFail;
    }
    QString title;
    (void)view->getBookmarkTitle(title);
    // The page adds its own options to a copy of the caller's, so the caller's map stays
    // unchanged. The encoder may still refuse the texts, and its result is returned.
    QMap<QString, QVariant> copy = options;
    (void)view->getBookmarkOptions(copy);
    return TavrinGUIHelper::encodeBookmarkInfo(out, title, name, copy);
}

// The DCA list and the user-defined keys are brought up to date before the views refresh, so the
// pages redraw from current data. The focus comes last, once the views have been asked to refresh.
unsigned int TavrinGUISystem::refreshViews()
{
    dbgPrintf("*** TavrinGUISystem::refreshViews\n");
    (void)FaderBank::DCAChList::getInstance().requestUpdate();
    (void)FaderBank::DCAChList::getInstance().update();
    (void)UDKeyRefreshAllKeys();
    (void)sendRefreshViewEvent(QString(), false);
    (void)updateFocus();
    return 0;
}

TavrinView* TavrinGUISystem::findAncestorView(QWidget* widget) const
{
    if (widget == nullptr) {
        return nullptr;
    }
    // Starts at the parent, so a TavrinView passed in yields the view around it and not itself.
    // The walk ends at the first parent that is not a widget.
    for (QObject* parent = widget->parent(); parent != nullptr && parent->isWidgetType(); parent = parent->parent()) {
        if (TavrinView* view = qobject_cast<TavrinView*>(parent)) {
            return view;
        }
    }
    return nullptr;
}

TavrinView* TavrinGUISystem::getFocusedView() const
{
    return m_focusView.data();
}

// Moves the keyboard focus to the topmost page. The page that loses it remembers the widget by
// object name, and the new page gets its remembered widget back, or its default focus if it has
// none.
unsigned int TavrinGUISystem::updateFocus()
{
    QString name;
    if (!findCurrentFocusView(name)) {
        return kFail;
    }
    TavrinView* view = tavrinViewOf(name);
    if (view == nullptr) {
        return kFail;
    }
    // As long as the page is the same, the focus stays where the user has put it. Several handlers
    // call this often, so without the test they would keep resetting it.
    if (view == m_focusView) {
        return 0;
    }
    m_focusView = view;
    if (QWidget* focused = getFocusedWidget()) {
        // The name is stored with the page that contains the widget, which need not be the page
        // that m_focusView named before.
        if (TavrinView* holder = findAncestorView(focused)) {
            (void)holder->viewInfo().setLastFocusedWidgetName(focused->objectName());
        }
        if (QWidget* window = focused->window()) {
            window->clearFocus();
        }
        focused->clearFocus();
    }
    const QString last = view->viewInfo().getLastFocusedWidgetName();
    // The widget is searched anew by name, since the page may have been rebuilt in the meantime;
    // if it is gone, the default focus applies.
    QWidget* target = last.isEmpty() ? nullptr : view->findChild<QWidget*>(last);
    const unsigned int result = target != nullptr ? view->updateFocus(*target) : view->setDefaultFocus();
    if (result == kFail) {
        // Forgetting the page lets the next call try again; otherwise the test above would take
        // the failed attempt as done.
        m_focusView = nullptr;
        return kFail;
    }
    return 0;
}

// ---- Home, Menu, Library and Shift keys

namespace {

const char* const kOverview = "View_Overview";
const char* const kSelCh = "View_SelChView";

// Outcomes of the Home key table.
enum HomeTarget { HT_NONE, HT_OVERVIEW, HT_SELCH, HT_LAST_HOME, HT_OVERVIEW_IF_1, HT_OVERVIEW_IF_0 };

// One cell pair of the Home key table. homeKeyTarget picks the table by the page shown, the row by
// the mode and the member by whether a page above was closed.
struct HomeRow {
    HomeTarget closed;     // something above the main layer was closed
    HomeTarget notClosed;  // nothing was
};

// By mode 0..6, then 7 for every mode above; one table per shown view.
const HomeRow kHomeFromOverview[8] = {
    {HT_OVERVIEW_IF_1, HT_OVERVIEW}, {HT_OVERVIEW_IF_0, HT_OVERVIEW}, {HT_NONE, HT_OVERVIEW},
    {HT_SELCH, HT_SELCH},            {HT_NONE, HT_SELCH},             {HT_NONE, HT_SELCH},
    {HT_NONE, HT_OVERVIEW},          {HT_OVERVIEW_IF_1, HT_NONE},
};
// On the selected-channel page mode 3 stays put, since that page is its home, and so does the row
// for unknown modes. The other modes go to the overview, except that modes 4 to 6 stay if a page
// above was closed first.
const HomeRow kHomeFromSelCh[8] = {
    {HT_OVERVIEW, HT_OVERVIEW}, {HT_OVERVIEW, HT_OVERVIEW}, {HT_OVERVIEW, HT_OVERVIEW}, {HT_NONE, HT_NONE},
    {HT_NONE, HT_OVERVIEW},     {HT_NONE, HT_OVERVIEW},     {HT_NONE, HT_OVERVIEW},     {HT_NONE, HT_NONE},
};
// Modes 4 to 6 return to the home page shown last, from whichever other page; mode 3 has the
// selected-channel page as its fixed target, the remaining rows the overview.
const HomeRow kHomeFromOther[8] = {
    {HT_OVERVIEW, HT_OVERVIEW},   {HT_OVERVIEW, HT_OVERVIEW},   {HT_OVERVIEW, HT_OVERVIEW},
    {HT_SELCH, HT_SELCH},         {HT_LAST_HOME, HT_LAST_HOME}, {HT_LAST_HOME, HT_LAST_HOME},
    {HT_LAST_HOME, HT_LAST_HOME}, {HT_OVERVIEW, HT_OVERVIEW},
};

bool isPress(const UIWidgets::HUIButtonEvent& event)
{
    return event.type() == UIWidgets::HUIButtonEvent::ButtonPress;
}

}  // namespace

// Uses only its arguments, so the rules can be checked without a GUI. On the overview in mode 0
// with a page closed above, overview mode 1 gives "View_Overview", while overview mode 0 gives an
// empty name, which means that the page stays.
QString TavrinGUISystem::homeKeyTarget(const QString& currentView, unsigned int mode, bool closedAbove,
                                       unsigned int overviewMode, const QString& lastHomeView)
{
    const HomeRow* table = currentView == QLatin1String(kOverview)
                               ? kHomeFromOverview
                               : (currentView == QLatin1String(kSelCh) ? kHomeFromSelCh : kHomeFromOther);
    // Every mode above 6 shares the last row, which also keeps the index inside the eight rows of
    // a table.
    const HomeRow& row = table[mode > 7 ? 7 : mode];
    switch (closedAbove ? row.closed : row.notClosed) {
    case HT_OVERVIEW:
        return QLatin1String(kOverview);
    case HT_SELCH:
        return QLatin1String(kSelCh);
    case HT_LAST_HOME:
        return lastHomeView;
    case HT_OVERVIEW_IF_1:
        return overviewMode == 1 ? QLatin1String(kOverview) : QString();
    case HT_OVERVIEW_IF_0:
        return overviewMode == 0 ? QLatin1String(kOverview) : QString();
    default:
        return QString();
    }
}

unsigned int TavrinGUISystem::homeKeyModeOf(unsigned int raw, bool editor)
{
    if (raw > 6) {
        return 0;
    }
    // Tests bit 1 of raw + 1. Modes 1, 2, 5 and 6 give 2, 3, 6 and 7, which have the bit; modes 0,
    // 3 and 4 give 1, 4 and 5, which do not. In the editor the first group therefore falls back to
    // mode 0, and on the console each mode keeps its number.
    const bool withFader = ((raw + 1) & 2u) != 0;
    return editor && withFader ? 0 : raw;
}

unsigned int TavrinGUISystem::homeKeyModeOf(unsigned int raw)
{
    return homeKeyModeOf(raw, TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR);
}

// Reads the stored mode through the general interface, so code that has no TavrinGUISystem can use
// it. On false raw keeps its old value; on true it is the stored number, not yet limited by
// homeKeyModeOf.
bool TavrinGUISystem::readHomeKeyMode(const UIWidgets::IGUISystem& system, unsigned int& raw)
{
    ModelFramework::IModelDataCollection* models = system.modelDataCollection();
    if (models == nullptr) {
        return false;
    }
    const QByteArray address("/StaticSetup/Preference:0/HomeKey:0/Mode:0");
    ModelFramework::IModelData* data = nullptr;
    if ((models->getModelData(data, address.constData(), static_cast<size_t>(address.size())) & kFail) != 0 ||
        data == nullptr) {
        return false;
    }
    raw = data->value(false, nullptr, nullptr).toUInt32();
    (void)data->release();
    return true;
}

// First clears the layers above the main page, then lets homeKeyTarget decide where to go. Only
// presses act; other button events are swallowed.
bool TavrinGUISystem::invokeHome(UIWidgets::HUIButtonEvent& event)
{
    if (!isPress(event)) {
        return true;
    }
    // Remembers whether a layer was occupied, which selects the column of the table: with many
    // modes the first press only uncovers the page below and a second one changes it.
    bool closed = false;
    for (const char* layer : {"LayerHelp", "LayerIncoming", "LayerChView", "LayerLibrary", "LayerLibrarySub",
                              "LayerService"}) {
        if (!viewLayer(QLatin1String(layer)).currentViewName().isEmpty()) {
            (void)sendCloseViewEvent(QLatin1String(layer), QString(), false);
            closed = true;
        }
    }
    UIWidgets::ViewLayer& main = viewLayer(QStringLiteral("LayerMain"));
    if (main.isNull()) {
        return true;
    }
    const QString current = main.currentViewName();
    const unsigned int mode = getModelValue(QStringLiteral("/StaticSetup/Preference:0/HomeKey:0/Mode:0")).toUInt32();
    unsigned int overviewMode = 0;
    UIWidgets::ViewHolder* overview = viewHolder(QLatin1String(kOverview));
    // The overview's own mode matters only while the overview is shown. A memory that is missing
    // or not a number counts as 0.
    if (current == QLatin1String(kOverview) && overview != nullptr) {
        bool ok = false;
        const unsigned int stored = overview->viewInfo().getViewMemory(QStringLiteral("_OverviewMode")).toUInt(&ok);
        overviewMode = ok ? stored : 0;
    }
    const QString target = homeKeyTarget(current, mode, closed, overviewMode, m_lastHomeViewName);
    bool result = true;
    if (!target.isEmpty()) {
        // The page is already there, so it is not opened again; the key event goes to the page
        // itself, which can react in its own way.
        if (target == current) {
            UIWidgets::ViewHolder* holder = viewHolder(current);
            TavrinView* view = holder != nullptr && holder->canClose() ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
            if (view == nullptr) {
                return true;
            }
            result = QCoreApplication::sendEvent(view, &event);
            // On the overview the method ends here, before the write to the target bus below; the
            // selected-channel page goes on to that write.
            if (target == QLatin1String(kOverview)) {
                return result;
            }
        } else {
            QMap<QString, QVariant> options;
            // The overview gets back the scroll position and channel it had stored, so it opens
            // where it was left.
            if (target == QLatin1String(kOverview) && overview != nullptr) {
                options.insert(QStringLiteral("_ScrollVertical"),
                               overview->viewInfo().getViewMemory(QStringLiteral("_ChBarScroll")));
                options.insert(QStringLiteral("_ChInfo"), overview->viewInfo().getViewMemory(QStringLiteral("_ChInfo")));
            }
            (void)sendOpenViewEvent(target, options, true);
        }
    }
    (void)setModelValue(QStringLiteral("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0"), JVariant(0));
    return result;
}

// Toggles the context menu. The page below is passed as "_CurrentView", and if there is no such
// page the menu does not open.
bool TavrinGUISystem::invokeMenu(UIWidgets::HUIButtonEvent& event)
{
    if (!isPress(event)) {
        return true;
    }
    UIWidgets::ViewLayer& layer = viewLayer(QStringLiteral("LayerContextMenu"));
    if (layer.isNull()) {
        return true;
    }
    if (layer.currentViewName() != QLatin1String("View_ContextMenu")) {
        QString context;
        if (findCurrentContextView(context)) {
            QMap<QString, QVariant> options;
            options.insert(QStringLiteral("_CurrentView"), context);
            (void)sendOpenViewEvent(QStringLiteral("View_ContextMenu"), options, true);
        }
    } else {
        (void)sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), true);
    }
    return true;
}

bool TavrinGUISystem::invokeLibrary(UIWidgets::HUIButtonEvent& event)
{
    if (!isPress(event)) {
        return true;
    }
    // A second press closes the library without asking whether it would be available now.
    if (viewLayer(QStringLiteral("LayerLibrary")).currentViewName() == QLatin1String("View_ServiceLibrary")) {
        (void)sendCloseViewEvent(QStringLiteral("LayerLibrary"), QString(), true);
        return true;
    }
    QMap<QString, QVariant> options;
    // The call also fills the options with which the library opens. The service layer is closed
    // only if the library opens, so a refused press leaves the screen as it is.
    if (isLibraryAvailable(options)) {
        (void)sendOpenViewEvent(QStringLiteral("View_ServiceLibrary"), options, false);
        (void)sendCloseViewEvent(QStringLiteral("LayerService"), QString(), true);
    }
    return true;
}

// Forwards each event, releases included, because the page has to know how long Shift is held.
// Without a page the event counts as handled.
bool TavrinGUISystem::invokeShift(UIWidgets::HUIButtonEvent& event)
{
    QString context;
    if (findCurrentContextView(context)) {
        UIWidgets::ViewHolder* holder = viewHolder(context);
        if (holder != nullptr && holder->view() != nullptr) {
            return QCoreApplication::sendEvent(holder->view(), &event);
        }
    }
    return true;
}

// Answers for both the LED and the key, so a lit key is one that works. On success the options
// name the page the library serves, and the library has the last word through canOpen.
bool TavrinGUISystem::isLibraryAvailable(QMap<QString, QVariant>& options) const
{
    QString name;
    if (!findCurrentLibraryView(name)) {
        return false;
    }
    UIWidgets::ViewHolder* library = viewHolder(QStringLiteral("View_ServiceLibrary"));
    if (library == nullptr) {
        return false;
    }
    // The FX page can be shown for a channel that is no FX return itself, so the library may need
    // another channel than the selected one. Other pages skip this.
    if (name == QLatin1String("View_SelChFx") && exchangeChInfoToFx(options) == kFail) {
        return false;
    }
    options.insert(QStringLiteral("_CurrentView"), name);
    return library->canOpen(options);
}

unsigned int TavrinGUISystem::exchangeChInfoToFx(QMap<QString, QVariant>& options) const
{
    const TavrinChInfo channel(getModelValue(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0")).toUInt32());
    if (!channel.isValid()) {
        return kFail;
    }
    const int category = channel.getCategory();
    // Channels outside categories 3 to 5 need no exchange; 0 with unchanged options means that the
    // selected channel is used as it is.
    if (category < 3 || category > 5) {
        return 0;
    }
    TavrinView* view = tavrinViewOf(QStringLiteral("View_SelChFx"));
    if (view == nullptr) {
        return kFail;
    }
    // The send module on show decides which FX return takes the channel's place:
    // MODULE_TYPE_FX2_SEND gives id 2 in category 6. With another module there is no return to
    // choose, and the library counts as unavailable.
    int id = 0;
    switch (view->getModuleType()) {
    case MODULE_TYPE_FX1_SEND:
        id = 0;
        break;
    case MODULE_TYPE_FX2_SEND:
        id = 2;
        break;
    default:
        return kFail;
    }
    options.insert(QStringLiteral("_SelectedChannel"), TavrinChInfo(6, id, false).toData());
    return 0;
}

// ---- screen capture

QString TavrinGUISystem::captureFilePath(const QString& folder, const QString& time)
{
    const QString base = QStringLiteral("%1/screen_%2").arg(folder, time);
    QString path = base + QStringLiteral(".png");
    // Numbers are added until a name is free, so two captures in one second do not overwrite each
    // other: screen_T.png is followed by screen_T_1.png and screen_T_2.png.
    for (int n = 1; QFileInfo::exists(path); ++n) {
        path = QStringLiteral("%1_%2.png").arg(base).arg(n);
    }
    return path;
}

// Writes the main window as a PNG to the storage. The file is opened before the picture is taken,
// so a storage that cannot be written fails early. Every way out shows a message.
unsigned int TavrinGUISystem::captureCurrentScreen()
{
    if (getModelValue(QStringLiteral("/Status/USBStorage:0/ConnectStatus:0")).toInt32() < 2) {
        (void)WMSG::requestWarningMessage("WMID_FILE_NO_STORAGE_ERROR");
        return kFail;
    }
    const QString path =
        captureFilePath(QString::fromStdString(TavrinProductInfo::getInstance().storagePath()),
                        QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss")));
    const QByteArray name = QFile::encodeName(path);
    T_FSW_HANDLE handle;
    const uint32_t opened = fsw_open(&handle, name.constData(), FSW_OPEN_WRITE | FSW_OPEN_CREATE);
    if ((opened & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_FILE_WRITE_ERROR");
        return opened;
    }
    // The picture is encoded in memory first, because the file goes through the fsw functions,
    // which take a buffer and its size.
    QByteArray png;
    QBuffer buffer(&png);
    bool encoded = false;
    QWidget* root = viewCourse(QStringLiteral("MainCourse")).rootWidget();
    if (root != nullptr && buffer.open(QIODevice::WriteOnly)) {
        encoded = root->grab().save(&buffer, "PNG");
    }
    unsigned int written = 0;
    // If there is no picture, the write is skipped and counts as failed, but the file is still
    // closed below, since it has been opened.
    const uint32_t wrote = encoded && !png.isEmpty()
                               ? fsw_write(png.constData(), &written, static_cast<unsigned int>(png.size()), &handle)
                               : kFail;
    const uint32_t closed = fsw_close(&handle);
    // A missing screen, a short write or a failed close is a failed capture.
    const bool complete = (wrote & kFail) == 0 && written == static_cast<unsigned int>(png.size()) && (closed & kFail) == 0;
    (void)WMSG::requestWarningMessage(complete ? "WMID_SCREEN_CAPTURED" : "WMID_FILE_WRITE_ERROR");
    // The flush follows the close, so that it covers the finished file, and the caller waits for
    // it. It is sent after a failed capture as well.
    TMS::AbstractMessage flush;
    (void)flush.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)flush.addData("CommandName", "FlushStorage");
    if (TMS::AbstractThread* control = TMS::getThreadByName("DeviceControl")) {
        (void)control->sendMessageWithWaiting(flush);
    }
    return complete ? 0 : kFail;
}

// ---- timers, warnings and pages

void TavrinGUISystem::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == m_eventTimerId) {
        for (auto& pending : m_pendingEvents) {
            // Reads and clears the flag in one step, before the handler runs. A trigger that
            // arrives during the handler sets it again and is served by the next tick, not lost.
            if (pending.second.exchange(false, std::memory_order_acq_rel)) {
                (void)onReceiveEvent(pending.first);
            }
        }
    }
    // An id of 0 means that the timer is not running.
    if (id != 0 && id == m_ledTimerId) {
        (void)updateLED();
    }
    if (id != 0 && id == m_dcaTimerId) {
        (void)FaderBank::DCAChList::getInstance().update();
    }
    if (id != 0 && id == m_warningTimerId) {
        (void)updateWarningMessage();
    }
}

// Folds the levels into three types: 2 and 15 give 0, 4 and 25 give 1, while 5 and 30 give 2.
// Levels below 10 and the tens from 10 on are two separate scales with the same order.
int TavrinGUISystem::level2type(unsigned int level)
{
    if (level <= 2 || (level >= 10 && level <= 19)) {
        return 0;
    }
    if (level == 3 || level == 4 || (level >= 20 && level <= 29)) {
        return 1;
    }
    return 2;
}

// Polled by its own timer. Depending on the manager it reports that the messages are gone,
// announces a message that needs no pop-up, or opens the confirmation page for one that does.
unsigned int TavrinGUISystem::updateWarningMessage()
{
    WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
    // When the manager reports nothing to do, no signal is sent, so the receivers are not woken
    // ten times a second.
    if (!manager->run()) {
        return 0;
    }
    if (!manager->hasMessage()) {
        emit emptiedWarningMessage();
        return 0;
    }
    char id[40] = {0};
    // A message without a pop-up id is only announced; the receivers of the signal show it
    // themselves.
    if ((manager->getPriorPopupId(id, sizeof(id)) & kFail) != 0 || id[0] == '\0') {
        emit notifyWarningMessage();
        return 0;
    }
    unsigned int level = 0;
    unsigned int displayTime = 0;
    char text[128] = {0};
    if ((manager->getMessage(level, displayTime, text, sizeof(text), id) & kFail) != 0) {
        return 0;
    }
    // Levels below 10 open no page, even if the manager names them as pop-ups.
    if (level >= 10) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Message"), QString::fromUtf8(text));
        options.insert(QStringLiteral("_Level"), level2type(level));
        (void)sendOpenViewEvent(QStringLiteral("View_ConfirmWarning"), options, true);
    }
    return 0;
}

// Called after a view has opened. The name of the main page has to be stored first, since
// hideMainLayerViewTemporarily below reads it. The notification comes last, when focus and
// visibility are settled.
jerr_t TavrinGUISystem::viewOpened(const QString& layerName, const QString& viewName)
{
    if (layerName == QLatin1String("LayerMain")) {
        m_mainLayerViewName = viewName;
        if (isHomeView(viewName)) {
            (void)setLastHomeViewName(viewName);
        }
    }
    (void)updateLED();
    (void)updateFocus();
    (void)hidePopupMenuOnLowerLayers(layerName);
    (void)hideMainLayerViewTemporarily();
    (void)propagatePageChanged(QStringLiteral("_Opened"), layerName, viewName);
    return 0;
}

jerr_t TavrinGUISystem::viewClosed(const QString& layerName, const QString& viewName)
{
    // The LEDs follow half a second after a close. If another page opens within that time,
    // updateLED runs at once and cancels the timer, so the state in between is not shown. Further
    // closes do not extend the wait.
    if (m_ledTimerId == 0) {
        m_ledTimerId = startTimer(500, Qt::CoarseTimer);
    }
    (void)updateFocus();
    (void)hideMainLayerViewTemporarily();
    (void)propagatePageChanged(QStringLiteral("_Closed"), layerName, viewName);
    return 0;
}

unsigned int TavrinGUISystem::setLastHomeViewName(const QString& name)
{
    m_lastHomeViewName = name;
    return 0;
}

// Tells the pages which view opened or closed on which layer; "_OpenClose" holds "_Opened" or
// "_Closed".
unsigned int TavrinGUISystem::propagatePageChanged(const QString& openClose, const QString& layerName,
                                                   const QString& viewName)
{
    QMap<QString, QVariant> information = notificationOf("_PageChanged");
    information.insert(QStringLiteral("_OpenClose"), openClose);
    information.insert(QStringLiteral("_LayerName"), layerName);
    information.insert(QStringLiteral("_ViewName"), viewName);
    (void)sendNotificationEvent(information, QString(), QString(), true);
    return 0;
}

// Hides open menus on the layer just used and on those below it, so that a menu of a covered page
// does not stay open. The walk ends early at a layer without a view holder.
unsigned int TavrinGUISystem::hidePopupMenuOnLowerLayers(const QString& layerName)
{
    const int count = static_cast<int>(sizeof(kLayerOrder) / sizeof(kLayerOrder[0]));
    int start = -1;
    for (int i = 0; i < count; ++i) {
        if (layerName == QLatin1String(kLayerOrder[i])) {
            start = i;
            break;
        }
    }
    // A layer outside the list, such as "LayerDiag", has no known place in the order, so nothing
    // is hidden.
    if (start < 0) {
        return kFail;
    }
    for (int i = start; i < count; ++i) {
        UIWidgets::ViewHolder* holder = viewOnLayer(QString::fromLatin1(kLayerOrder[i]));
        if (holder == nullptr) {
            return 0;
        }
        if (UIWidgets::View* view = holder->view()) {
            for (Widget_PopupMenu* menu : view->findChildren<Widget_PopupMenu*>()) {
                menu->hide();
            }
            // The edit menu belongs to the entry pop-ups above this library.
            for (QWidget* widget : view->findChildren<QWidget*>()) {
                // Compared by class name, because the class itself is not known to this library; a
                // renamed class would no longer be found here.
                if (widget->inherits("TAVRIN::Widget_PopupEditMenu")) {
                    widget->hide();
                }
            }
        }
    }
    return 0;
}

// Hides a home page while another page covers it and shows it again afterwards. Other main pages
// are left alone and give kFail. It has to run after each open and each close, as it looks only at
// the current state.
unsigned int TavrinGUISystem::hideMainLayerViewTemporarily()
{
    if (!isHomeView(m_mainLayerViewName)) {
        return kFail;
    }
    UIWidgets::ViewHolder* holder = viewOnLayer(QStringLiteral("LayerMain"));
    UIWidgets::View* mainView = holder != nullptr ? holder->view() : nullptr;
    if (qobject_cast<TavrinView*>(mainView) == nullptr) {
        return kFail;
    }
    static const QStringList kFullScreen = {QStringLiteral("LayerHelp"),     QStringLiteral("LayerLibrarySub"),
                                            QStringLiteral("LayerLibrary"),  QStringLiteral("LayerIncoming"),
                                            QStringLiteral("LayerService"),  QStringLiteral("LayerChView")};
    QString covering;
    if (findCurrentTavrinViewFromLayerList(kFullScreen, covering)) {
        if (mainView->isVisible()) {
            mainView->hide();
        }
    } else if (mainView->isHidden()) {
        // Shown again, the page is also refreshed, since values may have changed while it was
        // hidden.
        mainView->show();
        (void)sendRefreshViewEvent(viewOnLayer(QStringLiteral("LayerMain"))->viewInfo().getViewName(), true);
    }
    return 0;
}

unsigned int TavrinGUISystem::setLastModule(unsigned int category, unsigned int moduleType)
{
    if (category >= CATEGORY_NUM) {
        return kFail;
    }
    // Only module numbers below MODULE_TYPE_NUM and the value for "none" are stored. Another
    // number is ignored, yet the result is 0; kFail is kept for an unknown category.
    if (moduleType < 22 || moduleType == MODULE_NONE) {
        m_lastModule[category] = static_cast<int>(moduleType);
    }
    return 0;
}

unsigned int TavrinGUISystem::getLastModule(unsigned int category) const
{
    // An unknown category reads as "none", so the caller needs no range test of its own.
    return category < CATEGORY_NUM ? static_cast<unsigned int>(m_lastModule[category]) : MODULE_NONE;
}

// Turns a progress report into a notification. A failure goes out without naming a page and
// without progress values; other reports go to the progress page alone. Null texts become empty
// ones.
unsigned int TavrinGUISystem::notifySaveLoadStatus(unsigned int type, unsigned int current, unsigned int maximum,
                                                   const char* fileName, const char* message, bool isStopped,
                                                   unsigned int result)
{
    QMap<QString, QVariant> information = notificationOf("_ProgressSaveLoad");
    information.insert(QStringLiteral("_Type"), type);
    information.insert(QStringLiteral("_FileName"), QString::fromUtf8(fileName != nullptr ? fileName : ""));
    information.insert(QStringLiteral("_IsStopped"), isStopped);
    information.insert(QStringLiteral("_Result"), result);
    if ((result & kFail) != 0) {
        (void)sendNotificationEvent(information, QString(), QString(), true);
        return 0;
    }
    information.insert(QStringLiteral("_Current"), current);
    information.insert(QStringLiteral("_Max"), maximum);
    information.insert(QStringLiteral("_Message"), QString::fromUtf8(message != nullptr ? message : ""));
    (void)sendNotificationEvent(information, QStringLiteral("LayerConfirmation"),
                                QStringLiteral("View_ConfirmProgressBarSaveLoad"), true);
    return 0;
}

// Wraps the whole result in a QVariant, so the page gets its own copy and does not depend on the
// loader's object.
unsigned int TavrinGUISystem::notifyLoadPreCheckResult(const MMSFUNC::LoadPreCheckResult& result)
{
    QMap<QString, QVariant> information = notificationOf("_NotifyLoadPreCheck");
    information.insert(QStringLiteral("_EstimatedLoadResult"), QVariant::fromValue(result));
    (void)sendNotificationEvent(information, QStringLiteral("LayerConfirmation"),
                                QStringLiteral("View_ConfirmProgressBarSaveLoad"), true);
    return 0;
}

// ---- FX EDIT keys, user-defined controls and service panels

namespace {

const char* const kModuleAddress = "/ConsoleStatus/GUI:0/Module:0";
const char* const kSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";
const int kFxReturnCategory = 6;

// True without a view means that the event counts as handled, so it is not passed on to anything
// else.
bool sendToViewOf(UIWidgets::ViewHolder* holder, QEvent& event)
{
    if (holder == nullptr || holder->view() == nullptr) {
        return true;
    }
    return QCoreApplication::sendEvent(holder->view(), &event);
}

}  // namespace

// Tells which FX rack is on show: 0 none, 1 the first, 2 the second. It needs both an FX page on
// top and a selected channel of category 6. Ids 0 and 1 belong to the first rack, ids 2 and 3 to
// the second.
unsigned int TavrinGUISystem::getFxEDITStatus() const
{
    QString context;
    if (!findCurrentContextView(context) ||
        (context != QLatin1String("View_SelChFx") && context != QLatin1String("View_FxSelectType"))) {
        return 0;
    }
    if (m_selectedChData == nullptr) {
        return 0;
    }
    const TavrinChInfo channel(m_selectedChData->value(false, nullptr, nullptr).toUInt32());
    if (channel.getCategory() != kFxReturnCategory) {
        return 0;
    }
    switch (channel.getId()) {
    case 0:
    case 1:
        return 1;
    case 2:
    case 3:
        return 2;
    default:
        return 0;
    }
}

// Each key works as a toggle: it opens its rack, and pressed again while that rack is shown it
// goes back to the page stored in the bookmark.
bool TavrinGUISystem::invokeFxEDIT(UIWidgets::HUIButtonEvent& event)
{
    const UIWidgets::PanelId& id = event.panelId();
    if (event.type() != UIWidgets::HUIButtonEvent::ButtonPress || id.subCategory() != 2 || id.index() > 1) {
        return true;
    }
    // The key index plus one is compared with the status, so key 1 is the one for status 2.
    const unsigned int wanted = id.index() + 1;
    const unsigned int status = getFxEDITStatus();
    if (status == wanted) {
        // The rack of this key is shown already: back to where it came from.
        QString title;
        QString viewName;
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Reason"), QStringLiteral("Bookmark"));
        if ((TavrinGUIHelper::decodeBookmarkInfo(title, viewName, options, m_fxEditReturnBookmark) & kFail) != 0) {
            return true;
        }
        const unsigned int module = TavrinGUIHelper::getModuleType(viewName, options);
        // A bookmark whose page shows no module is followed only if it is a home page; otherwise
        // the key does nothing.
        if (module == MODULE_NONE && !isHomeView(viewName)) {
            return true;
        }
        (void)sendOpenViewEvent(viewName, options, true);
        (void)setModelValue(QLatin1String(kModuleAddress), JVariant(static_cast<int>(module)));
        return true;
    }
    if (status == 0) {
        // Switching between the racks keeps the way back to the first view.
        QString previous;
        // The page is stored with the channel selected at that moment, so the way back restores
        // both. Without a page or a selected channel the older bookmark stays.
        if (findPreviousFxEDITView(previous) && !previous.isEmpty() && m_selectedChData != nullptr) {
            QMap<QString, QVariant> options;
            options.insert(QStringLiteral("_SelectedChannel"),
                           m_selectedChData->value(false, nullptr, nullptr).toUInt32());
            (void)makeBookmark(m_fxEditReturnBookmark, previous, options);
        }
    }
    QMap<QString, QVariant> options;
    // Each rack has two ids, so the key index is doubled: key 0 opens id 0 and key 1 opens id 2.
    // getFxEDITStatus maps them back to 1 and 2.
    options.insert(QStringLiteral("_SelectedChannel"),
                   TavrinChInfo(kFxReturnCategory, static_cast<int>(2 * id.index()), false).toData());
    options.insert(QStringLiteral("_Factor"), 35);
    options.insert(QStringLiteral("_FxKind"), 3u);
    options.insert(QStringLiteral("_Reason"), QStringLiteral("Bookmark"));
    (void)sendOpenViewEvent(QStringLiteral("View_SelChFx"), options, true);
    (void)setModelValue(QLatin1String(kModuleAddress), JVariant(8));
    return true;
}

// Passes the four kinds of button events on to the key manager and ignores other types. The result
// is true in every case, so no one else handles the event.
bool TavrinGUISystem::invokeUserDefinedKey(UIWidgets::HUIEvent& event)
{
    const UIWidgets::PanelId& id = event.panelId();
    // The key's release and repeat are swallowed too; otherwise the manager would see a release
    // without its press.
    if (m_captureEnabled && id.category() == 11 && id.index() == 0) {
        // While debugging, the first key captures the screen instead.
        if (event.type() == UIWidgets::HUIButtonEvent::ButtonPress) {
            (void)captureCurrentScreen();
        }
        return true;
    }
    if (m_udKeyManager == nullptr) {
        return true;
    }
    const QEvent::Type type = event.type();
    if (type == UIWidgets::HUIButtonEvent::ButtonPress) {
        (void)m_udKeyManager->panelButtonPress(id);
    } else if (type == UIWidgets::HUIButtonEvent::ButtonRelease) {
        (void)m_udKeyManager->panelButtonRelease(id);
    } else if (type == UIWidgets::HUIButtonEvent::ButtonRepeat) {
        (void)m_udKeyManager->panelButtonRepeat(id);
    } else if (type == UIWidgets::HUIButtonEvent::ButtonHold) {
        (void)m_udKeyManager->panelButtonHold(id);
    }
    return true;
}

// Foot switches share the key path. They arrive with category 15, so the capture test for category
// 11 does not apply to them.
bool TavrinGUISystem::invokeFootSwitch(UIWidgets::HUIEvent& event)
{
    return invokeUserDefinedKey(event);
}

bool TavrinGUISystem::invokeUserDefinedKnob(UIWidgets::HUIEvent& event)
{
    UIWidgets::ViewLayer& layer = viewLayer(QStringLiteral("LayerKnobTip"));
    if (layer.isNull()) {
        return true;
    }
    const QString tip = QStringLiteral("View_UserDefinedKnobTip");
    // The tip page does not exist at the first turn, so it cannot be sent the event. Type, index
    // and delta travel in the options instead, and the following events go straight to the page.
    if (layer.currentViewName() != tip) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_EncoderEvtType"), static_cast<unsigned int>(event.type()));
        options.insert(QStringLiteral("_EncoderIndex"), event.panelId().index());
        // Only a tick carries a delta, and the cast is valid only for that type; the same method
        // also receives button events of the knob.
        if (event.type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            options.insert(QStringLiteral("_EncoderDelta"), static_cast<UIWidgets::HUIEncoderEvent&>(event).delta());
        }
        (void)sendOpenViewEvent(tip, options, true);
        return true;
    }
    return sendToViewOf(viewHolder(tip), event);
}

bool TavrinGUISystem::invokeMaintenanceKnob(UIWidgets::HUIEvent& event)
{
    return sendToViewOf(viewHolder(QStringLiteral("View_Maintenance")), event);
}

bool TavrinGUISystem::invokeDiagPanelEvent(UIWidgets::HUIEvent& event)
{
    QString target;
    UIWidgets::ViewLayer& upper = viewLayer(QStringLiteral("LayerDiagUpper"));
    // While the upper diagnosis layer is in use it takes the panel events alone, and the page
    // below gets nothing.
    if (!upper.isNull() && upper.isUsed()) {
        target = upper.currentViewName();
    } else {
        UIWidgets::ViewLayer& diag = viewLayer(QStringLiteral("LayerDiag"));
        if (diag.isNull()) {
            return true;
        }
        target = diag.currentViewName();
    }
    return target.isEmpty() ? true : sendToViewOf(viewHolder(target), event);
}

// ---- panel, shortcut and pointer input

namespace {

// Kept as plain numbers so that they can be combined and compared with the masks of the tables
// below.
const unsigned int kCtrl = Qt::ControlModifier;
const unsigned int kShift = Qt::ShiftModifier;
const unsigned int kBoth = kCtrl | kShift;

}  // namespace

// A row fits if the held modifiers under the mask equal the wanted ones. With both in the mask the
// match is exact: Ctrl+Shift+C copies, while Ctrl+C fits no row. The last number is the direction:
// 1 or 0 for the next or previous channel, 1 or -1 for a turn.
const TavrinGUISystem::ShortcutKey TavrinGUISystem::kShortcutKeys[] = {
    {kBoth, kBoth, Qt::Key_C, SHORTCUT_CONTEXT_COMMAND, "_Copy", 0},
    {kBoth, kBoth, Qt::Key_V, SHORTCUT_CONTEXT_COMMAND, "_Paste", 0},
    {kBoth, kBoth, Qt::Key_X, SHORTCUT_CONTEXT_COMMAND, "_Cut", 0},
    {kBoth, kCtrl, Qt::Key_5, SHORTCUT_OPEN_VIEW, "View_ServiceScene", 0},
    {kBoth, kCtrl, Qt::Key_6, SHORTCUT_OPEN_VIEW, "View_ServiceMeter", 0},
    {kBoth, kCtrl, Qt::Key_Left, SHORTCUT_STEP_CHANNEL, nullptr, 0},
    {kBoth, kCtrl, Qt::Key_Right, SHORTCUT_STEP_CHANNEL, nullptr, 1},
    {kBoth, kShift, Qt::Key_Up, SHORTCUT_TOUCH_AND_TURN, nullptr, 1},
    {kBoth, kShift, Qt::Key_Down, SHORTCUT_TOUCH_AND_TURN, nullptr, -1},
    {kBoth, 0, Qt::Key_Up, SHORTCUT_TOUCH_AND_TURN, nullptr, 1},
    {kBoth, 0, Qt::Key_Down, SHORTCUT_TOUCH_AND_TURN, nullptr, -1},
    {kBoth, 0, Qt::Key_F2, SHORTCUT_OPEN_VIEW, "View_KeyboardChAttribute", 0},
};
const unsigned int TavrinGUISystem::kShortcutKeyCount = sizeof(kShortcutKeys) / sizeof(kShortcutKeys[0]);

// These keys stand in for panel buttons, given by their category. Escape has only Ctrl in its
// mask, so it works with and without Shift but not with Ctrl.
const TavrinGUISystem::ShortcutPanelKey TavrinGUISystem::kShortcutPanelKeys[] = {
    {kBoth, kCtrl, Qt::Key_L, 5},  // LIBRARY
    {kCtrl, 0, Qt::Key_Escape, 4}, // HOME, Shift allowed
};
const unsigned int TavrinGUISystem::kShortcutPanelKeyCount =
    sizeof(kShortcutPanelKeys) / sizeof(kShortcutPanelKeys[0]);

// Press, hold, repeat and release share one path, and the methods behind it look at the type of
// the event themselves.
bool TavrinGUISystem::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    return panelButtonEvent(event);
}

bool TavrinGUISystem::panelButtonHold(UIWidgets::HUIButtonEvent* event)
{
    return panelButtonEvent(event);
}

bool TavrinGUISystem::panelButtonRepeat(UIWidgets::HUIButtonEvent* event)
{
    return panelButtonEvent(event);
}

bool TavrinGUISystem::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    return panelButtonEvent(event);
}

bool TavrinGUISystem::panelButtonEvent(UIWidgets::HUIButtonEvent* event)
{
    if (event == nullptr) {
        return true;
    }
    // In a service mode the whole panel belongs to the service pages, so Home, Library and the
    // user-defined keys are out of use there.
    if (m_runMode != 0) {
        return invokeServicePanel(*event);
    }
    switch (event->panelId().category()) {
    case 0:
        return invokeFxEDIT(*event);
    case 4:
        return invokeHome(*event);
    case 5:
        return invokeLibrary(*event);
    case 6:
        return invokeMenu(*event);
    case 7:
        return invokeShift(*event);
    case 11:
        return invokeUserDefinedKey(*event);
    case 12:
        return invokeUserDefinedKnob(*event);
    case 15:
        return invokeFootSwitch(*event);
    default:
        return true;
    }
}

// In normal operation a tick turns the user-defined knob; in a service mode it goes to the service
// page.
bool TavrinGUISystem::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr) {
        return true;
    }
    return m_runMode == 0 ? invokeUserDefinedKnob(*event) : invokeServicePanel(*event);
}

bool TavrinGUISystem::invokeServicePanel(UIWidgets::HUIEvent& event)
{
    // An unknown mode swallows the event, so that nothing else acts on it.
    switch (m_runMode) {
    case 1:
        return invokeMaintenanceKnob(event);
    case 2:
        return invokeDiagPanelEvent(event);
    default:
        return true;
    }
}

bool TavrinGUISystem::event(QEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    // Ticks of the other routes, and those that no home page takes, go on to the base class.
    if (event->type() == UIWidgets::HUIEncoderEvent::EncoderTick &&
        static_cast<UIWidgets::HUIEncoderEvent*>(event)->panelId().route() == 2) {
        // The home pages turn the knob themselves while they hold the focus.
        TavrinView* view = getFocusedView();
        QWidget* focused = getFocusedWidget();
        // Two things are needed: the focused page is a home page, and the widget with the focus
        // lies inside it. After the focus has moved elsewhere the page must not take the tick.
        if (view != nullptr && isHomeView(view->viewInfo().getViewName()) && focused != nullptr &&
            view->isAncestorOf(focused)) {
            (void)QCoreApplication::sendEvent(view, event);
            return true;
        }
    }
    return UIWidgets::GUISystem::event(event);
}

// The filter sees each event of the application, so this cheap test stands before the search for
// the window.
bool TavrinGUISystem::isPointerOrKey(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

namespace {

// The top-level widget that shows the object: a widget inside a graphics
// proxy belongs to the window of the view that shows the proxy.
QWidget* topLevelOf(QObject* object)
{
    QWidget* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        // Qt delivers input to the QWindow as well as to widgets, so a window is traced back to
        // the top-level widget it belongs to. Objects of other kinds give null.
        QWindow* window = qobject_cast<QWindow*>(object);
        if (window == nullptr) {
            return nullptr;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window) {
                return top;
            }
        }
        return nullptr;
    }
    widget = widget->window();
    // Proxies can be nested, so the step is repeated from window to window. The limit of 8 keeps
    // the loop finite, and a proxy that no view shows ends it at the widget reached so far.
    for (int depth = 0; depth < 8 && widget->graphicsProxyWidget() != nullptr; ++depth) {
        QGraphicsScene* scene = widget->graphicsProxyWidget()->scene();
        if (scene == nullptr || scene->views().isEmpty()) {
            break;
        }
        widget = scene->views().first()->window();
    }
    return widget;
}

}  // namespace

bool TavrinGUISystem::isMainWindowTarget(QObject* receiver) const
{
    QWidget* top = topLevelOf(receiver);
    if (top == nullptr) {
        return false;
    }
    // The number of courses is not asked for: the loop relies on a null course after the last one
    // to end.
    for (unsigned int i = 0;; ++i) {
        UIWidgets::ViewCourse& course = viewCourse(i);
        if (course.isNull()) {
            return false;
        }
        // The root widget is resolved in the same way as the receiver, as it may itself be shown
        // through a proxy; comparing it directly would then miss.
        if (course.rootWidget() != nullptr && topLevelOf(course.rootWidget()) == top) {
            return true;
        }
    }
}

bool TavrinGUISystem::eventFilter(QObject* watched, QEvent* event)
{
    // Only the main window's input: Qt's own dialogs keep their keys.
    if (event != nullptr && isPointerOrKey(event->type()) && isMainWindowTarget(watched) && invokeShortcut(event)) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TavrinGUISystem::invokeShortcut(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return invokeShortcutMouse(static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return invokeShortcutKey(static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        return invokeShortcutWheel(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

bool TavrinGUISystem::invokeShortcutMouse(QMouseEvent* event)
{
    // Right double clicks are swallowed, and other mouse events pass on to the widgets.
    return event->type() == QEvent::MouseButtonDblClick && event->button() == Qt::RightButton;
}

bool TavrinGUISystem::invokeShortcutWheel(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    // The vertical angle counts if there is one, else the horizontal. Only its sign is used: 120
    // and 240 both give one step up, -120 one step down, so a fast wheel turns no further per
    // event.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    (void)sendTouchAndTurnEvent(delta >= 0 ? 1 : -1, 1, (event->modifiers() & Qt::ShiftModifier) != 0);
    return true;
}

// Presses are tried against the action table first, then both presses and releases against the
// panel keys. The release of an action key fits neither table and reaches the widgets.
bool TavrinGUISystem::invokeShortcutKey(QKeyEvent* event)
{
    // Only Ctrl and Shift are kept, so other modifiers, such as the keypad flag that Qt may set,
    // do not spoil a match.
    const unsigned int held = static_cast<unsigned int>(event->modifiers()) & kBoth;
    const bool press = event->type() == QEvent::KeyPress;
    if (press) {
        for (unsigned int i = 0; i < kShortcutKeyCount; ++i) {
            const ShortcutKey& row = kShortcutKeys[i];
            if (row.key != event->key() || (held & row.mask) != row.want) {
                continue;
            }
            switch (row.action) {
            case SHORTCUT_CONTEXT_COMMAND:
                (void)sendContextMenuCommand(QLatin1String(row.text));
                break;
            case SHORTCUT_OPEN_VIEW:
                (void)sendOpenViewEvent(QLatin1String(row.text), QMap<QString, QVariant>(), true);
                break;
            case SHORTCUT_STEP_CHANNEL:
                (void)incDecSelectedCh(row.value != 0);
                break;
            case SHORTCUT_TOUCH_AND_TURN:
                (void)sendTouchAndTurnEvent(row.value, 1, (held & kShift) != 0);
                break;
            }
            // The first fitting row ends the search, so the order matters if two rows ever fit the
            // same keys.
            return true;
        }
    }
    if (!press && event->type() != QEvent::KeyRelease) {
        return false;
    }
    for (unsigned int i = 0; i < kShortcutPanelKeyCount; ++i) {
        const ShortcutPanelKey& row = kShortcutPanelKeys[i];
        if (row.key == event->key() && (held & row.mask) == row.want) {
            // The press and the release are both sent to the hub as panel button events, so Escape
            // takes the same way as the real button: category 4 leads to invokeHome.
            UIWidgets::HUIButtonEvent button(UIWidgets::PanelId(0, 0, row.category, 0, 0),
                                             press ? UIWidgets::HUIButtonEvent::ButtonPress
                                                   : UIWidgets::HUIButtonEvent::ButtonRelease);
            (void)QCoreApplication::sendEvent(this, &button);
            return true;
        }
    }
    return false;
}

// Makes an encoder tick out of a key or wheel step and sends it to the hub itself, where event
// decides whether a focused home page or the general handling gets it.
unsigned int TavrinGUISystem::sendTouchAndTurnEvent(int delta, unsigned int speed, bool pressed)
{
    const UIWidgets::PanelId knob(2, 0, 8, 0, 0);
    UIWidgets::PAScrollArea* area = qobject_cast<UIWidgets::PAScrollArea*>(getFocusedWidget());
    // A vertical scroll area counts downwards, so the sign is turned: the Up key gives 1, which
    // becomes -1 and moves towards the top.
    if (area != nullptr && area->scrollType() == Qt::Vertical) {
        delta = -delta;
    }
    UIWidgets::HUIEncoderEvent tick(knob, delta, speed, pressed);
    (void)QCoreApplication::sendEvent(this, &tick);
    return 0;
}

unsigned int TavrinGUISystem::incDecSelectedCh(bool next)
{
    const QString address = QLatin1String(kSelectedChAddress);
    const JVariant value = getModelValue(address);
    // Without a readable channel there is nothing to step from, and nothing is written.
    if (!value.isValid()) {
        return kFail;
    }
    // The step is made by the channel object, which knows its own limits, and the result is
    // written as packed data. The write comes back through dataChanged, which updates the key
    // LEDs.
    TavrinChInfo channel(value.toUInt32());
    (void)(next ? channel.incId() : channel.decId());
    (void)setModelValue(address, JVariant(channel.toData()));
    return 0;
}

// The command goes to the layer of the page below the menu, not to the menu. Without such a page
// it is dropped, and the result is still 0.
unsigned int TavrinGUISystem::sendContextMenuCommand(const QString& command)
{
    QMap<QString, QVariant> information = notificationOf("_MenuCommand");
    information.insert(QStringLiteral("_CommandType"), command);
    QString context;
    if (!findCurrentContextView(context) || context.isEmpty()) {
        return 0;
    }
    UIWidgets::ViewHolder* holder = viewHolder(context);
    if (holder == nullptr) {
        return 0;
    }
    (void)sendNotificationEvent(information, holder->viewInfo().getLayerName(), QString(), true);
    return 0;
}

// Used for the menu key's LED: it lights only if the page on top offers a menu of its own.
bool TavrinGUISystem::isContextMenuAvailable() const
{
    QString context;
    if (!findCurrentContextView(context) || context.isEmpty()) {
        return false;
    }
    TavrinView* view = tavrinViewOf(context);
    return view != nullptr && view->hasContextMenu();
}

namespace {
// Null until setCreator is called. It has to be set before the tree becomes ready, since that is
// when the hub asks for it.
ITavrinUDKeyManager::Creator g_udKeyManagerCreator = nullptr;
}

void ITavrinUDKeyManager::setCreator(Creator creator)
{
    g_udKeyManagerCreator = creator;
}

ITavrinUDKeyManager::Creator ITavrinUDKeyManager::creator()
{
    return g_udKeyManagerCreator;
}

// Works only with the hub of this library, as the write without user level restriction is not part
// of the general interface; another GUI system gives kFail. The result is that of the write, so a
// refused login can be seen.
unsigned int logInAccount(UIWidgets::IGUISystem& system, unsigned int account)
{
    TavrinGUISystem* hub = dynamic_cast<TavrinGUISystem*>(&system);
    if (hub == nullptr) {
        return kFail;
    }
    return hub->setModelValuePrivilege(MMSFUNC::FieldCollectionForZQ::FIELD_STATICSETUP, nullptr,
                                       "UserAccount/CurrentUserIndex", JVariant(account));
}

}  // namespace TAVRIN
