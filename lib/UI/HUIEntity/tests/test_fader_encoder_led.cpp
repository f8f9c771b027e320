// The fader, encoder, LED and indicator entities on a real model, over the
// real applications' elements, driven as the board would drive them.
#include "UI/HUIEntity/HUIEncoder.h"
#include "UI/HUIEntity/HUIFader.h"
#include "UI/HUIEntity/HUILed.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/tests/AppExchange.h"

#include "SwitchTestSupport.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HUISYSTEM;
using plio_test::Bytes;
using plio_test::exchange;

class FaderEvents : public IHUIFaderEventListener {
public:
    unsigned int entityChanged(const HUIFader&, FaderReason reason) override
    {
        reasons.push_back(static_cast<int>(reason));
        return RES_NONE;
    }
    unsigned int faderMoved(const HUIFader&, bool& cancelIt) override
    {
        cancelIt = cancel;
        return RES_NONE;
    }
    bool cancel = false;
    std::vector<int> reasons;
};

// A position library that maps one to one, as a fader without survey.
class IdentityPositions : public IFaderPositionLib {
public:
    unsigned int initializeLibrary(unsigned char*, unsigned int) override { return 0; }
    unsigned short internalDataToFader(int, int, unsigned short internal) override { return internal; }
    unsigned short faderDataToInternal(int, int, unsigned short raw) override { return raw; }
    unsigned int setFaderADSurveyData(int, const unsigned short*) override { return 0; }
};

// The parameter's own conversion, except that positions above 600 cannot
// be turned into a value.
class HalfBroken : public Expression::DefaultExpression {
public:
    explicit HalfBroken(const Expression::DefaultExpression& base) : DefaultExpression(base) {}
    unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                       const Expression::PrmAttribute& attr) const override
    {
        return ratio > 600 ? Expression::RESULT_CANNOT_CONVERT : DefaultExpression::fromRatio(out, ratio, steps, attr);
    }
};

class EntityBench : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RES_NONE, panel.initialized);
        ASSERT_EQ(RES_NONE, panel.system.show());
        view.reset(new switchtest::KeyView(info, &panel.system));
        (void)view->show();
    }
    void TearDown() override
    {
        entities.clear();
        view.reset();
        (void)_unregistElements("BENCH");
    }
    template <typename T>
    T& make(const char* key)
    {
        T* entity = new T(view.get());
        entities.emplace_back(entity);
        EXPECT_EQ(0, entity->initialize(key, 0));
        return *entity;
    }
    void notices() { (void)panel.model.core->notify(); }
    // A report of the fader application, delivered as the owner would.
    void faderReport(unsigned char event, unsigned short value)
    {
        (void)exchange(faders, {0x10, 0, event, static_cast<unsigned char>(value >> 8),
                                static_cast<unsigned char>(value)},
                       false);
        (void)faders.notifyUpdateElement();
    }
    unsigned short sentTarget()
    {
        const Bytes move = exchange(faders).sent;
        return move.size() >= 5 && move[0] == 0x10 ? static_cast<unsigned short>(move[3] << 8 | move[4]) : 0xFFFF;
    }

    zqtest::SteppedClock clock{3000};
    paneltest::PanelSystem panel;
    ViewInfo info{"baseLayer"};
    std::unique_ptr<switchtest::KeyView> view;
    // The applications outlive the entities bound to their elements.
    PLIO::AppFader faders{2};
    PLIO::AppTouch touches{2, 2};
    PLIO::AppEncoder encoders{2};
    PLIO::AppSwitch switches{2};
    PLIO::AppLed leds{64, 8, 4};
    std::vector<std::unique_ptr<HUIEntity>> entities;
};

