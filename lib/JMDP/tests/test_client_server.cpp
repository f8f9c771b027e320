/*
 * Checks the meter client and server over real sockets, first each alone on the loopback and then
 * together over multicast. Client tests send hand-made datagrams, wait until the callback has
 * counted them and then call receive(), which passes the blocks to the accessor. Server tests play
 * the owner: they request a group, call run() to collect, wait for the completion count and call
 * run() again to free the line. The pair tests run as two processes in a private network and keep
 * step through marker files.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string.h>
#include <vector>

#include "JMDP/jmdp_Client.h"
#include "JMDP/jmdp_MeterBuffer.h"
#include "JMDP/jmdp_Server.h"
#include "METERPOOL/MeterPool.h"
#include "NetTestSupport.h"
#include "zqtest/SteppedClock.h"

namespace test_client_server {

using namespace JMDP;

using zqtest::freePort;

namespace {

// Loopback ports are shared with every program on the host: a port found free
// may be taken before the socket binds it, so a few are tried.
template <typename Object, typename Init>
std::unique_ptr<Object> onFreePort(const char* group, Init init, unsigned short* port = nullptr)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const unsigned short p = freePort();
        std::unique_ptr<Object> object(new Object(group, p));
        // A failed object is destroyed before the next attempt. When no attempt works the caller
        // gets null, which the tests assert on.
        if (init(*object) == 0) {
            if (port != nullptr) {
                *port = p;
            }
            return object;
        }
    }
    return nullptr;
}

const char* const kGroup = "239.192.0.164";
// The sender that the loopback clients are set up to accept; a datagram carrying another id makes
// receive() report failure.
const SendProductId kLoopbackConsole(127, 0, 0, 1, 0, 0, 0, 0);

// Sends through a plain socket, so a test can hand the client datagrams that the server would not
// build. Results are ignored: a lost datagram shows as a timeout in the caller's wait.
void sendTo(unsigned short port, const std::vector<unsigned char>& datagram)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    close(fd);
}

std::vector<unsigned char> datagram(const SendProductId& id, std::vector<std::vector<unsigned char>> blocks)
{
    MeterBuffer buffer;
    // The limit is 4000 bytes, not the server's 1400, so that datagrams too big for the client can
    // be built.
    buffer.initialize(id, "ZQ", 4000);
    // Blocks get categories 1, 2, 3 in order, and the category sits above the two low bytes of the
    // id, so three blocks arrive as 0x010000, 0x020000 and 0x030000.
    unsigned char category = 1;
    for (const std::vector<unsigned char>& b : blocks) {
        buffer.addBlock(METERFORMAT_LEVEL, MeterId(category++, 0, 0), b.data(), 0, static_cast<unsigned int>(b.size()));
    }
    return std::vector<unsigned char>(buffer.buffPointer(), buffer.buffPointer() + buffer.size());
}

// ids is filled inside receive(), which the test calls itself, so a plain vector will do. signals
// is raised as datagrams arrive while the test polls it, so it is atomic.
struct Collector : IClientMeterDataAccessor, IJMDPClientCallback {
    std::vector<unsigned int> ids;
    std::atomic<int> signals{0};
    unsigned int decodeMeterPacket(const MeterDataBlockHeader& header, const unsigned char*, unsigned int) override
    {
        ids.push_back(header.getMeterId());
        return 0;
    }
    unsigned int onReceivedMeterPacket(JMDPClient&) override
    {
        ++signals;
        return 0;
    }
};

// A client of the loopback console on a port of its own.
std::unique_ptr<JMDPClient> loopbackClient(Collector& c, unsigned short* port)
{
    return onFreePort<JMDPClient>(
        kGroup, [&](JMDPClient& o) { return o.initialize(&c, &c, "127.0.0.1", kLoopbackConsole, "ZQ"); }, port);
}

}  // namespace

TEST(JmdpClient, InitializeReportsWhatCannotReceive)
{
    Collector c;
    JMDPClient client(kGroup, freePort());
    EXPECT_EQ(0x80000000u, client.finalize());
    EXPECT_EQ(0x80000000u, client.initialize(&c, &c, nullptr, kLoopbackConsole, "ZQ"));
    EXPECT_EQ(0x80000000u, client.initialize(&c, &c, "127.0.0.1", kLoopbackConsole, nullptr));
    EXPECT_EQ(0x80000000u, client.initialize(&c, &c, "127.0.0.300", kLoopbackConsole, "ZQ"));
    // No interface carries the address: no membership, so no meters would ever arrive.
    EXPECT_EQ(0x80000000u, client.initialize(&c, &c, "192.0.2.77", kLoopbackConsole, "ZQ"));
    EXPECT_FALSE(client.isInitialized());
    // A join that the system refuses (not a multicast group) fails initialize too.
    JMDPClient notGroup("10.1.2.3", freePort());
    EXPECT_EQ(0x80000000u, notGroup.initialize(&c, &c, "127.0.0.1", kLoopbackConsole, "ZQ"));
    EXPECT_FALSE(notGroup.isInitialized());

    // A port of its own: another program may take a port found free.
    std::unique_ptr<JMDPClient> good = loopbackClient(c, nullptr);
    ASSERT_TRUE(good);
    EXPECT_EQ(0, good->interfaceIndex());
    EXPECT_EQ(0u, good->receive());  // empty queue
    EXPECT_TRUE(c.ids.empty());
    EXPECT_EQ(0u, good->finalize());
    EXPECT_EQ(0x80000000u, good->finalize());
}

// receive() works through the queue until it meets a datagram it refuses, and returns failure
// there; the rest waits for the next call. Five datagrams, two of them refused, thus take three
// calls.
TEST(JmdpClient, ReceivesInOrderAndSkipsRefusedDatagrams)
{
    Collector c;
    unsigned short port = 0;
    std::unique_ptr<JMDPClient> opened = loopbackClient(c, &port);
    ASSERT_TRUE(opened);
    JMDPClient& client = *opened;

    std::vector<unsigned char> oversized = datagram(kLoopbackConsole, {std::vector<unsigned char>(1550, 7)});
    sendTo(port, datagram(kLoopbackConsole, {{1, 2}, {3}}));                // blocks 1 and 2
    sendTo(port, datagram(SendProductId(127, 0, 0, 2, 0, 0, 0, 0), {{9}})); // another console
    sendTo(port, datagram(kLoopbackConsole, {{4}}));                       // block 1
    sendTo(port, oversized);                                                // beyond 1400 bytes
    sendTo(port, datagram(kLoopbackConsole, {{5}, {6}, {7}}));             // blocks 1 to 3
    // Refused datagrams are signalled too, so five signals mean that the whole queue is in place
    // before the first receive().
    ASSERT_TRUE(zqtest::waitFor([&] { return c.signals >= 5; })) << c.signals;

    EXPECT_EQ(0x80000000u, client.receive());
    EXPECT_EQ((std::vector<unsigned int>{0x010000, 0x020000}), c.ids);
    c.ids.clear();
    EXPECT_EQ(0x80000000u, client.receive());  // stops at the oversized datagram
    EXPECT_EQ((std::vector<unsigned int>{0x010000}), c.ids);
    c.ids.clear();
    EXPECT_EQ(0u, client.receive());  // and goes on after it
    EXPECT_EQ((std::vector<unsigned int>{0x010000, 0x020000, 0x030000}), c.ids);
    EXPECT_EQ(0u, client.finalize());
}

TEST(JmdpClient, SetUpAgainAtOnceOnItsPortReceives)
{
    Collector c;
    unsigned short port = 0;
    std::unique_ptr<JMDPClient> opened = loopbackClient(c, &port);
    ASSERT_TRUE(opened);
    JMDPClient& client = *opened;
    for (int round = 0; round < 20; ++round) {
        // Set up again: the previous socket on the port is closed first.
        if (round > 0) {
            ASSERT_EQ(0u, client.initialize(&c, &c, "127.0.0.1", kLoopbackConsole, "ZQ")) << "round " << round;
        }
        // Read before the send, so that signals of earlier rounds do not end the wait.
        const int before = c.signals;
        sendTo(port, datagram(kLoopbackConsole, {{static_cast<unsigned char>(round)}}));
        ASSERT_TRUE(zqtest::waitFor([&] { return c.signals > before; })) << "round " << round;
        c.ids.clear();
        EXPECT_EQ(0u, client.receive()) << round;
        EXPECT_EQ((std::vector<unsigned int>{0x010000}), c.ids) << round;
    }
    EXPECT_EQ(0u, client.finalize());
}

namespace {

// Owner side of a server: one level block per request, send completions counted.
struct Source : IServerMeterDataAccessor {
    std::vector<unsigned int> encoded;
    std::atomic<int> sent{0};
    unsigned int blockSize = 4;
    unsigned int encodeMeterPacket(IMeterBuffer& buffer, const JMDPServer::MeterInfo& meter, unsigned int startPos,
                                   unsigned int count) override
    {
        encoded.push_back(meter.id);
        std::vector<unsigned char> values(blockSize, static_cast<unsigned char>(100 + startPos));
        (void)count;
        // Like a console's source: a block that does not fit shows in the buffer's flag.
        (void)buffer.addBlock(METERFORMAT_LEVEL, meter.id, values.data(), startPos, blockSize);
        // Success even when the block did not fit, so that addMeter() gets past its encode check
        // and reaches isAddBlockFailed().
        return 0;
    }
    void onSentMeterPacket(bool) override { ++sent; }
};

}  // namespace

TEST(JmdpServer, LifetimeCollectionAndBuffers)
{
    // Intervals and lifetimes read the OS wrapper's clock: the test steps it.
    zqtest::SteppedClock clock;
    Source source;
    // Sends go to the loopback only.
    JMDPServer idle("127.0.0.1", freePort());
    EXPECT_EQ(1u, idle.busy());
    EXPECT_EQ(0x80000000u, idle.run(2));
    EXPECT_EQ(0x80000000u, idle.startMeter(MeterId(1, 0, 0), 100, 0, 4));
    EXPECT_EQ(0x80000000u, idle.initialize(&source, "127.0.0.1", kLoopbackConsole, "ZQ", 0));
    std::unique_ptr<JMDPServer> opened = onFreePort<JMDPServer>(
        "127.0.0.1", [&](JMDPServer& o) { return o.initialize(&source, "127.0.0.1", kLoopbackConsole, "ZQ", 1); });
    ASSERT_TRUE(opened);
    JMDPServer& server = *opened;
    // Each on a port of its own, taken while the first server holds its port.
    const struct {
        // 4294966 s is the largest value that is multiplied out; from 4294967 s up the lifetime is
        // capped.
        unsigned int seconds, ms;
    } lifetimes[] = {{4294967, 0xFFFFFFFFu}, {4294966, 4294966000u}, {0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const auto& l : lifetimes) {
        std::unique_ptr<JMDPServer> other = onFreePort<JMDPServer>("127.0.0.1", [&](JMDPServer& o) {
            return o.initialize(&source, "127.0.0.1", kLoopbackConsole, "ZQ", l.seconds);
        });
        ASSERT_TRUE(other);
        EXPECT_EQ(l.ms, other->meterLifetime());
    }
    EXPECT_EQ(0u, server.busy());

    // Collected at once, then not again before its interval.
    ASSERT_EQ(0u, server.startMeter(MeterId(1, 0, 0), 200, 0, 4));
    EXPECT_EQ(0u, server.run(2));
    EXPECT_EQ(1u, source.encoded.size());
    EXPECT_EQ(1u, server.busy());             // its datagram is in flight
    EXPECT_EQ(4u, server.sendMeter(0));       // nothing more while busy
    EXPECT_EQ(0u, server.run(2));
    EXPECT_EQ(1u, source.encoded.size());
    ASSERT_TRUE(zqtest::waitFor([&] { return source.sent >= 1; }));
    // Takes the completion: buffer 0 is cleared and the send index goes to 1. That buffer is
    // empty, so nothing new is sent and the line stays free.
    EXPECT_EQ(0u, server.run(1));
    EXPECT_EQ(0u, server.busy());
    EXPECT_EQ(1u, server.sendIndex());
    // One millisecond short of the interval of 200. The next step reaches it exactly, which is
    // enough to be due.
    clock.advance(199);
    server.run(2);
    EXPECT_EQ(1u, source.encoded.size());
    clock.advance(1);
    server.run(2);
    EXPECT_EQ(2u, source.encoded.size());
    ASSERT_TRUE(zqtest::waitFor([&] { return source.sent >= 2; }));
    EXPECT_EQ(0u, server.run(1));

    // A request not renewed within the lifetime (1 s) stops.
    clock.advance(801);
    // 200 + 801 = 1001 ms since the start is past the lifetime of 1000. The group is also due by
    // its interval, but expiry is tested first, so nothing is encoded.
    server.run(2);
    EXPECT_FALSE(server.meters().at(0x010000).active);
    EXPECT_EQ(2u, source.encoded.size());

    // A meter group larger than an empty datagram is refused every time.
    source.blockSize = 1400;
    JMDPServer::MeterInfo big;
    big.start(MeterId(2, 0, 0), 10, 0, 1);
    // The data alone takes all 1400 bytes and leaves no room for headers. The write buffer is
    // already empty, so moving on to another one would not help.
    EXPECT_EQ(0x80000008u, server.addMeter(big, 0));
    big.count = 0;
    EXPECT_EQ(0x80000000u, server.addMeter(big, 0));
    EXPECT_EQ(0u, server.stopMeter(MeterId(1, 0, 0)));
    EXPECT_EQ(0u, server.stopMeter());
    EXPECT_EQ(0u, server.finalize());
    EXPECT_EQ(1u, server.busy());
    EXPECT_EQ(0x80000000u, server.finalize());
}

TEST(JmdpServer, FullBufferMovesToTheNextOne)
{
    Source source;
    std::unique_ptr<JMDPServer> opened = onFreePort<JMDPServer>(
        "127.0.0.1", [&](JMDPServer& o) { return o.initialize(&source, "127.0.0.1", kLoopbackConsole, "ZQ", 10); });
    ASSERT_TRUE(opened);
    JMDPServer& server = *opened;
    source.blockSize = 600;  // two fit into one datagram, the third does not
    JMDPServer::MeterInfo m;
    m.start(MeterId(1, 0, 0), 10, 0, 1);
    // Keep the send line busy so the ring fills.
    server.startMeter(MeterId(9, 0, 0), 1, 0, 1);
    source.blockSize = 10;
    // Sends the small block from buffer 0 and moves the write index to 1. The test never passes
    // RUN_SENT, so the server stays busy even after the send completes, and the 600-byte blocks
    // remain in the ring.
    server.run(2);
    ASSERT_EQ(1u, server.busy());
    source.blockSize = 600;
    const unsigned int w = server.writeIndex();
    EXPECT_EQ(0u, server.addMeter(m, 0));
    EXPECT_EQ(0u, server.addMeter(m, 0));
    EXPECT_EQ(w, server.writeIndex());
    // The buffer holds 1200 bytes of data, so 600 more would pass 1400. addMeter() steps on and
    // has the group encoded a second time, into the next buffer.
    EXPECT_EQ(0u, server.addMeter(m, 0));
    EXPECT_EQ((w + 1) % JMDPServer::kBufferNum, server.writeIndex());
    EXPECT_EQ(2u, server.buffer(w).blockNum());
    EXPECT_EQ(1u, server.buffer(server.writeIndex()).blockNum());
    ASSERT_TRUE(zqtest::waitFor([&] { return source.sent >= 1; }));
    server.finalize();
}

TEST(JmdpServer, SetUpAgainAtOnceOnItsPortSends)
{
    zqtest::SteppedClock clock;
    Source source;
    std::unique_ptr<JMDPServer> opened = onFreePort<JMDPServer>(
        "127.0.0.1", [&](JMDPServer& o) { return o.initialize(&source, "127.0.0.1", kLoopbackConsole, "ZQ", 10); });
    ASSERT_TRUE(opened);
    JMDPServer& server = *opened;
    for (int round = 0; round < 20; ++round) {
        // Set up again: the previous socket on the port is closed first.
        if (round > 0) {
            ASSERT_EQ(0u, server.initialize(&source, "127.0.0.1", kLoopbackConsole, "ZQ", 10)) << "round " << round;
        }
        const int before = source.sent;
        // Needed in every round: finalize() keeps the table, and with the clock standing still an
        // entry collected in the last round would not be due. Starting it again sets lastSentTime
        // back to zero.
        ASSERT_EQ(0u, server.startMeter(MeterId(1, 0, 0), 100, 0, 4)) << round;
        EXPECT_EQ(0u, server.run(2)) << round;
        ASSERT_TRUE(zqtest::waitFor([&] { return source.sent > before; })) << "round " << round;
        EXPECT_EQ(0u, server.run(1)) << round;
    }
    EXPECT_EQ(0u, server.finalize());
}

// ---- end to end in a private network: server on side B, client on side A ----

namespace {

// Fixed, because the two processes have to use the same port. In the private network no other
// program competes for it.
const unsigned short kMeterPort = 50240;
const unsigned int kCategory = 3;

// Writes level blocks of category 3 into a pool, as the console link does.
struct PoolWriter : IClientMeterDataAccessor, IJMDPClientCallback {
    METERPOOL::MeterPool pool;
    std::atomic<int> signals{0};
    PoolWriter() { pool.makePool(kCategory, "METERCAT_TEST", METERPOOL::METERTYPE_LEVEL, 8, 127, 1000); }
    unsigned int decodeMeterPacket(const MeterDataBlockHeader& header, const unsigned char* data,
                                   unsigned int size) override
    {
        if (header.getMeterId().getId1() == kCategory && header.getDataFormat() == METERFORMAT_LEVEL) {
            pool.setDataList(kCategory, header.getStartPos(), data, size, false);
        }
        return 0;
    }
    unsigned int onReceivedMeterPacket(JMDPClient&) override
    {
        ++signals;
        return 0;
    }
};

struct Levels : IServerMeterDataAccessor {
    std::atomic<int> sent{0};
    unsigned int encodeMeterPacket(IMeterBuffer& buffer, const JMDPServer::MeterInfo& meter, unsigned int startPos,
                                   unsigned int count) override
    {
        // Room for eight values, so a request may ask for at most eight; the pair test asks for
        // six.
        unsigned char values[8];
        for (unsigned int i = 0; i < count && i < 8; ++i) {
            // The level tells its position: start 2 and count 6 give 92 to 97 for positions 2 to
            // 7.
            values[i] = static_cast<unsigned char>(90 + startPos + i);
        }
        return buffer.addBlock(METERFORMAT_LEVEL, meter.id, values, startPos, count);
    }
    void onSentMeterPacket(bool) override { ++sent; }
};

}  // namespace

TEST(JmdpPair, DISABLED_ClientSide)
{
    PoolWriter writer;
    JMDPClient client(kGroup, kMeterPort);
    ASSERT_EQ(0u, client.initialize(&writer, &writer, zqtest::kSideA, SendProductId(10, 77, 0, 2, 0, 0, 0, 0), "ZQ"));
    // Written only after initialize() has joined the group, so the server's first datagram finds a
    // listener.
    zqtest::touchFile("client-ready");
    const bool arrived = zqtest::waitFor(
        [&] {
            if (writer.signals > 0) {
                EXPECT_EQ(0u, client.receive());
            }
            return writer.pool.getData(kCategory, 2) == 92 && writer.pool.getData(kCategory, 7) == 97;
        });
    // Written before the checks and also after a timeout; otherwise the server side would go on
    // until its own wait ran out.
    zqtest::touchFile("done");
    EXPECT_TRUE(arrived) << writer.signals << " datagrams signalled";
    EXPECT_EQ(0u, writer.pool.getData(kCategory, 1));  // outside the requested positions
    EXPECT_EQ(0u, client.finalize());
}

TEST(JmdpPair, DISABLED_ServerSide)
{
    Levels levels;
    JMDPServer server(kGroup, kMeterPort);
    ASSERT_EQ(0u, server.initialize(&levels, zqtest::kSideB, SendProductId(10, 77, 0, 2, 0, 0, 0, 0), "ZQ", 10));
    ASSERT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("client-ready"); }));
    // Positions 2 to 7, every 50 ms. The request is made once and not renewed, so it ends after
    // the lifetime of 10 s.
    ASSERT_EQ(0u, server.startMeter(MeterId(kCategory, 0, 0), 50, 2, 6));
    int handled = 0;
    ASSERT_TRUE(zqtest::waitFor(
        [&] {
            const bool sent = levels.sent > handled;
            handled = levels.sent;
            // RUN_SENT is passed only after a new completion, because it releases the buffer in
            // flight. With both flags the completion is handled first, so a datagram collected in
            // the same call can leave at once.
            server.run(sent ? (JMDPServer::RUN_SENT | JMDPServer::RUN_COLLECT) : JMDPServer::RUN_COLLECT);
            return zqtest::fileExists("done");
        }));
    EXPECT_GT(levels.sent, 0);
    EXPECT_EQ(0u, server.finalize());
}

TEST(JmdpPair, MetersReachTheClientOverMulticast)
{
    if (!zqtest::namespacesAllowed()) {
        GTEST_SKIP() << "user and network namespaces are not allowed here; the multicast test needs its own network";
    }
    // The DISABLED_ prefix keeps the two halves out of a normal run, where each would lack its
    // partner; runPair() starts them with disabled tests switched on.
    const zqtest::PairResult r = zqtest::runPair("JmdpPair.DISABLED_ClientSide", "JmdpPair.DISABLED_ServerSide");
    EXPECT_EQ(0, r.sideA) << r.output;
    EXPECT_EQ(0, r.sideB) << r.output;
}

}  // namespace test_client_server
