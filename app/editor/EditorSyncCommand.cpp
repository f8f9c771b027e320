/*
 * Packs a command and its pairs of name and text into one user message for "Sync".
 */
#include "EditorSyncCommand.h"

#include "TMS/AbstractMessage.h"

namespace TAVRIN {

uint32_t sendSyncCommand(const char* command, std::initializer_list<std::pair<const char*, const char*>> data)
{
    TMS::AbstractMessage message;
    uint32_t result = uint32_t(message.initialize(TMS::MESSAGE_TYPE_USER, 0));
    result |= uint32_t(message.addData("CommandName", command));
    for (const auto& item : data) {
        result |= uint32_t(message.addData(item.first, item.second));
    }
    // The codes are ORed together, so one failed step is enough to keep an incomplete message from
    // being sent.
    return (result & 0x80000000u) != 0 ? 0x80000000u : uint32_t(message.send("Sync"));
}

} // namespace TAVRIN
