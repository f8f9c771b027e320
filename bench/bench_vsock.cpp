// TCP on 127.0.0.1 through the socket objects and the socket task, beside
// plain blocking sockets in the same run: 64-byte round trips and a 1 MB
// one-way transfer. "ratio" is socket objects / plain sockets.
#include "LoopbackBench.h"
#include "VCom/VComTcpClientSocket.h"
#include "VCom/VComTcpServerSocket.h"
#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Measures the same two traffic patterns first over plain sockets and then over the socket
// objects. The plain benchmarks leave their time per iteration in two globals, which the object
// benchmarks divide by, so they have to run first, as their order of registration provides.
// ObjectLink runs the server on a thread of its own, while the client is driven by the benchmark's
// thread through pump. Peer handles the callbacks of both ends, and its running byte count tells
// the benchmark when an iteration's data has arrived.
const unsigned int kMessage = 64;
const size_t kTransfer = 1u << 20;

// Zero means not measured yet, for instance when a filter leaves the plain benchmark out;
// reportRatio then reports 0.
std::atomic<double> g_plainRoundTripNs{0.0};
std::atomic<double> g_plainTransferNs{0.0};

using loopbench::ensureModule;
using loopbench::freePort;
using loopbench::PlainPair;
using loopbench::readExactly;
using loopbench::Waker;

double nsPerIteration(std::chrono::steady_clock::duration d, int64_t n)
{
    return n == 0 ? 0.0 : std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(n);
}

// ---- Baseline: plain blocking sockets, the peer on a std::thread ----------------------

void BM_PlainRoundTrip(benchmark::State& state)
{
    PlainPair pair;
    // Echoes whole messages until readExactly fails, which the shutdown after the loop brings
    // about.
    std::thread echo([&] {
        char buf[kMessage];
        while (readExactly(pair.accepted, buf, kMessage)) send(pair.accepted, buf, kMessage, MSG_NOSIGNAL);
    });
    char msg[kMessage] = {};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        send(pair.client, msg, kMessage, MSG_NOSIGNAL);
        readExactly(pair.client, msg, kMessage);
    }
    g_plainRoundTripNs = nsPerIteration(std::chrono::steady_clock::now() - start, state.iterations());
    // Has to come before join: it ends the echo thread's blocking read, without which join would
    // wait forever.
    shutdown(pair.client, SHUT_RDWR);
    echo.join();
}
BENCHMARK(BM_PlainRoundTrip)->UseRealTime();

void BM_PlainTransfer(benchmark::State& state)
{
    PlainPair pair;
    std::atomic<size_t> received{0};
    std::thread sink([&] {
        std::vector<char> buf(65536);
        for (ssize_t r; (r = recv(pair.accepted, buf.data(), buf.size(), 0)) > 0;) received += static_cast<size_t>(r);
    });
    std::vector<char> data(65536, 'x');
    size_t target = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // 1 MB in blocks of 65536 bytes makes 16 sends.
        for (size_t sent = 0; sent < kTransfer; sent += data.size()) send(pair.client, data.data(), data.size(), MSG_NOSIGNAL);
        // The target is cumulative because received is not reset between iterations. Waiting for
        // it matters since send returns once the kernel has the data, not when the peer has read
        // it.
        target += kTransfer;
        while (received.load() < target) std::this_thread::yield();
    }
    g_plainTransferNs = nsPerIteration(std::chrono::steady_clock::now() - start, state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTransfer));
    // Makes recv return 0 in the sink thread, so its loop ends and join can return.
    shutdown(pair.client, SHUT_RDWR);
    sink.join();
}
BENCHMARK(BM_PlainTransfer)->UseRealTime();

// ---- Socket objects: the server's owner runs on its own thread -------------------------

// Counts or echoes what arrives; used by both owners.
class Peer : public VCOM::IVComCallback {
public:
    Peer(VCOM::IVCom& com, bool echo) : m_com(com), m_echo(echo) {}
    unsigned int onConnected(unsigned int, signed char) override { connected = true; return 0; }
    unsigned int onConnectionFailed(unsigned int, signed char, VCOM::ConnectionError) override { return 0; }
    unsigned int onDisconnected(unsigned int, signed char) override { return 0; }
    unsigned int onAccepted(unsigned int, signed char, signed char) override { return 0; }
    unsigned int onReceived(unsigned int, signed char session) override
    {
        VCOM::IVCom* s = m_com.getSession(session);
        unsigned char buf[16384];
        unsigned int got = 0;
        // Reads on as long as data is reported, so one callback can take in more than one buffer.
        // A session that is not found skips the loop.
        while (s != nullptr && s->receive(buf, sizeof(buf), got) == VCOM::kVComMoreData) {
            received += got;
            if (m_progress != nullptr) {
                (void)m_progress->wakeup(0, m_com);
            }
            // send may take only part of the data, so off advances by the amount taken and the
            // rest is offered again. Without echo the loop body does not run.
            for (unsigned int off = 0; m_echo && off < got;) {
                unsigned int sent = 0;
                s->send(buf + off, got - off, sent);
                off += sent;
            }
        }
        return 0;
    }
    unsigned int onSent(unsigned int, signed char) override { return 0; }
    unsigned int onCommunicationFailed(unsigned int, signed char, VCOM::CommError) override { return 0; }

