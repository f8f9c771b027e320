// The editor's debug console thread: its window console talks to the GUI
// hub's debug console window, and its TCP console follows "DebugState".
#ifndef TAVRINGUI_TAVRINDEBUGCONSOLETHREAD_H
#define TAVRINGUI_TAVRINDEBUGCONSOLETHREAD_H

#include "dbgc/config/dbgc_DebugConsoleThread.h"

namespace TAVRIN {

class TavrinDebugConsoleThread : public DBGC::DebugConsoleThread {
public:
    explicit TavrinDebugConsoleThread(unsigned short etherPort = DBGC::DebugConsoleThread::kEtherPort);
    ~TavrinDebugConsoleThread() override;

    int onChangeSystemInfo() override;
    bool isEtherConsoleRunning() const { return m_etherConsoleRunning; }

private:
    bool m_etherConsoleRunning;
};

} // namespace TAVRIN

#endif
