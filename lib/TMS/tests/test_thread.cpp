// Worker threads on real OS tasks: lifecycle, events, messages, deferrals.
#include "TmsTestSupport.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"

namespace test_thread {

using namespace TMS;
using tmstest::Gate;
using tmstest::RecordingThread;
using tmstest::U;
using tmstest::waitUntil;

using tmstest::kNoData;

namespace {


// Initialised by type and id only, without data. A message that has not been through initialize()
// is refused as invalid.
AbstractMessage userMessage(unsigned int id)
{
    AbstractMessage m;
    m.initialize(MESSAGE_TYPE_USER, id);
    return m;
}

}  // namespace

TEST(AbstractThread, InitializeRefusesBadNamesAndSecondCall)
{
    RecordingThread t;
    // Null and empty names are refused with the same code, and no task is created: the id stays
    // 0xFFFF.
    EXPECT_EQ(0x80000002u, U(t.init(nullptr)));
    EXPECT_EQ(0x80000002u, U(t.init("")));
    EXPECT_EQ(0xFFFFu, t.getTaskId());
    EXPECT_TRUE(getThreadByName("")->isNull());

    ASSERT_EQ(0, t.init("InitTwice"));
    ASSERT_TRUE(waitUntil([&] { return t.getStatus() == STOP; }));
    // Refusals have the top bit set; 1 only says that nothing was done. The running thread and its
    // registration stay as they were, as the lookups below show.
    EXPECT_EQ(1, t.init("InitTwice"));
    EXPECT_EQ(&t, getThreadByName("InitTwice"));
    EXPECT_EQ(&t, getThreadByTaskId(t.getTaskId()));
    EXPECT_STREQ("InitTwice", t.logger().threadName());
}

TEST(AbstractThread, StartStopReleaseAndReinitialize)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Cycle"));
    // start(), stop() and release() return after the thread has changed state, so the status is
    // checked without waiting. start() also copes with a task that is still initialising.
    EXPECT_EQ(0, t.start(kNoData));
    EXPECT_EQ(RUN, t.getStatus());
    EXPECT_EQ(0, t.stop(kNoData));
    EXPECT_EQ(STOP, t.getStatus());
    EXPECT_EQ(0, t.release());
    // After release the name, task id and registration are gone, which lets the same object be
    // initialised again under another name.
    EXPECT_EQ(nullptr, t.getThreadName());
    EXPECT_EQ(0xFFFFu, t.getTaskId());
    EXPECT_EQ(UNINITIALIZED, t.getStatus());
    EXPECT_TRUE(getThreadByName("Cycle")->isNull());

    // The object can live again.
    ASSERT_EQ(0, t.init("Cycle2"));
    EXPECT_EQ(0, t.start(kNoData));
    // Released straight from RUN; a stop() beforehand is not required.
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, ReleaseOfNeverInitialisedThreadFailsWithoutHanging)
{
    RecordingThread t;
    // There is no task that could answer a release request, so the call must return an error
    // instead of waiting for one.
    EXPECT_EQ(0x80000004u, U(t.release()));
    EXPECT_EQ(UNINITIALIZED, t.getStatus());
}

