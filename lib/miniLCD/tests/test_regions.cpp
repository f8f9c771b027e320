// Text, bitmap and bar regions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LcdTestSupport.h"
#include "jlib/JHeap.h"
#include "miniLCD/MiniLcdLib.h"
#include "miniLCD/BarRegion.h"
#include "miniLCD/BitmapRegion.h"
#include "miniLCD/TextRegion.h"

using namespace MINILCD;

namespace {

struct Layer {
    explicit Layer(unsigned short w = 100, unsigned short h = 16, unsigned char bpp = 8)
    {
        EXPECT_EQ(0u, frame.initialize(0, w, h, bpp, nullptr));
        (void)frame.show();
    }
    uint8_t px(int x, int y) const
    {
        T_IMAGEAREA a{};
        (void)frame.getImageArea(a);
        return a.pBuffer[y * a.uwWidth + x];
    }
    int lit(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                n += px(x, y) != 0 ? 1 : 0;
            }
        }
        return n;
    }
    FrameBuff frame;
};

}  // namespace

TEST(Regions, NewRegionIsInvertedAndNullRegionRefuses)
{
    Layer l;
    Region r;
    EXPECT_EQ(0x80000005u, r.clear());
    EXPECT_EQ(0x80000001u, r.initialize(l.frame, 1, 0, 0, 0, 4));
    ASSERT_EQ(0u, r.initialize(l.frame, 1, 0, 0, 4, 4));
    EXPECT_EQ(0u, r.clear());
    EXPECT_EQ(215, l.px(0, 0));
    EXPECT_EQ(0x80000002u, r.drawBar(0, 1));
    EXPECT_TRUE(gNullRegion.isNull());
    EXPECT_EQ(0x80000002u, gNullRegion.drawText("x", 0, true));
    EXPECT_EQ(0x80000002u, gNullRegion.drawBar(0, 1));
    EXPECT_EQ(0x80000005u, gNullRegion.clear());
    EXPECT_EQ(0x80000005u, gNullRegion.resize(0, 0, 1, 1));
    EXPECT_EQ(0u, gNullRegion.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW));
}

TEST(Regions, TextCapacityPiecesAndLines)
{
    Layer l;
    TextRegion t;
    ASSERT_EQ(0u, t.initialize(l.frame, 1, 0, 0, 100, 16));
    EXPECT_EQ(0x80000005u, t.drawText("x", 0, true));
    EXPECT_EQ(0x80000001u, t.makeBuffer(0));
    EXPECT_EQ(0x80000003u, t.makeBuffer(0x1000000));  // more than the heap hands out
    ASSERT_EQ(0u, t.makeBuffer(9));
    EXPECT_EQ(0x80000006u, t.makeBuffer(9));
    ASSERT_EQ(0u, t.setFont(&sFont_Mixer6x7, 0, false, false, false));
    EXPECT_EQ(0x80000001u, t.setFont(&sFont_Mixer6x7, 5, false, false, false));
    EXPECT_EQ(0u, t.drawText("ABCDEFGHIJ", 0, true));
    EXPECT_STREQ("ABCDEFGH", t.getText());
    EXPECT_EQ(0x80000001u, t.drawText(nullptr, 0, true));

    Layer pl;
    TextRegion p;
    ASSERT_EQ(0u, p.initialize(pl.frame, 2, 0, 0, 100, 16));
    ASSERT_EQ(0u, p.makeBuffer(9));
    ASSERT_EQ(0u, p.setFont(&sFont_Mixer6x7, 0, false, false, false));
    (void)p.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
    EXPECT_EQ(0u, p.drawText("ABC", 2, true));
    EXPECT_STREQ("AB", p.getText());
    EXPECT_EQ(0, pl.lit(0, 0, 99, 15));  // nothing drawn yet
    EXPECT_EQ(0u, p.drawText("C", 0, false));
    EXPECT_STREQ("ABC", p.getText());
    EXPECT_GT(pl.lit(0, 0, 99, 15), 0);
}

