// A rectangle with inclusive edges; empty when its width or height is 0 or less.
#ifndef MINILCD_FRAMERECT_H
#define MINILCD_FRAMERECT_H

namespace MINILCD {

class FrameRect {
public:
    FrameRect() = default;
    FrameRect(int left, int top, int right, int bottom) : m_left(left), m_top(top), m_right(right), m_bottom(bottom) {}
    virtual ~FrameRect() = default;
    FrameRect(const FrameRect&) = default;
    FrameRect& operator=(const FrameRect&) = default;

    unsigned int set(int x, int y, int width, int height);
    unsigned int clear();
    int left() const { return m_left; }
    int top() const { return m_top; }
    int right() const { return m_right; }
    int bottom() const { return m_bottom; }
    int width() const { return m_right - m_left + 1; }
    int height() const { return m_bottom - m_top + 1; }
    bool isNull() const { return width() <= 0 || height() <= 0; }
    unsigned int move(int dx, int dy);
    unsigned int shrink(const FrameRect& other);
    unsigned int shrink(int x, int y, int width, int height);
    unsigned int expand(const FrameRect& other);
    unsigned int expand(int x, int y, int width, int height);
    bool isOverwrapped(const FrameRect& other) const;
    bool operator==(const FrameRect& o) const
    {
        return m_left == o.m_left && m_top == o.m_top && m_right == o.m_right && m_bottom == o.m_bottom;
    }

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};

}  // namespace MINILCD

#endif
