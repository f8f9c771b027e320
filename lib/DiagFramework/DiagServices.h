// What the diag thread hosts, built from the framework's parts: the
// diagnosis console on a TCP server, its log and the provisioning server.
#ifndef DIAGFRAMEWORK_DIAGSERVICES_H
#define DIAGFRAMEWORK_DIAGSERVICES_H

#include <memory>

#include "DiagFramework/DiagConsole.h"
#include "TavrinCore/ITavrinDiagServices.h"

namespace DBGC {
class LowIOEtherServer;
}
namespace MACBAR {
class MacBarServerThread;
}

namespace DiagFramework {

class DiagServices : public TAVRIN::ITavrinDiagServices, public IDiagConsoleCallback {
public:
    DiagServices();
    ~DiagServices() override;

    unsigned int initializeConsole(IWakeup& wakeup, const char* address, unsigned short port) override;
    unsigned int runConsole() override;
    unsigned int onReceiveRequest(const char* command, unsigned int sequenceNo, const char* sender) override;
    unsigned int onReceiveOutputMessage(const char* text) override;
    unsigned int onReceiveReply(const char* command, unsigned int sequenceNo, unsigned int result,
                                const char* message) override;
    unsigned int exportLog(const char* path) override;
    unsigned int startProvisioning(const char* address, unsigned short port) override;
    unsigned int stopProvisioning() override;
    unsigned int restoreIPConfig(const char* etherPort) override;
    unsigned int onDiagConsoleWakeup(DiagConsole& console) override;

    DiagConsole& console() { return m_console; }
    bool isProvisioning() const { return m_provisioning != nullptr; }

private:
    DiagConsole m_console;
    IWakeup* m_wakeup;
    std::unique_ptr<DBGC::LowIOEtherServer> m_consoleIO;
    std::unique_ptr<MACBAR::MacBarServerThread> m_provisioning;
};

}  // namespace DiagFramework

#endif
