// Discovery packet checks on arbitrary datagrams. Beside memory safety:
//  - an accepted packet keeps its fields inside the datagram and its limits;
//  - building a packet from what was decoded gives the same bytes back
//    whenever the sender wrote the address field as this system does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "JSDP/jsdp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) {
        return 0;
    }
    static _JSDP_HOST_INFO record;
    if (JSDP::parsePacket(data, static_cast<unsigned int>(size), record) != 0) {
        return 0;
    }
    const unsigned int end = 33u + record.nameLength + record.extLength;
    if (record.nameLength == 0 || record.extLength > JSDP_EXT_MAX || end > size) {
        abort();
    }
    const bool canonical =
        (data[7] == 6) || (data[7] == 4 && std::memcmp(data + 12, "\0\0\0\0\0\0\0\0\0\0\0\0", 12) == 0);
    if (!canonical) {
        return 0;
    }
    unsigned char built[JSDP::kPacketBufferSize];
    unsigned int builtSize = 0;
    if (JSDP::buildPacket(built, sizeof built, record.rawFlags, record.cpuAddress, record.macAddress, record.name,
                          record.nameLength, record.ext, record.extLength, builtSize) != 0 ||
        builtSize != end || std::memcmp(built, data, end) != 0) {
        abort();
    }
    return 0;
}
