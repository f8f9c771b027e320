// BMP file images and run-length palette-id data. Both come from outside
// (packets, files): every header field, offset and run is checked against
// the bytes given before a pixel is read.
#include <cstdint>

#include "miniLCD/DrawAPI/dis_api.h"

namespace {

// Reads pixel data in two forms. lcd_DrawBitmapFile checks a BMP header, clips the image and
// converts it pixel by pixel into an 8 or 16 bpp area. lcd_DecodeRunLength expands a run-length
// stream into a sink, and lcd_GetBitmapDataSize runs the same decoder without a sink to measure
// such a stream. Multi-byte fields are put together from single bytes, so neither the alignment of
// the data nor the byte order of the machine matters.
uint32_t le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

// Levels 0 to 5 give ids 0 to 215: 5, 5, 5 makes 180 + 30 + 5 = 215.
uint8_t web(int r, int g, int b) { return static_cast<uint8_t>(36 * ubDepth256to6[r] + 6 * ubDepth256to6[g] + ubDepth256to6[b]); }
uint16_t rgb565(int r, int g, int b) { return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3); }

const uint32_t kInfoHeader = 40;
const uint32_t kFileHeader = 14;

}  // namespace

uint32_t lcd_DrawBitmapFile(T_IMAGEAREA* area, int32_t x, int32_t y, const uint8_t* file, uint32_t size,
                            uint8_t level)
{
    if (area == nullptr || file == nullptr) {
        return LCD_ERR_NORECORD;
    }
    // Both headers, 54 bytes together, must be present before any field is read.
    if (size < kFileHeader + kInfoHeader) {
        return LCD_ERR_BADFILE;
    }
    if (file[0] != 'B' || file[1] != 'M' || le16(file + 6) != 0 || le16(file + 8) != 0 ||
        le32(file + 14) != kInfoHeader || le16(file + 26) != 1) {
        return LCD_ERR_BADFILE;
    }
    const uint32_t bpp = le16(file + 28);
    if (le32(file + 30) != 0) {
        return LCD_ERR_UNSUPPORTED;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        return LCD_ERR_UNSUPPORTED;
    }
    if (area->ubFormat != 3 && area->ubFormat != 4) {
        return LCD_ERR_UNSUPPORTED;
    }
    // Depths 1 and 4 pass the test above but are refused here, as is any level below 255: pixels
    // are copied, not blended.
    if (level != 255 || bpp == 1 || bpp == 4) {
        return LCD_ERR_UNSUPPORTED;
    }
    // Only the low 16 bits are used; a negative or huge height is no
    // bottom-up image of this size and is refused.
    const int32_t rawWidth = static_cast<int32_t>(le32(file + 18));
    const int32_t rawHeight = static_cast<int32_t>(le32(file + 22));
    if (rawWidth <= 0 || rawHeight <= 0 || rawWidth > 0xFFFF || rawHeight > 0xFFFF) {
        return LCD_ERR_BADFILE;
    }
    const uint32_t width = static_cast<uint32_t>(rawWidth);
    const uint32_t height = static_cast<uint32_t>(rawHeight);
    uint64_t rowBytes = 0;
    // BMP rows are padded to a multiple of 4 bytes. A width of 5 takes 8 bytes at 8 bpp, 12 at 16
    // bpp and 16 at 24 bpp.
    switch (bpp) {
    case 8: rowBytes = (width + 3) & ~3u; break;
    case 16: rowBytes = 2u * ((width + 1) & ~1u); break;
    case 24: rowBytes = (3u * width + 3) & ~3u; break;
    default: rowBytes = 4u * width; break;
    }
    // The sum is done in 64 bits because 65535 rows of 262140 bytes would wrap in 32. Once it
    // passes, every pixel row lies inside the file.
    const uint64_t offset = le32(file + 10);
    if (offset > size || offset + rowBytes * height > size) {
        return LCD_ERR_BADFILE;
    }
    uint32_t paletteEntries = 0;
    if (bpp == 8) {
        paletteEntries = 256;
        const uint64_t paletteEnd = kFileHeader + kInfoHeader + 4u * 256u;
        // A shorter palette (colours used) ends where the pixels start.
        if (offset < paletteEnd) {
            // Pixels starting at 118 leave (118 - 54) / 4 = 16 entries. An offset inside the
            // headers leaves none, and the image is drawn black.
            paletteEntries = offset >= kFileHeader + kInfoHeader
                                 ? static_cast<uint32_t>((offset - kFileHeader - kInfoHeader) / 4)
                                 : 0;
        }
    }

    // Clipping works on copies; x and y are kept to tell how many columns and rows of the image
    // were cut off.
    int32_t cx = x;
    int32_t cw = static_cast<int32_t>(width);
    int32_t cy = y;
    int32_t ch = static_cast<int32_t>(height);
    if ((lcd_ClipX(area, &cx, &cw) & LCD_CLIP_INVISIBLE) || (lcd_ClipY(area, &cy, &ch) & LCD_CLIP_INVISIBLE)) {
        return LCD_OK;
    }
    const uint8_t* palette = file + kFileHeader + kInfoHeader;
    for (int32_t r = 0; r < ch; ++r) {
        const int32_t ay = cy + r;
        // The clip bounds are separate fields from the area's size, so each write is also tested
        // against the size.
        if (ay < 0 || ay >= area->uwHeight) {
            continue;
        }
        const uint32_t imageRow = static_cast<uint32_t>(cy - y + r);
        // Rows are stored bottom first. With height 10, y = -3 and cy = 0, the first row drawn is
        // image row 3, which is file row 6.
        const uint8_t* row = file + offset + (height - 1 - imageRow) * rowBytes;
        for (int32_t k = 0; k < cw; ++k) {
            const int32_t ax = cx + k;
            if (ax < 0 || ax >= area->uwWidth) {
                continue;
            }
            const uint32_t col = static_cast<uint32_t>(cx - x + k);
            int red = 0;
            int green = 0;
            int blue = 0;
            uint16_t same565 = 0;
            bool copy565 = false;
            switch (bpp) {
            case 8: {
                const uint32_t index = row[col];
                // An index past the palette stays black; reading on would take pixel bytes for
                // colours.
                if (index < paletteEntries) {
                    blue = palette[4 * index];
                    green = palette[4 * index + 1];
                    red = palette[4 * index + 2];
                }
                break;
            }
            case 16: {
                const uint32_t v = le16(row + 2 * col);
                red = static_cast<int>((v >> 11) & 0x1F) * 8;
                green = static_cast<int>((v >> 5) & 0x3F) * 4;
                blue = static_cast<int>(v & 0x1F) * 8;
                // Kept so that a 16 bpp area gets the word unchanged; the components serve the
                // palette format.
                same565 = static_cast<uint16_t>(v);
                copy565 = true;
                break;
            }
            default: {
                // At 32 bpp the fourth byte of each pixel is skipped.
                const uint32_t step = bpp / 8;
                blue = row[step * col];
                green = row[step * col + 1];
                red = row[step * col + 2];
                break;
            }
            }
            if (area->ubFormat == 3) {
                area->pBuffer[static_cast<uint32_t>(ay) * area->uwWidth + static_cast<uint32_t>(ax)] =
                    web(red, green, blue);
            } else {
                reinterpret_cast<uint16_t*>(area->pBuffer)[static_cast<uint32_t>(ay) * area->uwWidth +
                                                           static_cast<uint32_t>(ax)] =
                    copy565 ? same565 : rgb565(red, green, blue);
            }
        }
    }
    return LCD_OK;
}

