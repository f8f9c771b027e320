#include "BcaImageBuilder.h"
#include "bca/bca_prmchk.h"
#include "bca/bca_update.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace {

bool deviceLabel(const std::string& text)
{
    uint8_t field[BCA_LABEL_LEN] = {};
    std::memcpy(field, text.data(), std::min(text.size(), sizeof(field)));
    return bca_prmchkDeviceLabel(field, sizeof(field)) != 0;
}

bool channelLabel(const std::string& text)
{
    uint8_t field[BCA_LABEL_LEN] = {};
    std::memcpy(field, text.data(), std::min(text.size(), sizeof(field)));
    return bca_prmchkChannelLabel(field, sizeof(field)) != 0;
}

bool mdns(const std::string& text)
{
    uint8_t field[BCA_LABEL_LEN] = {};
    std::memcpy(field, text.data(), std::min(text.size(), sizeof(field)));
    return bca_prmchkMdnsName(field, sizeof(field)) != 0;
}

bca_api_param_t request(uint16_t apiId, uint16_t machine = 0)
{
    bca_api_param_t r;
    std::memset(&r, 0, sizeof(r));
    r.api_id = apiId;
    r.param.machine.machine_id = machine;
    return r;
}

TEST(BcaPrmchk, TextForms)
{
    EXPECT_TRUE(deviceLabel("a"));
    EXPECT_FALSE(deviceLabel("a-"));
    EXPECT_FALSE(deviceLabel("-a"));
    EXPECT_FALSE(deviceLabel("1a"));
    EXPECT_FALSE(deviceLabel(""));
    EXPECT_TRUE(deviceLabel("Mix-1"));
    EXPECT_TRUE(deviceLabel(std::string(32, 'x'))) << "32 characters fill the field";

    EXPECT_TRUE(channelLabel(""));
    EXPECT_FALSE(channelLabel("Vocal.L"));
    EXPECT_FALSE(channelLabel("a@b"));
    EXPECT_FALSE(channelLabel("a=b"));
    EXPECT_FALSE(channelLabel(std::string("a\x7F", 2)));
    EXPECT_TRUE(channelLabel(std::string(32, '~')));

    EXPECT_TRUE(mdns("console-1"));
    EXPECT_FALSE(mdns("Console"));
    EXPECT_FALSE(mdns("1console"));
    EXPECT_TRUE(mdns("console-"));
}

// A label is zero-terminated text: one longer than 32 characters runs past
// its 32-byte field and is refused, never sent cut. A list entry has two
// bytes after its label, the single requests the rest of the record. An mDNS
// name is followed by its flag, which a 33rd character fails.
TEST(BcaPrmchk, LabelsLongerThan32AreRefused)
{
    const size_t entryLabel = offsetof(bca_param_dev_ch_label_multi_t, entry) + offsetof(bca_ch_label_entry_t, label);
    const size_t mdnsName = 2;
    const struct {
        uint16_t api;
        unsigned int entry;  // the list entry that holds the label
        size_t length;
        bca_result_t result;
    } cases[] = {
        {17, 0, 32, 0},      {17, 0, 33, -32757},  {17, 0, 40, -32757}, {18, 0, 32, 0},      {18, 0, 33, -32757},
        {18, 0, 40, -32757}, {19, 0, 32, 0},       {19, 0, 33, -32757}, {19, 1, 32, 0},      {19, 1, 33, -32757},
        {281, 0, 32, 0},     {281, 1, 33, -32757}, {32, 0, 32, 0},      {32, 0, 33, -32757}, {294, 0, 33, -32757},
    };
    for (const auto& c : cases) {
        bca_api_param_t r = request(c.api);
        uint8_t* rec = reinterpret_cast<uint8_t*>(&r.param);
        size_t at = offsetof(bca_param_dev_ch_label_t, label);
        if (c.api == 17) {
            at = offsetof(bca_param_dev_label_t, label);
        } else if (c.api == 32 || c.api == 294) {
            at = mdnsName;
        } else if (c.api == 18) {
            r.param.dev_ch_label.channel = 1;
        } else {
            r.param.dev_ch_label_multi.count = 2;
            r.param.dev_ch_label_multi.entry[0].channel = 1;
            r.param.dev_ch_label_multi.entry[1].channel = 2;
            at = entryLabel + c.entry * sizeof(bca_ch_label_entry_t);
        }
        const std::string label(c.length, 'l');
        std::memcpy(rec + at, label.c_str(), label.size() + 1);
        EXPECT_EQ(c.result, bca_prmchkAPIArgs(&r, 0)) << c.api << " entry " << c.entry << ", " << c.length;
    }
}

