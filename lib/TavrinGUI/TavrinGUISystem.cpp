#include "TavrinGUI/TavrinGUISystem.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTimerEvent>
#include <QWidget>

#include <new>

#include "Expression/DelayTimeFrameExpression.h"
#include "FaderBank/faderbank_DCAChList.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/ModelCore.h"
#include "TMS/SystemThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "TavrinGUI/TavrinDebugConsoleWindow.h"
#include "TavrinGUI/TavrinExpressionTable.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinSceneFacade.h"
#include "TavrinGUI/TavrinUDKeyManager.h"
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

const unsigned int kFail = 0x80000000u;
const int kInitialLastModule[TavrinGUISystem::CATEGORY_NUM] = {
    0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 0, 8, 1, 0x7FFFFFFF, 2, 2, 0x7FFFFFFF, 2, 3, 2};

// Layers from top to bottom as the pop-up hiding walks them.
const char* const kLayerOrder[] = {"LayerLogin",   "LayerConfirmation", "LayerContextMenu",
                                   "LayerHelp",    "LayerLibrarySub",   "LayerLibrary",
                                   "LayerIncoming", "LayerService",     "LayerMain"};

bool isHomeView(const QString& name)
{
    return name == QLatin1String("View_Overview") || name == QLatin1String("View_SelChView");
}

QMap<QString, QVariant> notificationOf(const char* type)
{
    QMap<QString, QVariant> information;
    information.insert(QStringLiteral("_NotificationType"), QString::fromLatin1(type));
    return information;
}

}  // namespace

TavrinGUISystem::TavrinGUISystem()
    : UIWidgets::GUISystem(m_modelCoreCollection, m_expressionCollection),
      m_productState(0),
      m_runMode(0),
      m_mmsState(0),
      m_systemThread(nullptr),
      m_eventTimerId(0),
      m_modelCores(),
      m_selectedChData(nullptr),
      m_delayFrameData(nullptr),
      m_udKeyManager(nullptr),
      m_ledTimerId(0),
      m_dcaTimerId(0),
      m_chStripCollection(nullptr),
      m_warningTable(nullptr),
      m_warningTimerId(0),
      m_focusView(nullptr),
      m_captureEnabled(false)
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(application) != nullptr) {
            connect(qApp, &QGuiApplication::lastWindowClosed, this, &TavrinGUISystem::onCloseLastWindow);
        }
    }

    (void)TavrinGUIHelper::installFontStyles();
    if (TavrinProductInfo::getInstance().useDebugConsole()) {
        // Deletes itself when closed; the guarded pointer forgets it then.
        m_debugConsoleWindow = new (std::nothrow) TavrinDebugConsoleWindow(nullptr);
        if (m_debugConsoleWindow != nullptr) {
            m_debugConsoleWindow->setAttribute(Qt::WA_DeleteOnClose);
            m_debugConsoleWindow->show();
        }
    }

    m_warningTable = new (std::nothrow) WMSG::WarningMessageTableStatic();
    if (m_warningTable != nullptr) {
        unsigned int count = 0;
        const WMSG::WarningMessage* rows = getWarningMessageTable(count);
        (void)m_warningTable->initialize("JPN", rows, count);
        (void)WMSG::WarningManager::getInstance()->initialize(m_warningTable);
        (void)WMSG::WarningManager::getInstance()->registCallback(this);
    }

    for (unsigned int i = 0; i < CATEGORY_NUM; ++i) {
        m_lastModule[i] = kInitialLastModule[i];
    }
    // The keys are fixed from here on: the bridge thread only sets flags.
    for (unsigned int n = 0; n < EVENT_GUI_NUM; ++n) {
        m_pendingEvents[n].store(false);
    }
    m_eventTimerId = startTimer(30, Qt::CoarseTimer);
}

TavrinGUISystem::~TavrinGUISystem()
{
    if (m_warningTable != nullptr) {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(this);
    }
    (void)WMSG::WarningManager::getInstance()->finalize();
    (void)FaderBank::DCAChList::getInstance().finalize();
    // Shutdown normally released these; a hub destroyed without it must not
    // leave observers or cores behind.
    (void)releaseObserved(m_selectedChData);
    (void)releaseObserved(m_delayFrameData);
    for (unsigned int i = 0; i < MODEL_CORE_NUM; ++i) {
        if (m_modelCores[i] != nullptr) {
            (void)m_modelCoreCollection.uninstallModel(*m_modelCores[i]);
            delete m_modelCores[i];
            m_modelCores[i] = nullptr;
        }
    }
    delete m_udKeyManager;
    delete m_chStripCollection;
    delete m_warningTable;
    delete m_debugConsoleWindow.data();
}

