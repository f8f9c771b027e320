// Regions: a rectangle of one layer that shows a text, a bitmap or a bar,
// with colours and blinking.
#ifndef MINILCD_REGION_H
#define MINILCD_REGION_H

#include "miniLCD/DrawAPI/dis_font.h"
#include "miniLCD/FrameBuff.h"
#include "miniLCD/MiniLcdTypes.h"
#include "miniLCD/TimeLine.h"

namespace MINILCD {

// Holds a region's place, colours and blink state, and offers one interface for every kind of
// content, so that a caller can handle a chain of regions without knowing their kinds. A region
// starts out bound to gNullFrameBuff, and initialize must bind it to a real one before it can
// draw. Subclasses override the content calls and onColorChanged, using clippedArea and colours to
// draw. The links and the frame buffer are plain pointers that this class does not delete.
class Region {
public:
    Region() = default;
    virtual ~Region() = default;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    virtual bool isNull() const { return false; }
    virtual unsigned int initialize(FrameBuff& frameBuff, unsigned char regionId, short x, short y,
                                    unsigned short width, unsigned short height);
    virtual unsigned int addNext(Region& next);
    virtual unsigned int resize(short x, short y, unsigned short width, unsigned short height);
    virtual unsigned int setColor(COLORPAT pattern, bool blinkForeground, bool blinkBackground, BLINKSPEED speed);
    virtual unsigned int setFont(const T_FONT_COLLECTION* fonts, unsigned int encodingId, bool style1, bool style2,
                                 bool style3);
    virtual unsigned int setTextPos(XALIGNMODE xAlign, YALIGNMODE yAlign, short xOffset, short yOffset);
    virtual unsigned int setBarType(BARTYPE type, BARDIR direction);
    virtual unsigned int drawText(const char* text, unsigned long length, bool replace);
    virtual unsigned int drawBitmap(unsigned short value, const unsigned char* bitmap, unsigned long size);
    virtual unsigned int drawBar(unsigned char start, unsigned char end);
    virtual unsigned int clear();
    virtual unsigned int update();
    virtual unsigned int run(unsigned int tick);
    // Called by run when the blink phase flips; a subclass redraws its stored content here, as
    // TextRegion does.
    virtual unsigned int onColorChanged() { return MINILCD_OK; }
    // A bitmap that arrives in packet pieces: offset into the packed form.
    virtual unsigned int drawBitmapPiece(unsigned short offset, const unsigned char* bytes, unsigned long size);

    Region* getNext() const { return m_next; }
    unsigned char getRegionId() const { return m_regionId; }
    int getFrameId() const { return m_frameBuff->getId(); }
    // A subclass that overrides clear() hides this overload and has to call it as Region::clear
    // with the four arguments.
    unsigned int clear(short x, short y, unsigned short width, unsigned short height);
    bool isAttached() const { return m_frameBuff != &gNullFrameBuff; }
    void unlinkNext() { m_next = nullptr; }

protected:
    // The frame buffer's image narrowed to the region; false when it has none.
    bool clippedArea(T_IMAGEAREA* area) const;
    void levels(unsigned char* background, unsigned char* foreground) const;
    void colours(const T_IMAGEAREA& area, T_COLOR* background, T_COLOR* foreground) const;

    // Points to the null object instead of being null, so getFrameId needs no check; isAttached
    // compares against that address.
    FrameBuff* m_frameBuff = &gNullFrameBuff;
    Region* m_next = nullptr;
    short m_x = 0;
    short m_y = 0;
    unsigned short m_width = 0;
    unsigned short m_height = 0;
    unsigned char m_regionId = 0;
    bool m_blinkForeground = false;
    bool m_blinkBackground = false;
    // Until setColor is called the region is black on white: background 255, foreground 0.
    bool m_inverted = true;
    // The phase last drawn; run redraws only when the timeline disagrees with it.
    bool m_blinkPhase = false;
    TimeLine m_blink;
};

// Stands in where there is no region. initialize reports success but binds nothing, so calls not
// overridden here behave as on an unbound region: resize and clear return MINILCD_ERR_NOTINIT, and
// drawText returns MINILCD_ERR_UNSUPPORTED.
class NullRegion : public Region {
public:
    bool isNull() const override { return true; }
    unsigned int initialize(FrameBuff&, unsigned char, short, short, unsigned short, unsigned short) override
    {
        return MINILCD_OK;
    }
    unsigned int addNext(Region&) override { return MINILCD_OK; }
    unsigned int setColor(COLORPAT, bool, bool, BLINKSPEED) override { return MINILCD_OK; }
    unsigned int update() override { return MINILCD_OK; }
    unsigned int run(unsigned int) override { return MINILCD_OK; }
    unsigned int onColorChanged() override { return MINILCD_OK; }
};

extern NullRegion gNullRegion;

}  // namespace MINILCD

#endif