TEST_F(EntityBench, FaderFollowsItsParameterAndWritesHandMovesWithItsTag)
{
    HUISYSTEM::AppFaderElement* element = faders.getElement(0);
    ASSERT_EQ(0, _registElements("BENCH", "Fader", {element}));
    HUIFader& fader = make<HUIFader>("BENCH/Fader");
    EXPECT_EQ(RES_NONE, fader.setChStripNo(3, 0x61));
    EXPECT_EQ(0x10000061u, fader.timerId());
    EXPECT_EQ(RES_NONE, fader.setChStripNo(3, 0x62));
    EXPECT_EQ(0x10000062u, fader.timerId());
    EXPECT_EQ(ERR_OUT_OF_RANGE, fader.setChStripNo(3, 0));
    EXPECT_EQ(0x62, fader.sourceTag());
    FaderEvents events;
    (void)fader.setEventListener(&events);
    ASSERT_EQ(RES_NONE, fader.setParameterName("Gain:0", 0, true));
    (void)fader.update(true, false);
    ASSERT_TRUE(fader.isConnected());
    EXPECT_EQ(1024u, fader.resolution());
    const unsigned int middle = fader.position();
    EXPECT_EQ(middle, faders.target(0));

    // Another writer moves the parameter: the motor follows, and the
    // board's answer to that move, its move time told on its own and then
    // where the knob stopped, a little off the target, is not taken for a
    // hand.
    ASSERT_EQ(0u, panel.model.write("Gain:0", JVariant(50)));
    notices();
    EXPECT_GT(fader.position(), middle);
    EXPECT_EQ(fader.position(), faders.target(0));
    const unsigned int followed = fader.position();
    (void)exchange(faders);
    faderReport(5, 9);
    faderReport(0, static_cast<unsigned short>(followed + 3));
    EXPECT_EQ(followed, fader.position());
    EXPECT_EQ(50, panel.model.read("Gain:0").toInt32());

    // A hand moves it: written with the fader's tag, which does not move
    // the motor again when its notice comes back.
    (void)exchange(faders);
    faderReport(1, 200);
    unsigned char tag = 0;
    const int written = panel.model.read("Gain:0", &tag).toInt32();
    EXPECT_EQ(0x62, tag);
    EXPECT_LT(written, 0);
    EXPECT_EQ((std::vector<int>{0}), events.reasons);
    notices();
    EXPECT_EQ(200u, fader.position());
    EXPECT_EQ(followed, faders.target(0));
}

TEST_F(EntityBench, RefusedAndUnwrittenMovesGoBackAfterASecond)
{
    HUISYSTEM::AppFaderElement* element = faders.getElement(0);
    ASSERT_EQ(0, _registElements("BENCH", "Fader", {element}));
    HUIFader& fader = make<HUIFader>("BENCH/Fader");
    (void)fader.setChStripNo(1, 0x51);
    FaderEvents events;
    (void)fader.setEventListener(&events);
    ASSERT_EQ(RES_NONE, fader.setParameterName("Gain:0", 0, true));
    HalfBroken broken(panel.model.expression);
    ASSERT_EQ(RES_NONE, fader.setExpression(&broken, 0, true));
    (void)fader.update(true, false);
    ASSERT_EQ(0u, panel.model.write("Gain:0", JVariant(-40)));
    notices();
    const unsigned int held = fader.position();
    (void)exchange(faders);
    faderReport(1, static_cast<unsigned short>(held));
    // The write fails: the knob goes back to where the parameter is, not
    // to the bottom.
    faderReport(1, 700);
    EXPECT_TRUE(fader.isTimeOutPending());
    EXPECT_EQ(held, fader.position());
    EXPECT_EQ(-40, panel.model.read("Gain:0").toInt32());
    clock.advance(999);
    (void)panel.system.run();
    EXPECT_TRUE(fader.isTimeOutPending());
    clock.advance(1);
    (void)panel.system.run();
    EXPECT_FALSE(fader.isTimeOutPending());
    EXPECT_EQ(held, sentTarget());
    // The board reports the knob's arrival a little off the target, as a
    // motor stops: the echo of the return, no hand's.
    faderReport(0, static_cast<unsigned short>(held + 3));
    EXPECT_EQ(-40, panel.model.read("Gain:0").toInt32());
    EXPECT_FALSE(fader.isTimeOutPending());
    EXPECT_EQ(held, fader.position());
    EXPECT_TRUE(events.reasons.empty());

    // A listener refusing the move: back to the nominal position (0
    // without a position library).
    events.cancel = true;
    faderReport(1, 650);
    EXPECT_EQ(0u, fader.position());
    clock.advance(1000);
    (void)panel.system.run();
    EXPECT_EQ(0, sentTarget());
    // Its arrival is not refused again: no second return.
    faderReport(0, 2);
    EXPECT_FALSE(fader.isTimeOutPending());

    // Time-out cancelled: the knob stays where the hand left it.
    faderReport(1, 640);
    (void)fader.setTimeOutCancel(true);
    clock.advance(1000);
    (void)panel.system.run();
    EXPECT_EQ(0xFFFF, sentTarget());
}

