// The editor's server unit connecting where nothing answers, on a veth pair
// between two namespaces of the test's own, its socket callbacks run on a
// thread of its own as the sync thread runs them: a connect elsewhere while
// the attempt is made is refused and keeps its peer, and the attempt given
// up is never reported, so the next connect, made at once, is the link the
// observer hears of; the old address coming up later gets no connection.
#include "LinkTestSupport.h"
#include "VCom/VComSocketAddress.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "vcom_test_support.h"
#include "zqtest/NetNamespace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_link_unanswered {

using linktest::ConnectRecorder;
using linktest::LinkThread;
using zqtest::UnansweredCase;
using zqtest::UnansweredPair;
using zqtest::VethPair;

namespace {

const unsigned short kPort = 50368;

VCOM::VComSocketAddress at(const char* text) { return VCOM::VComSocketAddress(NETC_AF_INET, text); }

// The editor's end, made on the near side: its thread and so its socket are there.
struct Editor {
    Editor()
    {
        EXPECT_EQ(0u, unit.initialize(0, 1, 0, 0, 0, at(VethPair::kNear), thread, &observer, 0x100000));
        EXPECT_EQ(0u, unit.setEventPortName(0, "EVT"));
        thread.setRunner([this] { (void)unit.runCallback(); });
    }
    ~Editor() { thread.stop(); }

    unsigned int connect(const char* address)
    {
        return thread.call([this, address] { return unit.connect(at(address), kPort); });
    }
    unsigned int disconnect()
    {
        return thread.call([this] { return unit.disconnect(); });
    }
    std::string peer()
    {
        return thread.call([this] { return addressText(unit.peerAddress()); });
    }

    LinkThread thread;
    ConnectRecorder observer;
    ComControl::ServerUnit unit;
};

TEST(LinkUnanswered, AGivenUpConnectIsNeverReportedAndTheNextOneIsTheLink)
{
    const bool made = zqtest::onEachUnansweredPair(kPort, [](const UnansweredCase& c, UnansweredPair& pair) {
        Editor editor;
        ASSERT_EQ(0u, editor.connect(c.address));
        ASSERT_EQ(1u, zqtest::tcpSocketsTo(c.address, kPort));
        EXPECT_EQ(0x80000007u, editor.connect(VethPair::kFar));
        EXPECT_EQ(c.address, editor.peer());

        EXPECT_EQ(0u, editor.disconnect());
        EXPECT_TRUE(zqtest::waitUntil([&] { return zqtest::tcpSocketsTo(c.address, kPort) == 0; }));
        ASSERT_EQ(0u, editor.connect(VethPair::kFar));
        ASSERT_TRUE(editor.observer.journal.waitFor("connected 0"));
        EXPECT_EQ(std::vector<std::string>{"connected 0"}, editor.observer.journal.lines());
        EXPECT_EQ(VethPair::kFar, editor.peer());
        EXPECT_GT(pair.live.take(), 0);

        // The old address comes up: only a connection made now reaches it.
        EXPECT_TRUE(zqtest::comesUpForNewConnectionsOnly(pair.unanswered, pair.old, c.address, kPort));
        // The link the observer heard of is the one that ends.
        EXPECT_TRUE(editor.thread.call([&] { return editor.unit.isConnected(); }));
        EXPECT_EQ(0u, editor.disconnect());
        ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0"));
        EXPECT_EQ((std::vector<std::string>{"connected 0", "disconnected 0"}), editor.observer.journal.lines());
    });
    if (!made) {
        GTEST_SKIP() << "network namespaces are not allowed here or ip is missing";
    }
}

}  // namespace

}  // namespace test_link_unanswered
