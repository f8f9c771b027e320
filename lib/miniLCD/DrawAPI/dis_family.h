// One generic form of the drawing primitives: each pixel family supplies
// its pixel access and colour rules, the clipping and stepping are shared.
#ifndef MINILCD_DRAWAPI_DIS_FAMILY_H
#define MINILCD_DRAWAPI_DIS_FAMILY_H

#include "miniLCD/DrawAPI/dis_api.h"

namespace lcdfam {

// Both edges are inclusive, so left 0 and right 127 admit 128 columns. A rectangle whose right
// edge is smaller than its left edge admits nothing.
inline bool inClip(const T_IMAGEAREA* a, int32_t x, int32_t y)
{
    return x >= a->swClipLeft && x <= a->swClipRight && y >= a->swClipTop && y <= a->swClipBottom;
}

// Guards the buffer itself: the clip rectangle of a narrowed copy may still
// be set wider than the image by a caller.
inline bool inImage(const T_IMAGEAREA* a, int32_t x, int32_t y)
{
    // The lower bounds matter because the coordinates are signed while the pixel accessors cast to
    // uint32_t: a y of -1 would become a huge row offset instead of a rejected pixel.
    return x >= 0 && y >= 0 && x < a->uwWidth && y < a->uwHeight;
}

// The F::get and F::set accessors below test no bounds, so this check, or an equal pair of
// separate tests, has to come before them.
inline bool inside(const T_IMAGEAREA* a, int32_t x, int32_t y)
{
    return inClip(a, x, y) && inImage(a, x, y);
}

// Reads one channel, c being 0 to 2, of a palette id. The callers in this header hold id at or
// below 215 before they index the table.
inline uint8_t level6(uint8_t id, int c) { return ubSplitWebColor[id][c]; }

inline uint32_t webId(int r8, int g8, int b8)
{
    // Packs three levels of 0 to 5 as base-6 digits: levels 5, 0, 1 give 180 + 0 + 1 = 181, and 5,
    // 5, 5 give the highest id, 215. The masks keep the table index within 0 to 255, so an input
    // of 256 wraps to 0 instead of saturating.
    return 36u * ubDepth256to6[r8 & 0xFF] + 6u * ubDepth256to6[g8 & 0xFF] + ubDepth256to6[b8 & 0xFF];
}

inline int ropByte(int s, int d, uint8_t code)
{
    switch (code) {
    case 1: return s | d;
    case 2: return s & d;
    case 3: return s ^ d;
    // Inverts the source and ignores d. The mask is needed because ~ works on a whole int: s =
    // 0x0F must give 0xF0, not a negative number.
    default: return ~s & 0xFF;
    }
}

// The 1-bit rules, shared by both packings.
struct OneBitRules {
    // Any nonzero palette id draws as a set pixel, however dark its colour is. Bitmap values
    // follow the stricter rule in fromPalette.
    static uint32_t colorValue(const T_COLOR* c) { return c->ubPaletteId != 0 ? 1u : 0u; }
    static bool exBlocked(const T_COLOR*) { return false; }
    // One bit cannot hold a blend, so each nonzero level acts as OR and a source of 0 leaves the
    // pixel as it was. Clearing a pixel takes level 255, where Ops::writePlain skips this function
    // and stores the source directly.
    static uint32_t merge(uint32_t s, uint32_t d, uint8_t level) { return level == 0 ? d : (s | d); }
    static uint32_t rop(uint32_t s, uint32_t d, uint8_t code)
    {
        switch (code) {
        case 1: return s | d;
        case 2: return s & d;
        case 3: return s ^ d;
        // Flips just the lowest bit. A plain ~s would be nonzero for both inputs, and
        // PxOneBit::set would then light the pixel either way.
        default: return s ^ 1u;
        }
    }
    // A colour turns into 1 only when all three of its channels are nonzero, so pure red becomes
    // 0. On a false return *v is left untouched, and callers must skip the pixel.
    static bool fromPalette(uint32_t p, uint32_t* v)
    {
        if (p > 215) {
            return false;  // no colour
        }
        *v = (level6(static_cast<uint8_t>(p), 0) != 0 && level6(static_cast<uint8_t>(p), 1) != 0 &&
              level6(static_cast<uint8_t>(p), 2) != 0)
                 ? 1u
                 : 0u;
        return true;
    }
    // There is no conversion for 1-bit sources here, which agrees with acceptsBitmap turning that
    // format away before a pixel is read.
    static bool fromBit(bool, uint32_t*) { return false; }
    static bool acceptsBitmap(uint8_t format, bool) { return format == BITMAP_FORMAT_PALETTE; }
    // Reports the colour by the fromPalette rule, not by colorValue: an id with one zero channel
    // yields 0 here although it draws as 1. Ids above 215 also yield 0.
    static uint32_t getPaletteId(const T_COLOR* c)
    {
        uint32_t v = 0;
        return fromPalette(c->ubPaletteId, &v) ? v : 0u;
    }
    static void setPaletteId(T_COLOR* c, uint32_t v)
    {
        if (c != nullptr) {
            const uint8_t l = v != 0 ? 255 : 0;
            (void)lcd_MakeColor(c, l, l, l);
        }
    }
    static void mergeColor(T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t level)
    {
        // Follows the same rule as merge, on whole colours: level 0 keeps b, and any other level
        // is on if either input is on. The result is written as full white or full black.
        const bool on = level == 0 ? b->ubPaletteId != 0 : (a->ubPaletteId != 0 || b->ubPaletteId != 0);
        const uint8_t l = on ? 255 : 0;
        (void)lcd_MakeColor(r, l, l, l);
    }
};

// Rows of bytes (leftmost pixel in the top bit), or, for the inverted
// family, columns of bytes (topmost pixel in the top bit).
template <bool Columns>
struct PxOneBit : OneBitRules {
    static constexpr bool kGlyphColumns = Columns;
    // These two flags tell Ops::line which pixel of a thick span decides whether the span is
    // drawn: its first pixel when true, the point on the line itself when false. The packing
    // decides which slope uses which.
    static constexpr bool kAnchorShallowSpan = Columns;
    static constexpr bool kAnchorSteepSpan = !Columns;
    // Turns a pixel into a byte address and a single-bit mask. In rows with a width of 130, the
    // stride is 17, so x = 10, y = 2 is byte 2 * 17 + 1 = 35 with mask 0x20. In columns with a
    // height of 64, x = 10, y = 13 is byte 10 * 8 + 1 = 81 with mask 0x04.
    static uint8_t* at(const T_IMAGEAREA* a, int32_t x, int32_t y, uint8_t* bit)
    {
        const uint32_t along = static_cast<uint32_t>(Columns ? x : y);
        const uint32_t across = static_cast<uint32_t>(Columns ? y : x);
        // Adding 7 rounds up to whole bytes, so each row or column starts on a byte of its own and
        // the unused low bits of the last byte are padding.
        const uint32_t stride = ((Columns ? a->uwHeight : a->uwWidth) + 7u) / 8u;
        *bit = static_cast<uint8_t>(0x80u >> (across & 7));
        return a->pBuffer + along * stride + across / 8u;
    }
    static uint32_t get(const T_IMAGEAREA* a, int32_t x, int32_t y)
    {
        uint8_t bit = 0;
        return (*at(a, x, y, &bit) & bit) != 0 ? 1u : 0u;
    }
    static void set(T_IMAGEAREA* a, int32_t x, int32_t y, uint32_t v)
    {
        uint8_t bit = 0;
        uint8_t* p = at(a, x, y, &bit);
        *p = static_cast<uint8_t>(v != 0 ? (*p | bit) : (*p & ~bit));
    }
    static void fillRun(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, uint32_t v)
    {
        // Goes pixel by pixel because with the column packing a horizontal run touches a different
        // byte at each step. The run must already be clipped, as set tests no bounds.
        for (int32_t i = 0; i < n; ++i) {
            set(a, x + i, y, v);
        }
    }
};
using Px1 = PxOneBit<false>;
using Px1Inv = PxOneBit<true>;

// These five are only declared here and are not inline, so exactly one source file has to define
// them. Px8 and Px16 forward to them for blending, raster codes and palette conversion.
uint32_t merge8(uint32_t s, uint32_t d, uint8_t level);
uint32_t rop8(uint32_t s, uint32_t d, uint8_t code);
uint32_t merge16(uint32_t s, uint32_t d, uint8_t level);
uint32_t rop16(uint32_t s, uint32_t d, uint8_t code);
uint32_t palette565(uint32_t p);

struct Px8 {
    static constexpr bool kGlyphColumns = false;
    static constexpr bool kAnchorShallowSpan = false;
    static constexpr bool kAnchorSteepSpan = false;
    static uint32_t colorValue(const T_COLOR* c) { return c->ubPaletteId; }
    // Ids above 215 are not colours of the palette, so the drawing calls that take a raster code
    // check this first and draw nothing for them.
    static bool exBlocked(const T_COLOR* c) { return c->ubPaletteId > 215; }
    static uint32_t get(const T_IMAGEAREA* a, int32_t x, int32_t y)
    {
        // One byte per pixel with no padding between rows, so uwWidth is also the stride. In an
        // image 100 wide, x = 5, y = 2 is byte 205.
        return a->pBuffer[static_cast<uint32_t>(y) * a->uwWidth + static_cast<uint32_t>(x)];
    }
    static void set(T_IMAGEAREA* a, int32_t x, int32_t y, uint32_t v)
    {
        a->pBuffer[static_cast<uint32_t>(y) * a->uwWidth + static_cast<uint32_t>(x)] = static_cast<uint8_t>(v);
    }
    static void fillRun(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, uint32_t v);
    static uint32_t merge(uint32_t s, uint32_t d, uint8_t level) { return merge8(s, d, level); }
    static uint32_t rop(uint32_t s, uint32_t d, uint8_t code) { return rop8(s, d, code); }
    // The stored byte is the palette id itself, so the value is passed on unchecked and ids above
    // 215 reach the buffer as they are. The other families refuse such values.
    static bool fromPalette(uint32_t p, uint32_t* v)
    {
        *v = p;
        return true;
    }
    // A set bit takes the highest palette id, 215, and a clear bit takes 0. Clear bits are
    // therefore painted too and cover what lies beneath them.
    static bool fromBit(bool set, uint32_t* v)
    {
        *v = set ? 215u : 0u;
        return true;
    }
    // A colour key limits the choice to the formats whose pixels are compared with ulKey, palette
    // and run-length. Bitmaps in 1-bit or file format are refused when a key is in use.
    static bool acceptsBitmap(uint8_t format, bool key)
    {
        return key ? (format == BITMAP_FORMAT_PALETTE || format == BITMAP_FORMAT_RLE)
                   : (format == BITMAP_FORMAT_1BIT || format == BITMAP_FORMAT_PALETTE ||
                      format == BITMAP_FORMAT_RLE || format == BITMAP_FORMAT_FILE);
    }
    static uint32_t getPaletteId(const T_COLOR* c) { return c->ubPaletteId; }
    static void setPaletteId(T_COLOR* c, uint32_t v)
    {
        // The range test comes before the table lookups in level6. For an id above 215 the colour
        // is left unchanged, and the caller gets no sign of it.
        if (c != nullptr && v <= 215) {
            (void)lcd_MakeColor(c, ubDepth6to256[level6(static_cast<uint8_t>(v), 0)],
                                ubDepth6to256[level6(static_cast<uint8_t>(v), 1)],
                                ubDepth6to256[level6(static_cast<uint8_t>(v), 2)]);
        }
    }
    static void mergeColor(T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t level);
};

struct Px16 {
    static constexpr bool kGlyphColumns = false;
    static constexpr bool kAnchorShallowSpan = false;
    static constexpr bool kAnchorSteepSpan = false;
    static uint32_t colorValue(const T_COLOR* c) { return c->uwRgb565; }
    static bool exBlocked(const T_COLOR*) { return false; }
    // The offset is added after the cast, so it counts 16-bit pixels and not bytes: row 2 of an
    // image 100 wide starts 200 pixels, or 400 bytes, into the buffer. The buffer has to be
    // aligned for uint16_t.
    static uint16_t* row(const T_IMAGEAREA* a, int32_t y)
    {
        return reinterpret_cast<uint16_t*>(a->pBuffer) + static_cast<uint32_t>(y) * a->uwWidth;
    }
    static uint32_t get(const T_IMAGEAREA* a, int32_t x, int32_t y) { return row(a, y)[x]; }
    static void set(T_IMAGEAREA* a, int32_t x, int32_t y, uint32_t v) { row(a, y)[x] = static_cast<uint16_t>(v); }
    static void fillRun(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, uint32_t v)
    {
        dis_memset16(row(a, y) + x, static_cast<uint16_t>(v), n);
    }
    static uint32_t merge(uint32_t s, uint32_t d, uint8_t level) { return merge16(s, d, level); }
    static uint32_t rop(uint32_t s, uint32_t d, uint8_t code) { return rop16(s, d, code); }
    static bool fromPalette(uint32_t p, uint32_t* v)
    {
        // palette565 is called only for ids 0 to 215. A higher value returns false with *v unset,
        // and the bitmap code then leaves that pixel alone.
        if (p > 215) {
            return false;
        }
        *v = palette565(p);
        return true;
    }
    static bool fromBit(bool set, uint32_t* v)
    {
        *v = set ? 0xFFFFu : 0u;
        return true;
    }
    // Run-length data is not on either list, so for this family the decoding branch in Ops::bitmap
    // is not reached.
    static bool acceptsBitmap(uint8_t format, bool key)
    {
        return key ? format == BITMAP_FORMAT_PALETTE
                   : (format == BITMAP_FORMAT_1BIT || format == BITMAP_FORMAT_PALETTE || format == BITMAP_FORMAT_FILE);
    }
    // For this family the "palette id" is the RGB565 word, and setPaletteId takes the same form
    // back.
    static uint32_t getPaletteId(const T_COLOR* c) { return c->uwRgb565; }
    static void setPaletteId(T_COLOR* c, uint32_t v)
    {
        // Unpacks 5-6-5 bits into the top of each byte and leaves the low bits zero: 0xF800 gives
        // 0xF8, 0, 0, while 0xFFFF gives 248, 252, 248 and not three times 255.
        if (c != nullptr) {
            (void)lcd_MakeColor(c, static_cast<uint8_t>((v >> 8) & 0xF8), static_cast<uint8_t>((v >> 3) & 0xFC),
                                static_cast<uint8_t>((v << 3) & 0xF8));
        }
    }
    static void mergeColor(T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t level);
};

// Holds the drawing code once for all pixel families. Shapes are broken into points or straight
// runs, these are clipped, and the surviving pixels go through writePlain or writeEx, which reach
// the buffer by way of F. Plain variants take a blend level, Ex variants a raster code and Hatch
// variants an 8-bit pattern; all three are uint8_t, so the compiler cannot notice a mix-up. There
// is no state between calls.
template <class F>
struct Ops {
    static void writePlain(T_IMAGEAREA* a, int32_t x, int32_t y, uint32_t v, uint8_t level)
    {
        // Level 255 stores the value without reading the old pixel. It is also the one path on
        // which a 1-bit family can clear a pixel.
        F::set(a, x, y, level == 255 ? v : F::merge(v, F::get(a, x, y), level));
    }
    // Code 0 copies, 1 to 4 combine with the pixel already there, and higher codes write nothing.
    // The default branch of F::rop is thus reached from here with code 4 alone.
    static void writeEx(T_IMAGEAREA* a, int32_t x, int32_t y, uint32_t v, uint8_t code)
    {
        if (code == 0) {
            F::set(a, x, y, v);
        } else if (code <= 4) {
            F::set(a, x, y, F::rop(v, F::get(a, x, y), code));
        }
    }

