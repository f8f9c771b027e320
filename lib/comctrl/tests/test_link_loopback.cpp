// Both ends of a console link over TCP on 127.0.0.1, each on a thread of
// its own: the editor's server unit connecting to a service of client
// units, events both ways, the end of a link from either side, a third
// connection refused, and a peer that breaks the framing.
#include "LinkTestSupport.h"
#include "VCom/VComSocketAddress.h"
#include "comctrl/Core/comctrl_EventMessengerProtocol.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "comctrl/comctrl_ServerService.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "oswrap/oswrap.h"
#include "vsock_test_support.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace test_link_loopback {

using namespace ComControl;
using linktest::ConnectRecorder;
using linktest::EventRecorder;
using linktest::LinkThread;
using linktest::RawPeer;

namespace {

const unsigned int kCapacity = 0x100000;

VCOM::VComSocketAddress loopback() { return VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"); }

std::string text(const VCOM::VComSocketAddress& address)
{
    _E_NETC_AF family = NETC_AF_INET;
    char out[64] = "";
    (void)address.get(family, out, sizeof(out));
    return out;
}

unsigned int now()
{
    unsigned int count = 0;
    oswrap_Get1msCount(&count);
    return count;
}

// The console side: a service of client units on its own thread.
class Console {
public:
    explicit Console(unsigned int units, unsigned short wanted = 0, bool listening = true)
        : m_Units(new ClientUnit[units])
    {
        for (unsigned int i = 0; i < units; ++i) {
            EXPECT_EQ(0u, m_Units[i].initialize(static_cast<int>(i), 1, 0, 0, 0, &observer, kCapacity));
            EXPECT_EQ(0u, m_Units[i].setEventPortName(0, "EVT"));
            EXPECT_EQ(0u, m_Units[i].registEventExecutor(0, "Event", &executor, 240));
        }
        EXPECT_EQ(0u, service.initialize(m_Units.get(), units, thread));
        thread.setRunner([this] { (void)service.runCallback(); });
        if (listening) {
            EXPECT_TRUE(listen(wanted));
        }
    }
    ~Console() { thread.stop(); }

    // Listens on wanted, or on a free port.
    bool listen(unsigned short wanted = 0)
    {
        unsigned int result = ServerService::kFailed;
        for (int i = 0; i < 20 && result != 0; ++i) {
            port = wanted != 0 ? wanted : freePort(SOCK_STREAM);
            result = thread.call([this] { return service.listen("127.0.0.1", port); });
        }
        return result == 0;
    }

    ClientUnit& unit(unsigned int i) { return m_Units[i]; }

    LinkThread thread;
    ConnectRecorder observer;
    EventRecorder executor;
    unsigned short port = 0;

private:
    std::unique_ptr<ClientUnit[]> m_Units;

public:
    ServerService service;
};

// The editor side: one server unit on its own thread.
class Editor {
public:
    explicit Editor(int id = 0)
    {
        EXPECT_EQ(0u, unit.initialize(id, 1, 0, 0, 0, loopback(), thread, &observer, kCapacity));
        EXPECT_EQ(0u, unit.setEventPortName(0, "EVT"));
        EXPECT_EQ(0u, unit.registEventExecutor(0, "Event", &executor, 240));
        thread.setRunner([this] { (void)unit.runCallback(); });
    }
    ~Editor() { thread.stop(); }

    unsigned int connect(unsigned short port)
    {
        return thread.call([this, port] { return unit.connect(loopback(), port); });
    }
    unsigned int send(const char* key, const char* value)
    {
        return thread.call([this, key, value] { return unit.sendEvent(0, 0, key, value); });
    }

    LinkThread thread;
    ConnectRecorder observer;
    EventRecorder executor;
    ServerUnit unit;
};

TEST(LinkLoopback, EventsTravelBothWaysUntilTheEditorEndsTheLink)
{
    Console console(2);
    Editor editor;
    ASSERT_EQ(0u, editor.connect(console.port));
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0"));
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));
    EXPECT_TRUE(editor.thread.call([&] { return editor.unit.isConnected(); }));
    EXPECT_EQ("127.0.0.1", text(editor.unit.peerAddress()));
    EXPECT_EQ("127.0.0.1", console.thread.call([&] { return text(console.unit(0).peerAddress()); }));
    EXPECT_FALSE(console.thread.call([&] { return console.unit(1).isValidSession(); }));

