/*
 * Gives card controllers their default behaviour: both event entries do nothing and return 0, and
 * the two states are plain values that the setters store without a check, a lock or a rule about
 * which state may follow which.
 */
#include "TavrinAudioUnitRemote/Adaptor/CardControllerBase.h"

namespace CARDSLOT {

CardControllerBase::~CardControllerBase() = default;

uint32_t CardControllerBase::onCyclicEvent(uint32_t)
{
    return 0;
}

uint32_t CardControllerBase::onEventRequested(TAVRIN::EModelSlotEvent)
{
    return 0;
}

uint32_t CardControllerBase::setCardControllerState(CARD_CONTROLLER_STATE state)
{
    m_controllerState = state;
    return 0;
}

CARD_CONTROLLER_STATE CardControllerBase::getCardControllerState() const
{
    return m_controllerState;
}

CARD_DEVICE_STATE CardControllerBase::getCardDeviceState() const
{
    return m_deviceState;
}

uint32_t CardControllerBase::setCardDeviceState(CARD_DEVICE_STATE state)
{
    m_deviceState = state;
    return 0;
}

}  // namespace CARDSLOT