    static void point(T_IMAGEAREA* a, int32_t x, int32_t y, const T_COLOR* c, uint8_t level)
    {
        if (inside(a, x, y)) {
            writePlain(a, x, y, F::colorValue(c), level);
        }
    }
    static void pointEx(T_IMAGEAREA* a, int32_t x, int32_t y, const T_COLOR* c, uint8_t rop)
    {
        // The colour test applies to code 0 as well, so a blocked colour is not even copied.
        if (!F::exBlocked(c) && inside(a, x, y)) {
            writeEx(a, x, y, F::colorValue(c), rop);
        }
    }

    // Clipped run along x (horizontal) or y; calls put(x, y, k) per pixel.
    template <class Put>
    static void run(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t len, bool horizontal, Put put)
    {
        if (horizontal) {
            // The fixed coordinate is tested once for the whole run. Both the clip and the image
            // bounds are needed, since the clip may reach past the image.
            if (y < a->swClipTop || y > a->swClipBottom || y < 0 || y >= a->uwHeight) {
                return;
            }
            // Moves x and len to the visible part in place. The index handed to put therefore
            // counts from the clipped start: if four pixels are cut off on the left, the first
            // pixel drawn still has index 0.
            if (lcd_ClipX(a, &x, &len) & LCD_CLIP_INVISIBLE) {
                return;
            }
            for (int32_t i = 0; i < len; ++i) {
                if (inImage(a, x + i, y)) {
                    put(x + i, y, i);
                }
            }
        } else {
            if (x < a->swClipLeft || x > a->swClipRight || x < 0 || x >= a->uwWidth) {
                return;
            }
            if (lcd_ClipY(a, &y, &len) & LCD_CLIP_INVISIBLE) {
                return;
            }
            for (int32_t i = 0; i < len; ++i) {
                if (inImage(a, x, y + i)) {
                    put(x, y + i, i);
                }
            }
        }
    }

