// The GUI root and its main window, with stand-in "DeviceControl" and
// "Sync" threads that record what the editor sends: title, layers, view
// registry, menus, the save question, project messages and the save that
// an interrupted operation waits for.
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TavrinTestSupport.h"
#include "TavrinClientGUI.h"
#include "InputList/TavrinEditorInputListWnd.h"
#include "TavrinClientWindow.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include <QTabWidget>
#include "TavrinEditorSetting.h"
#include "TavrinEditorWindow.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"

using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinClientWindow;

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)editortest::threads();
        editortest::threads().deviceControl.clearMessages();
        editortest::threads().sync.clearMessages();
        gui = new TavrinClientGUI();
        window = gui->mainWindow();
        ASSERT_NE(nullptr, window);
    }
    void TearDown() override
    {
        delete gui;
    }

    std::vector<TMS::AbstractMessage> sent(tavrintest::Worker& to, size_t count)
    {
        (void)editortest::waitFor([&] { return to.messages().size() >= count; });
        return to.drainedMessages();
    }

    TavrinClientGUI* gui = nullptr;
    TavrinClientWindow* window = nullptr;
};

} // namespace

TEST_F(MainWindow, TitleNamesTheModelAndAfterASaveOfItsFileTheShow)
{
    EXPECT_EQ("Untitled - ZQ8 - ZQ Editor", window->windowTitle());
    QTemporaryDir dir;
    QFile show(dir.filePath("Show 1.zqf"));
    ASSERT_TRUE(show.open(QIODevice::WriteOnly));
    show.close();
    ASSERT_EQ(0u, window->saveZQF(show.fileName(), "Show 1.zqf"));
    window->onSaveLoadFinished(1, QFileInfo(dir.filePath("Other.zqf")).absoluteFilePath(), 0);
    EXPECT_EQ("Untitled - ZQ8 - ZQ Editor", window->windowTitle());
    window->onSaveLoadFinished(1, QFileInfo(show.fileName()).absoluteFilePath(), 0);
    EXPECT_EQ("Show 1 - ZQ8 - ZQ Editor", window->windowTitle());
    EXPECT_EQ(QFileInfo(show.fileName()).absolutePath(), TAVRIN::TavrinEditorSetting::getInstance()->openProjectPathName());
}

// The show's folder gone (a drive taken out): File > Save asks for a name
// as for a new show instead of saving to the missing path, and the title
// names the show no longer.
TEST_F(MainWindow, SaveAfterTheShowsFolderWentAwayAsksForANameAndTheTitleFollows)
{
    QTemporaryDir dir;
    const QString drive = QFileInfo(dir.filePath("Drive")).absoluteFilePath();
    ASSERT_TRUE(QDir().mkpath(drive));
    const QString path = QDir(drive).filePath("Show 1.zqf");
    QFile show(path);
    ASSERT_TRUE(show.open(QIODevice::WriteOnly));
    show.close();
    ASSERT_EQ(0u, window->saveZQF(path, "Show 1.zqf"));
    window->onSaveLoadFinished(1, path, 0);
    ASSERT_EQ("Show 1 - ZQ8 - ZQ Editor", window->windowTitle());
    ASSERT_EQ(1u, sent(editortest::threads().deviceControl, 1).size());
    editortest::threads().deviceControl.clearMessages();

    QAction* save = nullptr;
    for (QAction* action : window->menuFile()->actions()) {
        save = action->text() == "&Save" ? action : save;
    }
    ASSERT_NE(nullptr, save);
    QStringList asked;
    QString answer;
    window->setProjectDialogs([](const QString&) { return 1; },
                              [&](bool, const QString& caption, const QString&, const QString&) {
                                  asked << caption;
                                  return answer;
                              });
    // While the show is there, Save writes it again without asking.
    save->trigger();
    EXPECT_TRUE(asked.isEmpty());
    auto messages = sent(editortest::threads().deviceControl, 1);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(drive.toStdString(), editortest::text(messages[0], "Path"));
    editortest::threads().deviceControl.clearMessages();

    ASSERT_TRUE(QDir(drive).removeRecursively());
    // Cancelled: nothing is saved, and the title names no show.
    save->trigger();
    EXPECT_EQ(QStringList{"Save ZQF File"}, asked);
    EXPECT_EQ("Untitled - ZQ8 - ZQ Editor", window->windowTitle());
    // Another folder chosen: the show is saved there, and only there.
    answer = dir.filePath("Show 2");
    save->trigger();
    EXPECT_EQ((QStringList{"Save ZQF File", "Save ZQF File"}), asked);
    messages = sent(editortest::threads().deviceControl, 1);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(QFileInfo(dir.path()).absoluteFilePath().toStdString(), editortest::text(messages[0], "Path"));
    EXPECT_EQ("Show 2", editortest::text(messages[0], "FileNameWithoutExtention"));
    QFile written(dir.filePath("Show 2.zqf"));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.close();
    window->onSaveLoadFinished(1, QFileInfo(written.fileName()).absoluteFilePath(), 0);
    EXPECT_EQ("Show 2 - ZQ8 - ZQ Editor", window->windowTitle());
}

