// The server over the socket objects on 127.0.0.1: several controllers at
// once, and hostile ones that must leave the others and the parameters
// alone.
#include "ScpFakes.h"
#include "VCom/VComTcpServerSocket.h"
#include "vcom_test_support.h"
#include "zqtest/Wait.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace scptest;

namespace {

// A controller: a plain TCP client whose bytes the test reads without
// blocking.
class Peer {
public:
    // Non-blocking from the start: the server is served on this very
    // thread, so nothing here may wait for it.
    explicit Peer(uint16_t port) : fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        connected = rc == 0 || errno == EINPROGRESS;
    }
    ~Peer() { close(fd); }
    void send(const std::string& bytes)
    {
        outbox += bytes;
        flush();
    }
    void flush()
    {
        while (!outbox.empty()) {
            const ssize_t n = ::send(fd, outbox.data(), outbox.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            outbox.erase(0, static_cast<size_t>(n));
        }
    }
    // Sends what is queued and reads what has arrived.
    void poll()
    {
        flush();
        if (!reads) return;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n > 0) {
                received.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN)) closed = true;
            return;
        }
    }
    // The first complete line, removed.
    bool line(std::string& out)
    {
        const size_t end = received.find('\n');
        if (end == std::string::npos) return false;
        out = received.substr(0, end + 1);
        received.erase(0, end + 1);
        return true;
    }
    int fd;
    bool connected = false;
    bool closed = false;
    bool reads = true;
    std::string received;
    std::string outbox;
};

class ServerOverTcp : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = static_cast<SCP::ScpServer*>(SCP::createScpServer(JLIB::HeapId(0)));
        ASSERT_NE(nullptr, server);
        ASSERT_EQ(0u, listener.start(1, owner));
        ASSERT_EQ(VCOM::kVComInProgress, listenOnFreePort(listener, SOCK_STREAM, port));
        ASSERT_EQ(0u, server->initialize(nullptr, listener, device, params, meters));
    }
    void TearDown() override
    {
        peers.clear();
        (void)listener.stop();
        SCP::destroyScpServer(server);
    }

    // A controller, once the server has started its session.
    Peer& connect()
    {
        const int before = started();
        peers.emplace_back(new Peer(port));
        EXPECT_TRUE(peers.back()->connected);
        EXPECT_TRUE(serveUntil([&] { return started() == before + 1; })) << before;
        return *peers.back();
    }
    Peer& connectRefused()
    {
        peers.emplace_back(new Peer(port));
        EXPECT_TRUE(serveUntil([&] { return peers.back()->closed; })) << "refused while all are taken";
        return *peers.back();
    }
    // Serves the socket events on this thread until the condition holds.
    bool serveUntil(const std::function<bool()>& condition)
    {
        return zqtest::waitUntil(
            [&] {
                (void)listener.runCallback(*server);
                for (auto& p : peers) (void)p->poll();
                return condition();
            },
            60000, 1);
    }
    std::string ask(Peer& peer, const std::string& request)
    {
        peer.send(request);
        std::string out;
        EXPECT_TRUE(serveUntil([&] { return peer.line(out); })) << request;
        return out;
    }
    int started() const
    {
        int n = 0;
        for (uint8_t i = 0; i < 10; ++i) n += server->getChildSessionData(i)->isEnabled() ? 1 : 0;
        return n;
    }

    Owner owner;
    VCOM::VComTcpServerSocket listener{10};
    uint16_t port = 0;
    FakeParameters params;
    FakeMeters meters;
    FakeDevice device;
    SCP::ScpServer* server = nullptr;
    std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(ServerOverTcp, SeveralControllersAtOnce)
{
    Peer& a = connect();
    Peer& b = connect();
    Peer& c = connect();
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 4 0 -100 \"-1\"\n",
              ask(b, "set MIXER:Current/InCh/Fader/Level 4 0 -100\n"));
    uint32_t count = 0;
    (void)params.checkDirty(count);
    std::string line;
    ASSERT_TRUE(serveUntil([&] { return a.received.find('\n') != std::string::npos && c.received.find('\n') != std::string::npos; }));
    EXPECT_TRUE(a.line(line));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 4 0 -100 \"-1\"\n", line);
    EXPECT_TRUE(c.line(line));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 4 0 -100 \"-1\"\n", line);
    EXPECT_EQ("{\"report\":\"OK\",\"command\":\"scpmode\",\"tag\":\"format\",\"data\":\"json\"}\n",
              ask(c, "scpmode format json\n"));
    EXPECT_EQ("{\"report\":\"OK\",\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":4,\"y\":0,"
              "\"param\":[-100]}\n",
              ask(c, "{\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":4,\"y\":0}"));
    EXPECT_TRUE(b.received.empty());
}

