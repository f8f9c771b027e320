// Meter datagram reading on arbitrary bytes, with the expected sender taken
// from the input so that headers pass often. Beside memory safety: every
// delivered block lies inside the datagram, blocks arrive in order without
// overlap, and a datagram read with success ends with a block whose
// next-block bit is clear.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "JMDP/jmdp_MeterDatagram.h"

namespace {

struct Bounds : JMDP::IClientMeterDataAccessor {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    const unsigned char* last = nullptr;
    bool lastHadNext = false;
    unsigned int decodeMeterPacket(const JMDP::MeterDataBlockHeader& header, const unsigned char* data,
                                   unsigned int size) override
    {
        if (data < begin || data + size > end || data < last ||
            size != JMDP::MeterDataBlockHeader::getDataSize(header.getDataFormat()) * header.getDataNum()) {
            abort();
        }
        last = data + size;
        lastHadNext = header.hasNextBlock();
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) {
        return 0;
    }
    JMDP::SendProductId sender;
    if (size >= 12) {
        std::memcpy(sender.bytes, data + 4, 8);
    }
    Bounds bounds;
    bounds.begin = data;
    bounds.end = data + size;
    bounds.last = data;
    const unsigned int result =
        JMDP::readMeterDatagram(data, static_cast<unsigned int>(size), sender, "ZQ", &bounds);
    if (result == 0 && bounds.lastHadNext) {
        abort();
    }
    return 0;
}