TEST_F(MainWindow, CoursesAndLayersFollowTheTables)
{
    EXPECT_EQ("EditorCourse", gui->viewCourse(0u).courseName());
    EXPECT_EQ("MainCourse", gui->viewCourse(1u).courseName());
    EXPECT_EQ(window->getEditorWidget(), gui->viewCourse(0u).rootWidget());
    EXPECT_EQ(window->getConsoleWidget(), gui->viewCourse(1u).rootWidget());
    EXPECT_EQ(QRect(122, 0, 800, 480), window->getConsoleWidget()->geometry());
    for (const TavrinClientGUI::LayerRow& row : TavrinClientGUI::kMainLayers) {
        EXPECT_EQ(QRect(row.left, row.top, row.width, row.height), gui->viewLayer(row.name).rect()) << row.name;
        EXPECT_EQ("MainCourse", gui->layerToCourse(row.name).courseName()) << row.name;
    }
    for (const TavrinClientGUI::LayerRow& row : TavrinClientGUI::kEditorLayers) {
        EXPECT_EQ(QRect(row.left, row.top, row.width, row.height), gui->viewLayer(row.name).rect()) << row.name;
        EXPECT_EQ("EditorCourse", gui->layerToCourse(row.name).courseName()) << row.name;
    }
    EXPECT_EQ(nullptr, gui->getCurrentView("LayerMain"));
    EXPECT_EQ(81u, TavrinClientGUI::kViewCount);
}

TEST_F(MainWindow, RegistryOpensTheSplashAndRefusesAbsentViewsCleanly)
{
    // The constructor asked for the splash: it is on "LayerLogin", fresh.
    ASSERT_TRUE(editortest::waitFor([&] { return gui->getCurrentView("LayerLogin") != nullptr; }));
    EXPECT_EQ("View_OpeningSplash", gui->getCurrentView("LayerLogin")->objectName());
    EXPECT_FALSE(gui->viewHolder("View_OpeningSplash")->keepInstance());
    const QMap<QString, QVariant> none;
    for (const char* absent : {"View_ServiceRecorder", "View_ConfirmStartupHelp", "View_ConfirmFaderCalibration"}) {
        EXPECT_EQ(0x80000000u, gui->sendOpenViewEvent(absent, none, false)) << absent;
    }
    EXPECT_NE(nullptr, gui->getCurrentView("LayerLogin"));
    EXPECT_EQ(0u, gui->transitionViews(TavrinClientGUI::GUIMODE_NORMAL));
    EXPECT_EQ(nullptr, gui->getCurrentView("LayerLogin"));
}

// Ctrl+6 opens the meter page (the gallery opens it and the monitor page
// on a running core).
TEST_F(MainWindow, ControlSixOpensTheMeterPage)
{
    ASSERT_EQ(0u, gui->transitionViews(TavrinClientGUI::GUIMODE_NORMAL));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_6, Qt::ControlModifier);
    EXPECT_TRUE(gui->invokeShortcutKey(&key));
    EXPECT_TRUE(editortest::waitFor(
        [&] { return gui->viewLayer("LayerService").currentViewName() == QLatin1String("View_ServiceMeter"); }));
}

