/*
 * Builds the editor's window with its two courses of layers, registers a holder for each view, and
 * passes events of the GUI system on to the window, the views and the parameter facades.
 * Construction makes the window, layers and holders and opens the splash; transitionViews() then
 * opens the working views, and onChangeMMSStatus() builds the editor's facades, loads a project
 * named at the start and begins watching the network interfaces. Views are reached through their
 * layer's name, so the layer and view tables must agree. The network part polls once a second
 * until an interface is in use.
 */
#include "TavrinClientGUI.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMetaType>
#include <QTimerEvent>

#include <cstring>
#include <new>

#include "TMS/AbstractMessage.h"
#include "ModelFramework/IModelData.h"
#include "TMS/SystemThread.h"
#include "TavrinApplication.h"
#include "TavrinClientWindow.h"
#include "TavrinEditorChStripCollectionFactory.h"
#include "TavrinEditorConsoleSources.h"
#include "TavrinEditorDragDrop.h"
#include "EditorSyncCommand.h"
#include "InputList/PeelParameterFacade.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/ThreadRepository.h"
#include "devctrl/devctrl_IFacade.h"
#include "TavrinEditorSetting.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmFaderBank.h"
#include "TavrinGUI/Confirmation/View_ConfirmLibrary.h"
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"
#include "TavrinGUI/Confirmation/View_ConfirmNotices.h"
#include "TavrinGUI/Confirmation/View_ConfirmProgressBarSaveLoad.h"
#include "TavrinGUI/Confirmation/View_ConfirmScene.h"
#include "TavrinGUI/Confirmation/View_ConfirmSelChOperations.h"
#include "TavrinGUI/Confirmation/View_SystemMessage.h"
#include "TavrinGUI/Effect/View_FxSelectType.h"
#include "TavrinGUI/Effect/View_SelChFx.h"
#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "TavrinGUI/Entry/View_KeyboardAuthorization.h"
#include "TavrinGUI/Entry/View_KeyboardChAttribute.h"
#include "TavrinGUI/Entry/View_KeyboardLibrary.h"
#include "TavrinGUI/Entry/View_KeyboardMuteGroupName.h"
#include "TavrinGUI/Entry/View_KeyboardScene.h"
#include "TavrinGUI/Entry/View_KeyboardUnitname.h"
#include "TavrinGUI/Setup/View_SettingDateTime.h"
#include "TavrinGUI/Entry/View_KeyboardValue.h"
#include "TavrinGUI/Main/View_ChView.h"
#include "TavrinGUI/Main/View_OpeningSplash.h"
#include "TavrinGUI/Main/View_Overview.h"
#include "TavrinGUI/Main/View_SelChAssign.h"
#include "TavrinGUI/Main/View_SelChDelay.h"
#include "TavrinGUI/Main/View_SelChEQ.h"
#include "TavrinGUI/Main/View_SelChComp.h"
#include "TavrinGUI/Main/View_SelChGEQ.h"
#include "TavrinGUI/Main/View_SelChGate.h"
#include "TavrinGUI/Main/View_SelChStInDynamics.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Main/View_SelChMember.h"
#include "TavrinGUI/Main/View_SelChNavigation.h"
#include "TavrinGUI/Main/View_SelChOutput.h"
#include "TavrinGUI/Main/View_ToolBar.h"
#include "TavrinGUI/Main/View_SelChSendFrom.h"
#include "TavrinGUI/Main/View_SelChToAUX.h"
#include "TavrinGUI/Main/View_SelChView.h"
#include "TavrinGUI/Scene/View_ServiceFadeTime.h"
#include "TavrinGUI/Scene/View_ServiceLibrary.h"
#include "TavrinGUI/Scene/View_ServiceScene.h"
#include "TavrinGUI/Scene/View_SettingRecallSafe.h"
#include "TavrinGUI/Service/View_ServiceAutoMixer.h"
#include "TavrinGUI/Service/View_ServiceMeter.h"
#include "TavrinGUI/Service/View_ServiceMonitor.h"
#include "TavrinGUI/Setup/View_SettingAbout.h"
#include "TavrinGUI/Setup/View_SettingBus.h"
#include "TavrinGUI/Setup/View_SettingDCA.h"
#include "TavrinGUI/Setup/View_SettingFaderBank.h"
#include "TavrinGUI/Setup/View_SettingMenu.h"
#include "TavrinGUI/Setup/View_SettingMuteGroupAssign.h"
#include "TavrinGUI/Setup/View_SettingOmniOut.h"
#include "TavrinGUI/Setting/View_SettingLog.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "View_EditorChStrip.h"
#include "View_EditorConnect.h"
#include "View_EditorPopupConnect.h"
#include "View_EditorPopupDisconnect.h"
#include "View_EditorFaderBank.h"
#include "View_EditorLibraryHome.h"
#include "View_EditorMasterStrip.h"
#include "View_EditorMenu.h"
#include "View_EditorMute.h"
#include "View_EditorSendsOnFader.h"
#include "TavrinGUI/Setting/View_SettingUserDefined.h"
#include "TavrinGUI/Setting/View_SettingUserDefinedFootSwitch.h"
#include "TavrinGUI/Setting/View_SettingUserDefinedKey.h"
#include "TavrinGUI/Setting/View_SettingUserDefinedKnob.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyManager.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// Gives the view table one plain function type for many view classes: each row stores an instance
// of this template. Allocation does not throw, so the result can be null.
template <class T>
UIWidgets::ViewHolder* holderOf(QObject* parent, const char* layer, const char* view, bool keep)
{
    return new (std::nothrow) UIWidgets::DefaultViewHolder<T>(parent, layer, view, keep);
}

// For the views whose holder decides whether they may open.
template <class H>
UIWidgets::ViewHolder* ownHolderOf(QObject* parent, const char* layer, const char* view, bool keep)
{
    return new (std::nothrow) H(parent, layer, view, keep);
}

// When set, this replaces the operating system's interface list in networkInterfaces(); null means
// the system's own list is read.
TavrinClientGUI::InterfaceSource g_InterfaceSource = nullptr;