TEST(BcaPrmchk, MachineRule)
{
    struct Case {
        uint16_t machine;
        int allowed;
        bca_result_t result;
    };
    const Case cases[] = {
        {0x1000, BCA_MACHINE_LR, -32757}, {0x2000, BCA_MACHINE_LR, -32757}, {0x1001, BCA_MACHINE_L, -32755},
        {0, BCA_MACHINE_R, -32754},       {0x2000, BCA_MACHINE_L, -32755},  {0x1FFF, BCA_MACHINE_R, 0},
        {0, BCA_MACHINE_LR, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, bca_prmchkMachine(c.machine, c.allowed)) << std::hex << c.machine << " " << c.allowed;
    }
    bca_api_param_t r = request(16, 0);  // remote only
    r.param.machine_yesno.value = 1;
    EXPECT_EQ(-32754, bca_prmchkAPIArgs(&r, 0));
    r = request(260, 0x1001);
    EXPECT_EQ(0, bca_prmchkAPIArgs(&r, 0));
    r = request(999);
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&r, 0)) << "an API id without a row";
}

TEST(BcaPrmchk, RangesPerRequest)
{
    struct Case {
        uint16_t api;
        unsigned int at;
        uint8_t value;
        bca_result_t result;
    };
    const Case cases[] = {
        {12, 2, 0x52, 0}, {12, 2, 0x53, -32757}, {12, 2, 0x5E, 0}, {12, 2, 0x62, -32757},
        {11, 2, 2, -32757}, {11, 2, 3, 0},       {11, 2, 135, 0},  {11, 2, 136, -32757},
        {13, 2, 24, 0},   {13, 2, 20, -32757},   {28, 2, 9, -32757}, {29, 2, 9, 0},
        {29, 2, 33, -32757},
    };
    for (const Case& c : cases) {
        bca_api_param_t r = request(c.api);
        reinterpret_cast<uint8_t*>(&r.param)[c.at] = c.value;
        if (c.api == 28) {
            r.param.rel_patch.rx_channel = c.value;  // the flow number is 16-bit
        }
        if (c.api == 29) {
            r.param.rel_patch.rx_channel = c.value;
        }
        EXPECT_EQ(c.result, bca_prmchkAPIArgs(&r, 0)) << c.api << " " << int(c.value);
    }

    bca_api_param_t ip = request(31);
    ip.param.ipaddr_info.value_kind = 0;
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&ip, 0)) << "a set needs selector 1";
    ip.param.ipaddr_info.value_kind = 1;
    ip.param.ipaddr_info.mode = 1;
    ip.param.ipaddr_info.subnet_mask = 24;
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&ip, 0)) << "address 0.0.0.0";
    ip.param.ipaddr_info.address[0] = 192;
    EXPECT_EQ(0, bca_prmchkAPIArgs(&ip, 0));
    ip.param.ipaddr_info.subnet_mask = 32;
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&ip, 0));

    struct Diag {
        uint16_t item;
        uint16_t value;
        bca_result_t result;
    };
    const Diag diags[] = {{1, 1, -32757}, {4, 4, 0}, {5, 0, -32757}, {0, 3, 0}, {2, 4, -32757}};
    for (const Diag& d : diags) {
        bca_api_param_t r = request(41, 0x1234);  // no machine check
        r.param.bklyn_diag_info.kind = d.item;
        r.param.bklyn_diag_info.value = d.value;
        EXPECT_EQ(d.result, bca_prmchkAPIArgs(&r, 0)) << d.item << "/" << d.value;
    }

    bca_api_param_t patches = request(25);
    patches.param.set_patch_multi.count = 65;
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&patches, 0));
    patches.param.set_patch_multi.count = 2;
    patches.param.set_patch_multi.entry[0] = {1, 0, 0, 0, 0, 0};
    patches.param.set_patch_multi.entry[1] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&patches, 0)) << "second entry on channel 0";
    patches.param.set_patch_multi.count = 1;
    EXPECT_EQ(0, bca_prmchkAPIArgs(&patches, 0)) << "flag 0 with empty source fields";
}

