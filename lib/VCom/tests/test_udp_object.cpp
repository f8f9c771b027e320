// The UDP socket object on loopback: one datagram in flight, reading with
// the sender, failures that end in events and never block the socket.
#include "VCom/VComUdpSocket.h"
#include "vcom_test_support.h"
#include "zqtest/Quiet.h"

#include <string.h>

#include <thread>
#include <sys/socket.h>

using namespace VCOM;

namespace {

// GoogleTest skips the test body when an ASSERT in SetUp() fails, so each test starts with both
// sockets listening and a aimed at b. The owners are declared before the sockets, so they are
// destroyed after them and outlive the objects that were started with them.
class UdpObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        a.start(1, ownerA);
        b.start(2, ownerB);
        ASSERT_EQ(0u, listenOnFreePort(a, SOCK_DGRAM, m_portA));
        ASSERT_EQ(0u, listenOnFreePort(b, SOCK_DGRAM, m_portB));
        ASSERT_EQ(0u, a.sendTo(loopbackAddress(), m_portB));
    }

    uint16_t m_portA = 0;
    uint16_t m_portB = 0;
    Owner ownerA;
    Owner ownerB;
    VComUdpSocket a;
    VComUdpSocket b;
};

TEST_F(UdpObject, DatagramsArriveInOrderWithTheirSender)
{
    // One byte more than the largest datagram that send() takes, so the same array serves the
    // refused and the accepted size. The values count up and wrap at 256, which makes data and
    // data + 1 differ from the first byte on.
    unsigned char data[1473];
    for (unsigned int i = 0; i < sizeof(data); ++i) data[i] = static_cast<unsigned char>(i);
    unsigned int sent = 0;
    EXPECT_EQ(kVComNotTaken, a.send(data, 1473, sent));
    EXPECT_EQ(0u, sent);
    ASSERT_EQ(kVComInProgress, a.send(data, 1472, sent));
    EXPECT_EQ(1472u, sent);
    // The free space drops to 0 while a datagram is in flight and is back at 1472 once "sent" has
    // been delivered.
    EXPECT_EQ(0u, a.getRemainSendBuff());
    EXPECT_EQ(kVComNotTaken, a.send(data + 1, 10, sent)) << "one datagram in flight";
    ASSERT_TRUE(ownerA.pumpUntil(a, "sent"));
    EXPECT_EQ(1472u, a.getRemainSendBuff());
    ASSERT_EQ(kVComInProgress, a.send(data + 1, 10, sent));
    ASSERT_TRUE(ownerA.pumpUntil(a, "sent"));

    ASSERT_TRUE(ownerB.pumpUntil(b, "received"));
    unsigned char out[2048];
    unsigned int got = 0;
    ASSERT_EQ(0u, b.receive(out, sizeof(out), got));
    ASSERT_EQ(1472u, got);
    EXPECT_EQ(0, memcmp(out, data, 1472));
    VComSocketAddress from;
    unsigned short port = 0;
    b.receiveFrom(from, port);
    EXPECT_EQ(m_portA, port);
    if (got == 1472) {
        // the second datagram may already wait
        for (int i = 0; i < 100 && got != 10; ++i) {
            ASSERT_EQ(0u, b.receive(out, sizeof(out), got));
            if (got == 0) ownerB.pumpOnce(b);
        }
    }
    EXPECT_EQ(10u, got);
    EXPECT_EQ(0, memcmp(out, data + 1, 10));
    ASSERT_EQ(0u, b.receive(out, sizeof(out), got));
    EXPECT_EQ(0u, got);
    // The sender belongs to the last receive(): after one that found nothing, the port reads 0.
    b.receiveFrom(from, port);
    EXPECT_EQ(0, port);
}

TEST_F(UdpObject, ArrivalsBeforeADeliveryPassMergeIntoOneEvent)
{
    const unsigned char one[1] = {1};
    const unsigned char two[2] = {2, 2};
    unsigned int sent = 0;
    ASSERT_EQ(kVComInProgress, a.send(one, 1, sent));
    ASSERT_TRUE(ownerA.pumpUntil(a, "sent"));
    ASSERT_EQ(kVComInProgress, a.send(two, 2, sent));
    ASSERT_TRUE(ownerA.pumpUntil(a, "sent"));
    ASSERT_TRUE(zqtest::waitForQuiet());  // both are in the socket layer's ring

    // A direct runCallback() makes exactly one delivery pass, where pumpUntil() could make
    // several. One event then stands for two datagrams, which the reads below still return
    // separately.
    ASSERT_EQ(0u, b.runCallback(ownerB));
    EXPECT_EQ(1u, ownerB.count("received"));
    unsigned char out[8];
    unsigned int got = 0;
    ASSERT_EQ(0u, b.receive(out, sizeof(out), got));
    EXPECT_EQ(1u, got);
    ASSERT_EQ(0u, b.receive(out, sizeof(out), got));
    EXPECT_EQ(2u, got);
}

TEST_F(UdpObject, FailedSendIsReportedAndTheNextOneGoesOut)
{
    // Port 0 is refused by the kernel when the socket task sends.
    ASSERT_EQ(0u, a.sendTo(loopbackAddress(), 0));
    const unsigned char data[4] = {1, 2, 3, 4};
    unsigned int sent = 0;
    ASSERT_EQ(kVComInProgress, a.send(data, 4, sent));
    ASSERT_TRUE(ownerA.pumpUntil(a, "comm"));
    EXPECT_EQ(CommError_SendFailed, ownerA.events.back().arg);
    EXPECT_TRUE(a.isConnected());

    ASSERT_EQ(0u, a.sendTo(loopbackAddress(), m_portB));
    ASSERT_EQ(kVComInProgress, a.send(data, 4, sent));
    ASSERT_TRUE(ownerA.pumpUntil(a, "sent"));
    ASSERT_TRUE(ownerB.pumpUntil(b, "received"));
}

TEST_F(UdpObject, DisconnectKeepsTheSocketAndStopClosesIt)
{
    EXPECT_EQ(0u, b.disconnect());
    EXPECT_TRUE(b.isConnected());
    // disconnect() succeeded but left the socket bound, so a second listen() is refused until
    // stop().
    EXPECT_EQ(kVComWrongState, b.listen(loopbackAddress(), m_portB));
    EXPECT_EQ(0u, b.stop());
    EXPECT_FALSE(b.isConnected());
    unsigned char out[8];
    unsigned int got = 0;
    EXPECT_EQ(kVComWrongState, b.receive(out, sizeof(out), got));
    EXPECT_EQ(kVComWrongState, b.runCallback(ownerB));
    EXPECT_EQ(kVComNoEvent, b.onConnected(0));
}

}  // namespace
