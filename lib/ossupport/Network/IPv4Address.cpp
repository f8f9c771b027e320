/*
 * Converts an IPv4 address between dotted text, four octets and one number, and derives masks,
 * network and broadcast addresses. Text passes through the socket layer's parser into the
 * four-octet set, and both get forms read back through operator[], so octet order is decided in
 * just those two places. The make methods overwrite the object they are called on.
 */
#include "ossupport/Network/IPv4Address.h"

#include "vsock/vsock.h"

#include <stdio.h>

namespace OSSUPPORT {

// The parser's refusal is dropped here; a caller can only see that the value is 0.
IPv4Address::IPv4Address(const char* text) : m_Value(0) { (void)set(text); }

IPv4Address::IPv4Address(unsigned char a, unsigned char b, unsigned char c, unsigned char d) : m_Value(0)
{
    (void)set(a, b, c, d);
}

unsigned int IPv4Address::set(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    m_Value = static_cast<unsigned int>(a) << 24 | static_cast<unsigned int>(b) << 16 |
              static_cast<unsigned int>(c) << 8 | static_cast<unsigned int>(d);
    return 0;
}

unsigned int IPv4Address::set(unsigned int value)
{
    m_Value = value;
    return 0;
}

unsigned int IPv4Address::set(const char* text)
{
    // Cleared before parsing, so refused text does not leave the old address behind.
    m_Value = 0;
    netc_addr addr;
    // The socket layer's parser: an empty part, a stray character or text
    // after the fourth number is refused, not read around.
    if (text == nullptr || vsock_pton(NETC_AF_INET, text, &addr) != 0) {
        return 0x80000000u;
    }
    return set(addr.addr[0], addr.addr[1], addr.addr[2], addr.addr[3]);
}

IPv4Address& IPv4Address::operator=(unsigned int value)
{
    m_Value = value;
    return *this;
}

unsigned int IPv4Address::clear()
{
    m_Value = 0;
    return 0;
}

std::string IPv4Address::get() const
{
    char text[16];
    snprintf(text, sizeof(text), "%d.%d.%d.%d", (*this)[0], (*this)[1], (*this)[2], (*this)[3]);
    return text;
}

unsigned int IPv4Address::get(unsigned char& a, unsigned char& b, unsigned char& c, unsigned char& d) const
{
    a = (*this)[0];
    b = (*this)[1];
    c = (*this)[2];
    d = (*this)[3];
    return 0;
}

unsigned char IPv4Address::operator[](int index) const
{
    if (index < 0 || index > 3) {
        return 0;
    }
    // Octet 0 is the top byte: for 0xC0A80001 it is shifted down by 24 and gives 192.
    return static_cast<unsigned char>(m_Value >> (8 * (3 - index)));
}

unsigned int IPv4Address::makeNetworkMask(int prefixLength)
{
    // Checked before the value is touched, so a refused length keeps the old mask.
    if (prefixLength < 1 || prefixLength > 30) {
        return 0x80000000u;
    }
    m_Value = 0xFFFFFFFFu << (32 - prefixLength);
    return 0;
}

unsigned int IPv4Address::makeNetworkAddress(const IPv4Address& address, const IPv4Address& netmask)
{
    m_Value = address.m_Value & netmask.m_Value;
    return 0;
}

unsigned int IPv4Address::makeBroadcastAddress(const IPv4Address& address, const IPv4Address& netmask)
{
    m_Value = address.m_Value | ~netmask.m_Value;
    return 0;
}

}  // namespace OSSUPPORT
