// TCP through the socket layer on loopback: connect, accept, send and
// receive with their reports, flow control, time-outs and closing.
#include "vsock/vsock_internal.h"
#include "vsock_test_support.h"
#include "zqtest/Quiet.h"
#include "zqtest/Wait.h"

#include <netinet/in.h>
#include <string.h>
#include <unistd.h>
#include <sys/socket.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// The tests drive TCP sockets of the layer on loopback, where a call that cannot finish at once
// returns VSOCK_E_PENDING and its result arrives later as a report, taken from the shared EventLog
// by socket id and event. A test starts with connectPair, which arms an accept, connects a client
// and learns the accepted id from the accept's report, or it builds its own listener and connects
// plain kernel sockets to it. Ids live in fields where -1 means no socket, so a test that closes
// one itself resets the field before TearDown runs.
class TcpLoopback : public ::testing::Test {
protected:
    // Reports left by an earlier test must go, because socket ids are used again and take matches
    // on the id.
    void SetUp() override { EventLog::instance().clear(); }
    void TearDown() override
    {
        // The listener comes last because closing it is refused with VSOCK_E_OBJ while an accepted
        // connection is alive.
        for (int id : {m_accepted, m_client, m_listener}) {
            if (id >= 0) vsock_wrappedSocketDeleteSock(id);
        }
    }

    // Listener, client and the accepted connection, all reported.
    void connectPair()
    {
        m_port = freePort(SOCK_STREAM);
        m_listener = createSocket(NETC_SOCK_TCP_SERVER, m_port, ipv4(127, 0, 0, 1));
        ASSERT_GE(m_listener, 0);
        // The accept is armed before the client connects and fills m_peer when it completes, so
        // the endpoint has to be a field and not a local.
        ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketAccept(m_listener, &m_peer, -1));
        m_client = createSocket(NETC_SOCK_TCP_CLIENT, 0, ipv4(127, 0, 0, 1));
        ASSERT_GE(m_client, 0);
        m_remote = loopback(m_port);
        // A loopback connect may finish inside the call. A return of 0 counts as connected and no
        // report is awaited; after VSOCK_E_PENDING the report must carry 0.
        const int32_t rc = vsock_wrappedSocketConnect(m_client, &m_remote, -1);
        ASSERT_TRUE(rc == 0 || rc == VSOCK_E_PENDING);
        int32_t value = -1;
        if (rc == VSOCK_E_PENDING) {
            ASSERT_TRUE(EventLog::instance().take(m_client, NETC_SOCK_CB_CONNECT, &value));
            ASSERT_EQ(0, value);
        }
        // The value of an accept report is the id of the new socket, or a negative error, so it
        // can go straight into m_accepted.
        ASSERT_TRUE(EventLog::instance().take(m_listener, NETC_SOCK_CB_ACCEPT, &m_accepted));
        ASSERT_GE(m_accepted, 0);
    }

    // A client of the listener on m_port that is no socket of the layer;
    // its descriptor, or -1 when it did not connect.
    int plainClient() const
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(m_port);
        sa.sin_addr.s_addr = htonl(0x7F000001);
        // This blocking connect returns once the kernel has completed the handshake for the
        // listening socket; the layer need not have accepted yet.
        if (connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    // Receives exactly n bytes on id by arming one receive after another.
    std::vector<uint8_t> receive(int id, size_t n)
    {
        std::vector<uint8_t> all;
        // TCP keeps no message borders, so one report may cover any part of the stream. With the
        // 65536-byte chunk, 8 MiB take at least 128 rounds. Each receive offers the whole chunk,
        // so the peer must not have sent more than n for the result to be exactly n long.
        while (all.size() < n) {
            EXPECT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketRecvTcp(id, m_chunk.data(), m_chunk.size(), -1));
            int32_t got = 0;
            // A report of 0 is the peer's end and a negative one an error. Both stop the loop, as
            // no further bytes would come to fill it.
            if (!EventLog::instance().take(id, NETC_SOCK_CB_RECV_TCP, &got) || got <= 0) {
                ADD_FAILURE() << "receive ended with " << got;
                break;
            }
            // The bytes are copied out before the next receive is armed, since that one writes to
            // the same chunk from its start.
            all.insert(all.end(), m_chunk.begin(), m_chunk.begin() + got);
        }
        return all;
    }

    uint16_t m_port = 0;
    int m_listener = -1;
    int m_client = -1;
    int m_accepted = -1;
    // Written by the layer when an armed accept completes.
    netc_endpoint m_peer{};
    netc_endpoint m_remote{};
    // Buffers of armed receives outlive the sockets (TearDown closes them),
    // so that a test that stops early leaves the socket task no dead
    // memory to write to.
    std::vector<uint8_t> m_chunk = std::vector<uint8_t>(65536);
    // Two buffers, so that the accepted socket and the client can have a receive armed at the same
    // time without sharing memory.
    uint8_t m_buffers[2][64] = {};
};

