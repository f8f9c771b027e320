// A plain TCP client of a text console, and the start of a scenario that
// runs in a forked child inside a network namespace of its own: the
// console's port is fixed, and the debug print channels end for good with
// the console thread, so each scenario gets a fresh process.
#ifndef DBGC_CONFIG_TESTS_CONSOLECLIENT_H
#define DBGC_CONFIG_TESTS_CONSOLECLIENT_H

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "NetNamespace.h"
#include "TMS/ThreadRepository.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"
#include "zqtest/Wait.h"

namespace consoletest {

// Connects fd (made non-blocking) to port at to; false when refused or not
// connected within boundMs: a blocking connect could sit for minutes in the
// kernel's retries of a connection request nobody answers.
inline bool connectWithin(int fd, unsigned short port, const char* to, int boundMs)
{
    (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    (void)inet_pton(AF_INET, to, &sa.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd p = {fd, POLLOUT, 0};
    int ready = -1;
    do {
        ready = ::poll(&p, 1, boundMs);
    } while (ready < 0 && errno == EINTR);
    int error = -1;
    socklen_t length = sizeof(error);
    return ready == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// The hang guard of a client's connect.
const int kConnectBoundMs = 60000;
// A probe's: a port probe is tried again by its caller.
const int kProbeBoundMs = 5000;

// Whether something listens on port: one connection, closed at once.
inline bool listening(unsigned short port, const char* to = "127.0.0.1")
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const bool connected = fd >= 0 && connectWithin(fd, port, to, kProbeBoundMs);
    if (fd >= 0) close(fd);
    return connected;
}

class Client {
public:
    // from: the local address to connect from (none: any).
    explicit Client(unsigned short port, const char* to = "127.0.0.1", const char* from = nullptr, int receiveBuffer = 0)
        : fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        if (receiveBuffer > 0) {
            (void)setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        }
        if (from != nullptr) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            (void)inet_pton(AF_INET, from, &local.sin_addr);
            (void)bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local));
        }
        connected = connectWithin(fd, port, to, kConnectBoundMs);
    }
    ~Client() { close(fd); }
    void send(const std::string& bytes) { (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Reads what has arrived; false once the server has closed.
    bool poll()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n > 0) {
                received.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) closed = true;
            return !closed;
        }
    }
    bool has(const std::string& text)
    {
        poll();
        return received.find(text) != std::string::npos;
    }
    // A reply on the real tree (a scene recall with its backup) can take
    // many seconds on a loaded two-core machine; one that never comes still
    // fails, only later.
    bool waitFor(const std::string& text)
    {
        return zqtest::waitUntil(
            [&] {
                poll();
                return received.find(text) != std::string::npos;
            },
            60000);
    }
    bool waitClosed()
    {
        return zqtest::waitUntil([&] { return !poll(); });
    }
    // What arrived up to and including text, removed.
    std::string takeUntil(const std::string& text)
    {
        if (!waitFor(text)) return "<missing: " + text + "> got: " + received;
        const size_t end = received.find(text) + text.size();
        std::string out = received.substr(0, end);
        received.erase(0, end);
        return out;
    }

    int fd;
    bool connected = false;
    bool closed = false;
    std::string received;
};

// Brings up what the application has before its threads: the OS wrapper,
// the thread repository and the socket task.
class Process {
public:
    Process() : m_threads(new TMS::TMSystem())
    {
        ok = netns::sh({"ip link set lo up"}) && vsock_wrappedSocketInitModule() == 0;
    }
    ~Process()
    {
        vsock_wrappedSocketEndModule();
        delete m_threads;
    }
    bool ok = false;

private:
    TMS::TMSystem* m_threads;
};

}  // namespace consoletest

#define CONSOLE_CHECK(cond) NS_CHECK(cond)
#define CONSOLE_CHECK_EQ(expected, actual)                                                                   \
    do {                                                                                                     \
        const auto& e_ = (expected);                                                                         \
        const auto& a_ = (actual);                                                                           \
        if (!(e_ == a_)) {                                                                                   \
            fprintf(stderr, "%s:%d: expected [%s]\n  got [%s]\n", __FILE__, __LINE__,                        \
                    ::testing::PrintToString(e_).c_str(), ::testing::PrintToString(a_).c_str());             \
            return 1;                                                                                        \
        }                                                                                                    \
    } while (0)

#endif  // DBGC_CONFIG_TESTS_CONSOLECLIENT_H
