// Millisecond arithmetic, object timers, timer lists and the real 10 ms tick.
#include "TmsTestSupport.h"

#include <gtest/gtest.h>
#include "zqtest/SteppedClock.h"

namespace test_timer {

using namespace TMS;
using tmstest::RecordingThread;
using tmstest::U;
using tmstest::waitUntil;

namespace {

// Records each call in order. It has no lock, as the tests that use it drive their timers from
// their own task.
class Counter : public IObjectTimerObserver {
public:
    int onTimer(unsigned int id, unsigned int count) override
    {
        calls.push_back(std::make_pair(id, count));
        return 0;
    }
    std::vector<std::pair<unsigned int, unsigned int>> calls;
};

}  // namespace

TEST(TimerMath, WrapAroundArithmetic)
{
    // Times are unsigned and wrap at 2^32. 0xFFFFFFFB lies 5 ms before the wrap, so the distance
    // to 5 is 10. Likewise 0xFFFFFFFF plus 2 gives 1, and 1 minus 2 gives 0xFFFFFFFF.
    EXPECT_EQ(10u, diffTime(5, 0xFFFFFFFBu));
    EXPECT_EQ(1u, offsetTime(0xFFFFFFFFu, 2));
    EXPECT_EQ(0xFFFFFFFFu, offsetTime(1, -2));
}

// The start time, from two readings of the clock within one millisecond
// (the tick may change between reading the clock and the elapsed time).
unsigned int startTime(const ObjectTimer& timer)
{
    for (;;) {
        const unsigned int before = now1ms();
        const unsigned int elapsed = timer.getElapsedTime();
        // Both clock readings must agree, or the elapsed time may belong to the next millisecond
        // and the start would be off by one. With 1000 on the clock and 3 elapsed, the start is
        // 997.
        if (now1ms() == before) {
            return before - elapsed;
        }
    }
}

TEST(ObjectTimer, PeriodsOneShotAndGrid)
{
    Counter observer;
    ObjectTimer timer;
    EXPECT_FALSE(timer.isValid());
    EXPECT_EQ(0x80000000u, U(timer.start()));
    // A refused period of 0 leaves the timer invalid, just as before the call.
    EXPECT_EQ(0x80000002u, U(timer.initialize(1, 0, false, &observer)));
    EXPECT_FALSE(timer.isValid());

    ASSERT_EQ(0, timer.initialize(1, 30, false, &observer));
    ASSERT_EQ(0, timer.start());
    unsigned int count = 0;
    // The times passed to advance() are worked out from the start, so the test need not wait for
    // them.
    const unsigned int t0 = startTime(timer);
    EXPECT_FALSE(timer.advance(t0 + 29, &count));
    // At 100 the periods ending at 30, 60 and 90 have passed. The call reports the first of them,
    // 1, while getCount() has gone on to 3.
    EXPECT_TRUE(timer.advance(t0 + 100, &count));  // three periods passed, one call
    EXPECT_EQ(1u, count);
    EXPECT_EQ(3u, timer.getCount());
    // The next period ends at 120, counted from the start, and not at 130, counted from the late
    // call. So 119 is still too early.
    EXPECT_FALSE(timer.advance(t0 + 119, &count));  // still on the start's grid
    EXPECT_TRUE(timer.advance(t0 + 120, &count));
    EXPECT_EQ(4u, count);

    ObjectTimer once;
    ASSERT_EQ(0, once.initialize(2, 10, true, &observer));
    ASSERT_EQ(0, once.start());
    const unsigned int s0 = startTime(once);
    // Five periods of 10 ms have passed, but a one-shot timer counts only the first. It then stops
    // and stays valid.
    EXPECT_TRUE(once.advance(s0 + 50, &count));
    EXPECT_EQ(1u, count);
    EXPECT_FALSE(once.isRunning());
    EXPECT_TRUE(once.isValid());
    EXPECT_FALSE(once.advance(s0 + 100, &count));

    ObjectTimer silent;
    ASSERT_EQ(0, silent.initialize(3));
    ASSERT_EQ(0, silent.start());
    EXPECT_EQ(0, silent.run());  // no observer: nothing happens
    EXPECT_EQ(0, silent.release());
    EXPECT_EQ(0xFFFFFFFFu, silent.getTimerId());
}

TEST(ThreadTimerManager, ListOperations)
{
    TMSMutex mutex("Timers");
    ThreadTimerManager timers;
    Counter observer;
    // The list needs its mutex from initialize() first.
    EXPECT_EQ(0x80000004u, U(timers.addTimer(1)));
    EXPECT_TRUE(timers.getTimer(1).isNull());
    ASSERT_EQ(0, timers.initialize(mutex));

    IObjectTimer& none = timers.getTimer(8);
    EXPECT_TRUE(none.isNull());
    // An unknown id gives a null timer that accepts calls and does nothing, so callers need not
    // test for it.
    EXPECT_EQ(0, none.start());
    EXPECT_FALSE(none.isRunning());

    // A period of 0 is refused instead of leaving a timer that never fires.
    EXPECT_EQ(0x80000002u, U(timers.addTimer(4, 0, false, observer)));
    EXPECT_TRUE(timers.getTimer(4).isNull());
    // 0xFFFFFFFF is the id of a released entry; the refused add must not leave one behind.
    EXPECT_EQ(timers.end(), timers.find(0xFFFFFFFFu));

    ASSERT_EQ(0, timers.addTimer(3, 1000, false, observer));
    ASSERT_EQ(0, timers.getTimer(3).start());
    ASSERT_EQ(0, timers.addTimer(3, 1000, false, observer));  // re-initialised, stopped
    EXPECT_FALSE(timers.getTimer(3).isRunning());
    unsigned int entries = 0;
    // Counts from the first match to the end of the list. A second entry for id 3 would make it 2.
    for (auto it = timers.find(3); it != timers.end(); ++it) {
        ++entries;
    }
    EXPECT_EQ(1u, entries);

    ASSERT_EQ(0, timers.addTimer(7, 10, false, observer));
    // With true the timer is released but its entry stays in the list under the id 0xFFFFFFFF, so
    // a second delete no longer finds 7. With false the entry is removed as well.
    EXPECT_EQ(0, timers.deleteTimer(7, true));
    EXPECT_TRUE(timers.getTimer(7).isNull());
    EXPECT_EQ(0x80000009u, U(timers.deleteTimer(7, true)));
    EXPECT_NE(timers.end(), timers.find(0xFFFFFFFFu));  // the released entry stays
    EXPECT_EQ(0, timers.deleteTimer(3, false));
    EXPECT_TRUE(timers.getTimer(3).isNull());
    EXPECT_EQ(0, timers.release());
}

TEST(ThreadTimerManager, ObserverMayRemoveTimersWhileTheListRuns)
{
    zqtest::SteppedClock clock;
    TMSMutex mutex("Timers2");
    ThreadTimerManager timers;
    ASSERT_EQ(0, timers.initialize(mutex));
    struct Remover : IObjectTimerObserver {
        ThreadTimerManager* list = nullptr;
        int calls = 0;
        int onTimer(unsigned int id, unsigned int) override
        {
            ++calls;
            // Deletes the timer that is being served and then the other one, which is due in the
            // same pass.
            EXPECT_EQ(0, list->deleteTimer(id, false));
            EXPECT_EQ(0, list->deleteTimer(2, false));
            return 0;
        }
    } remover;
    remover.list = &timers;
    ASSERT_EQ(0, timers.addTimer(1, 1, false, remover));
    ASSERT_EQ(0, timers.addTimer(2, 1, false, remover));
    ASSERT_EQ(0, timers.getTimer(1).start());
    ASSERT_EQ(0, timers.getTimer(2).start());
    clock.advance(5);
    EXPECT_EQ(0, timers.run());
    // Timer 2 was due as well, but deleting it from the first call keeps it from being served.
    EXPECT_EQ(1, remover.calls);
    EXPECT_TRUE(timers.getTimer(1).isNull());
    EXPECT_TRUE(timers.getTimer(2).isNull());
    EXPECT_EQ(timers.end(), timers.find(0xFFFFFFFFu));  // removed once the walk was over
}

TEST(OSTimer, SecondStartRefused)
{
    struct Nothing : IOSTimerCallback {
        jerr_t onOSTimer() override { return 0; }
    } nothing;
    EXPECT_TRUE(OSTimer::getInstance().isRunning());  // started by the repository
    EXPECT_EQ(0x80000000u, U(OSTimer::getInstance().start(10, nothing)));
}

TEST(ThreadTimers, RealTickDrivesRepeatingAndOneShotTimers)
{
    RecordingThread t;
    ASSERT_EQ(0, t.init("Ticker", 100));
    ASSERT_EQ(0, t.start(AbstractMessage::getNullDataMap()));
    // Timers are set up on the thread's own task, as threads do.
    std::atomic<bool> armed{false};
    t.onMessage = [&](RecordingThread& self, const AbstractMessage&) {
        EXPECT_EQ(0, self.timers().addTimer(1, 100, false, self));
        EXPECT_EQ(0, self.timers().addTimer(2, 30, false, self));
        EXPECT_EQ(0, self.timers().addTimer(3, 50, true, self));
        for (unsigned int id = 1; id <= 3; ++id) {
            EXPECT_EQ(0, self.timers().getTimer(id).start());
        }
        // Set last, when all three timers are running.
        armed = true;
    };
    AbstractMessage m;
    m.initialize(MESSAGE_TYPE_USER, 1);
    ASSERT_EQ(0, t.sendMessage(m));
    ASSERT_TRUE(waitUntil([&] {
        unsigned int slow = 0;
        for (const auto& call : t.timersCopy()) {
            slow += (call.first == 1) ? 1 : 0;
        }
        return armed.load() && slow >= 4;
    }));
    std::vector<unsigned int> slow, fast, once;
    for (const auto& call : t.timersCopy()) {
        (call.first == 1 ? slow : call.first == 2 ? fast : once).push_back(call.second);
    }
    // Both the timer and the tick have 100 ms, yet only rising counts are required below, since a
    // tick may come late.
    EXPECT_EQ(1u, slow[0]);
    for (size_t i = 1; i < slow.size(); ++i) {
        EXPECT_GT(slow[i], slow[i - 1]);
    }
    ASSERT_GE(fast.size(), 3u);
    // The first difference is skipped because the timer starts somewhere between two ticks. If the
    // first tick comes 35 ms after the start, it reports 1; the tick at 135 reports 2, only one
    // more; the one at 235 reports 5.
    for (size_t i = 2; i < fast.size(); ++i) {
        EXPECT_GE(fast[i] - fast[i - 1], 2u);  // about three 30 ms periods per 100 ms tick
    }
    EXPECT_EQ((std::vector<unsigned int>{1}), once);
    // The hook refers to a flag that is destroyed before the thread.
    t.onMessage = nullptr;
    EXPECT_EQ(0, t.release());
}

}  // namespace test_timer
