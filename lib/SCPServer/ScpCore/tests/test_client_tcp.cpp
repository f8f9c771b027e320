// The client against the project's own server over 127.0.0.1 (every
// command, both directions, meters, a server that closes mid-sequence),
// and against hostile servers that must leave the client's parameters
// alone and its connection recoverable.
#include "ClientFakes.h"
#include "VCom/VComTcpClientSocket.h"
#include "VCom/VComTcpServerSocket.h"
#include "vcom_test_support.h"
#include "zqtest/Wait.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace scptest;
using SCP::ScpClient;

namespace client_tcp {

// The client's side as the remote-rack module runs it: its socket, the
// client and the mirror of the device's parameters, all on this thread.
class RackSide {
public:
    // The checks here are EXPECT because gtest's fatal ASSERT returns from the function, which a
    // constructor does not allow. The socket is started before the client is handed a reference to
    // it.
    RackSide()
    {
        client = static_cast<ScpClient*>(SCP::createScpClient(JLIB::HeapId(0)));
        EXPECT_EQ(0u, socket.start(0, owner));
        EXPECT_EQ(0u, client->initialize(nullptr, socket, &observer, device, params, meters));
    }
    // The socket is stopped while the client still exists. The members the client was given by
    // pointer or reference are destroyed after this body, so they outlive it as well.
    ~RackSide()
    {
        (void)socket.stop();
        (void)SCP::destroyScpClient(client);
    }
    void connect(uint16_t port)
    {
        // The socket may connect at once or report that the attempt is still under way; both count
        // as a good start. The attempt then moves on through later calls of serve().
        const unsigned int rc = socket.connect(loopbackAddress(), loopbackAddress(), port);
        EXPECT_TRUE(rc == 0 || rc == VCOM::kVComInProgress) << rc;
    }
    // What the owner does with a connection that ended.
    void reconnect(uint16_t port)
    {
        (void)socket.stop();
        (void)socket.start(0, owner);
        // The client is neither initialized nor started again here: the tests rely on it keeping
        // the sequence given to start() and walking it afresh on the new connection.
        connect(port);
    }
    // One turn of the owner's loop. Socket events are handed to the client before its timer runs,
    // so a reply that has already arrived is handled before the client looks at the time.
    void serve()
    {
        (void)socket.runCallback(*client);
        (void)client->onTimer();
    }
    Owner owner;
    VCOM::VComTcpClientSocket socket;
    ClientParameters params;
    ClientMeters meters;
    ClientDevice device;
    Observer observer;
    // Owned by this class and released in the destructor through destroyScpClient, the counterpart
    // of the factory that made it.
    ScpClient* client = nullptr;
};

// Server and client share the test's thread, so nothing moves on either side except while
// serveUntil is turning both.
class ClientAgainstServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = static_cast<SCP::ScpServer*>(SCP::createScpServer(JLIB::HeapId(0)));
        ASSERT_NE(nullptr, server);
        ASSERT_EQ(0u, listener.start(1, serverOwner));
        // The port is picked at run time and written to the port member, which associated() and
        // reconnect() later use. Listening reports "in progress" as its normal result.
        ASSERT_EQ(VCOM::kVComInProgress, listenOnFreePort(listener, SOCK_STREAM, port));
        ASSERT_EQ(0u, server->initialize(nullptr, listener, device, params, meters));
        negotiate = negotiateSequence();
        // Of these four, (0, 1, 0) and (1, 0, 0) are the ones whose values the first test sets on
        // the server beforehand and looks for in the mirror afterwards.
        associate.parameter(0, 0, 0).parameter(0, 1, 0).parameter(1, 0, 0).parameter(5, 3, 0);
        // The observer holds a plain pointer to the sequence. The member associate is declared
        // before rack, so it is destroyed after it and the pointer stays valid for the whole life
        // of the client.
        rack.observer.associateWith = &associate;
    }
    void TearDown() override
    {
        (void)listener.stop();
        // The listener has been stopped by now, so the server is destroyed with no socket still
        // delivering to it. The rack side lives on until the fixture itself is destroyed.
        SCP::destroyScpServer(server);
    }
    bool serveUntil(const std::function<bool()>& condition)
    {
        // The server takes its turn before the rack, and the condition is evaluated last, so it
        // sees the state both sides reached in this pass.
        return zqtest::waitUntil(
            [&] {
                (void)listener.runCallback(*server);
                (void)server->onTimer();
                rack.serve();
                return condition();
            },
            60000, 1);
    }
    // Tests call this after setValue on the server's parameters and before waiting for the mirror.
    // The count is of no interest here; the check is run for its effect.
    void consoleChange()
    {
        uint32_t count = 0;
        (void)params.checkDirty(count);
    }
    // A failed ASSERT in here returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test too. The sequence is given to the client before the
    // connection is opened.
    void associated()
    {
        ASSERT_EQ(0u, rack.client->start(&negotiate));
        rack.connect(port);
        ASSERT_TRUE(serveUntil([&] { return rack.client->isAssociated(); }));
    }

    Owner serverOwner;
    VCOM::VComTcpServerSocket listener{10};
    uint16_t port = 0;
    FakeParameters params;
    FakeMeters meters;
    FakeDevice device;
    SCP::ScpServer* server = nullptr;
    Sequence negotiate;
    Sequence associate;
    RackSide rack;
};

