// Conversions between linear amplitude, 8-bit meter value and decibels, and
// the fast logarithm and power approximations behind them.
//
// Meter value: 0 is -126 dB or below, n is n - 126 dB, 126 is 0 dB (full
// scale), 127 is over.
#ifndef METERPOOL_METERCONVERT_H
#define METERPOOL_METERCONVERT_H

extern "C" {
float mtrp_aprx_ln(float x);
float mtrp_aprx_log10(float x);
float mtrp_aprx_pow10(float x);
float mtrp_aprx_exp(float x);
float mtrp_aprx_pow(float base, float exponent);
}

namespace METERPOOL {

const unsigned char kMeterDataOver = 127;
const unsigned char kMeterDataFullScale = 126;

unsigned char linearToMeterData(float linear, float offsetDb);
signed char meterDataToDB(unsigned char value);
bool isMeterDataOver(unsigned char value);

// The float whose IEEE bits are given: the conversion constants are defined
// by their exact bits.
float floatFromBits(unsigned int bits);

}  // namespace METERPOOL

#endif  // METERPOOL_METERCONVERT_H