// Nobody listens on the free port, so the kernel refuses the connect. The refusal may show in the
// call or in the report, and both must give the same VSOCK_E_OBJ.
TEST_F(TcpLoopback, RefusedConnectIsReportedAsObjectError)
{
    m_client = createSocket(NETC_SOCK_TCP_CLIENT, 0, ipv4(127, 0, 0, 1));
    ASSERT_GE(m_client, 0);
    const netc_endpoint remote = loopback(freePort(SOCK_STREAM));
    const int32_t rc = vsock_wrappedSocketConnect(m_client, &remote, -1);
    if (rc == VSOCK_E_PENDING) {
        int32_t value = 0;
        ASSERT_TRUE(EventLog::instance().take(m_client, NETC_SOCK_CB_CONNECT, &value));
        EXPECT_EQ(VSOCK_E_OBJ, value);
    } else {
        EXPECT_EQ(VSOCK_E_OBJ, rc);
    }
}

TEST_F(TcpLoopback, ClosingAConnectingClientReportsTheConnect)
{
    // A listener that never accepts, with its queue full: further connects
    // stay in progress.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind lets the kernel choose one and getsockname writes it back into sa
    // for the fillers and the client.
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(sa);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)));
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len));
    // On Linux a backlog of 0 still leaves room for one finished connection, so the four fillers
    // are more than enough to fill the queue.
    ASSERT_EQ(0, listen(listener, 0));
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect to the full queue would otherwise hold up the test
        // itself.
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        (void)connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        fillers.push_back(fd);
    }
    m_client = createSocket(NETC_SOCK_TCP_CLIENT, 0, ipv4(127, 0, 0, 1));
    ASSERT_GE(m_client, 0);
    const netc_endpoint remote = loopback(ntohs(sa.sin_port));
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketConnect(m_client, &remote, -1));
    // Once the socket task sleeps with the connect in its poll, a connect
    // that had gone through would have been reported.
    ASSERT_TRUE(zqtest::waitForQuiet());
    ASSERT_EQ(0u, EventLog::instance().count(m_client, NETC_SOCK_CB_CONNECT)) << "the connect did not stay pending";
    ASSERT_EQ(0, vsock_wrappedSocketDeleteSock(m_client));
    int32_t value = 0;
    // The wait of 0 demands that the report is already in the log when the close returns, not that
    // the socket task delivers it later.
    ASSERT_TRUE(EventLog::instance().take(m_client, NETC_SOCK_CB_CONNECT, &value, 0));
    EXPECT_EQ(VSOCK_E_NOTEXIST, value);
    m_client = -1;
    for (int fd : fillers) close(fd);
    close(listener);
}

