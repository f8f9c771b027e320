#include "MMS/Core/CommonFunction.h"

#include <cstdint>

namespace MMS {

namespace {
const unsigned char kBitMask[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

void applyMask(unsigned char* byte, unsigned char mask, bool set)
{
    if (set) {
        *byte = static_cast<unsigned char>(*byte | mask);
    } else {
        *byte = static_cast<unsigned char>(*byte & ~mask);
    }
}
}  // namespace

unsigned int CommonFunction::dirtyFlagRengeController(void* bitmap, unsigned int first, unsigned int count,
                                                      bool set)
{
    if (bitmap == nullptr) {
        return 0;
    }
    if (count == 0) {
        return 0x100u;
    }
    unsigned char* bytes = static_cast<unsigned char*>(bitmap);
    // 64-bit end so that first + count cannot wrap.
    const uint64_t end = static_cast<uint64_t>(first) + count;
    const uint64_t s = first / 8u;
    const uint64_t e = end / 8u;
    const unsigned int r = static_cast<unsigned int>(end % 8u);
    const unsigned char head = static_cast<unsigned char>(0xFFu >> (first % 8u));
    if (s == e) {
        const unsigned char mask = static_cast<unsigned char>(head & (0xFFu << (8u - r)));
        applyMask(bytes + s, mask, set);
        return 0x100u;
    }
    applyMask(bytes + s, head, set);
    for (uint64_t i = s + 1; i < e; ++i) {
        bytes[i] = set ? 0xFFu : 0x00u;
    }
    if (r != 0) {
        applyMask(bytes + e, static_cast<unsigned char>(0xFFu << (8u - r)), set);
    }
    return 0x100u;
}

bool CommonFunction::isDirty(const void* bitmap, unsigned int bit)
{
    if (bitmap == nullptr) {
        return false;
    }
    return (static_cast<const unsigned char*>(bitmap)[bit / 8u] & kBitMask[bit % 8u]) != 0;
}

bool CommonFunction::isBigEndian()
{
    const unsigned char bytes[4] = {1, 2, 3, 4};
    uint32_t value = 0;
    for (unsigned int i = 0; i < 4; ++i) {
        reinterpret_cast<unsigned char*>(&value)[i] = bytes[i];
    }
    return value == 0x01020304u;
}

unsigned int CommonFunction::swapEndian(void* value, unsigned short size)
{
    if (value == nullptr || (size != 2 && size != 4 && size != 8)) {
        return 0;
    }
    unsigned char* p = static_cast<unsigned char*>(value);
    for (unsigned int i = 0; i < size / 2u; ++i) {
        const unsigned char t = p[i];
        p[i] = p[size - 1u - i];
        p[size - 1u - i] = t;
    }
    return 0;
}

unsigned int CommonFunction::incrementVector(unsigned int* current, const unsigned int* start,
                                             const unsigned int* end, unsigned int count)
{
    if (current == nullptr || start == nullptr || end == nullptr) {
        return 0x80000002u;
    }
    if (count == 0) {
        return 8u;
    }
    for (unsigned int k = count; k-- > 0;) {
        const unsigned int r = incrementDigit(&current[k], start[k], end[k]);
        if (r == 0) {
            return 0;
        }
        if (r != 0x80000008u) {
            return r;
        }
        current[k] = start[k];
    }
    return 8u;
}

unsigned int CommonFunction::incrementDigit(unsigned int* digit, unsigned int start, unsigned int end)
{
    if (digit == nullptr || end < start) {
        return 0x80000002u;
    }
    if (*digit < start || *digit > end) {
        return 0x80000006u;
    }
    if (*digit == end) {
        return 0x80000008u;
    }
    ++*digit;
    return 0;
}

}  // namespace MMS
