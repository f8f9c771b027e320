// Bitmaps, run-length data, BMP files and glyphs.
#include <vector>

#include "AreaFixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Value initialisation leaves the key switch, the key and the byte count at zero. The record only
// borrows data, so the array has to outlive every draw call that uses it.
T_BITMAP palette(uint16_t w, uint16_t h, const uint8_t* data)
{
    T_BITMAP b{};
    b.uwWidth = w;
    b.uwHeight = h;
    b.ubFormat = BITMAP_FORMAT_PALETTE;
    b.pData = data;
    return b;
}

struct Bmp {
    std::vector<uint8_t> bytes;
    // Stores the low byte first, as BMP headers do, and overwrites in place: at + 1 has to lie
    // inside bytes, since operator[] does not check.
    void put16(size_t at, uint32_t v)
    {
        bytes[at] = uint8_t(v);
        bytes[at + 1] = uint8_t(v >> 8);
    }
    void put32(size_t at, uint32_t v)
    {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    }
};

// A file of w x h pixels at bpp with the pixel rows given bottom row first.
Bmp bmpFile(int32_t w, int32_t h, uint16_t bpp, const std::vector<uint8_t>& rows, uint32_t paletteBytes = 0)
{
    Bmp b;
    // A 14-byte file header and a 40-byte info header make 54. The palette follows directly, so
    // 1024 palette bytes put the pixels at 1078.
    const uint32_t offset = 54 + paletteBytes;
    // Zero filling also settles the fields not written below, such as the reserved words and the
    // compression, which a plain file has at 0.
    b.bytes.assign(offset, 0);
    b.bytes.insert(b.bytes.end(), rows.begin(), rows.end());
    b.bytes[0] = 'B';
    b.bytes[1] = 'M';
    // The size can be stored only after the rows are appended: the 2 x 2 file at 24 bpp has 54 +
    // 16 = 70 bytes.
    b.put32(2, static_cast<uint32_t>(b.bytes.size()));
    b.put32(10, offset);
    b.put32(14, 40);
    b.put32(18, static_cast<uint32_t>(w));
    b.put32(22, static_cast<uint32_t>(h));
    b.put16(26, 1);
    b.put16(28, bpp);
    return b;
}

// 2 x 2 at 24 bpp: bottom row red, green; top row blue, white.
Bmp twoByTwo()
{
    // Pixels are stored blue, green, red, so 0, 0, 255 is red. Two pixels take 6 bytes, and two
    // zero bytes pad the row to a multiple of four.
    return bmpFile(2, 2, 24, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0});
}

}  // namespace

TEST(DisBitmaps, PaletteBitmapOnOneBitAndKeys)
{
    const uint8_t ids[4] = {0, 5, 180, 215};
    T_BITMAP b = palette(4, 1, ids);
    Area a(8, 1, 1);
    lcd_DrawBitmap1(&a.a, 0, 0, &b, 255);
    EXPECT_EQ((Pixels{{3, 0}}), a.set());

    Area k(8, 1, 1);
    b.ubUseKey = 1;
    b.ulKey = 215;
    lcd_DrawBitmap1(&k.a, 0, 0, &b, 255);
    EXPECT_TRUE(k.set().empty());
    // 0x1D7 has the low byte 0xD7 = 215, so a comparison cut to eight bits would wrongly drop the
    // white pixel.
    b.ulKey = 0x1D7;  // above 255: never matches
    lcd_DrawBitmap1(&k.a, 0, 0, &b, 255);
    EXPECT_EQ((Pixels{{3, 0}}), k.set());
}

TEST(DisBitmaps, ClippedAtTheLeftInEveryFamily)
{
    const uint8_t ids[5] = {215, 215, 215, 0, 215};
    T_BITMAP b = palette(5, 1, ids);
    for (uint8_t bpp : {1, 8, 16}) {
        Area a(8, 1, bpp);
        // At x = -2 the first two ids fall off the left edge: ids[2] lands in column 0, the 0 in
        // column 1 and ids[4] in column 2.
        lcd_GetDrawAPI(&a.a)->DrawBitmap(&a.a, -2, 0, &b, 255);
        EXPECT_EQ((Pixels{{0, 0}, {2, 0}}), a.set()) << int(bpp);
    }
}

