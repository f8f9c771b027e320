// The server over a fake socket: held-back work, sessions that end,
// notifications to the others, keep-alive, idle limits and meters.
#include "ServerFixture.h"

using namespace scptest;

namespace {

// The tests drive the server by hand: say feeds bytes in and returns what was sent, take collects
// output that came without a request, and drain lets held-back output go. Ids given to accept and
// child start at 1, while the server's sender and target indices start at 0, so id 3 is index 2.
class ServerSessions : public ServerFixture {
protected:
    const std::string kSet0 = "set MIXER:Current/InCh/Fader/Level 0 0 100\n";
};

// A command whose reply does not fit has already acted. The session must keep the finished reply
// and send that later; running the command again would write twice, and for setr would step twice.
TEST_F(ServerSessions, FullSendBufferHoldsBackAndTheCommandRunsOnce)
{
    accept(1);
    // Ten bytes are fewer than any of the replies here need, so the first one already gets stuck.
    child(1).room = 10;
    EXPECT_EQ("", say(1, kSet0 + "setr MIXER:Current/InCh/Fader/Step 0 0 3\nprmnum\n"));
    // The set has written its value although its reply could not leave.
    EXPECT_EQ(1, params.writes);
    EXPECT_EQ(0, params.steps) << "nothing after the held-back command runs yet";
    // Bytes that arrive meanwhile are read only after the held-back work.
    child(1).input += "mtrnum\n";
    (void)server->onReceived(0, 1);
    // The new bytes must wait behind setr and prmnum, or replies would no longer come in the order
    // of the requests.
    EXPECT_EQ("", take(1));
    drain(1);
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 0 0 100 \"1\"\n"
              "OK setr MIXER:Current/InCh/Fader/Step 0 0 3 \"3\"\n"
              "OK prmnum 6\n"
              "OK mtrnum 2\n",
              take(1));
    EXPECT_EQ(2, params.writes) << "set and setr each wrote once; the kept reply went out";
    EXPECT_EQ(1, params.steps);
    // Item 5 is the step parameter. It started at 0 and moved by 3 once; a repeated setr would
    // have left 6.
    EXPECT_EQ(3, params.valueAt(5, 0, 0).number);
}

// The same rule for recall and update, where a second run would load or store a scene again. The
// buffer is drained in two goes so that the held-back work is taken up more than once.
TEST_F(ServerSessions, SnapshotRecallHeldBackActsOnce)
{
    accept(1);
    child(1).room = 5;
    (void)say(1, "ssrecall_ex scene_a 5\nssupdate_ex scene_b 1\n");
    drain(1, 5);
    drain(1);
    EXPECT_EQ("OK ssrecall_ex scene_a 5\nOK ssupdate_ex scene_b 1\n", take(1));
    EXPECT_EQ(1u, params.recalls.size());
    EXPECT_EQ(1u, params.updates.size());
}

// Leaves three kinds of remains on one connection, a meter request, a line in parts and a command
// not yet run, then reuses the same session for a new one.
TEST_F(ServerSessions, NothingOfAnEndedConnectionReachesTheNext)
{
    accept(1);
    EXPECT_EQ("OK mtrstart MIXER:Current/InCh/PreHPF\n", say(1, "mtrstart MIXER:Current/InCh/PreHPF 0\n"));
    (void)say(1, "get MIXER");  // unfinished line
    // With no room, the reply to the unfinished line gets stuck as soon as the line feed completes
    // it, and the set behind it stays unread.
    child(1).room = 0;
    (void)say(1, "\n" + kSet0);  // held back with a rest
    hangUp(1);
    accept(1);
    // This text is the other half of "get MIXER". If the old half were still there, the two would
    // form a valid get; standing alone it is an unknown command.
    EXPECT_EQ("ERROR unknown UnknownCommand\n", say(1, ":Current/InCh/Fader/Level 0 0\n"));
    (void)server->onTimer();
    EXPECT_EQ("", take(1)) << "the meter request of the last connection is gone";
    EXPECT_EQ(0, params.writes) << "its held-back bytes never ran";
}

// The bytes E2 82 AC form one character in UTF-8. The connection ends after the first two, so the
// decoder is left waiting for a third.
TEST_F(ServerSessions, SplitCharacterOfAnEndedConnectionIsForgotten)
{
    accept(2);
    (void)say(2, "prmnum \xE2\x82");
    hangUp(2);
    accept(2);
    // The old "prmnum " must be gone as well, or it would stand in front of the new command.
    EXPECT_EQ("OK prmnum 6\n", say(2, "\xACprmnum\n")) << "the lone continuation byte is skipped";
}