TEST_F(EntityBench, DefaultPositionGuardModeTouchAndLock)
{
    HUISYSTEM::AppFaderElement* element = faders.getElement(0);
    HUISYSTEM::AppTouchElement* touch = touches.getElement(0);
    ASSERT_EQ(0, _registElements("BENCH", "Fader", {element, touch}));
    HUIFader& fader = make<HUIFader>("BENCH/Fader");
    (void)fader.setChStripNo(0, 0x41);
    FaderEvents events;
    (void)fader.setEventListener(&events);
    ASSERT_EQ(RES_NONE, fader.setParameterName("Gain:0", 0, true));
    IdentityPositions positions;
    EXPECT_EQ(1u, fader.setFaderPositionLib(&positions));
    (void)fader.update(true, false);

    ASSERT_EQ(RES_NONE, fader.setDefaultPosition(100));
    EXPECT_EQ(100, sentTarget());
    faderReport(0, 100);
    faderReport(1, 400);
    EXPECT_EQ(0, panel.model.read("Gain:0").toInt32());
    clock.advance(1000);
    (void)panel.system.run();
    EXPECT_EQ(100, sentTarget());
    faderReport(0, 100);
    (void)fader.clearDefaultPosition();

    (void)fader.setFaderGuardMode(true);
    faderReport(2, 333);
    EXPECT_TRUE(fader.isGuardHolding());
    EXPECT_EQ(333, sentTarget());
    EXPECT_EQ(2, events.reasons.back());
    (void)fader.update(true, false);
    EXPECT_EQ(0xFFFF, sentTarget());
    // The board answers the hold with the knob's arrival: its echo, not
    // written; the hand's move after it is.
    const int held = panel.model.read("Gain:0").toInt32();
    events.reasons.clear();
    faderReport(0, 333);
    EXPECT_FALSE(fader.isGuardHolding());
    EXPECT_EQ(held, panel.model.read("Gain:0").toInt32());
    EXPECT_TRUE(events.reasons.empty());
    faderReport(1, 340);
    EXPECT_NE(held, panel.model.read("Gain:0").toInt32());
    EXPECT_EQ(std::vector<int>{0}, events.reasons);
    (void)fader.setFaderGuardMode(false);

    // Touch: only a change tells the listener.
    events.reasons.clear();
    for (unsigned char value : {1, 1, 0}) {
        (void)exchange(touches, {0x10, 0, value}, false);
        (void)touches.notifyUpdateElement();
    }
    EXPECT_EQ((std::vector<int>{1, 1}), events.reasons);

    // Input lock: moves ignored, releasing it drives the motor again.
    ASSERT_EQ(RES_NONE, fader.setInputLockFlagAddress("Key:0/Lock:0"));
    ASSERT_EQ(0u, panel.model.write("Key:0/Lock:0", JVariant(1u)));
    notices();
    EXPECT_TRUE(fader.isInputLocked());
    const JVariant before = panel.model.read("Gain:0");
    faderReport(1, 900);
    EXPECT_EQ(before.toInt32(), panel.model.read("Gain:0").toInt32());
    (void)exchange(faders);
    ASSERT_EQ(0u, panel.model.write("Key:0/Lock:0", JVariant(0u)));
    notices();
    EXPECT_FALSE(fader.isInputLocked());
    EXPECT_EQ(fader.position(), sentTarget());
}

