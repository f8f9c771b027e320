/*
 * Provides ASCII character classes, bounded string and memory routines, number parsing and byte
 * swapping. The strntol, strntoul and strntod variants walk the text with a shared Cursor and stop
 * at the first character that does not fit. jlib_str2value instead settles prefix, terminator and
 * suffix first, then parses what lies between and hands back a raw 32-bit word plus a category
 * that says how to read it. jlib_str2JVariant builds on it and turns the word into a typed value.
 * Whether a bound includes the terminator differs between the string functions.
 */
#include "jlib/jlib_util.h"

#include <cstring>

#include "jlib/JVariant.h"

// ---------------------------------------------------------------------------
// Character classes (7-bit ASCII only).

extern "C" {

int jlib_isblank(int c) { return (c == ' ' || c == '\t') ? 1 : 0; }
// Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
int jlib_isspace(int c) { return (c == ' ' || (c >= 9 && c <= 13)) ? 1 : 0; }
int jlib_isdigit(int c) { return (c >= '0' && c <= '9') ? 1 : 0; }
int jlib_isupper(int c) { return (c >= 'A' && c <= 'Z') ? 1 : 0; }
int jlib_islower(int c) { return (c >= 'a' && c <= 'z') ? 1 : 0; }
int jlib_isalpha(int c) { return (jlib_isupper(c) || jlib_islower(c)) ? 1 : 0; }
int jlib_isalnum(int c) { return (jlib_isalpha(c) || jlib_isdigit(c)) ? 1 : 0; }
int jlib_iscntrl(int c) { return ((c >= 0 && c <= 31) || c == 127) ? 1 : 0; }
int jlib_isprint(int c) { return (c >= 32 && c <= 126) ? 1 : 0; }
int jlib_isgraph(int c) { return (c >= 33 && c <= 126) ? 1 : 0; }
int jlib_ispunct(int c) { return (jlib_isgraph(c) && !jlib_isalnum(c)) ? 1 : 0; }
int jlib_isxdigit(int c)
{
    return (jlib_isdigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) ? 1 : 0;
}
// Upper and lower case letters lie 32 apart in ASCII. Any value outside a to z, negative ones
// included, comes back unchanged.
int jlib_toupper(int c) { return jlib_islower(c) ? c - 32 : c; }
int jlib_tolower(int c) { return jlib_isupper(c) ? c + 32 : c; }

// ---------------------------------------------------------------------------
// Bounded strings and memory.

uint32_t jlib_strnlen_s(const char* text, uint32_t max, uint32_t* length)
{
    // Without length there is nowhere to report, so it is checked first; a null text still sets
    // the length to 0.
    if (length == nullptr) {
        return JLIB_UTIL_E_NULL;
    }
    if (text == nullptr) {
        *length = 0;
        return JLIB_UTIL_E_NULL;
    }
    // Only max bytes are searched, terminator included: "abc" with max 3 gives length 3 and
    // JLIB_UTIL_E_NOTFOUND, with max 4 it gives length 3 and JLIB_UTIL_OK.
    const void* nul = std::memchr(text, 0, max);
    if (nul != nullptr) {
        *length = static_cast<uint32_t>(static_cast<const char*>(nul) - text);
        return JLIB_UTIL_OK;
    }
    *length = max;
    return JLIB_UTIL_E_NOTFOUND;
}

// Looks at up to max + 1 bytes, so "abc" with max 3 succeeds here while jlib_strnlen_s reports no
// terminator. The sum is formed in size_t, which keeps a max of 0xFFFFFFFF from wrapping to 0
// where size_t is wider than 32 bits.
uint32_t jlib_strnlen(const char* text, uint32_t max, uint32_t* length)
{
    if (length == nullptr) {
        return JLIB_UTIL_E_NULL;
    }
    if (text == nullptr) {
        *length = 0;
        return JLIB_UTIL_E_NULL;
    }
    // max counts characters: the terminator may sit at index max.
    const void* nul = std::memchr(text, 0, static_cast<size_t>(max) + 1);
    if (nul != nullptr) {
        *length = static_cast<uint32_t>(static_cast<const char*>(nul) - text);
        return JLIB_UTIL_OK;
    }
    *length = max;
    return JLIB_UTIL_E_NOTFOUND;
}

// Returns 0 for equal, 1 when a is greater and 2 when b is greater, so the result is not signed as
// with strncmp. A null pointer or n 0 gives an error code with the top bit set.
uint32_t jlib_strncmp(const char* a, const char* b, uint32_t n)
{
    if (a == nullptr || b == nullptr || n == 0) {
        return JLIB_UTIL_E_NULL;
    }
    for (uint32_t i = 0; i < n; ++i) {
        // Bytes compare as signed, so 0xE0 counts as -32 and sorts before 'A'. jlib_memncmp
        // compares unsigned bytes and orders the same pair the other way.
        const signed char ca = static_cast<signed char>(a[i]);
        const signed char cb = static_cast<signed char>(b[i]);
        if (ca != cb) {
            return ca > cb ? 1u : 2u;
        }
        // Both characters are equal here, so a zero means that both texts end together.
        if (ca == 0) {
            break;
        }
    }
    return 0;
}

uint32_t jlib_strcpy_s(char* dst, uint32_t size, const char* src)
{
    if (dst == nullptr || src == nullptr || size == 0) {
        return JLIB_UTIL_E_NULL;
    }
    uint32_t i = 0;
    // size counts the whole buffer, so one place is kept back for the terminator.
    while (i < size - 1 && src[i] != '\0') {
        dst[i] = src[i];
        ++i;
    }
    dst[i] = '\0';
    // The next source character tells a full copy from a cut one. With size 4, "abc" stops at its
    // terminator and is OK, while "abcd" stops at 'd', leaves "abc" and returns JLIB_UTIL_E_CUT.
    return src[i] == '\0' ? JLIB_UTIL_OK : JLIB_UTIL_E_CUT;
}

// Unlike jlib_strcpy_s, n counts characters without the terminator, so dst must have room for n +
// 1 bytes.
uint32_t jlib_strncpy(char* dst, const char* src, uint32_t n)
{
    if (dst == nullptr || src == nullptr || n == 0) {
        return JLIB_UTIL_E_NULL;
    }
    uint32_t i = 0;
    while (i < n && src[i] != '\0') {
        dst[i] = src[i];
        ++i;
    }
    dst[i] = '\0';
    // The test is on the bound, not on the source: "abc" with n 3 is copied whole and still
    // returns JLIB_UTIL_W_TRUNCATED. That code has the top bit clear and so does not count as a
    // failure.
    return i == n ? JLIB_UTIL_W_TRUNCATED : JLIB_UTIL_OK;
}

uint32_t jlib_strnchr(const char* text, int ch, uint32_t n, char** found)
{
    if (found == nullptr) {
        return JLIB_UTIL_E_NULL;
    }
    if (text == nullptr || n == 0) {
        *found = nullptr;
        return JLIB_UTIL_E_NULL;
    }
    const char wanted = static_cast<char>(ch);
    uint32_t i = 0;
    while (i < n && text[i] != wanted && text[i] != '\0') {
        ++i;
    }
    // Comparing with the wanted character before giving up lets a search for 0 find the
    // terminator.
    if (text[i] == wanted) {
        *found = const_cast<char*>(text + i);
        return JLIB_UTIL_OK;
    }
    *found = nullptr;
    return JLIB_UTIL_E_NOTFOUND;
}

uint32_t jlib_memset(void* buf, int byte, uint32_t n)
{
    // A zero length is an error here and in jlib_memsetlong, whereas jlib_memncpy and jlib_memncmp
    // accept it when both pointers are set.
    if (buf == nullptr || n == 0) {
        return JLIB_UTIL_E_NULL;
    }
    std::memset(buf, byte, n);
    return JLIB_UTIL_OK;
}

uint32_t jlib_memsetlong(void* buf, uint32_t word, uint32_t nbytes)
{
    // The buffer is written as 32-bit words, so both its address and its length must be multiples
    // of 4.
    if (buf == nullptr || nbytes == 0 || (reinterpret_cast<uintptr_t>(buf) & 3u) != 0 || (nbytes & 3u) != 0) {
        return JLIB_UTIL_E_NULL;
    }
    uint32_t* p = static_cast<uint32_t*>(buf);
    for (uint32_t i = 0; i < nbytes / 4; ++i) {
        p[i] = word;
    }
    return JLIB_UTIL_OK;
}

uint32_t jlib_memncpy(void* dst, const void* src, uint32_t n)
{
    if (dst == nullptr || src == nullptr) {
        return JLIB_UTIL_E_NULL;
    }
    // memmove: overlapping ranges stay intact.
    std::memmove(dst, src, n);
    return JLIB_UTIL_OK;
}

uint32_t jlib_memncmp(const void* a, const void* b, uint32_t n)
{
    if (a == nullptr || b == nullptr) {
        return JLIB_UTIL_E_NULL;
    }
    if (n == 0) {
        return 0;
    }
    const int r = std::memcmp(a, b, n);
    // memcmp promises only the sign of its result, which is mapped to the 1 and 2 that
    // jlib_strncmp uses.
    return r == 0 ? 0u : (r > 0 ? 1u : 2u);
}

}  // extern "C"