// A change is announced in two steps: the set marks it, and the dirty check then sends the
// notices. The session that made it is left out because its OK reply already told it the value.
TEST_F(ServerSessions, ChangeReachesEveryOtherStartedSession)
{
    for (int id = 1; id <= 3; ++id) accept(id);
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 0 0 100 \"1\"\n", say(2, kSet0));
    EXPECT_EQ(1, s_changes);
    dirtyCheck();
    const std::string notify = "NOTIFY set MIXER:Current/InCh/Fader/Level 0 0 100 \"1\"\n";
    EXPECT_EQ(notify, take(1));
    EXPECT_EQ("", take(2));
    EXPECT_EQ(notify, take(3));
    // Sender 200 is none of the sessions, so nobody is left out and all three get the notice.
    EXPECT_EQ(0u, server->onFoundDirty(200, 0, 0, 0)) << "a change from elsewhere";
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(notify, take(id));
    EXPECT_EQ(0u, server->onFoundDirty(200, 0, 7, 0));
    EXPECT_EQ("", take(4)) << "a session that is not started";
}

// Each notice is written in the receiver's own value type. Here 1000 is both the highest raw level
// and the top of the normalized range, so the number is the same and only setn differs. A name has
// no normalized form and stays a plain set.
TEST_F(ServerSessions, NormalizedSessionsGetSetnExceptForText)
{
    accept(1);
    accept(2);
    EXPECT_EQ("OK scpmode valuetype normalized\n", say(1, "scpmode valuetype normalized\n"));
    (void)say(2, "set MIXER:Current/InCh/Fader/Level 0 0 1000\n");
    (void)say(2, "set MIXER:Current/InCh/Label/Name 0 0 \"Vox\"\n");
    dirtyCheck();
    EXPECT_EQ("NOTIFY setn MIXER:Current/InCh/Fader/Level 0 0 1000 \"10\"\n"
              "NOTIFY set MIXER:Current/InCh/Label/Name 0 0 \"Vox\" \"Vox\"\n",
              take(1));
}

// The name holds an escaped line feed followed by text that looks like a notice. It has to go out
// escaped again, since a real line feed would split one notice into two lines for the receiver.
TEST_F(ServerSessions, NameWithALineFeedCannotInjectLines)
{
    accept(1);
    accept(2);
    (void)say(2, "set MIXER:Current/InCh/Label/Name 3 0 \"a\\nNOTIFY set evil 0 0 1\"\n");
    dirtyCheck();
    const std::string out = take(1);
    // The single line feed allowed is the one that ends the notice.
    EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
    EXPECT_EQ(0u, out.find("NOTIFY set MIXER:Current/InCh/Label/Name 3 0 \"a\\nNOTIFY")) << out;
}

// The reason decides both the command sent and whether the sender hears of it: recall start and
// edit end leave the sender out, while recall end and store end go to everyone.
TEST_F(ServerSessions, SnapshotNotificationsByReason)
{
    for (int id = 1; id <= 3; ++id) accept(id);
    const SCP::ScpString bank = fromStd("scene_a");
    // This reason has no notice. The call still returns 0, and nobody is sent anything.
    EXPECT_EQ(0u, server->onSnapshotChanged(2, bank, 12, static_cast<SCP::IScpParameterCallback::SSChangeReason>(5)));
    for (int id = 1; id <= 3; ++id) EXPECT_EQ("", take(id));
    (void)server->onSnapshotChanged(2, bank, 12, SCP::IScpParameterCallback::SS_RECALL_START);
    EXPECT_EQ("NOTIFY ssrecall_ex scene_a 12\n", take(1));
    EXPECT_EQ("NOTIFY ssrecall_ex scene_a 12\n", take(2));
    EXPECT_EQ("", take(3)) << "session index 2 made it";
    for (auto reason : {SCP::IScpParameterCallback::SS_RECALL_END, SCP::IScpParameterCallback::SS_STORE_END}) {
        (void)server->onSnapshotChanged(2, bank, 12, reason);
        for (int id = 1; id <= 3; ++id) EXPECT_EQ("NOTIFY sscurrent_ex scene_a 12 unmodified\n", take(id));
    }
    (void)server->onSnapshotChanged(0, bank, 7, SCP::IScpParameterCallback::SS_EDIT_END);
    EXPECT_EQ("", take(1));
    EXPECT_EQ("NOTIFY ssupdate_ex scene_a 7\n", take(2));
    (void)server->onSnapshotChanged(0, bank, 100, SCP::IScpParameterCallback::SS_RELOADED);
    // After a reload the sender is told too, and the number passed in goes out as the scene count,
    // not as an index.
    EXPECT_EQ("NOTIFY ssnum_ex scene_a 100\n", take(1));
}

