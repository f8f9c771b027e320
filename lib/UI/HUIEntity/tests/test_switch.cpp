// The switch entity on a real model: button types, the state table, the
// LED look, input lock, the hold timer and its listeners.
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_InputElements.h"

#include "SwitchTestSupport.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HUISYSTEM;
using switchtest::KeyView;

class TimerCount : public IHUISwitchTimerObserver {
public:
    unsigned int onTimerOfSwitch(HUISwitch*) override
    {
        ++fired;
        return RES_NONE;
    }
    int fired = 0;
};

// Keeps the parameter index of each reported change in order, so a test can check both which slot
// changed and how often.
class ModelNotes : public IHUISwitchModelValueChangedObserver {
public:
    unsigned int modelChanged(HUISwitch*, unsigned int index, const ModelFramework::IModelData&) override
    {
        indices.push_back(index);
        return RES_NONE;
    }
    std::vector<unsigned int> indices;
};

// Puts one key and one LED under SWTEST/Home and binds one switch to Key:0/On:0 as its parameter
// 0. States, listeners and the enabled flag are left to each test.
class SwitchTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RES_NONE, panel.initialized);
        ASSERT_EQ(RES_NONE, panel.system.show());
        // The elements come before the switch: initialize looks the key up once, and an unknown
        // key leaves the switch without a stack while still returning 0.
        ASSERT_EQ(0, _registElements("SWTEST", "Home", {&key, &led}));
        view.reset(new KeyView(info, &panel.system));
        (void)view->show();
        sw.reset(new HUISwitch(view.get()));
        ASSERT_EQ(0, sw->initialize("SWTEST/Home", 0));
        ASSERT_EQ(RES_NONE, sw->setParameterName("Key:0/On:0", 0, true));
    }
    void TearDown() override
    {
        // The switch goes first. It still points to the view, and leaving the stack unregisters it
        // from the key and the LED, which are alive until the fixture itself ends.
        sw.reset();
        view.reset();
        (void)_unregistElements("SWTEST");
    }
    void press(bool down)
    {
        stamp += 10;
        (void)key.notify(down, stamp);
    }
    int parameter(unsigned char* tag = nullptr) { return panel.model.read("Key:0/On:0", tag).toInt32(); }
    // Another writer changes the parameter; its notice follows.
    void writeFromOutside(int value)
    {
        ASSERT_EQ(0u, panel.model.write("Key:0/On:0", JVariant(value)));
        ASSERT_EQ(0u, panel.model.core->notify());
    }

    // Declared first and so destroyed last, after the key, the LED, the view and the switch.
    paneltest::PanelSystem panel;
    AppSwitchElement key;
    paneltest::RecordingLed led;
    ViewInfo info{"keys"};
    std::unique_ptr<KeyView> view;
    std::unique_ptr<HUISwitch> sw;
    unsigned int stamp = 100;
};

// Starting from 0, the first press writes 1 at once and its release leaves it. The second press
// changes nothing yet; its release writes 0.
TEST_F(SwitchTest, ToggleOnAtThePressOffAtTheNextRelease)
{
    switchtest::twoStates(*sw, *view);
    ASSERT_TRUE(sw->isConnected());
    led.calls.clear();

    press(true);
    unsigned char tag = 0;
    EXPECT_EQ(1, parameter(&tag));
    EXPECT_EQ(0x90, tag);
    // The state change (0) is told before the press (1) that caused it.
    EXPECT_EQ((std::vector<int>{0, 1}), view->reasons);
    EXPECT_EQ(110u, sw->timeStamp());
    EXPECT_TRUE(sw->isPressed());
    EXPECT_EQ("colour 00FF0000", led.calls.back());
    ASSERT_EQ(0u, panel.model.core->notify());

    press(false);
    EXPECT_EQ(1, parameter());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), view->reasons);

    press(true);
    EXPECT_EQ(1, parameter());
    press(false);
    EXPECT_EQ(0, parameter());
    // The second press brings only 1, as nothing changed; its release brings 0 for the change and
    // then 2.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1, 0, 2}), view->reasons);
    ASSERT_EQ(0u, panel.model.core->notify());
    EXPECT_EQ("colour 00000000", led.calls.back());
}

