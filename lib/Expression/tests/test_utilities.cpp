/*
 * Checks the helpers that turn numbers into text and back, search ascending tables, round to a
 * grid and compare text without regard to case. Most tests run a table of cases through one
 * function or a family of them, and add the failing input's value or text to the message. The text
 * writers return the number of characters written including the terminator, with 0 for a refusal,
 * while textToDouble reports failure through a separate status.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Expression/Utilities.h"

namespace test_utilities {

using ParameterProc::Utilities;

namespace {

// The infinity sign takes three bytes in UTF-8, so it counts as 4 written with its terminator and
// 5 with a minus sign.
const std::string kInf = "\xE2\x88\x9E";

TEST(UtilitiesTest, NumberToText)
{
    struct Case {
        int kind;  // 0 sint, 1 uint, 2 sint16, 3 uint16
        long long value;
        unsigned decimals;
        unsigned size;
        std::string text;  // empty: refused
        unsigned written;
    };
    // The size must hold the longest text of the type, not just the one at hand: "12.34" needs 6,
    // yet a signed 16-bit number is refused below 8. The extreme values of each type read as
    // infinity, and that is decided before the decimals are judged: 4294967295 passes with 10
    // decimals where 5 is refused.
    const Case cases[] = {
        {2, 1234, 2, 8, "12.34", 6},
        {2, 1234, 2, 7, "", 0},
        {2, -32768, 0, 8, "-" + kInf, 5},
        {2, 32767, 3, 8, kInf, 4},
        {2, -5, 1, 8, "-0.5", 5},
        {2, 1, 5, 8, "", 0},
        {3, 65535, 0, 7, kInf, 4},
        {3, 65534, 4, 7, "6.5534", 7},
        {1, 4294967295LL, 10, 12, kInf, 4},
        {1, 5, 10, 12, "", 0},
        {1, 5, 0, 11, "", 0},
        {0, -2147483648LL, 0, 13, "-" + kInf, 5},
        {0, -2147483647LL, 0, 13, "-2147483647", 12},
        {0, -1234, 2, 13, "-12.34", 7},
        {0, 7, 9, 13, "0.000000007", 12},
    };
    for (const Case& c : cases) {
        // A refusal must leave this text in place, which the comparison after the switch relies
        // on.
        char buffer[32] = "untouched";
        unsigned n = 0;
        switch (c.kind) {
        case 0: n = Utilities::sintToText(buffer, c.size, static_cast<int32_t>(c.value), c.decimals); break;
        case 1: n = Utilities::uintToText(buffer, c.size, static_cast<uint32_t>(c.value), c.decimals); break;
        case 2: n = Utilities::sint16ToText(buffer, c.size, static_cast<int16_t>(c.value), c.decimals); break;
        default: n = Utilities::uint16ToText(buffer, c.size, static_cast<uint16_t>(c.value), c.decimals); break;
        }
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.written, n);
        EXPECT_EQ(c.text.empty() ? std::string("untouched") : c.text, std::string(buffer));
    }
    EXPECT_EQ(0u, Utilities::sintToText(nullptr, 20, 1, 0));
}

TEST(UtilitiesTest, EngineeringNotation)
{
    // Three significant digits with a prefix for the power of a thousand. The prefix is chosen
    // before rounding, so 999.6 becomes "1000" and not "1.00k". Values too large for the prefixes
    // read as infinity, values too small as zero.
    const struct {
        double x;
        const char* text;
    } cases[] = {{0, "0.00"},       {1500, "1.50k"},   {0.0125, "12.5m"},  {20000, "20.0k"},
                 {999.6, "1000"},   {-0.5, "-500m"},   {1e30, "\xE2\x88\x9E"}, {1e-30, "0.00"},
                 {-1e30, "-\xE2\x88\x9E"}, {5, "5.00"}, {HUGE_VAL, "\xE2\x88\x9E"}, {2.5e-6, "2.50u"}};
    for (const auto& c : cases) {
        char buffer[16] = "";
        unsigned n = Utilities::doubleToText(buffer, sizeof buffer, c.x);
        EXPECT_STREQ(c.text, buffer) << c.x;
        EXPECT_EQ(std::string(buffer).size() + 1, n) << c.x;
    }
    char small[6];
    // Six characters are refused although "1.00" and its terminator would need just five.
    EXPECT_EQ(0u, Utilities::doubleToText(small, sizeof small, 1));
}

TEST(UtilitiesTest, TextToDouble)
{
    // Case matters in the suffix: "10m" is 0.01 and "4M" is 4000000. Spaces are skipped even
    // between digits, but anything after the suffix fails, as in "1k5". Reading ends at the given
    // length or at the terminator, whichever comes first, so "123" with length 2 is 12. Empty text
    // of length 1 is a plain 0, while length 0 is a failure.
    const struct {
        const char* text;
        unsigned length;
        double value;
        bool fails;
    } cases[] = {
        {"2.5k", 4, 2500, false}, {"2.5 k", 5, 2500, false}, {"-6", 2, -6, false},  {"1k5", 3, 0, true},
        {"12dB", 4, 0, true},     {"  1 0 ", 6, 10, false},  {"10m", 3, 0.01, false}, {"4M", 2, 4e6, false},
        {"3x", 2, 0, true},       {"abc", 3, 0, true},       {"", 1, 0, false},     {"2.5k", 0, 0, true},
        {"7", 0xFFFFFFFFu, 7, false}, {"123", 2, 12, false},
    };
    for (const auto& c : cases) {
        unsigned status = 0;
        double x = Utilities::textToDouble(c.text, c.length, &status);
        EXPECT_DOUBLE_EQ(c.value, x) << c.text;
        EXPECT_EQ(c.fails ? 0x80000000u : 0u, status) << c.text;
    }
    unsigned status = 0;
    // A null text gives 0 without reporting a failure.
    EXPECT_EQ(0.0, Utilities::textToDouble(nullptr, 3, &status));
    EXPECT_EQ(0u, status);
}

TEST(UtilitiesTest, TableSearches)
{
    const uint16_t table[] = {0, 10, 20};
    // The nearest index breaks ties downwards, so 5 gives 0 and 15 gives 1. The position is
    // interpolated between entries: 6 lies at 0.6, and 25 stays at the last index, 2.0.
    const struct {
        int value;
        unsigned nearest;
        double position;
    } cases[] = {{5, 0, 0.5}, {6, 1, 0.6}, {0, 0, 0}, {25, 2, 2.0}, {15, 1, 1.5}, {20, 2, 2.0}, {10, 1, 1.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.nearest, Utilities::indexOfUInt16(table, 3, static_cast<uint16_t>(c.value))) << c.value;
        EXPECT_DOUBLE_EQ(c.position, Utilities::indexOfUInt16DP(table, 3, static_cast<uint16_t>(c.value))) << c.value;
    }
    const int16_t signedTable[] = {0, 10, 20};
    EXPECT_EQ(0u, Utilities::indexOfSInt16(signedTable, 3, -3));
    EXPECT_EQ(0u, Utilities::indexOfUInt(nullptr, 0, 5));
    EXPECT_EQ(0, Utilities::roundSInt(nullptr, 0, 5));
    const int32_t wide[] = {-100, 0, 100, 1000};
    // 549 is 449 away from 100 and 451 from 1000, so it rounds down, and 551 is the mirror case.
    EXPECT_EQ(100, Utilities::roundSInt(wide, 4, 549));
    EXPECT_EQ(1000, Utilities::roundSInt(wide, 4, 551));
    const float floats[] = {0.0f, 1.0f, 2.0f};
    EXPECT_EQ(2u, Utilities::indexOfFloat(floats, 3, 1.6f));
    EXPECT_EQ(1.0f, Utilities::roundFloat(floats, 3, 1.4f));
}

TEST(UtilitiesTest, GridRounding)
{
    // Grid points are multiples of the step, and a tie goes up, also below zero: -1250 becomes
    // -1200. Results outside the range are limited to its ends.
    const struct {
        int value;
        int expected;
    } cases[] = {{-1270, -1300}, {-1250, -1200}, {35, 0}, {50, 100}, {-9999, -9600}, {1200, 1000}, {950, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Utilities::roundSInt16(-9600, 1000, 100, static_cast<int16_t>(c.value))) << c.value;
        EXPECT_EQ(c.expected, Utilities::roundSInt(-9600, 1000, 100, c.value)) << c.value;
    }
    EXPECT_EQ(7u, Utilities::roundUInt(0, 100, 0, 7));   // step 0 is 1
    // The neighbours of 7 are 0 and 10. Raised to the minimum, the lower one becomes 5, which is
    // closer to 7 than 10 is.
    EXPECT_EQ(5u, Utilities::roundUInt(5, 100, 10, 7));  // lower neighbour limited to the minimum
}

TEST(UtilitiesTest, FloatGridRoundingGoesToTheNearestPointAndStaysInRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The sign of the step is ignored, and a value that is not a number gives the minimum. The
    // last rows use steps so small against the value that the number of steps does not fit in a
    // float, and the value must come back unchanged.
    const struct {
        float minimum, maximum, step, value, expected;
    } cases[] = {
        {-10.0f, 10.0f, 1.0f, -1.7f, -2.0f},  // below zero the lower point is below the value
        {-10.0f, 10.0f, 1.0f, -1.2f, -1.0f},
        {-10.0f, 10.0f, 1.0f, -1.5f, -1.0f},  // half-way goes up
        {-10.0f, 10.0f, 1.0f, 1.5f, 2.0f},
        {-10.0f, 10.0f, 1.0f, 1.2f, 1.0f},
        {-10.0f, 10.0f, -1.0f, -1.7f, -2.0f},
        {-10.0f, 10.0f, 0.0f, -0.7f, -1.0f},  // step 0 is 1
        {-10.0f, 10.0f, 0.5f, -0.3f, -0.5f},
        {-9600.0f, 1000.0f, 100.0f, -1270.0f, -1300.0f},
        {-9600.0f, 1000.0f, 100.0f, -1250.0f, -1200.0f},
        {-9600.0f, 1000.0f, 100.0f, -9550.0f, -9500.0f},
        {-9600.0f, 1000.0f, 100.0f, -9599.0f, -9600.0f},
        {-10.0f, 10.0f, 3.0f, 9.5f, 10.0f},   // the upper point limited to the maximum
        {-10.0f, 10.0f, 1.0f, -10.0f, -10.0f},
        {-10.0f, 10.0f, 1.0f, 10.0f, 10.0f},
        {-10.0f, 10.0f, 1.0f, inf, 10.0f},
        {-10.0f, 10.0f, 1.0f, -inf, -10.0f},
        {-10.0f, 10.0f, 1.0f, nan, -10.0f},
        {-1e30f, 1e30f, 1.0f, 1e20f, 1e20f},
        {-1e30f, 1e30f, 1.0f, -1e20f, -1e20f},
        {-1e30f, 1e30f, 1.0f, -3e18f, -3e18f},
        {0.0f, std::numeric_limits<float>::max(), 1e-30f, 1e20f, 1e20f},
        {-std::numeric_limits<float>::max(), 0.0f, 1e-30f, -1e20f, -1e20f},
    };
    for (const auto& c : cases) {
        const float rounded = Utilities::roundFloat(c.minimum, c.maximum, c.step, c.value);
        EXPECT_FLOAT_EQ(c.expected, rounded) << c.minimum << " " << c.maximum << " " << c.step << " " << c.value;
        // The comparison above allows a few units of rounding error, so the range is checked
        // separately and exactly.
        EXPECT_TRUE(rounded >= c.minimum && rounded <= c.maximum) << c.value;
    }
}

TEST(UtilitiesTest, CaseBlindCompareAndHeadSpace)
{
    EXPECT_EQ(0, Utilities::_strcmpi("Blue", "BLUE"));
    EXPECT_EQ(1, Utilities::_strcmpi("Blue", "Blu"));
    EXPECT_EQ(-1, Utilities::_strcmpi("Blu", "Blue"));
    // Two empty strings do not compare as equal, and neither does a null pointer, so callers get 1
    // in both cases.
    EXPECT_EQ(1, Utilities::_strcmpi("", ""));
    EXPECT_EQ(1, Utilities::_strcmpi(nullptr, "a"));
    EXPECT_EQ(0, Utilities::_strncmpi("abcX", "ABCY", 3));
    EXPECT_EQ(nullptr, Utilities::removeHeadSpace("   ", 3));
    // The scan stops at the terminator even when the given length goes beyond it.
    EXPECT_EQ(nullptr, Utilities::removeHeadSpace("  ", 5));
    const char* text = " \t x";
    // The result points into the caller's own text and is not a copy. A tab counts as space too.
    EXPECT_EQ(text + 3, Utilities::removeHeadSpace(text, 4));
    EXPECT_EQ(nullptr, Utilities::removeHeadSpace(text, 0));
}

}  // namespace

}  // namespace test_utilities