// A mode change is a matter of the whole device, so the sender gets the status notice as well. It
// leaves while the command is still running, which puts it in front of the reply.
TEST_F(ServerSessions, DevstatusGoesOutBeforeTheSendersOwnReply)
{
    accept(1);
    accept(2);
    EXPECT_EQ("NOTIFY devstatus runmode \"emergency\"\nOK devmode emergency\n", say(1, "devmode EMERGENCY\n"));
    EXPECT_EQ("NOTIFY devstatus runmode \"emergency\"\n", take(2));
    (void)say(2, "scpmode format json\n");
    (void)say(1, "devmode normal\n");
    // The notice takes the format of its receiver: session 1 set the mode in raw form, but session
    // 2 has switched to JSON.
    EXPECT_EQ("{\"report\":\"NOTIFY\",\"command\":\"devstatus\",\"tag\":\"runmode\",\"data\":\"normal\"}\n", take(2));
}

// A waiting change is kept by its place, and a newer value for the same place replaces it. Channel
// 0 changes to 100 and then to 200, and only the 200 is sent once there is room.
TEST_F(ServerSessions, ChangesForAFullBufferAreKeptCoalescedAndSentLater)
{
    accept(1);
    accept(2);
    child(1).room = 0;
    (void)say(2, "set MIXER:Current/InCh/Fader/Level 0 0 100\n");
    dirtyCheck();
    (void)say(2, "set MIXER:Current/InCh/Fader/Level 0 0 200\nset MIXER:Current/InCh/Fader/Level 1 0 300\n");
    dirtyCheck();
    EXPECT_EQ("", take(1));
    drain(1);
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 0 0 200 \"2\"\n"
              "NOTIFY set MIXER:Current/InCh/Fader/Level 1 0 300 \"3\"\n",
              take(1));
    EXPECT_EQ(0, child(1).disconnects);
}

// Walks every place of two addresses, 8 by 1 and 4 by 3, three times while nothing can be sent.
// The 60 changes must shrink to 20 notices without the connection being closed.
TEST_F(ServerSessions, EveryAddressCanWaitForAFullBufferAndIsSentOnceWithItsLatestValue)
{
    accept(1);
    child(1).room = 0;
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        for (uint32_t item : {0u, 3u}) {
            const Address& a = kAddresses[item];
            for (uint32_t x = 0; x < a.xCount; ++x) {
                for (uint32_t y = 0; y < a.yCount; ++y) {
                    // Gives each place and round its own value, so a stale one can be told apart.
                    // In the last round, x 1 and y 2 hold -200 - 5 = -205, which has the text
                    // "-2".
                    params.values[std::make_tuple(item, x, y)] = {-100 * round - static_cast<int>(x * 3 + y), ""};
                    (void)server->onFoundDirty(9, item, x, y);
                }
            }
        }
    }
    EXPECT_EQ(0, child(1).disconnects);
    drain(1);
    const std::string out = take(1);
    for (uint32_t item : {0u, 3u}) {
        const Address& a = kAddresses[item];
        for (uint32_t x = 0; x < a.xCount; ++x) {
            for (uint32_t y = 0; y < a.yCount; ++y) {
                const int value = -200 - static_cast<int>(x * 3 + y);
                const std::string line = "NOTIFY set " + std::string(a.text) + " " + std::to_string(x) + " " +
                                         std::to_string(y) + " " + std::to_string(value) + " \"" +
                                         std::to_string(value / 100) + "\"\n";
                EXPECT_NE(std::string::npos, out.find(line)) << line;
            }
        }
    }
    // Together with the searches above, the count shows that each place was sent once and that no
    // line from an earlier round is left.
    EXPECT_EQ(8 + 12, std::count(out.begin(), out.end(), '\n')) << out;
}

// Columns from 8 on lie outside the address, and each is new, so none can replace another. The
// loop makes one more than kPendingChanges of them, which closes the connection rather than
// silently losing a change.
TEST_F(ServerSessions, TooManyWaitingChangesOutsideTheAddressesCloseTheConnection)
{
    accept(1);
    child(1).room = 0;
    (void)server->onFoundDirty(9, 0, 0, 0);
    for (uint32_t i = 0; i <= SCP::ScpServer::kPendingChanges; ++i) {
        (void)server->onFoundDirty(9, 0, 8 + i, 0);
    }
    EXPECT_EQ(1, child(1).disconnects) << "its controller reads the state again";
}