const char* const kAddrMainView = "/ConsoleStatus/GUI:0/MainView:0";
const char* const kAddrToolBarServices = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";
const char* const kAddrHomeKeyMode = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";
const char* const kAddrEthernetAdapter = "/StaticSetup/Editor:0/Synchronize:0/EthernetAdapter:0";
// Opened in this order by transitionViews(). onChangeMMSStatus() walks the same list again to open
// the strip views it had to put off.
const char* const kEditorViews[] = {"View_EditorConnect",   "View_EditorLibraryHome",  "View_EditorFaderBank",
                                    "View_EditorMute",      "View_EditorMenu",         "View_EditorSendsOnFader",
                                    "View_EditorChStrip",   "View_EditorMasterStrip"};

// The views that show the strip collection's strips.
bool isStripView(const QString& view)
{
    return view == QLatin1String("View_EditorChStrip") || view == QLatin1String("View_EditorMasterStrip");
}

} // namespace

// Each row holds a name, then left, top, width and height on the 800 by 480 console area. The tool
// bar takes the top 46 rows and the layers under it the other 434. The length 11 is repeated in
// buildGUIContents(), so a new row needs both changed.
const TavrinClientGUI::LayerRow TavrinClientGUI::kMainLayers[11] = {
    {"LayerMain", 0, 46, 800, 434},       {"LayerNavigation", 0, 46, 104, 434}, {"LayerToolBar", 0, 0, 800, 46},
    {"LayerChView", 0, 46, 800, 434},     {"LayerService", 0, 46, 800, 434},    {"LayerIncoming", 0, 46, 800, 434},
    {"LayerLibrary", 0, 46, 800, 434},    {"LayerLibrarySub", 0, 46, 800, 434}, {"LayerSysMessage", 0, 417, 800, 63},
    {"LayerConfirmation", 0, 0, 800, 480}, {"LayerLogin", 0, 0, 800, 480}};

// Places on the editor area at its base size of 1280 by 700. resizedEditorWindow() repeats several
// of these numbers, such as 961, 480, 312 and 220 for the master strip, and they have to be
// changed together. The length 9 is repeated in buildGUIContents().
const TavrinClientGUI::LayerRow TavrinClientGUI::kEditorLayers[9] = {
    {"LayerEditorConnect", 4, 160, 114, 310},      {"LayerEditorLibraryHome", 4, 4, 114, 146},
    {"LayerEditorFaderBank", 4, 480, 114, 210},    {"LayerEditorMenu", 926, 126, 190, 344},
    {"LayerEditorMute", 926, 4, 190, 112},         {"LayerEditorChStrip", 119, 480, 841, 220},
    {"LayerEditorSendsOnFader", 1120, 4, 154, 474}, {"LayerEditorMasterStrip", 961, 480, 312, 220},
    {"LayerEditorPopup", 0, 0, 1280, 700}};

