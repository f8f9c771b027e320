// The rules shared by the EQ module and the EQ page: category tables, band
// kinds and readouts, knob-assign fitting, the remembered band, handle
// placement and drag maths, the analyser levels.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TavrinGUI/Common/EqEditRules.h"

using namespace TAVRIN::EqEditRules;

TEST(EqEditRules, CategoryVisibility)
{
    const struct {
        int category;
        const char* shown;  // HPFOn LPFOn OneKnobOn HP LP L LM HM H
    } rows[] = {{0, "000000000"},  {2, "000000000"},  {3, "101101111"},  {4, "101101001"},  {5, "001001001"},
                {6, "001001001"},  {7, "000000000"},  {8, "001001111"},  {9, "001001111"},  {11, "000000000"},
                {12, "010011001"}, {13, "001001111"}, {14, "001001111"}, {15, "000000000"}, {-1, "000000000"}};
    for (const auto& row : rows) {
        for (unsigned w = 0; w < SHOWN_COUNT; ++w) {
            EXPECT_EQ(row.shown[w] == '1', isShown(row.category, Shown(w)))
                << "category " << row.category << " " << kShownNames[w];
        }
    }
}

TEST(EqEditRules, BandKindsReadoutsAndIcons)
{
    EXPECT_EQ(KIND_SHELF, kindOf(3, HANDLE_L, 1));
    EXPECT_EQ(KIND_NONE, kindOf(3, HANDLE_L, 2));
    EXPECT_EQ(KIND_HPF, kindOf(5, HANDLE_L, 2));
    EXPECT_EQ(KIND_LPF, kindOf(3, HANDLE_H, 2));
    EXPECT_EQ(KIND_BELL, kindOf(8, HANDLE_LM, 0));
    EXPECT_EQ(KIND_NONE, kindOf(8, HANDLE_LM, 1));
    EXPECT_EQ(KIND_NONE, kindOf(4, HANDLE_HM, 0));
    EXPECT_EQ(KIND_NONE, kindOf(3, HANDLE_HP, 0));
    EXPECT_EQ(KIND_NONE, kindOf(11, HANDLE_L, 0));
    EXPECT_EQ(KIND_NONE, kindOf(3, HANDLE_L, 7));  // a type beyond the list
    EXPECT_EQ(1u, bandTypeCount(3, HANDLE_LM));
    EXPECT_EQ(3u, bandTypeCount(12, HANDLE_L));
    EXPECT_EQ(0u, bandTypeCount(3, HANDLE_HP));
    EXPECT_STREQ("Shelf", kindName(KIND_SHELF));
    EXPECT_EQ(nullptr, kindName(KIND_NONE));

    // Q F G BandL_HPFOn BandH_LPFOn
    const char* rows[] = {"01000", "11100", "01100", "01010", "01001"};
    for (unsigned k = KIND_NONE; k <= KIND_LPF; ++k) {
        for (unsigned r = 0; r < READOUT_COUNT; ++r) {
            EXPECT_EQ(rows[k][r] == '1', isReadoutShown(BandKind(k), Readout(r))) << k << " " << kReadoutNames[r];
        }
    }
    EXPECT_STREQ(":/EQ/EQ_icon_shelf_L", bandTypeIcon(KIND_SHELF, HANDLE_L));
    EXPECT_STREQ(":/EQ/EQ_icon_shelf_H", bandTypeIcon(KIND_SHELF, HANDLE_H));
    EXPECT_STREQ("", bandTypeIcon(KIND_SHELF, HANDLE_LM));
    EXPECT_STREQ(":/EQ/EQ_icon_bell", bandTypeIcon(KIND_BELL, HANDLE_LM));
    EXPECT_STREQ("", bandTypeIcon(KIND_NONE, HANDLE_L));
    EXPECT_STREQ("Vocal", oneKnobMode(3, 1));
    EXPECT_STREQ("Loudness", oneKnobMode(9, 1));
    EXPECT_EQ(nullptr, oneKnobMode(5, 1));
    EXPECT_EQ(0u, oneKnobModeCount(12));
}

