// The TCP channel on loopback with clients of the test: one client at a
// time, the second refused, a new client after the first left, a port in
// use, and a client that reads nothing while several threads print.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "ConsoleClient.h"
#include "dbgc/config/dbgc_LowIOEtherServer.h"

using consoletest::Client;
using DBGC::LowIOEtherServer;

namespace {

const unsigned short kPort = 50002;

// Serves the channel on the test's thread: prepared events are counted,
// received bytes collected.
class Recorder : public DBGC::IDebugConsoleLowIOCallback {
public:
    unsigned int onLowIOWakeup(DBGC::IDebugConsoleLowIO&) override
    {
        ++wakeups;
        return 0;
    }
    unsigned int onLowIOPrepared(DBGC::IDebugConsoleLowIO&) override
    {
        ++prepared;
        return 0;
    }
    unsigned int onLowIOReceived(DBGC::IDebugConsoleLowIO& io) override
    {
        unsigned char buffer[16];
        unsigned int n = 0;
        while (io.receive(buffer, sizeof(buffer), &n) == 0 && n > 0) {
            received.append(reinterpret_cast<char*>(buffer), n);
        }
        return 0;
    }
    std::atomic<int> wakeups{0};
    int prepared = 0;
    std::string received;
};

bool serveUntil(LowIOEtherServer& io, const std::function<bool()>& condition)
{
    return zqtest::waitUntil([&] {
        (void)io.runCallback();
        return condition();
    });
}

bool sendText(LowIOEtherServer& io, const std::string& text)
{
    unsigned int sent = 0;
    return io.send(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()),
                   &sent) == 0 &&
           sent == text.size();
}

int oneClientAtATime()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Recorder recorder;
    LowIOEtherServer io(kPort);
    CONSOLE_CHECK_EQ(0u, io.initialize(recorder));
    unsigned char byte = 0;
    unsigned int n = 7;
    CONSOLE_CHECK_EQ(0x80000000u, io.receive(&byte, 1, &n));
    CONSOLE_CHECK_EQ(0u, n);
    CONSOLE_CHECK(!sendText(io, "nobody\n"));

    Client first(kPort);
    CONSOLE_CHECK(first.connected);
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.prepared == 1; }));
    CONSOLE_CHECK(recorder.wakeups.load() > 0);
    first.send("abc");
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.received == "abc"; }));
    n = 7;
    CONSOLE_CHECK_EQ(0x80000000u, io.receive(nullptr, 1, &n));
    CONSOLE_CHECK_EQ(0u, n);
    CONSOLE_CHECK_EQ(0x80000000u, io.receive(&byte, 0, &n));

    Client second(kPort);
    CONSOLE_CHECK(serveUntil(io, [&] { return !second.poll(); }));
    CONSOLE_CHECK_EQ(1, recorder.prepared);
    CONSOLE_CHECK(sendText(io, "still you\n"));
    CONSOLE_CHECK(first.waitFor("still you\n"));
    first.send("d");
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.received == "abcd"; }));

    close(first.fd);
    first.fd = -1;
    CONSOLE_CHECK(serveUntil(io, [&] { return !sendText(io, "gone\n"); }));
    Client third(kPort);
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.prepared == 2; }));
    CONSOLE_CHECK(sendText(io, "hello\n"));
    CONSOLE_CHECK(third.waitFor("hello\n"));

    // The port is taken: a second server fails, and can listen once the
    // first has gone.
    Recorder other;
    LowIOEtherServer rival(kPort);
    CONSOLE_CHECK_EQ(0x80000000u, rival.initialize(other));
    CONSOLE_CHECK_EQ(0u, io.finalize());
    CONSOLE_CHECK(third.waitClosed());
    CONSOLE_CHECK_EQ(0u, rival.finalize());
    CONSOLE_CHECK_EQ(0u, rival.initialize(other));
    return 0;
}

TEST(LowIOEtherServer, OneClientAtATime)
{
    RUN_IN_NETWORK_NAMESPACE(oneClientAtATime);
}

int listensOnLoopbackOnly()
{
    CONSOLE_CHECK(netns::sh({"ip link set lo up", "ip link add zqd0 type veth peer name zqd1",
                             "ip addr add 10.211.0.1/24 dev zqd0", "ip addr add 10.211.0.2/24 dev zqd1",
                             "ip link set zqd0 up", "ip link set zqd1 up"}));
    CONSOLE_CHECK(netns::waitForRunning("zqd0"));
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Recorder recorder;
    LowIOEtherServer io(kPort);
    CONSOLE_CHECK_EQ(0u, io.initialize(recorder));
    Client outside(kPort, "10.211.0.1", "10.211.0.2");
    CONSOLE_CHECK(!outside.connected);
    Client local(kPort);
    CONSOLE_CHECK(local.connected);
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.prepared == 1; }));
    return 0;
}

