/*
 * Shows the editor inside a zoomable graphics scene with a menu bar, and runs the project file
 * dialogs around it. The zoom factor scales the scene but not the menu bar, so size calculations
 * add or remove the bar's height separately. Menu marks are read from bound model parameters when
 * a menu opens, and choices are written back to them. Loads and saves are started here and
 * completed in onSaveLoadFinished(), which also resumes an operation that was waiting for a save.
 * Bind the models with setModelDataCollection() before relying on parameter menus.
 */
#include "TavrinClientWindow.h"

#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"

#include "InputList/TavrinEditorInputListWnd.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDesktopWidget>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QScreen>
#include <QWindow>

#include <cstring>
#include <new>

#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "ossupport/Network/NetworkInterface.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TMS/AbstractMessage.h"
#include "TavrinClientGUI.h"
#include "TavrinEditorDragDrop.h"
#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSelectMixerTypeDlg.h"
#include "TavrinEditorAboutDlg.h"
#include "TavrinEditorLegalDlg.h"
#include "TavrinEditorWindow.h"
#include "TavrinGraphicsView.h"
#include "UI/GUISystem/IGUISystem.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

// The first number is the window scale mode and also the index into kScaleFactors: item 1, shown
// as 150%, gives 1.5.
const TavrinClientWindow::MenuItem TavrinClientWindow::kZoomItems[3] = {
    {0, "&100%", "Ctrl+Alt+1"}, {1, "&150%", "Ctrl+Alt+2"}, {2, "&200%", "Ctrl+Alt+3"}};
// The first number is the value stored in the parameter, not the place in the menu: "frame" is
// listed first but stores 3.
const TavrinClientWindow::MenuItem TavrinClientWindow::kDelayScaleItems[4] = {
    {3, "frame", nullptr}, {0, "meter", nullptr}, {1, "feet", nullptr}, {2, "ms", nullptr}};
const TavrinClientWindow::MenuItem TavrinClientWindow::kFrameRateItems[6] = {
    {0, "30", nullptr}, {1, "30D", nullptr}, {2, "29.97", nullptr},
    {3, "29.97D", nullptr}, {4, "25", nullptr}, {5, "24", nullptr}};
// The stored values are 0, 3 and 4, with a gap. The doubled ampersand shows as a single one,
// because a menu text uses one ampersand to mark its shortcut letter.
const TavrinClientWindow::MenuItem TavrinClientWindow::kHomeKeyItems[3] = {
    {0, "CH Strip", nullptr}, {3, "Selected Channel", nullptr}, {4, "CH Strip && Selected Channel", nullptr}};
// The order must match the PRM_ indexes: setModelDataCollection() binds the addresses in this
// order, and getMMSValue() and setMMSValue() look them up by position.
const char* const TavrinClientWindow::kParameterAddresses[PRM_NUM] = {
    "/StaticSetup/Editor:0/Synchronize:0/SyncSelectedCH:0/ConsoleToEditor:0",
    "/StaticSetup/Editor:0/Synchronize:0/SyncSelectedCH:0/EditorToConsole:0",
    "/ConsoleSetup/Preference:0/Confirmation:0/Store:0",
    "/ConsoleSetup/Preference:0/Confirmation:0/Recall:0",
    "/ConsoleSetup/Preference:0/Confirmation:0/Patch:0",
    "/StaticSetup/Editor:0/Synchronize:0/EthernetAdapter:0",
    "/ConsoleSetup/Preference:0/Delay:0/Scale:0",
    "/ConsoleSetup/Preference:0/Delay:0/Frame:0",
    "/StaticSetup/Preference:0/HomeKey:0/Mode:0"};
const float TavrinClientWindow::kScaleFactors[3] = {1.0f, 1.5f, 2.0f};

namespace {
// Build configuration: the maker's manual and preset pages.
const char* const kManualUrl = "https://www.jolvar.example/zq8/manuals/en/";
const char* const kPresetsUrl = "https://www.jolvar.example/prestova/presets/";
const char* const kSaveFilter = "ZQF (*.zqf)";
// The question's words per confirmation type.
const char* const kConfirmTexts[6] = {"",
                                      "before Exiting ZQ Editor",
                                      "before Loading ZQF File",
                                      "before Loading ZQF File",
                                      "before Initializing All Memories",
                                      "before Initializing Current Memories"};
// A single-precision product truncated toward zero.
int truncated(float value)
{
    // Drops the fraction, so 1365.9 becomes 1365 and a scaled size is not rounded up past the
    // space it was computed from.
    return static_cast<int>(value);
}
} // namespace

// Builds the content before the menus. m_ScreenNumber starts at -1, meaning that no size limits
// have been computed yet; moveEvent() and onWindowScreenChanged() leave the limits alone until
// setClientWindowLimitSize() has stored a real screen number.
TavrinClientWindow::TavrinClientWindow(UIWidgets::IGUISystem& gui)
    : QMainWindow(nullptr),
      m_GUISystem(&gui),
      m_EditorWindow(nullptr),
      m_View(nullptr),
      m_Scene(nullptr),
      m_ConsoleWidget(nullptr),
      m_EditorWidget(nullptr),
      m_MenuFile(nullptr),
      m_MenuSetup(nullptr),
      m_MenuWindow(nullptr),
      m_MenuHelp(nullptr),
      m_MenuInitMemory(nullptr),
      m_MenuZoom(nullptr),
      m_MenuNetworkIF(nullptr),
      m_ZoomGroup(nullptr),
      m_NetworkIFGroup(nullptr),
      m_DelayScaleGroup(nullptr),
      m_FrameRateGroup(nullptr),
      m_HomeKeyGroup(nullptr),
      m_ActManager(nullptr),
      m_ActInputList(nullptr),
      m_ActInitCurrent(nullptr),
      m_ActInitAll(nullptr),
      m_ActChSelLink(nullptr),
      m_ActConfirmStore(nullptr),
      m_ActConfirmRecall(nullptr),
      m_ActConfirmPatch(nullptr),
      m_ActMaximize(nullptr),
      m_Scale(1.0f),
      m_PreviousScale(1.0f),
      m_Online(false),
      m_SkipCloseConfirmation(false),
      m_PendingConfirmation(CONFIRM_NONE),
      m_Models(nullptr),
      m_BaseSize(-1, -1),
      m_ScreenNumber(-1),
      m_WatchedWindow(nullptr),
      m_WatchedScreen(nullptr)
{
    setAcceptDrops(true);
    resize(TavrinEditorWindow::kBaseWidth, TavrinEditorWindow::kBaseHeight);
    (void)setEditorWindow();
    // The window keeps the desktop's own title bar: no frameless hint.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                    Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowFullscreenButtonHint);
    (void)createMenus();
    // Gives the bar its natural height now, because menuBarHeight() enters the size limits and the
    // client size.
    menuBar()->adjustSize();
    // Screen changes come from the window's own QWindow once it exists
    // (see event()).
    connect(this, &TavrinClientWindow::eventData, this, &TavrinClientWindow::onFileOpenEvent);
}

// Unregisters before releasing, so that the models hold no observer pointer to a destroyed window.
// Entries can be null where a parameter could not be bound.
TavrinClientWindow::~TavrinClientWindow()
{
    for (ModelFramework::IModelData* data : m_ModelData) {
        if (data != nullptr) {
            (void)data->unregisterObserver(*this);
            (void)data->release();
        }
    }
    m_ModelData.clear();
}

TavrinClientGUI* TavrinClientWindow::clientGUI() const
{
    // Gives null when the GUI system is of another class, so callers test the result before they
    // use it.
    return dynamic_cast<TavrinClientGUI*>(m_GUISystem);
}

// ---- frame, limits and zoom ----

