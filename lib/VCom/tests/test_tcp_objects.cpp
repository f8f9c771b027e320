// TCP client and server objects on loopback, each served by its owner on
// the test thread: sessions, queued sending, held-back receiving, capacity,
// disconnects and the failure paths that must not leave sockets open.
#include "VCom/VComCollection.h"
#include "VCom/VComSocketMapper.h"
#include "VCom/VComTcpClientSocket.h"
#include "VCom/VComTcpServerSocket.h"
#include "VCom/VComUdpSocket.h"
#include "vcom_test_support.h"
#include "zqtest/Wait.h"

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>

using namespace VCOM;

namespace {

// Descriptors of this process: the socket layer holds one per socket.
size_t openDescriptors()
{
    size_t n = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr) ++n;
        closedir(dir);
    }
    return n;
}

// A loopback connection to port, bounded: the peer's descriptor (-1 when
// refused or not made within boundMs).
int connectPeer(uint16_t port, int boundMs = 60000)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const sockaddr_in sa = loopbackEndpoint(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0) return fd;
    pollfd p = {fd, POLLOUT, 0};
    int error = -1;
    socklen_t length = sizeof(error);
    if (errno == EINPROGRESS && ::poll(&p, 1, boundMs) == 1 &&
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
        return fd;
    }
    close(fd);
    return -1;
}

// Whether another socket can listen on port now.
bool portIsFree(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    (void)setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    const sockaddr_in sa = loopbackEndpoint(port);
    const bool free = bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0 && ::listen(fd, 1) == 0;
    close(fd);
    return free;
}

class TcpObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start(10, serverOwner);
        client.start(20, clientOwner);
        ASSERT_EQ(kVComInProgress, listenOnFreePort(server, SOCK_STREAM, m_port));
    }

    void connectClient(VComTcpClientSocket& c, Owner& owner)
    {
        const unsigned int rc = c.connect(loopbackAddress(), loopbackAddress(), m_port);
        ASSERT_TRUE(rc == 0 || rc == kVComInProgress) << rc;
        ASSERT_TRUE(owner.pumpUntil(c, "connected"));
    }

    // The client ends its connection and connects again while the server's
    // owner is busy: both wait for the server's next pass, which then runs
    // until it has accepted (its events from there on are kept).
    void comeBackWhileTheServerIsBusy(unsigned int wakes, int acceptMs)
    {
        EXPECT_EQ(0u, client.disconnect());
        ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
        clientOwner.events.clear();
        ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
        ASSERT_TRUE(zqtest::waitUntil([&] { return serverOwner.wakeCalls >= wakes + 2; }, 10000, 1));
        serverOwner.events.clear();
        ASSERT_TRUE(serverOwner.pumpUntil(server, "accepted", -1, acceptMs));
    }

    // Serves both owners until the server has seen the event.
    bool serverSees(const std::string& kind, int session)
    {
        return serverOwner.pumpUntil(server, kind, session);
    }

    std::vector<unsigned char> readAll(IVCom& session, size_t n)
    {
        std::vector<unsigned char> all;
        unsigned char chunk[4096];
        (void)zqtest::waitUntil(
            [&] {
                unsigned int got = 0;
                session.receive(chunk, sizeof(chunk), got);
                all.insert(all.end(), chunk, chunk + got);
                if (got == 0) serverOwner.pumpOnce(server, 5);
                clientOwner.pumpOnce(client, 0);
                return all.size() >= n;
            },
            60000, 0);
        return all;
    }

    // Bytes each way over the client's connection, each read at the far
    // end: an end the server had made of it would have come before them.
    void exchange()
    {
        IVCom* session = server.getSession(1);
        ASSERT_NE(nullptr, session);
        const unsigned char bytes[3] = {7, 8, 9};
        unsigned int sent = 0;
        (void)client.send(bytes, 3, sent);
        ASSERT_EQ(3u, readAll(*session, 3).size());
        (void)session->send(bytes, 3, sent);
        ASSERT_EQ(3u, readAll(client, 3).size());
    }

    // A new link from the client: up at both ends, not ended by anything
    // left from before, and carrying only its own bytes.
    void linkStaysUp()
    {
        clientOwner.events.clear();
        serverOwner.events.clear();
        const unsigned int rc = client.connect(loopbackAddress(), loopbackAddress(), m_port);
        ASSERT_TRUE(rc == 0 || rc == kVComInProgress) << rc;
        ASSERT_TRUE(zqtest::waitUntil([&] {
            clientOwner.pumpOnce(client, 5);
            return clientOwner.has("connected") || clientOwner.has("disconnected");
        }));
        ASSERT_TRUE(zqtest::waitUntil([&] {
            serverOwner.pumpOnce(server, 5);
            return serverOwner.has("connected", 1) || serverOwner.has("disconnected");
        }));
        ASSERT_FALSE(clientOwner.has("disconnected"));
        ASSERT_FALSE(serverOwner.has("disconnected"));
        ASSERT_NO_FATAL_FAILURE(exchange());
        EXPECT_TRUE(client.isConnected());
        EXPECT_EQ(1u, server.numOfConnection());
        EXPECT_FALSE(clientOwner.has("disconnected"));
        EXPECT_FALSE(serverOwner.has("disconnected"));
    }

    uint16_t m_port = 0;
    Owner serverOwner;
    Owner clientOwner;
    Owner nextOwner;  // the server's after a restart
    VComTcpServerSocket server{1};
    VComTcpClientSocket client;
};

