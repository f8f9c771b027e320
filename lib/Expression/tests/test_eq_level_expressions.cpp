/*
 * Checks the fader, pan and equalizer parameters: knob angle, printed text, typed text and steps
 * for each, plus the fader's level bar. Level values are stored in hundredths of a decibel, with
 * -32768 standing for minus infinity, or for "MONO" in the side gain. Several knobs are bent
 * rather than straight, so the tests check points on both sides of a bend and, for many of them,
 * the way back from the angle. The expressions are constant and no test changes shared state, so
 * the order of the tests is free.
 */
#include <gtest/gtest.h>

#include "Expression/ExpressionTables.h"
#include "Expression/FrequencyExpression.h"
#include "Expression/LevelExpression.h"
#include "Expression/MSDecodeSideGainExpression.h"
#include "Expression/PEQGainExpression.h"
#include "Expression/PEQInputLevelExpression.h"
#include "Expression/PEQQExpression.h"
#include "Expression/PanExpression.h"
#include "Expression/SlopeExpression.h"
#include "Expression/TableBoundExpressions.h"
#include "ExpressionTestSupport.h"

namespace test_eq_level_expressions {

using namespace Expression;
using namespace exprtest;

namespace {

const LevelExpression kLevel;
const PanExpression kPan;
// The minimum is the marker for minus infinity, not a real level, so a straight line from minimum
// to maximum would not describe this fader.
const PrmAttribute kFader = attr(-32768, 1000, 5, 100);
const PrmAttribute kPanRange = attr(-63, 63);

TEST(LevelExpressionTest, FaderLaw)
{
    // The curve gives the loud end more travel: from -2000 to 0 a change of 1000 takes 60 degrees,
    // from -4000 to -2000 it takes 30, and below -6000 some 20 degrees hold all the rest.
    const struct {
        int value;
        unsigned degree;
    } cases[] = {{1000, 330}, {0, 270},   {-2000, 150}, {-4000, 90},  {-6000, 50},
                 {-14100, 31}, {-32768, 30}, {-1000, 210}, {-13800, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.degree, degree(kLevel, JVariant(c.value), kFader)) << c.value;
    }
    // An angle between two bends is interpolated and then put on the step of 5. At 200 degrees,
    // 50/60 of the way from -2000 to -1000 is -1166.7, which becomes -1165.
    const struct {
        unsigned degree;
        int value;
    } back[] = {{270, 0}, {330, 1000}, {30, -32768}, {150, -2000}, {90, -4000}, {50, -6000}, {200, -1165}};
    for (const auto& c : back) {
        EXPECT_EQ(c.value, fromDegree(kLevel, c.degree, kFader)) << c.degree;
    }
    // The table has 1024 rows with 0 dB at row 823. The 200 rows above it match the 200 steps of 5
    // from 0 to 1000.
    EXPECT_EQ(823u, kFineLevelTableCount - 201);
    EXPECT_EQ(0, kFineLevelTable[823]);
}

TEST(LevelExpressionTest, TextsAndBar)
{
    // From -100 dB downward one decimal is dropped: -9999 prints "-99.99" and -10000 prints
    // "-100.0".
    const struct {
        int value;
        const char* text;
    } cases[] = {{-32768, "-\xE2\x88\x9E"}, {-9999, "-99.99"}, {-10000, "-100.0"}, {-1000, "-10.00"},
                 {1000, "10.00"},           {-13800, "-138.0"}, {0, "0.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, text(kLevel, JVariant(c.value), kFader).text) << c.value;
    }
    // Zero lights 33 of 43 segments, and the smallest step above it lights the next one. Minus
    // infinity still lights the first segment, while -40000, below that marker, lights none.
    const struct {
        unsigned count;
        int value;
        unsigned lit;
    } bars[] = {{43, -32768, 1}, {43, 0, 33}, {43, 5, 34}, {43, 1000, 43}, {43, -40000, 0},
                {10, 0, 8},      {10, 5, 9},  {1, 1000, 1}};
    for (const auto& b : bars) {
        // The odd starting colour is neither white nor black, so a segment that the call fails to
        // write is caught below.
        ColorFormat colours[43];
        for (ColorFormat& c : colours) {
            c = ColorFormat(0x01020304u);
        }
        EXPECT_EQ(0u, kLevel.toIndicator(colours, b.count, JVariant(b.value)));
        // The lit segments are counted, not located; a gap in the bar would go unnoticed here.
        unsigned lit = 0;
        for (unsigned i = 0; i < b.count; ++i) {
            uint32_t rgb = static_cast<uint32_t>(colours[i]);
            EXPECT_TRUE(rgb == 0xFFFFFFFFu || rgb == 0u);
            lit += rgb == 0xFFFFFFFFu ? 1 : 0;
        }
        EXPECT_EQ(b.lit, lit) << b.count << " segments at " << b.value;
    }
    ColorFormat many[50];
    // Both 0 and 50 segments are refused. The largest bar accepted in these tests has 43.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kLevel.toIndicator(many, 50, JVariant(0)));
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kLevel.toIndicator(many, 0, JVariant(0)));
}

TEST(PanExpressionTest, TextsAndKnob)
{
    // Each side has 150 degrees for 63 positions, rounded to the nearest degree: R10 is 180 + 23.8
    // = 204, and L30 is 180 - 71.4 = 109.
    const struct {
        int value;
        const char* text;
        unsigned degree;
    } cases[] = {{0, "C", 180}, {-63, "L63", 30}, {63, "R63", 330}, {10, "R10", 204}, {-30, "L30", 109}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, text(kPan, JVariant(c.value), kPanRange).text);
        EXPECT_EQ(c.degree, degree(kPan, JVariant(c.value), kPanRange)) << c.value;
    }
    EXPECT_EQ(RESULT_OUT_OF_RANGE, text(kPan, JVariant(64), kPanRange).result);
    EXPECT_EQ(0, fromDegree(kPan, 180, kPanRange));
    EXPECT_EQ(-63, fromDegree(kPan, 30, kPanRange));
    EXPECT_EQ(63, fromDegree(kPan, 330, kPanRange));
    EXPECT_EQ(-63, fromDegree(kPan, 0, kPanRange));
}

TEST(PanExpressionTest, TextToValue)
{
    // A side letter, a sign or a bare number is accepted, in either case and after blanks. "R"
    // without a number means the centre, but other letters after it are an error. "R99" is clamped
    // to 63 and still reports success.
    const struct {
        const char* text;
        int value;
        unsigned result;
    } cases[] = {{"l10", -10, 0}, {"L10", -10, 0}, {"-10", -10, 0}, {"R10", 10, 0},  {"+7", 7, 0},
                 {"10", 10, 0},   {"center", 0, 0}, {"c", 0, 0},    {"0", 0, 0},     {"  R5", 5, 0},
                 {"R", 0, 0},     {"RX", 0, RESULT_CANNOT_CONVERT}, {"X10", 0, RESULT_CANNOT_CONVERT},
                 {"R99", 63, 0},  {"", 0, RESULT_CANNOT_CONVERT},    {"   ", 0, RESULT_CANNOT_CONVERT}};
    for (const auto& c : cases) {
        ValueResult r = parse(kPan, c.text, kPanRange);
        EXPECT_EQ(c.result, r.result) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(c.value, r.value.toInt32()) << c.text;
        }
    }
}