// ---------------------------------------------------------------------------
// Number parsing. The remaining length counts down with every character
// consumed; no byte at or past the length is ever read.

namespace {

// Both fields move together, so p + left stays the end of the text through the whole parse.
struct Cursor {
    const char* p;
    uint32_t left;
};

// Blanks, then one optional sign. Returns true for '-'.
bool leadingPart(Cursor& c)
{
    while (c.left > 0 && jlib_isblank(static_cast<unsigned char>(*c.p))) {
        ++c.p;
        --c.left;
    }
    bool negative = false;
    if (c.left > 0 && (*c.p == '-' || *c.p == '+')) {
        negative = (*c.p == '-');
        ++c.p;
        --c.left;
    }
    return negative;
}

// Resolves base 0 and consumes the prefix it implies.
int resolveBase(Cursor& c, int base)
{
    // An explicit base returns at once and no prefix is skipped for it.
    if (base != 0) {
        return base;
    }
    // Two characters must be left before p[1] may be read. A lone "0" therefore falls through to
    // base 10 and is parsed as the digit 0.
    if (c.left >= 2 && c.p[0] == '0') {
        if (c.p[1] == 'x' || c.p[1] == 'X') {
            c.p += 2;
            c.left -= 2;
            return 16;
        }
        // Only the leading zero is consumed. In "017" the digits 17 remain and give 15 in base 8.
        if (jlib_isdigit(static_cast<unsigned char>(c.p[1]))) {
            c.p += 1;
            c.left -= 1;
            return 8;
        }
    }
    return 10;
}

// Digit value of c, or -1.
int digitValue(char ch)
{
    // Lowering the case first lets one range cover both cases of a letter. The values run from 0
    // to 35, and the callers compare them with their base.
    const int c = jlib_tolower(static_cast<unsigned char>(ch));
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    return -1;
}

// Base 0 asks for detection from the prefix. 36 is the limit because ten digits and 26 letters
// give no more digit values.
bool badBase(int base)
{
    return base != 0 && (base < 2 || base > 36);
}

}  // namespace

