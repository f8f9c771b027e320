// Owner of the controller of the card in the console's one slot: creates it
// for the detected card type, moves it through its states and hands it the
// parameter set-up, the cyclic tick and the slot events that its state
// accepts. Only the slot control thread calls it.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINSLOTCONTROLLER_H
#define TAVRINAUDIOUNITREMOTE_TAVRINSLOTCONTROLLER_H

#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinAudioUnitRemote/Adaptor/CardControllerBase.h"
#include "TavrinAudioUnitRemote/TavrinSlotDefine.h"

#include <cstdint>

namespace TAVRIN {

class TavrinSlotController {
public:
    TavrinSlotController();
    ~TavrinSlotController();
    TavrinSlotController(const TavrinSlotController&) = delete;
    TavrinSlotController& operator=(const TavrinSlotController&) = delete;

    uint32_t CreateHLCardInstance(EHLCardType type);
    uint32_t DestroyHLCardInstance();
    uint32_t OnInitializeEvent(EHLCardType type);
    uint32_t TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_STATE state);
    uint32_t OnFinalizeEvent();
    uint32_t OnMmsSetupEvent(SCPMMS::FacadeCollection& facades);
    uint32_t OnMmsFinalizeEvent(SCPMMS::FacadeCollection& facades);
    uint32_t OnCyclicTimerEvent(unsigned int elapsedMs);
    uint32_t OnUserRequestEvent(EModelSlotEvent event);
    CARDSLOT::CARD_DEVICE_STATE getCardDeviceState() const;

    EHLCardType cardType() const { return m_cardType; }
    CARDSLOT::CardControllerBase* cardController() const { return m_pCardController; }

    // Whether a controller in state `from` may move to `to`.
    static bool isTransitionAllowed(uint32_t from, uint32_t to);

private:
    uint32_t initializeCard();
    uint32_t finalizeCard();

    CARDSLOT::CardControllerBase* m_pCardController;
    EHLCardType m_cardType;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINSLOTCONTROLLER_H