// Views this build does not have are asked for on every start and mode
// change; the log names each of them once.
TEST_F(MainWindow, AnAbsentViewIsLoggedOnce)
{
    const QMap<QString, QVariant> none;
    const std::string printed = tavrintest::captureLog([&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(0u, gui->transitionViews(TavrinClientGUI::GUIMODE_NORMAL));
            EXPECT_EQ(0x80000000u, gui->sendOpenViewEvent("View_NotInThisBuild", none, true));
        }
    });
    std::map<std::string, int> named;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("no view ");
        if (at != std::string::npos) {
            ++named[line.substr(at + 8)];
        }
    }
    EXPECT_EQ(1, named["View_NotInThisBuild"]);
    for (const auto& view : named) {
        EXPECT_EQ(1, view.second) << view.first;
    }
}

TEST_F(MainWindow, ChannelAndRoutingPagesOpenFromTheRegistry)
{
    const struct {
        const char* view;
        const char* layer;
    } pages[] = {{"View_ChView", "LayerChView"},         {"View_SelChInput", "LayerMain"},
                 {"View_SelChAssign", "LayerMain"},      {"View_SelChMember", "LayerMain"},
                 {"View_SelChDelay", "LayerMain"},       {"View_SelChOutput", "LayerMain"},
                 {"View_SelChNavigation", "LayerNavigation"}};
    const QMap<QString, QVariant> none;
    for (const auto& page : pages) {
        UIWidgets::ViewHolder* holder = gui->viewHolder(page.view);
        ASSERT_NE(nullptr, holder) << page.view;
        EXPECT_TRUE(holder->keepInstance()) << page.view;
        EXPECT_EQ(QString(page.layer), holder->viewInfo().getLayerName()) << page.view;
        EXPECT_EQ(0u, gui->sendOpenViewEvent(page.view, none, false)) << page.view;
        UIWidgets::View* view = gui->getCurrentView(page.layer);
        ASSERT_NE(nullptr, view) << page.view;
        EXPECT_EQ(QString(page.view), view->objectName());
    }
}

TEST_F(MainWindow, MenusAndShortcuts)
{
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) {
        bar << action->text();
    }
    EXPECT_EQ((QStringList{"&File", "&Setup", "&Window", "&Help"}), bar);
    const struct {
        QMenu* menu;
        const char* text;
        const char* shortcut;
    } items[] = {
        {window->menuFile(), "&Load", "Ctrl+O"},
        {window->menuFile(), "&Save", "Ctrl+S"},
        {window->menuFile(), "&Save As", ""},
        {window->menuFile(), "&Manage Library/Scene", ""},
        {window->menuFile(), "&Input List", ""},
        {window->menuFile(), "&Get New Prestova Presets", ""},
        {window->menuFile(), "&Initialize Memory", ""},
        {window->menuFile(), "&Exit", "Alt+F4"},
        {window->menuSetup(), "&Channel Select Link", ""},
        {window->menuSetup(), "&Network Interface", ""},
        {window->menuSetup(), "&Confirmation ", ""},
        {window->menuSetup(), "&Display Delay Scale", ""},
        {window->menuSetup(), "&Frame Rate", ""},
        {window->menuSetup(), "&Home Button Function", ""},
        {window->menuWindow(), "&Zoom", ""},
        {window->menuWindow(), "&Maximize", ""},
        {window->menuHelp(), "&Help", ""},
        {window->menuHelp(), "&About", ""},
        {window->menuHelp(), "&Legal", ""},
    };
    for (const auto& item : items) {
        QAction* found = nullptr;
        for (QAction* action : item.menu->actions()) {
            found = action->text() == item.text ? action : found;
        }
        ASSERT_NE(nullptr, found) << item.text;
        EXPECT_EQ(QKeySequence(item.shortcut), found->shortcut()) << item.text;
    }
    QStringList zoom;
    for (QAction* action : window->zoomGroup()->actions()) {
        zoom << action->text() + " " + action->shortcut().toString();
    }
    EXPECT_EQ((QStringList{"&100% Ctrl+Alt+1", "&150% Ctrl+Alt+2", "&200% Ctrl+Alt+3"}), zoom);
}

