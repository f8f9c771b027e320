// Pixel families: points, runs, boxes, merges, lines, circles.
#include "AreaFixture.h"

using Pixels = std::set<std::pair<int, int>>;

TEST(DisPixels, OneBitAddressingInBothPackings)
{
    // Ten columns take two bytes per row, so (9, 1) lies in byte 1 * 2 + 9 / 8 = 3 under the mask
    // 0x80 >> 1 = 0x40.
    Area area(10, 2, 1);
    const T_COLOR white = color(255, 255, 255);
    lcd_DrawPoint1(&area.a, 9, 1, &white, 255);
    EXPECT_EQ(0x40, area.a.pBuffer[3]);

    Area inv(2, 10, 1);  // the inverted family packs columns of ceil(height / 8) bytes
    lcd_DrawPoint1Inv(&inv.a, 1, 9, &white, 255);
    EXPECT_EQ(0x40, inv.a.pBuffer[3]);
}

TEST(DisPixels, RunsReverseAndHatchFromTheFirstVisiblePixel)
{
    const T_COLOR white = color(255, 255, 255);
    Area a(20, 1, 8);
    // A negative length runs to the left and includes the start pixel: 5, 4, 3.
    lcd_DrawXLine8(&a.a, 5, 0, -3, &white, 255);
    EXPECT_EQ((Pixels{{3, 0}, {4, 0}, {5, 0}}), a.set());

    Area h(20, 1, 8);
    // The pattern is read from its top bit and repeats every eight pixels: 0xA0 has bits for steps
    // 0 and 2, and step 8 starts it again.
    lcd_DrawXLineHatch8(&h.a, 0, 0, 10, &white, 0xA0);
    EXPECT_EQ((Pixels{{0, 0}, {2, 0}, {8, 0}}), h.set());
    Area hc(20, 1, 8);
    // Clipping shifts the pattern too: its first bit falls on column 1, the first visible one, not
    // on the start of the run.
    hc.a.swClipLeft = 1;
    lcd_DrawXLineHatch8(&hc.a, 0, 0, 10, &white, 0xA0);
    EXPECT_EQ((Pixels{{1, 0}, {3, 0}, {9, 0}}), hc.set());
}

TEST(DisPixels, BoxOutlineDrawsEachBorderPixelOnce)
{
    const T_COLOR white = color(255, 255, 255);
    Area one(5, 5, 1);
    // An outline of 1 x 1 draws nothing, so a caller wanting a single pixel needs a point or a
    // fill.
    lcd_DrawBoxLine1(&one.a, 1, 1, 1, 1, &white, 255);
    EXPECT_TRUE(one.set().empty());

    Area col(5, 5, 1);  // 1 x 3: the middle pixel is drawn twice, visible with XOR
    lcd_DrawBoxLineEx1(&col.a, 1, 1, 1, 3, &white, 3);
    EXPECT_EQ((Pixels{{1, 1}, {1, 3}}), col.set());

    Area sq(5, 5, 1);
    // XOR exposes repeated drawing: a border pixel hit twice would be clear again. All 8 are set
    // after the first pass, and an identical second pass removes them.
    lcd_DrawBoxLineEx1(&sq.a, 1, 1, 3, 3, &white, 3);
    EXPECT_EQ(8u, sq.set().size());
    lcd_DrawBoxLineEx1(&sq.a, 1, 1, 3, 3, &white, 3);
    EXPECT_TRUE(sq.set().empty());

    Area neg(5, 5, 8);
    // Unlike a run, a box fill does not turn a negative width round; it draws nothing.
    lcd_DrawBoxFill8(&neg.a, 4, 0, -3, 2, &white, 255);
    EXPECT_TRUE(neg.set().empty());
}

TEST(DisPixels, OneBitRasterOperationsAndMerge)
{
    Area a(8, 1, 1);
    const T_COLOR white = color(255, 255, 255);
    const T_COLOR black = color(0, 0, 0);
    a.a.pBuffer[0] = 0x80;
    // In these two steps operation 4 stores the inverted colour: white clears the set bit, then
    // black sets it again.
    lcd_DrawPointEx1(&a.a, 0, 0, &white, 4);
    EXPECT_EQ(0u, a.px(0, 0));
    lcd_DrawPointEx1(&a.a, 0, 0, &black, 4);
    EXPECT_EQ(1u, a.px(0, 0));

    // These three calls build on each other at pixel 1: weight 0 leaves it clear, white at 128
    // sets it, and black at 128 cannot clear it.
    lcd_DrawPoint1(&a.a, 1, 0, &white, 0);
    EXPECT_EQ(0u, a.px(1, 0));
    lcd_DrawPoint1(&a.a, 1, 0, &white, 128);
    EXPECT_EQ(1u, a.px(1, 0));
    lcd_DrawPoint1(&a.a, 1, 0, &black, 128);  // already set stays set
    EXPECT_EQ(1u, a.px(1, 0));
}

