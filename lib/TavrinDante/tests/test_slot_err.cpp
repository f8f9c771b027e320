/*
 * Drives the slot error display step by step and reads back its LEDs, the shown code and the
 * system and sync codes. Raising a code changes its stored state at once, while the LEDs and the
 * shown code follow at the next call of errDispErrorMain, which also clears codes whose display
 * time has run out. A stepped clock supplies that time. The error state belongs to the process, so
 * the fixture initialises it around each test, and the check of an uninitialised API runs in a
 * child process.
 */
#include "TavrinDante/slot_err.h"

#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

class SlotErrTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0u, errInitialize()); }
    // Initialising again clears the raised codes, so none of them reaches the next test.
    void TearDown() override { (void)errInitialize(); }

    static std::array<unsigned char, 4> displayLeds()
    {
        std::array<unsigned char, 4> leds{};
        for (unsigned char i = 0; i < 4; ++i) {
            EXPECT_EQ(0u, errGetLedValue(120 + i, &leds[i]));
        }
        return leds;
    }
    static unsigned char state(unsigned char code)
    {
        // 0xEE is neither 0 nor 1, so a getter that reports success without writing would be
        // noticed.
        unsigned char value = 0xEE;
        EXPECT_EQ(0u, errGetErrorCode(code, &value));
        return value;
    }

    // As a member it exists before SetUp and until after TearDown, so both initialisations run on
    // the stepped time.
    zqtest::SteppedClock clock{5000};
};

TEST_F(SlotErrTest, ArgumentsOutOfRangeChangeNothing)
{
    EXPECT_EQ(0x80000001u, errSetErrorCode(28, 1));
    EXPECT_EQ(0x80000001u, errSetErrorCode(0, 2));
    EXPECT_EQ(0, state(0));
    unsigned char value = 0;
    EXPECT_EQ(0x80000001u, errGetErrorCode(28, &value));
    EXPECT_EQ(0x80000001u, errGetErrorCode(0, nullptr));
    // Port 255 means all ports together with kind 0xFF; with kind 0 it is just outside 0 to 31.
    EXPECT_EQ(0x80000001u, errSetPortIdentify(0, 255, 1));
    EXPECT_EQ(0x80000001u, errSetPortIdentify(0, 32, 1));
    EXPECT_EQ(0x80000001u, errSetPortIdentify(1, 24, 1));
    EXPECT_EQ(0x80000001u, errSetPortIdentify(2, 0, 1));
    EXPECT_EQ(0x80000001u, errSetPortIdentify(0, 0, 2));
    // The refused identify calls left no port flag behind, which would have raised code 1.
    EXPECT_EQ(0, state(1));
    EXPECT_EQ(0x80000001u, errGetLedValue(124, &value));
}

TEST_F(SlotErrTest, IdentifyCodeBlinksAllLedsAndClearsAfterItsDisplayTime)
{
    ASSERT_EQ(0u, errSetErrorCode(0, 1));
    // Pattern 1 is on for steps 0..9: the step advances to 1 first.
    ASSERT_EQ(0u, errDispErrorMain(0, 2, 0));
    EXPECT_EQ(0, errGetShownCode());
    EXPECT_EQ((std::array<unsigned char, 4>{1, 1, 1, 1}), displayLeds());
    // Nine more calls take the step from 1 to 10, the first one in the off part of the pattern.
    for (int step = 2; step <= 10; ++step) {
        ASSERT_EQ(0u, errDispErrorMain(0, 2, 0));
    }
    EXPECT_EQ((std::array<unsigned char, 4>{0, 0, 0, 0}), displayLeds()) << "step 10 is off";

    clock.advance(5000);
    ASSERT_EQ(0u, errSetErrorCode(0, 1));  // raised again: the time starts over
    // The clock starts at 5000, so the raises are at 5000 and 10000. Steps at 15001 and 19999 lie
    // within 10000 ms of the second raise and keep the code; the step at 20001 clears it.
    clock.advance(5001);
    ASSERT_EQ(0u, errDispErrorMain(0, 2, 0));
    EXPECT_EQ(1, state(0)) << "10001 ms after the first raise, 5001 after the second";
    clock.advance(4998);
    ASSERT_EQ(0u, errDispErrorMain(0, 2, 0));
    EXPECT_EQ(1, state(0));
    clock.advance(2);
    ASSERT_EQ(0u, errDispErrorMain(0, 2, 0));
    EXPECT_EQ(0, state(0)) << "cleared at the first step after t + 15000";
    ASSERT_EQ(0u, errDispErrorMain(0, 2, 0));
    EXPECT_EQ(SLOT_ERR_NONE, errGetShownCode());
}

