/*
 * Checks the linear conversions between a stored number and its rounded, stepped, printed, parsed,
 * knob-angle and ratio forms. The cases share one constant object, kLinear, and hand it a range
 * from attr (minimum, maximum, step, scaling), so they do not depend on each other's order.
 * Failing calls are often checked twice, for the result code and for the output, because a failure
 * may leave a clamped number, a zero or an untouched variable, depending on the conversion.
 */
#include <gtest/gtest.h>

#include "Expression/DefaultExpression.h"
#include "Expression/ExpressionMath.h"
#include "ExpressionTestSupport.h"

namespace test_default_expression {

using namespace Expression;
using namespace exprtest;

namespace {

// The larger angle comes first: the knob arc runs from 30 at the minimum to 330 at the maximum,
// 300 degrees in all.
const DefaultExpression kLinear(330, 30);

TEST(DefaultExpressionTest, RoundingOntoTheZeroAnchoredGrid)
{
    // Multiples of the step are counted from 0, not from the minimum, and a tie goes upward: 15
    // becomes 20 but -15 becomes -10. The limits act as extra stops, so in 5..100 with step 10 the
    // value 7 is nearer to 5 and 8 nearer to 10. A step of 0 leaves the value alone, and -10 works
    // like 10.
    const struct {
        int min, max, step, value, expected;
        unsigned result;
    } cases[] = {
        {-100, 100, 10, 14, 10, 0},    {-100, 100, 10, 15, 20, 0},   {-100, 100, 10, -15, -10, 0},
        {-100, 100, 10, -16, -20, 0},  {-100, 100, 10, 150, 100, RESULT_OUT_OF_RANGE},
        {-100, 100, 10, -101, -100, RESULT_OUT_OF_RANGE},            {-100, 100, 0, 7, 7, 0},
        {-5, 100, 2, -5, -5, 0},       {0, 3, 10, 1, 0, 0},          {0, 3, 10, 2, 3, 0},
        {5, 100, 10, 7, 5, 0},         {5, 100, 10, 8, 10, 0},       {-100, 100, -10, 15, 20, 0},
    };
    for (const auto& c : cases) {
        JVariant out;
        EXPECT_EQ(c.result, kLinear.rounding(out, JVariant(c.value), attr(c.min, c.max, c.step), FINENESS_FINE))
            << c.value;
        // The output is compared even for a failing result: 150 comes back clamped to 100 together
        // with RESULT_OUT_OF_RANGE.
        EXPECT_EQ(c.expected, out.toInt32()) << c.value;
    }
}

TEST(DefaultExpressionTest, SteppingAndSpeed)
{
    EXPECT_EQ(35, step(kLinear, 50, -3, attr(0, 100, 5)));
    EXPECT_EQ(100, step(kLinear, 95, 3, attr(0, 100, 5)));
    // Ten steps are too few for acceleration, so these speeds stay at the floor of one step. With
    // 1000 steps, speed 10 moves 83, about a twelfth of the range.
    for (unsigned speed = 0; speed <= 12; ++speed) {
        EXPECT_EQ(1u, kLinear.speedToDelta(attr(0, 10, 1), speed, FINENESS_FINE));
    }
    EXPECT_EQ(83u, kLinear.speedToDelta(attr(0, 1000, 1), 10, FINENESS_FINE));
    EXPECT_EQ(1u, kLinear.speedToDelta(attr(0, 1000, 1), 1, FINENESS_FINE));
    // Equal limits count as one step rather than none, and swapped limits are measured by their
    // distance: 200 / 10 = 20.
    EXPECT_EQ(1u, kLinear.getResolution(attr(5, 5, 1), FINENESS_FINE));
    EXPECT_EQ(20u, kLinear.getResolution(attr(100, -100, 10), FINENESS_FINE));
}

TEST(DefaultExpressionTest, Text)
{
    // Scaling 100 places two decimals in the stored integer. Lengths include the terminator, so
    // the six characters of "-12.34" are reported as 7.
    PrmAttribute a = attr(-5000, 5000, 1, 100);
    TextResult t = text(kLinear, JVariant(-1234), a);
    EXPECT_EQ(0u, t.result);
    EXPECT_EQ("-12.34", t.text);
    EXPECT_EQ(7u, t.length);

    t = text(kLinear, JVariant(6000), a);
    EXPECT_EQ(RESULT_OUT_OF_RANGE, t.result);
    EXPECT_EQ(0u, t.length);

    unsigned length = 1;
    EXPECT_EQ(RESULT_BUFFER, kLinear.toText(nullptr, length, 10, JVariant(1), a, TEXT_LONG));
    EXPECT_EQ(RESULT_OUT_OF_RANGE, text(kLinear, JVariant(reinterpret_cast<const unsigned char*>("ab"), 2u), a).result);
    // Too small for the number: refused rather than reported as written.
    EXPECT_EQ(RESULT_BUFFER, text(kLinear, JVariant(1), a, TEXT_LONG, 12).result);

    // A string is copied, cut to the buffer and always terminated.
    JVariant s;
    s.setString("ABCDEFGHIJKLMNOP", 16);
    t = text(kLinear, s, a, TEXT_LONG, 5);
    EXPECT_EQ(0u, t.result);
    EXPECT_EQ("ABCD", t.text);
    // Strings meet the range check too: the same text passes under -5000..5000 and is refused
    // under 1..10.
    EXPECT_EQ(RESULT_OUT_OF_RANGE, text(kLinear, s, attr(1, 10)).result);

    PrmAttribute withUnit = attr(-5000, 5000, 1, 10);
    withUnit.unitLength = 2;
    withUnit.unit[0] = 'd';
    withUnit.unit[1] = 'B';
    t = text(kLinear, JVariant(-35), withUnit, TEXT_LONG | TEXT_WITH_UNIT);
    EXPECT_EQ("-3.5dB", t.text);
    EXPECT_EQ(7u, t.length);
    EXPECT_EQ("-3.5", text(kLinear, JVariant(-35), withUnit).text);
    // With a 20-byte unit the needed room grows: 25 bytes are refused and 26 are enough.
    withUnit.unitLength = 20;
    EXPECT_EQ(RESULT_BUFFER, text(kLinear, JVariant(-35), withUnit, TEXT_LONG | TEXT_WITH_UNIT, 25).result);
    EXPECT_EQ(0u, text(kLinear, JVariant(-35), withUnit, TEXT_LONG | TEXT_WITH_UNIT, 26).result);

    unsigned measured = 0;
    EXPECT_EQ(0u, kLinear.getLength(measured, JVariant(-1234), a, TEXT_LONG));
    EXPECT_EQ(7u, measured);
}

TEST(DefaultExpressionTest, TextToValueRoundsDecimals)
{
    // The number is multiplied by the scaling, then rounded: "12.75" at 10 is 127.5 and becomes
    // 128, "-0.06" is -0.6 and becomes -1. Trailing letters are ignored, and text without a number
    // succeeds with 0.
    const struct {
        const char* text;
        unsigned scaling;
        int expected;
    } cases[] = {{"12.7", 10, 127}, {"12.75", 10, 128}, {"-1.25", 100, -125}, {"-0.06", 10, -1},
                 {"7abc", 1, 7},    {"abc", 1, 0},      {" +3", 1, 3}};
    for (const auto& c : cases) {
        ValueResult r = parse(kLinear, c.text, attr(-1000, 1000, 1, c.scaling));
        EXPECT_EQ(0u, r.result) << c.text;
        EXPECT_EQ(c.expected, r.value.toInt32()) << c.text;
    }
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(kLinear, nullptr, attr(0, 1)).result);
    // The text is read no further than its length.
    JVariant out;
    EXPECT_EQ(0u, kLinear.fromText(out, "12345", 2, attr(0, 100000)));
    EXPECT_EQ(12, out.toInt32());
}

// The leading number reads 0 both for "0" and for no number at all; a
// keypad tells the two apart before it writes.
TEST(DefaultExpressionTest, LeadingNumberOrNone)
{
    // A length of 0 means up to the terminator; another length cuts the text, so "12" with 1 reads
    // 1. A sign or a point without a digit is no number.
    const struct {
        const char* text;
        unsigned length;
        bool number;
        double value;
    } cases[] = {{"", 0, false, 0},       {"abc", 0, false, 0}, {"x1", 0, false, 0},  {" \t", 0, false, 0},
                 {"-", 0, false, 0},      {"+.", 0, false, 0},  {"0", 0, true, 0},    {"-0.0", 0, true, 0},
                 {".5", 0, true, 0.5},    {" -3x", 0, true, -3}, {"12", 1, true, 1},  {"x12", 1, false, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.number, ExpressionMath::startsWithNumber(c.text, c.length)) << c.text;
        EXPECT_DOUBLE_EQ(c.value, ExpressionMath::leadingNumber(c.text, c.length)) << c.text;
    }
    EXPECT_FALSE(ExpressionMath::startsWithNumber(nullptr, 3));
}

TEST(DefaultExpressionTest, DegreesAndRatios)
{
    // The angle is 30 + (value + 100) * 300 / 200, or 1.5 degrees per unit, which takes 110 to
    // 345.
    PrmAttribute a = attr(-100, 100);
    EXPECT_EQ(30u, degree(kLinear, JVariant(-100), a));
    EXPECT_EQ(180u, degree(kLinear, JVariant(0), a));
    EXPECT_EQ(330u, degree(kLinear, JVariant(100), a));
    EXPECT_EQ(345u, degree(kLinear, JVariant(110), a));  // no clamping
    // The 77 is a marker: equal limits leave nothing to divide by, and the output must stay as it
    // was.
    unsigned d = 77;
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kLinear.toDegree(d, JVariant(1), attr(5, 5)));
    EXPECT_EQ(77u, d);

