// Small value types of the meter datagram: the meter format, the sending
// product's id and the three-byte meter id.
#ifndef JMDP_METERTYPES_H
#define JMDP_METERTYPES_H

#include <string.h>

namespace JMDP {

// Takes a fixed-size header from the front of bytes: used is its size, or 0
// with 0x80000000 when there are not enough bytes.
inline unsigned int takeWireHeader(unsigned char* header, unsigned int size, const unsigned char* bytes,
                                   unsigned int length, unsigned int& used)
{
    used = 0;
    if (bytes == nullptr || length < size) {
        return 0x80000000u;
    }
    memcpy(header, bytes, size);
    used = size;
    return 0;
}

enum MeterFormat : int {
    METERFORMAT_LEVEL = 0,
    METERFORMAT_LEVEL_HOLD = 1,
    METERFORMAT_GR = 2,
    METERFORMAT_CODE16 = 3,
    METERFORMAT_CODE32 = 4,
    METERFORMAT_INVALID = -1,
};

// Per format: its code in the block flags and the size of one value.
struct MeterFormatInfo {
    unsigned char code;
    unsigned char valueSize;
};
const unsigned int kMeterFormatNum = 5;
extern const MeterFormatInfo kMeterFormats[kMeterFormatNum];

struct SendProductId {
    unsigned char bytes[8];

    SendProductId() { clear(); }
    SendProductId(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3, unsigned char b4,
                  unsigned char b5, unsigned char b6, unsigned char b7)
        : bytes{b0, b1, b2, b3, b4, b5, b6, b7}
    {
    }
    void clear()
    {
        for (unsigned char& b : bytes) {
            b = 0;
        }
    }
};

class MeterId {
public:
    MeterId() : m_id(0) {}
    MeterId(unsigned char id1, unsigned char id2, unsigned char id3) : m_id(0) { setId(id1, id2, id3); }

    void setId(unsigned char id1, unsigned char id2, unsigned char id3)
    {
        m_id = (static_cast<unsigned int>(id1) << 16) | (static_cast<unsigned int>(id2) << 8) | id3;
    }
    unsigned char getId1() const { return static_cast<unsigned char>(m_id >> 16); }
    unsigned char getId2() const { return static_cast<unsigned char>(m_id >> 8); }
    unsigned char getId3() const { return static_cast<unsigned char>(m_id); }
    operator unsigned int() const { return m_id; }

private:
    unsigned int m_id;
};

}  // namespace JMDP

#endif  // JMDP_METERTYPES_H
