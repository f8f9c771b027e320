// One-knob tables and rules at the stated depths, and the one-knob
// compressor on the real Mixing tree.
#include "LinkTestConsole.h"
#include "TavrinMMS/TavrinOneKnobMorphing.h"

namespace {

using namespace TAVRIN;
using namespace TAVRIN::ONE_KNOB;
using linktest::Console;

// One lookup: the table is found by band and parameter, then read at the knob position. An
// expected -99999 means that the lookup must fail and leave the output alone.
struct Morph {
    const TavrinOneKnobMorphing* store;
    int band, parameter;
    unsigned int knob;
    long long expected;  // -99999: no value
};

TEST(OneKnobMorphing, TablesAtTheStatedDepths)
{
    TavrinOneKnobCompMorphing comp;
    TavrinOneKnobEQMorphing vocal, loudness;
    registerVocalTables(vocal);
    registerLoudnessTables(loudness);
    const long long none = -99999;
    // Compressor threshold and gain lie on a straight line and are cut toward zero to a step.
    // Threshold at 33 is -54 * 33 = -1782, cut to -1700; gain at 33 is 12.6 * 33 = 415.8, cut to
    // 410. Ratio is a staircase that holds its value up to the next threshold: 10 to knob 8, 11
    // from 9 to 16, 13 from 17. Knob 101 is past its end and gives no value.
    const Morph rows[] = {
        {&comp, 0, COMP_THRESHOLD, 0, 0},      {&comp, 0, COMP_THRESHOLD, 8, -400},  {&comp, 0, COMP_THRESHOLD, 33, -1700},
        {&comp, 0, COMP_THRESHOLD, 50, -2700}, {&comp, 0, COMP_THRESHOLD, 100, -5400},
        {&comp, 0, COMP_GAIN, 1, 10},          {&comp, 0, COMP_GAIN, 33, 410},       {&comp, 0, COMP_GAIN, 50, 630},
        {&comp, 0, COMP_GAIN, 100, 1260},      {&comp, 0, COMP_RATIO, 0, 10},        {&comp, 0, COMP_RATIO, 8, 10},
        {&comp, 0, COMP_RATIO, 9, 11},         {&comp, 0, COMP_RATIO, 16, 11},       {&comp, 0, COMP_RATIO, 17, 13},
        {&comp, 0, COMP_RATIO, 50, 20},        {&comp, 0, COMP_RATIO, 51, 25},       {&comp, 0, COMP_RATIO, 92, 60},
        {&comp, 0, COMP_RATIO, 100, 60},       {&comp, 0, COMP_RATIO, 101, none},
        {&vocal, BAND_HPF, EQ_FILTER, 0, 0},   {&vocal, BAND_HPF, EQ_FILTER, 1, 1},  {&loudness, BAND_HIGH, EQ_TYPE, 37, 1},
        {&vocal, BAND_LOW, EQ_GAIN, 50, -416}, {&vocal, BAND_MID2, EQ_GAIN, 50, 30}, {&vocal, BAND_HIGH, EQ_GAIN, 77, 200},
        {&vocal, BAND_HIGH, EQ_GAIN, 93, 0},   {&loudness, BAND_LOW, EQ_GAIN, 25, 500},
        {&vocal, BAND_HPF, EQ_FREQUENCY, 2, 816}, {&vocal, BAND_HPF, EQ_FREQUENCY, 50, 1259},
        {&vocal, BAND_HPF, EQ_TYPE, 50, none},  // no table: the parameter keeps its value
    };
    for (const Morph& r : rows) {
        // getTable() returns a reference even for a key without a table, as in the last row. The
        // failure only appears in the result of getValue().
        const Table& table = r.store->getTable(TableKey(r.band, r.parameter));
        // A start value that no row expects, so a failed lookup that still writes to the output is
        // noticed.
        JVariant out(12345);
        const unsigned int result = r.store->getValue(&out, r.parameter, &table, JVariant(r.knob));
        const std::string what = std::to_string(r.band) + "/" + std::to_string(r.parameter) + " at " + std::to_string(r.knob);
        if (r.expected == none) {
            EXPECT_NE(0u, result & 0x80000000u) << what;
            EXPECT_EQ(12345, out.toInt32()) << what;
        } else {
            ASSERT_EQ(0u, result & 0x80000000u) << what;
            EXPECT_EQ(r.expected, out.toInt32()) << what;
        }
    }
    // A second table under a key leaves the first in place.
    const TableElem other[] = {{0, 1}, {100, 1}};
    // Had the second table replaced the first, the entry read below would be 1 and not 1260.
    comp.registTable(TableKey(0, COMP_GAIN), Table{other, 2});
    EXPECT_EQ(1260, comp.getTable(TableKey(0, COMP_GAIN)).elems[1].value);
}

TEST(OneKnobComp, DepthMorphsAndHandEditsSwitchItOff)
{
    Console c;
    const char* const kOn = "InputChannel/Comp/Bank/OneKnob/On";
    const char* const kDepth = "InputChannel/Comp/Bank/OneKnob/Depth";
    auto comp = [&](const char* p, unsigned int ch) { return c.mixGet((std::string("InputChannel/Comp/Bank/Compressor/") + p).c_str(), {ch}); };
    // Attack and knee start away from the values that one-knob imposes, so the 25 and 2 read later
    // can only come from switching it on.
    c.mix("InputChannel/Comp/Bank/Compressor/Attack", {2}, 90);
    c.mix("InputChannel/Comp/Bank/Compressor/Knee", {2}, 5);
    c.mix(kOn, {2}, 1);
    // Switching on puts the depth at 0 and applies the tables there at once, which gives threshold
    // 0, ratio 10 and gain 0 without a depth write.
    EXPECT_EQ(0, c.mixGet(kDepth, {2}));
    EXPECT_EQ(0, comp("Threshold", 2));
    EXPECT_EQ(10, comp("Ratio", 2));
    EXPECT_EQ(0, comp("Gain", 2));
    EXPECT_EQ(25, comp("Attack", 2));
    EXPECT_EQ(296000, comp("Release", 2));
    EXPECT_EQ(2, comp("Knee", 2));  // the row "SOFT-2"
    const struct {
        int depth, threshold, ratio, gain;
    } rows[] = {{50, -2700, 20, 630}, {100, -5400, 60, 1260}, {37, -1900, 17, 460}};
    for (const auto& r : rows) {
        c.mix(kDepth, {2}, r.depth);
        EXPECT_EQ(r.threshold, comp("Threshold", 2)) << r.depth;
        EXPECT_EQ(r.ratio, comp("Ratio", 2)) << r.depth;
        EXPECT_EQ(r.gain, comp("Gain", 2)) << r.depth;
    }
    // Hand edits are treated in two ways while one-knob is on. Attack and knee are put back to
    // their fixed values. A threshold edit is kept, and it switches one-knob off and returns the
    // depth to 0.
    c.mix("InputChannel/Comp/Bank/Compressor/Attack", {2}, 50);
    EXPECT_EQ(25, comp("Attack", 2));
    c.mix("InputChannel/Comp/Bank/Compressor/Knee", {2}, 0);
    EXPECT_EQ(2, comp("Knee", 2));
    c.mix("InputChannel/Comp/Bank/Compressor/Threshold", {2}, -1000);
    EXPECT_EQ(-1000, comp("Threshold", 2));
    EXPECT_EQ(0, c.mixGet(kOn, {2}));
    EXPECT_EQ(0, c.mixGet(kDepth, {2}));
    // With one-knob off a depth write must not morph, or it would overwrite the threshold just set
    // by hand.
    c.mix(kDepth, {2}, 80);
    EXPECT_EQ(-1000, comp("Threshold", 2));

    // Input 33 lies beyond the one-knob channels; a pair morphs both halves.
    c.mix(kOn, {33}, 1);
    EXPECT_EQ(-2000, comp("Threshold", 33));  // the descriptor's default, untouched
    // 128 marks input 6 as the first of a pair with 7. On is written to one half and depth to the
    // other, so the test covers both directions of the link.
    c.mix("InputChannel/Signal/Relation", {6}, 128);
    c.mix(kOn, {6}, 1);
    c.mix(kDepth, {7}, 50);
    EXPECT_EQ(-2700, comp("Threshold", 6));
    EXPECT_EQ(-2700, comp("Threshold", 7));
}

}  // namespace