TEST_F(MainWindow, ManagerOpensFromTheFileMenuOnlyWhileOffline)
{
    QAction* open = nullptr;
    for (QAction* action : window->menuFile()->actions()) {
        open = action->text() == "&Manage Library/Scene" ? action : open;
    }
    ASSERT_NE(nullptr, open);
    (void)window->connectStatusChanged(true);
    window->onMenuFileShow();
    EXPECT_FALSE(open->isEnabled());
    window->onMenuSceneLibManager();
    EXPECT_EQ(nullptr, window->managerWindow());
    (void)window->connectStatusChanged(false);
    window->onMenuFileShow();
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    TAVRIN::TavrinEditorLibrarySceneManagerWnd* manager = window->managerWindow();
    ASSERT_NE(nullptr, manager);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(QString("Manage Library/Scene"), manager->windowTitle());
    EXPECT_FALSE(window->acceptDrops());
    manager->close();
    EXPECT_FALSE(manager->isVisible());
    EXPECT_TRUE(window->acceptDrops());
    // Kept and shown again as it was left.
    manager->tabs()->setCurrentIndex(1);
    open->trigger();
    EXPECT_EQ(manager, window->managerWindow());
    EXPECT_EQ(1, manager->tabs()->currentIndex());
    manager->close();
}

TEST_F(MainWindow, CloseAsksWithThreeButtonsAndCancelKeepsTheWindow)
{
    const editortest::BoxSeen box = editortest::answerBox("Cancel", [&] { (void)window->close(); });
    EXPECT_EQ("Save to a File before Exiting ZQ Editor ?", box.text);
    EXPECT_EQ("ZQ Editor", box.title);
    EXPECT_EQ((QStringList{"Don't Save", "Cancel", "Save"}), box.buttons);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(sent(editortest::threads().sync, 0).empty());

    (void)editortest::answerBox("Don't Save", [&] { (void)window->close(); });
    EXPECT_FALSE(window->isVisible());
    const auto toSync = sent(editortest::threads().sync, 1);
    ASSERT_EQ(1u, toSync.size());
    EXPECT_EQ("Disconnect", editortest::text(toSync[0], "CommandName"));
}

TEST_F(MainWindow, SaveRequestsReachDeviceControlAndOtherSuffixesAreNotLoaded)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("Old.zqf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString folder = QFileInfo(existing.fileName()).absolutePath();
    ASSERT_EQ(0u, window->saveZQF(dir.filePath("New Show.zqf"), QString()));
    ASSERT_EQ(0u, window->saveZQF(existing.fileName(), "Old.zqf"));
    const auto messages = sent(editortest::threads().deviceControl, 2);
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ("SaveProject", editortest::text(messages[0], "CommandName"));
    EXPECT_EQ("New Show", editortest::text(messages[0], "FileNameWithoutExtention"));
    EXPECT_EQ(folder.toStdString(), editortest::text(messages[0], "Path"));
    EXPECT_EQ("", editortest::text(messages[0], "Comment"));
    EXPECT_FALSE(messages[0].data("OldFileName").isValid());
    EXPECT_EQ("Old.zqf", editortest::text(messages[1], "OldFileName"));

    uint32_t result = 0;
    const editortest::BoxSeen box =
        editortest::answerBox("OK", [&] { result = window->loadZQF(dir.filePath("scene.zqs")); });
    EXPECT_EQ(0x80000000u, result);
    EXPECT_EQ("Unsupported File!", box.text);
    EXPECT_EQ(2u, editortest::threads().deviceControl.drainedMessages().size());
}

