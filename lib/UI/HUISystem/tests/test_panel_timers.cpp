/*
 * Drives PanelTimerController with a stepped clock, so that time moves only where a test calls
 * advance. Timers are created for a recording handler and started; each later trigger charges them
 * with the time since the controller's reference and calls the handlers of those that ran out. The
 * first trigger of a controller only sets that reference, so several tests call it once before the
 * time that counts. The cases cover expiry, stop and restart, slot reuse, destruction during the
 * walk and the effect of start on other timers.
 */
#include "UI/HUISystem/hui_PanelTimerController.h"

#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using HUISYSTEM::PanelTimerController;
using HUISYSTEM::PanelTimerObject;

// Keeps the time passed to each call, then runs an optional action while the controller is still
// inside trigger, which lets a test destroy timers from there.
class Handler : public HUISYSTEM::IPanelTimerHandler {
public:
    bool timerEvent(PanelTimerObject& timer, unsigned int now) override
    {
        fired.push_back(now);
        // Calling an empty std::function throws, so tests that only count calls can leave action
        // unset.
        if (action) {
            action(timer);
        }
        return true;
    }
    std::vector<unsigned int> fired;
    std::function<void(PanelTimerObject&)> action;
};

TEST(PanelTimers, OneShotRepeatingAndFirstTrigger)
{
    zqtest::SteppedClock clock(5000);
    PanelTimerController controller;
    Handler handler;
    PanelTimerObject* oneshot = controller.create(handler);
    ASSERT_NE(nullptr, oneshot);
    // An interval of zero is refused.
    EXPECT_FALSE(controller.start(*oneshot, 0, true));
    ASSERT_TRUE(controller.start(*oneshot, 150, true));
    clock.advance(1000);
    EXPECT_TRUE(controller.trigger());  // only sets the reference
    EXPECT_TRUE(handler.fired.empty());
    // Takes 149 of the 150 ms in steps of one, so the remainder has to survive many small
    // triggers. The 1000 ms before the reference was set do not count.
    for (int i = 0; i < 149; ++i) {
        clock.advance(1);
        controller.trigger();
    }
    EXPECT_TRUE(handler.fired.empty());
    clock.advance(1);
    controller.trigger();
    EXPECT_EQ(std::vector<unsigned int>{clock.ms()}, handler.fired);
    // Expiry ends the activity but keeps the one-shot mode and the interval, which the restart
    // below relies on.
    EXPECT_FALSE(controller.isActive(*oneshot));
    EXPECT_TRUE(controller.isOneshot(*oneshot));
    // An expired one-shot restarts with its full interval.
    ASSERT_TRUE(controller.restart(*oneshot));
    clock.advance(149);
    controller.trigger();
    EXPECT_EQ(1u, handler.fired.size());
    clock.advance(1);
    controller.trigger();
    EXPECT_EQ(2u, handler.fired.size());

    // A repeating timer served 30 ms late fires once, then waits a full
    // interval.
    Handler repeating;
    PanelTimerObject* periodic = controller.create(repeating);
    ASSERT_TRUE(controller.start(*periodic, 100, false));
    // The 30 ms of lateness are dropped, not carried over. Carried over, the next call would be
    // due after 70 ms and the check at 99 ms would see two.
    clock.advance(130);
    controller.trigger();
    EXPECT_EQ(1u, repeating.fired.size());
    clock.advance(99);
    controller.trigger();
    EXPECT_EQ(1u, repeating.fired.size());
    clock.advance(1);
    controller.trigger();
    EXPECT_EQ(2u, repeating.fired.size());
    EXPECT_TRUE(controller.isActive(*periodic));
}