uint32_t TavrinClientWindow::setEditorWindow()
{
    // Nests the editor as window, proxy, scene and view. A step that fails returns at once with
    // 0x80000000, which leaves later members such as m_View null; changeWindowScale() and
    // resizeEvent() test for that.
    m_EditorWindow = new (std::nothrow) TavrinEditorWindow(TavrinEditorWindow::kBaseWidth,
                                                           TavrinEditorWindow::kBaseHeight, *m_GUISystem);
    if (m_EditorWindow == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_EditorWindow->setMinimumSize(TavrinEditorWindow::kBaseWidth, TavrinEditorWindow::kBaseHeight);
    m_EditorWidget = m_EditorWindow->getEditorWidget();
    m_ConsoleWidget = m_EditorWindow->getConsoleWidget();
    m_Scene = new (std::nothrow) QGraphicsScene(this);
    if (m_Scene == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_Scene->setBackgroundBrush(QBrush(Qt::black));
    auto* proxy = new (std::nothrow) TavrinProxyWidget;
    if (proxy == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    // The proxy takes ownership of the editor window and the scene takes ownership of the proxy,
    // so neither must be deleted separately.
    proxy->setWidget(m_EditorWindow);
    m_Scene->addItem(proxy);
    m_View = new (std::nothrow) TavrinGraphicsView(this);
    if (m_View == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_View->setBackgroundBrush(QBrush(Qt::black));
    m_View->setScene(m_Scene);
    m_View->setFrameStyle(0);
    m_View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view declines drops so that a drag over it is offered to this window, whose own handlers
    // decide about it.
    m_View->setAcceptDrops(false);
    m_View->setAttribute(Qt::WA_AcceptTouchEvents);
    // A scroll area receives its input through the viewport, so the touch attribute is needed
    // there as well as on the view.
    m_View->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    (void)m_View->setGraphicsProxyWidget(proxy);
    m_View->setRenderHint(QPainter::Antialiasing);
    setCentralWidget(m_View);
    return 0;
}

uint32_t TavrinClientWindow::changeWindowScale(WINDOW_SCALE_MODE mode)
{
    // A mode of 3 or more gives 0.0, which the next test refuses. The factor already in use is
    // refused too, so a failure result can simply mean that nothing changed.
    const float factor = mode < 3 ? kScaleFactors[mode] : 0.0f;
    if (m_View == nullptr || factor == 0.0f || factor == m_Scale) {
        return 0x80000000u;
    }
    // scale() multiplies onto the current transform. Without the reset, going from 1.5 to 2.0
    // would show the scene at 3.0.
    m_View->resetTransform();
    m_View->centerOn(0, 0);
    m_View->scale(factor, factor);
    m_Scale = factor;
    return 0;
}

int TavrinClientWindow::menuBarHeight() const
{
    return menuBar()->height();
}

QSize TavrinClientWindow::getClientSize() const
{
    // Converts the window size to unscaled editor units. With a 27 pixel menu bar and scale 1.5, a
    // window of 1920 by 1107 gives 1280 by 720.
    return QSize(truncated(width() / m_Scale), truncated((height() - menuBarHeight()) / m_Scale));
}

int TavrinClientWindow::screenNumber() const
{
    return QApplication::desktop() != nullptr ? QApplication::desktop()->screenNumber(this) : 0;
}

QRect TavrinClientWindow::availableGeometry() const
{
    // The work area leaves out space the desktop reserves, such as a task bar. Without a desktop
    // the rectangle is empty, so its width and height read as 0.
    return QApplication::desktop() != nullptr ? QApplication::desktop()->availableGeometry(this) : QRect();
}

bool TavrinClientWindow::isEnableShowMaximumSize() const
{
    const QRect available = availableGeometry();
    // The minimum size already includes the zoom and the menu bar, so a larger zoom can turn
    // maximising off on the same screen.
    return available.width() >= minimumWidth() && available.height() >= minimumHeight();
}

void TavrinClientWindow::setWindowMaximizeButton(bool enable)
{
    // Disabling pins the window to its present size by making the minimum and maximum equal.
    // Enabling does nothing here; setClientWindowLimitSize() opens the limits again by setting
    // both sizes anew.
    if (!enable) {
        setFixedSize(width(), height());
    }
}

// Recomputes the size limits for the present scale and screen, then leaves the actual resizing to
// resizeWindowDelay(). Call it after the scale has changed, since it reads m_Scale. Pass true to
// let it also pin the size when the work area is smaller than the minimum.
uint32_t TavrinClientWindow::setClientWindowLimitSize(bool updateMaximizeButton)
{
    if (m_EditorWindow == nullptr) {
        return 0x80000000u;
    }
    const float s = m_Scale;
    const int mb = menuBarHeight();
    // Both sizes are taken before the window leaves the maximised state, because that change can
    // resize the window and with it the editor. resizeWindowDelay() works from these copies.
    m_BaseSize = m_EditorWindow->size();
    m_NormalGeometry = normalGeometry();
    if (isMaximized()) {
        setWindowState(Qt::WindowNoState);
    }
    // Remembered so that moveEvent() and onWindowScreenChanged() can tell a real change of screen
    // or work area from an ordinary move.
    m_ScreenNumber = screenNumber();
    m_AvailableGeometry = availableGeometry();
    const int w = m_AvailableGeometry.width();
    // The menu bar is added after scaling because it is not zoomed: a base height of 700 at scale
    // 1.5 with a 25 pixel bar would give 1075.
    const QSize minimum(truncated(TavrinEditorWindow::kBaseWidth * s),
                        truncated(TavrinEditorWindow::kBaseHeight * s + mb));
    // On a work area narrower than the minimum, the maximum equals the minimum, so the window has
    // one possible size. For example, a minimum width of 1500 on a 1366 pixel screen keeps 1500.
    // Otherwise the width may grow to the whole work area.
    const QSize maximum =
        w < minimum.width() ? minimum : QSize(w, truncated(TavrinEditorWindow::kTallHeight * s + mb));
    setMinimumSize(minimum);
    setMaximumSize(maximum);
    // These limits apply to the editor inside the scene and so carry neither the scale nor the
    // menu bar. The root widget gets the same maximum, so that both can grow together.
    const QSize editorMaximum = w >= TavrinEditorWindow::kBaseWidth
                                    ? QSize(w, TavrinEditorWindow::kTallHeight)
                                    : QSize(TavrinEditorWindow::kBaseWidth, TavrinEditorWindow::kBaseHeight);
    m_EditorWindow->setMaximumSize(editorMaximum);
    m_EditorWindow->getRootWidget()->setMaximumSize(editorMaximum);
    // The resize runs from the event loop about 10 ms later, after this method has returned and
    // the new limits are set.
    QTimer::singleShot(10, this, &TavrinClientWindow::resizeWindowDelay);
    if (updateMaximizeButton) {
        setWindowMaximizeButton(m_AvailableGeometry.width() >= minimum.width() &&
                                m_AvailableGeometry.height() >= minimum.height());
    }
    return 0;
}

// Second half of setClientWindowLimitSize(): gives the window the size that fits the new scale,
// and asks for maximising in a further step if the setting wants it.
void TavrinClientWindow::resizeWindowDelay()
{
    const bool enable = isEnableShowMaximumSize();
    if (m_ActMaximize != nullptr) {
        m_ActMaximize->setEnabled(enable);
    }
    const QRect available = availableGeometry();
    // The stored setting picks the branch, not the window's present state; changeEvent() keeps
    // that setting up to date.
    const bool maximize = TavrinEditorSetting::getInstance()->isWindowMaximize();
    const float s = m_Scale;
    const float p = m_PreviousScale;
    if (!maximize) {
        QRect g = geometry();
        // Turns the unscaled editor size back into a window size: 1280 by 720 at scale 2.0 with a
        // 27 pixel menu bar becomes 2560 by 1467.
        g.setWidth(truncated(m_BaseSize.width() * s));
        g.setHeight(truncated(m_BaseSize.height() * s + menuBarHeight()));
        setGeometry(g);
        // A window that is partly visible stays where it is; one wholly outside the work area is
        // brought to its top left corner.
        if (!g.intersects(available)) {
            move(available.topLeft());
        }
    } else {
        QRect g = m_NormalGeometry;
        // The normal geometry was recorded at the previous scale, so it is multiplied by the ratio
        // of the two: a width of 1200 going from 1.0 to 1.5 becomes 1800. This is the size the
        // window returns to after being maximised.
        g.setWidth(truncated(g.width() * s / p));
        g.setHeight(truncated(g.height() * s / p));
        setGeometry(g);
        if (!enable) {
            move(available.topLeft());
        }
    }
    // Updated after the ratio has been used; the next change of scale needs this value as its
    // divisor.
    m_PreviousScale = s;
    if (maximize && enable) {
        // Maximising waits for another pass of the event loop, so that the normal geometry set
        // above is handled first.
        QTimer::singleShot(10, this, &TavrinClientWindow::showWindowMaximizedDelay);
    }
}

void TavrinClientWindow::showWindowMaximizedDelay()
{
    showMaximized();
}

uint32_t TavrinClientWindow::restorePreGeometory()
{
    // Applies the stored size, then the stored zoom, then the limits, which depend on that zoom.
    // The result of changeWindowScale() is ignored because a stored mode of 0 is reported as a
    // failure when the scale is already 1.0.
    TavrinEditorSetting* setting = TavrinEditorSetting::getInstance();
    if (!setting->isWindowMaximize()) {
        QRect g = geometry();
        g.setSize(setting->windowSize());
        setGeometry(g);
    }
    (void)changeWindowScale(setting->windowScaleMode());
    (void)setClientWindowLimitSize(true);
    return 0;
}

bool TavrinClientWindow::projectFileExists()
{
    // Asked of the disk each time: the show's folder may have gone (a drive
    // taken out) since the answer was last cached.
    m_CurrentProjectFile.refresh();
    // The second test keeps a folder with the same name from passing as a project file.
    return m_CurrentProjectFile.exists() && m_CurrentProjectFile.isFile();
}

uint32_t TavrinClientWindow::updateWindowTitle()
{
    // completeBaseName() cuts the last suffix and no more: "Show.v2.zqf" is titled "Show.v2".
    const QString name = projectFileExists() ? m_CurrentProjectFile.completeBaseName() : QStringLiteral("Untitled");
    const QString model = QString::fromStdString(TavrinProductInfo::getInstance().productName(0));
    setWindowTitle(QStringLiteral("%0 - %1 - %2").arg(name).arg(model).arg(QCoreApplication::applicationName()));
    return 0;
}

uint32_t TavrinClientWindow::leaveProjectFile()
{
    // An empty file info does not exist on disk, so the title falls back to "Untitled" and the
    // next Save asks for a name.
    m_CurrentProjectFile = QFileInfo();
    return updateWindowTitle();
}

void TavrinClientWindow::onScreenChanged(int screen)
{
    // A change on a screen that does not hold this window has no effect on its limits.
    if (screen == screenNumber()) {
        (void)setClientWindowLimitSize(true);
    }
}

void TavrinClientWindow::watchScreens()
{
    QWindow* window = windowHandle();
    // The native window does not exist before the window is first shown, and Show events repeat.
    // Comparing with m_WatchedWindow prevents a second connection, which would run the handler
    // twice per change.
    if (window == nullptr || m_WatchedWindow == window) {
        return;
    }
    m_WatchedWindow = window;
    connect(window, &QWindow::screenChanged, this, &TavrinClientWindow::onWindowScreenChanged);
    // screenChanged reports later moves, so the screen the window is on already has to be taken up
    // by hand.
    onWindowScreenChanged(window->screen());
}

void TavrinClientWindow::onWindowScreenChanged(QScreen* screen)
{
    if (m_WatchedScreen != nullptr) {
        // Drops the connection to the screen that was left; otherwise changes of its work area
        // would still recompute the limits here. The null slot matches the lambda, which cannot be
        // named.
        disconnect(m_WatchedScreen, &QScreen::availableGeometryChanged, this, nullptr);
    }
    m_WatchedScreen = screen;
    if (screen == nullptr) {
        return;
    }
    // A change of the work area of the window's screen recomputes the limits
    // as the desktop's resize report does elsewhere.
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { onScreenChanged(screenNumber()); });
    // Skipped until limits exist. Once they do, an unchanged screen and work area cost nothing;
    // passing false leaves the maximise handling as it is.
    if (m_ScreenNumber >= 0 && (screenNumber() != m_ScreenNumber || availableGeometry() != m_AvailableGeometry)) {
        (void)setClientWindowLimitSize(false);
    }
}

void TavrinClientWindow::moveEvent(QMoveEvent*)
{
    if (m_ScreenNumber < 0) {
        return;
    }
    // A move within one screen with an unchanged work area stops here, so dragging the window does
    // not recompute the limits at each step.
    if (screenNumber() != m_ScreenNumber || availableGeometry() != m_AvailableGeometry) {
        (void)setClientWindowLimitSize(false);
    }
}

void TavrinClientWindow::resizeEvent(QResizeEvent* e)
{
    const int mb = menuBarHeight();
    // Sizes below the minimum are not passed on, so the editor keeps its last valid layout. The
    // height test allows for one menu bar less than the window minimum.
    if (e->size().width() < minimumWidth() || e->size().height() < minimumHeight() - mb) {
        return;
    }
    // The same conversion as getClientSize(), but made from the event's size: 1920 wide at scale
    // 1.5 gives 1280.
    const QSize newSize(truncated(e->size().width() / m_Scale), truncated((e->size().height() - mb) / m_Scale));
    const QSize oldSize(e->oldSize().width(), e->oldSize().height() - mb);
    if (m_Scene != nullptr) {
        // The scene is kept as large as the unscaled client area, so after zooming it fills the
        // view and leaves nothing to scroll.
        m_Scene->setSceneRect(0, 0, newSize.width(), newSize.height());
    }
    if (m_EditorWindow != nullptr) {
        m_EditorWindow->resize(newSize);
    }
    if (m_EditorWidget != nullptr) {
        m_EditorWidget->resize(newSize);
    }
    if (m_ConsoleWidget != nullptr) {
        // The console's left edge is calculated from the editor width, so it has to be placed
        // again after a resize.
        m_ConsoleWidget->move(TavrinEditorWindow::consoleLeft(newSize.width()), 0);
    }
    emit resized(oldSize, newSize);
}

bool TavrinClientWindow::event(QEvent* e)
{
    TavrinClientGUI* gui = clientGUI();
    // Without a client GUI the event is reported as unhandled and does not reach QMainWindow.
    if (gui == nullptr) {
        return false;
    }
    // By the time of a Show event the native window exists, which watchScreens() needs for its
    // connection.
    if (e->type() == QEvent::Show) {
        watchScreens();
    }
    // An editor pop-up keeps the editor disabled until it closes.
    if (e->type() == QEvent::WindowActivate && !gui->isEditorPopupOpen()) {
        (void)gui->setTavrinEnable(true, false);
    } else if (e->type() == QEvent::NonClientAreaMouseButtonRelease) {
        // Releasing the mouse on the window frame ends a drag or a frame resize, so the maximise
        // condition is tested again for the place where the window now is.
        setWindowMaximizeButton(isEnableShowMaximumSize());
    }
    return QMainWindow::event(e);
}

bool TavrinClientWindow::eventFilter(QObject* object, QEvent* e)
{
    if (object == nullptr || e == nullptr) {
        return false;
    }
    return QMainWindow::eventFilter(object, e);
}

void TavrinClientWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Paints black behind the view, matching the backgrounds of scene and view, so that an
    // uncovered strip does not show in another colour.
    painter.fillRect(rect(), Qt::black);
}

void TavrinClientWindow::changeEvent(QEvent* e)
{
    // Records the maximised state whenever the window state changes. resizeWindowDelay() and
    // createMenuWindow() read the setting later instead of asking the window.
    if (e->type() == QEvent::WindowStateChange) {
        (void)TavrinEditorSetting::getInstance()->setWindowMaximize(isMaximized());
    }
}

// Preset files dropped on the window are not taken by this build: the
// library's drop handling comes with the library views.
// A drag that starts in this window never lands on it.
void TavrinClientWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->source() == this) {
        e->ignore();
        return;
    }
    (void)TavrinEditorDragDrop::getInstance()->dragEnterEvent(e);
}

