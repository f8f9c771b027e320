// The provisioning server's thread: serves one TCP client on its port
// (loopback unless its owner passes another address).
#ifndef MACBARSERVER_MACBARSERVERTHREAD_H
#define MACBARSERVER_MACBARSERVERTHREAD_H

#include "MacBarServer/MacBarServer.h"
#include "TMS/AbstractThread.h"
#include "dbgc/config/dbgc_LowIOEtherServer.h"

namespace MACBAR {

class MacBarServerThread : public TMS::AbstractThread, public IMacBarServerCallback {
public:
    static const unsigned int kEventServe = 16;

    explicit MacBarServerThread(unsigned short port, const char* address = DBGC::LowIOEtherServer::kLoopback);
    ~MacBarServerThread() override;

    int initialize(const char* name, short priority, unsigned char startOrder, unsigned int stackSize,
                   unsigned int heapSize, unsigned int logLines, unsigned int timerTick,
                   const TMS::DataMap& dataMap) override;
    int onReceiveEvent(unsigned int event) override;
    unsigned int onMacBarServerWakeup(MacBarServer& server) override;

private:
    MacBarServer m_server;
    DBGC::LowIOEtherServer m_etherIO;
};

}  // namespace MACBAR

#endif  // MACBARSERVER_MACBARSERVERTHREAD_H
