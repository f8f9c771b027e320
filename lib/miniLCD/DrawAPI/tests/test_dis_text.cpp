// Fonts, glyph look-up, escape sequences and text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AreaFixture.h"
#include "miniLCD/DrawAPI/dis_font.h"

namespace {
const uint8_t* tu(const char* s) { return reinterpret_cast<const uint8_t*>(s); }
const T_STR_DECODER* ascii() { return strdec_GetDecoder(0, 3); }
}  // namespace

TEST(DisFonts, CollectionsAndReplacements)
{
    T_ESCAPE_SEQUENCE st{};
    EXPECT_EQ(&sMixer6x7, lcd_SearchFont(&sFont_Mixer6x7, 0, 0x41));
    st.ulFlags = ESC_FLAG_T;
    EXPECT_EQ(&sMixer5x7p, lcd_SearchFont(&sFont_Mixer6x7, lcd_GetFontVariation(&st), 0x41));
    st.ulFlags = ESC_FLAG_I;
    EXPECT_EQ(4u, lcd_GetFontVariation(&st));
    EXPECT_EQ(&sMixer6x7, lcd_SearchFont(&sFont_Mixer6x7, 4, 0x41));
    EXPECT_EQ(nullptr, lcd_SearchFont(&sFont_Mixer6x7, 6, 0x41));
    EXPECT_EQ(nullptr, lcd_SearchFont(nullptr, 0, 0x41));

    // 0x8140 lies in no range of collection 13: the replacement 0x20 is drawn.
    const T_FONT* f = lcd_SearchFont(&sFont_Ricoh9m_Latin1, 0, 0x8140);
    ASSERT_EQ(&NGMHHCSY09, f);
    T_GLYPHDATA g{};
    EXPECT_EQ(0u, lcd_GetGlyphData(&g, f, 0x20));

    // Collection 3: 0x8140 is in the range of mixer6x7ext, which has no glyph for it nor for 0x7F.
    f = lcd_SearchFont(&sFont_Mixer6x7ext, 0, 0x8140);
    ASSERT_EQ(&sMixer6x7Ext, f);
    EXPECT_EQ(0x80000002u, lcd_GetGlyphData(&g, f, 0x8140));
    EXPECT_EQ(0, g.ubWidth);
    EXPECT_EQ(nullptr, g.pBits);

    // A collection whose replacement lies in none of its ranges finds no font after one retry.
    static const T_FONT_RANGE digits[] = {{0x30, 0x39, {&sMixer16x19, nullptr, nullptr, nullptr, nullptr, nullptr}},
                                          {0, 0, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}};
    const T_FONT_COLLECTION onlyDigits = {3, digits};
    EXPECT_EQ(nullptr, lcd_SearchFont(&onlyDigits, 0, 0x41));
    EXPECT_EQ(&sMixer16x19, lcd_SearchFont(&sFont_Mixer16x19, 0, 0x31));
}