TEST(BcaPrmchk, PatchFlagAndFirmwareImages)
{
    bca_api_param_t patch = request(24);
    patch.param.set_patch.rx_channel = 1;
    patch.param.set_patch.tx_machine_id = 0x1001;
    patch.param.set_patch.tx_channel = 2;
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&patch, 0)) << "a set patch carries flag 1";
    patch.param.set_patch.flag = 1;
    EXPECT_EQ(0, bca_prmchkAPIArgs(&patch, 0));

    using bcatest::Bytes;
    const Bytes v3 = bcatest::imageV3(600, nullptr);
    const Bytes v2 = bcatest::imageV2({{1, 300}, {12, 300}});
    struct Case {
        const char* name;
        uint8_t kind;
        uint32_t size;
        Bytes image;
        bca_result_t result;
    };
    Bytes misspelt = v3;
    misspelt[3] = 'X';
    Bytes format4 = v3;
    format4[11] = 4;
    const Case cases[] = {
        {"format 3", 1, 600, v3, 0},
        {"format 2", 0, static_cast<uint32_t>(v2.size()), v2, 0},
        {"kind 1 past 64 KiB", 1, 65537, Bytes(65537, 0), -32757},
        {"kind 3 takes nothing", 3, 600, v3, -32757},
        {"AUDX", 1, 600, misspelt, -32757},
        {"format 4", 1, 600, format4, -32757},
        {"100 bytes", 1, 100, Bytes(v3.begin(), v3.begin() + 100), -32757},
    };
    for (const Case& c : cases) {
        bca_api_param_t r = request(44);
        r.param.update.kind = c.kind;
        r.param.update.size = c.size;
        r.param.update.data = c.image.data();
        EXPECT_EQ(c.result, bca_prmchkAPIArgs(&r, 0)) << c.name;
    }
    bca_api_param_t none = request(44);
    none.param.update.size = 600;
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&none, 0)) << "no image";
    bca_api_param_t remote = request(44, 0x1001);
    remote.param.update.size = 600;
    remote.param.update.data = v3.data();
    EXPECT_EQ(-32755, bca_prmchkAPIArgs(&remote, 0));

    // A first part is checked as far as it goes; a whole start must be whole.
    bca_api_param_t first = request(46);
    first.param.start_div_update.kind = 0;
    first.param.start_div_update.size = static_cast<uint32_t>(v2.size());
    first.param.start_div_update.length = 200;
    first.param.start_div_update.data = v2.data();
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&first, 0)) << "no more parts: the 200 bytes must be the image";
    first.param.start_div_update.flags = BCA_UPDATE_MORE_PARTS;
    EXPECT_EQ(0, bca_prmchkAPIArgs(&first, 0));
    Bytes otherMaker = bcatest::imageV3(600, "OTHERS");
    first.param.start_div_update.size = 600;
    first.param.start_div_update.data = otherMaker.data();
    EXPECT_EQ(-32757, bca_prmchkAPIArgs(&first, 0)) << "another maker fails even in part";
    bca_api_param_t later = request(47);  // nothing of a later part is checked
    EXPECT_EQ(0, bca_prmchkAPIArgs(&later, 0));
}

}  // namespace