TEST_F(SwitchTest, AnOutsideChangeWhileHeldCancelsTheRelease)
{
    switchtest::twoStates(*sw, *view);
    press(true);
    // Delivers the notice of the switch's own write first, so that the one delivered later comes
    // from the other writer alone.
    ASSERT_EQ(0u, panel.model.core->notify());
    press(false);
    press(true);  // second press: would switch off at its release
    view->reasons.clear();
    writeFromOutside(0);
    EXPECT_FALSE(sw->isPressed());
    EXPECT_EQ("colour 00000000", led.calls.back());
    press(false);
    EXPECT_EQ(0, parameter());
    // The parameter would be 0 even if the release had acted; the empty list is what proves it was
    // ignored.
    EXPECT_TRUE(view->reasons.empty());
}

TEST_F(SwitchTest, ButtonTypes)
{
    // A number outside the types is refused and the type in force stays, here the toggle the
    // switch starts with.
    EXPECT_EQ(ERR_GENERAL, sw->setButtonType(static_cast<HUISwitch::ButtonType>(4)));
    EXPECT_EQ(HUISwitch::BUTTON_TOGGLE, sw->buttonType());

    // Cycling from a value no state matches starts at state 0.
    for (int v : {0, 1, 2}) {
        (void)sw->addState(JVariant(v), Expression::ColorFormat(static_cast<unsigned int>(v)), true);
    }
    ASSERT_EQ(RES_NONE, sw->setButtonType(HUISwitch::BUTTON_CYCLE));
    writeFromOutside(30);
    // A cycle steps at the press, so the value is read before the release. The presses go 30 to 0,
    // 0 to 1, 1 to 2 and 2 back to 0.
    press(true);
    EXPECT_EQ(0, parameter());
    press(false);
    press(true);
    EXPECT_EQ(1, parameter());
    press(false);
    press(true);
    press(false);
    press(true);
    EXPECT_EQ(0, parameter());  // after the last state, the first again
    press(false);

    // Only-on never switches off; the listeners' type writes nothing.
    ASSERT_EQ(RES_NONE, sw->setButtonType(HUISwitch::BUTTON_ON_ONLY));
    press(true);
    press(false);
    EXPECT_EQ(1, parameter());
    press(true);
    press(false);
    EXPECT_EQ(1, parameter());
    ASSERT_EQ(RES_NONE, sw->setButtonType(HUISwitch::BUTTON_LISTENERS));
    writeFromOutside(0);
    press(true);
    press(false);
    EXPECT_EQ(0, parameter());
    EXPECT_EQ(ERR_GENERAL, sw->changeState(3));
    EXPECT_EQ(ERR_GENERAL, sw->changeState(-1));
}

