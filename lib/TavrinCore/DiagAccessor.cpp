#include "TavrinCore/DiagAccessor.h"

#include "TMS/AbstractMessage.h"

#include <cstring>

namespace DiagFramework {

namespace {

// The rows this program runs; rows without a name here belong to threads it
// does not have.
const char* const kCommands[] = {"VER_BOOT",    "VER_KERNEL",  "VER_MAIN",   "VER_MAINCOM", "VER_SUB_PIC",
                                 "VER_SUB_PNC", "VER_SUB_PNFD1", "VER_SUB_HA1", "MAC_ADDRESS", "PRODUCT_TYPE",
                                 "RTC",         "USB_CONNECT", nullptr,      nullptr,       nullptr,
                                 "CPU_UVLO",    "USB_VBUS_ON", "USB_VBUS_OFF", "ETHER",     "BATT"};
const unsigned int kCommandNum = sizeof(kCommands) / sizeof(kCommands[0]);

const struct {
    const char* name;
    int id;
} kControls[] = {{"DIAG_INIT", DiagAccessor::DIAG_INIT},
                 {"DIAG_START", DiagAccessor::DIAG_START},
                 {"ABORT", DiagAccessor::ABORT},
                 {"DIAG_END", DiagAccessor::DIAG_END}};

}  // namespace

int DiagAccessor::getCommandId(const char* name)
{
    if (name == nullptr) {
        return UNKNOWN;
    }
    for (unsigned int i = 0; i < kCommandNum; ++i) {
        if (kCommands[i] != nullptr && std::strcmp(kCommands[i], name) == 0) {
            return static_cast<int>(i);
        }
    }
    for (const auto& control : kControls) {
        if (std::strcmp(control.name, name) == 0) {
            return control.id;
        }
    }
    return UNKNOWN;
}

const char* DiagAccessor::getCommandName(int commandId)
{
    if (commandId >= 0 && static_cast<unsigned int>(commandId) < kCommandNum) {
        return kCommands[commandId];
    }
    for (const auto& control : kControls) {
        if (control.id == commandId) {
            return control.name;
        }
    }
    return nullptr;
}

unsigned int DiagAccessor::outputMessage(const char* text)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, OUTPUT_ID);
    (void)message.addData("Message", text != nullptr ? text : "");
    return static_cast<unsigned int>(message.sendWithWaiting("Diag"));
}

unsigned int DiagAccessor::replyDiagResult(int commandId, unsigned int sequenceNo, DiagResult result,
                                           const char* text)
{
    const char* name = getCommandName(commandId);
    if (name == nullptr) {
        return 0x80000000u;
    }
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, RESULT_ID);
    (void)message.addData("CommandName", name);
    (void)message.addData("SequenceNo", sequenceNo);
    (void)message.addData("Result", static_cast<unsigned int>(result));
    (void)message.addData("Message", text != nullptr ? text : "");
    return static_cast<unsigned int>(message.sendWithWaiting("Diag"));
}

}  // namespace DiagFramework
