// The client module under test with a discovery of the test's own, and
// the service records of stand-in racks.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKMODULESUPPORT_H
#define TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKMODULESUPPORT_H

#include "RackAdaptorFakes.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule.h"

#include <arpa/inet.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace racktest {

// Hands the module the records the test lists.
class ListedDiscovery : public IJsdpModuleControl_HL12R {
public:
    uint32_t init(const char*, const char*, const char*) override { return 0; }
    uint32_t term(const char*) override { return 0; }
    uint32_t start(const char*, const char*, const char*, const unsigned char*, const char*) override { return 0; }
    uint32_t stop(const char*) override { return 0; }
    uint32_t getRemoteUnitList(std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord>& out) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        out = records;
        return 0;
    }
    uint32_t EntryCallback(IJsdpUpdatedObserver&) override { return 0; }
    uint32_t ClearCallback(IJsdpUpdatedObserver&) override { return 0; }
    void set(const std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord>& list)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        records = list;
    }

private:
    std::mutex m_lock;
    std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> records;
};

inline TAVRIN::TavrinJSDPListener::ServiceRecord rackRecord(const std::string& unitId, const std::string& model,
                                                            const std::string& address, unsigned char macTail = 1)
{
    TAVRIN::TavrinJSDPListener::ServiceRecord r;
    r.name = "_jvq-scp";
    r.ipAddress = address;
    const unsigned char mac[6] = {0x00, 0xa0, 0xde, 0x10, 0x20, macTail};
    std::memcpy(r.macAddress, mac, 6);
    r.maker = "Jolvar";
    r.productName = model;
    r.hostName = unitId;
    return r;
}

inline uint32_t ipv4Of(const char* text)
{
    in_addr a{};
    (void)inet_pton(AF_INET, text, &a);
    return a.s_addr;  // the first octet in the lowest byte
}

// The controllable models as the card controller lists them.
inline void listControllableModels(TAVRIN::TavrinSCPClientModule& module)
{
    const char* names[6];
    for (unsigned int i = 0; i < 6; ++i)
        names[i] = TAVRIN::TavrinSCPCtrlTargetModel::getModelName(i);
    EXPECT_EQ(0u, module.EntrySCPCtrlModelName(names, 6));
}

}  // namespace racktest

#endif  // TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_RACKMODULESUPPORT_H
