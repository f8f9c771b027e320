// The no-op family of the formats nothing draws into.
#include "miniLCD/DrawAPI/dis_familydefs.h"

namespace {
// Supplies a full set of primitives that draw nothing, so callers can use this row like any other
// without testing for null pointers. Functions with a result return 0, which for the glyph
// routines means that no clip flag is set.
uint32_t nGetId(const T_COLOR*) { return 0; }
void nSetId(T_COLOR*, uint32_t) {}
void nMerge(T_COLOR*, const T_COLOR*, const T_COLOR*, uint8_t) {}
// T_DRAW_API has no member for this one; it is only handed to LCD_DEFINE_FAMILY below.
uint32_t nMergeId(uint32_t, uint32_t, uint8_t) { return 0; }
void nPoint(T_IMAGEAREA*, int32_t, int32_t, const T_COLOR*, uint8_t) {}
void nRun(T_IMAGEAREA*, int32_t, int32_t, int32_t, const T_COLOR*, uint8_t) {}
void nLine(T_IMAGEAREA*, int32_t, int32_t, int32_t, int32_t, const T_COLOR*, uint8_t, uint8_t) {}
void nLine2(T_IMAGEAREA*, int32_t, int32_t, int32_t, int32_t, const T_COLOR*, uint8_t) {}
void nBox(T_IMAGEAREA*, int32_t, int32_t, int32_t, int32_t, const T_COLOR*, uint8_t) {}
void nCircle(T_IMAGEAREA*, int32_t, int32_t, int32_t, const T_COLOR*, uint8_t, uint8_t) {}
void nBitmap(T_IMAGEAREA*, int32_t, int32_t, const T_BITMAP*, uint8_t) {}
void nBitmapFill(T_IMAGEAREA*, int32_t, int32_t, const T_BITMAP*, const T_COLOR*, uint8_t) {}
uint8_t nGlyph(T_IMAGEAREA*, int32_t, int32_t, const T_GLYPHDATA*, const T_COLOR*, uint8_t) { return 0; }
}  // namespace

// The entries are matched by position to T_DRAW_API. Members of the same signature share one stub,
// so a member added or moved there must be followed here.
const T_DRAW_API g_DrawApi_NULL = {
    nGetId, nSetId,  nMerge,  nPoint,  nPoint,  nRun,    nRun,        nRun,        nRun,   nRun,
    nRun,   nLine,   nLine2,  nLine2,  nBox,    nBox,    nBox,        nBox,        nBox,   nCircle,
    nCircle, nCircle, nCircle, nCircle, nBitmap, nBitmap, nBitmapFill, nBitmapFill, nGlyph, nGlyph,
};

LCD_DEFINE_FAMILY(_NULL, g_DrawApi_NULL, nMergeId)
