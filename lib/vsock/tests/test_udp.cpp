// UDP through the socket layer: the receive ring, datagrams on loopback,
// cut and empty datagrams, close reports and multicast membership.
#include "vsock/vsock_internal.h"
#include "vsock_test_support.h"

#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The first tests work on the receive ring alone, a zeroed vsock_rx_udp_condition that datagrams
// are put into and taken from in order. The UdpLoopback tests then send real datagrams between two
// sockets of the layer, or from a plain one: the socket task moves what arrives into the ring and
// reports its length or an error, the test takes that report from EventLog and then fetches the
// bytes with vsock_wrappedSocketRecvUdp, which does not wait. The last test replaces EventLog with
// a callback of its own to check what happens when a callback calls back into the layer.
std::vector<uint8_t> pattern(uint32_t n, uint8_t seed)
{
    std::vector<uint8_t> v(n);
    // The sum wraps at 256: seed 3 gives 3, 10, 17 and so on. As 7 is odd, the bytes repeat only
    // after 256, so shifted data does not compare equal by chance.
    for (uint32_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
    return v;
}

netc_endpoint sender(uint16_t port)
{
    netc_endpoint ep = loopback(port);
    // A last address byte of 9 sets the sender apart from the usual loopback address, so the
    // address has to come out of the ring.
    ep.addr.addr[3] = 9;
    return ep;
}

TEST(UdpRing, HoldsFiveFullDatagramsAndDropsTheSixth)
{
    auto cond = std::make_unique<vsock_rx_udp_condition>();
    // All zero is a valid empty ring: both indexes are equal.
    memset(cond.get(), 0, sizeof(*cond));
    const std::vector<uint8_t> data = pattern(1472, 3);
    // The ring has 2048 words, and a record holds the endpoint, a length word and the payload.
    // Five payloads take 7360 bytes; a sixth would make 8832, more than the 8192 bytes of 2048
    // four-byte words.
    for (int i = 0; i < 5; ++i) {
        const netc_endpoint from = sender(static_cast<uint16_t>(1000 + i));
        ASSERT_EQ(0, vsock_rxUdpConditionSetRxPacket(cond.get(), data.data(), 1472, &from));
    }
    const netc_endpoint from = sender(2000);
    // A datagram that does not fit is refused whole. The loop below shows that the five before it
    // are untouched and come out oldest first, with ports 1000 to 1004.
    EXPECT_EQ(VSOCK_E_NORESOURCE, vsock_rxUdpConditionSetRxPacket(cond.get(), data.data(), 1472, &from));
    for (int i = 0; i < 5; ++i) {
        std::vector<uint8_t> out(1472);
        netc_endpoint got{};
        ASSERT_EQ(1472, vsock_rxUdpConditionGetRxPacket(cond.get(), out.data(), 1472, &got));
        EXPECT_EQ(data, out);
        EXPECT_EQ(1000 + i, got.port);
    }
    // Emptiness is found before the buffer is looked at, so a null buffer of size 0 gives
    // VSOCK_E_NODATA and not a complaint about its size.
    EXPECT_EQ(VSOCK_E_NODATA, vsock_rxUdpConditionGetRxPacket(cond.get(), nullptr, 0, nullptr));
}

TEST(UdpRing, RecordsCrossingTheEndReadBackIntact)
{
    // Start positions that put the endpoint, the length word or the payload
    // across the last word.
    const uint32_t starts[] = {2047, 2044, 2041, 2040, 2030};
    // 1, 5 and 37 do not fill their last word, while 100 is exactly 25 words, so both padded and
    // unpadded payloads cross the end.
    const uint32_t sizes[] = {1, 5, 37, 100};
    for (uint32_t start : starts) {
        for (uint32_t size : sizes) {
            auto cond = std::make_unique<vsock_rx_udp_condition>();
            memset(cond.get(), 0, sizeof(*cond));
            // Equal indexes mean empty at any position, so the ring can start anywhere. From 2047
            // just one word is left before the wrap, from 2040 eight.
            cond->readIndex = cond->writeIndex = start;
            const std::vector<uint8_t> data = pattern(size, static_cast<uint8_t>(start));
            const netc_endpoint from = sender(4242);
            ASSERT_EQ(0, vsock_rxUdpConditionSetRxPacket(cond.get(), data.data(), size, &from));
            std::vector<uint8_t> out(size);
            netc_endpoint got{};
            ASSERT_EQ(static_cast<int32_t>(size), vsock_rxUdpConditionGetRxPacket(cond.get(), out.data(), size, &got));
            EXPECT_EQ(data, out) << start << "/" << size;
            EXPECT_EQ(0, memcmp(&from, &got, sizeof(got)));
            // Reader and writer must round the payload up to whole words alike. If they differed,
            // the indexes would part here and the next record would be read from the wrong place.
            EXPECT_EQ(cond->readIndex, cond->writeIndex);
        }
    }
}

TEST(UdpRing, SmallBufferKeepsTheDatagramFirst)
{
    auto cond = std::make_unique<vsock_rx_udp_condition>();
    memset(cond.get(), 0, sizeof(*cond));
    const std::vector<uint8_t> data = pattern(1480, 1);
    const netc_endpoint from = sender(7);
    ASSERT_EQ(0, vsock_rxUdpConditionSetRxPacket(cond.get(), data.data(), 1480, &from));
    std::vector<uint8_t> out(1480);
    // A buffer of 1000 is too small for 1480 bytes: the call fails without moving the read index,
    // so the caller can try again with more room. The sender may be left out by passing null.
    EXPECT_EQ(VSOCK_E_BUFSIZE, vsock_rxUdpConditionGetRxPacket(cond.get(), out.data(), 1000, nullptr));
    EXPECT_EQ(1480, vsock_rxUdpConditionGetRxPacket(cond.get(), out.data(), 1480, nullptr));
    EXPECT_EQ(data, out);
}

// Two UDP sockets of the layer, A for sending and B for receiving. B has a known port because the
// tests and sendPlain address it; A takes whichever port the kernel gives.
class UdpLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the sockets exist, so no report of theirs can be lost.
        EventLog::instance().clear();
        m_a = createSocket(NETC_SOCK_UDP, 0, ipv4(127, 0, 0, 1));
        // A port found free may be taken by another program before the bind.
        for (int attempt = 0; attempt < 5 && m_b < 0; ++attempt) {
            m_portB = freePort(SOCK_DGRAM);
            m_b = createSocket(NETC_SOCK_UDP, m_portB, ipv4(127, 0, 0, 1));
        }
        ASSERT_GE(m_a, 0);
        ASSERT_GE(m_b, 0);
    }
    void TearDown() override
    {
        // Tests that close a socket themselves set its id to -1, so it is not closed a second time
        // here.
        if (m_a >= 0) vsock_wrappedSocketDeleteSock(m_a);
        if (m_b >= 0) vsock_wrappedSocketDeleteSock(m_b);
    }

    // Sends from a plain socket to B.
    void sendPlain(const void* data, size_t n)
    {
        // A kernel socket goes around the layer's own send path, so a test can send empty and
        // overlong datagrams or several in a row without waiting for send reports.
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(m_portB);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(static_cast<ssize_t>(n), sendto(fd, data, n, 0, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)));
        close(fd);
    }

    uint16_t m_portB = 0;
    int m_a = -1;
    int m_b = -1;
};

