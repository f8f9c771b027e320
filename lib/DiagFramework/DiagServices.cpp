/*
 * Ties the diagnosis console, its network connection, the log and the provisioning server together
 * behind one object. Thread messages are handed straight to the console. A wakeup takes the other
 * way: from the low-level I/O through the console to onDiagConsoleWakeup() here, and on to the
 * IWakeup given to initializeConsole(). The console can run only after that call; before it,
 * runConsole() fails. The destructor ends the log last, as console output is written to it.
 */
#include "DiagFramework/DiagServices.h"

#include <new>

#include "MacBarServer/MacBarServerThread.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/DiagLogger.h"
#include "dbgc/config/dbgc_LowIOEtherServer.h"
#include "ossupport/Network/NetworkInterface.h"

namespace DiagFramework {

namespace {
const unsigned int kServicesFail = 0x80000000u;
}

DiagServices::DiagServices() : m_wakeup(nullptr)
{
    (void)DiagLogger::getInstance().initialize();
}

DiagServices::~DiagServices()
{
    (void)stopProvisioning();
    (void)m_console.finalize();
    (void)DiagLogger::getInstance().finalize();
}

unsigned int DiagServices::initializeConsole(IWakeup& wakeup, const char* address, unsigned short port)
{
    // Only the address is kept, so the wakeup object must outlive its use by the console.
    m_wakeup = &wakeup;
    m_consoleIO.reset(new (std::nothrow) DBGC::LowIOEtherServer(port, address));
    if (m_consoleIO == nullptr) {
        return kServicesFail;
    }
    return m_console.initialize(*this, *m_consoleIO);
}

unsigned int DiagServices::runConsole()
{
    return m_console.run();
}

unsigned int DiagServices::onReceiveRequest(const char* command, unsigned int sequenceNo, const char* sender)
{
    return m_console.onReceiveRequest(command, sequenceNo, sender);
}

unsigned int DiagServices::onReceiveOutputMessage(const char* text)
{
    return m_console.onReceiveOutputMessage(text);
}

unsigned int DiagServices::onReceiveReply(const char* command, unsigned int sequenceNo, unsigned int result,
                                          const char* message)
{
    return m_console.onReceiveReply(command, sequenceNo, result, message);
}

unsigned int DiagServices::exportLog(const char* path)
{
    return DiagLogger::getInstance().exportToFile(path);
}

unsigned int DiagServices::startProvisioning(const char* address, unsigned short port)
{
    // While a server exists the call succeeds without effect, and a new address or port is ignored
    // until stopProvisioning().
    if (m_provisioning != nullptr) {
        return 0;
    }
    m_provisioning.reset(new (std::nothrow) MACBAR::MacBarServerThread(port, address));
    if (m_provisioning == nullptr) {
        return kServicesFail;
    }
    const int initialized = m_provisioning->initialize("MacBarServer", 0, 0, 20000, 20000, 100, 100,
                                                       TMS::AbstractMessage::getNullDataMap());
    // start() is tried only after initialize() succeeded. On either failure the object is dropped,
    // so that the next call makes a new one instead of taking this one for running.
    if (initialized < 0 || m_provisioning->start(TMS::AbstractMessage::getNullDataMap()) < 0) {
        m_provisioning.reset();
        return kServicesFail;
    }
    return 0;
}

unsigned int DiagServices::stopProvisioning()
{
    // Does nothing when no server exists, so the destructor can call it in any state.
    m_provisioning.reset();
    return 0;
}

unsigned int DiagServices::restoreIPConfig(const char* etherPort)
{
    return OSSUPPORT::RestoreIPConfig(etherPort);
}

unsigned int DiagServices::onDiagConsoleWakeup(DiagConsole&)
{
    if (m_wakeup != nullptr) {
        m_wakeup->onDiagConsoleWakeup();
    }
    return 0;
}

}  // namespace DiagFramework
