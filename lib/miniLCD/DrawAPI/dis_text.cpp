// Font and glyph look-up, escape sequences, measuring and drawing text.
#include <climits>
#include <cstdint>

#include "miniLCD/DrawAPI/dis_font.h"

namespace {

// Turns encoded text into glyphs, then measures or draws them. Each walking loop first lets
// lcd_GetMltEscapeSequence absorb the sequences at the position, then decodes one code, looks up
// its font and glyph, and moves a 64-bit pen by the glyph's advances. The escape state chooses
// font variation, colours and line gap; measuring updates it through a pointer, drawing keeps a
// copy in a Pen. The walkers return where they stopped, so a caller can go on from there. measure
// serves three entry points and drawLine two, while lcd_DrawMltText has its own loop because it
// wraps.
const char kTextSource[] = "lib/miniLCD/DrawAPI/dis_api";

// Binary search over the index span from lo up to, but not including, hi. It needs pRanges sorted
// by ascending code without overlaps. A count of zero gives nullptr.
const T_GLYPH_RANGE* findGlyphRange(const T_FONT* font, uint32_t code)
{
    uint32_t lo = 0;
    uint32_t hi = font->ulRangeCount;
    while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        const T_GLYPH_RANGE& r = font->pRanges[mid];
        if (code < r.ulFirst) {
            hi = mid;
        } else if (code > r.ulLast) {
            lo = mid + 1;
        } else {
            return &r;
        }
    }
    return nullptr;
}

// Keeps the loops moving: a nonzero code reported with zero bytes counts as one byte, since a step
// of 0 would decode the same place for ever. A zero code keeps the decoder's length, as callers
// stop there.
uint32_t decodeAt(const T_STR_DECODER* dec, const uint8_t* p, uint32_t* n)
{
    *n = 1;
    const uint32_t c = dec->decode(p, n);
    if (*n == 0 && c != 0) {
        *n = 1;
    }
    return c;
}

void resetState(T_ESCAPE_SEQUENCE* s)
{
    s->ulFlags = 0;
    s->ulForeground = 0;
    s->ulBackground = 0;
    s->slLineGap = 0;
}

// Fails when neither the code nor the replacements tried by both look-ups lead to a glyph. *font
// may be non-null even then, so callers must test the result.
bool lookUp(const T_FONT_COLLECTION* fonts, const T_ESCAPE_SEQUENCE* state, uint32_t code, const T_FONT** font,
            T_GLYPHDATA* glyph)
{
    *font = lcd_SearchFont(fonts, lcd_GetFontVariation(state), code);
    return *font != nullptr && lcd_GetGlyphData(glyph, *font, code) == LCD_OK;
}