    static void lineRun(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t len, bool horizontal, const T_COLOR* c,
                        uint8_t level)
    {
        const uint32_t v = F::colorValue(c);
        // Solid horizontal runs take a shortcut through F::fillRun. Vertical or blended runs go
        // through run, pixel by pixel.
        if (horizontal && level == 255) {
            if (y < a->swClipTop || y > a->swClipBottom || y < 0 || y >= a->uwHeight) {
                return;
            }
            if (lcd_ClipX(a, &x, &len) & LCD_CLIP_INVISIBLE) {
                return;
            }
            // fillRun tests no bounds, so the run is cut to the image by hand. With x = -3 and len
            // = 10, this leaves x = 0 and len = 7.
            if (x < 0) {
                len += x;
                x = 0;
            }
            // Trims the right end in the same way: x = 120 and len = 20 in an image 128 wide leave
            // len = 8. A run wholly outside ends at zero or below and is dropped by the next test.
            if (x + len > a->uwWidth) {
                len = a->uwWidth - x;
            }
            if (len > 0) {
                F::fillRun(a, x, y, len, v);
            }
            return;
        }
        run(a, x, y, len, horizontal, [&](int32_t px, int32_t py, int32_t) { writePlain(a, px, py, v, level); });
    }
    static void lineRunEx(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t len, bool horizontal, const T_COLOR* c,
                          uint8_t rop)
    {
        if (F::exBlocked(c)) {
            return;
        }
        const uint32_t v = F::colorValue(c);
        run(a, x, y, len, horizontal, [&](int32_t px, int32_t py, int32_t) { writeEx(a, px, py, v, rop); });
    }
    static void lineRunHatch(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t len, bool horizontal, const T_COLOR* c,
                             uint8_t hatch)
    {
        const uint32_t v = F::colorValue(c);
        run(a, x, y, len, horizontal, [&](int32_t px, int32_t py, int32_t i) {
            // The pattern is read from its top bit and repeats every 8 pixels: 0xF0 draws four and
            // skips four. Skipped pixels keep their old content, and the phase starts at the first
            // pixel left after clipping.
            if (hatch & (0x80u >> (i & 7))) {
                F::set(a, px, py, v);
            }
        });
    }

