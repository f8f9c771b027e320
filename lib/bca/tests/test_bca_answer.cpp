#include "bca/bca_answer.h"
#include "bca/bca_data.h"
#include "bca/bca_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

bca_uart_data_t frameOf(uint8_t category, uint8_t command, const Bytes& payload, uint8_t status = 0)
{
    bca_uart_data_t f{};
    EXPECT_EQ(0, bca_parseBuildUARTData(&f, category, command, 0, status, 0, payload.data(),
                                        static_cast<uint16_t>(payload.size())));
    return f;
}

TEST(BcaAnswer, TableHas146DistinctPairs)
{
    ASSERT_EQ(146u, bca_answerTableRows);
    std::set<std::pair<int, int>> pairs;
    for (unsigned int i = 0; i < bca_answerTableRows; ++i) {
        EXPECT_TRUE(pairs.insert({bca_answerTable[i].category, bca_answerTable[i].command}).second) << i;
    }
}

TEST(BcaAnswer, EveryRowDecodesItsMinimumAndRefusesLess)
{
    const std::set<int> undecoded{0x24A, 0x24B, 0x251, 0x255};
    for (unsigned int i = 0; i < bca_answerTableRows; ++i) {
        const bca_answer_row_t& row = bca_answerTable[i];
        Bytes payload(row.min_payload < 2 ? 2 : row.min_payload, 0x00);
        payload[0] = 0x10;
        payload[1] = 0x05;
        bca_uart_data_t f = frameOf(row.category, row.command, payload);
        bca_api_param_t answer;
        std::memset(&answer, 0xAA, sizeof(answer));
        const bca_result_t r = bca_parseUARTDataToAPIParam(&f, &answer);
        EXPECT_EQ(row.answer_kind, answer.api_id) << i;
        if (undecoded.count(row.answer_kind) != 0) {
            EXPECT_EQ(-32749, r) << i;
            continue;
        }
        if (row.answer_kind == 0x24E) {
            EXPECT_EQ(-32734, r) << "a progress notice with no update running is refused";
            continue;
        }
        EXPECT_EQ(0, r) << std::hex << row.answer_kind;
        if (row.answer_kind != 0x21B && row.answer_kind != 0x21C && row.answer_kind != 0x229 &&
            row.answer_kind != 0x22A) {
            EXPECT_EQ(0x1005, answer.param.machine.machine_id) << std::hex << row.answer_kind;
        }
        if (row.min_payload > 2) {
            Bytes shorter(payload.begin(), payload.end() - 1);
            bca_uart_data_t s = frameOf(row.category, row.command, shorter);
            EXPECT_EQ(-32759, bca_parseUARTDataToAPIParam(&s, &answer)) << std::hex << row.answer_kind;
        }
    }
    bca_uart_data_t unknown = frameOf(0x82, 0x99, {0, 0});
    bca_api_param_t answer;
    EXPECT_EQ(-32749, bca_parseUARTDataToAPIParam(&unknown, &answer));
    EXPECT_EQ(0, answer.api_id);
    EXPECT_EQ(-32757, bca_parseUARTDataToAPIParam(nullptr, &answer));
}

// The list acknowledgements may come without any payload: no machine, no
// entries. Where the row asks for more, less stays a receive error.
TEST(BcaAnswer, EmptyListAcknowledgementsDecodeAsNoEntries)
{
    const struct {
        uint8_t category;
        uint8_t command;
        uint16_t kind;
        bca_result_t result;
    } rows[] = {
        {0x81, 0x23, 0x21B, 0}, {0x82, 0x23, 0x21C, 0},      {0x81, 0x31, 0x229, 0},
        {0x82, 0x31, 0x22A, 0}, {0x03, 0x23, 0x21B, -32759}, {0x03, 0x31, 0x229, -32759},
    };
    for (const auto& row : rows) {
        bca_uart_data_t f = frameOf(row.category, row.command, {});
        bca_api_param_t a;
        std::memset(&a, 0xAA, sizeof(a));
        EXPECT_EQ(row.result, bca_parseUARTDataToAPIParam(&f, &a)) << std::hex << int(row.category) << "/" << int(row.command);
        EXPECT_EQ(row.kind, a.api_id);
        if (row.result != 0) {
            continue;
        }
        if (row.command == 0x23) {
            EXPECT_EQ(0xFFFF, a.param.dev_ch_label_multi.machine_id);
            EXPECT_EQ(0, a.param.dev_ch_label_multi.direction);
            EXPECT_EQ(0, a.param.dev_ch_label_multi.count);
        } else {
            EXPECT_EQ(0xFFFF, a.param.set_patch_multi.machine_id);
            EXPECT_EQ(0, a.param.set_patch_multi.count);
        }
    }
}