TEST_F(TcpLoopback, AcceptedConnectionTakesTheHighestIdAndTheListenersCallback)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    // Accepted sockets are numbered from the top. This holds only while no other socket occupies
    // the highest id, so earlier tests must have closed theirs.
    EXPECT_EQ(VSOCK_SOCK_MAX - 1, m_accepted);
    EXPECT_EQ(NETC_AF_INET, m_peer.addr.family);
    EXPECT_EQ(127, m_peer.addr.addr[0]);

    const char hello[] = "hello";
    // Length 5 leaves out the terminating zero of hello.
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_client, hello, 5, -1));
    int32_t sent = 0;
    ASSERT_TRUE(EventLog::instance().take(m_client, NETC_SOCK_CB_SEND_TCP, &sent));
    EXPECT_EQ(5, sent);
    // The accepted socket was never given options of its own. That its receive reaches EventLog at
    // all shows that it took over the listener's callback.
    const std::vector<uint8_t> got = receive(m_accepted, 5);
    EXPECT_EQ(0, memcmp(got.data(), hello, 5));
}

TEST_F(TcpLoopback, LargeSendFinishesWhenThePeerReadsAndAnotherBufferWaits)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    // 8 MiB are meant to exceed what the kernel buffers on both ends, so the send cannot finish
    // until the client reads.
    std::vector<uint8_t> big(8u << 20);
    // The factor 13 is odd, so all 256 byte values appear before the pattern repeats; i = 20 gives
    // 260, stored as 4. Lost or swapped pieces would show unless they moved by a multiple of 256.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 13);
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_accepted, big.data(), big.size(), -1));
    const uint8_t other[3] = {1, 2, 3};
    // A different buffer offered while the first send runs also gets VSOCK_E_PENDING, but it is
    // not taken: the client receives big alone, and the last check finds no second send report.
    EXPECT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_accepted, other, 3, -1));

    const std::vector<uint8_t> got = receive(m_client, big.size());
    EXPECT_TRUE(got == big);
    int32_t sent = 0;
    ASSERT_TRUE(EventLog::instance().take(m_accepted, NETC_SOCK_CB_SEND_TCP, &sent));
    // One report covers the whole buffer, however many pieces the kernel took it in.
    EXPECT_EQ(static_cast<int32_t>(big.size()), sent);
    EXPECT_EQ(0u, EventLog::instance().count(m_accepted, NETC_SOCK_CB_SEND_TCP));
}

TEST_F(TcpLoopback, ZeroTimeOutEndsASendThatCannotFinish)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    std::vector<uint8_t> big(32u << 20);
    // Nobody reads on the client, so 32 MiB cannot drain. The first call starts the send and
    // returns pending even with a time-out of 0.
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_accepted, big.data(), big.size(), 0));
    // The same buffer and length again ask after the send already running. As it has not finished
    // and may not wait, it ends with VSOCK_E_TIMEOUT.
    EXPECT_EQ(VSOCK_E_TIMEOUT, vsock_wrappedSocketSendTcp(m_accepted, big.data(), big.size(), 0));
    // Static, because the socket task may still read these bytes after the test body has returned.
    static const uint8_t small[2] = {7, 8};  // still queued when the test ends
    EXPECT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_accepted, small, 2, -1));
}

TEST_F(TcpLoopback, PeerCloseIsAZeroByteReceive)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketRecvTcp(m_accepted, m_buffers[0], sizeof(m_buffers[0]), -1));
    // The client's descriptor is in the task's poll when it is closed.
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketRecvTcp(m_client, m_buffers[1], sizeof(m_buffers[1]), -1));
    // Both receives must be in the task's poll before the close, or the test would not cover
    // closing a descriptor that is being polled.
    ASSERT_TRUE(zqtest::waitForQuiet());
    ASSERT_EQ(0, vsock_wrappedSocketDeleteSock(m_client));
    int32_t value = -1;
    // The client's own armed receive is reported before the close returns, hence the wait of 0.
    ASSERT_TRUE(EventLog::instance().take(m_client, NETC_SOCK_CB_RECV_TCP, &value, 0));
    EXPECT_EQ(VSOCK_E_NOTEXIST, value);
    m_client = -1;
    ASSERT_TRUE(EventLog::instance().take(m_accepted, NETC_SOCK_CB_RECV_TCP, &value));
    // value still holds VSOCK_E_NOTEXIST from the client's report, so a 0 here can only come from
    // this one.
    EXPECT_EQ(0, value);
}

