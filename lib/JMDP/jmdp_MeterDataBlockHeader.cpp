#include "JMDP/jmdp_MeterDataBlockHeader.h"
#include "jlib/jlib_result.h"

#include <string.h>

namespace JMDP {

namespace {

bool knownFormat(MeterFormat format)
{
    return static_cast<int>(format) >= 0 && static_cast<unsigned int>(format) < kMeterFormatNum;
}
}  // namespace

MeterDataBlockHeader::MeterDataBlockHeader() { memset(m_bytes, 0, sizeof m_bytes); }

unsigned int MeterDataBlockHeader::makeHeader(MeterFormat format, const MeterId& id, unsigned int startPos,
                                              unsigned int count)
{
    if (!knownFormat(format)) {
        return kResultFailed;
    }
    m_bytes[0] = kMeterFormats[format].code;
    m_bytes[1] = id.getId1();
    m_bytes[2] = id.getId2();
    m_bytes[3] = id.getId3();
    m_bytes[4] = static_cast<unsigned char>(startPos >> 8);
    m_bytes[5] = static_cast<unsigned char>(startPos);
    m_bytes[6] = static_cast<unsigned char>(count >> 8);
    m_bytes[7] = static_cast<unsigned char>(count);
    return 0;
}

unsigned int MeterDataBlockHeader::setBinary(const unsigned char* bytes, unsigned int length, unsigned int& used)
{
    return takeWireHeader(m_bytes, kSize, bytes, length, used);
}

MeterFormat MeterDataBlockHeader::getDataFormat() const
{
    const unsigned char code = m_bytes[0] & 0x7Fu;
    for (unsigned int i = 0; i < kMeterFormatNum; ++i) {
        if (kMeterFormats[i].code == code) {
            return static_cast<MeterFormat>(i);
        }
    }
    return METERFORMAT_INVALID;
}

unsigned int MeterDataBlockHeader::getDataSize(MeterFormat format)
{
    return knownFormat(format) ? kMeterFormats[format].valueSize : 0;
}

MeterId MeterDataBlockHeader::getMeterId() const { return MeterId(m_bytes[1], m_bytes[2], m_bytes[3]); }

unsigned int MeterDataBlockHeader::getStartPos() const { return (static_cast<unsigned int>(m_bytes[4]) << 8) | m_bytes[5]; }

unsigned int MeterDataBlockHeader::getDataNum() const { return (static_cast<unsigned int>(m_bytes[6]) << 8) | m_bytes[7]; }

unsigned int MeterDataBlockHeader::setHasNextBlock()
{
    m_bytes[0] |= 0x80u;
    return 0;
}

}  // namespace JMDP