TEST(BcaAnswer, SampleRateSecondValue)
{
    bca_api_param_t a;
    bca_uart_data_t three = frameOf(0x82, 0x11, {0, 0, 0x45});
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&three, &a));
    EXPECT_EQ(0x20F, a.api_id);
    EXPECT_EQ(0x45, a.param.fs.fs);
    EXPECT_EQ(0xFF, a.param.fs.second);
    bca_uart_data_t four = frameOf(0x03, 0x11, {0, 0, 0x45, 0x31});
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&four, &a));
    EXPECT_EQ(0x31, a.param.fs.second);
}

TEST(BcaAnswer, DeviceInfoGroupsFollowThePayloadLength)
{
    bca_api_param_t a;
    const Bytes wide{0, 0, 1, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24, 0x31, 0x32, 0x33, 0x34, 9, 0, 8, 0, 16};
    bca_uart_data_t w = frameOf(0x82, 0x00, wide);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&w, &a));
    EXPECT_EQ(0x14, a.param.device.firm_version[3]);
    EXPECT_EQ(0x34, a.param.device.maker_version[3]);
    EXPECT_EQ(8, a.param.device.tx_count);
    EXPECT_EQ(16, a.param.device.rx_count);
    EXPECT_EQ(0, a.param.device.model_id[0]) << "20 bytes carry no model id";

    Bytes narrow{0, 0, 1, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 9, 0, 8, 0, 16};
    narrow.insert(narrow.end(), {'Z', 'Q', 'R', 'A', 'C', 'K', '0', '1'});
    bca_uart_data_t n = frameOf(0x82, 0x00, narrow);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&n, &a));
    EXPECT_EQ(0x13, a.param.device.firm_version[2]);
    EXPECT_EQ(0, a.param.device.firm_version[3]);
    EXPECT_EQ(0x32, a.param.device.maker_version[1]);
    EXPECT_EQ(8, a.param.device.tx_count);
    EXPECT_EQ('1', a.param.device.model_id[7]);
}

TEST(BcaAnswer, DeviceStateRule)
{
    const std::pair<uint8_t, uint16_t> cases[] = {
        {0x45, 0x502}, {0x40, 0x8040}, {0x15, 0x1012}, {0x80, 0x8080}, {0x08, 0x8008}, {0x04, 0x04},
        {0x06, 0x22},  {0x02, 0x02},   {0x21, 0x2001}, {0x4F, 0xF02},  {0x00, 0x00},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, bca_parseDeviceState(c.first)) << std::hex << int(c.first);
    }
    EXPECT_EQ(0xC004, bca_parseModuleCode(4));
    EXPECT_EQ(0xC097, bca_parseModuleCode(0x97));
    EXPECT_EQ(0, bca_parseModuleCode(3));
}

