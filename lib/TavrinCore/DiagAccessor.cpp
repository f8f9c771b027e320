#include "TavrinCore/DiagAccessor.h"

#include "TMS/AbstractMessage.h"

#include <cstring>

namespace DiagFramework {

namespace {

// The rows this program runs; rows without a name here belong to threads it
// does not have. Control ids follow the rows.
const struct CommandRow {
    int id;
    const char* name;
} kCommands[] = {{0, "VER_BOOT"},
                 {1, "VER_KERNEL"},
                 {2, "VER_MAIN"},
                 {3, "VER_MAINCOM"},
                 {4, "VER_SUB_PIC"},
                 {5, "VER_SUB_PNC"},
                 {6, "VER_SUB_PNFD1"},
                 {7, "VER_SUB_HA1"},
                 {8, "MAC_ADDRESS"},
                 {9, "PRODUCT_TYPE"},
                 {10, "RTC"},
                 {11, "USB_CONNECT"},
                 {15, "CPU_UVLO"},
                 {16, "USB_VBUS_ON"},
                 {17, "USB_VBUS_OFF"},
                 {18, "ETHER"},
                 {19, "BATT"},
                 {38, "PIC_CONNECT"},
                 {39, "MFI_CONNECT"},
                 {40, "IPOD_CONNECT"},
                 {41, "PIC_SDIO"},
                 {42, "PIC_PORT"},
                 {43, "PIC_UVLO"},
                 {44, "IPOD_VBUS_ON"},
                 {45, "IPOD_VBUS_OFF"},
                 {DiagAccessor::LCD, "LCD"},
                 {49, "BACKLIGHT"},
                 {DiagAccessor::TOUCH, "TOUCH"},
                 {DiagAccessor::DIAG_INIT, "DIAG_INIT"},
                 {DiagAccessor::DIAG_START, "DIAG_START"},
                 {DiagAccessor::ABORT, "ABORT"},
                 {DiagAccessor::DIAG_END, "DIAG_END"}};

}  // namespace

int DiagAccessor::getCommandId(const char* name) {
    if (name == nullptr) {
        return UNKNOWN;
    }
    for (const CommandRow& row : kCommands) {
        if (std::strcmp(row.name, name) == 0) {
            return row.id;
        }
    }
    return UNKNOWN;
}

const char* DiagAccessor::getCommandName(int commandId)
{
    for (const CommandRow& row : kCommands) {
        if (row.id == commandId) {
            return row.name;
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

unsigned int DiagAccessor::sendDiagRequest(const char* command)
{
    if (command == nullptr) {
        return 0x80000000u;
    }
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, REQUEST_ID);
    (void)message.addData("CommandName", command);
    (void)message.addData("SequenceNo", 0u);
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
