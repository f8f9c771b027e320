// GEQ on fader on the real tree: the bands laid onto the strips per model
// and start band, the pop-up naming the GEQ, the fader lock of a spent band
// budget, and strips without a band of the target.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionGEQOnFader.h"

#include "UI/PLIO/AppOLEDCtrl.h"

#include "SectionBench.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using TAVRIN::TavrinHUIViewSectionGEQOnFader;

// Runs a GEQ-on-fader section of 16, 24 or 32 strips against the console model and four recording
// OLED libraries. A test calls open() with a strip count and a target channel, changes model
// values with write(), then compares what the strips hold, through shown(), and what was drawn,
// through drew(). The name displays have to be registered before open(), and the section is
// finalized before the base bench comes down. Start bands and the two GEQ switches used here get
// known values in SetUp().
class GeqOnFaderBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        SectionBench::SetUp();
        // A fatal assertion in the base SetUp() returns from that function only, so this check is
        // what stops the rest of the setup.
        if (HasFatalFailure()) {
            return;
        }
        // Each display gets its own recording library, so calls can be told apart by display. The
        // registered names are one-based: d = 0 becomes PNCOM/CHName1 and d = 3 becomes
        // PNCOM/CHName4.
        for (unsigned int d = 0; d < 4; ++d) {
            HUISYSTEM::AppOLEDCtrlElement* element = oleds[d].getElement(0);
            (void)oleds[d].setOLEDLibrary(&libraries[d]);
            ASSERT_EQ(0, HUISYSTEM::_registElements("PNCOM", ("CHName" + std::to_string(d + 1)).c_str(), {element}));
        }
        boards.insert("PNCOM");
        // With start band 0 for the eight mixes and both stereo sides, the first page begins at
        // band 0 whichever target a test opens.
        for (unsigned int mix = 0; mix < 8; ++mix) {
            (void)write("ConsoleSetup", "Common/GEQOnFader/Mix/StartBand", {0, 0, mix}, JVariant(static_cast<unsigned char>(0)));
        }
        for (unsigned int side = 0; side < 2; ++side) {
            (void)write("ConsoleSetup", "Common/GEQOnFader/Stereo/StartBand", {0, 0, side},
                        JVariant(static_cast<unsigned char>(0)));
        }
        (void)write("Mixing", "Mix/GEQ/On", {2}, JVariant(static_cast<unsigned char>(1)));
        (void)write("Mixing", "Stereo/GEQ/On", {1}, JVariant(static_cast<unsigned char>(1)));
    }
    void TearDown() override
    {
        // Finalize comes before the reset, and both before the base TearDown(), because the
        // section has the base's tree system as its parent. The pointer is null when a test has
        // already released the section.
        if (section) {
            (void)section->finalize();
        }
        section.reset();
        SectionBench::TearDown();
    }
    void open(unsigned int strips, unsigned int target)
    {
        // The target is set before initialize(), so the section comes up laid out for it; show()
        // and update() follow. The log text of the first two calls is captured and dropped.
        section.reset(new TavrinHUIViewSectionGEQOnFader(strips));
        (void)section->setParent(&tree.system);
        (void)zqtest::captureLog([&] {
            (void)section->setTargetChannel(target);
            // ASSERT returns from the lambda only: a failed initialize() is reported, yet show()
            // and update() still run.
            ASSERT_EQ(0u, section->initialize());
        });
        (void)section->show();
        (void)section->update(true, false);
        tree.notify();
    }
    // The band id each strip shows, -1 for a strip without a band of the
    // target (and with nothing bound to its fader).
    std::vector<int> shown()
    {
        std::vector<int> out;
        // The loop has no limit of its own: band() gives null past the last strip, so the length
        // of the result is the strip count and comparing whole vectors checks that too.
        for (unsigned int i = 0;; ++i) {
            TAVRIN::TavrinHUIGEQBand* strip = section->band(i);
            if (strip == nullptr) {
                return out;
            }
            const TAVRIN::TavrinGEQBandInfo* info = strip->getGEQBandInfo();
            // A strip counts as empty with no info or with info for channel 0. The fader binding
            // must agree: a bound model on an empty strip, or none on a filled one, fails with the
            // strip's index.
            const bool none = info == nullptr || info->getChannel() == 0;
            EXPECT_EQ(none, strip->fader().modelData(0) == nullptr) << i;
            out.push_back(none ? -1 : static_cast<int>(info->getBandID()));
        }
    }
    // Both ends are included, so run(0, 30) gives 31 ids.
    static std::vector<int> run(int first, int last)
    {
        std::vector<int> out;
        for (int id = first; id <= last; ++id) {
            out.push_back(id);
        }
        return out;
    }
    static std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::string slot(unsigned int n) { return section->parameterName(n).c_str(); }
    // Matches whole call strings among everything recorded since the last clear(), so a true
    // result does not tell when or how often the call came.
    bool drew(unsigned int display, const std::string& call)
    {
        const auto& calls = libraries[display].calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    void startBand(const char* path, unsigned int index, unsigned char band)
    {
        (void)write("ConsoleSetup", path, {0, 0, index}, JVariant(band));
    }

    PLIO::AppOLEDCtrl oleds[4] = {PLIO::AppOLEDCtrl{1}, PLIO::AppOLEDCtrl{1}, PLIO::AppOLEDCtrl{1}, PLIO::AppOLEDCtrl{1}};
    viewsectiontest::RecordingPanelOLED libraries[4];
    std::unique_ptr<TavrinHUIViewSectionGEQOnFader> section;
};