TEST(BcaAnswer, ListsStayInsideTheRecordAndThePayload)
{
    // 200 devices announced: one frame carries 116 of them, and
    // those are kept, never more than the 128 the record holds.
    Bytes list{0, 0, 0, 200};
    for (int i = 0; i < 116; ++i) {
        list.insert(list.end(), {0x10, static_cast<uint8_t>(i), 0x45});
        Bytes name(32, static_cast<uint8_t>('a' + i % 26));
        list.insert(list.end(), name.begin(), name.end());
    }
    bca_uart_data_t f = frameOf(0x82, 0x20, list);
    ASSERT_EQ(4075, f.length) << "no room for a 117th";
    bca_api_param_t a;
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&f, &a));
    EXPECT_EQ(116, a.param.dev_list.count);
    EXPECT_EQ(0x1073, a.param.dev_list.entry[115].machine_id);
    EXPECT_EQ(0x502, a.param.dev_list.entry[115].status);
    EXPECT_EQ('a' + 115 % 26, a.param.dev_list.entry[115].label[31]) << "a 32-byte name fills its field";

    // A count the payload does not carry: only what arrived.
    bca_uart_data_t shortList = frameOf(0x82, 0x20, {0, 0, 0, 50, 0x10, 1, 0x01});
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&shortList, &a));
    EXPECT_EQ(0, a.param.dev_list.count);

    Bytes labels{0, 1, 0, 0, 40};
    for (int i = 0; i < 40; ++i) {
        labels.insert(labels.end(), {0, static_cast<uint8_t>(i + 1)});
        labels.insert(labels.end(), 32, 'L');
        labels.push_back(i == 0 ? 0x85 : 0);
    }
    bca_uart_data_t l = frameOf(0x82, 0x23, labels);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&l, &a));
    EXPECT_EQ(32, a.param.dev_ch_label_multi.count);
    EXPECT_EQ(0xC085, a.param.dev_ch_label_multi.entry[0].reserved);
    EXPECT_EQ(32, a.param.dev_ch_label_multi.entry[31].channel);

    bca_uart_data_t machineOnly = frameOf(0x82, 0x23, {0, 0});
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&machineOnly, &a));
    EXPECT_EQ(0xFFFF, a.param.dev_ch_label_multi.machine_id);
    EXPECT_EQ(0, a.param.dev_ch_label_multi.count);

    Bytes patches{0, 0, 0, 70};
    for (int i = 0; i < 70; ++i) {
        patches.insert(patches.end(), {0, static_cast<uint8_t>(i + 1), 0x10, 0x01, 0, 3, 0});
    }
    bca_uart_data_t p = frameOf(0x82, 0x31, patches);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&p, &a));
    EXPECT_EQ(64, a.param.set_patch_multi.count);
    EXPECT_EQ(1, a.param.set_patch_multi.entry[63].state);

    // A flow list announcing more pairs than the record holds.
    Bytes flows{0, 0, 0xFF, 0xFF};
    flows.insert(flows.end(), 4000, 1);
    bca_uart_data_t fl = frameOf(0x82, 0x38, flows);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&fl, &a));
    uint16_t count;
    std::memcpy(&count, reinterpret_cast<uint8_t*>(&a.param) + 2, 2);
    EXPECT_LE(4u + 4u * count, sizeof(bca_param_u));
    EXPECT_EQ(1000, count) << "as many pairs as the payload holds";
}

Bytes devicePiece(uint16_t total, uint16_t index, uint16_t device, uint8_t state, char name)
{
    Bytes b{0, 0, static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(total), static_cast<uint8_t>(index >> 8),
            static_cast<uint8_t>(index), static_cast<uint8_t>(device >> 8), static_cast<uint8_t>(device), state};
    b.insert(b.end(), BCA_LABEL_LEN, static_cast<uint8_t>(name));
    return b;
}