TEST_F(TcpObjects, AcceptedSessionIsToldBeforeItConnects)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    EXPECT_EQ(kVComAlreadyConnected, client.connect(loopbackAddress(), loopbackAddress(), m_port));
    ASSERT_TRUE(serverSees("connected", 1));
    ASSERT_GE(serverOwner.events.size(), 2u);
    EXPECT_EQ("accepted", serverOwner.events[0].kind);
    EXPECT_EQ(1, serverOwner.events[0].arg);
    EXPECT_EQ("connected", serverOwner.events[1].kind);
    EXPECT_EQ(1u, server.numOfConnection());

    VComSocketAddress peer;
    unsigned short port = 0;
    ASSERT_EQ(0u, server.getChildDestination(1, peer, port));
    EXPECT_NE(0, port);
    EXPECT_EQ(kVComInvalid, server.getChildDestination(2, peer, port));
    ASSERT_EQ(0u, client.getDestination(peer, port));
    EXPECT_EQ(m_port, port);
}

TEST_F(TcpObjects, SendQueueTakesWhatFitsAndEverythingArrivesInOrder)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    std::vector<unsigned char> data(20000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 31 + 7);
    unsigned int sent = 0;
    EXPECT_EQ(kVComNotTaken, client.send(data.data(), 20000, sent));
    EXPECT_EQ(15000u, sent);
    EXPECT_EQ(10000u, client.getRemainSendBuff()) << "the first 10000 bytes went to the socket layer";

    IVCom* session = server.getSession(1);
    ASSERT_NE(nullptr, session);
    std::vector<unsigned char> got = readAll(*session, 15000);
    ASSERT_EQ(15000u, got.size());
    unsigned int more = 0;
    EXPECT_EQ(kVComInProgress == client.send(data.data() + 15000, 5000, more) ? 5000u : more, more);
    std::vector<unsigned char> rest = readAll(*session, 5000);
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_TRUE(got == data);
}

TEST_F(TcpObjects, SlowReaderHoldsChunksBackWithoutLosingBytes)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    IVCom* session = server.getSession(1);
    ASSERT_NE(nullptr, session);
    // The server does not read while 60000 bytes are sent.
    std::vector<unsigned char> data(60000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i ^ (i >> 8));
    size_t offset = 0;
    (void)zqtest::waitUntil(
        [&] {
            unsigned int sent = 0;
            client.send(data.data() + offset, static_cast<unsigned int>(data.size() - offset), sent);
            offset += sent;
            clientOwner.pumpOnce(client, 2);
            serverOwner.pumpOnce(server, 2);
            return offset >= data.size();
        },
        60000, 0);
    std::vector<unsigned char> got = readAll(*session, data.size());
    EXPECT_EQ(data.size(), offset);
    EXPECT_TRUE(got == data);
}

TEST_F(TcpObjects, SecondConnectionBeyondCapacityIsClosedSilently)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    Owner secondOwner;
    VComTcpClientSocket second;
    second.start(21, secondOwner);
    ASSERT_NO_FATAL_FAILURE(connectClient(second, secondOwner));
    EXPECT_TRUE(zqtest::waitUntil(
        [&] {
            serverOwner.pumpOnce(server, 2);
            secondOwner.pumpOnce(second, 2);
            return secondOwner.has("disconnected");
        },
        60000, 0));
    EXPECT_EQ(1u, serverOwner.count("accepted"));
}

