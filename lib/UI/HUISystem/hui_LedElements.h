// LED elements: colours turned into the LED application's per-LED
// settings, for one indicator of up to three LEDs and for a row of them.
#ifndef UI_HUISYSTEM_HUI_LEDELEMENTS_H
#define UI_HUISYSTEM_HUI_LEDELEMENTS_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/HUISystem/hui_LedPrivateInterface.h"

#include <vector>

namespace HUISYSTEM {

struct LED_Info {
    unsigned short number;
    PLIO::AppLed_PrivateInterface::Led* handle;
    unsigned short brightness;
    unsigned short subbrightness;
    unsigned char fadeSlope;
    unsigned char fadeMode;
    unsigned char group;
    bool light;
    bool oneShot;
    ILEDElement::LedBlinkType blinkType;
};

class AppLedElement : public SingleFaceElement<ILEDElement> {
public:
    static const unsigned int kSlots = 6;

    explicit AppLedElement(PLIO::AppLed_PrivateInterface* app);

    unsigned int setup(unsigned short type, unsigned short led1, unsigned short led2, unsigned short led3);
    bool reset();

    unsigned int setColor(const Expression::ColorFormat& colour) override;
    Expression::ColorFormat color(unsigned int* status) const override;
    unsigned short getLedType() override;
    unsigned int setFadeInOutSetting(unsigned char slope, unsigned char mode) override;
    unsigned int setLedBlink(LedBlinkType type, bool oneShot) override;
    unsigned int setLedBrightness(unsigned short brightness, LED_ELEMENT_INDIV_COLOR channel) override;
    unsigned int setLedOnOff(bool on, LED_ELEMENT_INDIV_COLOR channel) override;
    unsigned int setLedCtrlGoup(unsigned char group) override;

    const LED_Info& slot(unsigned int index) const { return m_Slots[index < kSlots ? index : 0]; }

private:
    void send(unsigned int index);
    void sendAll();
    void singleChannel(unsigned int index, unsigned int channel, unsigned int value);

    unsigned short m_Type;
    LED_Info m_Slots[kSlots];
    unsigned int m_Cache;
    PLIO::AppLed_PrivateInterface* m_pApp;
};

class AppLedsElement : public IUnknownElement, public ILEDElement, public ILEDsElement {
public:
    static const unsigned int m_Profile_Red[4];
    static const unsigned int m_Profile_Green[4];
    static const unsigned int m_Profile_Orange[4];

    explicit AppLedsElement(PLIO::AppLed_PrivateInterface* app);

    unsigned int setup(unsigned short type, const unsigned short* firstLeds, const unsigned short* secondLeds,
                       size_t count);
    unsigned int setup(std::vector<IUnknownElement*> elements);
    bool reset();

    unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) override;
    unsigned int registerObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterObserver(IHUIElementObserver& observer) override;
    unsigned int registerSecondObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterSecondObserver(IHUIElementObserver& observer) override;

    unsigned int setColor(const Expression::ColorFormat& colour) override;
    Expression::ColorFormat color(unsigned int* status) const override;
    unsigned short getLedType() override;
    unsigned int setFadeInOutSetting(unsigned char, unsigned char) override { return 0; }
    unsigned int setLedBlink(LedBlinkType, bool) override { return 0; }
    unsigned int setLedBrightness(unsigned short, LED_ELEMENT_INDIV_COLOR) override { return 0; }
    unsigned int setLedOnOff(bool, LED_ELEMENT_INDIV_COLOR) override { return 0; }
    unsigned int setLedCtrlGoup(unsigned char group) override;

    size_t staticSize() const override;
    unsigned int setColors(const Expression::ColorFormat* colours, size_t count) override;
    unsigned int getColors(Expression::ColorFormat* colours, size_t count) const override;
    unsigned int setLedsCtrlGoup(unsigned char group) override;

private:
    typedef void (AppLedsElement::*Converter)(const Expression::ColorFormat* colours, size_t count, bool force);
    void toPanel_OnOff(const Expression::ColorFormat* colours, size_t count, bool force);
    void toPanel_RedGreen(const Expression::ColorFormat* colours, size_t count, bool force);
    void toPanel_Single(const Expression::ColorFormat* colours, size_t count, bool force);

    unsigned short m_Type;
    Converter m_Converter;
    std::vector<unsigned short> m_FirstLeds;
    std::vector<unsigned short> m_SecondLeds;
    std::vector<Expression::ColorFormat> m_Colors;
    std::vector<PLIO::AppLed_PrivateInterface::Led*> m_FirstHandles;
    std::vector<PLIO::AppLed_PrivateInterface::Led*> m_SecondHandles;
    PLIO::AppLed_PrivateInterface* m_pApp;
    ElementObservers m_Observers;
    std::vector<ILEDElement*> m_Members;
};

}  // namespace HUISYSTEM

#endif
