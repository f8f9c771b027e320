#include "dbgc/config/dbgc_DebugConsoleThread.h"

#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"

namespace DBGC {

namespace {
const unsigned int kHostFail = 0x80000000u;
}

DebugConsoleThread::DebugConsoleThread(unsigned short etherPort) : TMS::AbstractThread(1), m_etherIO(etherPort)
{
    m_windowConsole.setOpeningInfoSource(&dbgProductOpeningInfo);
    m_etherConsole.setOpeningInfoSource(&dbgProductOpeningInfo);
    // The one place the process's data logger is set up: a second
    // initialize would empty its rings.
    (void)DataLogger::getInstance().initialize(JLIB::HeapId(0), kLogRingWarnings, kLogRingAll);
    (void)dbgAddLowIO(m_windowIO);
    (void)dbgAddLowIO(m_etherIO);
}

DebugConsoleThread::~DebugConsoleThread()
{
    // The task goes first: it serves the consoles that follow.
    if (getTaskId() != 0xFFFFu) {
        (void)release();
    }
    (void)dbgFinalize();
    (void)DataLogger::getInstance().finalize();
    (void)m_etherConsole.finalize();
    (void)m_windowConsole.finalize();
}

int DebugConsoleThread::onTimer(unsigned int, unsigned int)
{
    return 0;
}

int DebugConsoleThread::initialize(const char* name, short priority, unsigned char startOrder,
                                   unsigned int stackSize, unsigned int heapSize, unsigned int logLines,
                                   unsigned int timerTick, const TMS::DataMap& dataMap)
{
    const int result =
        TMS::AbstractThread::initialize(name, priority, startOrder, stackSize, heapSize, logLines, timerTick, dataMap);
    if (result < 0) {
        return result;
    }
    if ((m_windowConsole.initialize(*this, m_windowIO, gDebugModuleTable, getDebugModuleTableSize()) & kHostFail) != 0) {
        outputLog("[E] DebugConsoleThread::initialize - Cannot initialize 'DebugConsole for Qt GUI'!\n");
        return static_cast<int>(kHostFail);
    }
    return 0;
}

int DebugConsoleThread::onInitialize(const TMS::DataMap& dataMap)
{
    return TMS::AbstractThread::onInitialize(dataMap);
}

int DebugConsoleThread::onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap)
{
    return TMS::AbstractThread::onChangeStatus(status, dataMap);
}

int DebugConsoleThread::onChangeSystemInfo()
{
    return TMS::AbstractThread::onChangeSystemInfo();
}

int DebugConsoleThread::onReceiveEvent(unsigned int event)
{
    if (event == kEventWindow) {
        (void)m_windowConsole.run();
    } else if (event == kEventEther) {
        (void)m_etherConsole.run();
    }
    return 0;
}

int DebugConsoleThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    return TMS::AbstractThread::onReceiveMessage(message);
}

int DebugConsoleThread::onWakeup()
{
    return 0;
}

int DebugConsoleThread::onFinalize()
{
    return TMS::AbstractThread::onFinalize();
}

unsigned int DebugConsoleThread::onDebugConsoleWakeup(DebugConsole& console)
{
    if (&console == &m_windowConsole) {
        (void)sendEvent(kEventWindow);
    } else if (&console == &m_etherConsole) {
        (void)sendEvent(kEventEther);
    }
    return 0;
}

unsigned int DebugConsoleThread::startEtherConsole()
{
    if ((m_etherConsole.initialize(*this, m_etherIO, gDebugModuleTable, getDebugModuleTableSize()) & kHostFail) != 0) {
        outputLog("[E] DebugConsoleThread::startEtherConsole - Cannot initialize 'DebugConsole for TCP Server'!\n");
        return kHostFail;
    }
    return 0;
}

unsigned int DebugConsoleThread::stopEtherConsole()
{
    if ((m_etherConsole.finalize() & kHostFail) != 0) {
        outputLog("[E] DebugConsoleThread::stopEtherConsole - Cannot finalize 'DebugConsole for TCP Server'!\n");
        return kHostFail;
    }
    return 0;
}

}  // namespace DBGC
