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

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "ConsoleClient.h"
#include "ConsoleWindow.h"
#include "EditorProcess.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSystemThread.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "devctrl/devctrl_IFacade.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "EditorTestSupport.h"
#include "TavrinGUI/TavrinDebugConsoleThread.h"
#include "TavrinGUI/TavrinDebugConsoleWindow.h"
#include "TavrinGUI/TavrinGUISystem.h"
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
tavrintest::Worker* g_sync = nullptr;
TMS::AbstractThread* makeSync()
{
    g_sync = new tavrintest::Worker(16);
    return g_sync;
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
    explicit Editor(bool useDebugConsole, bool recordSync = false)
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
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_SYNC, recordSync ? &makeSync : nullptr);
        m_system = new TavrinClientSystemThread();
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_SYNC, nullptr);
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

// A console reply without the log lines the editor's threads print to the
// console meanwhile: on a busy machine they come between a command and its
// answer. A log line reaches the client in one piece, but between any two
// writes of the console, even inside the echo of a typed line or after a
// prompt on its line. A line of the debug output has its source name padded
// to 23 places (or a longer name) before "\t[line]:\t"; the rest are
// "[i] ..." lines. Whole lines are taken out wherever they start.
std::string withoutLog(const std::string& reply)
{
    static const std::regex sourced(R"((?:[A-Za-z0-9_.+ -]{23}|[A-Za-z0-9_.+-]{24,})\t\[ *[0-9]+\]:\t[^\n]*\n)");
    static const std::regex plain(R"(\[[A-Za-z]\] [^\n]*\n)");
    std::string rest = reply;
    for (std::string before; before != rest;) {
        before = rest;
        rest = std::regex_replace(std::regex_replace(rest, sourced, ""), plain, "");
    }
    return rest;
}

// What arrived up to and including text once the log lines are out of it.
std::string takeReply(Client& client, const std::string& text)
{
    const bool found = zqtest::waitUntil(
        [&] {
            (void)client.poll();
            client.received = withoutLog(client.received);
            return client.received.find(text) != std::string::npos;
        },
        60000);
    if (!found) {
        return "<missing: " + text + "> got: " + client.received;
    }
    return client.takeUntil(text);
}

bool connects()
{
    return consoletest::listening(kPort);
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
    CONSOLE_CHECK_EQ(std::string("thread\r\nThread>\nThread>"), takeReply(user, "\nThread>\nThread>"));
    user.send("tlist\n");
    const std::string list = user.takeUntil("Thread>");
    for (const char* name : {"  DebugConsole ", "  DeviceControl ", "  GUIBridge ", "  System "}) {
        CONSOLE_CHECK(list.find(name) != std::string::npos);
    }
    CONSOLE_CHECK(list.find("  DebugConsole ") < list.find("  DeviceControl "));

    // Off: the port closes and the client is dropped (the drop may come
    // first).
    editor.debugState(0);
    CONSOLE_CHECK(user.waitClosed());
    CONSOLE_CHECK(zqtest::waitUntil([] { return !connects(); }));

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
    // What the pane shows without the lines the editor's threads log there
    // meanwhile: each is a line of its own.
    auto pane = [window] {
        return consoletest::Window::withoutLogLines(window->outputPane()->toPlainText().toStdString());
    };
    CONSOLE_CHECK(zqtest::waitForEvents([&] { return pane().find("Help Display\n\nTop>") != std::string::npos; },
                                        60000));
    QLineEdit* input = window->findChild<QLineEdit*>();
    CONSOLE_CHECK(input != nullptr);
    // Types a line and gives the pane from the start of the line it was
    // echoed on, once the prompt has come back after it.
    auto reply = [&](const QString& line, const std::string& prompt) {
        QTest::keyClicks(input, line);
        QTest::keyClick(input, Qt::Key_Return);
        const std::string echo = line.toStdString() + "\n";
        std::string shown;
        size_t at = std::string::npos;
        const bool answered = zqtest::waitForEvents(
            [&] {
                shown = pane();
                at = shown.rfind(echo);
                return at != std::string::npos && shown.size() >= at + echo.size() + prompt.size() &&
                       shown.compare(shown.size() - prompt.size(), prompt.size(), prompt) == 0;
            },
            60000);
        if (!answered) return "<no prompt after the reply> " + shown;
        return shown.substr(at == 0 ? 0 : shown.rfind('\n', at - 1) + 1);
    };
    // The echo follows the prompt on its line, the next prompt starts one.
    CONSOLE_CHECK_EQ(std::string("Top>thread\nThread>"), reply(QStringLiteral("thread"), "Thread>"));
    const std::string log = reply(QStringLiteral("tlog DebugConsole 0 0"), "\nThread>");
    CONSOLE_CHECK(log.find("Thread>tlog DebugConsole 0 0\n[THREAD:DebugConsole]\n00)") == 0);
    return 0;
}

