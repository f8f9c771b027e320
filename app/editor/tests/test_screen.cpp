// Window limits and the real program on a virtual X display of 1440 x 900
// (run by the "ZQEditor.ScreenUnderXvfb" test; skipped elsewhere).
#include <QDir>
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

QString xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start("xdotool", args);
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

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
    EXPECT_TRUE(editortest::waitFor([&] { return window->size() == QSize(1280, 700 + mb); }, 3000));
    EXPECT_EQ(122, window->getConsoleWidget()->x());
}

// Starts the real program, picks ZQ8 in the model dialog, waits until the
// opening splash gives way to normal operation, looks at the main window
// (its size, its title and the console screen with its tool bar and the
// overview of the channel strips) and quits through File > Exit without
// saving. With ZQ_SCREENSHOT_DIR set the pictures are kept there.
TEST(ScreenEndToEnd, ProgramStartsPicksAModelAndShowsTheMainWindow)
{
    if (!onScreen()) {
        GTEST_SKIP() << "needs the virtual display";
    }
    if (xdotool({"version"}).isEmpty()) {
        GTEST_SKIP() << "needs xdotool";
    }
    QTemporaryDir home;
    QProcess editor;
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
    editor.start(ZQ_EDITOR_EXE, QStringList());
    ASSERT_TRUE(editor.waitForStarted());

    const QString dialog = xdotool({"search", "--sync", "--onlyvisible", "--name", "^ZQ Editor$"});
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
    // The Start button at (127, 248, 96, 36) of the dialog.
    (void)xdotool({"mousemove", "--window", dialog, "175", "266", "click", "1"});
    const QString main = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Untitled - ZQ8 - ZQ Editor$"});
    ASSERT_FALSE(main.isEmpty());
    const QStringList geometry =
        xdotool({"getwindowgeometry", "--shell", main}).split('\n');
    QMap<QString, int> g;
    for (const QString& line : geometry) {
        g[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    }
    EXPECT_EQ(1280, g["WIDTH"]);
    EXPECT_GE(g["HEIGHT"], 700);
    // Normal operation opens the tool bar and the overview, then the
    // editor's own views; the first of those that is not built yet shows up
    // as a log line.
    QByteArray log;
    while (!log.contains("no view View_EditorConnect") && editor.state() == QProcess::Running &&
           editor.waitForReadyRead(30000)) {
        log += editor.readAll();
    }
    ASSERT_TRUE(log.contains("no view View_EditorConnect")) << log.constData();
    EXPECT_TRUE(log.contains("[ProductState] = 1"));
    EXPECT_FALSE(log.contains("no view View_ToolBar")) << log.constData();
    EXPECT_FALSE(log.contains("no view View_Overview")) << log.constData();
    QTest::qWait(1500);  // the delayed resize settles, the overview fades in
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, g["X"], g["Y"], g["WIDTH"], g["HEIGHT"])
                            .toImage();
    ASSERT_EQ(QSize(g["WIDTH"], g["HEIGHT"]), shot.size());
    // The menu bar ends where the black picture begins.
    int menuBar = 0;
    while (menuBar < shot.height() && (shot.pixel(1270, menuBar) & 0xFFFFFF) != 0) {
        ++menuBar;
    }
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
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(out)).filePath("main-window.png")));
    }
    // File > Exit, then "Don't Save" (Tab from the default "Save").
    (void)xdotool({"mousemove", "--window", main, "20", "10", "click", "1"});
    QTest::qWait(500);
    (void)xdotool({"key", "Up", "Return"});
    const QString question = xdotool({"search", "--sync", "--onlyvisible", "--name", "^ZQ Editor$"});
    ASSERT_FALSE(question.isEmpty());
    QTest::qWait(300);
    (void)xdotool({"key", "--delay", "200", "Tab", "space"});
    const bool ended = editor.waitForFinished(60000);
    if (!ended) {
        editor.kill();
        editor.waitForFinished();
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(QProcess::NormalExit, editor.exitStatus());
    EXPECT_EQ(0, editor.exitCode());
}
