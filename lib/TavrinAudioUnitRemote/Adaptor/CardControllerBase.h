// The base of the slot card controllers: controller and device state, and
// the cyclic and event entries the slot controller calls.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_CARDCONTROLLERBASE_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_CARDCONTROLLERBASE_H

#include "TavrinAudioUnitRemote/Core/DANTE/SlotControlTypes.h"

#include <cstdint>

namespace CARDSLOT {

class CardControllerBase {
public:
    CardControllerBase() = default;
    virtual ~CardControllerBase();

    virtual uint32_t onCyclicEvent(uint32_t elapsedMs);
    virtual uint32_t onEventRequested(TAVRIN::EModelSlotEvent event);
    virtual uint32_t setCardControllerState(CARD_CONTROLLER_STATE state);
    virtual CARD_CONTROLLER_STATE getCardControllerState() const;
    virtual CARD_DEVICE_STATE getCardDeviceState() const;
    virtual uint32_t setCardDeviceState(CARD_DEVICE_STATE state);

    CardControllerBase(const CardControllerBase&) = delete;
    CardControllerBase& operator=(const CardControllerBase&) = delete;

private:
    CARD_CONTROLLER_STATE m_controllerState = CARD_CONTROLLER_IDLE;
    CARD_DEVICE_STATE m_deviceState = CARD_DEVICE_STATE_0;
};

}  // namespace CARDSLOT

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_CARDCONTROLLERBASE_H
