// The 8 bpp family: one web palette id per pixel.
#include "jlib/jlib_util.h"
#include "miniLCD/DrawAPI/dis_family.h"
#include "miniLCD/DrawAPI/dis_familydefs.h"

namespace lcdfam {

// Blends and combines palette ids by colour component, since the ids themselves cannot be
// averaged. Each id is split into three levels, these are widened through ubDepth6to256, and webId
// turns the result back into an id. Ids above 215 have no entry in the 216-colour palette and are
// sorted out before any split.
uint32_t merge8(uint32_t s, uint32_t d, uint8_t level)
{
    // Ids beyond the palette are no colour: the other side stays.
    if (s > 215) {
        return d;
    }
    if (d > 215) {
        return s;
    }
    int comp[3];
    for (int c = 0; c < 3; ++c) {
        comp[c] = (ubDepth6to256[level6(static_cast<uint8_t>(s), c)] * level +
                   ubDepth6to256[level6(static_cast<uint8_t>(d), c)] * (255 - level)) >> 8;
    }
    return webId(comp[0], comp[1], comp[2]);
}

uint32_t rop8(uint32_t s, uint32_t d, uint8_t code)
{
    // Unlike in merge8, an invalid destination is kept too and not replaced by the source.
    if (s > 215 || d > 215) {
        return d;
    }
    int comp[3];
    for (int c = 0; c < 3; ++c) {
        comp[c] = ropByte(ubDepth6to256[level6(static_cast<uint8_t>(s), c)],
                          ubDepth6to256[level6(static_cast<uint8_t>(d), c)], code);
    }
    return webId(comp[0], comp[1], comp[2]);
}

// Nothing is clipped here: the run must already lie inside the area, and n must not be negative
// because it is cast to an unsigned count.
void Px8::fillRun(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, uint32_t v)
{
    (void)jlib_memset(a->pBuffer + static_cast<uint32_t>(y) * a->uwWidth + static_cast<uint32_t>(x),
                      static_cast<int>(v), static_cast<uint32_t>(n));
}

void Px8::mergeColor(T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t level)
{
    // The whole record is copied, not just the id. If both ids are invalid, b is the one taken.
    if (a->ubPaletteId > 215) {
        *r = *b;
        return;
    }
    if (b->ubPaletteId > 215) {
        *r = *a;
        return;
    }
    uint8_t comp[3];
    for (int c = 0; c < 3; ++c) {
        comp[c] = static_cast<uint8_t>((ubDepth6to256[level6(a->ubPaletteId, c)] * level +
                                        ubDepth6to256[level6(b->ubPaletteId, c)] * (255 - level)) >> 8);
    }
    (void)lcd_MakeColor(r, comp[0], comp[1], comp[2]);
}

}  // namespace lcdfam

const T_DRAW_API g_DrawApi8 = lcdfam::makeRow<lcdfam::Px8>();

LCD_DEFINE_FAMILY(8, g_DrawApi8, lcdfam::merge8)
