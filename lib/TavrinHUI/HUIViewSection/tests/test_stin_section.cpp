// The stereo-input section on the real tree: SEL presses select ST IN 1 or
// 2 at once, auto-selection goes through the hold-off.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSTIN.h"

#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/tests/TavrinTestConsole.h"

#include "SectionBench.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIViewSectionSTIN;

const char* const kStinSelected = "/ConsoleSetup/Common:0/SelectedCH:0";

// Unlike the sends-on-fader bench, SetUp() already builds and shows the section, so anything a
// test writes to the tree reaches a running section.
class StinBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        SectionBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Gives the SEL, CUE and ON keys of both inputs, such as "PNCOM/SelStIn1" and
        // "PNCOM/OnStIn2".
        for (const char* word : {"SelStIn", "CueStIn", "OnStIn"}) {
            for (int n = 1; n <= 2; ++n) {
                (void)key(std::string("PNCOM/") + word + std::to_string(n));
            }
        }
        (void)chain("PNCOM/MeterStIn1", 3);
        (void)chain("PNCOM/MeterStIn2", 3);
        (void)write("Setup", "Meter/Input/Point", {}, JVariant(0u));
        (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
        (void)write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u));
        section.reset(new TavrinHUIViewSectionSTIN);
        (void)section->setParent(&tree.system);
        ASSERT_EQ(0u, section->initialize());
        (void)section->show();
        tree.notify();
    }
    void TearDown() override
    {
        // SetUp() may have stopped before the section was made. The meter pool and the level link
        // are single instances that outlive the test, so they are emptied once the section is
        // gone, or values would carry over into the next test.
        if (section) {
            (void)section->finalize();
        }
        section.reset();
        (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
        (void)TAVRIN::TavrinHUISubLevelLink::getInstance().reset();
        SectionBench::TearDown();
    }
    // A foreign write, so the next one by the section shows as a change.
    void clearSelection() { (void)write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u)); }

    tavrintest::Model model{2};
    std::unique_ptr<TavrinHUIViewSectionSTIN> section;
};

TEST_F(StinBench, StripsSitOnStereoInputsZeroAndTwo)
{
    // Each strip stands for a stereo pair and uses its left id, so the second strip is id 2 and
    // not 1. The fader address below carries the same 2.
    EXPECT_EQ(TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 0, false), section->strip(0).chInfo());
    EXPECT_EQ(TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 2, false), section->strip(1).chInfo());
    EXPECT_EQ("/Mixing/StInChannel:2/Fader:0/Level:0",
              std::string(section->strip(1).encoder().parameterName(0).c_str()));
    // Kind 3 gives the strips no strip code of their own.
    EXPECT_EQ(0u, section->strip(0).faderCode());
}

TEST_F(StinBench, SelOfStIn2SelectsAtOnceWithItsStripCode)
{
    press("PNCOM/SelStIn2", true);
    unsigned char tag = 0;
    EXPECT_EQ(TavrinHUIViewSectionSTIN::stripChannel(1).toData(), readU(kStinSelected, &tag));
    // The tag tells the strips apart: 146 for the second one, 145 for the first.
    EXPECT_EQ(146, tag);
    // Sets the selection back to 0, so that a second write on the release would be seen.
    clearSelection();
    press("PNCOM/SelStIn2", false);
    EXPECT_EQ(0u, readU(kStinSelected));
    // The channel is a real one, but there is no strip 3, and the call answers with the failure
    // bit.
    EXPECT_EQ(0x80000000u, section->selSWStateChanged(TavrinHUIViewSectionSTIN::stripChannel(0), 3, true));
}

