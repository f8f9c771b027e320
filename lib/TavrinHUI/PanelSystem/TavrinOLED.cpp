/*
 * Passes the panel's display calls on to one mini-LCD API, using the display number as the CPU id
 * and kOnlyLcd as the LCD id. initialize has to come first: it sets m_Count, and until then
 * valid() refuses every display number, so the drawing calls return kOledFail without reaching the
 * API. After that, run() has to be called repeatedly, as it is what hands the API the current
 * millisecond count. Drawing calls for a valid display return the API's own result unchanged.
 */
#include "TavrinHUI/PanelSystem/TavrinOLED.h"

#include "oswrap/oswrap.h"

namespace TAVRIN {
namespace {

const unsigned int kOledFail = 0x80000000u;
// The display's only LCD; 255 for the CPU id means every display.
const unsigned char kOnlyLcd = 255;
const unsigned char kEveryDisplay = 255;

bool failed(unsigned int result)
{
    // Only the top bit marks a failure, so a result such as 0x00000001 counts as success.
    return (result & 0x80000000u) != 0;
}

}  // namespace

TavrinOLED::TavrinOLED() : m_Count(0) {}

TavrinOLED::~TavrinOLED()
{
    // m_Count is still 0 if initialize was never called or the API refused to start, and then
    // there is nothing to stop.
    if (m_Count != 0) {
        (void)m_Api.stopLCD(kEveryDisplay, kOnlyLcd);
    }
}

unsigned int TavrinOLED::initialize(unsigned char count)
{
    // Nothing sets m_Count back to 0, so the displays can be set up only once per object. A call
    // refused here changes nothing.
    if (count == 0 || count > kMostDisplays || m_Count != 0) {
        return kOledFail;
    }
    // On this failure m_Count stays 0, and initialize may be called again.
    if (failed(m_Api.initialize(count))) {
        return kOledFail;
    }
    // Set before the displays are made, so a failure further down still leaves them addressable
    // and the destructor still stops them.
    m_Count = count;
    bool ok = true;
    for (unsigned char i = 0; i < count; ++i) {
        // The API call stands left of && so that it is made even after an earlier failure. With
        // three displays, a failure on display 0 still sets up displays 1 and 2, and the result is
        // kOledFail.
        ok = !failed(m_Api.initCPU(i, 1, 0)) && ok;
        // The LCD is created as number 0, while later calls reach it through kOnlyLcd. This object
        // is handed over as the frame buffer callback, so it has to stay at its address.
        ok = !failed(m_Api.makeLCD(i, 0, kWidth, kHeight, kBpp, this)) && ok;
    }
    // One call starts the LCDs of every display, after all of them have been made.
    ok = !failed(m_Api.startLCD(kEveryDisplay, kOnlyLcd, false)) && ok;
    return ok ? 0u : kOledFail;
}

unsigned int TavrinOLED::run()
{
    // Starts at 0 so that the API gets a defined time even if the clock call writes nothing.
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    (void)m_Api.onTimer(now);
    return 0;
}

unsigned int TavrinOLED::onUpdate(int, const MINILCD::FrameBuff&, const MINILCD::FrameRect&)
{
    return 0;
}

unsigned int TavrinOLED::startLCD(unsigned char oled, bool force)
{
    // The check also keeps out kEveryDisplay: 255 is never below m_Count, which is at most 4, so
    // callers can't address all displays at once through these methods.
    return valid(oled) ? m_Api.startLCD(oled, kOnlyLcd, force) : kOledFail;
}

unsigned int TavrinOLED::stopLCD(unsigned char oled)
{
    return valid(oled) ? m_Api.stopLCD(oled, kOnlyLcd) : kOledFail;
}

unsigned int TavrinOLED::deleteObjects(unsigned char oled)
{
    return valid(oled) ? m_Api.deleteObjects(oled, kOnlyLcd) : kOledFail;
}

unsigned int TavrinOLED::makePopup(unsigned char oled, unsigned char popup, unsigned short width,
                                   unsigned short height)
{
    return valid(oled) ? m_Api.makePopup(oled, kOnlyLcd, popup, width, height) : kOledFail;
}

unsigned int TavrinOLED::movePopup(unsigned char oled, unsigned char popup, short x, short y)
{
    return valid(oled) ? m_Api.movePopup(oled, kOnlyLcd, popup, x, y) : kOledFail;
}

unsigned int TavrinOLED::showPopup(unsigned char oled, unsigned char popup, bool show)
{
    return valid(oled) ? m_Api.showPopup(oled, kOnlyLcd, popup, show) : kOledFail;
}

unsigned int TavrinOLED::animatePopup(unsigned char oled, unsigned char popup, short x, short y,
                                      MINILCD::TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop)
{
    return valid(oled) ? m_Api.animatePopup(oled, kOnlyLcd, popup, x, y, type, speed, loop) : kOledFail;
}

unsigned int TavrinOLED::makeRegion(unsigned char oled, unsigned char region, unsigned char frame,
                                    MINILCD::REGIONTYPE type, unsigned char textLength, short x, short y,
                                    unsigned short width, unsigned short height)
{
    return valid(oled) ? m_Api.makeRegion(oled, kOnlyLcd, region, frame, type, textLength, x, y, width, height)
                       : kOledFail;
}

unsigned int TavrinOLED::resizeRegion(unsigned char oled, unsigned char region, short x, short y,
                                      unsigned short width, unsigned short height)
{
    return valid(oled) ? m_Api.resizeRegion(oled, kOnlyLcd, region, x, y, width, height) : kOledFail;
}

unsigned int TavrinOLED::setRegionColor(unsigned char oled, unsigned char region, MINILCD::COLORPAT pattern,
                                        MINILCD::BLINKSPEED speed, bool blinkForeground, bool blinkBackground)
{
    return valid(oled) ? m_Api.setRegionColor(oled, kOnlyLcd, region, pattern, speed, blinkForeground,
                                              blinkBackground)
                       : kOledFail;
}

unsigned int TavrinOLED::setRegionFont(unsigned char oled, unsigned char region, unsigned char font,
                                       MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE xAlign,
                                       MINILCD::YALIGNMODE yAlign, bool style1, bool style2, bool style3, short x,
                                       short y)
{
    return valid(oled) ? m_Api.setRegionFont(oled, kOnlyLcd, region, font, encoding, xAlign, yAlign, style1, style2,
                                             style3, x, y)
                       : kOledFail;
}

unsigned int TavrinOLED::setRegionBarType(unsigned char oled, unsigned char region, MINILCD::BARTYPE type,
                                          MINILCD::BARDIR direction)
{
    return valid(oled) ? m_Api.setRegionBarType(oled, kOnlyLcd, region, type, direction) : kOledFail;
}

unsigned int TavrinOLED::drawRegionText(unsigned char oled, unsigned char region, const char* text)
{
    // The text goes on to the API as it came; only the display number is checked here.
    return valid(oled) ? m_Api.drawRegionText(oled, kOnlyLcd, region, text) : kOledFail;
}

unsigned int TavrinOLED::drawRegionBitmap(unsigned char oled, unsigned char region, const unsigned char* data,
                                          size_t size)
{
    return valid(oled) ? m_Api.drawRegionBitmap(oled, kOnlyLcd, region, data, size) : kOledFail;
}

unsigned int TavrinOLED::drawRegionBar(unsigned char oled, unsigned char region, unsigned char start,
                                       unsigned char end)
{
    return valid(oled) ? m_Api.drawRegionBar(oled, kOnlyLcd, region, start, end) : kOledFail;
}

unsigned int TavrinOLED::clearRegion(unsigned char oled, unsigned char region)
{
    return valid(oled) ? m_Api.clearRegion(oled, kOnlyLcd, region) : kOledFail;
}

unsigned int TavrinOLED::setContrast(unsigned char)
{
    // Nothing is changed and success is reported, even before initialize, since there is no
    // display number to check.
    return 0;
}

unsigned int TavrinOLED::setPowerSaveState(bool)
{
    return 0;
}

}  // namespace TAVRIN
