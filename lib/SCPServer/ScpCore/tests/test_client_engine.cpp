// The client over a fake connection: what it puts on the line and when,
// its connect sequences with their time-outs, refused and hostile input,
// and lines split at every byte.
#include "ClientFakes.h"

#include <gtest/gtest.h>

using namespace scptest;
using SCP::ScpClient;

namespace client_engine {

// The parameter calls below address this by index 0. The two numbers after an address on the line
// are x and y, the names the JSON form gives them.
const std::string kLevel = "MIXER:Current/InCh/Fader/Level";
const std::string kStep = "MIXER:Current/InCh/Fader/Step";  // index 5

// Shared by the whole test program because the wakeup callback is a plain function. SetUp sets it
// back to 0, so a count never carries over from the test before.
int g_wakeups = 0;
uint32_t wakeup(uint16_t, uint8_t, uint32_t, uint32_t, uint32_t)
{
    ++g_wakeups;
    return 0;
}

// SetUp creates and initializes a client bound to the fakes below but does not start it, so each
// test chooses the order of start and connect. Tests then push events in through connect, hangUp,
// say and onTimer, and read the effect from the socket's output and from what the fakes recorded.
// TearDown destroys the client before the fixture's members go, so the fakes outlive it.
class ClientEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_wakeups = 0;
        client = static_cast<ScpClient*>(SCP::createScpClient(JLIB::HeapId(0)));
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_NE(nullptr, client);
        ASSERT_EQ(0u, client->initialize(&wakeup, socket, &observer, device, params, meters));
    }
    void TearDown() override { EXPECT_EQ(0u, SCP::destroyScpClient(client)); }

    void connect()
    {
        // The fake is reset before the client hears of the connection, because the client may send
        // its first command from inside onConnected.
        socket.reset();
        (void)client->onConnected(0, 0);
    }
    void hangUp()
    {
        // The flag goes down before the callback, so the client already finds the line closed
        // while it handles the event.
        socket.connected = false;
        (void)client->onDisconnected(0, 0);
    }
    // Bytes from the device, delivered until all are read; what the client
    // sent meanwhile.
    std::string say(const std::string& bytes)
    {
        socket.input += bytes;
        // One onReceived call may take only part of the input, for example a single byte when
        // socket.chunk is 1. The bound ends the loop when the client leaves the input unread, as
        // it does while disconnected.
        for (int i = 0; i < 100000 && !socket.input.empty(); ++i) (void)client->onReceived(0, 0);
        return sent();
    }
    std::string sent()
    {
        std::string out;
        // Swapping takes the output and empties it in one step, so each check sees only what was
        // sent since the one before.
        out.swap(socket.output);
        return out;
    }
    // Connected and negotiated with an empty sequence.
    void negotiated()
    {
        // Meant to be called once per test and before any other negotiation, since it expects the
        // observer's count to be exactly 1. A failed ASSERT in here ends this helper but not the
        // test that called it.
        connect();
        ASSERT_EQ(0u, client->start(&empty));
        ASSERT_EQ(ScpClient::STATE_NEGOTIATED, client->getState()) << "an empty sequence is done inside start";
        ASSERT_EQ(1, observer.negotiated);
    }

    FakeConnection socket;
    ClientParameters params;
    ClientMeters meters;
    ClientDevice device;
    Observer observer;
    Sequence empty;
    ScpClient* client = nullptr;
};

