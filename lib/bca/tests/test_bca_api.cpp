#include "bca/bca_api.h"
#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_proc.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void ignore(bca_result_t, bca_api_param_t*) {}

// The API entry in the caller's task: requests are checked, stored and
// posted; the mailbox is looked at, no library task runs.
class BcaApiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override
    {
        ASSERT_EQ(0u, bca_cmdQueueRegister(0x7201));
        ASSERT_EQ(0, bca_mainStartUp(0xFFFF, 0x7202));
        // The emulation reports a pulsing line from its second look on.
        for (int i = 0; i < 3 && bca_mainGetDACAlive() == 0; ++i) {
            (void)bca_gpioUpdateDACAlive();
            (void)bca_mainUpdateDACAlive();
        }
        ASSERT_EQ(1, bca_mainGetDACAlive()) << "the emulated module pulses its alive line";
        bca_mainSetBCAstate(BCA_STATE_RUNNING);
    }
    void TearDown() override
    {
        (void)bca_cmdQueueUnregister();
        (void)bca_dataInit();
        (void)bca_msgSetMboxIdSlaveBCA(BCA_MBOX_NONE);
        bca_mainSetBCAstate(BCA_STATE_INITIAL);
    }
    static bca_param_u machine(uint16_t m)
    {
        bca_param_u p;
        std::memset(&p, 0, sizeof(p));
        p.machine.machine_id = m;
        return p;
    }
};

TEST_F(BcaApiTest, GetFsIsStoredAndPostedWithIdsFromOne)
{
    uint16_t id = 0;
    ASSERT_EQ(0, bca_dev_get_fs(0x1001, &id));
    EXPECT_GE(id, 1);
    bca_api_param_t stored;
    ASSERT_EQ(0, bca_dataCommSearchByReqID(id, &stored));
    EXPECT_EQ(269, stored.api_id);
    EXPECT_EQ(0x1001, stored.param.machine.machine_id);
    uint16_t next = 0;
    ASSERT_EQ(0, bca_dev_get_fs(0x1001, &next));
    EXPECT_EQ(id + 1, next);
    EXPECT_EQ(2u, bca_cmdQueueCount());
    bca_msg_t m{};
    uint16_t kind = 9;
    uint16_t arg = 9;
    ASSERT_EQ(0, bca_msgGetMessage(&m, &kind, &arg));
    EXPECT_EQ(0, kind);
    EXPECT_EQ(1, m.source);
    EXPECT_EQ(0x7202, m.mailbox_id);
}

TEST_F(BcaApiTest, RefusalsLeaveNothingStored)
{
    uint16_t id = 7;
    EXPECT_EQ(-32757, bca_dev_get_fs(0x1001, nullptr));
    EXPECT_EQ(-32757, bca_dev_set_fs(nullptr, &id));
    EXPECT_EQ(0, id);
    const bca_param_u p = machine(0);
    id = 7;
    EXPECT_EQ(-32757, bca_apiRequest(&p, 312, &id)) << "API 312 is refused";
    EXPECT_EQ(0, id);
    EXPECT_EQ(-32757, bca_set_callback(nullptr, &id));
    EXPECT_EQ(-32766, bca_set_callback(ignore, &id)) << "registration only in state 2";
    bca_mainSetBCAstate(BCA_STATE_RESTARTING);
    EXPECT_EQ(-32742, bca_dev_get_fs(0x1001, &id));
    EXPECT_EQ(-32766, bca_set_callback(ignore, &id));
    bca_mainSetBCAstate(BCA_STATE_STARTED);
    EXPECT_EQ(-32766, bca_dev_get_fs(0x1001, &id));
    EXPECT_EQ(0, bca_set_callback(ignore, &id)) << "state 2 takes the registration";
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    EXPECT_EQ(-32766, bca_dev_get_fs(0x1001, &id));
    EXPECT_EQ(1u, bca_cmdQueueCount()) << "only the registration was posted";
}