// A show made for another model than the one in use is loaded from the
// File menu only once the user agrees; one of the same model at once.
TEST_F(MainWindow, FileLoadAsksBeforeLoadingAnotherModelsShow)
{
    QTemporaryDir dir;
    TAVRIN::TavrinProductInfo& info = TAVRIN::TavrinProductInfo::getInstance();
    const struct {
        uint32_t made;
        const char* answer;
        const char* asked;
        bool loaded;
    } cases[] = {{1, "&No", "This show was made for ZQ8.", false},
                 {1, "&Yes", "This show was made for ZQ8.", true},
                 {4, "", "", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.answer);
        const QString folder = dir.filePath(QString::fromLatin1(k.answer).remove('&') + QString::number(k.made));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString show = editortest::packShow(folder, k.made);
        ASSERT_FALSE(show.isEmpty());
        // A ZQ-RACK session; the dialog chooses the show, nothing is saved first.
        ASSERT_EQ(0u, info.setProductType(4, false));
        window->setProjectDialogs([](const QString&) { return 0; },
                                  [&](bool, const QString&, const QString&, const QString&) { return show; });
        const QFileInfo before = window->pendingProjectFile();
        const editortest::BoxSeen box = editortest::answerBox(k.answer, [&] { window->onMenuFileLoad(); });
        EXPECT_EQ(QString::fromLatin1(k.asked), box.text);
        // The load is asked of the device control only once the user agreed.
        EXPECT_EQ(k.loaded ? QFileInfo(show) : before, window->pendingProjectFile());
    }
    // A show the desktop asks to open is asked about the same way.
    // (The window is active again, as once the save question has gone.)
    const QString zq8 = dir.filePath("No1/Show.zqf");
    const auto activate = [&] {
        QEvent activated(QEvent::WindowActivate);
        (void)QApplication::sendEvent(window, &activated);
        return gui->isTavrinEnable();
    };
    ASSERT_TRUE(activate());
    const QFileInfo before = window->pendingProjectFile();
    editortest::BoxSeen box = editortest::answerBox("&No", [&] { window->onFileOpenEvent(zq8); });
    EXPECT_EQ(QString("This show was made for ZQ8."), box.text);
    EXPECT_EQ(before, window->pendingProjectFile());
    ASSERT_TRUE(activate());
    box = editortest::answerBox("&Yes", [&] { window->onFileOpenEvent(zq8); });
    EXPECT_EQ(QString("This show was made for ZQ8."), box.text);
    EXPECT_EQ(QFileInfo(zq8), window->pendingProjectFile());
    (void)info.setProductType(1, false);
}