TEST_F(ClientEngine, SendsOnlyWhenStartedConnectedAndNegotiated)
{
    SCP::ScpBaseClient& engine = client->engine();
    // The engine underneath can be called directly and refuses with its own code, while the client
    // answers 13 from its own state check. Both are tested so that the two codes stay distinct.
    EXPECT_EQ(0x80000008u, engine.sendSET(5, 2, 0, JVariant(100))) << "before start";
    EXPECT_EQ(13u, client->sendSET(5, 2, 0, JVariant(100))) << "nothing is sent before negotiation";
    EXPECT_EQ(0x8000000Au, client->initialize(&wakeup, socket, &observer, device, params, meters));
    // Starting before there is a connection is accepted, and the null sequence counts as one with
    // no steps. A second start is refused with 13.
    EXPECT_EQ(0u, client->start(nullptr));
    EXPECT_EQ(13u, client->start(nullptr));
    EXPECT_EQ(0, observer.negotiated) << "not connected yet";
    EXPECT_EQ(13u, client->sendDEVINFO("version"));
    connect();
    EXPECT_EQ(1, observer.negotiated) << "a sequence with no steps is done on connecting";
    EXPECT_TRUE(client->isNegotiated());
    EXPECT_EQ("", sent());

    EXPECT_EQ(0u, client->sendSET(5, 2, 0, JVariant(100)));
    EXPECT_EQ("set " + kStep + " 2 0 100\n", sent());
    // Each row holds a call and the exact line it must produce. The calls are lambdas, so nothing
    // is sent until the loop below runs them one at a time.
    const struct {
        std::function<uint32_t()> send;
        std::string line;
    } lines[] = {
        {[&] { return client->sendGET(0, 1, 0); }, "get " + kLevel + " 1 0\n"},
        {[&] { return client->sendGETN(0, 1, 0); }, "getn " + kLevel + " 1 0\n"},
        {[&] { return client->sendGETT(0, 1, 0); }, "gett " + kLevel + " 1 0\n"},
        {[&] { return client->sendSETN(0, 1, 0, 250); }, "setn " + kLevel + " 1 0 250\n"},
        {[&] { return client->sendSETR(0, 1, 0, -2); }, "setr " + kLevel + " 1 0 -2\n"},
        {[&] { return client->sendSETT(1, 0, 0, fromStd("Vox")); }, "sett MIXER:Current/InCh/Label/Name 0 0 \"Vox\"\n"},
        {[&] { return client->sendDEVSTATUS("runmode"); }, "devstatus runmode\n"},
        {[&] { return client->sendDEVMODE("normal"); }, "devmode normal\n"},
        {[&] { return client->sendSCPMODE("keepalive", "15000"); }, "scpmode keepalive 15000\n"},
        {[&] { return client->sendMTRSTART(0, 100); }, "mtrstart MIXER:Current/InCh/PreHPF 100\n"},
        {[&] { return client->sendMTRSTOP(1); }, "mtrstop MIXER:Current/Mix/PostOn\n"},
        {[&] { return client->sendSSCURRENT_EX(fromStd("scene_a")); }, "sscurrent_ex scene_a\n"},
        {[&] { return client->sendSSRECALL_EX(fromStd("scene_a"), 5); }, "ssrecall_ex scene_a 5\n"},
        {[&] { return client->sendSSNUM_EX(fromStd("scene_b")); }, "ssnum_ex scene_b\n"},
        {[&] { return client->sendSSINFO_EX(fromStd("scene_b"), 1); }, "ssinfo_ex scene_b 1\n"},
        {[&] { return client->sendSSUPDATE_EX(fromStd("scene_b"), 1); }, "ssupdate_ex scene_b 1\n"},
        {[&] { return client->sendEVENT(fromStd("SceneStep"), fromStd("next")); }, "event SceneStep \"next\"\n"},
        {[&] { return client->sendPRMNUM(); }, "prmnum\n"},
        {[&] { return client->sendPRMINFO(3); }, "prminfo 3\n"},
        {[&] { return client->sendMTRNUM(); }, "mtrnum\n"},
        {[&] { return client->sendMTRINFO(1); }, "mtrinfo 1\n"},
        {[&] { return client->sendCurrentSET(0, 1, 0, 0); }, "set " + kLevel + " 1 0 -32768\n"},
        {[&] { return client->sendCurrentSETN(0, 1, 0, 0); }, "setn " + kLevel + " 1 0 0\n"},
        {[&] { return client->sendCurrentSETT(1, 0, 0, 0); }, "sett MIXER:Current/InCh/Label/Name 0 0 \"\"\n"},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(0u, l.send()) << l.line;
        // Reading the output after each call ties a stray or missing line to the row that caused
        // it.
        EXPECT_EQ(l.line, sent());
    }
    EXPECT_EQ(SCP::SCP_ERROR_INVALID_ARGUMENT, client->sendCurrentSSRECALL()) << "no current snapshot";
    params.currentBank = -1;  // the empty category is current
    EXPECT_EQ(0u, client->sendCurrentSSRECALL());
    // The two spaces are intended: the empty category name stands between them.
    EXPECT_EQ("ssrecall_ex  5\n", sent());
    // An index the client does not know is an unknown address. A known index whose value cannot be
    // read, here x 99, is an invalid argument. Neither puts anything on the line.
    EXPECT_EQ(SCP::SCP_ERROR_UNKNOWN_ADDRESS, client->sendGET(99, 0, 0));
    EXPECT_EQ(SCP::SCP_ERROR_INVALID_ARGUMENT, client->sendCurrentSET(0, 99, 0, 0));
    EXPECT_EQ("", sent());

    // The line for this set is 42 bytes with its line feed, so 10 bytes of room cannot hold it. It
    // must be refused whole, because a partial line would run into the next command.
    socket.room = 10;
    EXPECT_EQ(0x80000000u, client->sendSET(5, 2, 0, JVariant(100))) << "too little room";
    EXPECT_EQ("", sent()) << "no part of a line";
    socket.room = 100000;

    hangUp();
    EXPECT_EQ(13u, client->sendSET(5, 2, 0, JVariant(100)));
    EXPECT_EQ(0x80000008u, engine.sendSET(5, 2, 0, JVariant(100))) << "while down";
    // hangUp has already reported the loss, so a second report finds the client down and gets 13.
    EXPECT_EQ(13u, client->onDisconnected(0, 0));
    EXPECT_EQ("", sent());
    // Stopping works without a connection, and a second stop is refused just as a second start is.
    EXPECT_EQ(0u, client->stop());
    EXPECT_EQ(13u, client->stop());
}

