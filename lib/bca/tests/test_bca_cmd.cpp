#include "bca/bca_cmd.h"
#include "bca/bca_error.h"
#include "bca/bca_frame.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class BcaCmdTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override { (void)bca_errorInit(); }

    static bca_api_param_t request(uint16_t apiId)
    {
        bca_api_param_t r;
        std::memset(&r, 0, sizeof(r));
        r.api_id = apiId;
        return r;
    }
    static Bytes payloadOf(const bca_uart_data_t& f) { return Bytes(f.bytes + 9, f.bytes + f.length - 2); }
};

TEST_F(BcaCmdTest, TableHas113RowsAndEveryRequestBuildsToItsLength)
{
    ASSERT_EQ(113u, bca_cmdTableRows);
    std::set<uint16_t> seen;
    for (unsigned int i = 0; i < bca_cmdTableRows; ++i) {
        const bca_cmd_row_t& row = bca_cmdTable[i];
        if (!seen.insert(row.api_id).second || row.api_id == 56) {
            continue;  // later rows of one API id; firmware blocks come from the update
        }
        bca_api_param_t r = request(row.api_id);
        bca_uart_data_t f{};
        uint8_t needTarget = 9;
        ASSERT_EQ(0, bca_parseExpandAPIParam(&r, 0, 0, &f, &needTarget)) << row.api_id;
        EXPECT_EQ(row.category, f.bytes[1]) << row.api_id;
        EXPECT_EQ(row.target_info ? 2 : 0, f.bytes[6]) << row.api_id;
        EXPECT_EQ(row.target_info, needTarget) << row.api_id;
        if (row.payload_length != BCA_PAYLOAD_VARIABLE && row.api_id != 41 && row.api_id != 308) {  // item 0 picks a shorter command
            EXPECT_EQ(row.payload_length + 11u, f.length) << row.api_id;
        }
        EXPECT_EQ(0xFE, f.bytes[f.length - 1]);
    }
    EXPECT_EQ(108u, seen.size());
}

TEST_F(BcaCmdTest, PayloadsCarryTheRecordBigEndian)
{
    bca_api_param_t fs = request(12);
    fs.param.fs.machine_id = 0x1001;
    fs.param.fs.fs = 0x45;
    bca_uart_data_t f{};
    ASSERT_EQ(0, bca_parseExpandAPIParam(&fs, 0, 0, &f, nullptr));
    EXPECT_EQ(0x11, f.bytes[2]);
    EXPECT_EQ((Bytes{0x10, 0x01, 0x45}), payloadOf(f));

    bca_api_param_t gpio = request(38);  // two 32-bit values after two free bytes
    uint8_t* rec = reinterpret_cast<uint8_t*>(&gpio.param);
    const uint32_t a = 0x01020304;
    const uint32_t b = 0xA0B0C0D0;
    std::memcpy(rec + 4, &a, 4);
    std::memcpy(rec + 8, &b, 4);
    ASSERT_EQ(0, bca_parseExpandAPIParam(&gpio, 0, 0, &f, nullptr));
    EXPECT_EQ((Bytes{0, 0, 1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0}), payloadOf(f));

    bca_api_param_t patch = request(24);
    patch.param.set_patch.machine_id = 0x1002;
    patch.param.set_patch.rx_channel = 3;
    patch.param.set_patch.tx_machine_id = 0x1003;
    patch.param.set_patch.tx_channel = 0x0105;
    patch.param.set_patch.flag = 1;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&patch, 0, 0, &f, nullptr));
    EXPECT_EQ((Bytes{0x10, 0x02, 0x00, 0x03, 0x10, 0x03, 0x01, 0x05}), payloadOf(f)) << "the flag is not sent";

    // A firmware block: machine, number, length, the bytes; a start: kind
    // and total size.
    const uint8_t bytes[3] = {0xFE, 0xFF, 0x01};
    bca_api_param_t block = request(56);
    block.param.update_data.block = 0x8001;
    block.param.update_data.length = 3;
    block.param.update_data.data = bytes;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&block, 0, 0, &f, nullptr));
    EXPECT_EQ(0x83, f.bytes[2]);
    EXPECT_EQ((Bytes{0, 0, 0x80, 0x01, 0, 3, 0xFE, 0xFF, 0x01}), payloadOf(f));
    block.param.update_data.length = 1025;
    EXPECT_EQ(-32757, bca_parseExpandAPIParam(&block, 0, 0, &f, nullptr)) << "longer than a block";
    block.param.update_data.length = 3;
    block.param.update_data.data = nullptr;
    EXPECT_EQ(-32757, bca_parseExpandAPIParam(&block, 0, 0, &f, nullptr));
    bca_api_param_t start = request(46);
    start.param.start_div_update.kind = 2;
    start.param.start_div_update.size = 0x00123456;
    start.param.start_div_update.flags = 1;
    start.param.start_div_update.block = 1;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&start, 0, 0, &f, nullptr));
    EXPECT_EQ((Bytes{0, 0, 2, 0x00, 0x12, 0x34, 0x56}), payloadOf(f));

    bca_api_param_t mac = request(293);
    ASSERT_EQ(0, bca_parseExpandAPIParam(&mac, 0, 1, &f, nullptr));
    EXPECT_EQ((Bytes{0, 0, 1}), payloadOf(f)) << "the second step";
    uint8_t steps = 0;
    ASSERT_EQ(0, bca_parseGetExecSteps(293, &steps));
    EXPECT_EQ(2, steps);

    bca_api_param_t connect = request(299);
    connect.param.audio_connect.rx_channel = 7;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&connect, 0, 0, &f, nullptr));
    EXPECT_EQ(0x51, f.bytes[2]);
    EXPECT_EQ((Bytes{0, 0, 0, 7}), payloadOf(f));
    connect.param.audio_connect.kind = 1;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&connect, 0, 0, &f, nullptr));
    EXPECT_EQ(0x50, f.bytes[2]);
}

