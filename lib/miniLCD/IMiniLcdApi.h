// The one interface through which panel code drives the mini LCDs of its
// sub-CPUs; CPU id 255 means all of them.
#ifndef MINILCD_IMINILCDAPI_H
#define MINILCD_IMINILCDAPI_H

#include <cstddef>

#include "miniLCD/MiniLcdTypes.h"
#include "miniLCD/TimeLine.h"

namespace MINILCD {

class IFrameBuffCallback;

class IMiniLcdApi {
public:
    virtual ~IMiniLcdApi() = default;
    virtual unsigned int initialize(unsigned char cpuCount) = 0;
    virtual unsigned int initCPU(unsigned char cpuId, unsigned char lcdCount, unsigned char ledCount) = 0;
    virtual unsigned int makeLCD(unsigned char cpuId, unsigned char lcdId, unsigned short width,
                                 unsigned short height, unsigned char bpp, IFrameBuffCallback* callback) = 0;
    virtual unsigned int stopLCD(unsigned char cpuId, unsigned char lcdId) = 0;
    virtual unsigned int startLCD(unsigned char cpuId, unsigned char lcdId, bool force) = 0;
    virtual unsigned int deleteObjects(unsigned char cpuId, unsigned char lcdId) = 0;
    virtual unsigned int makePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId,
                                   unsigned short width, unsigned short height) = 0;
    virtual unsigned int movePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                                   short y) = 0;
    virtual unsigned int showPopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, bool show) = 0;
    virtual unsigned int animatePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                                      short y, TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop) = 0;
    virtual unsigned int makeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                    unsigned char frameId, REGIONTYPE type, unsigned char textLength, short x,
                                    short y, unsigned short width, unsigned short height) = 0;
    virtual unsigned int resizeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, short x,
                                      short y, unsigned short width, unsigned short height) = 0;
    virtual unsigned int setRegionColor(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                        COLORPAT pattern, BLINKSPEED speed, bool blinkForeground,
                                        bool blinkBackground) = 0;
    virtual unsigned int setRegionFont(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                       unsigned char font, ENCTYPE encoding, XALIGNMODE xAlign, YALIGNMODE yAlign,
                                       bool style1, bool style2, bool style3, short xOffset, short yOffset) = 0;
    virtual unsigned int setRegionBarType(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                          BARTYPE type, BARDIR direction) = 0;
    virtual unsigned int drawRegionText(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                        const char* text) = 0;
    virtual unsigned int drawRegionBitmap(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                          const unsigned char* data, size_t size) = 0;
    virtual unsigned int drawRegionBar(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                       unsigned char start, unsigned char end) = 0;
    virtual unsigned int clearRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId) = 0;
    virtual unsigned int setContrast(unsigned char cpuId, unsigned char lcdId, unsigned char contrast) = 0;
    virtual unsigned int setBasicBrightness(unsigned char cpuId, unsigned char brightness) = 0;
    virtual unsigned int setLED(unsigned char cpuId, unsigned char ledId, unsigned short c1, unsigned short c2,
                                unsigned short c3, unsigned short c4) = 0;
    virtual unsigned int blinkLED(unsigned char cpuId, unsigned char ledId, LIGHTBLINK_TYPE type, unsigned short c1,
                                  unsigned short c2, unsigned short c3, unsigned short c4) = 0;
    virtual unsigned int changeMode(unsigned char cpuId, CPUMODE mode) = 0;
    virtual unsigned int syncTrigger(unsigned int ms) = 0;
};

}  // namespace MINILCD

#endif
