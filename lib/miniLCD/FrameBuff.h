// Frame buffers: an LCD and its layers, each an image area with a position
// in its parent and a rectangle of what changed since the last report.
#ifndef MINILCD_FRAMEBUFF_H
#define MINILCD_FRAMEBUFF_H

#include "miniLCD/DrawAPI/dis_api.h"
#include "miniLCD/FrameRect.h"
#include "miniLCD/MiniLcdTypes.h"

namespace MINILCD {

class FrameBuff;

class IFrameBuffCallback {
public:
    virtual ~IFrameBuffCallback() = default;
    virtual unsigned int onUpdate(int id, const FrameBuff& frameBuff, const FrameRect& rect) = 0;
};

class FrameBuff : public IFrameBuffCallback {
public:
    FrameBuff() = default;
    ~FrameBuff() override;
    FrameBuff(const FrameBuff&) = delete;
    FrameBuff& operator=(const FrameBuff&) = delete;

    unsigned int onUpdate(int id, const FrameBuff& frameBuff, const FrameRect& rect) override;
    virtual bool isNull() const { return !m_initialized; }
    virtual unsigned int initialize(int id, unsigned short width, unsigned short height, unsigned char bpp,
                                    IFrameBuffCallback* callback);
    virtual unsigned int show();
    virtual unsigned int hide();
    virtual unsigned int move(int x, int y);
    virtual unsigned int update(const FrameRect& rect);
    virtual unsigned int update();
    virtual unsigned int flush();
    virtual unsigned int connectToPrev(FrameBuff* prev);
    virtual unsigned int connectToNext(FrameBuff* next);
    virtual unsigned int disconnect();
    virtual unsigned int run(unsigned int tick);

    unsigned int setCallback(IFrameBuffCallback* callback)
    {
        m_callback = callback;
        return 0;
    }
    unsigned int getImageArea(T_IMAGEAREA& area) const
    {
        area = m_image;
        return 0;
    }
    unsigned char getBpp() const { return lcd_GetRealBppValue(&m_image); }
    unsigned int getUpdatedRect(FrameRect& rect) const
    {
        rect = m_updated;
        return 0;
    }
    FrameBuff* getNext() const { return m_next; }
    bool isVisible() const { return m_visible; }
    int getId() const { return m_id; }
    int getOffsetX() const { return m_offsetX; }
    int getOffsetY() const { return m_offsetY; }
    unsigned short getWidth() const { return m_image.uwWidth; }
    unsigned short getHeight() const { return m_image.uwHeight; }
    bool isInitialized() const { return m_initialized; }

protected:
    unsigned int baseMove(int x, int y);

    int m_id = 0;
    T_IMAGEAREA m_image{};
    bool m_initialized = false;
    bool m_visible = false;
    FrameRect m_updated;
    int m_offsetX = 0;
    int m_offsetY = 0;
    FrameBuff* m_prev = nullptr;
    FrameBuff* m_next = nullptr;
    IFrameBuffCallback* m_callback = nullptr;
};

class NullFrameBuff : public FrameBuff {
public:
    NullFrameBuff();
    ~NullFrameBuff() override;
    unsigned int onUpdate(int, const FrameBuff&, const FrameRect&) override { return 0; }
    bool isNull() const override { return true; }
    unsigned int initialize(int, unsigned short, unsigned short, unsigned char, IFrameBuffCallback*) override
    {
        return 0;
    }
    unsigned int show() override { return 0; }
    unsigned int hide() override { return 0; }
    unsigned int move(int, int) override { return 0; }
    unsigned int update(const FrameRect&) override { return 0; }
    unsigned int update() override { return 0; }
    unsigned int flush() override { return 0; }
    unsigned int connectToPrev(FrameBuff*) override { return 0; }
    unsigned int connectToNext(FrameBuff*) override { return 0; }
    unsigned int disconnect() override { return 0; }
    unsigned int run(unsigned int) override { return 0; }
};

extern NullFrameBuff gNullFrameBuff;

// 1 bpp pixel bytes of an image area (rows of (width + 7) / 8 bytes).
unsigned char getData(const T_IMAGEAREA* area, int x, int y);
unsigned char* getAdr(const T_IMAGEAREA* area, int x, int y);
unsigned char get8bit(const T_IMAGEAREA* child, int offsetX, int offsetY, int x, int y);
int set8bit(T_IMAGEAREA* parent, FrameRect& span, int x, int y, unsigned char bits, int remaining);

}  // namespace MINILCD

#endif
