// The link handlers on a real effect slot: tempo-synchronised times and
// rates, crossovers, linked thresholds and linked output delays, on values
// clamped to their parameter's range.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "FxAPI/fxapi_FxModelAccess.h"
#include "FxAPI/fxapi_FxParamLink.h"
#include "FxTestSupport.h"
#include "dbgc/dbgc_DataLogger.h"
#include "oswrap/oswrap.h"

namespace test_link_handlers {

using namespace FXAPI;

namespace {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tree.ready()); }
    void TearDown() override { access.release(); }

    // FX:0 runs the type with these bank values.
    void start(const char* type, std::vector<std::pair<unsigned, int>> values)
    {
        ASSERT_EQ(0u, tree.set("/FX/FX:0/Param:0/PluginName:0", JVariant(type, 32)));
        access.initialize(&recording);
        ASSERT_EQ(0u, access.changeFxId(false, 0, true, 3));
        for (const auto& v : values) {
            ASSERT_EQ(0u, access.setValue(v.first, JVariant(v.second), 3, false));
        }
        recording.writes.clear();
    }
    int at(unsigned i) { return tree.number("/FX/FX:0/Param:0/Bank:0/Value:" + std::to_string(i)); }
    std::string addr(unsigned i) { return "/FX/FX:0/Param:0/Bank:0/Value:" + std::to_string(i); }
    // The writes so far, as (bank index, value), each at the caller's level.
    std::vector<std::pair<unsigned, int>> writes(unsigned char level = 3)
    {
        std::vector<std::pair<unsigned, int>> out;
        for (const fxtest::Write& w : recording.writes) {
            EXPECT_EQ(level, w.userLevel) << w.address;
            out.emplace_back(std::stoul(w.address.substr(w.address.rfind(':') + 1)), w.value);
        }
        recording.writes.clear();
        return out;
    }
    unsigned set(unsigned n, int value) { return access.setValue(n, JVariant(value), 3, true); }

    typedef std::vector<std::pair<unsigned, int>> W;
    fxtest::FxTree tree;
    fxtest::RecordingCollection recording{tree.models};
    FxModelAccess access;
};

}  // namespace

TEST(CalcPrmValue, NoteLengthsAtATempo)
{
    struct Case {
        int note, tempo;
        unsigned type;
        int out;
    } cases[] = {
        {8, 500, 0, 3750}, {6, 600, 0, 3000}, {9, 600, 0, 6000}, {14, 2000, 0, 160000}, {1, 500, 0, 416},
        {9, 500, 1, 41},   {13, 100, 1, 51},  {2, 2000, 1, 61},  {0, 500, 0, 0},        {0, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.note) + " " + std::to_string(c.tempo));
        int out = -1;
        EXPECT_EQ(0u, calcPrmValue(out, c.note, c.tempo, c.type));
        EXPECT_EQ(c.out, out);
    }
    // Outside the note table, without a tempo, or an unknown kind: refused.
    for (auto bad : std::vector<std::vector<int>>{{15, 500, 0}, {-1, 500, 0}, {INT_MIN, 500, 1}, {9, 0, 0},
                                                  {9, -500, 1}, {9, 500, 2}, {14, INT_MAX, 0}}) {
        int out = -1;
        EXPECT_EQ(0x80000000u, calcPrmValue(out, bad[0], bad[1], static_cast<unsigned>(bad[2])));
        EXPECT_EQ(0, out);
    }
    // Very fast tempos give finite rates.
    int out = -1;
    EXPECT_EQ(0u, calcPrmValue(out, 1, INT_MAX, 1));
    EXPECT_EQ(1, out);
}

TEST_F(LinkTest, ANoteWritesItsDelayFirstThenItself)
{
    start("StereoDelay", {{7, 1}, {10, 500}});
    EXPECT_EQ(0u, set(8, 8));
    EXPECT_EQ((W{{0, 3750}, {8, 8}}), writes());
    EXPECT_EQ(3750, at(0));

    // The tempo moves every note's delay, then itself.
    start("StereoDelay", {{7, 1}, {10, 500}, {8, 6}, {9, 9}});
    EXPECT_EQ(0u, set(10, 600));
    EXPECT_EQ((W{{0, 3000}, {1, 6000}, {10, 600}}), writes());

    // Without the handler only the note is written.
    EXPECT_EQ(0u, access.setValue(8, JVariant(9), 3, false));
    EXPECT_EQ((W{{8, 9}}), writes());

    // Not synchronised: the note and the tempo alone.
    start("StereoDelay", {{7, 0}, {10, 500}, {0, 1234}});
    EXPECT_EQ(0u, set(8, 8));
    EXPECT_EQ(0u, set(10, 700));
    EXPECT_EQ((W{{8, 8}, {10, 700}}), writes());
    EXPECT_EQ(1234, at(0));
}