TEST_F(TcpObjects, PeerDisconnectFreesTheSessionForTheNextClient)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    EXPECT_EQ(0u, client.disconnect());
    ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
    EXPECT_FALSE(client.isConnected());
    ASSERT_TRUE(serverSees("disconnected", 1));
    EXPECT_EQ(0u, server.numOfConnection());
    EXPECT_EQ(nullptr, server.getSession(1));

    serverOwner.events.clear();
    clientOwner.events.clear();
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    EXPECT_EQ(1, serverOwner.events[0].arg);
}

TEST_F(TcpObjects, AClientBackBeforeTheServersNextPassFindsItsSessionFree)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    // The end of the first connection and the second one both wait for the
    // server's next pass (a busy owner).
    ASSERT_NO_FATAL_FAILURE(comeBackWhileTheServerIsBusy(serverOwner.wakeCalls, 60000));
    EXPECT_EQ("disconnected", serverOwner.events[0].kind);
    EXPECT_TRUE(serverSees("connected", 1));
    ASSERT_NO_FATAL_FAILURE(exchange());
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(1u, server.numOfConnection());
}

// The first connection's last bytes came while the owner was busy, so its
// receive is not armed again and its end is not known to the owner when the
// second connection is accepted; with more bytes behind them the end comes
// later still. The second connection waits for the seat instead of being
// closed.
TEST_F(TcpObjects, AClientBackWhileItsLastBytesWaitForTheServerFindsItsSessionFree)
{
    for (const unsigned int later : {0u, 3u}) {
        SCOPED_TRACE(later);
        serverOwner.events.clear();
        clientOwner.events.clear();
        ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
        ASSERT_TRUE(serverSees("connected", 1));
        const unsigned int wakes = serverOwner.wakeCalls;
        const unsigned char bytes[5] = {1, 2, 3, 4, 5};
        unsigned int sent = 0;
        ASSERT_EQ(kVComInProgress, client.send(bytes, 5, sent));
        ASSERT_TRUE(zqtest::waitUntil([&] { return serverOwner.wakeCalls >= wakes + 1; }, 10000, 1));
        if (later != 0) {
            ASSERT_TRUE(clientOwner.pumpUntil(client, "sent"));
            ASSERT_EQ(kVComInProgress, client.send(bytes, later, sent));
            ASSERT_TRUE(clientOwner.pumpUntil(client, "sent"));
        }
        ASSERT_NO_FATAL_FAILURE(comeBackWhileTheServerIsBusy(wakes, 60000));
        std::vector<std::string> kinds;
        for (const OwnerEvent& e : serverOwner.events) {
            if (e.kind != "received") kinds.push_back(e.kind);
        }
        ASSERT_GE(kinds.size(), 2u);
        EXPECT_EQ("disconnected", kinds[0]);
        EXPECT_EQ("accepted", kinds[1]);
        EXPECT_TRUE(serverSees("connected", 1));
        ASSERT_NO_FATAL_FAILURE(exchange());
        EXPECT_TRUE(client.isConnected());
        EXPECT_FALSE(clientOwner.has("disconnected"));
        EXPECT_EQ(1u, server.numOfConnection());
        EXPECT_EQ(0u, client.disconnect());
        ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
        ASSERT_TRUE(serverSees("disconnected", 1));
    }
}

TEST_F(TcpObjects, DisconnectEndsThePassBeforeReceivedData)
{
    VComSocketAddress untouched(NETC_AF_INET, "9.9.9.9");
    unsigned short port = 99;
    EXPECT_EQ(kVComWrongState, client.getDestination(untouched, port));
    EXPECT_EQ(99, port);
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    clientOwner.events.clear();
    // What the socket task records for an arrived chunk, then a disconnect.
    client.onReceived(5);
    client.disconnect();
    ASSERT_EQ(0u, client.runCallback(clientOwner));
    ASSERT_EQ(1u, clientOwner.events.size());
    EXPECT_EQ("disconnected", clientOwner.events[0].kind);
    unsigned char out[8];
    unsigned int got = 0;
    EXPECT_EQ(kVComWrongState, client.receive(out, sizeof(out), got));
}

// Stops asked with no link to end: before any link, then once, twice and
// three times after one. Each round's link ends with a stop of its own,
// told once at both ends.
const int kStopsPerRound[] = {1, 1, 2, 3};

