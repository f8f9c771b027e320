// The editor's debug console as a user meets it: the "DebugConsole" thread
// as the system thread's first child, its TCP console on loopback opened
// and closed by "DebugState", and its window with "UseDebugConsole". Each
// scenario runs in a forked child in a network namespace of its own: the
// port is fixed, and the debug print channels end for good with the
// thread.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "ConsoleClient.h"
#include "EditorProcess.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSystemThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinDebugConsoleThread.h"
#include "TavrinGUI/TavrinDebugConsoleWindow.h"
#include "TavrinTestThreads.h"
#include "dbgc/dbgc_stdapi.h"
#include "zqtest/EventWait.h"

using TAVRIN::TavrinClientSystemThread;
using consoletest::Client;

namespace {

const unsigned short kPort = 50002;

tavrintest::Worker* g_bridge = nullptr;
TMS::AbstractThread* makeBridge()
{
    g_bridge = new tavrintest::Worker();
    return g_bridge;
}
TMS::AbstractThread* makeDebugConsole()
{
    return new TAVRIN::TavrinDebugConsoleThread();
}

// The resources of the repository, with "UseDebugConsole" set as asked.
bool prepareResources(const QString& folder, bool useDebugConsole)
{
    const QDir source(QStringLiteral(ZQ_RESOURCES_DIR));
    for (const QString& entry : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry == QLatin1String("SystemSetting.ini")) continue;
        if (!QFile::link(source.filePath(entry), folder + "/" + entry)) return false;
    }
    QFile in(source.filePath(QStringLiteral("SystemSetting.ini")));
    QFile out(folder + "/SystemSetting.ini");
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    QString text = QString::fromUtf8(in.readAll());
    text.remove(QRegularExpression(QStringLiteral("(?m)^UseDebugConsole=.*\\n?")));
    text.replace(QStringLiteral("[Setting]"),
                 QStringLiteral("[Setting]\nUseDebugConsole=%1").arg(useDebugConsole ? 1 : 0));
    return out.write(text.toUtf8()) > 0;
}

// The editor process up to its system thread, the real debug console
// thread and a stand-in bridge through which the test flips "DebugState".
class Editor {
public:
    explicit Editor(bool useDebugConsole)
    {
        ok = prepareResources(m_resources.path(), useDebugConsole);
        m_app = editortest::startEditorProcess(m_home.path(), "ZQEditorDebugConsole_tests");
        TAVRIN::TavrinProductInfo::setResourcesFolder(m_resources.path().toStdString());
        m_threads = new TMS::TMSystem();
        ok = ok && vsock_wrappedSocketInitModule() == 0 && TAVRIN::TavrinProductInfo::getInstance().initialize() == 0;
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
        (void)QDir().mkpath(QString::fromStdString(
            TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false)));
        m_gui = new TAVRIN::TavrinClientGUI();
        m_gui->setParent(m_app);
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_DEBUG_CONSOLE, &makeDebugConsole);
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, &makeBridge);
        m_system = new TavrinClientSystemThread();
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_DEBUG_CONSOLE, nullptr);
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, nullptr);
        ok = ok && m_system->initialize("System", 0, 0, 20000, 20000, 100, 100,
                                        TMS::AbstractMessage::getNullDataMap()) == 0 &&
             m_system->start(TMS::AbstractMessage::getNullDataMap()) == 0;
    }
    ~Editor()
    {
        delete m_system;
        delete m_gui;
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        vsock_wrappedSocketEndModule();
        delete m_threads;
    }
    TAVRIN::TavrinDebugConsoleThread* console() const
    {
        return dynamic_cast<TAVRIN::TavrinDebugConsoleThread*>(m_system->child(TavrinClientSystemThread::CHILD_DEBUG_CONSOLE));
    }
    void debugState(unsigned int on)
    {
        g_bridge->run([on] {
            (void)g_bridge->setSysParam("DebugState", 0, JVariant(static_cast<int>(on)));
            (void)g_bridge->flushSysParam();
        });
    }
    TAVRIN::TavrinClientGUI& gui() { return *m_gui; }
    bool ok = false;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_resources;
    TAVRIN::TavrinApplication* m_app = nullptr;
    TMS::TMSystem* m_threads = nullptr;
    TAVRIN::TavrinClientGUI* m_gui = nullptr;
    TavrinClientSystemThread* m_system = nullptr;
};

bool connects()
{
    Client probe(kPort);
    return probe.connected;
}