TEST_F(LinkTest, EveryTempoLinkedTypeDrivesItsTargets)
{
    struct Link {
        const char* type;
        unsigned sync, tempo;
        std::vector<std::pair<unsigned, unsigned>> notes;
        bool frequency;
    } links[] = {
        {"MonoDelay", 5, 7, {{6, 0}}, false},
        {"PingPongDelay", 5, 7, {{6, 0}}, false},
        {"StereoDelay", 7, 10, {{8, 0}, {9, 1}}, false},
        {"DelayLCR", 11, 16, {{12, 0}, {13, 1}, {14, 2}, {15, 3}}, false},
        {"Echo", 10, 15, {{11, 0}, {12, 1}, {13, 2}, {14, 3}}, false},
        {"Delay->Reverb", 10, 12, {{11, 0}}, false},
        {"DualPitch", 13, 16, {{14, 8}, {15, 9}}, false},
        {"Chorus", 7, 9, {{8, 0}}, true},
        {"Flange", 7, 9, {{8, 0}}, true},
        {"Symphonic", 6, 8, {{7, 0}}, true},
        {"Phaser", 8, 10, {{9, 0}}, true},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.type);
        start(link.type, {{link.sync, 1}, {link.tempo, 400}});
        const FxTypeInfo& type = *getFxTypeInfo(link.type);
        W expected;
        for (const auto& note : link.notes) {
            // A dotted eighth at 400 ms a quarter: 300 ms, or 20000/300+1.
            EXPECT_EQ(0u, set(note.first, 8));
            const int value = link.frequency ? 67 : 3000;
            const FxParamInfo& target = type.params[note.second];
            const int clamped = value > target.maximum ? target.maximum : value;
            EXPECT_EQ((W{{note.second, clamped}, {note.first, 8}}), writes());
            expected.emplace_back(note.second, link.frequency ? 34 : 6000);
        }
        EXPECT_EQ(0u, set(link.tempo, 800));
        expected.emplace_back(link.tempo, 800);
        for (auto& e : expected) {
            const FxParamInfo& target = type.params[e.first];
            e.second = e.second > target.maximum ? target.maximum : e.second;
        }
        EXPECT_EQ(expected, writes());
    }
}

TEST_F(LinkTest, ResultsAreClampedByTheirTargetsAndNotesByTheirRange)
{
    // "1+1" at 2000 ms: 160000 tenths, clamped to 27000.
    start("MonoDelay", {{5, 1}, {7, 2000}});
    EXPECT_EQ(0u, set(6, 14));
    EXPECT_EQ(27000, at(0));
    // "----" gives 0, which the delay's range makes 10.
    EXPECT_EQ(0u, set(6, 0));
    EXPECT_EQ(10, at(0));
    writes();
    // A note beyond the table is the last note, below it the first.
    EXPECT_EQ(0u, set(6, 99));
    EXPECT_EQ((W{{0, 27000}, {6, 14}}), writes());
    EXPECT_EQ(0u, set(6, -5));
    EXPECT_EQ((W{{0, 10}, {6, 0}}), writes());
    // A tempo of 0 or below is the slowest tempo the range has.
    EXPECT_EQ(0u, set(6, 9));
    writes();
    EXPECT_EQ(0u, set(7, 0));
    EXPECT_EQ((W{{0, 1000}, {7, 100}}), writes());
    EXPECT_EQ(0u, set(7, INT_MIN));
    EXPECT_EQ((W{{0, 1000}, {7, 100}}), writes());
    EXPECT_EQ(0u, set(7, INT_MAX));
    EXPECT_EQ((W{{0, 20000}, {7, 2000}}), writes());

    // The modulation types' notes start at 2.
    start("Chorus", {{7, 1}, {9, 500}});
    EXPECT_EQ(0u, set(8, 9));
    EXPECT_EQ((W{{0, 41}, {8, 9}}), writes());
    // "16-3" at 500 ms: 20000/83.3+1 = 241, clamped to 199.
    EXPECT_EQ(0u, set(8, 0));
    EXPECT_EQ((W{{0, 199}, {8, 2}}), writes());
}

