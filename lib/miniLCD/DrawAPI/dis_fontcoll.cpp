// The fifteen font collections over the compiled-in fonts.
#include "miniLCD/DrawAPI/dis_font.h"

namespace {

// Builds the constant tables that assign character codes to fonts. Each collection pairs a code
// set number with a list of ranges closed by kEnd, and each range names the fonts for its
// variations by slot. The helper macros fill the unused slots with null and are undefined again
// once the lists are built.
#define LCD_ONE(f) {&f, nullptr, nullptr, nullptr, nullptr, nullptr}
// Position matters: a, b, c and d become variations 0, 1, 2 and 3.
#define LCD_FOUR(a, b, c, d) {&a, &b, &c, &d, nullptr, nullptr}
// Closes every list below, since the collections store no range count.
const T_FONT_RANGE kEnd = {0, 0, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};

const T_FONT_RANGE kMixer5x7p[] = {{0x0000, 0xFFFF, LCD_ONE(sMixer5x7p)}, kEnd};
const T_FONT_RANGE kMixer6x6[] = {{0x0000, 0xFFFF, LCD_ONE(sMixer6x6)}, kEnd};
const T_FONT_RANGE kMixer6x7[] = {{0x0000, 0xFFFF, {&sMixer6x7, &sMixer5x7p, nullptr, nullptr, nullptr, nullptr}},
                                  kEnd};
// Codes 0x80 to 0x813F fall between the two ranges and have no font here.
const T_FONT_RANGE kMixer6x7ext[] = {{0x20, 0x7F, {&sMixer6x7, &sMixer5x7p, nullptr, nullptr, nullptr, nullptr}},
                                     {0x8140, 0xF0FC, LCD_ONE(sMixer6x7Ext)},
                                     kEnd};
const T_FONT_RANGE kMixer7x10[] = {{0x0000, 0xFFFF, LCD_ONE(sMixer7x10)}, kEnd};
const T_FONT_RANGE kMixer11x15[] = {{0x0000, 0xFFFF, LCD_ONE(sMixer11x15)}, kEnd};
// Covers only the space through the digit 9; letters and even the colon, 0x3A, lie outside.
const T_FONT_RANGE kMixer16x19[] = {{0x20, 0x39, LCD_ONE(sMixer16x19)}, kEnd};
// Variations 0 and 1 share the regular font, so only 2 and 3 change the look.
const T_FONT_RANGE kMPlus12[] = {{0x0000, 0xFFFF, LCD_FOUR(mplus_h12r, mplus_h12r, mplus_h12b, mplus_h12bt)}, kEnd};
const T_FONT_RANGE kMPlus12b[] = {{0x0000, 0xFFFF, LCD_FOUR(mplus_h12b, mplus_h12bt, mplus_h12b, mplus_h12bt)},
                                  kEnd};
// All four slots name the same font, so variations 0 to 3 look alike.
const T_FONT_RANGE kMPlus12bt[] = {{0x0000, 0xFFFF, LCD_FOUR(mplus_h12bt, mplus_h12bt, mplus_h12bt, mplus_h12bt)},
                                   kEnd};
// Odd variations switch to the small sMixer6x7, even ones stay with mplus_h12b.
const T_FONT_RANGE kMPlus12bMixer[] = {{0x0000, 0xFFFF, LCD_FOUR(mplus_h12b, sMixer6x7, mplus_h12b, sMixer6x7)},
                                       kEnd};
const T_FONT_RANGE kMPlus12btMixer[] = {{0x0000, 0xFFFF, LCD_FOUR(mplus_h12bt, sMixer6x7, mplus_h12bt, sMixer6x7)},
                                        kEnd};
// Six double-byte ranges in ascending order without overlap. Codes are bounded as whole numbers,
// so 0x889F falls in 0x8890 to 0x9872 and takes NGMJ1SY09. The last entry has no trailing comma;
// the list using the macro supplies it.
#define LCD_SJIS_RANGES \
    {0x8140, 0x84BE, LCD_ONE(NGMJ0SY09)}, {0x8740, 0x879C, LCD_ONE(NGMEXSY09)}, \
        {0x8890, 0x9872, LCD_ONE(NGMJ1SY09)}, {0x9890, 0xEAA4, LCD_ONE(NGMJ2SY09)}, \
        {0xED40, 0xEEFC, LCD_ONE(NGMI98SY09)}, {0xFA40, 0xFC4B, LCD_ONE(NGMIBMSY09)}
// 0x7F has a font of its own because the UTF decoders return that code for a character they cannot
// map.
const T_FONT_RANGE kRicohMulti[] = {{0x20, 0x7E, LCD_ONE(NGMHHCSY09)},
                                    {0x7F, 0x7F, LCD_ONE(NGMDUMMY09)},
                                    {0x80, 0xFF, LCD_ONE(NGMLATIN1SY09)},
                                    LCD_SJIS_RANGES,
                                    kEnd};
const T_FONT_RANGE kRicohLatin1[] = {{0x20, 0x7F, LCD_ONE(NGMHHCSY09)}, {0x80, 0xFF, LCD_ONE(NGMLATIN1SY09)}, kEnd};
// Single-byte codes from 0x80 up, half-width katakana among them, have no range in this list.
const T_FONT_RANGE kRicohShiftJis[] = {{0x20, 0x7F, LCD_ONE(NGMHHCSY09)}, LCD_SJIS_RANGES, kEnd};
#undef LCD_SJIS_RANGES
#undef LCD_FOUR
#undef LCD_ONE

}  // namespace

// A const object at namespace scope is private to its file by default; the extern declarations in
// dis_font.h give these collections external linkage, so keep that include.
const T_FONT_COLLECTION sFont_Mixer5x7p = {3, kMixer5x7p};
const T_FONT_COLLECTION sFont_Mixer6x6 = {3, kMixer6x6};
const T_FONT_COLLECTION sFont_Mixer6x7 = {3, kMixer6x7};
const T_FONT_COLLECTION sFont_Mixer6x7ext = {3, kMixer6x7ext};
const T_FONT_COLLECTION sFont_Mixer7x10 = {3, kMixer7x10};
const T_FONT_COLLECTION sFont_Mixer11x15 = {3, kMixer11x15};
const T_FONT_COLLECTION sFont_Mixer16x19 = {3, kMixer16x19};
const T_FONT_COLLECTION sFont_MPlusHelvetica12 = {3, kMPlus12};
const T_FONT_COLLECTION sFont_MPlusHelvetica12b = {3, kMPlus12b};
const T_FONT_COLLECTION sFont_MPlusHelvetica12bt = {3, kMPlus12bt};
const T_FONT_COLLECTION sFont_MPlusHelvetica12bMixer6x7 = {3, kMPlus12bMixer};
const T_FONT_COLLECTION sFont_MPlusHelvetica12btMixer6x7 = {3, kMPlus12btMixer};
const T_FONT_COLLECTION sFont_Ricoh9m_Multi = {4, kRicohMulti};
const T_FONT_COLLECTION sFont_Ricoh9m_Latin1 = {4, kRicohLatin1};
const T_FONT_COLLECTION sFont_Ricoh9m_ShiftJIS = {4, kRicohShiftJis};
