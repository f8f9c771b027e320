/*
 * Lets an implementer receive an interface's new address; the virtual destructor allows deletion
 * through this base.
 */
#ifndef OSSUPPORT_NETWORK_IIPADDRESSWATCHEROBSERVER_H
#define OSSUPPORT_NETWORK_IIPADDRESSWATCHEROBSERVER_H

namespace OSSUPPORT {

class IIPAddressWatcherObserver {
public:
    virtual void onChangeIPAddress(const char* interfaceName, unsigned int address) = 0;
    virtual ~IIPAddressWatcherObserver() {}
};

}  // namespace OSSUPPORT

#endif  // OSSUPPORT_NETWORK_IIPADDRESSWATCHEROBSERVER_H