// Asked without a receive armed, and seen behind bytes not yet read.
TEST_F(TcpLoopback, PeerEndIsSeenAtOnceBehindUnreadBytes)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    EXPECT_EQ(0, vsock_wrappedSocketPeerEnded(m_accepted));
    EXPECT_EQ(0, vsock_wrappedSocketPeerEnded(m_client));
    // A listener has no peer, which is an error of kind; 70 lies outside the id range, which is an
    // error of the argument.
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketPeerEnded(m_listener));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketPeerEnded(70));
    static const uint8_t bytes[3] = {1, 2, 3};
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_client, bytes, 3, -1));
    int32_t value = -1;
    // The send is finished before the client closes, so the three bytes go ahead of the end in the
    // stream.
    ASSERT_TRUE(EventLog::instance().take(m_client, NETC_SOCK_CB_SEND_TCP, &value));
    EXPECT_EQ(3, value);
    // Unread bytes alone are not an end.
    EXPECT_EQ(0, vsock_wrappedSocketPeerEnded(m_accepted));
    ASSERT_EQ(0, vsock_wrappedSocketDeleteSock(m_client));
    m_client = -1;
    // The end travels through the kernel after the close, so it is polled for and not expected at
    // once.
    ASSERT_TRUE(zqtest::waitUntil([&] { return vsock_wrappedSocketPeerEnded(m_accepted) == 1; }, 10000, 1));
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 3), receive(m_accepted, 3));
    // Reading the bytes does not use up the end: the answer stays 1.
    EXPECT_EQ(1, vsock_wrappedSocketPeerEnded(m_accepted));
}

TEST_F(TcpLoopback, ListenerWithALiveConnectionCannotBeClosed)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    // The refused close must leave the listener in place, as the later close of the same id has to
    // return 0.
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketDeleteSock(m_listener));
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketRecvTcp(m_accepted, m_buffers[0], 16, -1));
    ASSERT_EQ(0, vsock_wrappedSocketDeleteSock(m_accepted));
    int32_t value = 0;
    ASSERT_TRUE(EventLog::instance().take(m_accepted, NETC_SOCK_CB_RECV_TCP, &value, 0));
    EXPECT_EQ(VSOCK_E_NOTEXIST, value);
    m_accepted = -1;
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(m_listener));
    m_listener = -1;
}

// Another reference to a listener's descriptor keeps the closed listener
// alive in the kernel. A listener made at once on the same port must still
// listen, and it alone accepts.
TEST_F(TcpLoopback, ClosedListenerFreesItsPortAtOnceWhileItsDescriptorIsStillHeld)
{
    m_port = freePort(SOCK_STREAM);
    m_listener = createSocket(NETC_SOCK_TCP_SERVER, m_port, ipv4(127, 0, 0, 1));
    ASSERT_GE(m_listener, 0);
    vsock_sock_manage* mng = nullptr;
    ASSERT_EQ(0, vsock_wrappedSocketGetSocketManage(&mng));
    // The record returned by vsock_sockManageGetSocket belongs to the manager, so it is looked up
    // and read while the lock is held. The last argument takes the lock with 1 and gives it back
    // with 0.
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 1));
    const int held = dup(vsock_wrapGetDescriptor(vsock_sockManageGetSocket(mng, m_listener)->descIndex));
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 0));
    ASSERT_GE(held, 0);
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(m_listener));
    m_listener = createSocket(NETC_SOCK_TCP_SERVER, m_port, ipv4(127, 0, 0, 1));
    EXPECT_GE(m_listener, 0) << "the port is still taken by the closed listener";
    if (m_listener >= 0) {
        ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketAccept(m_listener, &m_peer, -1));
        // If the held listener still listened, the kernel could queue this connection there, and
        // the accept armed above would never be reported.
        const int fd = plainClient();
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(EventLog::instance().take(m_listener, NETC_SOCK_CB_ACCEPT, &m_accepted));
        EXPECT_GE(m_accepted, 0);
        close(fd);
    }
    // Released last, so that the old kernel socket exists during the whole second round.
    close(held);
}

