/*
 * Holds the ready-made drive records of a motor fader and the functions that read and change
 * single bytes in them. The format flag and the direction together pick the byte, so the flag has
 * to match the record, which the functions do not check. A tool copies a set from getIndivParam,
 * then replaces its minimum, maximum or other powers in the copy. No state is kept between calls;
 * the accessors answer a null record with 0x80000000 and success with 0.
 */
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"

#include <initializer_list>

namespace TAVRIN {

const unsigned short indivParamCoef[kIndivParamSize] = {100, 30, 25, 80, 25, 40, 100, 25, 8, 105, 0, 100,
                                                        30,  25, 80, 25, 40, 100, 25,  8, 105, 0, 0};

// The minimum appears twice here: byte 4 in percent and byte 6 as a power value. By
// convertDutyToValue 35 percent gives 8960 / 100 = 89; bytes 11 and 13 repeat the pair for
// downward travel.
const unsigned char individualParameter_Default0[kIndivParamSize] = {
    0, 2, 5, 7, 35, 24, 89, 4, 47, 105, 153, 35, 24, 89, 4, 47, 110, 153, 0, 0, 0, 0, 0};
const unsigned char individualParameter_Motor0[kIndivParamSize] = {
    0, 2, 5, 7, 29, 24, 73, 4, 47, 120, 127, 25, 24, 63, 4, 47, 120, 127, 0, 0, 0, 0, 0};
const unsigned char individualParameter_Diag0[kIndivParamSize] = {
    0, 2, 5, 7, 89, 24, 89, 4, 47, 130, 127, 89, 24, 89, 4, 47, 130, 127, 0, 0, 0, 0, 0};
const unsigned char individualParameter_Debug0[kIndivParamSize] = {
    0, 2, 5, 7, 30, 24, 76, 9, 5, 90, 127, 30, 24, 76, 9, 5, 90, 127, 0, 0, 0, 0, 0};
const unsigned char individualParameter_IQCDefault0[kIndivParamSize] = {
    0, 2, 5, 7, 35, 24, 89, 4, 47, 110, 153, 35, 24, 89, 4, 47, 110, 153, 0, 0, 0, 0, 0};
const unsigned char individualParameter_IQC0[kIndivParamSize] = {
    35, 2, 5, 7, 35, 24, 89, 4, 47, 90, 89, 35, 24, 89, 4, 47, 90, 89, 0, 0, 0, 0, 0};

// The new sets share everything but the minima and the constant power;
// the shared bytes follow from a maximum of 153 and a minimum of 89 with
// the coefficients above (bytes 1 to 5 by 100, bytes 7 to 9 by 255).
#define ZQ_NEW_FORMAT_SET(minUp, minDown, constant)                                                              \
    {                                                                                                            \
        153, 45, 38, 122, 38, 61, minUp, 8, 4, 36, constant, 153, 45, 38, 122, 38, 61, minDown, 8, 4, 36, constant, \
            5                                                                                                    \
    }
const unsigned char individualParameter_Default1[kIndivParamSize] = ZQ_NEW_FORMAT_SET(34, 34, 0);
const unsigned char individualParameter_Motor1[kIndivParamSize] = ZQ_NEW_FORMAT_SET(29, 25, 0);
const unsigned char individualParameter_Diag1[kIndivParamSize] = ZQ_NEW_FORMAT_SET(89, 89, 0);
const unsigned char individualParameter_Debug1[kIndivParamSize] = ZQ_NEW_FORMAT_SET(34, 34, 0);
const unsigned char individualParameter_IQCDefault1[kIndivParamSize] = ZQ_NEW_FORMAT_SET(34, 34, 0);
const unsigned char individualParameter_IQC1[kIndivParamSize] = ZQ_NEW_FORMAT_SET(34, 34, 35);
#undef ZQ_NEW_FORMAT_SET

namespace {

// Byte of a role in the new format: the downward half starts at 11.
unsigned int newByte(unsigned int up, unsigned char direction)
{
    // Upward roles take bytes 0 to 10 and downward ones 11 to 21, so role 6 becomes 17. Byte 22
    // belongs to neither half.
    return direction == 0 ? up : up + 11;
}

unsigned char scaled(unsigned int index, unsigned short base)
{
    // The division drops the fraction: coefficient 30 with base 153 gives 4590 / 100 = 45. The
    // cast keeps eight bits, so with coefficient 105 the base may be 243 at most (255); 244 gives
    // 256, stored as 0.
    return static_cast<unsigned char>(static_cast<unsigned int>(indivParamCoef[index]) * base / 100u);
}

}  // namespace

const unsigned char* TavrinHUIFaderDrive::getIndivParam(unsigned char type, bool newFormat)
{
    if (type == INDIVIDUAL_PARAM_MOTOR) {
        return newFormat ? individualParameter_Motor1 : individualParameter_Motor0;
    }
    return newFormat ? individualParameter_Default1 : individualParameter_Default0;
}

unsigned int TavrinHUIFaderDrive::getMinPow(const unsigned char* record, unsigned char direction, unsigned char* out,
                                            bool newFormat)
{
    if (record == nullptr || out == nullptr) {
        return 0x80000000u;
    }
    *out = record[newFormat ? newByte(6, direction) : (direction == 0 ? 4u : 11u)];
    return 0;
}

unsigned int TavrinHUIFaderDrive::getMaxPow(const unsigned char* record, unsigned char direction, unsigned char* out,
                                            bool newFormat)
{
    if (record == nullptr || out == nullptr) {
        return 0x80000000u;
    }
    *out = record[newFormat ? newByte(0, direction) : (direction == 0 ? 10u : 17u)];
    return 0;
}

unsigned int TavrinHUIFaderDrive::setMinPow(unsigned char* record, unsigned char direction, unsigned short value,
                                            bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    const unsigned char v = static_cast<unsigned char>(value);
    if (newFormat) {
        record[newByte(6, direction)] = v;
    } else if (direction == 0) {
        // Both bytes of the pair change together, though getMinPow reads only the first.
        // Afterwards that byte holds the unit the caller passed, so a conversion from percent must
        // run once per fresh copy.
        record[4] = v;
        record[6] = v;
    } else {
        record[11] = v;
        record[13] = v;
    }
    return 0;
}

unsigned int TavrinHUIFaderDrive::setMaxPow(unsigned char* record, unsigned char direction, unsigned short value,
                                            bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    record[newFormat ? newByte(0, direction) : (direction == 0 ? 10u : 17u)] = static_cast<unsigned char>(value);
    return 0;
}

unsigned int TavrinHUIFaderDrive::setHoldPow(unsigned char* record, unsigned char direction, unsigned short value,
                                             bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    if (newFormat) {
        // setMinPowRelatedParam writes this byte too, so the later of the two calls decides it.
        record[newByte(9, direction)] = static_cast<unsigned char>(value);
    }
    return 0;
}

unsigned int TavrinHUIFaderDrive::setSilentPow(unsigned char* record, unsigned char direction, unsigned short value,
                                               bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    if (newFormat) {
        // setMaxPowRelatedParam derives the same byte, so a separate silent power has to be set
        // after it.
        record[newByte(3, direction)] = static_cast<unsigned char>(value);
    }
    return 0;
}

unsigned int TavrinHUIFaderDrive::setConstPow(unsigned char* record, unsigned char direction, unsigned short value,
                                              bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    // The old format has one constant power, in byte 0, for both directions: a call for the second
    // direction replaces the first value.
    record[newFormat ? newByte(10, direction) : 0u] = static_cast<unsigned char>(value);
    return 0;
}

unsigned int TavrinHUIFaderDrive::setMinPowRelatedParam(unsigned char* record, unsigned char direction,
                                                        unsigned short minimum, bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    if (newFormat) {
        for (unsigned int up : {7u, 9u}) {
            // The coefficient is looked up at the final position, which works because both halves
            // of the table are equal. A minimum of 80 gives 20 in byte 7 and 84 in byte 9.
            const unsigned int at = newByte(up, direction);
            record[at] = scaled(at, minimum);
        }
    }
    return 0;
}

unsigned int TavrinHUIFaderDrive::setMaxPowRelatedParam(unsigned char* record, unsigned char direction,
                                                        unsigned short maximum, bool newFormat)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    if (newFormat) {
        for (unsigned int up : {1u, 2u, 3u, 4u, 5u, 8u}) {
            const unsigned int at = newByte(up, direction);
            record[at] = scaled(at, maximum);
        }
    }
    return 0;
}