// Views of subsystems that are not part of this build have no maker: their
// names stay unregistered and opening them fails with a log line.
const TavrinClientGUI::ViewRow TavrinClientGUI::kViews[] = {
    {"LayerToolBar", "View_ToolBar", true, &holderOf<View_ToolBar>},
    {"LayerMain", "View_Overview", true, &ownHolderOf<View_Overview::ViewHolder_Overview>},
    {"LayerMain", "View_SelChView", true, &ownHolderOf<View_SelChView::ViewHolder_SelChView>},
    {"LayerMain", "View_SelChInput", true, &holderOf<View_SelChInput>},
    {"LayerMain", "View_SelChEQ", true, &holderOf<View_SelChEQ>},
    {"LayerMain", "View_SelChGate", true, &holderOf<View_SelChGate>},
    {"LayerMain", "View_SelChComp", true, &holderOf<View_SelChComp>},
    {"LayerMain", "View_SelChAssign", true, &holderOf<View_SelChAssign>},
    {"LayerMain", "View_SelChDucker", true, &holderOf<View_SelChDucker>},
    {"LayerMain", "View_SelChGEQ", true, &holderOf<View_SelChGEQ>},
    {"LayerMain", "View_SelChLeveler", true, &holderOf<View_SelChLeveler>},
    {"LayerMain", "View_SelChSendFrom", true, &holderOf<View_SelChSendFrom>},
    {"LayerMain", "View_SelChToAUX", true, &holderOf<View_SelChToAUX>},
    {"LayerMain", "View_SelChOutput", true, &holderOf<View_SelChOutput>},
    {"LayerMain", "View_SelChMember", true, &holderOf<View_SelChMember>},
    {"LayerMain", "View_SelChFx", true, &holderOf<View_SelChFx>},
    {"LayerMain", "View_SelChEmpty", true, &holderOf<View_SelChEmpty>},
    {"LayerMain", "View_SelChDelay", true, &holderOf<View_SelChDelay>},
    {"LayerNavigation", "View_SelChNavigation", true, &holderOf<View_SelChNavigation>},
    {"LayerChView", "View_ChView", true, &holderOf<View_ChView>},
    {"LayerService", "View_ServiceMeter", true, &holderOf<View_ServiceMeter>},
    {"LayerService", "View_ServiceScene", true, &holderOf<View_ServiceScene>},
    {"LayerService", "View_ServiceMonitor", true, &holderOf<View_ServiceMonitor>},
    {"LayerService", "View_SettingMenu", true, &holderOf<View_SettingMenu>},
    {"LayerService", "View_SettingUserDefined", true, &holderOf<View_SettingUserDefined>},
    {"LayerService", "View_SettingBus", true, &holderOf<View_SettingBus>},
    {"LayerService", "View_SettingFaderBank", true, &holderOf<View_SettingFaderBank>},
    {"LayerService", "View_SettingOmniOut", true, &holderOf<View_SettingOmniOut>},
    {"LayerService", "View_SettingDCA", true, &holderOf<View_SettingDCA>},
    {"LayerService", "View_SettingRecallSafe", true, &holderOf<View_SettingRecallSafe>},
    {"LayerService", "View_SettingMuteGroupAssign", true, &holderOf<View_SettingMuteGroupAssign>},
    {"LayerService", "View_SettingAbout", true, &holderOf<View_SettingAbout>},
    {"LayerService", "View_SettingLog", true, &holderOf<View_SettingLog>},
    {"LayerIncoming", "View_SettingUserDefinedKey", true, &holderOf<View_SettingUserDefinedKey>},
    {"LayerIncoming", "View_SettingUserDefinedKnob", true, &holderOf<View_SettingUserDefinedKnob>},
    {"LayerIncoming", "View_SettingUserDefinedFootSwitch", true, &holderOf<View_SettingUserDefinedFootSwitch>},
    {"LayerIncoming", "View_SettingDateTime", true, &incomingHolder<View_SettingDateTime>},
    {"LayerIncoming", "View_FxSelectType", true, &incomingHolder<View_FxSelectType>},
    {"LayerIncoming", "View_KeyboardScene", true, &incomingHolder<View_KeyboardScene>},
    {"LayerIncoming", "View_KeyboardInputGain", true, &incomingHolder<View_KeyboardInputGain>},
    {"LayerIncoming", "View_KeyboardOutGain", true, &incomingHolder<View_KeyboardOutGain>},
    {"LayerIncoming", "View_KeyboardDelayTime", true, &incomingHolder<View_KeyboardDelayTime>},
    {"LayerIncoming", "View_KeyboardChAttribute", true, &incomingHolder<View_KeyboardChAttribute>},
    {"LayerIncoming", "View_KeyboardUnitname", true, &incomingHolder<View_KeyboardUnitname>},
    {"LayerIncoming", "View_KeyboardAuthorization", true, &incomingHolder<View_KeyboardAuthorization>},
    {"LayerIncoming", "View_KeyboardPFLTrim", true, &incomingHolder<View_KeyboardPFLTrim>},
    {"LayerIncoming", "View_KeyboardRTAOffset", true, &incomingHolder<View_KeyboardRTAOffset>},
    {"LayerIncoming", "View_KeyboardMuteGroupName", true, &incomingHolder<View_KeyboardMuteGroupName>},
    {"LayerLibrary", "View_ServiceFadeTime", true, &holderOf<View_ServiceFadeTime>},
    {"LayerLibrary", "View_ServiceLibrary", true, &ownHolderOf<View_ServiceLibrary::ViewHolder_ServiceLibrary>},
    {"LayerLibrary", "View_ServiceAutoMixer", true, &holderOf<View_ServiceAutoMixer>},
    {"LayerLibrarySub", "View_KeyboardLibrary", true, &incomingHolder<View_KeyboardLibrary>},
    {"LayerLibrarySub", "View_KeyboardAutoMixerWeight", true, &incomingHolder<View_KeyboardAutoMixerWeight>},
    {"LayerSysMessage", "View_SystemMessage", true, &holderOf<View_SystemMessage>},
    {"LayerConfirmation", "View_ConfirmPhantomMaster", false, &confirmationHolder<View_ConfirmPhantomMaster>},
    {"LayerConfirmation", "View_ConfirmCustomFaderBank", false, &confirmationHolder<View_ConfirmCustomFaderBank>},
    {"LayerConfirmation", "View_ConfirmCompOneKnob", false, &confirmationHolder<View_ConfirmCompOneKnob>},
    {"LayerConfirmation", "View_ConfirmGEQLinkOn", false, &confirmationHolder<View_ConfirmGEQLinkOn>},
    {"LayerConfirmation", "View_ConfirmEQOneKnob", false, &confirmationHolder<View_ConfirmEQOneKnob>},
    {"LayerConfirmation", "View_ConfrimStartupHelp", false, &confirmationHolder<View_ConfirmStartupHelp>},
    {"LayerConfirmation", "View_ConfirmReturnDefaultChSetting", false,
     &confirmationHolder<View_ConfirmReturnDefaultChSetting>},
    {"LayerConfirmation", "View_ConfirmWarning", true, &confirmationHolder<View_ConfirmWarning>},
    {"LayerConfirmation", "View_ConfirmLibrary", false, &confirmationHolder<View_ConfirmLibrary>},
    {"LayerConfirmation", "View_ConfirmScene", false, &confirmationHolder<View_ConfirmScene>},
    {"LayerConfirmation", "View_ConfirmChangePatchSelect", false, &confirmationHolder<View_ConfirmChangePatchSelect>},
    {"LayerConfirmation", "View_ConfirmInput", false, &confirmationHolder<View_ConfirmInput>},
    {"LayerConfirmation", "View_ConfirmProgressBarSaveLoad", false,
     &confirmationHolder<View_ConfirmProgressBarSaveLoad>},
    {"LayerLogin", "View_OpeningSplash", false, &holderOf<View_OpeningSplash>},
    {"LayerDiagUpper", "View_ConfirmInitializeMemory", false, &confirmationHolder<View_ConfirmInitializeMemory>},
    {"LayerDiagUpper", "View_ConfirmResetAllPortTrim", false, &confirmationHolder<View_ConfirmResetAllPortTrim>},
    {"LayerDiagUpper", "View_ConfirmFaderCalibration", false, &confirmationHolder<View_ConfirmFaderCalibration>},
    {"LayerEditorConnect", "View_EditorConnect", true, &holderOf<View_EditorConnect>},
    {"LayerEditorLibraryHome", "View_EditorLibraryHome", true, &holderOf<View_EditorLibraryHome>},
    {"LayerEditorFaderBank", "View_EditorFaderBank", true, &holderOf<View_EditorFaderBank>},
    {"LayerEditorMenu", "View_EditorMenu", true, &holderOf<View_EditorMenu>},
    {"LayerEditorMute", "View_EditorMute", true, &holderOf<View_EditorMute>},
    {"LayerEditorChStrip", "View_EditorChStrip", true, &holderOf<View_EditorChStrip>},
    {"LayerEditorSendsOnFader", "View_EditorSendsOnFader", true, &holderOf<View_EditorSendsOnFader>},
    {"LayerEditorMasterStrip", "View_EditorMasterStrip", true, &holderOf<View_EditorMasterStrip>},
    {"LayerEditorPopup", "View_EditorPopupConnect", true, &holderOf<View_EditorPopupConnect>},
    {"LayerEditorPopup", "View_EditorPopupDisconnect", true, &holderOf<View_EditorPopupDisconnect>}};
// Taken from the array itself, so rows can be added to kViews without touching a count.
const unsigned TavrinClientGUI::kViewCount = sizeof(kViews) / sizeof(kViews[0]);