void TavrinClientWindow::dragLeaveEvent(QDragLeaveEvent* e)
{
    (void)TavrinEditorDragDrop::getInstance()->dragLeaveEvent(e);
}

void TavrinClientWindow::dropEvent(QDropEvent* e)
{
    if (e->source() == this) {
        e->ignore();
        return;
    }
    // The window is brought to the front before the drop is handled, since the drag may have come
    // from another program's window.
    activateWindow();
    raise();
    (void)TavrinEditorDragDrop::getInstance()->dropEvent(e);
}

// ---- menus ----

QAction* TavrinClientWindow::addCheckable(QMenu* menu, const char* text, void (TavrinClientWindow::*slot)(bool))
{
    // The text is translated here at run time, so the callers pass the plain source string.
    QAction* action = menu->addAction(tr(text));
    action->setCheckable(true);
    // Every change of the mark runs the handler, also one made when a menu
    // opens to show a value changed elsewhere.
    connect(action, &QAction::toggled, this, slot);
    return action;
}

// Builds a submenu of mutually exclusive items and returns their group, or null on failure. onShow
// may be null when the marks need no refresh on opening; onChoose is connected to the group, so
// one handler serves the whole submenu.
QActionGroup* TavrinClientWindow::addChoiceMenu(QMenu* parent, const char* title, const MenuItem* items,
                                                unsigned count, void (TavrinClientWindow::*onShow)(),
                                                void (TavrinClientWindow::*onChoose)(QAction*))
{
    if (parent == nullptr) {
        return nullptr;
    }
    QMenu* menu = parent->addMenu(tr(title));
    QActionGroup* group = new (std::nothrow) QActionGroup(this);
    if (menu == nullptr || group == nullptr) {
        return nullptr;
    }
    group->setExclusive(true);
    for (unsigned i = 0; i < count; ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(items[i].text));
        action->setCheckable(true);
        // The item carries its stored value; checkChoice() finds the item by it and writeChoice()
        // writes it, so the order in the menu is free to differ from the values.
        action->setData(items[i].value);
        if (items[i].shortcut != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(items[i].shortcut)));
        }
        group->addAction(action);
    }
    if (onShow != nullptr) {
        connect(menu, &QMenu::aboutToShow, this, onShow);
    }
    // triggered comes from a user's choice and not from setChecked(), so refreshing the marks does
    // not write a parameter.
    connect(group, &QActionGroup::triggered, this, onChoose);
    return group;
}