TEST_F(UdpLoopback, DatagramArrivesWithItsSender)
{
    const std::vector<uint8_t> data = pattern(1472, 9);
    const netc_endpoint dest = loopback(m_portB);
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(m_a, data.data(), 1472, &dest, -1));
    int32_t value = 0;
    ASSERT_TRUE(EventLog::instance().take(m_a, NETC_SOCK_CB_SEND_UDP, &value));
    EXPECT_EQ(1472, value);
    // No receive was armed: the task reads a UDP socket on its own and reports each datagram it
    // has put into the ring.
    ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value));
    EXPECT_EQ(1472, value);

    std::vector<uint8_t> out(2048);
    netc_endpoint from{};
    ASSERT_EQ(1472, vsock_wrappedSocketRecvUdp(m_b, out.data(), 2048, &from, -1));
    out.resize(1472);
    EXPECT_EQ(data, out);
    EXPECT_EQ(NETC_AF_INET, from.addr.family);
    EXPECT_EQ(127, from.addr.addr[0]);
    // A was created with port 0, so the exact port is unknown, but the sender must carry the one
    // the kernel chose.
    EXPECT_NE(0, from.port);
    // The one datagram has been taken, and an empty ring answers at once even with a time-out of
    // -1.
    EXPECT_EQ(VSOCK_E_NODATA, vsock_wrappedSocketRecvUdp(m_b, out.data(), 2048, &from, -1));
}

