// The debug console thread with its window channel under a system thread,
// and the top and thread modules run through it: what a user of the
// console window types and sees.
#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <mutex>
#include <thread>

#include "ConsoleClient.h"
#include "TavrinTestThreads.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_DataLogger.h"

namespace {

// What the window would show.
class Window {
public:
    explicit Window(DBGC::DebugConsoleThread& thread)
        : m_io(static_cast<DBGC::LowIOQtGUI*>(thread.getDebugConsoleForQtGUI())), m_shown(std::make_shared<Shown>())
    {
        // Any thread prints until the console is gone, which is after this
        // object: what the slot touches is shared with it.
        std::shared_ptr<Shown> shown = m_shown;
        m_connection = QObject::connect(m_io, &DBGC::LowIOQtGUI::sendString, [shown](QByteArray data) {
            std::lock_guard<std::mutex> guard(shown->lock);
            shown->text.append(data.constData(), static_cast<size_t>(data.size()));
        });
    }
    ~Window() { QObject::disconnect(m_connection); }
    void type(const char* line) { m_io->onKeyInput(QByteArray(line)); }
    // Everything shown up to and including text, removed.
    std::string until(const std::string& text)
    {
        std::string out;
        const bool seen = zqtest::waitUntil([&] {
            std::lock_guard<std::mutex> guard(m_shown->lock);
            const size_t at = m_shown->text.find(text);
            if (at == std::string::npos) return false;
            out = m_shown->text.substr(0, at + text.size());
            m_shown->text.erase(0, at + text.size());
            return true;
        });
        if (!seen) {
            std::lock_guard<std::mutex> guard(m_shown->lock);
            return "<missing: " + text + "> shown: " + m_shown->text;
        }
        return out;
    }
    // Types a line and returns what it showed up to the next prompt.
    std::string command(const char* line, const char* prompt)
    {
        type(line);
        return until(std::string(prompt) + ">");
    }

private:
    struct Shown {
        std::mutex lock;
        std::string text;
    };
    DBGC::LowIOQtGUI* m_io;
    std::shared_ptr<Shown> m_shown;
    QMetaObject::Connection m_connection;
};

struct Host {
    Host() : console(), window(console)
    {
        system.children = {&console, &other};
    }
    bool start()
    {
        return console.initialize("DebugConsole", 0, 1, 20000, 20000, 100, 100,
                                  TMS::AbstractMessage::getNullDataMap()) == 0 &&
               other.init("Logger", 2) == 0 && system.startAll("System");
    }
    DBGC::DebugConsoleThread console;
    Window window;
    tavrintest::Worker other;
    tavrintest::TestSystem system;
};

int windowConsole()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Host host;
    CONSOLE_CHECK(host.start());
    Window& w = host.window;
    const std::string banner = w.until("Top>");
    CONSOLE_CHECK(banner.find("== JOLVAR --- Debug Monitor\n") != std::string::npos);
    CONSOLE_CHECK(banner.find("== [?]  Help Display\n\nTop>") != std::string::npos);

    // The module list names every row, padded to 12 columns.
    const std::string help = w.command("?\n", "Top");
    CONSOLE_CHECK(help.find("Top Command help -----------------\n") != std::string::npos);
    for (unsigned int i = 0; i < DBGC::getDebugModuleTableSize(); ++i) {
        char row[128];
        snprintf(row, sizeof(row), "%-12s%s\n", DBGC::gDebugModuleTable[i].name, DBGC::gDebugModuleTable[i].help);
        CONSOLE_CHECK(help.find(row) != std::string::npos);
    }
    CONSOLE_CHECK(help.find("Top         基本コマンド\nThread      Threadコマンド\n") != std::string::npos);

    // Threads in ascending order of name.
    CONSOLE_CHECK_EQ(std::string("thread\nThread>"), w.command("thread\n", "Thread"));
    const std::string list = w.command("tlist\n", "Thread");
    CONSOLE_CHECK(list.find("  [ ThreadName ] [TaskID] [LogSize] [ElapseCount] [Status]\n") != std::string::npos);
    const size_t debugConsole = list.find("  DebugConsole ");
    const size_t logger = list.find("  Logger ");
    const size_t system = list.find("  System ");
    CONSOLE_CHECK(debugConsole != std::string::npos && logger != std::string::npos && system != std::string::npos);
    CONSOLE_CHECK(debugConsole < logger && logger < system);
    CONSOLE_CHECK(list.find("   RUN\n", debugConsole) != std::string::npos);

