/*
 * Wraps one netc_addr and converts it to and from text and raw bytes. Conversions between text and
 * address are left to the socket layer, and failures come back as 0x80000000.
 */
#include "VCom/VComSocketAddress.h"

#include <string.h>

namespace VCOM {

VComSocketAddress::VComSocketAddress() : m_Address(netc_addr_any) {}

// A failed conversion is not reported here; the address then stays netc_addr_any. Use set() where
// the result matters.
VComSocketAddress::VComSocketAddress(_E_NETC_AF family, const char* text) : m_Address(netc_addr_any)
{
    (void)set(family, text);
}

VComSocketAddress::VComSocketAddress(const netc_addr& address) : m_Address(address) {}

VComSocketAddress& VComSocketAddress::operator=(const VComSocketAddress& other)
{
    m_Address = other.m_Address;
    return *this;
}

VComSocketAddress& VComSocketAddress::operator=(const netc_addr& address)
{
    m_Address = address;
    return *this;
}

unsigned int VComSocketAddress::initialize()
{
    m_Address = netc_addr_any;
    return 0;
}

unsigned int VComSocketAddress::set(_E_NETC_AF family, const char* text)
{
    return vsock_pton(family, text, &m_Address) == 0 ? 0 : 0x80000000u;
}

unsigned int VComSocketAddress::set(const netc_addr& address)
{
    m_Address = address;
    return 0;
}

unsigned int VComSocketAddress::get(netc_addr& out) const
{
    out = m_Address;
    return 0;
}

unsigned int VComSocketAddress::get(_E_NETC_AF& family, char* text, unsigned int size) const
{
    // family is written only on success, so the caller's value survives a failure.
    if (vsock_ntop(&m_Address, text, size) != 0) {
        return 0x80000000u;
    }
    family = static_cast<_E_NETC_AF>(m_Address.family);
    return 0;
}

unsigned int VComSocketAddress::get(unsigned char* bytes, unsigned int size) const
{
    if (bytes == nullptr) {
        return 0x80000000u;
    }
    // Cleared before the checks, so a failed call also leaves zeros. An IPv4 address in a 16-byte
    // buffer gives 4 address bytes and 12 zeros; an IPv6 address with size 4 gives zeros and
    // 0x80000000.
    memset(bytes, 0, size);
    if (m_Address.family == NETC_AF_INET && size >= 4) {
        memcpy(bytes, m_Address.addr, 4);
        return 0;
    }
    if (m_Address.family == NETC_AF_INET6 && size >= 16) {
        memcpy(bytes, m_Address.addr, 16);
        return 0;
    }
    return 0x80000000u;
}

}  // namespace VCOM