TEST(DisFonts, MetricsAsTabled)
{
    struct Row {
        const T_FONT* font;
        const char* name;
        uint8_t kind;
        int advance, width, height, offX, offY;
        uint32_t replacement;
    } rows[] = {
        {&sMixer5x7p, "Mixer5x7p", 1, 0, 5, 7, 0, 0, 0x7F},     {&sMixer6x6, "Mixer6x6", 0, 6, 5, 6, 0, 0, 0x7F},
        {&sMixer6x7, "Mixer6x7", 0, 6, 5, 7, 0, 0, 0x7F},       {&sMixer6x7Ext, "mixer6x7ext", 1, 0, 6, 7, 0, 0, 0x7F},
        {&sMixer7x10, "Mixer7x10", 0, 7, 6, 10, 0, 0, 0x20},    {&sMixer11x15, "Mixer11x15", 0, 11, 10, 15, 0, 0, 0x7F},
        {&sMixer16x19, "Mixer16x19", 0, 16, 14, 19, 0, 0, 0x20}, {&mplus_h12r, "mplus_h12r", 1, 0, 10, 14, -1, -3, 0x20},
        {&mplus_h12b, "mplus_h12b", 1, 0, 11, 14, -1, -3, 0x7F}, {&mplus_h12bt, "mplus_h12bt", 1, 0, 9, 14, -1, -3, 0x7F},
        {&NGMHHCSY09, "NGMHHCSY09", 0, 5, 5, 11, 0, -1, 0x20},  {&NGMDUMMY09, "NGMDUMMY09", 0, 5, 5, 11, 0, -1, 0x20},
        {&NGMLATIN1SY09, "NGMLATIN1SY09", 1, 0, 5, 11, 0, -1, 0x20}, {&NGMJ1SY09, "NGMJ1SY09", 0, 10, 10, 11, 0, -1, 0x20},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(r.name, r.font->pName);
        EXPECT_EQ(r.kind, r.font->ubKind) << r.name;
        EXPECT_EQ(r.advance, r.font->sbAdvanceX) << r.name;
        EXPECT_EQ(0, r.font->sbAdvanceY) << r.name;
        EXPECT_EQ(r.width, r.font->ubWidth) << r.name;
        EXPECT_EQ(r.height, r.font->ubHeight) << r.name;
        EXPECT_EQ(r.offX, r.font->sbOffsetX) << r.name;
        EXPECT_EQ(r.offY, r.font->sbOffsetY) << r.name;
        EXPECT_EQ(r.replacement, r.font->ulReplacement) << r.name;
        // Glyph ranges are sorted and disjoint, so the binary search finds every code.
        for (uint32_t i = 0; i < r.font->ulRangeCount; ++i) {
            const T_GLYPH_RANGE& g = r.font->pRanges[i];
            EXPECT_LE(g.ulFirst, g.ulLast);
            if (i > 0) {
                EXPECT_GT(g.ulFirst, r.font->pRanges[i - 1].ulLast);
            }
            T_GLYPHDATA glyph{};
            EXPECT_EQ(0u, lcd_GetGlyphData(&glyph, r.font, g.ulFirst));
            EXPECT_EQ(0u, lcd_GetGlyphData(&glyph, r.font, g.ulLast));
            EXPECT_LE(glyph.ubWidth, r.width + (r.kind == 1 ? 0 : 0)) << r.name;
        }
        EXPECT_EQ(nullptr, r.font->pRanges[r.font->ulRangeCount].pTable);
    }
    // Every lead byte of the Shift_JIS fonts takes its two trail halves.
    EXPECT_EQ(0x8890u, NGMJ1SY09.pRanges[0].ulFirst);
    EXPECT_EQ(0x88FCu, NGMJ1SY09.pRanges[0].ulLast);
    EXPECT_EQ(0x8940u, NGMJ1SY09.pRanges[1].ulFirst);
    EXPECT_EQ(0x897Eu, NGMJ1SY09.pRanges[1].ulLast);
}

