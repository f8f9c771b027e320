// The console thread started under a test system, as the application
// starts it.
#ifndef DBGC_CONFIG_TESTS_STARTCONSOLE_H
#define DBGC_CONFIG_TESTS_STARTCONSOLE_H

#include "TMS/AbstractMessage.h"
#include "TavrinTestThreads.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"

namespace consoletest {

inline bool startConsole(DBGC::DebugConsoleThread& console, tavrintest::TestSystem& system)
{
    system.children = {&console};
    return console.initialize("DebugConsole", 0, 1, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) ==
               0 &&
           system.startAll("System");
}

// The same with its TCP console listening.
inline bool startEtherConsole(DBGC::DebugConsoleThread& console, tavrintest::TestSystem& system)
{
    return startConsole(console, system) && console.startEtherConsole() == 0;
}

}  // namespace consoletest

#endif