TavrinDebugConsoleWindow* TavrinGUISystem::getDebugConsoleWindow() const
{
    return m_debugConsoleWindow.data();
}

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
        if (table[i].expression != nullptr) {
            (void)m_expressionCollection.add(table[i].id, *table[i].expression);
        }
    }
    return 0;
}

// ---- events

unsigned int TavrinGUISystem::triggerEventFlag(unsigned int eventNumber)
{
    auto it = m_pendingEvents.find(eventNumber);
    if (it == m_pendingEvents.end()) {
        return kFail;
    }
    it->second.store(true, std::memory_order_release);
    return 0;
}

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

unsigned int TavrinGUISystem::postMessageEvent(const char* event, const char* layer, const char* view)
{
    QMap<QString, QVariant> information;
    information.insert(QStringLiteral("_View_Event"), QString::fromLatin1(event));
    return sendNotificationEvent(information, QString::fromLatin1(layer), QString::fromLatin1(view), true);
}

void TavrinGUISystem::onReceiveMessage(TMS::AbstractMessage message)
{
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
        if (target == QLatin1String("System") && reason != nullptr && QLatin1String(reason) == QLatin1String("FaderCalib")) {
            (void)postMessageEvent("BackupFaderCalib", "LayerDiag", "View_Maintenance");
            (void)postMessageEvent("BackupFaderCalib", "LayerDiag", "View_Diag");
        }
    }
}

void TavrinGUISystem::onChangeSystemInfo()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    if (bridge == nullptr || bridge->isNull()) {
        return;
    }
    JVariant value;
    if (bridge->isSysParamChanged("MMSState", 0, true) && bridge->getSysParam(value, "MMSState", 0) == 0) {
        const unsigned int state = value.toUInt32();
        if (state != m_mmsState) {
            m_mmsState = state;
            (void)onChangeMMSStatus(static_cast<MMSSTAT>(state));
        }
    }
    const bool productChanged = bridge->isSysParamChanged("ProductState", 0, true);
    const bool runModeChanged = bridge->isSysParamChanged("RunMode", 0, true);
    if (productChanged || runModeChanged) {
        JVariant product, runMode;
        if (bridge->getSysParam(product, "ProductState", 0) == 0 && bridge->getSysParam(runMode, "RunMode", 0) == 0) {
            const unsigned int p = product.toUInt32();
            const unsigned int r = runMode.toUInt32();
            if (p != m_productState || r != m_runMode) {
                m_productState = p;
                m_runMode = r;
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
            if (capture != m_captureEnabled) {
                m_captureEnabled = capture;
                (void)WMSG::requestWarningMessage(capture ? "WMID_CAPTURE_ENABLED" : "WMID_CAPTURE_DISABLED");
            }
        }
        (void)sendRefreshViewEvent(QString(), true);
    }
}