// The times add up from the first request: 50 ms for the second channel, 130 ms for the repeat
// that restarts the hold-off until 380 ms, 330 ms for the SEL press and 390 ms for the last check.
TEST_F(StinBench, AutoSelectionHoldOffKeepsTheFirstChannel)
{
    const TavrinChInfo first = TavrinHUIViewSectionSTIN::stripChannel(0);
    const TavrinChInfo second = TavrinHUIViewSectionSTIN::stripChannel(1);
    EXPECT_EQ(0u, section->selChMemoryChange(&first, 0));
    unsigned char tag = 0;
    EXPECT_EQ(first.toData(), readU(kStinSelected, &tag));
    EXPECT_EQ(145, tag);
    run(50);
    // A request that is held off also answers 0, so only the selection in the tree shows that it
    // was dropped.
    EXPECT_EQ(0u, section->selChMemoryChange(&second, 1));
    EXPECT_EQ(first.toData(), readU(kStinSelected));
    // The 40 ms meter refresh does not end it; the same channel restarts
    // it with 250 ms.
    run(80);
    EXPECT_TRUE(section->holdOffRunning());
    EXPECT_EQ(0u, section->selChMemoryChange(&first, 0));
    run(200);
    EXPECT_TRUE(section->holdOffRunning());
    // A SEL press is not held off.
    press("PNCOM/SelStIn2", true);
    press("PNCOM/SelStIn2", false);
    EXPECT_EQ(second.toData(), readU(kStinSelected));
    run(60);
    EXPECT_FALSE(section->holdOffRunning());
    // With the hold-off over, the same call writes again and takes the selection back from ST IN
    // 2.
    EXPECT_EQ(0u, section->selChMemoryChange(&first, 0));
    EXPECT_EQ(first.toData(), readU(kStinSelected));
}

TEST_F(StinBench, OnKeyAutoSelectsThroughTheStrip)
{
    (void)write("ConsoleSetup", "Preference/AutoSelect/Input", {}, JVariant(static_cast<unsigned char>(1)));
    (void)write("Mixing", "StInChannel/Fader/On", {0}, JVariant(static_cast<unsigned char>(0)));
    (void)tree.system.refreshAddress(true);
    // Switching the channel on selects it.
    press("PNCOM/OnStIn1", true);
    press("PNCOM/OnStIn1", false);
    EXPECT_EQ(TavrinHUIViewSectionSTIN::stripChannel(0).toData(), readU(kStinSelected));
    // A SEL press would write without a hold-off, so a running one shows that the ON key went
    // through selChMemoryChange().
    EXPECT_TRUE(section->holdOffRunning());
}

TEST_F(StinBench, TheMeterRefreshDrawsBothStrips)
{
    TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
    const unsigned int category = TAVRIN::TavrinMeterPool::getCategory(1, 2);
    // Indices 0 and 1 feed the first strip and get 126; 2 and 3 feed the second and get 90. The
    // different levels show that neither strip reads the other's values.
    for (unsigned int index = 0; index < 4; ++index) {
        (void)pool.setData(category, index, static_cast<unsigned char>(index < 2 ? 126 : 90), false);
    }
    // Filling the pool draws nothing by itself; the segments change when the refresh timer has run
    // once.
    EXPECT_EQ("...", lit("PNCOM/MeterStIn1"));
    run(TavrinHUIViewSectionSTIN::kMeterMs);
    EXPECT_EQ("###", lit("PNCOM/MeterStIn1"));
    EXPECT_EQ("#..", lit("PNCOM/MeterStIn2"));
}

TEST_F(StinBench, SendsTargetsAboveSixteenCountAsOff)
{
    // 16 is the last target the strips take. 17 and the largest unsigned value come with the mode
    // on and still leave both strips at 0.
    const struct {
        unsigned int target, strips;
    } cases[] = {{3, 3}, {16, 16}, {17, 0}, {0xFFFFFFFFu, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(0u, section->setSendsOnFaderMode(c.target != 0, c.target));
        EXPECT_EQ(c.strips, section->strip(0).sendsTarget()) << c.target;
        EXPECT_EQ(c.strips, section->strip(1).sendsTarget()) << c.target;
    }
    EXPECT_EQ(0u, section->setMuteGroupMaster(5));
    EXPECT_EQ(5u, section->strip(1).muteMasterMask());
}

// No parent is set and initialize() is not called. A SEL press then reports failure, while an
// auto-selection request starts the hold-off even though nothing can be written.
TEST(StinDetached, NoCollectionWritesNothingButHoldsOff)
{
    TavrinHUIViewSectionSTIN section;
    const TavrinChInfo first = TavrinHUIViewSectionSTIN::stripChannel(0);
    EXPECT_EQ(0x80000000u, section.selSWStateChanged(first, 0, true));
    (void)section.selChMemoryChange(&first, 0);
    EXPECT_TRUE(section.holdOffRunning());
}

}  // namespace