TEST(AbstractThread, SendEventBitsAndCoalescing)
{
    RecordingThread t;
    EXPECT_EQ(0x80000000u, U(t.sendEvent(0)));  // no event flag before initialize
    ASSERT_EQ(0, t.init("Events"));
    // Events are the bits 0 to 31 of one flag word, so 32 is the first number out of range.
    EXPECT_EQ(0x80000002u, U(t.sendEvent(32)));
    ASSERT_EQ(0, t.start(kNoData));

    // Bits raised while the handler is busy elsewhere come in one pass,
    // lowest first, each once.
    Gate gate;
    t.holdMessages = &gate;
    // This message only keeps the handler busy. Waiting for the gate makes sure that the events
    // below are raised while it is held, not served one by one before.
    ASSERT_EQ(0, t.sendMessage(userMessage(1)));
    ASSERT_TRUE(waitUntil([&] { return gate.waiting(); }));
    EXPECT_EQ(0, t.sendEvent(31));
    EXPECT_EQ(0, t.sendEvent(3));
    // The bit for 3 is already set, so this second call adds nothing: 31, 3, 3, 0 comes out as 0,
    // 3, 31.
    EXPECT_EQ(0, t.sendEvent(3));
    EXPECT_EQ(0, t.sendEvent(0));
    gate.open();
    ASSERT_TRUE(waitUntil([&] { return t.eventCount() >= 3; }));
    ASSERT_TRUE(zqtest::waitForQuiet());  // whatever else it would serve, served
    EXPECT_EQ((std::vector<unsigned int>{0, 3, 31}), t.eventsCopy());
    // The gate is declared after the thread and destroyed before it, so the thread must not keep a
    // pointer to it.
    t.holdMessages = nullptr;
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, MessagesBetweenTwoThreads)
{
    static const char* const kCommand = "CommandName";
    static const char* const kValue = "Value";
    RecordingThread ping;
    RecordingThread pong;
    ASSERT_EQ(0, ping.init("Ping"));
    ASSERT_EQ(0, pong.init("Pong"));
    ASSERT_EQ(0, ping.start(kNoData));
    ASSERT_EQ(0, pong.start(kNoData));

    // Pong answers every request with "Re:" and the value plus one.
    pong.onMessage = [](RecordingThread&, const AbstractMessage& request) {
        // The reply takes over the request's id, which lets the test match them, and goes to the
        // sender by name. Ping is still inside its "Go" handler while it sends, so replies queue
        // until that handler returns.
        AbstractMessage reply;
        reply.initialize(MESSAGE_TYPE_USER, request.messageId());
        reply.addData(kCommand, "Re:Add");
        reply.addData(kValue, request.data(kValue).toUInt32() + 1u);
        reply.sendWithWaiting(request.fromWhere());
    };
    // Ping sends the requests from its own task.
    ping.onMessage = [](RecordingThread& self, const AbstractMessage& trigger) {
        // Pong's replies come through this same hook. Only "Go" may trigger requests, or each
        // reply would start three more. The type is checked before the value is read as text.
        if (trigger.data(kCommand).getType() == JVariant::TYPE_STRING &&
            std::string(trigger.data(kCommand).toString()) == "Go") {
            for (unsigned int i = 0; i < 3; ++i) {
                AbstractMessage request;
                request.initialize(MESSAGE_TYPE_USER, 10 + i);
                request.addData(kCommand, "Add");
                request.addData(kValue, i * 100u);
                EXPECT_EQ(0, request.sendWithWaiting("Pong"));
                // The sender's name comes from the task the message is built on, not from an
                // argument.
                EXPECT_STREQ("Ping", request.fromWhere());
                (void)self;
            }
        }
    };
    AbstractMessage go;
    go.initialize(MESSAGE_TYPE_USER, 1);
    go.addData(kCommand, "Go");
    EXPECT_STREQ("NullThread", go.fromWhere());  // built on a task that is no thread
    ASSERT_EQ(0, go.send(ping));

    // Four messages: the "Go" trigger and three replies.
    ASSERT_TRUE(waitUntil([&] { return ping.messageCount() == 4; }));
    EXPECT_EQ(3u, pong.messageCount());
    for (unsigned int i = 0; i < 3; ++i) {
        // Index 0 holds the trigger, so reply i is at 1 + i. The list is read without a copy
        // because no further message is on its way to Ping. Request 2, for example, carries 200
        // and comes back as 201 with id 12.
        const AbstractMessage& reply = ping.messages[1 + i];
        EXPECT_EQ(10 + i, reply.messageId());
        EXPECT_STREQ("Pong", reply.fromWhere());
        EXPECT_STREQ("Re:Add", reply.data(kCommand).toString());
        EXPECT_EQ(i * 100u + 1u, reply.data(kValue).toUInt32());
    }
    // A name with no thread behind it swallows the message.
    EXPECT_EQ(0, go.send("NoSuchThread"));
    EXPECT_EQ(0, ping.release());
    EXPECT_EQ(0, pong.release());
}

