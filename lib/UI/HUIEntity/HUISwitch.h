// The entity of one key and its LED: presses and releases change the bound
// parameter by the button type, the parameter's value picks the LED state,
// listeners hear of presses, releases and state changes, and an optional
// timer runs while the key is held.
#ifndef UI_HUIENTITY_HUISWITCH_H
#define UI_HUIENTITY_HUISWITCH_H

#include "Expression/ColorFormat.h"
#include "UI/HUISystem/hui_EntityListeners.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/JVariant.h"

#include <utility>
#include <vector>

namespace HUISYSTEM {

class LEDStateInfo {
public:
    LEDStateInfo() : m_Colour(0u), m_ExactMatch(true), m_BlinkType(0) {}
    LEDStateInfo(const Expression::ColorFormat& colour, bool exactMatch, int blinkType)
        : m_Colour(colour), m_ExactMatch(exactMatch), m_BlinkType(blinkType)
    {
    }

    const Expression::ColorFormat& colour() const { return m_Colour; }
    bool exactMatch() const { return m_ExactMatch; }
    int blinkType() const { return m_BlinkType; }

private:
    Expression::ColorFormat m_Colour;
    bool m_ExactMatch;
    int m_BlinkType;
};

class IHUISwitchTimerObserver {
public:
    virtual unsigned int onTimerOfSwitch(HUISwitch* sw) = 0;
    virtual ~IHUISwitchTimerObserver() {}
};

class IHUISwitchModelValueChangedObserver {
public:
    virtual unsigned int modelChanged(HUISwitch* sw, unsigned int index, const ModelFramework::IModelData& data) = 0;
    virtual ~IHUISwitchModelValueChangedObserver() {}
};

class HUISwitch : public HUIEntity {
public:
    enum ButtonType : int {
        BUTTON_TOGGLE = 0,     // on at the press that lights it, off at the release of the next
        BUTTON_LISTENERS = 1,  // the listeners act
        BUTTON_ON_ONLY = 2,
        BUTTON_CYCLE = 3
    };
    typedef IHUISwitchEventListener::SwitchReason SwitchReason;
    static const unsigned int kLockSlot = 36;
    static const size_t kMaxListeners = 255;

    explicit HUISwitch(HUIView* view);
    ~HUISwitch() override;

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    unsigned int reset() override;
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;
    unsigned int updateElement(IHUIElement& element) override;

    unsigned int setButtonType(ButtonType type);
    ButtonType buttonType() const { return m_ButtonType; }
    unsigned int setKindOfLED(unsigned char kind);
    // A null listener, or one past the 255th, is refused.
    unsigned int setEventListener(IHUISwitchEventListener* listener);
    unsigned int unsetEventListener(IHUISwitchEventListener* listener);
    unsigned int addState(const JVariant& value, Expression::ColorFormat colour, bool exactMatch);
    unsigned int addState(const JVariant& value, const LEDStateInfo& info);
    unsigned int getStateNum() const { return static_cast<unsigned int>(m_States.size()); }
    unsigned int clearStates();
    unsigned int setEnabled(bool on);
    bool isEnabled() const { return m_Enabled; }
    bool isPressed() const { return m_Pressed; }
    bool isPressedPhisicaly() const { return m_PhysicallyPressed; }
    unsigned int timeStamp() const { return m_TimeStamp; }
    bool isOnState() const;
    int getCurrentState() const;
    unsigned int changeState(int index);
    unsigned int press();
    unsigned int release();
    unsigned int pressedEvent();
    unsigned int releasedEvent();
    unsigned int timerEvent(SwitchReason reason);
    unsigned int registTimerEventObserver(IHUISwitchTimerObserver* observer, unsigned int interval,
                                          unsigned int timerId, bool oneShot, SwitchReason startReason,
                                          SwitchReason stopReason);
    unsigned int unregistTimerEventObserver();
    unsigned int registerModelChangedObserver(IHUISwitchModelValueChangedObserver* observer);
    unsigned int unregisterModelChangedObserver();
    unsigned int forceLEDBlink(bool on, ILEDElement::LedBlinkType type, bool oneShot);
    unsigned int forceLEDOnOff(bool on);
    unsigned int forceLEDProperty(unsigned int period, unsigned char mode);
    unsigned int setInputLockFlagAddress(HUIString& address, unsigned int unused);
    bool isInputLocked() const { return m_InputLocked; }
    const JVariant& currentValue() const { return m_CurrentValue; }

private:
    typedef std::pair<JVariant, LEDStateInfo> State;

    void notifyListeners(SwitchReason reason);
    // Ends a press whose release reached no listener: silently.
    void endPressUnheard();
    // Shows one state's look on the LED; `oneShotWhenHeld` lets blink types
    // 6 to 10 flash once per press.
    void showState(const LEDStateInfo& look, bool oneShotWhenHeld);
    bool lockValue(const ModelFramework::IModelData& data) const;

    ISwitchElement* m_pSwitch;
    ILEDElement* m_pLED;
    std::vector<State> m_States;
    ButtonType m_ButtonType;
    bool m_Pressed;
    bool m_PhysicallyPressed;
    bool m_ChangedByPress;
    unsigned int m_TimeStamp;
    bool m_Enabled;
    JVariant m_CurrentValue;
    std::vector<IHUISwitchEventListener*> m_Listeners;
    IHUISwitchTimerObserver* m_pTimerObserver;
    unsigned int m_TimerInterval;
    unsigned int m_TimerId;
    bool m_TimerOneShot;
    SwitchReason m_TimerStartReason;
    SwitchReason m_TimerStopReason;
    bool m_InputLocked;
    IHUISwitchModelValueChangedObserver* m_pModelObserver;
};

}  // namespace HUISYSTEM

#endif