unsigned int TavrinGUISystem::onChangeMMSStatus(MMSSTAT state)
{
    switch (state) {
    case MMSSTAT_READY: {
        if ((buildModelCore() & kFail) != 0) {
            return 0;
        }
        (void)setHomeLED(true);
        m_chStripCollection = createChStripCollection();
        if (m_chStripCollection != nullptr) {
            (void)m_chStripCollection->setModelDataCollection(modelDataCollection());
        }
        (void)FaderBank::DCAChList::getInstance().setModelDataCollection(modelDataCollection());
        if (m_dcaTimerId == 0) {
            m_dcaTimerId = startTimer(200, Qt::CoarseTimer);
        }
        (void)sendOpenViewEvent(QStringLiteral("View_SystemMessage"), QMap<QString, QVariant>(), true);
        if (m_warningTimerId == 0) {
            m_warningTimerId = startTimer(100, Qt::CoarseTimer);
        }
        if (ModelFramework::IModelDataCollection* collection = modelDataCollection()) {
            if (m_udKeyManager == nullptr) {
                m_udKeyManager = new (std::nothrow) TavrinUDKeyManager(*collection);
            }
            (void)TavrinSceneFacade::getInstance()->initialize(*collection);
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
        (void)releaseModelCore();
        break;
    default:
        break;
    }
    return 0;
}

unsigned int TavrinGUISystem::onRecalled()
{
    (void)refreshViews();
    return propagateRecalled();
}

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

unsigned int TavrinGUISystem::onProjectChanged()
{
    if (m_runMode == 0) {
        const unsigned int mode = getModelValue(QStringLiteral("/StaticSetup/Preference:0/HomeKey:0/Mode:0")).toUInt32();
        (void)sendOpenViewEvent(mode == 3 ? QStringLiteral("View_SelChView") : QStringLiteral("View_Overview"),
                                QMap<QString, QVariant>(), true);
    }
    (void)refreshViews();
    return propagateProjectChanged();
}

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
        (void)sync->sendMessageWithWaiting(forward);
    }
    return 0;
}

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
    (void)releaseModelCore();
    if (m_systemThread != nullptr) {
        (void)m_systemThread->release();
    }
    if (m_warningTable != nullptr) {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(this);
        (void)WMSG::WarningManager::getInstance()->finalize();
    }
    delete m_warningTable;
    m_warningTable = nullptr;
    delete m_udKeyManager;
    m_udKeyManager = nullptr;
    (void)releaseObserved(m_selectedChData);
    (void)releaseObserved(m_delayFrameData);
    (void)TavrinSceneFacade::getInstance()->finalize();
    if (m_debugConsoleWindow != nullptr) {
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
    const unsigned int built = m_facadeCollection.buildFacade(true, 2, kGUISubscriber, false);
    if ((built & kFail) != 0) {
        return built;
    }
    unsigned int result = 0;
    MMSFUNC::FieldCollectionForZQ fields;
    for (unsigned int index = 0; index < MODEL_CORE_NUM; ++index) {
        MMS::IField* field = fields.field(index);
        if (field == nullptr || m_modelCores[index] != nullptr) {
            continue;
        }
        m_modelCores[index] = new (std::nothrow) ModelFramework::ModelCore(*field, true, nullptr, kGUISubscriber);
        if (m_modelCores[index] == nullptr) {
            result = kFail;
            continue;
        }
        const QByteArray name = QByteArray("/") + TavrinFacadeCollection::getFacadeName(index);
        (void)m_modelCoreCollection.addModelName(name.constData());
        (void)m_modelCoreCollection.installModel(*m_modelCores[index], name.constData());
    }
    (void)sendRefreshViewEvent(QString(), true);
    return result;
}

unsigned int TavrinGUISystem::releaseModelCore()
{
    for (unsigned int index = 0; index < MODEL_CORE_NUM; ++index) {
        if (m_modelCores[index] != nullptr) {
            (void)m_modelCoreCollection.uninstallModel(*m_modelCores[index]);
            delete m_modelCores[index];
            m_modelCores[index] = nullptr;
        }
    }
    (void)m_facadeCollection.releaseFacade();
    (void)sendRefreshViewEvent(QString(), true);
    return 0;
}

unsigned int TavrinGUISystem::onChangeMMSParam()
{
    for (ModelFramework::ModelCore* core : m_modelCores) {
        if (core != nullptr) {
            (void)core->notify();
        }
    }
    return 0;
}

unsigned int TavrinGUISystem::observeAddress(const QString& address, ModelFramework::IModelData*& data)
{
    ModelFramework::IModelDataCollection* collection = modelDataCollection();
    if (collection == nullptr) {
        return kFail;
    }
    const QByteArray text = address.toUtf8();
    ModelFramework::IModelData* found = nullptr;
    const unsigned int result = collection->getModelData(found, text.constData(), static_cast<size_t>(text.size()));
    if (found != nullptr) {
        (void)found->registerObserver(*this);
        data = found;
    }
    return result;
}

unsigned int TavrinGUISystem::releaseObserved(ModelFramework::IModelData*& data)
{
    if (data != nullptr) {
        (void)data->unregisterObserver(*this);
        (void)data->release();
        data = nullptr;
    }
    return 0;
}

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
    JVariant value = data->value(false, nullptr, nullptr);
    (void)data->release();
    return value;
}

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

unsigned int TavrinGUISystem::setModelValuePrivilege(unsigned int fieldIndex, const char* root, const char* address,
                                                     const JVariant& value)
{
    // The write's own result, so that a caller sees a refused or failed write.
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, fieldIndex, root, address);
    (void)at.ignoreUserLevelRestriction();
    return at.setValue(value, 0, 1, 0, 0);
}

