// Window limits and the real program on a virtual X display of 1440 x 900
// (run by the "ZQEditor.ScreenUnderXvfb" test; skipped elsewhere).
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "EditorTestSupport.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinEditorWindow.h"

using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinClientWindow;

namespace {

bool onScreen()
{
    return qEnvironmentVariableIsSet("ZQ_SCREEN_TESTS") && QGuiApplication::platformName() == "xcb";
}

// Empty when the display repeats no held key, else what is wrong. A key
// that xdotool presses and releases a moment later is held as long as
// xdotool is kept off the CPU: on a busy machine that passes the repeat
// delay, and a typed path or a Return arrives twice.
std::string keyRepeatProblem()
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> display(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    if (xcb_connection_has_error(display.get()) != 0) {
        return "no display to ask";
    }
    const std::unique_ptr<xcb_get_keyboard_control_reply_t, void (*)(void*)> control(
        xcb_get_keyboard_control_reply(display.get(), xcb_get_keyboard_control(display.get()), nullptr), free);
    if (!control) {
        return "the display did not answer";
    }
    return control->global_auto_repeat == XCB_AUTO_REPEAT_MODE_OFF
               ? std::string()
               : "the display repeats held keys: start it with -r";
}

QString xdotool(const QStringList& args);

// A window by its name once it is up (within withinMs). A search that meets
// a window being destroyed ends with an X error and no answer: it is asked
// again.
QString findWindow(const QString& name, int withinMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < withinMs) {
        const QString found = xdotool({"search", "--sync", "--onlyvisible", "--name", name});
        if (!found.isEmpty()) {
            return found;
        }
        QTest::qWait(250);
    }
    return QString();
}

QString xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start("xdotool", args);
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Starts the real program with a home folder of its own and the given
// arguments, and picks ZQ8 in its model dialog (whose window id it returns,
// empty when it did not come up).
QString startEditor(QProcess& editor, const QTemporaryDir& home, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "xcb");
    // In sanitizer builds the program's own leak check decides its exit
    // code: the widgets need neither a GL driver nor the session bus, whose
    // libraries keep allocations they never free.
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    env.insert("QT_ACCESSIBILITY", "0");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    editor.setProcessEnvironment(env);
    editor.setProcessChannelMode(QProcess::MergedChannels);
    editor.start(ZQ_EDITOR_EXE, arguments);
    if (!editor.waitForStarted(60000)) {
        return QString();
    }
    return xdotool({"search", "--sync", "--onlyvisible", "--name", "^ZQ Editor$"});
}

void clickStart(const QString& dialog)
{
    // The Start button at (127, 248, 96, 36) of the dialog.
    (void)xdotool({"mousemove", "--window", dialog, "175", "266", "click", "1"});
}

// Waits until the window's title reads title (60 s at the most).
bool hasTitle(const QString& window, const QString& title)
{
    QElapsedTimer clock;
    clock.start();
    while (xdotool({"getwindowname", window}) != title) {
        if (clock.elapsed() > 60000) {
            return false;
        }
        QTest::qWait(100);
    }
    return true;
}

// Gives the window the keyboard (there is no window manager) and presses
// the keys there.
void pressOn(const QString& window, const QString& keys)
{
    (void)xdotool({"mousemove", "--window", window, "640", "600", "click", "1"});
    (void)xdotool({"windowfocus", "--sync", window});
    (void)xdotool({"key", keys});
}

// True once the window holds the keyboard focus (asked until withinMs).
bool hasFocus(const QString& window, int withinMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (xdotool({"getwindowfocus"}) != window) {
        if (clock.elapsed() > withinMs) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

// Gives the window the keyboard and waits until it holds it: keys pressed
// before go to the window that had it.
bool focus(const QString& window)
{
    (void)xdotool({"windowfocus", "--sync", window});
    return hasFocus(window);
}

// Reads what the program writes until it has written text (60 s at the
// most); all it wrote stays in log.
bool waitForOutput(QProcess& editor, QByteArray& log, const char* text)
{
    QElapsedTimer clock;
    clock.start();
    log += editor.readAll();
    while (!log.contains(text) && editor.state() == QProcess::Running && clock.elapsed() < 60000) {
        (void)editor.waitForReadyRead(1000);
        log += editor.readAll();
    }
    return log.contains(text);
}

// The program's shown windows (a menu has no name to search by).
QStringList programWindows()
{
    return xdotool({"search", "--onlyvisible", "--class", "^ZQ Editor$"}).split('\n', Qt::SkipEmptyParts);
}

// Opens the window's File menu and gives the menu's window once it is up,
// clicked again while a busy program has not shown it: keys pressed before
// go to the window under it.
QString openFileMenu(const QString& window)
{
    const QStringList before = programWindows();
    for (int attempt = 0; attempt < 3; ++attempt) {
        (void)xdotool({"mousemove", "--window", window, "20", "10", "click", "1"});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            for (const QString& shown : programWindows()) {
                if (!before.contains(shown)) {
                    return shown;
                }
            }
            QTest::qWait(250);
        }
    }
    return QString();
}

// Presses the keys on the window until the window they open is up: a busy
// program may miss keys given before it takes them.
void pressUntil(const QString& window, const QString& keys, const QString& opens)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        pressOn(window, keys);
        if (!findWindow(opens, 20000).isEmpty()) {
            return;
        }
    }
}

