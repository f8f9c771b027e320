// The console's SCP side on discovery: announces the console as an SCP
// device ("_jvq-scp"), lists the "_jvq-scp" services of the racks, and tells
// one observer of every change of the discovered set.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_JSDP_TAVRINJSDPREMOTEUNIT_H
#define TAVRINAUDIOUNITREMOTE_CORE_JSDP_TAVRINJSDPREMOTEUNIT_H

#include "TavrinAudioUnitRemote/Core/DANTE/IJsdpModuleControl_HL12R.h"
#include "TavrinJSDP/ITavrinJSDPCallback.h"

#include <atomic>

namespace TAVRIN {

class TavrinJSDPRemoteUnit : public IJsdpModuleControl_HL12R, public ITavrinJSDPCallback {
public:
    static constexpr const char* kScpService = "_jvq-scp";
    static constexpr unsigned int kNameSize = 128;

    static TavrinJSDPRemoteUnit& GetInsJsdpRemoteUnit();

    TavrinJSDPRemoteUnit();
    ~TavrinJSDPRemoteUnit() override = default;

    uint32_t init(const char* name, const char* maker, const char* product) override;
    uint32_t term(const char* name) override;
    uint32_t start(const char* name, const char* ipAddress, const char* subnetMask, const unsigned char* mac,
                   const char* hostName) override;
    uint32_t stop(const char* name) override;
    uint32_t getRemoteUnitList(std::vector<TavrinJSDPListener::ServiceRecord>& records) override;
    uint32_t EntryCallback(IJsdpUpdatedObserver& observer) override;
    uint32_t ClearCallback(IJsdpUpdatedObserver& observer) override;
    unsigned int onJSDPCallback() override;

    // How long init lets the discovery task come up.
    void setStartupWaitMs(unsigned int ms) { m_startupWaitMs = ms; }

private:
    void clear();
    bool isUnitName(const char* name) const;

    char m_unitName[kNameSize];
    std::atomic<IJsdpUpdatedObserver*> m_observer;
    unsigned int m_startupWaitMs;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_JSDP_TAVRINJSDPREMOTEUNIT_H
