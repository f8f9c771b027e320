#include "miniLCD/FrameRect.h"

namespace MINILCD {

unsigned int FrameRect::set(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return clear();
    }
    m_left = x;
    m_top = y;
    m_right = x + width - 1;
    m_bottom = y + height - 1;
    return 0;
}

unsigned int FrameRect::clear()
{
    m_left = 0;
    m_top = 0;
    m_right = -1;
    m_bottom = -1;
    return 0;
}

unsigned int FrameRect::move(int dx, int dy)
{
    if (isNull()) {
        return 1;
    }
    m_left += dx;
    m_right += dx;
    m_top += dy;
    m_bottom += dy;
    return 0;
}

unsigned int FrameRect::shrink(const FrameRect& other)
{
    if (isNull()) {
        return 1;
    }
    if (other.isNull()) {
        return clear();
    }
    m_left = m_left > other.m_left ? m_left : other.m_left;
    m_top = m_top > other.m_top ? m_top : other.m_top;
    m_right = m_right < other.m_right ? m_right : other.m_right;
    m_bottom = m_bottom < other.m_bottom ? m_bottom : other.m_bottom;
    return 0;
}

unsigned int FrameRect::shrink(int x, int y, int width, int height)
{
    if (isNull()) {
        return 1;
    }
    if (width <= 0 || height <= 0) {
        return clear();
    }
    return shrink(FrameRect(x, y, x + width - 1, y + height - 1));
}

unsigned int FrameRect::expand(const FrameRect& other)
{
    if (other.isNull()) {
        return 1;
    }
    if (isNull()) {
        *this = other;
        return 0;
    }
    m_left = m_left < other.m_left ? m_left : other.m_left;
    m_top = m_top < other.m_top ? m_top : other.m_top;
    m_right = m_right > other.m_right ? m_right : other.m_right;
    m_bottom = m_bottom > other.m_bottom ? m_bottom : other.m_bottom;
    return 0;
}

unsigned int FrameRect::expand(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return 1;
    }
    return expand(FrameRect(x, y, x + width - 1, y + height - 1));
}

bool FrameRect::isOverwrapped(const FrameRect& o) const
{
    if (isNull() || o.isNull()) {
        return false;
    }
    return m_right >= o.m_left && o.m_right >= m_left && m_bottom >= o.m_top && o.m_bottom >= m_top;
}

}  // namespace MINILCD
