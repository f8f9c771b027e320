// The meter page's scale: bar height in pixels for each meter value 0..126
// (126 is 0 dB, n is n - 126 dB). Plain data without includes, so that the
// image generator draws the page's scale marks from the very table the
// meters are drawn with.
#ifndef TAVRINGUI_METER_PAGE_SCALE_H
#define TAVRINGUI_METER_PAGE_SCALE_H

namespace TAVRIN {

constexpr unsigned int kMeterPageScaleCount = 127;
constexpr unsigned short kMeterPageScale[kMeterPageScaleCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 17, 18, 20,
    21, 23, 24, 25, 27, 28, 30, 31, 32, 34, 35, 37, 38, 39, 41, 42,
    45, 48, 51, 54, 56, 59, 62, 65, 68, 70, 73, 76, 79, 82, 85, 89,
    94, 99, 103, 108, 113, 117, 122, 127, 132, 136, 141, 144, 148, 151, 155,
};
// The row a bar stands on in a block: a bar of height h covers the rows
// kMeterPageBarBase - h to kMeterPageBarBase - 1.
constexpr int kMeterPageBarBase = 230;

}  // namespace TAVRIN

#endif
