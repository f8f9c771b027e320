/*
 * Checks the dynamics parameters (ratio, attack, hold, decay, release, gain, range, threshold,
 * de-esser) from their tables up to the text and knob positions built on them. The table test
 * comes first and pins chosen rows and a strictly rising order; later tests rely on values from
 * those tables, such as 704 or 89200. Mixed expression types are driven through IExpression
 * pointers, so one loop can cover many classes. Stored numbers are integers, and the attribute's
 * scaling says how many of them make one displayed unit.
 */
#include <gtest/gtest.h>

#include "Expression/DynamicsClassicCompAttackExpression.h"
#include "Expression/DynamicsClassicCompRatioExpression.h"
#include "Expression/DynamicsDeEsserFrequencyExpression.h"
#include "Expression/DynamicsDeEsserQFExpression.h"
#include "Expression/DynamicsDecayExpression.h"
#include "Expression/DynamicsGainExpression.h"
#include "Expression/DynamicsHoldExpression.h"
#include "Expression/DynamicsQBCompAttackExpression.h"
#include "Expression/DynamicsQBCompRatioExpression.h"
#include "Expression/DynamicsQBCompReleaseExpression.h"
#include "Expression/DynamicsRangeExpression.h"
#include "Expression/DynamicsThresholdExpression.h"
#include "Expression/ExpressionTables.h"
#include "Expression/TableBoundExpressions.h"
#include "ExpressionTestSupport.h"

