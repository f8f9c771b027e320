// A "set" from one SCP controller to the "set" notification arriving at a
// second one, through the console's SCP thread, the real tree and its
// dirty check, against a TCP round trip of the same bytes on the same kind
// of socket ("ratio": notification time over round-trip time, goal at most
// 10). Each set comes after the change pacing has settled, as a controller's
// single move does.
#include <benchmark/benchmark.h>

#include "ScpConsole.h"
#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"
#include "vsock/vsock.h"

#include <QCoreApplication>

#include <chrono>
#include <string>
#include <thread>

namespace {

const std::string kSet = "set MIXER:Current/InCh/Fader/Level 3 0 ";

struct Environment {
    Environment()
    {
        (void)dbgSetDbgMode(0);
        threads = new TMS::TMSystem();
        (void)vsock_wrappedSocketInitModule();
        static int argc = 1;
        static char name[] = "bench_scp_console";
        static char* argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
    }
    TMS::TMSystem* threads;
    QCoreApplication* application;
};

Environment& environment()
{
    static Environment made;
    return made;
}

double g_roundTrip = 0;

// The same bytes to a plain echo server on 127.0.0.1 and back.
void roundTripBaseline(benchmark::State& state)
{
    (void)environment();
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(sa);
    (void)bind(server, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    (void)getsockname(server, reinterpret_cast<sockaddr*>(&sa), &len);
    (void)listen(server, 1);
    std::thread echo([server] {
        const int peer = accept(server, nullptr, nullptr);
        char buffer[256];
        for (ssize_t n; (n = recv(peer, buffer, sizeof buffer, 0)) > 0;) {
            (void)send(peer, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
        }
        close(peer);
    });
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    (void)connect(client, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    double total = 0;
    int value = 0;
    for (auto _ : state) {
        const std::string bytes = kSet + std::to_string(-1000 - 10 * (value++ % 50)) + "\n";
        const auto start = std::chrono::steady_clock::now();
        (void)send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        size_t got = 0;
        char buffer[256];
        while (got < bytes.size()) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    g_roundTrip = total / static_cast<double>(state.iterations());
    close(client);
    echo.join();
    close(server);
}

void setToNotification(benchmark::State& state)
{
    (void)environment();
    scptest::ScpConsole console;
    if (!console.started) {
        state.SkipWithError("the console did not start");
        return;
    }
    auto writer = console.connect();
    auto watcher = console.connect();
    double total = 0;
    int value = 0;
    for (auto _ : state) {
        // Past the pacing timer of the previous change: not measured.
        (void)scptest::waitUntil([&] { return !console.scp.isDirtyTimerRunning(); });
        const std::string text = std::to_string(-1000 - 10 * (value++ % 50));
        const auto start = std::chrono::steady_clock::now();
        if (!writer->send(kSet + text + "\n") ||
            watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/Level 3 0 " + text).empty()) {
            state.SkipWithError("no notification");
            break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        (void)writer->lineStarting("OK set");
    }
    if (g_roundTrip > 0 && state.iterations() > 0) {
        state.counters["ratio"] = total / static_cast<double>(state.iterations()) / g_roundTrip;
    }
}

BENCHMARK(roundTripBaseline)->Name("scp_console/tcp_round_trip")->UseManualTime()->Iterations(200);
BENCHMARK(setToNotification)->Name("scp_console/set_to_notification")->UseManualTime()->Iterations(40);

}  // namespace