TEST(GeqOnFaderNames, TextsAddressesAndElements)
{
    // Targets are one-based with the mixes first: 3 becomes Mix:2, while 9 and 10 become Stereo:0
    // and Stereo:1. Targets 0 and 11 fall outside and give the dashed text and empty addresses.
    const struct {
        unsigned int target;
        const char* text;
        const char* startBand;
        const char* on;
    } cases[] = {
        {3, "GEQ ON FADER MODE (AUX 3)", "/ConsoleSetup/Common:0/GEQOnFader:0/Mix:2/StartBand:0", "/Mixing/Mix:2/GEQ:0/On:0"},
        {9, "GEQ ON FADER MODE (STEREO L)", "/ConsoleSetup/Common:0/GEQOnFader:0/Stereo:0/StartBand:0",
         "/Mixing/Stereo:0/GEQ:0/On:0"},
        {10, "GEQ ON FADER MODE (STEREO R)", "/ConsoleSetup/Common:0/GEQOnFader:0/Stereo:1/StartBand:0",
         "/Mixing/Stereo:1/GEQ:0/On:0"},
        {0, "GEQ ON FADER MODE (----)", "", ""},
        {11, "GEQ ON FADER MODE (----)", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, TavrinHUIViewSectionGEQOnFader::createGEQOnFaderPopupString(c.target));
        EXPECT_EQ(c.startBand, TavrinHUIViewSectionGEQOnFader::startBandAddress(c.target));
        EXPECT_EQ(c.on, TavrinHUIViewSectionGEQOnFader::geqOnAddress(c.target));
    }
    // Arguments count from 0 and names from 1: board 0, strip 2 is PNFD8_1/Fader3.
    EXPECT_EQ("PNFD8_1/Fader3", TavrinHUIViewSectionGEQOnFader::createFaderElementName(0, 2));
    EXPECT_EQ("PNFD8_4/CHColor8", TavrinHUIViewSectionGEQOnFader::createChColorElementName(3, 7));
    EXPECT_EQ(-1, TavrinHUIViewSectionGEQOnFader::toChInfo(11).getCategory());
    EXPECT_EQ(13, TavrinHUIViewSectionGEQOnFader::toChInfo(10).getCategory());
}

TEST_F(GeqOnFaderBench, Zq8ShowsEveryBandAndADummyOnStrip31)
{
    open(32, 3);
    // The GEQ has 31 bands, ids 0 to 30, so the last of 32 strips gets none.
    EXPECT_EQ(join(run(0, 30), {-1}), shown());
    EXPECT_EQ("/Mixing/Mix:2/GEQ:0/Band:30/Gain:0", std::string(section->band(30)->fader().parameterName(0).c_str()));
    EXPECT_EQ("PNFD8_1/Fader1", section->band(0)->elementName("Fader"));
    // Eight strips go on a board: 31 = 3 * 8 + 7, hence the eighth fader of the fourth board.
    EXPECT_EQ("PNFD8_4/Fader8", section->band(31)->elementName("Fader"));
    EXPECT_EQ("/ConsoleSetup/Common:0/GEQOnFader:0/Mix:2/StartBand:0", slot(2));
    EXPECT_EQ("/Mixing/Mix:2/GEQ:0/On:0", slot(4));
    EXPECT_TRUE(section->geqOn());
    for (unsigned int d = 0; d < 4; ++d) {
        EXPECT_EQ("GEQ ON FADER MODE (AUX 3)", std::string(section->textPart(d).lastText().c_str())) << d;
    }
}

