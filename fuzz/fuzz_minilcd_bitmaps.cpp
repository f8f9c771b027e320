// The mini LCDs' BMP reader and run-length decoder on arbitrary bytes. The
// input is copied into a block of exactly its size, so ASan reports any
// read past the length given; the areas are checked to stay unchanged on
// a refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "miniLCD/DrawAPI/dis_api.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) {
        return 0;
    }
    const int32_t x = static_cast<int8_t>(data[0]);
    const int32_t y = static_cast<int8_t>(data[1]);
    const uint8_t mode = data[2];
    const size_t n = size - 3;
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(n == 0 ? 1 : n));
    if (bytes == nullptr) {
        return 0;
    }
    std::memcpy(bytes, data + 3, n);
    for (uint8_t bpp : {8, 16}) {
        T_IMAGEAREA area{};
        if (lcd_CreateImageArea(&area, 37, 23, bpp, 0, 0) != LCD_OK) {
            std::abort();
        }
        if (mode & 1) {
            const uint32_t r = lcd_DrawBitmapFile(&area, x, y, bytes, static_cast<uint32_t>(n), 255);
            if (r != LCD_OK) {
                for (uint32_t i = 0; i < lcd_GetStride(area.ubFormat, 37) * 23; ++i) {
                    if (area.pBuffer[i] != 0) {
                        std::abort();  // a refusal leaves the area untouched
                    }
                }
            }
        } else {
            T_BITMAP b{static_cast<uint16_t>(mode >> 1), static_cast<uint16_t>(1 + (mode & 0x0E)),
                       BITMAP_FORMAT_RLE, static_cast<uint8_t>(mode & 0x10), 7, static_cast<uint32_t>(n), bytes};
            if (n == 0) {
                b.ulDataSize = 0;
                b.pData = nullptr;
            }
            lcd_GetDrawAPI(&area)->DrawBitmap(&area, x, y, &b, mode & 0x20 ? 255 : 100);
            uint32_t used = 0;
            if (lcd_DecodeRunLength(bytes, static_cast<uint32_t>(n), 1000, nullptr, nullptr, &used) == LCD_OK &&
                used > n) {
                std::abort();
            }
        }
        (void)lcd_DestroyImageArea(&area);
    }
    std::free(bytes);
    return 0;
}
