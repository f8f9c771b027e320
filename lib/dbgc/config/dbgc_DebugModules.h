// The debug console's command modules and their table.
#ifndef DBGC_CONFIG_DBGC_DEBUGMODULES_H
#define DBGC_CONFIG_DBGC_DEBUGMODULES_H

#include "dbgc/dbgc_DebugConsole.h"

namespace DBGC {

extern const DBG_MODULE_INFO gDebugModuleTable[];
unsigned int getDebugModuleTableSize();

unsigned int dbgTopModule(DebugConsole& console, unsigned int argc, const StringElement* argv);
unsigned int dbgThreadModule(DebugConsole& console, unsigned int argc, const StringElement* argv);

// The banner's product name and versions from the product information.
void dbgProductOpeningInfo(OpeningInfo& info);

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_DEBUGMODULES_H
