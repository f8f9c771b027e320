// The diagnosis console over TCP on loopback, in the diag thread with step
// threads of the test that answer by messages: a run as the factory
// station drives it, and the refusals.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ConsoleClient.h"
#include "DiagFramework/DiagServices.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/DiagLogger.h"
#include "TavrinCore/TavrinDiagThread.h"
#include "TavrinTestThreads.h"

using consoletest::Client;
using DiagFramework::DiagAccessor;

namespace {

const unsigned short kPort = 50001;

// A step thread: answers each step request of a command with a pass and
// its own name as message, unless told to fail or to stay silent.
class StepThread : public tavrintest::Worker {
public:
    explicit StepThread(const char* name) : tavrintest::Worker(16), m_name(name) {}
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        const char* command = message.data("CommandName").toString();
        if (message.messageId() == DiagFramework::DIAG_MSG_REQUEST && command != nullptr &&
            DiagAccessor::getCommandCategory(DiagAccessor::getCommandId(command)) >= 0 && !silent) {
            (void)DiagAccessor::replyDiagResult(command, message.data("SequenceNo").toUInt32(),
                                                failing ? DiagFramework::DIAG_RESULT_FAIL : DiagFramework::DIAG_RESULT_PASS,
                                                m_name);
        }
        return tavrintest::Worker::onReceiveMessage(message);
    }
    // The command words that reached this thread with the message id.
    std::multiset<std::string> heard(unsigned int id)
    {
        std::multiset<std::string> words;
        for (const TMS::AbstractMessage& m : messages()) {
            const char* command = m.data("CommandName").toString();
            if (m.messageId() == id && command != nullptr) words.insert(command);
        }
        return words;
    }
    std::atomic<bool> failing{false};
    std::atomic<bool> silent{false};

private:
    const char* m_name;
};

int diagnosisRun()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DiagFramework::DiagServices services;
    TAVRIN::TavrinDiagThread diag(services);
    StepThread device("DeviceControl"), bridge("GUIBridge"), hui("HUI"), dsp("DSP"), slot("SlotControl"),
        recplay("RecPlay");
    tavrintest::TestSystem system;
    system.children = {&diag, &device, &bridge, &hui, &dsp, &slot, &recplay};
    CONSOLE_CHECK(diag.initialize("Diag", 0, 1, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) == 0);
    CONSOLE_CHECK(device.init("DeviceControl", 2) == 0 && bridge.init("GUIBridge", 2) == 0 && hui.init("HUI", 2) == 0 &&
                  dsp.init("DSP", 2) == 0 && slot.init("SlotControl", 2) == 0 && recplay.init("RecPlay", 2) == 0);
    CONSOLE_CHECK(system.startAll("System"));
    CONSOLE_CHECK(zqtest::waitUntil([] { return consoletest::listening(kPort); }));
    Client station(kPort);
    CONSOLE_CHECK(station.takeUntil("Diagnostics ---###\n") == "####--- ZQ4/6/8 Diagnostics ---###\n");
    auto say = [&](const std::string& line, const std::string& until) {
        station.send(line + "\n");
        return station.takeUntil(until);
    };
    auto runMode = [&] {
        JVariant mode;
        return device.getSysParam(mode, "RunMode", 0) == 0 ? mode.toUInt32() : 99u;
    };

    // Closed: a command is refused and starts nothing.
    CONSOLE_CHECK_EQ(std::string("DIAG NOT STARTED! RTC\n"), say("RTC", "\n"));
    CONSOLE_CHECK(device.drain());
    CONSOLE_CHECK(device.heard(DiagFramework::DIAG_MSG_REQUEST).empty());
    station.send("ECHO on\r\n");  // echoed from the next byte on: the LF
    CONSOLE_CHECK_EQ(std::string("\nDIAG_START\n"), say("DIAG_START", "DIAG_START\n"));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return runMode() == 2; }));
    for (StepThread* t : {&device, &bridge, &hui, &dsp, &slot, &recplay}) {
        CONSOLE_CHECK(zqtest::waitUntil([&] { return t->heard(DiagFramework::DIAG_MSG_REQUEST).count("DIAG_START") == 1; }));
    }

    CONSOLE_CHECK_EQ(std::string("RTC\nPASS: RTC DeviceControl\n\n"), say("RTC", "\n\n"));
    // Three steps: DSP, RecPlay, DSP; a failure in the second ends it.
    recplay.failing = true;
    CONSOLE_CHECK_EQ(std::string("PIC_PORT\nFAIL: PIC_PORT DSP RecPlay\n\n"), say("PIC_PORT", "\n\n"));
    // A step thread replies before it records the request.
    CONSOLE_CHECK(dsp.drain());
    CONSOLE_CHECK_EQ(1u, dsp.heard(DiagFramework::DIAG_MSG_REQUEST).count("PIC_PORT"));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return dsp.heard(DiagFramework::DIAG_MSG_RESULT).count("PIC_PORT") == 1; }));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return recplay.heard(DiagFramework::DIAG_MSG_RESULT).count("PIC_PORT") == 1; }));

    CONSOLE_CHECK_EQ(std::string("echo  on\nDIAG COMMAND ERROR! echo  on\n"), say("echo  on", "ERROR! echo  on\n"));
    const std::string longLine = "RTC" + std::string(82, ' ');
    CONSOLE_CHECK(say(longLine, "characters\n").find("DIAG LINE ERROR! longer than 79 characters\n") != std::string::npos);

    // A silent step: another command replaces it, ABORT ends it as not
    // processed, and its late reply is never recorded.
    bridge.silent = true;
    CONSOLE_CHECK_EQ(std::string("LCD\n"), say("LCD", "LCD\n"));
    CONSOLE_CHECK_EQ(std::string("RTC\nThe previous running command was aborted.\nPASS: RTC DeviceControl\n\n"),
                     say("RTC", "\n\n"));
    CONSOLE_CHECK_EQ(std::string("LCD\n"), say("LCD", "LCD\n"));
    CONSOLE_CHECK_EQ(std::string("ABORT\nFAIL: LCD \n\n"), say("ABORT", "\n\n"));
    bridge.run([] { (void)DiagAccessor::replyDiagResult("LCD", 0, DiagFramework::DIAG_RESULT_PASS, "late"); });
    CONSOLE_CHECK_EQ(std::string("PASS\n"), say("PASS", "PASS\n"));  // nothing current: nothing happens
    bridge.silent = false;

    // A command a thread asked for: its result goes once to each step
    // thread and to the requester.
    bridge.clearMessages();
    device.clearMessages();
    bridge.run([] { (void)DiagAccessor::sendDiagRequest("VER_MAIN"); });
    CONSOLE_CHECK_EQ(std::string("PASS: VER_MAIN DeviceControl GUIBridge\n\n"), station.takeUntil("\n\n"));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return device.heard(DiagFramework::DIAG_MSG_RESULT).count("VER_MAIN") == 1; }));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return bridge.heard(DiagFramework::DIAG_MSG_RESULT).count("VER_MAIN") == 1; }));

    // Terminal PASS and FAIL answer a step in place of its thread.
    device.silent = true;
    CONSOLE_CHECK_EQ(std::string("RTC\n"), say("RTC", "RTC\n"));
    CONSOLE_CHECK_EQ(std::string("fail\nFAIL: RTC \n\n"), say("fail", "\n\n"));
    device.silent = false;

    char log[4096];
    CONSOLE_CHECK(DiagAccessor::getDiagLog(log, sizeof(log)) > 1);
    CONSOLE_CHECK(std::string(log).find("PASS: VER_MAIN DeviceControl GUIBridge") != std::string::npos);
    CONSOLE_CHECK_EQ(std::string("DIAG_END\n"), say("DIAG_END", "DIAG_END\n"));
    CONSOLE_CHECK(zqtest::waitUntil([&] { return runMode() == 0; }));
    return 0;
}

