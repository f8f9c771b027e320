// Big-endian integer fields of the link's frames and messages.
#ifndef COMCTRL_CORE_UTILITY_H
#define COMCTRL_CORE_UTILITY_H

namespace ComControl {

class Utility {
public:
    // n is 1 to 4; a null pointer or another n gives 0.
    static unsigned int toUint(const unsigned char* bytes, unsigned int n);
    // toUint sign-extended from the top bit of the first byte.
    static int toInt(const unsigned char* bytes, unsigned int n);
    // The four bytes as an IEEE 754 single-precision bit pattern, most
    // significant byte first: the form fromFloat writes. Null gives
    // 2147483648.0.
    static float toFloat(const unsigned char* bytes);
    // The low n bytes of value; 0x80000000 for a null pointer or another n.
    static unsigned int fromUint(unsigned char* bytes, unsigned int n, unsigned int value);
    static unsigned int fromInt(unsigned char* bytes, unsigned int n, int value);
    static unsigned int fromFloat(unsigned char* bytes, float value);
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_UTILITY_H