std::string text(const TMS::AbstractMessage& message, const char* key)
{
    const char* value = message.data(key).toString();
    return value != nullptr ? value : "<none>";
}

int modulesOnTheRealTree()
{
    CONSOLE_CHECK(netns::sh({"ip link set lo up"}));
    Editor editor(false, true);
    CONSOLE_CHECK(editor.ok);
    CONSOLE_CHECK(g_bridge != nullptr && g_sync != nullptr);
    CONSOLE_CHECK(zqtest::waitUntil([] { return editortest::value(*g_bridge, "MMSState") == 1; }, 60000));
    editor.debugState(1);
    CONSOLE_CHECK(zqtest::waitUntil([] { return connects(); }));
    Client user(kPort);
    CONSOLE_CHECK(user.takeUntil("Top>").find("Debug Monitor") != std::string::npos);
    auto ask = [&](const std::string& line) {
        user.send(line + "\n");
        (void)takeReply(user, line + "\n");
        return takeReply(user, "Top>");
    };
    const std::string failed = "Error: Module=scene";

    // Scenes of the user list: numbers as the list writes them, too few words refused.
    MMSFUNC::ISceneList* userList =
        TAVRIN::TavrinSceneListFacade().sceneList(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_B);
    CONSOLE_CHECK(userList != nullptr);
    // Its reply is printed when the check fails: it failed once on a loaded machine.
    const std::string tooFew = ask("/scene store u 3 a");
    if (tooFew.find(failed) == std::string::npos) {
        fprintf(stderr, "the reply to a store with too few words: [%s]\n", tooFew.c_str());
    }
    CONSOLE_CHECK(tooFew.find(failed) != std::string::npos);
    CONSOLE_CHECK(!userList->find("B03").isValid());
    CONSOLE_CHECK(ask("/scene store u 3 a b").find("Error") == std::string::npos);
    CONSOLE_CHECK(userList->find("B03").isValid());
    JVariant title;
    (void)userList->getInfoPrm(userList->find("B03"), "Info/Title", nullptr, 0, title, 0);
    CONSOLE_CHECK_EQ(std::string("a"), std::string(title.toString() != nullptr ? title.toString() : ""));
    CONSOLE_CHECK(ask("/scene copy u 3").find(failed) != std::string::npos);
    // Any list word but p is the user list.
    CONSOLE_CHECK(ask("/scene copy x 3 12").find("Error") == std::string::npos);
    CONSOLE_CHECK(userList->find("B12").isValid());
    CONSOLE_CHECK(ask("/scene remove u 99").find(failed) != std::string::npos);
    CONSOLE_CHECK(ask("/scene list").find(failed) != std::string::npos);
    const std::string list = ask("/scene list u");
    CONSOLE_CHECK(list.find("[B03]a (b)") != std::string::npos);
    CONSOLE_CHECK(ask("/scene recall u 3").find("Error") == std::string::npos);
    CONSOLE_CHECK(ask("/scene remove u 12").find("Error") == std::string::npos);
    CONSOLE_CHECK(!userList->find("B12").isValid());

    // Library lists: p is bank A, any other word bank B; words ignore case.
    CONSOLE_CHECK(ask("/library list").find("Error: Module=library") != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("Top>"), ask("/library list p"));  // an empty bank prints nothing
    // The console overwrites items; a first one comes from the list itself.
    MMSFUNC::ILibraryList* presets = TAVRIN::TavrinLibraryListFacade::libraryList(0);
    CONSOLE_CHECK(presets != nullptr);
    MMSFUNC::ListItemHandle seeded;
    CONSOLE_CHECK(presets->store(&seeded, nullptr, "CH", 0, "Seed", "", nullptr, "", 0, 0) == 0);
    const std::string bankA = ask("/library list p");
    CONSOLE_CHECK(bankA.find("  0 : Seed ()") != std::string::npos);
    CONSOLE_CHECK_EQ(bankA, ask("/library LIST P"));
    CONSOLE_CHECK_EQ(ask("/library list u"), ask("/library list x"));
    // Store over an entry and recall it, as from the library page: the
    // maker's name goes into the category as far as it holds.
    CONSOLE_CHECK_EQ(std::string("Top>"), ask("/library store p 0 ch 2 Console Stored"));
    CONSOLE_CHECK_EQ(1u, presets->size());
    CONSOLE_CHECK(ask("/library list p").find("  0 : Console (Stored)") != std::string::npos);
    JVariant category;
    (void)presets->getInfoPrm(presets->item(0u), "Info/Category", nullptr, 0, category, 0);
    CONSOLE_CHECK_EQ(std::string("Jolvar Corporati"),
                     std::string(category.toString() != nullptr ? category.toString() : ""));
    CONSOLE_CHECK_EQ(std::string("Top>"), ask("/library recall p 0 ch 3 all"));
    CONSOLE_CHECK(ask("/library duplicate p 2").find("Error: Module=library") != std::string::npos);
    CONSOLE_CHECK(ask("/library copy p").find("Error: Module=library") != std::string::npos);
    CONSOLE_CHECK(ask("/library remove p 999").find("Error: Module=library") != std::string::npos);

    // Slot control reaches the null thread: no error.
    CONSOLE_CHECK(ask("/slotctrl reboot now").find("Error") == std::string::npos);

    // The link commands as the sync thread gets them.
    g_sync->clearMessages();
    CONSOLE_CHECK(ask("/sync libsync ON").find("Error") == std::string::npos);
    CONSOLE_CHECK(ask("/sync libsync maybe").find("Error") == std::string::npos);
    CONSOLE_CHECK(ask("/sync disconnect").find("Error") == std::string::npos);
    CONSOLE_CHECK(ask("/sync setinterface 0").find("Error") == std::string::npos);
    CONSOLE_CHECK(ask("/sync setinterface 999").find("Error") == std::string::npos);
    CONSOLE_CHECK(ask("/sync libsync").find("Error: Module=sync") != std::string::npos);
    CONSOLE_CHECK(ask("/sync nonsense").find("Error: Module=sync") != std::string::npos);
    CONSOLE_CHECK(ask("/sync connect Anyone sideways").find("Error: Module=sync") != std::string::npos);
    // Nobody discovered: nothing sent.
    CONSOLE_CHECK(ask("/sync connect Anyone to").find("Error") == std::string::npos);
    // Messages arrive in order: a last one shows that nothing else came between.
    CONSOLE_CHECK(ask("/sync disconnect").find("Error") == std::string::npos);
    CONSOLE_CHECK(g_sync->drain());
    const std::vector<TMS::AbstractMessage> sent = g_sync->messages();
    CONSOLE_CHECK_EQ(4u, sent.size());
    CONSOLE_CHECK_EQ(std::string("LibSync"), text(sent[0], "CommandName"));
    CONSOLE_CHECK_EQ(std::string("On"), text(sent[0], "Switch"));
    CONSOLE_CHECK_EQ(std::string("Off"), text(sent[1], "Switch"));
    CONSOLE_CHECK_EQ(std::string("Disconnect"), text(sent[2], "CommandName"));
    CONSOLE_CHECK_EQ(std::string("Disconnect"), text(sent[3], "CommandName"));
    editor.debugState(0);
    return 0;
}

