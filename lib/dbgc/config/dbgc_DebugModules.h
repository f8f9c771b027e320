// The debug console's command modules and their table.
#ifndef DBGC_CONFIG_DBGC_DEBUGMODULES_H
#define DBGC_CONFIG_DBGC_DEBUGMODULES_H

#include <stdint.h>

#include "dbgc/dbgc_DebugConsole.h"

namespace DBGC {

extern const DBG_MODULE_INFO gDebugModuleTable[];
unsigned int getDebugModuleTableSize();

unsigned int dbgTopModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgThreadModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgSceneModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgSlotControlModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgSyncModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgDspModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgHUIModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgInitializeModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgLibraryModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgRecPlayModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgMmsModule(DebugConsole& console, unsigned int argc, const StringElement* argv);

// "Parameter1" to "Parameter3" of the forwarding modules' messages.
extern const char* const kDbgParameterKeys[3];

// The library module's words: a channel type and number counted from 1
// ("aux" 9 and above are the stereo mixes), a library type, and a version
// word ("V123": kind, major, two minor digits, optional letter; 1 when
// shorter than four characters).
struct DbgLibraryChannel {
    const char* type;
    unsigned int index;
};
DbgLibraryChannel dbgLibraryChannelOf(const StringElement& typeWord, const StringElement& numberWord);
const char* dbgLibraryTypeOf(const StringElement& word);
unsigned int dbgLibraryVersionOf(const StringElement& word, uint32_t* code);

// Shared by the modules: "help" or "?".
bool dbgIsHelpWord(const StringElement& word);
// Prints lines as they are, inside startOutput/endOutput when locked; 0.
template <unsigned int N>
unsigned int dbgPrintLines(DebugConsole& console, const char* const (&lines)[N], bool locked = true)
{
    if (locked) {
        (void)console.startOutput();
    }
    for (const char* line : lines) {
        (void)console.output("%s", line);
    }
    if (locked) {
        (void)console.endOutput();
    }
    return 0;
}

// The banner's product name and versions from the product information.
void dbgProductOpeningInfo(OpeningInfo& info);

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_DEBUGMODULES_H