TEST_F(TcpLoopback, AcceptWithNoFreeRecordClosesTheConnection)
{
    m_port = freePort(SOCK_STREAM);
    m_listener = createSocket(NETC_SOCK_TCP_SERVER, m_port, ipv4(127, 0, 0, 1));
    ASSERT_GE(m_listener, 0);
    // Made after the listener, which needs a record itself. The unique_ptr lets the test release
    // the records midway and still frees them when an assertion ends it early.
    std::unique_ptr<RecordReservation> reservation(new RecordReservation());

    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketAccept(m_listener, &m_peer, -1));
    const int fd = plainClient();
    ASSERT_GE(fd, 0);
    int32_t value = 0;
    ASSERT_TRUE(EventLog::instance().take(m_listener, NETC_SOCK_CB_ACCEPT, &value));
    // The kernel had completed the connection, but without a record there is no id to report, so
    // the accept carries the error in its place.
    EXPECT_EQ(VSOCK_E_NORESOURCE, value);
    char byte;
    // recv blocks until the layer closes its end; 0 is the orderly end of the stream, whereas an
    // open connection would leave it waiting.
    EXPECT_EQ(0, recv(fd, &byte, 1, 0)) << "the connection was closed";
    close(fd);

    reservation.reset();
    // No live connection is left behind: the listener closes.
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(m_listener));
    m_listener = -1;
}

TEST_F(TcpLoopback, ReceiveWithoutCallbackKeepsTheReceivedBytes)
{
    ASSERT_NO_FATAL_FAILURE(connectPair());
    vsock_sock_manage* mng = nullptr;
    ASSERT_EQ(0, vsock_wrappedSocketGetSocketManage(&mng));
    // Zeroed options take the callback away from the accepted socket. From here on its receive
    // leaves no report, and the result has to come from the call itself.
    netc_sock_opt none{};
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 1));
    ASSERT_EQ(0, vsock_sock_setOption(mng, m_accepted, &none));
    ASSERT_EQ(0, vsock_sockManageLock(mng, 0, 0));

    uint8_t* buffer = m_buffers[0];
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketRecvTcp(m_accepted, buffer, 32, -1));
    ASSERT_EQ(VSOCK_E_PENDING, vsock_wrappedSocketSendTcp(m_client, "hello", 5, -1));
    int32_t rc = VSOCK_E_PENDING;
    // Repeating the call with the same buffer and length asks for the result of the armed receive:
    // pending until the bytes are in, then 5. The loop gives up after 10000 tries with a pause of
    // 1 ms, about ten seconds.
    for (int i = 0; i < 10000 && rc == VSOCK_E_PENDING; ++i) {
        rc = vsock_wrappedSocketRecvTcp(m_accepted, buffer, 32, -1);
        if (rc == VSOCK_E_PENDING) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(5, rc);
    EXPECT_EQ(0, memcmp(buffer, "hello", 5));
}

TEST_F(TcpLoopback, OperationsCheckTheSocketKind)
{
    const int udp = createSocket(NETC_SOCK_UDP, 0, ipv4(127, 0, 0, 1));
    ASSERT_GE(udp, 0);
    uint8_t buffer[4];
    // Port 1 is never contacted, because the kind of the socket is checked before anything is
    // sent.
    netc_endpoint ep = loopback(1);
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketSendTcp(udp, buffer, 4, -1));
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketRecvTcp(udp, buffer, 4, -1));
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketConnect(udp, &ep, -1));
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketAccept(udp, &ep, -1));
    // The id after udp is within range but has no socket, so it does not exist; 70 is no possible
    // id and fails as a parameter.
    EXPECT_EQ(VSOCK_E_NOTEXIST, vsock_wrappedSocketSendTcp(udp + 1, buffer, 4, -1));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketSendTcp(70, buffer, 4, -1));
    // The fixture does not know this socket, so TearDown would leave it open.
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(udp));
}

}  // namespace
