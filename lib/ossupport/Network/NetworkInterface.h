// The host's network interfaces and their IP settings and MAC addresses.
// The editor never changes the host: the setters succeed without effect.
#ifndef OSSUPPORT_NETWORK_NETWORKINTERFACE_H
#define OSSUPPORT_NETWORK_NETWORKINTERFACE_H

#include "ossupport/Network/IPv4Address.h"

#include <string>
#include <vector>

namespace OSSUPPORT {

struct NetworkInterface {
    std::string name;         // the system name, taken by the functions below
    std::string displayName;  // for menus
};

// Appends every interface that is up, running, can multicast, is not a
// loopback and has an IPv4 address.
unsigned int GetNetworkInterfaces(std::vector<NetworkInterface>& interfaces);
// The first IPv4 address and netmask; an unknown name gives 0 with all
// outputs cleared. The gateway is not known (0), dhcp is false.
unsigned int GetIPSettings(const char* interfaceName, bool& dhcp, IPv4Address& address, IPv4Address& netmask,
                           IPv4Address& gateway, bool);
// The hardware address parts into size bytes, 0 past the last part.
unsigned int GetMacAddress(const char* interfaceName, unsigned char* mac, unsigned int size);

unsigned int SetStaticIPTemporarily(const char* interfaceName, const IPv4Address& address,
                                    const IPv4Address& netmask, const IPv4Address& gateway);
unsigned int SetStaticIPConfig(const char* interfaceName, const IPv4Address& address, const IPv4Address& netmask,
                               const IPv4Address& gateway, bool, bool);
unsigned int SetDHCPConfig(const char* interfaceName, bool);
unsigned int RestoreIPConfig(const char* interfaceName);
unsigned int SetMacAddressTemporarily(const char* interfaceName, const unsigned char* mac, unsigned int size);

}  // namespace OSSUPPORT

#endif  // OSSUPPORT_NETWORK_NETWORKINTERFACE_H
