/*
 * Answers from a fixed table whether a card controller state accepts a slot event; the lookup
 * keeps no state of its own.
 */
#include "TavrinAudioUnitRemote/TavrinSlotDefine.h"

namespace TAVRIN {

// clang-format off
const uint8_t TavrinSlotConfigAvailableEvent::s_kAvailableModelEvent[kStates][SLOT_EVENT_MAX] = {
    // 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25
    {  0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 },  // idle
    {  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1 },  // active
    {  0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },  // hold
    {  0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1 },  // firmware update
    {  0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // stopped
};
// clang-format on

bool TavrinSlotConfigAvailableEvent::getConfigEventAvailability(uint32_t state, uint32_t event)
{
    // Both indexes are checked before the table is read. Inside the range the cell decides: event
    // 15, for example, is accepted in state 2 (hold) and refused in the other four.
    if (state >= kStates || event >= SLOT_EVENT_MAX) {
        return false;
    }
    return s_kAvailableModelEvent[state][event] != 0;
}

}  // namespace TAVRIN