// Each pass of the loop yields one pixel: from a running repeat, then from a waiting second value,
// and only then from new input. A run that goes past the last pixel is cut off without an error.
// On failure the sink has already received the earlier pixels.
uint32_t lcd_DecodeRunLength(const uint8_t* data, uint32_t size, uint32_t pixels, T_RLE_SINK sink, void* context,
                             uint32_t* used)
{
    uint32_t pos = 0;
    uint32_t repeat = 0;
    uint8_t value = 0;
    uint8_t pendingSecond = 0;
    bool hasSecond = false;
    if (used != nullptr) {
        *used = 0;
    }
    // Null data is accepted when no pixels are wanted.
    if (data == nullptr && pixels != 0) {
        return LCD_ERR_BADFILE;
    }
    for (uint32_t i = 0; i < pixels; ++i) {
        if (repeat > 0) {
            --repeat;
        } else if (hasSecond) {
            value = pendingSecond;
            hasSecond = false;
        } else {
            if (pos >= size) {
                return LCD_ERR_BADFILE;
            }
            const uint8_t b = data[pos++];
            if (b <= 0xEF) {
                value = b;
            } else if (b <= 0xFD) {
                if (pos >= size) {
                    return LCD_ERR_BADFILE;
                }
                value = data[pos++];
                // The run is the low four bits plus 3, less the pixel delivered now: 0xF2 means 5
                // pixels, so 4 repeats remain.
                repeat = (b & 0x0Fu) + 3u - 1u;
            } else if (b == 0xFE) {
                if (pos >= size) {
                    return LCD_ERR_BADFILE;
                }
                const uint8_t n = data[pos++];
                // From 16 up, n is a long run of n + 1 pixels, 17 to 256, going on where the short
                // form ends at 16. Below 16 it is a single value that would otherwise read as a
                // code: 0xFE 0x05 gives 0xF5.
                if (n >= 16) {
                    if (pos >= size) {
                        return LCD_ERR_BADFILE;
                    }
                    value = data[pos++];
                    repeat = n + 1u - 1u;
                } else {
                    value = static_cast<uint8_t>(0xF0 | n);
                }
            } else {
                if (pos >= size) {
                    return LCD_ERR_BADFILE;
                }
                // One byte carries two high values: 0x3A gives 0xF3 now and 0xFA for the next
                // pixel.
                const uint8_t d = data[pos++];
                value = static_cast<uint8_t>(0xF0 | (d >> 4));
                pendingSecond = static_cast<uint8_t>(0xF0 | (d & 0x0F));
                hasSecond = true;
            }
        }
        if (sink != nullptr) {
            sink(context, i, value);
        }
        // Updated after each pixel, so after a failure it still tells the bytes used up to the
        // last complete one.
        if (used != nullptr) {
            *used = pos;
        }
    }
    return LCD_OK;
}