extern "C" {

// Parses blanks, an optional sign, the prefix for base 0, and then digits up to the first
// character that is not a digit of the base. Text without digits gives 0 and JLIB_UTIL_OK. On
// overflow the value is clamped, and the result tells the side: JLIB_UTIL_E_SYNTAX for too large,
// JLIB_UTIL_E_NULL for too small.
uint32_t jlib_strntol(int32_t* value, const char* text, char** end, int base, uint32_t length)
{
    if (value == nullptr || text == nullptr || badBase(base)) {
        return JLIB_UTIL_E_PARAM;
    }
    Cursor c = {text, length};
    const bool negative = leadingPart(c);
    base = resolveBase(c, base);

    uint32_t result = JLIB_UTIL_OK;
    int32_t v = 0;
    bool limited = false;
    while (c.left > 0) {
        const int digit = digitValue(*c.p);
        if (digit < 0 || digit >= base) {
            break;
        }
        // Once clamped, the value stays put but the remaining digits are still consumed, so end
        // points past the whole number.
        if (!limited) {
            if (!negative) {
                // The limit is tested before multiplying, since signed overflow is undefined. In
                // base 10 with v at 214748364, digit 7 still passes and gives INT32_MAX, while
                // digit 8 lowers the limit to 214748363 and clamps.
                if (v > (INT32_MAX - digit) / base) {
                    v = INT32_MAX;
                    result = JLIB_UTIL_E_SYNTAX;
                    limited = true;
                } else {
                    v = v * base + digit;
                }
            } else {
                // Negative numbers are built downwards because INT32_MIN has no positive
                // counterpart. Division truncates toward zero, so for digit 8 the limit is
                // -214748364, which lets -2147483648 through; digit 9 moves it to -214748363 and
                // clamps.
                if (v < (digit + INT32_MIN) / base) {
                    v = INT32_MIN;
                    result = JLIB_UTIL_E_NULL;
                    limited = true;
                } else {
                    v = v * base - digit;
                }
            }
        }
        ++c.p;
        --c.left;
    }
    *value = v;
    if (end != nullptr) {
        *end = const_cast<char*>(c.p);
    }
    return result;
}

uint32_t jlib_strntoul(uint32_t* value, const char* text, char** end, int base, uint32_t length)
{
    if (value == nullptr || text == nullptr || badBase(base)) {
        return JLIB_UTIL_E_PARAM;
    }
    Cursor c = {text, length};
    const bool negative = leadingPart(c);
    base = resolveBase(c, base);

    uint32_t result = JLIB_UTIL_OK;
    uint32_t v = 0;
    bool limited = false;
    const uint32_t ubase = static_cast<uint32_t>(base);
    while (c.left > 0) {
        const int digit = digitValue(*c.p);
        if (digit < 0 || digit >= base) {
            break;
        }
        if (!limited) {
            const uint32_t d = static_cast<uint32_t>(digit);
            // The same test ahead of the multiplication as in jlib_strntol: with v at 429496729,
            // digit 5 reaches UINT32_MAX exactly and digit 6 clamps.
            if (v > (UINT32_MAX - d) / ubase) {
                v = UINT32_MAX;
                result = JLIB_UTIL_E_SYNTAX;
                limited = true;
            } else {
                v = v * ubase + d;
            }
        }
        ++c.p;
        --c.left;
    }
    *value = negative ? (0u - v) : v;
    if (end != nullptr) {
        *end = const_cast<char*>(c.p);
    }
    return result;
}

// Reads digits and a decimal point but no exponent, so "2.5e3" gives 2.5 with end at the 'e'.
uint32_t jlib_strntod(double* value, const char* text, char** end, uint32_t length)
{
    if (value == nullptr || text == nullptr) {
        return JLIB_UTIL_E_PARAM;
    }
    Cursor c = {text, length};
    const bool negative = leadingPart(c);
    double v = 0.0;
    double scale = 1.0;
    bool fraction = false;
    while (c.left > 0) {
        const char ch = *c.p;
        if (ch == '.') {
            fraction = true;
        } else if (jlib_isdigit(static_cast<unsigned char>(ch))) {
            const int d = ch - '0';
            if (fraction) {
                // Each fraction digit weighs a tenth of the one before: "12.25" adds 0.1 * 2 and
                // then 0.01 * 5 to 12.
                scale = scale / 10.0;
                v = v + scale * d;
            } else {
                v = v * 10.0 + d;
            }
        } else {
            break;
        }
        ++c.p;
        --c.left;
    }
    *value = negative ? -v : v;
    if (end != nullptr) {
        *end = const_cast<char*>(c.p);
    }
    return JLIB_UTIL_OK;
}

}  // extern "C"