void colorOf(T_COLOR* c, uint32_t rgb)
{
    (void)lcd_MakeColor(c, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

// Rows added to the font height at a line break: with a 16-row font the pen moves 17 rows by
// default and 13 after a gap of -3.
int32_t lineGap(const T_ESCAPE_SEQUENCE* s) { return (s->ulFlags & ESC_FLAG_LINEGAP) ? s->slLineGap : 1; }

int64_t held(int64_t v, int64_t low, int64_t high) { return v < low ? low : v > high ? high : v; }

// A line gap moves a pen on an LCD of 16-bit coordinates; a colour is
// 0xRRGGBB. Larger numbers in a sequence are held to these.
int32_t heldGap(int32_t v) { return static_cast<int32_t>(held(v, INT16_MIN, INT16_MAX)); }
uint32_t heldColour(int32_t v) { return static_cast<uint32_t>(held(v, 0, 0xFFFFFF)); }

// Pens move in 64 bits; a position handed to the drawing routines, far off
// any image area either way, is held where their own sums cannot overflow.
int32_t drawnAt(int64_t v) { return static_cast<int32_t>(held(v, -0x1000000, 0x1000000)); }
uint16_t sizeOf(int64_t v) { return static_cast<uint16_t>(held(v, 0, UINT16_MAX)); }

}  // namespace

// The first matching range wins. The list ends at the entry whose pFonts[0] is null, so slot 0
// must be filled in every real range; another slot may be null and then falls back to slot 0.
const T_FONT* lcd_SearchFont(const T_FONT_COLLECTION* collection, uint32_t variation, uint32_t code)
{
    if (collection == nullptr || variation >= 6 || collection->pRanges == nullptr ||
        collection->pRanges[0].pFonts[0] == nullptr) {
        return nullptr;
    }
    uint32_t c = code;
    // One retry with the replacement code; a replacement in no range ends
    // the search.
    for (int pass = 0; pass < 2; ++pass) {
        for (const T_FONT_RANGE* r = collection->pRanges; r->pFonts[0] != nullptr; ++r) {
            if (c >= r->ulFirst && c <= r->ulLast) {
                return r->pFonts[variation] != nullptr ? r->pFonts[variation] : r->pFonts[0];
            }
        }
        // The replacement comes from the first range's slot 0 font, whatever variation was asked
        // for. It only finds a font here; lcd_GetGlyphData still receives the original code and
        // does its own replacing.
        c = collection->pRanges[0].pFonts[0]->ulReplacement;
    }
    return nullptr;
}

// Tries the code and then the font's own replacement; a range with a null table counts as having
// no glyph. When both fail, or the font is null, the glyph is zeroed so that no stale bitmap
// pointer remains.
uint32_t lcd_GetGlyphData(T_GLYPHDATA* glyph, const T_FONT* font, uint32_t code)
{
    LCD_ASSERT(glyph != nullptr, kTextSource);
    if (font != nullptr) {
        LCD_ASSERT(font->ubDataType < FONTDATATYPE_MAX, kTextSource);
        uint32_t c = code;
        for (int pass = 0; pass < 2; ++pass) {
            const T_GLYPH_RANGE* r = findGlyphRange(font, c);
            if (r != nullptr && r->pTable != nullptr) {
                const uint32_t index = c - r->ulFirst;
                // Kind 0 tables hold only bitmap pointers, and all glyphs share the font's
                // metrics; other kinds hold complete T_GLYPHDATA records. pTable is untyped, so
                // ubKind must agree with what it points to.
                if (font->ubKind == 0) {
                    glyph->sbAdvanceX = font->sbAdvanceX;
                    glyph->sbAdvanceY = font->sbAdvanceY;
                    glyph->ubWidth = font->ubWidth;
                    glyph->ubHeight = font->ubHeight;
                    glyph->sbOffsetX = font->sbOffsetX;
                    glyph->sbOffsetY = font->sbOffsetY;
                    glyph->pBits = static_cast<const uint8_t* const*>(r->pTable)[index];
                } else {
                    *glyph = static_cast<const T_GLYPHDATA*>(r->pTable)[index];
                }
                return LCD_OK;
            }
            c = font->ulReplacement;
        }
    }
    *glyph = T_GLYPHDATA{};
    return LCD_ERR_NOGLYPH;
}

void lcd_InitEscapeSequence(T_ESCAPE_SEQUENCE* state)
{
    LCD_ASSERT(state != nullptr, kTextSource);
    resetState(state);
}

// Maps the low three flag bits to one of the six slots lcd_SearchFont accepts: 4 and 5 share slot
// 4, 6 and 7 share slot 5.
uint32_t lcd_GetFontVariation(const T_ESCAPE_SEQUENCE* state)
{
    static const uint8_t kVariation[8] = {0, 1, 2, 3, 4, 4, 5, 5};
    return state == nullptr ? 0 : kVariation[state->ulFlags & 7];
}

// Reads an optional sign and the digits valid in base, and returns the position of the first code
// after them. In base 10, "-12;" gives -12 and the position of the semicolon. Without digits the
// value is 0, but a sign is still consumed.
const uint8_t* lcd_MltStrToInteger(int32_t* value, const uint8_t* position, const T_STR_DECODER* decoder,
                                   uint32_t base)
{
    LCD_ASSERT(value != nullptr && position != nullptr && decoder != nullptr, kTextSource);
    // Numbers come from names the user types: they saturate.
    int64_t v = 0;
    bool negative = false;
    uint32_t n = 0;
    uint32_t c = decodeAt(decoder, position, &n);
    if (c == '+' || c == '-') {
        negative = c == '-';
        position += n;
        c = decodeAt(decoder, position, &n);
    }
    for (;;) {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            break;
        }
        if (digit >= base) {
            break;
        }
        v = v * base + digit;
        // The cap is one above INT32_MAX so that -2147483648 can still be formed. Capping after
        // each digit keeps the next multiplication far inside 64 bits.
        if (v > static_cast<int64_t>(INT32_MAX) + 1) {
            v = static_cast<int64_t>(INT32_MAX) + 1;
        }
        position += n;
        c = decodeAt(decoder, position, &n);
    }
    if (negative) {
        v = -v;
    }
    if (v > INT32_MAX) {
        v = INT32_MAX;
    }
    *value = static_cast<int32_t>(v);
    return position;
}

