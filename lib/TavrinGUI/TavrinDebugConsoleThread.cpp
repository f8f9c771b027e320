/*
 * Connects a debug console to the GUI and switches its TCP side on and off. The constructor looks
 * up the hub's window once and links both directions: prints to the window, typed bytes back.
 * Later changes of the system parameters decide whether the TCP console runs.
 */
#include "TavrinGUI/TavrinDebugConsoleThread.h"

#include <QCoreApplication>

#include "TavrinGUI/TavrinDebugConsoleWindow.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"

namespace TAVRIN {

TavrinDebugConsoleThread::TavrinDebugConsoleThread(unsigned short etherPort)
    : DBGC::DebugConsoleThread(etherPort), m_etherConsoleRunning(false)
{
    QCoreApplication* application = QCoreApplication::instance();
    TavrinGUISystem* hub =
        application != nullptr ? application->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    TavrinDebugConsoleWindow* window = hub != nullptr ? hub->getDebugConsoleWindow() : nullptr;
    if (window == nullptr) {
        return;  // no "UseDebugConsole": the window console prints into nothing
    }
    DBGC::LowIOQtGUI* io = static_cast<DBGC::LowIOQtGUI*>(getDebugConsoleForQtGUI());
    // Queued also for prints of the GUI thread itself: the window takes the
    // output in the order the channel decided it.
    (void)QObject::connect(io, &DBGC::LowIOQtGUI::sendString, window, &TavrinDebugConsoleWindow::output,
                           Qt::QueuedConnection);
    (void)QObject::connect(window, &TavrinDebugConsoleWindow::keyInput, io, &DBGC::LowIOQtGUI::onKeyInput);
}

TavrinDebugConsoleThread::~TavrinDebugConsoleThread() {}

int TavrinDebugConsoleThread::onChangeSystemInfo()
{
    // The base class handles the change first, and its result is returned whatever happens to the
    // TCP console.
    const int result = DBGC::DebugConsoleThread::onChangeSystemInfo();
    if (!isSysParamChanged("DebugState", 0, true)) {
        return result;
    }
    JVariant value;
    // A parameter that cannot be read counts as off.
    const bool on = getSysParam(value, "DebugState", 0) == 0 && value.toUInt32() != 0;
    // Acts only on a real switch: going from 1 to 2 leaves the console running and does not start
    // it twice.
    if (on != m_etherConsoleRunning) {
        m_etherConsoleRunning = on;
        (void)(on ? startEtherConsole() : stopEtherConsole());
    }
    return result;
}

} // namespace TAVRIN
