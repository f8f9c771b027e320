// The editor's main window: the console picture zoomed through a graphics
// view, its size limits per screen, the menus and the project files.
#ifndef APP_EDITOR_TAVRINCLIENTWINDOW_H
#define APP_EDITOR_TAVRINCLIENTWINDOW_H

#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVector>

#include <cstdint>
#include <functional>

#include "ModelFramework/IModelDataObserver.h"
#include "TavrinEditorSetting.h"
#include "jlib/JVariant.h"

class QAction;
class QActionGroup;
class QGraphicsScene;
class QMenu;
class QScreen;
class QWindow;

namespace ModelFramework {
class IModelData;
class IModelDataCollection;
}
namespace UIWidgets {
class IGUISystem;
}

namespace TAVRIN {

class TavrinClientGUI;
class TavrinEditorWindow;
class TavrinEditorInputListWnd;
class TavrinEditorLibrarySceneManagerWnd;
class TavrinGraphicsView;

// QMainWindow has to stay the first base, because Qt's moc requires the QObject branch to lead the
// list; the observer interface may only follow it. A menu choice arrives in one of the onMenu
// slots, while model changes arrive through dataChanged().
class TavrinClientWindow : public QMainWindow, public ModelFramework::IModelDataObserver {
    Q_OBJECT
public:
    // A plain int32_t, since the enum below has no name to use as a parameter type. The compiler
    // therefore accepts any integer here, and keeping to 0 to 5 is up to the caller.
    typedef int32_t CONFIRM_SAVE_TYPE;
    enum : int32_t {
        CONFIRM_NONE = 0,
        CONFIRM_EXIT = 1,
        CONFIRM_LOAD = 2,
        CONFIRM_OPEN_FILE = 3,
        CONFIRM_INIT_ALL = 4,
        CONFIRM_INIT_CURRENT = 5
    };
    // The two strings are borrowed pointers that are never freed here, so they must outlive the
    // table; string literals do.
    struct MenuItem {
        unsigned value;
        const char* text;
        const char* shortcut;  // null: none
    };
    // The bounds are part of these declarations, so adding a row means changing the number here as
    // well as the definition. With fewer rows than the bound the rest is zero-filled, leaving a
    // null text.
    static const MenuItem kZoomItems[3];
    static const MenuItem kDelayScaleItems[4];
    static const MenuItem kFrameRateItems[6];
    static const MenuItem kHomeKeyItems[3];
    // The console preferences the Setup menu binds, by index.
    enum : unsigned {
        // Counts from 0, so PRM_HOME_KEY is 8 and PRM_NUM comes out as 9. A new preference goes
        // before PRM_NUM; inserting it in the middle shifts the later indexes, and the address
        // table must shift with them.
        PRM_CH_SELECT_LINK_FROM_CONSOLE,
        PRM_CH_SELECT_LINK_TO_CONSOLE,
        PRM_CONFIRM_STORE,
        PRM_CONFIRM_RECALL,
        PRM_CONFIRM_PATCH,
        PRM_ETHERNET_ADAPTER,
        PRM_DELAY_SCALE,
        PRM_FRAME_RATE,
        PRM_HOME_KEY,
        PRM_NUM
    };
    // One slot per PRM_ value, in the same order. A missing initialiser still compiles and leaves
    // a null pointer in the last slot.
    static const char* const kParameterAddresses[PRM_NUM];
    static const float kScaleFactors[3];

    explicit TavrinClientWindow(UIWidgets::IGUISystem& gui);
    ~TavrinClientWindow() override;

    // Frame, limits and zoom.
    uint32_t setEditorWindow();
    QWidget* getEditorWidget() const { return m_EditorWidget; }
    QWidget* getConsoleWidget() const { return m_ConsoleWidget; }
    // Dereferences the pointer without a test, so m_GUISystem must point to a live object before
    // the first call.
    UIWidgets::IGUISystem& getGUISystem() const { return *m_GUISystem; }
    TavrinEditorWindow* editorWindow() const { return m_EditorWindow; }
    TavrinGraphicsView* graphicsView() const { return m_View; }
    uint32_t changeWindowScale(WINDOW_SCALE_MODE mode);
    float scale() const { return m_Scale; }
    uint32_t setClientWindowLimitSize(bool updateMaximizeButton);
    bool isEnableShowMaximumSize() const;
    void setWindowMaximizeButton(bool enable);
    int menuBarHeight() const;
    QSize getClientSize() const;
    uint32_t restorePreGeometory();
    uint32_t updateWindowTitle();