    static void xLine(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t l) { lineRun(a, x, y, n, true, c, l); }
    static void xLineEx(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t r) { lineRunEx(a, x, y, n, true, c, r); }
    static void xLineHatch(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t h) { lineRunHatch(a, x, y, n, true, c, h); }
    static void yLine(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t l) { lineRun(a, x, y, n, false, c, l); }
    static void yLineEx(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t r) { lineRunEx(a, x, y, n, false, c, r); }
    static void yLineHatch(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t h) { lineRunHatch(a, x, y, n, false, c, h); }

    template <class RunFn>
    static void boxLine(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, RunFn runFn)
    {
        if (w <= 0 || h <= 0) {
            return;
        }
        // Each side is one pixel short and leaves its far corner to the next side, so that on a
        // box larger than one pixel both ways no corner is written twice. This matters for
        // blending and XOR.
        runFn(x, y, w - 1, true);
        runFn(x + w - 1, y, h - 1, false);
        // The last two sides run backwards and so have negative lengths. The loops in run only
        // count upwards, so lcd_ClipX and lcd_ClipY must turn such a length into a positive span
        // before anything can appear.
        runFn(x + w - 1, y + h - 1, -(w - 1), true);
        runFn(x, y + h - 1, -(h - 1), false);
        (void)a;
    }
    static void boxLinePlain(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t l)
    {
        boxLine(a, x, y, w, h, [&](int32_t px, int32_t py, int32_t n, bool hz) { lineRun(a, px, py, n, hz, c, l); });
    }
    static void boxLineEx(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t r)
    {
        boxLine(a, x, y, w, h, [&](int32_t px, int32_t py, int32_t n, bool hz) { lineRunEx(a, px, py, n, hz, c, r); });
    }
    static void boxLineHatch(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t p)
    {
        boxLine(a, x, y, w, h, [&](int32_t px, int32_t py, int32_t n, bool hz) { lineRunHatch(a, px, py, n, hz, c, p); });
    }