TEST(AbstractThread, FullRingAnswersBusyAndWaitingGivesUp)
{
    tmstest::ShortWaits waits(5, 5, 10000);
    // A ring with a single slot, so one queued message fills it.
    RecordingThread t(1);
    ASSERT_EQ(0, t.init("Busy"));
    ASSERT_EQ(0, t.start(kNoData));
    Gate gate;
    t.holdMessages = &gate;
    ASSERT_EQ(0, t.sendMessage(userMessage(1)));
    // Message 1 must have left the ring and be in the handler; otherwise message 2 would find the
    // slot still taken.
    ASSERT_TRUE(waitUntil([&] { return gate.waiting(); }));
    ASSERT_EQ(0, t.sendMessage(userMessage(2)));            // fills the one slot
    // sendMessage() reports the full ring at once. sendMessageWithWaiting() keeps trying for the
    // shortened time and then fails with a code of its own.
    EXPECT_EQ(0x80000008u, U(t.sendMessage(userMessage(3))));  // busy
    EXPECT_EQ(0x80000003u, U(t.sendMessageWithWaiting(userMessage(4))));

    // Logged as "Busy!" on the receiver's ring.
    bool busyLogged = false;
    char line[256];
    for (unsigned int i = 0; i < t.logger().size(); ++i) {
        if (t.logger().get(i, line, sizeof(line)) == 0 && std::string(line).find("Busy!") != std::string::npos) {
            busyLogged = true;
        }
    }
    EXPECT_TRUE(busyLogged);
    gate.open();
    // Two queued messages are served in consecutive passes.
    ASSERT_TRUE(waitUntil([&] { return t.messageCount() == 2; }));
    t.holdMessages = nullptr;
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, UserMessagesRefusedBeforeStop)
{
    RecordingThread t;
    Gate gate;
    t.holdInitialize = &gate;
    // initialize() does not wait for the thread's own initialisation, which is held at the gate
    // here.
    ASSERT_EQ(0, t.init("Opening"));
    ASSERT_TRUE(waitUntil([&] { return gate.waiting(); }));
    EXPECT_EQ(OPENING, t.getStatus());
    EXPECT_EQ(0x80000000u, U(t.sendMessage(userMessage(1))));
    AbstractMessage invalid;
    // The invalid message gets its own code although the thread is still in OPENING, so the
    // message is checked before the state.
    EXPECT_EQ(0x80000006u, U(t.sendMessage(invalid)));
    SystemMessage start(SYS_MESSAGE_START, kNoData);
    EXPECT_EQ(0, t.sendMessage(start));  // system requests are taken
    gate.open();
    // No call to start() is made: the queued start request alone takes the thread to RUN once its
    // initialisation is over.
    ASSERT_TRUE(waitUntil([&] { return t.getStatus() == RUN; }));
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, StopDefersEventsAndTimersUntilRun)
{
    zqtest::SteppedClock clock;
    RecordingThread t;
    RecordingThread witness;  // runs, with the same tick
    ASSERT_EQ(0, t.init("Deferral", 20));
    ASSERT_EQ(0, witness.init("DeferralWitness", 20));
    ASSERT_TRUE(waitUntil([&] { return t.getStatus() == STOP; }));
    ASSERT_EQ(0, witness.start(kNoData));
    // Timers can be added and started while the thread is in STOP; only the calls to the observer
    // are held back.
    ASSERT_EQ(0, t.timers().addTimer(1, 20, false, t));
    ASSERT_EQ(0, t.timers().getTimer(1).start());
    ASSERT_EQ(0, witness.timers().addTimer(1, 20, false, witness));
    ASSERT_EQ(0, witness.timers().getTimer(1).start());
    ASSERT_EQ(0, t.sendEvent(5));
    // The timer falls due; the tick that fires the witness's reaches the
    // stopped thread in the same pass, and it has served what it would.
    clock.advance(100);
    // The witness proves that the tick really came. Without it, a count of 0 on the stopped thread
    // could just mean that the tick had not happened yet.
    ASSERT_TRUE(waitUntil([&] { return witness.timerCount() >= 1; }));
    ASSERT_TRUE(zqtest::waitForQuiet());
    EXPECT_EQ(0u, t.eventCount());
    EXPECT_EQ(0u, t.timerCount());

    // Served at once after RUN, with no further event needed.
    ASSERT_EQ(0, t.start(kNoData));
    ASSERT_TRUE(waitUntil([&] { return t.eventCount() == 1; }));
    EXPECT_EQ(5u, t.eventsCopy()[0]);
    // The clock is not advanced again: the timer that fell due during STOP was kept and fires now.
    ASSERT_TRUE(waitUntil([&] { return t.timerCount() >= 1; }));
    EXPECT_EQ(0, t.release());
    EXPECT_EQ(0, witness.release());
}