TEST_F(UdpLoopback, OneQueuedDatagramAtATime)
{
    vsock_sock_manage* mng = nullptr;
    ASSERT_EQ(0, vsock_wrappedSocketGetSocketManage(&mng));
    const netc_endpoint dest = loopback(m_portB);
    const uint8_t data[4] = {1, 2, 3, 4};
    // Under the manager lock the task cannot finish the first datagram.
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 1));
    // This variant is given the manager and runs under the lock the test already holds; the plain
    // call takes the lock itself.
    EXPECT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSocketSendUdp(mng, m_a, data, 4, &dest, -1));
    // The first datagram is still waiting, so the second is refused and not queued behind it.
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketSocketSendUdp(mng, m_a, data, 4, &dest, -1));
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 0));
    int32_t value = 0;
    ASSERT_TRUE(EventLog::instance().take(m_a, NETC_SOCK_CB_SEND_UDP, &value));
    EXPECT_EQ(4, value);
    EXPECT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(m_a, data, 4, &dest, -1));
    // Besides proving the send, this wait keeps data alive until the task is done with it.
    ASSERT_TRUE(EventLog::instance().take(m_a, NETC_SOCK_CB_SEND_UDP, &value));
}

TEST_F(UdpLoopback, EmptyDatagramIsDroppedAndOverlongOneIsReportedNotCut)
{
    // Nothing is reported for the empty datagram: the first report taken below belongs to the
    // 3000-byte one.
    sendPlain("", 0);
    const std::vector<uint8_t> big = pattern(3000, 5);
    sendPlain(big.data(), big.size());
    // The last datagram marks the end. Once its report is in, the two before it have been dealt
    // with, so the count of 0 below is final.
    sendPlain("z", 1);

    int32_t value = 0;
    ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value));
    EXPECT_EQ(VSOCK_E_BUFSIZE, value);
    ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value));
    EXPECT_EQ(1, value);
    EXPECT_EQ(0u, EventLog::instance().count(m_b, NETC_SOCK_CB_RECV_UDP));

    uint8_t out[4096];
    netc_endpoint from{};
    // z is the first and only thing in the ring, so no cut piece of the overlong datagram was
    // stored ahead of it.
    ASSERT_EQ(1, vsock_wrappedSocketRecvUdp(m_b, out, sizeof(out), &from, -1));
    EXPECT_EQ('z', out[0]);
    EXPECT_EQ(VSOCK_E_NODATA, vsock_wrappedSocketRecvUdp(m_b, out, sizeof(out), &from, -1));
}

TEST_F(UdpLoopback, FullRingReportsTheDroppedDatagram)
{
    const std::vector<uint8_t> data = pattern(1472, 2);
    // Nothing is fetched until all six are reported. Taking one earlier would make room in the
    // ring, and the sixth would fit.
    for (int i = 0; i < 6; ++i) sendPlain(data.data(), data.size());
    int32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value));
        EXPECT_EQ(1472, value);
    }
    ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value));
    EXPECT_EQ(VSOCK_E_NORESOURCE, value);
    std::vector<uint8_t> out(1472);
    netc_endpoint from{};
    // The drop cost the newest datagram only; the five reported ones can still be fetched.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(1472, vsock_wrappedSocketRecvUdp(m_b, out.data(), 1472, &from, -1));
}

TEST_F(UdpLoopback, ClosingReportsTheReceiveOnTheClosingThread)
{
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(m_b));
    int32_t value = 0;
    // With a wait of 0 the report must have been made inside the close call, on this thread.
    ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value, 0));
    EXPECT_EQ(VSOCK_E_NOTEXIST, value);
    EXPECT_EQ(VSOCK_E_NOTEXIST, vsock_wrappedSocketDeleteSock(m_b));
    m_b = -1;
}