// Deleted and started again at once on the same port, with and without a
// client, a listener the socket task still waits on included: every start
// listens, and a client of the new listener is served.
int restartsAtOnceOnTheSamePort()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Recorder recorder;
    LowIOEtherServer io(kPort);
    CONSOLE_CHECK_EQ(0u, io.initialize(recorder));
    for (int round = 0; round < 200; ++round) {
        const bool withClient = round % 2 == 1;
        if (withClient) {
            Client client(kPort);
            CONSOLE_CHECK(client.connected);
            const int before = recorder.prepared;
            CONSOLE_CHECK(serveUntil(io, [&] { return recorder.prepared == before + 1; }));
            CONSOLE_CHECK(sendText(io, "round\n"));
            CONSOLE_CHECK(serveUntil(io, [&] { return client.has("round\n"); }));
            CONSOLE_CHECK_EQ(0u, io.finalize());
            CONSOLE_CHECK(client.waitClosed());
        } else {
            CONSOLE_CHECK_EQ(0u, io.finalize());
        }
        if (io.initialize(recorder) != 0) {
            fprintf(stderr, "round %d: no listener after a restart at once\n", round);
            return 1;
        }
    }
    Client last(kPort);
    CONSOLE_CHECK(last.connected);
    const int before = recorder.prepared;
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.prepared == before + 1; }));
    // initialize on a listening server replaces it at once too.
    CONSOLE_CHECK_EQ(0u, io.initialize(recorder));
    CONSOLE_CHECK(last.waitClosed());
    return 0;
}

TEST(LowIOEtherServer, RestartsAtOnceOnTheSamePort)
{
    RUN_IN_NETWORK_NAMESPACE(restartsAtOnceOnTheSamePort);
}

TEST(LowIOEtherServer, ListensOnLoopbackOnly)
{
    RUN_IN_NETWORK_NAMESPACE(listensOnLoopbackOnly);
}

int silentClientStallsNobody()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    Recorder recorder;
    LowIOEtherServer io(kPort);
    CONSOLE_CHECK_EQ(0u, io.initialize(recorder));
    Client silent(kPort, "127.0.0.1", nullptr, 4096);
    CONSOLE_CHECK(serveUntil(io, [&] { return recorder.prepared == 1; }));

    // Four threads print until the channel has had to drop some; each ends.
    const std::string line(200, 'p');
    std::atomic<bool> dropped{false};
    std::vector<std::thread> printers;
    for (int t = 0; t < 4; ++t) {
        printers.emplace_back([&] {
            for (int i = 0; i < 200000 && !dropped.load(); ++i) {
                if (!sendText(io, line + "\n")) dropped.store(true);
            }
        });
    }
    for (std::thread& printer : printers) printer.join();
    CONSOLE_CHECK(dropped.load());
    CONSOLE_CHECK(io.droppedCount() > 0);

    // Once the client reads again, the next print that fits comes after one mark.
    CONSOLE_CHECK(serveUntil(io, [&] {
        silent.poll();
        silent.received.clear();
        return sendText(io, "after\n");
    }));
    CONSOLE_CHECK(serveUntil(io, [&] { return silent.has("after\n"); }));
    const std::string mark = LowIOEtherServer::kOverflowMark;
    CONSOLE_CHECK(silent.received.find(mark + "after\n") != std::string::npos);
    silent.received.clear();
    CONSOLE_CHECK(sendText(io, "next\n"));
    CONSOLE_CHECK(serveUntil(io, [&] { return silent.has("next\n"); }));
    CONSOLE_CHECK_EQ(std::string::npos, silent.received.find(mark));  // one mark per run of drops
    return 0;
}

TEST(LowIOEtherServer, SilentClientStallsNobody)
{
    RUN_IN_NETWORK_NAMESPACE(silentClientStallsNobody);
}

// A thread other than the owner's stops the server while the owner handles
// what it received: the socket is gone only once no pass uses it, and the
// owner's next reads and passes find it gone.
int aStopFromAnotherThreadLeavesNothingDangling()
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    LowIOEtherServer io(kPort);
    struct Stopper : Recorder {
        LowIOEtherServer* server = nullptr;
        bool stopped = false;
        bool readAfterStop = true;
        unsigned int onLowIOReceived(DBGC::IDebugConsoleLowIO& lowIO) override
        {
            (void)Recorder::onLowIOReceived(lowIO);
            if (!stopped) {
                std::thread([this] { (void)server->finalize(); }).join();
                stopped = true;
                unsigned char byte = 0;
                unsigned int n = 0;
                readAfterStop = lowIO.receive(&byte, 1, &n) == 0;
            }
            return 0;
        }
    } stopper;
    stopper.server = &io;
    CONSOLE_CHECK_EQ(0u, io.initialize(stopper));
    Client client(kPort);
    CONSOLE_CHECK(client.connected);
    client.send("x");
    CONSOLE_CHECK(serveUntil(io, [&] { return stopper.stopped; }));
    CONSOLE_CHECK(!stopper.readAfterStop);
    CONSOLE_CHECK_EQ(0u, io.runCallback());
    CONSOLE_CHECK(client.waitClosed());
    return 0;
}

TEST(LowIOEtherServer, AStopFromAnotherThreadLeavesNothingDangling)
{
    RUN_IN_NETWORK_NAMESPACE(aStopFromAnotherThreadLeavesNothingDangling);
}

}  // namespace