TEST_F(TcpObjects, ClientStopsWithoutALinkLeaveTheNextLinkUp)
{
    for (const int stops : kStopsPerRound) {
        SCOPED_TRACE(std::to_string(stops) + " stops");
        for (int i = 0; i < stops; ++i) {
            EXPECT_EQ(0u, client.disconnect());
        }
        ASSERT_NO_FATAL_FAILURE(linkStaysUp());
        EXPECT_EQ(0u, client.disconnect());
        EXPECT_EQ(0u, client.disconnect());  // before the pass: the same end
        ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
        ASSERT_TRUE(serverSees("disconnected", 1));
        EXPECT_EQ(1u, clientOwner.count("disconnected"));
        EXPECT_EQ(1u, serverOwner.count("disconnected"));
    }
}

// The session's object stays with the server and serves the next
// connection; an owner may still hold it once its connection has ended.
TEST_F(TcpObjects, SessionStopsWithoutALinkLeaveTheNextSessionUp)
{
    ASSERT_NO_FATAL_FAILURE(linkStaysUp());
    IVCom* session = server.getSession(1);
    ASSERT_NE(nullptr, session);
    for (const int stops : kStopsPerRound) {
        SCOPED_TRACE(std::to_string(stops) + " stops");
        EXPECT_EQ(0u, session->disconnect());
        ASSERT_TRUE(serverSees("disconnected", 1));
        ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
        EXPECT_EQ(1u, serverOwner.count("disconnected"));
        EXPECT_EQ(1u, clientOwner.count("disconnected"));
        for (int i = 0; i < stops; ++i) {
            EXPECT_EQ(0u, session->disconnect());
        }
        ASSERT_NO_FATAL_FAILURE(linkStaysUp());
        EXPECT_EQ(session, server.getSession(1));
    }
}

// The listener's stop: stopped and started again, the server is as one
// that never listened.
TEST_F(TcpObjects, ServerStopsWithoutAListenerLeaveTheNextListenerUp)
{
    EXPECT_EQ(0u, server.stop());
    server.start(10, serverOwner);
    for (const int stops : kStopsPerRound) {
        SCOPED_TRACE(std::to_string(stops) + " stops");
        for (int i = 0; i < stops; ++i) {
            EXPECT_EQ(0u, server.disconnect());
        }
        EXPECT_EQ(kVComWrongState, server.runCallback(serverOwner));
        ASSERT_EQ(kVComInProgress, listenOnFreePort(server, SOCK_STREAM, m_port));
        ASSERT_NO_FATAL_FAILURE(linkStaysUp());
        EXPECT_EQ(0u, server.disconnect());
        ASSERT_TRUE(serverSees("disconnected", 0));
        EXPECT_EQ(1u, serverOwner.count("disconnected", 0));
        EXPECT_EQ(1u, serverOwner.count("disconnected", 1));
        ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
        EXPECT_EQ(1u, clientOwner.count("disconnected"));
        EXPECT_EQ(kVComWrongState, server.runCallback(serverOwner));
    }
}

TEST_F(TcpObjects, ServerDisconnectClosesEverySession)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    EXPECT_EQ(kVComInvalid, server.disconnect(static_cast<signed char>(5)));
    EXPECT_EQ(0u, server.disconnect(static_cast<signed char>(0)));
    ASSERT_TRUE(serverSees("disconnected", 0));
    EXPECT_TRUE(serverOwner.has("disconnected", 1));
    ASSERT_TRUE(clientOwner.pumpUntil(client, "disconnected"));
    EXPECT_EQ(kVComWrongState, server.runCallback(serverOwner));
}

// A peer that connects between disconnect() and the pass that closes the
// server is not served, and leaves the port free.
TEST_F(TcpObjects, APeerConnectingWhileTheServerDisconnectsIsClosedWithIt)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    const size_t accepted = serverOwner.count("accepted");
    EXPECT_EQ(0u, server.disconnect());
    const size_t withLate = openDescriptors() + 1;
    const int late = connectPeer(m_port);
    ASSERT_GE(late, 0) << errno;
    // The socket layer has accepted it: one descriptor more.
    ASSERT_TRUE(zqtest::waitUntil([&] { return openDescriptors() == withLate + 1; }));
    ASSERT_TRUE(serverSees("disconnected", 0));
    EXPECT_EQ(0u, server.numOfConnection());
    EXPECT_EQ(accepted, serverOwner.count("accepted"));
    char byte = 0;
    pollfd p = {late, POLLIN, 0};
    EXPECT_EQ(1, ::poll(&p, 1, 60000));
    EXPECT_EQ(0, ::recv(late, &byte, 1, 0)) << errno;
    EXPECT_TRUE(portIsFree(m_port));
    close(late);
}