    static bool clipBox(const T_IMAGEAREA* a, int32_t* x, int32_t* y, int32_t* w, int32_t* h)
    {
        // Unlike a line, a box may not have a negative size; zero and negative sizes are rejected
        // before clipping.
        if (*w <= 0 || *h <= 0) {
            return false;
        }
        // The values are clipped in place, and y and h are not handled if x is already invisible.
        // After a false return the four values may be half changed and must not be used.
        if ((lcd_ClipX(a, x, w) & LCD_CLIP_INVISIBLE) || (lcd_ClipY(a, y, h) & LCD_CLIP_INVISIBLE)) {
            return false;
        }
        return true;
    }
    static void boxFill(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t l)
    {
        if (!clipBox(a, &x, &y, &w, &h)) {
            return;
        }
        // The box is already clipped, so the loop does not walk rows that cannot be seen. lineRun
        // still trims each row to the image.
        for (int32_t r = 0; r < h; ++r) {
            lineRun(a, x, y + r, w, true, c, l);
        }
    }
    static void boxFillEx(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t rop)
    {
        if (!clipBox(a, &x, &y, &w, &h)) {
            return;
        }
        for (int32_t r = 0; r < h; ++r) {
            lineRunEx(a, x, y + r, w, true, c, rop);
        }
    }

    // Bresenham: visit(x, y, steep) for every point but the end point.
    template <class Visit>
    static void stepLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Visit visit)
    {
        // Uses 64 bits because the distance between two int32_t values may not fit in 32 bits, and
        // the doubled error terms need more room still.
        const int64_t dx = x1 > x0 ? int64_t(x1) - x0 : int64_t(x0) - x1;
        const int64_t dy = y1 > y0 ? int64_t(y1) - y0 : int64_t(y0) - y1;
        const int32_t sx = x0 < x1 ? 1 : -1;
        const int32_t sy = y0 < y1 ? 1 : -1;
        int64_t x = x0;
        int64_t y = y0;
        if (dx >= dy) {
            // From (0,0) to (4,2), e starts at -4 and the visits are (0,0), (1,1), (2,1), (3,2).
            // The end point (4,2) is left out, so joined lines do not write the joint twice, and a
            // line from a point to itself draws nothing.
            int64_t e = -dx;
            for (int64_t i = 0; i < dx; ++i) {
                visit(static_cast<int32_t>(x), static_cast<int32_t>(y), false);
                x += sx;
                e += 2 * dy;
                if (e >= 0) {
                    y += sy;
                    e -= 2 * dx;
                }
            }
        } else {
            int64_t e = -dy;
            for (int64_t i = 0; i < dy; ++i) {
                visit(static_cast<int32_t>(x), static_cast<int32_t>(y), true);
                y += sy;
                e += 2 * dx;
                if (e >= 0) {
                    x += sx;
                    e -= 2 * dy;
                }
            }
        }
    }

    static void line(T_IMAGEAREA* a, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* c, uint8_t width,
                     uint8_t level)
    {
        if (width == 0) {
            return;
        }
        const uint32_t v = F::colorValue(c);
        // Widths below 4 grow to one side of the line only, from offset 0. From 4 on the span is
        // centred: width 5 gives s = 2 and offsets -2 to 2, while width 4 gives s = 1 and offsets
        // -1 to 2.
        const int32_t s = width >= 4 ? (width - 1) / 2 : 0;
        stepLine(x0, y0, x1, y1, [&](int32_t x, int32_t y, bool steep) {
            // The span lies across the main direction, along x for steep lines and along y for
            // shallow ones. If its anchor pixel is outside the clip, the whole span is left out,
            // including pixels that would be inside.
            const bool spanAnchor = steep ? F::kAnchorSteepSpan : F::kAnchorShallowSpan;
            const int32_t ax = (steep && spanAnchor) ? x - s : x;
            const int32_t ay = (!steep && spanAnchor) ? y - s : y;
            if (!inClip(a, ax, ay)) {
                return;
            }
            // Each pixel of the span is clipped by itself.
            for (int32_t k = 0; k < width; ++k) {
                const int32_t px = steep ? x - s + k : x;
                const int32_t py = steep ? y : y - s + k;
                if (inside(a, px, py)) {
                    writePlain(a, px, py, v, level);
                }
            }
        });
    }
    static void lineEx(T_IMAGEAREA* a, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* c, uint8_t rop)
    {
        // Code 0 is a plain copy and is handed to line before the colour test, so exBlocked has no
        // effect on it.
        if (rop == 0) {
            line(a, x0, y0, x1, y1, c, 1, 255);
            return;
        }
        if (F::exBlocked(c)) {
            return;
        }
        const uint32_t v = F::colorValue(c);
        stepLine(x0, y0, x1, y1, [&](int32_t x, int32_t y, bool) {
            if (inside(a, x, y)) {
                writeEx(a, x, y, v, rop);
            }
        });
    }
    static void lineHatch(T_IMAGEAREA* a, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* c,
                          uint8_t hatch)
    {
        if (hatch == 255) {
            line(a, x0, y0, x1, y1, c, 1, 255);
            return;
        }
        const uint32_t v = F::colorValue(c);
        uint8_t mask = 0x80;
        stepLine(x0, y0, x1, y1, [&](int32_t x, int32_t y, bool) {
            // The mask moves on only for visible points, so the pattern starts at the first
            // visible point, as it does in lineRunHatch.
            if (!inside(a, x, y)) {
                return;
            }
            if (hatch & mask) {
                F::set(a, x, y, v);
            }
            mask = static_cast<uint8_t>(mask == 0x01 ? 0x80 : mask >> 1);
        });
    }