TEST(DisPixels, MergeIdsPerFamily)
{
    // Each channel of 215 drops from level 5 to 2 at weight 128, giving 2 * 36 + 2 * 6 + 2 = 86.
    // Weight 0 returns the second id.
    EXPECT_EQ(86u, lcd_MergeColorId8(215, 0, 128));
    EXPECT_EQ(0u, lcd_MergeColorId8(215, 0, 0));
    EXPECT_EQ(215u, lcd_MergeColorId8(0, 215, 0));
    // Ids beyond the palette are no colour: never an index into the tables.
    EXPECT_EQ(17u, lcd_MergeColorId8(250, 17, 128));
    EXPECT_EQ(17u, lcd_MergeColorId8(17, 250, 128));
    // The 16-bit merge loses one step per channel even at the ends of the weight range: 31, 63, 31
    // become 30, 62, 30, which is 0xF7DE.
    EXPECT_EQ(0xF7DEu, lcd_MergeColorId16(0xFFFF, 0x0000, 255));
    EXPECT_EQ(0xF7DEu, lcd_MergeColorId16(0x0000, 0xFFFF, 0));
    const T_COLOR red = color(255, 0, 0);
    const T_COLOR white = color(255, 255, 255);
    EXPECT_EQ(0u, lcd_GetColorPaletteId1(&red));
    EXPECT_EQ(1u, lcd_GetColorPaletteId1(&white));
    Area a(1, 1, 1);
    // Red has the one-bit id 0, yet a point drawn in red sets the bit: point drawing does not go
    // by that id.
    lcd_DrawPoint1(&a.a, 0, 0, &red, 255);
    EXPECT_EQ(1u, a.px(0, 0));
    EXPECT_EQ(0u, lcd_GetColorPaletteId_NULL(&white));
    T_COLOR bad{};
    (void)lcd_MakeColorEx(&bad, 0, 0, 240);
    EXPECT_EQ(0u, lcd_GetColorPaletteId1(&bad));
    Area e(1, 1, 8);
    // The preset 7 makes any write visible; a colour whose id lies beyond the palette has to leave
    // it alone.
    e.a.pBuffer[0] = 7;
    lcd_DrawPointEx8(&e.a, 0, 0, &bad, 0);
    EXPECT_EQ(7u, e.px(0, 0));
}

TEST(DisPixels, NoOpFamilyLeavesTheAreaAlone)
{
    Area a(8, 8, 24);
    const T_COLOR white = color(255, 255, 255);
    // For 24 bpp the look-up still returns a table with callable entries, so callers need no null
    // check here.
    const T_DRAW_API* api = lcd_GetDrawAPI(&a.a);
    api->DrawBoxFill(&a.a, 0, 0, 8, 8, &white, 255);
    api->DrawLine(&a.a, 0, 0, 7, 7, &white, 3, 255);
    for (uint32_t i = 0; i < 8 * 8 * 3; ++i) {
        ASSERT_EQ(0, a.a.pBuffer[i]);
    }
}

TEST(DisLines, BresenhamStepsAndEnds)
{
    const T_COLOR white = color(255, 255, 255);
    Area a(8, 8, 8);
    // The end point (4, 2) is not drawn, and halves round up: y is 0.5 at x = 1 and becomes 1, and
    // 1.5 at x = 3 becomes 2.
    lcd_DrawLine8(&a.a, 0, 0, 4, 2, &white, 1, 255);
    EXPECT_EQ((Pixels{{0, 0}, {1, 1}, {2, 1}, {3, 2}}), a.set());
    Area b(8, 8, 8);
    // With the end point left out, a line from a point to itself is empty.
    lcd_DrawLine8(&b.a, 3, 3, 3, 3, &white, 1, 255);
    EXPECT_TRUE(b.set().empty());
    lcd_DrawLine8(&b.a, 0, 0, 0, 3, &white, 1, 255);
    EXPECT_EQ((Pixels{{0, 0}, {0, 1}, {0, 2}}), b.set());
}

