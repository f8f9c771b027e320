// The discovery packet: byte layout, building, checking and decoding.
//
//   "JSDP" | length (2) | flags | family | address (16) | mac (6) |
//   N | name (N) | M (2) | ext (M)        -- big-endian, length = 27 + N + M
#ifndef JSDP_JSDP_PACKET_H
#define JSDP_JSDP_PACKET_H

#include "JSDP/jsdp_types.h"

namespace JSDP {

const unsigned int kPacketBufferSize = 1480;
const unsigned int kFlagsOffset = 6;
const unsigned char kResponseBit = 0x80;

// Equal family, then 4 bytes (IPv4), 16 bytes and scope (IPv6) or all 20.
bool addrEqual(const netc_addr& a, const netc_addr& b);
bool addrIsAny(const netc_addr& a);
const netc_addr& addrAny();

// address OR NOT netmask on the four IPv4 bytes.
netc_addr subnetBroadcast(const netc_addr& address, const netc_addr& netmask);

// Builds one packet into buffer; size receives its length. 0x80000007 when it
// would not fit the receive buffer (nothing is written then).
unsigned int buildPacket(unsigned char* buffer, unsigned int capacity, unsigned char flags,
                         const netc_addr& address, const unsigned char mac[6], const unsigned char* name,
                         unsigned char nameLength, const unsigned char* ext, unsigned short extLength,
                         unsigned int& size);

// Checks one datagram and decodes it into record (filled from zero; the
// local and source addresses are left to the caller). 0x80000006 when the
// datagram fails the checks.
unsigned int parsePacket(const unsigned char* data, unsigned int size, _JSDP_HOST_INFO& record);

}  // namespace JSDP

#endif  // JSDP_JSDP_PACKET_H