// Absorbs adjacent sequences of the form ESC [ commands m. Each works on a copy that is stored
// only when its m is reached, so a broken or cut one leaves the state as the earlier ones made it
// and the position on its ESC, which callers then decode as an ordinary code. With a null state,
// sequences are still parsed and skipped.
const uint8_t* lcd_GetMltEscapeSequence(T_ESCAPE_SEQUENCE* state, const uint8_t* position,
                                        const T_STR_DECODER* decoder)
{
    if (position == nullptr || decoder == nullptr) {
        return position;
    }
    T_ESCAPE_SEQUENCE work{};
    if (state != nullptr) {
        work = *state;
    }
    for (;;) {
        uint32_t n = 0;
        if (decodeAt(decoder, position, &n) != 27) {
            return position;
        }
        const uint8_t* p = position + n;
        if (decodeAt(decoder, p, &n) != '[') {
            return position;
        }
        p += n;
        T_ESCAPE_SEQUENCE w = work;
        // Lets an m straight after the bracket be recognised: ESC [ m resets everything, while ESC
        // [ U m only adds the underline.
        uint32_t previous = '[';
        for (;;) {
            const uint32_t c = decodeAt(decoder, p, &n);
            if (c == 'm') {
                if (previous == '[') {
                    resetState(&w);
                }
                p += n;
                break;
            }
            p += n;
            int32_t number = 0;
            switch (c) {
            case '0': resetState(&w); break;
            case ';': break;
            case 'T': w.ulFlags |= ESC_FLAG_T; break;
            case 'B': w.ulFlags |= ESC_FLAG_B; break;
            case 'I': w.ulFlags |= ESC_FLAG_I; break;
            case 'U': w.ulFlags |= ESC_FLAG_UNDERLINE; break;
            case 'R': w.ulFlags |= ESC_FLAG_REVERSE; break;
            case 't': w.ulFlags &= ~ESC_FLAG_T; break;
            case 'b': w.ulFlags &= ~ESC_FLAG_B; break;
            case 'i': w.ulFlags &= ~ESC_FLAG_I; break;
            case 'u': w.ulFlags &= ~ESC_FLAG_UNDERLINE; break;
            case 'r': w.ulFlags &= ~ESC_FLAG_REVERSE; break;
            case 'v': w.ulFlags |= ESC_FLAG_NOMERGE; break;
            case 'V': w.ulFlags &= ~ESC_FLAG_NOMERGE; break;
            case 'N':
                w.ulFlags |= ESC_FLAG_LINEGAP;
                p = lcd_MltStrToInteger(&number, p, decoder, 10);
                w.slLineGap = heldGap(number);
                break;
            case 'n':
                w.ulFlags &= ~ESC_FLAG_LINEGAP;
                w.slLineGap = 0;
                break;
            // In base 16 the letters a to f are digits, so a ';' must part the number from a
            // following B, b, F or f command. FFF8000;B sets colour 0xFF8000 and then B, whereas
            // FFF8000B reads 0xFF8000B, which is held to 0xFFFFFF.
            case 'F':
                w.ulFlags |= ESC_FLAG_FOREGROUND;
                p = lcd_MltStrToInteger(&number, p, decoder, 16);
                w.ulForeground = heldColour(number);
                break;
            case 'f':
                w.ulFlags &= ~ESC_FLAG_FOREGROUND;
                w.ulForeground = 0;
                break;
            case 'G':
                w.ulFlags |= ESC_FLAG_BACKGROUND;
                p = lcd_MltStrToInteger(&number, p, decoder, 16);
                w.ulBackground = heldColour(number);
                break;
            case 'g':
                w.ulFlags &= ~ESC_FLAG_BACKGROUND;
                w.ulBackground = 0;
                break;
            default: return position;  // invalid: this sequence changes nothing
            }
            previous = c;
        }
        work = w;
        if (state != nullptr) {
            *state = work;
        }
        position = p;
    }
}