uint32_t TavrinClientWindow::createMenus()
{
    // The bitwise or runs the remaining builders even when one fails, and a single failure leaves
    // 0x80000000 in the result.
    return createMenuFile() | createMenuSetup() | createMenuWindow() | createMenuAbout();
}

uint32_t TavrinClientWindow::createMenuFile()
{
    m_MenuFile = menuBar()->addMenu(tr("&File"));
    if (m_MenuFile == nullptr) {
        return 0x80000000u;
    }
    connect(m_MenuFile, &QMenu::aboutToShow, this, &TavrinClientWindow::onMenuFileShow);
    QAction* load = m_MenuFile->addAction(tr("&Load"), this, &TavrinClientWindow::onMenuFileLoad);
    load->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* save = m_MenuFile->addAction(tr("&Save"), this, &TavrinClientWindow::onMenuFileSave);
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    m_MenuFile->addAction(tr("&Save As"), this, &TavrinClientWindow::onMenuFileSaveAs);
    m_MenuFile->addSeparator();
    m_ActManager = m_MenuFile->addAction(tr("&Manage Library/Scene"), this, &TavrinClientWindow::onMenuSceneLibManager);
    m_ActInputList = m_MenuFile->addAction(tr("&Input List"), this, &TavrinClientWindow::onMenuInputList);
    m_MenuFile->addAction(tr("&Get New Prestova Presets"), this, &TavrinClientWindow::onMenuGetNewPresets);
    m_MenuFile->addSeparator();
    m_MenuInitMemory = m_MenuFile->addMenu(tr("&Initialize Memory"));
    if (m_MenuInitMemory == nullptr) {
        return 0x80000000u;
    }
    // The two initialise actions are kept as members because connectStatusChanged() turns them off
    // while a console is connected.
    m_ActInitCurrent =
        m_MenuInitMemory->addAction(tr("&Current Memory"), this, &TavrinClientWindow::onMenuInitCurrentMemory);
    m_ActInitAll = m_MenuInitMemory->addAction(tr("&All Memory"), this, &TavrinClientWindow::onMenuInitAllMemory);
    m_MenuFile->addSeparator();
    QAction* exitAction = m_MenuFile->addAction(tr("&Exit"), this, &TavrinClientWindow::onMenuExit);
    exitAction->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
    return 0;
}

uint32_t TavrinClientWindow::createMenuSetup()
{
    m_MenuSetup = menuBar()->addMenu(tr("&Setup"));
    if (m_MenuSetup == nullptr) {
        return 0x80000000u;
    }
    connect(m_MenuSetup, &QMenu::aboutToShow, this, &TavrinClientWindow::onMenuShowSetup);
    m_ActChSelLink = addCheckable(m_MenuSetup, "&Channel Select Link", &TavrinClientWindow::onMenuChSelLink);
    m_MenuSetup->addSeparator();
    m_MenuNetworkIF = m_MenuSetup->addMenu(tr("&Network Interface"));
    // The group starts empty: updateNetworkInterfaceMenu() fills it when the submenu opens, since
    // interfaces can come and go while the program runs.
    m_NetworkIFGroup = new (std::nothrow) QActionGroup(this);
    if (m_MenuNetworkIF == nullptr || m_NetworkIFGroup == nullptr) {
        return 0x80000000u;
    }
    m_NetworkIFGroup->setExclusive(true);
    connect(m_MenuNetworkIF, &QMenu::aboutToShow, this, &TavrinClientWindow::onMenuNetworkIFShow);
    connect(m_NetworkIFGroup, &QActionGroup::triggered, this, &TavrinClientWindow::onMenuNetworkIF);
    m_MenuSetup->addSeparator();
    // The results are combined so that a submenu that fails does not keep the later ones from
    // being built, while the caller still learns of the failure.
    uint32_t result = addMenuConfirmation(m_MenuSetup);
    result |= addMenuDelayDisplayScale(m_MenuSetup);
    result |= addMenuFrameRate(m_MenuSetup);
    m_MenuSetup->addSeparator();
    result |= addMenuHomeKeyMode(m_MenuSetup);
    return result;
}

uint32_t TavrinClientWindow::addMenuConfirmation(QMenu* menu)
{
    if (menu == nullptr) {
        return 0x80000000u;
    }
    QMenu* confirmation = menu->addMenu(tr("&Confirmation "));
    if (confirmation == nullptr) {
        return 0x80000000u;
    }
    // The three marks are read again on opening, because these parameters can also be changed from
    // outside this menu.
    connect(confirmation, &QMenu::aboutToShow, this, &TavrinClientWindow::onMenuShowConfirmation);
    m_ActConfirmStore = addCheckable(confirmation, "&Store", &TavrinClientWindow::onMenuConfirmStore);
    m_ActConfirmRecall = addCheckable(confirmation, "&Recall", &TavrinClientWindow::onMenuConfirmRecall);
    m_ActConfirmPatch =
        addCheckable(confirmation, "&Input Select/Output Patch", &TavrinClientWindow::onMenuConfirmInSelOutPatch);
    return 0;
}

uint32_t TavrinClientWindow::addMenuDelayDisplayScale(QMenu* menu)
{
    m_DelayScaleGroup = addChoiceMenu(menu, "&Display Delay Scale", kDelayScaleItems, 4,
                                      &TavrinClientWindow::onMenuShowDalayScale, &TavrinClientWindow::onMenuDelayScale);
    return m_DelayScaleGroup != nullptr ? 0 : 0x80000000u;
}

uint32_t TavrinClientWindow::addMenuFrameRate(QMenu* menu)
{
    m_FrameRateGroup = addChoiceMenu(menu, "&Frame Rate", kFrameRateItems, 6, &TavrinClientWindow::onMenuShowFrameRate,
                                     &TavrinClientWindow::onMenuFrameRate);
    return m_FrameRateGroup != nullptr ? 0 : 0x80000000u;
}

