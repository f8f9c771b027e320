// The TCP console of the debug console thread while other threads print and
// log: many fresh starts, each with a client that connects as soon as the
// port opens and then types lines for a while. Every line is answered, and
// every print arrives whole, in order, with no stray bytes.
#include <gtest/gtest.h>

#include <stdio.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ConsoleClient.h"
#include "StartConsole.h"
#include "TavrinTestThreads.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/jlib_log.h"

namespace etherconsole {

const unsigned short kPort = 50002;
const int kPrinters = 4;  // the last one logs (head and message), the others print
const int kStarts = 25;
const int kRounds = 24;
// Print bytes on their way to the client at most: the channel never has to
// drop, so every print must arrive.
const long kInFlight = 4096;
// Only a hang guard: a loaded machine may need seconds for a turn.
const unsigned int kHangMs = 60000;
const char kPayload[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// The client's view: the console's own output with the printers' lines cut
// out (they may fall between the echoed bytes of a line), and the printers'
// lines checked as they pass.
struct Reader {
    Reader(consoletest::Client& c, std::atomic<long>& count) : client(c), received(count) {}

    void absorb()
    {
        client.poll();
        if (client.received.empty()) return;
        if (client.received.find('\0') != std::string::npos) nul = true;
        received.fetch_add(static_cast<long>(client.received.size()));
        pending += client.received;
        client.received.clear();
        for (;;) {
            const size_t at = pending.find("zq@");
            if (at == std::string::npos) {
                // A marker cut in two stays behind for the next bytes.
                size_t keep = 0;
                if (pending.size() >= 2 && pending.compare(pending.size() - 2, 2, "zq") == 0) {
                    keep = 2;
                } else if (!pending.empty() && pending.back() == 'z') {
                    keep = 1;
                }
                own += pending.substr(0, pending.size() - keep);
                pending.erase(0, pending.size() - keep);
                return;
            }
            own += pending.substr(0, at);
            pending.erase(0, at);
            const size_t end = pending.find('\n');
            if (end == std::string::npos) return;
            check(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }

    // "zq@<printer>:<sequence>:<payload>", each printer's sequence without a gap.
    void check(const std::string& line)
    {
        int printer = -1;
        long sequence = -1;
        char payload[64] = "";
        if (sscanf(line.c_str(), "zq@%d:%ld:%63s", &printer, &sequence, payload) != 3 || printer < 0 ||
            printer >= kPrinters || std::string(payload) != kPayload ||
            line != "zq@" + std::to_string(printer) + ":" + std::to_string(sequence) + ":" + kPayload ||
            sequence != next[printer]) {
            if (broken.empty()) broken = line;
            return;
        }
        ++next[printer];
    }

    size_t count(const std::string& text) const
    {
        size_t n = 0;
        for (size_t at = own.find(text); at != std::string::npos; at = own.find(text, at + text.size())) ++n;
        return n;
    }

    consoletest::Client& client;
    std::atomic<long>& received;
    std::string pending;
    std::string own;
    std::string broken;
    long next[kPrinters] = {};
    bool nul = false;
};

int answersEveryLine()
{
    // The prints go to standard output as well: not into the test's log.
    if (freopen("/dev/null", "w", stdout) == nullptr) return 1;
    (void)dbgSetDbgMode(1);
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    DBGC::DebugConsoleThread console(kPort);
    tavrintest::TestSystem system;
    CONSOLE_CHECK(consoletest::startConsole(console, system));

    std::atomic<bool> stop{false};
    std::atomic<bool> go{false};
    std::atomic<long> printed{0};
    std::atomic<long> received{0};
    std::atomic<long> lines[kPrinters] = {};
    std::vector<std::thread> printers;
    for (int p = 0; p < kPrinters; ++p) {
        printers.emplace_back([&, p] {
            while (!go.load() && !stop.load()) std::this_thread::yield();
            for (long sequence = 0; !stop.load(); ++sequence) {
                // Each printer's first line goes at once: the window's room
                // goes to whoever looks first, and a loaded machine could
                // leave one printer without a turn for long.
                while (sequence > 0 && !stop.load() && printed.load() - received.load() > kInFlight) {
                    std::this_thread::yield();
                }
                if (stop.load()) break;
                char line[96];
                const int n = snprintf(line, sizeof(line), "zq@%d:%ld:%s\n", p, sequence, kPayload);
                printed.fetch_add(n + (p == kPrinters - 1 ? 40 : 0));
                if (p == kPrinters - 1) {
                    J_DEVICELOG("%s", line);
                } else {
                    (void)dbgPrintf("%s", line);
                }
                lines[p].fetch_add(1);
            }
        });
    }
    struct Join {
        std::atomic<bool>& flag;
        std::vector<std::thread>& threads;
        ~Join()
        {
            flag.store(true);
            for (std::thread& t : threads) t.join();
        }
    } join{stop, printers};

    // The client connects as soon as the port opens.
    CONSOLE_CHECK_EQ(0u, console.startEtherConsole());
    consoletest::Client client(kPort);
    CONSOLE_CHECK(client.connected);
    Reader reader(client, received);

    auto shows = [&](const std::string& prompt, size_t times) {
        return zqtest::waitUntil([&] {
            reader.absorb();
            return reader.count(prompt) >= times;
        }, kHangMs);
    };
    // From the banner on the client is served: no print may be lost.
    if (!shows("Top>", 1)) {
        fprintf(stderr, "no prompt after the banner; the console showed:\n%s\n", reader.own.c_str());
        return 1;
    }
    go.store(true);
    for (int round = 1; round <= kRounds; ++round) {
        const bool toThread = round % 2 == 1;
        client.send(toThread ? "thread\n" : "..\n");
        if (!shows(toThread ? "Thread>" : "Top>", toThread ? (round + 1) / 2 : round / 2 + 1)) {
            fprintf(stderr, "line %d was not answered; the console showed:\n%s\n", round, reader.own.c_str());
            return 1;
        }
    }
    // Every printer has had its turn before they stop, however late a
    // loaded machine ran them.
    CONSOLE_CHECK(zqtest::waitUntil([&] {
        reader.absorb();
        for (int p = 0; p < kPrinters; ++p) {
            if (lines[p].load() == 0) return false;
        }
        return true;
    }, kHangMs));
    // What is still on its way comes in before the checks.
    stop.store(true);
    for (std::thread& t : printers) t.join();
    printers.clear();
    CONSOLE_CHECK(zqtest::waitUntil([&] {
        reader.absorb();
        for (int p = 0; p < kPrinters; ++p) {
            if (reader.next[p] != lines[p].load() && reader.broken.empty()) return false;
        }
        return true;
    }, kHangMs));
    CONSOLE_CHECK(!reader.nul);
    if (!reader.broken.empty()) {
        fprintf(stderr, "a print arrived broken or out of order: [%s]\n", reader.broken.c_str());
        return 1;
    }
    CONSOLE_CHECK_EQ(0u, console.etherIO().droppedCount());
    for (int p = 0; p < kPrinters; ++p) CONSOLE_CHECK(reader.next[p] > 0);
    // The thread's release, when it is destroyed, stops the TCP console
    // after its last pass.
    (void)system.stop(TMS::AbstractMessage::getNullDataMap());
    return 0;
}

TEST(EtherConsole, AnswersEveryLineWhileThreadsPrintOverManyFreshStarts)
{
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        RUN_IN_NETWORK_NAMESPACE(answersEveryLine);
    }
}

}  // namespace etherconsole
