/*
 * Runs the encoder application on a CoreStack and checks the bytes it sends against the state it
 * keeps. Most tests make their elements, call start(), feed 0x10 packets of encoder and click
 * pairs, and read back ticks and speed; the reset answers with a 0x11 packet of encoder and mode
 * pairs. Clicks add up in the app until a read, an element update or the diagnostics observer
 * takes them. Time comes from a stepped clock, so the speeds are repeatable.
 */
#include "UI/HUISystem/hui_Impulse.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/CoreStack.h"

#include "AppExchange.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

namespace {

using plio_test::Bytes;
using plio_test::exchange;
using plio_test::sendOnce;

// The checked entries match exp(-i/400) rounded to six decimals: index 100 is exp(-0.25) =
// 0.778801. The late ones pin the rounding steps, from 0.000002 to 0.000001 after 5364 and to an
// exact zero at 5804.
TEST(Impulse, ListedEntries)
{
    EXPECT_FLOAT_EQ(1.0f, HUISYSTEM::Impulse[0]);
    EXPECT_FLOAT_EQ(0.997503f, HUISYSTEM::Impulse[1]);
    EXPECT_FLOAT_EQ(0.995012f, HUISYSTEM::Impulse[2]);
    EXPECT_FLOAT_EQ(0.778801f, HUISYSTEM::Impulse[100]);
    EXPECT_FLOAT_EQ(0.367879f, HUISYSTEM::Impulse[400]);
    EXPECT_FLOAT_EQ(0.000002f, HUISYSTEM::Impulse[5364]);
    EXPECT_FLOAT_EQ(0.000001f, HUISYSTEM::Impulse[5365]);
    EXPECT_FLOAT_EQ(0.000001f, HUISYSTEM::Impulse[5803]);
    EXPECT_EQ(0.0f, HUISYSTEM::Impulse[5804]);
    EXPECT_EQ(0.0f, HUISYSTEM::Impulse[HUISYSTEM::ImpulseLength - 1]);
}

class EncoderApp : public testing::Test {
protected:
    // A failed ASSERT in here leaves only start(); the calling test runs on.
    void start()
    {
        ASSERT_EQ(0u, stack.registerApplication(encoders));
        ASSERT_TRUE(encoders.initialize(&updater, &timers));
    }
    // Runs before the members are destroyed, so the app leaves the stack while both still exist.
    void TearDown() override { (void)stack.unregisterApplication(encoders); }
    void report(unsigned char encoder, signed char clicks)
    {
        (void)exchange(encoders, {0x10, encoder, static_cast<unsigned char>(clicks)}, false);
    }

