// The window channel as an output of the debug prints: a line printed by
// another thread is shown whole, before the console's line while that is
// open, whatever the console writes between its pieces.
#include <gtest/gtest.h>

#include <QByteArray>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ConsoleClient.h"
#include "ConsoleWindow.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

// Runs steps on a thread of its own, one at a time, each to its end.
class Printer {
public:
    Printer() : m_thread([this] { serve(); }) {}
    ~Printer()
    {
        run(nullptr);
        m_thread.join();
    }
    void run(std::function<void()> step)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_step = std::move(step);
        m_pending = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_pending; });
    }

private:
    void serve()
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return m_pending; });
            const std::function<void()> step = m_step;
            if (step) step();
            m_pending = false;
            m_changed.notify_all();
            if (!step) return;
        }
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::function<void()> m_step;
    bool m_pending = false;
    std::thread m_thread;
};

// Serving the channel's input: the console answers partly itself and
// partly by a print, as the modules do.
class Serving : public DBGC::IDebugConsoleLowIOCallback {
public:
    unsigned int onLowIOWakeup(DBGC::IDebugConsoleLowIO&) override { return 0; }
    unsigned int onLowIOPrepared(DBGC::IDebugConsoleLowIO&) override { return 0; }
    unsigned int onLowIOReceived(DBGC::IDebugConsoleLowIO& io) override
    {
        (void)DBGC::sendToLowIO(io, "Thread>answer ", 14);
        (void)dbgPrintf("printed\n");
        return 0;
    }
};

int printedLinesStayWhole()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DBGC::LowIOQtGUI io;
    CONSOLE_CHECK_EQ(0, dbgAddLowIO(io));
    Serving serving;
    CONSOLE_CHECK_EQ(0u, io.initialize(serving));
    std::string shown;
    std::vector<bool> placed;  // beforeOpenLine of each output
    (void)QObject::connect(&io, &DBGC::LowIOQtGUI::sendString, [&](QByteArray data, bool beforeOpenLine) {
        consoletest::Window::show(shown, data, beforeOpenLine);
        placed.push_back(beforeOpenLine);
    });
    auto console = [&](const char* text) { (void)DBGC::sendToLowIO(io, text, static_cast<unsigned int>(strlen(text))); };
    Printer other;

    // A log line's source and text are two prints; the console's echo
    // comes between them.
    console("Top>");
    other.run([] { (void)dbgPrintf("%-23s\t[%5d]:\t", "Worker.cpp", 12); });
    console("thr");
    CONSOLE_CHECK_EQ(std::string("Top>thr"), shown);
    other.run([] { (void)dbgPrintf("[i] one\n"); });
    CONSOLE_CHECK_EQ(std::string("Worker.cpp             \t[   12]:\t[i] one\nTop>thr"), shown);
    CONSOLE_CHECK(placed.back());
    console("ead\n");
    // With the console's line ended a print goes at the end.
    other.run([] { (void)dbgPrintf("[i] two\n[i] three\n"); });
    CONSOLE_CHECK(!placed.back());
    CONSOLE_CHECK_EQ(std::string("Worker.cpp             \t[   12]:\t[i] one\nTop>thread\n[i] two\n[i] three\n"), shown);

    // What is printed while the console serves its input is its answer, in
    // its place; a print of the same thread outside is another's line.
    shown.clear();
    CONSOLE_CHECK_EQ(0u, io.runCallback());
    CONSOLE_CHECK_EQ(std::string("Thread>answer printed\n"), shown);
    console("Thread>");
    (void)dbgPrintf("[i] later\n");
    CONSOLE_CHECK_EQ(std::string("Thread>answer printed\n[i] later\nThread>"), shown);

    // An unfinished print waits for its end, and is not lost at the close.
    other.run([] { (void)dbgPrintf("half"); });
    console("tlist");
    other.run([] { (void)dbgPrintf(" and half\nstarted"); });
    CONSOLE_CHECK_EQ(std::string("Thread>answer printed\n[i] later\nhalf and half\nThread>tlist"), shown);
    CONSOLE_CHECK_EQ(0u, io.finalize());
    CONSOLE_CHECK_EQ(std::string("Thread>answer printed\n[i] later\nhalf and half\nstarted\nThread>tlist"), shown);
    return 0;
}

TEST(WindowChannel, PrintedLinesStayWholeAndGoBeforeTheOpenLine)
{
    RUN_IN_NETWORK_NAMESPACE(printedLinesStayWhole);
}

}  // namespace
