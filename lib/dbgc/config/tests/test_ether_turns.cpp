// The TCP console of the debug console thread, which holds one client, met
// by port probes and clients in quick turns: a client that connects just
// after a probe closed, or while the last session is ending, is greeted;
// no connection is left waiting for good.
#include <gtest/gtest.h>

#include <stdio.h>

#include <memory>
#include <string>

#include "ConsoleClient.h"
#include "StartConsole.h"
#include "TavrinTestThreads.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"

namespace etherturns {

const unsigned short kPort = 50002;
const int kRounds = 40;
const int kProbes = 1;

int everyClientIsGreeted()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DBGC::DebugConsoleThread console(kPort);
    tavrintest::TestSystem system;
    CONSOLE_CHECK(consoletest::startEtherConsole(console, system));

    for (int round = 0; round < kRounds; ++round) {
        // Probes as the tests make them, then a user at once.
        for (int probe = 0; probe < kProbes; ++probe) {
            if (!consoletest::listening(kPort)) {
                fprintf(stderr, "round %d: probe %d was not accepted\n", round, probe);
                return 1;
            }
        }
        std::unique_ptr<consoletest::Client> user(new consoletest::Client(kPort));
        CONSOLE_CHECK(user->connected);
        if (!user->waitFor("Top>")) {
            fprintf(stderr, "round %d: no greeting after a probe; got [%s]\n", round, user->received.c_str());
            return 1;
        }
        // The user leaves and the next connects while that session ends.
        user.reset();
        user.reset(new consoletest::Client(kPort));
        CONSOLE_CHECK(user->connected);
        if (!user->waitFor("Top>")) {
            fprintf(stderr, "round %d: no greeting after a session ended; got [%s]\n", round,
                    user->received.c_str());
            return 1;
        }
    }
    (void)system.stop(TMS::AbstractMessage::getNullDataMap());
    return 0;
}

TEST(EtherConsoleTurns, EveryClientAfterAProbeOrAnEndingSessionIsGreeted)
{
    RUN_IN_NETWORK_NAMESPACE(everyClientIsGreeted);
}

// A client leaves in the middle of a line: the next one's line is its own.
int halfLineThenReconnect()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DBGC::DebugConsoleThread console(kPort);
    tavrintest::TestSystem system;
    CONSOLE_CHECK(consoletest::startEtherConsole(console, system));
    {
        consoletest::Client left(kPort);
        CONSOLE_CHECK(left.waitFor("Top>"));
        left.send("Thr");
        CONSOLE_CHECK(left.waitFor("Top>Thr"));  // echoed: read by the console
    }
    // The echo, then the prompt of the module the line left current; a
    // whole line still runs as it did.
    const struct {
        const char* line;
        const char* answer;
    } turns[] = {{"ead\n", "ead\nTop>"}, {"thread\n", "thread\nThread>"}};
    for (const auto& turn : turns) {
        consoletest::Client next(kPort);
        CONSOLE_CHECK(next.waitFor("Top>"));
        next.received.clear();
        next.send(turn.line);
        CONSOLE_CHECK(next.waitFor(">"));
        CONSOLE_CHECK_EQ(std::string(turn.answer), next.received);
    }
    (void)system.stop(TMS::AbstractMessage::getNullDataMap());
    return 0;
}

TEST(EtherConsoleTurns, ANewClientStartsWithAnEmptyLine)
{
    RUN_IN_NETWORK_NAMESPACE(halfLineThenReconnect);
}

}  // namespace etherturns