// Gives the next character's box relative to the pen and steps over it. A line feed is consumed
// with zero size; at the end of the text or a code without a glyph, the position stays there,
// after any escape sequences.
const uint8_t* lcd_GetMltCharOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                           const uint8_t* position, const T_STR_DECODER* decoder,
                                           T_ESCAPE_SEQUENCE* state)
{
    if (offset != nullptr) {
        *offset = T_OFFSET16{};
    }
    if (size != nullptr) {
        *size = T_SIZE16{};
    }
    if (position == nullptr || decoder == nullptr) {
        return position;
    }
    position = lcd_GetMltEscapeSequence(state, position, decoder);
    uint32_t n = 0;
    const uint32_t c = decodeAt(decoder, position, &n);
    if (c == 0) {
        return position;
    }
    if (c == 10) {
        return position + n;
    }
    const T_FONT* font = nullptr;
    T_GLYPHDATA g{};
    if (!lookUp(fonts, state, c, &font, &g)) {
        return position;
    }
    if (offset != nullptr) {
        offset->x = font->sbOffsetX;
        // sbOffsetY places the bottom row, and the top lies height - 1 rows above it: with height
        // 16 and offset -3 the box runs from row -12 to row 3.
        offset->y = static_cast<int16_t>(1 - font->sbOffsetY - font->ubHeight);
    }
    if (size != nullptr) {
        size->width = static_cast<uint16_t>(g.sbAdvanceX);
        size->height = static_cast<uint16_t>(g.sbAdvanceY + font->ubHeight);
    }
    return position + n;
}

