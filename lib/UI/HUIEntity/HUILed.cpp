/*
 * Draws parameter values on a single LED or on a chain of LEDs, in two steps: fetch, then show. A
 * change of the parameter, or a forced update, refreshes the stored colour, levels or pattern; an
 * unforced update only sends what is stored to the element. elementsMoved connects the element and
 * forces the first drawing, so calls made before it change stored state at most. The force methods
 * go straight to the element and leave the stored state alone, so the next update replaces what
 * they set.
 */
#include "UI/HUIEntity/HUILed.h"

#include "ModelFramework/IModelData.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "UI/HUISystem/hui_Result.h"

namespace HUISYSTEM {

HUILed::HUILed(HUIView* view)
    : HUIEntity(view), m_pLed(nullptr), m_Colour(0u), m_Enabled(false), m_pListener(nullptr), m_Levels{{0, 0, 0}}
{
}

HUILed::~HUILed() {}

unsigned int HUILed::setColor(Expression::ColorFormat color)
{
    // The update is unforced on purpose: a forced one would read the parameter again and could
    // overwrite the colour just set.
    if (static_cast<unsigned int>(color) != static_cast<unsigned int>(m_Colour)) {
        m_Colour = color;
        (void)update(false, false);
    }
    return RES_NONE;
}

unsigned int HUILed::setEnabled(bool on)
{
    // Only stored here; the LED shows the change at the next update.
    m_Enabled = on;
    return RES_NONE;
}

unsigned int HUILed::setEventListener(IHUILedColorInfoEventListener* listener)
{
    // Null is allowed and makes the next drawing use m_Colour again.
    m_pListener = listener;
    return RES_NONE;
}

unsigned int HUILed::enableFadeOut()
{
    // Unlike setKindOfLED and the two force methods, which quietly do nothing without an LED, the
    // fade methods report its absence.
    if (m_pLed == nullptr) {
        return ERR_NOT_FOUND;
    }
    (void)m_pLed->setFadeInOutSetting(100, 1);
    return RES_NONE;
}

unsigned int HUILed::disableFadeOut()
{
    if (m_pLed == nullptr) {
        return ERR_NOT_FOUND;
    }
    (void)m_pLed->setFadeInOutSetting(100, 0);
    return RES_NONE;
}

unsigned int HUILed::setKindOfLED(unsigned char kind)
{
    if (m_pLed != nullptr) {
        (void)m_pLed->setLedCtrlGoup(kind);
    }
    return RES_NONE;
}

unsigned int HUILed::forceLEDOnOff(bool on)
{
    if (m_pLed != nullptr) {
        (void)m_pLed->setColor(Expression::ColorFormat(on ? 0xFFFFFFFFu : 0u));
    }
    return RES_NONE;
}

unsigned int HUILed::forceLEDBlink(bool on, ILEDElement::LedBlinkType type, bool oneShot)
{
    // Switching off sends BLINK_NONE and no one-shot, whatever `type` and `oneShot` say.
    if (m_pLed != nullptr) {
        (void)m_pLed->setLedBlink(on ? type : ILEDElement::BLINK_NONE, on ? oneShot : false);
    }
    return RES_NONE;
}

unsigned int HUILed::update(bool forced, bool)
{
    if (forced) {
        if (ModelFramework::IModelData* data = modelData(0)) {
            if (m_pListener != nullptr) {
                (void)m_pListener->getColor(m_Levels, *data, true);
            } else {
                m_Colour = ParameterAccessor::indicator(data, expression(0), nullptr);
            }
        } else {
            // Without a bound parameter the levels drop to zero, so an LED driven by a listener
            // goes dark; m_Colour keeps its last value.
            m_Levels = IHUILedColorInfoEventListener::led_color_t{{0, 0, 0}};
        }
    }
    if (m_pLed == nullptr) {
        return RES_NONE;
    }
    // With a listener the three levels decide alone: each channel is switched on and its
    // brightness does the rest, and m_Enabled is not consulted.
    if (m_pListener != nullptr) {
        for (unsigned int c = 0; c < 3; ++c) {
            const auto channel = static_cast<ILEDElement::LED_ELEMENT_INDIV_COLOR>(c);
            (void)m_pLed->setLedBrightness(m_Levels.levels[c], channel);
            (void)m_pLed->setLedOnOff(true, channel);
        }
    } else {
        (void)m_pLed->setColor(m_Enabled ? m_Colour : Expression::ColorFormat(0u));
    }
    return RES_NONE;
}

unsigned int HUILed::modelValueChanged(unsigned int index, const ModelFramework::IModelData& data)
{
    // Slot 0 carries the colour; changes in other slots do not touch the LED.
    if (index != 0) {
        return RES_NONE;
    }
    if (m_pListener != nullptr) {
        (void)m_pListener->getColor(m_Levels, data, false);
    } else {
        m_Colour = ParameterAccessor::indicator(&data, expression(0), nullptr);
    }
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUILed::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    // Cleared before the empty check, so that after the element has left, later calls find null
    // instead of the old element.
    m_pLed = nullptr;
    if (elements.empty()) {
        return RES_NONE;
    }
    m_pLed = getElementAs<ILEDElement>("ILEDElement", 0);
    if (m_pLed != nullptr) {
        (void)update(true, false);
    }
    return RES_NONE;
}

unsigned int HUILed::reset()
{
    m_Colour = Expression::ColorFormat(0u);
    // Unless a listener supplies levels, the LED is drawn dark after a reset until
    // setEnabled(true) and another update.
    m_Enabled = false;
    (void)update(true, false);
    return RES_NONE;
}

HUIIndicator::HUIIndicator(HUIView* view) : HUIEntity(view), m_pLeds(nullptr), m_Enabled(false) {}

HUIIndicator::~HUIIndicator() {}

unsigned int HUIIndicator::setPattern(const std::vector<Expression::ColorFormat>& colors)
{
    bool same = colors.size() == m_Pattern.size();
    for (size_t i = 0; same && i < colors.size(); ++i) {
        same = static_cast<unsigned int>(colors[i]) == static_cast<unsigned int>(m_Pattern[i]);
    }
    // An unchanged pattern costs no traffic to the chain. Lists of different length count as
    // different, even when the common part is equal.
    if (same) {
        return RES_NONE;
    }
    // The chain's length stays fixed. With four LEDs, two colours light LEDs 0 and 1 and blacken 2
    // and 3; of six colours the last two are dropped. Before a chain is connected the pattern is
    // empty and nothing is stored.
    for (size_t i = 0; i < m_Pattern.size(); ++i) {
        m_Pattern[i] = i < colors.size() ? colors[i] : Expression::ColorFormat(0u);
    }
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUIIndicator::setEnabled(bool on)
{
    if (on != m_Enabled) {
        // The forced update reads the parameter again, so a bound parameter takes over from a
        // pattern set by setPattern.
        m_Enabled = on;
        (void)update(true, false);
    }
    return RES_NONE;
}

unsigned int HUIIndicator::setKindOfLED(unsigned char kind)
{
    if (m_pLeds != nullptr) {
        (void)m_pLeds->setLedsCtrlGoup(kind);
    }
    return RES_NONE;
}

void HUIIndicator::fillFrom(const ModelFramework::IModelData& data)
{
    if (m_Pattern.empty()) {
        return;
    }
    (void)ParameterAccessor::indicators(&data, expression(0), m_Pattern.data(),
                                        static_cast<unsigned int>(m_Pattern.size()), nullptr);
}

unsigned int HUIIndicator::update(bool forced, bool)
{
    if (forced) {
        if (ModelFramework::IModelData* data = modelData(0)) {
            fillFrom(*data);
        }
    }
    if (m_pLeds == nullptr || m_Pattern.empty()) {
        return RES_NONE;
    }
    if (m_Enabled) {
        (void)m_pLeds->setColors(m_Pattern.data(), m_Pattern.size());
    } else {
        // Black is sent from a separate list so that m_Pattern survives being disabled and
        // pattern() still returns it.
        const std::vector<Expression::ColorFormat> dark(m_Pattern.size(), Expression::ColorFormat(0u));
        (void)m_pLeds->setColors(dark.data(), dark.size());
    }
    return RES_NONE;
}

unsigned int HUIIndicator::modelValueChanged(unsigned int index, const ModelFramework::IModelData& data)
{
    if (index != 0) {
        return RES_NONE;
    }
    fillFrom(data);
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUIIndicator::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    m_pLeds = nullptr;
    if (elements.empty()) {
        return RES_NONE;
    }
    m_pLeds = getElementAs<ILEDsElement>("ILEDsElement", 0);
    if (m_pLeds == nullptr) {
        return RES_NONE;
    }
    const size_t n = m_pLeds->staticSize();
    if (n != 0) {
        // resize keeps the colours already held and adds black ones for extra LEDs. The forced
        // update must follow it, because fillFrom writes exactly as many colours as the pattern
        // has.
        m_Pattern.resize(n, Expression::ColorFormat(0u));
        (void)update(true, false);
    }
    return RES_NONE;
}

unsigned int HUIIndicator::reset()
{
    // The chain comes out of a reset enabled, the opposite of HUILed and of its own constructor.
    m_Enabled = true;
    for (Expression::ColorFormat& colour : m_Pattern) {
        colour = Expression::ColorFormat(0u);
    }
    (void)update(true, false);
    return RES_NONE;
}

}  // namespace HUISYSTEM