TEST_F(ClientEngine, KeepAliveOneLineFeedPerInterval)
{
    SteppedClock clock;
    // From here time moves only through advance, which makes the one-millisecond limits below
    // exact.
    clock.freeze();
    negotiated();
    EXPECT_EQ(0u, client->onTimer());
    EXPECT_EQ("", say("OK scpmode keepalive 30000\n"));
    // The client uses half the time the device confirmed: 30000 gives 15000, so a line feed is
    // sent well before the device's limit.
    EXPECT_EQ(15000u, client->engine().session().getKeepAliveInterval());
    for (int round = 0; round < 3; ++round) {
        // One millisecond short of the interval, so the timer must stay quiet. If the get sent
        // here restarted the interval, the line feed would not be due after the next single
        // millisecond.
        clock.advance(14999);
        (void)client->sendGET(0, 0, 0);  // other traffic does not put it off
        EXPECT_EQ(0u, client->onTimer());
        EXPECT_EQ("get " + kLevel + " 0 0\n", sent());
        clock.advance(1);
        EXPECT_EQ(0u, client->onTimer());
        EXPECT_EQ("\n", sent()) << round;
        // A second timer call at the same instant sends nothing, because sending the line feed has
        // started a new interval.
        EXPECT_EQ(0u, client->onTimer());
        EXPECT_EQ("", sent());
    }
    hangUp();
    connect();
    EXPECT_EQ(0u, client->engine().session().getKeepAliveInterval()) << "settings last one connection";
    EXPECT_EQ(SCP::SCP_FORMAT_RAW, client->engine().session().getScpFormat());
}