TEST_F(GeqOnFaderBench, Zq4PagesPastBand30WithoutKeepingThePreviousPage)
{
    open(16, 10);
    EXPECT_EQ(run(0, 15), shown());
    // 16 strips fill two boards, so of the four displays the first one used is 4 - 2 = 2, and
    // strip 0 sits on PNFD8_3.
    EXPECT_EQ(2u, section->firstDisplay());
    EXPECT_EQ("PNFD8_3/On1", section->band(0)->elementName("On"));
    std::string log = zqtest::captureLog([&] { startBand("Common/GEQOnFader/Stereo/StartBand", 1, 20); });
    EXPECT_EQ(20u, section->topBand());
    // Strips 11 to 15 have no band 31 to 35: they hold no band at all.
    EXPECT_EQ(join(run(20, 30), {-1, -1, -1, -1, -1}), shown());
    // The log gives the target and the first band that was not found, 20 + 11 = 31.
    EXPECT_NE(std::string::npos, log.find("updateAllBand() - no band info [10:31]")) << log;
    // A gain written to what was strip 11's band stays off that strip.
    (void)write("Mixing", "Stereo/GEQ/Band/Gain", {1, 0, 11}, JVariant(static_cast<short>(300)));
    // Strip 11 held band 11 on the first page; a binding left over from that page would bring the
    // 300 in here.
    EXPECT_EQ(0, section->band(11)->getGEQBandInfo()->getGain());
    // Paging back gives the bands again.
    (void)zqtest::captureLog([&] { startBand("Common/GEQOnFader/Stereo/StartBand", 1, 8); });
    EXPECT_EQ(run(8, 23), shown());
    // Start band 8 puts band 11 on strip 3. Its gain was written while no strip showed it, so the
    // 300 has to be read from the model on paging.
    EXPECT_EQ(300, section->band(3)->getGEQBandInfo()->getGain());
    // The pop-up is on the two displays of the ZQ4's boards only.
    EXPECT_TRUE(libraries[0].calls.empty());
    EXPECT_TRUE(libraries[1].calls.empty());
    EXPECT_TRUE(drew(3, "text 220 GEQ ON FADER MODE (STEREO R)"));
    (void)write("Mixing", "Stereo/GEQ/Band/Gain", {1, 0, 11}, JVariant(static_cast<short>(0)));
}

TEST_F(GeqOnFaderBench, Zq6UsesTheLastThreeDisplays)
{
    // 24 strips take three displays, so the first one used is 4 - 3 = 1 and display 0 receives no
    // call.
    open(24, 9);
    EXPECT_EQ(run(0, 23), shown());
    EXPECT_TRUE(libraries[0].calls.empty());
    for (unsigned int d = 1; d < 4; ++d) {
        EXPECT_TRUE(drew(d, "text 220 GEQ ON FADER MODE (STEREO L)")) << d;
    }
}

TEST_F(GeqOnFaderBench, AnUnknownTargetKeepsTheSlotsAndShowsNoBand)
{
    open(16, 3);
    // The call returns 0 even for a target without a band collection; the log line and the emptied
    // strips show the difference.
    std::string log = zqtest::captureLog([&] { EXPECT_EQ(0u, section->setTargetChannel(11)); });
    EXPECT_NE(std::string::npos, log.find("updateAllBand() - no band collection [11]")) << log;
    // Both slots stay bound to the addresses of mix 3, although the address functions give an
    // empty string for target 11.
    EXPECT_EQ("/ConsoleSetup/Common:0/GEQOnFader:0/Mix:2/StartBand:0", slot(2));
    EXPECT_EQ("/Mixing/Mix:2/GEQ:0/On:0", slot(4));
    EXPECT_EQ(std::vector<int>(16, -1), shown());
    EXPECT_EQ("GEQ ON FADER MODE (----)", std::string(section->textPart(3).lastText().c_str()));
    EXPECT_FALSE(section->faderLocked());

    // The same target again changes nothing.
    const size_t calls = libraries[3].calls.size();
    log = zqtest::captureLog([&] { EXPECT_EQ(0u, section->setTargetChannel(11)); });
    EXPECT_NE(std::string::npos, log.find("setTargetChannel() - no change [11]")) << log;
    // An equal count means the repeated call drew nothing on this display.
    EXPECT_EQ(calls, libraries[3].calls.size());
}

