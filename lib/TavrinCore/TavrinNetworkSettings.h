// The console's own IP settings: requests to switch to a static address or
// to DHCP go to "Sync" as "ConfigNetwork"; the values believed in force are
// kept here and one observer hears of address changes.
#ifndef TAVRINCORE_TAVRINNETWORKSETTINGS_H
#define TAVRINCORE_TAVRINNETWORKSETTINGS_H

#include "ossupport/Network/IPv4Address.h"

#include <mutex>
#include <string>

namespace TAVRIN {

class ITavrinNetworkSettingsObserver;

class TavrinNetworkSettings {
public:
    static TavrinNetworkSettings& getInstance();
    virtual ~TavrinNetworkSettings() {}

    unsigned int SetStaticIPConfig(const char* interfaceName, const OSSUPPORT::IPv4Address& address,
                                   const OSSUPPORT::IPv4Address& mask, const OSSUPPORT::IPv4Address& gateway);
    unsigned int SetDHCPConfig(const char* interfaceName);
    bool isBusy() const;
    unsigned int completedSettings();
    unsigned int GetIPSettings(const char* interfaceName, bool& dhcp, OSSUPPORT::IPv4Address& address,
                               OSSUPPORT::IPv4Address& mask, OSSUPPORT::IPv4Address& gateway) const;
    unsigned int GetIPSettings(const char* interfaceName, bool& linkUp, bool& dhcp, OSSUPPORT::IPv4Address& address,
                               OSSUPPORT::IPv4Address& mask, OSSUPPORT::IPv4Address& gateway) const;
    unsigned int SetIsLinkUp(const char* interfaceName, bool up);
    unsigned int setObserver(ITavrinNetworkSettingsObserver& observer);
    // Takes the observer back (the device-control thread at its end).
    unsigned int clearObserver(ITavrinNetworkSettingsObserver& observer);
    unsigned int update(const char* interfaceName);
    bool isUserLevelPermitted() const;

private:
    TavrinNetworkSettings();
    unsigned int request(const char* interfaceName, bool dhcp, const OSSUPPORT::IPv4Address& address,
                         const OSSUPPORT::IPv4Address& mask, const OSSUPPORT::IPv4Address& gateway);
    void tell(const char* interfaceName);

    // Guards the values; the observer is called outside it.
    mutable std::mutex m_lock;
    std::string m_interface;
    bool m_busy;
    bool m_linkUp;
    bool m_dhcp;
    OSSUPPORT::IPv4Address m_address;
    OSSUPPORT::IPv4Address m_mask;
    OSSUPPORT::IPv4Address m_gateway;
    ITavrinNetworkSettingsObserver* m_observer;
};

}  // namespace TAVRIN

#endif