TEST(DiagConsole, RunOverTcpWithStepThreads)
{
    RUN_IN_NETWORK_NAMESPACE(diagnosisRun);
}

const std::string kBanner = "####--- ZQ4/6/8 Diagnostics ---###\n";

// The reply to line from a new terminal, after its banner. The console still
// holding the last terminal closes a newcomer at once: then it tries again.
std::string sayAsNewTerminal(const std::string& line)
{
    std::string reply = "<no terminal served>";
    (void)zqtest::waitUntil([&] {
        Client terminal(kPort);
        (void)zqtest::waitUntil([&] { return !terminal.poll() || terminal.received == kBanner; });
        if (terminal.received != kBanner) return false;
        terminal.received.clear();
        terminal.send(line + "\n");
        reply = terminal.takeUntil("\n");
        return true;
    });
    return reply;
}

int halfLineThenReconnect()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DiagFramework::DiagServices services;
    TAVRIN::TavrinDiagThread diag(services);
    tavrintest::TestSystem system;
    system.children = {&diag};
    CONSOLE_CHECK(diag.initialize("Diag", 0, 1, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) == 0);
    CONSOLE_CHECK(system.startAll("System"));
    CONSOLE_CHECK(zqtest::waitUntil([] { return consoletest::listening(kPort); }));
    {
        Client left(kPort);
        CONSOLE_CHECK_EQ(kBanner, left.takeUntil(kBanner));
        // One send: the console reads the half line in the pass that answers
        // the whole one, before it can see the terminal leave.
        left.send("RTC\nDIAG_ST");
        CONSOLE_CHECK_EQ(std::string("DIAG NOT STARTED! RTC\n"), left.takeUntil("\n"));
    }
    CONSOLE_CHECK_EQ(std::string("DIAG COMMAND ERROR! XYZ\n"), sayAsNewTerminal("XYZ"));
    CONSOLE_CHECK_EQ(std::string("DIAG NOT STARTED! RTC\n"), sayAsNewTerminal("RTC"));
    return 0;
}

TEST(DiagConsole, NewTerminalStartsWithAnEmptyLine)
{
    RUN_IN_NETWORK_NAMESPACE(halfLineThenReconnect);
}

}  // namespace