unsigned int TavrinGUISystem::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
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
    if (m_ledTimerId != 0) {
        killTimer(m_ledTimerId);
        m_ledTimerId = 0;
    }
    QMap<QString, QVariant> options;
    (void)setLibraryLED(isLibraryAvailable(options));
    (void)setMenuLED(isContextMenuAvailable());
    return updateFxEDITLED();
}

unsigned int TavrinGUISystem::updateFxEDITLED()
{
    const unsigned int status = getFxEDITStatus();
    (void)setFxEDITLED(0, status == 1);
    (void)setFxEDITLED(1, status == 2);
    return 0;
}

unsigned int TavrinGUISystem::updateFrameRate()
{
    if (m_delayFrameData == nullptr) {
        return kFail;
    }
    (void)Expression::DelayTimeFrameExpression::setFrameRateType(m_delayFrameData->value(false, nullptr, nullptr));
    return 0;
}

unsigned int TavrinGUISystem::UDKeyRefreshAllKeys()
{
    return m_udKeyManager != nullptr ? m_udKeyManager->refreshAllKeys() : kFail;
}

// ---- views on layers

namespace {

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

TavrinView* TavrinGUISystem::tavrinViewOf(const QString& viewName) const
{
    UIWidgets::ViewHolder* holder = viewHolder(viewName);
    return holder != nullptr ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
}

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

bool TavrinGUISystem::findCurrentBookmarkView(QString& out) const
{
    return findCurrentTavrinViewFromLayerList(layers({"Login", "Confirmation", "ContextMenu", "Help", "LibrarySub",
                                                      "Library", "Incoming", "Service", "ChView", "Main"}),
                                              out);
}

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

bool TavrinGUISystem::findPreviousFxEDITView(QString& out) const
{
    return findCurrentTavrinViewFromLayerList(layers({"ChView", "Main"}), out);
}

bool TavrinGUISystem::findCurrentLibraryView(QString& out) const
{
    QString modal;
    if (findCurrentTavrinViewFromLayerList(layers({"Login", "Confirmation", "Help"}), modal)) {
        out.clear();
        return false;
    }
    return findCurrentTavrinViewFromLayerList(layers({"ChView", "Main"}), out);
}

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
    if (view == nullptr || !view->isClosable()) {
        return kFail;
    }
    (void)sendCloseViewEvent(holder->viewInfo().getLayerName(), QString(), true);
    return 0;
}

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
    QMap<QString, QVariant> copy = options;
    (void)view->getBookmarkOptions(copy);
    return TavrinGUIHelper::encodeBookmarkInfo(out, title, name, copy);
}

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