namespace {

enum NumberBase { kDecimal, kOctal, kHex };

// Cap on the exponent magnitude: beyond it a float is 0 or infinite anyway.
const uint32_t kMaxExponent = 100;

float powerOfTen(uint32_t e)
{
    float p = 1.0f;
    for (uint32_t i = 0; i < e; ++i) {
        p *= 10.0f;
    }
    return p;
}

// kInteger and kFraction mean that the mantissa is being read, and only there may an exponent
// follow. kDone and kError both end the scan.
enum DecimalState { kStart, kAfterSign, kInteger, kFraction, kDone, kError };

// Digits are gathered twice because only the end of the text shows whether the number is an
// integer or a float. "1.25" leaves digits 125 and fractionDigits 2.
struct DecimalResult {
    bool negative;
    uint32_t digits;        // 32-bit accumulation for integer results
    double digitsExact;     // the same digits without wrap, for float results
    uint32_t fractionDigits;
    int32_t exponent;
};

// Parses text[0, end) as a decimal number. terminated tells whether a
// terminator follows the text; lengthAll is the caller's full length.
bool parseDecimal(const char* text, size_t end, bool terminated, size_t lengthAll, DecimalResult& r)
{
    r.negative = false;
    r.digits = 0;
    r.digitsExact = 0.0;
    r.fractionDigits = 0;
    r.exponent = 0;
    DecimalState state = kStart;
    for (size_t i = 0; i < end && state != kDone && state != kError; ++i) {
        const char ch = text[i];
        if (ch == '+' || ch == '-') {
            if (state == kStart) {
                state = kAfterSign;
                r.negative = (ch == '-');
            } else {
                state = kError;
            }
        } else if (ch == '.') {
            // A point may also open the number or follow the sign, as in ".5" or "-.5"; a second
            // one is an error.
            state = (state == kFraction) ? kError : kFraction;
        } else if (jlib_isdigit(static_cast<unsigned char>(ch))) {
            const uint32_t d = static_cast<uint32_t>(ch - '0');
            if (state == kStart || state == kAfterSign) {
                state = kInteger;
            }
            r.digits = r.digits * 10u + d;
            r.digitsExact = r.digitsExact * 10.0 + d;
            if (state == kFraction) {
                ++r.fractionDigits;
            }
        } else if ((ch == 'e' || ch == 'E') && (state == kInteger || state == kFraction) && i + 1 < lengthAll) {
            size_t k = i + 1;
            bool expNegative = false;
            if (k < end && (text[k] == '+' || text[k] == '-')) {
                expNegative = (text[k] == '-');
                ++k;
            }
            uint32_t e = 0;
            // The inner loop runs to the end of the text, so the number is complete unless a
            // character other than a digit turns up.
            state = kDone;
            for (; k < end; ++k) {
                if (!jlib_isdigit(static_cast<unsigned char>(text[k]))) {
                    state = kError;
                    break;
                }
                e = e * 10u + static_cast<uint32_t>(text[k] - '0');
                // Clamping inside the loop holds e at 100 or less before each step, so e * 10 + 9
                // cannot overflow however many digits follow.
                if (e > kMaxExponent) {
                    e = kMaxExponent;
                }
            }
            r.exponent = expNegative ? -static_cast<int32_t>(e) : static_cast<int32_t>(e);
        } else {
            state = kError;
        }
    }
    if (state == kError) {
        return false;
    }
    // A terminator after a bare sign (or nothing) is no number; running out
    // of length is not an error.
    if (terminated && (state == kStart || state == kAfterSign)) {
        return false;
    }
    return true;
}

// memcpy puts no alignment demand on value, and a null value lets a caller ask for the category
// alone.
void storeWord(void* value, uint32_t word)
{
    if (value != nullptr) {
        std::memcpy(value, &word, sizeof(word));
    }
}

}  // namespace