TEST_F(TcpObjects, RefusedConnectFailsAndTheClientCanTryAgain)
{
    Owner owner;  // outlives the socket it serves
    VComTcpClientSocket lonely;
    lonely.start(3, owner);
    const unsigned int rc = lonely.connect(loopbackAddress(), loopbackAddress(), freePort(SOCK_STREAM));
    if (rc == kVComInProgress) {
        // Not taken for the attempt under way, which goes elsewhere.
        EXPECT_EQ(kVComWrongState, lonely.connect(loopbackAddress(), loopbackAddress(), m_port));
        ASSERT_TRUE(owner.pumpUntil(lonely, "failed"));
        EXPECT_EQ(ConnectionError_Failed, owner.events.back().arg);
    } else {
        EXPECT_EQ(kVComObject, rc);
    }
    EXPECT_FALSE(lonely.isConnected());
    ASSERT_NO_FATAL_FAILURE(connectClient(lonely, owner));
}

TEST(TcpObjectsInCollection, ChildSessionsWakeTheCollectionThroughTheirServer)
{
    Owner owner;
    Owner peerOwner;
    VComTcpServerSocket collected(2);
    VComTcpClientSocket peer;
    VComCollection collection;
    collection.start(owner);
    ASSERT_EQ(0u, collection.addInstance(5, collected));
    uint16_t port = 0;
    ASSERT_EQ(kVComInProgress, listenOnFreePort(collected, SOCK_STREAM, port));
    peer.start(6, peerOwner);
    const unsigned int rc = peer.connect(loopbackAddress(), loopbackAddress(), port);
    ASSERT_TRUE(rc == 0 || rc == kVComInProgress);
    ASSERT_TRUE(peerOwner.pumpUntil(peer, "connected"));
    // The collection serves its members; the child's own events (its
    // connect, then data) must reach it as events of the server.
    const unsigned char hello[5] = {'h', 'e', 'l', 'l', 'o'};
    unsigned int sent = 0;
    peer.send(hello, 5, sent);
    struct CollectionCom : IVCom {
        VComCollection& c;
        explicit CollectionCom(VComCollection& c) : c(c) {}
        unsigned int start(unsigned int, IVComWakeupFunction&) override { return 0; }
        unsigned int stop() override { return 0; }
        unsigned int getUserId() const override { return 0; }
        unsigned int numOfConnection() const override { return 0; }
        unsigned int capacityOfConnection() const override { return 0; }
        IVCom* getSession(signed char) override { return nullptr; }
        unsigned int getRemainSendBuff() const override { return 0; }
        bool isConnected() const override { return false; }
        unsigned int receive(unsigned char*, unsigned int, unsigned int&) override { return 0; }
        unsigned int send(const unsigned char*, unsigned int, unsigned int&) override { return 0; }
        unsigned int disconnect() override { return 0; }
        unsigned int runCallback(IVComCallback& cb) override { return c.runCallback(cb); }
    } asCom(collection);
    ASSERT_TRUE(owner.pumpUntil(asCom, "received", 1));
    EXPECT_TRUE(owner.has("accepted", 0));
    EXPECT_TRUE(owner.has("connected", 1));
    unsigned char out[8];
    unsigned int got = 0;
    ASSERT_NE(nullptr, collected.getSession(1));
    EXPECT_EQ(kVComMoreData, collected.getSession(1)->receive(out, sizeof(out), got));
    EXPECT_EQ(5u, got);
    peer.stop();
    collection.removeInstance(collected);
}