// Reports past the fader's travel (a board's glitch, a reading past its
// sensor's end) are taken at the end of the travel: the position, the
// parameter and every target sent stay inside it.
TEST_F(EntityBench, ReportsPastTheTravelStayAtItsEnd)
{
    HUISYSTEM::AppFaderElement* element = faders.getElement(0);
    ASSERT_EQ(0, _registElements("BENCH", "Fader", {element}));
    HUIFader& fader = make<HUIFader>("BENCH/Fader");
    (void)fader.setChStripNo(2, 0x52);
    // A move sent now is within the travel; its arrival is reported back
    // as the board does, so that the next report is a hand's again.
    auto sentInTravel = [&](const char* what) {
        const unsigned short target = sentTarget();
        if (target != 0xFFFF) {
            EXPECT_LE(target, 1023) << what;
            faderReport(0, target);
        }
    };
    ASSERT_EQ(RES_NONE, fader.setParameterName("Gain:0", 0, true));
    (void)fader.update(true, false);
    ASSERT_EQ(1024u, fader.resolution());
    sentInTravel("start");
    const struct {
        unsigned short report;
        unsigned int position;
        int value;
    } cases[] = {{0, 0, -100}, {1023, 1023, 100}, {1024, 1023, 100}, {0x7FFF, 1023, 100}, {0xFFFF, 1023, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        faderReport(1, 500);
        ASSERT_EQ(500u, fader.position());
        faderReport(1, c.report);
        EXPECT_EQ(c.position, fader.position());
        EXPECT_EQ(c.value, panel.model.read("Gain:0").toInt32());
        (void)fader.update(false, false);
        sentInTravel("refresh");
        EXPECT_LE(faders.target(0), 1023);
        // Held in guard mode: the knob is held where the board says, never
        // past the travel.
        (void)fader.setFaderGuardMode(true);
        faderReport(2, c.report);
        sentInTravel("guard");
        (void)fader.setFaderGuardMode(false);
        faderReport(0, 500);
    }
}

class EncoderEvents : public IHUIEncoderEventListener {
public:
    unsigned int entityChanged(const HUIEncoder&, EncoderReason reason) override
    {
        reasons.push_back(static_cast<int>(reason));
        return RES_NONE;
    }
    std::vector<int> reasons;
};

TEST_F(EntityBench, EncoderStepsItsParameter)
{
    HUISYSTEM::AppEncoderElement* knob = encoders.getElement(0, 12, 1);
    HUISYSTEM::AppSwitchElement* push = switches.getElement(0);
    ASSERT_EQ(0, _registElements("BENCH", "Knob", {knob, push}));
    HUIEncoder& encoder = make<HUIEncoder>("BENCH/Knob");
    EncoderEvents events;
    (void)encoder.setEventListener(&events);
    auto turn = [&](signed char clicks) {
        (void)exchange(encoders, {0x10, 0, static_cast<unsigned char>(clicks)}, false);
        (void)encoders.notifyUpdateElement();
    };
    auto press = [&](bool down) {
        (void)exchange(switches, {0x10, 0, static_cast<unsigned char>(down ? 1 : 0)}, false);
        (void)switches.notifyUpdateElement();
    };
    ASSERT_TRUE(encoder.isBound());
    ASSERT_TRUE(encoder.isConnected());
    // A report that leaves no clicks changes nothing and tells nobody.
    EXPECT_EQ(RES_NONE, encoder.updateElement(static_cast<IEncoderElement&>(*knob)));
    EXPECT_TRUE(events.reasons.empty());
    // Without a parameter a turn is still told.
    turn(1);
    EXPECT_EQ((std::vector<int>{0}), events.reasons);
    EXPECT_EQ(12u, encoder.round());

    ASSERT_EQ(RES_NONE, encoder.setParameterName("Knob:0", 0, true));
    turn(3);
    EXPECT_EQ(53, panel.model.read("Knob:0").toInt32());
    EXPECT_EQ(3, encoder.lastTicks());
    press(true);
    press(true);
    EXPECT_TRUE(encoder.isPressed());
    turn(-1);
    EXPECT_EQ(52, panel.model.read("Knob:0").toInt32());
    press(false);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0, 2}), events.reasons);

    // Locked: the clicks are taken and dropped.
    ASSERT_EQ(RES_NONE, encoder.setInputLockFlagAddress("Key:1/Lock:0"));
    ASSERT_EQ(0u, panel.model.write("Key:1/Lock:0", JVariant(1u)));
    notices();
    EXPECT_TRUE(encoder.isInputLocked());
    turn(5);
    press(true);
    EXPECT_EQ(52, panel.model.read("Knob:0").toInt32());
    EXPECT_EQ(0u, encoders.lastticks(0, nullptr));
    EXPECT_EQ(5u, events.reasons.size());
    EXPECT_EQ(RES_NONE, encoder.setDefault());
    EXPECT_EQ(50, panel.model.read("Knob:0").toInt32());
}

