// What the slot and its card controllers share: the card types, the slot
// events, the controller and device states, and which event each
// controller state accepts.
#ifndef TAVRINAUDIOUNITREMOTE_TAVRINSLOTDEFINE_H
#define TAVRINAUDIOUNITREMOTE_TAVRINSLOTDEFINE_H

#include <cstdint>

namespace TAVRIN {

enum EHLCardType : uint32_t {
    HL_CARD_TYPE_BLANK = 0,
    HL_CARD_TYPE_HL12R = 1,
    HL_CARD_TYPE_UNKNOWN = 2,
    HL_CARD_TYPE_NONE = 3
};

enum EModelSlotEvent : uint32_t {
    SLOT_EVENT_START_NETWORK = 0,
    SLOT_EVENT_STOP_NETWORK = 1,
    SLOT_EVENT_REMOTE_NETWORK_REINITIALIZED = 2,
    SLOT_EVENT_DANTE_UPDATE = 3,
    SLOT_EVENT_PARAMETER_UPDATE = 4,
    SLOT_EVENT_RECALL = 5,
    SLOT_EVENT_REMOTE_CACHE_UPDATE = 6,
    SLOT_EVENT_FACTORY_INITIALIZE = 7,
    SLOT_EVENT_FIRMWARE_CHECK = 8,
    SLOT_EVENT_FIRMWARE_SETUP = 9,
    SLOT_EVENT_CONNECTION_CHECK = 10,
    SLOT_EVENT_UNKNOWN_CARD = 11,
    SLOT_EVENT_NOP = 12,
    SLOT_EVENT_ACTIVATE = 13,
    SLOT_EVENT_HOLD = 14,
    SLOT_EVENT_LEAVE_HOLD = 15,
    SLOT_EVENT_ENTER_FIRMWARE_UPDATE = 16,
    SLOT_EVENT_FIRMWARE_UPDATE_START = 17,
    SLOT_EVENT_FIRMWARE_UPDATE_CANCEL = 18,
    SLOT_EVENT_FIRMWARE_UPDATE_FINISH = 19,
    SLOT_EVENT_WARNING_MASK_ON = 20,
    SLOT_EVENT_WARNING_MASK_OFF = 21,
    SLOT_EVENT_SYNC_BEGIN = 22,
    SLOT_EVENT_SYNC_END = 23,
    SLOT_EVENT_SYNC_END_HA_CHECK = 24,
    SLOT_EVENT_PRODUCT_UPDATE = 25,
    SLOT_EVENT_NUM = 26
};

}  // namespace TAVRIN

namespace CARDSLOT {

enum CARD_CONTROLLER_STATE : uint32_t {
    CARD_CONTROLLER_IDLE = 0,
    CARD_CONTROLLER_ACTIVE = 1,
    CARD_CONTROLLER_HOLD = 2,
    CARD_CONTROLLER_FIRMWARE_UPDATE = 3,
    CARD_CONTROLLER_STOPPED = 4,
    CARD_CONTROLLER_STATE_NUM = 5
};

// 0 to 2 are the card controller's own; 3 is "no controller".
enum CARD_DEVICE_STATE : uint32_t {
    CARD_DEVICE_STATE_0 = 0,
    CARD_DEVICE_STATE_1 = 1,
    CARD_DEVICE_STATE_2 = 2,
    CARD_DEVICE_STATE_NONE = 3
};

}  // namespace CARDSLOT

namespace TAVRIN {

class TavrinSlotConfigAvailableEvent {
public:
    // Rows: controller states 0 to 4; columns: events 0 to 25; 1 allowed.
    static const uint8_t s_kAvailableModelEvent[CARDSLOT::CARD_CONTROLLER_STATE_NUM][SLOT_EVENT_NUM];

    // False for a state above 4 or an event above 25.
    static bool getConfigEventAvailability(uint32_t state, uint32_t event);
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_TAVRINSLOTDEFINE_H
