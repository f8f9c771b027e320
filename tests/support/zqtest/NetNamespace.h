// Network namespaces a test makes for itself (or finds, such as a peer's),
// held by a descriptor, and what the link tests do in them: commands and
// sockets made inside one, a TCP listener that tells whom it accepted, the
// kernel's TCP sockets to an address, and addresses at which a connect stays
// unanswered until they come up. Sockets belong to the namespace of the
// thread that creates them, so work for a namespace runs on a thread of its
// own there; nothing reaches the namespace the test program runs in.
#ifndef ZQTEST_NETNAMESPACE_H
#define ZQTEST_NETNAMESPACE_H

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace zqtest {

class NetNamespace {
public:
    // A new namespace with its loopback up; not valid where namespaces or
    // iproute2's ip are not to be had.
    NetNamespace()
    {
        if (std::system("ip -V >/dev/null 2>&1") != 0) {
            return;
        }
        std::thread([this] {
            if (unshare(CLONE_NEWNET) == 0) {
                m_Fd = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
            }
        }).join();
        if (valid() && !sh({"ip link set lo up"})) {
            close(m_Fd);
            m_Fd = -1;
        }
    }
    // The namespace at path, e.g. "/proc/PID/ns/net" of a peer.
    explicit NetNamespace(const std::string& path) : m_Fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~NetNamespace()
    {
        if (m_Fd >= 0) {
            close(m_Fd);
        }
    }
    NetNamespace(const NetNamespace&) = delete;
    NetNamespace& operator=(const NetNamespace&) = delete;

    bool valid() const { return m_Fd >= 0; }
    // Its name for ip's "netns".
    std::string path() const { return "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(m_Fd); }

    // Runs work on a thread inside and waits for it; false when it could not enter.
    bool run(const std::function<void()>& work) const
    {
        bool entered = false;
        std::thread([&] {
            if (valid() && setns(m_Fd, CLONE_NEWNET) == 0) {
                entered = true;
                work();
            }
        }).join();
        return entered;
    }

    // Each command with the shell inside; false at the first that fails.
    bool sh(std::initializer_list<std::string> commands) const
    {
        bool ok = true;
        const bool entered = run([&] {
            for (const std::string& command : commands) {
                if (ok && std::system(command.c_str()) != 0) {
                    std::fprintf(stderr, "in the namespace, failed: %s\n", command.c_str());
                    ok = false;
                }
            }
        });
        return entered && ok;
    }

private:
    int m_Fd = -1;
};

inline sockaddr_in endpoint(const char* address, unsigned short port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    (void)inet_pton(AF_INET, address, &sa.sin_addr);
    return sa;
}

// Two namespaces of the test's own joined by a veth pair: "zqn0" at
// kNear on the near side, "zqn1" at kFar on the far side, 10.79.0.0/24.
struct VethPair {
    static constexpr const char* kNear = "10.79.0.1";
    static constexpr const char* kFar = "10.79.0.2";

    VethPair()
    {
        up = nearSide.valid() && farSide.valid() &&
             nearSide.sh({"ip link add zqn0 type veth peer name zqn1 netns " + farSide.path(),
                          "ip addr add 10.79.0.1/24 dev zqn0", "ip link set zqn0 up"}) &&
             farSide.sh({"ip addr add 10.79.0.2/24 dev zqn1", "ip link set zqn1 up"});
    }

    NetNamespace nearSide;
    NetNamespace farSide;
    bool up = false;
};

// A TCP listener made inside a namespace. It binds freely: its address need
// not be there yet, and is served from the moment it comes up.
class TcpListener {
public:
    TcpListener(const NetNamespace& where, const char* address, unsigned short port)
    {
        (void)where.run([&] {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int on = 1;
            const sockaddr_in sa = endpoint(address, port);
            if (fd >= 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) == 0 &&
                setsockopt(fd, IPPROTO_IP, IP_FREEBIND, &on, sizeof(on)) == 0 &&
                bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0 && ::listen(fd, 8) == 0) {
                m_Fd = fd;
            } else if (fd >= 0) {
                close(fd);
            }
        });
    }
    ~TcpListener()
    {
        for (const int fd : m_Taken) {
            close(fd);
        }
        if (m_Fd >= 0) {
            close(m_Fd);
        }
    }
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    bool listening() const { return m_Fd >= 0; }
    // Takes the next connection, waiting up to boundMs for it, and keeps it
    // open while the listener lives: its peer's port, or -1 when none came.
    int take(int boundMs = 60000)
    {
        pollfd p = {m_Fd, POLLIN, 0};
        if (m_Fd < 0 || ::poll(&p, 1, boundMs) != 1) {
            return -1;
        }
        sockaddr_in peer{};
        socklen_t length = sizeof(peer);
        const int fd = ::accept4(m_Fd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        m_Taken.push_back(fd);
        return ntohs(peer.sin_port);
    }

private:
    int m_Fd = -1;
    std::vector<int> m_Taken;
};

// A plain connection from the calling thread's namespace, made within
// boundMs: its descriptor (-1 when none), and its own port.
inline int connectWithin(const char* address, unsigned short port, unsigned short& localPort, int boundMs = 60000)
{
    localPort = 0;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in sa = endpoint(address, port);
    if (fd < 0) {
        return -1;
    }
    pollfd p = {fd, POLLOUT, 0};
    int error = -1;
    socklen_t length = sizeof(error);
    const bool made = ::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0 ||
                      (errno == EINPROGRESS && ::poll(&p, 1, boundMs) == 1 &&
                       getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0);
    sockaddr_in own{};
    length = sizeof(own);
    if (!made || getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) != 0) {
        close(fd);
        return -1;
    }
    localPort = ntohs(own.sin_port);
    return fd;
}

// The kernel's TCP sockets in the calling thread's namespace whose peer is
// address:port, in any state: an attempt still being made is one of them.
inline unsigned int tcpSocketsTo(const char* address, unsigned short port)
{
    const sockaddr_in wanted = endpoint(address, port);
    std::ifstream table("/proc/thread-self/net/tcp");
    std::string line;
    std::getline(table, line);  // the heading
    unsigned int found = 0;
    while (std::getline(table, line)) {
        unsigned int slot = 0, local = 0, localPort = 0, remote = 0, remotePort = 0;
        if (std::sscanf(line.c_str(), " %u: %8X:%4X %8X:%4X", &slot, &local, &localPort, &remote, &remotePort) == 5 &&
            remote == wanted.sin_addr.s_addr && remotePort == port) {
            ++found;
        }
    }
    return found;
}

// Addresses on the subnet of a veth pair at which a connect from the near
// side stays unanswered, and their coming up: at `dropped` a host sits
// behind a filter that drops the attempt (its frames carry a hardware
// address nobody has); any other free address of the subnet has no host.
// The kernel keeps such an attempt pending, a dropped one for about two
// minutes of retries, one to no host until its address resolution gives up
// (three seconds by default, made ten minutes here): a test's attempt is
// still pending when it gives up, whatever the load.
class UnansweredAddresses {
public:
    UnansweredAddresses(const NetNamespace& nearSide, const std::string& nearDevice, const NetNamespace& farSide,
                        const std::string& farDevice, const std::string& dropped)
        : m_Near(nearSide), m_NearDevice(nearDevice), m_Far(farSide), m_FarDevice(farDevice), m_Dropped(dropped)
    {
        made = m_Far.sh({"ip addr add " + dropped + "/24 dev " + farDevice}) &&
               m_Near.sh({"ip neigh replace " + dropped + " lladdr 02:00:00:00:00:01 dev " + nearDevice +
                              " nud permanent",
                          "ip ntable change name arp_cache dev " + nearDevice + " mcast_probes 600"});
    }

    // The address comes up: the filter goes, or the host is there.
    bool comeUp(const std::string& address)
    {
        return address == m_Dropped ? m_Near.sh({"ip neigh del " + address + " dev " + m_NearDevice})
                                    : m_Far.sh({"ip addr add " + address + "/24 dev " + m_FarDevice});
    }

    bool made = false;

private:
    const NetNamespace& m_Near;
    std::string m_NearDevice;
    const NetNamespace& m_Far;
    std::string m_FarDevice;
    std::string m_Dropped;
};

// Brings address up and connects to it from the calling thread's
// namespace: true when the listener there takes that connection and no
// other (what an attempt given up before might have made).
inline bool comesUpForNewConnectionsOnly(UnansweredAddresses& unanswered, TcpListener& listener, const char* address,
                                         unsigned short port)
{
    unsigned short probePort = 0;
    const int probe = unanswered.comeUp(address) ? connectWithin(address, port, probePort) : -1;
    const int first = probe >= 0 ? listener.take() : -1;
    const bool only = first == probePort && listener.take(0) < 0;
    if (probe >= 0) {
        close(probe);
    }
    if (!only) {
        std::fprintf(stderr, "%s:%u: probe %d from port %u, taken first from port %d\n", address, port, probe,
                     probePort, first);
    }
    return only;
}

struct UnansweredCase {
    const char* what;
    const char* address;
};

// A veth pair for one unanswered case on it: the address, with a listener
// at it and one at the far end's own address.
struct UnansweredPair {
    static constexpr const char* kDropped = "10.79.0.3";

    UnansweredPair(const char* address, unsigned short port)
        : unanswered(net.nearSide, "zqn0", net.farSide, "zqn1", kDropped),
          old(net.farSide, address, port),
          live(net.farSide, VethPair::kFar, port)
    {
    }
    bool ready() const { return net.up && unanswered.made && old.listening() && live.listening(); }

    VethPair net;
    UnansweredAddresses unanswered;
    TcpListener old;
    TcpListener live;
};

inline const UnansweredCase kUnansweredOnThePair[] = {{"an attempt dropped by a filter", UnansweredPair::kDropped},
                                                      {"no host", "10.79.0.4"}};

// Runs body for each unanswered case, each on a veth pair of its own and on
// a thread on its near side. False where namespaces or ip are not to be had
// (the caller skips); a pair that cannot be set up fails the test.
inline bool onEachUnansweredPair(unsigned short port,
                                 const std::function<void(const UnansweredCase&, UnansweredPair&)>& body)
{
    for (const UnansweredCase& c : kUnansweredOnThePair) {
        SCOPED_TRACE(c.what);
        UnansweredPair pair(c.address, port);
        if (!pair.net.up) {
            return false;
        }
        EXPECT_TRUE(pair.ready() && pair.net.nearSide.run([&] { body(c, pair); }));
    }
    return true;
}

}  // namespace zqtest

#endif  // ZQTEST_NETNAMESPACE_H