TEST_F(UdpLoopback, DescriptorLostBehindTheLayerIsReportedNotPolledForEver)
{
    vsock_sock_manage* mng = nullptr;
    ASSERT_EQ(0, vsock_wrappedSocketGetSocketManage(&mng));
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 1));
    // The lock keeps the task away from the record while its descriptor is looked up and closed.
    // Nothing may open a descriptor before the report is in: the kernel hands out the lowest free
    // number, and the layer would then poll a stranger's socket under B's record.
    const int fd = vsock_wrapGetDescriptor(vsock_sockManageGetSocket(mng, m_b)->descIndex);
    ASSERT_EQ(0, close(fd));
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 0));
    static const uint8_t byte = 0;  // its send is not waited for
    const netc_endpoint dest = loopback(m_portB);
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(m_a, &byte, 1, &dest, -1));  // wakes the task
    int32_t value = 0;
    ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value));
    // poll returns at once for a descriptor that is not open, so a task that kept B in its set
    // would spin. It reports VSOCK_E_PARAM instead.
    EXPECT_EQ(VSOCK_E_PARAM, value);
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketDeleteSock(m_b));  // close() finds no descriptor
    m_b = -1;
}

TEST_F(UdpLoopback, AClosedPortIsFreeWhenTheCloseReturns)
{
    // Each round the task has just polled the socket for its datagram.
    const uint8_t data[3] = {1, 2, 3};
    const netc_endpoint dest = loopback(m_portB);
    for (int round = 0; round < 50; ++round) {
        ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(m_a, data, sizeof(data), &dest, -1)) << round;
        int32_t value = 0;
        ASSERT_TRUE(EventLog::instance().take(m_a, NETC_SOCK_CB_SEND_UDP, &value)) << round;
        // Waiting for both reports brings A and B to rest before the close, so the next round
        // starts from the same state.
        ASSERT_TRUE(EventLog::instance().take(m_b, NETC_SOCK_CB_RECV_UDP, &value)) << round;
        uint8_t out[16];
        netc_endpoint from{};
        ASSERT_EQ(3, vsock_wrappedSocketRecvUdp(m_b, out, sizeof(out), &from, -1)) << round;
        ASSERT_EQ(0, vsock_wrappedSocketDeleteSock(m_b)) << round;
        // Unlike SetUp this does not try other ports: the bind fails if anything still holds the
        // old descriptor when the close returns.
        m_b = createSocket(NETC_SOCK_UDP, m_portB, ipv4(127, 0, 0, 1));
        ASSERT_GE(m_b, 0) << "round " << round;
        // The close has reported B's receive as VSOCK_E_NOTEXIST, and the new B may have the same
        // id. Left in the log, that report would be taken for the next round's datagram.
        EventLog::instance().clear();
    }
}

TEST_F(UdpLoopback, MulticastMembershipFollowsTheOpenUdpSockets)
{
    netc_addr group{};
    ASSERT_EQ(0, vsock_pton(NETC_AF_INET, "239.192.0.164", &group));
    EXPECT_EQ(0, vsock_wrappedSocketAddMulticastAddr(0, &group));
    EXPECT_EQ(0, vsock_wrappedSocketDelMulticastAddr(0, &group));
    vsock_wrappedSocketDeleteSock(m_a);
    vsock_wrappedSocketDeleteSock(m_b);
    m_a = m_b = -1;
    // With both sockets closed, leaving the group fails, while joining it is still accepted.
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketDelMulticastAddr(0, &group));
    EXPECT_EQ(0, vsock_wrappedSocketAddMulticastAddr(0, &group));
}

TEST_F(UdpLoopback, RecvUdpChecksKindAndState)
{
    const int tcp = createSocket(NETC_SOCK_TCP_CLIENT, 0, ipv4(127, 0, 0, 1));
    ASSERT_GE(tcp, 0);
    uint8_t out[16];
    netc_endpoint from{};
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketRecvUdp(tcp, out, sizeof(out), &from, -1));
    // B is of the right kind but has received nothing, so the answer concerns its state and comes
    // without waiting.
    EXPECT_EQ(VSOCK_E_NODATA, vsock_wrappedSocketRecvUdp(m_b, out, sizeof(out), &from, -1));
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(tcp));
}

