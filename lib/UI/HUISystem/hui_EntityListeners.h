// What entities tell their listeners; views implement all three.
#ifndef UI_HUISYSTEM_HUI_ENTITYLISTENERS_H
#define UI_HUISYSTEM_HUI_ENTITYLISTENERS_H

namespace HUISYSTEM {

class HUISwitch;
class HUIFader;
class HUIEncoder;

class IHUISwitchEventListener {
public:
    enum SwitchReason { SWITCH_STATE_CHANGED = 0, SWITCH_PRESSED = 1, SWITCH_RELEASED = 2 };
    virtual unsigned int entityChanged(const HUISwitch& sw, SwitchReason reason) = 0;
    virtual ~IHUISwitchEventListener() {}
};

class IHUIFaderEventListener {
public:
    enum FaderReason { FADER_MOVED = 0, FADER_TOUCH_CHANGED = 1, FADER_GUARD_HELD = 2 };
    virtual unsigned int entityChanged(const HUIFader& fader, FaderReason reason) = 0;
    // Asked before a hand movement is written; `cancel` true refuses it.
    virtual unsigned int faderMoved(const HUIFader& fader, bool& cancel) = 0;
    virtual ~IHUIFaderEventListener() {}
};

class IHUIEncoderEventListener {
public:
    enum EncoderReason { ENCODER_TURNED = 0, ENCODER_PRESSED = 1, ENCODER_RELEASED = 2, ENCODER_TOUCH_CHANGED = 3 };
    virtual unsigned int entityChanged(const HUIEncoder& encoder, EncoderReason reason) = 0;
    virtual ~IHUIEncoderEventListener() {}
};

}  // namespace HUISYSTEM

#endif
