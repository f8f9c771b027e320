// Regions: a rectangle of one layer that shows a text, a bitmap or a bar,
// with colours and blinking.
#ifndef MINILCD_REGION_H
#define MINILCD_REGION_H

#include "miniLCD/DrawAPI/dis_font.h"
#include "miniLCD/FrameBuff.h"
#include "miniLCD/MiniLcdTypes.h"
#include "miniLCD/TimeLine.h"

namespace MINILCD {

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
    virtual unsigned int onColorChanged() { return MINILCD_OK; }
    // A bitmap that arrives in packet pieces: offset into the packed form.
    virtual unsigned int drawBitmapPiece(unsigned short offset, const unsigned char* bytes, unsigned long size);

    Region* getNext() const { return m_next; }
    unsigned char getRegionId() const { return m_regionId; }
    int getFrameId() const { return m_frameBuff->getId(); }
    unsigned int clear(short x, short y, unsigned short width, unsigned short height);
    bool isAttached() const { return m_frameBuff != &gNullFrameBuff; }
    void unlinkNext() { m_next = nullptr; }

protected:
    // The frame buffer's image narrowed to the region; false when it has none.
    bool clippedArea(T_IMAGEAREA* area) const;
    void levels(unsigned char* background, unsigned char* foreground) const;
    void colours(const T_IMAGEAREA& area, T_COLOR* background, T_COLOR* foreground) const;

    FrameBuff* m_frameBuff = &gNullFrameBuff;
    Region* m_next = nullptr;
    short m_x = 0;
    short m_y = 0;
    unsigned short m_width = 0;
    unsigned short m_height = 0;
    unsigned char m_regionId = 0;
    bool m_blinkForeground = false;
    bool m_blinkBackground = false;
    bool m_inverted = true;
    bool m_blinkPhase = false;
    TimeLine m_blink;
};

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

class TextRegion : public Region {
public:
    TextRegion() = default;
    ~TextRegion() override;
    unsigned int setFont(const T_FONT_COLLECTION* fonts, unsigned int encodingId, bool style1, bool style2,
                         bool style3) override;
    unsigned int setTextPos(XALIGNMODE xAlign, YALIGNMODE yAlign, short xOffset, short yOffset) override;
    unsigned int drawText(const char* text, unsigned long length, bool replace) override;
    unsigned int onColorChanged() override;
    unsigned int makeBuffer(unsigned long capacity);
    const char* getText() const { return m_buffer; }

private:
    void drawStored(T_IMAGEAREA& area);

    bool m_style1 = false;
    bool m_style2 = false;
    bool m_style3 = false;
    unsigned char m_xAlign = 0;
    unsigned char m_yAlign = 0;
    // Full 16 bits: offsets come from the interface as signed 16-bit values.
    short m_xOffset = 0;
    short m_yOffset = 0;
    char* m_buffer = nullptr;
    const T_FONT_COLLECTION* m_fonts = nullptr;
    const T_STR_DECODER* m_decoder = &sDefaultStrDecoder;
    unsigned long m_capacity = 0;
};

// Bitmaps from packets: a pointer-free form, big-endian: width (2),
// height (2), format (1), key flag (1), key (4), data length (4), data.
const unsigned int kPackedBitmapHeader = 14;
const unsigned int kMaxPackedBitmap = 0xFFFFu + 256u;
void packBitmapHeader(const T_BITMAP& bitmap, unsigned int dataLength, unsigned char out[kPackedBitmapHeader]);
// Fills a record over the packed bytes; false when they do not hold it.
bool parsePackedBitmap(const unsigned char* bytes, unsigned long size, T_BITMAP* bitmap);

class BitmapRegion : public Region {
public:
    BitmapRegion() = default;
    ~BitmapRegion() override;
    unsigned int drawBitmap(unsigned short value, const unsigned char* bitmap, unsigned long size) override;
    unsigned int drawBitmapPiece(unsigned short offset, const unsigned char* bytes, unsigned long size) override;

private:
    unsigned int drawRecord(const T_BITMAP& bitmap);
    void dropPieces();

    unsigned char* m_pieces = nullptr;
    unsigned long m_piecesTotal = 0;
    unsigned long m_piecesHave = 0;
};

class BarRegion : public Region {
public:
    unsigned int setBarType(BARTYPE type, BARDIR direction) override;
    unsigned int drawBar(unsigned char start, unsigned char end) override;
    unsigned int onColorChanged() override { return drawBar(m_lastStart, m_lastEnd); }

private:
    unsigned char m_type = 1;
    unsigned char m_direction = 0;
    unsigned char m_lastStart = 0;
    unsigned char m_lastEnd = 0;
};

}  // namespace MINILCD

#endif