TEST_F(ClientEngine, NegotiatesOneCommandAtATime)
{
    Sequence negotiate = negotiateSequence();
    ASSERT_EQ(0u, client->start(&negotiate));
    EXPECT_EQ("", sent()) << "not connected";
    connect();
    EXPECT_EQ(ScpClient::STATE_NEGOTIATING, client->getState());
    // The sequence has six steps, but only the first goes out. Each later command waits for the
    // reply to the one before it.
    EXPECT_EQ("devinfo protocolver\n", sent());
    // Another reply and a notification reach their classes, the walk waits.
    EXPECT_EQ("", say("OK devinfo version \"V1\"\nNOTIFY devinfo deviceid \"J001\"\nOK\n"));
    EXPECT_EQ((std::vector<std::string>{"info version=V1", "info deviceid=J001"}), device.reports);
    // The replies cover the loose matches a step must accept: a tag in upper case, a lower-case
    // "ok", and an ERROR that does not name its tag. The refusal completes the version step, so a
    // device lacking one item cannot stall the walk.
    const char* const replies[] = {"OK devinfo protocolver \"1\"\n", "OK devinfo PARAMSETVER \"2\"\n",
                                   "ERROR devinfo UnknownAddress\n", "ok devinfo deviceid \"J001\"\n",
                                   "OK devinfo inputport \"8\"\n"};
    const char* const next[] = {"devinfo paramsetver\n", "devinfo version\n", "devinfo deviceid\n",
                                "devinfo inputport\n", "devstatus runmode\n"};
    // next[i] is the command that replies[i] releases. The sixth step, runmode, is answered after
    // the loop because its reply ends the walk instead of sending another command.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(next[i], say(replies[i])) << i;
        EXPECT_EQ(0, observer.negotiated);
        EXPECT_EQ(13u, client->associate(true, &empty)) << "associate while negotiating";
    }
    EXPECT_EQ("", say("OK devstatus runmode \"normal\"\n"));
    EXPECT_EQ(1, observer.negotiated);
    EXPECT_TRUE(client->isNegotiated());
    EXPECT_FALSE(client->isAssociated());
    // The same reply again finds no step waiting and must not report negotiation a second time.
    EXPECT_EQ("", say("OK devstatus runmode \"normal\"\n"));
    EXPECT_EQ(1, observer.negotiated) << "once";
}

TEST_F(ClientEngine, ParameterStepsWaitForTheirOwnReply)
{
    Sequence associate;
    associate.parameter(0, 2, 0).parameter(5, 1, 0);
    negotiated();
    // True reads the parameters from the device, so each step goes out as a get. False, further
    // down, writes the client's values with set.
    ASSERT_EQ(0u, client->associate(true, &associate));
    EXPECT_EQ(ScpClient::STATE_ASSOCIATING, client->getState());
    EXPECT_EQ("get " + kLevel + " 2 0\n", sent());
    EXPECT_EQ(13u, client->associate(true, &associate));
    // Two near misses: the right address under another command, then the right command with x 3
    // instead of 2. Neither may advance the walk, while the upper-case GET below does.
    EXPECT_EQ("", say("OK set " + kLevel + " 2 0 5\n"));
    EXPECT_EQ("", say("OK get " + kLevel + " 3 0 5\n"));
    EXPECT_EQ(ScpClient::STATE_ASSOCIATING, client->getState());
    EXPECT_EQ("get " + kStep + " 1 0\n", say("OK GET " + kLevel + " 2 0 -300\n"));
    EXPECT_EQ("", say("OK get " + kStep + " 1 0 40\n"));
    EXPECT_EQ(ScpClient::STATE_ASSOCIATED, client->getState());
    EXPECT_EQ(1, observer.associated);
    EXPECT_EQ(-300, params.valueAt(0, 2, 0).number) << "the awaited reply reaches its class too";
    EXPECT_EQ(13u, client->associate(true, &associate));

    // Writing to the device: satisfied by a write reply.
    hangUp();
    EXPECT_EQ(ScpClient::STATE_IDLE, client->getState());
    // No new start is needed: connecting walks the empty sequence given to start again and reaches
    // the negotiated state at once.
    connect();
    ASSERT_EQ(ScpClient::STATE_NEGOTIATED, client->getState());
    ASSERT_EQ(0u, client->associate(false, &associate));
    // The value written is the one stored from the device's earlier reply, -300.
    EXPECT_EQ("set " + kLevel + " 2 0 -300\n", sent());
    EXPECT_EQ("", say("OK get " + kLevel + " 2 0 -300\n"));
    EXPECT_EQ("set " + kStep + " 1 0 40\n", say("OK set " + kLevel + " 2 0 -300\n"));
    // A write step is looser than a read step: it accepts setr with an OKm status although a set
    // was sent, and the value 41 although 40 was sent.
    EXPECT_EQ("", say("OKm setr " + kStep + " 1 0 41\n"));
    EXPECT_TRUE(client->isAssociated());
}

