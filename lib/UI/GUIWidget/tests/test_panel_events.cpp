// Panel ids, coalescing of fast panel streams with a fake clock, and the
// touch-panel sender.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <vector>

#include <QCoreApplication>

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/GUIWidget/HUITouchPanelEventSender.h"

using namespace UIWidgets;

namespace {

// Stands in for the GUI system: records what reaches it.
class Receiver : public QObject {
public:
    // The receiver becomes a child of the application object, so that object has to exist first.
    // In the fixture appFirst is declared ahead of it for this reason.
    Receiver() : QObject(QCoreApplication::instance()) { setObjectName(QStringLiteral("GUISystem")); }
    bool event(QEvent* e) override
    {
        // Notes the type of whatever arrives, known or not, so a stray event shows up when a test
        // compares the whole list.
        types.push_back(e->type());
        if (e->type() == HUIEncoderEvent::EncoderTick) {
            const HUIEncoderEvent* enc = static_cast<HUIEncoderEvent*>(e);
            // The type check above makes the cast valid. The values are copied out because Qt
            // deletes a posted event once it has been delivered.
            deltas.push_back(enc->delta());
            pressed.push_back(enc->isPressed());
        } else if (e->type() == HUITouchPanelEvent::PATouchPanel) {
            batches.push_back(static_cast<HUITouchPanelEvent*>(e)->touchPoints());
        }
        return true;
    }
    // No event loop runs in these tests, so posted events wait in the queue until this call. It
    // handles the events addressed to this receiver and leaves others queued.
    void deliver() { QCoreApplication::sendPostedEvents(this); }
    std::vector<QEvent::Type> types;
    std::vector<int> deltas;
    std::vector<bool> pressed;
    // One entry per touch event, each a map from the touch point's number to its state.
    std::vector<std::map<unsigned char, HUITouchPoint>> batches;
};

class PanelSenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guitest::app();
        // The core is a singleton shared by the tests, so leftovers of an earlier one are dropped
        // before it is set up again. The 30 is the spacing of sends on the fake clock, and a
        // failed ASSERT here keeps the test body from running.
        HUIEventSenderCore::getInstance().reset();
        ASSERT_EQ(0u, HUIEventSenderCore::getInstance().initialize(&receiver, 30));
    }
    // Runs before the fixture's members are destroyed, so the core is reset while the receiver
    // still exists.
    void TearDown() override { HUIEventSenderCore::getInstance().reset(); }
    guitest::AppFirst appFirst;
    guitest::FakeClock clock;
    Receiver receiver;
    HUIEventSender sender;
    PanelId id{0, 0, 8, 0, 0};
};

} // namespace

TEST(PanelId, PacksAndRefusesOutOfRangeFields)
{
    struct Case {
        int route;
        unsigned course, category, sub, index;
        uint32_t packed;
    };
    // The route sits from bit 28 up, the course in the four bits below it, the category in bits 16
    // to 23, and sub-category and index in the low two bytes. So route 2 with category 8 gives
    // 0x20080000. The refused rows go just past a limit: route 3 or -1, course 16, category 256.
    const Case cases[] = {{2, 0, 8, 0, 0, 0x20080000u},  {1, 15, 255, 255, 255, 0x1FFFFFFFu},
                          {3, 0, 0, 0, 0, PanelId::None}, {0, 16, 0, 0, 0, PanelId::None},
                          {-1, 0, 0, 0, 0, PanelId::None}, {0, 0, 256, 0, 0, PanelId::None}};
    for (const Case& c : cases) {
        const PanelId id(c.route, c.course, c.category, c.sub, c.index);
        EXPECT_EQ(c.packed, id.packed());
        EXPECT_EQ(c.packed != PanelId::None, id.isValid());
    }
    // Different values in all five fields, so a getter that reads the wrong bits is noticed.
    const PanelId id(2, 3, 8, 1, 7);
    EXPECT_EQ(2u, id.route());
    EXPECT_EQ(3u, id.courseIndex());
    EXPECT_EQ(8u, id.category());
    EXPECT_EQ(1u, id.subCategory());
    EXPECT_EQ(7u, id.index());
    EXPECT_TRUE(PanelId(0, 0, 0, 0, 1).lessThan(id));
}

