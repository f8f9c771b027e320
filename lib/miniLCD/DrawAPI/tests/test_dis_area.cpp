// Image areas, colours, clipping and the draw-API rows.
#include "AreaFixture.h"

// Checks colour forming, clipping, area creation and the choice of draw routines against values
// worked out by hand. Most tests build an Area and pass its member straight to the library, while
// those that need no buffer use a plain zeroed T_IMAGEAREA or bare rectangles. Clip calls change
// their arguments or the area in place, so the order of calls within a test matters.
TEST(DisArea, MakeColorFormsAllThreeValues)
{
    const T_COLOR c = color(255, 128, 0);
    EXPECT_EQ(0xFF8000u, c.ulRgb);
    // 5-6-5 packing: red 31 gives 0xF800 and green 128 / 4 = 32 gives 0x0400.
    EXPECT_EQ(0xFC00u, c.uwRgb565);
    EXPECT_EQ(198u, c.ubPaletteId);
    EXPECT_EQ(11u, color(25, 26, 230).ubPaletteId);
    T_COLOR e{};
    EXPECT_EQ(0u, lcd_MakeColorEx(&e, 1, 2, 250));
    EXPECT_EQ(250u, e.ubPaletteId);
}

TEST(DisArea, ClipXCases)
{
    Area area(100, 10, 8);
    struct Case {
        int32_t x, len, wantX, wantLen;
        // A negative length runs leftwards and includes its start: 10 with -4 covers columns 7 to
        // 10. From -3, a length of 5 leaves columns 0 and 1.
        uint8_t flags;
    } cases[] = {{-3, 5, 0, 2, 0x01}, {10, -4, 7, 4, 0x10}, {98, 5, 98, 2, 0x02}, {100, 1, 100, 0, 0x22},
                 {5, 0, 5, 0, 0x20}};
    for (const Case& c : cases) {
        int32_t x = c.x;
        int32_t len = c.len;
        EXPECT_EQ(c.flags, lcd_ClipX(&area.a, &x, &len)) << c.x << "," << c.len;
        EXPECT_EQ(c.wantX, x);
        EXPECT_EQ(c.wantLen, len);
    }
    int32_t y = -2;
    int32_t n = 4;
    EXPECT_EQ(0x04, lcd_ClipY(&area.a, &y, &n));
    EXPECT_EQ(2, n);
}

TEST(DisArea, ClipImageAreaNarrowsInwardsOnly)
{
    Area area(100, 50, 8);
    EXPECT_EQ(0x0F, lcd_ClipImageArea(&area.a, 10, 10, 20, 5));
    EXPECT_EQ(10, area.a.swClipLeft);
    EXPECT_EQ(29, area.a.swClipRight);
    EXPECT_EQ(14, area.a.swClipBottom);
    // The refused call must leave the earlier limits alone, as the next check shows.
    EXPECT_EQ(0x20, lcd_ClipImageArea(&area.a, 0, 0, 5, -1));
    EXPECT_EQ(10, area.a.swClipLeft);
    // Disjoint: empty without a flag of its own; every clip then reports nothing visible.
    EXPECT_EQ(0x01 | 0x02, lcd_ClipImageArea(&area.a, 60, 40, 5, 5));
    int32_t x = 0;
    int32_t len = 100;
    EXPECT_NE(0, lcd_ClipX(&area.a, &x, &len) & 0x20);
}

TEST(DisArea, CreateSizesPerDepthAndRefusals)
{
    struct Case {
        uint8_t bpp;
        uint32_t bytes;
    } cases[] = {{1, 6}, {4, 15}, {8, 30}, {16, 60}, {24, 90}, {32, 120}};
    // Rows round up to whole bytes: 10 pixels at 1 bit take 2 bytes, so three rows take 6.
    for (const Case& c : cases) {
        Area area(10, 3, c.bpp);
        EXPECT_EQ(c.bytes, lcd_GetStride(area.a.ubFormat, 10) * 3) << int(c.bpp);
        EXPECT_EQ(c.bpp, lcd_GetRealBppValue(&area.a));
        EXPECT_EQ(9, area.a.swClipRight);
        EXPECT_EQ(2, area.a.swClipBottom);
        EXPECT_EQ(0u, lcd_ClearImageArea(&area.a));
    }
    T_IMAGEAREA a{};
    EXPECT_EQ(0x80000003u, lcd_CreateImageArea(&a, 10, 3, 12, 0, 0));
    EXPECT_EQ(0x80000004u, lcd_CreateImageArea(&a, 0, 3, 8, 0, 0));
    EXPECT_EQ(0u, lcd_DestroyImageArea(&a));
    EXPECT_EQ(0x80000001u, lcd_CreateImageArea(nullptr, 1, 1, 8, 0, 0));
    Area area(4, 4, 16);
    // The fixture's destructor destroys this area a second time.
    EXPECT_EQ(0u, lcd_DestroyImageArea(&area.a));
    EXPECT_EQ(nullptr, area.a.pBuffer);
    EXPECT_EQ(0, area.a.uwWidth);
    EXPECT_EQ(0, area.a.swClipRight);
    EXPECT_EQ(0, lcd_GetRealBppValue(&area.a));
}

TEST(DisArea, DrawApiRowPerFormat)
{
    T_IMAGEAREA a{};
    for (uint8_t code : {0, 2, 5, 6, 9}) {
        a.ubFormat = code;
        EXPECT_EQ(&g_DrawApi_NULL, lcd_GetDrawAPI(&a)) << int(code);
    }
    a.ubFormat = 1;
    EXPECT_EQ(&g_DrawApi1, lcd_GetDrawAPI(&a));
    a.ubFormat = 3;
    EXPECT_EQ(&g_DrawApi8, lcd_GetDrawAPI(&a));
    a.ubFormat = 4;
    EXPECT_EQ(&g_DrawApi16, lcd_GetDrawAPI(&a));
}

TEST(DisArea, OverlapIsInclusive)
{
    const T_RECT16 a{0, 0, 9, 9};
    const T_RECT16 b{9, 9, 20, 20};
    const T_RECT16 c{10, 0, 20, 9};
    // The two rectangles share just the pixel (9, 9).
    EXPECT_TRUE(lcd_IsAreaOverWrapped(&a, &b));
    EXPECT_FALSE(lcd_IsAreaOverWrapped(&a, &c));
}

TEST(DisAreaDeath, MissingColourStopsNamingTheFunction)
{
    EXPECT_DEATH((void)lcd_MakeColor(nullptr, 1, 2, 3), "lcd_MakeColor.*dis_api");
}
