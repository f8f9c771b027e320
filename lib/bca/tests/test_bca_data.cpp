#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_frame.h"
#include "bca/bca_main.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<std::pair<bca_result_t, bca_api_param_t>>* g_Calls = nullptr;

void record(bca_result_t result, bca_api_param_t* r) { g_Calls->push_back({result, *r}); }

class BcaDataTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override
    {
        (void)bca_dataInit();
        (void)bca_errorInit();
        g_Calls = &m_Calls;
        bca_procSetCallBack(record);
    }
    void TearDown() override
    {
        bca_procSetCallBack(nullptr);
        g_Calls = nullptr;
        (void)bca_dataInit();
    }
    static bca_api_param_t request(uint16_t apiId, uint16_t machine = 0)
    {
        bca_api_param_t r;
        std::memset(&r, 0, sizeof(r));
        r.api_id = apiId;
        r.param.machine.machine_id = machine;
        return r;
    }
    static uint16_t save(bca_api_param_t r)
    {
        uint16_t slot = 0xFFFF;
        EXPECT_EQ(0, bca_dataCommSave(&r, 0, &slot));
        return slot;
    }
    // An answered request whose completion comes by notification.
    static uint16_t answered(const bca_api_param_t& r, bool targetInfo = false)
    {
        const uint16_t slot = save(r);
        EXPECT_EQ(0, bca_dataSentSet(slot));
        if (targetInfo) {
            EXPECT_EQ(0, bca_dataNeedTargInfoSet(slot));
        }
        return slot;
    }
    static bca_uart_data_t notice(uint8_t command, uint8_t status = 0)
    {
        bca_uart_data_t f{};
        EXPECT_EQ(0, bca_parseBuildUARTData(&f, 3, command, 0, status, 0, nullptr, 0));
        return f;
    }
    std::vector<std::pair<bca_result_t, bca_api_param_t>> m_Calls;
};

TEST_F(BcaDataTest, IdsWrapFrom65534To1AndSkipHeldIds)
{
    uint16_t id = 0;
    for (int i = 0; i < 70000 && id != 65534; ++i) {
        id = bca_dataGetNextReqID();
    }
    ASSERT_EQ(65534, id);
    EXPECT_EQ(1, bca_dataGetNextReqID());
    bca_api_param_t r = request(269);
    uint16_t slot = 0;
    ASSERT_EQ(0, bca_dataCommSave(&r, 0, &slot));
    EXPECT_EQ(2, r.request_id) << "the caller's record gets the id";
    for (id = 0; id != 65534;) {
        id = bca_dataGetNextReqID();
    }
    EXPECT_EQ(1, bca_dataGetNextReqID());
    EXPECT_EQ(3, bca_dataGetNextReqID()) << "2 is still pending";
}

TEST_F(BcaDataTest, TimeOutsPerRequestAndTheThirtyThirdRequest)
{
    struct Case {
        uint16_t api;
        uint16_t machine;
        uint16_t timeout;
        uint16_t retries;
    };
    const Case cases[] = {{25, 0, 100, 0}, {17, 0, 600, 0}, {17, 0x1001, 20, 1}, {269, 0, 20, 1}};
    for (const Case& c : cases) {
        const uint16_t slot = save(request(c.api, c.machine));
        uint16_t timeout = 0;
        uint16_t retries = 0;
        ASSERT_EQ(0, bca_dataTimeoutGet(slot, &timeout, &retries));
        EXPECT_EQ(c.timeout, timeout) << c.api;
        EXPECT_EQ(c.retries, retries) << c.api;
    }
    for (int i = 4; i < 32; ++i) {
        (void)save(request(269));
    }
    bca_api_param_t extra = request(269);
    uint16_t slot = 0;
    EXPECT_EQ(-32752, bca_dataCommSave(&extra, 0, &slot));
}

