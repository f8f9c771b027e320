/*
 * Drives TimerManager with a stepped clock, so elapsed time is exact and no test has to sleep. A
 * timer is added under an id, started through getTimer, and fires when run is called after the
 * clock has moved; moving the clock alone calls nobody. Observer notes each call as "id:count" and
 * can run an action from inside the callback, which lets a test change the manager while run is
 * still busy.
 */
#include "UI/HUISystem/hui_ObjectTimer.h"
#include "UI/HUISystem/hui_Result.h"

#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace HUISYSTEM;

class Observer : public IObjectTimerObserver {
public:
    unsigned int onTimer(unsigned int timerId, unsigned int count) override
    {
        fired.push_back(std::to_string(timerId) + ":" + std::to_string(count));
        // An empty std::function throws when called, and just one test sets an action.
        if (action) {
            action(timerId);
        }
        return RES_NONE;
    }
    std::vector<std::string> fired;
    std::function<void(unsigned int)> action;
};

TEST(ObjectTimers, CatchUpKeepsThePhase)
{
    zqtest::SteppedClock clock(10000);
    TimerManager manager;
    Observer observer;
    ASSERT_EQ(RES_NONE, manager.addTimer(7, 100, false, observer));
    ASSERT_EQ(RES_NONE, manager.getTimer(7).start());
    // One short of the interval of 100, so nothing is due yet.
    clock.advance(99);
    manager.run();
    EXPECT_TRUE(observer.fired.empty());
    // 99 + 251 = 350, so one run delivers the three firings due at 100, 200 and 300. The 50 left
    // over is not lost: the next firing falls at 400, not at 450.
    clock.advance(251);  // T + 350
    manager.run();
    EXPECT_EQ((std::vector<std::string>{"7:1", "7:2", "7:3"}), observer.fired);
    clock.advance(49);  // T + 399
    manager.run();
    EXPECT_EQ(3u, observer.fired.size());
    clock.advance(1);  // T + 400
    manager.run();
    EXPECT_EQ("7:4", observer.fired.back());
}

TEST(ObjectTimers, OneShotWrapAndNullTimer)
{
    // Unsigned arithmetic carries over the wrap: 0x100 up to zero plus 0x10 beyond it is 0x110, or
    // 272.
    EXPECT_EQ(272u, diffTime(0x00000010u, 0xFFFFFF00u));
    EXPECT_EQ(0x10u, offsetTime(0xFFFFFF00u, 272));
    zqtest::SteppedClock clock(0xFFFFFFF0u);
    TimerManager manager;
    Observer observer;
    manager.addTimer(1, 50, true, observer);
    manager.getTimer(1).start();
    // The start lies 16 before the wrap, so the firing is due at 50 - 16 = 34 and the clock now
    // stands at 44.
    clock.advance(60);  // across the wrap
    manager.run();
    EXPECT_EQ(std::vector<std::string>{"1:1"}, observer.fired);
    EXPECT_FALSE(manager.getTimer(1).isRunning());
    // The observer was given count 1, but a finished one-shot is back at 0.
    EXPECT_EQ(0u, manager.getTimer(1).getCount());
    clock.advance(500);
    manager.run();
    EXPECT_EQ(1u, observer.fired.size());

    // An unknown id yields a null timer and no error. Its start even answers RES_NONE without
    // running, so a caller who needs to know must ask isNull.
    IObjectTimer& none = manager.getTimer(99);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(0xFFFFFFFFu, none.getTimerId());
    EXPECT_EQ(RES_NONE, none.start());
    EXPECT_FALSE(none.isRunning());
    EXPECT_EQ(ERR_GENERAL, manager.deleteTimer(99, false));
    ObjectTimer unset;
    EXPECT_EQ(ERR_GENERAL, unset.start());
    EXPECT_EQ(ERR_GENERAL, unset.run());
    // An interval of 0 is refused.
    EXPECT_EQ(ERR_GENERAL, unset.initialize(1, 0, false, observer));
}

TEST(ObjectTimers, ReAddReleaseAndDump)
{
    zqtest::SteppedClock clock(0x1A2B);
    TimerManager manager;
    Observer first;
    Observer second;
    manager.addTimer(3, 10, false, first);
    manager.getTimer(3).start();
    clock.advance(20);
    manager.run();
    testing::internal::CaptureStdout();
    manager.getTimer(3).dump();
    // 0x1A2B plus two intervals of 10 is 0x1A3F, printed after the id and the count.
    EXPECT_EQ("[3, 2] m_PrevTime = 00001A3F\n", testing::internal::GetCapturedStdout());
    // Adding an id again replaces its timer, and the new one is stopped until started.
    manager.addTimer(3, 30, false, second);
    EXPECT_FALSE(manager.getTimer(3).isRunning());
    manager.addTimer(4, 0, false, first);  // refused: stays unset
    EXPECT_TRUE(manager.getTimer(4).isNull());
    const size_t length = manager.size();
    ASSERT_EQ(RES_NONE, manager.deleteTimer(3, true));
    // With true the entry stays in the list but no longer serves id 3, so adding 3 again makes the
    // list one longer. With false the entry itself goes.
    EXPECT_EQ(length, manager.size());
    manager.addTimer(3, 30, false, second);
    EXPECT_EQ(length + 1, manager.size());
    ASSERT_EQ(RES_NONE, manager.deleteTimer(3, false));
    EXPECT_EQ(length, manager.size());
}

TEST(ObjectTimers, ACallbackMayDeleteItsOwnAndOtherTimers)
{
    zqtest::SteppedClock clock;
    TimerManager manager;
    Observer observer;
    manager.addTimer(1, 10, false, observer);
    manager.addTimer(2, 10, false, observer);
    manager.getTimer(1).start();
    manager.getTimer(2).start();
    observer.action = [&](unsigned int id) {
        if (id == 1) {
            EXPECT_EQ(RES_NONE, manager.deleteTimer(1, false));
            EXPECT_EQ(RES_NONE, manager.deleteTimer(2, false));
        }
    };
    // Timer 1 is due three times by now, at 10, 20 and 30; after deleting itself in the first call
    // it must not get the other two.
    clock.advance(35);
    manager.run();
    // Timer 1 fired once and went; timer 2 never fired.
    EXPECT_EQ(std::vector<std::string>{"1:1"}, observer.fired);
    EXPECT_EQ(0u, manager.size());
    clock.advance(35);
    manager.run();
    EXPECT_EQ(1u, observer.fired.size());
}

}  // namespace