    // A run of events arrives whole and in order, each executed once.
    for (int i = 0; i < 200; ++i) {
        const std::string value = "NUMBER:" + std::to_string(i);
        ASSERT_EQ(0u, editor.send("RecallScene", value.c_str())) << i;
    }
    ASSERT_TRUE(zqtest::waitUntil([&] { return console.executor.journal.size() >= 200; }));
    const std::vector<std::string> seen = console.executor.journal.lines();
    ASSERT_EQ(200u, seen.size());
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ("240 RecallScene NUMBER:" + std::to_string(i), seen[i]);
    }
    ASSERT_EQ(0u, console.thread.call([&] { return console.unit(0).sendEvent(0, 9, "NotifySyncStatus", "SCN0INI:3"); }));
    ASSERT_TRUE(editor.executor.journal.waitFor("240 NotifySyncStatus SCN0INI:3"));

    ASSERT_EQ(0u, editor.thread.call([&] { return editor.unit.disconnect(); }));
    ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0"));
    ASSERT_TRUE(console.observer.journal.waitFor("disconnected 0"));
    EXPECT_EQ("", text(editor.unit.peerAddress()));
    EXPECT_FALSE(console.thread.call([&] { return console.unit(0).isValidSession(); }));
    EXPECT_EQ(0u, editor.observer.journal.count("connectFailed 0"));
    EXPECT_EQ(0x80000007u, editor.send("KeepAlive", ""));

    // The freed unit takes the next connection.
    console.observer.journal.clear();
    ASSERT_EQ(0u, editor.connect(console.port));
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0", 2));
}

TEST(LinkLoopback, TheConsoleEndingTheLinkKeepsTheEditorsPeerAddress)
{
    Console console(1);
    Editor editor;
    ASSERT_EQ(0u, editor.connect(console.port));
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0"));
    ASSERT_EQ(0u, console.thread.call([&] { return console.unit(0).disconnect(); }));
    ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0"));
    ASSERT_TRUE(console.observer.journal.waitFor("disconnected 0"));
    EXPECT_EQ("127.0.0.1", editor.thread.call([&] { return text(editor.unit.peerAddress()); }));
    EXPECT_FALSE(editor.thread.call([&] { return editor.unit.isConnected(); }));
    EXPECT_EQ(0x80000007u, editor.send("KeepAlive", ""));
    editor.thread.call([&] { return editor.unit.disconnect(); });
    EXPECT_EQ("", editor.thread.call([&] { return text(editor.unit.peerAddress()); }));
}

TEST(LinkLoopback, SendAndReceiveTimesStartAgainWithEachLink)
{
    Console console(1);
    Editor editor;
    ASSERT_EQ(0u, editor.connect(console.port));
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0"));
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));
    // Nothing received yet: the time is the current one.
    const unsigned int before = now();
    const unsigned int received = editor.thread.call([&] { return editor.unit.lastReceivedTime(); });
    EXPECT_LE(before, received);
    ASSERT_EQ(0u, console.thread.call([&] { return console.unit(0).sendEvent(0, 0, "KeepAlive", ""); }));
    ASSERT_TRUE(editor.executor.journal.waitFor("240 KeepAlive "));
    // From now on the time stays that of the last receive, while the clock
    // moves on (the socket may report the same data more than once first).
    auto lastReceived = [&] { return editor.thread.call([&] { return editor.unit.lastReceivedTime(); }); };
    unsigned int previous = lastReceived();
    EXPECT_TRUE(zqtest::waitUntil([&] {
        const unsigned int start = now();
        (void)zqtest::waitUntil([&] { return now() - start >= 3; });
        const unsigned int current = lastReceived();
        const bool stable = current == previous;
        previous = current;
        return stable;
    }));
    EXPECT_LT(previous, now());
    ASSERT_EQ(0u, editor.send("KeepAlive", ""));
    ASSERT_TRUE(console.executor.journal.waitFor("240 KeepAlive "));
    ASSERT_TRUE(zqtest::waitUntil([&] { return editor.thread.call([&] { return editor.unit.lastSentTime(); }) != 0; }));

    // A new link: no receive yet, so the current time again.
    editor.thread.call([&] { return editor.unit.disconnect(); });
    ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0"));
    ASSERT_TRUE(console.observer.journal.waitFor("disconnected 0"));
    ASSERT_EQ(0u, editor.connect(console.port));
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0", 2));
    const unsigned int later = now();
    EXPECT_LE(later, editor.thread.call([&] { return editor.unit.lastReceivedTime(); }));
}

