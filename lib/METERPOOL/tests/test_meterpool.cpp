/*
 * Checks the conversion of linear levels to one-byte meter values, the pool that stores them with
 * fall and hold, and the averaging meter. One byte scale runs through the tests: 0 stands for -126
 * dB or less, 126 for 0 dB and 127 for over. Pool tests go through PoolFixture and makePool, while
 * hold timing is tested on MeterInfo itself, which takes the tick as an argument. Setters return 0
 * on success and 0x80000000 on refusal, and the tests look at the stored value beside that code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "METERPOOL/MeterConvert.h"
#include "METERPOOL/MeterPool.h"
#include "METERPOOL/RTAMeter.h"
#include "oswrap/oswrap.h"

namespace test_meterpool {

using namespace METERPOOL;

namespace {

// A pool whose writes can be stamped with a chosen tick, to walk the hold
// time without sleeping.
struct PoolFixture : ::testing::Test {
    MeterPool pool;
    // Peak hold is a static switch shared by the MeterInfo objects, so a test that turns it on
    // would otherwise change the hold results of the tests after it.
    void TearDown() override { MeterPool::MeterInfo::setPeakHold(false); }
};

}  // namespace

TEST(MeterConvert, LinearToMeterDataTable)
{
    // Decibels are cut toward zero before 126 is added: 0.5 is -6.02 dB, cut to -6, giving 120,
    // and 0.944 is -0.5 dB, giving 126. A linear value above 1.0 gives 127 whatever the offset, as
    // 2.0 with -20 dB shows.
    struct Case {
        float linear;
        float offset;
        unsigned char expected;
    } cases[] = {
        {1.0f, -0.08f, 126}, {1.5f, 0.0f, 127},  {0.0f, 0.0f, 0},       {-0.3f, 0.0f, 0},
        {0.5f, 0.0f, 120},   {0.944f, 0.0f, 126}, {0.891f, 0.0f, 125},   {5.0e-7f, 0.0f, 0},
        {5.4e-7f, 0.0f, 1},  {0.1f, 0.0f, 106},   {-0.0f, 0.0f, 0},      {2.0f, -20.0f, 127},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, linearToMeterData(c.linear, c.offset)) << c.linear << " offset " << c.offset;
    }
}

TEST(MeterConvert, MeterDataToDBAndOver)
{
    // 127 and 200 read as 0 dB, as 126 does; below that the result is the byte minus 126, so 100
    // gives -26.
    EXPECT_EQ(0, meterDataToDB(127));
    EXPECT_EQ(0, meterDataToDB(200));
    EXPECT_EQ(-126, meterDataToDB(0));
    EXPECT_EQ(-26, meterDataToDB(100));
    EXPECT_EQ(0, meterDataToDB(126));
    EXPECT_TRUE(isMeterDataOver(127));
    EXPECT_FALSE(isMeterDataOver(126));
    EXPECT_FALSE(isMeterDataOver(128));
}

TEST(MeterConvert, Approximations)
{
    // Zero yields a finite floor near -87.34, where the C library gives minus infinity; negative
    // and infinite input yield 0.
    EXPECT_EQ(floatFromBits(0xC2AEAC4Au), mtrp_aprx_ln(0.0f));
    EXPECT_FLOAT_EQ(-87.336502f, mtrp_aprx_ln(0.0f));
    EXPECT_NEAR(0.0f, mtrp_aprx_ln(1.0f), 1e-6f);
    EXPECT_EQ(0.0f, mtrp_aprx_ln(-1.0f));
    EXPECT_EQ(0.0f, mtrp_aprx_ln(INFINITY));
    EXPECT_EQ(1.0f, mtrp_aprx_pow10(0.0f));
    EXPECT_FLOAT_EQ(0.01f, mtrp_aprx_pow10(-2.0f));
    EXPECT_EQ(0.0f, mtrp_aprx_pow(0.0f, 3.0f));
    EXPECT_EQ(1.0f, mtrp_aprx_pow(5.0f, 0.0f));
    EXPECT_EQ(1.0f, mtrp_aprx_exp(0.0f));
    // Against the C library over the range the meters use.
    for (float x = 1e-6f; x < 1.0f; x *= 1.7f) {
        EXPECT_NEAR(std::log10(x), mtrp_aprx_log10(x), 1e-4f) << x;
    }
    for (float x = -5.0f; x < 5.0f; x += 0.37f) {
        // The ratio is compared because the results run from 1e-5 to nearly 1e5, where one
        // absolute tolerance would not suit both ends.
        EXPECT_NEAR(1.0f, mtrp_aprx_pow10(x) / std::pow(10.0f, x), 1e-4f) << x;
    }
    EXPECT_NEAR(8.0f, mtrp_aprx_pow(2.0f, 3.0f), 1e-3f);
    EXPECT_NEAR(std::exp(1.5f), mtrp_aprx_exp(1.5f), 1e-3f);
    // Large arguments stay finite below the float range and never overflow an integer.
    EXPECT_NEAR(1.0f, mtrp_aprx_pow10(12.5f) / std::pow(10.0f, 12.5f), 1e-4f);
    EXPECT_TRUE(std::isinf(mtrp_aprx_pow10(100.0f)));
}

TEST_F(PoolFixture, MakePoolGrowsAndReports)
{
    EXPECT_EQ(0u, pool.makePool(74, "METERCAT_X", METERTYPE_LEVEL, 8, 6, 1000));
    // Making number 74 in an empty pool sizes it to 75; a number skipped on the way, such as 10,
    // has no type and no data table.
    EXPECT_EQ(75u, pool.getCategoryNum());
    EXPECT_EQ(METERTYPE_NONE, pool.type(10));
    EXPECT_EQ(nullptr, pool.meterDataTable(10));
    EXPECT_EQ(nullptr, pool.meterDataTable(75));
    EXPECT_EQ(METERTYPE_LEVEL, pool.type(74));
    EXPECT_TRUE(pool.isLevel(74));
    EXPECT_STREQ("METERCAT_X", pool.meterDataTable(74)->name());
    EXPECT_EQ(8u, pool.getDataNum(74));
    // Refused initialisations leave a record with no meters.
    struct Bad {
        MeterType type;
        unsigned int num, fall;
    } bad[] = {{METERTYPE_NONE, 4, 6}, {static_cast<MeterType>(4), 4, 6}, {METERTYPE_GR, 0, 6},
               {METERTYPE_GR, 4, 0},   {METERTYPE_GR, 4, 128}};
    // The refused cases are a missing or unknown type, no meters, and a fall step of 0 or 128; a
    // step of 127 is accepted in ListsClipAndConvert.
    for (const Bad& b : bad) {
        EXPECT_EQ(0x80000000u, pool.makePool(3, nullptr, b.type, b.num, b.fall, 0));
        EXPECT_EQ(0u, pool.getDataNum(3));
        // The cast selects the byte overload; a plain int would be ambiguous between it and the
        // float one.
        EXPECT_EQ(0x80000000u, pool.setData(3, 0, static_cast<unsigned char>(5), false));
        EXPECT_EQ(0u, pool.getData(3, 0));
    }
    // Re-creating a number replaces the category.
    EXPECT_EQ(0u, pool.makePool(74, "B", METERTYPE_GR, 2, 6, 0));
    EXPECT_TRUE(pool.isGR(74));
    EXPECT_EQ(2u, pool.getDataNum(74));
}

TEST_F(PoolFixture, FallStepAndGainReductionStart)
{
    ASSERT_EQ(0u, pool.makePool(0, "L", METERTYPE_LEVEL, 2, 6, 0));
    ASSERT_EQ(0u, pool.makePool(1, "GR", METERTYPE_GR, 3, 6, 0));
    // A lower write moves the meter down by at most the fall step of 6: 100, then 94, then 88. A
    // higher one such as 97 is taken at once.
    const unsigned char writes[] = {100, 50, 50, 97};
    const unsigned char expected[] = {100, 94, 88, 97};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(0u, pool.setData(0, 0, writes[i], false));
        EXPECT_EQ(expected[i], pool.getData(0, 0)) << i;
    }
    EXPECT_EQ(0x80000000u, pool.setData(0, 2, static_cast<unsigned char>(1), false));
    EXPECT_EQ(0u, pool.getData(0, 2));
    EXPECT_EQ(0x80000000u, pool.setData(9, 0, static_cast<unsigned char>(1), false));

    // Gain reduction starts at 126, which is 0 dB, and falls from there: writing 110 gives 120.
    // Clearing returns it to 126 but a level meter to 0.
    EXPECT_EQ(126u, pool.getData(1, 2));
    pool.setData(1, 2, static_cast<unsigned char>(110), false);
    EXPECT_EQ(120u, pool.getData(1, 2));
    pool.clearAllData();
    EXPECT_EQ(126u, pool.getData(1, 2));
    EXPECT_EQ(0u, pool.getData(0, 0));
}

TEST_F(PoolFixture, HoldFallsAfterHoldTimeUnlessPeakHold)
{
    MeterPool::MeterInfo info;
    ASSERT_EQ(0u, info.initialize("H", METERTYPE_LEVEL, 1, 6, 1000));
    info.setData(0, 120, 5000);
    EXPECT_EQ(120u, info.holdData(0));
    info.setData(0, 60, 5500);  // current falls to 114, hold stands
    EXPECT_EQ(114u, info.data(0));
    EXPECT_EQ(120u, info.holdData(0));
    info.setData(0, 60, 6000);  // exactly 1000 ms: still held
    EXPECT_EQ(120u, info.holdData(0));
    // The current value steps down on each write, 120, 114, 108, 102, so the hold drops to 102 and
    // not to the 60 written.
    info.setData(0, 60, 6001);  // past the hold time: drops to the current value
    EXPECT_EQ(102u, info.data(0));
    EXPECT_EQ(102u, info.holdData(0));

    MeterPool::MeterInfo held;
    ASSERT_EQ(0u, held.initialize("H", METERTYPE_LEVEL, 1, 6, 1000));
    MeterPool::MeterInfo::setPeakHold(true);
    // From 0xFFFFFF00 to tick 0 is 256 ms in unsigned arithmetic. The later writes are 5000 ms
    // apart, well past the hold time of 1000, and peak hold still keeps 120.
    held.setData(0, 120, 0xFFFFFF00u);
    for (unsigned int t = 0; t < 10; ++t) {
        held.setData(0, 0, t * 5000u);  // the tick wraps on the way
    }
    EXPECT_EQ(120u, held.holdData(0));
    // Offered held values only rise.
    EXPECT_EQ(0u, held.setHoldData(0, 110, 1));
    EXPECT_EQ(120u, held.holdData(0));
    EXPECT_EQ(0u, held.setHoldData(0, 125, 1));
    EXPECT_EQ(125u, held.holdData(0));
    EXPECT_EQ(0x80000000u, held.setHoldData(1, 125, 1));

    // Copies duplicate values and held values.
    MeterPool::MeterInfo copy(held);
    EXPECT_EQ(125u, copy.holdData(0));
    EXPECT_EQ(held.data(0), copy.data(0));
    EXPECT_NE(held.data(), copy.data());
}

TEST_F(PoolFixture, NoHoldCategoryIgnoresHoldWrites)
{
    // A hold time of 0 creates the category without held values; a hold write still reports
    // success.
    ASSERT_EQ(0u, pool.makePool(2, "N", METERTYPE_LEVEL, 4, 6, 0));
    EXPECT_FALSE(pool.hasHoldData(2));
    EXPECT_EQ(0u, pool.setData(2, 1, static_cast<unsigned char>(100), true));
    EXPECT_EQ(0u, pool.getHoldData(2, 1));
    EXPECT_EQ(0u, pool.getData(2, 1));  // a hold write never touches the current value
}

TEST_F(PoolFixture, ListsClipAndConvert)
{
    // A fall step of 127 spans the whole byte scale, so lower writes land in one step.
    ASSERT_EQ(0u, pool.makePool(0, "L", METERTYPE_LEVEL, 40, 127, 1000));
    ASSERT_EQ(0u, pool.makePool(1, "M18", METERTYPE_LEVEL_M18dB, 2, 127, 0));
    ASSERT_EQ(0u, pool.makePool(2, "GR", METERTYPE_GR, 2, 127, 0));
    const unsigned char values[] = {1, 2, 3, 4};
    EXPECT_EQ(0u, pool.setDataList(0, 38, values, 4, false));
    EXPECT_EQ(1u, pool.getData(0, 38));
    EXPECT_EQ(2u, pool.getData(0, 39));
    EXPECT_EQ(0u, pool.setDataList(0, 40, values, 4, false));
    // In 32 bits this start plus 4 wraps to 3, so an end check on the sum alone would let it
    // through.
    EXPECT_EQ(0u, pool.setDataList(0, 0xFFFFFFFFu, values, 4, false));
    EXPECT_EQ(0x80000000u, pool.setDataList(0, 0, values, 0, false));
    EXPECT_EQ(0x80000000u, pool.setDataList(0, 0, static_cast<const unsigned char*>(nullptr), 1, false));
    EXPECT_EQ(0x80000000u, pool.setDataList(7, 0, values, 1, false));
    EXPECT_EQ(0u, pool.setDataList(0, 10, values, 2, true));
    EXPECT_EQ(2u, pool.getHoldData(0, 11));

    const float lin[] = {1.0f, 0.5f};
    EXPECT_EQ(0u, pool.setDataList(1, 0, lin, 2, false));
    EXPECT_EQ(108u, pool.getData(1, 0));  // full scale metered 18 dB down
    // 0.5 is -6.02 dB; 18 dB down is -24.02, cut to -24, giving 102.
    EXPECT_EQ(102u, pool.getData(1, 1));
    // -5.95 dB: a level meter shows -5, the -0.08 dB offset of gain reduction makes it -6.
    EXPECT_EQ(0u, pool.setData(2, 0, 0.5041f, false));
    EXPECT_EQ(120u, pool.getData(2, 0));
    EXPECT_EQ(0u, pool.setData(0, 0, 0.5041f, false));
    EXPECT_EQ(121u, pool.getData(0, 0));
    EXPECT_EQ(0u, pool.dump());
}

TEST(RTAMeter, AveragesTheLastFrames)
{
    RTAMeter meter;
    const float one = 1.0f;
    EXPECT_EQ(0x80000000u, meter.setLinearData(&one, 1));
    EXPECT_EQ(0x80000000u, meter.initialize(0, 4));
    ASSERT_EQ(0u, meter.initialize(2, 4));
    EXPECT_EQ(0x80000000u, meter.initialize(2, 4));
    EXPECT_EQ(2u, meter.meterNum());
    EXPECT_EQ(0u, meter.setLinearData(&one, 1));  // not running: ignored
    EXPECT_EQ(0u, meter.getMeterValue(0));
    meter.start();
    // Frames of 126 (0 dB) then four of 0: after five the average covers the last four.
    const float frames[5] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    meter.setLinearData(&frames[0], 1);
    // The divisor is the number of frames held so far, not the ring length: 126 / 1 here, 126 / 2
    // after the second.
    EXPECT_EQ(126u, meter.getMeterValue(0));
    meter.setLinearData(&frames[1], 1);
    EXPECT_EQ(63u, meter.getMeterValue(0));
    meter.setLinearData(&frames[2], 1);
    meter.setLinearData(&frames[3], 1);
    EXPECT_EQ(31u, meter.getMeterValue(0));  // 126 / 4
    meter.setLinearData(&frames[4], 1);
    EXPECT_EQ(0u, meter.getMeterValue(0));
    meter.stop();
    EXPECT_FALSE(meter.isRunning());
    EXPECT_EQ(0u, meter.getMeterValue(0));

    RTAMeter::RTAData a, b;
    EXPECT_EQ(0x80000000u, a.setData(0, 1.0f));
    ASSERT_EQ(0u, a.initialize(3));
    ASSERT_EQ(0u, b.initialize(2));
    a.setData(0, 1.0f);
    b.setData(0, 1.0f);
    b.setData(1, 0.5f);
    a += b;
    EXPECT_EQ(252, a.getData(0));
    EXPECT_EQ(120, a.getData(1));
    EXPECT_EQ(0, a.getData(3));
    RTAMeter::RTAData c(a);
    c -= b;
    EXPECT_EQ(126, c.getData(0));
    EXPECT_EQ(3u, c.dataSize());
}

}  // namespace test_meterpool
