// The panel's OLED driver: each channel-name display is one sub-CPU of a
// direct mini-LCD API with one 592 x 48 LCD at 8 bits per pixel; the
// panel's OLED elements draw through it.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINOLED_H
#define TAVRINHUI_PANELSYSTEM_TAVRINOLED_H

#include "UI/HUISystem/hui_OLEDElements.h"
#include "miniLCD/FrameBuff.h"
#include "miniLCD/MiniLcdDirectApi.h"

namespace TAVRIN {

// Plays two parts: the API reports frame buffer changes to it as a callback, and the panel's
// display elements draw through it as their controller. Call initialize once before drawing, then
// run() regularly.
class TavrinOLED : public MINILCD::IFrameBuffCallback, public HUISYSTEM::IOLEDCtrl {
public:
    // One full picture is 592 x 48 = 28416 pixels, and at 8 bits per pixel that is 28416 bytes for
    // each display.
    static const unsigned short kWidth = 592;
    static const unsigned short kHeight = 48;
    static const unsigned char kBpp = 8;
    // The upper limit that initialize accepts: 4 displays are taken, 5 are refused.
    static const unsigned char kMostDisplays = 4;

    TavrinOLED();
    ~TavrinOLED() override;
    // Not copyable, because the API has been given this object's address as its callback; a copied
    // API would still report to the first object.
    TavrinOLED(const TavrinOLED&) = delete;
    TavrinOLED& operator=(const TavrinOLED&) = delete;

    // Returns 0 only if every step worked. After a failure on a single display, displayCount()
    // still gives the requested count and the drawing calls still go through.
    unsigned int initialize(unsigned char count);
    unsigned int run();
    // Gives 0 until initialize has got the API started.
    unsigned char displayCount() const { return m_Count; }
    // The model behind the displays (pictures for review, tests).
    MINILCD::MiniLcdDirectApi& api() { return m_Api; }

    // The displays keep their pictures in their frame buffers: nothing is
    // pushed out on a change.
    unsigned int onUpdate(int id, const MINILCD::FrameBuff& frameBuff, const MINILCD::FrameRect& rect) override;

    // This and the other calls that take a display number return 0x80000000 for a number not below
    // displayCount().
    unsigned int startLCD(unsigned char oled, bool force) override;
    unsigned int stopLCD(unsigned char oled) override;
    unsigned int deleteObjects(unsigned char oled) override;
    unsigned int makePopup(unsigned char oled, unsigned char popup, unsigned short width,
                           unsigned short height) override;
    unsigned int movePopup(unsigned char oled, unsigned char popup, short x, short y) override;
    unsigned int showPopup(unsigned char oled, unsigned char popup, bool show) override;
    unsigned int animatePopup(unsigned char oled, unsigned char popup, short x, short y,
                              MINILCD::TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop) override;
    unsigned int makeRegion(unsigned char oled, unsigned char region, unsigned char frame, MINILCD::REGIONTYPE type,
                            unsigned char textLength, short x, short y, unsigned short width,
                            unsigned short height) override;
    unsigned int resizeRegion(unsigned char oled, unsigned char region, short x, short y, unsigned short width,
                              unsigned short height) override;
    unsigned int setRegionColor(unsigned char oled, unsigned char region, MINILCD::COLORPAT pattern,
                                MINILCD::BLINKSPEED speed, bool blinkForeground, bool blinkBackground) override;
    unsigned int setRegionFont(unsigned char oled, unsigned char region, unsigned char font,
                               MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE xAlign, MINILCD::YALIGNMODE yAlign,
                               bool style1, bool style2, bool style3, short x, short y) override;
    unsigned int setRegionBarType(unsigned char oled, unsigned char region, MINILCD::BARTYPE type,
                                  MINILCD::BARDIR direction) override;
    unsigned int drawRegionText(unsigned char oled, unsigned char region, const char* text) override;
    unsigned int drawRegionBitmap(unsigned char oled, unsigned char region, const unsigned char* data,
                                  size_t size) override;
    unsigned int drawRegionBar(unsigned char oled, unsigned char region, unsigned char start,
                               unsigned char end) override;
    unsigned int clearRegion(unsigned char oled, unsigned char region) override;
    unsigned int setContrast(unsigned char contrast) override;
    unsigned int setPowerSaveState(bool on) override;

private:
    // With m_Count at 0 this refuses every number, so it also guards against drawing before
    // initialize.
    bool valid(unsigned char oled) const { return oled < m_Count; }

    // Outlives the destructor's body, which still uses it to stop the LCDs.
    MINILCD::MiniLcdDirectApi m_Api;
    // Also serves as the mark that initialize has been done: nonzero means a second call is
    // refused.
    unsigned char m_Count;
};

}  // namespace TAVRIN

#endif