TEST_F(ServerOverTcp, HostilePeersLeaveTheParametersAndOthersAlone)
{
    Peer& good = connect();
    Peer& bad = connect();
    // Malformed and overlong UTF-8, garbage, a name with control characters
    // that the parameter set refuses for this address, a key with no value.
    bad.send(std::string("\xC0\xAF\xE0\x80\x8A\xED\xA0\x80\xFF\xFE\x80\x01\x02garbage \"unclosed\n", 30));
    bad.send("set MIXER:Current/InCh/Fader/Level 0 0 \"\r\nset MIXER:Current/InCh/Fader/Level 1 0 \"x\"\n");
    bad.send("scpmode format json\n{\"command\":}{\"address\":\"MIXER:Current/InCh/Fader/Level\"}]]}}{\"command\":\"set\",\"x\":1}");
    // An endless line: far more than any command, then its end.
    bad.send(std::string(300000, 'z') + "\n");
    bad.send("{\"command\":\"prmnum\"}");
    std::string last;
    ASSERT_TRUE(serveUntil([&] { return bad.received.find("\"command\":\"prmnum\",\"number\":6") != std::string::npos; }));
    EXPECT_EQ("OK get MIXER:Current/InCh/Fader/Level 0 0 -32768\n", ask(good, "get MIXER:Current/InCh/Fader/Level 0 0\n"));
    EXPECT_TRUE(params.values.empty()) << "no parameter changed";
    EXPECT_TRUE(good.received.empty());
    EXPECT_FALSE(bad.closed);
}

TEST_F(ServerOverTcp, SlowReaderIsHeldBackWithoutPartialLines)
{
    Peer& slow = connect();
    Peer& other = connect();
    slow.reads = false;
    std::string burst;
    for (int i = 0; i < 500; ++i) burst += "get MIXER:Current/InCh/Fader/Level all 0\n";
    // Requests until the replies fill every buffer on the way and the
    // server holds the slow controller back, however large those are.
    int n = 0;
    ASSERT_TRUE(serveUntil([&] {
        const bool held = server->getPendingInfo(1)->isPending;
        if (!held && slow.outbox.empty()) {
            slow.send(burst);
            n += 500;
        }
        return held;
    }));
    for (int i = 0; i < 5; ++i) EXPECT_EQ("OK prmnum 6\n", ask(other, "prmnum\n"));
    slow.reads = true;
    std::string line;
    int replies = 0;
    ASSERT_TRUE(serveUntil([&] {
        while (slow.line(line)) {
            EXPECT_EQ(0u, line.find("OK get MIXER:Current/InCh/Fader/Level all 0 -32768")) << line;
            ++replies;
        }
        return replies == n;
    }));
}

// A console with as many values as a recall between two unlike scenes
// changes: far more notifications than a send buffer holds.
const Address kWideAddresses[] = {
    {"MIXER:Current/InCh/Fader/Level", 72, 1, -32768, 1000, -32768, "dB", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_FADER, 100},
    {"MIXER:Current/InCh/ToMix/Level", 72, 24, -32768, 1000, -32768, "dB", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_KNOB, 100},
    {"MIXER:Current/InCh/ToMix/Pan", 72, 24, -63, 63, 0, "", SCP::ScpAddressAttrib::TYPE_INTEGER,
     SCP::ScpAddressAttrib::UI_KNOB, 1},
};