uint32_t TavrinClientWindow::addMenuHomeKeyMode(QMenu* menu)
{
    m_HomeKeyGroup = addChoiceMenu(menu, "&Home Button Function", kHomeKeyItems, 3,
                                   &TavrinClientWindow::onMenuShowHomeKeyMode, &TavrinClientWindow::onMenuHomeKeyMode);
    return m_HomeKeyGroup != nullptr ? 0 : 0x80000000u;
}

uint32_t TavrinClientWindow::createMenuWindow()
{
    m_MenuWindow = menuBar()->addMenu(tr("&Window"));
    if (m_MenuWindow == nullptr) {
        return 0x80000000u;
    }
    connect(m_MenuWindow, &QMenu::aboutToShow, this, &TavrinClientWindow::onMenuWindowShow);
    m_ZoomGroup = addChoiceMenu(m_MenuWindow, "&Zoom", kZoomItems, 3, nullptr, &TavrinClientWindow::onMenuWindowSize);
    if (m_ZoomGroup == nullptr) {
        return 0x80000000u;
    }
    // addChoiceMenu() returns the group and not the menu, so the submenu is found through the
    // widget that its first action was added to. onMenuWindowShow() needs it to disable zooming.
    m_MenuZoom = m_ZoomGroup->actions().first()->associatedWidgets().value(0) != nullptr
                     ? qobject_cast<QMenu*>(m_ZoomGroup->actions().first()->associatedWidgets().value(0))
                     : nullptr;
    const WINDOW_SCALE_MODE mode = TavrinEditorSetting::getInstance()->windowScaleMode();
    // Marks the stored zoom mode without applying it: setChecked() does not raise the group's
    // triggered signal, and restorePreGeometory() does the scaling.
    for (QAction* action : m_ZoomGroup->actions()) {
        action->setChecked(action->data().toUInt() == mode);
    }
    m_MenuWindow->addSeparator();
    m_ActMaximize = m_MenuWindow->addAction(tr("&Maximize"));
    m_ActMaximize->setCheckable(true);
    // The mark is set before toggled is connected, so building the menu does not itself maximise
    // the window.
    m_ActMaximize->setChecked(TavrinEditorSetting::getInstance()->isWindowMaximize());
    connect(m_ActMaximize, &QAction::toggled, this, &TavrinClientWindow::onMenuWindowSizeMax);
    return 0;
}

uint32_t TavrinClientWindow::createMenuAbout()
{
    m_MenuHelp = menuBar()->addMenu(tr("&Help"));
    if (m_MenuHelp == nullptr) {
        return 0x80000000u;
    }
    m_MenuHelp->addAction(tr("&Help"), this, &TavrinClientWindow::onMenuHelp);
    m_MenuHelp->addAction(tr("&About"), this, &TavrinClientWindow::onMenuAbout);
    m_MenuHelp->addAction(tr("&Legal"), this, &TavrinClientWindow::onMenuLegal);
    return 0;
}

void TavrinClientWindow::setMenuEnabled(bool enable)
{
    // The Window menu is left out, so zoom and maximise are not switched by this call. Null
    // entries are skipped in case a menu could not be created.
    for (QMenu* menu : {m_MenuFile, m_MenuSetup, m_MenuHelp}) {
        if (menu == nullptr) {
            continue;
        }
        menu->setEnabled(enable);
        menu->menuAction()->setEnabled(enable);
        // Disabling the actions as well as the menu also stops their keyboard shortcuts, such as
        // Ctrl+S, which work without opening the menu.
        for (QAction* action : menu->actions()) {
            action->setEnabled(enable);
        }
    }
    // Initialising stays closed while online, whoever enables the menus.
    if (enable) {
        (void)connectStatusChanged(m_Online);
    }
}

bool TavrinClientWindow::isMenuEnabled() const
{
    // A window whose File menu could not be created counts as enabled.
    return m_MenuFile == nullptr || m_MenuFile->isEnabled();
}

uint32_t TavrinClientWindow::connectStatusChanged(bool online)
{
    // The state is kept as well as applied, because setMenuEnabled() uses it to close the
    // initialise items again and onMenuSceneLibManager() refuses to open while it is true.
    m_Online = online;
    if (m_ActInitCurrent != nullptr) {
        m_ActInitCurrent->setEnabled(!online);
    }
    if (m_ActInitAll != nullptr) {
        m_ActInitAll->setEnabled(!online);
    }
    return 0;
}

uint32_t TavrinClientWindow::notifyLibraryListChanged()
{
    // Passed on as a signal, which reaches the manager window once that has been created and
    // connected in onMenuSceneLibManager().
    emit libraryListChanged();
    return 0;
}

uint32_t TavrinClientWindow::notifySceneListChanged()
{
    emit sceneListChanged();
    return 0;
}

uint32_t TavrinClientWindow::setModelDataCollection()
{
    // A missing collection ends the call before the old bindings are touched, so the earlier ones
    // stay in use.
    ModelFramework::IModelDataCollection* models = m_GUISystem->modelDataCollection();
    if (models == nullptr) {
        return 0x80000000u;
    }
    // A second binding (a repeated main mode) replaces the first.
    for (ModelFramework::IModelData* data : m_ModelData) {
        if (data != nullptr) {
            (void)data->unregisterObserver(*this);
            (void)data->release();
        }
    }
    m_ModelData.clear();
    m_Models = models;
    for (const char* address : kParameterAddresses) {
        ModelFramework::IModelData* data = nullptr;
        if (models->getModelData(data, address, std::strlen(address)) != 0) {
            // A parameter that cannot be found is still appended, as null. Leaving it out would
            // shift the later entries away from their PRM_ indexes.
            data = nullptr;
        }
        if (data != nullptr) {
            (void)data->registerObserver(*this);
        }
        m_ModelData.append(data);
    }
    return 0;
}

JVariant TavrinClientWindow::getMMSValue(unsigned index) const
{
    // Covers both a call before the models are bound and a parameter that was not found; either
    // way the caller gets an empty string value instead of a null access.
    if (index >= unsigned(m_ModelData.size()) || m_ModelData[int(index)] == nullptr) {
        return JVariant("", JVariant::kMaxStringBlock);
    }
    return m_ModelData[int(index)]->value(false, nullptr, nullptr);
}

uint32_t TavrinClientWindow::setMMSValue(unsigned index, const JVariant& value)
{
    // An unbound parameter is reported with 0x80000000 and nothing is written.
    if (index >= unsigned(m_ModelData.size()) || m_ModelData[int(index)] == nullptr) {
        return 0x80000000u;
    }
    return m_ModelData[int(index)]->setValue(value, 0);
}

unsigned int TavrinClientWindow::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    // Of the observed parameters, only the network adapter needs action at once; menu marks are
    // read when their menus open. The size is tested first because the list may be empty or partly
    // filled at this moment.
    if (m_ModelData.size() > int(PRM_ETHERNET_ADAPTER) && m_ModelData[PRM_ETHERNET_ADAPTER] == &data) {
        if (TavrinClientGUI* gui = clientGUI()) {
            (void)gui->connectNetworkIF(
                QString::fromUtf8(data.value(false, nullptr, nullptr).toString()));
        }
    }
    return 0;
}

void TavrinClientWindow::checkAction(QAction* action, bool checked)
{
    if (action != nullptr) {
        // Setting the mark it already has raises no toggled signal, so the handler runs only on a
        // real change.
        action->setChecked(checked);
    }
}

void TavrinClientWindow::checkChoice(QActionGroup* group, unsigned index)
{
    if (group == nullptr) {
        return;
    }
    // A stored value that matches no item leaves the marks as they were.
    const unsigned value = getMMSValue(index).toUInt32();
    for (QAction* action : group->actions()) {
        if (action->data().toUInt() == value) {
            // Not quietly: the group unchecks the others when it hears of
            // it. Only the group's triggered signal writes, and a
            // programmatic check does not raise it.
            action->setChecked(true);
            return;
        }
    }
}

void TavrinClientWindow::writeChoice(QAction* action, unsigned index, unsigned maximum)
{
    // An item that has lost its mark is not written; the group is exclusive, so the chosen item is
    // the one that is checked.
    if (action == nullptr || !action->isChecked()) {
        return;
    }
    const unsigned value = action->data().toUInt();
    // A value above the limit is dropped without a message. Frame rate, for example, passes a
    // maximum of 5, which is the value of its item "24".
    if (value <= maximum) {
        (void)setMMSValue(index, JVariant(value));
    }
}