// True once no window named name is shown (asked until withinMs). A search
// that meets a window being destroyed answers nothing too: the window counts
// as gone only when two searches in a row find nothing.
bool noWindow(const QString& name, int withinMs)
{
    QElapsedTimer clock;
    clock.start();
    int empty = 0;
    while (clock.elapsed() < withinMs) {
        empty = xdotool({"search", "--onlyvisible", "--name", name}).isEmpty() ? empty + 1 : 0;
        if (empty == 2) {
            return true;
        }
        QTest::qWait(250);
    }
    return false;
}

// Answers the project save dialog with path once it is up; true once the
// dialog has closed. Return is pressed again while the dialog stays up: a
// busy program may not take the first one as the dialog's answer (a list of
// completions of the file name may be open and take it).
bool answerSaveDialog(const QString& path)
{
    const QString name = "^Save ZQF File$";
    const QString dialog = findWindow(name).section('\n', 0, 0);
    if (dialog.isEmpty()) {
        return false;
    }
    // Keys go to the focused window: the dialog holds the focus first.
    if (!focus(dialog)) {
        return false;
    }
    (void)xdotool({"type", "--delay", "20", path});
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!focus(dialog)) {
            return false;
        }
        (void)xdotool({"key", "Return"});
        if (noWindow(name, 20000)) {
            return true;
        }
    }
    return false;
}

// What the program wrote and, with ZQ_SCREENSHOT_DIR set, the screen kept as
// picture: told when a step of the program's road fails.
std::string lastWords(QProcess& editor, const char* picture)
{
    const QByteArray out = qgetenv("ZQ_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        (void)QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(QString::fromLocal8Bit(out)).filePath(picture));
    }
    return editor.readAll().right(4000).toStdString();
}

// Answers the save question with the keys once it is up.
bool answerQuestion(const QStringList& keys)
{
    const QString question = findWindow("^ZQ Editor$");
    if (question.isEmpty()) {
        return false;
    }
    if (!focus(question.section('\n', 0, 0))) {
        return false;
    }
    (void)xdotool(QStringList{"key"} + keys);
    return true;
}

// Waits for the program to end by itself; kills it when it does not, and
// then tells what the program wrote and what the screen showed.
::testing::AssertionResult ends(QProcess& editor)
{
    // Qt answers false when the end was already seen.
    const bool ended = editor.state() == QProcess::NotRunning || editor.waitForFinished(60000);
    if (!ended) {
        const std::string words = lastWords(editor, "end-failed.png");
        editor.kill();
        editor.waitForFinished();
        return ::testing::AssertionFailure() << "still running: " << words;
    }
    if (editor.exitStatus() != QProcess::NormalExit || editor.exitCode() != 0) {
        return ::testing::AssertionFailure() << "exit " << editor.exitCode() << ": " << editor.readAll().right(4000).toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The real program on the virtual display, in a home folder of its own.
class ScreenEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!onScreen()) {
            GTEST_SKIP() << "needs the virtual display";
        }
        if (xdotool({"version"}).isEmpty()) {
            GTEST_SKIP() << "needs xdotool";
        }
        const std::string keys = keyRepeatProblem();
        ASSERT_TRUE(keys.empty()) << keys;
    }
    QTemporaryDir home;
    QProcess editor;
};

} // namespace

TEST(ScreenLimits, PerZoomOnA1440x900Screen)
{
    if (!onScreen()) {
        GTEST_SKIP() << "needs the virtual display";
    }
    ASSERT_EQ(QSize(1440, 900), QGuiApplication::primaryScreen()->size());
    TavrinClientGUI gui;
    TavrinClientWindow* window = gui.mainWindow();
    ASSERT_TRUE(editortest::waitFor([&] { return window->isVisible(); }));
    const int mb = window->menuBarHeight();
    ASSERT_GT(mb, 0);
    ASSERT_EQ(0u, window->setClientWindowLimitSize(true));
    EXPECT_EQ(QSize(1280, 700 + mb), window->minimumSize());
    EXPECT_EQ(QSize(1440, 850 + mb), window->maximumSize());
    EXPECT_TRUE(window->isEnableShowMaximumSize());

    ASSERT_EQ(0u, window->changeWindowScale(1));
    ASSERT_EQ(0u, window->setClientWindowLimitSize(true));
    const QSize minimum(1920, int(700 * 1.5f + mb));
    EXPECT_EQ(minimum, window->minimumSize());
    EXPECT_EQ(minimum, window->maximumSize());
    EXPECT_FALSE(window->isEnableShowMaximumSize());

    ASSERT_EQ(0u, window->changeWindowScale(0));
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ASSERT_EQ(0u, window->setClientWindowLimitSize(true));
    EXPECT_EQ(QSize(1280, 700 + mb), window->minimumSize());
    // The delayed resize brings the window to the zoomed base size.
    EXPECT_TRUE(editortest::waitFor([&] { return window->size() == QSize(1280, 700 + mb); }));
    EXPECT_EQ(122, window->getConsoleWidget()->x());
}

