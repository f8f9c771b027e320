// The process-wide engine on the loopback: a responder on 127.0.0.1 answers
// requests that plain sockets on other loopback addresses send it.
#include <gtest/gtest.h>

#include "JMDP/tests/NetTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string.h>
#include <thread>
#include <vector>

#include "JSDP/jsdp_api.h"
#include "JSDP/jsdp_objects.h"
#include "JSDP/jsdp_packet.h"

#include "zqtest/SteppedClock.h"

namespace test_engine {

using namespace JSDP;
using zqtest::freePort;
using zqtest::v4;
using zqtest::waitFor;

namespace {

const unsigned char kMac[6] = {2, 0, 0, 0, 0, 1};
const char* const kService = "_jvqx-zq";

// The responder of kService on 127.0.0.1.
_T_JSDP_NETWORK_SETUP_PROPERTY responderOn(unsigned short port)
{
    _T_JSDP_NETWORK_SETUP_PROPERTY p = {};
    p.role = JSDP_ROLE_RESPONDER;
    memcpy(p.macAddress, kMac, 6);
    p.address = v4(127, 0, 0, 1);
    p.netmask = v4(255, 0, 0, 0);
    p.port = port;
    p.nameLength = static_cast<uint8_t>(strlen(kService));
    p.name = reinterpret_cast<const uint8_t*>(kService);
    return p;
}

// A peer on 127.0.0.<host> that sends discovery packets and reads answers.
class Peer {
public:
    explicit Peer(unsigned char host) : m_host(host)
    {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(0x7F000000u | host);
        bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    }
    ~Peer() { close(m_fd); }

    void send(unsigned short port, const char* name, unsigned char flags = 0x00, char tag = 'c')
    {
        unsigned char buffer[kPacketBufferSize];
        unsigned int size = 0;
        const char ext[] = {1, 'a', 1, 'b', 1, tag};
        buildPacket(buffer, sizeof buffer, flags, v4(127, 0, 0, m_host), kMac,
                    reinterpret_cast<const unsigned char*>(name), static_cast<unsigned char>(strlen(name)),
                    reinterpret_cast<const unsigned char*>(ext), 6, size);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sendto(m_fd, buffer, size, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    // Waits up to ms for one datagram and decodes it into record.
    bool receive(int ms, _JSDP_HOST_INFO* record = nullptr)
    {
        pollfd p = {m_fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) {
            return false;
        }
        unsigned char buffer[2048];
        const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
        if (got > 0 && record != nullptr) {
            parsePacket(buffer, static_cast<unsigned int>(got), *record);
        }
        return got > 0;
    }

    // Datagrams already waiting, read away.
    int pending()
    {
        int n = 0;
        unsigned char buffer[2048];
        while (recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
            ++n;
        }
        return n;
    }

private:
    int m_fd;
    unsigned char m_host;
};

struct Notice {
    unsigned char host;
    unsigned char enabled;
    char tag;  // the last byte of the request's extension
};
std::mutex g_mutex;
std::vector<Notice> g_notices;

uint32_t recordNotice(const _JSDP_HOST_INFO* info, uint8_t enabled)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const char tag = info->extLength > 0 ? static_cast<char>(info->ext[info->extLength - 1]) : 0;
    g_notices.push_back({info->comAddress.addr[3], enabled, tag});
    return 0;
}

size_t noticeCount(unsigned char enabled)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    size_t n = 0;
    for (const Notice& x : g_notices) {
        n += x.enabled == enabled ? 1 : 0;
    }
    return n;
}

std::string g_listing;

int collect(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_listing += line;
    return n;
}

// Whether a UDP socket is bound to port on the loopback's 127.0.0.1 or on
// every address (this network namespace's table).
bool udpPortBound(unsigned short port)
{
    std::ifstream table("/proc/net/udp");
    std::string line;
    char wanted[2][16];
    snprintf(wanted[0], sizeof wanted[0], "0100007F:%04X", port);
    snprintf(wanted[1], sizeof wanted[1], "00000000:%04X", port);
    while (std::getline(table, line)) {
        const size_t at = line.find(':');
        if (at == std::string::npos || line.size() < at + 2 + 13) {
            continue;
        }
        const std::string local = line.substr(at + 2, 13);
        if (local == wanted[0] || local == wanted[1]) {
            return true;
        }
    }
    return false;
}

// Notices about the host at 127.0.0.<host> with the given state.
size_t noticesOf(unsigned char host, unsigned char enabled)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    size_t n = 0;
    for (const Notice& x : g_notices) {
        n += x.host == host && x.enabled == enabled ? 1 : 0;
    }
    return n;
}

bool toldOf(unsigned char host, char tag)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const Notice& x : g_notices) {
        if (x.host == host && x.enabled == 1 && x.tag == tag) {
            return true;
        }
    }
    return false;
}