TEST_F(GeqOnFaderBench, TheGeqSwitchPicksPatternAndSeparator)
{
    open(16, 3);
    // Drops the calls made by open(), so the searches below see only what the switch change draws.
    libraries[2].calls.clear();
    (void)write("Mixing", "Mix/GEQ/On", {2}, JVariant(static_cast<unsigned char>(0)));
    EXPECT_FALSE(section->geqOn());
    EXPECT_TRUE(drew(2, "colour 220 0"));
    EXPECT_TRUE(drew(2, "bitmap 221 589x1"));
    const auto& off = libraries[2].calls;
    // Both calls were found above, so neither iterator is the end. With the GEQ off, the text in
    // colour 0 comes first and the separator bitmap after it.
    EXPECT_GT(std::find(off.begin(), off.end(), "bitmap 221 589x1"), std::find(off.begin(), off.end(), "colour 220 0"));
    libraries[2].calls.clear();
    (void)write("Mixing", "Mix/GEQ/On", {2}, JVariant(static_cast<unsigned char>(1)));
    // Checked separately because a call that is not found gives end(), which would pass the order
    // test below.
    EXPECT_TRUE(drew(2, "colour 220 1"));
    const auto& on = libraries[2].calls;
    // On: the separator first, then the text.
    EXPECT_LT(std::find(on.begin(), on.end(), "bitmap 221 589x1"), std::find(on.begin(), on.end(), "colour 220 1"));
}

TEST_F(GeqOnFaderBench, ASpentBandBudgetLocksTheFlatFaders)
{
    open(16, 3);
    // Twelve bands may be off zero at once; the loop gives bands 0 to 11 a gain of 100 and uses up
    // all of them.
    EXPECT_EQ(12u, section->availableBands());
    for (unsigned int id = 0; id < 12; ++id) {
        (void)write("Mixing", "Mix/GEQ/Band/Gain", {2, 0, id}, JVariant(static_cast<short>(100)));
    }
    EXPECT_EQ(0u, section->availableBands());
    EXPECT_TRUE(section->faderLocked());
    // Band 12 is flat and would need a thirteenth place, so its fader locks. Band 3 already holds
    // a place and stays movable.
    EXPECT_TRUE(section->band(12)->isFaderLocked());
    EXPECT_FALSE(section->band(3)->isFaderLocked());
    // The ON key's request makes a band flat, which frees one.
    ASSERT_EQ(0u, section->notifyNominalFunction(section->band(3)->getGEQBandInfo()));
    tree.notify();
    EXPECT_EQ(0, console->get("Mixing", "Mix/GEQ/Band/Gain", {2, 0, 3}).toInt32());
    // Twelve places less the eleven bands still off zero leave one, which lifts the lock on the
    // section and on the strip.
    EXPECT_EQ(1u, section->availableBands());
    EXPECT_FALSE(section->faderLocked());
    EXPECT_FALSE(section->band(12)->isFaderLocked());
    for (unsigned int id = 0; id < 12; ++id) {
        (void)write("Mixing", "Mix/GEQ/Band/Gain", {2, 0, id}, JVariant(static_cast<short>(0)));
    }
}

TEST_F(GeqOnFaderBench, FinalizeReleasesEverything)
{
    open(32, 9);
    EXPECT_EQ(0u, section->finalize());
    EXPECT_EQ(0u, section->targetChannel());
    EXPECT_EQ(nullptr, section->band(0));
    // Leaves a null pointer, so TearDown() does not finalize the section a second time.
    section.reset();
}

}  // namespace