// The editor's next link, the links-th: up at both ends, not ended by
// anything left from before, and carrying only its own events.
void linkStaysUp(Console& console, Editor& editor, size_t links)
{
    console.executor.journal.clear();
    editor.executor.journal.clear();
    // The console's stop can meet the editor's answer to its last event
    // still unread, and the editor then sees the end as a failed receive.
    const size_t failedBefore = editor.observer.journal.count("connectFailed 0");
    ASSERT_EQ(0u, editor.connect(console.port));
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0", links));
    ASSERT_TRUE(zqtest::waitUntil([&] {
        return console.observer.journal.count("connected 0") >= links ||
               editor.observer.journal.count("disconnected 0") >= links;
    }));
    ASSERT_TRUE(editor.thread.call([&] { return editor.unit.isConnected(); }));
    const std::string value = "LINK:" + std::to_string(links);
    ASSERT_EQ(0u, editor.send("KeepAlive", value.c_str()));
    ASSERT_TRUE(console.executor.journal.waitFor("240 KeepAlive " + value));
    ASSERT_EQ(0u, console.thread.call([&] { return console.unit(0).sendEvent(0, 0, "KeepAlive", value.c_str()); }));
    ASSERT_TRUE(editor.executor.journal.waitFor("240 KeepAlive " + value));
    EXPECT_EQ(1u, console.executor.journal.size());
    EXPECT_EQ(1u, editor.executor.journal.size());
    EXPECT_EQ(links - 1, editor.observer.journal.count("disconnected 0"));
    EXPECT_EQ(links - 1, console.observer.journal.count("disconnected 0"));
    EXPECT_EQ(failedBefore, editor.observer.journal.count("connectFailed 0"));
}

// Stops asked with no link to end: before any link, then once, twice and
// three times after one. Each round's link ends with a stop of its own,
// told once at both ends.
const int kStopsPerRound[] = {1, 1, 2, 3};

TEST(LinkLoopback, EditorStopsWithoutALinkLeaveTheNextLinkUp)
{
    Console console(1);
    Editor editor;
    size_t links = 0;
    for (const int stops : kStopsPerRound) {
        SCOPED_TRACE(std::to_string(stops) + " stops after " + std::to_string(links) + " links");
        for (int i = 0; i < stops; ++i) {
            EXPECT_EQ(0u, editor.thread.call([&] { return editor.unit.disconnect(); }));
        }
        ASSERT_NO_FATAL_FAILURE(linkStaysUp(console, editor, ++links));
        ASSERT_EQ(0u, editor.thread.call([&] { return editor.unit.disconnect(); }));
        ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0", links));
        ASSERT_TRUE(console.observer.journal.waitFor("disconnected 0", links));
    }
}

// The service's stop, before it first listens and once its listener has
// ended; its unit has no session to stop then.
TEST(LinkLoopback, ServiceStopsWithoutAListenerLeaveTheNextListenerUp)
{
    Console console(1, 0, false);
    Editor editor;
    size_t links = 0;
    for (const int stops : kStopsPerRound) {
        SCOPED_TRACE(std::to_string(stops) + " stops after " + std::to_string(links) + " links");
        for (int i = 0; i < stops; ++i) {
            EXPECT_EQ(0u, console.thread.call([&] { return console.service.disconnect(); }));
            EXPECT_EQ(1u, console.thread.call([&] { return console.unit(0).disconnect(); }));
        }
        ASSERT_TRUE(console.listen());
        ASSERT_NO_FATAL_FAILURE(linkStaysUp(console, editor, ++links));
        ASSERT_EQ(0u, console.thread.call([&] { return console.service.disconnect(); }));
        ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0", links));
        ASSERT_TRUE(console.observer.journal.waitFor("disconnected 0", links));
    }
}