TEST(AbstractThread, DeferredEventIsServedWithoutTimerTick)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("NoTick"));  // no timer tick: nothing else would wake it
    ASSERT_TRUE(waitUntil([&] { return t.getStatus() == STOP; }));
    ASSERT_EQ(0, t.sendEvent(2));
    ASSERT_TRUE(zqtest::waitForQuiet());  // the stopped thread has taken the event, and keeps it
    EXPECT_EQ(0u, t.eventCount());
    // The wake-up from sendEvent() is already used up, so the change to RUN must itself make the
    // loop look at the events it kept.
    ASSERT_EQ(0, t.start(kNoData));
    EXPECT_TRUE(waitUntil([&] { return t.eventCount() == 1; }));
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, PauseDropsUserMessagesAndIsIgnoredInStop)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Pause"));
    ASSERT_TRUE(waitUntil([&] { return t.getStatus() == STOP; }));
    // A pause request in STOP is ignored, and the caller is not left waiting.
    EXPECT_EQ(1, t.pause(kNoData));
    EXPECT_EQ(STOP, t.getStatus());

    ASSERT_EQ(0, t.start(kNoData));
    ASSERT_EQ(0, t.pause(kNoData));
    EXPECT_EQ(PAUSE, t.getStatus());
    // The send succeeds although the message will be dropped, so a sender cannot tell from the
    // result.
    ASSERT_EQ(0, t.sendMessage(userMessage(7)));
    ASSERT_EQ(0, t.sendEvent(1));
    // Requests and user messages share one ring. The thread takes message 7 while still paused and
    // drops it before it sees this start request.
    ASSERT_EQ(0, t.start(kNoData));  // the request behind the dropped message
    ASSERT_TRUE(zqtest::waitForQuiet());
    EXPECT_EQ(0u, t.messageCount());
    EXPECT_TRUE(waitUntil([&] { return t.eventCount() == 1; }));  // deferred, not lost
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, ChangeStatusChecksRange)
{
    RecordingThread t;
    // 8 is the first value past the valid states. UNINITIALIZED is accepted without a task, as the
    // thread is already in that state.
    EXPECT_EQ(0x80000002u, U(t.changeStatus(static_cast<ThreadStatus>(8), kNoData)));
    EXPECT_EQ(0, t.changeStatus(UNINITIALIZED, kNoData));
    EXPECT_STREQ("RUN", AbstractThread::getStatusString(RUN));
    EXPECT_STREQ("??", AbstractThread::getStatusString(8));
}