uint32_t hostCount()
{
    uint32_t n = 0;
    jsdp_getNumOfHost(&n);
    return n;
}

// Run once on the test thread before it next takes the engine's callback lock.
std::function<void()> g_beforeCallbackLock;

// Leaves the process-wide engine as a test found it, also when the test
// stops at a failed assertion: its service cleared and every start undone,
// so that the next test, or the next round of a repeat, starts afresh.
struct EngineLeftStopped {
    int id = -1;
    ~EngineLeftStopped()
    {
        g_beforeCallbackLock = nullptr;
        if (id >= 0) {
            (void)jsdp2_clear(id);
        }
        while (jsdp_cleanup() == JSDP_R_INUSE) {
        }
    }
};

}  // namespace

TEST(JsdpEngine, ResponderEntersAndAgesListeners)
{
    EngineLeftStopped engine;  // outlives the stepped clock: the task's end is waited for on the real one
    // The hosts' ageing reads the OS wrapper's clock: the test steps it.
    zqtest::SteppedClock clock;
    // What an earlier run was told and listed is not this run's.
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_notices.clear();
    }
    g_listing.clear();
    EXPECT_EQ(JSDP_E_ALREADY, jsdp_cleanup());
    ASSERT_EQ(0u, jsdp_startup());
    EXPECT_EQ(JSDP_E_ALREADY, jsdp_startup());
    EXPECT_EQ(JSDP_R_INUSE, jsdp_cleanup());  // the task keeps running
    ASSERT_EQ(0u, jsdp_subscribe(recordNotice));
    EXPECT_EQ(JSDP_E_ALREADY, jsdp_subscribe(recordNotice));
    EXPECT_EQ(JSDP_E_PARAM, jsdp_subscribe(nullptr));
    uint32_t count = 7;
    EXPECT_EQ(JSDP_E_PARAM, jsdp_getNumOfHost(nullptr));
    _JSDP_HOST_INFO info;
    EXPECT_EQ(JSDP_E_PARAM, jsdp_getHostInfo(65536, &info));

    const unsigned short port = freePort();
    const char* name = kService;
    const _T_JSDP_NETWORK_SETUP_PROPERTY p = responderOn(port);
    int& id = engine.id;
    // The task attaches itself shortly after the start.
    ASSERT_TRUE(waitFor([&] { return jsdp2_setup(&id, &p) != JSDP_E_MODE; }));
    ASSERT_EQ(0, id);
    EXPECT_EQ(0u, jsdp_getNumOfHost(&count));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(JSDP_E_PARAM, jsdp_getHostInfo(0, &info));
    EXPECT_EQ(0u, jsdp2_changeStatus(id, 1));
    EXPECT_EQ(1u, jsdp2_getStatus(id));

    // A listener's request: entered, told, answered with the current status.
    // The engine opens its socket at an interval step: the request goes
    // once the socket is bound, and waits in it until the task reads it,
    // however early it came.
    ASSERT_TRUE(waitFor([port] { return udpPortBound(port); }));
    Peer listener(2);
    _JSDP_HOST_INFO answer;
    listener.send(port, name);
    ASSERT_TRUE(listener.receive(20000, &answer));
    EXPECT_EQ(JSDP_ROLE_RESPONDER, answer.role);
    EXPECT_EQ(1, answer.status);
    EXPECT_EQ(8, answer.nameLength);
    // Under load the host count has been seen to trail the notice.
    ASSERT_TRUE(waitFor([] { return noticeCount(1) == 1; }));
    ASSERT_TRUE(waitFor([] { return hostCount() == 1; }));
    ASSERT_EQ(0u, jsdp_getHostInfo(0, &info));
    EXPECT_EQ(JSDP_ROLE_LISTENER, info.role);
    EXPECT_TRUE(addrEqual(v4(127, 0, 0, 2), info.comAddress));
    EXPECT_TRUE(addrEqual(v4(127, 0, 0, 1), info.localAddress));

    // Ignored: another name, a response, our own address. None is answered or
    // entered. The engine reads and answers in order: once a later request
    // of a new host is answered, answers to them would have come before.
    std::vector<std::unique_ptr<Peer>> crowd;
    for (unsigned char h = 10; h < 42; ++h) {
        crowd.emplace_back(new Peer(h));
    }
    Peer other(3);
    other.send(port, "_jvqx");
    other.send(port, name, 0x80);
    Peer self(1);
    self.send(port, name);
    crowd[0]->send(port, name);
    ASSERT_TRUE(crowd[0]->receive(20000));
    EXPECT_EQ(0, other.pending());
    EXPECT_EQ(0, self.pending());
    ASSERT_TRUE(waitFor([] { return hostCount() == 2; }));

    // An identical request only refreshes the host: answered, not told again.
    // A host has one answer on the way at a time; the listener's first has
    // gone, since answers go in order and the new host's came after it.
    listener.send(port, name);
    EXPECT_TRUE(listener.receive(20000));

    // The table holds 32 hosts; the 33rd is neither entered nor answered.
    for (size_t i = 1; i < crowd.size(); ++i) {
        crowd[i]->send(port, name);
        if (i + 1 < crowd.size()) {
            EXPECT_TRUE(crowd[i]->receive(20000)) << i;
        }
    }
    // A changed request of the listener is told again: once it is, the 33rd
    // request before it was read, and an answer to it sent.
    listener.send(port, name, 0x00, 'd');
    ASSERT_TRUE(waitFor([] { return toldOf(2, 'd'); }));
    EXPECT_EQ(0, crowd.back()->pending());
    EXPECT_EQ(32u, hostCount());
    // Each host was told once on entry, the listener's identical request not.
    EXPECT_EQ(2u, noticesOf(2, 1));
    EXPECT_EQ(33u, noticeCount(1));
    EXPECT_EQ(0u, jsdp_debugPrintHostList(collect));
    EXPECT_NE(std::string::npos, g_listing.find(" 0:(O) [ SERVICE:_jvqx-zq        , CPU IP:127.0.0.2           , "
                                                 "COM IP:127.0.0.2           , ]\n"))
        << g_listing;
    g_listing.clear();
    EXPECT_EQ(0u, jsdp_debugPrintStatus(collect));
    EXPECT_EQ("[\n< 0:IP:127.0.0.1, ]\n", g_listing);
    EXPECT_EQ(JSDP_E_PARAM, jsdp_debugPrintHostList(nullptr));

    // Silence for 7 s ages a host out: it is told gone and leaves the table.
    // The listener changes its request again 1 ms after the crowd came; 7 s
    // after the crowd it has 1 ms left and stays, checked in the same step
    // that ages the crowd.
    clock.advance(1);
    listener.send(port, name, 0x00, 'e');
    ASSERT_TRUE(waitFor([] { return toldOf(2, 'e'); }));
    clock.advance(kHostTimeoutMs - 1);
    ASSERT_TRUE(waitFor([] { return noticeCount(0) == 31; }));
    EXPECT_EQ(1u, hostCount());
    EXPECT_EQ(0u, noticesOf(2, 0));
    clock.advance(1);
    ASSERT_TRUE(waitFor([] { return hostCount() == 0; }));
    ASSERT_TRUE(waitFor([] { return noticeCount(0) == 32; }));
    EXPECT_EQ(1u, noticesOf(2, 0));
    // The table has room again.
    crowd.back()->send(port, name);
    EXPECT_TRUE(crowd.back()->receive(20000));
    ASSERT_TRUE(waitFor([] { return hostCount() == 1; }));

    EXPECT_EQ(0u, jsdp2_clear(id));
    EXPECT_EQ(JSDP_E_PARAM, jsdp2_clear(id));
    EXPECT_EQ(0u, jsdp_cleanup());
    EXPECT_EQ(JSDP_E_ALREADY, jsdp_cleanup());
}

