// Compiled-in bitmap fonts, font collections and multi-language text with
// escape sequences.
#ifndef MINILCD_DRAWAPI_DIS_FONT_H
#define MINILCD_DRAWAPI_DIS_FONT_H

#include "miniLCD/DrawAPI/dis_api.h"
#include "miniLCD/DrawAPI/dis_strdec.h"

// Declares the constant data that leads from a character code to a glyph, and the functions that
// look up, measure and draw text with it. A T_FONT_COLLECTION points to code ranges, a range
// offers up to six T_FONT variations, and a font holds its own glyph ranges. The text functions
// take a T_STR_DECODER to read the bytes, and their position argument and result are pointers into
// the text. T_ESCAPE_SEQUENCE is the state shared between calls that handle one piece of text.
enum FONTDATATYPE : uint8_t { FONTDATATYPE_1BIT = 0, FONTDATATYPE_MAX = 1 };

// The table pointer is untyped, and its element type depends on ubKind in the font that owns the
// range. Check that kind before casting, because a pointer table read as T_GLYPHDATA, or the
// reverse, yields garbage.
struct T_GLYPH_RANGE {
    uint32_t ulFirst;
    uint32_t ulLast;
    // Kind 0: const uint8_t* per code; kind 1: T_GLYPHDATA per code.
    const void* pTable;
};

struct T_FONT {
    const char* pName;
    uint8_t ubKind;
    uint8_t ubDataType;
    uint8_t ubAttribute;
    // Advances and offsets are signed 8-bit values, so a font can state only -128 to 127 here,
    // while the width and height below are unsigned and reach 255.
    int8_t sbAdvanceX;
    int8_t sbAdvanceY;
    uint8_t ubWidth;
    uint8_t ubHeight;
    int8_t sbOffsetX;
    int8_t sbOffsetY;
    uint32_t ulReplacement;
    // Sorted and disjoint, so a code is found by binary search; the list
    // also ends with an entry whose table is none.
    const T_GLYPH_RANGE* pRanges;
    uint32_t ulRangeCount;
};

// Both bounds belong to the range: an entry of 0x7F to 0x7F covers exactly one code.
struct T_FONT_RANGE {
    uint32_t ulFirst;
    uint32_t ulLast;
    // The slots are indexed by variation. Collections fill one, two or four of them and leave the
    // rest null, so code that reads a slot has to allow for null.
    const T_FONT* pFonts[6];
};

// There is no count here, so the range list must finish with an entry that has no fonts; without
// it a search would run off the array.
struct T_FONT_COLLECTION {
    uint32_t ulCodeSet;
    const T_FONT_RANGE* pRanges;
};

struct T_ESCAPE_SEQUENCE {
    uint32_t ulFlags;
    uint32_t ulForeground;
    uint32_t ulBackground;
    int32_t slLineGap;
};

// One bit each, so flags combine by OR: ESC_FLAG_T with ESC_FLAG_UNDERLINE gives 0x011.
enum : uint32_t {
    ESC_FLAG_T = 0x001,
    ESC_FLAG_B = 0x002,
    ESC_FLAG_I = 0x004,
    ESC_FLAG_UNDERLINE = 0x010,
    ESC_FLAG_REVERSE = 0x020,
    ESC_FLAG_NOMERGE = 0x040,
    ESC_FLAG_LINEGAP = 0x080,
    ESC_FLAG_FOREGROUND = 0x100,
    ESC_FLAG_BACKGROUND = 0x200,
};

struct T_OFFSET16 {
    int16_t x;
    int16_t y;
};
// Unsigned 16-bit, unlike the signed offset above, so an extent over 65535 would wrap when stored.
struct T_SIZE16 {
    uint16_t width;
    uint16_t height;
};

// The fonts (generated from the M+ outlines at build time).
extern const T_FONT sMixer5x7p, sMixer6x6, sMixer6x7, sMixer6x7Ext, sMixer7x10, sMixer11x15, sMixer16x19;
extern const T_FONT mplus_h12r, mplus_h12b, mplus_h12bt;
extern const T_FONT NGMHHCSY09, NGMDUMMY09, NGMLATIN1SY09, NGMJ0SY09, NGMEXSY09, NGMJ1SY09, NGMJ2SY09, NGMI98SY09,
    NGMIBMSY09;

// The collections, by index 0..14.
extern const T_FONT_COLLECTION sFont_Mixer5x7p, sFont_Mixer6x6, sFont_Mixer6x7, sFont_Mixer6x7ext, sFont_Mixer7x10,
    sFont_Mixer11x15, sFont_Mixer16x19, sFont_MPlusHelvetica12, sFont_MPlusHelvetica12b, sFont_MPlusHelvetica12bt,
    sFont_MPlusHelvetica12bMixer6x7, sFont_MPlusHelvetica12btMixer6x7, sFont_Ricoh9m_Multi, sFont_Ricoh9m_Latin1,
    sFont_Ricoh9m_ShiftJIS;

const T_FONT* lcd_SearchFont(const T_FONT_COLLECTION* collection, uint32_t variation, uint32_t code);
uint32_t lcd_GetGlyphData(T_GLYPHDATA* glyph, const T_FONT* font, uint32_t code);
void lcd_InitEscapeSequence(T_ESCAPE_SEQUENCE* state);
const uint8_t* lcd_GetMltEscapeSequence(T_ESCAPE_SEQUENCE* state, const uint8_t* position,
                                        const T_STR_DECODER* decoder);
uint32_t lcd_GetFontVariation(const T_ESCAPE_SEQUENCE* state);
const uint8_t* lcd_MltStrToInteger(int32_t* value, const uint8_t* position, const T_STR_DECODER* decoder,
                                   uint32_t base);

// The state is not const in this and the next two functions, so it can be carried from one call to
// the next.
const uint8_t* lcd_GetMltCharOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                           const uint8_t* position, const T_STR_DECODER* decoder,
                                           T_ESCAPE_SEQUENCE* state);
const uint8_t* lcd_GetMltStringOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                             const uint8_t* position, const T_STR_DECODER* decoder,
                                             T_ESCAPE_SEQUENCE* state);
const uint8_t* lcd_GetMltNStringOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                              const uint8_t* position, const T_STR_DECODER* decoder,
                                              T_ESCAPE_SEQUENCE* state, uint32_t count);
const uint8_t* lcd_GetMltTextOffsetAndSize(T_OFFSET16* offset, T_SIZE16* size, const T_FONT_COLLECTION* fonts,
                                           const uint8_t* position, const T_STR_DECODER* decoder);
// Here the state is const, in contrast to the measuring functions, so hand over the state that
// holds at the start of the string.
const uint8_t* lcd_DrawMltString(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                                 const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                                 uint8_t level, const T_ESCAPE_SEQUENCE* state);
const uint8_t* lcd_DrawMltNString(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                                  const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                                  uint8_t level, uint32_t count, const T_ESCAPE_SEQUENCE* state);
const uint8_t* lcd_DrawMltText(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* position,
                               const T_STR_DECODER* decoder, const T_FONT_COLLECTION* fonts, const T_COLOR* color,
                               uint8_t level);

#endif
