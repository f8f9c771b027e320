// A TCP client's connect that nothing answers, on a veth pair between two
// namespaces of the test's own: while it is being made a connect to another
// address is refused, and given up it ends at once: nothing of it reaches
// the owner, the next connect (made at once) goes to its own address, and
// the old address coming up later gets no connection.
#include "VCom/VComTcpClientSocket.h"
#include "vcom_test_support.h"
#include "zqtest/NetNamespace.h"
#include "zqtest/Wait.h"

#include <string>

namespace test_tcp_client_attempts {

using namespace VCOM;
using zqtest::UnansweredCase;
using zqtest::UnansweredPair;
using zqtest::VethPair;

namespace {

const unsigned short kPort = 50368;

VComSocketAddress at(const char* text) { return VComSocketAddress(NETC_AF_INET, text); }

TEST(TcpClientAttempts, AnUnansweredConnectNeverTakesAnotherAddressAndGivenUpEndsAtOnce)
{
    const bool made = zqtest::onEachUnansweredPair(kPort, [](const UnansweredCase& c, UnansweredPair& pair) {
        Owner owner;
        VComTcpClientSocket client;
        ASSERT_EQ(0u, client.start(5, owner));
        const VComSocketAddress local = at(VethPair::kNear);
        ASSERT_EQ(kVComInProgress, client.connect(local, at(c.address), kPort));
        ASSERT_EQ(1u, zqtest::tcpSocketsTo(c.address, kPort));
        // While it is being made only the same connect is under way.
        EXPECT_EQ(kVComWrongState, client.connect(local, at(VethPair::kFar), kPort));
        EXPECT_EQ(kVComInProgress, client.connect(local, at(c.address), kPort));
        EXPECT_EQ(0u, zqtest::tcpSocketsTo(VethPair::kFar, kPort));

        EXPECT_EQ(0u, client.disconnect());
        // Closed: the kernel drops the attempt (once its socket task has
        // let go of the descriptor).
        EXPECT_TRUE(zqtest::waitUntil([&] { return zqtest::tcpSocketsTo(c.address, kPort) == 0; }));
        ASSERT_EQ(kVComInProgress, client.connect(local, at(VethPair::kFar), kPort));
        // The first the owner hears of: the connection to the new address.
        ASSERT_TRUE(zqtest::waitUntil([&] {
            owner.pumpOnce(client);
            return !owner.events.empty();
        }));
        ASSERT_EQ(1u, owner.events.size());
        EXPECT_EQ("connected", owner.events[0].kind);
        VComSocketAddress peer;
        unsigned short port = 0;
        ASSERT_EQ(0u, client.getDestination(peer, port));
        EXPECT_EQ(VethPair::kFar, addressText(peer));
        EXPECT_EQ(kPort, port);
        EXPECT_GT(pair.live.take(), 0);

        // The old address comes up: only a connection made now reaches it.
        EXPECT_TRUE(zqtest::comesUpForNewConnectionsOnly(pair.unanswered, pair.old, c.address, kPort));
        owner.pumpOnce(client, 0);
        EXPECT_EQ(1u, owner.events.size());
        EXPECT_TRUE(client.isConnected());
        EXPECT_EQ(0u, client.stop());
    });
    if (!made) {
        GTEST_SKIP() << "network namespaces are not allowed here or ip is missing";
    }
}

}  // namespace

}  // namespace test_tcp_client_attempts