    template <class Step>
    static void stepCircle(int32_t r, Step step)
    {
        if (r < 0) {
            return;
        }
        int64_t x = 0;
        int64_t y = r;
        // Walks one eighth of the circle, from x = 0 until x passes y; mirroring supplies the
        // rest. For r = 3 the steps are (0,3), (1,3), (2,2), and for r = 0 there is the single
        // step (0,0).
        int64_t d = 3 - 2 * int64_t(r);
        while (y >= x) {
            step(static_cast<int32_t>(x), static_cast<int32_t>(y));
            if (d < 0) {
                d += 4 * x + 6;
            } else {
                d += 4 * (x - y) + 10;
                y -= 1;
            }
            x += 1;
        }
    }
    template <class Pt>
    static void octantPoints(int32_t cx, int32_t cy, int32_t x, int32_t y, uint8_t mask, Pt pt)
    {
        // The mask bits go clockwise from the right as y grows downwards: 0x80 is the octant just
        // below the right-hand axis, 0x40 the one beside the bottom, and 0x01 the one just above
        // the right-hand axis. A mask of 0xF0 draws the lower half.
        if (mask & 0x80) pt(cx + y, cy + x);
        if (mask & 0x01) pt(cx + y, cy - x);
        if (mask & 0x10) pt(cx - y, cy + x);
        if (mask & 0x08) pt(cx - y, cy - x);
        if (mask & 0x40) pt(cx + x, cy + y);
        if (mask & 0x02) pt(cx + x, cy - y);
        if (mask & 0x20) pt(cx - x, cy + y);
        if (mask & 0x04) pt(cx - x, cy - y);
    }
    template <class Rn>
    static void octantRuns(int32_t cx, int32_t cy, int32_t x, int32_t y, uint8_t mask, Rn rn)
    {
        // Same octant bits as in octantPoints, but as horizontal runs from the centre column.
        // Right runs start at cx and left runs end at cx - 1, so they meet without overlap: with
        // cx = 10 and y = 3, they cover 10 to 12 and 7 to 9.
        if (mask & 0x80) rn(cx, cy + x, y);
        if (mask & 0x01) rn(cx, cy - x, y);
        if (mask & 0x10) rn(cx - y, cy + x, y);
        if (mask & 0x08) rn(cx - y, cy - x, y);
        if (mask & 0x40) rn(cx, cy + y, x);
        if (mask & 0x02) rn(cx, cy - y, x);
        if (mask & 0x20) rn(cx - x, cy + y, x);
        if (mask & 0x04) rn(cx - x, cy - y, x);
    }
    static void circle(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t l)
    {
        stepCircle(r, [&](int32_t x, int32_t y) {
            octantPoints(cx, cy, x, y, m, [&](int32_t px, int32_t py) { point(a, px, py, c, l); });
        });
    }
    static void circleEx(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t rop)
    {
        stepCircle(r, [&](int32_t x, int32_t y) {
            octantPoints(cx, cy, x, y, m, [&](int32_t px, int32_t py) { pointEx(a, px, py, c, rop); });
        });
    }
    static void circleHatch(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m,
                            uint8_t hatch)
    {
        uint8_t mask = 0x80;
        stepCircle(r, [&](int32_t x, int32_t y) {
            if (hatch & mask) {
                octantPoints(cx, cy, x, y, m, [&](int32_t px, int32_t py) { point(a, px, py, c, 255); });
            }
            // Advances once per step and not per pixel, so all octants share one phase and the
            // pattern is mirrored around the circle, whether or not the points are visible.
            mask = static_cast<uint8_t>(mask == 0x01 ? 0x80 : mask >> 1);
        });
    }
    static void circleFill(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t l)
    {
        stepCircle(r, [&](int32_t x, int32_t y) {
            octantRuns(cx, cy, x, y, m, [&](int32_t px, int32_t py, int32_t n) {
                // The first step has x = 0, which gives four of the runs no length; they are
                // skipped here.
                if (n > 0) {
                    lineRun(a, px, py, n, true, c, l);
                }
            });
        });
    }
    static void circleFillEx(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m,
                             uint8_t rop)
    {
        stepCircle(r, [&](int32_t x, int32_t y) {
            octantRuns(cx, cy, x, y, m, [&](int32_t px, int32_t py, int32_t n) {
                if (n > 0) {
                    lineRunEx(a, px, py, n, true, c, rop);
                }
            });
        });
    }

    static bool keyed(const T_BITMAP* b, uint32_t value) { return b->ubUseKey != 0 && b->ulKey == value; }

    // Visits the visible pixels of a format 0 or 2 bitmap: put(x, y, value).
    template <class Put>
    static void eachBitmapPixel(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, Put put)
    {
        int32_t cx = x;
        int32_t cw = b->uwWidth;
        int32_t cy = y;
        int32_t ch = b->uwHeight;
        if ((lcd_ClipX(a, &cx, &cw) & LCD_CLIP_INVISIBLE) || (lcd_ClipY(a, &cy, &ch) & LCD_CLIP_INVISIBLE)) {
            return;
        }
        // Only palette and 1-bit data can be read here, as other formats have no fixed stride.
        // Callers must also have checked that pData is not null.
        const bool bits = b->ubFormat == BITMAP_FORMAT_1BIT;
        const uint32_t stride = bits ? (b->uwWidth + 7u) / 8u : b->uwWidth;
        // A ulDataSize of 0 means that no size was given, and the check is skipped. The product is
        // formed in 64 bits so that it cannot wrap and pass the test by accident.
        if (b->ulDataSize != 0 && static_cast<uint64_t>(stride) * b->uwHeight > b->ulDataSize) {
            return;  // the data given does not hold the picture
        }
        for (int32_t r = 0; r < ch; ++r) {
            // cy - y is the number of source rows cut off at the top, so reading starts at the
            // first visible one; cx - x does the same for columns.
            const uint8_t* src = b->pData + static_cast<uint32_t>(cy - y + r) * stride;
            for (int32_t k = 0; k < cw; ++k) {
                const uint32_t col = static_cast<uint32_t>(cx - x + k);
                // The leftmost pixel is in the top bit. A 1-bit picture 10 wide has a stride of 2,
                // and column 9 is bit 6 of the second byte.
                const uint32_t value = bits ? ((src[col / 8] >> (7 - col % 8)) & 1u) : src[col];
                if (inImage(a, cx + k, cy + r)) {
                    put(cx + k, cy + r, value);
                }
            }
        }
    }

