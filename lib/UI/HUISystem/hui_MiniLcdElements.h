// Mini-LCD elements: an area of a mini LCD holding a fixed number of items
// (each one region of the mini-LCD application), and an LED set that the
// mini-LCD block drives.
#ifndef UI_HUISYSTEM_HUI_MINILCDELEMENTS_H
#define UI_HUISYSTEM_HUI_MINILCDELEMENTS_H

#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_InputElements.h"

#include <vector>

namespace PLIO {

class AppMiniLcd_PrivateInterface {
public:
    typedef unsigned char u8;
    virtual bool frame_SetVisible(u8 lcd, u8 frame, bool visible) = 0;
    virtual bool region_Create(u8 lcd, u8 region, u8 frame, u8 type) = 0;
    virtual bool region_Destroy(u8 lcd, u8 region) = 0;
    virtual bool region_SetGeometory(u8 lcd, u8 region, short x, short y, unsigned short width,
                                     unsigned short height) = 0;
    virtual bool region_GetGeometory(u8 lcd, u8 region, short* x, short* y, unsigned short* width,
                                     unsigned short* height) = 0;
    virtual bool region_SetColorProfile(u8 lcd, u8 region, u8 colour) = 0;
    virtual bool region_SetBarProfile(u8 lcd, u8 region, u8 barType) = 0;
    virtual bool region_SetFont(u8 lcd, u8 region, u8 font, u8 style) = 0;
    virtual bool region_SetText(u8 lcd, u8 region, const char* text, const u8* alignment) = 0;
    virtual bool region_SetBar(u8 lcd, u8 region, u8 first, u8 second) = 0;
    virtual bool region_SetBitmap(u8 lcd, u8 region, const u8* data, unsigned long length) = 0;
    virtual bool led_SetBrightness(u8 set, u8 red, u8 green, u8 blue, u8 fourth) = 0;
    virtual ~AppMiniLcd_PrivateInterface() {}
};

}  // namespace PLIO

namespace HUISYSTEM {

class AppMiniLcdElement : public SingleFaceElement<ILcdElement> {
public:
    static const unsigned int kNoApplication = 0x80000010u;

    AppMiniLcdElement(unsigned char lcd, unsigned char frame, unsigned char firstRegion, unsigned char endRegion,
                      PLIO::AppMiniLcd_PrivateInterface* app);

    unsigned int unregisterObserver(IHUIElementObserver& observer) override;

    unsigned int createItem(unsigned char item, Type type, short x, short y, unsigned short width,
                            unsigned short height) override;
    unsigned int clearItem(unsigned char item) override;
    unsigned int setGeometory(unsigned char item, short x, short y, unsigned short width,
                              unsigned short height) override;
    unsigned int setInverse(unsigned char item, bool inverse) override;
    unsigned int drawText(unsigned char item, const char* text, unsigned char font, unsigned char style,
                          unsigned char align) override;
    unsigned int drawBar(unsigned char item, unsigned char first, unsigned char second) override;
    unsigned int drawBitmap(unsigned char item, const unsigned char* data, size_t length) override;

    size_t itemCount() const { return m_Types.size(); }

private:
    // 0 when the item may be used as `wanted` (NONE: any used item).
    unsigned int check(unsigned char item) const;
    unsigned char region(unsigned char item) const { return static_cast<unsigned char>(m_FirstRegion + item); }

    PLIO::AppMiniLcd_PrivateInterface* m_pApp;
    unsigned char m_Lcd;
    unsigned char m_Frame;
    unsigned char m_FirstRegion;
    unsigned char m_EndRegion;
    std::vector<Type> m_Types;
};

class AppMiniLcdLedElement : public SingleFaceElement<ILEDElement> {
public:
    AppMiniLcdLedElement(bool monochrome, unsigned char led, PLIO::AppMiniLcd_PrivateInterface* app);

    bool reset();
    unsigned int setColor(const Expression::ColorFormat& colour) override;
    Expression::ColorFormat color(unsigned int* status) const override;
    unsigned short getLedType() override { return 0; }
    unsigned int setFadeInOutSetting(unsigned char, unsigned char) override { return 0; }
    unsigned int setLedBlink(LedBlinkType, bool) override { return 0; }
    unsigned int setLedBrightness(unsigned short, LED_ELEMENT_INDIV_COLOR) override { return 0; }
    unsigned int setLedOnOff(bool, LED_ELEMENT_INDIV_COLOR) override { return 0; }
    unsigned int setLedCtrlGoup(unsigned char) override { return 0; }

private:
    PLIO::AppMiniLcd_PrivateInterface* m_pApp;
    bool m_Monochrome;
    unsigned char m_Led;
    Expression::ColorFormat m_Colour;
};

}  // namespace HUISYSTEM

#endif