UIWidgets::View* TavrinGUISystem::findAncestorView(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (UIWidgets::View* view = qobject_cast<UIWidgets::View*>(w)) {
            return view;
        }
    }
    return nullptr;
}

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
    if (view == m_focusView) {
        return 0;
    }
    m_focusView = view;
    if (QWidget* focused = getFocusedWidget()) {
        if (UIWidgets::View* holder = findAncestorView(focused)) {
            (void)holder->viewInfo().setLastFocusedWidgetName(focused->objectName());
        }
        if (QWidget* window = focused->window()) {
            window->clearFocus();
        }
        focused->clearFocus();
    }
    const QString last = view->viewInfo().getLastFocusedWidgetName();
    QWidget* target = last.isEmpty() ? nullptr : view->findChild<QWidget*>(last);
    const unsigned int result = target != nullptr ? view->updateFocus(*target) : view->setDefaultFocus();
    if (result == kFail) {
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
const HomeRow kHomeFromSelCh[8] = {
    {HT_OVERVIEW, HT_OVERVIEW}, {HT_OVERVIEW, HT_OVERVIEW}, {HT_OVERVIEW, HT_OVERVIEW}, {HT_NONE, HT_NONE},
    {HT_NONE, HT_OVERVIEW},     {HT_NONE, HT_OVERVIEW},     {HT_NONE, HT_OVERVIEW},     {HT_NONE, HT_NONE},
};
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

QString TavrinGUISystem::homeKeyTarget(const QString& currentView, unsigned int mode, bool closedAbove,
                                       unsigned int overviewMode, const QString& lastHomeView)
{
    const HomeRow* table = currentView == QLatin1String(kOverview)
                               ? kHomeFromOverview
                               : (currentView == QLatin1String(kSelCh) ? kHomeFromSelCh : kHomeFromOther);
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

bool TavrinGUISystem::invokeHome(UIWidgets::HUIButtonEvent& event)
{
    if (!isPress(event)) {
        return true;
    }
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
    if (current == QLatin1String(kOverview) && overview != nullptr) {
        bool ok = false;
        const unsigned int stored = overview->viewInfo().getViewMemory(QStringLiteral("_OverviewMode")).toUInt(&ok);
        overviewMode = ok ? stored : 0;
    }
    const QString target = homeKeyTarget(current, mode, closed, overviewMode, m_lastHomeViewName);
    bool result = true;
    if (!target.isEmpty()) {
        if (target == current) {
            UIWidgets::ViewHolder* holder = viewHolder(current);
            TavrinView* view = holder != nullptr && holder->canClose() ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
            if (view == nullptr) {
                return true;
            }
            result = QCoreApplication::sendEvent(view, &event);
            if (target == QLatin1String(kOverview)) {
                return result;
            }
        } else {
            QMap<QString, QVariant> options;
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
    if (viewLayer(QStringLiteral("LayerLibrary")).currentViewName() == QLatin1String("View_ServiceLibrary")) {
        (void)sendCloseViewEvent(QStringLiteral("LayerLibrary"), QString(), true);
        return true;
    }
    QMap<QString, QVariant> options;
    if (isLibraryAvailable(options)) {
        (void)sendOpenViewEvent(QStringLiteral("View_ServiceLibrary"), options, false);
        (void)sendCloseViewEvent(QStringLiteral("LayerService"), QString(), true);
    }
    return true;
}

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
    if (category < 3 || category > 5) {
        return 0;
    }
    TavrinView* view = tavrinViewOf(QStringLiteral("View_SelChFx"));
    if (view == nullptr) {
        return kFail;
    }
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
    for (int n = 1; QFileInfo::exists(path); ++n) {
        path = QStringLiteral("%1_%2.png").arg(base).arg(n);
    }
    return path;
}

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
    QByteArray png;
    QBuffer buffer(&png);
    bool encoded = false;
    QWidget* root = viewCourse(QStringLiteral("MainCourse")).rootWidget();
    if (root != nullptr && buffer.open(QIODevice::WriteOnly)) {
        encoded = root->grab().save(&buffer, "PNG");
    }
    unsigned int written = 0;
    const uint32_t wrote = encoded && !png.isEmpty()
                               ? fsw_write(png.constData(), &written, static_cast<unsigned int>(png.size()), &handle)
                               : kFail;
    const uint32_t closed = fsw_close(&handle);
    // A missing screen, a short write or a failed close is a failed capture.
    const bool complete = (wrote & kFail) == 0 && written == static_cast<unsigned int>(png.size()) && (closed & kFail) == 0;
    (void)WMSG::requestWarningMessage(complete ? "WMID_SCREEN_CAPTURED" : "WMID_FILE_WRITE_ERROR");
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
            if (pending.second.exchange(false, std::memory_order_acq_rel)) {
                (void)onReceiveEvent(pending.first);
            }
        }
    }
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

unsigned int TavrinGUISystem::updateWarningMessage()
{
    WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
    if (!manager->run()) {
        return 0;
    }
    if (!manager->hasMessage()) {
        emit emptiedWarningMessage();
        return 0;
    }
    char id[40] = {0};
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
    if (level >= 10) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Message"), QString::fromUtf8(text));
        options.insert(QStringLiteral("_Level"), level2type(level));
        (void)sendOpenViewEvent(QStringLiteral("View_ConfirmWarning"), options, true);
    }
    return 0;
}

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
                if (widget->inherits("TAVRIN::Widget_PopupEditMenu")) {
                    widget->hide();
                }
            }
        }
    }
    return 0;
}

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
    if (moduleType < 22 || moduleType == MODULE_NONE) {
        m_lastModule[category] = static_cast<int>(moduleType);
    }
    return 0;
}

unsigned int TavrinGUISystem::getLastModule(unsigned int category) const
{
    return category < CATEGORY_NUM ? static_cast<unsigned int>(m_lastModule[category]) : MODULE_NONE;
}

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

bool TavrinGUISystem::event(QEvent* event)
{
    return UIWidgets::GUISystem::event(event);
}

}  // namespace TAVRIN