TEST(EqExpressionsTest, SideGain)
{
    const MSDecodeSideGainExpression side;
    PrmAttribute a = attr(-32768, 600, 5, 100);
    // Three stored values have names instead of numbers: the marker, 0 and the maximum of 600.
    // Typed names are matched in either case.
    const struct {
        int value;
        const char* text;
    } texts[] = {{-32768, "MONO"}, {0, "STEREO"}, {600, "EXP.ST"}, {-9000, "-90.0"}, {350, "+3.5"}};
    for (const auto& t : texts) {
        EXPECT_EQ(t.text, text(side, JVariant(t.value), a).text);
    }
    EXPECT_EQ(0, parse(side, "stereo", a).value.toInt32());
    EXPECT_EQ(-32768, parse(side, "Mono", a).value.toInt32());
    EXPECT_EQ(600, parse(side, "exp.st", a).value.toInt32());
    EXPECT_EQ(-1250, parse(side, "-12.5", a).value.toInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(side, "wide", a).result);
    // Between 35 and 270 degrees the curve covers -9000 to 0. At 150 that is 115/235 of 9000, or
    // -4595.7, cut toward zero; the step of 1 keeps this visible.
    EXPECT_EQ(-4595, fromDegree(side, 150, attr(-32768, 600, 1, 100)));  // before any step rounding
    EXPECT_EQ(-32768, fromDegree(side, 34, a));
    EXPECT_EQ(-9000, fromDegree(side, 35, a));
    EXPECT_EQ(30u, degree(side, JVariant(-32768), a));
    EXPECT_EQ(35u, degree(side, JVariant(-9000), a));
    EXPECT_EQ(270u, degree(side, JVariant(0), a));
    EXPECT_EQ(330u, degree(side, JVariant(600), a));
    // Steps jump between "MONO" and -9000, the lowest real level, in both directions.
    EXPECT_EQ(-9000, step(side, -32768, 1, a));
    EXPECT_EQ(-32768, step(side, -9000, -1, a));
}

