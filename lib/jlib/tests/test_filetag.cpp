#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "jlib/jlib_filetag.h"

namespace {

void putBE(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Writes a raw 40-byte record, as a hostile file might hold it.
void rawRecord(uint8_t* p, const char* name, uint32_t count, uint32_t size)
{
    std::memset(p, 0, 40);
    std::memcpy(p, name, std::strlen(name));
    putBE(p + 32, count);
    putBE(p + 36, size);
}

// A heap block of exactly n bytes, so the sanitizer sees any read past it.
std::unique_ptr<uint8_t[]> exactBuffer(size_t n)
{
    std::unique_ptr<uint8_t[]> b(new uint8_t[n]);
    std::memset(b.get(), 0xEE, n);
    return b;
}

// Chain: "ALPHA" 3 x 4 bytes, "BETA" 1 x 5 bytes (padded), end record.
struct Chain {
    alignas(4) uint8_t image[256];
    uint8_t* start;
    uint8_t* end;

    explicit Chain(bool withEnd = true)
    {
        std::memset(image, 0xCD, sizeof(image));
        start = image + 1;  // odd: the first record goes to image + 4
        jlib_FileTag rec;
        uint8_t* next = nullptr;
        jlib_fileTagMake(&rec, "ALPHA", 0x11223344, 0x55667788, 3, 4);
        EXPECT_EQ(0u, jlib_fileTagWrite(&next, start, &rec));
        for (uint8_t i = 0; i < 12; ++i) {
            next[i] = uint8_t(0xA0 + i);
        }
        jlib_fileTagMake(&rec, "BETA", 0, 0, 1, 5);
        EXPECT_EQ(0u, jlib_fileTagWrite(&next, next + 12, &rec));
        std::memcpy(next, "hello", 5);
        if (withEnd) {
            EXPECT_EQ(0u, jlib_fileTagWrite(&next, next + 5, nullptr));
        }
        end = next;
    }
};

} // namespace

TEST(FileTag, WriteAlignsAndStoresBigEndian)
{
    Chain c;
    EXPECT_EQ(0, std::memcmp(c.image + 4, "ALPHA\0\0\0", 8));
    const uint8_t numbers[16] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0, 0, 0, 3, 0, 0, 0, 4};
    EXPECT_EQ(0, std::memcmp(c.image + 4 + 24, numbers, 16));
    // BETA follows the 12 data bytes; END TAG follows BETA's 5 bytes padded to 8.
    EXPECT_EQ(0, std::memcmp(c.image + 56, "BETA", 5));
    EXPECT_EQ(0, std::memcmp(c.image + 104, "END TAG", 8));
    EXPECT_EQ(c.image + 144, c.end);
}

TEST(FileTag, FindReportsRecordEndAndMissingEnd)
{
    Chain c;
    const uint8_t* data = nullptr;
    jlib_FileTag rec;
    ASSERT_EQ(0u, jlib_fileTagFind(&data, c.start, c.end, "BETA", &rec));
    EXPECT_EQ(c.image + 96, data);
    EXPECT_STREQ("BETA", rec.name);
    EXPECT_EQ(1u, rec.count);
    EXPECT_EQ(5u, rec.size);

    ASSERT_EQ(0u, jlib_fileTagFind(nullptr, c.start, c.end, "ALPHA", &rec));
    EXPECT_EQ(0x11223344u, rec.word1);
    EXPECT_EQ(0x55667788u, rec.word2);

    EXPECT_EQ(0x80000003u, jlib_fileTagFind(&data, c.start, c.end, "GAMMA", &rec));
    EXPECT_EQ(0x80000003u, jlib_fileTagFind(&data, c.start, c.end, "END TAG", &rec));
    EXPECT_EQ(0x80000001u, jlib_fileTagFind(&data, c.start, c.end, nullptr, &rec));

    Chain open(false);
    EXPECT_EQ(0x80000002u, jlib_fileTagFind(&data, open.start, open.end, "GAMMA", &rec));
}

