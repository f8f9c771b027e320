// One sub-CPU's mini LCDs and LEDs, driven by id (255: all of them).
#ifndef MINILCD_MINILCDAPI_H
#define MINILCD_MINILCDAPI_H

#include "miniLCD/MiniLcdFrameBuff.h"
#include "miniLCD/MiniLcdLed.h"

namespace MINILCD {

// One instance serves one sub-CPU. MiniLcdDirectApi allocates an array of these and picks elements
// by CPU id, so calls here carry LCD, pop-up, region or LED ids but no CPU id. A new object has
// null arrays and zero counts until it is initialised.
class MiniLcdApi {
public:
    // Span of ids to visit. The defaults, first 1 and end 0, describe an empty span whether end is
    // read as inclusive or exclusive, so a loop over an unfilled range runs zero times.
    struct IdRange {
        unsigned char first = 1;
        unsigned char end = 0;
    };

    MiniLcdApi() = default;
    virtual ~MiniLcdApi();
    // The object holds raw pointers to its LCD and LED arrays. A member-wise copy would leave two
    // objects pointing at the same arrays.
    MiniLcdApi(const MiniLcdApi&) = delete;
    MiniLcdApi& operator=(const MiniLcdApi&) = delete;

    // The counts arrive here because the only constructor takes no arguments, which lets the
    // models be created as an array first. MiniLcdDirectApi::initCPU() makes this call for one
    // model.
    unsigned int initialize(unsigned char lcdCount, unsigned char ledCount);
    unsigned int deleteAll();
    unsigned char getLcdNum() const { return m_lcdCount; }
    unsigned char getLedNum() const { return m_ledCount; }
    bool isInitialized() const { return m_initialized; }
    FrameBuff& getCompositeFrameBuff(unsigned char lcdId);
    FrameBuff& getFrameBuff(unsigned char lcdId, unsigned char frameId);
    unsigned int getLcdIdRange(IdRange& range, unsigned char lcdId) const;
    unsigned int getLedIdRange(IdRange& range, unsigned char ledId) const;

    unsigned int makeLCD(unsigned char lcdId, unsigned short width, unsigned short height, unsigned char bpp,
                         IFrameBuffCallback* callback);
    unsigned int stopLCD(unsigned char lcdId);
    // MiniLcdFrameBuff counts stops: a start without force takes back one stop, while force clears
    // the whole count.
    unsigned int startLCD(unsigned char lcdId, bool force);
    unsigned int deleteObjects(unsigned char lcdId);
    unsigned int makePopup(unsigned char lcdId, unsigned char popupId, unsigned short width, unsigned short height);
    unsigned int movePopup(unsigned char lcdId, unsigned char popupId, short x, short y);
    unsigned int showPopup(unsigned char lcdId, unsigned char popupId);
    unsigned int hidePopup(unsigned char lcdId, unsigned char popupId);
    // MiniLcdDirectApi passes loopCount 0 for a looping animation and 1 for a single pass, with
    // reverse false in both cases.
    unsigned int animatePopup(unsigned char lcdId, unsigned char popupId, short x, short y,
                              TimeLine::TIMELINE_TYPE type, unsigned short durationMs, unsigned char loopCount,
                              bool reverse);
    // textLength matters to text regions only: MiniLcdFrameBuff::makeRegion() asks for a buffer of
    // textLength + 1 and ignores the value for bitmap and bar regions.
    unsigned int makeRegion(unsigned char lcdId, unsigned char regionId, unsigned char frameId, REGIONTYPE type,
                            unsigned char textLength, short x, short y, unsigned short width, unsigned short height);
    unsigned int resizeRegion(unsigned char lcdId, unsigned char regionId, short x, short y, unsigned short width,
                              unsigned short height);
    unsigned int setRegionColor(unsigned char lcdId, unsigned char regionId, COLORPAT pattern, BLINKSPEED speed,
                                bool blinkForeground, bool blinkBackground);
    // Takes a resolved font table and encoding id. MiniLcdDirectApi looks both up from its own
    // font number and encoding, and turns away a font number without a table before it gets here.
    unsigned int setRegionFont(unsigned char lcdId, unsigned char regionId, const T_FONT_COLLECTION* fonts,
                               unsigned int encodingId, bool style1, bool style2, bool style3);
    unsigned int setRegionTextPos(unsigned char lcdId, unsigned char regionId, XALIGNMODE xAlign, YALIGNMODE yAlign,
                                  short xOffset, short yOffset);
    unsigned int setRegionBarType(unsigned char lcdId, unsigned char regionId, BARTYPE type, BARDIR direction);
    unsigned int drawRegionText(unsigned char lcdId, unsigned char regionId, const char* text, unsigned long length,
                                bool replace);
    unsigned int drawRegionBitmap(unsigned char lcdId, unsigned char regionId, unsigned short value,
                                  const unsigned char* bitmap, unsigned long size);
    // A piece of a bitmap received in packets, in its pointer-free form.
    unsigned int drawRegionBitmapPiece(unsigned char lcdId, unsigned char regionId, unsigned short offset,
                                       const unsigned char* bytes, unsigned long size);
    unsigned int drawRegionBar(unsigned char lcdId, unsigned char regionId, unsigned char start, unsigned char end);
    unsigned int clearRegion(unsigned char lcdId, unsigned char regionId);
    unsigned int setContrast(unsigned char lcdId, unsigned char value);
    unsigned int setLED(unsigned char ledId, unsigned short c1, unsigned short c2, unsigned short c3,
                        unsigned short c4);
    unsigned int blinkLED(unsigned char ledId, LIGHTBLINK_TYPE type, unsigned short c1, unsigned short c2,
                          unsigned short c3, unsigned short c4);

    bool isLCDRunning(unsigned char lcdId) const;
    bool isPopupVisible(unsigned char lcdId, unsigned char popupId);
    bool isRegionExist(unsigned char lcdId, unsigned char regionId);
    unsigned int getContrast(unsigned char lcdId, unsigned char& value) const;
    unsigned int setBasicBrightness(unsigned char value);
    unsigned int getBasicBrightness(unsigned char& value) const;
    // MiniLcdLed works its brightness out at the moment it is asked, so a blinking LED can give
    // different values from one call to the next.
    unsigned int getLED(unsigned char ledId, unsigned short& c1, unsigned short& c2, unsigned short& c3,
                        unsigned short& c4) const;
    unsigned int changeMode(unsigned int mode);
    unsigned int syncTrigger(unsigned int ms);
    unsigned int onTimer(unsigned int tick);

private:
    // A member template lets each caller pass a capturing lambda directly. Its definition has to
    // be visible wherever it is instantiated.
    template <class Fn>
    unsigned int eachLcd(unsigned char lcdId, Fn fn);
    template <class Fn>
    unsigned int eachRegion(unsigned char lcdId, unsigned char regionId, Fn fn);
    template <class Fn>
    unsigned int eachPopup(unsigned char lcdId, unsigned char popupId, Fn fn);

    bool m_initialized = false;
    MiniLcdFrameBuff* m_lcds = nullptr;
    MiniLcdLed* m_leds = nullptr;
    // An unsigned char count stops at 255, so zero-based ids end at 254 and cannot collide with
    // 255, the id that selects all.
    unsigned char m_lcdCount = 0;
    unsigned char m_ledCount = 0;
    unsigned char m_basicBrightness = 255;
};

}  // namespace MINILCD

#endif
