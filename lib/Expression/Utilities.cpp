/*
 * Turns stored numbers into display text and back, and snaps values to tables or step grids. The
 * integer printers all go through numberText, which settles buffer size, infinity and decimals
 * before fixedText prints. The table functions share one binary search, bracket, whose result is
 * read either as the nearest entry or as a fractional position. Nothing is kept between calls;
 * text goes into the caller's buffer, and the only allocation is a scratch copy freed before
 * textToDouble returns.
 */
#include "Expression/Utilities.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "jlib/jlib_util.h"

namespace ParameterProc {

// Three bytes long, so even the minus form with its terminator needs five, which is below each
// minimum buffer size checked in this code.
const char* const Utilities::kInfinity = "\xE2\x88\x9E";

namespace {

// Indexed by the exponent e of doubleToText: each place is a factor of 1000, and the space at
// index 8 marks no prefix.
const char kPrefixLetters[] = "yzafpnum kMGTPEZY";

// Turns the result of snprintf into bytes used. snprintf reports the length it wanted, so a cut
// text is capped: with size 8, a result of 10 gives 8 and a result of 3 gives 4. The size must not
// be zero, because size - 1 would wrap.
unsigned written(int n, unsigned size)
{
    if (n < 0) {
        return 0;
    }
    unsigned chars = static_cast<unsigned>(n);
    return (chars < size ? chars : size - 1) + 1;
}

// Prints value x 10^-decimals; the special values are handled by the caller.
unsigned fixedText(char* buffer, unsigned size, long long value, bool isSigned, unsigned decimals)
{
    int n;
    if (decimals == 0) {
        n = isSigned ? std::snprintf(buffer, size, "%lld", value)
                     : std::snprintf(buffer, size, "%llu", static_cast<unsigned long long>(value));
    } else {
        double x = static_cast<double>(value) * std::pow(10.0, -static_cast<double>(decimals));
        n = std::snprintf(buffer, size, "%.*f", static_cast<int>(decimals), x);
    }
    return written(n, size);
}

// The largest value of the type means infinity and, for signed types, the smallest means minus
// infinity. Both are tested before the decimals, so an infinite value prints even when the
// decimals are out of range. For unsigned types minusInf is ignored.
unsigned numberText(char* buffer, unsigned size, unsigned minSize, long long value, bool isSigned,
                    unsigned decimals, unsigned maxDecimals, long long plusInf, long long minusInf)
{
    if (buffer == nullptr || size < minSize) {
        return 0;
    }
    if (value == plusInf) {
        return written(std::snprintf(buffer, size, "%s", Utilities::kInfinity), size);
    }
    if (isSigned && value == minusInf) {
        return written(std::snprintf(buffer, size, "-%s", Utilities::kInfinity), size);
    }
    if (decimals > maxDecimals) {
        return 0;
    }
    return fixedText(buffer, size, value, isSigned, decimals);
}

// Binary search shared by the nearest-entry and the fractional forms: lo and
// hi bracket the value when neither an end nor an exact hit decided it.
template <typename T>
bool bracket(const T* table, unsigned count, T value, unsigned& lo, unsigned& hi, double& decided)
{
    if (table == nullptr || count == 0 || value <= table[0]) {
        decided = 0.0;
        return true;
    }
    if (value >= table[count - 1]) {
        decided = count - 1;
        return true;
    }
    lo = 0;
    hi = count - 1;
    // Keeps table[lo] < value < table[hi]. In {10, 20, 40} the value 25 moves lo to 1 and stops
    // with hi at 2.
    while (hi - lo > 1) {
        unsigned mid = (lo + hi) / 2;
        if (table[mid] == value) {
            decided = mid;
            return true;
        }
        if (table[mid] < value) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return false;
}

template <typename T>
unsigned nearestIndex(const T* table, unsigned count, T value)
{
    unsigned lo = 0, hi = 0;
    double decided = 0.0;
    if (bracket(table, count, value, lo, hi, decided)) {
        return static_cast<unsigned>(decided);
    }
    // Worked out in double so that two large entries cannot overflow and a half is kept: between
    // 20 and 40 the mean is 30, so 25 takes the lower index and 31 the upper.
    double mean = (static_cast<double>(table[lo]) + static_cast<double>(table[hi])) / 2.0;
    return static_cast<double>(value) > mean ? hi : lo;
}

template <typename T>
double fractionalIndex(const T* table, unsigned count, T value)
{
    unsigned lo = 0, hi = 0;
    double decided = 0.0;
    if (bracket(table, count, value, lo, hi, decided)) {
        return decided;
    }
    // The whole part is the lower index and the rest is the share of the gap covered: 25 between
    // 20 (index 1) and 40 gives 1 + 5/20 = 1.25.
    return lo + (static_cast<double>(value) - static_cast<double>(table[lo])) /
                    (static_cast<double>(table[hi]) - static_cast<double>(table[lo]));
}

template <typename T>
T nearestEntry(const T* table, unsigned count, T value)
{
    if (table == nullptr || count == 0) {
        return T(0);
    }
    return table[nearestIndex(table, count, value)];
}

template <typename T>
T gridRound(T minimum, T maximum, T step, T value)
{
    long long s = static_cast<long long>(step);
    if (s < 0) {
        s = -s;
    }
    if (s == 0) {
        s = 1;
    }
    if (value <= minimum) {
        return minimum;
    }
    if (value >= maximum) {
        return maximum;
    }
    long long v = static_cast<long long>(value);
    long long q = v / s;
    // Division cuts toward zero, so a negative value off the grid needs one step less: -25 with
    // step 10 gives -2, corrected to -3, hence the neighbours -30 and -20. Both are 5 away, and
    // the tie goes to -20.
    if (v < 0 && q * s != v) {
        --q;  // floor: the grid is anchored at zero
    }
    long long lower = q * s;
    long long upper = lower + s;
    // The ends of the range replace grid points outside it: with minimum 3 and step 10, the value
    // 5 has the neighbours 3 and 10 and becomes 3.
    if (lower < static_cast<long long>(minimum)) {
        lower = static_cast<long long>(minimum);
    }
    if (upper > static_cast<long long>(maximum)) {
        upper = static_cast<long long>(maximum);
    }
    return static_cast<T>(v - lower < upper - v ? lower : upper);
}

}  // namespace

unsigned Utilities::sintToText(char* buffer, unsigned size, int32_t value, unsigned decimals)
{
    // The minimum size covers the longest finite text with its terminator: "-2.147483647" takes 12
    // characters and one zero. The other three integer forms follow the same sum, such as
    // "-3.2767" in 8 bytes for sint16ToText.
    return numberText(buffer, size, 13, value, true, decimals, 9, 2147483647LL, -2147483648LL);
}

unsigned Utilities::uintToText(char* buffer, unsigned size, uint32_t value, unsigned decimals)
{
    return numberText(buffer, size, 12, value, false, decimals, 9, 4294967295LL, -1);
}

unsigned Utilities::sint16ToText(char* buffer, unsigned size, int16_t value, unsigned decimals)
{
    return numberText(buffer, size, 8, value, true, decimals, 4, 32767, -32768);
}

unsigned Utilities::uint16ToText(char* buffer, unsigned size, uint16_t value, unsigned decimals)
{
    return numberText(buffer, size, 7, value, false, decimals, 4, 65535, -1);
}

unsigned Utilities::doubleToText(char* buffer, unsigned size, double x)
{
    if (buffer == nullptr || size < 7) {
        return 0;
    }
    if (x == 0.0 || std::isnan(x)) {
        return written(std::snprintf(buffer, size, "0.00"), size);
    }
    // Scales the magnitude by thousands while e follows along the prefix letters, starting from 8
    // for no prefix. 1500 becomes 1.5 with e = 9 and prints "1.50k"; 0.0025 becomes 2.5 with e = 7
    // and prints "2.50m".
    double a = std::fabs(x);
    int e = 8;
    // The bounds on e keep an infinite input from looping for ever; every
    // value they stop early prints as infinity or 0.00 either way.
    while (a >= 999.5 && e < 17) {
        a *= 0.001;
        ++e;
    }
    while (a < 1.0 && e >= 0) {
        a *= 1000.0;
        --e;
    }
    // Still below 1 at the smallest prefix, so the value is shown as zero and without a sign.
    if (e < 0) {
        return written(std::snprintf(buffer, size, "0.00"), size);
    }
    const char* sign = x < 0 ? "-" : "";
    if (e >= 17) {
        return written(std::snprintf(buffer, size, "%s%s", sign, kInfinity), size);
    }
    const char* format = a >= 100.0 ? "%s%3.0f%s" : (a >= 10.0 ? "%s%4.1f%s" : "%s%4.2f%s");
    char prefix[2] = {e == 8 ? '\0' : kPrefixLetters[e], '\0'};
    return written(std::snprintf(buffer, size, format, sign, a, prefix), size);
}

// The status is never cleared here, so a caller must set it before the call to tell success from
// failure. A null text returns 0.0 and leaves it alone.
double Utilities::textToDouble(const char* text, unsigned textLength, unsigned* status)
{
    if (text == nullptr) {
        return 0.0;
    }
    if (textLength == 0) {
        if (status != nullptr) {
            *status = 0x80000000u;
        }
        return 0.0;
    }
    // Size the scratch copy by what is really there, so that a huge length
    // neither overflows nor allocates for nothing.
    unsigned kept = 0;
    unsigned i = 0;
    for (; i < textLength && text[i] != '\0'; ++i) {
        if (text[i] != ' ' && text[i] != '\t') {
            ++kept;
        }
    }
    std::unique_ptr<char[]> copy(new (std::nothrow) char[kept + 1]);
    if (!copy) {
        if (status != nullptr) {
            *status = 0x80000000u;
        }
        return 0.0;
    }
    // Blanks are dropped wherever they stand, so "1 000" reads as 1000 and "2.5 k" as 2.5k.
    unsigned k = 0;
    for (unsigned j = 0; j < i; ++j) {
        if (text[j] != ' ' && text[j] != '\t') {
            copy[k++] = text[j];
        }
    }
    copy[k] = '\0';

    double number = 0.0;
    char first = 0, second = 0;
    // The second %c is there to catch surplus characters: "10k" fills two fields, while "10kHz"
    // fills three and is refused.
    int found = std::sscanf(copy.get(), "%lf %c %c", &number, &first, &second);
    // A text of nothing but blanks ends up here and reads as 0.0 without a failure status, unlike
    // a text of length zero.
    if (found == EOF) {
        return 0.0;
    }
    if (found == 0 || found == 3) {
        if (status != nullptr) {
            *status = 0x80000000u;
        }
        return 0.0;
    }
    if (found == 1) {
        return number;
    }
    static const struct {
        char letter;
        int power;
    } kPowers[] = {{'Y', 24}, {'Z', 21},  {'E', 18},  {'P', 15},  {'T', 12},  {'G', 9},
                   {'M', 6},  {'k', 3},   {'m', -3},  {'u', -6},  {'n', -9},  {'p', -12},
                   {'f', -15}, {'a', -18}, {'z', -21}, {'y', -24}};
    // Letters are matched by case, as m is 10^-3 and M is 10^6; "2.5k" gives 2500, and a letter
    // outside the list is a failure.
    for (const auto& p : kPowers) {
        if (p.letter == first) {
            return number * std::pow(10.0, p.power);
        }
    }
    if (status != nullptr) {
        *status = 0x80000000u;
    }
    return 0.0;
}

unsigned Utilities::indexOfUInt16(const uint16_t* t, unsigned n, uint16_t v) { return nearestIndex(t, n, v); }
unsigned Utilities::indexOfSInt16(const int16_t* t, unsigned n, int16_t v) { return nearestIndex(t, n, v); }
unsigned Utilities::indexOfUInt(const uint32_t* t, unsigned n, uint32_t v) { return nearestIndex(t, n, v); }
unsigned Utilities::indexOfSInt(const int32_t* t, unsigned n, int32_t v) { return nearestIndex(t, n, v); }

unsigned Utilities::indexOfFloat(const float* t, unsigned n, float v)
{
    if (t == nullptr || n == 0) {
        return 0;
    }
    // Rounds the fractional position by adding a half and cutting: 1.25 becomes 1.75 and then
    // index 1.
    double p = indexOfFloatDP(t, n, v) + 0.5;
    unsigned i = static_cast<unsigned>(p);
    return i < n ? i : n - 1;
}

double Utilities::indexOfUInt16DP(const uint16_t* t, unsigned n, uint16_t v) { return fractionalIndex(t, n, v); }
double Utilities::indexOfSInt16DP(const int16_t* t, unsigned n, int16_t v) { return fractionalIndex(t, n, v); }
double Utilities::indexOfUIntDP(const uint32_t* t, unsigned n, uint32_t v) { return fractionalIndex(t, n, v); }
double Utilities::indexOfSIntDP(const int32_t* t, unsigned n, int32_t v) { return fractionalIndex(t, n, v); }
double Utilities::indexOfFloatDP(const float* t, unsigned n, float v) { return fractionalIndex(t, n, v); }

uint16_t Utilities::roundUInt16(const uint16_t* t, unsigned n, uint16_t v) { return nearestEntry(t, n, v); }
int16_t Utilities::roundSInt16(const int16_t* t, unsigned n, int16_t v) { return nearestEntry(t, n, v); }
uint32_t Utilities::roundUInt(const uint32_t* t, unsigned n, uint32_t v) { return nearestEntry(t, n, v); }
int32_t Utilities::roundSInt(const int32_t* t, unsigned n, int32_t v) { return nearestEntry(t, n, v); }

float Utilities::roundFloat(const float* t, unsigned n, float v)
{
    if (t == nullptr || n == 0) {
        return 0.0f;
    }
    return t[indexOfFloat(t, n, v)];
}

uint16_t Utilities::roundUInt16(uint16_t lo, uint16_t hi, uint16_t s, uint16_t v) { return gridRound(lo, hi, s, v); }
int16_t Utilities::roundSInt16(int16_t lo, int16_t hi, int16_t s, int16_t v) { return gridRound(lo, hi, s, v); }
uint32_t Utilities::roundUInt(uint32_t lo, uint32_t hi, uint32_t s, uint32_t v) { return gridRound(lo, hi, s, v); }
int32_t Utilities::roundSInt(int32_t lo, int32_t hi, int32_t s, int32_t v) { return gridRound(lo, hi, s, v); }

float Utilities::roundFloat(float minimum, float maximum, float step, float value)
{
    double s = std::fabs(static_cast<double>(step));
    if (s == 0.0) {
        s = 1.0;
    }
    // NaN is below and above nothing: it has no grid point of its own.
    if (std::isnan(value) || value <= minimum) {
        return minimum;
    }
    if (value >= maximum) {
        return maximum;
    }
    // The grid point below in double: the quotient of any float value by any
    // step fits, where an integer would not, and floor rounds negative
    // values down as the grid wants.
    double lower = std::floor(value / s) * s;
    double upper = lower + s;
    // Written as negated tests so that a NaN is replaced by the end of the range too; an infinite
    // step makes one from zero times infinity.
    if (!(lower >= minimum)) {
        lower = minimum;
    }
    if (!(upper <= maximum)) {
        upper = maximum;
    }
    return static_cast<float>(value - lower < upper - value ? lower : upper);
}

int Utilities::_strncmpi(const char* a, const char* b, unsigned n)
{
    // A null argument or zero length reports 1, so it never counts as a match, not even for two
    // nulls.
    if (a == nullptr || b == nullptr || n == 0) {
        return 1;
    }
    for (unsigned i = 0; i < n; ++i) {
        // The cast is needed because toupper is undefined for negative values, which bytes above
        // 127 become where char is signed.
        int ca = std::toupper(static_cast<unsigned char>(a[i]));
        int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca > cb ? 1 : -1;
        }
        if (ca == 0) {
            return 0;  // both ended together
        }
    }
    return 0;
}

int Utilities::_strcmpi(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    size_t la = std::strlen(a);
    size_t lb = std::strlen(b);
    // Comparing over the longer length takes in the shorter text's terminator, so "ab" sorts
    // before "abc" instead of matching it.
    return _strncmpi(a, b, static_cast<unsigned>(la > lb ? la : lb));
}

// Returns a pointer into the caller's text, not a copy, so it lives only as long as that text.
// Null means that no other character came before the terminator or within n.
const char* Utilities::removeHeadSpace(const char* text, unsigned n)
{
    if (text == nullptr) {
        return nullptr;
    }
    for (unsigned i = 0; i < n; ++i) {
        if (text[i] == '\0') {
            return nullptr;
        }
        if (!jlib_isspace(static_cast<unsigned char>(text[i]))) {
            return text + i;
        }
    }
    return nullptr;
}

}  // namespace ParameterProc