uint32_t lcd_GetBitmapDataSize(const T_BITMAP* bitmap, uint32_t limit)
{
    if (bitmap == nullptr || bitmap->pData == nullptr) {
        return 0;
    }
    // A size already set is returned as it stands; limit applies only to sizes worked out below.
    if (bitmap->ulDataSize != 0) {
        return bitmap->ulDataSize;
    }
    const uint64_t w = bitmap->uwWidth;
    const uint64_t h = bitmap->uwHeight;
    uint64_t n = 0;
    switch (bitmap->ubFormat) {
    // Each row fills whole bytes: 10 by 4 pixels take 2 * 4 = 8 bytes.
    case BITMAP_FORMAT_1BIT: n = (w + 7) / 8 * h; break;
    case BITMAP_FORMAT_PALETTE: n = w * h; break;
    case BITMAP_FORMAT_RLE: {
        uint32_t used = 0;
        // The product of two 16-bit sizes fits in 32 bits, so the cast loses nothing.
        if (lcd_DecodeRunLength(bitmap->pData, limit, static_cast<uint32_t>(w * h), nullptr, nullptr, &used) != LCD_OK) {
            return 0;
        }
        n = used;
        break;
    }
    case BITMAP_FORMAT_FILE:
        // The file size field covers bytes 2 to 5 of the header.
        if (limit < 6) {
            return 0;
        }
        n = le32(bitmap->pData + 2);
        break;
    default: return 0;
    }
    return n > limit ? 0 : static_cast<uint32_t>(n);
}
