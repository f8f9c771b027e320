/*
 * Turns linear amplitudes into 8-bit meter values and back into decibels, using fast
 * approximations of logarithm and power. linearToMeterData goes through mtrp_aprx_log10, which
 * scales mtrp_aprx_ln; the exponential and general power functions both end in mtrp_aprx_pow10.
 * Nothing here keeps state, and out-of-range input gives a fixed result instead of an error.
 */
#include "METERPOOL/MeterConvert.h"

#include <string.h>

namespace METERPOOL {

float floatFromBits(unsigned int bits)
{
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

bool isMeterDataOver(unsigned char value) { return value == kMeterDataOver; }

unsigned char linearToMeterData(float linear, float offsetDb)
{
    unsigned int bits;
    memcpy(&bits, &linear, sizeof bits);
    // Matches +0.0 only; -0.0 has its sign bit set and is caught by the -126 dB test below.
    if (bits == 0) {
        return 0;
    }
    if (linear > 1.0f) {
        return kMeterDataOver;
    }
    // Full scale returns before offsetDb is applied, so 1.0 gives 126 whatever the offset.
    if (linear == 1.0f) {
        return kMeterDataFullScale;
    }
    if (linear < floatFromBits(0x350688D4u)) {  // -126 dB; negatives too
        return 0;
    }
    const float d = 20.0f * mtrp_aprx_log10(linear) + offsetDb - 0.0001f;
    if (d <= -126.0f) {
        return 0;
    }
    // A positive offset could lift a value past full scale; keep it a meter value.
    if (d >= 1.0f) {
        return kMeterDataOver;
    }
    // The cast cuts toward zero: 0.5 is about -6.02 dB, becomes -6 and gives 120. With d between
    // -126 and 1 the result stays within 0 to 126.
    return static_cast<unsigned char>(static_cast<int>(d) + 126);
}

signed char meterDataToDB(unsigned char value)
{
    // Over has no decibel value of its own and reads as 0 dB, like full scale.
    if (value > kMeterDataOver || isMeterDataOver(value)) {
        return 0;
    }
    return static_cast<signed char>(static_cast<int>(value) - 126);
}

}  // namespace METERPOOL

using METERPOOL::floatFromBits;

extern "C" float mtrp_aprx_ln(float x)
{
    if (x < 0.0f) {
        return 0.0f;
    }
    unsigned int bits;
    memcpy(&bits, &x, sizeof bits);
    const unsigned int biased = (bits >> 23) & 0xFFu;
    // An exponent field of 0 means zero or a denormal, which the split below cannot handle, so
    // both get one fixed low value.
    if (biased == 0) {
        return floatFromBits(0xC2AEAC4Au);
    }
    if (biased == 255) {
        return 0.0f;
    }
    // Splits x into 2^e * (1 + m) with m from 0 up to 1. For x = 8, e is 3 and m is 0, so the
    // polynomial vanishes and only the exponent term remains.
    const float e = static_cast<float>(static_cast<int>(biased) - 127);
    const float m = static_cast<float>(bits & 0x7FFFFFu) * (1.0f / 8388608.0f);
    const float m2 = m * m;
    const float m3 = m2 * m;
    const float m4 = m3 * m;
    const float m5 = m4 * m;
    const float m6 = m5 * m;
    const float m7 = m6 * m;
    const float m8 = m7 * m;
    const float a = floatFromBits(0x3D13D187u) * m7 + floatFromBits(0x3E2BAD82u) * m5 +
                    floatFromBits(0x3EA9E190u) * m3 + floatFromBits(0x3F7FFFC4u) * m;
    const float b = floatFromBits(0x3BD37841u) * m8 + floatFromBits(0x3DC33C0Eu) * m6 +
                    floatFromBits(0x3E7682ECu) * m4 + floatFromBits(0x3EFFEF80u) * m2;
    // Odd powers add and even powers subtract, as in the series for ln(1 + m).
    return e * floatFromBits(0x3F317218u) + (a - b);
}

extern "C" float mtrp_aprx_log10(float x) { return mtrp_aprx_ln(x) * floatFromBits(0x3EDE5BD9u); }

extern "C" float mtrp_aprx_pow10(float x)
{
    if (x == 0.0f) {
        return 1.0f;
    }
    const float a = x < 0.0f ? -x : x;
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up
    // here.
    if (!(a < 64.0f)) {  // beyond float range (and NaN): the power is infinite
        return x < 0.0f ? 0.0f : floatFromBits(0x7F800000u);
    }
    const int n = static_cast<int>(a);
    const float f = a - static_cast<float>(n);
    // The integer power is exact up to 10^9; above it the float product serves.
    float p = 1.0f;
    // 10^9 still fits a 32-bit int; 10^10 would overflow.
    if (n <= 9) {
        int ip = 1;
        for (int i = 0; i < n; ++i) {
            ip *= 10;
        }
        p = static_cast<float>(ip);
    } else {
        for (int i = 0; i < n; ++i) {
            p *= 10.0f;
        }
    }
    float q = 1.0f;
    if (f != 0.0f) {
        const float f2 = f * f;
        const float f3 = f2 * f;
        const float f4 = f3 * f;
        const float f5 = f4 * f;
        const float f6 = f5 * f;
        const float f7 = f6 * f;
        const float qq = floatFromBits(0x3A747C97u) * f7 + floatFromBits(0x3B277069u) * f6 +
                         floatFromBits(0x3C8EB6BDu) * f5 + floatFromBits(0x3D9567B8u) * f4 +
                         floatFromBits(0x3E823FE0u) * f3 + floatFromBits(0x3F29A8BBu) * f2 +
                         floatFromBits(0x3F935D90u) * f;
        // This is (1 + qq) squared, so the polynomial only has to approximate 10^(f/2) - 1.
        q = 1.0f + (2.0f * qq + qq * qq);
    }
    const float r = p * q;
    // Only the magnitude was computed: for x = -2.5, n is 2, f is 0.5, r is about 316.2 and the
    // result about 0.00316.
    return x < 0.0f ? 1.0f / r : r;
}

extern "C" float mtrp_aprx_exp(float x)
{
    if (x == 0.0f) {
        return 1.0f;
    }
    // e^x is 10^(x * log10(e)); the product is formed in double and rounded to float once.
    return mtrp_aprx_pow10(static_cast<float>(static_cast<double>(x) * 0.4342944819032518));
}

extern "C" float mtrp_aprx_pow(float base, float exponent)
{
    // Tested before the exponent, so a base of 0 gives 0 even when the exponent is 0.
    if (base <= 0.0f) {
        return 0.0f;
    }
    if (exponent == 0.0f) {
        return 1.0f;
    }
    return mtrp_aprx_pow10(exponent * mtrp_aprx_log10(base));
}
