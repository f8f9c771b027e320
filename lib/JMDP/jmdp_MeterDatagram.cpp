#include "JMDP/jmdp_MeterDatagram.h"

#include "JMDP/jmdp_MeterPacketHeader.h"

namespace JMDP {

unsigned int readMeterDatagram(const unsigned char* bytes, unsigned int size, const SendProductId& sender,
                               const char* name, IClientMeterDataAccessor* accessor)
{
    const unsigned int kFail = 0x80000000u;
    MeterPacketHeader header;
    unsigned int used = 0;
    if (header.setBinary(bytes, size, used) != 0 || !header.isValid(sender, name)) {
        return kFail;
    }
    unsigned int pos = used;
    for (;;) {
        MeterDataBlockHeader block;
        if (block.setBinary(bytes + pos, size - pos, used) != 0) {
            return kFail;
        }
        pos += used;
        const MeterFormat format = block.getDataFormat();
        if (format == METERFORMAT_INVALID) {
            return kFail;
        }
        const unsigned int dataSize = MeterDataBlockHeader::getDataSize(format) * block.getDataNum();
        if (dataSize > size - pos) {
            return kFail;
        }
        if (accessor != nullptr) {
            accessor->decodeMeterPacket(block, bytes + pos, dataSize);
        }
        pos += dataSize;
        if (!block.hasNextBlock()) {
            return 0;
        }
    }
}

}  // namespace JMDP