TEST(DisEscape, Sequences)
{
    const T_STR_DECODER* d = ascii();
    struct Case {
        const char* text;
        size_t consumed;
        uint32_t flags;
        int32_t gap;
    } cases[] = {
        {"\x1b[Bm", 4, ESC_FLAG_B, 0},
        {"\x1b[B;Um", 6, ESC_FLAG_B | ESC_FLAG_UNDERLINE, 0},
        {"\x1b[Bm\x1b[Um", 8, ESC_FLAG_B | ESC_FLAG_UNDERLINE, 0},
        {"\x1b[Xm", 0, 0, 0},
        {"\x1b[N3m", 5, ESC_FLAG_LINEGAP, 3},
        {"\x1b[N+3m", 6, ESC_FLAG_LINEGAP, 3},
        {"\x1b[N-2m", 6, ESC_FLAG_LINEGAP, -2},
        // A gap is held to what a pen on an LCD of 16-bit coordinates can move.
        {"\x1b[N32767m", 9, ESC_FLAG_LINEGAP, 32767},
        {"\x1b[N32768m", 9, ESC_FLAG_LINEGAP, 32767},
        {"\x1b[N-32769m", 10, ESC_FLAG_LINEGAP, -32768},
        {"\x1b[N99999999999999999999m", 24, ESC_FLAG_LINEGAP, 32767},
        {"\x1b[N-99999999999999999999m", 25, ESC_FLAG_LINEGAP, -32768},
        {"\x1b", 0, 0, 0},
        {"\x1b[B", 0, 0, 0},
    };
    for (const Case& c : cases) {
        T_ESCAPE_SEQUENCE st{};
        const uint8_t* p = tu(c.text);
        EXPECT_EQ(p + c.consumed, lcd_GetMltEscapeSequence(&st, p, d)) << c.text + 1;
        EXPECT_EQ(c.flags, st.ulFlags) << c.text + 1;
        EXPECT_EQ(c.gap, st.slLineGap) << c.text + 1;
    }
    T_ESCAPE_SEQUENCE st{};
    (void)lcd_GetMltEscapeSequence(&st, tu("\x1b[FFF0000m"), d);
    EXPECT_EQ(0xFF0000u, st.ulForeground);
    EXPECT_EQ(ESC_FLAG_FOREGROUND, st.ulFlags);
    // Colours are held to 0xRRGGBB.
    (void)lcd_GetMltEscapeSequence(&st, tu("\x1b[F1000000;GFFFFFFFFFFm"), d);
    EXPECT_EQ(0xFFFFFFu, st.ulForeground);
    EXPECT_EQ(0xFFFFFFu, st.ulBackground);
    (void)lcd_GetMltEscapeSequence(&st, tu("\x1b[F-1;G-FFFFFFFFFFm"), d);
    EXPECT_EQ(0u, st.ulForeground);
    EXPECT_EQ(0u, st.ulBackground);
    (void)lcd_GetMltEscapeSequence(&st, tu("\x1b[m"), d);
    EXPECT_EQ(0u, st.ulFlags);
    EXPECT_EQ(0u, st.ulForeground);
    EXPECT_EQ(2u, lcd_GetFontVariation(&(st = T_ESCAPE_SEQUENCE{ESC_FLAG_B, 0, 0, 0})));

    int32_t v = 0;
    const uint8_t* t = tu("1aZ");
    EXPECT_EQ(t + 2, lcd_MltStrToInteger(&v, t, d, 16));
    EXPECT_EQ(26, v);
    EXPECT_EQ(t + 1, lcd_MltStrToInteger(&v, t, d, 10));
    EXPECT_EQ(1, v);
}

TEST(DisText, Measuring)
{
    const T_STR_DECODER* d = ascii();
    T_OFFSET16 off{};
    T_SIZE16 size{};
    T_ESCAPE_SEQUENCE st{};
    const uint8_t* ab = tu("AB");
    EXPECT_EQ(ab + 2, lcd_GetMltStringOffsetAndSize(&off, &size, &sFont_Mixer6x7, ab, d, &st));
    EXPECT_EQ(11, size.width);
    EXPECT_EQ(7, size.height);
    EXPECT_EQ(-6, off.y);
    (void)lcd_GetMltStringOffsetAndSize(&off, &size, &sFont_Mixer6x7, tu(""), d, &st);
    EXPECT_EQ(0, size.width);
    EXPECT_EQ(0, size.height);
    (void)lcd_GetMltTextOffsetAndSize(&off, &size, &sFont_Mixer6x7, tu("A\nB"), d);
    EXPECT_EQ(5, size.width);
    EXPECT_EQ(15, size.height);
    (void)lcd_GetMltNStringOffsetAndSize(&off, &size, &sFont_Mixer6x7, tu("ABC"), d, &st, 1);
    EXPECT_EQ(6, size.width);
    const uint8_t* line = tu("AB\nC");
    EXPECT_EQ(line + 3, lcd_GetMltStringOffsetAndSize(&off, &size, &sFont_Mixer6x7, line, d, &st));
    (void)lcd_GetMltCharOffsetAndSize(&off, &size, &sFont_Mixer6x7, tu("A"), d, &st);
    EXPECT_EQ(6, size.width);
    EXPECT_EQ(7, size.height);
}

