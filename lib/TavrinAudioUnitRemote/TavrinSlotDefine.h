// Which slot event each card controller state accepts.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINSLOTDEFINE_H
#define TAVRINAUDIOUNITREMOTE_TAVRINSLOTDEFINE_H

#include "TavrinAudioUnitRemote/Core/DANTE/SlotControlTypes.h"

#include <cstdint>

namespace TAVRIN {

class TavrinSlotConfigAvailableEvent {
public:
    static constexpr uint32_t kStates = CARDSLOT::CARD_CONTROLLER_STOPPED + 1;
    // Rows: controller states 0 to 4; columns: events 0 to 25; 1 allowed.
    static const uint8_t s_kAvailableModelEvent[kStates][SLOT_EVENT_MAX];

    // False for a state above 4 or an event above 25.
    static bool getConfigEventAvailability(uint32_t state, uint32_t event);
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINSLOTDEFINE_H
