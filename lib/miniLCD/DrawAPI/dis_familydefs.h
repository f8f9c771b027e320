// Defines a family's named primitives over its draw-API row.
#ifndef MINILCD_DRAWAPI_DIS_FAMILYDEFS_H
#define MINILCD_DRAWAPI_DIS_FAMILYDEFS_H

#include "miniLCD/DrawAPI/dis_families.h"

// Expands into one family's set of named drawing functions, each ending in the suffix S. Apart
// from lcd_MergeColorId##S, which calls MERGE directly, they hand their arguments in unchanged
// order to the same-named member of ROW and pass back its result where there is one. ROW is pasted
// in front of each dot, so it must be an expression that takes a member access, and the members
// used must be callable. The functions are not inline, so expand the macro once per suffix in a
// single source file, or the definitions clash. A // comment within the body would swallow the
// joined lines after it.
#define LCD_DEFINE_FAMILY(S, ROW, MERGE) \
    uint32_t lcd_GetColorPaletteId##S(const T_COLOR* c) { return ROW.GetColorPaletteId(c); } \
    void lcd_SetColorPaletteId##S(T_COLOR* c, uint32_t v) { ROW.SetColorPaletteId(c, v); } \
    void lcd_MergeColor##S(T_COLOR* r, const T_COLOR* a, const T_COLOR* b, uint8_t l) { ROW.MergeColor(r, a, b, l); } \
    uint32_t lcd_MergeColorId##S(uint32_t s, uint32_t d, uint8_t l) { return MERGE(s, d, l); } \
    void lcd_DrawPoint##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_COLOR* c, uint8_t l) { ROW.DrawPoint(a, x, y, c, l); } \
    void lcd_DrawPointEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_COLOR* c, uint8_t r) { ROW.DrawPointEx(a, x, y, c, r); } \
    void lcd_DrawXLine##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t l) { ROW.DrawXLine(a, x, y, n, c, l); } \
    void lcd_DrawXLineEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t r) { ROW.DrawXLineEx(a, x, y, n, c, r); } \
    void lcd_DrawXLineHatch##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t h) { ROW.DrawXLineHatch(a, x, y, n, c, h); } \
    void lcd_DrawYLine##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t l) { ROW.DrawYLine(a, x, y, n, c, l); } \
    void lcd_DrawYLineEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t r) { ROW.DrawYLineEx(a, x, y, n, c, r); } \
    void lcd_DrawYLineHatch##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t n, const T_COLOR* c, uint8_t h) { ROW.DrawYLineHatch(a, x, y, n, c, h); } \
    void lcd_DrawLine##S(T_IMAGEAREA* a, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* c, uint8_t w, uint8_t l) { ROW.DrawLine(a, x0, y0, x1, y1, c, w, l); } \
    void lcd_DrawLineEx##S(T_IMAGEAREA* a, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* c, uint8_t r) { ROW.DrawLineEx(a, x0, y0, x1, y1, c, r); } \
    void lcd_DrawLineHatch##S(T_IMAGEAREA* a, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* c, uint8_t h) { ROW.DrawLineHatch(a, x0, y0, x1, y1, c, h); } \
    void lcd_DrawBoxLine##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t l) { ROW.DrawBoxLine(a, x, y, w, h, c, l); } \
    void lcd_DrawBoxLineEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t r) { ROW.DrawBoxLineEx(a, x, y, w, h, c, r); } \
    void lcd_DrawBoxLineHatch##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t p) { ROW.DrawBoxLineHatch(a, x, y, w, h, c, p); } \
    void lcd_DrawBoxFill##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t l) { ROW.DrawBoxFill(a, x, y, w, h, c, l); } \
    void lcd_DrawBoxFillEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* c, uint8_t r) { ROW.DrawBoxFillEx(a, x, y, w, h, c, r); } \
    void lcd_DrawCircle##S(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t l) { ROW.DrawCircle(a, cx, cy, r, c, m, l); } \
    void lcd_DrawCircleEx##S(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t o) { ROW.DrawCircleEx(a, cx, cy, r, c, m, o); } \
    void lcd_DrawCircleHatch##S(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t h) { ROW.DrawCircleHatch(a, cx, cy, r, c, m, h); } \
    void lcd_DrawCircleFill##S(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t l) { ROW.DrawCircleFill(a, cx, cy, r, c, m, l); } \
    void lcd_DrawCircleFillEx##S(T_IMAGEAREA* a, int32_t cx, int32_t cy, int32_t r, const T_COLOR* c, uint8_t m, uint8_t o) { ROW.DrawCircleFillEx(a, cx, cy, r, c, m, o); } \
    void lcd_DrawBitmap##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, uint8_t l) { ROW.DrawBitmap(a, x, y, b, l); } \
    void lcd_DrawBitmapEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, uint8_t r) { ROW.DrawBitmapEx(a, x, y, b, r); } \
    void lcd_DrawBitmapFill##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, const T_COLOR* c, uint8_t l) { ROW.DrawBitmapFill(a, x, y, b, c, l); } \
    void lcd_DrawBitmapFillEx##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_BITMAP* b, const T_COLOR* c, uint8_t r) { ROW.DrawBitmapFillEx(a, x, y, b, c, r); } \
    uint8_t lcd_DrawGlyph##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_GLYPHDATA* g, const T_COLOR* c, uint8_t l) { return ROW.DrawGlyph(a, x, y, g, c, l); } \
    uint8_t lcd_DrawGlyphWithClipping##S(T_IMAGEAREA* a, int32_t x, int32_t y, const T_GLYPHDATA* g, const T_COLOR* c, uint8_t l) { return ROW.DrawGlyphWithClipping(a, x, y, g, c, l); }

#endif