TEST(DisText, DrawingStylesBoxesAndWrapping)
{
    const T_STR_DECODER* d = ascii();
    const T_COLOR white = color(255, 255, 255);
    Area plain(40, 10, 8);
    EXPECT_NE(nullptr, lcd_DrawMltString(&plain.a, 0, 7, tu("AB"), d, &sFont_Mixer6x7, &white, 255, nullptr));
    EXPECT_FALSE(plain.set().empty());

    // Red background boxes of the font box width, adjacent and not overlapping.
    Area red(40, 10, 8);
    (void)lcd_DrawMltString(&red.a, 0, 7, tu("\x1b[Gff0000mAB"), d, &sFont_Mixer6x7, &white, 255, nullptr);
    const uint32_t redId = color(255, 0, 0).ubPaletteId;
    int redCount = 0;
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 10; ++y) {
            redCount += red.px(x, y) == redId ? 1 : 0;
        }
    }
    EXPECT_GT(redCount, 0);
    // Boxes of the font box width (5) at the advance (6): column 5 lies between them.
    for (int y = 0; y < 10; ++y) {
        EXPECT_NE(redId, red.px(5, y)) << y;
        EXPECT_NE(0u, y >= 1 && y <= 7 ? red.px(0, y) : 1u) << y;
    }

    // A word wider than the clip rectangle goes on on the next line.
    Area wrap(20, 20, 8);
    (void)lcd_DrawMltText(&wrap.a, 0, 7, tu("ABCDEF"), d, &sFont_Mixer6x7, &white, 255);
    bool secondLine = false;
    for (int x = 0; x < 20; ++x) {
        for (int y = 9; y < 16; ++y) {
            secondLine |= wrap.px(x, y) != 0;
        }
    }
    EXPECT_TRUE(secondLine);
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(0u, wrap.px(19, y) != 0 && y < 8 ? 1u : 0u);
    }

    // Reverse without a background colour draws no glyph.
    Area rev(20, 10, 8);
    (void)lcd_DrawMltString(&rev.a, 0, 7, tu("\x1b[RmAB"), d, &sFont_Mixer6x7, &white, 255, nullptr);
    EXPECT_TRUE(rev.set().empty());
    EXPECT_EQ(nullptr, lcd_DrawMltString(&rev.a, 0, 7, nullptr, d, &sFont_Mixer6x7, &white, 255, nullptr));
    // Without a collection nothing is drawn.
    const uint8_t* s = tu("AB");
    EXPECT_EQ(s, lcd_DrawMltString(&rev.a, 0, 7, s, d, nullptr, &white, 255, nullptr));
}

// Texts whose line gaps, held at their extremes, move the pen further than
// a 32-bit pen can go: measuring and drawing stay defined (the address and
// behaviour sanitizer tree stops at any overflow) and give the extremes.
TEST(DisText, HugeLineGapsAndManyLinesStayInRange)
{
    const T_STR_DECODER* d = ascii();
    const T_COLOR white = color(255, 255, 255);
    // A gap of a 113-digit number, then new lines, in the font of 6 rows.
    const std::string found = "z\x1b[N" + std::string(112, '3') + "1bmv;o\x1b\x1b" "B" + std::string(9, '\n') + "v;\n";
    struct Case {
        std::string text;
        uint16_t width;
        uint16_t height;
    };
    const Case cases[] = {
        // "zv;o", two ESC glyphs and "B": six advances and the last width.
        {found, 41, 0xFFFF},
        {"A\x1b[N32767m" + std::string(70000, '\n') + "B", 6, 0xFFFF},
        {"A\x1b[N-99999m" + std::string(70000, '\n') + "B", 6, 0xFFFF},
        {"A\x1b[N-6m\nB", 6, 6},  // the second line on the first: -6 + 6
    };
    for (const Case& c : cases) {
        const uint8_t* text = tu(c.text.c_str());
        T_OFFSET16 off{};
        T_SIZE16 size{};
        EXPECT_EQ(text + c.text.size(), lcd_GetMltTextOffsetAndSize(&off, &size, &sFont_Mixer6x6, text, d));
        EXPECT_EQ(c.width, size.width) << c.text.size();
        EXPECT_EQ(c.height, size.height) << c.text.size();
        EXPECT_EQ(-5, off.y);

        // The first line is drawn; lines far below or above are not seen.
        Area area(64, 24, 8);
        EXPECT_EQ(text + c.text.size(), lcd_DrawMltText(&area.a, 2, 10, text, d, &sFont_Mixer6x6, &white, 255));
        int firstLine = 0;
        int elsewhere = 0;
        for (const auto& px : area.set()) {
            (px.second >= 5 && px.second <= 10 ? firstLine : elsewhere) += 1;
        }
        EXPECT_GT(firstLine, 0) << c.text.size();
        if (c.height == 0xFFFF) {
            EXPECT_EQ(0, elsewhere) << c.text.size();
        }
    }
}
