/*
 * Checks the alive detection and the output bookkeeping of the slot accessor with scripted samples
 * in place of a module. Tests pass edge counts and timestamps through feed, which makes one
 * refresh per sample, and then read the states back through the getters. Timestamps are chosen
 * around the 20-unit window so that each count falls in a known band. Since several messages
 * report changes only, the log text is checked as well as the state.
 */
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using TAVRIN::SlotAliveSample;
using TAVRIN::SlotGpioAccessor;

namespace {

// The accessor is a singleton that outlives each test, so the emulated source and the initial
// alive state are restored both before and after. The reset and power levels are not touched by
// init and carry over from earlier tests.
class SlotGpioAccessorTest : public testing::Test {
protected:
    void SetUp() override
    {
        gpio = SlotGpioAccessor::getInstance();
        gpio->setSampleSource(nullptr);
        ASSERT_EQ(0u, gpio->init());
    }
    void TearDown() override
    {
        gpio->setSampleSource(nullptr);
        (void)gpio->init();
    }

    // Feeds the given samples, one per refresh.
    void feed(const std::vector<SlotAliveSample>& samples)
    {
        // The lambda owns a copy of the samples and its own position, so it stays valid after feed
        // returns. Refreshes beyond the list would get all-zero samples.
        gpio->setSampleSource([samples, next = size_t(0)](uint32_t, uint32_t) mutable {
            return next < samples.size() ? samples[next++] : SlotAliveSample{0, 0, 0, 0};
        });
        for (size_t i = 0; i < samples.size(); ++i) {
            ASSERT_EQ(0u, gpio->refleshBcaGpiAlive());
        }
    }

    uint8_t gpiAlive()
    {
        // Not a valid state, so a getter that succeeds without writing its result is noticed.
        uint8_t value = 0xEE;
        EXPECT_EQ(0u, gpio->getBcaDACAlive(&value));
        return value;
    }
    uint8_t auxbMode()
    {
        uint8_t value = 0xEE;
        EXPECT_EQ(0u, gpio->getBcaBK2Alive(&value));
        return value;
    }