// The save name gets its suffix before the overwrite test, so saving "Old"
// over "Old.zqf" names the file it replaces. The name is given in the real
// save dialog with its name field focused, as it is once the dialog has
// shown: on the show's folder, and on one gone since, for which the dialog
// opens with that folder's name in the field.
TEST_F(MainWindow, SaveNameGetsTheSuffixBeforeTheOverwriteTest)
{
    EXPECT_EQ("/a/Show.zqf", TavrinClientWindow::projectSaveName("/a/Show"));
    EXPECT_EQ("/a/Show.ZQF", TavrinClientWindow::projectSaveName("/a/Show.ZQF"));
    EXPECT_EQ("/a/Show.txt.zqf", TavrinClientWindow::projectSaveName("/a/Show.txt"));
    QTemporaryDir dir;
    QFile existing(dir.filePath("Old.zqf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    TAVRIN::TavrinEditorSetting& setting = *TAVRIN::TavrinEditorSetting::getInstance();
    const QString before = setting.openProjectPathName();
    for (const QString& folder : {dir.path(), dir.filePath("Gone")}) {
        SCOPED_TRACE(folder.toStdString());
        (void)setting.setOpenProjectPathName(folder);
        const zqtest::ModalAnswer answer = zqtest::nameFocusedFirst(zqtest::chooseFile(dir.filePath("Old")));
        EXPECT_EQ(1u, zqtest::answerModals({answer}, [&] { EXPECT_TRUE(window->execSaveProc()); }).size());
        const auto messages = sent(editortest::threads().deviceControl, 1);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ("Old", editortest::text(messages[0], "FileNameWithoutExtention"));
        EXPECT_EQ("Old.zqf", editortest::text(messages[0], "OldFileName"));
        editortest::threads().deviceControl.clearMessages();
    }
    (void)setting.setOpenProjectPathName(before);
}

// Closing with "Save": the window waits for the save; a failed or aborted
// save neither closes it nor changes the title, a good one closes it
// without a second question. The questions are answered through the
// window's own dialog hooks, so no nested dialog loop is involved.
TEST_F(MainWindow, OnlyASuccessfulSaveContinuesTheInterruptedExit)
{
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("Exit Show.zqf")).absoluteFilePath();
    QStringList asked;
    window->setProjectDialogs(
        [&](const QString& text) {
            asked << text;
            return 2;
        },
        [&](bool save, const QString& caption, const QString&, const QString&) {
            asked << caption;
            return save ? dir.filePath("Exit Show") : QString();
        });
    const struct {
        unsigned current;
        unsigned max;
        unsigned result;
    } failures[] = {{3, 3, 0x80000004u}, {2, 10, 0u}};
    for (const auto& failure : failures) {
        asked.clear();
        (void)window->close();
        EXPECT_EQ((QStringList{"Save to a File before Exiting ZQ Editor ?", "Save ZQF File"}), asked);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(TavrinClientWindow::CONFIRM_EXIT, window->pendingConfirmation());
        (void)gui->notifySaveLoadStatus(1, failure.current, failure.max, path.toUtf8().constData(), "", true,
                                        failure.result);
        ASSERT_TRUE(editortest::waitFor(
            [&] { return window->pendingConfirmation() == TavrinClientWindow::CONFIRM_NONE; }));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ("Untitled - ZQ8 - ZQ Editor", window->windowTitle());
    }
    asked.clear();
    (void)window->close();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.close();
    (void)gui->notifySaveLoadStatus(1, 10, 10, path.toUtf8().constData(), "", true, 0);
    // The close goes through queued steps; no second question is asked.
    EXPECT_TRUE(editortest::waitFor([&] { return !window->isVisible(); }));
    EXPECT_EQ(2, asked.size());
}

TEST_F(MainWindow, ZoomChangesOnlyToAnotherFactor)
{
    EXPECT_EQ(0x80000000u, window->changeWindowScale(0));
    EXPECT_EQ(0x80000000u, window->changeWindowScale(7));
    EXPECT_EQ(0u, window->changeWindowScale(1));
    EXPECT_FLOAT_EQ(1.5f, window->scale());
    EXPECT_EQ(0x80000000u, window->changeWindowScale(1));
}

TEST_F(MainWindow, ConnectedConsoleNameRefusesEmpty)
{
    EXPECT_EQ("---", gui->getConnectedMixerName());
    EXPECT_EQ(0x80000000u, gui->setConnectedMixerName(QString()));
    EXPECT_EQ(0u, gui->setConnectedMixerName("FOH"));
    EXPECT_EQ("FOH", gui->getConnectedMixerName());
}

// The input list window opens from the menu only while the parameter tree is
// ready, once, and goes when the tree goes.
TEST_F(MainWindow, InputListOpensFromTheMenuWhileTheTreeIsReady)
{
    QAction* open = nullptr;
    for (QAction* action : window->menuFile()->actions()) {
        open = action->text() == "&Input List" ? action : open;
    }
    ASSERT_NE(nullptr, open);
    auto windows = [] {
        QList<TAVRIN::TavrinEditorInputListWnd*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* list = qobject_cast<TAVRIN::TavrinEditorInputListWnd*>(widget)) {
                found << list;
            }
        }
        return found;
    };
    open->trigger();
    EXPECT_TRUE(windows().isEmpty());
    (void)gui->onChangeMMSStatus(static_cast<TAVRIN::MMSSTAT>(1));
    open->trigger();
    open->trigger();
    ASSERT_EQ(1, windows().size());
    EXPECT_TRUE(windows().first()->isVisible());
    EXPECT_EQ(QString("Input List"), windows().first()->windowTitle());
    (void)gui->onChangeMMSStatus(static_cast<TAVRIN::MMSSTAT>(2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows().isEmpty());
}

namespace {

QAction* fileMenuAction(TavrinClientWindow& window, const QString& text)
{
    for (QAction* action : window.menuFile()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QList<TAVRIN::TavrinEditorInputListWnd*> inputListWindows()
{
    QList<TAVRIN::TavrinEditorInputListWnd*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* list = qobject_cast<TAVRIN::TavrinEditorInputListWnd*>(widget)) {
            found << list;
        }
    }
    return found;
}

// The windows that keep the program running: Qt ends it when the last
// shown window without a parent that quits on close has closed.
QList<QWidget*> windowsKeepingTheProgram()
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->parentWidget() == nullptr && widget->testAttribute(Qt::WA_QuitOnClose)) {
            found << widget;
        }
    }
    return found;
}

} // namespace