TEST(EqExpressionsTest, GainInputLevelQFrequencySlope)
{
    const PEQGainExpression gain;
    PrmAttribute g = attr(-1800, 1800, 50, 100);
    EXPECT_EQ(180u, degree(gain, JVariant(0), g));
    EXPECT_EQ(30u, degree(gain, JVariant(-1800), g));
    EXPECT_EQ(330u, degree(gain, JVariant(1800), g));
    EXPECT_EQ(0, fromDegree(gain, 180, g));
    EXPECT_EQ(-1800, fromDegree(gain, 30, g));
    EXPECT_EQ("+15.5", text(gain, JVariant(1550), g).text);
    EXPECT_EQ(6u, text(gain, JVariant(1550), g).length);
    EXPECT_EQ("-3.0", text(gain, JVariant(-300), g).text);
    // With scaling 1 the text has no decimals, though the plus sign stays.
    EXPECT_EQ("+7", text(gain, JVariant(7), attr(0, 10, 1, 1)).text);
    // Decimals are kept: "12.7" is 12.7 dB, stored unsnapped.
    EXPECT_EQ(1270, parse(gain, "12.7", g).value.toInt32());
    EXPECT_EQ(1800, parse(gain, "40", g).value.toInt32());
    EXPECT_EQ(200, step(gain, 150, 1, g, FINENESS_NORMAL));

    // Gains stored in hundredths (the one-knob EQ's results) show tenths,
    // truncated; fine steps and knob drags move on the tenths shown.
    PrmAttribute h = attr(-2000, 2000, 1, 100);
    EXPECT_EQ("+1.9", text(gain, JVariant(198), h).text);
    EXPECT_EQ("-4.1", text(gain, JVariant(-416), h).text);
    // A fine step goes to the next multiple of 10 in its direction. From -416 that is -410 or
    // -420, while 200 is already on a multiple and moves a full 10.
    EXPECT_EQ(200, step(gain, 198, 1, h, FINENESS_FINE));
    EXPECT_EQ(-410, step(gain, -416, 1, h, FINENESS_FINE));
    EXPECT_EQ(-420, step(gain, -416, -1, h, FINENESS_FINE));
    EXPECT_EQ(210, step(gain, 200, 1, h, FINENESS_FINE));
    EXPECT_EQ(200, step(gain, 198, 1, h, FINENESS_NORMAL));
    EXPECT_EQ(2000, step(gain, 1995, 1, h, FINENESS_FINE));
    EXPECT_EQ(0, fromDegree(gain, 180, h) % 10);
    // At 211 degrees the straight line gives 181/300 of 4000 less 2000, or 413.3, so this fails if
    // the result is not brought to a multiple of 10.
    EXPECT_EQ(0, fromDegree(gain, 211, h) % 10);
    EXPECT_EQ(2000, fromDegree(gain, 330, h));
    // A step of 50 (the graphic EQ) is coarser than the tenths: unchanged.
    EXPECT_EQ(200, step(gain, 150, 1, g, FINENESS_FINE));

    const PEQInputLevelExpression input;
    PrmAttribute in = attr(-9600, 2400, 100, 100);
    EXPECT_EQ("+24.0", text(input, JVariant(2400), in).text);
    EXPECT_EQ(RESULT_CANNOT_CONVERT, text(input, JVariant(2500), in).result);
    // The knob is straight at 40 per degree, which puts 0 at 30 + 9600 / 40 = 270.
    EXPECT_EQ(270u, degree(input, JVariant(0), in));
    EXPECT_EQ(30u, degree(input, JVariant(-9600), in));
    EXPECT_EQ(330u, degree(input, JVariant(2400), in));
    EXPECT_EQ(0, fromDegree(input, 270, in));
    EXPECT_EQ(1200, fromDegree(input, 300, in));
    EXPECT_EQ(-400, parse(input, "-3.5", in).value.toInt32());  // half-way: the lower 1 dB entry

    const PEQQExpression q;
    // Texts are padded with blanks to five characters and keep at least one decimal, so the blanks
    // are part of the expected string.
    const struct {
        unsigned value;
        const char* text;
    } qs[] = {{1000, "1.0  "}, {500, "0.5  "}, {2500, "2.5  "}, {125, "0.125"}};
    for (const auto& c : qs) {
        EXPECT_EQ(c.text, text(q, JVariant(c.value), attr(100, 16000, 1, 1000)).text);
    }

    // The window covers all 121 rows. Scaling 10 makes 10000 stand for 1000 Hz, and the texts keep
    // three significant digits, changing to "k" from there on.
    const FrequencyExpression frequency(0, 121);
    const struct {
        unsigned value;
        const char* text;
    } fs[] = {{200, "20.0"}, {1000, "100"}, {10000, "1.00k"}, {200000, "20.0k"}};
    for (const auto& c : fs) {
        EXPECT_EQ(c.text, text(frequency, JVariant(c.value), attr(200, 200000, 1, 10)).text);
    }
    EXPECT_EQ(10000u, parse(frequency, "1k", attr(200, 200000, 1, 10)).value.toUInt32());
    EXPECT_EQ(121u, kFrequencyTableCount);
    EXPECT_EQ(200000u, kFrequencyTable[120]);

    // Slopes are stored as positive numbers and shown with a minus. Typed text may carry the sign
    // or leave it out, but an unknown slope such as 48 is refused rather than moved to a
    // neighbour.
    const SlopeExpression slope(0, 4);
    PrmAttribute s = attr(6, 24);
    EXPECT_EQ("-6", text(slope, JVariant(6u), s).text);
    EXPECT_EQ("-12", text(slope, JVariant(12u), s).text);
    EXPECT_EQ(9, parse(slope, "-9", s).value.toInt32());
    EXPECT_EQ(12, parse(slope, " 12", s).value.toInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(slope, "48", s).result);
    EXPECT_EQ(30u, degree(slope, JVariant(6u), s));
    EXPECT_EQ(18, fromDegree(slope, 210, s));
}

TEST(EqExpressionsTest, Choices)
{
    const PanModeExpression mode;
    const PEQTypeExpression type;
    // Choices are found by index when printed and by name when typed; "shelf" in lower case still
    // gives index 1.
    EXPECT_EQ("LCR", text(mode, JVariant(1u), attr(0, 1), TEXT_SHORT).text);
    EXPECT_EQ("ST/M", text(mode, JVariant(0u), attr(0, 1), TEXT_ABBREVIATION).text);
    EXPECT_EQ(1u, parse(type, "shelf", attr(0, 2)).value.toUInt32());
}

}  // namespace

}  // namespace test_eq_level_expressions