    SlotGpioAccessor* gpio = nullptr;
};

TEST_F(SlotGpioAccessorTest, EmulatedModuleIsAliveInNormalModeFromTheSecondSample)
{
    ASSERT_EQ(0u, gpio->refleshBcaGpiAlive());  // only records the time
    EXPECT_EQ(0, gpiAlive());
    EXPECT_EQ(0, auxbMode());
    std::string log = zqtest::captureLog([this] { ASSERT_EQ(0u, gpio->refleshBcaGpiAlive()); });
    EXPECT_EQ(1, gpiAlive());
    EXPECT_EQ(SlotGpioAccessor::AUXB_NORMAL_MODE, auxbMode());
    EXPECT_NE(std::string::npos, log.find("Brooklyn2 GPI[0] alive.\n"));
    EXPECT_NE(std::string::npos, log.find("Brooklyn2 AUXB[1] Normal Mode(1)\n"));
    // Staying alive logs nothing more.
    log = zqtest::captureLog([this] { ASSERT_EQ(0u, gpio->refleshBcaGpiAlive()); });
    // A third refresh finds the same states, and messages are written only when a state changes.
    EXPECT_EQ(std::string::npos, log.find("Brooklyn2"));
}

TEST_F(SlotGpioAccessorTest, SilentModuleDiesAfterMoreThanThreeEmptyWindows)
{
    // The sample at 100 sets the time base; the one at 120 brings 2 and 20 edges over 20 units,
    // which makes both lines alive.
    feed({{0, 0, 100, 0}, {2, 20, 120, 0}});
    ASSERT_EQ(1, gpiAlive());
    // There is no init in between, so these windows are measured from timestamp 120 and the empty
    // counters rise from 0 to 3.
    feed({{0, 0, 140, 0}, {0, 0, 160, 0}, {0, 0, 180, 0}});
    EXPECT_EQ(1, gpiAlive()) << "three empty windows are tolerated";
    EXPECT_EQ(SlotGpioAccessor::AUXB_NORMAL_MODE, auxbMode());
    // The fourth empty window takes the counters to 4, past the limit of 3.
    const std::string log = zqtest::captureLog([this] { feed({{0, 0, 200, 0}}); });
    EXPECT_EQ(0, gpiAlive());
    EXPECT_EQ(SlotGpioAccessor::AUXB_DEAD, auxbMode());
    EXPECT_NE(std::string::npos, log.find("[W] Brooklyn2 GPI[0] dead.\n"));
    EXPECT_NE(std::string::npos, log.find("[W] Brooklyn2 AUXB[1] dead.\n"));
}

TEST_F(SlotGpioAccessorTest, SafeModeAndDeadLineThroughTheSampleSeam)
{
    // A dead GPI line beside an AUXB line pulsing twice as fast (safe mode).
    std::string log = zqtest::captureLog([this] { feed({{0, 0, 100, 0}, {0, 40, 120, 0}}); });
    EXPECT_EQ(0, gpiAlive());
    // 40 edges over 20 units lie in the safe band of 38 to 42.
    EXPECT_EQ(SlotGpioAccessor::AUXB_SAFE_MODE, auxbMode());
    EXPECT_NE(std::string::npos, log.find("[W] Brooklyn2 AUXB[1] Safe Mode.\n"));
    EXPECT_NE(std::string::npos, log.find("AUXB edgecount 40  diffTimeStamp 20\n"));
    // A count within neither band leaves the mode.
    feed({{0, 30, 140, 0}});
    // 30 edges over 20 units fall between the normal band ending at 21 and the safe band starting
    // at 38.
    EXPECT_EQ(SlotGpioAccessor::AUXB_SAFE_MODE, auxbMode());
}

TEST_F(SlotGpioAccessorTest, CloseSamplesAreAccumulatedAndTheHighWordCarries)
{
    // 10 units after the first sample: too close, its edges are kept for the next.
    feed({{0, 0, 100, 0}, {1, 10, 110, 0}, {1, 10, 120, 0}});
    // The kept edges are added to the third sample: 1 + 1 and 10 + 10 over 20 units, which fits
    // both bands.
    EXPECT_EQ(1, gpiAlive());
    EXPECT_EQ(SlotGpioAccessor::AUXB_NORMAL_MODE, auxbMode());

    // Clears the stored timestamp; otherwise the next sample would be compared with 120 and not
    // become the new time base.
    ASSERT_EQ(0u, gpio->init());
    // The low word wraps between these samples while the high word goes from 0 to 1, a distance of
    // 16 + 4 = 20 units.
    std::string log = zqtest::captureLog([this] { feed({{0, 0, 0xFFFFFFF0u, 0}, {2, 20, 4, 1}}); });
    EXPECT_NE(std::string::npos, log.find("diffTimeStamp 20\n"));
    EXPECT_EQ(1, gpiAlive());
}

TEST_F(SlotGpioAccessorTest, OutputsAndArguments)
{
    EXPECT_EQ(0x80000000u, gpio->setLedLight(2, true));
    EXPECT_EQ(0u, gpio->setLedLight(TAVRIN::SLOT_LED_1, true));
    EXPECT_TRUE(gpio->ledState(1));
    EXPECT_FALSE(gpio->ledState(0));

    EXPECT_EQ(0u, gpio->resetCtrl(true));
    EXPECT_EQ(0, gpio->resetLevel()) << "the reset output is low while asserted";
    EXPECT_EQ(0u, gpio->resetCtrl(false));
    EXPECT_EQ(1, gpio->resetLevel());
    EXPECT_EQ(0u, gpio->powerCtrl(true));
    EXPECT_EQ(1, gpio->powerLevel());
    const std::string log = zqtest::captureLog([this] { EXPECT_EQ(0x80000000u, gpio->setZQSystemGpo(2, 1)); });
    EXPECT_NE(std::string::npos, log.find("setZQSystemGpo Invalid arg: 2 1\n"));
    EXPECT_EQ(0x80000000u, gpio->setZQSystemGpo(0, 2));

    // Starts as true to prove that the call writes the result.
    bool over = true;
    EXPECT_EQ(0u, gpio->checkSlotOverCurrent(over));
    EXPECT_FALSE(over);
    EXPECT_EQ(0x80000000u, gpio->getBcaDACAlive(nullptr));
    EXPECT_EQ(0x80000000u, gpio->getBcaBK2Alive(nullptr));
}

TEST_F(SlotGpioAccessorTest, ValidCountsFollowTheTable)
{
    struct Case {
        uint8_t mode;
        uint32_t elapsed;
        uint32_t lower;
        uint32_t upper;
    };
    // At 20 units the table values come back unchanged, and at 40 they double. Mode 3 lies outside
    // the table and gets the widest range.
    const Case cases[] = {{0, 20, 2, 2}, {1, 20, 19, 21}, {2, 20, 38, 42}, {1, 40, 38, 42}, {3, 20, 0, 0xFFFFFFFFu}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.lower, SlotGpioAccessor::getValidCnt(c.mode, c.elapsed, false)) << int(c.mode);
        EXPECT_EQ(c.upper, SlotGpioAccessor::getValidCnt(c.mode, c.elapsed, true)) << int(c.mode);
    }
}

TEST_F(SlotGpioAccessorTest, ClosedDriverRefusesSamplesAndLeds)
{
    ASSERT_EQ(0u, gpio->term());
    EXPECT_FALSE(gpio->isOpen());
    std::string log = zqtest::captureLog([this] { EXPECT_EQ(0x80000000u, gpio->refleshBcaGpiAlive()); });
    EXPECT_NE(std::string::npos, log.find("[E] TavrinSlotControlTread::updateSlotStatus - not yet opened\n"));
    // LED 0 is a valid number, so the failure comes from the closed driver. An invalid LED returns
    // the same code, and only the log text tells the two apart.
    log = zqtest::captureLog([this] { EXPECT_EQ(0x80000000u, gpio->setLedLight(0, true)); });
    EXPECT_NE(std::string::npos, log.find("not yet open slot driver"));
    // Shows that init opens the accessor again after term.
    ASSERT_EQ(0u, gpio->init());
    EXPECT_TRUE(gpio->isOpen());
}

}  // namespace