TEST(Regions, SevenLinesDrawFiveAndOffsetsKeepSixteenBits)
{
    Layer l(120, 60);
    TextRegion t;
    ASSERT_EQ(0u, t.initialize(l.frame, 1, 0, 0, 120, 60));
    ASSERT_EQ(0u, t.makeBuffer(64));
    ASSERT_EQ(0u, t.setFont(&sFont_Mixer6x7, 0, false, false, false));
    (void)t.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
    ASSERT_EQ(0u, t.setTextPos(XALIGN_LEFT, YALIGN_TOP, 0, 0));
    EXPECT_EQ(0u, t.drawText("H\nH\nH\nH\nH\nH\nH", 0, true));
    EXPECT_GT(l.lit(0, 32, 10, 39), 0);   // the fifth line (8 rows a line)
    EXPECT_EQ(0, l.lit(0, 40, 119, 59));  // the sixth and seventh are not drawn

    // An offset of 200 is 200 pixels, not -56.
    Layer w(300, 10);
    TextRegion o;
    ASSERT_EQ(0u, o.initialize(w.frame, 1, 0, 0, 300, 10));
    ASSERT_EQ(0u, o.makeBuffer(8));
    ASSERT_EQ(0u, o.setFont(&sFont_Mixer6x7, 0, false, false, false));
    (void)o.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
    ASSERT_EQ(0u, o.setTextPos(XALIGN_LEFT, YALIGN_TOP, 200, 0));
    EXPECT_EQ(0u, o.drawText("H", 0, true));
    EXPECT_EQ(0, w.lit(0, 0, 199, 9));
    EXPECT_GT(w.lit(200, 0, 206, 9), 0);
}

TEST(Regions, BarsPlainMarkerRoundedAndRefusals)
{
    Layer l(100, 10);
    BarRegion b;
    ASSERT_EQ(0u, b.initialize(l.frame, 1, 0, 0, 4, 10));
    (void)b.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
    ASSERT_EQ(0u, b.setBarType(BARTYPE_PLAIN, BARDIR_UP));
    EXPECT_EQ(0u, b.drawBar(0, 255));
    EXPECT_EQ(40, l.lit(0, 0, 3, 9));
    EXPECT_EQ(0u, b.drawBar(0, 0));
    EXPECT_EQ(0, l.lit(0, 0, 3, 9));
    EXPECT_EQ(0x80000001u, b.drawBar(10, 5));
    EXPECT_EQ(0u, b.setBarType(static_cast<BARTYPE>(5), BARDIR_DOWN));
    EXPECT_EQ(0x80000001u, b.drawBar(0, 5));

    Layer m(100, 8);
    BarRegion mk;
    ASSERT_EQ(0u, mk.initialize(m.frame, 1, 0, 0, 100, 8));
    (void)mk.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
    ASSERT_EQ(0u, mk.setBarType(BARTYPE_MARKER, BARDIR_RIGHT));
    EXPECT_EQ(0u, mk.drawBar(0, 128));
    for (int x = 48; x <= 51; ++x) {
        EXPECT_NE(0, m.px(x, 3)) << x;
    }
    EXPECT_EQ(0, m.px(47, 1));
    EXPECT_EQ(0, m.px(52, 1));

    Layer r(100, 10);
    BarRegion rd;
    ASSERT_EQ(0u, rd.initialize(r.frame, 1, 0, 0, 20, 10));
    (void)rd.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
    ASSERT_EQ(0u, rd.setBarType(BARTYPE_ROUNDED, BARDIR_RIGHT));
    EXPECT_EQ(0u, rd.drawBar(0, 0));
    EXPECT_NE(0, r.px(2, 4));  // a one-pixel bar at position 2
    EXPECT_EQ(0, r.px(3, 4));
}

