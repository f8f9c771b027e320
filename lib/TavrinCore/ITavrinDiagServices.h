// What the diagnosis thread hosts: the diagnosis console on a TCP server,
// its log, and the factory provisioning server. The diagnostics framework
// implements it; the servers listen on the address given (the loopback
// address in this program).
#ifndef TAVRINCORE_ITAVRINDIAGSERVICES_H
#define TAVRINCORE_ITAVRINDIAGSERVICES_H

namespace TAVRIN {

class ITavrinDiagServices {
public:
    // Told, from any context, that the console has input to serve.
    class IWakeup {
    public:
        virtual ~IWakeup() {}
        virtual void onDiagConsoleWakeup() = 0;
    };

    virtual ~ITavrinDiagServices() {}
    virtual unsigned int initializeConsole(IWakeup& wakeup, const char* address, unsigned short port) = 0;
    virtual unsigned int runConsole() = 0;
    virtual unsigned int onReceiveRequest(const char* command, unsigned int sequenceNo, const char* sender) = 0;
    virtual unsigned int onReceiveOutputMessage(const char* text) = 0;
    virtual unsigned int onReceiveReply(const char* command, unsigned int sequenceNo, unsigned int result,
                                        const char* message) = 0;
    virtual unsigned int exportLog(const char* path) = 0;
    virtual unsigned int startProvisioning(const char* address, unsigned short port) = 0;
    virtual unsigned int stopProvisioning() = 0;
    virtual unsigned int restoreIPConfig(const char* etherPort) = 0;
};

}  // namespace TAVRIN

#endif
