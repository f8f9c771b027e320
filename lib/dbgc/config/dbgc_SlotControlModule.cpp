#include "TMS/AbstractMessage.h"
#include "dbgc/config/dbgc_DebugModules.h"

namespace DBGC {

namespace {
const unsigned int kSlotFail = 0x80000000u;
const unsigned int kSlotDebugMessage = 0x53434442u;

const char* const kSlotHelp[] = {
    "scp_sever_list      : Show SCP Server (IO) List found by JSDP\n",
    "\n",
    "help | ?            : This help\n",
    "\n",
};
}  // namespace

unsigned int dbgSlotControlModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kSlotFail;
    }
    if (dbgIsHelpWord(argv[0])) {
        return dbgPrintLines(console, kSlotHelp, false);
    }
    static const char* const kKeys[] = {"CommandName", "Parameter1", "Parameter2", "Parameter3"};
    TMS::AbstractMessage message;
    if ((message.initialize(TMS::MESSAGE_TYPE_USER, kSlotDebugMessage) & kSlotFail) != 0) {
        return kSlotFail;
    }
    for (unsigned int i = 0; i < argc && i < 4; ++i) {
        if ((message.addData(kKeys[i], argv[i].c_str()) & kSlotFail) != 0) {
            return kSlotFail;
        }
    }
    // What the words mean is the slot control thread's business.
    return message.send("SlotControl");
}

}  // namespace DBGC