TEST_F(BcaDataTest, APromisedNotificationGetsFortyTicksOnItsResend)
{
    const uint16_t slot = save(request(11));
    ASSERT_EQ(0, bca_dataReqNotifySet(slot));
    uint8_t notify = 9;
    uint8_t step = 9;
    ASSERT_EQ(0, bca_dataReqNotifyGet(slot, &notify, &step));
    EXPECT_EQ(0, notify) << "a retry is left";
    for (int tick = 1; tick <= 19; ++tick) {
        uint16_t from = 0;
        ASSERT_EQ(-32741, bca_dataEventTimer(&from)) << tick;
        EXPECT_EQ(32, from);
    }
    uint16_t from = 0;
    ASSERT_EQ(0, bca_dataEventTimer(&from));
    EXPECT_EQ(slot, from);
    uint16_t timeout = 0;
    uint16_t retries = 9;
    ASSERT_EQ(0, bca_dataTimeoutGet(slot, &timeout, &retries));
    EXPECT_EQ(40, timeout);
    EXPECT_EQ(0, retries);
    ASSERT_EQ(0, bca_dataReqNotifyGet(slot, &notify, &step));
    EXPECT_EQ(1, notify) << "the resend asks with the get";
    for (int tick = 1; tick <= 39; ++tick) {
        from = 0;
        ASSERT_EQ(-32741, bca_dataEventTimer(&from));
    }
    from = 0;
    EXPECT_EQ(-32763, bca_dataEventTimer(&from));
    EXPECT_EQ(slot, from);
    uint16_t counters[BCA_ERRCNT_NUM] = {};
    (void)bca_errorCountGet(counters);
    EXPECT_EQ(1, counters[BCA_ERRCNT_REQ_RESENT]);
    EXPECT_EQ(1, counters[BCA_ERRCNT_REQ_GIVEN_UP]);
}

TEST_F(BcaDataTest, KeepaliveSlotAndStaleSlots)
{
    bca_api_param_t* keepalive = nullptr;
    ASSERT_EQ(0, bca_dataCommSearch(32, &keepalive));
    EXPECT_EQ(10, keepalive->api_id);
    EXPECT_EQ(0, keepalive->param.machine.machine_id);
    EXPECT_EQ(0, bca_dataCommRemove(32));
    ASSERT_EQ(0, bca_dataCommSearch(32, &keepalive));
    EXPECT_EQ(-32741, bca_dataCommSearch(5, &keepalive));
    EXPECT_EQ(-32741, bca_dataCommRemove(5));
    EXPECT_EQ(-32757, bca_dataCommSearch(33, &keepalive));
    EXPECT_EQ(-32757, bca_dataSentSet(32));
    EXPECT_EQ(-32741, bca_dataSentSet(3));
    uint16_t counters[BCA_ERRCNT_NUM] = {};
    (void)bca_errorCountGet(counters);
    EXPECT_EQ(2, counters[BCA_ERRCNT_NO_REQUEST]);
}

TEST_F(BcaDataTest, QueuesAndReplies)
{
    for (uint8_t i = 0; i < 8; ++i) {
        ASSERT_EQ(0, bca_dataRingBufSet(1, i));
    }
    EXPECT_EQ(-32752, bca_dataRingBufSet(1, 0)) << "the 9th reply";
    EXPECT_EQ(-32757, bca_dataRingBufSet(1, 8));
    EXPECT_EQ(-32757, bca_dataRingBufSet(2, 0));
    uint8_t entry = 0xFF;
    ASSERT_EQ(0, bca_dataRingBufGet(1, &entry));
    EXPECT_EQ(0, entry);

    bca_uart_data_t reply = notice(0x11);
    uint16_t slot = 0;
    for (uint16_t i = 0; i < 8; ++i) {
        ASSERT_EQ(0, bca_dataReplySet(&reply, &slot));
        EXPECT_EQ(i, slot);
    }
    EXPECT_EQ(-32752, bca_dataReplySet(&reply, &slot));
    bca_uart_data_t out{};
    ASSERT_EQ(0, bca_dataReplyGet(3, &out));
    EXPECT_EQ(reply.length, out.length);
    EXPECT_EQ(-32741, bca_dataReplyGet(3, &out));

    // A full request queue hands the request back and drops it.
    for (uint8_t i = 0; i < 32; ++i) {
        ASSERT_EQ(0, bca_dataRingBufSet(0, 32));
    }
    const uint16_t req = save(request(269));
    EXPECT_EQ(-32752, bca_dataRingBufSet(0, static_cast<uint8_t>(req)));
    ASSERT_EQ(1u, m_Calls.size());
    EXPECT_EQ(-32752, m_Calls[0].first);
    EXPECT_EQ(269, m_Calls[0].second.api_id);
    bca_api_param_t* gone = nullptr;
    EXPECT_EQ(-32741, bca_dataCommSearch(req, &gone));
}

