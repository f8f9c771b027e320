/*
 * Turns a pair of 0 to 255 values into pixel rows or columns and paints them inside the region's
 * rectangle. setBarType only stores the style and direction, so they take effect at the next
 * drawBar. drawBar computes the span along the bar's axis, maps it to screen coordinates by
 * direction, paints background, frame and bar in that order, and ends with update().
 */
#include "miniLCD/BarRegion.h"

namespace MINILCD {

unsigned int BarRegion::setBarType(BARTYPE type, BARDIR direction)
{
    m_type = static_cast<unsigned char>(type & 0x0F);
    m_direction = static_cast<unsigned char>(direction & 0x03);
    return MINILCD_OK;
}

unsigned int BarRegion::drawBar(unsigned char start, unsigned char end)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    // The four bits kept by setBarType allow types up to 15, so those above 3 are refused here, at
    // drawing time.
    if (start > end || m_type > 3) {
        return MINILCD_ERR_ARG;
    }
    T_IMAGEAREA area{};
    if (!clippedArea(&area)) {
        return MINILCD_ERR_ARG;
    }
    const int x = m_x;
    const int y = m_y;
    const int w = m_width;
    const int h = m_height;
    const int L = m_direction <= 1 ? h : w;
    int s = 0;
    int e = 0;
    int inset = 0;
    int g = 0;
    switch (m_type) {
    case 0:
        s = ((L - 1) * start) >> 8;
        e = ((L - 1) * end) >> 8;
        // An end of 0 makes e one less than s, which gives a fill size of zero. The shift by 8
        // never reaches the last pixel, so 255 is set by hand: with L = 100, 99 * 255 >> 8 is 98,
        // not 99.
        if (end == 0) {
            s = 1;
            e = 0;
        } else if (end == 255) {
            e = L - 1;
        }
        break;
    case 1:
        s = (((L - 3) * start) >> 8) + 1;
        e = (((L - 3) * end) >> 8) + 1;
        inset = 1;
        // Offset 0 lies on the frame line, which has the same colour, so an empty bar does not
        // show.
        if (end == 0) {
            s = 0;
            e = 0;
        } else if (end == 255) {
            e = L - 2;
        }
        break;
    case 2:
        s = ((((L - 5) * start) + 128) >> 8) + 2;
        e = ((((L - 5) * end) + 128) >> 8) + 2;
        inset = 2;
        break;
    default:
        g = L < 4 ? 1 : 4;
        // The marker follows end alone. With L = 100 and end = 128, s is 48 and e is 51.
        s = (((L - g) * end) + 128) >> 8;
        e = s + g - 1;
        break;
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    switch (m_direction) {
    case 0: x0 = x + inset; x1 = x + w - inset - 1; y0 = y + s; y1 = y + e; break;
    case 1: x0 = x + inset; x1 = x + w - inset - 1; y0 = y + h - e - 1; y1 = y + h - s - 1; break;
    case 2: x0 = x + s; x1 = x + e; y0 = y + inset; y1 = y + h - inset - 1; break;
    default: x0 = x + w - e - 1; x1 = x + w - s - 1; y0 = y + inset; y1 = y + h - inset - 1; break;
    }
    T_COLOR bg{};
    T_COLOR fg{};
    colours(area, &bg, &fg);
    const T_DRAW_API* api = lcd_GetDrawAPI(&area);
    api->DrawBoxFill(&area, x, y, w, h, &bg, 255);
    const bool corners = w >= 5 && h >= 5;
    auto fillBar = [&]() { api->DrawBoxFill(&area, x0, y0, x1 - x0 + 1, y1 - y0 + 1, &fg, 255); };
    auto barCorners = [&]() {
        api->DrawPoint(&area, x0, y0, &bg, 255);
        api->DrawPoint(&area, x1, y0, &bg, 255);
        api->DrawPoint(&area, x0, y1, &bg, 255);
        api->DrawPoint(&area, x1, y1, &bg, 255);
    };
    switch (m_type) {
    case 0: fillBar(); break;
    case 1:
        api->DrawBoxLine(&area, x, y, w, h, &fg, 255);
        fillBar();
        break;
    case 2:
        api->DrawBoxLine(&area, x, y, w, h, &fg, 255);
        if (corners) {
            api->DrawPoint(&area, x, y, &bg, 255);
            api->DrawPoint(&area, x + w - 1, y, &bg, 255);
            api->DrawPoint(&area, x, y + h - 1, &bg, 255);
            api->DrawPoint(&area, x + w - 1, y + h - 1, &bg, 255);
        }
        fillBar();
        if (corners) {
            barCorners();
        }
        break;
    default:
        if (m_direction <= 1) {
            api->DrawYLine(&area, x + w / 2, y + g / 2, L - g, &fg, 255);
        } else {
            api->DrawXLine(&area, x + g / 2, y + h / 2, L - g, &fg, 255);
        }
        fillBar();
        if (corners) {
            barCorners();
        }
        break;
    }
    // onColorChanged redraws from these, so a refused call must leave the earlier pair in place.
    m_lastStart = start;
    m_lastEnd = end;
    return update();
}

}  // namespace MINILCD
