#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "dbgc/config/dbgc_DebugModules.h"

namespace DBGC {

namespace {
const unsigned int kInitFail = 0x80000000u;

const char* const kInitHelp[] = {
    "help | ?      : This help\n",
    "init all      : Initialize All Memories. (except system memories)\n",
    "init current  : Initialize Current Memories.\n",
    "init system   : Initialize System Memories.\n",
    "backup system : Backup System Memories.\n",
    "\n",
};
}  // namespace

unsigned int dbgInitializeModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kInitFail;
    }
    if (dbgIsHelpWord(argv[0])) {
        return dbgPrintLines(console, kInitHelp);
    }
    if (argc < 2) {
        return kInitFail;
    }
    typedef TAVRIN::TavrinFactoryPresetOperator Operator;
    if (argv[0] == "init") {
        if (argv[1] == "all") {
            return Operator::initializeAllMemories();
        }
        if (argv[1] == "current") {
            return Operator::initializeCurrentMemories();
        }
        if (argv[1] == "system") {
            return Operator::initializeSystemMemories();
        }
    } else if (argv[0] == "backup" && argv[1] == "system") {
        return Operator::backupSystemMemories(nullptr);
    }
    return kInitFail;
}

}  // namespace DBGC