TavrinClientGUI::TavrinClientGUI()
    : m_MainWindow(nullptr),
      m_ConnectedMixerName(QStringLiteral("---")),
      m_LastEditorState(0),
      m_Enable(true),
      m_MMSStatus(0),
      m_NetworkTimer(0),
      m_NetworkWatchConnected(false)
{
    // The cast yields null when the running application object is of another class; the GUI then
    // simply gets no fileOpen signals.
    if (TavrinApplication* app = qobject_cast<TavrinApplication*>(QCoreApplication::instance())) {
        connect(app, &TavrinApplication::fileOpen, this, &TavrinClientGUI::onFileOpen);
    }
    // startDragEvent() only emits this signal; the connection leads it back into the same object,
    // where onLibraryDrag() starts the drag.
    connect(this, &TavrinClientGUI::startLibraryDrag, this, &TavrinClientGUI::onLibraryDrag);
    // Before the threads: the device-control thread's defaults read them.
    TavrinEditorConsoleSources::install();
    (void)buildGUIContents();
    (void)transitionViews(GUIMODE_OPENING);
}

TavrinClientGUI::~TavrinClientGUI()
{
    // Views closing on the way out ask the root for the window: it is gone
    // for them from here on.
    TavrinClientWindow* window = m_MainWindow;
    // The member is cleared before the delete so that the null checks in the other methods already
    // hold while the window's views close.
    m_MainWindow = nullptr;
    delete window;
    // Undoes the constructor's install(), and comes after the window is gone, so views that are
    // closing still find the sources.
    TavrinEditorConsoleSources::remove();
}

// Goes through the whole view table and makes a holder for each row whose layer is in the given
// list. It is called once for each layer table, after the layers of that table have been added to
// their course.
uint32_t TavrinClientGUI::registerViews(const LayerRow* layers, unsigned count)
{
    for (unsigned i = 0; i < kViewCount; ++i) {
        bool onTheseLayers = false;
        for (unsigned l = 0; l < count; ++l) {
            onTheseLayers = onTheseLayers || std::strcmp(kViews[i].layer, layers[l].name) == 0;
        }
        // "LayerDiagUpper" belongs to neither course: its rows go with the
        // console's, where the GUI system finds no course for them.
        const bool diag = std::strcmp(kViews[i].layer, "LayerDiagUpper") == 0 && layers == kMainLayers;
        // The table is recognised by its address, so the extra rows are taken only when
        // kMainLayers itself is passed, not a copy. A row without a maker is left out, and its
        // view name stays unknown to sendOpenViewEvent().
        if ((onTheseLayers || diag) && kViews[i].make != nullptr) {
            (void)addViewHolder(kViews[i].make(this, kViews[i].layer, kViews[i].view, kViews[i].keep));
        }
    }
    return 0;
}