TEST(EditorDebugConsole, ModulesOnTheRealTree)
{
    RUN_IN_NETWORK_NAMESPACE(modulesOnTheRealTree);
}

// The bytes of an export of a whole field, taken by the test itself.
std::string exportOf(const char* field)
{
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    DeviceControl::IFacade* facade = nullptr;
    if (broker.getFacade(&facade, field, false, 0, 1, 0) != 0 || facade == nullptr) return "<no facade>";
    unsigned int size = 0;
    std::string bytes;
    if (facade->getExportDataSize(&size, nullptr, nullptr, 0, 0) != 0) {
        bytes = "<no size>";
    } else {
        bytes.resize(size);
        if (facade->exportData(&bytes[0], &size, size, nullptr, nullptr, 0, nullptr, 0, 0, 0, 0, 0, nullptr) != 0) {
            bytes = "<export failed>";
        } else {
            bytes.resize(size);
        }
    }
    (void)broker.releaseFacade(&facade, field);
    return bytes;
}

std::string exportOfMixing()
{
    return exportOf("Mixing");
}

int parameterTreeModule()
{
    CONSOLE_CHECK(netns::sh({"ip link set lo up"}));
    (void)dbgSetDbgMode(1);
    Editor editor(false);
    CONSOLE_CHECK(editor.ok);
    CONSOLE_CHECK(zqtest::waitUntil([] { return editortest::value(*g_bridge, "MMSState") == 1; }, 60000));
    editor.debugState(1);
    CONSOLE_CHECK(zqtest::waitUntil([] { return connects(); }));
    Client user(kPort);
    (void)user.takeUntil("Top>");
    user.send("mms\n");
    CONSOLE_CHECK_EQ(std::string("mms\nMms>"), takeReply(user, "Mms>"));
    auto ask = [&](const std::string& line) {
        user.send(line + "\n");
        (void)takeReply(user, line + "\n");
        return takeReply(user, "Mms>");
    };
    const std::string refused = "Error: Module=Mms";

    CONSOLE_CHECK_EQ(std::string("0\nMms>"), ask("get InputChannel/Input/Gain:3,0,0"));
    CONSOLE_CHECK_EQ(std::string("Mms>"), ask("set -ad InputChannel/Input/Gain:3,0,0 -600"));
    CONSOLE_CHECK_EQ(std::string("-600\nMms>"), ask("get InputChannel/Input/Gain:3,0,0"));
    CONSOLE_CHECK_EQ(std::string("Mms>"), ask("GET InputChannel/Input/Gain:3,0,0"));  // sub-commands keep their case

    // Refused lines leave the tree as it was.
    const std::string before = exportOfMixing();
    CONSOLE_CHECK(before.size() > 100 && before[0] != '<');
    std::string out = ask("set -ad InputChannel/Input/Gain:1,0,0,0,0,0 500");
    CONSOLE_CHECK(out.find("Too many indices (at most 5).") != std::string::npos && out.find(refused) != std::string::npos);
    out = ask("get InputChannel/Input/Gain:3,0,0,0,0,0");
    CONSOLE_CHECK(out.find("Too many indices") != std::string::npos && out.find("-600") == std::string::npos);
    out = ask("set -Fad Nosuch InputChannel/Input/Gain:2,0,0 700");
    CONSOLE_CHECK(out.find("Facade Nosuch is unknown.") != std::string::npos && out.find(refused) != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("Facade: Mixing\nMms>"), ask("facade -s Mixing"));
    CONSOLE_CHECK_EQ(std::string("Mixing\nMms>"), ask("facade"));
    out = ask("set -Fad mixing InputChannel/Input/Gain:2,0,0 700");
    CONSOLE_CHECK(out.find("Facade mixing is unknown.") != std::string::npos && out.find(refused) != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("Mixing\nMms>"), ask("facade"));
    CONSOLE_CHECK(ask("import -a InputChannel:3").find("InputChannel import failure.") != std::string::npos);
    // 80 characters: cut at 79 it would write 120 instead of 1200.
    const std::string prefix = "set -ad InputChannel/Input/Gain:4,0,0 ";
    const std::string line80 = prefix + std::string(80 - prefix.size() - 4, ' ') + "1200";
    CONSOLE_CHECK(ask(line80).find("Error: line too long") != std::string::npos);
    CONSOLE_CHECK(before == exportOfMixing());

    // Export and import of the same address.
    CONSOLE_CHECK(ask("export -a InputChannel:3").find("InputChannel export success.") != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("Mms>"), ask("set -ad InputChannel/Input/Gain:3,0,0 -1200"));
    CONSOLE_CHECK(ask("import -a InputChannel:3").find("InputChannel import success.") != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("-600\nMms>"), ask("get InputChannel/Input/Gain:3,0,0"));

    // Who is logged in changes only through the login: neither a set nor
    // an import of the static setup writes it.
    CONSOLE_CHECK_EQ(std::string("Facade: StaticSetup\nMms>"), ask("facade -s StaticSetup"));
    CONSOLE_CHECK_EQ(std::string("0\nMms>"), ask("get UserAccount/CurrentUserIndex:0,0"));
    CONSOLE_CHECK(ask("export -a UserAccount:0").find("UserAccount export success.") != std::string::npos);
    out = ask("set -ad UserAccount/CurrentUserIndex:0,0 3");
    CONSOLE_CHECK(out.find("failed to set parameter.") != std::string::npos && out.find(refused) != std::string::npos);
    CONSOLE_CHECK(ask("import -a UserAccount:0").find("UserAccount import failure.") != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("0\nMms>"), ask("get UserAccount/CurrentUserIndex:0,0"));
    CONSOLE_CHECK_EQ(std::string("Mms>"), ask("set -ad DateTime/TimeFormat:0,0 1"));
    CONSOLE_CHECK_EQ(std::string("1\nMms>"), ask("get DateTime/TimeFormat:0,0"));

    // Nor does a reset to the defaults; and a password is written only as
    // the password table lets the logged-in account (user 3: its own).
    CONSOLE_CHECK_EQ(0u, TAVRIN::logInAccount(editor.gui(), 3));
    CONSOLE_CHECK_EQ(std::string("3\nMms>"), ask("get UserAccount/CurrentUserIndex:0,0"));
    out = ask("setDefault");
    CONSOLE_CHECK(out.find("failed to setDefaultPrms.") != std::string::npos && out.find(refused) != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("3\nMms>"), ask("get UserAccount/CurrentUserIndex:0,0"));
    CONSOLE_CHECK_EQ(std::string("1\nMms>"), ask("get DateTime/TimeFormat:0,0"));
    CONSOLE_CHECK_EQ(std::string("Facade: Security\nMms>"), ask("facade -s Security"));
    const std::string accounts = exportOf("Security");
    CONSOLE_CHECK(accounts.size() > 100 && accounts[0] != '<');
    CONSOLE_CHECK(ask("export -a UserAccount:0").find("UserAccount export success.") != std::string::npos);
    struct Write {
        const char* line;
        const char* answer;
    };
    const Write refusedWrites[] = {
        {"set -ap UserAccount/ZQ/Account/Password:0,0,0,0 x", "failed to set parameter."},
        {"set -ap UserAccount/ZQ/Account/Password:0,0,1,0 x", "failed to set parameter."},
        {"set -ap UserAccount/ZQ/Account/Password:0,0,2,0 x", "failed to set parameter."},
        {"set -ap UserAccount/ZQ/Account/Password x", "failed to set parameter."},
        {"import -a UserAccount:0", "UserAccount import failure."},
        {"setDefault", "failed to setDefaultPrms."},
    };
    for (const Write& write : refusedWrites) {
        out = ask(write.line);
        CONSOLE_CHECK(out.find(write.answer) != std::string::npos && out.find(refused) != std::string::npos);
    }
    CONSOLE_CHECK(accounts == exportOf("Security"));
    CONSOLE_CHECK_EQ(std::string("Mms>"), ask("set -ap UserAccount/ZQ/Account/Password:0,0,3,0 own"));
    CONSOLE_CHECK(accounts != exportOf("Security"));
    CONSOLE_CHECK_EQ(0u, TAVRIN::logInAccount(editor.gui(), 0));

    // A password is never shown.
    CONSOLE_CHECK_EQ(std::string("Facade: Setup\nMms>"), ask("facade -s Setup"));
    CONSOLE_CHECK_EQ(std::string("Mms>"), ask("set -ap CommSession/ZivuduDod/Password:0,0,0 s3cr3tWord"));
    out = ask("get CommSession/ZivuduDod/Password:0,0,0");
    CONSOLE_CHECK_EQ(std::string("****\nMms>"), out);
    out = ask("prm -ar CommSession");
    CONSOLE_CHECK(out.find("ZivuduDod/Password") != std::string::npos && out.find("s3cr3t") == std::string::npos);

    // Help frames.
    out = ask("get ?");
    CONSOLE_CHECK(out.find("<get help>---------\n\nパラメータを取得します\n") == 0);
    CONSOLE_CHECK_EQ(std::string("<setDefault help>---------\n\n\n-----------------\nMms>"), ask("setDefault ?"));
    CONSOLE_CHECK(ask("?").find("import\tインポート操作\n\t\nt\t簡単な使い方\n") != std::string::npos);

    // Other fields are reset as before (last: the whole mixing field's
    // reset keeps the editor's threads printing for a while).
    CONSOLE_CHECK(ask("facade -s Mixing").find("Facade: Mixing\n") != std::string::npos);
    out = ask("setDefault");
    CONSOLE_CHECK(out.find(refused) == std::string::npos && out.find("failed") == std::string::npos);
    out = ask("get InputChannel/Input/Gain:3,0,0");
    CONSOLE_CHECK(out.find("-600") == std::string::npos && out.find("0\nMms>") != std::string::npos);
    editor.debugState(0);
    return 0;
}

TEST(EditorDebugConsole, ParameterTreeModule)
{
    RUN_IN_NETWORK_NAMESPACE(parameterTreeModule);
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
