// Byte order marks, swaps and fixed text fields of the stored headers.
#ifndef MMS_CORE_HEADERBYTES_H
#define MMS_CORE_HEADERBYTES_H

#include <cstdint>
#include <cstring>

#include "MMS/Core/MMSCommon.h"

namespace MMS {

inline constexpr char kBig[4] = {'B', 'I', 'G', '\0'};
inline constexpr char kLit[4] = {'L', 'I', 'T', '\0'};

inline uint32_t swap32(uint32_t v)
{
    return ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

inline uint16_t swap16(uint16_t v)
{
    return static_cast<uint16_t>((v << 8) | (v >> 8));
}

// text in a zero-filled field, cut to leave room for the terminator.
inline void copyText(char* field, unsigned int fieldSize, const char* text)
{
    std::memset(field, 0, fieldSize);
    if (text != nullptr) {
        std::memcpy(field, text, mmsStrnlen(text, fieldSize - 1u));
    }
}

}  // namespace MMS

#endif  // MMS_CORE_HEADERBYTES_H
