/*
 * Translates diagnosis command ids to names and back by scanning one constant table, and packs a
 * command's result into a message for the thread registered as "Diag". The reply path goes through
 * the id lookup first, so an id without a row never produces a message. Nothing is kept between
 * calls.
 */
#include "TavrinGUI/DiagAccessor.h"

#include <cstring>

#include "TMS/AbstractMessage.h"
#include "TMS/ThreadRepository.h"
#include "TMS/AbstractThread.h"

namespace DiagFramework {

namespace {

struct CommandRow {
    int id;
    const char* name;
};

// The commands the console's GUI side meets; the other indexes of the
// diagnosis table are answered as unknown.
const CommandRow kCommands[] = {
    {0, "VER_BOOT"},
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
    {48, "LCD"},
    {49, "BACKLIGHT"},
    {50, "TOUCH"},
    {DiagAccessor::ID_DIAG_END, "DIAG_END"},
    {DiagAccessor::ID_ABORT, "ABORT"},
    {DiagAccessor::ID_DIAG_START, "DIAG_START"},
    {DiagAccessor::ID_DIAG_INIT, "DIAG_INIT"},
};

}  // namespace

// The comparison is exact and case-sensitive: "RTC" gives 10, while "rtc" gives -1.
int DiagAccessor::getCommandId(const char* name)
{
    if (name == nullptr) {
        return -1;
    }
    for (const CommandRow& row : kCommands) {
        if (std::strcmp(row.name, name) == 0) {
            return row.id;
        }
    }
    return -1;
}

// ID_RESERVED has no row in the table, so it comes back as null just like index 11.
const char* DiagAccessor::getCommandName(int id)
{
    for (const CommandRow& row : kCommands) {
        if (row.id == id) {
            return row.name;
        }
    }
    return nullptr;
}

unsigned int DiagAccessor::replyDiagResult(int id, unsigned int sequenceNo, DiagResult result, const char* message)
{
    const char* name = getCommandName(id);
    if (name == nullptr) {
        return 0x80000000u;
    }
    TMS::AbstractThread* diag = TMS::getThreadByName("Diag");
    // A missing thread gives the same 0x80000000 as an unknown id, so the caller cannot tell the
    // two cases apart.
    if (diag == nullptr) {
        return 0x80000000u;
    }
    TMS::AbstractMessage reply;
    (void)reply.initialize(TMS::MESSAGE_TYPE_USER, 0x10000002u);
    (void)reply.addData("CommandName", name);
    (void)reply.addData("SequenceNo", sequenceNo);
    (void)reply.addData("Result", static_cast<unsigned int>(result));
    (void)reply.addData("Message", message != nullptr ? message : "");
    return static_cast<unsigned int>(diag->sendMessageWithWaiting(reply));
}

}  // namespace DiagFramework