    // Atomic because in the transfer benchmark the server thread adds to it while the benchmark's
    // thread compares it with its target.
    std::atomic<size_t> received{0};
    std::atomic<bool> connected{false};
    // Woken on each arrival: the sender that waits for the last bytes to
    // arrive learns of them at once rather than at its next 1 ms wait.
    Waker* m_progress = nullptr;

private:
    VCOM::IVCom& m_com;
    bool m_echo;
};

class ObjectLink {
public:
    explicit ObjectLink(bool echo) : m_server(1), m_serverPeer(m_server, echo), m_clientPeer(m_client, false)
    {
        // Set before the server thread starts, so that thread sees the final pointer. When
        // echoing, the reply itself tells the client of progress.
        if (!echo) {
            m_serverPeer.m_progress = &m_clientWaker;
        }
        const uint16_t port = freePort();
        // A local captured by reference: the constructor waits until it is true, and the thread
        // does not touch it after setting it.
        std::atomic<bool> listening{false};
        m_thread = std::thread([this, port, &listening] {
            // The server is started, listened on, serviced and stopped on this one thread.
            m_server.start(1, m_serverWaker);
            m_server.listen(VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"), port);
            listening = true;
            while (!m_quit) {
                m_serverWaker.wait();
                m_server.runCallback(m_serverPeer);
            }
            m_server.stop();
        });
        while (!listening) std::this_thread::yield();
        m_client.start(2, m_clientWaker);
        const VCOM::VComSocketAddress lo(NETC_AF_INET, "127.0.0.1");
        // The connected flag is set by onConnected, which runs inside pump, so the wait below has
        // to keep pumping.
        m_client.connect(lo, lo, port);
        while (!m_clientPeer.connected) pump();
    }
    ~ObjectLink()
    {
        // The client stops first; then the server thread sees m_quit after its current wait and
        // leaves. The join has to finish before the members that thread uses are destroyed.
        m_client.stop();
        m_quit = true;
        m_thread.join();
    }
    void pump()
    {
        m_clientWaker.wait();
        m_client.runCallback(m_clientPeer);
    }
    void send(const unsigned char* data, size_t n)
    {
        // After a partial send the client's callbacks get a turn before the rest is offered.
        // Nothing is pumped once all bytes are taken.
        for (size_t off = 0; off < n;) {
            unsigned int sent = 0;
            m_client.send(data + off, static_cast<unsigned int>(n - off), sent);
            off += sent;
            if (off < n) pump();
        }
    }

    // Members are built in this order, so the sockets exist before the peers that hold references
    // to them.
    VCOM::VComTcpServerSocket m_server;
    VCOM::VComTcpClientSocket m_client;
    Waker m_serverWaker;
    Waker m_clientWaker;
    Peer m_serverPeer;
    Peer m_clientPeer;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

void reportRatio(benchmark::State& state, std::chrono::steady_clock::duration elapsed, double baselineNs)
{
    const double ns = nsPerIteration(elapsed, state.iterations());
    // For example, 30000 ns per iteration against a baseline of 20000 ns gives 1.5.
    state.counters["ratio"] = baselineNs > 0.0 ? ns / baselineNs : 0.0;
}

void BM_ObjectsRoundTrip(benchmark::State& state)
{
    ensureModule();
    // Built before the clock starts, so connecting is not part of the result.
    ObjectLink link(true);
    unsigned char msg[kMessage] = {};
    size_t expected = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        link.send(msg, kMessage);
        // Cumulative, like the peer's count, so an iteration ends when its own 64 bytes are back.
        expected += kMessage;
        while (link.m_clientPeer.received < expected) link.pump();
    }
    reportRatio(state, std::chrono::steady_clock::now() - start, g_plainRoundTripNs);
}
BENCHMARK(BM_ObjectsRoundTrip)->UseRealTime();

void BM_ObjectsTransfer(benchmark::State& state)
{
    ensureModule();
    ObjectLink link(false);
    std::vector<unsigned char> data(kTransfer, 'x');
    size_t expected = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Returns when the client socket has accepted the bytes; the wait below, on the server's
        // count, covers their arrival.
        link.send(data.data(), data.size());
        expected += kTransfer;
        while (link.m_serverPeer.received < expected) link.pump();
    }
    reportRatio(state, std::chrono::steady_clock::now() - start, g_plainTransferNs);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTransfer));
}
BENCHMARK(BM_ObjectsTransfer)->UseRealTime();

}  // namespace