TEST_F(EntityBench, LedFollowsItsParameterAndTheIndicatorItsPattern)
{
    HUISYSTEM::AppLedElement* single = leds.getElement(0x100, 1, 2, 3);
    std::vector<unsigned short> chain(12);
    for (unsigned short i = 0; i < 12; ++i) {
        chain[i] = static_cast<unsigned short>(20 + i);
    }
    HUISYSTEM::AppLedsElement* ring = leds.getElement(16, 12, chain.data(), nullptr);
    ASSERT_EQ(0, _registElements("BENCH", "Lamp", {single}));
    ASSERT_EQ(0, _registElements("BENCH", "Ring", {ring}));
    HUILed& lamp = make<HUILed>("BENCH/Lamp");
    HUIIndicator& meter = make<HUIIndicator>("BENCH/Ring");
    (void)lamp.update(true, false);
    (void)meter.update(true, false);
    ASSERT_TRUE(lamp.isConnected());
    ASSERT_TRUE(meter.isConnected());

    (void)lamp.setEnabled(true);
    (void)lamp.setColor(Expression::ColorFormat(0x00FF0000u));
    EXPECT_TRUE(leds.light(leds.ledIdToObject(1)));
    EXPECT_EQ(4080, leds.brightness(leds.ledIdToObject(1)));
    (void)lamp.setEnabled(false);
    EXPECT_TRUE(leds.light(leds.ledIdToObject(1)));
    (void)lamp.update(false, false);
    EXPECT_FALSE(leds.light(leds.ledIdToObject(1)));
    EXPECT_EQ(RES_NONE, lamp.forceLEDOnOff(true));
    EXPECT_TRUE(leds.light(leds.ledIdToObject(2)));

    EXPECT_EQ(12u, meter.pattern().size());
    (void)meter.setEnabled(true);
    const std::vector<Expression::ColorFormat> three(3, Expression::ColorFormat(0x00FF0000u));
    (void)meter.setPattern(three);
    EXPECT_EQ(179, leds.rate(leds.ledIdToObject(20)));
    EXPECT_EQ(179, leds.rate(leds.ledIdToObject(22)));
    EXPECT_EQ(0, leds.rate(leds.ledIdToObject(23)));
    const std::vector<Expression::ColorFormat> twenty(20, Expression::ColorFormat(0x00FFFF00u));
    (void)meter.setPattern(twenty);
    EXPECT_EQ(12u, meter.pattern().size());
    EXPECT_EQ(255, leds.rate(leds.ledIdToObject(31)));
    (void)meter.setEnabled(false);
    EXPECT_EQ(0, leds.rate(leds.ledIdToObject(31)));
}

}  // namespace