// Makes the window first, since the courses are laid on its two widgets. Then each course gets its
// layers, and the views are registered on them. The window is shown last, when this is complete.
unsigned int TavrinClientGUI::buildGUIContents()
{
    m_MainWindow = new (std::nothrow) TavrinClientWindow(*this);
    // Everything below uses the window without asking again, so a failed allocation must end the
    // build here.
    if (m_MainWindow == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    // Qt looks up the argument types of queued signals by their written name, so the alias needs
    // its own registration besides unsigned int.
    qRegisterMetaType<uint32_t>("uint32_t");
    // The widget factory's name-plate rows are made by the channel-strip widgets.
    Widget_ChNamePlate::registerFactoryCreator();
    // The hub makes the user-defined keys' manager once the tree is ready.
    TavrinUDKeyManager::registerCreator();
    // Carries the end of a save or load from notifySaveLoadStatus() to the window.
    connect(this, &TavrinClientGUI::notifySaveLoadFinished, m_MainWindow, &TavrinClientWindow::onSaveLoadFinished);
    // The layers have fixed places, so the views move with the window only through this
    // connection.
    connect(m_MainWindow, &TavrinClientWindow::resized, this, &TavrinClientGUI::resizedEditorWindow);
    (void)m_MainWindow->updateWindowTitle();
    (void)m_EditorCourse.initialize(QStringLiteral("EditorCourse"), m_MainWindow->getEditorWidget());
    (void)addCourse(m_EditorCourse);
    (void)m_MainCourse.initialize(QStringLiteral("MainCourse"), m_MainWindow->getConsoleWidget());
    (void)addCourse(m_MainCourse);
    for (unsigned i = 0; i < 11; ++i) {
        const LayerRow& row = kMainLayers[i];
        (void)m_MainLayers[i].initialize(QString::fromLatin1(row.name), QString(), row.left, row.top, row.width,
                                         row.height);
        (void)m_MainCourse.addLayer(m_MainLayers[i]);
    }
    (void)registerViews(kMainLayers, 11);
    for (unsigned i = 0; i < 9; ++i) {
        const LayerRow& row = kEditorLayers[i];
        (void)m_EditorLayers[i].initialize(QString::fromLatin1(row.name), QString(), row.left, row.top, row.width,
                                           row.height);
        (void)m_EditorCourse.addLayer(m_EditorLayers[i]);
    }
    (void)registerViews(kEditorLayers, 9);
    // The stored position is set before the window is shown, so it appears there at once instead
    // of jumping.
    m_MainWindow->move(TavrinEditorSetting::getInstance()->windowPos());
    m_MainWindow->show();
    return 0;
}

unsigned int TavrinClientGUI::initialize(TMS::SystemThread& system, TMS::ThreadLogger* logger)
{
    // The hub starts the system thread, which starts its children stage by
    // stage; a second call is refused there.
    const unsigned int result = TavrinGUISystem::initialize(system, logger);
    // Results with the top bit set mean failure: 0x80000000 becomes negative as an int. The
    // editor's facades are initialized only when the hub started.
    if (int(result) >= 0) {
        (void)m_EditorFacades.initialize("GUIEDITOR", logger);
    }
    return result;
}

// Checks that a holder is registered before the base class is asked. The set of logged names
// limits the log line to one for each unknown name, while the caller gets the failure every time.
jerr_t TavrinClientGUI::sendOpenViewEvent(const QString& viewName, const QMap<QString, QVariant>& options, bool post)
{
    if (viewHolder(viewName) == nullptr) {
        // Every start and every mode change asks again: the first refusal
        // of a name is enough in the log.
        if (!m_AbsentViewsLogged.contains(viewName)) {
            m_AbsentViewsLogged.insert(viewName);
            J_DEVICELOG("[E] TavrinClientGUI::sendOpenViewEvent - no view %s\n", viewName.toUtf8().constData());
        }
        return 0x80000000u;
    }
    return TavrinGUISystem::sendOpenViewEvent(viewName, options, post);
}

// The base class records the opened view first; the context view is brought up to date after that.
// The result is the base class's alone.
jerr_t TavrinClientGUI::viewOpened(const QString& layerName, const QString& viewName)
{
    const jerr_t result = TavrinGUISystem::viewOpened(layerName, viewName);
    (void)updateContextView();
    return result;
}

// Opens the views that belong to a mode. The results of the single requests are dropped and 0 is
// returned, so one view that cannot open does not hold up the others; a mode without a case here
// changes nothing.
unsigned int TavrinClientGUI::transitionViews(GUIMode mode)
{
    const QMap<QString, QVariant> none;
    switch (mode) {
    case GUIMODE_OPENING:
        (void)sendOpenViewEvent(QStringLiteral("View_OpeningSplash"), none, false);
        break;
    // The login layer, which holds the opening splash, is closed before the working views open.
    // The main view and tool bar values are set back to 0 before the tool bar itself is opened.
    case GUIMODE_NORMAL: {
        (void)sendCloseViewEvent(QStringLiteral("LayerLogin"), QString(), false);
        (void)setModelValue(QString::fromLatin1(kAddrMainView), JVariant(0));
        (void)setModelValue(QString::fromLatin1(kAddrToolBarServices), JVariant(0));
        (void)sendCloseViewEvent(QStringLiteral("LayerLogin"), QString(), false);
        (void)sendOpenViewEvent(QStringLiteral("View_ToolBar"), none, false);
        // The home key preference decides the first main view: 3 opens View_SelChView, every other
        // value View_Overview.
        const unsigned home = getModelValue(QString::fromLatin1(kAddrHomeKeyMode)).toUInt32();
        (void)sendOpenViewEvent(home == 3 ? QStringLiteral("View_SelChView") : QStringLiteral("View_Overview"), none,
                                false);
        for (const char* view : kEditorViews) {
            const QString name = QString::fromLatin1(view);
            // The strip views show the strips of the collection, so they wait until it exists. The
            // flag makes onChangeMMSStatus() open them later; the other editor views open right
            // away.
            if (getChStripCollection() == nullptr && isStripView(name)) {
                m_StripViewsPending = true;
                continue;
            }
            (void)sendOpenViewEvent(name, none, false);
        }
        // The window gets its model data and its earlier geometry only after the editor views have
        // been asked to open.
        if (m_MainWindow != nullptr) {
            (void)m_MainWindow->setModelDataCollection();
            (void)m_MainWindow->restorePreGeometory();
        }
        break;
    }
    // Both modes close the login layer and differ only in the view they ask for.
    case GUIMODE_MAINTENANCE:
    case GUIMODE_DIAGNOSIS:
        (void)sendCloseViewEvent(QStringLiteral("LayerLogin"), QString(), false);
        (void)sendOpenViewEvent(mode == GUIMODE_MAINTENANCE ? QStringLiteral("View_Maintenance")
                                                            : QStringLiteral("View_Diag"),
                                none, false);
        break;
    default:
        break;
    }
    return 0;
}

// Goes from the layer to the name of its current view, from the name to the holder, and from the
// holder to the view. The answer is null when no holder has that name or the holder has no view,
// so callers must test it.
UIWidgets::View* TavrinClientGUI::getCurrentView(const QString& layerName) const
{
    const QString current = viewLayer(layerName).currentViewName();
    UIWidgets::ViewHolder* holder = viewHolder(current);
    return holder != nullptr ? qobject_cast<UIWidgets::View*>(holder->view()) : nullptr;
}

uint32_t TavrinClientGUI::setConnectedMixerName(const QString& name)
{
    // An empty name is refused and the last one kept; until a first name arrives this is the "---"
    // set by the constructor.
    if (name.isEmpty()) {
        return 0x80000000u;
    }
    m_ConnectedMixerName = name;
    return 0;
}

// The menu stays usable when either argument is true. With false and true the editor is disabled
// but its menu still works. restoreTavrinEnable() is the one to use for putting back a saved pair.
uint32_t TavrinClientGUI::setTavrinEnable(bool enable, bool menuEnable)
{
    if (m_MainWindow != nullptr) {
        m_MainWindow->setMenuEnabled(enable || menuEnable);
    }
    m_Enable = enable;
    return 0;
}

// Without a window the answer is true, so a caller is not held back by a menu that does not exist.
bool TavrinClientGUI::isMenuEnabled() const
{
    return m_MainWindow == nullptr || m_MainWindow->isMenuEnabled();
}

bool TavrinClientGUI::isEditorPopupOpen() const
{
    UIWidgets::View* popup = getCurrentView(QStringLiteral("LayerEditorPopup"));
    // A layer may still name a view that is hidden, so being the current view is not enough.
    return popup != nullptr && popup->isVisible();
}

// Takes both values just as given, unlike setTavrinEnable(). Only this way can an enabled editor
// get back a disabled menu: true and false leave the menu off here, where setTavrinEnable() would
// turn it on.
uint32_t TavrinClientGUI::restoreTavrinEnable(bool enable, bool menus)
{
    if (m_MainWindow != nullptr) {
        m_MainWindow->setMenuEnabled(menus);
    }
    m_Enable = enable;
    return 0;
}

// On failure the caller's size is left untouched, so the result has to be checked before it is
// used.
uint32_t TavrinClientGUI::getEditorSize(QSize& size) const
{
    if (m_MainWindow == nullptr || m_MainWindow->getEditorWidget() == nullptr) {
        return 0x80000000u;
    }
    size = m_MainWindow->getEditorWidget()->size();
    return 0;
}

// Status 1 builds what the editor needs on the parameter tree and status 2 takes it down in the
// opposite order: the parameter facade sits on the editor's facades, so it is initialized after
// them and finalized before them. For status 1 the returned code is the one of buildFacade().
unsigned int TavrinClientGUI::onChangeMMSStatus(MMSSTAT state)
{
    unsigned int result = TavrinGUISystem::onChangeMMSStatus(state);
    m_MMSStatus = int32_t(state);
    // Catches up on the strip views that transitionViews() put off. The flag is cleared first, so
    // they are opened once, and it stays set as long as there is no collection.
    if (state == 1 && m_StripViewsPending && getChStripCollection() != nullptr) {
        m_StripViewsPending = false;
        for (const char* view : kEditorViews) {
            if (isStripView(QString::fromLatin1(view))) {
                (void)sendOpenViewEvent(QString::fromLatin1(view), QMap<QString, QVariant>(), false);
            }
        }
    }
    if (state == 1) {
        result = m_EditorFacades.buildFacade(true, 2, 0x80000001u, false);
        (void)PEEL::ParameterFacade::getInstance()->initialize();
        // The path can come from the command line or from a FileOpen event that arrived before the
        // tree was ready. With another application class it is empty and nothing is loaded.
        const QString path = qobject_cast<TavrinApplication*>(QCoreApplication::instance()) != nullptr
                                 ? static_cast<TavrinApplication*>(QCoreApplication::instance())->getProjectFilePath()
                                 : QString();
        if (!path.isEmpty() && m_MainWindow != nullptr) {
            (void)m_MainWindow->loadZQF(path);
        }
        (void)startNetworkInterface();
    } else if (state == 2) {
        (void)PEEL::ParameterFacade::getInstance()->finalize();
        (void)m_EditorFacades.releaseFacade();
    }
    return result;
}

// Passes on the editor facades' changes before the hub handles its own, so both are dealt with in
// the same wake-up.
unsigned int TavrinClientGUI::onChangeMMSParam()
{
    // The editor facades' owner id wakes nobody: their changes are read
    // whenever the hub's own facades wake the GUI.
    (void)PEEL::ParameterFacade::getInstance()->forwardChanges(m_EditorFacades);
    return TavrinGUISystem::onChangeMMSParam();
}

unsigned int TavrinClientGUI::onRecalled()
{
    // Listeners of this signal run before the base class handles the recall. onProjectChanged()
    // keeps the same order.
    emit sceneRecalled();
    return TavrinGUISystem::onRecalled();
}

unsigned int TavrinClientGUI::onProjectChanged()
{
    emit projectChanged();
    return TavrinGUISystem::onProjectChanged();
}

unsigned int TavrinClientGUI::onLibraryListChanged()
{
    // The window is told first and the base class after it; the scene list is handled in the same
    // way.
    if (m_MainWindow != nullptr) {
        (void)m_MainWindow->notifyLibraryListChanged();
    }
    return TavrinGUISystem::onLibraryListChanged();
}

unsigned int TavrinClientGUI::onSceneListChanged()
{
    if (m_MainWindow != nullptr) {
        (void)m_MainWindow->notifySceneListChanged();
    }
    return TavrinGUISystem::onSceneListChanged();
}

// Follows the connection state that the GUIBridge thread publishes, and hands a new value to the
// window and the two connection views.
void TavrinClientGUI::onChangeSystemInfo()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    // The lookup can give no thread or a null one. Nothing is done then, and the base class is not
    // called either.
    if (bridge == nullptr || bridge->isNull()) {
        return;
    }
    TavrinGUISystem::onChangeSystemInfo();
    if (!bridge->isSysParamChanged("EditorState", 0, true)) {
        return;
    }
    JVariant value;
    (void)bridge->getSysParam(value, "EditorState", 0);
    const uint32_t state = value.toUInt32();
    // The parameter can be marked as changed and still hold the old value. The last state starts
    // at 0, so a first report of 0 also ends here and notifies no one.
    if (state == m_LastEditorState) {
        return;
    }
    m_LastEditorState = state;
    // The window is told only whether there is a connection: states from 6 up count as connected,
    // 5 and below do not.
    if (m_MainWindow != nullptr) {
        (void)m_MainWindow->connectStatusChanged(state > 5);
    }
    if (state == 0) {
        (void)setAllInputportVirtual();
    }
    // Both views get the state itself, under the key they share, so they can tell the steps of
    // connecting apart.
    QMap<QString, QVariant> note;
    note.insert(QStringLiteral("_EditorState"), int(state));
    (void)sendNotificationEvent(note, QStringLiteral("LayerEditorPopup"), QStringLiteral("View_EditorPopupConnect"),
                                true);
    (void)sendNotificationEvent(note, QStringLiteral("LayerEditorConnect"), QStringLiteral("View_EditorConnect"), true);
}

