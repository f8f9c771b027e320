// The one- and two-byte records that several blocks' commands share.
#ifndef UI_PLIO_COMMANDBYTES_H
#define UI_PLIO_COMMANDBYTES_H

namespace PLIO {
namespace detail {

// Reads two bytes from the front of source. Each output pointer may be null if the caller doesn't
// need it; on an error none of them is written.
inline unsigned int decodeBytePair(const unsigned char* source, unsigned long length, unsigned long* used,
                                   unsigned char* first, unsigned char* second)
{
    if (source == nullptr) {
        return 0x80000000u;
    }
    if (length < 2) {
        return 0x80000001u;
    }
    if (first != nullptr) {
        *first = source[0];
    }
    if (second != nullptr) {
        *second = source[1];
    }
    if (used != nullptr) {
        *used = 2;
    }
    return 0;
}

// A null buffer and a full one give different codes, 0x80000000 and 0x80000001. In both cases
// written keeps its old value, so callers must check the result before advancing by it.
inline unsigned int encodeOneByte(unsigned char* buffer, unsigned long available, unsigned long* written,
                                  unsigned char value)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (available == 0) {
        return 0x80000001u;
    }
    buffer[0] = value;
    if (written != nullptr) {
        *written = 1;
    }
    return 0;
}

}  // namespace detail
}  // namespace PLIO

#endif