namespace {

// The engine's main and callback locks as the test's own, with a step the
// test thread takes before the callback lock once.
std::mutex g_engineLocks[2];
std::atomic<std::thread::id> g_steppingThread;
std::atomic<int> g_callbacksOfSocketTask{0};

int lockEngine(unsigned short semaphore)
{
    if (semaphore == 2 && std::this_thread::get_id() == g_steppingThread && g_beforeCallbackLock) {
        std::function<void()> step;
        step.swap(g_beforeCallbackLock);
        step();
    }
    g_engineLocks[semaphore - 1].lock();
    return 0;
}

int unlockEngine(unsigned short semaphore)
{
    g_engineLocks[semaphore - 1].unlock();
    if (semaphore == 2 && std::this_thread::get_id() != g_steppingThread) {
        ++g_callbacksOfSocketTask;
    }
    return 0;
}

uint32_t noTask(uint32_t) { return 0; }

}  // namespace

// The engine opens its socket and only then learns the socket's id: a request
// that the socket task takes in between is told of before any slot holds the
// id, and that notice is lost. The next receive step still reads the request,
// and the engine is not left one datagram behind for every later host.
TEST(JsdpEngineSteps, ARequestTakenBeforeTheSocketIsKnownIsAnsweredAtOnce)
{
    ASSERT_EQ(JSDP_E_ALREADY, jsdp_cleanup());  // no task of its own: the test takes the task's steps
    EngineLeftStopped engine;
    g_steppingThread = std::this_thread::get_id();
    jsdp_initialize(lockEngine, unlockEngine, 1, 2);
    _T_JSDP_LOCAL_SETUP setup = {noTask, lockEngine, unlockEngine, 1, 2};
    ASSERT_EQ(0u, jsdp_initializeForController(&setup));

    const unsigned short port = freePort();
    const char* name = kService;
    const _T_JSDP_NETWORK_SETUP_PROPERTY p = responderOn(port);
    int& id = engine.id;
    ASSERT_EQ(0u, jsdp2_setup(&id, &p));

    // Once the socket is bound, before the engine records its id: a listener
    // asks, and the socket task takes the request and tells of it.
    Peer listener(2);
    bool told = false;
    g_beforeCallbackLock = [&] {
        const int before = g_callbacksOfSocketTask.load();
        listener.send(port, name);
        told = waitFor([before] { return g_callbacksOfSocketTask.load() > before; });
    };
    uint8_t receive = 0, send = 0, hostUpdate = 0;
    ASSERT_EQ(0u, jsdp_manageProcessInterval(&receive, &send, &hostUpdate));
    ASSERT_TRUE(told);
    EXPECT_EQ(1, receive);  // an opened socket is read at once

    uint8_t again = 0;
    ASSERT_EQ(0u, jsdp_manageProcessRx(&again, &send, &hostUpdate));
    EXPECT_EQ(1, hostUpdate);
    uint32_t count = 0;
    EXPECT_EQ(0u, jsdp_getNumOfHostForLocal(&count));
    EXPECT_EQ(1u, count);
    ASSERT_EQ(1, send);
    uint8_t first = 0, second = 0;
    ASSERT_EQ(0u, jsdp_manageProcessTx(&first, &second));
    EXPECT_TRUE(listener.receive(20000));

    // Nothing was left behind: the next step finds the socket empty.
    ASSERT_EQ(0u, jsdp_manageProcessRx(&again, &send, &hostUpdate));
    EXPECT_EQ(0, hostUpdate);
    EXPECT_EQ(0, again);

    EXPECT_EQ(0u, jsdp2_clear(id));
}

}  // namespace test_engine