TEST(LinkLoopback, AServiceOfTwoUnitsRefusesAThirdConnection)
{
    Console console(2);
    Editor first(0);
    Editor second(1);
    Editor third(2);
    ASSERT_EQ(0u, first.connect(console.port));
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));
    ASSERT_EQ(0u, second.connect(console.port));
    ASSERT_TRUE(console.observer.journal.waitFor("connected 1"));
    ASSERT_EQ(0u, third.connect(console.port));
    ASSERT_TRUE(third.observer.journal.waitFor("disconnected 2"));
    const signed char sessions[2] = {console.thread.call([&] { return console.unit(0).sessionId(); }),
                                     console.thread.call([&] { return console.unit(1).sessionId(); })};
    EXPECT_GE(sessions[0], 0);
    EXPECT_GE(sessions[1], 0);
    // A connection no free unit can take, straight to the service.
    EXPECT_EQ(0x80000006u, console.thread.call([&] { return console.service.onAccepted(0, 0, 3); }));
    EXPECT_EQ(sessions[0], console.thread.call([&] { return console.unit(0).sessionId(); }));
    EXPECT_EQ(sessions[1], console.thread.call([&] { return console.unit(1).sessionId(); }));
    // Both links still carry events (once the editor has seen its own link up).
    ASSERT_TRUE(second.observer.journal.waitFor("connected 1"));
    ASSERT_EQ(0u, second.send("KeepAlive", "FROM:2"));
    ASSERT_TRUE(console.executor.journal.waitFor("240 KeepAlive FROM:2"));
    EXPECT_EQ(2u, console.observer.journal.count("connected 0") + console.observer.journal.count("connected 1"));
}

TEST(LinkLoopback, AServiceEndedWithLiveLinksFreesItsPort)
{
    unsigned short port = 0;
    {
        // Declared after the editors, the console goes first, its links still up.
        Editor first(0);
        Editor second(1);
        Console console(2);
        port = console.port;
        ASSERT_EQ(0u, first.connect(port));
        ASSERT_EQ(0u, second.connect(port));
        ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));
        ASSERT_TRUE(console.observer.journal.waitFor("connected 1"));
    }
    // A listener left open would keep the port.
    Console again(1, port);
    EXPECT_EQ(port, again.port);
    Editor editor;
    ASSERT_EQ(0u, editor.connect(port));
    ASSERT_TRUE(again.observer.journal.waitFor("connected 0"));
}

TEST(LinkLoopback, ConnectingToNobodyFailsThenDisconnects)
{
    Editor editor;
    const unsigned short port = freePort(SOCK_STREAM);
    ASSERT_EQ(0u, editor.connect(port));
    ASSERT_TRUE(editor.observer.journal.waitFor("disconnected 0"));
    const std::vector<std::string> lines = editor.observer.journal.lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("connectFailed 0", lines[0]);
    EXPECT_EQ("disconnected 0", lines[1]);
    EXPECT_FALSE(editor.thread.call([&] { return editor.unit.isConnected(); }));
}

std::vector<unsigned char> eventFrame(const char* port, const char* key, const char* value)
{
    std::vector<unsigned char> m(2048);
    unsigned int length = 0;
    EventMessengerProtocol::Encode_Event(m.data(), 2048, &length, key, value, 4);
    m.resize(length);
    return linktest::frame(port, m);
}

TEST(LinkLoopback, APeerBreakingTheFramingLosesItsLinkAndNothingElse)
{
    Console console(1);
    RawPeer peer(console.port);
    ASSERT_TRUE(peer.connected);
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));

    // A malformed event is dropped unanswered; a good one is answered.
    std::vector<unsigned char> bad = eventFrame("EEVT", "Bad", "x");
    bad[8] = 0x12;
    ASSERT_TRUE(peer.send(bad));
    ASSERT_TRUE(peer.send(eventFrame("EEVT", "KeepAlive", "")));
    const std::vector<unsigned char> answer = peer.read(8 + 48);
    ASSERT_EQ(56u, answer.size());
    EXPECT_EQ(0x10, answer[8 + 7]);
    EXPECT_EQ(1u, console.executor.journal.size());

    // A frame longer than the unit takes ends the link before its payload.
    std::vector<unsigned char> huge = {'E', 'E', 'V', 'T', 0, 0, 0, 0};
    Utility::fromUint(huge.data() + 4, 4, kCapacity + 1);
    ASSERT_TRUE(peer.send(huge));
    ASSERT_TRUE(console.observer.journal.waitFor("disconnected 0"));
    EXPECT_TRUE(peer.ended());
    EXPECT_FALSE(console.thread.call([&] { return console.unit(0).isValidSession(); }));

    // The service takes the next peer.
    RawPeer next(console.port);
    ASSERT_TRUE(next.connected);
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0", 2));
}

}  // namespace

}  // namespace test_link_loopback
