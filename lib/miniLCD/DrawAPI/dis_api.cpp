// Image areas, colours, clipping, the draw-API table and the memory hooks.
#include "miniLCD/DrawAPI/dis_api.h"

#include <cstdio>
#include <cstdlib>

#include "jlib/JHeap.h"
#include "jlib/jlib_util.h"

namespace {

const char kSource[] = "lib/miniLCD/DrawAPI/dis_api";

struct WebTables {
    uint8_t to6[256];
    uint8_t split[216][3];
};

// Runs at compile time, so the public tables built from it are ready before any start-up code uses
// them.
constexpr WebTables makeWebTables()
{
    WebTables t{};
    for (int v = 0; v < 256; ++v) {
        // Adding 25 rounds to the nearest multiple of 51: 25 gives level 0, 26 gives 1 and 128
        // gives 3.
        t.to6[v] = static_cast<uint8_t>((v + 25) / 51);
    }
    for (int i = 0; i < 216; ++i) {
        // Undoes the sum 36 * red + 6 * green + blue: 182 splits into 5, 0 and 2.
        t.split[i][0] = static_cast<uint8_t>(i / 36);
        t.split[i][1] = static_cast<uint8_t>((i / 6) % 6);
        t.split[i][2] = static_cast<uint8_t>(i % 6);
    }
    return t;
}

constexpr WebTables kWeb = makeWebTables();

}  // namespace

// Turns a level from 0 to 5 back into a colour value, in steps of 51.
const uint8_t ubDepth6to256[6] = {0, 51, 102, 153, 204, 255};
// An array cannot be initialised from another array, so the macros spell out each element.
#define LCD_ROW16(b) kWeb.to6[b], kWeb.to6[b + 1], kWeb.to6[b + 2], kWeb.to6[b + 3], kWeb.to6[b + 4], \
    kWeb.to6[b + 5], kWeb.to6[b + 6], kWeb.to6[b + 7], kWeb.to6[b + 8], kWeb.to6[b + 9], kWeb.to6[b + 10], \
    kWeb.to6[b + 11], kWeb.to6[b + 12], kWeb.to6[b + 13], kWeb.to6[b + 14], kWeb.to6[b + 15]
const uint8_t ubDepth256to6[256] = {LCD_ROW16(0),   LCD_ROW16(16),  LCD_ROW16(32),  LCD_ROW16(48),
                                    LCD_ROW16(64),  LCD_ROW16(80),  LCD_ROW16(96),  LCD_ROW16(112),
                                    LCD_ROW16(128), LCD_ROW16(144), LCD_ROW16(160), LCD_ROW16(176),
                                    LCD_ROW16(192), LCD_ROW16(208), LCD_ROW16(224), LCD_ROW16(240)};
#undef LCD_ROW16

const uint8_t ubSplitWebColor[216][3] = {
#define LCD_S(i) {kWeb.split[i][0], kWeb.split[i][1], kWeb.split[i][2]}
#define LCD_S6(i) LCD_S(i), LCD_S(i + 1), LCD_S(i + 2), LCD_S(i + 3), LCD_S(i + 4), LCD_S(i + 5)
#define LCD_S36(i) LCD_S6(i), LCD_S6(i + 6), LCD_S6(i + 12), LCD_S6(i + 18), LCD_S6(i + 24), LCD_S6(i + 30)
    LCD_S36(0), LCD_S36(36), LCD_S36(72), LCD_S36(108), LCD_S36(144), LCD_S36(180)
#undef LCD_S36
#undef LCD_S6
#undef LCD_S
};

// Does not return. The flush comes first because abort need not write out buffered output.
void lcd_AssertFail(const char* expression, const char* function, const char* file)
{
    std::fprintf(stderr, "assertion \"%s\" failed: %s in %s\n", expression, function, file);
    std::fflush(stderr);
    std::abort();
}

void* dis_malloc(uint32_t size)
{
    return JLIB::JNew<unsigned char>(JLIB::HeapId(0), "dis_malloc", size);
}

// Counterpart of dis_malloc; pass only pointers obtained from it.
void dis_free(void* pointer)
{
    (void)JLIB::JDelete<unsigned char>(static_cast<unsigned char*>(pointer));
}

// Bytes per row, without padding. Widths that do not fill a byte round up: 10 pixels take 2 bytes
// in format 1 and 5 in format 2. Unknown formats give 0, which lcd_ClearImageArea treats as an
// error.
uint32_t lcd_GetStride(uint8_t formatCode, uint16_t width)
{
    const uint32_t w = width;
    switch (formatCode) {
    case 1: return (w + 7) / 8;
    case 2: return (w + 1) / 2;
    case 3: return w;
    case 4: return 2 * w;
    case 5: return 3 * w;
    case 6: return 4 * w;
    default: return 0;
    }
}

