#include "JSDP/jsdp_packet.h"

#include <string.h>

namespace JSDP {

namespace {
const unsigned int kMinDatagram = 34;
const unsigned int kMinLength = 28;
const unsigned int kMaxLength = 1306;
const netc_addr kAny = {};

void putBE16(unsigned char* p, unsigned int v)
{
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

unsigned int getBE16(const unsigned char* p) { return (static_cast<unsigned int>(p[0]) << 8) | p[1]; }
}  // namespace

const netc_addr& addrAny() { return kAny; }

bool addrEqual(const netc_addr& a, const netc_addr& b)
{
    if (a.family != b.family) {
        return false;
    }
    if (a.family == NETC_AF_INET) {
        return memcmp(a.addr, b.addr, 4) == 0;
    }
    return memcmp(a.addr, b.addr, sizeof a.addr) == 0 && a.scope_id == b.scope_id;
}

bool addrIsAny(const netc_addr& a) { return memcmp(&a, &kAny, sizeof a) == 0; }

netc_addr subnetBroadcast(const netc_addr& address, const netc_addr& netmask)
{
    netc_addr out = address;
    for (int i = 0; i < 4; ++i) {
        out.addr[i] = static_cast<uint8_t>(address.addr[i] | static_cast<uint8_t>(~netmask.addr[i]));
    }
    return out;
}

unsigned int buildPacket(unsigned char* buffer, unsigned int capacity, unsigned char flags,
                         const netc_addr& address, const unsigned char mac[6], const unsigned char* name,
                         unsigned char nameLength, const unsigned char* ext, unsigned short extLength,
                         unsigned int& size)
{
    const unsigned int length = 27u + nameLength + extLength;
    size = 0;
    if (length + 6 > kPacketBufferSize || length + 6 > capacity) {
        return JSDP_E_NORESOURCE;
    }
    memset(buffer, 0, length + 6);
    memcpy(buffer, "JSDP", 4);
    putBE16(buffer + 4, length);
    buffer[kFlagsOffset] = flags;
    const bool v4 = address.family == NETC_AF_INET;
    buffer[7] = v4 ? 4 : 6;
    memcpy(buffer + 8, address.addr, v4 ? 4 : 16);
    memcpy(buffer + 24, mac, 6);
    buffer[30] = nameLength;
    if (nameLength > 0) {
        memcpy(buffer + 31, name, nameLength);
    }
    putBE16(buffer + 31 + nameLength, extLength);
    if (extLength > 0) {
        memcpy(buffer + 33 + nameLength, ext, extLength);
    }
    size = length + 6;
    return JSDP_E_OK;
}

unsigned int parsePacket(const unsigned char* data, unsigned int size, _JSDP_HOST_INFO& record)
{
    memset(&record, 0, sizeof record);
    if (data == nullptr || size < kMinDatagram || memcmp(data, "JSDP", 4) != 0) {
        return JSDP_E_INVALID;
    }
    const unsigned int length = getBE16(data + 4);
    if (length < kMinLength || length > kMaxLength || 6 + length > size) {
        return JSDP_E_INVALID;
    }
    const unsigned int end = 6 + length;
    const unsigned int n = data[30];
    if (n < 1 || 31 + n + 2 > end) {
        return JSDP_E_INVALID;
    }
    const unsigned int m = getBE16(data + 31 + n);
    if (m > JSDP_EXT_MAX || 33 + n + m != end) {
        return JSDP_E_INVALID;
    }
    const unsigned char flags = data[kFlagsOffset];
    record.role = (flags & kResponseBit) != 0 ? JSDP_ROLE_RESPONDER : JSDP_ROLE_LISTENER;
    record.extraBits = static_cast<uint8_t>((flags >> 4) & 0x07u);
    record.status = static_cast<uint8_t>(flags & 0x0Fu);
    if (data[7] == 6) {
        record.cpuAddress.family = NETC_AF_INET6;
        memcpy(record.cpuAddress.addr, data + 8, 16);
    } else {
        record.cpuAddress.family = NETC_AF_INET;
        memcpy(record.cpuAddress.addr, data + 8, 4);
    }
    memcpy(record.macAddress, data + 24, 6);
    record.nameLength = static_cast<uint8_t>(n);
    memcpy(record.name, data + 31, n);
    record.extLength = static_cast<uint16_t>(m);
    memcpy(record.ext, data + 33 + n, m);
    memcpy(record.magic, data, 4);
    record.rawFlags = flags;
    record.rawFamily = data[7];
    return JSDP_E_OK;
}

}  // namespace JSDP
