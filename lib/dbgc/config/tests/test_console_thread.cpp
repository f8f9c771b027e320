// The debug console thread with its window channel under a system thread,
// and the top and thread modules run through it: what a user of the
// console window types and sees.
#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <mutex>
#include <regex>
#include <vector>
#include <thread>

#include "ConsoleClient.h"
#include "ConsoleWindow.h"
#include "TavrinTestThreads.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_DataLogger.h"

namespace {

// The console thread under a system thread, with a worker "Logger" and
// recording workers under the given names.
struct Host {
    explicit Host(std::vector<const char*> names = {}) : console(), window(console), m_names(names)
    {
        system.children = {&console, &other};
        for (size_t i = 0; i < m_names.size(); ++i) {
            recorders.emplace_back(new tavrintest::Worker(8));
            system.children.push_back(recorders.back().get());
        }
    }
    bool start()
    {
        bool ok = console.initialize("DebugConsole", 0, 1, 20000, 20000, 100, 100,
                                     TMS::AbstractMessage::getNullDataMap()) == 0 &&
                  other.init("Logger", 2) == 0;
        for (size_t i = 0; ok && i < m_names.size(); ++i) {
            ok = recorders[i]->init(m_names[i], 2) == 0;
        }
        return ok && system.startAll("System");
    }
    DBGC::DebugConsoleThread console;
    consoletest::Window window;
    tavrintest::Worker other;
    std::vector<std::unique_ptr<tavrintest::Worker>> recorders;
    tavrintest::TestSystem system;

private:
    std::vector<const char*> m_names;
};

std::string text(const TMS::AbstractMessage& message, const char* key)
{
    const JVariant& value = message.data(key);
    if (!value.isValid()) return "<none>";
    const char* t = value.toString();
    return t != nullptr ? t : "";
}

int windowConsole()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Host host;
    CONSOLE_CHECK(host.start());
    consoletest::Window& w = host.window;
    const std::string banner = consoletest::Window::withoutLogLines(w.until("Top>"));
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

int forwardingModules()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    {
        // No "DSP" or "HUI" thread: accepted and dropped, nothing printed.
        Host alone;
        CONSOLE_CHECK(alone.start());
        (void)alone.window.until("Top>");
        CONSOLE_CHECK_EQ(std::string("/dsp mtrig\nTop>"), alone.window.command("/dsp mtrig\n", "Top"));
        CONSOLE_CHECK_EQ(std::string("/hui START\nTop>"), alone.window.command("/hui START\n", "Top"));
    }
    Host host({"DSP", "HUI", "DeviceControl"});
    CONSOLE_CHECK(host.start());
    consoletest::Window& w = host.window;
    (void)w.until("Top>");
    tavrintest::Worker& dsp = *host.recorders[0];
    tavrintest::Worker& hui = *host.recorders[1];
    tavrintest::Worker& device = *host.recorders[2];

    CONSOLE_CHECK_EQ(std::string("/dsp mtrig\nTop>"), w.command("/dsp mtrig\n", "Top"));
    CONSOLE_CHECK_EQ(std::string("/dsp x a b\nTop>"), w.command("/dsp x a b\n", "Top"));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return dsp.messages().size() == 2; }));
    std::vector<TMS::AbstractMessage> got = dsp.messages();
    CONSOLE_CHECK_EQ(0x68838000u, got[0].messageId());
    CONSOLE_CHECK_EQ(std::string("mtrig"), text(got[0], "CommandName"));
    CONSOLE_CHECK_EQ(std::string("<none>"), text(got[0], "Parameter1"));
    CONSOLE_CHECK_EQ(std::string("a"), text(got[1], "Parameter1"));
    CONSOLE_CHECK_EQ(std::string("b"), text(got[1], "Parameter2"));
    CONSOLE_CHECK_EQ(std::string("<none>"), text(got[1], "Parameter3"));

    CONSOLE_CHECK_EQ(std::string("/hui START\nTop>"), w.command("/hui START\n", "Top"));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return hui.messages().size() == 1; }));
    got = hui.messages();
    CONSOLE_CHECK_EQ(0x20000000u, got[0].messageId());
    CONSOLE_CHECK_EQ(std::string("START"), text(got[0], "CommandName"));
    for (const char* key : {"Parameter1", "Parameter2", "Parameter3"}) {
        CONSOLE_CHECK_EQ(std::string(""), text(got[0], key));
    }

    CONSOLE_CHECK(w.command("/initialize init\n", "Top").find("Error: Module=initialize") != std::string::npos);
    CONSOLE_CHECK(w.command("/initialize backup\n", "Top").find("Error: Module=initialize") != std::string::npos);
    CONSOLE_CHECK(w.command("/initialize INIT ALL now\n", "Top").find("Error") == std::string::npos);
    CONSOLE_CHECK(w.command("/initialize backup system\n", "Top").find("Error") == std::string::npos);
    CONSOLE_CHECK(zqtest::waitUntil([&] { return device.messages().size() == 2; }));
    got = device.messages();
    CONSOLE_CHECK_EQ(std::string("Initialize"), text(got[0], "CommandName"));
    CONSOLE_CHECK_EQ(std::string("All"), text(got[0], "Target"));
    CONSOLE_CHECK_EQ(std::string("Backup"), text(got[1], "CommandName"));
    CONSOLE_CHECK_EQ(std::string("System"), text(got[1], "Target"));

    // The same help for each help word; "hui" without words is refused with its own line.
    for (const char* module : {"dsp", "hui", "initialize", "scene", "sync"}) {
        std::string first;
        for (const char* word : {"help", "HELP", "?"}) {
            const std::string line = std::string("/") + module + " " + word + "\n";
            std::string shown = w.command(line.c_str(), "Top");
            shown.erase(0, line.size());
            CONSOLE_CHECK(shown.size() > 10);
            if (first.empty()) first = shown;
            CONSOLE_CHECK_EQ(first, shown);
        }
    }
    CONSOLE_CHECK_EQ(std::string("/hui\nInvalid Parameter\nError: Module=hui, ResultCode=-2147483648(0x80000000)\nTop>"),
                     w.command("/hui\n", "Top"));
    return 0;
}

TEST(DebugConsoleThread, ForwardingModules)
{
    RUN_IN_NETWORK_NAMESPACE(forwardingModules);
}

TEST(DebugConsoleThread, ListWhileAnotherThreadLogs)
{
    RUN_IN_NETWORK_NAMESPACE(listWhileAnotherThreadLogs);
}

}  // namespace