TEST(VsockInterfaces, InterfaceZeroIsTheLoopback)
{
    netc_ifaddr ifs[8];
    const int32_t n = vsock_wrappedSocketGetLocalAddr(0, NETC_AF_INET, ifs, 8);
    ASSERT_GE(n, 1);
    EXPECT_EQ(NETC_AF_INET, ifs[0].family);
    EXPECT_EQ(127, ifs[0].addr[0]);
    const uint8_t* mask = reinterpret_cast<const uint8_t*>(&ifs[0].mask);
    EXPECT_EQ(255, mask[0]);
    // An index that is too high is a valid question with no interface behind it. A negative index,
    // family 5 and room for 0 entries are bad arguments; family 0 is accepted, as this call gets
    // past that check.
    EXPECT_EQ(VSOCK_E_NOTEXIST, vsock_wrappedSocketGetLocalAddr(1000, 0, ifs, 8));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketGetLocalAddr(-1, 0, ifs, 8));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketGetLocalAddr(0, 5, ifs, 8));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketGetLocalAddr(0, 0, ifs, 0));
}

}  // namespace

namespace {

// Written by the callback on the socket task and polled by the test thread, hence atomic. 0 means
// that the callback has not stored a result yet.
std::atomic<int32_t> g_reentrantResult{0};

// Breaks the rule that callbacks only record: takes a datagram from inside
// the report, while the socket task holds the manager lock.
int reentrantCallback(int socketId, const netc_sock_cb_prm* prm)
{
    // Only a report with a length has a datagram behind it. Error reports, such as the one made
    // when the socket closes, are skipped and cannot overwrite the result.
    if (prm->event == NETC_SOCK_CB_RECV_UDP && prm->value > 0) {
        uint8_t buffer[64];
        netc_endpoint from{};
        g_reentrantResult = vsock_wrappedSocketRecvUdp(socketId, buffer, sizeof(buffer), &from, -1);
    }
    return 0;
}

TEST(VsockLocking, CallbackCallingALockingOperationIsRefusedNotDeadlocked)
{
    // What the callback of an earlier run recorded is not this run's answer.
    g_reentrantResult = 0;
    uint16_t port = 0;
    // The socket is created by hand because it needs this callback in place of the one that feeds
    // EventLog.
    netc_sock_cre_prm prm{};
    prm.kind = NETC_SOCK_UDP;
    prm.local = ipv4(127, 0, 0, 1);
    netc_sock_opt opt{};
    opt.flags = NETC_SOCK_OPT_CALLBACK;
    opt.callback = reentrantCallback;
    int id = -1;
    // A port found free may be taken before the bind.
    for (int attempt = 0; attempt < 5 && id < 0; ++attempt) {
        port = freePort(SOCK_DGRAM);
        prm.port = port;
        id = vsock_wrappedSocketCreateSock(&prm, &opt);
    }
    ASSERT_GE(id, 0);
    const int sender = createSocket(NETC_SOCK_UDP, 0, ipv4(127, 0, 0, 1));
    ASSERT_GE(sender, 0);
    const netc_endpoint dest = loopback(port);
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendUdp(sender, "abc", 3, &dest, -1));
    // Nothing is logged for this socket, so the result is polled for, up to 5000 times with a
    // pause of 1 ms.
    for (int i = 0; i < 5000 && g_reentrantResult == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(VSOCK_E_SYSTEM, g_reentrantResult.load());

    // The layer still serves, and the datagram is still there.
    uint8_t buffer[64];
    netc_endpoint from{};
    // The refused call took nothing out of the ring, so all 3 bytes are still there, and the lock
    // is free again for this thread.
    EXPECT_EQ(3, vsock_wrappedSocketRecvUdp(id, buffer, sizeof(buffer), &from, -1));
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(sender));
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(id));
}

}  // namespace
