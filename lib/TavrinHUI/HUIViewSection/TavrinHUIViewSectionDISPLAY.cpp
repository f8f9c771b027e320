#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionDISPLAY.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"

#include "UI/HUISystem/hui_ParameterAccessor.h"

#include <cstdio>

namespace TAVRIN {

namespace {

const char* const kDisplayKeyFormats[TavrinHUIViewSectionDISPLAY::KEY_COUNT] = {"%s/Home", "%s/Menu", "%s/Library",
                                                                                "%s/Shift"};
const char* const kDisplayKeyStates[TavrinHUIViewSectionDISPLAY::KEY_COUNT] = {
    "/ConsoleStatus/PanelLEDState:0/Home:0", "/ConsoleStatus/PanelLEDState:0/Menu:0",
    "/ConsoleStatus/PanelLEDState:0/Library:0", "/ConsoleStatus/PanelLEDState:0/Shift:0"};
const unsigned int kDisplayKeyCategories[TavrinHUIViewSectionDISPLAY::KEY_COUNT] = {4, 6, 5, 7};
const char* const kDisplayKnobFormats[TavrinHUIViewSectionDISPLAY::KNOB_COUNT] = {
    "%s/Razuv&Azod", "%s/UDefKnobA", "%s/UDefKnobB", "%s/UDefKnobC", "%s/UDefKnobD"};
const char* const kDisplayBrightnessSelect = "/StaticSetup/Brightness:0/Select:0";
const char* const kDisplayLock = "/Volatile/ConsoleLock:0/Lock:0";

}  // namespace

const char* const TavrinHUIViewSectionDISPLAY::kScreenBrightness[2] = {
    "/StaticSetup/Brightness:0/Bank:0/ScreenBrightness:0", "/StaticSetup/Brightness:0/Bank:1/ScreenBrightness:0"};

TavrinHUIViewSectionDISPLAY::TavrinHUIViewSectionDISPLAY()
    : m_Keys{HUISYSTEM::HUISwitch(nullptr), HUISYSTEM::HUISwitch(nullptr), HUISYSTEM::HUISwitch(nullptr),
             HUISYSTEM::HUISwitch(nullptr)},
      m_Knobs{HUISYSTEM::HUIEncoder(nullptr), HUISYSTEM::HUIEncoder(nullptr), HUISYSTEM::HUIEncoder(nullptr),
              HUISYSTEM::HUIEncoder(nullptr), HUISYSTEM::HUIEncoder(nullptr)},
      m_Backlight(nullptr)
{
}

TavrinHUIViewSectionDISPLAY::~TavrinHUIViewSectionDISPLAY() {}

UIWidgets::PanelId TavrinHUIViewSectionDISPLAY::keyPanelId(Key key)
{
    return UIWidgets::PanelId(0, 0, kDisplayKeyCategories[key % KEY_COUNT], 0, 0);
}

UIWidgets::PanelId TavrinHUIViewSectionDISPLAY::knobPanelId(Knob knob)
{
    if (knob == KNOB_DIAL) {
        return UIWidgets::PanelId(2, 0, 8, 0, 0);
    }
    return UIWidgets::PanelId(0, 0, 12, 0, static_cast<unsigned int>(knob) - KNOB_A);
}

unsigned int TavrinHUIViewSectionDISPLAY::initialize()
{
    const char* board = tavrinHUICommonBoardName();
    char name[30];
    const HUISYSTEM::HUIString lock(kDisplayLock);
    for (unsigned int k = 0; k < KEY_COUNT; ++k) {
        HUISYSTEM::HUISwitch& key = m_Keys[k];
        (void)std::snprintf(name, sizeof(name), kDisplayKeyFormats[k], board);
        (void)key.initialize(name, 0);
        (void)key.setParent(this);
        (void)key.setEventListener(this);
        (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
        // 0 dark, 1 lit, 2 to 11 lit and blinking with kinds 1 to 10.
        (void)key.addState(JVariant(0u), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0u), true, 0));
        for (unsigned int value = 1; value <= 11; ++value) {
            (void)key.addState(JVariant(value), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0xFFFFFFFFu), true,
                                                                        static_cast<int>(value > 1 ? value - 1 : 0)));
        }
        (void)key.setParameterName(kDisplayKeyStates[k], 0, true);
        (void)key.setEnabled(true);
        (void)key.setKindOfLED(1);
        HUISYSTEM::HUIString lockAddress(kDisplayLock);
        (void)key.setInputLockFlagAddress(lockAddress, 1);
    }
    for (unsigned int k = 0; k < KNOB_COUNT; ++k) {
        HUISYSTEM::HUIEncoder& knob = m_Knobs[k];
        (void)std::snprintf(name, sizeof(name), kDisplayKnobFormats[k], board);
        (void)knob.initialize(name, 0);
        (void)knob.setParent(this);
        (void)knob.setEventListener(this);
        (void)knob.setInputLockFlagAddress(lock);
    }
    (void)std::snprintf(name, sizeof(name), "%s/MainLCD", board);
    (void)m_Backlight.initialize(name, 0);
    (void)m_Backlight.setParent(this);
    (void)m_Backlight.setParameterName(kScreenBrightness[0], 0, true);
    (void)m_Backlight.setEnabled(true);
    (void)setParameterName(kDisplayBrightnessSelect, 0, true);
    return 0;
}