namespace test_dynamics_expressions {

using namespace Expression;
using namespace exprtest;

namespace {

// The infinity sign in UTF-8. It takes three bytes, which matters wherever a length is compared.
const std::string kInf = "\xE2\x88\x9E";

TEST(DynamicsExpressionsTest, AuthoredTablesPassTheirAnchorRows)
{
    // Each row fills one of the two pointers and leaves the other null, since the release table
    // holds unsigned short and the rest unsigned. Every last anchor is the table's final row, for
    // example 283 of 284, so a dropped or added row shows up.
    const struct {
        const char* name;
        const unsigned* u32;
        const unsigned short* u16;
        unsigned count;
        std::vector<std::pair<unsigned, unsigned>> anchors;
    } tables[] = {
        {"attack", kAttackTable, nullptr, 284,
         {{0, 10}, {27, 37}, {37, 50}, {60, 100}, {83, 200}, {100, 333}, {125, 704}, {150, 1488}, {175, 3148},
          {200, 6656}, {225, 14080}, {250, 29770}, {275, 62950}, {283, 80000}}},
        {"release", nullptr, kReleaseTable, 301,
         {{0, 62}, {25, 95}, {28, 100}, {50, 145}, {69, 200}, {100, 339}, {123, 500}, {150, 790}, {200, 1840},
          {250, 4288}, {275, 6545}, {300, 9990}}},
        {"decay", kDecayTable, nullptr, 169,
         {{0, 3340}, {6, 25000}, {25, 89200}, {50, 256000}, {75, 750000}, {100, 2240000}, {125, 6410000},
          {150, 19600000}, {168, 42700000}}},
        {"hold", kHoldTable, nullptr, 214,
         {{0, 20}, {6, 160}, {25, 580}, {50, 1670}, {75, 4880}, {100, 14600}, {129, 50000}, {145, 100000},
          {161, 200000}, {200, 1110000}, {213, 1960000}}},
        {"de-esser", kDeEsserFrequencyTable, nullptr, 105,
         {{0, 8000}, {8, 10000}, {9, 10300}, {32, 20000}, {64, 50000}, {88, 100000}, {104, 160000}}},
    };
    EXPECT_EQ(284u, kAttackTableCount);
    EXPECT_EQ(301u, kReleaseTableCount);
    EXPECT_EQ(169u, kDecayTableCount);
    EXPECT_EQ(214u, kHoldTableCount);
    EXPECT_EQ(105u, kDeEsserFrequencyTableCount);
    for (const auto& t : tables) {
        // Hides the element width, so both loops below compare plain unsigned numbers.
        auto at = [&](unsigned i) { return t.u32 != nullptr ? t.u32[i] : t.u16[i]; };
        for (const auto& a : t.anchors) {
            EXPECT_EQ(a.second, at(a.first)) << t.name << " row " << a.first;
        }
        // Equal neighbours fail as well as falling ones. ASSERT ends the whole test at the first
        // bad pair instead of reporting every later row.
        for (unsigned i = 1; i < t.count; ++i) {
            ASSERT_LT(at(i - 1), at(i)) << t.name << " row " << i;
        }
    }
}

TEST(DynamicsExpressionsTest, Texts)
{
    const DynamicsClassicCompRatioExpression classic;
    const DynamicsQBCompRatioExpression qb;
    const DynamicsHoldExpression hold;
    const DynamicsQBCompAttackExpression qbAttack;
    const DynamicsClassicCompAttackExpression classicAttack;
    const DynamicsDecayExpression decay;
    const DynamicsQBCompReleaseExpression qbRelease;
    const DynamicsRangeExpression range(0, 74);
    const DynamicsThresholdExpression threshold;
    const DynamicsGainExpression gain;
    const DynamicsDeEsserFrequencyExpression deEsser;
    const DynamicsDeEsserQFExpression deEsserQ;
    const DynamicsClassicCompReleaseExpression classicRelease;
    // The attributes differ in scaling: 100 makes 400 a ratio of 4.0, and 1000 makes 20 a hold
    // time of 0.02 milliseconds.
    const PrmAttribute ratio100 = attr(100, 65535, 1, 100);
    const PrmAttribute hold1000 = attr(0, 1960000, 1, 1000);
    const PrmAttribute level = attr(-32768, 2400, 10, 100);
    // Values are kept unsigned, so negative levels are cast on the way in and read back as signed
    // by the level expressions. The number of decimals is chosen from the stored value before
    // rounding. A hold of 9999 is still below 10000, gets two decimals and reads "10.00m", while
    // 10000 gets one and reads "10.0m". From 1000000 on, the text changes to seconds and drops the
    // "m". Threshold and gain cut toward zero instead: -5450 gives "-54", and gain 5 gives "+0.0"
    // with the sign of the stored value.
    const struct {
        const IExpression* e;
        unsigned value;
        PrmAttribute a;
        std::string text;
    } cases[] = {
        {&classic, 399, ratio100, "3.99:1"},
        {&classic, 400, ratio100, "4.0:1"},
        // The one-decimal form of 9.99 reads 10.0, whatever a shorter text might suggest.
        {&classic, 999, ratio100, "10.0:1"},
        {&classic, 1000, ratio100, "10:1"},
        {&classic, 30000, ratio100, "300:1"},
        {&classic, 65535, ratio100, kInf + ":1"},
        {&qb, 10, attr(10, 255, 1, 10), "1.0:1"},
        {&qb, 200, attr(10, 255, 1, 10), "20.0:1"},
        {&qb, 255, attr(10, 255, 1, 10), kInf + ":1"},
        {&hold, 20, hold1000, "0.02m"},
        {&hold, 9999, hold1000, "10.00m"},
        {&hold, 10000, hold1000, "10.0m"},
        {&hold, 100000, hold1000, "100m"},
        {&hold, 999999, hold1000, "1000m"},
        {&hold, 1000000, hold1000, "1.00"},
        {&hold, 1960000, hold1000, "1.96"},
        {&qbAttack, 10, attr(0, 120), "10m"},
        {&classicAttack, 704, attr(10, 80000, 1, 10), "70.4m"},
        {&decay, 89200, attr(3340, 42700000, 1, 1000), "89.2m"},
        {&qbRelease, 2240000, attr(3340, 42700000, 1, 1000), "2.24"},
        {&classicRelease, 339, attr(62, 9990, 1, 10), "33.9"},
        {&range, static_cast<unsigned>(-32768), level, "-" + kInf},
        {&range, static_cast<unsigned>(-7200), level, "-72"},
        {&range, 0, level, "0"},
        {&threshold, static_cast<unsigned>(-5450), level, "-54"},
        {&gain, 5, level, "+0.0"},
        {&gain, static_cast<unsigned>(-35), level, "-0.3"},
        {&gain, 1800, level, "+18.0"},
        {&gain, 0, level, "0.0"},
        {&deEsser, 8000, attr(1000, 160000, 1, 10), "800"},
        {&deEsser, 12500, attr(1000, 160000, 1, 10), "1.25k"},
        {&deEsserQ, 100, attr(50, 2500, 1, 100), "1   "},
        {&deEsserQ, 50, attr(50, 2500, 1, 100), "0.5 "},
        {&deEsserQ, 56, attr(50, 2500, 1, 100), "0.56"},
    };
    for (const auto& c : cases) {
        TextResult t = text(*c.e, JVariant(c.value), c.a);
        EXPECT_EQ(0u, t.result) << c.text;
        EXPECT_EQ(c.text, t.text);
        // The size counts bytes, not visible characters: the infinity ratio is three bytes plus
        // ":1", so the reported length is 6 with the terminator. The padding blanks of the
        // de-esser Q texts count too.
        EXPECT_EQ(c.text.size() + 1, t.length) << c.text;
    }
    unsigned length = 0;
    // A null buffer is RESULT_UNSUPPORTED here, unlike the RESULT_BUFFER that DefaultExpression
    // gives.
    EXPECT_EQ(RESULT_UNSUPPORTED, hold.toText(nullptr, length, 8, JVariant(20u), hold1000, TEXT_LONG));
    // Values above the highest known one, 1960000 for hold and 2400 for threshold, cannot be
    // converted; the result is not RESULT_OUT_OF_RANGE.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, text(hold, JVariant(2000000u), hold1000).result);
    EXPECT_EQ(RESULT_CANNOT_CONVERT, text(threshold, JVariant(5000), level).result);
}

TEST(DynamicsExpressionsTest, TextToValue)
{
    const DynamicsClassicCompRatioExpression classic;
    const DynamicsQBCompAttackExpression qbAttack;
    const DynamicsDecayExpression decay;
    const DynamicsRangeExpression range(0, 74);
    const DynamicsGainExpression gain;
    const DynamicsDeEsserQFExpression deEsserQ;
    const PrmAttribute ratio100 = attr(100, 65535, 1, 100);
    // The ":1" of a ratio is optional, but the number before it is not. A time without "m" is
    // taken as seconds, so "0.01" and "10m" both store 10, and "2.24" stores 2240000. A ratio of
    // 400 goes to 30000, the 300:1 entry, and still counts as success, whereas a gain of 99 is
    // clamped to 1800 and reported as out of range. The infinity sign is printed but cannot be
    // typed back.
    const struct {
        const IExpression* e;
        const char* text;
        PrmAttribute a;
        int value;
        unsigned result;
    } cases[] = {
        {&classic, "4:1", ratio100, 400, 0},
        {&classic, "4", ratio100, 400, 0},
        {&classic, "   4", ratio100, 400, 0},
        {&classic, "400:1", ratio100, 30000, 0},
        {&classic, "\xE2\x88\x9E:1", ratio100, 0, RESULT_CANNOT_CONVERT},
        {&classic, ":1", ratio100, 0, RESULT_CANNOT_CONVERT},
        {&qbAttack, "10m", attr(0, 120), 10, 0},
        {&qbAttack, "0.01", attr(0, 120), 10, 0},
        {&decay, "89.2m", attr(3340, 42700000, 1, 1000), 89200, 0},
        {&decay, "2.24", attr(3340, 42700000, 1, 1000), 2240000, 0},
        {&range, "-72", attr(-32768, 0, 100, 100), -7200, 0},
        {&gain, "3.5", attr(-1800, 1800, 50, 100), 350, 0},
        {&gain, "99", attr(-1800, 1800, 50, 100), 1800, RESULT_OUT_OF_RANGE},
        {&gain, "3dB", attr(-1800, 1800, 50, 100), 0, RESULT_CANNOT_CONVERT},
        {&deEsserQ, "1.3", attr(50, 2500, 1, 100), 120, 0},  // half-way goes to the lower entry
        {&deEsserQ, "1.31", attr(50, 2500, 1, 100), 140, 0},
    };
    for (const auto& c : cases) {
        ValueResult r = parse(*c.e, c.text, c.a);
        EXPECT_EQ(c.result, r.result) << c.text;
        // The value is compared for success and for a clamped result; after RESULT_CANNOT_CONVERT
        // the 0 in the table is just a filler.
        if (c.result == 0 || c.result == RESULT_OUT_OF_RANGE) {
            EXPECT_EQ(c.value, r.value.toInt32()) << c.text;
        }
    }
}

TEST(DynamicsExpressionsTest, RangeKnobAndSteps)
{
    // In this window row 0 is minus infinity, row 1 is -72 dB and row 73 is 0 dB, one decibel per
    // row.
    const DynamicsRangeExpression range(0, 74);
    PrmAttribute a = attr(-32768, 0, 100, 100);
    // Minus infinity has the start of the arc to itself. The finite values begin at 35 degrees, so
    // 31 still reads as -32768 and 35 as -7200.
    EXPECT_EQ(30u, degree(range, JVariant(-32768), a));
    EXPECT_EQ(35u, degree(range, JVariant(-7200), a));
    EXPECT_EQ(330u, degree(range, JVariant(0), a));
    EXPECT_EQ(-32768, fromDegree(range, 31, a));
    EXPECT_EQ(-7200, fromDegree(range, 35, a));
    EXPECT_EQ(0, fromDegree(range, 330, a));
    // Stepping treats -32768 as the neighbour of -7200, not as a number to add 100 to; plain
    // arithmetic would give -32668.
    EXPECT_EQ(-7200, step(range, -32768, 1, a));
    EXPECT_EQ(-32768, step(range, -7200, -1, a));
    EXPECT_EQ(-7100, step(range, -7200, 1, a));

    // Whatever window is taken, its first row stands for minus infinity:
    // from row 3 the finite values start at -69 dB.
    const DynamicsRangeExpression window(3, 71);
    EXPECT_EQ(-32768, step(window, -6900, -1, a));
    EXPECT_EQ(-6900, step(window, -32768, 1, a));
    // A step count of 0 must not push the value off minus infinity.
    EXPECT_EQ(-32768, step(range, -32768, 0, a, FINENESS_FINE));
}

TEST(DynamicsExpressionsTest, GainStepsAndLinearKnobs)
{
    const DynamicsGainExpression gain;
    const DynamicsThresholdExpression threshold;
    const DynamicsQBCompAttackExpression qbAttack;
    PrmAttribute a = attr(-1800, 1800, 10, 100);
    // A normal step moves 150 by 50 here, five times the attribute's step, and a fine one moves it
    // by 10.
    EXPECT_EQ(200, step(gain, 150, 1, a, FINENESS_NORMAL));
    EXPECT_EQ(100, step(gain, 150, -1, a, FINENESS_NORMAL));
    EXPECT_EQ(160, step(gain, 150, 1, a, FINENESS_FINE));
    JVariant out;
    // incDec is called directly because its result code is under test, not just the value.
    EXPECT_EQ(0u, gain.incDec(out, JVariant(1790), a, 5, 1, FINENESS_NORMAL));  // clamped is success
    EXPECT_EQ(1800, out.toInt32());

    // Both knobs are linear over 30 to 330 degrees and clamp outside it. For 40 degrees that is
    // 10/300 of 3600, or 120 above the minimum of -1800.
    EXPECT_EQ(0, fromDegree(gain, 180, a));
    EXPECT_EQ(-1800, fromDegree(gain, 10, a));
    EXPECT_EQ(1800, fromDegree(threshold, 331, a));
    EXPECT_EQ(-1680, fromDegree(threshold, 40, a));  // -1680 exactly, already on the step grid
    EXPECT_EQ(60, fromDegree(qbAttack, 180, attr(0, 120)));
}

TEST(DynamicsExpressionsTest, ChoiceForms)
{
    const DynamicsKneeExpression knee;
    const DynamicsDeEsserFilterTypeExpression filter;
    const DynamicsKeyinSourceExpression keyin;
    const DynamicsTypeExpression type;
    // The same choice has different wordings per text form: filter 1 is "HIGH SHELF" when short
    // and "HSLF" when abbreviated. Typed names are matched without regard to case, as the
    // lower-case "gate" shows.
    EXPECT_EQ("Hrd", text(knee, JVariant(0u), attr(0, 5), TEXT_ABBREVIATION).text);
    EXPECT_EQ("HIGH SHELF", text(filter, JVariant(1u), attr(0, 1), TEXT_SHORT).text);
    EXPECT_EQ("HSLF", text(filter, JVariant(1u), attr(0, 1), TEXT_ABBREVIATION).text);
    EXPECT_EQ("MT POST DYNA", text(keyin, JVariant(10u), attr(0, 13), TEXT_SHORT).text);
    EXPECT_EQ(3u, parse(type, "gate", attr(0, 5)).value.toUInt32());
}

}  // namespace

}  // namespace test_dynamics_expressions