// Starts the real program, picks ZQ8 in the model dialog, waits until the
// opening splash gives way to normal operation, looks at the main window
// (its size, its title, the console screen with its tool bar and the
// overview of the channel strips, and the mixing surface under it) and
// quits through File > Exit without saving. With ZQ_SCREENSHOT_DIR set the
// pictures are kept there.
TEST_F(ScreenEndToEnd, ProgramStartsPicksAModelAndShowsTheMainWindow)
{
    const QString dialog = startEditor(editor, home, QStringList());
    ASSERT_FALSE(dialog.isEmpty());
    const QByteArray out = qgetenv("ZQ_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        QTest::qWait(300);
        const QStringList d = xdotool({"getwindowgeometry", "--shell", dialog}).split('\n');
        QMap<QString, int> dg;
        for (const QString& line : d) {
            dg[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        }
        const QImage picture =
            QGuiApplication::primaryScreen()->grabWindow(0, dg["X"], dg["Y"], dg["WIDTH"], dg["HEIGHT"]).toImage();
        EXPECT_EQ(QSize(350, 300), picture.size());
        EXPECT_TRUE(picture.save(QDir(QString::fromLocal8Bit(out)).filePath("model-dialog.png")));
    }
    clickStart(dialog);
    const QString main = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Untitled - ZQ8 - ZQ Editor$"});
    ASSERT_FALSE(main.isEmpty());
    const auto geometryOf = [&](const QString& window) {
        QMap<QString, int> g;
        for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
            g[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        }
        return g;
    };
    QMap<QString, int> g = geometryOf(main);
    EXPECT_EQ(1280, g["WIDTH"]);
    EXPECT_GE(g["HEIGHT"], 700);
    // The product is ready once normal operation has opened the tool bar,
    // the overview and the editor's own views.
    QByteArray log;
    while (!log.contains("[ProductState] = 1") && editor.state() == QProcess::Running &&
           editor.waitForReadyRead(60000)) {
        log += editor.readAll();
    }
    ASSERT_TRUE(log.contains("[ProductState] = 1")) << log.constData();
    EXPECT_FALSE(log.contains("no view View_Editor")) << log.constData();
    EXPECT_FALSE(log.contains("no view View_ToolBar")) << log.constData();
    EXPECT_FALSE(log.contains("no view View_Overview")) << log.constData();
    // The delayed resize settles and the mixing surface under the console
    // screen is drawn: most of it is not black.
    QImage shot;
    int menuBar = 0;
    const auto surfaceDrawn = [&] {
        g = geometryOf(main);
        shot = QGuiApplication::primaryScreen()->grabWindow(0, g["X"], g["Y"], g["WIDTH"], g["HEIGHT"]).toImage();
        // The menu bar ends where the black picture begins.
        menuBar = 0;
        while (menuBar < shot.height() && (shot.pixel(1270, menuBar) & 0xFFFFFF) != 0) {
            ++menuBar;
        }
        if (menuBar == 0 || menuBar >= 60 || shot.height() < menuBar + 700) {
            return false;
        }
        long drawn = 0;
        for (int y = menuBar + 480; y < menuBar + 700; ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                drawn += (shot.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
            }
        }
        // The console pages open after the surface: their channel bars too.
        return drawn > 1280L * 220 / 2 && (shot.pixel(122 + 400, menuBar + 200) & 0xFFFFFFu) != 0;
    };
    EXPECT_TRUE(editortest::waitFor(surfaceDrawn, 60000));
    ASSERT_EQ(QSize(g["WIDTH"], g["HEIGHT"]), shot.size());
    ASSERT_GT(menuBar, 0);
    ASSERT_LT(menuBar, 60);
    // The console screen (800 x 480 at x 122 under the menu bar) shows the
    // tool bar on its first 46 rows and the channel bars below: the console
    // area is drawn, no longer black.
    int drawn = 0;
    for (int y = menuBar; y < menuBar + 480; y += 4) {
        for (int x = 122; x < 122 + 800; x += 4) {
            drawn += (shot.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 200 * 120 / 2) << drawn;
    EXPECT_NE(0u, shot.pixel(122 + 20, menuBar + 20) & 0xFFFFFFu);  // the scene area
    EXPECT_NE(0u, shot.pixel(122 + 400, menuBar + 200) & 0xFFFFFFu);  // a channel bar
    // The menu bar is drawn, not black.
    EXPECT_NE(0u, shot.pixel(600, menuBar / 2) & 0xFFFFFFu);
    if (!out.isEmpty()) {
        // The picture shows the pages after their opening fades.
        QTest::qWait(1500);
        shot = QGuiApplication::primaryScreen()->grabWindow(0, g["X"], g["Y"], g["WIDTH"], g["HEIGHT"]).toImage();
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(out)).filePath("main-window.png")));
    }
    // File > Exit, then "Don't Save" (Tab from the default "Save").
    const QString menu = openFileMenu(main);
    ASSERT_FALSE(menu.isEmpty()) << lastWords(editor, "menu-failed.png");
    (void)xdotool({"key", "Up", "Return"});
    const QString question = findWindow("^ZQ Editor$");
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(focus(question.section('\n', 0, 0)));
    (void)xdotool({"key", "--delay", "200", "Tab", "space"});
    EXPECT_TRUE(ends(editor));
}