TEST_F(BcaDataTest, NotificationsCompleteTheRequestTheyMatch)
{
    // An empty channel label for channel 5 reads back as "05".
    bca_api_param_t label = request(18, 0x1001);
    label.param.dev_ch_label.channel = 5;
    const uint16_t labelSlot = answered(label);
    bca_api_param_t told = request(0x21A, 0x1001);
    told.param.dev_ch_label.channel = 5;
    std::memcpy(told.param.dev_ch_label.label, "05", 2);
    bca_uart_data_t f = notice(0x22);
    uint16_t slot = 0;
    bca_result_t result = 1;
    ASSERT_EQ(0, bca_dataSearchCommFromNotify(&f, &told, &slot, &result));
    EXPECT_EQ(labelSlot, slot);
    EXPECT_EQ(0, result);
    EXPECT_NE(0, told.request_id);
    std::memcpy(told.param.dev_ch_label.label, "5", 2);
    EXPECT_EQ(-32762, bca_dataJudgeNotifyMatch(labelSlot, &told, 0));

    // 0x97 turns a match into the locked code.
    bca_api_param_t latency = request(11);
    latency.param.latency.value = 3;
    const uint16_t latencySlot = answered(latency);
    bca_api_param_t lat = request(0x20E);
    lat.param.latency.value = 3;
    bca_uart_data_t locked = notice(0x10, 0x97);
    ASSERT_EQ(0, bca_dataSearchCommFromNotify(&locked, &lat, &slot, &result));
    EXPECT_EQ(latencySlot, slot);
    EXPECT_EQ(-16233, result);
    lat.param.latency.value = 4;
    EXPECT_EQ(-32762, bca_dataJudgeNotifyMatch(latencySlot, &lat, 0));
    lat.param.machine.machine_id = 0x1002;
    EXPECT_EQ(-32741, bca_dataJudgeNotifyMatch(latencySlot, &lat, 0)) << "another machine";

    // Sample rate: the second value, or the first when none.
    bca_api_param_t fs = request(12);
    fs.param.fs.fs = 0x45;
    const uint16_t fsSlot = answered(fs);
    bca_api_param_t rate = request(0x20F);
    rate.param.fs.fs = 0x45;
    rate.param.fs.second = 0xFF;
    EXPECT_EQ(0, bca_dataJudgeNotifyMatch(fsSlot, &rate, 0));
    rate.param.fs.second = 0x44;
    EXPECT_EQ(-32762, bca_dataJudgeNotifyMatch(fsSlot, &rate, 0));

    // A get waiting for target information is found before a set.
    const uint16_t getSlot = answered(request(276), true);
    bca_api_param_t clock = request(0x216);
    bca_uart_data_t clockNotice = notice(0x19);
    ASSERT_EQ(0, bca_dataSearchCommFromNotify(&clockNotice, &clock, &slot, &result));
    EXPECT_EQ(getSlot, slot);
    bca_uart_data_t nobody = notice(0x99);
    EXPECT_EQ(-32741, bca_dataSearchCommFromNotify(&nobody, &clock, &slot, &result));
    EXPECT_EQ(0xFF, slot);
}

