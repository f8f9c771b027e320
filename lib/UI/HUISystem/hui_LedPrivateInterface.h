// What the LED element adapters ask of the LED application behind them.
// The callers hold the application's lock (getMutex) around every call.
#ifndef UI_HUISYSTEM_HUI_LEDPRIVATEINTERFACE_H
#define UI_HUISYSTEM_HUI_LEDPRIVATEINTERFACE_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_PNLMutex.h"

namespace PLIO {

class AppLed_PrivateInterface {
public:
    typedef HUISYSTEM::ILEDElement::LedBlinkType LedBlinkType;

    struct Led {
        unsigned char lightDirty : 1;
        unsigned char groupDirty : 1;
        unsigned char brightnessDirty : 1;
        unsigned char subDirty : 1;
        unsigned char fadeDirty : 1;
        unsigned char light : 1;
        unsigned short number;
        unsigned char group;
        unsigned short brightness;
        unsigned short subbrightness;
        unsigned char fadeSlope;
        unsigned char fadeMode;
        LedBlinkType blinkType;
        bool endsWithCycle;
        bool blinkActive;

        explicit Led(unsigned short n)
            : lightDirty(0), groupDirty(0), brightnessDirty(0), subDirty(0), fadeDirty(0), light(0), number(n),
              group(0), brightness(4095), subbrightness(0), fadeSlope(0), fadeMode(0),
              blinkType(HUISYSTEM::ILEDElement::BLINK_NONE), endsWithCycle(false), blinkActive(false)
        {
        }
    };

    virtual Led* ledIdToObject(unsigned short number) = 0;
    virtual bool setLight(Led* led, bool on) = 0;
    virtual bool light(const Led* led) const = 0;
    virtual bool setRate(Led* led, unsigned char group) = 0;
    virtual unsigned char rate(const Led* led) const = 0;
    virtual bool setBrightness(Led* led, unsigned short value) = 0;
    virtual unsigned short brightness(const Led* led) const = 0;
    virtual bool setSubbrightness(Led* led, unsigned short value) = 0;
    virtual unsigned short subbrightness(const Led* led) const = 0;
    virtual bool setGroupValue(unsigned long index, unsigned short value) = 0;
    virtual unsigned char groupValue(unsigned long index) const = 0;
    virtual bool setFadeInOut(Led* led, unsigned char mode, unsigned char slope) = 0;
    virtual bool setLEDBlinkSequence(Led* led, LedBlinkType type, bool oneShot) = 0;
    virtual bool setLEDFunction(unsigned char a, unsigned char b) = 0;
    virtual HUISYSTEM::PNLMutex* getMutex() const = 0;
    virtual ~AppLed_PrivateInterface() {}
};

}  // namespace PLIO

#endif
