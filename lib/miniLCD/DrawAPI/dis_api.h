// The mini LCDs' drawing library: image areas of 1 to 32 bits per pixel,
// colours, clipping and the table of primitives by pixel format, with the
// text, bitmap and string-decoder routines built on them.
#ifndef MINILCD_DRAWAPI_DIS_API_H
#define MINILCD_DRAWAPI_DIS_API_H

#include <cstddef>
#include <cstdint>

// Result codes of the library.
enum : uint32_t {
    LCD_OK = 0,
    LCD_ERR_NORECORD = 0x80000001u,
    LCD_ERR_NOGLYPH = 0x80000002u,
    LCD_ERR_UNSUPPORTED = 0x80000003u,
    LCD_ERR_NOMEMORY = 0x80000004u,
    LCD_ERR_BADFILE = 0x80000005u,
};

// Clip flags of lcd_ClipX / lcd_ClipY and the glyph routines.
enum : uint8_t {
    LCD_CLIP_LEFT = 0x01,
    LCD_CLIP_RIGHT = 0x02,
    LCD_CLIP_TOP = 0x04,
    LCD_CLIP_BOTTOM = 0x08,
    LCD_CLIP_NEGATIVE = 0x10,
    LCD_CLIP_INVISIBLE = 0x20,
};

struct T_IMAGEAREA {
    uint8_t* pBuffer;
    uint16_t uwWidth;
    uint16_t uwHeight;
    uint8_t ubFormat;
    int16_t swClipLeft;
    int16_t swClipTop;
    int16_t swClipRight;
    int16_t swClipBottom;
    uint32_t ulCreateA;
    uint8_t ubCreateB;
};

struct T_COLOR {
    uint32_t ulRgb;
    uint16_t uwRgb565;
    uint8_t ubPaletteId;
};

struct T_RECT16 {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

struct T_GLYPHDATA {
    int8_t sbAdvanceX;
    int8_t sbAdvanceY;
    uint8_t ubWidth;
    uint8_t ubHeight;
    int8_t sbOffsetX;
    int8_t sbOffsetY;
    const uint8_t* pBits;
};

enum : uint8_t { BITMAP_FORMAT_1BIT = 0, BITMAP_FORMAT_PALETTE = 2, BITMAP_FORMAT_RLE = 6, BITMAP_FORMAT_FILE = 7 };

struct T_BITMAP {
    uint16_t uwWidth;
    uint16_t uwHeight;
    uint8_t ubFormat;
    uint8_t ubUseKey;
    uint32_t ulKey;
    // Bytes behind pData; 0 (as the panel's own descriptors carry) for data
    // of the caller's that is not checked. Packet data always sets it.
    uint32_t ulDataSize;
    const uint8_t* pData;
};

// The panel passes a 24-byte descriptor (sizes, kind, eight zero bytes, data
// reference) for this record; the two agree only with 64-bit pointers.
static_assert(sizeof(void*) != 8 || (sizeof(T_BITMAP) == 24 && offsetof(T_BITMAP, pData) == 16),
              "T_BITMAP must match the panel's 24-byte bitmap descriptor");

// Web palette tables.
extern const uint8_t ubDepth256to6[256];
extern const uint8_t ubDepth6to256[6];
extern const uint8_t ubSplitWebColor[216][3];

// The thirty primitives of one pixel format, in table order.
struct T_DRAW_API {
    uint32_t (*GetColorPaletteId)(const T_COLOR* color);
    void (*SetColorPaletteId)(T_COLOR* color, uint32_t value);
    void (*MergeColor)(T_COLOR* result, const T_COLOR* a, const T_COLOR* b, uint8_t level);
    void (*DrawPoint)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_COLOR* color, uint8_t level);
    void (*DrawPointEx)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_COLOR* color, uint8_t rop);
    void (*DrawXLine)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t level);
    void (*DrawXLineEx)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t rop);
    void (*DrawXLineHatch)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t hatch);
    void (*DrawYLine)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t level);
    void (*DrawYLineEx)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t rop);
    void (*DrawYLineHatch)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t len, const T_COLOR* color, uint8_t hatch);
    void (*DrawLine)(T_IMAGEAREA* area, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* color,
                     uint8_t width, uint8_t level);
    void (*DrawLineEx)(T_IMAGEAREA* area, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* color,
                       uint8_t rop);
    void (*DrawLineHatch)(T_IMAGEAREA* area, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const T_COLOR* color,
                          uint8_t hatch);
    void (*DrawBoxLine)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color,
                        uint8_t level);
    void (*DrawBoxLineEx)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color,
                          uint8_t rop);
    void (*DrawBoxLineHatch)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color,
                             uint8_t hatch);
    void (*DrawBoxFill)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color,
                        uint8_t level);
    void (*DrawBoxFillEx)(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t w, int32_t h, const T_COLOR* color,
                          uint8_t rop);
    void (*DrawCircle)(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, uint8_t octants,
                       uint8_t level);
    void (*DrawCircleEx)(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color, uint8_t octants,
                         uint8_t rop);
    void (*DrawCircleHatch)(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color,
                            uint8_t octants, uint8_t hatch);
    void (*DrawCircleFill)(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color,
                           uint8_t octants, uint8_t level);
    void (*DrawCircleFillEx)(T_IMAGEAREA* area, int32_t cx, int32_t cy, int32_t r, const T_COLOR* color,
                             uint8_t octants, uint8_t rop);
    void (*DrawBitmap)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, uint8_t level);
    void (*DrawBitmapEx)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, uint8_t rop);
    void (*DrawBitmapFill)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, const T_COLOR* color,
                           uint8_t level);
    void (*DrawBitmapFillEx)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_BITMAP* bitmap, const T_COLOR* color,
                             uint8_t rop);
    uint8_t (*DrawGlyph)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_GLYPHDATA* glyph, const T_COLOR* color,
                         uint8_t level);
    uint8_t (*DrawGlyphWithClipping)(T_IMAGEAREA* area, int32_t x, int32_t y, const T_GLYPHDATA* glyph,
                                     const T_COLOR* color, uint8_t level);
};

