// A small image area per test and pixel read-back helpers.
#ifndef MINILCD_DRAWAPI_TESTS_AREAFIXTURE_H
#define MINILCD_DRAWAPI_TESTS_AREAFIXTURE_H

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "miniLCD/DrawAPI/dis_api.h"
#include "miniLCD/DrawAPI/dis_families.h"

// Owns one image area for the length of a test: the constructor creates it, the destructor
// destroys it, and copying is barred because two owners would destroy the same area. Tests pass
// the public member to the library and read pixels back through px or set.
class Area {
public:
    Area(uint16_t w, uint16_t h, uint8_t bpp) { EXPECT_EQ(0u, lcd_CreateImageArea(&a, w, h, bpp, 0, 0)); }
    ~Area() { (void)lcd_DestroyImageArea(&a); }
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    uint32_t px(int x, int y) const
    {
        switch (a.ubFormat) {
        // The leftmost pixel is the highest bit. At width 10 a row takes 2 bytes, so (9, 1) is
        // byte 3, shifted by 6.
        case 1: return (a.pBuffer[y * ((a.uwWidth + 7) / 8) + x / 8] >> (7 - x % 8)) & 1u;
        case 3: return a.pBuffer[y * a.uwWidth + x];
        case 4: return reinterpret_cast<const uint16_t*>(a.pBuffer)[y * a.uwWidth + x];
        default: return 0;
        }
    }
    // Pixels that are not 0, as (x, y) pairs.
    std::set<std::pair<int, int>> set() const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < a.uwHeight; ++y) {
            for (int x = 0; x < a.uwWidth; ++x) {
                if (px(x, y) != 0) {
                    s.insert({x, y});
                }
            }
        }
        return s;
    }
    T_IMAGEAREA a{};
};

inline T_COLOR color(uint8_t r, uint8_t g, uint8_t b)
{
    T_COLOR c{};
    (void)lcd_MakeColor(&c, r, g, b);
    return c;
}

#endif