    static void bitmap(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, uint8_t level)
    {
        if (b == nullptr || b->pData == nullptr || !F::acceptsBitmap(b->ubFormat, b->ubUseKey != 0)) {
            return;
        }
        int32_t cx = x;
        int32_t cw = b->uwWidth;
        int32_t cy = y;
        int32_t ch = b->uwHeight;
        // Only tests whether anything is visible, so hidden pictures are not decoded. The clipped
        // values are not used further; each branch below starts again from x and y.
        if ((lcd_ClipX(a, &cx, &cw) & LCD_CLIP_INVISIBLE) || (lcd_ClipY(a, &cy, &ch) & LCD_CLIP_INVISIBLE)) {
            return;
        }
        if (b->ubFormat == BITMAP_FORMAT_FILE) {
            (void)lcd_DrawBitmapFile(a, x, y, b->pData, b->ulDataSize != 0 ? b->ulDataSize : 0xFFFFFFFFu, level);
            return;
        }
        if (b->ubFormat == BITMAP_FORMAT_RLE) {
            // Run-length data cannot be entered in the middle, so the decoder is asked for the
            // whole picture and rlePixel drops what is not visible. The context lives on this
            // stack frame and is valid only during the call.
            RleCtx ctx{a, b, x, y, level};
            const uint32_t pixels = static_cast<uint32_t>(b->uwWidth) * b->uwHeight;
            (void)lcd_DecodeRunLength(b->pData, b->ulDataSize != 0 ? b->ulDataSize : 0xFFFFFFFFu, pixels, &rlePixel,
                                      &ctx, nullptr);
            return;
        }
        eachBitmapPixel(a, x, y, b, [&](int32_t px, int32_t py, uint32_t value) {
            if (keyed(b, value)) {
                return;
            }
            uint32_t v = 0;
            const bool ok = b->ubFormat == BITMAP_FORMAT_1BIT ? F::fromBit(value != 0, &v) : F::fromPalette(value, &v);
            if (ok && inClip(a, px, py)) {
                writePlain(a, px, py, v, level);
            }
        });
    }

    struct RleCtx {
        T_IMAGEAREA* a;
        const T_BITMAP* b;
        int32_t x;
        int32_t y;
        uint8_t level;
    };
    static void rlePixel(void* context, uint32_t index, uint8_t value)
    {
        const RleCtx* c = static_cast<const RleCtx*>(context);
        // Turns the running pixel index into a position: with a width of 20, index 45 is column 5
        // of row 2.
        const int32_t px = c->x + static_cast<int32_t>(index % c->b->uwWidth);
        const int32_t py = c->y + static_cast<int32_t>(index / c->b->uwWidth);
        if (!inside(c->a, px, py) || keyed(c->b, value)) {
            return;
        }
        uint32_t v = 0;
        if (F::fromPalette(value, &v)) {
            writePlain(c->a, px, py, v, c->level);
        }
    }

    static void bitmapEx(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, uint8_t rop)
    {
        // A plain copy goes through bitmap and so accepts all formats the family supports. The
        // other codes work on palette bitmaps only.
        if (rop == 0) {
            bitmap(a, x, y, b, 255);
            return;
        }
        if (b == nullptr || b->pData == nullptr || b->ubFormat != BITMAP_FORMAT_PALETTE) {
            return;
        }
        eachBitmapPixel(a, x, y, b, [&](int32_t px, int32_t py, uint32_t value) {
            uint32_t v = 0;
            if (!keyed(b, value) && F::fromPalette(value, &v) && inClip(a, px, py)) {
                writeEx(a, px, py, v, rop);
            }
        });
    }
    static void bitmapFill(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, const T_COLOR* c, uint8_t level)
    {
        if (b == nullptr || b->ubFormat != BITMAP_FORMAT_PALETTE) {
            return;
        }
        // Without a key each pixel is painted, so only the size of the bitmap counts and pData may
        // be null. With a key the data is needed to find the pixels to leave out.
        if (b->ubUseKey == 0) {
            boxFill(a, x, y, b->uwWidth, b->uwHeight, c, level);
            return;
        }
        if (b->pData == nullptr) {
            return;
        }
        const uint32_t v = F::colorValue(c);
        eachBitmapPixel(a, x, y, b, [&](int32_t px, int32_t py, uint32_t value) {
            if (!keyed(b, value) && inClip(a, px, py)) {
                writePlain(a, px, py, v, level);
            }
        });
    }
    static void bitmapFillEx(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, const T_COLOR* c, uint8_t rop)
    {
        if (rop == 0) {
            bitmapFill(a, x, y, b, c, 255);
            return;
        }
        // Code 0 has already been handed on above, so blocked colours are refused for the
        // combining codes only.
        if (b == nullptr || b->ubFormat != BITMAP_FORMAT_PALETTE || F::exBlocked(c)) {
            return;
        }
        if (b->ubUseKey == 0) {
            boxFillEx(a, x, y, b->uwWidth, b->uwHeight, c, rop);
            return;
        }
        if (b->pData == nullptr) {
            return;
        }
        const uint32_t v = F::colorValue(c);
        eachBitmapPixel(a, x, y, b, [&](int32_t px, int32_t py, uint32_t value) {
            if (!keyed(b, value) && inClip(a, px, py)) {
                writeEx(a, px, py, v, rop);
            }
        });
    }