TEST_F(LinkTest, ARefusingHandlerIsAFailureAndLeavesATrace)
{
    (void)oswrap_init();  // once per process; a second call only reports that
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    ASSERT_EQ(0u, logger.initialize(JLIB::HeapId(0), 8, 8));

    start("StereoDelay", {{7, 1}, {10, 500}, {8, 6}});
    recording.refused.insert(addr(0));
    EXPECT_EQ(0x80000000u, set(8, 8));
    EXPECT_EQ((W{{0, 3750}}), writes());
    EXPECT_EQ(6, at(8));
    ASSERT_EQ(1u, logger.size(DBGC::LOG_CATEGORY_DEVICELOG));
    DBGC::LogRecord record;
    ASSERT_EQ(0u, logger.at(DBGC::LOG_CATEGORY_DEVICELOG, 0, record));
    EXPECT_NE(std::string::npos, record.m_text.find("StereoDelay/NoteL: 8 refused by its link handler"))
        << record.m_text;
    // The tempo goes ahead whatever its notes' targets did.
    EXPECT_EQ(0u, set(10, 600));
    EXPECT_EQ(600, at(10));
    EXPECT_EQ(0u, logger.finalize());
}

TEST_F(LinkTest, CrossoversStayInOrder)
{
    start("MultiBandComp", {{4, 38}, {5, 80}});
    EXPECT_EQ(0u, set(4, 90));
    EXPECT_EQ((W{{5, 90}, {4, 90}}), writes());
    start("MultiBandComp", {{4, 38}, {5, 80}});
    EXPECT_EQ(0u, set(5, 30));
    EXPECT_EQ((W{{4, 30}, {5, 30}}), writes());
    start("MultiBandComp", {{4, 38}, {5, 80}});
    EXPECT_EQ(0u, set(4, 80));
    EXPECT_EQ((W{{4, 80}}), writes());
    // Clamped first: 200 is the top crossover, 104.
    EXPECT_EQ(0u, set(4, 200));
    EXPECT_EQ((W{{5, 104}, {4, 104}}), writes());
    // A pushed crossover that cannot be written holds the other back.
    start("MultiBandComp", {{4, 38}, {5, 80}});
    recording.refused.insert(addr(5));
    EXPECT_EQ(0x80000000u, set(4, 90));
    EXPECT_EQ(38, at(4));
}

TEST_F(LinkTest, LinkedThresholdsKeepTheirDistancesFromTheBackups)
{
    start("MultiBandComp", {{8, -10}, {14, -20}, {20, -30}});
    EXPECT_EQ(0u, set(26, 1));
    EXPECT_EQ((W{{27, -10}, {28, -20}, {29, -30}, {26, 1}}), writes());
    EXPECT_EQ(0u, set(8, -15));
    EXPECT_EQ((W{{14, -25}, {20, -35}, {8, -15}}), writes());
    EXPECT_EQ(0u, set(8, -5));
    EXPECT_EQ((W{{14, -15}, {20, -25}, {8, -5}}), writes());
    EXPECT_EQ(0u, set(14, -40));
    EXPECT_EQ((W{{20, -50}, {8, -30}, {14, -40}}), writes());
    EXPECT_EQ(0u, set(20, -60));  // clamped to -54 first
    EXPECT_EQ((W{{8, -34}, {14, -44}, {20, -54}}), writes());
    // Unlinked: alone; switching the link off copies nothing.
    EXPECT_EQ(0u, set(26, 0));
    EXPECT_EQ((W{{26, 0}}), writes());
    EXPECT_EQ(0u, set(8, -1));
    EXPECT_EQ((W{{8, -1}}), writes());
}

TEST_F(LinkTest, LinkedOutputDelaysKeepTheirDifference)
{
    start("SingleDelay", {{2, 1}, {3, 2000}});
    EXPECT_EQ(0u, set(0, 5000));
    EXPECT_EQ((W{{1, 7000}, {0, 5000}}), writes());
    EXPECT_EQ(0u, set(1, 1500));
    EXPECT_EQ((W{{0, 1000}, {1, 1500}}), writes());
    EXPECT_EQ(0u, set(0, 999990));
    EXPECT_EQ((W{{1, 1000000}, {0, 999990}}), writes());
    // Out of range comes in clamped.
    EXPECT_EQ(0u, set(0, -5));
    EXPECT_EQ((W{{1, 3000}, {0, 1000}}), writes());

    // Switching the link on captures the distance; off writes nothing else.
    start("SingleDelay", {{2, 0}, {0, 3000}, {1, 5000}});
    EXPECT_EQ(0u, set(2, 1));
    EXPECT_EQ((W{{3, 2000}, {2, 1}}), writes());
    EXPECT_EQ(0u, set(2, 0));
    EXPECT_EQ((W{{2, 0}}), writes());
    EXPECT_EQ(0u, set(0, 4000));
    EXPECT_EQ((W{{0, 4000}}), writes());
}

}  // namespace test_link_handlers
