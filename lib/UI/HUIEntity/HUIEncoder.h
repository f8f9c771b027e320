// The entity of one rotary encoder with its push switch and touch sensor:
// a turn steps the bound parameter, finer while pushed.
#ifndef UI_HUIENTITY_HUIENCODER_H
#define UI_HUIENTITY_HUIENCODER_H

#include "UI/HUISystem/hui_EntityListeners.h"
#include "UI/HUISystem/hui_HUIEntity.h"

namespace HUISYSTEM {

class HUIEncoder : public HUIEntity {
public:
    // Slot 0 holds the parameter that is stepped; the lock flag has this slot to itself, and
    // modelValueChanged tells it by the index.
    static const unsigned int kLockSlot = 2;

    explicit HUIEncoder(HUIView* view);
    ~HUIEncoder() override;

    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int reset() override;
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;
    unsigned int updateElement(IHUIElement& element) override;

    unsigned int setEventListener(IHUIEncoderEventListener* listener);
    unsigned int round() const { return m_Round; }
    // Like its neighbours, this returns what the last report left behind and does not ask the
    // element. After a report without clicks it is 0, while lastSpeed still has the value of the
    // turn before.
    int lastTicks() const { return m_LastTicks; }
    unsigned int lastSpeed() const { return m_LastSpeed; }
    bool isPressed() const { return m_Pressed; }
    unsigned int timeStamp() const { return m_TimeStamp; }
    bool isTouched() const { return m_Touched; }
    bool isInputLocked() const { return m_InputLocked; }
    unsigned int setDefault();
    unsigned int setInputLockFlagAddress(const HUIString& address);

private:
    // These three use their element without a null test; updateElement calls each one only after
    // matching its pointer.
    unsigned int turned();
    unsigned int pushed();
    unsigned int touched();
    void notify(IHUIEncoderEventListener::EncoderReason reason);

    // Null until elementsMoved finds the elements, and null again when it is given an empty list.
    ISwitchElement* m_pSwitch;
    IEncoderElement* m_pEncoder;
    ITouchElement* m_pTouch;
    unsigned int m_Round;
    int m_LastTicks;
    unsigned int m_LastSpeed;
    bool m_Pressed;
    unsigned int m_TimeStamp;
    bool m_Touched;
    // May be null; notify tests it before each call.
    IHUIEncoderEventListener* m_pListener;
    bool m_InputLocked;
};

}  // namespace HUISYSTEM

#endif