// Sets the virtual flag of each input port. The address is resolved once, and then only its
// channel index 1 moves from port to port.
uint32_t TavrinClientGUI::setAllInputportVirtual()
{
    const unsigned int kStatus = 7;
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    // A set top bit means that the path was not resolved. The method gives up here before reading
    // a channel count from an address that is not valid.
    if ((address.setAddress(&fields, kStatus, "Status", "Slot/InputPort/Virtual") & 0x80000000u) != 0 ||
        !address.isValid()) {
        return 0x80000000u;
    }
    // getChMax() gives the highest index, not a count: a maximum of 39 makes 40 ports, 0 to 39.
    const unsigned int ports = address.getChMax(1) + 1;
    for (unsigned int port = 0; port < ports; ++port) {
        (void)address.setCh(1, port);
        (void)address.setValue(JVariant(static_cast<unsigned char>(1)));
    }
    return 0;
}

// The base class sees every message first. After that only messages with id 0 matter here, and of
// those only the reply to an initialize command and the notice of a lost connection.
void TavrinClientGUI::onReceiveMessage(TMS::AbstractMessage message)
{
    TavrinGUISystem::onReceiveMessage(message);
    if (message.messageId() != 0) {
        return;
    }
    const char* command = message.data("CommandName").toString();
    if (command != nullptr && std::strcmp(command, "Re:Initialize") == 0) {
        (void)memoryInitialized(message);
        return;
    }
    if (command == nullptr || std::strcmp(command, "Disconnected") != 0) {
        return;
    }
    const char* reason = message.data("Reason").toString();
    QMap<QString, QVariant> note;
    // A notice without a reason is still passed on, with an empty text, so the views learn of the
    // disconnection in either case.
    note.insert(QStringLiteral("_DisconnectedReason"), QString::fromUtf8(reason != nullptr ? reason : ""));
    (void)sendNotificationEvent(note, QStringLiteral("LayerEditorConnect"), QStringLiteral("View_EditorConnect"), true);
    (void)sendNotificationEvent(note, QStringLiteral("LayerEditorPopup"), QStringLiteral("View_EditorPopupConnect"),
                                true);
}