namespace {

class EQ : public linktest::Console {
public:
    unsigned int eq(const char* tail, std::vector<unsigned int> at, const JVariant& v)
    {
        return set(0, "Mixing", (std::string("InputChannel/PEQ/") + tail).c_str(), at, v);
    }
    int eq(const char* tail, std::vector<unsigned int> at)
    {
        return get(0, "Mixing", (std::string("InputChannel/PEQ/") + tail).c_str(), at);
    }
    // Low band, the two middle bands, high band. setGains() takes the same order and needs four
    // values, as it reads g[0] to g[3] without a size check.
    std::vector<int> gains(unsigned int ch)
    {
        return {eq("Bank/BandL/Gain", {ch}), eq("Bank/Band/Gain", {ch, 0, 0, 0}), eq("Bank/Band/Gain", {ch, 0, 0, 1}),
                eq("Bank/BandH/Gain", {ch})};
    }
    void setGains(unsigned int ch, std::vector<int> g)
    {
        eq("Bank/BandL/Gain", {ch}, JVariant(g[0]));
        eq("Bank/Band/Gain", {ch, 0, 0, 0}, JVariant(g[1]));
        eq("Bank/Band/Gain", {ch, 0, 0, 1}, JVariant(g[2]));
        eq("Bank/BandH/Gain", {ch}, JVariant(g[3]));
    }
};

TEST(OneKnobEQ, IntensityScalesTheGainsAroundTheBackup)
{
    EQ c;
    c.setGains(3, {300, 200, -400, 600});
    // The mode is set to Vocal before switching on to show that switching on resets it to
    // Intensity. A test that wants another mode has to write it after On.
    c.eq("Bank/OneKnob/Mode", {3}, JVariant("Vocal", 6));
    c.eq("Bank/OneKnob/On", {3}, JVariant(1));
    EXPECT_STREQ("Intensity", [&] {
        MMSFUNC::MMSAddress a(c.mixing(), "Mixing", "InputChannel/PEQ/Bank/OneKnob/Mode");
        a.setCh(0, 3);
        // Static because toString() hands out a pointer that is read after the lambda has
        // returned; a local variant would be gone by then.
        static JVariant v;
        (void)a.getValue(v);
        return v.toString();
    }());
    // Depth 50 is the neutral point: a gain is its backup * depth / 50, so switching on changes no
    // gain, and the gains of that moment become the backup.
    EXPECT_EQ(50, c.eq("Bank/OneKnob/Depth", {3}));
    EXPECT_EQ(600, c.eq("OneKnobBackup/BandH/Gain", {3}));
    const struct {
        int depth;
        std::vector<int> gains;
    } rows[] = {{100, {600, 400, -800, 1200}}, {0, {0, 0, 0, 0}}, {25, {150, 100, -200, 300}}, {33, {198, 132, -264, 396}}};
    for (const auto& r : rows) {
        c.eq("Bank/OneKnob/Depth", {3}, JVariant(r.depth));
        EXPECT_EQ(r.gains, c.gains(3)) << r.depth;
    }
    // A backup gain written while on rescales at the current depth.
    c.eq("OneKnobBackup/BandL/Gain", {3}, JVariant(1000));
    // The depth is still 33 from the last row: 1000 * 33 / 50 = 660.
    EXPECT_EQ(660, c.eq("Bank/BandL/Gain", {3}));
    // Switched off at depth 100: the doubled gains stay and become the backup.
    c.eq("Bank/OneKnob/Depth", {3}, JVariant(100));
    c.eq("Bank/OneKnob/On", {3}, JVariant(0));
    // The depth returns to 50 together with the new backup, so both agree with the kept gain: 1200
    // * 50 / 50 = 1200.
    EXPECT_EQ(50, c.eq("Bank/OneKnob/Depth", {3}));
    EXPECT_EQ(1200, c.eq("OneKnobBackup/BandH/Gain", {3}));
    EXPECT_EQ(1200, c.eq("Bank/BandH/Gain", {3}));
}

TEST(OneKnobEQ, VocalAndLoudnessMorphAndValidityPerMode)
{
    EQ c;
    c.eq("Bank/OneKnob/On", {5}, JVariant(1));
    // Written after On, which would otherwise reset the mode. Choosing Vocal moves the depth to 0
    // and applies the tables at that point.
    c.eq("Bank/OneKnob/Mode", {5}, JVariant("Vocal", 6));
    EXPECT_EQ(0, c.eq("Bank/OneKnob/Depth", {5}));
    EXPECT_EQ(3350, c.eq("Bank/BandL/Frequency", {5}));
    c.eq("On", {5}, JVariant(1));
    c.eq("Bank/OneKnob/Depth", {5}, JVariant(50));
    EXPECT_EQ(-416, c.eq("Bank/BandL/Gain", {5}));
    EXPECT_EQ(30, c.eq("Bank/Band/Gain", {5, 0, 0, 1}));
    EXPECT_EQ(38, c.eq("Bank/BandH/Gain", {5}));
    EXPECT_EQ(1259, c.eq("Bank/HPF/Frequency", {5}));
    EXPECT_EQ(1, c.eq("Bank/HPF/On", {5}));  // follows the PEQ switch above knob 0

    // Vocal is for input channels 0 to 31 only: nothing follows on input 35.
    c.eq("Bank/OneKnob/Mode", {35}, JVariant("Vocal", 6));
    c.eq("Bank/OneKnob/On", {35}, JVariant(1));
    // A depth of 0 here would mean that the Vocal start had run, as it did on input 5.
    EXPECT_EQ(50, c.eq("Bank/OneKnob/Depth", {35}));  // the descriptor's default, untouched

    // Loudness on a mix bus.
    c.set(0, "Mixing", "Mix/PEQ/Bank/OneKnob/On", {2}, JVariant(1));
    c.set(0, "Mixing", "Mix/PEQ/Bank/OneKnob/Mode", {2}, JVariant("Loudness", 9));
    EXPECT_EQ(900, c.get(0, "Mixing", "Mix/PEQ/Bank/BandL/Frequency", {2}));
    EXPECT_EQ(1, c.get(0, "Mixing", "Mix/PEQ/Bank/BandH/Type", {2}));
    c.set(0, "Mixing", "Mix/PEQ/Bank/OneKnob/Depth", {2}, JVariant(100));
    // The low band rises by 20 per knob step, so 100 gives 2000, in line with the 500 at knob 25
    // in the table test.
    EXPECT_EQ(2000, c.get(0, "Mixing", "Mix/PEQ/Bank/BandL/Gain", {2}));
    EXPECT_EQ(-2000, c.get(0, "Mixing", "Mix/PEQ/Bank/Band/Gain", {2, 0, 0, 0}));
    EXPECT_EQ(200, c.get(0, "Mixing", "Mix/PEQ/Bank/Band/Gain", {2, 0, 0, 1}));
    EXPECT_EQ(1000, c.get(0, "Mixing", "Mix/PEQ/Bank/BandH/Gain", {2}));
}

}  // namespace