// Maps the depth to a format code, opens the clip rectangle to the full image and allocates the
// pixels. A pBuffer already in the record is overwritten, not freed, so destroy an area before
// creating it again. An unsupported depth leaves the record untouched, but a failed allocation
// leaves it filled in with a null buffer.
uint32_t lcd_CreateImageArea(T_IMAGEAREA* area, uint16_t width, uint16_t height, uint8_t bpp, uint32_t createA,
                             uint8_t createB)
{
    if (area == nullptr) {
        return LCD_ERR_NORECORD;
    }
    uint8_t code = 0;
    switch (bpp) {
    case 1: code = 1; break;
    case 4: code = 2; break;
    case 8: code = 3; break;
    case 16: code = 4; break;
    case 24: code = 5; break;
    case 32: code = 6; break;
    default: return LCD_ERR_UNSUPPORTED;
    }
    area->uwWidth = width;
    area->uwHeight = height;
    area->ubFormat = code;
    area->swClipLeft = 0;
    area->swClipTop = 0;
    // Clip edges are inclusive, hence width - 1.
    area->swClipRight = static_cast<int16_t>(width - 1);
    area->swClipBottom = static_cast<int16_t>(height - 1);
    area->ulCreateA = createA;
    area->ubCreateB = createB;
    const uint32_t size = lcd_GetStride(code, width) * height;
    area->pBuffer = static_cast<uint8_t*>(dis_malloc(size));
    return area->pBuffer == nullptr ? LCD_ERR_NOMEMORY : LCD_OK;
}

// Frees the pixels and blanks the whole record, so no stale pointer or clip edge remains.
uint32_t lcd_DestroyImageArea(T_IMAGEAREA* area)
{
    if (area == nullptr) {
        return LCD_ERR_NORECORD;
    }
    if (area->pBuffer != nullptr) {
        dis_free(area->pBuffer);
    }
    *area = T_IMAGEAREA{};
    return LCD_OK;
}

// Zeroes every row and pays no attention to the clip rectangle.
uint32_t lcd_ClearImageArea(T_IMAGEAREA* area)
{
    if (area == nullptr) {
        return LCD_ERR_NORECORD;
    }
    const uint32_t stride = lcd_GetStride(area->ubFormat, area->uwWidth);
    if (stride == 0 || area->pBuffer == nullptr) {
        return LCD_ERR_NORECORD;
    }
    (void)jlib_memset(area->pBuffer, 0, stride * area->uwHeight);
    return LCD_OK;
}

// Reverses the depth-to-code mapping of lcd_CreateImageArea; a null area or unknown code gives 0.
uint8_t lcd_GetRealBppValue(const T_IMAGEAREA* area)
{
    static const uint8_t kBits[7] = {0, 1, 4, 8, 16, 24, 32};
    if (area == nullptr || area->ubFormat > 6) {
        return 0;
    }
    return kBits[area->ubFormat];
}

// The result is never null: formats 2, 5 and 6, unknown codes and a null area get g_DrawApi_NULL.
// Callers can therefore use the table without a check.
const T_DRAW_API* lcd_GetDrawAPI(const T_IMAGEAREA* area)
{
    switch (area == nullptr ? 0 : area->ubFormat) {
    case 1: return &g_DrawApi1;
    case 3: return &g_DrawApi8;
    case 4: return &g_DrawApi16;
    default: return &g_DrawApi_NULL;
    }
}

// Prepares the colour for each pixel format at once. Red 255, green 128, blue 0 gives 0xFF8000,
// 0xFC00 in 5-6-5 bits, and palette index 36 * 5 + 6 * 3 + 0 = 198.
uint32_t lcd_MakeColor(T_COLOR* color, uint8_t red, uint8_t green, uint8_t blue)
{
    LCD_ASSERT(color != nullptr, kSource);
    color->ulRgb = static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue;
    color->uwRgb565 = static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
    color->ubPaletteId =
        static_cast<uint8_t>(36 * ubDepth256to6[red] + 6 * ubDepth256to6[green] + ubDepth256to6[blue]);
    return LCD_OK;
}

// Stores the three forms as given; the caller must see that they describe the same colour.
uint32_t lcd_MakeColorEx(T_COLOR* color, uint32_t rgb, uint16_t rgb565, uint8_t paletteId)
{
    LCD_ASSERT(color != nullptr, kSource);
    color->ulRgb = rgb;
    color->uwRgb565 = rgb565;
    color->ubPaletteId = paletteId;
    return LCD_OK;
}

