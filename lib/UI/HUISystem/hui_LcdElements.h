// The backlight of an LCD as an element, over the LCD backlight
// application.
#ifndef UI_HUISYSTEM_HUI_LCDELEMENTS_H
#define UI_HUISYSTEM_HUI_LCDELEMENTS_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_InputElements.h"

namespace PLIO {

class AppLcd_PrivateInterface {
public:
    // false for an LCD the application does not have.
    virtual bool setLcdBackLight(unsigned long lcd, unsigned char brightness) = 0;
    virtual ~AppLcd_PrivateInterface() {}
};

}  // namespace PLIO

namespace HUISYSTEM {

class AppLcdElement : public SingleFaceElement<ILcdcElement> {
public:
    AppLcdElement(unsigned long long lcd, PLIO::AppLcd_PrivateInterface* app);

    // It keeps no observer: any is accepted.
    unsigned int registerObserver(IHUIElementObserver&) override { return 0; }
    unsigned int unregisterObserver(IHUIElementObserver&) override { return 0; }

    unsigned int setBrightness(unsigned char brightness);
    unsigned char getLcdBrigntness() const override { return m_Brightness; }
    unsigned int setLcdBrightness(unsigned char brightness) override;

private:
    PLIO::AppLcd_PrivateInterface* m_pApp;
    unsigned char m_Brightness;
    unsigned long long m_Lcd;
};

}  // namespace HUISYSTEM

#endif