TEST_F(BcaCmdTest, RelPatchAfterANotifyTimeOutIsResentAsTheGet)
{
    bca_api_param_t rel = request(26);
    rel.param.rel_patch.machine_id = 0x1001;
    rel.param.rel_patch.rx_channel = 5;
    bca_uart_data_t f{};
    uint8_t needTarget = 0;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&rel, 0, 0, &f, &needTarget));
    EXPECT_EQ(1, f.bytes[1]);
    EXPECT_EQ(0x32, f.bytes[2]);
    EXPECT_EQ(0, f.bytes[6]);
    ASSERT_EQ(0, bca_parseExpandAPIParam(&rel, 1, 0, &f, &needTarget));
    EXPECT_EQ(2, f.bytes[1]);
    EXPECT_EQ(0x30, f.bytes[2]);
    EXPECT_EQ(2, f.bytes[6]);
    EXPECT_EQ(1, needTarget);
    EXPECT_EQ((Bytes{0x10, 0x01, 0x00, 0x05}), payloadOf(f));

    bca_api_param_t flow = request(30);  // add a transmit channel: 0x3B becomes 0x3C
    ASSERT_EQ(0, bca_parseExpandAPIParam(&flow, 1, 0, &f, nullptr));
    EXPECT_EQ(0x3C, f.bytes[2]);
    EXPECT_EQ(4 + 11, f.length) << "built as the get's payload";
    bca_api_param_t label = request(17);  // a set with no get of its command... 0x21 has one
    ASSERT_EQ(0, bca_parseExpandAPIParam(&label, 1, 0, &f, nullptr));
    EXPECT_EQ(2 + 11, f.length);
    bca_api_param_t force = request(6);  // 0x09 has no get
    EXPECT_EQ(-32749, bca_parseExpandAPIParam(&force, 1, 0, &f, nullptr));
}

TEST_F(BcaCmdTest, DiagnosisItemsPickTheirCommand)
{
    struct Case {
        uint16_t api;
        uint16_t item;
        uint8_t command;
        Bytes payload;
    };
    const Case cases[] = {
        {308, 0, 0x70, {0, 0}},       {308, 1, 0x73, {0, 0, 0}},    {308, 2, 0x73, {0, 0, 1}},
        {308, 3, 0x74, {0, 0, 0}},    {308, 4, 0x74, {0, 0, 1}},    {41, 0, 0x70, {0, 0, 7}},
        {41, 2, 0x73, {0, 0, 1, 7}}, {41, 4, 0x74, {0, 0, 1, 7}},
    };
    for (const Case& c : cases) {
        bca_api_param_t r = request(c.api);
        r.param.bklyn_diag_info.kind = c.item;
        r.param.bklyn_diag_info.value = 7;
        bca_uart_data_t f{};
        ASSERT_EQ(0, bca_parseExpandAPIParam(&r, 0, 0, &f, nullptr)) << c.api << "/" << c.item;
        EXPECT_EQ(c.command, f.bytes[2]) << c.api << "/" << c.item;
        EXPECT_EQ(c.payload, payloadOf(f)) << c.api << "/" << c.item;
    }
    bca_api_param_t r = request(308);
    r.param.bklyn_diag_info.kind = 5;
    bca_uart_data_t f{};
    EXPECT_EQ(-32749, bca_parseExpandAPIParam(&r, 0, 0, &f, nullptr));
}