TEST_F(ClientAgainstServer, NegotiatesAssociatesAndMirrorsBothWays)
{
    // Set before the client connects, so these values can reach the mirror through the association
    // itself and not through a later change.
    params.values[std::make_tuple(0u, 1u, 0u)] = {-500, ""};
    params.values[std::make_tuple(1u, 0u, 0u)] = {0, "Kick"};
    ASSERT_NO_FATAL_FAILURE(associated());
    EXPECT_EQ(1, rack.observer.negotiated);
    EXPECT_EQ(1, rack.observer.associated);
    // Two steps of the negotiation were answered with a report and the others were refused, yet
    // negotiated is 1: a refusal does not stop the walk.
    EXPECT_EQ((std::vector<std::string>{"info version=V1.20", "status runmode=normal"}), rack.device.reports)
        << "the rest were refused";
    EXPECT_EQ(-500, rack.params.valueAt(0, 1, 0).number);
    EXPECT_EQ("Kick", rack.params.valueAt(1, 0, 0).text);

    // Client to server; "OK" leaves the mirror, "OKm" corrects it.
    rack.params.calls.clear();
    // The value -1000 is accepted as sent and causes no call on the mirror. The 5000 after it is
    // limited to 1000 and comes back corrected, so one call is the whole outcome of the two
    // commands.
    ASSERT_EQ(0u, rack.client->sendSET(0, 2, 0, JVariant(-1000)));
    ASSERT_EQ(0u, rack.client->sendSET(0, 3, 0, JVariant(5000)));
    ASSERT_TRUE(serveUntil([&] { return rack.params.calls.size() == 1; }));
    EXPECT_EQ(-1000, params.valueAt(0, 2, 0).number);
    EXPECT_EQ(1000, params.valueAt(0, 3, 0).number);
    EXPECT_EQ((Call{"value", 0, 3, 0, "1000"}), rack.params.calls[0]);
    ASSERT_EQ(0u, rack.client->sendSETN(0, 4, 0, 500));
    ASSERT_EQ(0u, rack.client->sendSETR(5, 1, 0, 7));
    ASSERT_EQ(0u, rack.client->sendSETT(1, 2, 0, fromStd("Snare")));
    // The text is the last of the three commands sent, so once it has arrived the two before it
    // have been carried out too and can be checked without another wait.
    ASSERT_TRUE(serveUntil([&] { return params.valueAt(1, 2, 0).text == "Snare"; }));
    // 500 is half of the default resolution of 1000, and the range runs from -32768 to 1000: 33768
    // / 2 = 16884, and -32768 + 16884 = -15884.
    EXPECT_EQ(-32768 + (1000 + 32768) / 2, params.valueAt(0, 4, 0).number);
    EXPECT_EQ(7, params.valueAt(5, 1, 0).number);

    // Server to client: a console change reaches the mirror.
    ASSERT_EQ(0u, params.setValue(200, 0, 6, 0, JVariant(-250)));
    ASSERT_EQ(0u, params.setValue(200, 1, 7, 0, JVariant("Bass", 64)));
    consoleChange();
    // The text belongs to the later of the two changes, so its arrival is taken to mean that the
    // number is in the mirror as well.
    ASSERT_TRUE(serveUntil([&] { return rack.params.valueAt(1, 7, 0).text == "Bass"; }));
    EXPECT_EQ(-250, rack.params.valueAt(0, 6, 0).number);

    // A client's own change goes out as its change report.
    rack.params.values[std::make_tuple(0u, 7u, 0u)] = {-20, ""};
    // The call carries indexes but no value, so the client has to fetch the -20 from the mirror,
    // where the line above put it directly.
    ASSERT_EQ(0u, rack.client->onFoundDirty(0, 0, 7, 0));
    ASSERT_TRUE(serveUntil([&] { return params.valueAt(0, 7, 0).number == -20; }));
}

