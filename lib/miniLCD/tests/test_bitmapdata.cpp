// BMP images built in memory.
#include <gtest/gtest.h>

#include <vector>

#include "miniLCD/BitmapData.h"

using MINILCD::BitmapData;

namespace {
using Bytes = std::vector<unsigned char>;
// Copies the image, so the bytes can be compared after the bitmap changes. If the call leaves the
// pointer and length alone, the result is empty.
Bytes fileOf(const BitmapData& b)
{
    const unsigned char* d = nullptr;
    unsigned int n = 0;
    (void)b.getFileData(&d, &n);
    return Bytes(d, d + n);
}
// The 40-byte header: size, width, height, planes, depth, compression, then zeros.
Bytes header(unsigned w, unsigned h, unsigned bpp, unsigned compression)
{
    Bytes b(40, 0);
    // Writes the low n bytes of v, lowest byte first, as BMP files require on any host.
    auto put = [&](size_t at, unsigned v, int n) {
        for (int i = 0; i < n; ++i) {
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    put(0, 40, 4);
    put(4, w, 4);
    // A negative height marks rows stored from the top down. Height 3 becomes 0xFFFFFFFD, stored
    // as FD FF FF FF.
    put(8, static_cast<unsigned>(-static_cast<int>(h)), 4);
    put(12, 1, 2);
    put(14, bpp, 2);
    put(16, compression, 4);
    return b;
}
}  // namespace

TEST(BitmapData, WholeImagesByteForByte)
{
    BitmapData one;
    ASSERT_EQ(0u, one.create(10, 3, 1));
    Bytes want = header(10, 3, 1, 0);
    // Two entries, black and white, each of four bytes with the last one 0.
    const Bytes palette = {0, 0, 0, 0, 255, 255, 255, 0};
    want.insert(want.end(), palette.begin(), palette.end());
    // 40 header bytes, 8 palette bytes and three rows. Ten pixels need 2 bytes, padded to 4, so
    // the rows add 12 and the total is 60.
    want.resize(60, 0);
    EXPECT_EQ(want, fileOf(one));

    BitmapData rgb;
    ASSERT_EQ(0u, rgb.create(3, 2, 24));
    Bytes want24 = header(3, 2, 24, 0);
    // Three pixels take 9 bytes, padded to 12. Two rows after the 40-byte header make 64, with no
    // palette between.
    want24.resize(64, 0);
    EXPECT_EQ(want24, fileOf(rgb));
}

TEST(BitmapData, LayoutsByteForByte)
{
    BitmapData a;
    ASSERT_EQ(0u, a.create(10, 3, 1));
    const unsigned char* d = nullptr;
    unsigned int n = 0;
    ASSERT_EQ(0u, a.getFileData(&d, &n));
    EXPECT_EQ(60u, n);
    EXPECT_EQ(0xFFFFFFFDu, BitmapData::get4Byte(d + 8));
    EXPECT_EQ(40u, BitmapData::get4Byte(d));
    EXPECT_EQ(1, BitmapData::get2Byte(d + 12));
    EXPECT_EQ(255, d[44]);  // entry 1 white
    EXPECT_EQ(0, d[48]);
    EXPECT_EQ(3, a.getHeight());
    EXPECT_EQ(10, a.getWidth());

    BitmapData b;
    ASSERT_EQ(0u, b.create(3, 2, 24));
    ASSERT_EQ(0u, b.getFileData(&d, &n));
    EXPECT_EQ(64u, n);
    EXPECT_EQ(d + 40, b.getPixels());

    BitmapData c;
    ASSERT_EQ(0u, c.create(5, 5, 16));
    ASSERT_EQ(0u, c.getFileData(&d, &n));
    // Compression 3 means that three colour masks follow the header, here for red, green and blue
    // in 5-6-5 form.
    EXPECT_EQ(3u, BitmapData::get4Byte(d + 16));
    EXPECT_EQ(0xF800u, BitmapData::get4Byte(d + 40));
    EXPECT_EQ(0x07E0u, BitmapData::get4Byte(d + 44));
    EXPECT_EQ(0x001Fu, BitmapData::get4Byte(d + 48));
    // A 16-bit image has masks in place of a palette, so setting an entry is refused.
    EXPECT_EQ(0x80000002u, c.setPalette(0, 1, 2, 3));
}

TEST(BitmapData, PalettesAndRefusals)
{
    BitmapData bad;
    EXPECT_EQ(0x80000004u, bad.create(1, 1, 2));
    EXPECT_FALSE(bad.isInitialized());

    BitmapData e;
    ASSERT_EQ(0u, e.create(2, 2, 8));
    const unsigned char* d = nullptr;
    unsigned int n = 0;
    ASSERT_EQ(0u, e.getFileData(&d, &n));
    const unsigned char* pal = d + 40;
    // Entry 215 is the last of the colour cube, 5 * 36 + 5 * 6 + 5, hence 5 * 51 = 255. Entry 216
    // lies past the cube and has no red.
    EXPECT_EQ(255, pal[4 * 215]);
    EXPECT_EQ(255, pal[4 * 215 + 2]);
    EXPECT_EQ(0, pal[4 * 216 + 2]);
    // Entry 43 is 36 + 6 + 1: level one in each colour, or 51.
    EXPECT_EQ(51, pal[4 * 43]);
    EXPECT_EQ(51, pal[4 * 43 + 2]);

    BitmapData f;
    ASSERT_EQ(0u, f.create(4, 4, 4));
    // Four bits give entries 0 to 15, so 16 is the first index refused.
    EXPECT_EQ(0x80000002u, f.setPalette(16, 1, 2, 3));
    EXPECT_EQ(0u, f.setPalette(15, 1, 2, 3));
    ASSERT_EQ(0u, f.getFileData(&d, &n));
    // Entry 15 starts 60 bytes into the palette. The arguments 1, 2, 3 are red, green and blue,
    // but the file holds blue first.
    EXPECT_EQ(3, d[40 + 60]);
    EXPECT_EQ(2, d[40 + 61]);
    EXPECT_EQ(1, d[40 + 62]);
    EXPECT_EQ(0, d[40 + 63]);
    EXPECT_EQ(0x80000001u, f.getFileData(&d, nullptr));
    EXPECT_EQ(0u, f.create(9, 9, 32));  // a second create keeps the first
    EXPECT_EQ(4, f.getWidth());
}