TEST(AbstractThread, ElapseCountsPassesSinceLastCall)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Elapse"));
    ASSERT_EQ(0, t.start(kNoData));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, t.sendEvent(0));
        // Each event is awaited before the next is sent, because events of the same number merge:
        // three quick calls could be served in a single pass.
        ASSERT_TRUE(waitUntil([&] { return t.eventCount() == static_cast<size_t>(i + 1); }));
    }
    // At least 3, as other work such as the start request also takes passes. The call resets the
    // count, and this idle thread has no timer tick to add to it, so the second call gives 0.
    EXPECT_GE(t.calcElapseCount(), 3u);
    EXPECT_EQ(0u, t.calcElapseCount());
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, LoopEndsOnTaskTerminationRequest)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Terminate"));
    ASSERT_EQ(0, t.start(kNoData));
    // Ends the loop from outside, without a release request. The thread stops at DESTROY and still
    // keeps its resources until release() is called.
    EXPECT_EQ(OSWRAP_E_OK, oswrap_TerTsk(t.getTaskId()));
    EXPECT_TRUE(waitUntil([&] { return t.getStatus() == DESTROY; }));
    EXPECT_EQ(0, t.release());  // cleans up after the loop ended by itself
    EXPECT_EQ(UNINITIALIZED, t.getStatus());
}

TEST(AbstractThread, ReleaseFromOwnTaskIsRefused)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("SelfRelease"));
    ASSERT_EQ(0, t.start(kNoData));
    std::atomic<int> result{0};
    // release() waits for the loop to end, and here it is called from inside that loop, so it
    // would wait for itself. It has to be refused.
    t.onMessage = [&](RecordingThread& self, const AbstractMessage&) { result = self.release(); };
    ASSERT_EQ(0, t.sendMessage(userMessage(1)));
    // The refusal is not 0, so leaving 0 shows that the call has returned.
    ASSERT_TRUE(waitUntil([&] { return result.load() != 0; }));
    EXPECT_EQ(0x80000005u, U(result.load()));
    // The hook refers to a local that is destroyed before the thread, so it is removed first.
    t.onMessage = nullptr;
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, MessageFromOwnTaskIsHandledAtOnce)
{
    // The handler's own result is not handed to the sender.
    struct FailingHandler : RecordingThread {
        int onReceiveMessage(const AbstractMessage& message) override
        {
            (void)RecordingThread::onReceiveMessage(message);
            // Deliberately an error code: if the send passed the handler's result on, the inner
            // result below would not be 0.
            return static_cast<int>(0x80000000u);
        }
    } t;
    ASSERT_EQ(0, t.init("SelfSend"));
    ASSERT_EQ(0, t.start(kNoData));
    // Starts at -1 because 0 is the result expected.
    std::atomic<int> inner{-1};
    std::atomic<size_t> seenDuringSend{0};
    t.onMessage = [&](RecordingThread& self, const AbstractMessage& m) {
        if (m.messageId() == 1) {
            // Handled on the spot by a nested call of the same handler. Id 2 does not enter this
            // branch, which ends the recursion.
            const int result = self.sendMessage(userMessage(2));
            // Taken directly after the send: 2 means that both the outer and the inner message
            // have been recorded, while the outer handler is still running.
            seenDuringSend = self.messageCount();
            inner = result;  // last: the test waits on it
        }
    };
    ASSERT_EQ(0, t.sendMessage(userMessage(1)));
    ASSERT_TRUE(waitUntil([&] { return inner.load() != -1; }));
    EXPECT_EQ(0, inner.load());
    EXPECT_EQ(2u, seenDuringSend.load());  // handled inside the send, not queued
    t.onMessage = nullptr;
    EXPECT_EQ(0, t.release());
}

TEST(AbstractThread, StartGivesUpOnThreadThatNeverRuns)
{
    tmstest::ShortWaits waits(3, 5, 150);
    RecordingThread t(1);
    Gate gate;
    t.holdInitialize = &gate;
    ASSERT_EQ(0, t.init("NeverRuns"));
    // start() gives up waiting but does not take its request back, so a caller that gets this code
    // may still see the thread run later.
    EXPECT_EQ(0x8000000Cu, U(t.start(kNoData)));
    gate.open();
    ASSERT_TRUE(waitUntil([&] { return t.getStatus() == RUN; }));  // the queued request still arrives
    EXPECT_EQ(0, t.release());
}

}  // namespace test_thread