    // Menus.
    uint32_t createMenus();
    uint32_t createMenuFile();
    uint32_t createMenuSetup();
    uint32_t createMenuWindow();
    uint32_t createMenuAbout();
    uint32_t addMenuConfirmation(QMenu* menu);
    uint32_t addMenuDelayDisplayScale(QMenu* menu);
    uint32_t addMenuFrameRate(QMenu* menu);
    uint32_t addMenuHomeKeyMode(QMenu* menu);
    void setMenuEnabled(bool enable);
    bool isMenuEnabled() const;
    uint32_t connectStatusChanged(bool online);
    uint32_t notifyLibraryListChanged();
    uint32_t notifySceneListChanged();
    uint32_t updateNetworkInterfaceMenu();
    uint32_t setModelDataCollection();
    // The index is a PRM_ value, 0 to 8; PRM_NUM is the count and not a valid index.
    JVariant getMMSValue(unsigned index) const;
    uint32_t setMMSValue(unsigned index, const JVariant& value);
    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int flags) override;

    // Project files.
    uint32_t loadZQF(const QString& path);
    // Both parameters are strings, so swapped arguments still compile.
    uint32_t saveZQF(const QString& path, const QString& oldFileName);
    bool confirmSave(CONFIRM_SAVE_TYPE type);
    uint32_t execConfirmedSaveProc(CONFIRM_SAVE_TYPE type);
    bool execLoadProc();
    bool execSaveProc();
    // Loads a show the user chose after the window started, once the user
    // agreed when it was made for another model; 0x80000000 when not.
    uint32_t loadChosenZQF(const QString& path);
    // Returns a reference to the member, so its content changes when another project becomes
    // current. Copy it to keep the old name across a load or save.
    const QFileInfo& currentProjectFile() const { return m_CurrentProjectFile; }
    // The memory was initialised: it no longer holds the show of any file,
    // so Save asks for a name and the title says so.
    uint32_t leaveProjectFile();
    const QFileInfo& pendingProjectFile() const { return m_PendingProjectFile; }
    CONFIRM_SAVE_TYPE pendingConfirmation() const { return m_PendingConfirmation; }
    // The name a save writes: the chosen one with ".zqf" added when it has
    // another suffix or none.
    static QString projectSaveName(const QString& chosen);
    // How the window asks the user about project files: the save question
    // (0 "Don't Save", 1 "Cancel", 2 "Save") and the open or save file
    // dialog (the chosen path, empty when cancelled). Empty hooks: Qt's own
    // dialogs.
    typedef std::function<int(const QString& text)> SaveQuestion;
    typedef std::function<QString(bool save, const QString& caption, const QString& folder, const QString& filter)>
        FileQuestion;
    // Sets both hooks in one call, so a caller replacing one has to pass the other again. Whatever
    // a hook captures by reference must live as long as the hook is kept.
    void setProjectDialogs(const SaveQuestion& question, const FileQuestion& file);

    QMenu* menuFile() const { return m_MenuFile; }
    // Not inline like its neighbours: getting a typed pointer out of a QPointer needs the full
    // class, which is only declared here.
    TavrinEditorLibrarySceneManagerWnd* managerWindow() const;
    QMenu* menuSetup() const { return m_MenuSetup; }
    QMenu* menuWindow() const { return m_MenuWindow; }
    QMenu* menuHelp() const { return m_MenuHelp; }
    QActionGroup* zoomGroup() const { return m_ZoomGroup; }

signals:
    void resized(QSize oldSize, QSize newSize);
    void eventData(QString filename);
    void libraryListChanged();
    void sceneListChanged();

public slots:
    void onScreenChanged(int screen);
    void resizeWindowDelay();
    void showWindowMaximizedDelay();

    void onMenuFileShow();
    void onMenuFileLoad();
    void onMenuFileSave();
    void onMenuFileSaveAs();
    void onMenuSceneLibManager();
    void onLibSceneManagerClosed();
    void onMenuInputList();
    void onMenuGetNewPresets();
    void onMenuInitCurrentMemory();
    void onMenuInitAllMemory();
    void onMenuExit();
    void onMenuShowSetup();
    void onMenuChSelLink(bool checked);
    void onMenuNetworkIFShow();
    void onMenuNetworkIF(QAction* action);
    void onMenuShowConfirmation();
    void onMenuConfirmStore(bool checked);
    void onMenuConfirmRecall(bool checked);
    void onMenuConfirmInSelOutPatch(bool checked);
    void onMenuShowDalayScale();
    void onMenuDelayScale(QAction* action);
    void onMenuShowFrameRate();
    void onMenuFrameRate(QAction* action);
    void onMenuShowHomeKeyMode();
    void onMenuHomeKeyMode(QAction* action);
    void onMenuWindowShow();
    void onMenuWindowSize(QAction* action);
    void onMenuWindowSizeMax(bool checked);
    void onMenuHelp();
    void onMenuAbout();
    void onMenuLegal();

    void onSaveLoadFinished(uint32_t type, QString filename, uint32_t result);
    void onFileOpenEvent(QString path);