TEST_F(ClientEngine, ReconnectingWalksTheSequencesAgain)
{
    Sequence negotiate;
    negotiate.text(SCP::ScpSequenceItem::KIND_DEVINFO, "version");
    Sequence associate;
    associate.parameter(0, 0, 0);
    // The test never calls associate itself. The observer does so when negotiation ends, which is
    // why the last devinfo reply brings out the first get.
    observer.associateWith = &associate;
    ASSERT_EQ(0u, client->start(&negotiate));
    for (int round = 0; round < 2; ++round) {
        connect();
        EXPECT_EQ("devinfo version\n", sent());
        EXPECT_EQ("get " + kLevel + " 0 0\n", say("OK devinfo version \"V1\"\n"));
        EXPECT_EQ(ScpClient::STATE_ASSOCIATING, client->getState());
        if (round == 0) {
            // Dropping the line halfway through association must discard the progress, so the next
            // round begins with devinfo again.
            hangUp();  // in state 3
            EXPECT_EQ(ScpClient::STATE_IDLE, client->getState());
            EXPECT_EQ("", say("OK get " + kLevel + " 0 0 1\n")) << "nothing is read while down";
        }
    }
    EXPECT_EQ("", say("OK get " + kLevel + " 0 0 1\n"));
    EXPECT_EQ(ScpClient::STATE_ASSOCIATED, client->getState());
    // Both rounds finished negotiating, but only the second got its reply to the get.
    EXPECT_EQ(2, observer.negotiated);
    EXPECT_EQ(1, observer.associated);
}

TEST_F(ClientEngine, ASilentDeviceIsDroppedAndTheConnectionRecovers)
{
    SteppedClock clock;
    clock.freeze();
    Sequence negotiate = negotiateSequence();
    Sequence associate;
    associate.parameter(0, 0, 0);
    observer.associateWith = &associate;
    ASSERT_EQ(0u, client->start(&negotiate));
    connect();
    EXPECT_EQ("devinfo protocolver\n", sent());
    // One millisecond before the limit the step is still waiting; the next millisecond reaches it,
    // so the time-out falls exactly at the limit.
    clock.advance(ScpClient::kDefaultStepTimeoutMs - 1);
    EXPECT_EQ(0u, client->onTimer());
    EXPECT_EQ(ScpClient::STATE_NEGOTIATING, client->getState());
    clock.advance(1);
    // On a time-out the client closes the connection itself and is already idle when onTimer
    // returns. The owner learns of it from the return value.
    EXPECT_EQ(0x8000000Cu, client->onTimer());
    EXPECT_EQ(ScpClient::STATE_IDLE, client->getState());
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(1, socket.disconnects);
    EXPECT_EQ(13u, client->onDisconnected(0, 0)) << "the socket's own report finds it down";

    // The owner connects again; the walk starts over and can finish.
    connect();
    EXPECT_EQ("devinfo protocolver\n", sent());
    say("OK devinfo protocolver \"1\"\nOK devinfo paramsetver \"1\"\nOK devinfo version \"1\"\n"
        "OK devinfo deviceid \"1\"\nOK devinfo inputport \"1\"\n");
    EXPECT_EQ("get " + kLevel + " 0 0\n", say("OK devstatus runmode \"normal\"\n"));
    // The clock has stood still since the reconnect, so this one advance covers the whole limit
    // for the waiting get.
    clock.advance(ScpClient::kDefaultStepTimeoutMs);
    EXPECT_EQ(0x8000000Cu, client->onTimer()) << "an association step has its time-out too";
    EXPECT_EQ(2, socket.disconnects);
    EXPECT_TRUE(params.values.empty());
}