TEST(Regions, BlinkingRedrawsAtPhaseChanges)
{
    FakeClock clock;
    Layer l(20, 10);
    TextRegion t;
    ASSERT_EQ(0u, t.initialize(l.frame, 1, 0, 0, 20, 10));
    ASSERT_EQ(0u, t.makeBuffer(4));
    ASSERT_EQ(0u, t.setFont(&sFont_Mixer6x7, 0, false, false, false));
    ASSERT_EQ(0u, t.setColor(COLORPAT_NORMAL, false, true, static_cast<BLINKSPEED>(7)));  // 1000 ms
    ASSERT_EQ(0u, t.drawText("I", 0, true));
    EXPECT_EQ(0, l.px(19, 0));  // background black
    clock.advance(400);
    (void)t.run(0);
    EXPECT_EQ(0, l.px(19, 0));
    clock.advance(100);  // 500 ms: the on phase
    (void)t.run(0);
    EXPECT_EQ(215, l.px(19, 0));
    clock.advance(500);
    (void)t.run(0);
    EXPECT_EQ(0, l.px(19, 0));
    clock.advance(500);
    (void)t.run(0);
    EXPECT_EQ(215, l.px(19, 0));
    ASSERT_EQ(0u, t.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW));
    (void)t.run(0);
    EXPECT_EQ(0, l.px(19, 0));  // redrawn once in steady colours
}

TEST(Regions, BitmapRecordNeedsItsSizeAndPiecesAssembleByOffset)
{
    Layer l(8, 2);
    BitmapRegion b;
    ASSERT_EQ(0u, b.initialize(l.frame, 1, 0, 0, 8, 2));
    const uint8_t ids[4] = {5, 6, 7, 8};
    T_BITMAP rec{4, 1, BITMAP_FORMAT_PALETTE, 0, 0, 0, ids};
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&rec);
    EXPECT_EQ(0x80000001u, b.drawBitmap(0, raw, sizeof rec - 1));
    EXPECT_EQ(0, l.px(0, 0));
    EXPECT_EQ(0u, b.drawBitmap(0, raw, sizeof rec));
    EXPECT_EQ(5, l.px(0, 0));

    // The packed form in two pieces; a piece out of order is refused.
    unsigned char packed[kPackedBitmapHeader + 4];
    packBitmapHeader(rec, 4, packed);
    std::memcpy(packed + kPackedBitmapHeader, "\x09\x0a\x0b\x0c", 4);
    EXPECT_EQ(0x80000001u, b.drawBitmapPiece(0, packed, 10));  // the first piece carries the header
    EXPECT_EQ(0u, b.drawBitmapPiece(0, packed, 15));
    EXPECT_EQ(0x80000001u, b.drawBitmapPiece(16, packed + 16, 2));
    EXPECT_EQ(5, l.px(0, 0));
    EXPECT_EQ(0u, b.drawBitmapPiece(0, packed, 15));
    EXPECT_EQ(0u, b.drawBitmapPiece(15, packed + 15, 3));
    EXPECT_EQ(9, l.px(0, 0));
    EXPECT_EQ(12, l.px(3, 0));
    // A header that claims more data than the pieces can carry.
    unsigned char huge[kPackedBitmapHeader];
    packBitmapHeader(rec, 0x7FFFFFFF, huge);
    EXPECT_EQ(0x80000001u, b.drawBitmapPiece(0, huge, sizeof huge));
    // A record whose data is shorter than its picture draws nothing.
    T_BITMAP shortRec{4, 2, BITMAP_FORMAT_PALETTE, 0, 0, 4, ids};
    unsigned char packed2[kPackedBitmapHeader + 4];
    packBitmapHeader(shortRec, 4, packed2);
    std::memcpy(packed2 + kPackedBitmapHeader, "\x01\x01\x01\x01", 4);
    EXPECT_EQ(0u, b.drawBitmapPiece(0, packed2, sizeof packed2));
    EXPECT_EQ(9, l.px(0, 0));
}