unsigned int TavrinClientGUI::memoryInitialized(const TMS::AbstractMessage& reply)
{
    // Only the show's memories leave the loaded file behind; the system
    // memory is not part of a show.
    const char* target = reply.data("Target").toString();
    const bool show = target != nullptr && (std::strcmp(target, "All") == 0 || std::strcmp(target, "Current") == 0);
    // The reply must also report success, with a result of 0: after a failed initialize the window
    // keeps its project file. "All" with result 0 leaves the file, "All" with any other result is
    // ignored.
    if (!show || reply.data("Result").toUInt32() != 0 || m_MainWindow == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    return m_MainWindow->leaveProjectFile();
}

unsigned int TavrinClientGUI::startDragEvent(const QString& filePath, const QString& title)
{
    emit startLibraryDrag(filePath, title);
    // The 0 says only that the signal was sent, not how the drag ended.
    return 0;
}

void TavrinClientGUI::onLibraryDrag(const QString& filePath, const QString& title)
{
    (void)TavrinEditorDragDrop::getInstance()->startDragLibrary(m_MainWindow, filePath, title);
}

TavrinChStripCollection* TavrinClientGUI::createChStripCollection()
{
    // The factory is needed only for this one call; the collection it makes goes to the caller and
    // outlives it.
    TavrinEditorChStripCollectionFactory factory;
    return factory.create();
}

// Hands every report to the base class, but emits notifySaveLoadFinished only for the one that
// says the run has stopped. The window listens to that signal, so it hears of the end and not of
// the progress.
unsigned int TavrinClientGUI::notifySaveLoadStatus(unsigned int type, unsigned int current, unsigned int max,
                                                   const char* fileName, const char* message, bool isStopped,
                                                   unsigned int result)
{
    (void)TavrinGUISystem::notifySaveLoadStatus(type, current, max, fileName, message, isStopped, result);
    if (isStopped) {
        // A run stopped before its end was aborted: a failure even when the
        // container reported no error.
        const unsigned outcome = result == 0 && current != max ? 0x80000000u : result;
        emit notifySaveLoadFinished(type, QString::fromUtf8(fileName != nullptr ? fileName : ""), outcome);
    }
    return 0;
}

// Fits the editor's views to a new window size. Places are worked out from the base size of 1280
// by 700 and not from the last size, so rounding errors do not add up over many resizes. Views on
// layers not named here keep their place.
void TavrinClientGUI::resizedEditorWindow(QSize oldSize, QSize newSize)
{
    // Qt reports an old size of -1 by -1 with a widget's first resize, and there is nothing to
    // adapt from then.
    if (oldSize.width() <= 0 || oldSize.height() <= 0) {
        return;
    }
    // At 1480 by 800 these are 200 and 100: the master strip moves to x 1161 and grows to a height
    // of 320, and the channel strips become 1041 by 320. In a smaller window both are negative and
    // the views shrink.
    const int dw = newSize.width() - 1280;
    const int dh = newSize.height() - 700;
    if (UIWidgets::View* v = getCurrentView(QStringLiteral("LayerEditorPopup"))) {
        v->resize(newSize);
    }
    if (UIWidgets::View* v = getCurrentView(QStringLiteral("LayerEditorMasterStrip"))) {
        v->move(961 + dw, 480);
        v->resize(312, 220 + dh);
    }
    if (UIWidgets::View* v = getCurrentView(QStringLiteral("LayerEditorSendsOnFader"))) {
        v->move(newSize.width() - 154, 4);
    }
    if (UIWidgets::View* v = getCurrentView(QStringLiteral("LayerEditorChStrip"))) {
        v->resize(841 + dw, 220 + dh);
    }
    if (UIWidgets::View* v = getCurrentView(QStringLiteral("LayerEditorMenu"))) {
        // The menu and the mute view take half of the extra width, so they drift to the right at
        // half the window's pace; 200 more pixels put them at x 1026.
        v->move(926 + dw / 2, 126);
    }
    if (UIWidgets::View* v = getCurrentView(QStringLiteral("LayerEditorMute"))) {
        v->move(926 + dw / 2, 4);
    }
}

uint32_t TavrinClientGUI::storeEditorSetting()
{
    TavrinEditorSetting* setting = TavrinEditorSetting::getInstance();
    // Without a window the position and size stored earlier are kept, and the settings are still
    // written.
    if (m_MainWindow != nullptr) {
        (void)setting->setwindowPos(m_MainWindow->pos());
        (void)setting->setWindowSize(m_MainWindow->getClientSize());
    }
    return setting->store();
}

// The settings are written first, while the window can still give its position and size. The
// facades go in the same order as for status 2, and the base class closes down last.
void TavrinClientGUI::onCloseLastWindow()
{
    (void)storeEditorSetting();
    if (m_NetworkTimer != 0) {
        killTimer(m_NetworkTimer);
    }
    (void)PEEL::ParameterFacade::getInstance()->finalize();
    (void)m_EditorFacades.releaseFacade();
    TavrinGUISystem::onCloseLastWindow();
}

void TavrinClientGUI::onFileOpen(QString filePath)
{
    // Before the parameter tree is ready the event is dropped here. The path is not lost: the
    // application object keeps it, and onChangeMMSStatus() loads it when status 1 comes.
    if (m_MMSStatus == 1 && m_MainWindow != nullptr) {
        m_MainWindow->onFileOpenEvent(filePath);
    }
}

QString TavrinClientGUI::getOpenLogFilePath(const QString& fileName) const
{
    if (m_MainWindow == nullptr) {
        return QString();
    }
    // The dialog starts in the remembered log folder with the given name filled in. Cancelling it
    // gives an empty string, the same answer as having no window.
    return QFileDialog::getSaveFileName(m_MainWindow, tr("Save Log File"),
                                        QDir(TavrinEditorSetting::getInstance()->openLogPathName()).filePath(fileName),
                                        tr("Log File (*.log);;All Files (*)"));
}

unsigned int TavrinClientGUI::setOpenLogFilePath(const QString& folder)
{
    return TavrinEditorSetting::getInstance()->setOpenLogPathName(folder);
}

// ---- network interfaces ----

void TavrinClientGUI::setInterfaceSource(InterfaceSource source)
{
    // The source is shared by the whole program, not held by one GUI object. Setting null returns
    // to the system's list.
    g_InterfaceSource = source;
}

// Reads the list anew on each call and keeps nothing. The call's result is dropped, so a caller
// sees a failure only as whatever the list then holds, which may be nothing.
TavrinClientGUI::InterfaceList TavrinClientGUI::networkInterfaces()
{
    InterfaceList list;
    (void)(g_InterfaceSource != nullptr ? g_InterfaceSource(list) : OSSUPPORT::GetNetworkInterfaces(list));
    return list;
}

bool TavrinClientGUI::isKnownNetworkInterface(const QString& systemName)
{
    const std::string name = systemName.toStdString();
    for (const OSSUPPORT::NetworkInterface& item : networkInterfaces()) {
        // Compares the system name and not the display name, so names shown to the user must not
        // be passed in.
        if (item.name == name) {
            return true;
        }
    }
    return false;
}

uint32_t TavrinClientGUI::startNetworkInterface()
{
    // One watch per run: a second ready parameter tree restarts the poll
    // rather than adding a second timer and connection.
    if (!m_NetworkWatchConnected) {
        connect(this, &TavrinClientGUI::changedNetworkInterfaces, this, &TavrinClientGUI::onChangedNetworkInterfaces);
        m_NetworkWatchConnected = true;
    }
    // The old timer is stopped before the new one starts, as the member can hold only one id and
    // timerEvent() would not recognise the other.
    if (m_NetworkTimer != 0) {
        killTimer(m_NetworkTimer);
    }
    m_NetworkTimer = startTimer(1000, Qt::CoarseTimer);
    return 0;
}

// Compares the fresh list with the last one by name. The count shows a pure gain or loss, and the
// search shows an exchange: from a and b to a and c the count stays 2, but b is missing. At the
// first poll the old list is empty, so any interface found is a change.
uint32_t TavrinClientGUI::checkNetworkInterfaces()
{
    const InterfaceList fresh = networkInterfaces();
    bool changed = fresh.size() != m_NetworkInterfaces.size();
    for (const OSSUPPORT::NetworkInterface& old : m_NetworkInterfaces) {
        bool found = false;
        for (const OSSUPPORT::NetworkInterface& item : fresh) {
            found = found || item.name == old.name;
        }
        changed = changed || !found;
    }
    // Stored before the signal goes out, so the next poll compares with this list and does not
    // report the same change again.
    m_NetworkInterfaces = fresh;
    if (changed) {
        emit changedNetworkInterfaces();
    }
    return 0;
}

// Chooses an interface when none is in use yet. The poll ends as soon as one is, and goes on while
// there is no match, so that an interface plugged in later can still be taken.
void TavrinClientGUI::onChangedNetworkInterfaces()
{
    if (!m_CurrentInterfaceName.isEmpty()) {
        if (m_NetworkTimer != 0) {
            killTimer(m_NetworkTimer);
        }
        m_NetworkTimer = 0;
        return;
    }
    // The stored adapter name may read as a null pointer, which a std::string must not be built
    // from; it becomes an empty name instead.
    const std::string remembered = getModelValue(QString::fromLatin1(kAddrEthernetAdapter)).toString() != nullptr
                                       ? getModelValue(QString::fromLatin1(kAddrEthernetAdapter)).toString()
                                       : "";
    // The list is kept in a local because the chosen pointer below points into it.
    const InterfaceList list = networkInterfaces();
    const OSSUPPORT::NetworkInterface* chosen = nullptr;
    for (const OSSUPPORT::NetworkInterface& item : list) {
        // With no remembered name the first interface in the list is taken; otherwise only the
        // remembered one will do, and no other is put in its place.
        if (remembered.empty() || item.name == remembered) {
            chosen = &item;
            break;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    const QString name = QString::fromStdString(chosen->name);
    // The name is remembered and the poll stopped only after the switch reported success.
    if (connectNetworkIF(name) == 0) {
        (void)setModelValue(QString::fromLatin1(kAddrEthernetAdapter),
                            JVariant(chosen->name.c_str(), JVariant::kMaxStringBlock));
        if (m_NetworkTimer != 0) {
            killTimer(m_NetworkTimer);
        }
        m_NetworkTimer = 0;
    }
}

// Prefers the display name, then the system name when there is no display name. An interface that
// has gone from the list is still shown by its stored system name, and an empty answer means that
// none was chosen.
QString TavrinClientGUI::getCurHumanReadableInterfaceName() const
{
    if (m_CurrentInterfaceName.isEmpty()) {
        return QString();
    }
    const std::string name = m_CurrentInterfaceName.toStdString();
    for (const OSSUPPORT::NetworkInterface& item : networkInterfaces()) {
        if (item.name == name) {
            return QString::fromStdString(item.displayName.empty() ? item.name : item.displayName);
        }
    }
    return m_CurrentInterfaceName;
}

uint32_t TavrinClientGUI::connectNetworkIF(const QString& systemName)
{
    // The name is looked up first: an unknown interface disconnects nothing,
    // and the one already in use is not switched to again.
    if (!isKnownNetworkInterface(systemName)) {
        return 0x80000000u;
    }
    if (systemName == m_CurrentInterfaceName) {
        return 0;
    }
    // The connection is ended before the interface changes under it. The two results are joined
    // with OR, so the answer is 0 only when both commands returned 0.
    uint32_t result = sendSyncCommand("Disconnect");
    // Holds the bytes for as long as the command reads them through the bare pointer.
    const QByteArray name = systemName.toUtf8();
    result |= sendSyncCommand("SetInterface", {{"Interface", name.constData()}});
    m_CurrentInterfaceName = systemName;
    return result;
}

void TavrinClientGUI::timerEvent(QTimerEvent* event)
{
    // Only the interface poll's own timer is handled here. Other timers belong to the base class
    // and must reach it, or its periodic work would stop.
    if (m_NetworkTimer != 0 && event->timerId() == m_NetworkTimer) {
        (void)checkNetworkInterfaces();
        return;
    }
    TavrinGUISystem::timerEvent(event);
}

} // namespace TAVRIN