// The rows of the five families; lcd_GetDrawAPI picks one by format code.
extern const T_DRAW_API g_DrawApi1;
extern const T_DRAW_API g_DrawApi1Inv;
extern const T_DRAW_API g_DrawApi8;
extern const T_DRAW_API g_DrawApi16;
extern const T_DRAW_API g_DrawApi_NULL;

// Image areas.
uint32_t lcd_CreateImageArea(T_IMAGEAREA* area, uint16_t width, uint16_t height, uint8_t bpp, uint32_t createA,
                             uint8_t createB);
uint32_t lcd_DestroyImageArea(T_IMAGEAREA* area);
uint32_t lcd_ClearImageArea(T_IMAGEAREA* area);
uint8_t lcd_GetRealBppValue(const T_IMAGEAREA* area);
const T_DRAW_API* lcd_GetDrawAPI(const T_IMAGEAREA* area);
// Bytes per row of an area's format code, 0 for a code without a stride.
uint32_t lcd_GetStride(uint8_t formatCode, uint16_t width);

// Colours.
uint32_t lcd_MakeColor(T_COLOR* color, uint8_t red, uint8_t green, uint8_t blue);
uint32_t lcd_MakeColorEx(T_COLOR* color, uint32_t rgb, uint16_t rgb565, uint8_t paletteId);

// Clipping.
uint8_t lcd_ClipX(const T_IMAGEAREA* area, int32_t* x, int32_t* length);
uint8_t lcd_ClipY(const T_IMAGEAREA* area, int32_t* y, int32_t* length);
uint8_t lcd_ClipImageArea(T_IMAGEAREA* area, int32_t x, int32_t y, int32_t width, int32_t height);
bool lcd_IsAreaOverWrapped(const T_RECT16* a, const T_RECT16* b);
uint8_t lcd_IsGlyphClipped(const T_IMAGEAREA* area, int32_t x, int32_t y, const T_GLYPHDATA* glyph);

// Memory hooks: the library's only allocation.
void* dis_malloc(uint32_t size);
void dis_free(void* pointer);
// 16 bpp block fill from a 2-byte aligned address.
void dis_memset16(uint16_t* pDest, uint16_t value, int32_t count);

// Bitmap files (BMP, 40-byte info header) into 8 and 16 bpp areas. The
// size is the number of bytes the file image holds: nothing past it is read.
uint32_t lcd_DrawBitmapFile(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* file, uint32_t size,
                            uint8_t level);

// Run-length palette-id data (bitmap format 6): the pixels are handed to
// the sink in order (sink may be null to only measure). LCD_ERR_BADFILE when
// the stream ends before the given number of pixels; used, when given, is
// set to the bytes the pixels took.
typedef void (*T_RLE_SINK)(void* context, uint32_t index, uint8_t value);
uint32_t lcd_DecodeRunLength(const uint8_t* data, uint32_t size, uint32_t pixels, T_RLE_SINK sink, void* context,
                             uint32_t* used);
// Bytes of pixel data a bitmap record describes (format 0, 2: from its
// size; 6: by walking its stream; 7: the file size of its header), or 0.
uint32_t lcd_GetBitmapDataSize(const T_BITMAP* bitmap, uint32_t limit);

// Stops the program on a programming error, naming the function and file.
[[noreturn]] void lcd_AssertFail(const char* expression, const char* function, const char* file);
#define LCD_ASSERT(cond, file) \
    do { \
        if (!(cond)) { \
            lcd_AssertFail(#cond, __func__, file); \
        } \
    } while (0)

#endif