unsigned int TavrinHUIViewSectionDISPLAY::entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason)
{
    for (unsigned int k = 0; k < KEY_COUNT; ++k) {
        if (&m_Keys[k] != &sw) {
            continue;
        }
        if (reason == SWITCH_PRESSED) {
            (void)m_Sender.sendButtonEvent(keyPanelId(static_cast<Key>(k)), 0, false);
        } else if (reason == SWITCH_RELEASED) {
            (void)m_Sender.sendButtonEvent(keyPanelId(static_cast<Key>(k)), 3, false);
        }
        break;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionDISPLAY::entityChanged(const HUISYSTEM::HUIEncoder& encoder, EncoderReason reason)
{
    const int ticks = encoder.lastTicks();
    const unsigned int speed = encoder.lastSpeed();
    for (unsigned int k = 0; k < KNOB_COUNT; ++k) {
        if (&m_Knobs[k] != &encoder) {
            continue;
        }
        const UIWidgets::PanelId id = knobPanelId(static_cast<Knob>(k));
        switch (reason) {
        case ENCODER_TURNED:
            (void)m_Sender.sendEncoderEvent(id, ticks, speed, encoder.isPressed(), false);
            break;
        case ENCODER_PRESSED:
            (void)m_Sender.sendButtonEvent(id, 0, false);
            break;
        case ENCODER_RELEASED:
            (void)m_Sender.sendButtonEvent(id, 3, false);
            break;
        default:
            break;
        }
        break;
    }
    return 0;
}

unsigned int TavrinHUIViewSectionDISPLAY::setPowerSave(bool on)
{
    (void)m_Backlight.setPowerSave(on);
    return 0;
}

void TavrinHUIViewSectionDISPLAY::bindBacklight(unsigned int select)
{
    (void)m_Backlight.setParameterName(kScreenBrightness[select != 0 ? 1 : 0], 0, true);
}

unsigned int TavrinHUIViewSectionDISPLAY::modelValueChanged(unsigned int, const ModelFramework::IModelData& data)
{
    bindBacklight(HUISYSTEM::ParameterAccessor::value(&data, nullptr).toUInt32());
    return 0;
}

unsigned int TavrinHUIViewSectionDISPLAY::update(bool, bool)
{
    if (modelData(0) != nullptr) {
        bindBacklight(HUISYSTEM::ParameterAccessor::value(modelData(0), nullptr).toUInt32());
    }
    return 0;
}

}  // namespace TAVRIN
