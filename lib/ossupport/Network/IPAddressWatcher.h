// Address changes are not watched on the desktop: the observer is never
// called, and callers read the current address with GetIPSettings.
#ifndef OSSUPPORT_NETWORK_IPADDRESSWATCHER_H
#define OSSUPPORT_NETWORK_IPADDRESSWATCHER_H

#include "ossupport/Network/IIPAddressWatcherObserver.h"

namespace OSSUPPORT {

class IPAddressWatcher {
public:
    IPAddressWatcher() {}
    virtual ~IPAddressWatcher() {}

    unsigned int setObserver(IIPAddressWatcherObserver& observer)
    {
        (void)observer;
        return 0;
    }
    unsigned int start() { return 0; }
    unsigned int stop() { return 0; }
    bool isLinkUp(const char* interfaceName) const
    {
        (void)interfaceName;
        return true;
    }
};

}  // namespace OSSUPPORT

#endif  // OSSUPPORT_NETWORK_IPADDRESSWATCHER_H