unsigned char TavrinHUIFaderDrive::convertDutyToValue(unsigned char duty)
{
    if (duty == 0) {
        return 0;
    }
    const unsigned int scaledDuty = static_cast<unsigned int>(duty) * 256u;
    // Amounts to rounding duty * 2.56 and taking 1 off: 60 gives quotient 153, remainder 60, so
    // 153; 50 gives 128, remainder 0, so 127. At 100 the quotient 256 wraps to 0 and the
    // subtraction wraps it to 255. Duties above 100 wrap round: 101 gives 2.
    unsigned char q = static_cast<unsigned char>(scaledDuty / 100u);
    if (scaledDuty % 100u < 50u) {
        q = static_cast<unsigned char>(q - 1u);
    }
    return q;
}

unsigned char TavrinHUIFaderDrive::convertValueToDuty(unsigned char value)
{
    const unsigned int scaledValue = static_cast<unsigned int>(value) * 100u;
    // Rounds to the nearest percent: 88 gives quotient 34, remainder 130, so 35. Converting 35
    // back gives 89, so a value can change on a round trip.
    unsigned int q = scaledValue / 255u;
    if (scaledValue % 255u >= 127u) {
        ++q;
    }
    return static_cast<unsigned char>(q);
}

// Read from the Default set, so editing that set's maximum bytes also changes what a zero maximum
// becomes: 153 in both formats and directions.
unsigned char TavrinHUIFaderDrive::defaultMaxPow(unsigned char direction, bool newFormat)
{
    unsigned char maximum = 0;
    (void)getMaxPow(getIndivParam(INDIVIDUAL_PARAM_DEFAULT, newFormat), direction, &maximum, newFormat);
    return maximum;
}

unsigned int TavrinHUIFaderDrive::setMaxPowWithRelated(unsigned char* record, unsigned char direction,
                                                       unsigned short maximum, bool newFormat)
{
    // Narrowed before the zero test, so 256 also counts as 0. Both calls below must get the
    // substituted value, or the derived bytes would be 0.
    unsigned char m = static_cast<unsigned char>(maximum);
    if (m == 0) {
        m = defaultMaxPow(direction, newFormat);
    }
    const unsigned int result = setMaxPow(record, direction, m, newFormat);
    return result | setMaxPowRelatedParam(record, direction, m, newFormat);
}

}  // namespace TAVRIN
