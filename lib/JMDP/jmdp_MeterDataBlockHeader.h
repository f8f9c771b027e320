// The 8-byte header of one meter data block, exactly as on the wire: flags
// (bit 7: another block follows; bits 0-6: format code), three meter id
// bytes, start position and count (big-endian 16-bit).
#ifndef JMDP_METERDATABLOCKHEADER_H
#define JMDP_METERDATABLOCKHEADER_H

#include "JMDP/jmdp_MeterTypes.h"

namespace JMDP {

class MeterDataBlockHeader {
public:
    static const unsigned int kSize = 8;

    MeterDataBlockHeader();

    unsigned int makeHeader(MeterFormat format, const MeterId& id, unsigned int startPos, unsigned int count);
    unsigned int setBinary(const unsigned char* bytes, unsigned int length, unsigned int& used);
    MeterFormat getDataFormat() const;
    static unsigned int getDataSize(MeterFormat format);
    MeterId getMeterId() const;
    unsigned int getStartPos() const;
    unsigned int getDataNum() const;
    bool hasNextBlock() const { return (m_bytes[0] & 0x80u) != 0; }
    unsigned int setHasNextBlock();
    const unsigned char* bytes() const { return m_bytes; }

private:
    unsigned char m_bytes[kSize];
};

}  // namespace JMDP

#endif  // JMDP_METERDATABLOCKHEADER_H