    // The log ring, whole, from a start, to an end beyond the ring.
    const unsigned int lines = host.console.logger().size();
    CONSOLE_CHECK(lines >= 2);
    std::string all = w.command("tlog DebugConsole\n", "Thread");
    if (all.find("[THREAD:DebugConsole]\n00)") == std::string::npos) fprintf(stderr, "%s\n", all.c_str());
    CONSOLE_CHECK(all.find("[THREAD:DebugConsole]\n00)") != std::string::npos);
    char last[16];
    snprintf(last, sizeof(last), "\n%02u)", lines - 1);
    CONSOLE_CHECK(all.find(last) != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("tlog DebugConsole 2 1\nError: Module=Thread, ResultCode=-2147483648(0x80000000)\nThread>"),
                     w.command("tlog DebugConsole 2 1\n", "Thread"));
    std::string bounded = w.command("tlog DebugConsole 1 500\n", "Thread");
    CONSOLE_CHECK(bounded.find("00)") == std::string::npos && bounded.find("01)") != std::string::npos);
    CONSOLE_CHECK(bounded.find(last) != std::string::npos);
    CONSOLE_CHECK(w.command("tlog DebugConsole 99999999999\n", "Thread").find("Error: Module=Thread") !=
                  std::string::npos);
    CONSOLE_CHECK(w.command("tlog\n", "Thread").find("Error: Module=Thread") != std::string::npos);
    CONSOLE_CHECK(w.command("tlog Nobody\n", "Thread").find("Error: Module=Thread") != std::string::npos);

    // By task id: digits only.
    char byId[64];
    snprintf(byId, sizeof(byId), "tlog %u 0 0\n", static_cast<unsigned int>(host.other.getTaskId()));
    CONSOLE_CHECK(w.command(byId, "Thread").find("[THREAD:Logger]\n00)") != std::string::npos);
    CONSOLE_CHECK(w.command("tlogc Logger\n", "Thread").find("[THREAD:Logger] logs clear\n") != std::string::npos);
    CONSOLE_CHECK_EQ(0u, host.other.logger().size());
    CONSOLE_CHECK(w.command("tlog Logger\n", "Thread").find("Error: Module=Thread") != std::string::npos);
    CONSOLE_CHECK(w.command("tlogc Nobody\n", "Thread").find("[THREAD:] logs clear\n") != std::string::npos);
    CONSOLE_CHECK(w.command("help\n", "Thread").find("tlogc {ThreadName|TaskID}") != std::string::npos);

    // A line that ends with the window's own line feed after a CR runs once.
    CONSOLE_CHECK_EQ(std::string("..\nTop>"), w.command("..\n", "Top"));
    return 0;
}

TEST(DebugConsoleThread, WindowConsoleRunsTheModules)
{
    RUN_IN_NETWORK_NAMESPACE(windowConsole);
}

int listWhileAnotherThreadLogs()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Host host;
    CONSOLE_CHECK(host.start());
    (void)host.window.until("Top>");
    std::atomic<bool> stop{false};
    std::thread logger([&] {
        while (!stop.load()) {
            host.other.run([&] { (void)host.other.outputLog("[i] Logger::run - busy\n"); });
        }
    });
    std::string out;
    for (int i = 0; i < 20; ++i) {
        out = host.window.command("/thread tlist\n", "Top");
        if (out.find("  Logger ") == std::string::npos) break;
    }
    stop.store(true);
    logger.join();
    CONSOLE_CHECK(out.find("  Logger ") != std::string::npos);
    return 0;
}

TEST(DebugConsoleThread, ListWhileAnotherThreadLogs)
{
    RUN_IN_NETWORK_NAMESPACE(listWhileAnotherThreadLogs);
}

}  // namespace
