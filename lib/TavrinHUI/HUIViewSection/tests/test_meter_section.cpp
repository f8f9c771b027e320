// The stereo meter section on the real tree: the LEDs a raw meter value
// lights, the cue meter while a cue is active, and the CUE CLEAR key.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMeter.h"

#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/tests/TavrinTestConsole.h"

#include "SectionBench.h"
#include "zqtest/LogCapture.h"
#include "zqtest/RefusedRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TAVRIN::TavrinHUIViewSectionMeter;
using TAVRIN::TavrinMeterPool;

// Feeds raw values into the meter pool and settings into the console model, then reads back the
// LEDs and the CUE CLEAR key of a stereo meter section. open() asks for the key and LED chains of
// a board before it creates the section, and feed() fills the pool and lets one refresh period
// pass. The pool is a single instance shared by the whole process, so SetUp() and TearDown() both
// clear it. Metering point, active cue and peak hold also start from fixed values, because they
// decide which pool category is read and how it is shown.
class MeterBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        SectionBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        (void)TavrinMeterPool::getInstance().clearAllData();
        (void)write("Setup", "Meter/Output/Point", {}, JVariant(0u));
        (void)write("Volatile", "Cue/ActiveCategory", {}, JVariant(0));
        (void)write("Setup", "Meter/PeakHold/On", {}, JVariant(static_cast<unsigned char>(1)));
    }
    void TearDown() override
    {
        // The section is finalized and destroyed before the pool is cleared and before the base
        // takes down the tree that is its parent.
        if (section) {
            (void)section->finalize();
        }
        section.reset();
        (void)TavrinMeterPool::getInstance().clearAllData();
        SectionBench::TearDown();
    }
    void open(const std::string& board)
    {
        (void)key(board + "/CueClear");
        (void)chain(board + "/MeterStereoL", TavrinHUIViewSectionMeter::kLeds);
        (void)chain(board + "/MeterStereoR", TavrinHUIViewSectionMeter::kLeds);
        section.reset(new TavrinHUIViewSectionMeter);
        (void)section->setParent(&tree.system);
        // A failure returns from open() only, leaving the section hidden while the test body
        // carries on.
        ASSERT_EQ(0u, section->initialize());
        (void)section->show();
    }
    // Both sides of a category at a level and a held value, then one refresh.
    void feed(unsigned int category, unsigned char level, unsigned char held)
    {
        TavrinMeterPool& pool = TavrinMeterPool::getInstance();
        (void)pool.clearAllData();
        // The last argument picks the store: true for the held peak, false for the current level.
        // Both sides get the same values, so left and right must light alike.
        for (unsigned int side = 0; side < 2; ++side) {
            (void)pool.setData(category, side, held, true);
            (void)pool.setData(category, side, level, false);
        }
        // Moves time on by one refresh period, so the LEDs read afterwards come from the values
        // just stored.
        run(TavrinHUIViewSectionMeter::kRefreshMs);
    }

    // As a fixture member this is constructed before SetUp() runs, so the model choice is already
    // in force when the bench opens.
    tavrintest::Model model{1};
    std::unique_ptr<TavrinHUIViewSectionMeter> section;
};

TEST(MeterConversion, TableRowsAndTheNoLevelValues)
{
    // Rows sit on both sides of a step where possible: 65 lights nothing and 66 one LED, 75 still
    // one and 76 two. 127 is full scale with 12, and from 128 the result drops to 0.
    const struct {
        unsigned int raw, leds;
    } cases[] = {{0, 0},    {65, 0},   {66, 1},   {75, 1},   {76, 2},   {95, 3},   {96, 4},   {100, 4},
                 {101, 5},  {106, 6},  {111, 7},  {113, 7},  {114, 8},  {117, 9},  {120, 10}, {122, 10},
                 {123, 11}, {126, 11}, {127, 12}, {128, 0},  {200, 0},  {255, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.leds, TavrinHUIViewSectionMeter::ledsForRaw(c.raw)) << c.raw;
        // The table must agree with the function and is indexed by the raw value itself, so it
        // needs entries up to 255.
        EXPECT_EQ(static_cast<int>(c.leds), TavrinHUIViewSectionMeter::conversionTable()[c.raw]) << c.raw;
    }
}