TEST_F(ClientAgainstServer, EveryReadingCommandAndMetersInTheServersForm)
{
    ASSERT_NO_FATAL_FAILURE(associated());
    // Association has already left calls and reports behind. They are cleared because the waits
    // below count calls from zero and the lists are compared as a whole.
    rack.params.calls.clear();
    rack.device.reports.clear();
    // Written straight into the map without a dirty check, so that no change notification adds a
    // call to the nine expected below.
    params.values[std::make_tuple(0u, 5u, 0u)] = {-700, ""};
    ASSERT_EQ(0u, rack.client->sendGETN(0, 5, 0));
    ASSERT_EQ(0u, rack.client->sendGETT(0, 5, 0));
    ASSERT_EQ(0u, rack.client->sendPRMNUM());
    ASSERT_EQ(0u, rack.client->sendPRMINFO(0));
    ASSERT_EQ(0u, rack.client->sendSSNUM_EX(fromStd("scene_a")));
    ASSERT_EQ(0u, rack.client->sendSSINFO_EX(fromStd("scene_a"), 5));
    ASSERT_EQ(0u, rack.client->sendSSCURRENT_EX(fromStd("scene_a")));
    ASSERT_EQ(0u, rack.client->sendSSRECALL_EX(fromStd("scene_a"), 5));
    ASSERT_EQ(0u, rack.client->sendSSUPDATE_EX(fromStd("scene_a"), 3));
    ASSERT_TRUE(serveUntil([&] { return rack.params.calls.size() == 9; }));
    // The calls must come in the order the commands were sent. For the ratio, (-700 + 32768) *
    // 1000 = 32068000, divided by 33768, gives 949 after truncation, so the first entry reads
    // "949/1000"; the text form of the same value is "-7".
    const std::vector<Call> expected = {
        {"ratio", 0, 5, 0, std::to_string((-700 + 32768) * 1000LL / (1000 + 32768)) + "/1000"},
        {"text", 0, 5, 0, "-7"},
        {"num", 6, 0, 0, ""},
        {"attrib", 0, 8, 1, "MIXER:Current/InCh/Fader/Level integer fader rw dB"},
        {"ssnum", 100, 0, 0, "scene_a"},
        {"ssinfo", 5, 0, 0, "scene_a A05 Intro user"},
        {"sscurrent", 5, 1, 0, "scene_a"},
        {"recall", 5, 0, 0, "scene_a"},
        {"update", 3, 0, 0, "scene_a"},
    };
    EXPECT_EQ(expected, rack.params.calls);
    EXPECT_EQ(1u, params.recalls.size());
    EXPECT_EQ(1u, params.updates.size());

    ASSERT_EQ(0u, rack.client->sendDEVSTATUS("runmode"));
    ASSERT_EQ(0u, rack.client->sendDEVMODE("emergency"));
    // The words are sent in mixed case but are reported back in lower case, as "scenestep=next".
    ASSERT_EQ(0u, rack.client->sendEVENT(fromStd("SceneStep"), fromStd("Next")));
    ASSERT_EQ(0u, rack.client->sendSCPMODE("keepalive", "15000"));
    // The session keeps half of the 15000 requested, which is 7500. This is the last of the four
    // commands, so reaching it also means the earlier ones have been answered.
    ASSERT_TRUE(serveUntil([&] { return rack.client->engine().session().getKeepAliveInterval() == 7500; }));
    // The mode change comes back as the server's status notification too.
    EXPECT_EQ((std::vector<std::string>{"status runmode=normal", "status runmode=emergency", "mode emergency",
                                        "event scenestep=next"}),
              rack.device.reports);
    EXPECT_EQ("emergency", device.mode);

    ASSERT_EQ(0u, rack.client->sendMTRNUM());
    ASSERT_EQ(0u, rack.client->sendMTRINFO(1));
    ASSERT_EQ(0u, rack.client->sendMTRSTART(0, 100));
    // The meter count and attributes were asked for before the levels, so the first levels to
    // arrive show that those answers are in already.
    ASSERT_TRUE(serveUntil([&] { return !rack.meters.meters.empty(); }));
    EXPECT_EQ(std::vector<int>{2}, rack.meters.numbers);
    EXPECT_EQ(std::vector<std::string>{"1 MIXER:Current/Mix/PostOn 200 gr"}, rack.meters.attribs);
    EXPECT_EQ(0u, rack.meters.meters[0].first);
    EXPECT_EQ(std::vector<uint8_t>(meters.levels, meters.levels + 8), rack.meters.meters[0].second);
    ASSERT_EQ(0u, rack.client->sendMTRSTOP(0));
    ASSERT_EQ(0u, rack.client->sendGET(0, 0, 0));
    // The tenth call is the answer to the GET sent after the stop, added to the nine from above:
    // the connection still serves commands once metering has ended.
    ASSERT_TRUE(serveUntil([&] { return rack.params.calls.size() == 10; }));
}