// Results are stored only after the whole text has parsed, so value and category stay untouched on
// failure. Success has two codes: JLIB_UTIL_OK when a terminator was found within length, and 1
// when the text filled it.
extern "C" uint32_t jlib_str2value(void* value, int32_t* category, const char* text, size_t length)
{
    if (text == nullptr || category == nullptr || length == 0) {
        return JLIB_UTIL_E_PARAM;
    }

    // Base detection.
    NumberBase base = kDecimal;
    size_t digitsStart = 0;
    if (text[0] == 'x' || text[0] == 'X') {
        base = kHex;
        digitsStart = 1;
    } else {
        size_t idx = 0;
        // Skips leading zeros to see what follows them. "0x1F" is hex with digits from index 2,
        // "0017" is octal with digits from index 2, and "0" or "0.5" stays decimal.
        while (idx < length && text[idx] == '0') {
            ++idx;
            // Text made up of zeros alone may fill the length, and the next character must not be
            // read then.
            if (idx >= length) {
                break;
            }
            const char ch = text[idx];
            if (ch == '0') {
                continue;
            }
            if (ch >= '1' && ch <= '9') {
                base = kOctal;
                digitsStart = idx;
            } else if (ch == 'x' || ch == 'X') {
                base = kHex;
                digitsStart = idx + 1;
            }
            break;
        }
    }

    // Terminator within the length.
    size_t end = 0;
    while (end < length && text[end] != '\0') {
        ++end;
    }
    // Taken before the suffixes are cut, because end moves below.
    const bool terminated = (end < length);

    // Suffixes.
    if (end > digitsStart) {
        const char last = text[end - 1];
        // An 'f' is a suffix in decimal text only; in "0x1F" it is a digit.
        if (base == kDecimal && (last == 'f' || last == 'F')) {
            --end;
        } else {
            // 'l' is taken off before 'u', so "10ul" loses both letters.
            if (last == 'l' || last == 'L') {
                --end;
            }
            if (end > digitsStart && (text[end - 1] == 'u' || text[end - 1] == 'U')) {
                --end;
            }
        }
    }

    uint32_t word = 0;
    int32_t cat = JLIB_TYPE_UNSIGNED;
    if (base != kDecimal) {
        if (digitsStart >= length) {
            return JLIB_UTIL_E_SYNTAX;  // the prefix fills the whole length
        }
        const uint32_t radix = (base == kHex) ? 16u : 8u;
        for (size_t i = digitsStart; i < end; ++i) {
            const char ch = text[i];
            uint32_t d;
            if (ch >= '0' && ch <= '7') {
                d = static_cast<uint32_t>(ch - '0');
            } else if (base == kHex && jlib_isxdigit(static_cast<unsigned char>(ch))) {
                d = static_cast<uint32_t>(digitValue(ch));
            } else {
                return JLIB_UTIL_E_SYNTAX;
            }
            word = word * radix + d;
        }
    } else {
        DecimalResult r;
        if (!parseDecimal(text, end, terminated, length, r)) {
            return JLIB_UTIL_E_SYNTAX;
        }
        // Fraction digits or a nonzero exponent make the number a float, so "2.0" is a float while
        // "2" is unsigned and "-2" signed.
        if (r.fractionDigits == 0 && r.exponent == 0) {
            if (r.negative) {
                cat = JLIB_TYPE_SIGNED;
                // Subtracting from 0 gives the two's complement bits of the negative value: 2
                // becomes 0xFFFFFFFE.
                word = 0u - r.digits;
            } else {
                word = r.digits;
            }
        } else {
            double mantissa = r.digitsExact;
            // Shifts the digits back behind the point: "1.25" was collected as 125 and is divided
            // by 10 twice.
            for (uint32_t i = 0; i < r.fractionDigits; ++i) {
                mantissa /= 10.0;
            }
            float f = static_cast<float>(mantissa);
            if (r.negative) {
                f = -f;
            }
            if (r.exponent > 0) {
                f *= powerOfTen(static_cast<uint32_t>(r.exponent));
            } else if (r.exponent < 0) {
                f /= powerOfTen(static_cast<uint32_t>(-r.exponent));
            }
            cat = JLIB_TYPE_FLOAT;
            // The float travels as its bit pattern in the 32-bit word; jlib_str2JVariant copies it
            // back the same way.
            std::memcpy(&word, &f, sizeof(word));
        }
    }

    storeWord(value, word);
    *category = cat;
    return terminated ? JLIB_UTIL_OK : 1u;
}