// A stopped server keeps its sessions open, but their traffic must not
// reach the owner that stopped it (which may be gone); a new start hands
// them to the new owner with what arrived meanwhile.
TEST_F(TcpObjects, SessionsOfAStoppedServerWakeOnlyItsNextOwner)
{
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
    EXPECT_EQ(0u, server.stop());
    const unsigned int wakesWhenStopped = serverOwner.wakeCalls;
    const unsigned char data[3] = {1, 2, 3};
    unsigned int sent = 0;
    client.send(data, 3, sent);

    server.start(11, nextOwner);
    // Any port: the listener only has to be open for the server to deliver.
    ASSERT_EQ(kVComInProgress, server.listen(loopbackAddress(), 0));
    ASSERT_TRUE(nextOwner.pumpUntil(server, "received", 1));
    EXPECT_EQ(wakesWhenStopped, serverOwner.wakeCalls.load());
    unsigned char out[8];
    unsigned int got = 0;
    EXPECT_EQ(kVComMoreData, server.getSession(1)->receive(out, sizeof(out), got));
    EXPECT_EQ(3u, got);
    EXPECT_EQ(11u, server.getSession(1)->getUserId());
}

// A server stopped while a session is open cannot close its listener yet:
// the listener goes with the last session, whether the peer ends it or the
// server object goes, so stopping and listening again uses nothing up. Its
// accept may still be armed: a peer that connects to it meanwhile is taken
// by the socket layer for nobody, and must not keep that listener (and its
// port) for good.
TEST(TcpServerLifetime, AListenerStoppedWithAnOpenSessionGoesWithTheSession)
{
    for (const bool peerEnds : {true, false}) {
        for (const bool lateComer : {false, true}) {
            SCOPED_TRACE(std::string(peerEnds ? "the peer ends the session" : "the server goes") +
                         (lateComer ? ", a peer connects to the stopped listener" : ""));
            const size_t before = openDescriptors();
            uint16_t port = 0;
            {
                Owner owner;
                Owner nextOwner;
                VComTcpServerSocket server(1);
                server.start(1, owner);
                ASSERT_EQ(kVComInProgress, listenOnFreePort(server, SOCK_STREAM, port));
                const int peer = connectPeer(port);
                ASSERT_GE(peer, 0) << errno;
                ASSERT_TRUE(owner.pumpUntil(server, "connected", 1));
                EXPECT_EQ(0u, server.stop());
                server.start(2, nextOwner);
                ASSERT_EQ(kVComInProgress, server.listen(loopbackAddress(), 0));
                int late = -1;
                if (lateComer) {
                    const size_t withPeer = openDescriptors() + 1;
                    late = connectPeer(port);
                    ASSERT_GE(late, 0) << errno;
                    // The socket layer has accepted it: one descriptor more.
                    ASSERT_TRUE(zqtest::waitUntil([&] { return openDescriptors() == withPeer + 1; }))
                        << openDescriptors() - withPeer;
                }
                close(peer);
                if (peerEnds) {
                    ASSERT_TRUE(nextOwner.pumpUntil(server, "disconnected", 1));
                    // What is left: the listener in use.
                    EXPECT_TRUE(zqtest::waitUntil([&] {
                        nextOwner.pumpOnce(server, 0);
                        return openDescriptors() == before + 1 + (late >= 0 ? 1 : 0);
                    }))
                        << openDescriptors() - before << " more than before";
                    EXPECT_TRUE(portIsFree(port));
                }
                if (late >= 0) close(late);
            }
            EXPECT_TRUE(zqtest::waitUntil([&] { return openDescriptors() == before; }))
                << openDescriptors() - before << " more than before";
            EXPECT_TRUE(portIsFree(port));
        }
    }
}

// A server that goes while its peers connect (a console turned off while a
// probe knocks): a peer taken by the socket layer while the server closes
// its sessions must not keep its listener, so the port can be listened on
// again at once. Many sessions make the closing long enough for a knock.
TEST(TcpServerLifetime, AServerGoingWhilePeersConnectLeavesItsPortFree)
{
    const unsigned int kSessions = 24;
    const size_t before = openDescriptors();
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Owner owner;
        std::unique_ptr<VComTcpServerSocket> server(new VComTcpServerSocket(kSessions));
        server->start(1, owner);
        uint16_t port = 0;
        ASSERT_EQ(kVComInProgress, listenOnFreePort(*server, SOCK_STREAM, port));
        std::vector<pollfd> sessions;
        for (unsigned int i = 0; i < kSessions; ++i) {
            const int fd = connectPeer(port);
            ASSERT_GE(fd, 0) << errno;
            sessions.push_back(pollfd{fd, POLLIN, 0});
        }
        ASSERT_TRUE(zqtest::waitUntil([&] {
            owner.pumpOnce(*server, 5);
            return server->numOfConnection() == kSessions;
        }));
        // Once the first session ends, knock until the port refuses.
        std::thread knocker([&] {
            (void)::poll(sessions.data(), sessions.size(), 60000);
            for (int i = 0; i < 200; ++i) {
                const int fd = connectPeer(port, 2000);
                if (fd < 0) break;
                close(fd);
            }
        });
        server.reset();
        knocker.join();
        for (const pollfd& p : sessions) close(p.fd);
        Owner nextOwner;
        VComTcpServerSocket next(1);
        next.start(2, nextOwner);
        ASSERT_EQ(kVComInProgress, next.listen(loopbackAddress(), port));
    }
    EXPECT_TRUE(zqtest::waitUntil([&] { return openDescriptors() == before; }))
        << openDescriptors() - before << " more than before";
}