TEST_F(ClientAgainstServer, TheServerClosingMidSequenceLeavesTheClientRecoverable)
{
    ASSERT_EQ(0u, rack.client->start(&negotiate));
    rack.connect(port);
    // Both halves are needed: the client must be in the middle of its sequence, and the server
    // must have accepted the session, or getSession(1) would give null on the next line.
    ASSERT_TRUE(serveUntil([&] { return rack.client->getState() == ScpClient::STATE_NEGOTIATING && listener.getSession(1) != nullptr; }));
    ASSERT_EQ(0u, listener.getSession(1)->disconnect());
    ASSERT_TRUE(serveUntil([&] { return !rack.client->isConnected(); }));
    EXPECT_EQ(ScpClient::STATE_IDLE, rack.client->getState());
    // Without a connection the command is refused at once with 13 and is not kept for later.
    EXPECT_EQ(13u, rack.client->sendGET(0, 0, 0));
    rack.reconnect(port);
    ASSERT_TRUE(serveUntil([&] { return rack.client->isAssociated(); }));
    // The count is 1 after two connections, so the walk that was cut off did not report itself as
    // finished.
    EXPECT_EQ(1, rack.observer.negotiated) << "the first walk never finished";
}

// A server of the test's own that says what the test wants.
class HostileServer {
public:
    HostileServer() : fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(sa);
        EXPECT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)));
        EXPECT_EQ(0, listen(fd, 4));
        // The bind above left the port at zero, which makes the kernel choose a free one; this
        // call reads back which one it was.
        EXPECT_EQ(0, getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &length));
        port = ntohs(sa.sin_port);
        (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ~HostileServer()
    {
        for (int c : peers) close(c);
        close(fd);
    }
    // One pass that does not wait: the sockets are non-blocking, so accept and recv return at once
    // when there is nothing to take.
    void poll()
    {
        const int c = accept(fd, nullptr, nullptr);
        if (c >= 0) {
            (void)fcntl(c, F_SETFL, fcntl(c, F_GETFL) | O_NONBLOCK);
            // Both vectors grow together, so received[i] belongs to peers[i]. A peer that has hung
            // up stays in the list, which keeps the indexes of later connections steady.
            peers.push_back(c);
            received.emplace_back();
        }
        char buffer[4096];
        for (size_t i = 0; i < peers.size(); ++i) {
            const ssize_t n = recv(peers[i], buffer, sizeof(buffer), 0);
            if (n > 0) received[i].append(buffer, static_cast<size_t>(n));
        }
        if (!peers.empty() && !outbox.empty()) {
            // The newest connection gets the data. A full socket may take just part of it, so no
            // more than what was sent is erased and the rest follows in later passes. MSG_NOSIGNAL
            // turns a write to a closed peer into an error instead of a SIGPIPE that would end the
            // test process.
            const ssize_t n = send(peers.back(), outbox.data(), outbox.size(), MSG_NOSIGNAL);
            if (n > 0) outbox.erase(0, static_cast<size_t>(n));
        }
    }
    int fd;
    uint16_t port = 0;
    std::vector<int> peers;
    std::vector<std::string> received;
    std::string outbox;
};

