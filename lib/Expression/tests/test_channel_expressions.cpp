/*
 * Checks the channel expressions through their public conversions: value to text, value to knob
 * angle and back, name to colour, and stepping. Each test builds its expressions on the stack and
 * hands them an attribute record with range, step and scaling, since the expected results depend
 * on those. The helpers fill their outputs with odd start values first, so an output that was
 * never written does not pass as a result.
 */
#include <gtest/gtest.h>

#include "Expression/AnalogInputGainExpression.h"
#include "Expression/AutoMixerWeightExpression.h"
#include "Expression/ChannelColorExpression.h"
#include "Expression/ChannelGainExpression.h"
#include "Expression/DimmerLevelExpression.h"
#include "Expression/TableBoundExpressions.h"
#include "ExpressionTestSupport.h"

namespace test_channel_expressions {

using namespace Expression;
using namespace exprtest;

namespace {

// Wraps a C string in a variant with its length, terminator not counted.
JVariant str(const char* s)
{
    JVariant v;
    v.setString(s, static_cast<unsigned>(strlen(s)));
    return v;
}

TEST(ChannelExpressionsTest, Texts)
{
    const AnalogInputGainExpression inputGain;
    const AutoMixerWeightExpression weight;
    const ChannelGainExpression gain;
    const DimmerLevelExpression dimmer;
    const ABSelectExpression ab;
    const BusTypeExpression bus;
    // Each row carries its own attributes. The expected length counts bytes including the
    // terminator, so minus infinity is 1 + 3 + 1 = 5. The expected text doubles as the failure
    // message that identifies the row.
    const struct {
        const IExpression* e;
        int value;
        PrmAttribute a;
        const char* text;
        unsigned length;
    } cases[] = {
        {&inputGain, 1200, attr(-600, 6600, 100, 100), "+12", 4},
        {&inputGain, -600, attr(-600, 6600, 100, 100), "-6", 3},
        {&inputGain, 0, attr(-600, 6600, 100, 100), "0", 2},
        {&inputGain, 12, attr(-600, 6600, 1, 0), "+12", 4},  // scaling 0: the number as stored
        {&weight, -2950, attr(-10000, 1500), "-29.5", 6},
        {&weight, 1500, attr(-10000, 1500), "15.0", 5},
        {&weight, -10000, attr(-10000, 1500), "-100.0", 7},
        {&gain, -1250, attr(-9600, 2400), "-12", 4},
        {&dimmer, -32768, attr(-32768, 1000, 10), "-\xE2\x88\x9E", 5},
        {&dimmer, -1234, attr(-32768, 1000, 10), "-12.3", 6},
        {&ab, 1, attr(0, 1), "B", 2},
        {&bus, 0, attr(0, 1), "VARI", 5},
    };
    for (const auto& c : cases) {
        TextResult t = text(*c.e, JVariant(c.value), c.a);
        EXPECT_EQ(0u, t.result) << c.text;
        EXPECT_EQ(c.text, t.text);
        EXPECT_EQ(c.length, t.length) << c.text;
    }
    unsigned length = 0;
    EXPECT_EQ(RESULT_UNSUPPORTED, gain.toText(nullptr, length, 10, JVariant(0), attr(-9600, 2400), TEXT_LONG));
    // 2000 lies above the maximum of 1000, and the dimmer refuses it instead of clamping.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, text(dimmer, JVariant(2000), attr(-32768, 1000, 10)).result);
}

TEST(ChannelExpressionsTest, ChannelGainKnob)
{
    const ChannelGainExpression gain;
    PrmAttribute a = attr(-9600, 2400, 100);
    // The knob runs from 30 to 330 degrees, so 12000 units over 300 degrees make 40 units a
    // degree: -4800 is 4800 above the minimum and lands at 30 + 120 = 150. Each pair is checked
    // both ways.
    const struct {
        int value;
        unsigned degree;
    } toDegrees[] = {{0, 270}, {-9600, 30}, {2400, 330}, {-4800, 150}, {1200, 300}};
    for (const auto& c : toDegrees) {
        EXPECT_EQ(c.degree, degree(gain, JVariant(c.value), a)) << c.value;
        EXPECT_EQ(c.value, fromDegree(gain, c.degree, a)) << c.degree;
    }
    // Angles outside the knob's travel give the nearest end of the range.
    EXPECT_EQ(-9600, fromDegree(gain, 0, a));
    EXPECT_EQ(2400, fromDegree(gain, 400, a));
}

TEST(ChannelExpressionsTest, InputGainKnobIsLinearOverTheRange)
{
    const AnalogInputGainExpression inputGain;
    PrmAttribute a = attr(-600, 6600, 100, 100);
    EXPECT_EQ(30u, degree(inputGain, JVariant(-600), a));
    EXPECT_EQ(330u, degree(inputGain, JVariant(6600), a));
    // 7200 units over 300 degrees are 24 a degree, so 180 degrees gives -600 + 150 * 24 = 3000.
    EXPECT_EQ(3000, fromDegree(inputGain, 180, a));
    EXPECT_EQ(6600, fromDegree(inputGain, 360, a));
}

TEST(ChannelExpressionsTest, Colours)
{
    const ChannelColorExpression colour;
    const struct {
        // Colours are looked up by exact name: "red" in lower case and the number 5 both give 0,
        // although 5 is the index that parsing finds for red below.
        JVariant value;
        uint32_t rgb;
    } cases[] = {{str("Red"), 0x00FF0000u},  {str("red"), 0},         {str("Orange"), 0x00FF7F00u},
                 {str("Yellow"), 0x00FFFF0Fu}, {str("Purple"), 0x003F00FFu}, {JVariant(5), 0}, {str(""), 0}};
    for (const auto& c : cases) {
        // The start value differs from each expected colour, so a 0 proves that the output was
        // written even for an unknown name.
        ColorFormat out(0x12345678u);
        EXPECT_EQ(0u, colour.toColor(out, c.value));
        EXPECT_EQ(c.rgb, static_cast<uint32_t>(out));
    }
    // The text search of the choice list is case-blind.
    ValueResult r = parse(colour, "red", attr(0, 8));
    EXPECT_EQ(0u, r.result);
    EXPECT_EQ(5u, r.value.toUInt32());
}

TEST(ChannelExpressionsTest, DimmerOffZone)
{
    const DimmerLevelExpression dimmer;
    PrmAttribute a = attr(-32768, 1000, 10, 100);
    // The minimum is the off position and -9600 the lowest real level. One step crosses the gap
    // between them in either direction, and normal steps of 10 begin above it.
    EXPECT_EQ(-9600, step(dimmer, -32768, 1, a));
    EXPECT_EQ(-32768, step(dimmer, -9600, -1, a));
    EXPECT_EQ(-9590, step(dimmer, -9600, 1, a));
    // The off zone has its own piece of the knob: 30 degrees is off, 32 still falls back to off,
    // and the real levels start at 35.
    EXPECT_EQ(-32768, fromDegree(dimmer, 32, a));
    EXPECT_EQ(-9600, fromDegree(dimmer, 35, a));
    EXPECT_EQ(1000, fromDegree(dimmer, 330, a));
    EXPECT_EQ(30u, degree(dimmer, JVariant(-32768), a));
    EXPECT_EQ(35u, degree(dimmer, JVariant(-9600), a));
    EXPECT_EQ(330u, degree(dimmer, JVariant(1000), a));
    ValueResult r = parse(dimmer, "-12.34", a);
    EXPECT_EQ(0u, r.result);
    // With scaling 100 the text means -1234, which the step of 10 rounds to the nearer -1230.
    EXPECT_EQ(-1230, r.value.toInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(dimmer, "loud", a).result);
}

}  // namespace

}  // namespace test_channel_expressions