TEST_F(SwitchTest, StatesAsUpperBoundsAndTheLookOfNoState)
{
    (void)sw->addState(JVariant(0), Expression::ColorFormat(0x10u), true);
    (void)sw->addState(JVariant(10), Expression::ColorFormat(0x20u), false);
    (void)sw->addState(JVariant(20), Expression::ColorFormat(0x30u), false);
    ASSERT_EQ(RES_NONE, sw->setEnabled(true));
    // 5 is not the exact 0 of state 0 but lies under the bound 10 of state 1, so state 1 holds.
    writeFromOutside(5);
    EXPECT_EQ(1, sw->getCurrentState());
    EXPECT_TRUE(sw->isOnState());
    EXPECT_EQ("colour 00000020", led.calls.back());
    // 25 is above the last bound, 20, so no state holds: the index is -1 and update reports a
    // failure, while the LED shows the colour of state 0.
    writeFromOutside(25);
    EXPECT_EQ(-1, sw->getCurrentState());
    EXPECT_EQ(ERR_FATAL, sw->update(true, false));
    EXPECT_EQ("colour 00000010", led.calls.back());
    // Disabled: off whatever the value.
    ASSERT_EQ(RES_NONE, sw->setEnabled(false));
    EXPECT_EQ("colour 00000000", led.calls.back());
    EXPECT_EQ("blink 0", led.calls[led.calls.size() - 2]);

    // A float value never matches an exact state.
    HUISwitch ratio(view.get());
    // Nothing is registered under this key, so the switch has no stack and is not connected; the
    // value is handed to modelValueChanged directly instead of by a notice.
    ASSERT_EQ(0, ratio.initialize("SWTEST/Other", 0));
    (void)ratio.addState(JVariant(0.5f), Expression::ColorFormat(1u), true);
    (void)ratio.addState(JVariant(0.75f), Expression::ColorFormat(2u), false);
    ASSERT_EQ(RES_NONE, ratio.setParameterName("Ratio:0", 0, false));
    ASSERT_EQ(0u, panel.model.write("Ratio:0", JVariant(0.5f)));
    const std::string printed = zqtest::captureLog([&] {
        ASSERT_EQ(RES_NONE, ratio.modelValueChanged(0, *ratio.modelData(0)));
        // 0.5 equals state 0's value but is passed over there, and falls under the bound 0.75 of
        // state 1.
        EXPECT_EQ(1, ratio.getCurrentState());
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("lib/UI/HUIEntity/HUISwitch:[370]")) << printed;
}

TEST_F(SwitchTest, BlinkStates)
{
    (void)sw->addState(JVariant(0), LEDStateInfo(Expression::ColorFormat(0u), true, 7));
    (void)sw->addState(JVariant(1), LEDStateInfo(Expression::ColorFormat(0u), true, 3));
    // With this type the press leaves the parameter at 0, so state 0 and its blink type 7 stay
    // current through the press.
    ASSERT_EQ(RES_NONE, sw->setButtonType(HUISwitch::BUTTON_LISTENERS));
    ASSERT_EQ(RES_NONE, sw->setEnabled(true));
    led.calls.clear();
    // Blink type 7 flashes once per press and sends nothing while up.
    press(true);
    EXPECT_EQ((std::vector<std::string>{"blink 7 once"}), led.calls);
    (void)sw->update(true, false);
    EXPECT_EQ("blink 7 once", led.calls.back());
    EXPECT_EQ(2u, led.calls.size());
    press(false);
    (void)sw->update(true, false);
    EXPECT_EQ(2u, led.calls.size());
    writeFromOutside(1);
    EXPECT_EQ("blink 3", led.calls.back());

    ASSERT_EQ(RES_NONE, sw->forceLEDProperty(20, 1));
    EXPECT_EQ("fade 244 1", led.calls.back());
    ASSERT_EQ(RES_NONE, sw->forceLEDProperty(0, 2));
    EXPECT_EQ("fade 0 2", led.calls.back());
    ASSERT_EQ(RES_NONE, sw->forceLEDOnOff(true));
    EXPECT_EQ("colour FFFFFFFF", led.calls.back());
    ASSERT_EQ(RES_NONE, sw->forceLEDBlink(false, ILEDElement::BLINK_NONE, true));
    EXPECT_EQ("blink 0", led.calls.back());
    ASSERT_EQ(RES_NONE, sw->setKindOfLED(4));
    EXPECT_EQ("group 4", led.calls.back());
}

TEST_F(SwitchTest, InputLockStopsPressesAtTheElement)
{
    switchtest::twoStates(*sw, *view);
    // Written before the address is set and without a notify: the switch reads the lock when it is
    // given the address.
    ASSERT_EQ(0u, panel.model.write("Key:0/Lock:0", JVariant(1u)));
    HUIString lock("Key:0/Lock:0");
    ASSERT_EQ(RES_NONE, sw->setInputLockFlagAddress(lock, 0));
    EXPECT_TRUE(sw->isInputLocked());
    press(true);
    EXPECT_EQ(0, parameter());
    EXPECT_FALSE(sw->isPressedPhisicaly());
    EXPECT_TRUE(view->reasons.empty());
    press(false);
    ASSERT_EQ(0u, panel.model.write("Key:0/Lock:0", JVariant(0u)));
    ASSERT_EQ(0u, panel.model.core->notify());
    EXPECT_FALSE(sw->isInputLocked());
    press(true);
    EXPECT_EQ(1, parameter());
}

TEST_F(SwitchTest, HoldTimerRunsFromPressToRelease)
{
    zqtest::SteppedClock clock(1000);
    TimerCount timer;
    ModelNotes notes;
    ASSERT_EQ(RES_NONE, sw->registerModelChangedObserver(&notes));
    ASSERT_EQ(RES_NONE, sw->registTimerEventObserver(&timer, 500, 77, true, IHUISwitchEventListener::SWITCH_PRESSED,
                                                     IHUISwitchEventListener::SWITCH_RELEASED));
    (void)sw->addState(JVariant(0), Expression::ColorFormat(0u), true);
    ASSERT_EQ(RES_NONE, sw->setButtonType(HUISwitch::BUTTON_LISTENERS));
    // Without listeners the timer is never started.
    press(true);
    // 600 is past the interval of 500, so a timer started by this press would fire here.
    clock.advance(600);
    (void)panel.system.run();
    EXPECT_EQ(0, timer.fired);
    press(false);

    ASSERT_EQ(RES_NONE, sw->setEventListener(view.get()));
    press(true);
    clock.advance(499);
    (void)panel.system.run();
    EXPECT_EQ(0, timer.fired);
    clock.advance(1);
    (void)panel.system.run();
    EXPECT_EQ(1, timer.fired);
    clock.advance(2000);
    (void)panel.system.run();
    EXPECT_EQ(1, timer.fired);  // one-shot
    press(false);
    // Released before the interval: nothing.
    press(true);
    clock.advance(100);
    press(false);
    clock.advance(1000);
    (void)panel.system.run();
    EXPECT_EQ(1, timer.fired);

    writeFromOutside(1);
    EXPECT_EQ((std::vector<unsigned int>{0}), notes.indices);
    // Both observers are locals that end before TearDown destroys the switch, so they are taken
    // off here.
    ASSERT_EQ(RES_NONE, sw->unregistTimerEventObserver());
    ASSERT_EQ(RES_NONE, sw->unregisterModelChangedObserver());
    writeFromOutside(0);
    EXPECT_EQ(1u, notes.indices.size());
}

TEST_F(SwitchTest, ListenersAreBoundedAndNeverNull)
{
    EXPECT_EQ(ERR_NULLPOINTER, sw->setEventListener(nullptr));
    std::vector<KeyView*> made;
    for (int i = 0; i < 255; ++i) {
        ASSERT_EQ(RES_NONE, sw->setEventListener(view.get())) << i;
    }
    const std::string printed = zqtest::captureLog([&] {
        EXPECT_EQ(ERR_OUT_OF_RANGE, sw->setEventListener(view.get()));
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("listener refused")) << printed;
    (void)sw->addState(JVariant(0), Expression::ColorFormat(0u), true);
    (void)sw->addState(JVariant(1), Expression::ColorFormat(1u), true);
    press(true);
    // Each of the 255 entries hears the state change from 0 to 1 and the press: 510 calls.
    EXPECT_EQ(2u * 255u, view->reasons.size());
    // Removes one of the equal entries, not all: the release reaches 254, which makes 764 calls.
    ASSERT_EQ(RES_NONE, sw->unsetEventListener(view.get()));
    press(false);
    EXPECT_EQ(2u * 255u + 254u, view->reasons.size());

    // Reset keeps states and drops listeners.
    ASSERT_EQ(RES_NONE, sw->reset());
    EXPECT_EQ(HUISwitch::BUTTON_LISTENERS, sw->buttonType());
    EXPECT_EQ(2u, sw->getStateNum());
    press(true);
    EXPECT_EQ(2u * 255u + 254u, view->reasons.size());
    ASSERT_EQ(RES_NONE, sw->clearStates());
    EXPECT_EQ(0u, sw->getStateNum());
}

TEST_F(SwitchTest, ADisconnectedSwitchIgnoresKeyAndParameter)
{
    switchtest::twoStates(*sw, *view);
    HUISwitch cover(view.get());
    // Priority 5 goes above the switch's 0 in the same stack, so the cover takes the key and the
    // LED over.
    ASSERT_EQ(0, cover.initialize("SWTEST/Home", 5));
    EXPECT_FALSE(sw->isConnected());
    press(true);
    EXPECT_EQ(0, parameter());
    writeFromOutside(1);
    // The notice is dropped while disconnected, so the switch still holds its old 0.
    EXPECT_EQ(0, sw->currentValue().toInt32());
    // Back on top, it reads its parameter again.
    ASSERT_EQ(RES_NONE, cover.hide());
    EXPECT_TRUE(sw->isConnected());
    EXPECT_EQ(1, sw->currentValue().toInt32());
    EXPECT_TRUE(sw->isPressedPhisicaly());
    // The key has been down since the cover had it, but that press did not begin here, so it
    // counts as held and not as pressed.
    EXPECT_FALSE(sw->isPressed());
}

}  // namespace