namespace {

struct Extremes {
    int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    void take(int64_t x, int64_t y)
    {
        minX = x < minX ? x : minX;
        maxX = x > maxX ? x : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
    }
};

// A line feed ends a single-line measure, or starts a new line if text is set. count limits glyphs
// only: sequences and a line feed directly after the last counted glyph are still consumed.
// Without a glyph, offset and size stay zero.
const uint8_t* measure(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts, const uint8_t* position,
                       const T_STR_DECODER* decoder, T_ESCAPE_SEQUENCE* state, uint32_t count, bool text)
{
    if (offset != nullptr) {
        *offset = T_OFFSET16{};
    }
    if (size != nullptr) {
        *size = T_SIZE16{};
    }
    if (position == nullptr || decoder == nullptr) {
        return position;
    }
    int64_t penX = 0;
    int64_t penY = 0;
    Extremes ext;
    int32_t lineHeight = 0;
    bool first = true;
    uint32_t pending = 0;
    uint32_t glyphs = 0;
    for (;;) {
        position = lcd_GetMltEscapeSequence(state, position, decoder);
        uint32_t n = 0;
        const uint32_t c = decodeAt(decoder, position, &n);
        if (c == 0) {
            break;
        }
        if (c == 10) {
            position += n;
            if (!text) {
                break;
            }
            // Breaks are applied only when another glyph follows, because its font gives the line
            // height; trailing line feeds therefore add no height. Only the text form gets here,
            // and its caller must supply the state that lineGap reads.
            ++pending;
            continue;
        }
        if (glyphs == count) {
            break;
        }
        const T_FONT* font = nullptr;
        T_GLYPHDATA g{};
        if (!lookUp(fonts, state, c, &font, &g)) {
            break;
        }
        if (first) {
            if (offset != nullptr) {
                offset->x = font->sbOffsetX;
                offset->y = static_cast<int16_t>(1 - font->sbOffsetY - font->ubHeight);
            }
            lineHeight = font->ubHeight;
            first = false;
        }
        for (; pending > 0; --pending) {
            penX = 0;
            penY += lineGap(state != nullptr ? state : nullptr) + font->ubHeight;
            ext.take(penX, penY);
        }
        position += n;
        uint32_t nn = 0;
        const uint32_t next = decodeAt(decoder, position, &nn);
        // A glyph directly before a line feed or the end counts with its width, not its advance,
        // leaving out the trailing space: two glyphs of width 7 and advance 8 measure 15.
        penX += (next == 10 || next == 0) ? g.ubWidth : g.sbAdvanceX;
        penY += g.sbAdvanceY;
        ext.take(penX, penY);
        ++glyphs;
    }
    if (size != nullptr && !first) {
        size->width = sizeOf(ext.maxX - ext.minX);
        size->height = sizeOf(ext.maxY - ext.minY + lineHeight);
    }
    return position;
}

// Carried from glyph to glyph while drawing one string. boxEnd is the first column after the last
// background box and has a meaning only while boxRun is set.
struct Pen {
    T_IMAGEAREA* area;
    const T_DRAW_API* api;
    const T_COLOR* color;
    uint8_t level;
    T_ESCAPE_SEQUENCE state;
    T_COLOR fg{};
    T_COLOR bg{};
    bool fgBuilt = false;
    bool bgBuilt = false;
    bool boxRun = false;
    int32_t boxEnd = 0;
};

// Background box, glyph and underline of one glyph at (x, y).
void drawOne(Pen& p, const T_FONT* font, const T_GLYPHDATA& g, int32_t x, int32_t y, bool drawGlyph)
{
    const uint32_t flags = p.state.ulFlags;
    const T_COLOR* fgc = p.color;
    if (flags & ESC_FLAG_FOREGROUND) {
        if (!p.fgBuilt) {
            colorOf(&p.fg, p.state.ulForeground);
            p.fgBuilt = true;
        }
        fgc = &p.fg;
    } else {
        p.fgBuilt = false;
    }
    const T_COLOR* bgc = nullptr;
    if (flags & ESC_FLAG_BACKGROUND) {
        if (!p.bgBuilt) {
            colorOf(&p.bg, p.state.ulBackground);
            p.bgBuilt = true;
        }
        bgc = &p.bg;
        int32_t boxX = x + font->sbOffsetX;
        int32_t boxW = font->ubWidth;
        // A full box would paint over the previous glyph where the two overlap, so it starts where
        // the last one ended: after an end at 20, a box from 18 with width 8 becomes one from 20
        // with width 6.
        if (p.boxRun && boxX < p.boxEnd) {
            boxW -= p.boxEnd - boxX;
            boxX = p.boxEnd;
        }
        const int32_t boxTop = y + 1 - font->sbOffsetY - font->ubHeight;
        // Only the fill is skipped for an invisible glyph; the run is still recorded, so the next
        // box lines up with it.
        if (!(lcd_IsGlyphClipped(p.area, x, y, &g) & LCD_CLIP_INVISIBLE)) {
            p.api->DrawBoxFill(p.area, boxX, boxTop, boxW, font->ubHeight,
                               (flags & ESC_FLAG_REVERSE) ? fgc : bgc, 255);
        }
        p.boxRun = true;
        p.boxEnd = boxX + boxW;
    } else {
        p.boxRun = false;
        p.bgBuilt = false;
    }
    // lcd_DrawMltText asks for the box alone when a glyph wraps, which carries the background into
    // the space left at the line's end.
    if (!drawGlyph) {
        return;
    }
    const uint8_t level = (flags & ESC_FLAG_NOMERGE) ? 0 : p.level;
    // Reverse without a background has no colour to draw in.
    const T_COLOR* glyphColor = (flags & ESC_FLAG_REVERSE) ? bgc : fgc;
    if (glyphColor == nullptr) {
        return;
    }
    (void)p.api->DrawGlyphWithClipping(p.area, x, y, &g, glyphColor, level);
    if (flags & ESC_FLAG_UNDERLINE) {
        p.api->DrawLine(p.area, x, y + 2, x + g.sbAdvanceX, y + 2, glyphColor, 1, level);
    }
}

// Draws one line without wrapping. The caller's state is copied, so sequences in the text affect
// this call only. A line feed is consumed even directly after the last allowed glyph, as in
// measure; a code without a glyph is not.
const uint8_t* drawLine(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                        const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                        uint8_t level, uint32_t count, const T_ESCAPE_SEQUENCE* state)
{
    if (position == nullptr || area == nullptr || decoder == nullptr) {
        return nullptr;
    }
    LCD_ASSERT(color != nullptr, kTextSource);
    Pen p{area, lcd_GetDrawAPI(area), color, level, T_ESCAPE_SEQUENCE{}};
    if (state != nullptr) {
        p.state = *state;
    }
    int64_t penX = x;
    int64_t penY = y;
    uint32_t drawn = 0;
    for (;;) {
        position = lcd_GetMltEscapeSequence(&p.state, position, decoder);
        uint32_t n = 0;
        const uint32_t c = decodeAt(decoder, position, &n);
        if (c == 0) {
            return position;
        }
        if (c == 10) {
            return position + n;
        }
        if (drawn == count) {
            return position;
        }
        const T_FONT* font = nullptr;
        T_GLYPHDATA g{};
        if (!lookUp(fonts, &p.state, c, &font, &g)) {
            return position;
        }
        drawOne(p, font, g, drawnAt(penX), drawnAt(penY), true);
        penX += g.sbAdvanceX;
        penY += g.sbAdvanceY;
        position += n;
        ++drawn;
    }
}

}  // namespace

