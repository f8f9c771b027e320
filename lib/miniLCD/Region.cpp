/*
 * Implements what the region kinds have in common: binding to a frame buffer, clearing, resizing,
 * colours and blinking. Most calls first require that initialize has bound the region and
 * otherwise return MINILCD_ERR_NOTINIT. Setting colours only stores them; run later compares the
 * blink timeline with the stored phase and calls onColorChanged, where a subclass redraws. Drawing
 * goes into the frame buffer's image, and update then reports the changed rectangle to that frame
 * buffer.
 */
#include "miniLCD/Region.h"

namespace MINILCD {

NullRegion gNullRegion;

namespace {
unsigned short blinkPeriod(BLINKSPEED speed)
{
    switch (static_cast<int>(speed)) {
    case 0: return 2000;
    case 2: return 500;
    default: return 1000;
    }
}
}  // namespace

unsigned int Region::initialize(FrameBuff& frameBuff, unsigned char regionId, short x, short y, unsigned short width,
                                unsigned short height)
{
    // A second call succeeds without changing anything, whatever its arguments; resize is the way
    // to move a region that is already bound.
    if (isAttached()) {
        return MINILCD_OK;
    }
    if (width == 0 || height == 0) {
        return MINILCD_ERR_ARG;
    }
    m_frameBuff = &frameBuff;
    m_regionId = regionId;
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    return MINILCD_OK;
}

unsigned int Region::addNext(Region& next)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    // Replaces the link rather than appending to the chain, and stores only the address, so next
    // must outlive its place in the chain.
    m_next = &next;
    return MINILCD_OK;
}

unsigned int Region::update()
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameRect r;
    (void)r.set(m_x, m_y, m_width, m_height);
    return m_frameBuff->update(r);
}

bool Region::clippedArea(T_IMAGEAREA* area) const
{
    (void)m_frameBuff->getImageArea(*area);
    if (area->pBuffer == nullptr || m_frameBuff->isNull()) {
        return false;
    }
    (void)lcd_ClipImageArea(area, m_x, m_y, m_width, m_height);
    // True says that there is an image, not that any of the region lies inside it; the clipping
    // result is not passed on.
    return true;
}

void Region::levels(unsigned char* background, unsigned char* foreground) const
{
    unsigned char bg = m_inverted ? 255 : 0;
    unsigned char fg = m_inverted ? 0 : 255;
    // Blinking swaps a level for its opposite. With background 255 and foreground 0, blinking only
    // the foreground makes both 255, so the content vanishes during this phase; blinking both
    // exchanges the two colours.
    if (m_blinkPhase) {
        if (m_blinkBackground) {
            bg = static_cast<unsigned char>(255 - bg);
        }
        if (m_blinkForeground) {
            fg = static_cast<unsigned char>(255 - fg);
        }
    }
    *background = bg;
    *foreground = fg;
}

void Region::colours(const T_IMAGEAREA&, T_COLOR* background, T_COLOR* foreground) const
{
    unsigned char bg = 0;
    unsigned char fg = 0;
    levels(&bg, &fg);
    (void)lcd_MakeColor(background, bg, bg, bg);
    (void)lcd_MakeColor(foreground, fg, fg, fg);
}

unsigned int Region::clear(short x, short y, unsigned short width, unsigned short height)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    T_IMAGEAREA area{};
    (void)m_frameBuff->getImageArea(area);
    if (area.pBuffer != nullptr) {
        (void)lcd_ClipImageArea(&area, x, y, width, height);
        T_COLOR c{};
        // Uses the steady background, without the blink phase that levels takes into account.
        const unsigned char level = m_inverted ? 255 : 0;
        (void)lcd_MakeColor(&c, level, level, level);
        lcd_GetDrawAPI(&area)->DrawBoxFill(&area, x, y, width, height, &c, 255);
    }
    // Reports the region's own rectangle, not the one passed in, which is why resize also reports
    // the union of old and new.
    return update();
}

unsigned int Region::clear() { return clear(m_x, m_y, m_width, m_height); }

unsigned int Region::resize(short x, short y, unsigned short width, unsigned short height)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    // The old rectangle must be captured and cleared before the fields change, because clear()
    // reads them. The content is not drawn again here; that is left to the caller.
    FrameRect both;
    (void)both.set(m_x, m_y, m_width, m_height);
    (void)clear();
    (void)clear(x, y, width, height);
    (void)both.expand(x, y, width, height);
    (void)m_frameBuff->update(both);
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    return MINILCD_OK;
}

unsigned int Region::setColor(COLORPAT pattern, bool blinkForeground, bool blinkBackground, BLINKSPEED speed)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    m_inverted = (static_cast<int>(pattern) & 1) != 0;
    m_blinkForeground = blinkForeground;
    m_blinkBackground = blinkBackground;
    // A loop count of 0 lets the blinking go on without end. stop reports an error for a timeline
    // that was never started, which is harmless here, so its result is dropped.
    if (blinkForeground || blinkBackground) {
        (void)m_blink.start(TimeLine::TIMELINE_LINEAR, blinkPeriod(speed), 0, false);
    } else {
        (void)m_blink.stop();
    }
    return MINILCD_OK;
}

// The content calls are refused in the base class; each kind of region overrides those it
// supports. A TextRegion therefore still answers drawBitmap with MINILCD_ERR_UNSUPPORTED.
unsigned int Region::setFont(const T_FONT_COLLECTION*, unsigned int, bool, bool, bool)
{
    return MINILCD_ERR_UNSUPPORTED;
}
unsigned int Region::setTextPos(XALIGNMODE, YALIGNMODE, short, short) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::setBarType(BARTYPE, BARDIR) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::drawText(const char*, unsigned long, bool) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::drawBitmap(unsigned short, const unsigned char*, unsigned long)
{
    return MINILCD_ERR_UNSUPPORTED;
}
unsigned int Region::drawBar(unsigned char, unsigned char) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::drawBitmapPiece(unsigned short, const unsigned char*, unsigned long)
{
    return MINILCD_ERR_UNSUPPORTED;
}

unsigned int Region::run(unsigned int)
{
    // The linear value rounds to 4 from 7/16 of the period on: at 2000 ms the phase is off for 0
    // to 874 ms and on for 875 to 1999 ms. Once blinking has stopped, the next run returns the
    // phase to off and redraws.
    const bool on = m_blink.isRunning() && m_blink.getCurrentValue(0, 8) > 3;
    if (on != m_blinkPhase) {
        m_blinkPhase = on;
        (void)onColorChanged();
    }
    return MINILCD_OK;
}

}  // namespace MINILCD