TEST(FileTag, DataCopiesAddressWholeOrOneElement)
{
    Chain c;
    uint8_t out[16] = {};
    EXPECT_EQ(0u, jlib_fileTagFindData(c.start, c.end, "ALPHA", 0xFFFFFFFF, out, sizeof(out)));
    for (uint8_t i = 0; i < 12; ++i) {
        EXPECT_EQ(0xA0 + i, out[i]);
    }
    EXPECT_EQ(0, out[12]);

    uint8_t small[5] = {};
    EXPECT_EQ(0u, jlib_fileTagFindData(c.start, c.end, "ALPHA", 3, small, sizeof(small)));  // index = count
    EXPECT_EQ(0xA4, small[4]);

    uint8_t one[4] = {};
    EXPECT_EQ(0u, jlib_fileTagFindData(c.start, c.end, "ALPHA", 2, one, sizeof(one)));
    EXPECT_EQ(0xA8, one[0]);
    EXPECT_EQ(0xAB, one[3]);

    const uint8_t put[4] = {1, 2, 3, 4};
    EXPECT_EQ(0u, jlib_fileTagWriteData(c.start, c.end, "ALPHA", 1, put, 8));  // only 4 bytes addressed
    EXPECT_EQ(0, std::memcmp(c.image + 44 + 4, put, 4));
    EXPECT_EQ(0xA8, c.image[44 + 8]);

    EXPECT_EQ(0x80000003u, jlib_fileTagWriteData(c.start, c.end, "NONE", 0, put, 4));
}

TEST(FileTag, MakeCutsNamesAndWriteRejectsUnterminatedOnes)
{
    jlib_FileTag rec;
    EXPECT_EQ(0u, jlib_fileTagMake(&rec, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, 2, 3, 4));
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRSTUVW", rec.name);
    EXPECT_EQ(0x80000001u, jlib_fileTagMake(nullptr, "A", 0, 0, 0, 0));
    EXPECT_EQ(0x80000001u, jlib_fileTagMake(&rec, nullptr, 0, 0, 0, 0));

    std::memset(rec.name, 'X', sizeof(rec.name));
    alignas(4) uint8_t image[48];
    uint8_t* next = nullptr;
    EXPECT_EQ(0x80000001u, jlib_fileTagWrite(&next, image, &rec));
    EXPECT_EQ(0x80000001u, jlib_fileTagWrite(&next, nullptr, nullptr));
}

// Records whose count * size wraps in 32 bits or reaches past the buffer must
// neither loop nor read past its end.
TEST(FileTag, HostileRecordsStayInsideTheBuffer)
{
    const struct {
        uint32_t count;
        uint32_t size;
    } hostile[] = {
        {0x40000000u, 4},            // 32-bit product 0: would re-read the same place
        {0xFFFFFFFFu, 0xFFFFFFFFu},  // huge product
        {0x3FFFFFFFu, 4},            // 32-bit advance of 40 - 4: would step backwards
        {1, 1000},                   // data reaches past the end
    };
    for (const auto& h : hostile) {
        const size_t n = 40 + 60;  // one record, then 60 bytes that hold a partial record
        auto buf = exactBuffer(n);
        rawRecord(buf.get(), "EVIL", h.count, h.size);
        const uint8_t* data = nullptr;
        jlib_FileTag rec;
        EXPECT_EQ(0x80000002u, jlib_fileTagFind(&data, buf.get(), buf.get() + n, "OTHER", &rec))
            << h.count << " x " << h.size;

        // Found, but its data does not fit: no copy past the end.
        ASSERT_EQ(0u, jlib_fileTagFind(&data, buf.get(), buf.get() + n, "EVIL", &rec));
        uint8_t out[64];
        if (uint64_t(h.count) * h.size > 60) {
            EXPECT_EQ(0x80000002u, jlib_fileTagFindData(buf.get(), buf.get() + n, "EVIL", 0xFFFFFFFF, out, 64));
            EXPECT_EQ(0x80000002u, jlib_fileTagWriteData(buf.get(), buf.get() + n, "EVIL", 0xFFFFFFFF, out, 64));
        }
    }

    // A record cut short by the end of the buffer is not read.
    for (size_t n : {size_t(1), size_t(24), size_t(39)}) {
        auto buf = exactBuffer(n);
        std::memcpy(buf.get(), "END", 1);
        EXPECT_EQ(0x80000002u, jlib_fileTagFind(nullptr, buf.get(), buf.get() + n, "X", nullptr)) << n;
    }

    // An element index whose offset exceeds the data is refused, not wrapped.
    auto buf = exactBuffer(48);
    rawRecord(buf.get(), "ARR", 0x80000000u, 2);
    uint8_t out[2];
    EXPECT_EQ(0x80000002u, jlib_fileTagFindData(buf.get(), buf.get() + 48, "ARR", 0x7FFFFFFF, out, 2));
    EXPECT_EQ(0u, jlib_fileTagFindData(buf.get(), buf.get() + 48, "ARR", 3, out, 2));
    EXPECT_EQ(0xEE, out[0]);

    // An unterminated 24-byte name in the image is compared within its field.
    auto named = exactBuffer(40);
    std::memset(named.get(), 'N', 24);
    putBE(named.get() + 32, 0);
    putBE(named.get() + 36, 0);
    EXPECT_EQ(0x80000002u, jlib_fileTagFind(nullptr, named.get(), named.get() + 40, "NNNN", nullptr));
}
