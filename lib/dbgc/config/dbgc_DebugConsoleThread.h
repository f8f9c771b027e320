// The "DebugConsole" thread: hosts the window console and the TCP console
// with the module table, sets up the data logger and makes both channels
// outputs of the debug prints.
#ifndef DBGC_CONFIG_DBGC_DEBUGCONSOLETHREAD_H
#define DBGC_CONFIG_DBGC_DEBUGCONSOLETHREAD_H

#include <QObject>

#include "TMS/AbstractThread.h"
#include "dbgc/config/dbgc_LowIOEtherServer.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"
#include "dbgc/dbgc_DebugConsole.h"

namespace DBGC {

class DebugConsoleThread : public TMS::AbstractThread, public IDebugConsoleCallback {
public:
    static const unsigned short kEtherPort = 50002;
    static const unsigned int kEventWindow = 16;
    static const unsigned int kEventEther = 17;
    // Records the data logger keeps: warnings and hard errors, everything.
    static const unsigned int kLogRingWarnings = 300;
    static const unsigned int kLogRingAll = 1000;

    // The port is a setting of the owner (tests pass a free one).
    explicit DebugConsoleThread(unsigned short etherPort = kEtherPort);
    ~DebugConsoleThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                   unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                   const TMS::DataMap& dataMap) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveEvent(unsigned int event) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onWakeup() override;
    int onFinalize() override;
    unsigned int onDebugConsoleWakeup(DebugConsole& console) override;

    unsigned int startEtherConsole();
    unsigned int stopEtherConsole();
    QObject* getDebugConsoleForQtGUI() { return &m_windowIO; }

    DebugConsole& windowConsole() { return m_windowConsole; }
    DebugConsole& etherConsole() { return m_etherConsole; }
    LowIOEtherServer& etherIO() { return m_etherIO; }

private:
    DebugConsole m_windowConsole;
    DebugConsole m_etherConsole;
    LowIOQtGUI m_windowIO;
    LowIOEtherServer m_etherIO;
};

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_DEBUGCONSOLETHREAD_H