TEST_F(MeterBench, RawValuesLightTheStereoMeterWithPeakHold)
{
    open("PNCOM");
    const unsigned int category = TavrinMeterPool::getCategory(7, 4);
    // Metering point setting 0 stands for point 4 in the pool category; the later tests show
    // setting 1 giving 23 and setting 2 giving 25.
    ASSERT_EQ(category, section->category(0));
    // Without this check, the comparison above would also pass if both sides were the no-category
    // value.
    ASSERT_NE(static_cast<unsigned int>(TavrinMeterPool::kNoCategory), category);
    const struct {
        unsigned char level, held;
        const char* shown;
    } cases[] = {
        {126, 0, "###########."},
        {127, 0, "############"},
        {65, 0, "............"},
        // The held 100 lights LED 3 above a lower level.
        {70, 100, "#..#........"},
        {70, 60, "#..........."},
        // The no-level bit lights nothing, whatever the table's size.
        {128, 0, "............"},
        {200, 250, "............"},
    };
    // Level and held value are converted separately. For 70 and 100 that is 1 LED and 4 LEDs, so
    // the bar is one LED long and the peak is the fourth LED, index 3. A held 60 converts to 0 and
    // adds no peak.
    for (const auto& c : cases) {
        feed(category, c.level, c.held);
        EXPECT_EQ(c.shown, lit("PNCOM/MeterStereoL")) << int(c.level) << "/" << int(c.held);
        EXPECT_EQ(c.shown, lit("PNCOM/MeterStereoR")) << int(c.level) << "/" << int(c.held);
    }
    (void)write("Setup", "Meter/PeakHold/On", {}, JVariant(static_cast<unsigned char>(0)));
    EXPECT_FALSE(section->peakHold());
    // The same pair that showed a peak above now leaves only the level's single LED.
    feed(category, 70, 100);
    EXPECT_EQ("#...........", lit("PNCOM/MeterStereoL"));
}

TEST_F(MeterBench, CueSwitchesToTheMonitorMeterAndCueClearEndsIt)
{
    open("PNCOM");
    const unsigned int cue = TavrinMeterPool::getCategory(9, 23);
    EXPECT_EQ(0u, key("PNCOM/CueClear").colour());
    (void)write("Volatile", "Cue/ActiveCategory", {}, JVariant(3));
    // A nonzero active category moves both sides to the cue category and lights the key.
    EXPECT_EQ(cue, section->category(0));
    EXPECT_EQ(cue, section->category(1));
    EXPECT_EQ(0xFFFFFFFFu, key("PNCOM/CueClear").colour());
    feed(cue, 127, 0);
    EXPECT_EQ("############", lit("PNCOM/MeterStereoR"));

    // A new metering point leaves the cue meter shown ...
    (void)write("Setup", "Meter/Output/Point", {}, JVariant(2u));
    EXPECT_EQ(cue, section->category(0));
    // ... and the stereo bus returns at it once the cue is cleared.
    press("PNCOM/CueClear", true);
    press("PNCOM/CueClear", false);
    EXPECT_EQ(0, tree.read("/Volatile/Cue:0/ActiveCategory:0").toInt32());
    // Point setting 2, written while the cue was active, takes effect now as point 25.
    EXPECT_EQ(TavrinMeterPool::getCategory(7, 25), section->category(0));
    EXPECT_EQ(0u, key("PNCOM/CueClear").colour());
    // Pressing it again with no cue writes 0 again; it stays dark.
    press("PNCOM/CueClear", true);
    EXPECT_EQ(0, tree.read("/Volatile/Cue:0/ActiveCategory:0").toInt32());
    EXPECT_EQ(0u, key("PNCOM/CueClear").colour());
}