// A snapshot notice waits behind the changes found before it; changes found
// while it waits follow it.
TEST_F(ServerSessions, SnapshotNotificationForAFullBufferWaitsBehindTheChanges)
{
    accept(1);
    accept(2);
    child(1).room = 3;
    (void)say(2, "set MIXER:Current/InCh/Fader/Level 5 0 100\n");
    dirtyCheck();
    (void)server->onSnapshotChanged(5, fromStd("scene_a"), 1, SCP::IScpParameterCallback::SS_RECALL_END);
    (void)say(2, "set MIXER:Current/InCh/Fader/Level 0 0 200\nset MIXER:Current/InCh/Fader/Level 5 0 300\n");
    dirtyCheck();
    EXPECT_EQ("", take(1));
    drain(1);
    // Channel 5 was already waiting when the notice came, so it keeps its place in front and only
    // takes the newer 300. Channel 0 changed afterwards and has to follow the notice.
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 5 0 300 \"3\"\n"
              "NOTIFY sscurrent_ex scene_a 1 unmodified\n"
              "NOTIFY set MIXER:Current/InCh/Fader/Level 0 0 200 \"2\"\n",
              take(1));
    EXPECT_EQ(0, child(1).disconnects);
}

// Unlike changes, snapshot notices are not merged even when they are equal, so they pile up until
// the session is closed.
TEST_F(ServerSessions, TooManyWaitingNotificationsCloseTheConnection)
{
    accept(1);
    child(1).room = 3;
    // The limit of 200 keeps the loop finite if the connection is never closed; the check below
    // then fails.
    for (int i = 0; i < 200 && child(1).disconnects == 0; ++i) {
        (void)server->onSnapshotChanged(5, fromStd("scene_a"), 1, SCP::IScpParameterCallback::SS_RECALL_END);
    }
    EXPECT_EQ(1, child(1).disconnects) << "its controller reads the state again";
}

// What waited for an ended connection never reaches the next one.
TEST_F(ServerSessions, TheBacklogOfAnEndedConnectionIsForgotten)
{
    accept(1);
    child(1).room = 0;
    // Leaves each sort of waiting output behind: changes inside an address, one for an item beyond
    // the address list, and a snapshot notice.
    for (uint32_t x = 0; x < 8; ++x) (void)server->onFoundDirty(9, 0, x, 0);
    (void)server->onFoundDirty(9, kAddressCount + 1, 0, 0);
    (void)server->onSnapshotChanged(5, fromStd("scene_a"), 1, SCP::IScpParameterCallback::SS_RECALL_END);
    hangUp(1);
    accept(1);
    drain(1);
    EXPECT_EQ("", take(1));
    // A fresh change must still get through, so the empty result above does not come from a
    // session that has stopped sending.
    EXPECT_EQ(0u, server->onFoundDirty(9, 2, 3, 0));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/On 3 0 1 \"1\"\n", take(1));
}

// Calls the entry points with indices that have no session behind them. The results differ: a
// target outside the range is an error, a free slot returns its own index, and a disconnect for an
// unknown id returns 0.
TEST_F(ServerSessions, IndicesFromOutsideAreChecked)
{
    accept(1);
    EXPECT_EQ(0x80000000u, server->onFoundDirtyWithTarget(200, 0, 0, 0));
    EXPECT_EQ(4u, server->onFoundDirtyWithTarget(4, 0, 0, 0)) << "no connection";
    EXPECT_EQ(0u, server->onFoundDirtyWithTarget(0, 0, 0, 0));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 0 0 -32768 \"-327\"\n", take(1));
    EXPECT_EQ(0x80000000u, server->onReceived(0, 11));
    EXPECT_EQ(0u, server->onDisconnected(0, -3));
    EXPECT_EQ(0u, server->onDisconnected(0, 99));
    EXPECT_EQ(nullptr, server->getChildSessionData(static_cast<signed char>(11)));
    EXPECT_EQ(nullptr, server->getPendingInfo(0));
}

// The heap is missing only while the server is constructed and is back before initialize. The
// failure therefore has to be remembered from the constructor and reported when the server is
// started.
TEST_F(ServerSessions, ServerWithoutItsBuffersRefusesToStart)
{
    SCP::setScpHeapId(JLIB::HeapId(31));
    SCP::ScpServer broken;
    SCP::setScpHeapId(JLIB::HeapId(0));
    FakeListener other(2);
    EXPECT_EQ(0x80000002u, broken.initialize(nullptr, other, device, params, meters));
}

