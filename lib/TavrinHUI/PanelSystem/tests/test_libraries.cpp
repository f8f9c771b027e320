/*
 * Checks two process-wide objects: a list of key numbers, and the fader conversions that work on
 * PLIO's survey points. Both outlive a test, so the list is reset before and after use, and the
 * fader fixture saves the points and puts them back. Each fader test stores standard points for
 * all faders before it calls initializeLibrary, whose flags and result tell whether the stored
 * points were usable.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"

#include "UI/PLIO/FaderCorrection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using TAVRIN::TavrinHUIFaderPositionLib;
using TAVRIN::TavrinHUISubLevelLink;

TEST(SubLevelLink, OnlySelKeysAreListedAndDuplicatesCount)
{
    TavrinHUISubLevelLink& link = TavrinHUISubLevelLink::getInstance();
    ASSERT_EQ(0u, link.reset());
    // The refused values lie next to accepted ones: 96 and 145 just outside 97 and 144, 148 and
    // 150 around 149.
    for (unsigned char refused : {0, 96, 145, 148, 150, 255}) {
        EXPECT_EQ(0x80000000u, link.addList(refused)) << int(refused);
    }
    EXPECT_FALSE(link.isUnlinked());
    EXPECT_EQ(0u, link.addList(97));
    EXPECT_EQ(0u, link.addList(144));
    EXPECT_EQ(0u, link.addList(149));
    EXPECT_EQ(0u, link.addList(149));
    EXPECT_EQ((std::vector<unsigned char>{97, 144, 149, 149}), link.list());
    // One removal takes one of the two 149 entries, not both.
    EXPECT_EQ(0u, link.removeList(149));
    EXPECT_EQ(0u, link.removeList(120));  // not listed: nothing changes
    EXPECT_EQ((std::vector<unsigned char>{97, 144, 149}), link.list());
    // Three keys are still listed, so isUnlinked does not mean an empty list.
    EXPECT_TRUE(link.isUnlinked());
    EXPECT_EQ(0u, link.reset());
    EXPECT_FALSE(link.isUnlinked());
    EXPECT_EQ(&link, &TavrinHUISubLevelLink::getInstance());
}

// The survey points are process-wide: each test puts back what it found.
class FaderPosition : public testing::Test {
protected:
    void SetUp() override { std::memcpy(saved, PLIO::fad_ad_survey, sizeof(saved)); }
    void TearDown() override
    {
        // The points go back first, then the correction is set up again on them.
        std::memcpy(PLIO::fad_ad_survey, saved, sizeof(saved));
        (void)PLIO::fad_correct_init(nullptr);
    }
    void surveyAllStandard()
    {
        for (int f = 0; f < PLIO::FAD_FADER_COUNT; ++f) {
            ASSERT_EQ(0u, lib.setFaderADSurveyData(f, PLIO::FAD_AD_SURVEY_STANDARD));
        }
    }
    unsigned short saved[PLIO::FAD_FADER_COUNT][4];
    TavrinHUIFaderPositionLib& lib = TavrinHUIFaderPositionLib::getInstance();
};

TEST_F(FaderPosition, FlagsTellWhichFaderFellBackToStandardPoints)
{
    surveyAllStandard();
    const unsigned short implausible[4] = {900, 800, 700, 600};
    // Storing points that fall from 900 to 600 still returns 0; they are judged in
    // initializeLibrary.
    ASSERT_EQ(0u, lib.setFaderADSurveyData(5, implausible));
    unsigned char flags[TavrinHUIFaderPositionLib::kFaders];
    // 0xEE is neither flag value, so an unwritten flag would show.
    std::memset(flags, 0xEE, sizeof(flags));
    EXPECT_EQ(0u, lib.initializeLibrary(flags, sizeof(flags)));
    EXPECT_EQ(0, flags[5]);
    EXPECT_EQ(1, flags[4]);
    EXPECT_EQ(1, flags[32]);

    surveyAllStandard();
    EXPECT_EQ(1u, lib.initializeLibrary(nullptr, 0));
}

TEST_F(FaderPosition, ShortFlagOutputIsNotWritten)
{
    surveyAllStandard();
    unsigned char flags[40];
    std::memset(flags, 0xEE, sizeof(flags));
    // Faders 0 to 32 need 33 bytes, so 32 is one short: no flag is written, yet the result is
    // still 1.
    EXPECT_EQ(1u, lib.initializeLibrary(flags, 32));
    for (unsigned char b : flags) {
        EXPECT_EQ(0xEE, b);
    }
    EXPECT_EQ(1u, lib.initializeLibrary(flags, 40));
    EXPECT_EQ(1, flags[32]);
    EXPECT_EQ(0xEE, flags[33]);
}

TEST_F(FaderPosition, ConversionsAreTheCorrectionFunctions)
{
    surveyAllStandard();
    (void)lib.initializeLibrary(nullptr, 0);
    for (int fader : {0, 7, 32}) {
        for (unsigned short value : {0, 423, 823, 1023}) {
            EXPECT_EQ(PLIO::fad_dt2ad(0, fader, value), lib.internalDataToFader(0, fader, value));
            const unsigned short ad = lib.internalDataToFader(0, fader, value);
            EXPECT_EQ(PLIO::faddis_ad2dt(0, fader, ad), lib.faderDataToInternal(0, fader, ad));
        }
    }
    EXPECT_EQ(0, lib.internalDataToFader(0, 33, 500));
    // The layer's refusal of a fader above 32 is not passed on.
    EXPECT_EQ(0u, lib.setFaderADSurveyData(33, PLIO::FAD_AD_SURVEY_STANDARD));
}

}  // namespace