namespace {

// Trims a run to the inclusive range low to high, in place, and reports what it did as flags. With
// the range 0 to 9, position -2 and length 5 become 0 and 3. A run wholly outside ends with length
// 0 and LCD_CLIP_INVISIBLE. The work is done in 64 bits so that negating or adding extreme values
// cannot overflow.
uint8_t clipRun(int32_t* pos, int32_t* length, int32_t low, int32_t high, uint8_t lowFlag, uint8_t highFlag)
{
    uint8_t flags = 0;
    int64_t p = *pos;
    int64_t n = *length;
    if (n < 0) {
        n = -n;
        // A negative length runs backwards from pos and includes it: position 5 with length -3
        // becomes 3 to 5.
        p = p - n + 1;
        flags |= LCD_CLIP_NEGATIVE;
    }
    if (p < low) {
        n -= low - p;
        p = low;
        flags |= lowFlag;
    }
    if (p + n - 1 > high) {
        n = high - p + 1;
        flags |= highFlag;
    }
    if (n < 1) {
        flags |= LCD_CLIP_INVISIBLE;
    }
    *pos = static_cast<int32_t>(p);
    *length = static_cast<int32_t>(n < 0 ? 0 : n);
    return flags;
}

}  // namespace

uint8_t lcd_ClipX(const T_IMAGEAREA* area, int32_t* x, int32_t* length)
{
    LCD_ASSERT(area != nullptr && x != nullptr && length != nullptr, kSource);
    return clipRun(x, length, area->swClipLeft, area->swClipRight, LCD_CLIP_LEFT, LCD_CLIP_RIGHT);
}

uint8_t lcd_ClipY(const T_IMAGEAREA* area, int32_t* y, int32_t* length)
{
    LCD_ASSERT(area != nullptr && y != nullptr && length != nullptr, kSource);
    return clipRun(y, length, area->swClipTop, area->swClipBottom, LCD_CLIP_TOP, LCD_CLIP_BOTTOM);
}

// Intersects the clip rectangle with the given box, so it can only shrink; the flag bits 1, 2, 4
// and 8 tell that left, top, right or bottom moved. A negative size changes nothing and returns
// 0x20. A size of zero puts the far edge before the near one, and clipRun then finds every run
// invisible.
uint8_t lcd_ClipImageArea(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t width, int32_t height)
{
    LCD_ASSERT(area != nullptr, kSource);
    if (width < 0 || height < 0) {
        return 0x20;
    }
    uint8_t flags = 0;
    const int64_t right = static_cast<int64_t>(x) + width - 1;
    const int64_t bottom = static_cast<int64_t>(y) + height - 1;
    if (x > area->swClipLeft) {
        // Limits the value to the 16-bit range; a plain cast could wrap 40000 to a negative edge
        // and widen the clip.
        area->swClipLeft = static_cast<int16_t>(x > 32767 ? 32767 : x);
        flags |= 0x01;
    }
    if (y > area->swClipTop) {
        area->swClipTop = static_cast<int16_t>(y > 32767 ? 32767 : y);
        flags |= 0x02;
    }
    if (right < area->swClipRight) {
        area->swClipRight = static_cast<int16_t>(right < -32768 ? -32768 : right);
        flags |= 0x04;
    }
    if (bottom < area->swClipBottom) {
        area->swClipBottom = static_cast<int16_t>(bottom < -32768 ? -32768 : bottom);
        flags |= 0x08;
    }
    return flags;
}

bool lcd_IsAreaOverWrapped(const T_RECT16* a, const T_RECT16* b)
{
    LCD_ASSERT(a != nullptr && b != nullptr, kSource);
    // Edges are inclusive, so rectangles that share a single row or column overlap: right 10 meets
    // left 10, but right 9 does not.
    return a->right >= b->left && b->right >= a->left && a->bottom >= b->top && b->bottom >= a->top;
}

// Tests the larger of the glyph's bitmap and its advance in each direction. The clip calls change
// only local copies, so the caller gets flags and no trimmed box; 0 means that nothing is cut.
uint8_t lcd_IsGlyphClipped(const T_IMAGEAREA* area, int32_t x, int32_t y, const T_GLYPHDATA* glyph)
{
    LCD_ASSERT(area != nullptr && glyph != nullptr, kSource);
    int32_t bx = x + glyph->sbOffsetX;
    // y fixes the lowest row, not the top: with y = 20, offset 0 and height 8, the box starts at
    // 13 and ends at 20.
    int32_t by = y - glyph->sbOffsetY - glyph->ubHeight + 1;
    int32_t bw = glyph->ubWidth > glyph->sbAdvanceX ? glyph->ubWidth : glyph->sbAdvanceX;
    int32_t bh = glyph->ubHeight > glyph->sbAdvanceY ? glyph->ubHeight : glyph->sbAdvanceY;
    return static_cast<uint8_t>(lcd_ClipX(area, &bx, &bw) | lcd_ClipY(area, &by, &bh));
}