TEST(DisBitmaps, RunLengthStreams)
{
    // In these streams 0xF2 repeats the next byte 2 + 3 = 5 times, and 0xFE 0x20 repeats 0x20 + 1
    // = 33 times. Values from 0xF0 up need an escape: 0xFE 0x03 yields the single 0xF3, and 0xFF
    // 0x5A yields 0xF5 and 0xFA from its two nibbles.
    struct Case {
        std::vector<uint8_t> data;
        std::vector<uint8_t> want;
    } cases[] = {
        {{0xF2, 0x10}, std::vector<uint8_t>(5, 0x10)},
        {{0xFE, 0x20, 0x07}, std::vector<uint8_t>(33, 7)},
        {{0xFE, 0x03}, {0xF3}},
        {{0xFF, 0x5A}, {0xF5, 0xFA}},
        {{0x80}, {0x80}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> got;
        uint32_t used = 0;
        // The decoder is given the number of pixels wanted and reports the bytes it read, which
        // must equal the whole stream. The lambda captures nothing, so the vector travels through
        // the context pointer.
        EXPECT_EQ(0u, lcd_DecodeRunLength(c.data.data(), uint32_t(c.data.size()), uint32_t(c.want.size()),
                                          [](void* ctx, uint32_t, uint8_t v) {
                                              static_cast<std::vector<uint8_t>*>(ctx)->push_back(v);
                                          },
                                          &got, &used));
        EXPECT_EQ(c.want, got);
        EXPECT_EQ(c.data.size(), used);
    }
    // A run crosses the row end; a stream too short for the picture is refused.
    const uint8_t run[] = {0xF0, 0x21, 0x22};
    // 0xF0 gives 0 + 3 = 3 pixels of 0x21, filling row 0 and the first pixel of row 1; the literal
    // 0x22 takes the last one.
    T_BITMAP b{2, 2, BITMAP_FORMAT_RLE, 0, 0, sizeof run, run};
    Area a(2, 2, 8);
    lcd_DrawBitmap8(&a.a, 0, 0, &b, 255);
    EXPECT_EQ(0x21u, a.px(0, 1));
    EXPECT_EQ(0x22u, a.px(1, 1));
    // Two bytes yield three pixels where four are wanted; below, three bytes yield four where five
    // are wanted. Both are refused without a callback being needed.
    EXPECT_EQ(0x80000005u, lcd_DecodeRunLength(run, 2, 4, nullptr, nullptr, nullptr));
    EXPECT_EQ(0x80000005u, lcd_DecodeRunLength(run, 3, 5, nullptr, nullptr, nullptr));
}

TEST(DisBitmaps, RunLengthKeyAndFamilies)
{
    const uint8_t data[] = {0x07, 0x09, 0x07};
    T_BITMAP b{3, 1, BITMAP_FORMAT_RLE, 1, 7, sizeof data, data};
    Area a(3, 1, 8);
    // The preset 1 tells a pixel skipped by the key from one overwritten with 0.
    a.a.pBuffer[0] = 1;
    lcd_DrawBitmap8(&a.a, 0, 0, &b, 255);
    EXPECT_EQ(1u, a.px(0, 0));
    EXPECT_EQ(9u, a.px(1, 0));
    // With the key off, an empty 16 bpp area shows that this family does not draw run-length data
    // at all, rather than that the key hid it.
    b.ubUseKey = 0;
    Area w(3, 1, 16);
    lcd_DrawBitmap16(&w.a, 0, 0, &b, 255);
    EXPECT_TRUE(w.set().empty());
}

TEST(DisBitmaps, FillsAndRasterOperations)
{
    const uint8_t ids[4] = {0, 0, 0, 0};
    T_BITMAP b = palette(2, 2, ids);
    const T_COLOR c = color(255, 128, 0);
    Area a(4, 4, 8);
    // The fill takes only the shape from the bitmap: ids of 0 without a key still paint all four
    // pixels in the given colour.
    lcd_DrawBitmapFill8(&a.a, 1, 1, &b, &c, 255);
    EXPECT_EQ((Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}}), a.set());
    Area w(2, 2, 16);
    lcd_DrawBitmapFillEx16(&w.a, 0, 0, &b, &c, 1);
    EXPECT_EQ(c.uwRgb565, w.px(1, 1));
}

