#include "miniLCD/FrameBuff.h"

#include "jlib/JHeap.h"
#include "jlib/jlib_util.h"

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

CompositeFrameBuff::~CompositeFrameBuff()
{
    if (m_initialized) {
        freeChildren();
    }
}

void CompositeFrameBuff::freeChildren()
{
    while (m_firstChild != nullptr) {
        FrameBuff* child = m_firstChild;
        m_firstChild = child->getNext();
        (void)JLIB::JDelete(child);
    }
}

unsigned int CompositeFrameBuff::initialize(unsigned short width, unsigned short height, unsigned char bpp,
                                            IFrameBuffCallback* callback)
{
    return FrameBuff::initialize(-1, width, height, bpp, callback);
}

unsigned int CompositeFrameBuff::addChild(FrameBuff& child)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (m_firstChild == nullptr) {
        m_firstChild = &child;
        return MINILCD_OK;
    }
    FrameBuff* last = m_firstChild;
    while (last->getNext() != nullptr) {
        last = last->getNext();
    }
    (void)last->connectToNext(&child);
    return MINILCD_OK;
}

unsigned int CompositeFrameBuff::flush()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    const unsigned char bpp = getBpp();
    for (FrameBuff* child = m_firstChild; child != nullptr; child = child->getNext()) {
        if (!child->isVisible()) {
            continue;
        }
        switch (bpp) {
        case 1: (void)copyFrameBuffToDIB_1Bpp(child, m_updated); break;
        case 8: (void)copyFrameBuffToDIB_8Bpp(child, m_updated); break;
        case 15:
        case 16: (void)copyFrameBuffToDIB_16Bpp(child, m_updated); break;
        default: return MINILCD_ERR_UNSUPPORTED;
        }
    }
    return FrameBuff::flush();
}

namespace {

bool childSpan(const FrameBuff* child, const T_IMAGEAREA& childImage, const FrameRect& rect, FrameRect* span)
{
    (void)span->set(child->getOffsetX(), child->getOffsetY(), childImage.uwWidth, childImage.uwHeight);
    if (span->isNull()) {
        return false;
    }
    (void)span->shrink(rect);
    return !span->isNull();
}

}  // namespace

unsigned int CompositeFrameBuff::copyBytes(const FrameBuff* child, const FrameRect& rect, unsigned int bpp)
{
    if (child == nullptr) {
        return MINILCD_ERR_NOTINIT;
    }
    T_IMAGEAREA src{};
    (void)child->getImageArea(src);
    if (src.pBuffer == nullptr || child->isNull()) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameRect span;
    if (!childSpan(child, src, rect, &span)) {
        return MINILCD_OK;
    }
    // The composite's own image bounds the span too.
    (void)span.shrink(0, 0, m_image.uwWidth, m_image.uwHeight);
    if (span.isNull()) {
        return MINILCD_OK;
    }
    for (int y = span.top(); y <= span.bottom(); ++y) {
        const unsigned int srcRow = static_cast<unsigned int>(y - child->getOffsetY());
        const unsigned int srcCol = static_cast<unsigned int>(span.left() - child->getOffsetX());
        (void)jlib_memncpy(m_image.pBuffer + (static_cast<unsigned int>(y) * m_image.uwWidth +
                                              static_cast<unsigned int>(span.left())) * bpp,
                           src.pBuffer + (srcRow * src.uwWidth + srcCol) * bpp,
                           static_cast<unsigned int>(span.width()) * bpp);
    }
    return MINILCD_OK;
}

unsigned int CompositeFrameBuff::copyFrameBuffToDIB_8Bpp(const FrameBuff* child, const FrameRect& rect)
{
    return copyBytes(child, rect, 1);
}

unsigned int CompositeFrameBuff::copyFrameBuffToDIB_16Bpp(const FrameBuff* child, const FrameRect& rect)
{
    return copyBytes(child, rect, 2);
}

unsigned int CompositeFrameBuff::copyFrameBuffToDIB_1Bpp(const FrameBuff* child, const FrameRect& rect)
{
    if (child == nullptr) {
        return MINILCD_ERR_NOTINIT;
    }
    T_IMAGEAREA src{};
    (void)child->getImageArea(src);
    if (src.pBuffer == nullptr || child->isNull()) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameRect span;
    if (!childSpan(child, src, rect, &span)) {
        return MINILCD_OK;
    }
    for (int y = span.top(); y <= span.bottom(); ++y) {
        int x = span.left();
        int n = span.width();
        while (n > 0) {
            const unsigned char bits = get8bit(&src, child->getOffsetX(), child->getOffsetY(), x, y);
            const int k = set8bit(&m_image, span, x, y, bits, n);
            if (k == 0) {
                break;
            }
            x += k;
            n -= k;
        }
    }
    return MINILCD_OK;
}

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

unsigned int VirtualFrameBuff::initialize(FrameBuff& parent, int id, unsigned short width, unsigned short height)
{
    return initialize(id, width, height, parent.getBpp(), &parent);
}

unsigned int VirtualFrameBuff::move(int x, int y)
{
    (void)m_timeLine.stop();
    return baseMove(x, y);
}

unsigned int VirtualFrameBuff::update(const FrameRect& rect)
{
    const unsigned int r = FrameBuff::update(rect);
    return r == MINILCD_OK ? flush() : r;
}

unsigned int VirtualFrameBuff::update()
{
    const unsigned int r = FrameBuff::update();
    return r == MINILCD_OK ? flush() : r;
}

unsigned int VirtualFrameBuff::animate(short x, short y, TimeLine::TIMELINE_TYPE type, unsigned short durationMs,
                                       unsigned char loopCount, bool reverse)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    m_startX = m_offsetX;
    m_startY = m_offsetY;
    m_targetX = x;
    m_targetY = y;
    return m_timeLine.start(type, durationMs, loopCount, reverse);
}

unsigned int VirtualFrameBuff::run(unsigned int)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (m_timeLine.isRunning()) {
        (void)baseMove(m_timeLine.getCurrentValue(m_startX, m_targetX),
                       m_timeLine.getCurrentValue(m_startY, m_targetY));
    }
    return MINILCD_OK;
}

}  // namespace MINILCD
