// The primitives of each pixel family by name (suffix 1, 1Inv, 8, 16,
// _NULL), the same functions the draw-API rows hold.
#ifndef MINILCD_DRAWAPI_DIS_FAMILIES_H
#define MINILCD_DRAWAPI_DIS_FAMILIES_H

#include "miniLCD/DrawAPI/dis_api.h"

// Declares the primitives as plain functions, one set per suffix. The macro pastes its argument
// onto each name, so the suffix 16 yields lcd_DrawPoint16. A caller that knows its format can call
// these directly; others go through the row from lcd_GetDrawAPI. lcd_MergeColorId takes raw pixel
// values and has no member in T_DRAW_API, so it is reached by name only. Among the drawing
// functions, the last parameter is a level in the plain forms, a rop in the Ex forms and a hatch
// in the Hatch forms. A line comment inside the macro would swallow the lines joined to it by the
// backslashes.
#define LCD_FAMILY_FUNCTIONS(S) \
    uint32_t lcd_GetColorPaletteId##S(const T_COLOR* color); \
    void lcd_SetColorPaletteId##S(T_COLOR* color, uint32_t value); \
    void lcd_MergeColor##S(T_COLOR* result, const T_COLOR* a, const T_COLOR* b, uint8_t level); \
    uint32_t lcd_MergeColorId##S(uint32_t source, uint32_t destination, uint8_t level); \
    void lcd_DrawPoint##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_COLOR* color, uint8_t level); \
    void lcd_DrawPointEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_COLOR* color, uint8_t rop); \
    void lcd_DrawXLine##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t level); \
    void lcd_DrawXLineEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t rop); \
    void lcd_DrawXLineHatch##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, \
                               uint8_t hatch); \
    void lcd_DrawYLine##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t level); \
    void lcd_DrawYLineEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t rop); \
    void lcd_DrawYLineHatch##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, \
                               uint8_t hatch); \
    void lcd_DrawLine##S(T_IMAGEAREA* area, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* color, \
                         uint8_t width, uint8_t level); \
    void lcd_DrawLineEx##S(T_IMAGEAREA* area, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* color, \
                           uint8_t rop); \
    void lcd_DrawLineHatch##S(T_IMAGEAREA* area, int32_t x0, int32_t y0, int32_t x1, int32_t y1, \
                              const T_COLOR* color, uint8_t hatch); \
    void lcd_DrawBoxLine##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color, \
                            uint8_t level); \
    void lcd_DrawBoxLineEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color, \
                              uint8_t rop); \
    void lcd_DrawBoxLineHatch##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, \
                                 const T_COLOR* color, uint8_t hatch); \
    void lcd_DrawBoxFill##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color, \
                            uint8_t level); \
    void lcd_DrawBoxFillEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color, \
                              uint8_t rop); \
    void lcd_DrawCircle##S(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, \
                           uint8_t octants, uint8_t level); \
    void lcd_DrawCircleEx##S(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, \
                             uint8_t octants, uint8_t rop); \
    void lcd_DrawCircleHatch##S(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, \
                                uint8_t octants, uint8_t hatch); \
    void lcd_DrawCircleFill##S(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, \
                               uint8_t octants, uint8_t level); \
    void lcd_DrawCircleFillEx##S(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, \
                                 uint8_t octants, uint8_t rop); \
    void lcd_DrawBitmap##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, uint8_t level); \
    void lcd_DrawBitmapEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, uint8_t rop); \
    void lcd_DrawBitmapFill##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, \
                               const T_COLOR* color, uint8_t level); \
    void lcd_DrawBitmapFillEx##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, \
                                 const T_COLOR* color, uint8_t rop); \
    uint8_t lcd_DrawGlyph##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_GLYPHDATA* glyph, \
                             const T_COLOR* color, uint8_t level); \
    uint8_t lcd_DrawGlyphWithClipping##S(T_IMAGEAREA* area, int32_t x, int32_t y, const T_GLYPHDATA* glyph, \
                                         const T_COLOR* color, uint8_t level);

// The macro brings its own semicolons, so none follows. Each suffix must match the first argument
// of an LCD_DEFINE_FAMILY, which ties the names to a row; a function declared here but defined
// nowhere shows up only at link time, when something uses it. 1Inv is no identifier by itself, but
// pasted behind a name it makes a valid one. A further family needs a line here, its own row with
// an extern in dis_api.h, and an LCD_DEFINE_FAMILY. A changed parameter list has to be changed in
// T_DRAW_API as well, since the rows hold the same functions.
LCD_FAMILY_FUNCTIONS(1)
LCD_FAMILY_FUNCTIONS(1Inv)
LCD_FAMILY_FUNCTIONS(8)
LCD_FAMILY_FUNCTIONS(16)
LCD_FAMILY_FUNCTIONS(_NULL)

#endif
