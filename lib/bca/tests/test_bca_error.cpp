/*
 * Checks the error texts, the error counters and the notice that tells the callback about changed
 * counters. Counting up sets a flag; a report, made directly or by a timer tick, takes the flag
 * and calls the callback once. These calls run in the test's own thread, so results can be checked
 * right after them without waiting. The library's state outlives a test, so the fixture resets it
 * around each one.
 */
#include "bca/bca_error.h"
#include "bca/bca_main.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The callback is a plain function without a context argument, so it finds the running test's list
// through this pointer. It is null between tests.
std::vector<bca_api_param_t>* g_Notices = nullptr;

void recordNotice(bca_result_t result, bca_api_param_t* record)
{
    EXPECT_EQ(0, result);
    g_Notices->push_back(*record);
}

class BcaErrorTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override
    {
        g_Notices = &m_Notices;
        bca_procSetCallBack(recordNotice);
        (void)bca_errorInit();
        (void)bca_errorReport();  // the flag from earlier counts
        // The report above may itself have delivered a notice, so the list is emptied last.
        m_Notices.clear();
    }
    void TearDown() override
    {
        // The callback goes first: a notice after the pointer is cleared would write through null.
        bca_procSetCallBack(nullptr);
        (void)bca_errorSetNeedReport(0);
        g_Notices = nullptr;
    }
    std::vector<bca_api_param_t> m_Notices;
};

// An unknown code returns -32757 but still sets a usable text, so a caller may print it without
// checking. Module statuses count as unknown unless they have their own row: 0xC004, read as
// signed, is -16380 and has none.
TEST_F(BcaErrorTest, TextsAreFoundByCodeAndUnknownCodesAreUndefined)
{
    struct Case {
        int code;
        const char* text;
        bca_result_t result;
    };
    const Case cases[] = {
        {2, "Compare match.", 0},
        {0, "No Error.", 0},
        {-32767, "Unknown Error.", 0},
        {-32757, "Parameter Error.", 0},
        {-32734, "Update handshake Error.", 0},
        {-16251, "DAC Cache incomplete Error.", 0},
        {-16233, "DAC Dante Locked Error.", 0},
        {-16129, "DAC unsuppprt param Error.", 0},
        {static_cast<int16_t>(0xC004), "Undefined error.", -32757},  // module status 4
        {static_cast<int16_t>(0xC093), "Undefined error.", -32757},
        {32767, "Undefined error.", -32757},
    };
    for (const Case& c : cases) {
        const char* text = nullptr;
        EXPECT_EQ(c.result, bca_errorGetErrorString(static_cast<bca_result_t>(c.code), &text)) << c.code;
        ASSERT_NE(nullptr, text);
        EXPECT_STREQ(c.text, text) << c.code;
    }
    EXPECT_EQ(64u, bca_errorTableRows);
    for (unsigned int i = 0; i < bca_errorTableRows; ++i) {
        // Thirty characters and the terminator need 31 bytes; a longer new text fails here.
        EXPECT_LE(std::strlen(bca_errorTable[i].text), 30u) << i;
    }
}

// Valid indexes are 0 to 21. A refused index must not set the flag either, which is why the report
// after it has nothing to deliver.
TEST_F(BcaErrorTest, CountersCountUpWrapAndRefuseIndex22)
{
    EXPECT_EQ(-32757, bca_errorCountUp(22));
    EXPECT_EQ(0, bca_errorReport());
    EXPECT_TRUE(m_Notices.empty()) << "index 22 changes nothing";

    // 65537 is one full round of 65536 plus 1, so the counter ends at 1.
    for (int i = 0; i < 65537; ++i) {
        ASSERT_EQ(0, bca_errorCountUp(21));
    }
    EXPECT_EQ(0, bca_errorCountUp(0));
    uint16_t counters[BCA_ERRCNT_NUM] = {};
    EXPECT_EQ(-32757, bca_errorCountGet(nullptr));
    ASSERT_EQ(0, bca_errorCountGet(counters));
    EXPECT_EQ(1, counters[21]) << "16-bit counters wrap";
    EXPECT_EQ(1, counters[0]);
    EXPECT_EQ(0, counters[10]);

    (void)bca_errorInit();
    ASSERT_EQ(0, bca_errorCountGet(counters));
    for (uint16_t c : counters) {
        EXPECT_EQ(0, c);
    }
}

TEST_F(BcaErrorTest, TwoChangesBetweenTicksGiveOneNotice)
{
    EXPECT_EQ(-32757, bca_errorSetNeedReport(2));
    ASSERT_EQ(0, bca_errorSetNeedReport(1));
    EXPECT_EQ(1, bca_errorGetNeedReport());
    (void)bca_errorCountUp(3);
    (void)bca_errorCountUp(7);
    (void)bca_timer();
    (void)bca_timer();
    ASSERT_EQ(1u, m_Notices.size());
    EXPECT_EQ(595, m_Notices[0].api_id);
    EXPECT_EQ(0, m_Notices[0].request_id);
    EXPECT_EQ(0, m_Notices[0].param.machine.machine_id);
    (void)bca_errorCountUp(3);
    (void)bca_errorSetNeedReport(0);
    (void)bca_timer();
    EXPECT_EQ(1u, m_Notices.size()) << "reporting off";
}

TEST_F(BcaErrorTest, ReportWithoutCallbackSaysModeError)
{
    bca_procSetCallBack(nullptr);
    (void)bca_errorCountUp(1);
    EXPECT_EQ(-32766, bca_errorReport());
    // The failed report used up the flag although nobody was told; only another count would set it
    // again.
    EXPECT_EQ(0, bca_errorReport()) << "the flag was taken";
}

}  // namespace
