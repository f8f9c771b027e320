/*
 * Converts between numbers and big-endian byte fields; the signed and float forms go through
 * toUint and fromUint, which hold the range checks.
 */
#include "comctrl/Core/comctrl_Utility.h"

#include <cstdint>
#include <cstring>

namespace ComControl {

unsigned int Utility::toUint(const unsigned char* bytes, unsigned int n)
{
    if (bytes == nullptr || n < 1 || n > 4) {
        return 0;
    }
    unsigned int value = 0;
    for (unsigned int i = 0; i < n; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

int Utility::toInt(const unsigned char* bytes, unsigned int n)
{
    unsigned int value = toUint(bytes, n);
    // A null pointer or a bad n has already given 0, so the first test keeps bytes[0] from being
    // read then. n < 4 keeps the shift below 32 bits. One byte 0x80 becomes 0xFFFFFF80, which is
    // -128.
    if (value != 0 && n < 4 && (bytes[0] & 0x80u) != 0) {
        value |= 0xFFFFFFFFu << (8 * n);
    }
    return static_cast<int>(value);
}

float Utility::toFloat(const unsigned char* bytes)
{
    if (bytes == nullptr) {
        return 2147483648.0f;
    }
    const uint32_t bits = toUint(bytes, 4);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

unsigned int Utility::fromUint(unsigned char* bytes, unsigned int n, unsigned int value)
{
    if (bytes == nullptr || n < 1 || n > 4) {
        return 0x80000000u;
    }
    // Filled from the last byte back, dropping higher bits: 0x12345 in two bytes is 0x23, 0x45.
    for (unsigned int i = n; i > 0; --i) {
        bytes[i - 1] = static_cast<unsigned char>(value & 0xFFu);
        value >>= 8;
    }
    return 0;
}

unsigned int Utility::fromInt(unsigned char* bytes, unsigned int n, int value)
{
    return fromUint(bytes, n, static_cast<unsigned int>(value));
}

unsigned int Utility::fromFloat(unsigned char* bytes, float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return fromUint(bytes, 4, bits);
}

}  // namespace ComControl