TEST_F(BcaApiTest, DeviceLabelGuardAndTheThirtyThirdRequest)
{
    uint16_t id = 0;
    bca_param_u patch = machine(0x1002);
    patch.rel_patch.rx_channel = 1;
    ASSERT_EQ(0, bca_dev_get_patch(&patch, &id));
    bca_param_u label = machine(0x1002);
    std::memcpy(label.dev_label.label, "Stage", 5);
    EXPECT_EQ(-32748, bca_dev_set_dev_label(&label, &id)) << "something is pending for 0x1002";
    EXPECT_EQ(0, bca_dev_get_fs(0x1003, &id));
    label.machine.machine_id = 0x1003;
    EXPECT_EQ(-32748, bca_dev_set_dev_label(&label, &id)) << "the get fs for 0x1003 is pending";
    label.machine.machine_id = 0x1006;
    ASSERT_EQ(0, bca_dev_set_dev_label(&label, &id));
    EXPECT_EQ(-32748, bca_dev_get_fs(0x1006, &id)) << "a label is being set for 0x1006";
    for (int i = 3; i < 32; ++i) {
        ASSERT_EQ(0, bca_dev_get_fs(0x1004, &id)) << i;
    }
    EXPECT_EQ(-32752, bca_dev_get_fs(0x1004, &id));
    EXPECT_EQ(0, id);
}

TEST_F(BcaApiTest, ChannelLabelLongerThan32IsRefusedAndNothingStored)
{
    bca_param_u single = machine(0x1001);
    single.dev_ch_label.channel = 1;
    std::memset(single.dev_ch_label.label, 'L', BCA_LABEL_LEN);
    bca_param_u list = machine(0x1001);
    list.dev_ch_label_multi.count = 1;
    list.dev_ch_label_multi.entry[0].channel = 1;
    std::memset(list.dev_ch_label_multi.entry[0].label, 'L', BCA_LABEL_LEN);
    uint16_t id = 0;
    EXPECT_EQ(0, bca_dev_set_ch_label(&single, &id)) << "32 characters fill the field";
    EXPECT_EQ(0, bca_dev_set_ch_label_multi(&list, &id));
    EXPECT_EQ(2u, bca_cmdQueueCount());

    reinterpret_cast<uint8_t*>(&single)[sizeof(bca_param_dev_ch_label_t)] = 'X';
    reinterpret_cast<uint8_t*>(&list.dev_ch_label_multi.entry[0].reserved)[0] = 'X';  // a 33rd character
    id = 7;
    EXPECT_EQ(-32757, bca_dev_set_ch_label(&single, &id));
    EXPECT_EQ(-32757, bca_dev_set_ch_label_multi(&list, &id));
    EXPECT_EQ(-32757, bca_dev_get_ch_label_multi(&list, &id));
    EXPECT_EQ(0, id);
    EXPECT_EQ(2u, bca_cmdQueueCount()) << "refused requests are not posted";
}

TEST_F(BcaApiTest, OwnModuleRequestsAndImmediateCalls)
{
    uint16_t id = 0;
    bca_param_u reg = machine(0x1005);
    ASSERT_EQ(0, bca_dev_set_l2sw_reg(&reg, &id));
    bca_api_param_t stored;
    ASSERT_EQ(0, bca_dataCommSearchByReqID(id, &stored));
    EXPECT_EQ(0, stored.param.machine.machine_id) << "addressed to the own module";

    bca_param_machine_yesno_t yesno{1, 0};
    EXPECT_EQ(-32757, bca_dev_get_uart_monitor(&yesno));
    yesno = {0, 2};
    EXPECT_EQ(-32757, bca_dev_set_err_count_notice(&yesno));
    yesno = {0, 1};
    EXPECT_EQ(0, bca_dev_set_err_count_notice(&yesno));
    yesno.value = 0;
    EXPECT_EQ(0, bca_dev_get_err_count_notice(&yesno));
    EXPECT_EQ(1, yesno.value);
    (void)bca_errorSetNeedReport(0);
    uint8_t version[4] = {};
    ASSERT_EQ(0, bca_get_version(version));
    EXPECT_EQ(6, version[1]);
    uint32_t state = 9;
    ASSERT_EQ(0, bca_get_state(&state));
    EXPECT_EQ(0u, state);
}

}  // namespace