    // Declared first, so it is there before the timers are built and outlives them.
    zqtest::SteppedClock clock{20000};
    HUISYSTEM::PanelTimerController timers;
    PLIO::CoreStack stack{9, nullptr, nullptr};
    PLIO::AppEncoder encoders{4};
    plio_test::CountingUpdater updater;
};

TEST_F(EncoderApp, ModesOfRegisteredEncodersAfterReset)
{
    HUISYSTEM::AppEncoderElement* three = encoders.getElement(3, 24, 2);
    ASSERT_NE(nullptr, three);
    EXPECT_EQ(24u, three->round(nullptr));
    // A number can be taken only once, and 4 is refused as the last argument.
    EXPECT_EQ(nullptr, encoders.getElement(3, 24, 2));
    EXPECT_EQ(nullptr, encoders.getElement(2, 24, 4));
    ASSERT_NE(nullptr, encoders.getElement(1, 0, 3));
    ASSERT_NE(nullptr, encoders.getElement(0, 0, 1));
    start();
    const auto r = exchange(encoders);
    // The pairs go by encoder number, not in the order 3, 1, 0 of their making. Encoder 1 asked
    // for 3 and goes out as 4.
    EXPECT_EQ((Bytes{0x11, 0, 1, 1, 4, 3, 2}), r.sent);
    EXPECT_EQ(0, r.flags & PLIO::CoreStack::FLAG_MORE);
    EXPECT_TRUE(sendOnce(encoders).empty());
    ASSERT_NE(nullptr, encoders.getElement(2, 0, 1));
    EXPECT_EQ(nullptr, encoders.getElement(9, 0, 1));
}

TEST_F(EncoderApp, NoEncoderGivesTheBareCommand)
{
    start();
    EXPECT_EQ((Bytes{0x11}), sendOnce(encoders));
}

TEST_F(EncoderApp, SpeedFromTheTimingOfReports)
{
    ASSERT_NE(nullptr, encoders.getElement(0, 0, 1));
    start();
    report(0, 1);
    EXPECT_FLOAT_EQ(0.4f, encoders.speed(0));
    clock.advance(100);
    report(0, 1);
    // The first 0.4 has decayed by Impulse[100] over the 100 steps and the new click adds 0.4,
    // about 0.7115 in all.
    EXPECT_FLOAT_EQ(0.4f + 0.4f * 0.778801f, encoders.speed(0));
    EXPECT_EQ(1u, encoders.lastspeed(0, nullptr));
    EXPECT_EQ(2, static_cast<int>(encoders.lastticks(0, nullptr)));
    // The read before this one emptied the count.
    EXPECT_EQ(0u, encoders.lastticks(0, nullptr));

    // A turn the other way starts from rest.
    clock.advance(10);
    report(0, 2);
    clock.advance(10);
    report(0, -2);
    // -2 * 0.4 with nothing left of the forward turn, while the ticks still sum across both
    // directions: 2 - 2 = 0.
    EXPECT_FLOAT_EQ(-0.8f, encoders.speed(0));
    EXPECT_EQ(0.0f, encoders.previousSpeed(0));
    EXPECT_EQ(0, static_cast<int>(encoders.lastticks(0, nullptr)));

    clock.advance(10000);
    report(0, 127);
    EXPECT_EQ(10u, encoders.lastspeed(0, nullptr));

    // Left alone for 8 s it starts again from rest (the speed timer was
    // made by the first speed query, on this thread).
    (void)timers.trigger();
    clock.advance(8192);
    (void)timers.trigger();
    EXPECT_EQ(0.0f, encoders.speed(0));
    EXPECT_EQ(0.0f, encoders.previousSpeed(0));
    EXPECT_EQ(1u, encoders.lastspeed(0, nullptr));
}

TEST_F(EncoderApp, UnknownEncodersAndElementDelivery)
{
    HUISYSTEM::AppEncoderElement* element = encoders.getElement(1, 0, 1);
    start();
    unsigned int error = 0;
    EXPECT_EQ(0u, encoders.lastticks(5, &error));
    EXPECT_EQ(0x80000002u, error);
    EXPECT_EQ(0u, encoders.lastspeed(5, &error));
    EXPECT_EQ(0x80000002u, error);
    report(5, 1);
    // The updater is called even though encoder 5 has no element.
    EXPECT_EQ(1, updater.element);
    (void)encoders.notifyUpdateElement();
    (void)exchange(encoders, {0x10, 1, 3, 1, 0xFE, 1}, false);
    // The pairs +3 and -2 (0xFE) sum to 1; the lone last byte is no full pair and adds nothing.
    EXPECT_EQ(1, static_cast<int>(element->lastticks(&error)));
    EXPECT_EQ(0u, error);
}

class TickRecorder : public PLIO::IAppEncoderDiagnosticsObserver {
public:
    bool onEncoderTicks(unsigned long long context, unsigned char encoder, int clicks) override
    {
        calls.push_back({static_cast<int>(context), encoder, clicks});
        return true;
    }
    std::vector<std::vector<int>> calls;
};

TEST_F(EncoderApp, SupervisorModeHandsTicksToDiagnostics)
{
    ASSERT_NE(nullptr, encoders.getElement(2, 0, 1));
    start();
    EXPECT_FALSE(encoders.eventUpdateElementForSupervisor());
    TickRecorder recorder;
    (void)encoders.setObserver(&recorder, 9);
    (void)encoders.setSupervisorMode(true);
    report(2, -3);
    (void)encoders.notifyUpdateElement();
    EXPECT_EQ((std::vector<std::vector<int>>{{9, 2, -3}}), recorder.calls);
    // The clicks went to the observer, so none are left to read here.
    EXPECT_EQ(0u, encoders.lastticks(2, nullptr));
    (void)encoders.setSupervisorMode(false);
}

TEST(EncoderCommands, Records)
{
    unsigned char encoder = 0;
    signed char clicks = 0;
    unsigned long used = 0;
    const unsigned char record[] = {4, 0xFD};
    // A record takes two bytes: a size too small gives 0x80000001, a null pointer 0x80000000.
    EXPECT_EQ(0x80000001u, PLIO::PLIOEncoder_GetClickNum(record, 1, &used, &encoder, &clicks));
    EXPECT_EQ(0x80000000u, PLIO::PLIOEncoder_GetClickNum(record, 2, &used, nullptr, &clicks));
    EXPECT_EQ(0u, PLIO::PLIOEncoder_GetClickNum(record, 2, &used, &encoder, &clicks));
    EXPECT_EQ(-3, clicks);
    unsigned char buffer[2];
    unsigned long written = 0;
    EXPECT_EQ(0x80000001u, PLIO::PLIOEncoder_SetMultiplicationMode(buffer, 1, &written, 1, 2));
    EXPECT_EQ(0x80000000u, PLIO::PLIOEncoder_SetMultiplicationMode(nullptr, 2, &written, 1, 2));
}

}  // namespace