TEST(DisLines, ThickSpansAndPerPixelClipping)
{
    const T_COLOR white = color(255, 255, 255);
    Area a(12, 16, 8);
    // Width 5 covers the rows 10 - 2 to 10 + 2 in ten columns, hence 50 pixels.
    lcd_DrawLine8(&a.a, 0, 10, 10, 10, &white, 5, 255);
    EXPECT_EQ(50u, a.set().size());
    for (int x = 0; x < 10; ++x) {
        for (int y = 8; y <= 12; ++y) {
            EXPECT_EQ(215u, a.px(x, y));
        }
    }
    Area b(12, 16, 8);
    // Width 3 is not centred on row 10: it reaches row 12 while row 9 stays clear.
    lcd_DrawLine8(&b.a, 0, 10, 10, 10, &white, 3, 255);
    EXPECT_EQ(215u, b.px(0, 12));
    EXPECT_EQ(0u, b.px(0, 9));

    // A thick line along the top edge: the span's rows above the buffer
    // are never written, and pixels outside the clip rectangle stay.
    for (uint8_t bpp : {1, 8, 16}) {
        Area t(12, 6, bpp);
        // The right clip edge is inclusive, leaving columns 0 to 5. Of the nine rows around y = 0
        // only 0 to 4 exist, hence 6 * 5 pixels.
        t.a.swClipRight = 5;
        lcd_GetDrawAPI(&t.a)->DrawLine(&t.a, 0, 0, 11, 0, &white, 9, 255);
        for (const auto& p : t.set()) {
            EXPECT_LE(p.first, 5) << int(bpp);
        }
        EXPECT_EQ(6u * 5u, t.set().size()) << int(bpp);
    }
}

TEST(DisLines, HatchCountsOnlyVisiblePixels)
{
    const T_COLOR white = color(255, 255, 255);
    Area a(40, 1, 8);
    a.a.swClipLeft = 3;
    // 0x80 draws one pixel in eight, counted from the clip edge: 3, 11, 19 and so on, not 8, 16,
    // 24.
    lcd_DrawLineHatch8(&a.a, 0, 0, 40, 0, &white, 0x80);
    EXPECT_EQ((Pixels{{3, 0}, {11, 0}, {19, 0}, {27, 0}, {35, 0}}), a.set());
}

TEST(DisCircles, StepsOutlineFillAndXor)
{
    const T_COLOR white = color(255, 255, 255);
    Area a(20, 20, 8);
    lcd_DrawCircle8(&a.a, 10, 10, 5, &white, 0xFF, 255);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(x >= 8 && x <= 12 ? 215u : 0u, a.px(x, 5)) << x;
    }
    Area f(20, 20, 8);
    // Filled spans stop one column before the outline on the right: row 5 ends at 11 instead of
    // 12, and row 10 covers 5 to 14.
    lcd_DrawCircleFill8(&f.a, 10, 10, 5, &white, 0xFF, 255);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(x >= 8 && x <= 11 ? 215u : 0u, f.px(x, 5)) << x;
        EXPECT_EQ(x >= 5 && x <= 14 ? 215u : 0u, f.px(x, 10)) << x;
    }
    Area x0(5, 5, 1);
    // At radius 0 all eight octants hit the centre, and an even number of XORs cancels out. With a
    // single octant bit the pixel stays set.
    lcd_DrawCircleEx1(&x0.a, 2, 2, 0, &white, 0xFF, 3);
    EXPECT_TRUE(x0.set().empty());
    lcd_DrawCircleEx1(&x0.a, 2, 2, 0, &white, 0x01, 3);
    EXPECT_EQ((Pixels{{2, 2}}), x0.set());

    // Hatch 0xAA draws the steps 0, 2, 4, ...: of radius 5's steps (0,5) (1,5) (2,5) (3,4)
    // in octant bit 1 (cx + x, cy - y), steps 0 and 2 remain.
    Area h(20, 20, 8);
    lcd_DrawCircleHatch8(&h.a, 10, 10, 5, &white, 0x02, 0xAA);
    EXPECT_EQ((Pixels{{10, 5}, {12, 5}}), h.set());
}