TEST_F(BcaCmdTest, MultiRequestsAreBoundedByTheirRecords)
{
    bca_api_param_t labels = request(19);
    labels.param.dev_ch_label_multi.direction = 1;
    labels.param.dev_ch_label_multi.count = 40;  // more than the record holds
    std::memset(labels.param.dev_ch_label_multi.entry[31].label, 'x', BCA_LABEL_LEN);
    bca_uart_data_t f{};
    ASSERT_EQ(0, bca_parseExpandAPIParam(&labels, 0, 0, &f, nullptr));
    EXPECT_EQ(5u + 35u * 32u + 11u, f.length);
    EXPECT_EQ(32, f.bytes[9 + 4]) << "count clamped to 32";
    EXPECT_EQ('x', f.bytes[9 + 5 + 35 * 31 + 2 + 31]) << "the 32nd label fills its field";

    bca_api_param_t patches = request(25);
    patches.param.set_patch_multi.count = 2;
    patches.param.set_patch_multi.entry[0] = {1, 1, 0, 0x1001, 3, 0};
    patches.param.set_patch_multi.entry[1] = {2, 0, 0, 0x1001, 4, 0};
    ASSERT_EQ(0, bca_parseExpandAPIParam(&patches, 0, 0, &f, nullptr));
    EXPECT_EQ((Bytes{0, 0, 0, 2, 0, 1, 0x10, 0x01, 0, 3, 0, 0, 2, 0xFF, 0xFF, 0, 0, 0}), payloadOf(f));
    patches.param.set_patch_multi.count = 65;
    ASSERT_EQ(0, bca_parseExpandAPIParam(&patches, 0, 0, &f, nullptr));
    EXPECT_EQ(4u + 7u * 64u + 11u, f.length);
}

TEST_F(BcaCmdTest, LinkTestsAndTheEscapedCommandByte)
{
    bca_api_param_t t1 = request(32769);
    bca_uart_data_t f{};
    ASSERT_EQ(0, bca_parseExpandAPIParam(&t1, 0, 0, &f, nullptr));
    EXPECT_EQ(254 + 11, f.length);
    EXPECT_EQ(0x7F, f.bytes[9 + 127]);
    EXPECT_EQ(0x00, f.bytes[9 + 128]);

    bca_api_param_t t2 = request(32770);
    ASSERT_EQ(0, bca_parseExpandAPIParam(&t2, 0, 0, &f, nullptr));
    EXPECT_EQ(252 + 11, f.length);
    EXPECT_EQ(0, f.bytes[1]);
    EXPECT_EQ(0xFD, f.bytes[2]);
    EXPECT_EQ(0x8A, f.bytes[9 + 2]);
    EXPECT_EQ(251, f.bytes[9 + 251]);
    // The checksum is the frame's sender's; the wire form escapes the command.
    uint8_t sum = 0;
    for (unsigned int i = 1; i < f.length - 2u; ++i) {
        sum = static_cast<uint8_t>(sum + f.bytes[i]);
    }
    f.bytes[f.length - 2] = sum;
    ASSERT_EQ(0, bca_parseAddEscapeUARTData(&f));
    EXPECT_EQ(0xFD, f.bytes[2]);
    EXPECT_EQ(0xFD, f.bytes[3]);
    bca_uart_data_t back = f;
    ASSERT_EQ(0, bca_parseCheckUARTData(&back));
    EXPECT_EQ(0xFD, back.bytes[2]);
}

TEST_F(BcaCmdTest, LookupsAndRefusals)
{
    bca_api_param_t unknown = request(999);
    bca_uart_data_t f{};
    EXPECT_EQ(-32749, bca_parseExpandAPIParam(&unknown, 0, 0, &f, nullptr));
    uint16_t counters[BCA_ERRCNT_NUM] = {};
    (void)bca_errorCountGet(counters);
    EXPECT_EQ(1, counters[BCA_ERRCNT_NO_COMMAND]);
    EXPECT_EQ(-32757, bca_parseExpandAPIParam(nullptr, 0, 0, &f, nullptr));

    uint8_t steps = 0;
    EXPECT_EQ(0, bca_parseGetExecSteps(47, &steps));
    EXPECT_EQ(1, steps);
    EXPECT_EQ(-32749, bca_parseGetExecSteps(999, &steps));
    EXPECT_EQ(-32757, bca_parseGetExecSteps(12, nullptr));

    bca_uart_data_t notice{};
    ASSERT_EQ(0, bca_parseBuildUARTData(&notice, 3, 0x11, 0, 0, 0, nullptr, 0));
    uint16_t api = 0;
    ASSERT_EQ(0, bca_parseConvUARTNotifyToSetGet(&notice, 2, &api));
    EXPECT_EQ(269, api);
    ASSERT_EQ(0, bca_parseConvUARTNotifyToSetGet(&notice, 1, &api));
    EXPECT_EQ(12, api);
    EXPECT_EQ(-32757, bca_parseConvUARTNotifyToSetGet(&notice, 3, &api));
    notice.bytes[2] = 0x99;
    EXPECT_EQ(-32741, bca_parseConvUARTNotifyToSetGet(&notice, 2, &api));
    ASSERT_EQ(0, bca_parseCreateReply(&notice));
    EXPECT_EQ(0x83, notice.bytes[1]);
    EXPECT_EQ(-32757, bca_parseCreateReply(&notice)) << "only a notification is answered";
    EXPECT_EQ(-32757, bca_parseChkAPIArgs(nullptr));
}

}  // namespace
