// The graphic EQ overview's maths: shown bands per scroll offset, the
// highlight and the offset it asks for, lit labels, gradient stops, band
// points and analyser bars.
#include <gtest/gtest.h>

#include <limits>

#include "TavrinGUI/Common/GeqOverviewRules.h"

using namespace TAVRIN::GeqOverviewRules;

TEST(GeqOverviewRules, ShownBandsAndLabels)
{
    EXPECT_EQ(161, kHighlightWidth);
    unsigned first = 99, last = 99;
    displayRange(0, false, first, last);
    EXPECT_EQ(0u, first);
    EXPECT_EQ(8u, last);
    displayRange(1449, false, first, last);
    EXPECT_EQ(23u, first);
    EXPECT_EQ(30u, last);
    displayRange(1449, true, first, last);
    EXPECT_EQ(22u, first);
    double a = 0, b = 0;
    displayRangeRaw(0, a, b);
    EXPECT_EQ(0.0, a);
    EXPECT_NEAR(8.49, b, 0.01);
    displayRangeRaw(1449, a, b);
    EXPECT_NEAR(22.51, a, 0.01);
    EXPECT_EQ(30.0, b);
    // At offset 0 bands 0..8 (20 Hz to 125 Hz): "20", "40", "80" lit.
    displayRange(0, false, first, last);
    const bool lit[11] = {true, true, true, false, false, false, false, false, false, false, false};
    for (unsigned i = 0; i < 11; ++i) {
        EXPECT_EQ(lit[i], isLabelLit(i, first, last)) << i;
    }
    EXPECT_FALSE(isLabelLit(0, 31, 40));
}

