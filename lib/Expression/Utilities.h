// Number-to-text, text-to-number, table search and grid rounding shared by
// the value expressions. Stateless; every function is reentrant.
#ifndef EXPRESSION_UTILITIES_H
#define EXPRESSION_UTILITIES_H

#include <cstdint>

namespace ParameterProc {

class Utilities {
public:
    // Number to text: bytes written including the terminating zero, or 0
    // (nothing written) for a null or short buffer or bad decimals.
    static unsigned sintToText(char* buffer, unsigned size, int32_t value, unsigned decimals);
    static unsigned uintToText(char* buffer, unsigned size, uint32_t value, unsigned decimals);
    static unsigned sint16ToText(char* buffer, unsigned size, int16_t value, unsigned decimals);
    static unsigned uint16ToText(char* buffer, unsigned size, uint16_t value, unsigned decimals);
    // Three significant digits and a decimal prefix letter.
    static unsigned doubleToText(char* buffer, unsigned size, double x);

    // A number with an optional prefix letter; status (may be null) is
    // written with 0x80000000 only on failure.
    static double textToDouble(const char* text, unsigned textLength, unsigned* status);

    // Index of the nearest entry of an ascending table; ties go low.
    static unsigned indexOfUInt16(const uint16_t* table, unsigned count, uint16_t value);
    static unsigned indexOfSInt16(const int16_t* table, unsigned count, int16_t value);
    static unsigned indexOfUInt(const uint32_t* table, unsigned count, uint32_t value);
    static unsigned indexOfSInt(const int32_t* table, unsigned count, int32_t value);
    static unsigned indexOfFloat(const float* table, unsigned count, float value);

    // Fractional position of the value in an ascending table.
    static double indexOfUInt16DP(const uint16_t* table, unsigned count, uint16_t value);
    static double indexOfSInt16DP(const int16_t* table, unsigned count, int16_t value);
    static double indexOfUIntDP(const uint32_t* table, unsigned count, uint32_t value);
    static double indexOfSIntDP(const int32_t* table, unsigned count, int32_t value);
    static double indexOfFloatDP(const float* table, unsigned count, float value);

    // The nearest table entry; 0 for an empty table.
    static uint16_t roundUInt16(const uint16_t* table, unsigned count, uint16_t value);
    static int16_t roundSInt16(const int16_t* table, unsigned count, int16_t value);
    static uint32_t roundUInt(const uint32_t* table, unsigned count, uint32_t value);
    static int32_t roundSInt(const int32_t* table, unsigned count, int32_t value);
    static float roundFloat(const float* table, unsigned count, float value);

    // The nearest point of a zero-anchored step grid within minimum..maximum;
    // half-way goes up.
    static uint16_t roundUInt16(uint16_t minimum, uint16_t maximum, uint16_t step, uint16_t value);
    static int16_t roundSInt16(int16_t minimum, int16_t maximum, int16_t step, int16_t value);
    static uint32_t roundUInt(uint32_t minimum, uint32_t maximum, uint32_t step, uint32_t value);
    static int32_t roundSInt(int32_t minimum, int32_t maximum, int32_t step, int32_t value);
    static float roundFloat(float minimum, float maximum, float step, float value);

    static int _strncmpi(const char* a, const char* b, unsigned n);
    static int _strcmpi(const char* a, const char* b);
    static const char* removeHeadSpace(const char* text, unsigned n);

    static const char* const kInfinity;  // "∞" in UTF-8
};

}  // namespace ParameterProc

#endif  // EXPRESSION_UTILITIES_H