TEST_F(SlotErrTest, LowestRaisedCodeIsShownAndTheLastClearRestoresTheLeds)
{
    // The higher code is raised first, to show that the number decides and not the order of
    // raising.
    ASSERT_EQ(0u, errSetErrorCode(18, 1));
    ASSERT_EQ(0u, errSetErrorCode(16, 1));
    ASSERT_EQ(0u, errDispErrorMain(1, 2, 6));
    EXPECT_EQ(16, errGetShownCode());
    unsigned char system = 0, sync = 0;
    ASSERT_EQ(0u, errGetSysSyncCode(&system, &sync));
    EXPECT_EQ(2, system) << "LED 120 stays free and counts as on";
    EXPECT_EQ(4, sync);
    // Code 18 was hidden but not dropped, so it appears without being raised again.
    ASSERT_EQ(0u, errSetErrorCode(16, 0));
    ASSERT_EQ(0u, errDispErrorMain(1, 2, 6));
    EXPECT_EQ(18, errGetShownCode());
    ASSERT_EQ(0u, errGetSysSyncCode(&system, &sync));
    EXPECT_EQ(3, sync);
    // Code 18 drives LED 123 with pattern 1: on at this step.
    EXPECT_TRUE(TAVRIN::SlotGpioAccessor::getInstance()->ledState(1));

    // With no code left, the step goes back to the normal display, where LED 122 follows the link
    // state.
    ASSERT_EQ(0u, errSetErrorCode(18, 0));
    ASSERT_EQ(0u, errDispErrorMain(1, 2, 6));
    EXPECT_EQ(SLOT_ERR_NONE, errGetShownCode());
    EXPECT_FALSE(TAVRIN::SlotGpioAccessor::getInstance()->ledState(1)) << "normal state 0 restored";
    EXPECT_TRUE(TAVRIN::SlotGpioAccessor::getInstance()->ledState(0)) << "link state 1 lights the sync LED";
}

TEST_F(SlotErrTest, CardControllerStepShowsTheLinkStateOnTheSyncLed)
{
    ASSERT_EQ(0u, errDispErrorMain(2, 2, 6));
    unsigned char system = 0, sync = 0;
    ASSERT_EQ(0u, errGetSysSyncCode(&system, &sync));
    EXPECT_EQ(2, system);
    EXPECT_EQ(9, sync) << "link state 2 maps sync 0 to 9";
    // Link state 2 blinks pattern 1 on LED 122: on for steps 1..9, off 10..19.
    int on = 0;
    // Forty steps in a row cover the whole pattern wherever they begin, so the count does not
    // depend on the step already taken above.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(0u, errDispErrorMain(2, 2, 6));
        unsigned char led = 0;
        ASSERT_EQ(0u, errGetLedValue(122, &led));
        on += led;
    }
    EXPECT_EQ(20, on) << "one pattern over 40 steps";
    unsigned char status = 0xEE;
    ASSERT_EQ(0u, errGetLedValue(120, &status));
    EXPECT_EQ(0, status) << "kind 6 leaves LED 120 alone";
}

TEST_F(SlotErrTest, PortIdentifyFlagsRaiseAndClearCodeOne)
{
    // Code 1 stands for all port flags together, local and remote: it rises with the first flag
    // and falls when the last is cleared.
    ASSERT_EQ(0u, errSetPortIdentify(0, 5, 1));
    EXPECT_EQ(1, state(1));
    ASSERT_EQ(0u, errSetPortIdentify(1, 23, 1));
    ASSERT_EQ(0u, errSetPortIdentify(0, 5, 0));
    EXPECT_EQ(1, state(1)) << "the remote flag still holds it";
    ASSERT_EQ(0u, errSetPortIdentify(0xFF, 255, 0));
    EXPECT_EQ(0, state(1));
    // Kind 0xFF with a port other than 255 addresses one remote port, here number 3.
    ASSERT_EQ(0u, errSetPortIdentify(0xFF, 3, 1));
    EXPECT_EQ(1, state(1));
}

TEST_F(SlotErrTest, CodesBeforeInitialisationAreKeptButReported)
{
    ASSERT_EQ(0u, errTerminate());
    // After termination the call reports failure and stores the state all the same; the next
    // initialisation then wipes it.
    EXPECT_EQ(0x80000000u, errSetErrorCode(8, 1));
    EXPECT_EQ(1, state(8));
    ASSERT_EQ(0u, errInitialize());
    EXPECT_EQ(0, state(8));
    unsigned char system = 0xEE, sync = 0xEE;
    ASSERT_EQ(0u, errGetSysSyncCode(&system, &sync));
    EXPECT_EQ(1, system);
    EXPECT_EQ(0, sync);
    EXPECT_EQ(0x80000001u, errGetSysSyncCode(nullptr, &sync));
}

TEST(SlotErrFreshProcess, SysSyncCodeFailsBeforeInitialisation)
{
    // Re-executed alone, so that no other test has initialised the API.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto check = [] {
        unsigned char system = 0xEE;
        unsigned char sync = 0xEE;
        // The failing call still writes both outputs: 0 replaces the 0xEE they start with.
        const unsigned int result = errGetSysSyncCode(&system, &sync);
        std::exit(result == 0x80000001u && system == 0 && sync == 0 ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(SlotErrTable, BlinkPatternsHaveTheirOnSteps)
{
    const int onSteps[4] = {20, 10, 12, 12};
    // Pattern numbers start at 1, as in the LED columns of the error table, hence the index of
    // pattern - 1.
    for (unsigned char pattern = 1; pattern <= 4; ++pattern) {
        int on = 0;
        for (unsigned int step = 0; step < SLOTERR::kBlinkSteps; ++step) {
            on += SLOTERR::blinkBit(pattern, step) ? 1 : 0;
        }
        EXPECT_EQ(onSteps[pattern - 1], on) << int(pattern);
    }
    // A count of on steps says nothing about their order, so two single steps of pattern 4 are
    // pinned as well.
    EXPECT_TRUE(SLOTERR::blinkBit(4, 0));
    EXPECT_FALSE(SLOTERR::blinkBit(4, 3));
}

}  // namespace
