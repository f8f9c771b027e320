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
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string.h>
#include <thread>
#include <vector>

#include "JSDP/jsdp_api.h"
#include "JSDP/jsdp_packet.h"

namespace test_engine {

using namespace JSDP;
using zqtest::freePort;
using zqtest::v4;
using zqtest::waitFor;

namespace {

const unsigned char kMac[6] = {2, 0, 0, 0, 0, 1};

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

    void send(unsigned short port, const char* name, unsigned char flags = 0x00)
    {
        unsigned char buffer[kPacketBufferSize];
        unsigned int size = 0;
        const char ext[] = "\x01" "a\x01" "b\x01" "c";
        buildPacket(buffer, sizeof buffer, flags, v4(127, 0, 0, m_host), kMac,
                    reinterpret_cast<const unsigned char*>(name), static_cast<unsigned char>(strlen(name)),
                    reinterpret_cast<const unsigned char*>(ext), 6, size);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sendto(m_fd, buffer, size, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    // Number of datagrams that arrive within ms; the last one decoded into record.
    int receive(int ms, _JSDP_HOST_INFO* record = nullptr)
    {
        int n = 0;
        pollfd p = {m_fd, POLLIN, 0};
        while (poll(&p, 1, ms) > 0) {
            unsigned char buffer[2048];
            const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
            if (got > 0 && record != nullptr) {
                parsePacket(buffer, static_cast<unsigned int>(got), *record);
            }
            ++n;
            ms = 50;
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
};
std::mutex g_mutex;
std::vector<Notice> g_notices;

uint32_t recordNotice(const _JSDP_HOST_INFO* info, uint8_t enabled)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_notices.push_back({info->comAddress.addr[3], enabled});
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

uint32_t hostCount()
{
    uint32_t n = 0;
    jsdp_getNumOfHost(&n);
    return n;
}

}  // namespace

TEST(JsdpEngine, ResponderEntersAndAgesListeners)
{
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
    const char* name = "_jvqx-zq";
    _T_JSDP_NETWORK_SETUP_PROPERTY p = {};
    p.role = JSDP_ROLE_RESPONDER;
    memcpy(p.macAddress, kMac, 6);
    p.address = v4(127, 0, 0, 1);
    p.netmask = v4(255, 0, 0, 0);
    p.port = port;
    p.nameLength = 8;
    p.name = reinterpret_cast<const uint8_t*>(name);
    int id = -1;
    // The task attaches itself shortly after the start.
    ASSERT_TRUE(waitFor([&] { return jsdp2_setup(&id, &p) != JSDP_E_MODE; }, 2000));
    ASSERT_EQ(0, id);
    EXPECT_EQ(0u, jsdp_getNumOfHost(&count));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(JSDP_E_PARAM, jsdp_getHostInfo(0, &info));
    EXPECT_EQ(0u, jsdp2_changeStatus(id, 1));
    EXPECT_EQ(1u, jsdp2_getStatus(id));

    // A listener's request: entered, told, answered with the current status.
    // The socket opens at the next interval step, so the listener repeats its
    // request until one is answered, as a real one would.
    Peer listener(2);
    _JSDP_HOST_INFO answer;
    int answers = 0;
    for (int attempt = 0; attempt < 25 && answers == 0; ++attempt) {
        listener.send(port, name);
        answers = listener.receive(200, &answer);
    }
    ASSERT_GE(answers, 1);
    (void)listener.receive(300);  // a late answer to an earlier attempt
    EXPECT_EQ(JSDP_ROLE_RESPONDER, answer.role);
    EXPECT_EQ(1, answer.status);
    EXPECT_EQ(8, answer.nameLength);
    // Under load the host count has been seen to trail the notice.
    ASSERT_TRUE(waitFor([] { return noticeCount(1) == 1; }, 10000));
    ASSERT_TRUE(waitFor([] { return hostCount() == 1; }, 10000));
    ASSERT_EQ(0u, jsdp_getHostInfo(0, &info));
    EXPECT_EQ(JSDP_ROLE_LISTENER, info.role);
    EXPECT_TRUE(addrEqual(v4(127, 0, 0, 2), info.comAddress));
    EXPECT_TRUE(addrEqual(v4(127, 0, 0, 1), info.localAddress));

    // Ignored: another name, a response, our own address. None is answered or entered.
    Peer other(3);
    other.send(port, "_jvqx");
    other.send(port, name, 0x80);
    Peer self(1);
    self.send(port, name);
    EXPECT_EQ(0, other.receive(300));
    EXPECT_EQ(0, self.receive(100));
    EXPECT_EQ(1u, hostCount());
    // An identical request only refreshes the host: answered, not told again.
    listener.send(port, name);
    EXPECT_EQ(1, listener.receive(2000));
    EXPECT_EQ(1u, noticeCount(1));

    // The table holds 32 hosts; the 33rd is neither entered nor answered.
    std::vector<std::unique_ptr<Peer>> crowd;
    for (unsigned char h = 10; h < 42; ++h) {
        crowd.emplace_back(new Peer(h));
        crowd.back()->send(port, name);
        EXPECT_EQ(h < 41 ? 1 : 0, crowd.back()->receive(h < 41 ? 2000 : 300)) << int(h);
    }
    EXPECT_EQ(32u, hostCount());
    EXPECT_EQ(0u, jsdp_debugPrintHostList(collect));
    EXPECT_NE(std::string::npos, g_listing.find(" 0:(O) [ SERVICE:_jvqx-zq        , CPU IP:127.0.0.2           , "
                                                 "COM IP:127.0.0.2           , ]\n"))
        << g_listing;
    g_listing.clear();
    EXPECT_EQ(0u, jsdp_debugPrintStatus(collect));
    EXPECT_EQ("[\n< 0:IP:127.0.0.1, ]\n", g_listing);
    EXPECT_EQ(JSDP_E_PARAM, jsdp_debugPrintHostList(nullptr));

    // Silence for 7 s: every host is told gone and leaves the table, which has room again.
    // Bounds with room for a loaded machine; a quiet one is done after 7 s.
    ASSERT_TRUE(waitFor([] { return hostCount() == 0; }, 20000));
    ASSERT_TRUE(waitFor([] { return noticeCount(0) == 32; }, 5000));
    crowd.back()->send(port, name);
    EXPECT_EQ(1, crowd.back()->receive(2000));
    EXPECT_EQ(1u, hostCount());

    EXPECT_EQ(0u, jsdp2_clear(id));
    EXPECT_EQ(JSDP_E_PARAM, jsdp2_clear(id));
    EXPECT_EQ(0u, jsdp_cleanup());
    EXPECT_EQ(JSDP_E_ALREADY, jsdp_cleanup());
}

}  // namespace test_engine