TEST(DisBmpFile, TwoByTwoInto16And8Bpp)
{
    const Bmp f = twoByTwo();
    Area w(2, 2, 16);
    EXPECT_EQ(0u, lcd_DrawBitmapFile(&w.a, 0, 0, f.bytes.data(), uint32_t(f.bytes.size()), 255));
    // The file's first row is the bottom one, so red and green land in row 1, and blue and white,
    // stored last, in row 0.
    EXPECT_EQ(0x001Fu, w.px(0, 0));
    EXPECT_EQ(0xFFFFu, w.px(1, 0));
    EXPECT_EQ(0xF800u, w.px(0, 1));
    EXPECT_EQ(0x07E0u, w.px(1, 1));
    Area b(2, 2, 8);
    EXPECT_EQ(0u, lcd_DrawBitmapFile(&b.a, 0, 0, f.bytes.data(), uint32_t(f.bytes.size()), 255));
    // Ids weigh six levels per channel by 36, 6 and 1: full red is 5 * 36 = 180, green 5 * 6 = 30,
    // blue 5, and white their sum, 215.
    EXPECT_EQ(5u, b.px(0, 0));
    EXPECT_EQ(215u, b.px(1, 0));
    EXPECT_EQ(180u, b.px(0, 1));
    EXPECT_EQ(30u, b.px(1, 1));
    // The same through a bitmap record of format 7.
    T_BITMAP rec{2, 2, BITMAP_FORMAT_FILE, 0, 0, uint32_t(f.bytes.size()), f.bytes.data()};
    Area r(2, 2, 8);
    lcd_DrawBitmap8(&r.a, 0, 0, &rec, 255);
    EXPECT_EQ(30u, r.px(1, 1));
}

TEST(DisBmpFile, SixteenBitCopiedAndClipping)
{
    const Bmp f = bmpFile(2, 1, 16, {0x34, 0x12, 0x78, 0x56});
    // The low byte comes first, so 0x34, 0x12 is 0x1234; the value reaches a 16 bpp area
    // unchanged.
    Area w(2, 1, 16);
    EXPECT_EQ(0u, lcd_DrawBitmapFile(&w.a, 0, 0, f.bytes.data(), uint32_t(f.bytes.size()), 255));
    EXPECT_EQ(0x1234u, w.px(0, 0));
    EXPECT_EQ(0x5678u, w.px(1, 0));

    // 10 x 10 at 8 bpp, pixel value = image column + 10 * image row, grey palette.
    std::vector<uint8_t> rows;
    for (int fileRow = 0; fileRow < 10; ++fileRow) {
        for (int c = 0; c < 12; ++c) {
            // Ten one-byte pixels are padded to 12 bytes per row. File row 0 is image row 9 and
            // holds the values 90 to 99.
            rows.push_back(c < 10 ? uint8_t((9 - fileRow) * 10 + c) : 0);
        }
    }
    Bmp g = bmpFile(10, 10, 8, rows, 1024);
    for (int i = 0; i < 256; ++i) {
        // Doubling wraps above index 127, which does no harm because the pixel values end at 99.
        g.bytes[54 + 4 * i] = g.bytes[55 + 4 * i] = g.bytes[56 + 4 * i] = uint8_t(i * 2);
    }
    Area a(100, 100, 8);
    // The offset puts image pixel (4, 4) at the origin: value 44, grey 88. The picture ends at
    // column 10 - 4 = 6, which stays untouched.
    EXPECT_EQ(0u, lcd_DrawBitmapFile(&a.a, -4, -4, g.bytes.data(), uint32_t(g.bytes.size()), 255));
    T_COLOR expect{};
    (void)lcd_MakeColor(&expect, (4 * 10 + 4) * 2, (4 * 10 + 4) * 2, (4 * 10 + 4) * 2);
    EXPECT_EQ(expect.ubPaletteId, a.px(0, 0));
    EXPECT_EQ(0u, a.px(6, 0));
}

