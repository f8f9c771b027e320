// The 16 bpp family: RGB565 words in machine order.
#include <cstdint>

#include "miniLCD/DrawAPI/dis_family.h"
#include "miniLCD/DrawAPI/dis_familydefs.h"

namespace {
// Does the drawing arithmetic for RGB565 pixels. Each 5, 6 or 5 bit field is widened to a byte,
// blended or combined there, and cut back when the word is packed. merge16 and rop16 take raw
// pixel words, while mergeColor takes colour records. The table row is built from Px16, and the
// named functions are then defined from that row, with merge16 as the merge on raw values.
const char kSource16[] = "lib/miniLCD/DrawAPI/dis_api16";

// The field sits at the top of the byte with zero low bits, so 0xFFFF gives 248, 252 and 248, not
// 255.
inline int red8(uint32_t v) { return static_cast<int>((v >> 8) & 0xF8); }
inline int green8(uint32_t v) { return static_cast<int>((v >> 3) & 0xFC); }
inline int blue8(uint32_t v) { return static_cast<int>((v << 3) & 0xF8); }
}  // namespace

// The alignment test comes before the count test, so an odd address stops the program even when
// count is 0.
void dis_memset16(uint16_t* pDest, uint16_t value, int32_t count)
{
    if (((uintptr_t)pDest & 0x1) != 0) {
        lcd_AssertFail("((uintptr_t)pDest & 0x1) == 0", "dis_memset16", kSource16);
    }
    if (count <= 0) {
        return;
    }
    if (count <= 16) {
        for (int32_t i = 0; i < count; ++i) {
            pDest[i] = value;
        }
        return;
    }
    // One pixel brings the pointer to a 4-byte boundary and an odd last pixel is written apart, so
    // the rest goes out in pairs: 17 pixels from 0x1002 are 1 pixel and 8 words.
    if (((uintptr_t)pDest & 0x3) != 0) {
        *pDest++ = value;
        --count;
    }
    if (count & 1) {
        pDest[count - 1] = value;
        --count;
    }
    const uint32_t pair = static_cast<uint32_t>(value) << 16 | value;
    uint32_t* words = reinterpret_cast<uint32_t*>(pDest);
    for (int32_t i = 0; i < count / 2; ++i) {
        words[i] = pair;
    }
}

namespace lcdfam {

// Level weighs s against d. Red 248 over 0 at level 128 gives 31744 >> 8 = 124, masked to 120,
// which is field value 15.
uint32_t merge16(uint32_t s, uint32_t d, uint8_t level)
{
    const int r = (red8(s) * level + red8(d) * (255 - level)) >> 8;
    const int g = (green8(s) * level + green8(d) * (255 - level)) >> 8;
    const int b = (blue8(s) * level + blue8(d) * (255 - level)) >> 8;
    return static_cast<uint32_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}

uint32_t rop16(uint32_t s, uint32_t d, uint8_t code)
{
    const int r = ropByte(red8(s), red8(d), code);
    const int g = ropByte(green8(s), green8(d), code);
    const int b = ropByte(blue8(s), blue8(d), code);
    return static_cast<uint32_t>((r / 8) << 11 | (g / 4) << 5 | b >> 3);
}

// p is not checked and must be below 216, the length of ubSplitWebColor.
uint32_t palette565(uint32_t p)
{
    const int r = ubDepth6to256[ubSplitWebColor[p][0]];
    const int g = ubDepth6to256[ubSplitWebColor[p][1]];
    const int b = ubDepth6to256[ubSplitWebColor[p][2]];
    return static_cast<uint32_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}

// Only uwRgb565 of the inputs is read. The result is written after all three sums, so r may be the
// same record as a or b.
void Px16::mergeColor(T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t level)
{
    const int rr = (red8(a->uwRgb565) * level + red8(b->uwRgb565) * (255 - level)) >> 8;
    const int gg = (green8(a->uwRgb565) * level + green8(b->uwRgb565) * (255 - level)) >> 8;
    const int bb = (blue8(a->uwRgb565) * level + blue8(b->uwRgb565) * (255 - level)) >> 8;
    (void)lcd_MakeColor(r, static_cast<uint8_t>(rr), static_cast<uint8_t>(gg), static_cast<uint8_t>(bb));
}

}  // namespace lcdfam

const T_DRAW_API g_DrawApi16 = lcdfam::makeRow<lcdfam::Px16>();

LCD_DEFINE_FAMILY(16, g_DrawApi16, lcdfam::merge16)
