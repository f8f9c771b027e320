#include "miniLCD/FrameBuff.h"

namespace MINILCD {

namespace {
unsigned char sNullPixels[1];
}

NullFrameBuff gNullFrameBuff;

NullFrameBuff::NullFrameBuff()
{
    m_id = -100;
    m_image.pBuffer = sNullPixels;
    m_image.ubFormat = 1;
    m_image.swClipLeft = 0;
    m_image.swClipTop = 0;
    m_image.swClipRight = -1;
    m_image.swClipBottom = -1;
}

NullFrameBuff::~NullFrameBuff() { m_image = T_IMAGEAREA{}; }

FrameBuff::~FrameBuff()
{
    if (m_initialized) {
        if (m_prev != nullptr) {
            (void)m_prev->connectToNext(m_next);
        } else if (m_next != nullptr) {
            m_next->m_prev = nullptr;
        }
        m_prev = nullptr;
        m_next = nullptr;
        (void)lcd_DestroyImageArea(&m_image);
    }
}

unsigned int FrameBuff::onUpdate(int, const FrameBuff&, const FrameRect& rect) { return update(rect); }

unsigned int FrameBuff::initialize(int id, unsigned short width, unsigned short height, unsigned char bpp,
                                   IFrameBuffCallback* callback)
{
    if (m_initialized) {
        return MINILCD_ERR_INITIALISED;
    }
    m_id = id;
    m_callback = callback;
    if (lcd_CreateImageArea(&m_image, width, height, bpp, 0, 0) != LCD_OK || lcd_ClearImageArea(&m_image) != LCD_OK) {
        (void)lcd_DestroyImageArea(&m_image);
        return MINILCD_ERR_NOTINIT;
    }
    m_initialized = true;
    return MINILCD_OK;
}

unsigned int FrameBuff::show()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (!m_visible) {
        m_visible = true;
        (void)update();
    }
    return MINILCD_OK;
}

unsigned int FrameBuff::hide()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (m_visible) {
        m_visible = false;
        (void)update();
    }
    return MINILCD_OK;
}

unsigned int FrameBuff::move(int x, int y) { return baseMove(x, y); }

unsigned int FrameBuff::baseMove(int x, int y)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (x == m_offsetX && y == m_offsetY) {
        return MINILCD_OK;
    }
    FrameRect before;
    FrameRect after;
    (void)before.set(m_offsetX, m_offsetY, m_image.uwWidth, m_image.uwHeight);
    (void)after.set(x, y, m_image.uwWidth, m_image.uwHeight);
    m_offsetX = x;
    m_offsetY = y;
    if (m_visible && m_callback != nullptr) {
        if (before.isOverwrapped(after)) {
            FrameRect both = before;
            (void)both.expand(after);
            (void)m_callback->onUpdate(m_id, *this, both);
        } else {
            (void)m_callback->onUpdate(m_id, *this, before);
            (void)m_callback->onUpdate(m_id, *this, after);
        }
    }
    return MINILCD_OK;
}

unsigned int FrameBuff::update(const FrameRect& rect)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (m_visible) {
        FrameRect cut = rect;
        (void)cut.shrink(0, 0, m_image.uwWidth, m_image.uwHeight);
        (void)m_updated.expand(cut);
    }
    return MINILCD_OK;
}

unsigned int FrameBuff::update()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    (void)m_updated.set(0, 0, m_image.uwWidth, m_image.uwHeight);
    return MINILCD_OK;
}

unsigned int FrameBuff::flush()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (m_callback != nullptr) {
        FrameRect r = m_updated;
        (void)r.move(m_offsetX, m_offsetY);
        (void)m_callback->onUpdate(m_id, *this, r);
    }
    (void)m_updated.clear();
    return MINILCD_OK;
}

unsigned int FrameBuff::connectToPrev(FrameBuff* prev)
{
    if (prev != m_prev) {
        m_prev = prev;
        if (prev != nullptr) {
            (void)prev->connectToNext(this);
        }
    }
    return MINILCD_OK;
}

unsigned int FrameBuff::connectToNext(FrameBuff* next)
{
    if (next != m_next) {
        m_next = next;
        if (next != nullptr) {
            (void)next->connectToPrev(this);
        }
    }
    return MINILCD_OK;
}

unsigned int FrameBuff::disconnect()
{
    if (m_prev != nullptr) {
        (void)m_prev->connectToNext(m_next);
    } else if (m_next != nullptr) {
        m_next->m_prev = nullptr;
    }
    m_prev = nullptr;
    m_next = nullptr;
    return MINILCD_OK;
}

unsigned int FrameBuff::run(unsigned int) { return MINILCD_OK; }

unsigned char getData(const T_IMAGEAREA* area, int x, int y)
{
    const unsigned char* p = getAdr(area, x, y);
    return p == nullptr ? 0 : *p;
}

unsigned char* getAdr(const T_IMAGEAREA* area, int x, int y)
{
    if (area == nullptr || area->pBuffer == nullptr || x < 0 || y < 0) {
        return nullptr;
    }
    const int stride = (area->uwWidth + 7) / 8;
    if (x >= stride * 8 || y >= area->uwHeight) {
        return nullptr;
    }
    return area->pBuffer + y * stride + x / 8;
}

unsigned char get8bit(const T_IMAGEAREA* child, int offsetX, int offsetY, int x, int y)
{
    const int r = y - offsetY;
    const int s = offsetX & 7;
    if (s == 0) {
        return getData(child, x - offsetX, r);
    }
    const int c = (x & ~7) - offsetX;
    const unsigned int a = getData(child, c, r);
    const unsigned int b = getData(child, c + 8, r);
    return static_cast<unsigned char>(((a << (8 - s)) | (b >> s)) & 0xFF);
}

int set8bit(T_IMAGEAREA* parent, FrameRect& span, int x, int y, unsigned char bits, int remaining)
{
    unsigned char* p = getAdr(parent, x, y);
    if (p == nullptr || remaining < 0) {
        return 0;
    }
    const bool first = remaining == span.width();
    const int lead = x & 7;
    const int count = first ? 8 - lead : 8;
    unsigned int mask = first ? (0xFFu >> lead) : 0xFFu;
    if (remaining < count) {
        mask &= first ? (0xFFu << (8 - remaining - lead)) : (0xFFu << (8 - remaining));
    }
    // Only the span's pixels change: the source's other bits are masked off.
    *p = static_cast<unsigned char>((*p & ~mask) | (bits & mask));
    return remaining < count ? remaining : count;
}

}  // namespace MINILCD