// Owners come and go on a server whose session keeps receiving: once
// stop() returns, the owner is neither being called nor called again, and
// is deleted at once.
TEST(TcpObjectsStress, OwnerOfAStoppedServerIsNoLongerCalledWhileItsSessionReceives)
{
    std::unique_ptr<SlowOwner> owner(new SlowOwner());  // outlives the server
    VComTcpServerSocket server(1);
    server.start(1, *owner);
    uint16_t port = 0;
    ASSERT_EQ(kVComInProgress, listenOnFreePort(server, SOCK_STREAM, port));
    LoopbackStream traffic(SOCK_STREAM, port);
    ASSERT_TRUE(traffic.connected);
    ASSERT_TRUE(owner->pumpUntil(server, "connected", 1));
    for (int round = 0; round < 100; ++round) {
        if (round != 0) {
            owner.reset(new SlowOwner());
            server.start(static_cast<unsigned int>(round), *owner);
            ASSERT_EQ(kVComInProgress, server.listen(loopbackAddress(), 0));
        }
        // Delivering keeps the session's receive armed; reading makes room.
        for (int pass = 0; pass < 3; ++pass) {
            owner->pumpOnce(server, 2);
            unsigned char out[4096];
            unsigned int got = 0;
            IVCom* session = server.getSession(1);
            ASSERT_NE(nullptr, session);
            while (session->receive(out, sizeof(out), got) == kVComMoreData) {
            }
        }
        server.stop();
        EXPECT_FALSE(owner->inWakeup()) << "still called after stop, round " << round;
    }
}

// Fills the mapper's free slots but leave of them; released with the
// object. Unopened objects all carry socket id -1, so slots are freed by
// that id and the objects outlive every slot that may name them.
struct MapperFiller {
    explicit MapperFiller(int leave) : m_leave(leave)
    {
        for (;;) {
            std::unique_ptr<VComUdpSocket> o(new VComUdpSocket());
            if (static_cast<int>(getSocketMapper().addSocket(*o)) < 0) break;
            objects.push_back(std::move(o));
        }
        for (int i = 0; i < leave; ++i) getSocketMapper().deleteSocket(-1);
    }
    ~MapperFiller()
    {
        for (size_t i = static_cast<size_t>(m_leave); i < objects.size(); ++i) getSocketMapper().deleteSocket(-1);
    }
    int m_leave;
    std::vector<std::unique_ptr<VComUdpSocket>> objects;
};

int lowestFreeSocketId()
{
    netc_sock_cre_prm prm{};
    prm.kind = NETC_SOCK_TCP_CLIENT;
    prm.local.family = NETC_AF_INET;
    netc_sock_opt opt{};
    opt.flags = NETC_SOCK_OPT_CALLBACK;
    opt.callback = [](int, const netc_sock_cb_prm*) { return 0; };
    const int id = vsock_wrappedSocketCreateSock(&prm, &opt);
    vsock_wrappedSocketDeleteSock(id);
    return id;
}

TEST_F(TcpObjects, SocketRefusedByTheMapperIsClosed)
{
    const int before = lowestFreeSocketId();
    {
        MapperFiller full(0);
        Owner owner;
        VComTcpClientSocket refused;
        refused.start(4, owner);
        EXPECT_EQ(kVComNoResource, refused.connect(loopbackAddress(), loopbackAddress(), m_port));
    }
    EXPECT_EQ(before, lowestFreeSocketId()) << "no socket-layer socket was left open";
}

