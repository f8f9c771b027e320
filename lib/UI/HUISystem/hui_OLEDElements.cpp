#include "UI/HUISystem/hui_OLEDElements.h"

namespace HUISYSTEM {

AppOLEDCtrlElement::AppOLEDCtrlElement(unsigned char oled, PLIO::AppOLEDCtrl_PrivateInterface* app)
    : SingleFaceElement<IOLEDCtrlElement>("IOLEDCtrlElement", ElementObservers::EXCLUSIVE, false),
      m_Oled(oled),
      m_pApp(app),
      m_pLibrary(nullptr)
{
}

unsigned int AppOLEDCtrlElement::setOLEDLibrary(IOLEDCtrl* library)
{
    if (library != nullptr) {
        m_pLibrary = library;
    }
    return 0;
}

unsigned int AppOLEDCtrlElement::setContrast(unsigned char libraryContrast, unsigned char moduleContrast)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    // Each OLED's module gets its own contrast, not only the first one's.
    if (m_pLibrary != nullptr) {
        (void)m_pApp->setOLEDContrast(m_Oled, moduleContrast);
        (void)m_pLibrary->setContrast(libraryContrast);
    }
    return 0;
}

unsigned int AppOLEDCtrlElement::setModuleSleep(unsigned char module, unsigned char sleep)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    (void)m_pApp->setOLEDModuleSleep(module, sleep);
    return 0;
}

unsigned int AppOLEDCtrlElement::setModeControler(unsigned char first, unsigned char second)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    (void)m_pApp->setOLEDCtrlMode(m_Oled, second, first);
    return 0;
}

#define ZQ_OLED_FORWARD(call)        \
    do {                             \
        if (m_pLibrary != nullptr) { \
            (void)m_pLibrary->call;  \
        }                            \
        return 0;                    \
    } while (false)

unsigned int AppOLEDCtrlElement::startLCD(bool on) { ZQ_OLED_FORWARD(startLCD(m_Oled, on)); }
unsigned int AppOLEDCtrlElement::stopLCD() { ZQ_OLED_FORWARD(stopLCD(m_Oled)); }
unsigned int AppOLEDCtrlElement::deleteObjects() { ZQ_OLED_FORWARD(deleteObjects(m_Oled)); }
unsigned int AppOLEDCtrlElement::makePopup(unsigned char popup, unsigned short width, unsigned short height)
{
    ZQ_OLED_FORWARD(makePopup(m_Oled, popup, width, height));
}
unsigned int AppOLEDCtrlElement::movePopup(unsigned char popup, short x, short y)
{
    ZQ_OLED_FORWARD(movePopup(m_Oled, popup, x, y));
}
unsigned int AppOLEDCtrlElement::showPopup(unsigned char popup, bool show)
{
    ZQ_OLED_FORWARD(showPopup(m_Oled, popup, show));
}
unsigned int AppOLEDCtrlElement::animatePopup(unsigned char popup, short x, short y,
                                              MINILCD::TimeLine::TIMELINE_TYPE type, unsigned char step, bool flag)
{
    ZQ_OLED_FORWARD(animatePopup(m_Oled, popup, x, y, type, step, flag));
}
unsigned int AppOLEDCtrlElement::makeRegion(unsigned char region, unsigned char frame, MINILCD::REGIONTYPE type,
                                            unsigned char textLength, short x, short y, unsigned short width,
                                            unsigned short height)
{
    ZQ_OLED_FORWARD(makeRegion(m_Oled, region, frame, type, textLength, x, y, width, height));
}
unsigned int AppOLEDCtrlElement::resizeRegion(unsigned char region, short x, short y, unsigned short width,
                                              unsigned short height)
{
    ZQ_OLED_FORWARD(resizeRegion(m_Oled, region, x, y, width, height));
}
unsigned int AppOLEDCtrlElement::setRegionColor(unsigned char region, MINILCD::COLORPAT pattern,
                                                MINILCD::BLINKSPEED speed, bool a, bool b)
{
    ZQ_OLED_FORWARD(setRegionColor(m_Oled, region, pattern, speed, a, b));
}
unsigned int AppOLEDCtrlElement::setRegionFont(unsigned char region, unsigned char font, MINILCD::ENCTYPE encoding,
                                               MINILCD::XALIGNMODE x, MINILCD::YALIGNMODE y, bool a, bool b, bool c,
                                               short dx, short dy)
{
    ZQ_OLED_FORWARD(setRegionFont(m_Oled, region, font, encoding, x, y, a, b, c, dx, dy));
}
unsigned int AppOLEDCtrlElement::setRegionBarType(unsigned char region, MINILCD::BARTYPE type,
                                                  MINILCD::BARDIR direction)
{
    ZQ_OLED_FORWARD(setRegionBarType(m_Oled, region, type, direction));
}
unsigned int AppOLEDCtrlElement::drawRegionText(unsigned char region, const char* text)
{
    ZQ_OLED_FORWARD(drawRegionText(m_Oled, region, text));
}
unsigned int AppOLEDCtrlElement::drawRegionBitmap(unsigned char region, const unsigned char* data, size_t length)
{
    ZQ_OLED_FORWARD(drawRegionBitmap(m_Oled, region, data, length));
}
unsigned int AppOLEDCtrlElement::drawRegionBar(unsigned char region, unsigned char a, unsigned char b)
{
    ZQ_OLED_FORWARD(drawRegionBar(m_Oled, region, a, b));
}
unsigned int AppOLEDCtrlElement::clearRegion(unsigned char region)
{
    ZQ_OLED_FORWARD(clearRegion(m_Oled, region));
}

#undef ZQ_OLED_FORWARD

}  // namespace HUISYSTEM
