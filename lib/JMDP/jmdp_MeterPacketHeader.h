// The 20-byte header of a meter datagram, exactly as on the wire:
// "JMDP", the 8-byte send product id, a name of up to 4 characters padded
// with zero bytes, and the sender's millisecond tick (big-endian).
#ifndef JMDP_METERPACKETHEADER_H
#define JMDP_METERPACKETHEADER_H

#include "JMDP/jmdp_MeterTypes.h"

namespace JMDP {

class MeterPacketHeader {
public:
    static const unsigned int kSize = 20;

    MeterPacketHeader();

    unsigned int initialize(const SendProductId& id, const char* name);
    unsigned int setBinary(const unsigned char* bytes, unsigned int length, unsigned int& used);
    unsigned int setSentTime(unsigned int ms);
    bool isValid(const SendProductId& id, const char* name) const;
    const unsigned char* bytes() const { return m_bytes; }

private:
    unsigned char m_bytes[kSize];
};

}  // namespace JMDP

#endif  // JMDP_METERPACKETHEADER_H