TEST(EqEditRules, KnobAssignFittingAndToggle)
{
    const struct {
        unsigned assign;
        BandKind kind;
        unsigned tag;
        unsigned fitted;
    } cases[] = {
        {ASSIGN_G, KIND_NONE, HANDLE_HP, ASSIGN_F},       // the HP handle has no gain
        {ASSIGN_ONE_KNOB, KIND_NONE, HANDLE_HP, ASSIGN_F}, {ASSIGN_ONE_KNOB, KIND_BELL, HANDLE_L, ASSIGN_ONE_KNOB},
        {ASSIGN_Q, KIND_SHELF, HANDLE_L, ASSIGN_G},        {ASSIGN_Q, KIND_HPF, HANDLE_L, ASSIGN_F},
        {ASSIGN_Q, KIND_BELL, HANDLE_LM, ASSIGN_Q},        {ASSIGN_NONE, KIND_BELL, HANDLE_LM, ASSIGN_NONE},
        {ASSIGN_G, KIND_LPF, HANDLE_H, ASSIGN_F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fitted, fitKnobAssign(c.assign, isReadoutShown(c.kind, LABEL_Q), isReadoutShown(c.kind, LABEL_F),
                                          isReadoutShown(c.kind, LABEL_G), c.tag))
            << c.assign << " kind " << c.kind;
    }
    // F hidden on a band handle: nothing; on a pass handle it stays F.
    EXPECT_EQ(unsigned(ASSIGN_NONE), fitKnobAssign(ASSIGN_F, false, false, false, HANDLE_L));
    EXPECT_EQ(unsigned(ASSIGN_F), fitKnobAssign(ASSIGN_F, false, false, false, HANDLE_LP));
    EXPECT_EQ(unsigned(ASSIGN_G), toggleKnobAssign(ASSIGN_F, true));
    EXPECT_EQ(unsigned(ASSIGN_F), toggleKnobAssign(ASSIGN_F, false));
    EXPECT_EQ(unsigned(ASSIGN_F), toggleKnobAssign(ASSIGN_G, true));
    EXPECT_EQ(unsigned(ASSIGN_F), toggleKnobAssign(ASSIGN_Q, true));
}

TEST(EqEditRules, RememberedBand)
{
    // Category 4 shows HP, L and H.
    auto shownOn4 = [](unsigned tag) { return isShown(4, Shown(SHOWN_HP + tag - HANDLE_HP)); };
    EXPECT_EQ(unsigned(HANDLE_L), handleOfRememberedBand(3, shownOn4));  // "LM" hidden: "L"
    EXPECT_EQ(unsigned(HANDLE_HP), handleOfRememberedBand(0, shownOn4));
    EXPECT_EQ(unsigned(HANDLE_H), handleOfRememberedBand(5, shownOn4));
    auto none = [](unsigned) { return false; };
    EXPECT_EQ(unsigned(HANDLE_NONE), handleOfRememberedBand(2, none));
    // A value outside 0..5 names no handle at all.
    for (unsigned value : {6u, 200u, 0xFFFFFFFFu}) {
        EXPECT_EQ(unsigned(HANDLE_NONE), handleOfRememberedBand(value, shownOn4)) << value;
    }
    ASSERT_NE(nullptr, handleRow(HANDLE_H));
    EXPECT_EQ(26u, handleRow(HANDLE_H)->gainSlot);
    EXPECT_EQ(kNoSlot, handleRow(HANDLE_HP)->gainSlot);
    EXPECT_EQ(nullptr, handleRow(9));
}

TEST(EqEditRules, HandleAndDragMaths)
{
    const Area page{21, 42, 600, 276};
    // 0 dB (position half) on the line y 180; a pass handle sits on it.
    EXPECT_EQ(180, handleCentre(page, 0, true, 138).y);
    EXPECT_EQ(180, handleCentre(page, 300, false, 276).y);
    EXPECT_EQ(321, handleCentre(page, 300, false, 0).x);
    EXPECT_EQ(42, handleCentre(page, 0, true, 276).y);
    // Past the right edge the centre stops at the area's width.
    const Point p = clampToArea(page, Point{900, 10});
    EXPECT_EQ(600, p.x);
    EXPECT_EQ(0, p.y);
    EXPECT_EQ(276u, gainPositionOf(page, p));
    EXPECT_EQ(0, clampToArea(page, Point{0, 500}).x);
    EXPECT_FALSE(isDrag(Point{100, 100}, Point{105, 105}));
    EXPECT_TRUE(isDrag(Point{100, 100}, Point{106, 105}));
    EXPECT_EQ(-2, pinchSteps(40, 52));  // apart by 12: Q down two steps
    EXPECT_EQ(1, pinchSteps(40, 35));
    EXPECT_EQ(0, pinchSteps(40, 44));
}

TEST(EqEditRules, AnalyserLevelsSaturate)
{
    EXPECT_EQ(126u, rtaLevel(250, 10));  // no wrap to 4
    EXPECT_EQ(126u, rtaLevel(255, 255));
    EXPECT_EQ(80u, rtaLevel(70, 10));
    // The offset preference is 0 or lower: it lowers the level, down to 0.
    EXPECT_EQ(119u, rtaLevel(120, -1));
    EXPECT_EQ(20u, rtaLevel(120, -100));
    EXPECT_EQ(0u, rtaLevel(50, -100));  // no wrap to 206
    EXPECT_EQ(0u, rtaLevel(255, -3000));
    EXPECT_EQ(0u, rtaHeight(65, 160));
    EXPECT_EQ(1u, rtaHeight(66, 160));
    EXPECT_EQ(34u, rtaHeight(80, 160));
    EXPECT_EQ(160u, rtaHeight(126, 160));
    EXPECT_EQ(160u, rtaHeight(300, 160));
    EXPECT_EQ(59u, rtaHeight(126, 59));
    unsigned last = 0;
    for (unsigned level = 0; level <= 126; ++level) {
        EXPECT_GE(rtaHeight(level, 160), last);
        last = rtaHeight(level, 160);
    }
}