TEST_F(BcaDataTest, PatchNotificationsMatchBySourceAndFlag)
{
    bca_api_param_t set = request(24, 0x1001);
    set.param.set_patch.rx_channel = 3;
    set.param.set_patch.flag = 1;
    set.param.set_patch.tx_machine_id = 0x1002;
    set.param.set_patch.tx_channel = 7;
    const uint16_t setSlot = answered(set);
    bca_api_param_t patched = request(0x228, 0x1001);
    patched.param.set_patch.rx_channel = 3;
    patched.param.set_patch.flag = 1;
    patched.param.set_patch.tx_machine_id = 0x1002;
    patched.param.set_patch.tx_channel = 7;
    EXPECT_EQ(0, bca_dataJudgeNotifyMatch(setSlot, &patched, 0));
    patched.param.set_patch.tx_channel = 8;
    EXPECT_EQ(-32762, bca_dataJudgeNotifyMatch(setSlot, &patched, 0)) << "another source";
    patched.param.set_patch.tx_channel = 7;
    patched.param.set_patch.tx_machine_id = 0x1003;
    EXPECT_EQ(-32762, bca_dataJudgeNotifyMatch(setSlot, &patched, 0));
    patched.param.set_patch.rx_channel = 4;
    EXPECT_EQ(-32741, bca_dataJudgeNotifyMatch(setSlot, &patched, 0)) << "another channel";
    (void)bca_dataCommRemove(setSlot);

    bca_api_param_t release = request(26, 0x1001);
    release.param.rel_patch.rx_channel = 3;
    const uint16_t releaseSlot = answered(release);
    bca_api_param_t still = request(0x228, 0x1001);
    still.param.set_patch.rx_channel = 3;
    still.param.set_patch.flag = 1;
    still.param.set_patch.tx_machine_id = 0x1002;
    EXPECT_EQ(-32762, bca_dataJudgeNotifyMatch(releaseSlot, &still, 0)) << "still patched";
    still.param.set_patch.flag = 0;
    EXPECT_EQ(0, bca_dataJudgeNotifyMatch(releaseSlot, &still, 0));
}

TEST_F(BcaDataTest, MacAddressesOfBothStepsReachTheFinalAnswer)
{
    const uint16_t slot = save(request(293));
    bca_api_param_t first = request(0x236);
    std::memcpy(first.param.macaddr.mac[0], "\x01\x02\x03\x04\x05\x06", 6);
    EXPECT_EQ(1, bca_dataJudgeStepAndManageReply(slot, &first));
    bca_api_param_t second = request(0x236);
    std::memcpy(second.param.macaddr.mac[1], "\x11\x12\x13\x14\x15\x16", 6);
    EXPECT_EQ(0, bca_dataJudgeStepAndManageReply(slot, &second));
    EXPECT_EQ(0x06, second.param.macaddr.mac[0][5]);
    EXPECT_EQ(0x16, second.param.macaddr.mac[1][5]);
}

TEST_F(BcaDataTest, DeviceTableMergesWhatTheListReported)
{
    bca_dev_list_entry_t e{};
    for (uint16_t i = 0; i < 4; ++i) {
        e.machine_id = static_cast<uint16_t>(0x1001 + i);
        e.status = 2;
        uint16_t pos = 0xFF;
        ASSERT_EQ(0, bca_dataGetDevTablePos(e.machine_id, &pos));
        EXPECT_EQ(i, pos);
        ASSERT_EQ(0, bca_dataSetDevTable(&e, pos));
    }
    ASSERT_EQ(0, bca_dataUpdateDevTable());
    EXPECT_EQ(4, bca_dataDevTableCount());
    // The next list reports device 4 gone and does not mention device 3.
    e.machine_id = 0x1004;
    e.status = 0;
    uint16_t pos = 0xFF;
    ASSERT_EQ(0, bca_dataGetDevTablePos(0x1004, &pos));
    EXPECT_EQ(3, pos);
    ASSERT_EQ(0, bca_dataSetDevTable(&e, pos));
    bca_param_dev_list_t* list = new bca_param_dev_list_t();
    ASSERT_EQ(0, bca_dataCopyDevTableToAPIParam(list));
    EXPECT_EQ(1, list->count) << "only what this list wrote";
    EXPECT_EQ(1, reinterpret_cast<uint8_t*>(list)[2]) << "the table held devices before";
    ASSERT_EQ(0, bca_dataUpdateDevTable());
    EXPECT_EQ(3, bca_dataDevTableCount());
    ASSERT_EQ(0, bca_dataGetDevTablePos(0x1003, &pos));
    EXPECT_EQ(2, pos) << "not reported: kept";

    for (uint16_t i = 0; i < 128; ++i) {
        list->entry[i].machine_id = static_cast<uint16_t>(0x1100 + i);
        list->entry[i].status = 2;
    }
    list->count = 128;
    ASSERT_EQ(0, bca_dataCopyAPIParamToDevTable(list));
    EXPECT_EQ(-32751, bca_dataGetDevTablePos(0x1FFF, &pos));
    list->count = 129;
    EXPECT_EQ(-32757, bca_dataCopyAPIParamToDevTable(list));
    delete list;
}

}  // namespace