// A UTF-16 text of a given length is read in units to its zero unit: its
// Latin-1 characters carry a zero byte each and show as their single-byte
// forms do.
TEST(Regions, Utf16TextShowsItsLatin1CharactersAndKeepsItsBound)
{
    const std::string latin1 = "A\xE9";
    const std::string little("A\0\xE9\0\0\0", 6);
    const std::string big("\0A\0\xE9\0\0", 6);
    struct Drawn {
        Layer layer;
        TextRegion region;
    };
    auto draw = [](Drawn& d, unsigned int encoding, const std::string& bytes, unsigned long capacity) {
        EXPECT_EQ(0u, d.region.initialize(d.layer.frame, 1, 0, 0, 100, 16));
        EXPECT_EQ(0u, d.region.makeBuffer(capacity));
        EXPECT_EQ(0u, d.region.setFont(&sFont_Mixer6x7, encoding, false, false, false));
        (void)d.region.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
        EXPECT_EQ(0u, d.region.drawText(bytes.c_str(), bytes.size() + 1, true));
    };
    auto image = [](const Drawn& d) {
        std::string pixels;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 100; ++x) {
                pixels.push_back(static_cast<char>(d.layer.px(x, y)));
            }
        }
        return pixels;
    };
    Drawn single, le, be, a;
    draw(single, 0, latin1, 16);
    draw(le, 4, little, 16);
    draw(be, 3, big, 16);
    draw(a, 0, "A", 16);
    ASSERT_GT(single.layer.lit(0, 0, 99, 15), a.layer.lit(0, 0, 99, 15));  // the é shows
    EXPECT_EQ(image(single), image(le));
    EXPECT_EQ(image(single), image(be));

    // In pieces split within a unit, as a packet transport may cut them.
    Drawn pieces;
    draw(pieces, 4, big, 16);
    EXPECT_EQ(0u, pieces.region.drawText(little.data(), 1, true));
    EXPECT_EQ(0u, pieces.region.drawText(little.data() + 1, little.size() - 1, false));
    EXPECT_EQ(image(single), image(pieces));

    // Five bytes of room keep two whole units and the zero unit: "Aé" of a
    // longer text, never a half unit.
    Drawn bound;
    draw(bound, 4, std::string("A\0\xE9\0B\0C\0\0\0", 10), 5);
    EXPECT_EQ(0, std::memcmp(bound.region.getText(), "A\0\xE9\0\0\0", 6));
    EXPECT_EQ(image(single), image(bound));
}

// A text without a length ends at its first zero byte, in every encoding:
// nothing after it is read, so a UTF-16 text whose last byte is a lone zero
// (in a block of exactly its size) is not read past. What was taken is
// stored as whole units and shown.
TEST(Regions, TextWithoutLengthEndsAtItsFirstZeroByte)
{
    struct Case {
        unsigned int encoding;
        std::string bytes;  // the whole block, its last byte the zero
        std::string stored;  // with the zero unit after it
    };
    const Case cases[] = {
        {4, std::string("A\0", 2), std::string("A\0\0\0", 4)},
        {4, std::string("\x42\x30\0", 3), std::string("\x42\x30\0\0", 4)},
        {3, std::string("\x30\x42\0", 3), std::string("\x30\x42\0\0", 4)},
        {3, std::string("\x30\x42\x30\0", 4), std::string("\x30\x42\x30\0\0\0", 6)},
        {3, std::string("\0", 1), std::string("\0\0", 2)},
        {0, std::string("AB\0", 3), std::string("AB\0", 3)},
    };
    for (const Case& c : cases) {
        Layer l;
        TextRegion t;
        ASSERT_EQ(0u, t.initialize(l.frame, 1, 0, 0, 100, 16));
        ASSERT_EQ(0u, t.makeBuffer(16));
        ASSERT_EQ(0u, t.setFont(&sFont_Mixer6x7, c.encoding, false, false, false));
        (void)t.setColor(COLORPAT_NORMAL, false, false, BLINKSPEED_SLOW);
        char* exact = new char[c.bytes.size()];
        std::memcpy(exact, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(0u, t.drawText(exact, 0, true));
        delete[] exact;
        EXPECT_EQ(0, std::memcmp(t.getText(), c.stored.data(), c.stored.size())) << c.encoding << " " << c.bytes.size();
        EXPECT_EQ(c.stored.size() > 2, l.lit(0, 0, 99, 15) > 0) << c.encoding << " " << c.bytes.size();
    }
}
