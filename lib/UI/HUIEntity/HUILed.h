// LED entities: one LED whose colour follows the bound parameter (or a
// colour listener's levels), and a chain of LEDs lit from the parameter's
// indicator colours or from a pattern.
#ifndef UI_HUIENTITY_HUILED_H
#define UI_HUIENTITY_HUILED_H

#include "Expression/ColorFormat.h"
#include "UI/HUISystem/hui_HUIEntity.h"

#include <vector>

namespace HUISYSTEM {

// Supplies channel levels in place of the parameter's indicator colour. `color` arrives holding
// the previous levels, so a listener that leaves it untouched keeps the present look. `forced` is
// true from a forced update and false from a parameter change.
class IHUILedColorInfoEventListener {
public:
    struct led_color_t {
        // The index is cast to LED_ELEMENT_INDIV_COLOR when drawn, so the order must follow that
        // enumeration.
        unsigned short levels[3];
    };
    virtual unsigned int getColor(led_color_t& color, const ModelFramework::IModelData& data, bool forced) = 0;
    virtual ~IHUILedColorInfoEventListener() {}
};

class HUILed : public HUIEntity {
public:
    explicit HUILed(HUIView* view);
    ~HUILed() override;

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int reset() override;
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;

    unsigned int setColor(Expression::ColorFormat color);
    Expression::ColorFormat color() const { return m_Colour; }
    unsigned int setEnabled(bool on);
    bool isEnabled() const { return m_Enabled; }
    unsigned int setEventListener(IHUILedColorInfoEventListener* listener);
    unsigned int enableFadeOut();
    unsigned int disableFadeOut();
    unsigned int setKindOfLED(unsigned char kind);
    unsigned int forceLEDOnOff(bool on);
    unsigned int forceLEDBlink(bool on, ILEDElement::LedBlinkType type, bool oneShot);

private:
    // Null while no LED is connected; elementsMoved is the one place that sets it, and users must
    // check it first.
    ILEDElement* m_pLed;
    // Keeps its value while the LED is disabled, so color() may differ from what is lit.
    Expression::ColorFormat m_Colour;
    bool m_Enabled;
    IHUILedColorInfoEventListener* m_pListener;
    IHUILedColorInfoEventListener::led_color_t m_Levels;
};

class HUIIndicator : public HUIEntity {
public:
    explicit HUIIndicator(HUIView* view);
    ~HUIIndicator() override;

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int reset() override;
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;

    unsigned int setPattern(const std::vector<Expression::ColorFormat>& colors);
    const std::vector<Expression::ColorFormat>& pattern() const { return m_Pattern; }
    unsigned int setEnabled(bool on);
    bool isEnabled() const { return m_Enabled; }
    unsigned int setKindOfLED(unsigned char kind);

private:
    void fillFrom(const ModelFramework::IModelData& data);

    ILEDsElement* m_pLeds;
    // elementsMoved sizes it from the chain's staticSize, and setPattern and fillFrom keep that
    // length. It is empty until a chain with a nonzero size has been connected.
    std::vector<Expression::ColorFormat> m_Pattern;
    bool m_Enabled;
};

}  // namespace HUISYSTEM

#endif