// A scene file given on the command line is refused with the critical box;
// OK ends the program cleanly, each of several times.
TEST_F(ScreenEndToEnd, ProgramRefusesASceneFileAndEndsCleanlyEveryTime)
{
    QFile scene(home.filePath("scene.zqs"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.close();
    for (int run = 0; run < 5; ++run) {
        QProcess refused;
        const QString box = startEditor(refused, home, {scene.fileName()});
        ASSERT_FALSE(box.isEmpty()) << run;
        (void)xdotool({"windowfocus", "--sync", box.section('\n', 0, 0)});
        (void)xdotool({"key", "Return"});
        EXPECT_TRUE(ends(refused)) << run << " " << refused.exitCode() << " " << refused.readAll().constData();
    }
}

// The project road as a user takes it: Ctrl+S on a new show asks for a
// name and the title takes it; Exit, "Save" under another name, and the
// program ends once that file is written; started again with the first
// file, it opens that show under its name.
TEST_F(ScreenEndToEnd, ProgramSavesAShowAndOpensItAgain)
{
    QTemporaryDir shows;
    const QString folder = QFileInfo(shows.path()).absoluteFilePath();
    QString dialog = startEditor(editor, home, QStringList());
    ASSERT_FALSE(dialog.isEmpty());
    clickStart(dialog);
    QString main = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Untitled - ZQ8 - ZQ Editor$"});
    ASSERT_FALSE(main.isEmpty());
    // The keys are pressed once the program has said it is ready: before,
    // the opening views still come and go and the menus may not take them.
    QByteArray log;
    ASSERT_TRUE(waitForOutput(editor, log, "[ProductState] = 1")) << log.right(4000).constData();
    pressUntil(main, "ctrl+s", "^Save ZQF File$");
    ASSERT_TRUE(answerSaveDialog(QDir(folder).filePath("Show One"))) << lastWords(editor, "save-failed.png");
    // A title set after the window was shown is read from the window itself.
    EXPECT_TRUE(hasTitle(main, "Show One - ZQ8 - ZQ Editor")) << lastWords(editor, "title-failed.png");
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath("Show One.zqf")).isFile());

    // Exit, and "Save" (the default button) under another name.
    pressUntil(main, "alt+F4", "^ZQ Editor$");
    ASSERT_TRUE(answerQuestion({"Return"})) << lastWords(editor, "question-failed.png");
    ASSERT_TRUE(answerSaveDialog(QDir(folder).filePath("Show Two"))) << lastWords(editor, "save-failed.png");
    EXPECT_TRUE(ends(editor));
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath("Show Two.zqf")).isFile());

    // Started with the first show's path, the program opens it.
    dialog = startEditor(editor, home, QStringList{QDir(folder).filePath("Show One.zqf")});
    ASSERT_FALSE(dialog.isEmpty());
    clickStart(dialog);
    main = xdotool({"search", "--sync", "--onlyvisible", "--name", " - ZQ8 - ZQ Editor$"});
    ASSERT_FALSE(main.isEmpty());
    EXPECT_TRUE(hasTitle(main, "Show One - ZQ8 - ZQ Editor"));
    pressUntil(main, "alt+F4", "^ZQ Editor$");
    ASSERT_TRUE(answerQuestion({"--delay", "200", "Tab", "space"}));  // "Don't Save"
    EXPECT_TRUE(ends(editor));
}
