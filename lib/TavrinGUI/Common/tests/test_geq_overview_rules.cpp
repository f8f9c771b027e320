// The graphic EQ overview's maths: shown bands per scroll offset, the
// highlight and the offset it asks for, lit labels, gradient stops, band
// points and analyser bars.
#include <gtest/gtest.h>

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
}
