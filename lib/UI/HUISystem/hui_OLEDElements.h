// OLED displays as elements: module settings go to the OLED control
// application, drawing to the OLED drawing library that the panel attaches.
#ifndef UI_HUISYSTEM_HUI_OLEDELEMENTS_H
#define UI_HUISYSTEM_HUI_OLEDELEMENTS_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_InputElements.h"

namespace PLIO {

class AppOLEDCtrl_PrivateInterface {
public:
    virtual bool setOLEDContrast(unsigned long oled, unsigned char contrast) = 0;
    virtual bool setOLEDModuleSleep(unsigned long oled, unsigned char sleep) = 0;
    virtual bool setOLEDCtrlMode(unsigned long oled, unsigned char mode, unsigned char parameter) = 0;
    virtual unsigned char getOLEDContrast() const = 0;
    virtual unsigned char getOLEDSleep() const = 0;
    virtual ~AppOLEDCtrl_PrivateInterface() {}
};

}  // namespace PLIO

namespace HUISYSTEM {

class IOLEDCtrl {
public:
    virtual unsigned int startLCD(unsigned char oled, bool on) = 0;
    virtual unsigned int stopLCD(unsigned char oled) = 0;
    virtual unsigned int deleteObjects(unsigned char oled) = 0;
    virtual unsigned int makePopup(unsigned char oled, unsigned char popup, unsigned short width,
                                   unsigned short height) = 0;
    virtual unsigned int movePopup(unsigned char oled, unsigned char popup, short x, short y) = 0;
    virtual unsigned int showPopup(unsigned char oled, unsigned char popup, bool show) = 0;
    virtual unsigned int animatePopup(unsigned char oled, unsigned char popup, short x, short y,
                                      MINILCD::TimeLine::TIMELINE_TYPE type, unsigned char step, bool flag) = 0;
    virtual unsigned int makeRegion(unsigned char oled, unsigned char region, unsigned char frame,
                                    MINILCD::REGIONTYPE type, unsigned char textLength, short x, short y,
                                    unsigned short width, unsigned short height) = 0;
    virtual unsigned int resizeRegion(unsigned char oled, unsigned char region, short x, short y,
                                      unsigned short width, unsigned short height) = 0;
    virtual unsigned int setRegionColor(unsigned char oled, unsigned char region, MINILCD::COLORPAT pattern,
                                        MINILCD::BLINKSPEED speed, bool a, bool b) = 0;
    virtual unsigned int setRegionFont(unsigned char oled, unsigned char region, unsigned char font,
                                       MINILCD::ENCTYPE encoding, MINILCD::XALIGNMODE x, MINILCD::YALIGNMODE y,
                                       bool a, bool b, bool c, short dx, short dy) = 0;
    virtual unsigned int setRegionBarType(unsigned char oled, unsigned char region, MINILCD::BARTYPE type,
                                          MINILCD::BARDIR direction) = 0;
    virtual unsigned int drawRegionText(unsigned char oled, unsigned char region, const char* text) = 0;
    virtual unsigned int drawRegionBitmap(unsigned char oled, unsigned char region, const unsigned char* data,
                                          size_t length) = 0;
    virtual unsigned int drawRegionBar(unsigned char oled, unsigned char region, unsigned char a,
                                       unsigned char b) = 0;
    virtual unsigned int clearRegion(unsigned char oled, unsigned char region) = 0;
    virtual unsigned int setContrast(unsigned char contrast) = 0;
    virtual unsigned int setPowerSaveState(bool on) = 0;
    virtual ~IOLEDCtrl() {}
};

class AppOLEDCtrlElement : public SingleFaceElement<IOLEDCtrlElement> {
public:
    AppOLEDCtrlElement(unsigned char oled, PLIO::AppOLEDCtrl_PrivateInterface* app);

    unsigned int setOLEDLibrary(IOLEDCtrl* library);
    IOLEDCtrl* library() const { return m_pLibrary; }

    unsigned int setContrast(unsigned char libraryContrast, unsigned char moduleContrast) override;
    unsigned int setModuleSleep(unsigned char module, unsigned char sleep) override;
    unsigned int setModeControler(unsigned char first, unsigned char second) override;
    unsigned int startLCD(bool on) override;
    unsigned int stopLCD() override;
    unsigned int deleteObjects() override;
    unsigned int makePopup(unsigned char popup, unsigned short width, unsigned short height) override;
    unsigned int movePopup(unsigned char popup, short x, short y) override;
    unsigned int showPopup(unsigned char popup, bool show) override;
    unsigned int animatePopup(unsigned char popup, short x, short y, MINILCD::TimeLine::TIMELINE_TYPE type,
                              unsigned char step, bool flag) override;
    unsigned int makeRegion(unsigned char region, unsigned char frame, MINILCD::REGIONTYPE type,
                            unsigned char textLength, short x, short y, unsigned short width,
                            unsigned short height) override;
    unsigned int resizeRegion(unsigned char region, short x, short y, unsigned short width,
                              unsigned short height) override;
    unsigned int setRegionColor(unsigned char region, MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED speed, bool a,
                                bool b) override;
    unsigned int setRegionFont(unsigned char region, unsigned char font, MINILCD::ENCTYPE encoding,
                               MINILCD::XALIGNMODE x, MINILCD::YALIGNMODE y, bool a, bool b, bool c, short dx,
                               short dy) override;
    unsigned int setRegionBarType(unsigned char region, MINILCD::BARTYPE type, MINILCD::BARDIR direction) override;
    unsigned int drawRegionText(unsigned char region, const char* text) override;
    unsigned int drawRegionBitmap(unsigned char region, const unsigned char* data, size_t length) override;
    unsigned int drawRegionBar(unsigned char region, unsigned char a, unsigned char b) override;
    unsigned int clearRegion(unsigned char region) override;

private:
    unsigned char m_Oled;
    PLIO::AppOLEDCtrl_PrivateInterface* m_pApp;
    IOLEDCtrl* m_pLibrary;
};

}  // namespace HUISYSTEM

#endif
