// The console GUI's hub: the application's GUI system, bound to the
// parameter tree through its model cores, fed by the "GUIBridge" thread
// (pending events, queued messages and system information) and the warning
// manager's callback.
#ifndef TAVRINGUI_TAVRINGUISYSTEM_H
#define TAVRINGUI_TAVRINGUISYSTEM_H

#include <QEvent>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <map>

#include "Expression/ExpressionCollection.h"
#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "TavrinCore/TavrinModelCores.h"
#include "TavrinCore/TavrinStorageOperator.h"
#include "UI/GUISystem/GUISystem.h"
#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "WMSG/IWarningMessageCallback.h"
#include "jlib/JVariant.h"

class QKeyEvent;
class QMouseEvent;
class QTimerEvent;
class QWheelEvent;
class QWidget;

namespace UIWidgets {
class HUIButtonEvent;
class HUIEncoderEvent;
class HUIEvent;
class View;
}

namespace UI {
class MMSExplorer;
}

namespace ModelFramework {
class IModelData;
class ModelCore;
}  // namespace ModelFramework
namespace TMS {
class SystemThread;
class ThreadLogger;
}  // namespace TMS
namespace WMSG {
class WarningMessageTableStatic;
}

namespace TAVRIN {

class TavrinChStripCollection;
class ITavrinUDKeyManager;
class TavrinView;
class TavrinDebugConsoleWindow;

class TavrinGUISystem : public UIWidgets::GUISystem,
                        public ModelFramework::IModelDataObserver,
                        public WMSG::IWarningMessageCallback {
    Q_OBJECT
public:
    enum GUIMode : unsigned int {
        GUIMODE_OPENING = 0,
        GUIMODE_NORMAL = 1,
        GUIMODE_MAINTENANCE = 2,
        GUIMODE_DIAGNOSIS = 3,
        GUIMODE_OTHER = 4
    };
    enum : unsigned int {
        // Events 0 to 7 reach the GUI (the shared numbers of TavrinAppThread.h).
        EVENT_GUI_NUM = 8,
        MODEL_CORE_NUM = 18,
        CATEGORY_NUM = 15,
        MODULE_NONE = 0x7FFFFFFF
    };
    // The owner id under which the tree marks changes for the GUI.
    static const unsigned int kGUISubscriber = 0x80000000u;

    TavrinGUISystem();
    ~TavrinGUISystem() override;

    virtual unsigned int initialize(TMS::SystemThread& systemThread, TMS::ThreadLogger* logger);
    virtual unsigned int notifySaveLoadStatus(unsigned int type, unsigned int current, unsigned int maximum,
                                              const char* fileName, const char* message, bool isStopped,
                                              unsigned int result);
    // From the "DeviceControl" thread: a load refused by its pre-check.
    virtual unsigned int notifyLoadPreCheckResult(const MMSFUNC::LoadPreCheckResult& result);
    virtual unsigned int startDragEvent(const QString&, const QString&) { return 0; }
    virtual QString getOpenLogFilePath(const QString&) const { return QString(); }
    virtual unsigned int setOpenLogFilePath(const QString&) { return 0; }
    virtual unsigned int onReceiveLocalEvent(unsigned int) { return 0; }
    virtual unsigned int onChangeMMSStatus(MMSSTAT state);
    virtual unsigned int onChangeMMSParam();
    virtual unsigned int onRecalled();
    virtual unsigned int onSceneListChanged();
    virtual unsigned int onLibraryListChanged();
    virtual unsigned int onFileListChanged();
    virtual unsigned int onProjectChanged();
    virtual unsigned int onMemoryInitialized() { return 0; }
    virtual unsigned int onIPAddressChanged();
    unsigned int onSetMessage(const char* id, unsigned int level, unsigned int displayTime,
                              const char* message) override;
    unsigned int onTimeout(const char*, unsigned int, unsigned int, const char*) override { return 0; }
    virtual unsigned int buildGUIContents() { return 0; }
    virtual unsigned int transitionViews(GUIMode) { return 0; }
    virtual unsigned int buildModelCore();
    virtual unsigned int releaseModelCore();
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    virtual unsigned int setLibraryLED(bool) { return 0; }
    virtual unsigned int setHomeLED(bool) { return 0; }
    virtual unsigned int setMenuLED(bool) { return 0; }
    virtual unsigned int setFxEDITLED(unsigned char, bool) { return 0; }
    virtual TavrinChStripCollection* createChStripCollection() { return nullptr; }

    TavrinChStripCollection* getChStripCollection() const { return m_chStripCollection; }
    TavrinDebugConsoleWindow* getDebugConsoleWindow() const;
    // The parameter explorer, made only when the product setting asks.
    UI::MMSExplorer* mmsExplorer() const { return m_mmsExplorer; }
    TavrinFacadeCollection& facadeCollection() { return m_facadeCollection; }
    // The storage scripts' runner, one for the whole GUI.
    TavrinStorageOperator* getStorageOperatorInstance() { return &m_storageOperator; }

    // Events: set from the "GUIBridge" thread, drained every 30 ms here.
    unsigned int triggerEventFlag(unsigned int eventNumber);
    unsigned int onReceiveEvent(unsigned int eventNumber);
    unsigned int propagateRecalled();
    unsigned int propagateProjectChanged();

    // Parameter access by address text.
    unsigned int observeAddress(const QString& address, ModelFramework::IModelData*& data);
    JVariant getModelValue(const QString& address) const;
    unsigned int setModelValue(const QString& address, const JVariant& value);
    unsigned int setModelValuePrivilege(unsigned int fieldIndex, const char* root, const char* address,
                                        const JVariant& value);
    unsigned int updateLED();
    unsigned int updateFxEDITLED();
    unsigned int updateFrameRate();
    unsigned int UDKeyRefreshAllKeys();
    // Null until the tree is ready, or when no manager is registered.
    ITavrinUDKeyManager* udKeyManager() const { return m_udKeyManager; }
    ModelFramework::ModelCore* modelCore(unsigned int index) const
    {
        return m_modelCores.core(index);
    }

    // Views on layers, bookmarks and focus.
    virtual TavrinView* getFocusedView() const;
    virtual QWidget* getFocusedWidget() const;
    virtual unsigned int refreshContextMenu() { return 0; }
    bool findCurrentView(const QString& layerName, QString& out) const;
    bool findCurrentTavrinView(const QString& layerName, QString& out) const;
    bool findCurrentViewFromLayerList(const QStringList& layerNames, QString& out) const;
    bool findCurrentTavrinViewFromLayerList(const QStringList& layerNames, QString& out) const;
    bool findCurrentBookmarkView(QString& out) const;
    bool findCurrentContextView(QString& out) const;
    bool findCurrentFocusView(QString& out) const;
    bool findActiveView(QString& out) const;
    bool findPreviousFxEDITView(QString& out) const;
    bool findCurrentLibraryView(QString& out) const;
    unsigned int currentTopViewName(QString& out) const;
    unsigned int closeViewByName(const QString& viewName);
    unsigned int closeTavrinViewByName(const QString& viewName);
    unsigned int closeCurrentTopView();
    unsigned int makeBookmark(QString& out, const QString& viewName, const QMap<QString, QVariant>& options) const;
    unsigned int refreshViews();
    unsigned int updateFocus();
    // The nearest console view above the widget, or null.
    TavrinView* findAncestorView(QWidget* widget) const;
    // The navigation keys; true when the event is consumed.
    virtual bool invokeHome(UIWidgets::HUIButtonEvent& event);
    virtual bool invokeMenu(UIWidgets::HUIButtonEvent& event);
    virtual bool invokeLibrary(UIWidgets::HUIButtonEvent& event);
    virtual bool invokeShift(UIWidgets::HUIButtonEvent& event);
    // Where the Home key leads from the view on "LayerMain" in a home-key
    // mode; empty: nowhere.
    static QString homeKeyTarget(const QString& currentView, unsigned int mode, bool closedAbove,
                                 unsigned int overviewMode, const QString& lastHomeView);
    // The Home key mode as the pages read it. m + 1 is the set of Home
    // pages (1 channel strip, 2 fader, 4 selected channel); the editor has
    // no fader page, so there the modes with it count as 0, as does any
    // value past 6.
    static unsigned int homeKeyModeOf(unsigned int raw, bool editor);
    // The same for the program this runs in.
    static unsigned int homeKeyModeOf(unsigned int raw);
    // The stored Home key mode through a GUI system's models; false when
    // they or the parameter are missing.
    static bool readHomeKeyMode(const UIWidgets::IGUISystem& system, unsigned int& raw);
    virtual bool isLibraryAvailable(QMap<QString, QVariant>& options) const;
    unsigned int exchangeChInfoToFx(QMap<QString, QVariant>& options) const;
    virtual bool isContextMenuAvailable() const;
    // 0 none, 1 or 2: the effect rack whose view is current.
    virtual unsigned int getFxEDITStatus() const;

    // FX EDIT keys, user-defined controls and the service panels; true when
    // the event is consumed.
    virtual bool invokeFxEDIT(UIWidgets::HUIButtonEvent& event);
    virtual bool invokeUserDefinedKey(UIWidgets::HUIEvent& event);
    virtual bool invokeFootSwitch(UIWidgets::HUIEvent& event);
    virtual bool invokeUserDefinedKnob(UIWidgets::HUIEvent& event);
    virtual bool invokeMaintenanceKnob(UIWidgets::HUIEvent& event);
    virtual bool invokeDiagPanelEvent(UIWidgets::HUIEvent& event);
    const QString& fxEditReturnBookmark() const { return m_fxEditReturnBookmark; }

    // Panel, shortcut and pointer input.
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonHold(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRepeat(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonEvent(UIWidgets::HUIButtonEvent* event);
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Mouse buttons, keys and the wheel: the input the shortcuts look at.
    static bool isPointerOrKey(QEvent::Type type);
    virtual bool invokeShortcut(QEvent* event);
    virtual bool invokeShortcutKey(QKeyEvent* event);
    virtual bool invokeShortcutMouse(QMouseEvent* event);
    virtual bool invokeShortcutWheel(QWheelEvent* event);
    unsigned int sendTouchAndTurnEvent(int delta, unsigned int speed, bool pressed);
    unsigned int incDecSelectedCh(bool next);
    virtual unsigned int setNextFaderBank() { return 0; }
    unsigned int sendContextMenuCommand(const QString& command);
    // Whether the receiver is the main window or lies inside it (the
    // windows of the courses); other windows and dialogs keep their input.
    bool isMainWindowTarget(QObject* receiver) const;

    // The keyboard shortcuts. Modifiers count as (held & mask) == want,
    // over Control and Shift only.
    enum ShortcutAction : unsigned int {
        SHORTCUT_CONTEXT_COMMAND,  // text: the command
        SHORTCUT_OPEN_VIEW,        // text: the view
        SHORTCUT_STEP_CHANNEL,     // value: 1 next, 0 previous
        SHORTCUT_TOUCH_AND_TURN    // value: delta; pressed with Shift
    };
    struct ShortcutKey {
        unsigned int mask;
        unsigned int want;
        int key;
        ShortcutAction action;
        const char* text;
        int value;
    };
    // Presses only; tried first.
    static const ShortcutKey kShortcutKeys[];
    static const unsigned int kShortcutKeyCount;
    // Presses and releases that act as a panel key of the hub's route.
    struct ShortcutPanelKey {
        unsigned int mask;
        unsigned int want;
        int key;
        unsigned int category;
    };
    static const ShortcutPanelKey kShortcutPanelKeys[];
    static const unsigned int kShortcutPanelKeyCount;

    // Timers, warnings, pages.
    unsigned int updateWarningMessage();
    jerr_t viewOpened(const QString& layerName, const QString& viewName) override;
    jerr_t viewClosed(const QString& layerName, const QString& viewName) override;
    unsigned int setLastHomeViewName(const QString& name);
    const QString& lastHomeViewName() const { return m_lastHomeViewName; }
    const QString& mainLayerViewName() const { return m_mainLayerViewName; }
    unsigned int propagatePageChanged(const QString& openClose, const QString& layerName, const QString& viewName);
    unsigned int hidePopupMenuOnLowerLayers(const QString& layerName);
    unsigned int hideMainLayerViewTemporarily();
    unsigned int setLastModule(unsigned int category, unsigned int moduleType);
    unsigned int getLastModule(unsigned int category) const;
    static int level2type(unsigned int level);
    bool isCaptureEnabled() const { return m_captureEnabled; }
    // Writes the console screen as PNG to a new file on the storage medium.
    unsigned int captureCurrentScreen();
    // "<folder>/screen_<time>.png", or with "_1", "_2" ... before ".png"
    // when that file exists: a capture never overwrites or appends.
    static QString captureFilePath(const QString& folder, const QString& time);

    bool event(QEvent* event) override;

signals:
    void notifyWarningMessage();
    void emptiedWarningMessage();

public slots:
    virtual void onReceiveMessage(TMS::AbstractMessage message);
    // Posts an update accessor's report to the firmware update view.
    unsigned int postUpdateNotice(const TMS::AbstractMessage& message);
    virtual void onChangeSystemInfo();
    virtual void onCloseLastWindow();

protected:
    void timerEvent(QTimerEvent* event) override;

    unsigned int m_productState;
    unsigned int m_runMode;
    unsigned int m_mmsState;
    int m_lastModule[CATEGORY_NUM];
    QString m_mainLayerViewName;
    TMS::SystemThread* m_systemThread;
    std::map<unsigned int, std::atomic<bool>> m_pendingEvents;
    int m_eventTimerId;
    TavrinFacadeCollection m_facadeCollection;
    ModelFramework::ModelCoreCollection m_modelCoreCollection;
    TavrinModelCores m_modelCores;
    Expression::ExpressionCollection m_expressionCollection;
    ModelFramework::IModelData* m_selectedChData;
    ModelFramework::IModelData* m_delayFrameData;
    ITavrinUDKeyManager* m_udKeyManager;
    int m_ledTimerId;
    int m_dcaTimerId;
    TavrinChStripCollection* m_chStripCollection;
    WMSG::WarningMessageTableStatic* m_warningTable;
    int m_warningTimerId;
    // A view closed with the focus is deleted: the pointer must not outlive it.
    QPointer<TavrinView> m_focusView;
    QString m_fxEditReturnBookmark;
    QPointer<TavrinDebugConsoleWindow> m_debugConsoleWindow;
    UI::MMSExplorer* m_mmsExplorer;
    // The explorer's models are the current cores: a tree built again
    // gets a fresh window, the old one refers to cores that are gone.
    bool m_mmsExplorerHasModels;
    bool m_captureEnabled;
    QString m_lastHomeViewName;
    TavrinStorageOperator m_storageOperator;

private:
    TavrinView* tavrinViewOf(const QString& viewName) const;
    // Panel events in maintenance, diagnosis and unknown run modes.
    bool invokeServicePanel(UIWidgets::HUIEvent& event);
    unsigned int postMessageEvent(const char* event, const char* layer, const char* view);
    unsigned int releaseObserved(ModelFramework::IModelData*& data);
    void makeMMSExplorer();
};

// The login's write of the logged-in account: exempt from the user-level
// filter, which refuses that parameter to every other writer. Fails when
// the GUI system is not the console's hub.
unsigned int logInAccount(UIWidgets::IGUISystem& system, unsigned int account);

}  // namespace TAVRIN

// Carried whole in a notification to the progress view.
Q_DECLARE_METATYPE(MMSFUNC::LoadPreCheckResult)

#endif