TEST_F(TcpObjects, ChildThatCannotStartClosesItsConnection)
{
    MapperFiller full(1);  // one slot left, taken by the client
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    for (int i = 0; i < 200 && !clientOwner.has("disconnected"); ++i) {
        serverOwner.pumpOnce(server, 2);
        clientOwner.pumpOnce(client, 2);
    }
    EXPECT_TRUE(clientOwner.has("disconnected"));
    EXPECT_FALSE(serverOwner.has("accepted"));
    EXPECT_EQ(0u, server.numOfConnection());
}

TEST_F(TcpObjects, FailedAcceptArmsTheNextOne)
{
    std::unique_ptr<RecordReservation> reservation(new RecordReservation());
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in sa = loopbackEndpoint(m_port);
    ASSERT_EQ(0, ::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)));
    char byte;
    EXPECT_EQ(0, recv(fd, &byte, 1, 0)) << "no record: the connection is closed";
    close(fd);
    serverOwner.pumpOnce(server, 50);

    reservation.reset();
    ASSERT_NO_FATAL_FAILURE(connectClient(client, clientOwner));
    ASSERT_TRUE(serverSees("connected", 1));
}

// The descriptor of this process's socket that listens on port, or -1.
int listeningDescriptor(uint16_t port)
{
    for (int fd = 0; fd < 4096; ++fd) {
        int listening = 0;
        socklen_t length = sizeof(listening);
        sockaddr_in local{};
        socklen_t localLength = sizeof(local);
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) == 0 && listening != 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 && local.sin_family == AF_INET &&
            ntohs(local.sin_port) == port) {
            return fd;
        }
    }
    return -1;
}

// Of a listening socket: connections waiting for their accept, and room for them.
void acceptQueue(int fd, unsigned int& waiting, unsigned int& room)
{
    tcp_info info{};
    socklen_t length = sizeof(info);
    waiting = room = 0;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0) {
        waiting = info.tcpi_unacked;
        room = info.tcpi_sacked;
    }
}

// Peers connecting together while the server accepts none: the ones not yet
// accepted wait in the listener's queue, so none waits for its request to
// be sent again, also beyond the server's capacity (a console with one
// session met by a burst of probes); the owner's passes then take every one:
// the capacity's worth get a session, the rest are closed at once.
TEST(TcpServerQueue, PeersConnectingTogetherWaitForTheirAcceptInTheQueue)
{
    struct Case {
        unsigned int capacity;
        unsigned int peers;
    };
    for (const Case c : {Case{10, 10}, Case{1, 5}}) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity) + ", peers " + std::to_string(c.peers));
        Owner owner;
        VComTcpServerSocket server{c.capacity};
        server.start(10, owner);
        uint16_t port = 0;
        ASSERT_EQ(kVComInProgress, listenOnFreePort(server, SOCK_STREAM, port));
        const int listener = listeningDescriptor(port);
        ASSERT_GE(listener, 0);
        unsigned int waiting = 0;
        unsigned int room = 0;
        acceptQueue(listener, waiting, room);
        EXPECT_GE(room, c.peers);

        std::vector<int> peers;
        for (unsigned int i = 0; i < c.peers; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            const sockaddr_in sa = loopbackEndpoint(port);
            const int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa));
            EXPECT_TRUE(rc == 0 || errno == EINPROGRESS) << errno;
            peers.push_back(fd);
        }
        // One accept is armed by listen; every other connection has to wait.
        EXPECT_TRUE(zqtest::waitUntil(
            [&] {
                acceptQueue(listener, waiting, room);
                return waiting >= c.peers - 1;
            },
            60000))
            << waiting << " waiting";
        // Every peer beyond the capacity sees its connection end.
        std::vector<bool> ended(peers.size(), false);
        auto endedCount = [&] {
            unsigned int n = 0;
            for (size_t i = 0; i < peers.size(); ++i) {
                char byte = 0;
                if (!ended[i] && (recv(peers[i], &byte, 1, 0) == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))) {
                    ended[i] = true;
                }
                n += ended[i] ? 1 : 0;
            }
            return n;
        };
        EXPECT_TRUE(zqtest::waitUntil(
            [&] {
                owner.pumpOnce(server, 5);
                return owner.count("accepted") == c.capacity && endedCount() == c.peers - c.capacity;
            },
            60000))
            << owner.count("accepted") << " accepted, " << endedCount() << " closed";
        EXPECT_EQ(c.capacity, server.numOfConnection());
        acceptQueue(listener, waiting, room);
        EXPECT_EQ(0u, waiting);
        for (int fd : peers) close(fd);
    }
}

}  // namespace
