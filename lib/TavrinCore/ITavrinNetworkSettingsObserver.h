// Told when the console's IP address has changed.
#ifndef TAVRINCORE_ITAVRINNETWORKSETTINGSOBSERVER_H
#define TAVRINCORE_ITAVRINNETWORKSETTINGSOBSERVER_H

namespace TAVRIN {

class ITavrinNetworkSettingsObserver {
public:
    virtual ~ITavrinNetworkSettingsObserver() {}
    virtual unsigned int onChangeIPAddress(const char* interfaceName) = 0;
};

}  // namespace TAVRIN

#endif
