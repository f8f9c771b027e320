// An IPv4 address as one number in host order: 192.168.0.1 is 0xC0A80001.
// 0 means "not set".
#ifndef OSSUPPORT_NETWORK_IPV4ADDRESS_H
#define OSSUPPORT_NETWORK_IPV4ADDRESS_H

#include <string>

namespace OSSUPPORT {

class IPv4Address {
public:
    IPv4Address() : m_Value(0) {}
    explicit IPv4Address(const char* text);
    IPv4Address(unsigned char a, unsigned char b, unsigned char c, unsigned char d);

    unsigned int set(unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    unsigned int set(unsigned int value);
    // Dotted text, whole and strict; 0x80000000 (value 0) when refused.
    unsigned int set(const char* text);
    IPv4Address& operator=(unsigned int value);
    unsigned int clear();
    bool isSet() const { return m_Value != 0; }

    std::string get() const;
    unsigned int get(unsigned char& a, unsigned char& b, unsigned char& c, unsigned char& d) const;
    unsigned char operator[](int index) const;
    unsigned int rawData() const { return m_Value; }
    operator unsigned int() const { return m_Value; }

    // 1 to 30 leading one bits; any other length is refused.
    unsigned int makeNetworkMask(int prefixLength);
    unsigned int makeNetworkAddress(const IPv4Address& address, const IPv4Address& netmask);
    unsigned int makeBroadcastAddress(const IPv4Address& address, const IPv4Address& netmask);

private:
    unsigned int m_Value;
};

}  // namespace OSSUPPORT

#endif  // OSSUPPORT_NETWORK_IPV4ADDRESS_H