void TavrinClientWindow::onMenuFileShow()
{
    if (m_ActManager != nullptr) {
        m_ActManager->setEnabled(!m_Online);
    }
}

void TavrinClientWindow::onMenuSceneLibManager()
{
    // Never while a console is connected: its banks are the console's.
    if (m_Online) {
        return;
    }
    TavrinClientGUI* gui = clientGUI();
    if (gui == nullptr) {
        return;
    }
    // The window is created on first use and reused afterwards, so its signals are connected once.
    // The guarded pointer becomes null if the window is deleted elsewhere, and a new one is then
    // made.
    if (m_ManagerWnd.isNull()) {
        m_ManagerWnd = new (std::nothrow) TavrinEditorLibrarySceneManagerWnd(this);
        if (m_ManagerWnd.isNull()) {
            return;
        }
        connect(this, &TavrinClientWindow::libraryListChanged, m_ManagerWnd.data(),
                &TavrinEditorLibrarySceneManagerWnd::onLibraryListChanged);
        connect(this, &TavrinClientWindow::sceneListChanged, m_ManagerWnd.data(),
                &TavrinEditorLibrarySceneManagerWnd::onSceneListChanged);
        connect(m_ManagerWnd.data(), &TavrinEditorLibrarySceneManagerWnd::windowClosed, this,
                &TavrinClientWindow::onLibSceneManagerClosed);
    }
    (void)gui->setTavrinEnable(false, false);
    // The editor and its drops stay closed while the manager is open; onLibSceneManagerClosed()
    // reopens both when the manager reports that it was closed.
    setAcceptDrops(false);
    m_ManagerWnd->show();
}

TavrinEditorLibrarySceneManagerWnd* TavrinClientWindow::managerWindow() const
{
    // Null until the manager has been opened for the first time, and again after closeEvent() has
    // deleted it.
    return m_ManagerWnd.data();
}

void TavrinClientWindow::onLibSceneManagerClosed()
{
    // Undoes what onMenuSceneLibManager() switched off. It depends on the windowClosed signal, so
    // a manager that closes without raising it would leave the editor disabled.
    setAcceptDrops(true);
    if (TavrinClientGUI* gui = clientGUI()) {
        (void)gui->setTavrinEnable(true, false);
    }
    activateWindow();
}

void TavrinClientWindow::onMenuInputList()
{
    TavrinClientGUI* gui = clientGUI();
    if (m_InputListWnd.isNull()) {
        // The status is required for creating the list; a list that exists already is shown again
        // without this test.
        if (gui == nullptr || gui->mmsStatus() != 1) {
            return;
        }
        m_InputListWnd = new (std::nothrow) TavrinEditorInputListWnd(nullptr);
        if (m_InputListWnd.isNull()) {
            return;
        }
        // A starting place relative to this window, set before the stored window settings are
        // restored. A window of 1500 by 1000 at 0, 0 gives a list of 1312 by 875 at 100, 100.
        m_InputListWnd->setGeometry(x() + width() / 15, y() + height() / 10, width() * 7 / 8, height() * 7 / 8);
        (void)m_InputListWnd->restoreWindowSetting();
        connect(gui, &TavrinClientGUI::sceneRecalled, m_InputListWnd.data(), &TavrinEditorInputListWnd::updateView);
        connect(gui, &TavrinClientGUI::projectChanged, m_InputListWnd.data(), &TavrinEditorInputListWnd::updateView);
        m_InputListWnd->installEventFilter(this);
    }
    m_InputListWnd->show();
    // Clears just the minimised flag, so a list that was maximised comes back maximised.
    m_InputListWnd->setWindowState(m_InputListWnd->windowState() & ~Qt::WindowMinimized);
    m_InputListWnd->raise();
}

void TavrinClientWindow::onMenuGetNewPresets()
{
    (void)QDesktopServices::openUrl(QUrl(QString::fromLatin1(kPresetsUrl)));
}

void TavrinClientWindow::onMenuShowSetup()
{
    // A mark that changes runs the item's handler, which writes the link to
    // both directions again.
    checkAction(m_ActChSelLink, getMMSValue(PRM_CH_SELECT_LINK_FROM_CONSOLE).toUInt32() != 0);
}

void TavrinClientWindow::onMenuChSelLink(bool checked)
{
    (void)setMMSValue(PRM_CH_SELECT_LINK_FROM_CONSOLE, JVariant(checked ? 1 : 0));
    (void)setMMSValue(PRM_CH_SELECT_LINK_TO_CONSOLE, JVariant(checked ? 1 : 0));
}

void TavrinClientWindow::onMenuNetworkIFShow()
{
    (void)updateNetworkInterfaceMenu();
}

uint32_t TavrinClientWindow::updateNetworkInterfaceMenu()
{
    TavrinClientGUI* gui = clientGUI();
    if (gui == nullptr || m_MenuNetworkIF == nullptr || m_NetworkIFGroup == nullptr) {
        return 0x80000000u;
    }
    const QString current = gui->getCurNetworkInterfaceName();
    // Deleting an action also takes it out of the menu and the group. The loop runs over the list
    // returned by actions(), a copy, so the deletions do not disturb it.
    for (QAction* action : m_MenuNetworkIF->actions()) {
        delete action;
    }
    for (const OSSUPPORT::NetworkInterface& item : TavrinClientGUI::networkInterfaces()) {
        const QString display = QString::fromStdString(item.displayName);
        // An interface without a display name would give a blank entry, so it is left out.
        if (display.isEmpty()) {
            continue;
        }
        QAction* action = new QAction(QStringLiteral("&%0").arg(display), this);
        // The entry names its interface, so a list that changed while the
        // menu was open cannot turn the choice into another interface.
        action->setData(QString::fromStdString(item.name));
        action->setCheckable(true);
        // Compared by interface name and not by display name, which is also what onMenuNetworkIF()
        // reads back from the entry.
        action->setChecked(QString::fromStdString(item.name) == current);
        m_MenuNetworkIF->addAction(action);
        m_NetworkIFGroup->addAction(action);
    }
    return 0;
}

void TavrinClientWindow::onMenuNetworkIF(QAction* action)
{
    TavrinClientGUI* gui = clientGUI();
    if (gui == nullptr || action == nullptr) {
        return;
    }
    const QString name = action->data().toString();
    // The list may be older than the system's state, so the name is checked again. Choosing the
    // interface already in use does nothing and keeps the connection.
    if (!TavrinClientGUI::isKnownNetworkInterface(name) || name == gui->getCurNetworkInterfaceName()) {
        return;
    }
    // The adapter is stored after the connection call has accepted it, so a refused interface does
    // not end up in the parameter.
    if (gui->connectNetworkIF(name) == 0) {
        (void)setMMSValue(PRM_ETHERNET_ADAPTER, JVariant(name.toUtf8().constData(), JVariant::kMaxStringBlock));
    }
}

void TavrinClientWindow::onMenuShowConfirmation()
{
    // A parameter may hold another non-zero number; it shows as checked just like 1. A mark that
    // changes here runs its handler, which writes the value back as 0 or 1.
    checkAction(m_ActConfirmStore, getMMSValue(PRM_CONFIRM_STORE).toUInt32() != 0);
    checkAction(m_ActConfirmRecall, getMMSValue(PRM_CONFIRM_RECALL).toUInt32() != 0);
    checkAction(m_ActConfirmPatch, getMMSValue(PRM_CONFIRM_PATCH).toUInt32() != 0);
}

void TavrinClientWindow::onMenuConfirmStore(bool checked)
{
    (void)setMMSValue(PRM_CONFIRM_STORE, JVariant(checked ? 1 : 0));
}

void TavrinClientWindow::onMenuConfirmRecall(bool checked)
{
    (void)setMMSValue(PRM_CONFIRM_RECALL, JVariant(checked ? 1 : 0));
}

