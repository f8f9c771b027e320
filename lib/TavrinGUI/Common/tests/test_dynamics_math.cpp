// The dynamics laws, the key-in sources and the compressor type names.
#include <gtest/gtest.h>

#include <QString>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/DynamicsCurveMath.h"
#include "TavrinGUI/Common/UtilCompType.h"
#include "TavrinGUI/Common/UtilKeyIn.h"
#include "TavrinGUI/Common/tests/CommonTestHelpers.h"

namespace M = TAVRIN::DynamicsMath;
using TAVRIN::TavrinChInfo;
using TAVRIN::UtilKeyIn;

namespace {

// One point on a curve. Levels, threshold and gain are in dB and the ratio in tenths, so 40 means
// 4:1.
struct LawCase {
    const char* knee;
    int threshold, ratio, gain;
    double input, output;
};

TEST(DynamicsMath, CompressorLawPerKneeAndRatio)
{
    // Above the threshold the excess is divided by the ratio: input 0 is 20 over -20, and 20 / 4
    // gives -15. Ratio 255 or more holds the output at the threshold, while 10 and 0 leave it as
    // it is. SOFT-5 bends from -30 to -10 and takes 0.75 * 10 / 4 = 1.875 dB off at the threshold.
    // The lower-case "soft-5" is not recognised and gets knee 2, hence only 0.75 dB. Gain is added
    // last.
    const LawCase cases[] = {
        {"HARD", -20, 40, 0, -40, -40},      {"HARD", -20, 40, 0, 0, -15},         {"HARD", -20, 40, 0, 18, -10.5},
        {"HARD", -20, 255, 0, 10, -20},      {"HARD", -20, 255, 0, -5, -20},       {"HARD", -20, 10, 0, 7, 7},
        {"SOFT-5", -20, 40, 0, -30, -30},    {"SOFT-5", -20, 40, 0, -20, -21.875}, {"SOFT-5", -20, 40, 0, -10, -17.5},
        {"HARD", -20, 0, 0, 5, 5},           {"HARD", -20, 300, 0, 5, -20},        {"soft-5", -20, 40, 0, -20, -20.75},
        {"HARD", -20, 40, 6, -40, -34},
    };
    for (const LawCase& c : cases) {
        EXPECT_DOUBLE_EQ(c.output, M::compressorOutput(c.input, c.threshold, c.ratio, M::kneeFromText(c.knee), c.gain))
            << c.knee << " ratio " << c.ratio << " input " << c.input;
    }
}

TEST(DynamicsMath, ExpanderLaw)
{
    // Below the threshold the distance is multiplied by the ratio: -50 lies 10 under -40, and at
    // 2:1 that becomes 20, so -60. From the threshold up nothing changes, except that the soft
    // knee already takes off 1 dB there.
    const LawCase cases[] = {{"HARD", -40, 20, 0, -50, -60},
                             {"HARD", -40, 20, 0, -40, -40},
                             {"HARD", -40, 20, 0, -20, -20},
                             {"SOFT-2", -40, 20, 0, -40, -41}};
    for (const LawCase& c : cases) {
        EXPECT_DOUBLE_EQ(c.output, M::expanderOutput(c.input, c.threshold, c.ratio, M::kneeFromText(c.knee), c.gain))
            << c.knee << " input " << c.input;
    }
    // The slope is one minus the ratio: 1 - 4.0 = -3.
    EXPECT_DOUBLE_EQ(-3.0, M::expanderCoefR(40));
}

TEST(DynamicsMath, KneeTextsCountCase)
{
    EXPECT_EQ(0, M::kneeFromText("HARD"));
    EXPECT_EQ(2, M::kneeFromText("SOFT-2"));
    EXPECT_EQ(5, M::kneeFromText("SOFT-5"));
    // Unknown text, wrong case and a null pointer all fall back to knee 2, not to the hard knee.
    EXPECT_EQ(2, M::kneeFromText("Hard"));
    EXPECT_EQ(2, M::kneeFromText(nullptr));
    // Knees out of range are held: 9 gives the 10 that belongs to knee 5, and -1 gives the 0 of
    // the hard knee.
    EXPECT_DOUBLE_EQ(10.0, M::compressorCoefK(9));
    EXPECT_DOUBLE_EQ(0.0, M::compressorCoefK(-1));
}

TEST(DynamicsMath, GateAndDuckingIndices)
{
    // Gate -30 closed: the bottom below, the diagonal from the threshold.
    for (int in = -72; in < -30; ++in) {
        EXPECT_EQ(0, M::gateIndex(in, -30, -70)) << in;
    }
    // An index is the output level plus 72, so -30 dB is 42 and +18 dB is 90.
    EXPECT_EQ(42, M::gateIndex(-30, -30, -70));
    EXPECT_EQ(90, M::gateIndex(18, -30, -70));
    // Range -20: 20 dB below the diagonal, held at 0.
    EXPECT_EQ(-40 + 72 - 20, M::gateIndex(-40, -30, -20));
    // -70 - 20 + 72 would be -18, so the index is held at 0.
    EXPECT_EQ(0, M::gateIndex(-70, -30, -20));
    // There is no upper limit: +30 dB gives 102, and the caller has to keep the input within its
    // table.
    EXPECT_EQ(102, M::gateIndex(30, -30, -20));
    // Ducking -30, range -20: one dB above the diagonal, 19 below it from the threshold.
    EXPECT_EQ(-40 + 73, M::duckingIndex(-40, -30, -20));
    EXPECT_EQ(-30 + 72 - 19, M::duckingIndex(-30, -30, -20));
    EXPECT_EQ(1, M::duckingIndex(-72, -30, -70));
    // With the threshold at -80 the input is already ducked, and -72 + 72 - 69 is held at 0. The
    // line above stays under its threshold and keeps the one dB offset.
    EXPECT_EQ(0, M::duckingIndex(-72, -80, -70));
    EXPECT_EQ(103, M::duckingIndex(30, 40, 0));
}

TEST(DynamicsMath, GateMeterIndexSitsOnTheCurve)
{
    // At the threshold on the lower branch, one dB above on the diagonal.
    EXPECT_EQ(-30 - 20 + 72, M::gateMeterIndex(-30, -30, -20));
    // The meter still counts the threshold itself as closed, where gateIndex() already counts it
    // as open: at -30 they give 22 and 42.
    EXPECT_EQ(-29 + 72, M::gateMeterIndex(-29, -30, -20));
    // Never below -60 dB, whatever the level.
    EXPECT_EQ(12, M::gateMeterIndex(-30, -30, -70));
    // The first level passes unchanged at -60 and the second would fall to -130. Both end at -60 +
    // 72 = 12.
    EXPECT_EQ(M::gateMeterIndex(-60, -80, -20), M::gateMeterIndex(-110, -80, -20));
}

TEST(DynamicsMath, WholeDecibelsRefuseScalingZero)
{
    int db = 99;
    EXPECT_TRUE(M::toWholeDB(-2050, 100, db));
    EXPECT_EQ(-20, db);
    EXPECT_TRUE(M::toWholeDB(-2099, 100, db));
    // The division cuts towards zero, so -20.99 dB becomes -20 and not -21.
    EXPECT_EQ(-20, db);
    EXPECT_TRUE(M::toWholeDB(2050, 100, db));
    EXPECT_EQ(20, db);
    db = 99;
    EXPECT_FALSE(M::toWholeDB(-2050, 0, db));
    // On a refusal the output keeps its old value, so callers must look at the result before they
    // use it.
    EXPECT_EQ(99, db);
}

TEST(DynamicsMath, ThresholdScaleIndexHeldWithinTheTable)
{
    // The index is the level plus 126: 0 dB gives 126 and -40 dB gives 86. +18 dB would give 144
    // and is held at 126.
    EXPECT_EQ(126, M::thresholdScaleIndex(0, 100));
    EXPECT_EQ(86, M::thresholdScaleIndex(-4000, 100));
    EXPECT_EQ(126, M::thresholdScaleIndex(1800, 100));
    EXPECT_EQ(0, M::thresholdScaleIndex(-20000, 100));  // below -126 dB
    EXPECT_EQ(0, M::thresholdScaleIndex(-32768, 1));
    // -1 is no table index but the sign of a zero scaling; callers must check for it.
    EXPECT_EQ(-1, M::thresholdScaleIndex(-4000, 0));
}

TEST(UtilKeyIn, KindsAndListLengths)
{
    UtilKeyIn k;
    // Category 3 splits between ids 15 and 16, each half having its own kind. The monitor has a
    // kind of its own but no sources, so a known kind does not mean a list to show.
    const struct {
        int category, id;
        TAVRIN::E_DYNA_CH_TYPE kind;
        unsigned int count;
    } cases[] = {{3, 0, TAVRIN::E_DYNA_CH_INPUT_1_16, 18},   {3, 15, TAVRIN::E_DYNA_CH_INPUT_1_16, 18},
                 {3, 16, TAVRIN::E_DYNA_CH_INPUT_17_32, 18}, {3, 31, TAVRIN::E_DYNA_CH_INPUT_17_32, 18},
                 {5, 1, TAVRIN::E_DYNA_CH_STIN, 41},         {8, 0, TAVRIN::E_DYNA_CH_GROUP, 18},
                 {9, 2, TAVRIN::E_DYNA_CH_AUX, 10},          {10, 4, TAVRIN::E_DYNA_CH_STAUX, 14},
                 {12, 0, TAVRIN::E_DYNA_CH_SUB_STEREO, 13},  {13, 1, TAVRIN::E_DYNA_CH_SUB_STEREO, 13},
                 {11, 0, TAVRIN::E_DYNA_CH_MONITOR, 0},      {6, 0, TAVRIN::E_DYNA_CH_NONE, 0},
                 {7, 0, TAVRIN::E_DYNA_CH_NONE, 0},          {14, 0, TAVRIN::E_DYNA_CH_NONE, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, k.GetDynaChType(ch(c.category, c.id))) << c.category << ":" << c.id;
        EXPECT_EQ(c.count, k.GetKeyInSourceNum(ch(c.category, c.id))) << c.category << ":" << c.id;
    }
    EXPECT_EQ(TAVRIN::E_DYNA_CH_NONE, k.GetDynaChType(TavrinChInfo()));
}

TEST(UtilKeyIn, ValuesIndicesAndTexts)
{
    UtilKeyIn k;
    // The low half of a value counts from 0, so 0x01050013 is CH20. Two SELF entries come first
    // and each input channel lists only its own half of sixteen: for channel 20 that gives 19 - 16
    // + 2 = 5, while for channel 2 the same value is -1. For SELF the low half is ignored.
    const struct {
        int category, id;
        unsigned int value;
        int index;
        const char* text;
    } cases[] = {{3, 20, 0x01050013, 5, "CH20 POST EQ"}, {3, 2, 0x01050013, -1, ""},
                 {3, 2, 0x01050008, 10, "CH9  POST EQ"}, {9, 0, 0x04050005, 7, "AUX6 POST EQ"},
                 {9, 0, 0x04050009, 11, ""},             {12, 0, 0x04050008, 10, "STEREO L"},
                 {13, 0, 0x0405000A, 12, "SUB"},         {3, 0, 0x01040003, -1, ""},
                 {9, 0, 0x01040003, -1, ""},             {3, 0, 0x00050100, 1, "SELF POST EQ"},
                 {8, 0, 0x00040000, 0, "SELF PRE EQ"},   {10, 0, 0x04050002, 4, "AUX11 POST EQ"},
                 {8, 0, 0x04050003, 5, "GROUP2R POST EQ"}, {3, 32, 0x00050000, -1, ""},
                 {4, 0, 0x00050000, -1, ""},             {11, 0, 0x00050000, 1, ""}};
    for (const auto& c : cases) {
        // The index is not limited to the list: 0x04050009 on an AUX gives 11 although its list
        // has 10 entries. Only the empty text shows that there is no such entry.
        EXPECT_EQ(c.index, k.GetKeyInSourceToIndex(ch(c.category, c.id), c.value)) << std::hex << c.value;
        EXPECT_EQ(QString::fromLatin1(c.text), k.GetKeyInSourceToStr(ch(c.category, c.id), c.value))
            << std::hex << c.value;
    }
}

TEST(UtilKeyIn, IndexToValueFallsBackToSelfPostEQ)
{
    UtilKeyIn k;
    // 13 is the last of 14 entries, and 13 - 2 for the SELF entries gives 0x0B. From 14 on, the
    // fallback applies.
    EXPECT_EQ(0x0405000Bu, k.GetIndexToKeyInSource(ch(10, 0), 13));
    EXPECT_EQ(0x00050000u, k.GetIndexToKeyInSource(ch(10, 0), 14));
    EXPECT_EQ(0x00050000u, k.GetIndexToKeyInSource(ch(10, 0), -1));
    EXPECT_EQ(0x00040000u, k.GetIndexToKeyInSource(ch(3, 17), 0));
    EXPECT_EQ(0x01050013u, k.GetIndexToKeyInSource(ch(3, 17), 5));
    EXPECT_EQ(0x00050000u, k.GetIndexToKeyInSource(ch(11, 0), 0));
    EXPECT_EQ(0x00050000u, k.GetIndexToKeyInSource(ch(3, 32), 3));
    // A channel without a list gets a null pointer, so callers must check before reading the text.
    EXPECT_EQ(nullptr, k.GetKeyInSourceStr(ch(11, 0)));
    EXPECT_STREQ("SELF PRE EQ", k.GetKeyInSourceStr(ch(9, 0)));
    // Every list entry of every kind round-trips through its value.
    for (const auto& c : {ch(3, 0), ch(3, 20), ch(5, 0), ch(8, 0), ch(9, 0), ch(10, 0), ch(13, 0)}) {
        for (int i = 0; i < static_cast<int>(k.GetKeyInSourceNum(c)); ++i) {
            EXPECT_EQ(i, k.GetKeyInSourceToIndex(c, k.GetIndexToKeyInSource(c, i))) << c.getCategory() << " " << i;
        }
    }
}

TEST(UtilKeyIn, StereoInputListNamesItsInputsAndAux8)
{
    UtilKeyIn k;
    // This list has no SELF entries: index 0 is CH1, the 40 inputs follow in order and AUX8 is the
    // last of the 41.
    EXPECT_EQ(QStringLiteral("CH1"), k.GetKeyInSourceToStr(ch(5, 0), k.GetIndexToKeyInSource(ch(5, 0), 0)));
    EXPECT_EQ(QStringLiteral("CH40"), k.GetKeyInSourceToStr(ch(5, 0), 0x01050027));
    EXPECT_EQ(QStringLiteral("AUX8"), k.GetKeyInSourceToStr(ch(5, 2), 0x04050007));
}

TEST(UtilKeyIn, Addresses)
{
    UtilKeyIn k;
    // Gate and compressor addresses go through Bank:0, the ducker's does not.
    EXPECT_EQ(QStringLiteral("/Mixing/InputChannel:12/Gate:0/Bank:0/KeyIn_ZQ:0/Source:0"),
              k.GetKeyInSourceAddress(TAVRIN::E_DYNA_GATE, ch(3, 12)));
    EXPECT_EQ(QStringLiteral("/Mixing/StMix:3/Comp:0/Bank:0/KeyIn_ZQ:0/Source:0"),
              k.GetKeyInSourceAddress(TAVRIN::E_DYNA_COMP, ch(10, 3)));
    EXPECT_EQ(QStringLiteral("/Mixing/StInChannel:2/Ducker:0/KeyIn_ZQ:0/Source:0"),
              k.GetKeyInSourceAddress(TAVRIN::E_DYNA_DUCKER, ch(5, 2)));
    // An empty address means that this kind of channel has no key-in source for the processor
    // asked for.
    EXPECT_TRUE(k.GetKeyInSourceAddress(TAVRIN::E_DYNA_GATE, ch(8, 0)).isEmpty());
    EXPECT_TRUE(k.GetKeyInSourceAddress(TAVRIN::E_DYNA_DUCKER, ch(3, 0)).isEmpty());
    EXPECT_TRUE(k.GetKeyInSourceAddress(TAVRIN::E_DYNA_COMP, ch(12, 0)).isEmpty());
}

TEST(UtilCompType, NamesMatchExactly)
{
    TAVRIN::UtilCompType t;
    EXPECT_EQ(TAVRIN::E_COMP_TYPE_EXPANDER, t.compTypeStrToType(QStringLiteral("EXPANDER")));
    // Any text that does not match, even by case alone, becomes COMP, so the result cannot tell an
    // unknown name from a real compressor.
    EXPECT_EQ(TAVRIN::E_COMP_TYPE_COMP, t.compTypeStrToType(QStringLiteral("Expander")));
    EXPECT_EQ(TAVRIN::E_COMP_TYPE_COMP, t.compTypeStrToType(QString()));
    EXPECT_EQ(QStringLiteral("DE-ESSER"), t.compTypeToStr(TAVRIN::E_COMP_TYPE_DE_ESSER));
    // The way back has no such fallback: a number that is no type gives an empty text.
    EXPECT_TRUE(t.compTypeToStr(static_cast<TAVRIN::E_COMP_TYPE>(3)).isEmpty());
    EXPECT_TRUE(t.compTypeToStr(static_cast<TAVRIN::E_COMP_TYPE>(-1)).isEmpty());
}

}  // namespace
