// The editor's GUI root: the main window, the console and editor courses
// with their layers, the view registry, the GUI modes and the editor's own
// state (connected console, network interface, enable flag).
#ifndef APP_EDITOR_TAVRINCLIENTGUI_H
#define APP_EDITOR_TAVRINCLIENTGUI_H

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

#include "TavrinCore/TavrinFacadeCollection.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewLayer.h"
#include "jlib/JVariant.h"
#include "ossupport/Network/NetworkInterface.h"

namespace TMS {
class SystemThread;
class ThreadLogger;
}
namespace UIWidgets {
class View;
class ViewHolder;
}

namespace TAVRIN {

class TavrinClientWindow;

class TavrinClientGUI : public TavrinGUISystem {
    Q_OBJECT
public:

    struct LayerRow {
        const char* name;
        int left;
        int top;
        int width;
        int height;
    };
    static const LayerRow kMainLayers[11];
    static const LayerRow kEditorLayers[9];

    // One view name of the registry: where it opens, whether its instance
    // survives closing, and how its holder is made (null: the view is not
    // part of this build).
    typedef UIWidgets::ViewHolder* (*HolderMaker)(QObject* parent, const char* layer, const char* view, bool keep);
    struct ViewRow {
        const char* layer;
        const char* view;
        bool keep;
        HolderMaker make;
    };
    static const ViewRow kViews[];
    static const unsigned kViewCount;

    TavrinClientGUI();
    ~TavrinClientGUI() override;

    unsigned int buildGUIContents() override;
    unsigned int initialize(TMS::SystemThread& system, TMS::ThreadLogger* logger) override;
    unsigned int transitionViews(GUIMode mode) override;
    TavrinClientWindow* mainWindow() const { return m_MainWindow; }

    jerr_t sendOpenViewEvent(const QString& viewName, const QMap<QString, QVariant>& options, bool post) override;
    jerr_t viewOpened(const QString& layerName, const QString& viewName) override;

    UIWidgets::View* getCurrentView(const QString& layerName) const;
    QString getConnectedMixerName() const { return m_ConnectedMixerName; }
    uint32_t setConnectedMixerName(const QString& name);

    uint32_t setTavrinEnable(bool enable, bool menuEnable);
    bool isTavrinEnable() const { return m_Enable; }
    bool isMenuEnabled() const;
    // Whether a connect or disconnect pop-up is open over the editor.
    bool isEditorPopupOpen() const;
    // Puts back an enable state taken earlier (the console GUI's flag and
    // the menus, each as it was).
    uint32_t restoreTavrinEnable(bool enable, bool menus);
    uint32_t getEditorSize(QSize& size) const;

    // The parameter tree's state as the hub reports it: 1 ready, 2 released.
    unsigned int onChangeMMSStatus(MMSSTAT state) override;
    // Progress of a project save or load, from the "DeviceControl" thread.
    unsigned int notifySaveLoadStatus(unsigned int type, unsigned int current, unsigned int max,
                                      const char* fileName, const char* message, bool isStopped,
                                      unsigned int result) override;
    uint32_t storeEditorSetting();
    // The editor's own fader banks, built when the parameter tree is ready.
    TavrinChStripCollection* createChStripCollection() override;

    // Link state, disconnections, parameter and list changes, library drags.
    unsigned int onChangeMMSParam() override;
    unsigned int onRecalled() override;
    unsigned int onProjectChanged() override;
    unsigned int onLibraryListChanged() override;
    unsigned int onSceneListChanged() override;
    unsigned int startDragEvent(const QString& filePath, const QString& title) override;
    // The end of a memory initialisation: after one of the show's memories
    // the main window no longer names the file loaded before.
    unsigned int memoryInitialized(const TMS::AbstractMessage& reply);
    // Every input port of the slot becomes virtual (the console is gone).
    static uint32_t setAllInputportVirtual();
    uint32_t lastEditorState() const { return m_LastEditorState; }

public slots:
    void onChangeSystemInfo() override;
    void onReceiveMessage(TMS::AbstractMessage message) override;
    void onLibraryDrag(const QString& filePath, const QString& title);

public:
    QString getOpenLogFilePath(const QString& fileName) const override;
    unsigned int setOpenLogFilePath(const QString& folder) override;

    // Network interfaces.
    typedef std::vector<OSSUPPORT::NetworkInterface> InterfaceList;
    typedef unsigned int (*InterfaceSource)(InterfaceList& interfaces);
    // Where interface lists come from; null restores the host's.
    static void setInterfaceSource(InterfaceSource source);
    static InterfaceList networkInterfaces();
    static bool isKnownNetworkInterface(const QString& systemName);
    uint32_t startNetworkInterface();
    uint32_t checkNetworkInterfaces();
    uint32_t connectNetworkIF(const QString& systemName);
    QString getCurNetworkInterfaceName() const { return m_CurrentInterfaceName; }
    // The operating system's display name of the interface in use (empty
    // when none is chosen).
    QString getCurHumanReadableInterfaceName() const;
    int networkTimerId() const { return m_NetworkTimer; }

    // Input hooks and the editor menu's context (TavrinClientGUIInput.cpp).
    // setFaderBank takes a position in kFaderBankOrder; kNextFaderBank steps
    // to the position after the current bank's.
    static const unsigned int kFaderBankOrder[5];
    static const unsigned int kNextFaderBank = 0xFFFFFFFFu;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool invokeShortcutKey(QKeyEvent* event) override;
    bool invokeShortcutWheel(QWheelEvent* event) override;
    uint32_t setFaderBank(unsigned int position);
    QWidget* getFocusedWidget() const override;
    jerr_t viewClosed(const QString& layerName, const QString& viewName) override;
    uint32_t updateContextView();
    unsigned int refreshContextMenu() override;
    unsigned int setLibraryLED(bool on) override;
    int32_t mmsStatus() const { return m_MMSStatus; }

signals:
    void startLibraryDrag(QString filePath, QString title);
    void notifySaveLoadFinished(uint32_t type, QString filePath, uint32_t result);
    void changedNetworkInterfaces();
    void libraryListChanged();
    void projectChanged();
    void sceneRecalled();

public slots:
    void resizedEditorWindow(QSize oldSize, QSize newSize);
    void onCloseLastWindow() override;
    void onFileOpen(QString filePath);
    void onChangedNetworkInterfaces();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    uint32_t registerViews(const LayerRow* layers, unsigned count);

    TavrinClientWindow* m_MainWindow;
    UIWidgets::ViewCourse m_MainCourse;
    UIWidgets::ViewLayer m_MainLayers[11];
    UIWidgets::ViewCourse m_EditorCourse;
    UIWidgets::ViewLayer m_EditorLayers[9];
    TavrinFacadeCollection m_EditorFacades;
    QString m_ConnectedMixerName;
    uint32_t m_LastEditorState;
    bool m_Enable;
    int32_t m_MMSStatus;
    // The strip views wait for the strip collection, which the parameter
    // tree's readiness builds; the normal mode may come first.
    bool m_StripViewsPending = false;
    int m_NetworkTimer;
    InterfaceList m_NetworkInterfaces;
    QString m_CurrentInterfaceName;
    bool m_NetworkWatchConnected;
    // Views asked for that this build does not have, each logged once.
    QSet<QString> m_AbsentViewsLogged;
};

} // namespace TAVRIN

#endif