TEST(DisBmpFile, RefusalsLeaveTheAreaUntouched)
{
    Bmp f = twoByTwo();
    Area a(2, 2, 8);
    // A last argument other than 255 and a 1 bpp target share the result for unsupported requests,
    // although the file itself is valid.
    EXPECT_EQ(0x80000003u, lcd_DrawBitmapFile(&a.a, 0, 0, f.bytes.data(), uint32_t(f.bytes.size()), 128));
    Area one(2, 2, 1);
    EXPECT_EQ(0x80000003u, lcd_DrawBitmapFile(&one.a, 0, 0, f.bytes.data(), uint32_t(f.bytes.size()), 255));

    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        // Selects a four-byte write. Two-byte fields need the narrow one: writing the planes at 26
        // with four bytes would also zero the bit depth at 28, and the case would no longer test
        // one fault alone.
        bool wide;
        uint32_t result;
    } cases[] = {
        {"1 bpp", 28, 1, false, 0x80000003u},      {"4 bpp", 28, 4, false, 0x80000003u},
        {"compressed", 30, 3, true, 0x80000003u},  {"info header 108", 14, 108, true, 0x80000005u},
        {"reserved", 6, 1, false, 0x80000005u},    {"planes", 26, 2, false, 0x80000005u},
        {"offset past", 10, 4000, true, 0x80000005u}, {"height past", 22, 300, true, 0x80000005u},
        {"negative height", 22, 0xFFFFFFFEu, true, 0x80000005u}, {"huge width", 18, 0x10000, true, 0x80000005u},
    };
    for (const Case& c : cases) {
        // A fresh file for each case keeps the changes from adding up.
        Bmp bad = twoByTwo();
        c.wide ? bad.put32(c.at, c.value) : bad.put16(c.at, c.value);
        EXPECT_EQ(c.result, lcd_DrawBitmapFile(&a.a, 0, 0, bad.bytes.data(), uint32_t(bad.bytes.size()), 255))
            << c.what;
    }
    // One byte less than the 70 the headers and rows need is refused, as is a length of 20, which
    // ends inside the info header.
    EXPECT_EQ(0x80000005u, lcd_DrawBitmapFile(&a.a, 0, 0, f.bytes.data(), uint32_t(f.bytes.size()) - 1, 255));
    EXPECT_EQ(0x80000005u, lcd_DrawBitmapFile(&a.a, 0, 0, f.bytes.data(), 20, 255));
    // The refused calls on this area share it, so a single check at the end catches a partial
    // drawing by any of them.
    EXPECT_TRUE(a.set().empty());
}

TEST(DisGlyphs, WholeOrClipped)
{
    // 10 x 2 glyph, all bits set; row stride 2 bytes.
    const uint8_t bits[4] = {0xFF, 0xC0, 0xFF, 0xC0};
    const T_GLYPHDATA g{10, 0, 10, 2, 0, 0, bits};
    const T_COLOR white = color(255, 255, 255);
    Area a(8, 4, 8);
    // The 10-column glyph does not fit into 8 columns, so this variant reports 0x02 and draws
    // nothing.
    EXPECT_EQ(0x02, lcd_DrawGlyph8(&a.a, 0, 1, &g, &white, 255));
    EXPECT_TRUE(a.set().empty());
    // The clipping variant returns the same 0x02 but draws the visible part, 8 columns x 2 rows =
    // 16 pixels; the code therefore does not mean that nothing was drawn.
    EXPECT_EQ(0x02, lcd_DrawGlyphWithClipping8(&a.a, 0, 1, &g, &white, 255));
    EXPECT_EQ(16u, a.set().size());
    // Column 9 of row 1 is bit 6 of byte 3.
    const uint8_t one[4] = {0, 0, 0, 0x40};
    const T_GLYPHDATA g9{10, 0, 10, 2, 0, 0, one};
    Area b(10, 2, 8);
    EXPECT_EQ(0, lcd_DrawGlyph8(&b.a, 0, 1, &g9, &white, 255));
    EXPECT_EQ((Pixels{{9, 1}}), b.set());
    // An empty glyph has no bit data: with zero width and height the null pointer is accepted and
    // the result is 0.
    const T_GLYPHDATA space{4, 0, 0, 0, 0, 0, nullptr};
    EXPECT_EQ(0, lcd_DrawGlyphWithClipping8(&b.a, 0, 1, &space, &white, 255));
    EXPECT_EQ(0, lcd_DrawGlyphWithClipping_NULL(&b.a, 0, 1, &g, &white, 255));
}