void TavrinClientWindow::onMenuConfirmInSelOutPatch(bool checked)
{
    (void)setMMSValue(PRM_CONFIRM_PATCH, JVariant(checked ? 1 : 0));
}

void TavrinClientWindow::onMenuShowDalayScale()
{
    checkChoice(m_DelayScaleGroup, PRM_DELAY_SCALE);
}

void TavrinClientWindow::onMenuDelayScale(QAction* action)
{
    writeChoice(action, PRM_DELAY_SCALE, 3);
}

void TavrinClientWindow::onMenuShowFrameRate()
{
    checkChoice(m_FrameRateGroup, PRM_FRAME_RATE);
}

void TavrinClientWindow::onMenuFrameRate(QAction* action)
{
    writeChoice(action, PRM_FRAME_RATE, 5);
}

void TavrinClientWindow::onMenuShowHomeKeyMode()
{
    checkChoice(m_HomeKeyGroup, PRM_HOME_KEY);
}

void TavrinClientWindow::onMenuHomeKeyMode(QAction* action)
{
    // The largest unsigned number serves as no limit at all, so the item's value 0, 3 or 4 is
    // written as it is.
    writeChoice(action, PRM_HOME_KEY, 0xFFFFFFFFu);
}

void TavrinClientWindow::onMenuWindowShow()
{
    const bool fullScreen = isFullScreen();
    if (m_MenuZoom != nullptr) {
        // Zoom and maximise both change the window size, so neither is offered in full screen.
        m_MenuZoom->setEnabled(!fullScreen);
    }
    if (m_ActMaximize != nullptr) {
        // If this sets the mark, onMenuWindowSizeMax() runs, finds the window maximised already
        // and does not set the state again.
        checkAction(m_ActMaximize, isMaximized());
        m_ActMaximize->setEnabled(!fullScreen && isEnableShowMaximumSize());
    }
}

void TavrinClientWindow::onMenuWindowSize(QAction* action)
{
    if (action == nullptr) {
        return;
    }
    const WINDOW_SCALE_MODE mode = action->data().toUInt();
    // A failure includes choosing the zoom already in use, so the limits are not recomputed and
    // the setting is not written for it.
    if (changeWindowScale(mode) != 0) {
        return;
    }
    (void)setClientWindowLimitSize(true);
    (void)TavrinEditorSetting::getInstance()->setWindowScaleMode(mode);
}

void TavrinClientWindow::onMenuWindowSizeMax(bool checked)
{
    if (checked) {
        // The mark can also be set to follow a window that is already maximised, so the state is
        // tested before it is changed.
        if (!isMaximized()) {
            setWindowState(Qt::WindowMaximized);
        }
    } else if (isEnableShowMaximumSize()) {
        setWindowState(Qt::WindowNoState);
    }
    activateWindow();
}

void TavrinClientWindow::onMenuHelp()
{
    (void)QDesktopServices::openUrl(QUrl(QString::fromLatin1(kManualUrl)));
}

void TavrinClientWindow::onMenuAbout()
{
    // exec() returns when the dialog is closed, so the dialog can live on the stack.
    TavrinEditorAboutDlg dialog(this);
    (void)dialog.exec();
}

void TavrinClientWindow::onMenuLegal()
{
    TavrinEditorLegalDlg dialog(this);
    (void)dialog.exec();
}

// ---- project files ----

QString TavrinClientWindow::projectSaveName(const QString& chosen)
{
    // "Show" becomes "Show.zqf" and "Show.v2" becomes "Show.v2.zqf", while "Show.ZQF" stays as
    // typed. An empty name means the dialog was cancelled and is returned unchanged for the caller
    // to test.
    if (chosen.isEmpty() || QFileInfo(chosen).suffix().toLower() == QLatin1String("zqf")) {
        return chosen;
    }
    return chosen + QStringLiteral(".zqf");
}

// Starts a load and returns whether the request was accepted, not whether the show has been read.
// Another suffix is refused with a message; the suffix test ignores case.
uint32_t TavrinClientWindow::loadZQF(const QString& path)
{
    if (QFileInfo(path).suffix().toLower() != QLatin1String("zqf")) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), tr("Unsupported File!"),
                        QMessageBox::Ok, this);
        (void)box.exec();
        return 0x80000000u;
    }
    // Held as pending until onSaveLoadFinished() reports success, so a failed load leaves the
    // current project's name and title alone.
    m_PendingProjectFile = QFileInfo(path);
    MMSFUNC::LoadItemSelectorForZQ selector;
    (void)selector.setSelector(MMSFUNC::LoadItemSelectorForZQ::ITEM_ALL, true);
    (void)selector.setOverwriteProtectedItems(true);
    const uint32_t result =
        TavrinFileListFacade::loadProjectFile(m_PendingProjectFile.absolutePath().toUtf8().constData(),
                                              m_PendingProjectFile.fileName().toUtf8().constData(), &selector);
    // Zero means the request was taken, and the progress view opens while the work goes on.
    if (result != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    } else {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Message"), QStringLiteral("Loading..."));
        (void)m_GUISystem->sendOpenViewEvent(QStringLiteral("View_ConfirmProgressBarSaveLoad"), options, true);
    }
    return result;
}

// Starts a save and returns whether it was accepted. oldFileName is the existing file that is
// being replaced, or empty when there is none, which is passed on as null.
uint32_t TavrinClientWindow::saveZQF(const QString& path, const QString& oldFileName)
{
    m_PendingProjectFile = QFileInfo(path);
    const QByteArray folder = m_PendingProjectFile.absolutePath().toUtf8();
    // The save is given the name without its suffix, "Show" for "Show.zqf", whereas loadZQF()
    // passes the full file name.
    const QByteArray name = m_PendingProjectFile.completeBaseName().toUtf8();
    const QByteArray old = oldFileName.toUtf8();
    const uint32_t result = TavrinFileListFacade::saveProjectFile(folder.constData(), name.constData(), nullptr,
                                                                  oldFileName.isEmpty() ? nullptr : old.constData());
    if (result != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    } else {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Message"), QStringLiteral("Saving..."));
        (void)m_GUISystem->sendOpenViewEvent(QStringLiteral("View_ConfirmProgressBarSaveLoad"), options, true);
    }
    return result;
}

void TavrinClientWindow::setProjectDialogs(const SaveQuestion& question, const FileQuestion& file)
{
    // The given functions take the place of the built-in dialogs in confirmSave() and
    // askProjectFile(); an empty function brings the built-in dialog back.
    m_SaveQuestion = question;
    m_FileQuestion = file;
}

QString TavrinClientWindow::askProjectFile(bool save, const QString& caption)
{
    // The dialog opens in the folder of the last project that was loaded or saved successfully, as
    // stored by onSaveLoadFinished().
    const QString folder = TavrinEditorSetting::getInstance()->openProjectPathName();
    const QString filter = tr(kSaveFilter);
    if (m_FileQuestion) {
        return m_FileQuestion(save, caption, folder, filter);
    }
    return save ? QFileDialog::getSaveFileName(this, caption, folder, filter)
                : QFileDialog::getOpenFileName(this, caption, folder, filter);
}

bool TavrinClientWindow::execLoadProc()
{
    // Returns false when the dialog was cancelled. True means a file was chosen, even if loading
    // it is then refused.
    const QString path = askProjectFile(false, tr("Open ZQF File"));
    if (path.isEmpty()) {
        return false;
    }
    (void)loadChosenZQF(path);
    return true;
}

uint32_t TavrinClientWindow::loadChosenZQF(const QString& path)
{
    // The start asked already for the show of the command line; a show
    // chosen later is asked about here, before anything is loaded.
    const int made = TavrinEditorSelectMixerTypeDlg::projectModel(path);
    const int inUse = int(TavrinProductInfo::getInstance().productType());
    if (!TavrinEditorSelectMixerTypeDlg::confirmModel(this, made, inUse)) {
        return 0x80000000u;
    }
    return loadZQF(path);
}