TEST_F(ClientEngine, RefusedWritesAreReadAgain)
{
    negotiated();
    ASSERT_EQ(0u, client->sendSET(0, 2, 0, JVariant(100)));
    ASSERT_EQ(0u, client->sendSETN(0, 3, 0, 500));
    ASSERT_EQ(0u, client->sendSET(0, 4, 0, JVariant(200)));
    // Throws away the three write lines, so the checks below see only what the replies trigger.
    sent();
    // Replies come in order: the first set is accepted, the second refused.
    EXPECT_EQ("", say("OK set " + kLevel + " 2 0 100 \"1\"\n"));
    // An ERROR line names the command but no address, so it is matched to the oldest unanswered
    // write of that command. The set for x 2 was accepted and x 3 was a setn, which leaves x 4.
    // Reading it again fetches the value the device really holds.
    EXPECT_EQ("get " + kLevel + " 4 0\n", say("ERROR set AccessDenied\n"));
    EXPECT_EQ("get " + kLevel + " 3 0\n", say("ERROR setn AccessDenied\n"));
    EXPECT_EQ("", say("ERROR set AccessDenied\n")) << "nothing awaited";
    EXPECT_EQ("", say("ERROR get UnknownAddress\n")) << "reads are not read again";
    // The four ERROR lines above are counted, including the two that had no write waiting.
    EXPECT_EQ(4u, client->engine().refusedLineCount());
    EXPECT_TRUE(params.calls.empty()) << "an ERROR line stores nothing";
    EXPECT_EQ("", say("OK get " + kLevel + " 4 0 -50\n"));
    EXPECT_EQ(-50, params.valueAt(0, 4, 0).number);
    EXPECT_GT(g_wakeups, 0) << "the owner hears of the change";
}

TEST_F(ClientEngine, HostileLinesAreRefusedWholeAndReadingGoesOn)
{
    negotiated();
    const std::string good = "OK devinfo version \"V1\"\n";
    std::string manyWords = "NOTIFY set " + kLevel + " 0 0 5";
    for (int i = 0; i < 200; ++i) manyWords += " 1";
    // The NUL is added as a one-character std::string because a C string literal would end at it
    // and lose the byte.
    const std::string lines[] = {
        "OK devinfo version \"" + std::string(300, 'v') + "\"\n",  // word beyond the decoder
        "OK devinfo version \"" + std::string(70, 'v') + "\"\n",   // word beyond a table entry
        manyWords + "\n",
        std::string(100000, 'z') + "\n",
        "NOTIFY set " + kLevel + std::string(1, '\0') + " 0 0 5\n",
    };
    for (const std::string& hostile : lines) {
        device.reports.clear();
        const uint32_t before = client->engine().refusedLineCount();
        // A good line follows each bad one in the same delivery, so its report shows that reading
        // picked up again right after the bad line.
        EXPECT_EQ("", say(hostile + good));
        EXPECT_EQ(std::vector<std::string>{"info version=V1"}, device.reports) << hostile.substr(0, 60);
        EXPECT_LE(before, client->engine().refusedLineCount());
    }
    EXPECT_TRUE(params.values.empty()) << "nothing cut was stored";
    EXPECT_EQ(ScpClient::STATE_NEGOTIATED, client->getState());
}