// Exit takes the manager window and the input list window with it, so no
// window is left to keep the program running; a cancelled exit question
// leaves all three as they were.
TEST_F(MainWindow, ExitTakesTheManagerAndTheInputListWindowsWithIt)
{
    (void)gui->onChangeMMSStatus(static_cast<TAVRIN::MMSSTAT>(1));
    QAction* inputList = fileMenuAction(*window, "&Input List");
    QAction* manager = fileMenuAction(*window, "&Manage Library/Scene");
    ASSERT_NE(nullptr, inputList);
    ASSERT_NE(nullptr, manager);
    inputList->trigger();
    manager->trigger();
    ASSERT_EQ(1, inputListWindows().size());
    ASSERT_NE(nullptr, window->managerWindow());

    (void)editortest::answerBox("Cancel", [&] { (void)window->close(); });
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(1, inputListWindows().size());
    EXPECT_TRUE(inputListWindows().first()->isVisible());
    ASSERT_NE(nullptr, window->managerWindow());
    EXPECT_TRUE(window->managerWindow()->isVisible());
    EXPECT_TRUE(sent(editortest::threads().sync, 0).empty());
    EXPECT_EQ(2, windowsKeepingTheProgram().size());

    TAVRIN::TavrinEditorSetting* setting = TAVRIN::TavrinEditorSetting::getInstance();
    const QByteArray geometry = setting->preInputListGeometry();
    (void)setting->setPreInputListGeometry(QByteArray());
    (void)editortest::answerBox("Don't Save", [&] { (void)window->close(); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(inputListWindows().isEmpty());
    // The input list's window settings are kept as its own close keeps them.
    EXPECT_FALSE(setting->preInputListGeometry().isEmpty());
    (void)setting->setPreInputListGeometry(geometry);
    EXPECT_EQ(nullptr, window->managerWindow());
    EXPECT_TRUE(windowsKeepingTheProgram().isEmpty());
    const auto toSync = sent(editortest::threads().sync, 1);
    ASSERT_EQ(1u, toSync.size());
    EXPECT_EQ("Disconnect", editortest::text(toSync[0], "CommandName"));
    (void)gui->onChangeMMSStatus(static_cast<TAVRIN::MMSSTAT>(2));
}

// While the link thread's queue is full (a synchronisation keeps it busy)
// the exit waits for room: the console is still told that the editor left.
TEST_F(MainWindow, ExitWaitsForRoomInTheLinkThreadsQueueToDisconnect)
{
    tavrintest::Worker& sync = editortest::threads().sync;
    // A generous bound on the wait, only against a hang; the thread and the
    // bound are given back whatever happens.
    struct Restore {
        tavrintest::Worker& sync;
        TMS::ThreadWaitTimings saved;
        ~Restore()
        {
            sync.hold(false);
            TMS::AbstractThread::setWaitTimings(saved);
        }
    } restore{sync, TMS::AbstractThread::getWaitTimings()};
    TMS::ThreadWaitTimings patient = restore.saved;
    patient.messageRetryCount = 6000;
    patient.messageRetryIntervalMs = 10;
    TMS::AbstractThread::setWaitTimings(patient);

    // The thread sits in one message while the others fill its queue.
    TMS::AbstractMessage busy;
    ASSERT_EQ(0, busy.initialize(TMS::MESSAGE_TYPE_USER, 0));
    ASSERT_EQ(0, busy.addData("CommandName", "Busy"));
    const int heldBefore = sync.held.load();
    sync.hold(true);
    ASSERT_EQ(0, busy.send(sync));
    ASSERT_TRUE(tavrintest::waitUntil([&] { return sync.held.load() > heldBefore; }));
    int queued = 1;
    while (busy.send(sync) == 0) {
        ++queued;
        ASSERT_LT(queued, 100);
    }
    (void)sync.logger().clear();
    // Room comes once the exit has found the queue full.
    std::thread release([&sync] {
        EXPECT_TRUE(tavrintest::waitUntil([&sync] {
            char line[256];
            for (unsigned int i = 0; i < sync.logger().size(); ++i) {
                if (sync.logger().get(i, line, sizeof(line)) == 0 && std::strstr(line, "Busy!") != nullptr) {
                    return true;
                }
            }
            return false;
        }));
        sync.hold(false);
    });

    (void)editortest::answerBox("Don't Save", [&] { (void)window->close(); });
    release.join();
    EXPECT_FALSE(window->isVisible());
    const auto toSync = sent(sync, static_cast<size_t>(queued) + 1);
    ASSERT_EQ(static_cast<size_t>(queued) + 1, toSync.size());
    EXPECT_EQ("Disconnect", editortest::text(toSync.back(), "CommandName"));
}