TEST(PanelTimers, StopRestartAndWrap)
{
    // Starts 256 ms before the 32-bit counter wraps.
    zqtest::SteppedClock clock(0xFFFFFF00u);
    PanelTimerController controller;
    Handler handler;
    PanelTimerObject* timer = controller.create(handler);
    EXPECT_FALSE(controller.restart(*timer));  // never started
    controller.trigger();
    ASSERT_TRUE(controller.start(*timer, 100, false));
    clock.advance(40);
    controller.trigger();
    EXPECT_TRUE(controller.stop(*timer));
    // Triggers during a stop still move the reference, so these 500 ms are not charged to the
    // timer, which keeps its remaining 100 - 40 = 60 ms.
    clock.advance(500);
    controller.trigger();
    ASSERT_TRUE(controller.restart(*timer));
    EXPECT_TRUE(controller.restart(*timer));  // active: countdown untouched
    // The counter wraps past 2^32 on the way: still 60 ms to go.
    clock.advance(59);
    controller.trigger();
    EXPECT_TRUE(handler.fired.empty());
    clock.advance(1);
    controller.trigger();
    ASSERT_EQ(1u, handler.fired.size());
    // 40 + 500 + 60 = 600 ms after the start value, the wrapped counter reads 600 - 256 = 344.
    EXPECT_LT(handler.fired[0], 0x1000u);
}

TEST(PanelTimers, SlotsGrowByEightAndAreReused)
{
    zqtest::SteppedClock clock;
    PanelTimerController controller;
    Handler handler;
    std::vector<PanelTimerObject*> timers;
    for (int i = 0; i < 9; ++i) {
        timers.push_back(controller.create(handler));
        ASSERT_TRUE(controller.start(*timers.back(), 10, false));
    }
    // The count is of slots held, not of running timers: the ninth timer needs a second block of
    // eight.
    EXPECT_EQ(16u, controller.activeSlots());
    ASSERT_TRUE(controller.stop(*timers[0]));
    PanelTimerObject* next = controller.create(handler);
    ASSERT_TRUE(controller.start(*next, 10, false));
    // The slot freed by the stop is taken again, ahead of the seven unused ones at the end.
    EXPECT_EQ(0, controller.activeSlotOf(*next));
}

TEST(PanelTimers, DestroyedTimersNeverFire)
{
    zqtest::SteppedClock clock;
    PanelTimerController controller;
    Handler handler;
    Handler other;
    PanelTimerObject* self = controller.create(handler);
    PanelTimerObject* victim = controller.create(other);
    ASSERT_TRUE(controller.start(*self, 10, true));
    ASSERT_TRUE(controller.start(*victim, 10, false));
    controller.trigger();
    // The handler destroys its own timer and the next one inside the walk.
    handler.action = [&](PanelTimerObject& timer) {
        EXPECT_TRUE(controller.destroy(timer));
        EXPECT_TRUE(controller.destroy(*victim));
    };
    // Both timers run out in the same trigger. The first handler destroys the second timer before
    // its turn, so the walk must notice that and skip it.
    clock.advance(10);
    controller.trigger();
    EXPECT_EQ(1u, handler.fired.size());
    EXPECT_TRUE(other.fired.empty());
    clock.advance(10);
    controller.trigger();
    EXPECT_TRUE(other.fired.empty());
    EXPECT_FALSE(controller.destroy(*self));

    // Destroying an active timer outside a walk takes it off the list.
    PanelTimerObject* active = controller.create(other);
    ASSERT_TRUE(controller.start(*active, 5, false));
    ASSERT_TRUE(controller.destroy(*active));
    clock.advance(10);
    controller.trigger();
    EXPECT_TRUE(other.fired.empty());
}

TEST(PanelTimers, StartMovesTheReferenceForAll)
{
    zqtest::SteppedClock clock;
    PanelTimerController controller;
    Handler a;
    Handler b;
    PanelTimerObject* ta = controller.create(a);
    PanelTimerObject* tb = controller.create(b);
    controller.trigger();
    ASSERT_TRUE(controller.start(*ta, 50, true));
    clock.advance(40);
    // Starting tb moves the reference to 40 ms without charging ta. The trigger at 50 ms takes
    // only 10 ms off ta, which therefore fires at 90 ms instead of 50.
    ASSERT_TRUE(controller.start(*tb, 100, true));  // ta loses these 40 ms
    clock.advance(10);
    controller.trigger();
    EXPECT_TRUE(a.fired.empty());
    clock.advance(40);
    controller.trigger();
    EXPECT_EQ(1u, a.fired.size());
}

}  // namespace