TEST(BcaAnswer, DeviceListOneAtATimeGathersInTheTable)
{
    (void)bca_dataInit();
    bca_api_param_t a;
    const uint16_t devices[3] = {0x1001, 0x1002, 0x1003};
    for (uint16_t i = 1; i <= 3; ++i) {
        bca_uart_data_t f = frameOf(0x03, 0x2C, devicePiece(3, i, devices[i - 1], 0x45, static_cast<char>('a' + i)));
        EXPECT_EQ(i < 3 ? 1 : 0, bca_parseUARTDataToAPIParam(&f, &a)) << "piece " << i;
    }
    EXPECT_EQ(0x218, a.api_id);
    ASSERT_EQ(3, a.param.dev_list.count);
    EXPECT_EQ(0, reinterpret_cast<uint8_t*>(&a.param)[2]) << "the table held no devices before";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(devices[i], a.param.dev_list.entry[i].machine_id);
        EXPECT_EQ(0x502, a.param.dev_list.entry[i].status);
        EXPECT_EQ('b' + i, a.param.dev_list.entry[i].label[BCA_LABEL_LEN - 1]);
    }
    EXPECT_EQ(3, bca_dataDevTableCount());

    // The next list: one device left (state 0), one changed; the rest stay.
    bca_uart_data_t left = frameOf(0x03, 0x2C, devicePiece(2, 1, 0x1002, 0x00, 'x'));
    EXPECT_EQ(1, bca_parseUARTDataToAPIParam(&left, &a));
    bca_uart_data_t changed = frameOf(0x03, 0x2C, devicePiece(2, 2, 0x1003, 0x15, 'y'));
    EXPECT_EQ(0, bca_parseUARTDataToAPIParam(&changed, &a));
    ASSERT_EQ(2, a.param.dev_list.count) << "what this list reported";
    EXPECT_EQ(1, reinterpret_cast<uint8_t*>(&a.param)[2]);
    EXPECT_EQ(0x1002, a.param.dev_list.entry[0].machine_id);
    EXPECT_EQ(0, a.param.dev_list.entry[0].status);
    EXPECT_EQ(0x1012, a.param.dev_list.entry[1].status);
    EXPECT_EQ(2, bca_dataDevTableCount()) << "the device that left is gone";

    // A stale index never completes a list; an empty total delivers the table.
    bca_uart_data_t stale = frameOf(0x03, 0x2C, devicePiece(2, 7, 0x1004, 0x01, 'z'));
    EXPECT_EQ(1, bca_parseUARTDataToAPIParam(&stale, &a));
    bca_uart_data_t none = frameOf(0x03, 0x2C, {0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(0, bca_parseUARTDataToAPIParam(&none, &a));
    EXPECT_EQ(1, a.param.dev_list.count) << "the piece that came";

    Bytes cut = devicePiece(3, 1, 0x1005, 0x01, 'c');
    cut.resize(cut.size() - 1);
    bca_uart_data_t shortPiece = frameOf(0x03, 0x2C, cut);
    EXPECT_EQ(-32759, bca_parseUARTDataToAPIParam(&shortPiece, &a)) << "a piece must carry its whole entry";
    (void)bca_dataInit();
}

TEST(BcaAnswer, SetPatchAnswerCarriesThePatchFlag)
{
    bca_api_param_t a;
    bca_uart_data_t ok = frameOf(0x82, 0x30, {0x10, 0x01, 0, 5, 0x10, 0x02, 0, 9}, 0);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&ok, &a));
    EXPECT_EQ(5, a.param.set_patch.rx_channel);
    EXPECT_EQ(1, a.param.set_patch.flag);
    EXPECT_EQ(0x1002, a.param.set_patch.tx_machine_id);
    EXPECT_EQ(9, a.param.set_patch.tx_channel);
    bca_uart_data_t refused = frameOf(0x82, 0x30, {0x10, 0x01, 0, 5, 0x10, 0x02, 0, 9}, 4);
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&refused, &a));
    EXPECT_EQ(0, a.param.set_patch.flag);
}

TEST(BcaAnswer, DiagnosisItemIsRebuiltFromTheCommand)
{
    bca_api_param_t a;
    bca_uart_data_t f = frameOf(0x82, 0x74, {0, 0, 1, 9});
    ASSERT_EQ(0, bca_parseUARTDataToAPIParam(&f, &a));
    EXPECT_EQ(4, a.param.bklyn_diag_info.kind);
    EXPECT_EQ(9, a.param.bklyn_diag_info.value);
}

}  // namespace