    EXPECT_EQ(-100, fromDegree(kLinear, 10, a));
    EXPECT_EQ(100, fromDegree(kLinear, 400, a));
    EXPECT_EQ(-33, fromDegree(kLinear, 130, a));  // truncated toward zero
    // On an arc of zero width an angle below it still clamps to the minimum, while 100 itself
    // cannot be placed.
    const DefaultExpression flat(100, 100);
    JVariant out;
    EXPECT_EQ(0u, flat.fromDegree(out, 99, a));
    EXPECT_EQ(-100, out.toInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, flat.fromDegree(out, 100, a));

    // The second argument counts positions, so 101 of them give a top index of 100, and 50 lies
    // 150/200 of the way up, at 75. Unlike toDegree, a failure clears the output.
    unsigned ratio = 9;
    EXPECT_EQ(0u, kLinear.toRatio(ratio, 101, JVariant(50), a));
    EXPECT_EQ(75u, ratio);
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kLinear.toRatio(ratio, 0, JVariant(50), a));
    EXPECT_EQ(0u, ratio);
    // One position leaves a divisor of count - 1 = 0 and is refused. Index 1 of 4 is a third of
    // the way: -100 + 66.7 = -33.3.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kLinear.fromRatio(out, 0, 1, a));
    EXPECT_EQ(0, out.toInt32());
    EXPECT_EQ(0u, kLinear.fromRatio(out, 7, 8, a));
    EXPECT_EQ(100, out.toInt32());
    EXPECT_EQ(0u, kLinear.fromRatio(out, 1, 4, a));
    EXPECT_EQ(-33, out.toInt32());  // -33.3 half away from zero
}

