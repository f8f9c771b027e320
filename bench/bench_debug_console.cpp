// Log lines written by four threads while the debug console's TCP channel
// has a client that reads nothing, against the same lines with no client,
// in alternating batches of one run ("ratio" counter, goal <= 1.5): a
// silent client must not slow the loggers down.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LoopbackBench.h"
#include "dbgc/config/dbgc_LowIOEtherServer.h"
#include "jlib/jlib_log.h"

namespace {

class Prepared : public DBGC::IDebugConsoleLowIOCallback {
public:
    unsigned int onLowIOWakeup(DBGC::IDebugConsoleLowIO&) override { return 0; }
    unsigned int onLowIOPrepared(DBGC::IDebugConsoleLowIO&) override
    {
        ++accepted;
        return 0;
    }
    unsigned int onLowIOReceived(DBGC::IDebugConsoleLowIO&) override { return 0; }
    int accepted = 0;
};

// Four threads each write lines log lines; standard output (which the
// prints also reach) goes to /dev/null meanwhile.
std::chrono::steady_clock::duration logFromFourThreads(int lines)
{
    (void)fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    (void)dup2(null, STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> loggers;
    for (int t = 0; t < 4; ++t) {
        loggers.emplace_back([lines] {
            for (int i = 0; i < lines; ++i) {
                J_DEVICELOG("[i] Bench::log - line %d of a busy thread with some text\n", i);
            }
        });
    }
    for (std::thread& logger : loggers) logger.join();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    (void)fflush(stdout);
    (void)dup2(saved, STDOUT_FILENO);
    close(saved);
    close(null);
    return elapsed;
}

void BM_SilentClientRatio(benchmark::State& state)
{
    loopbench::ensureModule();
    (void)dbgSetDbgMode(1);
    // A print channel for the whole program, started once: a listener
    // deleted is closed later by the socket task, so a channel started again
    // at once would not get its port back.
    static const uint16_t port = loopbench::freePort();
    static DBGC::LowIOEtherServer channel(port);
    static Prepared prepared;
    static const bool ready = dbgAddLowIO(channel) == 0 && channel.initialize(prepared) == 0;
    if (!ready) {
        state.SkipWithError("no channel");
        return;
    }
    const int lines = 500;
    std::chrono::steady_clock::duration alone{}, withClient{};
    for (auto _ : state) {
        alone += logFromFourThreads(lines);
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        (void)setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(client, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0) {
            close(client);
            state.SkipWithError("the channel refused the client");
            break;
        }
        const int before = prepared.accepted;
        while (prepared.accepted == before) {
            (void)channel.runCallback();
            std::this_thread::yield();
        }
        withClient += logFromFourThreads(lines);
        close(client);
        (void)channel.runCallback();
    }
    (void)dbgSetDbgMode(0);
    const double a = std::chrono::duration<double>(alone).count();
    const double c = std::chrono::duration<double>(withClient).count();
    state.counters["ratio"] = a > 0.0 ? c / a : 0.0;
    state.counters["dropped"] = static_cast<double>(channel.droppedCount());
}

BENCHMARK(BM_SilentClientRatio)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