    // Qt delivers a drop only to a widget that accepts drops, and only after the drag was accepted
    // on entering.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

protected:
    // Qt calls this before the specific handlers below, which QWidget's own event() dispatches to.
    // Events not consumed here must go on to the base class, or painting, resizing and closing
    // stop working.
    bool event(QEvent* event) override;
    // Sees only events of objects on which this window was installed as a filter. Returning true
    // keeps the event from its target.
    bool eventFilter(QObject* object, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Accepting the event lets the window close; ignoring it keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString askProjectFile(bool save, const QString& caption);
    // Whether the current project file is there now, asked of the disk.
    bool projectFileExists();
    TavrinClientGUI* clientGUI() const;
    int screenNumber() const;
    void watchScreens();
    void onWindowScreenChanged(QScreen* screen);
    QRect availableGeometry() const;
    // Takes any slot of this class with a single bool, such as onMenuConfirmStore.
    QAction* addCheckable(QMenu* menu, const char* text, void (TavrinClientWindow::*slot)(bool));
    // The table arrives as a bare pointer, so count must match its declared size, for example 6
    // for kFrameRateItems; a larger count reads past the end. onShow takes no argument, onChoose
    // takes the chosen action.
    QActionGroup* addChoiceMenu(QMenu* parent, const char* title, const MenuItem* items, unsigned count,
                                void (TavrinClientWindow::*onShow)(), void (TavrinClientWindow::*onChoose)(QAction*));
    void checkChoice(QActionGroup* group, unsigned index);
    void writeChoice(QAction* action, unsigned index, unsigned maximum);
    // In Qt, setChecked() emits toggled() when the state changes but not triggered(), so which
    // signal a slot is connected to decides whether it also runs when code sets the mark.
    static void checkAction(QAction* action, bool checked);

    // The raw pointers, numbers and flags from here down have no initialiser, so the constructor
    // must set them before use. The Qt value types, QPointers and hooks start out empty.
    UIWidgets::IGUISystem* m_GUISystem;
    TavrinEditorWindow* m_EditorWindow;
    TavrinGraphicsView* m_View;
    QGraphicsScene* m_Scene;
    QWidget* m_ConsoleWidget;
    QWidget* m_EditorWidget;

    QMenu* m_MenuFile;
    QMenu* m_MenuSetup;
    QMenu* m_MenuWindow;
    QMenu* m_MenuHelp;
    QMenu* m_MenuInitMemory;
    QMenu* m_MenuZoom;
    QMenu* m_MenuNetworkIF;
    // A QActionGroup is exclusive by default: checking one action unchecks the others in its
    // group.
    QActionGroup* m_ZoomGroup;
    QActionGroup* m_NetworkIFGroup;
    QActionGroup* m_DelayScaleGroup;
    QActionGroup* m_FrameRateGroup;
    QActionGroup* m_HomeKeyGroup;
    QAction* m_ActManager;
    QAction* m_ActInputList;
    // A QPointer turns null by itself when its window is destroyed, so test it before each use.
    QPointer<TavrinEditorInputListWnd> m_InputListWnd;
    QPointer<TavrinEditorLibrarySceneManagerWnd> m_ManagerWnd;
    QAction* m_ActInitCurrent;
    QAction* m_ActInitAll;
    QAction* m_ActChSelLink;
    QAction* m_ActConfirmStore;
    QAction* m_ActConfirmRecall;
    QAction* m_ActConfirmPatch;
    QAction* m_ActMaximize;

    float m_Scale;
    float m_PreviousScale;
    bool m_Online;
    // Calling an empty std::function throws std::bad_function_call, so test a hook before calling
    // it.
    SaveQuestion m_SaveQuestion;
    FileQuestion m_FileQuestion;
    // QFileInfo caches what it read from the disk, so exists() can give an old answer until
    // refresh(). That matters when the file is deleted or moved while the editor runs.
    QFileInfo m_CurrentProjectFile;
    QFileInfo m_PendingProjectFile;
    bool m_SkipCloseConfirmation;
    CONFIRM_SAVE_TYPE m_PendingConfirmation;
    ModelFramework::IModelDataCollection* m_Models;
    // Holds bare pointers: clearing the vector does not delete the models.
    QVector<ModelFramework::IModelData*> m_ModelData;
    QString m_OpenedFilePath;
    // A default QSize is invalid, with -1 for width and height, and a default QRect is null, so a
    // value not yet set can be told from a real one.
    QSize m_BaseSize;
    QRect m_NormalGeometry;
    QRect m_AvailableGeometry;
    int m_ScreenNumber;
    // Unlike the QPointers above, these two do not reset themselves. Qt deletes a QScreen when its
    // display is removed, so the pointer must not be used after that.
    QWindow* m_WatchedWindow;
    QScreen* m_WatchedScreen;
};

} // namespace TAVRIN

#endif
