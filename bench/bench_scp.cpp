// A "get" and a "set" with their replies over 127.0.0.1 through the SCP
// server, against a plain echo of the same bytes on the same kind of
// socket ("ratio": SCP time over echo time, goal at most 3).
#include <benchmark/benchmark.h>

#include "../lib/SCPServer/ScpCore/tests/ScpFakes.h"
#include "VCom/VComTcpServerSocket.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

// The benchmark thread itself keeps calling runCallback in roundTrip, so nobody sleeps waiting for
// this call and it has nothing to do.
class Wake : public VCOM::IVComWakeupFunction {
public:
    unsigned int wakeup(unsigned short, VCOM::IVCom&) override { return 0; }
};

// Bytes back as they came, through the same socket objects.
class Echo : public VCOM::IVComCallback {
public:
    // Keeps only a reference, so the listener has to outlive this object.
    explicit Echo(VCOM::IVCom& listener) : m_listener(listener) {}
    unsigned int onConnected(unsigned int, signed char) override { return 0; }
    unsigned int onConnectionFailed(unsigned int, signed char, VCOM::ConnectionError) override { return 0; }
    unsigned int onDisconnected(unsigned int, signed char) override { return 0; }
    unsigned int onAccepted(unsigned int, signed char, signed char) override { return 0; }
    unsigned int onReceived(unsigned int, signed char id) override
    {
        VCOM::IVCom* s = m_listener.getSession(id);
        unsigned char buffer[1500];
        unsigned int got = 0;
        // One notification may stand for more than one buffer of bytes, so this reads on until
        // receive gives another result or no bytes. The null test comes first because the session
        // is looked up by id.
        while (s != nullptr && s->receive(buffer, sizeof(buffer), got) == VCOM::kVComMoreData && got > 0) {
            unsigned int sent = 0;
            (void)s->send(buffer, got, sent);
        }
        return 0;
    }
    unsigned int onSent(unsigned int, signed char) override { return 0; }
    unsigned int onCommunicationFailed(unsigned int, signed char, VCOM::CommError) override { return 0; }

private:
    VCOM::IVCom& m_listener;
};

struct Loop {
    Loop()
    {
        (void)oswrap_init();
        (void)vsock_wrappedSocketInitModule();
    }
};

// Tries ports 42000 to 42099 in turn and returns the first on which listen reports progress; 0
// means that none of them did.
uint16_t listenAnywhereFree(VCOM::VComTcpServerSocket& socket)
{
    for (uint16_t port = 42000; port < 42100; ++port) {
        if (socket.listen(VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"), port) == VCOM::kVComInProgress) {
            return port;
        }
    }
    return 0;
}

// The caller owns the returned descriptor and closes it. TCP_NODELAY sends these short requests at
// once instead of holding them back for an acknowledgement. The socket must be non-blocking
// because the same thread also runs the server: a blocking recv would keep runCallback from ever
// producing the reply.
int connectTo(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    (void)setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    return fd;
}

// One request and its whole reply line, the callback served on this thread.
bool roundTrip(int fd, VCOM::IVCom& listener, VCOM::IVComCallback& callback, const std::string& request)
{
    // A short or failed send ends the trip at once. MSG_NOSIGNAL turns a closed connection into an
    // error return instead of a SIGPIPE that would end the program.
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return false;
    char buffer[2048];
    // Polls without sleeping, so no scheduler wake-up enters the time; the bound turns a lost
    // reply into a failure instead of a hang.
    for (int spins = 0; spins < 10000000; ++spins) {
        (void)listener.runCallback(callback);
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        // Only the last byte of a chunk is tested, and later chunks overwrite earlier ones. For a
        // reply split into "x" and "\n", the second read ends the trip.
        if (n > 0 && buffer[n - 1] == '\n') return true;
    }
    return false;
}

template <typename Serve>
void measure(benchmark::State& state, Serve serve)
{
    // Constructed on the first call only, so both benchmarks share one initialisation.
    static Loop loop;
    (void)loop;
    // Declared before the listener so that it is destroyed after it.
    Wake wake;
    VCOM::VComTcpServerSocket listener(10);
    (void)listener.start(1, wake);
    const uint16_t port = listenAnywhereFree(listener);
    serve(state, listener, port);
    (void)listener.stop();
}

// The closing newline is needed even for the echo, since roundTrip recognises the end of a reply
// by it.
const std::string kGet = "get MIXER:Current/InCh/Fader/Level 3 0\n";
const std::string kSet = "set MIXER:Current/InCh/Fader/Level 3 0 -100\n";

// Seconds per iteration, that is for one get and one set together. It stays 0 when the echo
// benchmark was not run.
double g_echoSeconds = 0;

void echoRun(benchmark::State& state)
{
    measure(state, [](benchmark::State& st, VCOM::VComTcpServerSocket& listener, uint16_t port) {
        Echo echo(listener);
        // The short exchange after connecting brings the connection into use before the clock
        // starts.
        const int fd = connectTo(port);
        (void)roundTrip(fd, listener, echo, "x\n");
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : st) {
            if (!roundTrip(fd, listener, echo, kGet) || !roundTrip(fd, listener, echo, kSet)) st.SkipWithError("echo");
        }
        g_echoSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(st.iterations());
        close(fd);
    });
}

void scpRun(benchmark::State& state)
{
    measure(state, [](benchmark::State& st, VCOM::VComTcpServerSocket& listener, uint16_t port) {
        // The fakes are handed to the server by reference, so they are declared first and outlive
        // its destruction at the end.
        scptest::FakeParameters params;
        scptest::FakeMeters meters;
        scptest::FakeDevice device;
        SCP::IScpServer* server = SCP::createScpServer(JLIB::HeapId(0));
        (void)server->initialize(nullptr, listener, device, params, meters);
        const int fd = connectTo(port);
        (void)roundTrip(fd, listener, *server, "prmnum\n");
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : st) {
            if (!roundTrip(fd, listener, *server, kGet) || !roundTrip(fd, listener, *server, kSet)) st.SkipWithError("scp");
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               static_cast<double>(st.iterations());
        // With 30 microseconds here and 10 for the echo the ratio is 3. Without a baseline the
        // counter is left out.
        if (g_echoSeconds > 0) st.counters["ratio"] = seconds / g_echoSeconds;
        close(fd);
        SCP::destroyScpServer(server);
    });
}

// Registered before the SCP run, which needs the echo time.
BENCHMARK(echoRun)->Name("scp/echo_baseline")->UseRealTime();
BENCHMARK(scpRun)->Name("scp/get_and_set")->UseRealTime();

}  // namespace