TEST_F(PanelSenderTest, HeldEncoderTicksAreNeverLost)
{
    // Nothing has gone out for this id yet, so the tick does not wait for the interval.
    EXPECT_EQ(0u, sender.sendEncoderEvent(id, 1, 1, false, false)); // first: posted at once
    clock.advance(10);
    EXPECT_EQ(0u, sender.sendEncoderEvent(id, 1, 1, false, false)); // held
    clock.advance(5);
    EXPECT_EQ(0u, sender.sendEncoderEvent(id, 2, 1, true, false)); // held
    // Now 40 after the first send, which is past the 30, so the next call sends again.
    clock.advance(25);
    // The timed send carries what was held with it.
    EXPECT_EQ(0u, sender.sendEncoderEvent(id, 1, 1, false, false));
    receiver.deliver();
    // The second event adds up the held 1 and 2 and the 1 of the call that triggered it: 4. Its
    // pressed state is that of this last call, not of the held one.
    EXPECT_EQ((std::vector<int>{1, 4}), receiver.deltas);

    clock.advance(10);
    (void)sender.sendEncoderEvent(id, 1, 1, false, false);
    (void)sender.sendEncoderEvent(id, 2, 1, true, false);
    // The flush sends both with the last pressed state.
    EXPECT_EQ(0u, HUIEventSenderCore::getInstance().checkPendingEvent());
    // The first flush emptied what was held, so a second one succeeds but must not add another
    // event.
    EXPECT_EQ(0u, HUIEventSenderCore::getInstance().checkPendingEvent());
    receiver.deliver();
    // The two ticks held after the timed send, 1 and 2, arrive as one event of 3.
    EXPECT_EQ((std::vector<int>{1, 4, 3}), receiver.deltas);
    EXPECT_EQ((std::vector<bool>{false, false, true}), receiver.pressed);
}

TEST_F(PanelSenderTest, PotentiometerTouchSenseAndButtons)
{
    // The range is exclusive: with 128 steps a value of 128 is already refused.
    EXPECT_EQ(0x80000000u, sender.sendPotentiometerEvent(id, 128, 128, false));
    EXPECT_EQ(0u, sender.sendPotentiometerEvent(id, 10, 128, false));
    // Sent at the same clock time as the potentiometer event and with the same id, but not held
    // back by it.
    EXPECT_EQ(0u, sender.sendTouchSenseEvent(id, true, false));
    clock.advance(5);
    // Only 5 after the touch, so the release is held. The flush sends it as a time-out event,
    // which is why it comes after the button event although it was reported earlier.
    EXPECT_EQ(0u, sender.sendTouchSenseEvent(id, false, false));
    // 4 is not an accepted button state, so nothing is posted for it.
    EXPECT_EQ(0x80000000u, sender.sendButtonEvent(id, 4, false));
    EXPECT_EQ(0u, sender.sendButtonEvent(id, HUIEventSenderCore::Hold, false));
    (void)HUIEventSenderCore::getInstance().checkPendingEvent();
    receiver.deliver();
    EXPECT_EQ((std::vector<QEvent::Type>{HUIPotentiometerEvent::PotentiometerEvent,
                                         HUITouchSenseEvent::TouchSenseEvent, HUIButtonEvent::ButtonHold,
                                         HUITouchSenseEvent::TouchSenseTimeOutEvent}),
              receiver.types);
    HUIEventSenderCore::getInstance().reset();
    // After a reset the core has no receiver, and the sender reports failure until it is
    // initialized again.
    EXPECT_EQ(0x80000000u, sender.sendButtonEvent(id, 0, false));
    EXPECT_EQ(0x80000000u, HUIEventSenderCore::getInstance().initialize(nullptr, 30));
}

