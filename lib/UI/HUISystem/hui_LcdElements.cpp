/*
 * Passes a backlight level on to the LCD application, remembering the last one so that a repeated
 * level causes no second call.
 */
#include "UI/HUISystem/hui_LcdElements.h"

namespace HUISYSTEM {

AppLcdElement::AppLcdElement(unsigned long long lcd, PLIO::AppLcd_PrivateInterface* app)
    : SingleFaceElement<ILcdcElement>("ILcdcElement", ElementObservers::EXCLUSIVE, false),
      m_pApp(app),
      m_Brightness(0),
      m_Lcd(lcd)
{
}

unsigned int AppLcdElement::setBrightness(unsigned char brightness)
{
    return setLcdBrightness(brightness);
}

unsigned int AppLcdElement::setLcdBrightness(unsigned char brightness)
{
    // Tested before the level is stored, so without an application m_Brightness keeps its value.
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    if (brightness == m_Brightness) {
        return 0;
    }
    m_Brightness = brightness;
    return m_pApp->setLcdBackLight(static_cast<unsigned long>(m_Lcd), brightness) ? 0 : 0x80000000u;
}

}  // namespace HUISYSTEM