    static bool glyphBit(const T_GLYPHDATA* g, uint32_t row, uint32_t col)
    {
        // The glyph bits are packed the same way as the family's image. In rows with a width of
        // 10, row 3, column 9 is byte 3 * 2 + 1 = 7 with mask 0x40; in columns with a height of
        // 12, row 9, column 3 gives the same byte and mask.
        if (F::kGlyphColumns) {
            const uint32_t perCol = (g->ubHeight + 7u) / 8u;
            return (g->pBits[col * perCol + row / 8] & (0x80u >> (row % 8))) != 0;
        }
        const uint32_t perRow = (g->ubWidth + 7u) / 8u;
        return (g->pBits[row * perRow + col / 8] & (0x80u >> (col % 8))) != 0;
    }
    static void glyphPart(T_IMAGEAREA* a, int32_t left, int32_t top, const T_GLYPHDATA* g, int32_t r0, int32_t rows,
                          int32_t c0, int32_t cols, const T_COLOR* c, uint8_t level)
    {
        if (g->pBits == nullptr) {
            return;
        }
        const uint32_t v = F::colorValue(c);
        // r0 and c0 select a window inside the glyph, but left and top stay the origin of the
        // whole glyph, not of the window.
        for (int32_t r = r0; r < r0 + rows; ++r) {
            for (int32_t k = c0; k < c0 + cols; ++k) {
                if (glyphBit(g, static_cast<uint32_t>(r), static_cast<uint32_t>(k)) && inside(a, left + k, top + r)) {
                    writePlain(a, left + k, top + r, v, level);
                }
            }
        }
    }
    static uint8_t glyph(T_IMAGEAREA* a, int32_t x, int32_t y, const T_GLYPHDATA* g, const T_COLOR* c, uint8_t level)
    {
        const uint8_t flags = lcd_IsGlyphClipped(a, x, y, g);
        // All or nothing: a glyph that touches an edge is not drawn, and the flags tell the caller
        // which edge it was. glyphClipped draws the visible part instead.
        if (flags & (LCD_CLIP_LEFT | LCD_CLIP_RIGHT | LCD_CLIP_TOP | LCD_CLIP_BOTTOM)) {
            return flags;
        }
        // y is the baseline row and offsets count upwards from it. With y = 20, height 8 and
        // sbOffsetY = 0 the glyph fills rows 13 to 20; with sbOffsetY = -2 it fills rows 15 to 22.
        glyphPart(a, x + g->sbOffsetX, y + 1 - g->sbOffsetY - g->ubHeight, g, 0, g->ubHeight, 0, g->ubWidth, c, level);
        return flags;
    }
    static uint8_t glyphClipped(T_IMAGEAREA* a, int32_t x, int32_t y, const T_GLYPHDATA* g, const T_COLOR* c,
                                uint8_t level)
    {
        const int32_t left = x + g->sbOffsetX;
        const int32_t top = y + 1 - g->sbOffsetY - g->ubHeight;
        // A glyph without pixels, such as a space, is measured by its advance instead, so the
        // caller still learns that the text has reached an edge.
        if (g->ubWidth == 0 || g->ubHeight == 0) {
            uint8_t flags = 0;
            if (g->sbAdvanceX > 0) {
                int32_t px = left;
                int32_t n = g->sbAdvanceX;
                flags |= lcd_ClipX(a, &px, &n);
            }
            if (g->sbAdvanceY > 0) {
                int32_t py = top;
                int32_t n = g->sbAdvanceY;
                flags |= lcd_ClipY(a, &py, &n);
            }
            return flags;
        }
        int32_t cx = left;
        int32_t cw = g->ubWidth;
        int32_t cy = top;
        int32_t ch = g->ubHeight;
        // The single | makes both calls run, so the flags cover both axes and both pairs of values
        // are clipped.
        const uint8_t flags = static_cast<uint8_t>(lcd_ClipX(a, &cx, &cw) | lcd_ClipY(a, &cy, &ch));
        if (flags & LCD_CLIP_INVISIBLE) {
            return flags;
        }
        // Turns the clipped rectangle back into glyph coordinates. If left is -3, the width 8 and
        // the clip starts at 0, then cx is 0 and cw is 5, so columns 3 to 7 are drawn.
        glyphPart(a, left, top, g, cy - top, ch, cx - left, cw, c, level);
        return flags;
    }
};

template <class F>
constexpr T_DRAW_API makeRow()
{
    // The entries are matched to the fields of T_DRAW_API by position. Neighbours such as point
    // and pointEx have the same signature, so swapping two of them compiles and draws wrongly;
    // keep this order in step with the struct.
    return T_DRAW_API{
        [](const T_COLOR* c) { return F::getPaletteId(c); },
        [](T_COLOR* c, uint32_t v) { F::setPaletteId(c, v); },
        [](T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t l) { F::mergeColor(r, a, b, l); },
        &Ops<F>::point, &Ops<F>::pointEx, &Ops<F>::xLine, &Ops<F>::xLineEx, &Ops<F>::xLineHatch,
        &Ops<F>::yLine, &Ops<F>::yLineEx, &Ops<F>::yLineHatch, &Ops<F>::line, &Ops<F>::lineEx,
        &Ops<F>::lineHatch, &Ops<F>::boxLinePlain, &Ops<F>::boxLineEx, &Ops<F>::boxLineHatch,
        &Ops<F>::boxFill, &Ops<F>::boxFillEx, &Ops<F>::circle, &Ops<F>::circleEx, &Ops<F>::circleHatch,
        &Ops<F>::circleFill, &Ops<F>::circleFillEx, &Ops<F>::bitmap, &Ops<F>::bitmapEx, &Ops<F>::bitmapFill,
        &Ops<F>::bitmapFillEx, &Ops<F>::glyph, &Ops<F>::glyphClipped,
    };
}


}  // namespace lcdfam

#endif