int tcpConsoleFollowsDebugState()
{
    CONSOLE_CHECK(netns::sh({"ip link set lo up"}));
    (void)dbgSetDbgMode(1);
    Editor editor(false);
    CONSOLE_CHECK(editor.ok);
    TAVRIN::TavrinDebugConsoleThread* console = editor.console();
    CONSOLE_CHECK(console != nullptr);
    CONSOLE_CHECK_EQ(std::string("DebugConsole"), std::string(console->getThreadName()));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return console->getStatus() == TMS::RUN; }));
    CONSOLE_CHECK(g_bridge != nullptr && zqtest::waitUntil([] { return g_bridge->getStatus() == TMS::RUN; }, 60000));

    // Closed after start-up ("DebugState" 0).
    CONSOLE_CHECK(!connects());
    editor.debugState(1);
    CONSOLE_CHECK(zqtest::waitUntil([&] { return console->isEtherConsoleRunning(); }));
    CONSOLE_CHECK(zqtest::waitUntil([] { return connects(); }));
    Client user(kPort);
    CONSOLE_CHECK(user.connected);
    const std::string banner = user.takeUntil("Top>");
    CONSOLE_CHECK(banner.find("== JOLVAR ZQ8 Debug Monitor\n") != std::string::npos);

    // One client at a time; the first keeps working.
    Client second(kPort);
    CONSOLE_CHECK(second.waitClosed());
    user.send("thread\r\n");
    CONSOLE_CHECK_EQ(std::string("thread\r\nThread>\nThread>"), user.takeUntil("\nThread>\nThread>"));
    user.send("tlist\n");
    const std::string list = user.takeUntil("Thread>");
    for (const char* name : {"  DebugConsole ", "  DeviceControl ", "  GUIBridge ", "  System "}) {
        CONSOLE_CHECK(list.find(name) != std::string::npos);
    }
    CONSOLE_CHECK(list.find("  DebugConsole ") < list.find("  DeviceControl "));

    // Off: the port closes and the client is dropped.
    editor.debugState(0);
    CONSOLE_CHECK(user.waitClosed());
    CONSOLE_CHECK(!connects());

    // On again: a new client is greeted at the console's current module.
    editor.debugState(1);
    CONSOLE_CHECK(zqtest::waitUntil([] { return connects(); }));
    Client again(kPort);
    CONSOLE_CHECK(again.takeUntil("Top>").find("Debug Monitor") != std::string::npos);
    editor.debugState(0);
    return 0;
}

TEST(EditorDebugConsole, TcpConsoleFollowsDebugState)
{
    RUN_IN_NETWORK_NAMESPACE(tcpConsoleFollowsDebugState);
}

int windowWithUseDebugConsole()
{
    CONSOLE_CHECK(netns::sh({"ip link set lo up"}));
    Editor editor(true);
    CONSOLE_CHECK(editor.ok);
    TAVRIN::TavrinDebugConsoleWindow* window = editor.gui().getDebugConsoleWindow();
    CONSOLE_CHECK(window != nullptr);
    auto shown = [window](const char* text) {
        return zqtest::waitForEvents([&] { return window->outputPane()->toPlainText().contains(QLatin1String(text)); },
                                     10000);
    };
    CONSOLE_CHECK(shown("Debug Monitor"));
    QLineEdit* input = window->findChild<QLineEdit*>();
    CONSOLE_CHECK(input != nullptr);
    QTest::keyClicks(input, QStringLiteral("thread"));
    QTest::keyClick(input, Qt::Key_Return);
    CONSOLE_CHECK(shown("thread\nThread>"));
    QTest::keyClicks(input, QStringLiteral("tlog DebugConsole 0 0"));
    QTest::keyClick(input, Qt::Key_Return);
    CONSOLE_CHECK(shown("[THREAD:DebugConsole]\n00)"));
    return 0;
}

TEST(EditorDebugConsole, WindowWithUseDebugConsole)
{
    RUN_IN_NETWORK_NAMESPACE(windowWithUseDebugConsole);
}

int noWindowWithoutTheSetting()
{
    CONSOLE_CHECK(netns::sh({"ip link set lo up"}));
    Editor editor(false);
    CONSOLE_CHECK(editor.ok);
    CONSOLE_CHECK(editor.gui().getDebugConsoleWindow() == nullptr);
    CONSOLE_CHECK(editor.console() != nullptr);
    return 0;
}

TEST(EditorDebugConsole, NoWindowWithoutTheSetting)
{
    RUN_IN_NETWORK_NAMESPACE(noWindowWithoutTheSetting);
}

}  // namespace