bool TavrinClientWindow::execSaveProc()
{
    // The suffix is added before the overwrite test, so that saving "Show"
    // over an existing "Show.zqf" names that file as the one replaced.
    const QString path = projectSaveName(askProjectFile(true, tr("Save ZQF File")));
    if (path.isEmpty()) {
        return false;
    }
    // Saving over an existing file passes its name as the one replaced; a new file passes an empty
    // name.
    const QFileInfo info(path);
    (void)saveZQF(path, info.exists() ? info.fileName() : QString());
    return true;
}

// Returns true when the caller may go on at once, which is the answer Don't Save. False covers
// Cancel and also Save: after Save the operation is resumed by onSaveLoadFinished(), so the caller
// must not carry it out itself.
bool TavrinClientWindow::confirmSave(CONFIRM_SAVE_TYPE type)
{
    TavrinClientGUI* gui = clientGUI();
    if (gui == nullptr) {
        return false;
    }
    // The type is range-checked before it indexes kConfirmTexts. Type 1 gives "Save to a File
    // before Exiting ZQ Editor ?".
    const QString text = QStringLiteral("Save to a File %1 ?")
                             .arg(QString::fromLatin1(type > 0 && type <= CONFIRM_INIT_CURRENT ? kConfirmTexts[type] : ""));
    (void)gui->setTavrinEnable(false, false);
    // The answers are button positions: 0 is Don't Save, 1 is Cancel, 2 is Save. Save is the
    // default and Escape counts as Cancel. A replacement m_SaveQuestion has to return the same
    // numbers.
    const int answer = m_SaveQuestion ? m_SaveQuestion(text)
                                      : QMessageBox::question(this, QCoreApplication::applicationName(), text,
                                                              tr("Don't Save"), tr("Cancel"), tr("Save"), 2, 1);
    if (answer == 0) {
        return true;
    }
    // The operation is remembered only if a file was chosen, so cancelling the file dialog drops
    // it. It is noted after execSaveProc() returns, which relies on the finish report arriving
    // later from the event loop.
    if (answer == 2 && execSaveProc()) {
        m_PendingConfirmation = type;
    }
    return false;
}

// Carries out the operation that waited for a save, without asking about saving again.
uint32_t TavrinClientWindow::execConfirmedSaveProc(CONFIRM_SAVE_TYPE type)
{
    switch (type) {
    case CONFIRM_EXIT:
        // Tells closeEvent() to skip its question; without it the close would ask once more after
        // the save has already been made.
        m_SkipCloseConfirmation = true;
        (void)close();
        break;
    case CONFIRM_LOAD:
        (void)execLoadProc();
        break;
    // Uses the path kept by onFileOpenEvent(), since that event ended before the save was
    // finished.
    case CONFIRM_OPEN_FILE:
        (void)loadChosenZQF(m_OpenedFilePath);
        break;
    case CONFIRM_INIT_ALL:
        (void)TavrinFactoryPresetOperator::initializeAllMemories();
        break;
    case CONFIRM_INIT_CURRENT:
        (void)TavrinFactoryPresetOperator::initializeCurrentMemories();
        break;
    default:
        break;
    }
    return 0;
}

void TavrinClientWindow::onMenuFileLoad()
{
    // If the user chose Save, this test is false and the load starts later, from
    // execConfirmedSaveProc().
    if (confirmSave(CONFIRM_LOAD)) {
        (void)execLoadProc();
    }
}

void TavrinClientWindow::onMenuFileSave()
{
    // An ordinary save forgets an operation left over from an earlier question, so finishing it
    // cannot exit or initialise anything.
    m_PendingConfirmation = CONFIRM_NONE;
    if (projectFileExists()) {
        (void)saveZQF(m_CurrentProjectFile.absoluteFilePath(), m_CurrentProjectFile.fileName());
        return;
    }
    // A show whose file has gone is named no longer.
    (void)updateWindowTitle();
    onMenuFileSaveAs();
}

void TavrinClientWindow::onMenuFileSaveAs()
{
    // Cleared for the same reason as in onMenuFileSave(), which may also come here when it has no
    // file to write to.
    m_PendingConfirmation = CONFIRM_NONE;
    (void)execSaveProc();
}

void TavrinClientWindow::onMenuInitAllMemory()
{
    // Initialises at once after Don't Save; after Save it waits for the file to be written and is
    // started by execConfirmedSaveProc().
    if (confirmSave(CONFIRM_INIT_ALL)) {
        (void)TavrinFactoryPresetOperator::initializeAllMemories();
    }
}

void TavrinClientWindow::onMenuInitCurrentMemory()
{
    if (confirmSave(CONFIRM_INIT_CURRENT)) {
        (void)TavrinFactoryPresetOperator::initializeCurrentMemories();
    }
}

void TavrinClientWindow::onMenuExit()
{
    (void)close();
}

void TavrinClientWindow::onSaveLoadFinished(uint32_t type, QString filename, uint32_t result)
{
    // Only a save of the file the question asked for, that ended well, lets
    // the interrupted operation go on: after a failed, aborted or foreign
    // save the editor neither exits nor initialises anything.
    bool pendingFileDone = false;
    // The result must be zero and the reported path must equal the pending one in full. A report
    // for "/a/Show.zqf" does not complete a pending "/b/Show.zqf".
    if (result == 0 && !m_PendingProjectFile.filePath().isEmpty() &&
        m_PendingProjectFile.absoluteFilePath().toUtf8() == filename.toUtf8()) {
        pendingFileDone = true;
        // Reached for loads as well as saves: the finished file becomes the current project, and
        // its folder the start folder of the next dialog.
        m_CurrentProjectFile = m_PendingProjectFile;
        (void)TavrinEditorSetting::getInstance()->setOpenProjectPathName(m_CurrentProjectFile.absolutePath());
        (void)updateWindowTitle();
    }
    if (type == 1) {
        const CONFIRM_SAVE_TYPE pending = m_PendingConfirmation;
        // Cleared before the operation runs and also when the save failed, so one answer resumes
        // its operation at most once and a later save cannot trigger it.
        m_PendingConfirmation = CONFIRM_NONE;
        if (pendingFileDone && pending != CONFIRM_NONE) {
            (void)execConfirmedSaveProc(pending);
        }
    }
}

void TavrinClientWindow::onFileOpenEvent(QString path)
{
    // Keeps a maximised window maximised and drops the minimised state, so that the question which
    // follows is visible.
    setWindowState((windowState() & Qt::WindowMaximized) | Qt::WindowActive);
    raise();
    activateWindow();
    TavrinClientGUI* gui = clientGUI();
    // A disabled editor has a dialog or other window open, and the file is then ignored instead of
    // starting a second question.
    if (gui == nullptr || !gui->isTavrinEnable()) {
        return;
    }
    // Stored before asking, because the answer Save resumes the load after this call has returned
    // and needs the path then.
    m_OpenedFilePath = path;
    if (confirmSave(CONFIRM_OPEN_FILE)) {
        (void)loadChosenZQF(path);
    }
}

void TavrinClientWindow::closeEvent(QCloseEvent* e)
{
    // A refused close leaves the window open. That includes the answer Save: the window closes
    // later, when onSaveLoadFinished() resumes the exit with m_SkipCloseConfirmation set.
    if (!m_SkipCloseConfirmation && !confirmSave(CONFIRM_EXIT)) {
        e->ignore();
        return;
    }
    // The input list has no parent: left open it would keep the program
    // running.
    delete m_ManagerWnd.data();
    m_ManagerWnd = nullptr;
    // A hidden list is not closed a second time, so its close handling runs for a visible one
    // only. The guarded pointer also covers a list that was never opened.
    if (m_InputListWnd != nullptr && m_InputListWnd->isVisible()) {
        // Its own close keeps its geometry and confirmation switch for the
        // settings stored at exit.
        (void)m_InputListWnd->close();
    }
    delete m_InputListWnd.data();
    m_InputListWnd = nullptr;
    // The link thread may be busy synchronising: wait for room in its queue
    // (bounded), or the console keeps the session until the link times out.
    // It never waits on this thread: what it tells the GUI goes through the
    // "GUIBridge" thread.
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "Disconnect");
    (void)message.sendWithWaiting("Sync");
    // Accepted after the disconnect request has been handed over. The result of sending is not
    // tested, so a full queue delays the exit but does not prevent it.
    e->accept();
}

} // namespace TAVRIN
