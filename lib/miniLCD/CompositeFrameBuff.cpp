/*
 * Builds one picture from a linked list of child buffers. addChild appends to the list, and flush
 * walks it from the first child, copying the visible ones over each other within m_updated, so a
 * later child covers an earlier one. It then passes control to FrameBuff::flush. The copy routine
 * is chosen by the composite's own depth, so children must use the same pixel layout.
 */
#include "miniLCD/CompositeFrameBuff.h"

#include "jlib/JHeap.h"
#include "jlib/jlib_util.h"

namespace MINILCD {
CompositeFrameBuff::~CompositeFrameBuff()
{
    if (m_initialized) {
        freeChildren();
    }
}

// The next pointer is read before the child is deleted, since it lives inside the child.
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

// Takes ownership: freeChildren later passes the child to JDelete, so it must be a heap object and
// not be freed by the caller.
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
        // Copy results are ignored, so a child without an image does not stop the others. An
        // unsupported depth ends the flush before the base class is called.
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

// The child's image and the part of it within rect, in composite
// coordinates; 0x80000005 for no child or one without an image.
unsigned int childSpan(const FrameBuff* child, const FrameRect& rect, T_IMAGEAREA* src, FrameRect* span)
{
    if (child == nullptr) {
        return MINILCD_ERR_NOTINIT;
    }
    (void)child->getImageArea(*src);
    if (src->pBuffer == nullptr || child->isNull()) {
        return MINILCD_ERR_NOTINIT;
    }
    (void)span->set(child->getOffsetX(), child->getOffsetY(), src->uwWidth, src->uwHeight);
    (void)span->shrink(rect);
    return MINILCD_OK;
}

}  // namespace

// Copies row by row, taking rows as width * bpp bytes without padding; bpp counts bytes here. For
// a child 20 wide at (10, 5) and a composite 128 wide, pixel (12, 7) at two bytes is read from
// byte 84 and written to byte 1816.
unsigned int CompositeFrameBuff::copyBytes(const FrameBuff* child, const FrameRect& rect, unsigned int bpp)
{
    T_IMAGEAREA src{};
    FrameRect span;
    const unsigned int r = childSpan(child, rect, &src, &span);
    if (r != MINILCD_OK || span.isNull()) {
        return r;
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

// Pixels share bytes here, so rows cannot be copied as whole bytes when child and composite are
// shifted against each other. Each step fetches a group of bits and moves on by the count that
// set8bit returns.
unsigned int CompositeFrameBuff::copyFrameBuffToDIB_1Bpp(const FrameBuff* child, const FrameRect& rect)
{
    T_IMAGEAREA src{};
    FrameRect span;
    const unsigned int r = childSpan(child, rect, &src, &span);
    if (r != MINILCD_OK || span.isNull()) {
        return r;
    }
    for (int y = span.top(); y <= span.bottom(); ++y) {
        int x = span.left();
        int n = span.width();
        while (n > 0) {
            const unsigned char bits = get8bit(&src, child->getOffsetX(), child->getOffsetY(), x, y);
            const int k = set8bit(&m_image, span, x, y, bits, n);
            // Without this stop, a step that makes no progress would loop forever.
            if (k == 0) {
                break;
            }
            x += k;
            n -= k;
        }
    }
    return MINILCD_OK;
}

}  // namespace MINILCD