TEST(GeqOverviewRules, HighlightAndScrollMapping)
{
    EXPECT_EQ(0, highlightLeft(0, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(414, highlightLeft(1449, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(1449, offsetForHighlight(414, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    // Equal sizes have nothing to map and never divide by zero.
    EXPECT_EQ(0, highlightLeft(100, 567, 567, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(0, offsetForHighlight(100, kContentWidth, kViewWidth, 161, 161));
    EXPECT_EQ(0, clampHighlight(3 - 80, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(414, clampHighlight(570 - 80, kOverviewWidth, kHighlightWidth));
    // Left edges at the ends of int stay on the overview.
    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    for (int x : {kMax, kMax - kHighlightWidth, kMax - kHighlightWidth + 1, kMax - 1}) {
        EXPECT_EQ(414, clampHighlight(x, kOverviewWidth, kHighlightWidth)) << x;
    }
    EXPECT_EQ(0, clampHighlight(kMin, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(414, clampHighlight(414, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(413, clampHighlight(413, kOverviewWidth, kHighlightWidth));
    // Huge offsets and edges map without overflowing; an offset past int stops at its end.
    EXPECT_EQ(613566756, highlightLeft(kMax, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(-613566756, highlightLeft(kMin, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(350000000, offsetForHighlight(100000000, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(kMax, offsetForHighlight(kMax, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_EQ(kMin, offsetForHighlight(kMin, kContentWidth, kViewWidth, kOverviewWidth, kHighlightWidth));
    EXPECT_FALSE(startsDrag(100, 110));
    EXPECT_TRUE(startsDrag(100, 111));
    EXPECT_TRUE(startsDrag(100, 89));
}

TEST(GeqOverviewRules, GradientPointsAndBars)
{
    auto whole = gradientStops(0.0, 1.0);
    ASSERT_EQ(4u, whole.size());
    EXPECT_EQ(STOP_INSIDE, whole[1].second);
    EXPECT_EQ(0.98, whole[2].first);
    auto part = gradientStops(0.3, 0.5);
    ASSERT_EQ(8u, part.size());
    EXPECT_DOUBLE_EQ(0.299, part[2].first);
    EXPECT_EQ(STOP_INSIDE, part[3].second);
    EXPECT_DOUBLE_EQ(0.501, part[5].first);
    EXPECT_EQ(STOP_OUTSIDE, part[5].second);

    float y = 0;
    ASSERT_TRUE(bandPointY(1500, -1500, 1500, 57.0f, y));
    EXPECT_FLOAT_EQ(0.0f, y);
    ASSERT_TRUE(bandPointY(-1500, -1500, 1500, 57.0f, y));
    EXPECT_FLOAT_EQ(57.0f, y);
    ASSERT_TRUE(bandPointY(0, -1500, 1500, 57.0f, y));
    EXPECT_FLOAT_EQ(28.5f, y);
    EXPECT_FALSE(bandPointY(100, 0, 1500, 57.0f, y));

    EXPECT_EQ(0u, rtaBarHeight(60, 0));
    EXPECT_EQ(38u, rtaBarHeight(100, 0));
    EXPECT_EQ(45u, rtaBarHeight(127, 0));
    EXPECT_EQ(45u, rtaBarHeight(250, 10));  // saturates; no wrap to 4
    // The signed offset's bits: -100 takes 60 down to 0, not round to 216.
    EXPECT_EQ(0u, rtaBarHeight(60, static_cast<unsigned>(-100)));
}

// ---- the module's strip, fader pages, focus and the knob

TEST(GeqOverviewRules, ModuleStripShowsSixBands)
{
    unsigned first = 99, last = 99;
    for (bool floorFirst : {false, true}) {
        displayRange(kModuleStrip, 0, floorFirst, first, last);
        EXPECT_EQ(0u, first);
        EXPECT_EQ(5u, last);
    }
    displayRange(kModuleStrip, 1118, false, first, last);
    EXPECT_EQ(26u, first);
    EXPECT_EQ(30u, last);
    double low = 0, high = 0;
    displayRangeRaw(kModuleStrip, 1118, low, high);
    EXPECT_DOUBLE_EQ(26.0, low);
    EXPECT_DOUBLE_EQ(30.0, high);
    // The page's strip through the same functions.
    displayRange(kPageStrip, 0, false, first, last);
    EXPECT_EQ(8u, last);
}

TEST(GeqOverviewRules, FaderPagesFollowTheShownBands)
{
    struct Case {
        unsigned model, page;
        double low, high;
        unsigned expected;
        bool moved;
    };
    const Case cases[] = {
        {2, 0, 15.5, 24.5, 0, false},  // ZQ6: the right half of band 24 not yet shown
        {2, 0, 15.6, 24.6, 1, true},   // more than it: page 1 (bands 7 to 30)
        {2, 1, 6.5, 15.5, 1, false},   // band 6 not yet showing
        {2, 1, 6.4, 15.4, 0, true},    // it starts to: page 0 again
        {3, 0, 22.51, 30.0, 2, true},  // ZQ4: straight to the far right passes page 1 in one call
        {3, 2, 0.0, 8.49, 0, true},
        {1, 0, 22.51, 30.0, 0, false},  // ZQ8 has one page
        {4, 0, 22.51, 30.0, 0, false},  // so has the rack, and any other model
        {2, 7, 0.0, 8.49, 0, false},    // an index past the table counts as page 0
    };
    for (const Case& c : cases) {
        bool moved = !c.moved;
        EXPECT_EQ(c.expected, followPage(pageTable(c.model), c.page, c.low, c.high, moved))
            << c.model << " " << c.page << " " << c.high;
        EXPECT_EQ(c.moved, moved) << c.model << " " << c.page << " " << c.high;
    }
    EXPECT_EQ(15u, pageTable(3).pages[2].startBand);
    EXPECT_STREQ(":/GEQ/GEQ_bar_zq6", pageTable(2).barImage);
    EXPECT_STREQ(":/SelChView/GEQ/GEQ_bar_zq4", moduleTable(3).barImage);
    // The bar sits under the page that starts at the bus's start band.
    double x = -1;
    EXPECT_TRUE(barX(pageTable(2), 7, x));
    EXPECT_EQ(126.0, x);
    EXPECT_TRUE(barX(moduleTable(3), 8, x));
    EXPECT_EQ(56.0, x);
    EXPECT_FALSE(barX(pageTable(2), 3, x));
    EXPECT_TRUE(barX(pageTable(1), 0, x));
    EXPECT_EQ(0.0, x);
}

TEST(GeqOverviewRules, TargetNumbersAndOpeningOffsets)
{
    EXPECT_EQ(1u, targetGEQNumber(9, 0));
    EXPECT_EQ(8u, targetGEQNumber(9, 7));
    EXPECT_EQ(9u, targetGEQNumber(13, 0));
    EXPECT_EQ(10u, targetGEQNumber(13, 1));
    EXPECT_EQ(0u, targetGEQNumber(0, 0));
    EXPECT_EQ(0u, targetGEQNumber(9, -1));
    // A bus the model lacks has no GEQ, up to the ends of int.
    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    for (int category : {9, 13}) {
        for (int id : {category == 9 ? 8 : 2, 500, kMax, kMin}) {
            EXPECT_EQ(0u, targetGEQNumber(category, id)) << category << "/" << id;
        }
    }
    EXPECT_EQ(0u, targetGEQNumber(10, 0));
    unsigned start = 0;
    // ZQ6 page 1 from band 7: band 7 at the left edge.
    EXPECT_EQ(441, openingOffset(pageTable(2), 1, 7, 30, start));
    EXPECT_EQ(7u, start);
    EXPECT_EQ(441, openingOffset(pageTable(2), 1, 7, 15, start));
    // An end band past page 0's high edge starts the strip 8 bands before it.
    EXPECT_EQ(1071, openingOffset(pageTable(2), 0, 0, 25, start));
    EXPECT_EQ(17u, start);
    EXPECT_EQ(0, openingOffset(pageTable(2), 9, 0, 5, start));
}

TEST(GeqOverviewRules, FocusedFaderScrollsIntoView)
{
    int offset = -1;
    // Module: 43-pixel faders 55 wide in a 215-pixel view; one from the
    // left lands fourth, one from the right fifth.
    const int x20 = -6 + 43 * 20;
    EXPECT_TRUE(scopeOffset(kModuleStrip, -100, 55, 215, x20, offset));
    EXPECT_EQ((((x20 + 12) / 43) - 3) * 43, offset);
    EXPECT_TRUE(scopeOffset(kModuleStrip, 190, 55, 215, x20, offset));
    EXPECT_EQ((((x20 + 12) / 43) - 4) * 43, offset);
    EXPECT_FALSE(scopeOffset(kModuleStrip, 100, 55, 215, x20, offset));
    // Ending exactly on the edge: in view on the page, not in the module.
    EXPECT_FALSE(scopeOffset(kPageStrip, 567 - 93 - 15, 93, 567, 16 + 63 * 5, offset));
    EXPECT_TRUE(scopeOffset(kModuleStrip, 215 - 55 - 12, 55, 215, x20, offset));
    // Page: k = (x + 15) / 63.
    const int x12 = 16 + 63 * 12;
    EXPECT_TRUE(scopeOffset(kPageStrip, -40, 93, 567, x12, offset));
    EXPECT_EQ((12 - 3) * 63, offset);
    EXPECT_TRUE(scopeOffset(kPageStrip, 520, 93, 567, x12, offset));
    EXPECT_EQ((12 - 4) * 63, offset);
    // Keeping the page: the 31-pixel bias and the page's edges.
    const FaderRangeTable& zq6 = pageTable(2);
    EXPECT_TRUE(scopeOffsetInPage(kPageStrip, zq6, 0, -40, 93, 567, x12, 2016, offset));
    EXPECT_EQ(9 * 63 + 31, offset);
    const int x8 = 16 + 63 * 8;
    EXPECT_TRUE(scopeOffsetInPage(kPageStrip, zq6, 1, -40, 93, 567, x8, 2016, offset));
    EXPECT_EQ(static_cast<int>(6.5 * 63 + 31 + 0.5), offset);  // not below page 1's low edge
    const int x28 = 16 + 63 * 28;
    EXPECT_TRUE(scopeOffsetInPage(kPageStrip, zq6, 0, 600, 93, 567, x28, 2016, offset));
    EXPECT_EQ(static_cast<int>((24.5 - 9.0) * 63 + 31), offset);  // not past page 0's high edge
    EXPECT_TRUE(scopeOffsetInPage(kPageStrip, zq6, 1, 600, 93, 567, x28, 2016, offset));
    EXPECT_EQ(2016 - 567, offset);  // the last page ends at the strip's end
    EXPECT_FALSE(scopeOffsetInPage(kPageStrip, zq6, 2, -40, 93, 567, x12, 2016, offset));
    // The module keeps no page edges.
    EXPECT_TRUE(scopeOffsetInPage(kModuleStrip, moduleTable(2), 1, -100, 55, 215, x20, 1333, offset));
    EXPECT_EQ((((x20 + 12) / 43) - 3) * 43, offset);
}

TEST(GeqOverviewRules, GainChangesMoveTheFocusOfTheShownBusOnly)
{
    EXPECT_EQ(FOCUS_BAND, focusForChange(97 + 3, 32, true));
    EXPECT_EQ(FOCUS_NONE, focusForChange(97 + 40, 32, true));  // beyond a ZQ8's faders
    EXPECT_EQ(FOCUS_BAND, focusForChange(97 + 15, 16, true));
    EXPECT_EQ(FOCUS_NONE, focusForChange(97 + 16, 16, true));
    EXPECT_EQ(FOCUS_SCOPE, focusForChange(36, 32, true));
    EXPECT_EQ(FOCUS_NONE, focusForChange(0, 32, true));
    EXPECT_EQ(FOCUS_NONE, focusForChange(96, 32, true));
    // Another bus's change neither focuses nor scrolls the one shown.
    EXPECT_EQ(FOCUS_NONE, focusForChange(97 + 3, 32, false));
    EXPECT_EQ(FOCUS_NONE, focusForChange(36, 32, false));
}

TEST(GeqOverviewRules, KnobBandSelectSkipsLockedBands)
{
    auto all = [](unsigned) { return true; };
    EXPECT_EQ(30, nextBand(29, 3, 31, all));
    EXPECT_EQ(0, nextBand(1, -2, 31, all));
    EXPECT_EQ(0, nextBand(0, -3, 31, all));
    EXPECT_EQ(6, nextBand(5, 1, 31, all));
    auto locked = [](unsigned b) { return b != 6 && b != 7; };
    EXPECT_EQ(8, nextBand(5, 1, 31, locked));
    EXPECT_EQ(5, nextBand(9, -2, 31, locked));
    EXPECT_EQ(-1, nextBand(30, 1, 31, [](unsigned b) { return b < 30; }));  // past the last band: no change
    EXPECT_EQ(-1, nextBand(0, 1, 0, all));
}