class ClientAgainstHostileServer : public ::testing::Test {
protected:
    bool serveUntil(const std::function<bool()>& condition)
    {
        return zqtest::waitUntil(
            [&] {
                hostile.poll();
                rack.serve();
                return condition();
            },
            60000, 1);
    }
    // Declared before rack and so destroyed after it: the client's socket closes before the
    // server's does.
    HostileServer hostile;
    RackSide rack;
    Sequence negotiate = negotiateSequence();
};

TEST_F(ClientAgainstHostileServer, GarbageAndRefusalsChangeNothing)
{
    Sequence associate;
    associate.parameter(0, 0, 0).parameter(0, 1, 0);
    rack.observer.associateWith = &associate;
    ASSERT_EQ(0u, rack.client->start(&negotiate));
    rack.connect(hostile.port);
    // Waiting for the client's first bytes ensures that a peer exists for the outbox and that the
    // client is already waiting for an answer.
    ASSERT_TRUE(serveUntil([&] { return !hostile.received.empty() && !hostile.received[0].empty(); }));
    const std::string level = "MIXER:Current/InCh/Fader/Level";
    std::string junk;
    junk += std::string("\xFF\xFE\xC0\xAF garbage \"unclosed\n", 22);
    junk += "NOTIFY set " + level + " 0 0 \"" + std::string(5000, 'x') + "\"\n";
    junk += "NOTIFY set " + level + " " + std::string(300, '1') + " 0 5\n";
    junk += std::string(200000, 'z') + "\n";
    // Whichever of these commands the client is waiting on, an ERROR line for it is among them.
    // The NOTIFY lines name a command but carry none of its fields.
    for (const char* command : {"devinfo", "devstatus", "get", "set", "setn", "sett", "setr", "mtr", "prminfo",
                                "mtrinfo", "mtrstart", "ssinfo_ex", "sscurrent_ex", "scpmode", "event"}) {
        junk += std::string("ERROR ") + command + " InternalError\n";
        junk += std::string("NOTIFY ") + command + "\n";
    }
    hostile.outbox = junk;
    // The ERROR lines end the wait for each step; nothing reached the mirror.
    ASSERT_TRUE(serveUntil([&] { return hostile.outbox.empty() && rack.client->isAssociated(); }));
    // The loop above adds 15 bare NOTIFY lines, so 18 refusals mean that at least three further
    // lines were turned away.
    ASSERT_TRUE(serveUntil([&] { return rack.client->engine().refusedLineCount() >= 18u; }));
    EXPECT_TRUE(rack.params.values.empty());
    EXPECT_TRUE(rack.params.calls.empty());
    // The same connection still works once the device talks sense.
    hostile.outbox = "NOTIFY set " + level + " 1 0 -20\n";
    ASSERT_TRUE(serveUntil([&] { return rack.params.valueAt(0, 1, 0).number == -20; }));
}

TEST_F(ClientAgainstHostileServer, ASequenceNeverAnsweredDropsTheConnectionAndTheOwnerReconnects)
{
    // Time is moved by hand, so the step's limit can pass without the test waiting for it.
    SteppedClock clock;
    ASSERT_EQ(0u, rack.client->start(&negotiate));
    rack.connect(hostile.port);
    // The clock may move only once the first request is out; before that there would be no step to
    // time out.
    ASSERT_TRUE(serveUntil([&] { return !hostile.received.empty() && hostile.received[0] == "devinfo protocolver\n"; }));
    clock.advance(ScpClient::kDefaultStepTimeoutMs);
    ASSERT_TRUE(serveUntil([&] { return !rack.client->isConnected(); }));
    EXPECT_EQ(ScpClient::STATE_IDLE, rack.client->getState());
    rack.reconnect(hostile.port);
    // The new connection has its own entry in received. An exact match means the sequence began
    // again at its first request and that nothing left over from the old connection was sent ahead
    // of it.
    ASSERT_TRUE(serveUntil([&] { return hostile.received.size() == 2 && hostile.received[1] == "devinfo protocolver\n"; }));
    EXPECT_EQ(ScpClient::STATE_NEGOTIATING, rack.client->getState());
    EXPECT_TRUE(rack.params.values.empty());
}

}  // namespace client_tcp
