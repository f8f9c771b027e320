// An IPv4 or IPv6 address of the socket layer, without a port.
#ifndef VCOM_VCOMSOCKETADDRESS_H
#define VCOM_VCOMSOCKETADDRESS_H

#include "vsock/vsock.h"

namespace VCOM {

class VComSocketAddress {
public:
    VComSocketAddress();
    VComSocketAddress(_E_NETC_AF family, const char* text);
    explicit VComSocketAddress(const netc_addr& address);
    VComSocketAddress(const VComSocketAddress& other) = default;
    virtual ~VComSocketAddress() {}

    VComSocketAddress& operator=(const VComSocketAddress& other);
    VComSocketAddress& operator=(const netc_addr& address);

    unsigned int initialize();
    // 0, or 0x80000000 when the text is not an address of that family (unchanged).
    unsigned int set(_E_NETC_AF family, const char* text);
    unsigned int set(const netc_addr& address);
    unsigned int get(netc_addr& out) const;
    unsigned int get(_E_NETC_AF& family, char* text, unsigned int size) const;
    // The address bytes (4 or 16) into a cleared buffer of size bytes.
    unsigned int get(unsigned char* bytes, unsigned int size) const;

private:
    netc_addr m_Address;
};

}  // namespace VCOM

#endif  // VCOM_VCOMSOCKETADDRESS_H
