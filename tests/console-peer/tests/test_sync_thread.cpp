// The sync thread's parts that need no console: meter blocks into the
// meter pool by category, format and kind, and the model a discovered
// console must announce.
#include <gtest/gtest.h>

#include "JMDP/jmdp_MeterDataBlockHeader.h"
#include "TMS/ThreadRepository.h"
#include "TavrinClientSyncThread.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace {

// Wraps the samples in a header with index fields of 0 and returns decodeMeterPacket's result
// unchanged, so a case can expect a refusal as well as a success.
unsigned int decode(TAVRIN::TavrinClientSyncThread& sync, JMDP::MeterFormat format, unsigned char category,
                    const unsigned char* data, unsigned int count)
{
    JMDP::MeterDataBlockHeader header;
    EXPECT_EQ(0u, header.makeHeader(format, JMDP::MeterId(category, 0, 0), 0, count));
    return sync.decodeMeterPacket(header, data, count);
}

}  // namespace

TEST(SyncThread, MeterBlocksAreStoredByCategoryFormatAndKind)
{
    // Declared before sync so that it outlives it: locals are destroyed in reverse order.
    TMS::TMSystem threads;
    TAVRIN::TavrinClientSyncThread sync;
    // The pool is one instance for the whole process, so it is emptied before the cases and again
    // after them; values from elsewhere can't pass for this test's, nor the other way round.
    TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
    (void)pool.clearAllData();
    const unsigned char level[1] = {90};
    const unsigned char reduction[4] = {30, 31, 32, 33};
    struct Case {
        const char* what;
        JMDP::MeterFormat format;
        unsigned char category;
        const unsigned char* data;
        unsigned int count;
        // What decodeMeterPacket must return: 0 for a block it takes, 0x80000000 for one it
        // refuses.
        unsigned int result;
    } cases[] = {
        {"level of the last category", JMDP::METERFORMAT_LEVEL, 79, level, 1, 0u},
        {"past the last category", JMDP::METERFORMAT_LEVEL, 80, level, 1, 0x80000000u},
        {"gain reduction of a level category", JMDP::METERFORMAT_GR, 79, level, 1, 0x80000000u},
        {"gain reduction", JMDP::METERFORMAT_GR, 3, reduction, 4, 0u},
        {"level of a gain-reduction category", JMDP::METERFORMAT_LEVEL, 3, reduction, 4, 0x80000000u},
        {"hold of a category without hold data", JMDP::METERFORMAT_LEVEL_HOLD, 3, reduction, 4, 0x80000000u},
        {"another format", JMDP::METERFORMAT_CODE16, 79, level, 1, 0x80000000u},
    };
    // One sync object and one pool serve all cases in turn, and a failing case does not stop those
    // after it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, decode(sync, c.format, c.category, c.data, c.count)) << c.what;
    }
    // The first case's level, read back from channel 0 of category 79 after the refused blocks
    // have gone through too.
    EXPECT_EQ(90, pool.getData(79, 0));
    (void)pool.clearAllData();
}

TEST(SyncThread, AConsoleIsOfTheEditedModelOnlyByItsWholeName)
{
    TAVRIN::TavrinProductInfo& product = TAVRIN::TavrinProductInfo::getInstance();
    // The product type is shared by the process, so it is kept here and put back at the end.
    const TAVRIN::TavrinProductInfo::ProductType before = product.productType();
    ASSERT_EQ(0u, product.setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, false));
    EXPECT_TRUE(TAVRIN::TavrinClientSyncThread::isEditedModel("ZQ8"));
    // Near misses of "ZQ8": a bare prefix, no text, a trailing space, another model and lower
    // case.
    for (const char* other : {"ZQ", "", "ZQ8 ", "ZQ-RACK", "zq8"}) {
        EXPECT_FALSE(TAVRIN::TavrinClientSyncThread::isEditedModel(other)) << other;
    }
    EXPECT_FALSE(TAVRIN::TavrinClientSyncThread::isEditedModel(nullptr));
    ASSERT_EQ(0u, product.setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, false));
    // "ZQ" also begins "ZQ-RACK", so a prefix comparison would wrongly accept it here.
    EXPECT_FALSE(TAVRIN::TavrinClientSyncThread::isEditedModel("ZQ"));
    EXPECT_TRUE(TAVRIN::TavrinClientSyncThread::isEditedModel("ZQ-RACK"));
    (void)product.setProductType(before, false);
}