uint32_t jlib_str2JVariant(JVariant* variant, CATEGORY_JLIB_TYPE* category, const char* text, unsigned long length)
{
    if (variant == nullptr || category == nullptr) {
        return JLIB_UTIL_E_PARAM;
    }
    uint32_t word = 0;
    int32_t cat = 0;
    const uint32_t result = jlib_str2value(&word, &cat, text, length);
    // Only the top bit means failure. The code 1, for text without a terminator, goes on and is
    // returned to the caller.
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    // The casts give the assigned value the C++ type that belongs to the category.
    switch (cat) {
    case JLIB_TYPE_UNSIGNED:
        *variant = static_cast<unsigned int>(word);
        break;
    case JLIB_TYPE_SIGNED:
        *variant = static_cast<int>(word);
        break;
    default: {
        float f;
        std::memcpy(&f, &word, sizeof(f));
        *variant = f;
        break;
    }
    }
    *category = static_cast<CATEGORY_JLIB_TYPE>(cat);
    return result;
}

// ---------------------------------------------------------------------------
// Byte order.

namespace {

// n must be at least 1, since n - 1 would wrap for 0. Both callers keep to this.
void reverseBytes(unsigned char* p, uint32_t n)
{
    for (uint32_t i = 0, j = n - 1; i < j; ++i, --j) {
        const unsigned char t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
}

bool supportedSize(uint16_t size)
{
    return size == 1 || size == 2 || size == 4 || size == 8;
}

}  // namespace

extern "C" {

uint32_t jlib_swapEndian(void* value, uint16_t size)
{
    if (value == nullptr || !supportedSize(size)) {
        return JLIB_UTIL_E_PARAM;
    }
    reverseBytes(static_cast<unsigned char*>(value), size);
    return JLIB_UTIL_OK;
}

uint32_t jlib_swapEndianArray(void* buffer, uint32_t nbytes, uint16_t size)
{
    if (buffer == nullptr || !supportedSize(size)) {
        return JLIB_UTIL_E_PARAM;
    }
    if (size == 1 || nbytes == 0) {
        return JLIB_UTIL_OK;
    }
    unsigned char* p = static_cast<unsigned char*>(buffer);
    for (uint32_t offset = 0; offset < nbytes; offset += size) {
        // A short tail is reversed on its own: 10 bytes with size 4 are handled as pieces of 4, 4
        // and 2.
        const uint32_t piece = (nbytes - offset < size) ? nbytes - offset : size;
        reverseBytes(p + offset, piece);
        // Leaving here keeps offset from wrapping. With nbytes 0xFFFFFFFF and size 4, the last
        // offset 0xFFFFFFFC plus 4 would be 0 and the loop would start over.
        if (nbytes - offset <= size) {
            break;
        }
    }
    return JLIB_UTIL_OK;
}

}  // extern "C"
