// The "Diag" thread: hosts the diagnosis console, routes the diagnosis
// messages of the other threads into it, saves its log on request and runs
// the provisioning server while the product is in diagnosis run mode.
#ifndef TAVRINCORE_TAVRINDIAGTHREAD_H
#define TAVRINCORE_TAVRINDIAGTHREAD_H

#include "TMS/AbstractThread.h"
#include "TavrinCore/ITavrinDiagServices.h"

namespace TAVRIN {

class TavrinDiagThread : public TMS::AbstractThread, public ITavrinDiagServices::IWakeup {
public:
    static constexpr const char* kServiceAddress = "127.0.0.1";
    static constexpr unsigned short kConsolePort = 50001;
    static constexpr unsigned short kProvisioningPort = 50003;
    static constexpr unsigned int kConsoleEvent = 16;

    // services: not owned, outlives the thread.
    explicit TavrinDiagThread(ITavrinDiagServices& services);
    ~TavrinDiagThread() override;

    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveEvent(unsigned int bit) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    void onDiagConsoleWakeup() override;

private:
    ITavrinDiagServices& m_services;
    bool m_provisioning;
    int m_previousRunMode;
};

}  // namespace TAVRIN

#endif