TEST(DefaultExpressionTest, NoTablesColoursAndScaling)
{
    unsigned count = 5;
    EXPECT_EQ(RESULT_UNSUPPORTED, kLinear.getTableNum(count, nullptr, TEXT_LONG));
    EXPECT_EQ(0u, count);
    JVariant out(5);
    EXPECT_EQ(RESULT_UNSUPPORTED, kLinear.indexToValue(out, 1, attr(0, 5)));
    EXPECT_EQ(0, out.toInt32());
    ColorFormat colours[3] = {ColorFormat(1), ColorFormat(2), ColorFormat(3)};
    // The third colour keeps its 3, which shows that nothing is written beyond the given count.
    EXPECT_EQ(0u, kLinear.toIndicator(colours, 2, JVariant(1)));
    EXPECT_EQ(0u, static_cast<uint32_t>(colours[1]));
    EXPECT_EQ(3u, static_cast<uint32_t>(colours[2]));

    ColorFormat orange(0x00FF7F00u);
    EXPECT_EQ(0, orange.high);
    EXPECT_EQ(255, orange.red);
    EXPECT_EQ(127, orange.green);
    EXPECT_EQ(0, orange.blue);
    EXPECT_EQ(0x00FF7F00u, static_cast<uint32_t>(orange));

    // The result is the digit count less one, so 999 gives 2 just as 100 does.
    const struct {
        unsigned scaling, decimals;
    } scalings[] = {{0, 0}, {1, 0}, {10, 1}, {100, 2}, {1000, 3}, {999, 2}};
    for (const auto& s : scalings) {
        EXPECT_EQ(s.decimals, DefaultExpression::ScalingToPoint(s.scaling)) << s.scaling;
    }
    PrmAttribute fresh;
    EXPECT_EQ(JVariant::TYPE_INT32, fresh.minimum.getType());
    EXPECT_EQ(0u, fresh.unitLength);
}

}  // namespace

}  // namespace test_default_expression
