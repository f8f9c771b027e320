// The application's meter categories: built from the table, looked up by
// kind and point, and the clip question over a kind's categories.
#include "TavrinCore/TavrinMeterPool.h"

#include <gtest/gtest.h>

using TAVRIN::TavrinMeterPool;

TEST(MeterPool, CategoriesFollowTheTables)
{
    struct Case {
        unsigned int kind;
        unsigned int point;
        unsigned int category;
    } cases[] = {{0, 14, 74}, {5, 7, 28}, {10, 0, 81}, {21, 3, 70}, {21, 25, 70},
                 {25, 0, 81}, {0, 26, 81}, {3, 24, 58}, {11, 0, 49}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.category, TavrinMeterPool::getCategory(c.kind, c.point)) << c.kind << " " << c.point;
    }
    TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    EXPECT_EQ(80u, pool.getCategoryNum());
    for (const TavrinMeterPool::ConstructInfo& row : TavrinMeterPool::m_ConstructInfo) {
        EXPECT_EQ(row.count, pool.getDataNum(row.category)) << row.name;
        EXPECT_EQ(row.holdMs != 0, pool.hasHoldData(row.category)) << row.name;
    }
    EXPECT_TRUE(pool.needToSendHoldData(1));
    EXPECT_FALSE(pool.needToSendHoldData(77));
    EXPECT_FALSE(pool.needToSendHoldData(-1));
}

TEST(MeterPool, AnOverHeldAnywhereInAKindIsAClip)
{
    TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    (void)pool.clearAllData();
    EXPECT_FALSE(pool.isSigmaClipped(0, 3));
    ASSERT_EQ(0u, pool.setData(7, 3, static_cast<unsigned char>(TavrinMeterPool::kOver), true));  // input post fader
    EXPECT_TRUE(pool.isSigmaClipped(0, 3));
    EXPECT_FALSE(pool.isSigmaClipped(0, 4));
    EXPECT_FALSE(pool.isSigmaClipped(1, 3));
    EXPECT_FALSE(pool.isSigmaClipped(11, 3));
    // Gain reduction keeps no hold values, so it never reports a clip.
    ASSERT_EQ(0u, pool.setData(3, 5, static_cast<unsigned char>(TavrinMeterPool::kOver), true));
    EXPECT_FALSE(pool.isSigmaClipped(0, 5));
    (void)pool.clearAllData();
}
