/*
 * Converts between doubles, stored integers and texts. Typed numbers take one of two routes:
 * scanLeadingNumber, which backs leadingNumber and startsWithNumber, or the Utilities parser
 * inside parseScaled. Both scaled and parseScaled end in roundHalfAway and so in truncate, which
 * does the saturating. On the output side print answers a length that counts the closing zero, and
 * appendUnit and blankTrailingZeros expect that same kind of length.
 */
#include "Expression/ExpressionMath.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Expression/IExpression.h"
#include "Expression/Utilities.h"
#include <cctype>

namespace Expression {
namespace ExpressionMath {

int64_t truncate(double x)
{
    if (std::isnan(x)) {
        return 0;
    }
    // The bounds lie a little inside the int64 range (about 9.223e18), because casting a double
    // from outside that range is undefined. Infinities end here too.
    if (x >= 9.2e18) {
        return INT64_C(9200000000000000000);
    }
    if (x <= -9.2e18) {
        return -INT64_C(9200000000000000000);
    }
    return static_cast<int64_t>(x);
}

int64_t roundHalfAway(double x)
{
    // 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3. Adding 0.5 to a negative value
    // as well would turn -2.5 into -2.
    return truncate(x < 0 ? x - 0.5 : x + 0.5);
}

int64_t clamp(int64_t v, int64_t lo, int64_t hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int32_t clampInt32(int64_t v)
{
    return static_cast<int32_t>(clamp(v, INT32_MIN, INT32_MAX));
}

namespace {

// Reads the number at the start of the text into x; answers how many digits
// it took.
unsigned scanLeadingNumber(const char* text, unsigned textLength, double& x)
{
    x = 0.0;
    if (text == nullptr) {
        return 0;
    }
    auto at = [&](unsigned i) -> char {
        // Given a textLength, the end reads as a zero character, which matches none of the loops
        // below and stops them before text[textLength] is touched.
        return (textLength != 0 && i >= textLength) ? '\0' : text[i];
    };
    unsigned i = 0;
    while (at(i) == ' ' || at(i) == '\t' || at(i) == '\n' || at(i) == '\r' || at(i) == '\v' || at(i) == '\f') {
        ++i;
    }
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        ++i;
    }
    unsigned digits = 0;
    while (at(i) >= '0' && at(i) <= '9') {
        x = x * 10.0 + (at(i) - '0');
        ++i;
        ++digits;
    }
    if (at(i) == '.') {
        ++i;
        double unit = 0.1;
        while (at(i) >= '0' && at(i) <= '9') {
            x += (at(i) - '0') * unit;
            unit *= 0.1;
            ++i;
            ++digits;
        }
    }
    if (negative) {
        x = -x;
    }
    // Digits on both sides of the point count, so "-.5" gives 1 and a lone "-" gives 0.
    return digits;
}

}  // namespace

double leadingNumber(const char* text, unsigned textLength)
{
    double x;
    (void)scanLeadingNumber(text, textLength, x);
    return x;
}

bool startsWithNumber(const char* text, unsigned textLength)
{
    double x;
    return scanLeadingNumber(text, textLength, x) != 0;
}

int64_t scaled(double x, unsigned scaling)
{
    return roundHalfAway(x * static_cast<double>(scaling));
}

unsigned appendUnit(char* buffer, unsigned size, unsigned& length, const PrmAttribute& attr)
{
    unsigned unitLength = attr.unitLength < PrmAttribute::kUnitSize ? attr.unitLength : PrmAttribute::kUnitSize;
    if (unitLength == 0) {
        return RESULT_OK;
    }
    // The unit overwrites the old zero, which length counts. Size must exceed length + unitLength:
    // "12.0" has length 5, so a two-character unit needs a size of at least 8.
    if (length == 0 || size <= length + unitLength) {
        return RESULT_BUFFER;
    }
    std::memcpy(buffer + length - 1, attr.unit, unitLength);
    buffer[length - 1 + unitLength] = '\0';
    length += unitLength;
    return RESULT_OK;
}

unsigned print(char* buffer, unsigned size, const char* format, ...)
{
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf answers the length the whole text would have had. A cut text still counts as
    // stored: "12345" in 4 bytes leaves "123" and returns 4.
    unsigned chars = static_cast<unsigned>(n) < size ? static_cast<unsigned>(n) : size - 1;
    return chars + 1;
}

bool equalsIgnoreCase(const char* typed, unsigned typedLength, const char* word)
{
    if (typed == nullptr || word == nullptr) {
        return false;
    }
    unsigned i = 0;
    for (; (typedLength == 0 || i < typedLength) && typed[i] != '\0'; ++i) {
        if (word[i] == '\0' ||
            std::toupper(static_cast<unsigned char>(typed[i])) != std::toupper(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    // The word must end where the typed text ends, so "MO" does not match "MONO".
    return word[i] == '\0' && i != 0;
}

bool parseScaled(const char* text, unsigned textLength, double scaling, int64_t& out)
{
    if (text == nullptr) {
        return false;
    }
    unsigned status = 0;
    double x = ParameterProc::Utilities::textToDouble(text, textLength, &status);
    // The top bit marks failure, as in the RESULT codes; out then keeps its old value.
    if (status & 0x80000000u) {
        return false;
    }
    out = roundHalfAway(x * scaling);
    return true;
}

void blankTrailingZeros(char* text, unsigned length, bool allowPoint)
{
    if (text == nullptr || length < 2) {
        return;
    }
    // One form at most is blanked and the text keeps its length: with allowPoint "12.00" becomes
    // "12" and three blanks, while "12.50" loses one zero.
    unsigned chars = length - 1;
    if (allowPoint && chars >= 3 && std::memcmp(text + chars - 3, ".00", 3) == 0) {
        std::memset(text + chars - 3, ' ', 3);
    } else if (chars >= 2 && std::memcmp(text + chars - 2, "00", 2) == 0) {
        std::memset(text + chars - 2, ' ', 2);
    } else if (text[chars - 1] == '0') {
        text[chars - 1] = ' ';
    }
}

}  // namespace ExpressionMath
}  // namespace Expression
