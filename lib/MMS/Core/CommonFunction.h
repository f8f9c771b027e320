// Element offsets, dirty-flag bitmaps, byte order and index vectors.
#ifndef MMS_CORE_COMMONFUNCTION_H
#define MMS_CORE_COMMONFUNCTION_H

namespace MMS {

// Placement of an array of equal elements: element i at offset + i * stride.
struct T_ADDR_INFO {
    unsigned int offset;
    unsigned int stride;
};

class CommonFunction {
public:
    static unsigned int offsetCalculation(const T_ADDR_INFO& info, unsigned int index)
    {
        return info.offset + index * info.stride;
    }
    static unsigned int offsetCalculation(unsigned int base, unsigned int offset, unsigned int stride,
                                          unsigned int index)
    {
        return base + offset + index * stride;
    }

    // Bit n is in byte n / 8 under mask 0x80 >> (n % 8).
    // Set: always 0x100. Clear: 0x100 only when the bit was set. Null bitmap: 0.
    // Inline: every set and every clearing read passes here.
    static unsigned int dirtyFlagController(void* bitmap, unsigned int bit, bool set)
    {
        if (bitmap == nullptr) {
            return 0;
        }
        unsigned char* byte = static_cast<unsigned char*>(bitmap) + bit / 8u;
        const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit % 8u));
        if (set) {
            *byte = static_cast<unsigned char>(*byte | mask);
            return 0x100u;
        }
        if ((*byte & mask) == 0) {
            return 0;
        }
        *byte = static_cast<unsigned char>(*byte & ~mask);
        return 0x100u;
    }
    // Bits first .. first + count - 1; 0x100 for any non-null bitmap.
    static unsigned int dirtyFlagRengeController(void* bitmap, unsigned int first, unsigned int count, bool set);
    static bool isDirty(const void* bitmap, unsigned int bit);

    static bool isBigEndian();
    // Reverses 2, 4 or 8 bytes in place; other sizes change nothing. Always 0.
    static unsigned int swapEndian(void* value, unsigned short size);

    // Odometer over count digits, last digit fastest, start[k]..end[k] inclusive:
    // 0 advanced, 8 wrapped back to the start (walk complete), or a failure.
    static unsigned int incrementVector(unsigned int* current, const unsigned int* start, const unsigned int* end,
                                        unsigned int count);
    // 0 advanced, 0x80000008 at its end, 0x80000006 outside, 0x80000002 bad.
    static unsigned int incrementDigit(unsigned int* digit, unsigned int start, unsigned int end);
};

}  // namespace MMS

#endif  // MMS_CORE_COMMONFUNCTION_H