TEST_F(ClientEngine, JsonErrorsResumeAtTheNextLineAndFormatsSwitchMidChunk)
{
    negotiated();
    // The reply switches the format; the rest of the chunk is read as JSON.
    EXPECT_EQ("", say("OK scpmode format json\n"
                      "{\"report\":\"OK\",\"command\":\"devinfo\",\"tag\":\"a\",\"data\":\"1\"}\n"
                      "]{\"report\":\"OK\",\"command\":\"devinfo\",\"tag\":\"b\",\"data\":\"2\"}\n"
                      "{\"report\":\"OK\",\"command\":\"devinfo\",\"tag\":\"c\",\"data\":\"3\"}\n"));
    // Line b is lost because of the stray bracket before it, but its line feed still ends it, so c
    // is read normally.
    EXPECT_EQ((std::vector<std::string>{"info a=1", "info c=3"}), device.reports);
    // The device's format reply also governs what the client sends: the get now goes out as JSON.
    EXPECT_EQ(0u, client->sendGET(0, 1, 0));
    EXPECT_EQ("{\"command\":\"get\",\"address\":\"" + kLevel + "\",\"x\":1,\"y\":0}\n", sent());
}

TEST_F(ClientEngine, LinesSplitAtEveryByte)
{
    negotiated();
    const std::string bytes = "\nNOTIFY set " + kLevel + " 1 0 -10 \"x\"\nNOTIFY sett MIXER:Current/InCh/Label/Name 0 0 "
                              "\"K\xC3\xB6r \xE2\x82\xAC\"\nunknown word\n\nNOTIFY setr " + kLevel + " 2 0 7\n";
    // One byte per read also cuts through the two-byte and three-byte UTF-8 characters in the
    // label, which must arrive unbroken.
    socket.chunk = 1;
    EXPECT_EQ("", say(bytes));
    const std::vector<Call> expected = {{"value", 0, 1, 0, "-10"}, {"text", 1, 0, 0, "K\xC3\xB6r \xE2\x82\xAC"},
                                        {"value", 0, 2, 0, "7"}};
    EXPECT_EQ(expected, params.calls);
    // The six are the empty line at the start, set, sett, the unknown command, the empty line in
    // the middle, and setr.
    EXPECT_EQ(6, device.heartbeats) << "every complete line, empty ones too";
}

TEST_F(ClientEngine, ChangeReportsGoOutAsSetOrSetn)
{
    negotiated();
    // Written straight into the fake, so that the client's first news of the value is the change
    // report.
    params.values[std::make_tuple(0u, 2u, 0u)] = {1000, ""};
    EXPECT_EQ(0u, client->onFoundDirty(0, 0, 2, 0));
    EXPECT_EQ("set " + kLevel + " 2 0 1000\n", sent());
    EXPECT_EQ(0u, client->onFoundDirty(0, 0, 99, 0)) << "an unreadable value is not sent";
    EXPECT_EQ(0u, client->onFoundDirty(3, 0, 2, 0));
    EXPECT_EQ("set " + kLevel + " 2 0 1000\n", sent());
    // These replies change how changes are reported: the same stored 1000 now goes out as setn
    // with 100.
    say("OK scpmode valuetype normalized\nOK scpmode resolution 100\n");
    EXPECT_EQ(0u, client->onFoundDirtyWithTarget(3, 0, 2, 0));
    EXPECT_EQ("setn " + kLevel + " 2 0 100\n", sent());
    EXPECT_EQ(SCP::SCP_ERROR_INVALID_ARGUMENT, client->onFoundDirty(3, 0, 99, 0));
    // The line needs 44 bytes. As with a direct send nothing partial goes out, but the change
    // callback returns a different code, 0x80000006.
    socket.room = 5;
    EXPECT_EQ(0x80000006u, client->onFoundDirty(3, 0, 2, 0));
    EXPECT_EQ("", sent());
    EXPECT_EQ(0u, client->stop());
    // Once stopped, the parameter callbacks answer 2, while the snapshot, receive and timer calls
    // answer 13.
    EXPECT_EQ(2u, client->onFoundDirty(0, 0, 2, 0));
    EXPECT_EQ(2u, client->onParameterChanged(0, 0, 2, 0));
    EXPECT_EQ(13u, client->onSnapshotChanged(0, fromStd("scene_a"), 1, SCP::IScpParameterCallback::SS_RECALL_END));
    EXPECT_EQ(13u, client->onReceived(0, 0));
    EXPECT_EQ(13u, client->onTimer());
}

}  // namespace client_engine
