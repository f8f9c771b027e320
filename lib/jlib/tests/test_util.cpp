/*
 * Pins the helper library's character classes, bounded string and memory calls, number parsers and
 * byte swapping. Most checks compare a status word together with the outputs, because failures
 * differ in whether they clear, clamp or leave an output. Statuses with the high bit set are
 * errors, while small nonzero values carry an ordering, a cut copy or a missing terminator. The
 * bounds differ by one between the plain and the _s calls, which is where a change is most likely
 * to break callers. The last test runs the parsers on text without a terminator and depends on a
 * memory checker to be fully effective.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "jlib/JVariant.h"
#include "jlib/jlib_util.h"

namespace {

TEST(JlibUtilCharClass, MatchesAsciiAndRejectsHighBytes)
{
    // Within 7-bit ASCII the classes agree with the C locale's.
    for (int c = 0; c < 128; ++c) {
        SCOPED_TRACE(c);
        // The standard functions may return any nonzero value for a match, so they are reduced to
        // 1 and the library must return exactly 1.
        EXPECT_EQ(jlib_isblank(c), std::isblank(c) ? 1 : 0);
        EXPECT_EQ(jlib_isspace(c), std::isspace(c) ? 1 : 0);
        EXPECT_EQ(jlib_isalnum(c), std::isalnum(c) ? 1 : 0);
        EXPECT_EQ(jlib_isalpha(c), std::isalpha(c) ? 1 : 0);
        EXPECT_EQ(jlib_iscntrl(c), std::iscntrl(c) ? 1 : 0);
        EXPECT_EQ(jlib_isprint(c), std::isprint(c) ? 1 : 0);
        EXPECT_EQ(jlib_isgraph(c), std::isgraph(c) ? 1 : 0);
        EXPECT_EQ(jlib_ispunct(c), std::ispunct(c) ? 1 : 0);
        EXPECT_EQ(jlib_isdigit(c), std::isdigit(c) ? 1 : 0);
        EXPECT_EQ(jlib_isxdigit(c), std::isxdigit(c) ? 1 : 0);
        EXPECT_EQ(jlib_isupper(c), std::isupper(c) ? 1 : 0);
        EXPECT_EQ(jlib_islower(c), std::islower(c) ? 1 : 0);
        EXPECT_EQ(jlib_toupper(c), std::toupper(c));
        EXPECT_EQ(jlib_tolower(c), std::tolower(c));
    }
    // The standard functions are not called here, since values outside unsigned char other than
    // EOF are undefined for them. The library must accept them, report no class and return them
    // unchanged.
    for (int c : {-1, 128, 0xE9, 0xFF, 300}) {
        EXPECT_EQ(jlib_isalpha(c) + jlib_isprint(c) + jlib_iscntrl(c) + jlib_isspace(c), 0);
        EXPECT_EQ(jlib_toupper(c), c);
        EXPECT_EQ(jlib_tolower(c), c);
    }
}

TEST(JlibUtilString, StrnlenBounds)
{
    uint32_t len = 99;
    // The plain call tests max + 1 bytes, indexes 0 to 3, and so finds the terminator at index 3.
    EXPECT_EQ(jlib_strnlen("abc", 3, &len), 0u);
    EXPECT_EQ(len, 3u);
    // The _s call tests max bytes, terminator included: a bound of 3 misses it and 4 finds it. The
    // length is still written on failure, as the bound itself.
    EXPECT_EQ(jlib_strnlen_s("abc", 3, &len), 0x80000004u);
    EXPECT_EQ(len, 3u);
    EXPECT_EQ(jlib_strnlen_s("abc", 4, &len), 0u);
    EXPECT_EQ(len, 3u);
    // Exactly max + 1 bytes readable, no terminator among them.
    const char raw[3] = {'x', 'y', 'z'};
    EXPECT_EQ(jlib_strnlen(raw, 2, &len), 0x80000004u);
    EXPECT_EQ(len, 2u);
    // With this bound max + 1 wraps to 0 in 32 bits, and the scan must still run.
    EXPECT_EQ(jlib_strnlen("abc", 0xFFFFFFFFu, &len), 0u);
    EXPECT_EQ(len, 3u);

    // A stale 7 shows that a null text clears the length as well as failing.
    len = 7;
    EXPECT_EQ(jlib_strnlen_s(nullptr, 3, &len), 0x80000003u);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(jlib_strnlen_s("abc", 3, nullptr), 0x80000003u);
    EXPECT_EQ(jlib_strnlen(nullptr, 3, &len), 0x80000003u);
}

TEST(JlibUtilString, Strncmp)
{
    // The result is 0 for equal, 1 when the first text is greater and 2 when it is smaller. "\xE9"
    // sorts below "a", so characters compare as signed: -23 against 97. A count of 0 is an error
    // and not a match.
    struct Case {
        const char* a;
        const char* b;
        uint32_t n;
        uint32_t expected;
    } cases[] = {
        {"abc", "abc", 10, 0}, {"abc", "abd", 3, 2}, {"abd", "abc", 3, 1}, {"abc", "abd", 2, 0},
        {"ab", "abc", 5, 2},   {"abc", "ab", 5, 1},  {"\xE9", "a", 1, 2},  {"abc", "abc", 0, 0x80000003u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(jlib_strncmp(c.a, c.b, c.n), c.expected);
    }
    EXPECT_EQ(jlib_strncmp(nullptr, "a", 1), 0x80000003u);
    EXPECT_EQ(jlib_strncmp("a", nullptr, 1), 0x80000003u);
}

TEST(JlibUtilString, StrcpyAndStrncpy)
{
    char dst[8];
    std::memset(dst, 'Z', sizeof(dst));
    // The terminator goes after the 4 copied characters, so the destination needs n + 1 bytes. The
    // result 5 says the bound was reached before the source ended.
    EXPECT_EQ(jlib_strncpy(dst, "abcd", 4), 5u);
    EXPECT_STREQ(dst, "abcd");
    // Index 4 holds the terminator, and the byte after it must not be touched.
    EXPECT_EQ(dst[5], 'Z');
    EXPECT_EQ(jlib_strncpy(dst, "ab", 4), 0u);
    EXPECT_STREQ(dst, "ab");
    EXPECT_EQ(jlib_strncpy(dst, "ab", 0), 0x80000003u);
    EXPECT_EQ(jlib_strncpy(nullptr, "ab", 3), 0x80000003u);

    char small[4];
    std::memset(small, 'Z', sizeof(small));
    // Here the size counts the whole destination, terminator included, so 4 leaves room for three
    // characters. The cut text is kept and terminated although the call reports an error.
    EXPECT_EQ(jlib_strcpy_s(small, 4, "abcd"), 0x80000005u);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(jlib_strcpy_s(small, 4, "abc"), 0u);
    EXPECT_STREQ(small, "abc");
    // A size of 1 has room for the terminator alone.
    EXPECT_EQ(jlib_strcpy_s(small, 1, "abc"), 0x80000005u);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(jlib_strcpy_s(small, 0, "abc"), 0x80000003u);
    EXPECT_EQ(jlib_strcpy_s(small, 4, nullptr), 0x80000003u);
}

TEST(JlibUtilString, Strnchr)
{
    const char* text = "abc";
    // A non-null start value makes it visible that a failed search writes null.
    char* found = reinterpret_cast<char*>(1);
    EXPECT_EQ(jlib_strnchr(text, 'c', 2, &found), 0u);  // the byte at the bound is tested
    EXPECT_EQ(found, text + 2);
    EXPECT_EQ(jlib_strnchr(text, 'c', 1, &found), 0x80000004u);
    EXPECT_EQ(found, nullptr);
    // The search ends at the terminator, so a bound far beyond the text is accepted.
    EXPECT_EQ(jlib_strnchr(text, 'z', 10, &found), 0x80000004u);
    // The terminator itself can be searched for, as with strchr.
    EXPECT_EQ(jlib_strnchr(text, 0, 10, &found), 0u);
    EXPECT_EQ(found, text + 3);
    EXPECT_EQ(jlib_strnchr(text, 'a', 0, &found), 0x80000003u);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(jlib_strnchr(text, 'a', 3, nullptr), 0x80000003u);
}

TEST(JlibUtilMemory, SetCopyCompare)
{
    // The word fill further down requires a 4-byte aligned address, which a plain byte array does
    // not guarantee.
    alignas(4) unsigned char buf[12] = {};
    EXPECT_EQ(jlib_memset(buf, 0xAB, 0), 0x80000003u);
    EXPECT_EQ(jlib_memset(nullptr, 0xAB, 3), 0x80000003u);
    EXPECT_EQ(jlib_memset(buf, 0xAB, 3), 0u);
    EXPECT_EQ(buf[2], 0xAB);
    EXPECT_EQ(buf[3], 0);

    // The count is in bytes: 8 fills two words and leaves buf[8] at 0.
    EXPECT_EQ(jlib_memsetlong(buf, 0x11223344u, 8), 0u);
    uint32_t w;
    std::memcpy(&w, buf + 4, 4);
    EXPECT_EQ(w, 0x11223344u);
    EXPECT_EQ(buf[8], 0);
    // A misaligned address, a count that is not a multiple of 4 and a zero count are each refused.
    EXPECT_EQ(jlib_memsetlong(buf + 1, 1, 4), 0x80000003u);
    EXPECT_EQ(jlib_memsetlong(buf, 1, 6), 0x80000003u);
    EXPECT_EQ(jlib_memsetlong(buf, 1, 0), 0x80000003u);

    unsigned char src[3] = {1, 2, 3};
    // A zero count succeeds here, unlike in the fills above, but a null pointer is refused even
    // then.
    EXPECT_EQ(jlib_memncpy(buf, src, 0), 0u);
    EXPECT_EQ(jlib_memncpy(buf, src, 3), 0u);
    EXPECT_EQ(jlib_memncmp(buf, src, 3), 0u);
    EXPECT_EQ(jlib_memncpy(nullptr, src, 0), 0x80000003u);
    unsigned char hi[1] = {0x80};
    unsigned char lo[1] = {0x01};
    // Bytes compare as unsigned, so 0x80 is greater than 0x01, the reverse of what the signed
    // order of jlib_strncmp would give.
    EXPECT_EQ(jlib_memncmp(hi, lo, 1), 1u);
    EXPECT_EQ(jlib_memncmp(lo, hi, 1), 2u);
    EXPECT_EQ(jlib_memncmp(lo, hi, 0), 0u);
    EXPECT_EQ(jlib_memncmp(lo, nullptr, 1), 0x80000003u);
}

TEST(JlibUtilNumber, Strntol)
{
    // Base 0 picks the base from the prefix. Out-of-range numbers clamp to the nearest limit, and
    // the digits after the overflow are still consumed: "99999999999x" stops at index 11, on the
    // x. "zz" in base 36 is 35 * 36 + 35 = 1295.
    struct Case {
        const char* text;
        int base;
        uint32_t length;
        int32_t value;
        uint32_t result;
        uint32_t consumed;
    } cases[] = {
        {"0x1F", 0, 4, 31, 0, 4},
        {"017", 0, 3, 15, 0, 3},
        {" -12", 0, 4, -12, 0, 4},
        {"2147483647", 10, 10, INT32_MAX, 0, 10},
        {"2147483648", 10, 10, INT32_MAX, 0x80000002u, 10},
        {"-2147483648", 10, 11, INT32_MIN, 0, 11},
        {"-2147483649", 10, 11, INT32_MIN, 0x80000003u, 11},
        {"99999999999x", 10, 12, INT32_MAX, 0x80000002u, 11},
        {"abc", 0, 3, 0, 0, 0},
        {"abc", 16, 3, 0xABC, 0, 3},
        {"0x1F", 16, 4, 0, 0, 1},  // explicit base 16 keeps the prefix
        {"zz", 36, 2, 35 * 36 + 35, 0, 2},
        {"12345", 10, 2, 12, 0, 2},
        {"  +7", 10, 4, 7, 0, 4},
        {"  -", 10, 3, 0, 0, 3},  // end after blanks and sign
        {"\t\n5", 10, 3, 0, 0, 1},  // only blanks are skipped
        {"0", 0, 1, 0, 0, 1},
        {"08", 0, 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The filler shows that text without digits still stores 0, with a success status. A
        // caller has to look at the end pointer to tell "abc" from "0".
        int32_t v = 1234;
        char* end = nullptr;
        EXPECT_EQ(jlib_strntol(&v, c.text, &end, c.base, c.length), c.result);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(end, c.text + c.consumed);
    }
    int32_t v;
    // Bases 1 and 37 lie just outside the usable range of 2 to 36. The end pointer may be null, as
    // the successful calls in the next test show.
    EXPECT_EQ(jlib_strntol(&v, "1", nullptr, 1, 1), 0x80000001u);
    EXPECT_EQ(jlib_strntol(&v, "1", nullptr, 37, 1), 0x80000001u);
    EXPECT_EQ(jlib_strntol(nullptr, "1", nullptr, 10, 1), 0x80000001u);
    EXPECT_EQ(jlib_strntol(&v, nullptr, nullptr, 10, 1), 0x80000001u);
}

TEST(JlibUtilNumber, StrntoulAndStrntod)
{
    uint32_t u = 0;
    char* end = nullptr;
    // A minus sign negates modulo 2^32, so "-1" becomes 0xFFFFFFFF without an overflow status.
    EXPECT_EQ(jlib_strntoul(&u, "-1", &end, 10, 2), 0u);
    EXPECT_EQ(u, 0xFFFFFFFFu);
    EXPECT_EQ(jlib_strntoul(&u, "4294967295", nullptr, 0, 10), 0u);
    EXPECT_EQ(u, 0xFFFFFFFFu);
    // One above the maximum clamps to it, so the status is what separates this from the valid
    // value before it.
    EXPECT_EQ(jlib_strntoul(&u, "4294967296", nullptr, 0, 10), 0x80000002u);
    EXPECT_EQ(u, 0xFFFFFFFFu);
    EXPECT_EQ(jlib_strntoul(&u, "0XfF", &end, 0, 4), 0u);
    EXPECT_EQ(u, 255u);
    EXPECT_EQ(jlib_strntoul(&u, "1", nullptr, 0, 1), 0u);
    EXPECT_EQ(jlib_strntoul(&u, "1", nullptr, -3, 1), 0x80000001u);

    double d = 0;
    // A second point is skipped and its digits continue the fraction: 1.2 followed by 5 gives
    // 1.25, with all 5 characters consumed.
    const char* t = "1.2.5";
    EXPECT_EQ(jlib_strntod(&d, t, &end, 5), 0u);
    EXPECT_DOUBLE_EQ(d, 1.25);
    EXPECT_EQ(end, t + 5);
    // Exponents are not read here: parsing stops at the e with 1.0. jlib_str2value below does
    // accept them.
    t = "1e5";
    EXPECT_EQ(jlib_strntod(&d, t, &end, 3), 0u);
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_EQ(end, t + 1);
    EXPECT_EQ(jlib_strntod(&d, " -0.5", nullptr, 5), 0u);
    EXPECT_DOUBLE_EQ(d, -0.5);
    EXPECT_EQ(jlib_strntod(&d, "12345", nullptr, 3), 0u);
    EXPECT_DOUBLE_EQ(d, 123.0);
    EXPECT_EQ(jlib_strntod(nullptr, "1", nullptr, 1), 0x80000001u);
}

// Copies the bits, because the parser returns a float packed in an integer word; a numeric cast
// would convert the value instead.
float asFloat(uint32_t w)
{
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

TEST(JlibUtilNumber, Str2Value)
{
    // Category 0 is unsigned, 1 signed and 2 float. A result of 0 means the terminator was
    // reached, and 1 means the length ran out first: "12345" with length 3 gives 123 and result 1.
    // Unlike the parsers above, this one rejects leading blanks and trailing text. A leading 0
    // selects octal, which is why "09" fails.
    struct Case {
        const char* text;
        size_t length;  // 0: strlen + 1 (terminator included)
        uint32_t result;
        int32_t category;
        double value;  // compared as the category's type
    } cases[] = {
        {"0x1F", 0, 0, 0, 31},
        {"x1F", 0, 0, 0, 31},
        {"017", 0, 0, 0, 15},
        {"0017", 0, 0, 0, 15},
        {"09", 0, 0x80000002u, 0, 0},
        {"-5", 0, 0, 1, -5},
        {"+5", 0, 0, 0, 5},
        {"1.5f", 0, 0, 2, 1.5},
        {"2.5e2", 0, 0, 2, 250.0},
        {"5e2", 0, 0, 2, 500.0},
        {"5e-1", 0, 0, 2, 0.5},
        {"-1.25", 0, 0, 2, -1.25},
        {"5.", 0, 0, 0, 5},
        {"10UL", 0, 0, 0, 10},
        {"10L", 0, 0, 0, 10},
        {"10u", 0, 0, 0, 10},
        {"10LU", 0, 0x80000002u, 0, 0},
        {"0x1fUL", 0, 0, 0, 31},
        {"0x1F", 4, 1, 0, 31},  // no terminator within the length
        {"0", 0, 0, 0, 0},
        {"0", 1, 1, 0, 0},
        {"0x", 0, 0, 0, 0},  // terminator right after the prefix
        {"0x", 2, 0x80000002u, 0, 0},  // prefix fills the length
        {"x", 1, 0x80000002u, 0, 0},
        {"abc", 0, 0x80000002u, 0, 0},
        {"-", 0, 0x80000002u, 0, 0},
        {"", 0, 0x80000002u, 0, 0},
        {" 5", 0, 0x80000002u, 0, 0},
        {"1.2.3", 0, 0x80000002u, 0, 0},
        {"1-2", 0, 0x80000002u, 0, 0},
        {"e5", 0, 0x80000002u, 0, 0},
        {"5e+x", 0, 0x80000002u, 0, 0},
        {"0x1G", 0, 0x80000002u, 0, 0},
        {"12345", 3, 1, 0, 123},
        {"12\0" "99", 5, 0, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t length = c.length != 0 ? c.length : std::strlen(c.text) + 1;
        // Both fillers must survive a failed parse.
        uint32_t word = 0xDEADBEEFu;
        int32_t category = -1;
        const uint32_t result = jlib_str2value(&word, &category, c.text, length);
        EXPECT_EQ(result, c.result);
        // The high bit is tested, not nonzero, since a result of 1 is also a success.
        if ((result & 0x80000000u) != 0) {
            EXPECT_EQ(word, 0xDEADBEEFu);  // nothing written on failure
            EXPECT_EQ(category, -1);
            continue;
        }
        EXPECT_EQ(category, c.category);
        if (c.category == 0) {
            EXPECT_EQ(word, static_cast<uint32_t>(c.value));
        } else if (c.category == 1) {
            // A signed value arrives as its two's complement word, so -5 is 0xFFFFFFFB before the
            // cast.
            EXPECT_EQ(static_cast<int32_t>(word), static_cast<int32_t>(c.value));
        } else {
            // For floats the word is a bit pattern: 1.5 arrives as 0x3FC00000.
            EXPECT_FLOAT_EQ(asFloat(word), static_cast<float>(c.value));
        }
    }
    int32_t category;
    EXPECT_EQ(jlib_str2value(nullptr, &category, "5", 2), 0u);  // value may be null
    EXPECT_EQ(jlib_str2value(nullptr, nullptr, "5", 2), 0x80000001u);
    EXPECT_EQ(jlib_str2value(nullptr, &category, nullptr, 2), 0x80000001u);
    EXPECT_EQ(jlib_str2value(nullptr, &category, "5", 0), 0x80000001u);
}

TEST(JlibUtilNumber, Str2JVariant)
{
    JVariant v;
    // Starts at a category other than the first expected one, so the write is visible.
    CATEGORY_JLIB_TYPE category = JLIB_TYPE_FLOAT;
    EXPECT_EQ(jlib_str2JVariant(&v, &category, "42", 3), 0u);
    EXPECT_EQ(category, JLIB_TYPE_UNSIGNED);
    EXPECT_EQ(v.getType(), JVariant::TYPE_UINT32);
    EXPECT_EQ(v.toUInt32(), 42u);

    // The length 3 leaves out the terminator, so this success returns 1 where "42" with its
    // terminator returned 0.
    EXPECT_EQ(jlib_str2JVariant(&v, &category, "-42", 3), 1u);
    EXPECT_EQ(category, JLIB_TYPE_SIGNED);
    EXPECT_EQ(v.getType(), JVariant::TYPE_INT32);
    EXPECT_EQ(v.toInt32(), -42);

    EXPECT_EQ(jlib_str2JVariant(&v, &category, "0.25", 5), 0u);
    EXPECT_EQ(category, JLIB_TYPE_FLOAT);
    EXPECT_EQ(v.getType(), JVariant::TYPE_FLOAT);
    EXPECT_FLOAT_EQ(v.toFloat(), 0.25f);

    // A failure leaves variant and category as they were.
    EXPECT_EQ(jlib_str2JVariant(&v, &category, "oops", 5), 0x80000002u);
    EXPECT_EQ(category, JLIB_TYPE_FLOAT);
    EXPECT_FLOAT_EQ(v.toFloat(), 0.25f);

    EXPECT_EQ(jlib_str2JVariant(nullptr, &category, "1", 2), 0x80000001u);
    EXPECT_EQ(jlib_str2JVariant(&v, nullptr, "1", 2), 0x80000001u);
}

TEST(JlibUtilEndian, SwapValueAndArray)
{
    uint32_t w = 0x11223344u;
    EXPECT_EQ(jlib_swapEndian(&w, 4), 0u);
    EXPECT_EQ(w, 0x44332211u);
    uint64_t q = 0x0102030405060708ull;
    EXPECT_EQ(jlib_swapEndian(&q, 8), 0u);
    EXPECT_EQ(q, 0x0807060504030201ull);
    uint16_t h = 0xAABB;
    EXPECT_EQ(jlib_swapEndian(&h, 2), 0u);
    EXPECT_EQ(h, 0xBBAA);
    // Size 1 is accepted and has nothing to swap, while 3 is not a supported width.
    EXPECT_EQ(jlib_swapEndian(&w, 1), 0u);
    EXPECT_EQ(jlib_swapEndian(&w, 3), 0x80000001u);

    // Six bytes hold one full 4-byte element and a tail of two. The tail is reversed on its own,
    // giving 5, 4, and does not stay as it was.
    unsigned char buf[6] = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(jlib_swapEndianArray(buf, 6, 4), 0u);
    const unsigned char expected[6] = {3, 2, 1, 0, 5, 4};
    EXPECT_EQ(std::memcmp(buf, expected, 6), 0);
    EXPECT_EQ(jlib_swapEndianArray(buf, 0, 4), 0u);
    EXPECT_EQ(jlib_swapEndianArray(buf, 6, 1), 0u);
    EXPECT_EQ(std::memcmp(buf, expected, 6), 0);
    EXPECT_EQ(jlib_swapEndianArray(buf, 6, 5), 0x80000001u);
    EXPECT_EQ(jlib_swapEndianArray(nullptr, 6, 2), 0x80000001u);
}

// Every parser must stay inside the given length: the text sits at the very
// end of a heap block so ASan flags any byte read past it.
TEST(JlibUtilNumber, NeverReadsPastLength)
{
    // The samples end where a parser wants to look one character further: after a prefix, a sign,
    // a point or an exponent.
    const char* samples[] = {"0x", "0", "00", "-", " ", "1e", "1.5e+", "x", "0X1fUL", "123", "9.", "00x"};
    for (const char* s : samples) {
        const size_t n = std::strlen(s);
        const std::vector<char> holder(s, s + n);  // exactly n bytes, no terminator
        const char* text = holder.data();
        int32_t i;
        uint32_t u;
        double d;
        char* end;
        int32_t category;
        uint32_t word;
        // The results are ignored here; what counts is the end pointer and the reads themselves.
        jlib_strntol(&i, text, &end, 0, static_cast<uint32_t>(n));
        EXPECT_LE(end, text + n);
        jlib_strntoul(&u, text, &end, 0, static_cast<uint32_t>(n));
        EXPECT_LE(end, text + n);
        jlib_strntod(&d, text, &end, static_cast<uint32_t>(n));
        EXPECT_LE(end, text + n);
        // This call returns no end pointer, so an overrun shows up through the memory checker
        // alone.
        jlib_str2value(&word, &category, text, n);
    }
}

}  // namespace