const uint8_t* lcd_GetMltStringOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                             const uint8_t* position, const T_STR_DECODER* decoder,
                                             T_ESCAPE_SEQUENCE* state)
{
    return measure(offset, size, fonts, position, decoder, state, 0xFFFFFFFFu, false);
}

const uint8_t* lcd_GetMltNStringOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                              const uint8_t* position, const T_STR_DECODER* decoder,
                                              T_ESCAPE_SEQUENCE* state, uint32_t count)
{
    return measure(offset, size, fonts, position, decoder, state, count, false);
}

// Breaks lines at line feeds only, so a text that lcd_DrawMltText has to wrap takes more rows
// there than measured here.
const uint8_t* lcd_GetMltTextOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                           const uint8_t* position, const T_STR_DECODER* decoder)
{
    T_ESCAPE_SEQUENCE state{};
    return measure(offset, size, fonts, position, decoder, &state, 0xFFFFFFFFu, true);
}

const uint8_t* lcd_DrawMltString(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                                 const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                                 uint8_t level, const T_ESCAPE_SEQUENCE* state)
{
    return drawLine(area, x, y, position, decoder, fonts, color, level, 0xFFFFFFFFu, state);
}

const uint8_t* lcd_DrawMltNString(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                                  const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                                  uint8_t level, uint32_t count, const T_ESCAPE_SEQUENCE* state)
{
    return drawLine(area, x, y, position, decoder, fonts, color, level, count, state);
}

// Breaks at line feeds and where a glyph crosses the right clip edge, each new line starting at
// the caller's x. The escape state begins cleared and carries over from line to line.
const uint8_t* lcd_DrawMltText(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                               const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                               uint8_t level)
{
    if (position == nullptr || area == nullptr || decoder == nullptr) {
        return nullptr;
    }
    LCD_ASSERT(color != nullptr, kTextSource);
    Pen p{area, lcd_GetDrawAPI(area), color, level, T_ESCAPE_SEQUENCE{}};
    int64_t penX = x;
    int64_t penY = y;
    uint32_t pending = 0;
    bool lineStart = true;
    bool below = false;
    for (;;) {
        position = lcd_GetMltEscapeSequence(&p.state, position, decoder);
        uint32_t n = 0;
        const uint32_t c = decodeAt(decoder, position, &n);
        if (c == 0) {
            return position;
        }
        if (c == 10) {
            ++pending;
            position += n;
            continue;
        }
        const T_FONT* font = nullptr;
        T_GLYPHDATA g{};
        if (!lookUp(fonts, &p.state, c, &font, &g)) {
            return position;
        }
        // Line feeds and wraps share this counter. The box run must end with the line, or the new
        // line's first box would be trimmed against one on the line above.
        for (; pending > 0; --pending) {
            penX = x;
            penY += lineGap(&p.state) + font->ubHeight;
            p.boxRun = false;
            lineStart = true;
        }
        if (!below && penY > area->swClipBottom) {
            below = true;
        }
        // Nothing more is drawn below the clip area, but the walk goes on, so the returned
        // position tells where the text ended, not where drawing did.
        if (below) {
            position += n;
            continue;
        }
        const bool cutRight = (lcd_IsGlyphClipped(area, drawnAt(penX), drawnAt(penY), &g) & LCD_CLIP_RIGHT) != 0;
        // A glyph that does not fit even at a line's start is drawn cut:
        // wrapping it again would never end.
        const bool wrap = cutRight && !lineStart;
        drawOne(p, font, g, drawnAt(penX), drawnAt(penY), !wrap);
        if (wrap) {
            // position stays put, so the same glyph is decoded again and drawn at the start of the
            // next line.
            ++pending;
            continue;
        }
        penX += g.sbAdvanceX;
        penY += g.sbAdvanceY;
        position += n;
        lineStart = false;
    }
}