TEST_F(PanelSenderTest, TouchPanelHoldsEarlyMovesAndForgetsReleasedPoints)
{
    HUITouchPanelEventSender touch;
    ASSERT_EQ(0u, touch.initialize(0, 3, 4096, 4096, 256));
    // The sender was set up for 3 points, so number 4 is refused.
    EXPECT_EQ(0x80000000u, touch.setTouchPoint(4, HUITouchPoint::Pressed, 0, 0, 0, 0));
    EXPECT_EQ(0u, touch.setTouchPoint(0, HUITouchPoint::Pressed, 4095, 0, 128, 1));
    EXPECT_EQ(0u, touch.send());
    // The batch is there without a call to deliver(): touch events reach the receiver directly,
    // not through the posted queue.
    ASSERT_EQ(1u, receiver.batches.size());
    // Positions are scaled by the resolution minus one, so the last step, 4095 of 4096, is exactly
    // 1.0.
    EXPECT_DOUBLE_EQ(1.0, receiver.batches[0].at(0).x());
    EXPECT_DOUBLE_EQ(0.0, receiver.batches[0].at(0).y());

    clock.advance(20);
    (void)touch.setTouchPoint(0, HUITouchPoint::Moved, 100, 100, 128, 2);
    (void)touch.send();
    (void)touch.setTouchPoint(0, HUITouchPoint::Moved, 200, 100, 128, 3);
    (void)touch.send();
    // The first move changes the status from pressed to moved and goes out after just 20. The
    // second changes the position alone, at the same clock time, and waits.
    EXPECT_EQ(2u, receiver.batches.size()); // status change went out, the second move is held
    clock.advance(45);
    (void)touch.send();
    // No new point was set: send() by itself passes on the held move once enough time has gone by.
    EXPECT_EQ(3u, receiver.batches.size());

    (void)touch.setTouchPoint(0, HUITouchPoint::Released, 200, 100, 0, 4);
    (void)touch.send();
    // A release is a status change too, so it goes out although the clock has not moved since the
    // last batch.
    EXPECT_EQ(4u, receiver.batches.size());
    // The released point is dropped after it was sent, so the next send() has nothing to report.
    EXPECT_TRUE(touch.touchPoints().empty());
    (void)touch.send();
    EXPECT_EQ(4u, receiver.batches.size());
}

// A sender made while the GUI system exists waits for its owner's set-up,
// which takes the owner's number of touch points.
TEST_F(PanelSenderTest, TouchPanelTakesItsOwnersNumberOfTouchPoints)
{
    HUITouchPanelEventSender touch;
    // Until initialize() has succeeded, setting a point and sending both fail.
    EXPECT_EQ(0x80000000u, touch.setTouchPoint(0, HUITouchPoint::Pressed, 0, 0, 0, 0));
    EXPECT_EQ(0x80000000u, touch.send());
    ASSERT_EQ(0u, touch.initialize(0, 10, 4096, 4096, 256));
    // A second set-up is refused and leaves the first in force: point 9 is still accepted below,
    // which a limit of 3 would not allow.
    EXPECT_EQ(0x80000000u, touch.initialize(0, 3, 4096, 4096, 256));
    EXPECT_EQ(0u, touch.setTouchPoint(9, HUITouchPoint::Pressed, 2048, 1024, 128, 1));
    EXPECT_EQ(0x80000000u, touch.setTouchPoint(11, HUITouchPoint::Pressed, 0, 0, 0, 1));
    EXPECT_EQ(0u, touch.send());
    ASSERT_EQ(1u, receiver.batches.size());
    ASSERT_EQ(1u, receiver.batches[0].count(9));
    // 2048 / 4095 is about 0.5001, hence the tolerance.
    EXPECT_NEAR(0.5, receiver.batches[0].at(9).x(), 0.001);
}