TEST_F(MeterBench, ARefusedCueClearLeavesTheCueMeter)
{
    open("PNCOM");
    const unsigned int cue = TavrinMeterPool::getCategory(9, 23);
    (void)write("Volatile", "Cue/ActiveCategory", {}, JVariant(3));
    std::string log;
    {
        // Writes below Volatile are refused while this object lives. The inner braces end that
        // before the last press of the test.
        zqtest::RefusedRoot refused("Volatile");
        log = zqtest::captureLog([&] {
            // Two full presses give a repeated log line the chance to appear.
            for (int i = 0; i < 2; ++i) {
                press("PNCOM/CueClear", true);
                press("PNCOM/CueClear", false);
            }
        });
    }
    EXPECT_EQ(3, tree.read("/Volatile/Cue:0/ActiveCategory:0").toInt32());
    EXPECT_EQ(cue, section->category(0));
    EXPECT_EQ(0xFFFFFFFFu, key("PNCOM/CueClear").colour());
    // Once per process, whatever test met it first.
    EXPECT_LE(zqtest::countOf(log, "TavrinHUIViewSectionMeter::entityChanged()"), 1u) << log;
    // Pressing down alone clears the cue, so the key acts on the press and not on the release. It
    // also shows that the refusals left the key working.
    press("PNCOM/CueClear", true);
    EXPECT_EQ(0, tree.read("/Volatile/Cue:0/ActiveCategory:0").toInt32());
}

TEST_F(MeterBench, BankChangeRereadsTheSettingsAndTheLockStopsTheKey)
{
    open("PNCOM");
    // Changes the section did not hear of: a forced bank change reads all.
    (void)console->set("Setup", "Meter/Output/Point", {}, JVariant(1u));
    (void)console->set("Setup", "Meter/PeakHold/On", {}, JVariant(static_cast<unsigned char>(0)));
    // Same bank kind in both calls, so the second argument makes the difference: unforced, the
    // section keeps the old peak hold setting.
    EXPECT_EQ(0u, section->faderBankChanged(FaderBank::KindOfFaderBank(2), false));
    EXPECT_TRUE(section->peakHold());
    EXPECT_EQ(0u, section->faderBankChanged(FaderBank::KindOfFaderBank(2), true));
    EXPECT_FALSE(section->peakHold());
    EXPECT_EQ(23u, section->point(0));
    EXPECT_EQ(TavrinMeterPool::getCategory(7, 23), section->category(1));

    (void)write("Volatile", "Cue/ActiveCategory", {}, JVariant(2));
    (void)write("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(1)));
    // With the console locked the press must leave the active category at 2.
    press("PNCOM/CueClear", true);
    EXPECT_EQ(2, tree.read("/Volatile/Cue:0/ActiveCategory:0").toInt32());
    (void)write("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(0)));
}

TEST_F(MeterBench, RackHasTheKeyOnly)
{
    // Has to exist before open(), because the section is not told its board and picks PLCOM by the
    // model.
    tavrintest::Model rack(4);
    open("PLCOM");
    EXPECT_EQ("PLCOM", section->board());
    // On this model no cue slot is bound and no meter timer exists, yet the key still follows the
    // active cue and clears it.
    EXPECT_EQ(nullptr, section->modelData(TavrinHUIViewSectionMeter::kCueSlot));
    EXPECT_TRUE(section->getTimer(TAVRIN::TavrinHUIViewSectionTimerIds::kMeter).isNull());
    (void)write("Volatile", "Cue/ActiveCategory", {}, JVariant(1));
    EXPECT_EQ(0xFFFFFFFFu, key("PLCOM/CueClear").colour());
    press("PLCOM/CueClear", true);
    EXPECT_EQ(0, tree.read("/Volatile/Cue:0/ActiveCategory:0").toInt32());
}

}  // namespace
