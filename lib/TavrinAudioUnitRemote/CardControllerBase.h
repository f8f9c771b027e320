// Base of the slot's card controllers: the controller and device states
// and the operations the slot controller reaches through the base.
#ifndef TAVRINAUDIOUNITREMOTE_CARDCONTROLLERBASE_H
#define TAVRINAUDIOUNITREMOTE_CARDCONTROLLERBASE_H

#include "TavrinAudioUnitRemote/TavrinSlotDefine.h"

#include <cstdint>

namespace CARDSLOT {

class CardControllerBase {
public:
    CardControllerBase() : m_controllerState(CARD_CONTROLLER_IDLE), m_deviceState(CARD_DEVICE_STATE_0) {}
    virtual ~CardControllerBase() = default;

    virtual uint32_t onCyclicEvent(unsigned int) { return 0; }
    virtual uint32_t onEventRequested(TAVRIN::EModelSlotEvent) { return 0; }
    virtual uint32_t setCardControllerState(CARD_CONTROLLER_STATE state)
    {
        m_controllerState = state;
        return 0;
    }
    virtual CARD_CONTROLLER_STATE getCardControllerState() const { return m_controllerState; }
    virtual CARD_DEVICE_STATE getCardDeviceState() const { return m_deviceState; }
    virtual uint32_t setCardDeviceState(CARD_DEVICE_STATE state)
    {
        m_deviceState = state;
        return 0;
    }

private:
    CARD_CONTROLLER_STATE m_controllerState;
    CARD_DEVICE_STATE m_deviceState;
};

}  // namespace CARDSLOT

#endif  // TAVRINAUDIOUNITREMOTE_CARDCONTROLLERBASE_H