class ServerTimed : public ServerFixture {
protected:
    void SetUp() override
    {
        // The clock has to stand still before the base SetUp runs, so that times taken there
        // already come from it and not from real time.
        clock.freeze();
        ServerFixture::SetUp();
    }
    SteppedClock clock;
};

// A session is dropped after twice its keep-alive time: at 1000 it survives 1999 ms and ends at
// 2000. The read in between starts the count again; without it the second check would stand at
// 3998 ms.
TEST_F(ServerTimed, KeepAliveDropsASilentSessionAndReadsKeepItAlive)
{
    accept(1);
    EXPECT_EQ("OK scpmode keepalive 1000\n", say(1, "scpmode keepalive 1000\n"));
    clock.advance(1999);
    (void)server->onTimer();
    EXPECT_EQ(0, child(1).disconnects);
    (void)server->onReceived(0, 1);  // a read that finds nothing restarts it too
    clock.advance(1999);
    (void)server->onTimer();
    EXPECT_EQ(0, child(1).disconnects);
    clock.advance(1);
    (void)server->onTimer();
    EXPECT_EQ(1, child(1).disconnects);
}

// Session 3 speaks 1 ms before the limit, so when the clock reaches it that session has been idle
// for only 1 ms and the other nine for the full time.
TEST_F(ServerTimed, SessionsWithoutKeepAliveAreDroppedAtTheIdleLimit)
{
    for (int id = 1; id <= 10; ++id) accept(id);
    clock.advance(SCP::ScpSessionData::kDefaultIdleLimitMs - 1);
    (void)say(3, "prmnum\n");
    clock.advance(1);
    (void)server->onTimer();
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(id == 3 ? 0 : 1, child(id).disconnects) << id;
}

// Reports are sent from the timer only, so an interval is rounded up to whole ticks. With 30 ms
// ticks, 100 ms is first passed at 120, then at 240 and 360, which gives three reports in twelve
// ticks.
TEST_F(ServerTimed, MeterReportsFollowTheirIntervalAndExpire)
{
    accept(1);
    accept(2);
    (void)say(1, "mtrstart MIXER:Current/InCh/PreHPF 0\n");
    (void)say(2, "mtrstart MIXER:Current/InCh/PreHPF 100\n");
    (void)say(2, "mtrstart MIXER:Current/InCh/PreHPF 100\n");  // renewed, still one request
    int first = 0, second = 0;
    for (int tick = 0; tick < 12; ++tick) {
        clock.advance(30);
        (void)server->onTimer();
        const std::string a = take(1);
        const std::string b = take(2);
        first += static_cast<int>(std::count(a.begin(), a.end(), '\n'));
        second += static_cast<int>(std::count(b.begin(), b.end(), '\n'));
        if (tick == 0) {
            EXPECT_EQ("NOTIFY mtr MIXER:Current/InCh/PreHPF level 0a 1a 2a 3a 4a 5a 6a 7a\n", a);
        }
    }
    EXPECT_EQ(12, first) << "interval 0: every tick";
    // A repeated mtrstart has to renew the request it finds; a second one beside it would give six
    // reports.
    EXPECT_EQ(3, second) << "interval 100: every fourth 30 ms tick";
    // Neither request is renewed during this long step. Output from the next two ticks is thrown
    // away, and after that there must be none.
    clock.advance(10000);
    (void)server->onTimer();
    (void)server->onTimer();
    (void)take(1);
    (void)take(2);
    clock.advance(30);
    (void)server->onTimer();
    EXPECT_EQ("", take(1));
    EXPECT_EQ("", take(2));
}

TEST_F(ServerTimed, MeterReportInJsonIsCappedAt150Values)
{
    accept(1);
    (void)say(1, "scpmode format json\n");
    (void)say(1, "{\"command\":\"mtrstart\",\"address\":\"MIXER:Current/Mix/PostOn\",\"interval\":0}");
    clock.advance(30);
    (void)server->onTimer();
    const std::string out = take(1);
    EXPECT_EQ(0u, out.find("{\"report\":\"NOTIFY\",\"command\":\"mtr\",\"address\":\"MIXER:Current/Mix/PostOn\","
                           "\"type\":\"gr\",\"meter\":[00,01,02,")) << out;
    // Cuts out the text between the brackets, so that commas elsewhere in the report are not
    // counted. The number of values is then the commas plus one.
    const std::string values = out.substr(out.find('[') + 1, out.find(']') - out.find('[') - 1);
    EXPECT_EQ(150, std::count(values.begin(), values.end(), ',') + 1) << out;
}

}  // namespace
