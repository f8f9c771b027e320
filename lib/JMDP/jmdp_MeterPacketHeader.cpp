#include "JMDP/jmdp_MeterPacketHeader.h"
#include "jlib/jlib_result.h"

#include <string.h>

namespace JMDP {

namespace {
const unsigned int kNameOffset = 12;
const unsigned int kNameSize = 4;
}  // namespace

const MeterFormatInfo kMeterFormats[kMeterFormatNum] = {{0, 1}, {1, 1}, {2, 1}, {16, 1}, {32, 2}};

MeterPacketHeader::MeterPacketHeader() { memset(m_bytes, 0, sizeof m_bytes); }

unsigned int MeterPacketHeader::initialize(const SendProductId& id, const char* name)
{
    const size_t length = name != nullptr ? strnlen(name, kNameSize + 1) : 0;
    if (length > kNameSize) {
        return kResultFailed;
    }
    memcpy(m_bytes, "JMDP", 4);
    memcpy(m_bytes + 4, id.bytes, 8);
    memset(m_bytes + kNameOffset, 0, kNameSize);
    if (length > 0) {
        memcpy(m_bytes + kNameOffset, name, length);
    }
    return 0;
}

unsigned int MeterPacketHeader::setBinary(const unsigned char* bytes, unsigned int length, unsigned int& used)
{
    return takeWireHeader(m_bytes, kSize, bytes, length, used);
}

unsigned int MeterPacketHeader::setSentTime(unsigned int ms)
{
    m_bytes[16] = static_cast<unsigned char>(ms >> 24);
    m_bytes[17] = static_cast<unsigned char>(ms >> 16);
    m_bytes[18] = static_cast<unsigned char>(ms >> 8);
    m_bytes[19] = static_cast<unsigned char>(ms);
    return 0;
}

bool MeterPacketHeader::isValid(const SendProductId& id, const char* name) const
{
    if (name == nullptr || memcmp(m_bytes, "JMDP", 4) != 0 || memcmp(m_bytes + 4, id.bytes, 8) != 0) {
        return false;
    }
    unsigned int i = 0;
    for (; i < kNameSize && name[i] != '\0'; ++i) {
        if (m_bytes[kNameOffset + i] != static_cast<unsigned char>(name[i])) {
            return false;
        }
    }
    for (; i < kNameSize; ++i) {
        if (m_bytes[kNameOffset + i] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace JMDP