// Every change a session heard: (item, x, y) -> the values, in order.
using Heard = std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::vector<int>>;

void collect(Peer& peer, Heard& heard)
{
    std::string line;
    while (peer.line(line)) {
        std::istringstream words(line);
        std::string notify, set, address;
        uint32_t x = 0, y = 0;
        int value = 0;
        words >> notify >> set >> address >> x >> y >> value;
        uint32_t item = 0;
        while (item < 3 && address != kWideAddresses[item].text) ++item;
        EXPECT_EQ("NOTIFY set", notify + " " + set) << line;
        EXPECT_LT(item, 3u) << line;
        heard[std::make_tuple(item, x, y)].push_back(value);
    }
}

// One check finds thousands of changed values, some of them change again
// before they could go out: every session stays, and hears each value
// once, with the value it holds at the end; the one that reads only
// afterwards keeps no one waiting.
TEST_F(ServerOverTcp, AChangeBurstLargerThanTheSendBuffersReachesEverySessionOnce)
{
    params.setTable(kWideAddresses, 3);
    Peer& a = connect();
    Peer& b = connect();
    Peer& slow = connect();
    slow.reads = false;
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, int> expected;
    const auto write = [&](uint32_t item, uint32_t x, uint32_t y, int value) {
        ASSERT_EQ(0u, params.setValue(200, item, x, y, JVariant(value)));
        expected[std::make_tuple(item, x, y)] = value;
    };
    for (uint32_t x = 0; x < 72; ++x) {
        write(0, x, 0, -100 - static_cast<int>(x));
        for (uint32_t y = 0; y < 24; ++y) {
            write(1, x, y, -1000 - static_cast<int>(x * 24 + y));
            write(2, x, y, static_cast<int>((x + y) % 40) + 1);
        }
    }
    uint32_t count = 0;
    (void)params.checkDirty(count);
    EXPECT_EQ(expected.size(), count);
    // The pans, last in the check, change again while they wait.
    for (uint32_t x = 0; x < 72; ++x) {
        for (uint32_t y = 0; y < 24; ++y) write(2, x, y, -1 - static_cast<int>((x * 3 + y) % 50));
    }
    (void)params.checkDirty(count);
    Heard heardA, heardB, heardSlow;
    ASSERT_TRUE(serveUntil([&] {
        collect(a, heardA);
        collect(b, heardB);
        return heardA.size() == expected.size() && heardB.size() == expected.size();
    }));
    slow.reads = true;
    ASSERT_TRUE(serveUntil([&] {
        collect(slow, heardSlow);
        return heardSlow.size() == expected.size();
    }));
    // Nothing more comes: a reply after the rest shows it.
    for (Peer* peer : {&a, &b, &slow}) {
        EXPECT_EQ("OK prmnum 3\n", ask(*peer, "prmnum\n"));
    }
    for (const Heard* heard : {&heardA, &heardB, &heardSlow}) {
        for (const auto& change : expected) {
            const auto it = heard->find(change.first);
            ASSERT_NE(heard->end(), it);
            EXPECT_EQ(std::vector<int>{change.second}, it->second)
                << std::get<0>(change.first) << " " << std::get<1>(change.first) << " " << std::get<2>(change.first);
        }
    }
    EXPECT_FALSE(a.closed || b.closed || slow.closed);
    EXPECT_EQ(3, started());
}

TEST_F(ServerOverTcp, TenSilentConnectionsAreDroppedAtTheIdleLimit)
{
    SteppedClock clock;
    for (int i = 0; i < 10; ++i) (void)connect();
    (void)connectRefused();
    clock.advance(SCP::ScpSessionData::kDefaultIdleLimitMs);
    (void)server->onTimer();
    ASSERT_TRUE(serveUntil([&] {
        bool all = started() == 0;
        for (int i = 0; i < 10; ++i) all = all && peers[i]->closed;
        return all;
    }));
    Peer& late = connect();
    EXPECT_EQ("OK mtrnum 2\n", ask(late, "mtrnum\n"));
}

}  // namespace
