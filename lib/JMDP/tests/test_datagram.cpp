#include <gtest/gtest.h>

#include <string.h>
#include <vector>

#include "JMDP/jmdp_MeterBuffer.h"
#include "JMDP/jmdp_MeterDatagram.h"
#include "JMDP/jmdp_MeterPacketHeader.h"

namespace test_datagram {

using namespace JMDP;

namespace {

const SendProductId kConsole(192, 168, 0, 128, 0, 0, 0, 0);

struct Block {
    unsigned char flags;
    unsigned int id;
    unsigned int start;
    std::vector<unsigned char> data;
};

struct Recorder : IClientMeterDataAccessor {
    std::vector<Block> blocks;
    unsigned int decodeMeterPacket(const MeterDataBlockHeader& header, const unsigned char* data,
                                   unsigned int size) override
    {
        blocks.push_back({header.bytes()[0], header.getMeterId(), header.getStartPos(),
                          std::vector<unsigned char>(data, data + size)});
        return 0;
    }
};

std::vector<unsigned char> headerBytes(const char name[4])
{
    const unsigned char fixed[12] = {'J', 'M', 'D', 'P', 192, 168, 0, 128, 0, 0, 0, 0};
    std::vector<unsigned char> d(20);
    memcpy(d.data(), fixed, 12);
    memcpy(d.data() + 12, name, 4);
    const unsigned char time[4] = {0x01, 0x02, 0x03, 0x04};
    memcpy(d.data() + 16, time, 4);
    return d;
}

}  // namespace

TEST(JmdpHeader, GoldenBytesAndNameRules)
{
    MeterPacketHeader h;
    ASSERT_EQ(0u, h.initialize(kConsole, "ZQ"));
    h.setSentTime(0x01020304u);
    const std::vector<unsigned char> golden = headerBytes("ZQ\0\0");
    EXPECT_EQ(0, memcmp(golden.data(), h.bytes(), 20));
    EXPECT_EQ(0x80000000u, h.initialize(kConsole, "ZQABC"));

    struct Case {
        const char name[4];
        const char* expected;
        bool valid;
    } cases[] = {
        {{'Z', 'Q', 0, 0}, "ZQ", true},       {{'Z', 'Q', 0, 'X'}, "ZQ", false},   {{'Z', 'Q', 'A', 0}, "ZQ", false},
        {{'Z', 'Q', 'A', 'B'}, "ZQAB", true}, {{'Z', 'Q', 'A', 'B'}, "ZQABC", true}, {{'Z', 'Q', 0, 0}, nullptr, false},
        {{'z', 'Q', 0, 0}, "ZQ", false},      {{0, 0, 0, 0}, "", true},
    };
    for (const Case& c : cases) {
        MeterPacketHeader r;
        unsigned int used = 99;
        const std::vector<unsigned char> bytes = headerBytes(c.name);
        ASSERT_EQ(0u, r.setBinary(bytes.data(), 20, used));
        EXPECT_EQ(20u, used);
        EXPECT_EQ(c.valid, r.isValid(kConsole, c.expected)) << (c.expected ? c.expected : "(null)");
    }
    MeterPacketHeader r;
    std::vector<unsigned char> other = headerBytes("ZQ\0\0");
    other[11] = 1;  // the eighth id byte
    unsigned int used = 0;
    r.setBinary(other.data(), 20, used);
    EXPECT_FALSE(r.isValid(kConsole, "ZQ"));
    EXPECT_EQ(0x80000000u, r.setBinary(other.data(), 19, used));
    EXPECT_EQ(0u, used);
}

TEST(JmdpBlockHeader, FormatsAndFields)
{
    MeterDataBlockHeader b;
    ASSERT_EQ(0u, b.makeHeader(METERFORMAT_LEVEL, MeterId(5, 6, 7), 0x12345, 2));
    const unsigned char golden[8] = {0x00, 5, 6, 7, 0x23, 0x45, 0x00, 0x02};
    EXPECT_EQ(0, memcmp(golden, b.bytes(), 8));
    EXPECT_EQ(0x050607u, static_cast<unsigned int>(b.getMeterId()));
    EXPECT_EQ(0x80000000u, b.makeHeader(static_cast<MeterFormat>(5), MeterId(), 0, 1));
    EXPECT_EQ(0x80000000u, b.makeHeader(METERFORMAT_INVALID, MeterId(), 0, 1));

    struct Case {
        unsigned char flags;
        MeterFormat format;
        bool next;
    } cases[] = {{0x81, METERFORMAT_LEVEL_HOLD, true}, {0x05, METERFORMAT_INVALID, false},
                 {0x10, METERFORMAT_CODE16, false},    {0xA0, METERFORMAT_CODE32, true},
                 {0x02, METERFORMAT_GR, false},        {0x7F, METERFORMAT_INVALID, false}};
    for (const Case& c : cases) {
        const unsigned char bytes[8] = {c.flags, 0, 0, 0, 0, 0, 0, 3};
        unsigned int used = 0;
        ASSERT_EQ(0u, b.setBinary(bytes, 8, used));
        EXPECT_EQ(c.format, b.getDataFormat()) << int(c.flags);
        EXPECT_EQ(c.next, b.hasNextBlock());
    }
    const unsigned int sizes[] = {1, 1, 1, 1, 2};
    for (unsigned int f = 0; f < 5; ++f) {
        EXPECT_EQ(sizes[f], MeterDataBlockHeader::getDataSize(static_cast<MeterFormat>(f)));
    }
    EXPECT_EQ(0u, MeterDataBlockHeader::getDataSize(METERFORMAT_INVALID));
    MeterId id(1, 2, 3);
    id.setId(9, 8, 7);
    EXPECT_EQ(9, id.getId1());
    EXPECT_EQ(8, id.getId2());
    EXPECT_EQ(7, id.getId3());
}

TEST(JmdpBuffer, BuildsChainedBlocksThatReadBack)
{
    MeterBuffer buf;
    EXPECT_EQ(0x80000000u, buf.initialize(kConsole, "ZQ", 28));
    ASSERT_EQ(0u, buf.initialize(kConsole, "ZQ", 29));
    const unsigned char one = 42;
    EXPECT_EQ(0u, buf.addBlock(METERFORMAT_LEVEL, MeterId(1, 0, 0), &one, 0, 1));
    EXPECT_EQ(29u, buf.size());
    EXPECT_EQ(0x80000000u, buf.addBlock(METERFORMAT_LEVEL, MeterId(1, 0, 0), &one, 0, 1));
    EXPECT_TRUE(buf.isAddBlockFailed());
    EXPECT_EQ(1u, buf.blockNum());

    ASSERT_EQ(0u, buf.initialize(kConsole, "ZQ", 1400));
    const unsigned char a[3] = {10, 20, 30};
    const unsigned char w[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(0x80000000u, buf.addBlock(METERFORMAT_LEVEL, MeterId(), a, 0, 0));
    EXPECT_EQ(0x80000000u, buf.addBlock(METERFORMAT_LEVEL, MeterId(), nullptr, 0, 1));
    EXPECT_EQ(0x80000000u, buf.addBlock(METERFORMAT_INVALID, MeterId(), a, 0, 1));
    ASSERT_EQ(0u, buf.addBlock(METERFORMAT_LEVEL, MeterId(3, 0, 0), a, 4, 3));
    EXPECT_EQ(0x00, buf.buffPointer()[20]);
    ASSERT_EQ(0u, buf.addBlock(METERFORMAT_CODE32, MeterId(7, 1, 2), w, 0, 3));
    EXPECT_EQ(0x80, buf.buffPointer()[20]);  // the second block set the first one's next bit
    EXPECT_EQ(0x20, buf.buffPointer()[31]);
    EXPECT_EQ(20u + 8 + 3 + 8 + 6, buf.size());
    buf.setCurrentTime(0xA0B0C0D0u);
    EXPECT_EQ(0xA0, buf.buffPointer()[16]);
    EXPECT_EQ(0xD0, buf.buffPointer()[19]);

    Recorder rec;
    EXPECT_EQ(0u, readMeterDatagram(buf.buffPointer(), buf.size(), kConsole, "ZQ", &rec));
    ASSERT_EQ(2u, rec.blocks.size());
    EXPECT_EQ(0x030000u, rec.blocks[0].id);
    EXPECT_EQ(4u, rec.blocks[0].start);
    EXPECT_EQ(std::vector<unsigned char>(a, a + 3), rec.blocks[0].data);
    EXPECT_EQ(std::vector<unsigned char>(w, w + 6), rec.blocks[1].data);

    EXPECT_EQ(0u, buf.setStatus(1));
    EXPECT_EQ(0x80000000u, buf.setStatus(2));
    buf.clearAllBlocks(false);
    EXPECT_EQ(MeterBuffer::BUFFSTATUS_SENDING, buf.status());
    EXPECT_EQ(20u, buf.size());
    EXPECT_EQ(0u, buf.blockNum());
    buf.clearAllBlocks(true);
    EXPECT_EQ(MeterBuffer::BUFFSTATUS_READY, buf.status());
    MeterBuffer bare;
    EXPECT_EQ(0x80000000u, bare.setCurrentTime(1));
    EXPECT_EQ(0x80000000u, bare.addBlock(METERFORMAT_LEVEL, MeterId(), a, 0, 1));
}

TEST(JmdpRead, RefusesMalformedDatagrams)
{
    const std::vector<unsigned char> head = headerBytes("ZQ\0\0");
    auto with = [&](std::vector<unsigned char> tail) {
        std::vector<unsigned char> d = head;
        d.insert(d.end(), tail.begin(), tail.end());
        return d;
    };
    struct Case {
        const char* what;
        std::vector<unsigned char> datagram;
        unsigned int result;
        size_t delivered;
    } cases[] = {
        {"19 bytes", std::vector<unsigned char>(head.begin(), head.begin() + 19), 0x80000000u, 0},
        {"header only", head, 0x80000000u, 0},
        {"one block", with({0x00, 1, 0, 0, 0, 0, 0, 2, 9, 9}), 0u, 1},
        {"trailing bytes ignored", with({0x00, 1, 0, 0, 0, 0, 0, 1, 9, 0xEE, 0xEE}), 0u, 1},
        {"two blocks", with({0x80, 1, 0, 0, 0, 0, 0, 1, 9, 0x01, 2, 0, 0, 0, 0, 0, 1, 8}), 0u, 2},
        {"no format after first", with({0x80, 1, 0, 0, 0, 0, 0, 1, 9, 0x05, 2, 0, 0, 0, 0, 0, 1, 8}), 0x80000000u, 1},
        {"data beyond end", with({0x00, 1, 0, 0, 0, 0, 0, 3, 9, 9}), 0x80000000u, 0},
        {"short second header", with({0x80, 1, 0, 0, 0, 0, 0, 1, 9, 0x00, 2, 0}), 0x80000000u, 1},
        {"format 4 count 3 carries 6 bytes", with({0x20, 1, 0, 0, 0, 0, 0, 3, 1, 2, 3, 4, 5, 6}), 0u, 1},
        {"format 4 count 3 with 5 bytes", with({0x20, 1, 0, 0, 0, 0, 0, 3, 1, 2, 3, 4, 5}), 0x80000000u, 0},
        {"zero count block", with({0x00, 1, 0, 0, 0, 0, 0, 0}), 0u, 1},
        {"max count", with({0x00, 1, 0, 0, 0, 0, 0xFF, 0xFF}), 0x80000000u, 0},
    };
    for (const Case& c : cases) {
        Recorder rec;
        EXPECT_EQ(c.result, readMeterDatagram(c.datagram.data(), static_cast<unsigned int>(c.datagram.size()),
                                              kConsole, "ZQ", &rec))
            << c.what;
        EXPECT_EQ(c.delivered, rec.blocks.size()) << c.what;
    }
    std::vector<unsigned char> foreign = with({0x00, 1, 0, 0, 0, 0, 0, 1, 9});
    foreign[4] = 10;
    Recorder rec;
    EXPECT_EQ(0x80000000u, readMeterDatagram(foreign.data(), static_cast<unsigned int>(foreign.size()), kConsole,
                                             "ZQ", &rec));
    EXPECT_TRUE(rec.blocks.empty());
    EXPECT_EQ(0x80000000u, readMeterDatagram(nullptr, 0, kConsole, "ZQ", &rec));
}

}  // namespace test_datagram
