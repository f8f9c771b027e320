/*
 * Checks single characters first and then the strings made of them. JUnicode holds a full code
 * point and JChar a value up to 0xFF; both convert to and from UTF-8, UTF-16, wide, Latin-1 and
 * ASCII forms, reporting a result code and often the number of units used or written. JString
 * fills a buffer of fixed capacity through such conversions, stops at NUL, and reserves room for a
 * terminator when extracting. Results with the top bit set are failures, and bad input usually
 * becomes U+FFFD in a JUnicode and a space in a JChar.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "jlib/JString.h"

using JLIB::JChar;
using JLIB::JString;
using JLIB::JUnicode;

namespace {

typedef JString<JUnicode> UString;

// Strings in these tests draw their storage from heap 0, the global heap, so no registration is
// needed first.
JLIB::JAllocator<JUnicode> alloc() { return JLIB::JAllocator<JUnicode>(JLIB::HeapId(0), "test"); }

// Gives one entry per stored character, so a surrogate pair that was decoded properly shows up as
// a single value.
std::vector<uint32_t> codes(const UString& s)
{
    std::vector<uint32_t> v;
    for (auto it = s.begin(); it != s.end(); ++it) {
        v.push_back(it->get());
    }
    return v;
}

// Input copied into a heap block of exactly its length, so the sanitizer
// catches any read past it.
struct Exact {
    std::unique_ptr<unsigned char[]> p;
    unsigned int n;
    // Empty input still gets one byte of storage while n stays 0. The copy is then skipped, since
    // data() of an empty vector may be null.
    explicit Exact(std::vector<unsigned char> bytes) : p(new unsigned char[bytes.empty() ? 1 : bytes.size()]), n(unsigned(bytes.size()))
    {
        if (n) {
            std::memcpy(p.get(), bytes.data(), n);
        }
    }
};

} // namespace

TEST(JUnicode, DecodeUtf8Table)
{
    // The used column tells a caller how far to advance: 0 for a sequence cut short, 1 for a
    // malformed one, and the full length for a well-formed one whose value is too large. For
    // example, F4 90 80 80 gives 0x100000 + 0x10000 = 0x110000, just past the limit. C3 41 gives
    // (3 << 6) | (0x41 & 0x3F) = 0xC1, because the second byte is only masked.
    const struct {
        std::vector<unsigned char> in;
        unsigned int length;
        uint32_t code;
        unsigned int used;
        unsigned int result;
    } cases[] = {
        {{0x41}, 1, 0x41, 1, 0},
        {{0xC3, 0xA9}, 2, 0xE9, 2, 0},
        {{0x80}, 1, 0xFFFD, 1, 0x80000005u},
        {{0xC0, 0x80}, 2, 0xFFFD, 1, 0x80000005u},            // C0 is no lead byte
        {{0xFE}, 1, 0xFFFD, 1, 0x80000005u},
        {{0xF4, 0x90, 0x80, 0x80}, 4, 0xFFFD, 4, 0x80000007u}, // above U+10FFFF
        {{0xF0, 0x9F, 0x98, 0x80}, 4, 0x1F600, 4, 0},
        {{0xC3, 0x41}, 2, 0xC1, 2, 0},                         // continuation not checked
        {{0xE0}, 1, 0xFFFD, 0, 0x80000004u},
        {{0xE2, 0x00, 0x80}, 3, 0xFFFD, 1, 0x80000005u},       // NUL inside the sequence
        {{0xE0, 0x80, 0x80}, 3, 0, 3, 0},                      // overlong accepted
        {{0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}, 6, 0xFFFD, 6, 0x80000007u},
        {{0xFC, 0x80, 0x80, 0x80, 0x80, 0x81}, 6, 0x01, 6, 0},
        {{0x41}, 0, 0xFFFD, 0, 0x80000004u},
    };
    for (const auto& c : cases) {
        Exact in(c.in);
        JUnicode u;
        // A value that no row expects, so a decoder that left the count unwritten would be
        // noticed.
        unsigned int used = 99;
        EXPECT_EQ(c.result, u.fromUTF8(in.p.get(), c.length, &used)) << std::hex << unsigned(c.in[0]);
        EXPECT_EQ(c.code, u.get()) << std::hex << unsigned(c.in[0]);
        EXPECT_EQ(c.used, used) << std::hex << unsigned(c.in[0]);
    }
    JUnicode u;
    unsigned int used = 9;
    EXPECT_EQ(0x80000001u, u.fromUTF8(nullptr, 4, &used));
    EXPECT_EQ(0u, used);
}

TEST(JUnicode, DecodeUtf16BothOrders)
{
    JUnicode u('x');
    unsigned int used = 0;
    // The pair D83D DE00 decodes as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const unsigned char pairBE[] = {0xD8, 0x3D, 0xDE, 0x00};
    EXPECT_EQ(0u, u.fromUTF16BE(pairBE, 4, &used));
    EXPECT_EQ(0x1F600u, u.get());
    EXPECT_EQ(4u, used);

    const unsigned char pairLE[] = {0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(0u, u.fromUTF16LE(pairLE, 4, &used));
    EXPECT_EQ(0x1F600u, u.get());

    // A low surrogate with nothing before it is replaced, yet its two bytes count as used, so a
    // caller can step past it.
    const unsigned char low[] = {0xDC, 0x00};
    EXPECT_EQ(0x80000005u, u.fromUTF16BE(low, 2, &used));
    EXPECT_EQ(0xFFFDu, u.get());
    EXPECT_EQ(2u, used);

    // Truncated UTF-16 leaves the old value in place, whereas truncated UTF-8 sets U+FFFD.
    u.set('q');
    EXPECT_EQ(0x80000004u, u.fromUTF16BE(pairBE, 3, &used));  // high surrogate without partner
    EXPECT_EQ(0u, used);
    EXPECT_EQ(uint32_t('q'), u.get());
    EXPECT_EQ(0x80000004u, u.fromUTF16LE(pairBE, 1, &used));
    EXPECT_EQ(0x80000001u, u.fromUTF16LE(nullptr, 2, &used));
}

TEST(JUnicode, EncodeUtf8AndUtf16)
{
    const struct {
        uint32_t code;
        std::vector<unsigned char> utf8;
        std::vector<unsigned char> utf16le;
    } cases[] = {
        {0x41, {0x41}, {0x41, 0x00}},
        {0xE9, {0xC3, 0xA9}, {0xE9, 0x00}},
        {0x20AC, {0xE2, 0x82, 0xAC}, {0xAC, 0x20}},
        {0xD800, {0xED, 0xA0, 0x80}, {0x00, 0xD8}},  // written as it is
        {0x1F600, {0xF0, 0x9F, 0x98, 0x80}, {0x3D, 0xD8, 0x00, 0xDE}},
        {0x10FFFF, {0xF4, 0x8F, 0xBF, 0xBF}, {0xFF, 0xDB, 0xFF, 0xDF}},
    };
    for (const auto& c : cases) {
        JUnicode u(c.code);
        unsigned char buf[8] = {};
        unsigned int written = 0;
        ASSERT_EQ(0u, u.toUTF8(buf, sizeof(buf), &written));
        EXPECT_EQ(c.utf8, std::vector<unsigned char>(buf, buf + written)) << std::hex << c.code;
        ASSERT_EQ(0u, u.toUTF16LE(buf, sizeof(buf), &written));
        EXPECT_EQ(c.utf16le, std::vector<unsigned char>(buf, buf + written)) << std::hex << c.code;
        ASSERT_EQ(0u, u.toUTF16BE(buf, sizeof(buf), &written));
        EXPECT_EQ(c.utf16le.size(), written);
        // The big-endian form must start with the high byte of the first unit, which is the second
        // byte of the little-endian form.
        EXPECT_EQ(c.utf16le[1], buf[0]);

        // The preset values show that a buffer one byte too small gets a count of 0 and no partial
        // character. For 0x41 in UTF-8 this means a capacity of 0.
        written = 9;
        std::memset(buf, 0x55, sizeof(buf));
        EXPECT_EQ(0x80000002u, u.toUTF8(buf, unsigned(c.utf8.size() - 1), &written));
        EXPECT_EQ(0u, written);
        EXPECT_EQ(0x55, buf[0]);
        EXPECT_EQ(0x80000002u, u.toUTF16LE(buf, unsigned(c.utf16le.size() - 1), &written));
        EXPECT_EQ(0u, written);
    }
    JUnicode u(0x41u);
    unsigned int written = 7;
    EXPECT_EQ(0x80000001u, u.toUTF8(nullptr, 8, &written));
    // A null buffer leaves the count alone, unlike a short buffer, which resets it to 0.
    EXPECT_EQ(7u, written);
}

TEST(JUnicode, ValueRangesAndSingleByteForms)
{
    EXPECT_EQ(0xFFFDu, JUnicode(0x110000).get());
    EXPECT_EQ(0x10FFFFu, JUnicode(0x10FFFF).get());
    // JChar stops at 0xFF and falls back to a space, where JUnicode falls back to U+FFFD.
    EXPECT_EQ(0x20u, JChar(0x100).get());
    EXPECT_EQ(0xFFu, JChar(0xFF).get());
    // Where char is signed this argument is negative; sign extension would push it out of range
    // instead of giving 0xE9.
    EXPECT_EQ(0xE9u, JUnicode(char(0xE9)).get());  // char is Latin-1
    EXPECT_TRUE(JUnicode().isNull());

    JUnicode u;
    EXPECT_EQ(0x80000007u, u.set(0x110000));
    EXPECT_EQ(0u, u.fromLatin1(char(0xE9)));
    EXPECT_EQ(0xE9u, u.get());
    EXPECT_EQ(0x80000003u, u.fromAscii(char(0xE9)));
    EXPECT_EQ(0xFFFDu, u.get());
    JChar c;
    EXPECT_EQ(0x80000003u, c.fromAscii(char(0xE9)));
    EXPECT_EQ(0x20u, c.get());

    unsigned int used = 0;
    // The second argument is the following unit, used only if the first is a high surrogate. A
    // combined pair returns 6, which is nonzero but not a failure; a plain unit returns 0 and uses
    // one.
    EXPECT_EQ(6u, u.fromWChar(wchar_t(0xD83D), wchar_t(0xDE00), &used));
    EXPECT_EQ(0x1F600u, u.get());
    EXPECT_EQ(2u, used);
    EXPECT_EQ(0u, u.fromWChar(wchar_t('a'), wchar_t(0xDE00), &used));
    EXPECT_EQ(1u, used);

    char out = 0;
    JUnicode e(0xE9u);
    // The substitute is stored even though the call reports a failure, so the output is usable
    // either way.
    EXPECT_EQ(0x80000003u, e.toAscii(out, '?'));
    EXPECT_EQ('?', out);
    EXPECT_EQ(0u, e.toLatin1(out, '?'));
    EXPECT_EQ(char(0xE9), out);
    EXPECT_EQ(0x80000003u, JUnicode(0x100u).toLatin1(out, '?'));

    unsigned char buf[4];
    unsigned int written = 5;
    // The multibyte conversions answer 0x80000008 in both directions, and the encoder also clears
    // the count.
    EXPECT_EQ(0x80000008u, e.toMBCS(buf, 4, &written));
    EXPECT_EQ(0u, written);
    EXPECT_EQ(0x80000008u, e.fromMBCS(buf, 4));

    // JChar: 1 or 2 UTF-8 bytes; decoders beyond Latin-1 yield a space.
    EXPECT_EQ(0u, JChar(0xE9).toUTF8(buf, 4, &written));
    EXPECT_EQ(2u, written);
    const unsigned char euro[] = {0xE2, 0x82, 0xAC};
    EXPECT_EQ(0x80000007u, c.fromUTF8(euro, 3, &used));
    EXPECT_EQ(0x20u, c.get());
    EXPECT_FALSE(c.isSurrogate());
}

TEST(JUnicode, ClassesCaseAndSurrogates)
{
    EXPECT_TRUE(JUnicode('a').isLower());
    EXPECT_TRUE(JUnicode('Z').isUpper());
    EXPECT_TRUE(JUnicode('7').isDigit());
    EXPECT_TRUE(JUnicode('f').isHexDigit());
    EXPECT_TRUE(JUnicode(' ').isBlank());
    EXPECT_TRUE(JUnicode('\n').isSpace());
    EXPECT_TRUE(JUnicode('!').isPunct());
    EXPECT_FALSE(JUnicode(0xE9u).isAlphabet());  // ASCII classes only
    EXPECT_TRUE(JUnicode(0xE9u).isPrint());
    EXPECT_FALSE(JUnicode(0x7Fu).isPrint());

    JUnicode u(0xC9u);
    // Case conversion covers ASCII letters only, so U+00C9 keeps its value.
    u.toLower();
    EXPECT_EQ(0xC9u, u.get());
    u.set('q');
    // Returns the converted value without changing the character; toUpper below changes it in
    // place.
    EXPECT_EQ(uint32_t('Q'), u.getUpperChar());
    EXPECT_EQ(uint32_t('q'), u.get());
    u.toUpper();
    EXPECT_EQ(uint32_t('Q'), u.get());

    EXPECT_TRUE(JUnicode::isHighSurrogate(0xDBFF));
    EXPECT_FALSE(JUnicode::isHighSurrogate(0xDC00));
    EXPECT_TRUE(JUnicode::isLowSurrogate(0xDC00));
    EXPECT_TRUE(JUnicode::isSurrogate(0xDFFF));
    EXPECT_TRUE(JUnicode(0xD800u).isHighSurrogate());
    // The low 16 bits of 0x1D800 look like a surrogate, so the test has to use the whole value.
    EXPECT_FALSE(JUnicode(0x1D800u).isSurrogate());
    EXPECT_TRUE(JUnicode(0x41u) < JUnicode(0x1F600u));
    EXPECT_TRUE(JUnicode(0x41u) != JUnicode(0x42u));
}

TEST(JString, FillingStopsAtNulCapacityAndBadInput)
{
    UString s(16, alloc());
    const unsigned char nul[] = {0x61, 0x62, 0x00, 0x63, 0x64};
    // A NUL inside the given length ends the fill as a success, and the two letters after it are
    // dropped.
    EXPECT_EQ(0u, s.fromUTF8(nul, 5));
    EXPECT_EQ((std::vector<uint32_t>{'a', 'b'}), codes(s));

    UString small(3, alloc());
    // On overflow the characters that fit are kept and the cut is reported.
    EXPECT_EQ(0x80000002u, small.fromAscii("abcd", 4));
    EXPECT_EQ((std::vector<uint32_t>{'a', 'b', 'c'}), codes(small));

    EXPECT_EQ(0x80000005u, small.fromUTF8(nullptr, 3));
    EXPECT_EQ(3u, small.size());  // unchanged

    // A length of 0xFFFFFFFF means reading up to the NUL. A byte outside ASCII becomes U+FFFD
    // without making the whole fill fail.
    EXPECT_EQ(0u, s.fromAscii("h\xE9", 0xFFFFFFFF));
    EXPECT_EQ((std::vector<uint32_t>{'h', 0xFFFD}), codes(s));
    EXPECT_EQ(0u, s.fromLatin1("h\xE9", 0xFFFFFFFF));
    EXPECT_EQ((std::vector<uint32_t>{'h', 0xE9}), codes(s));
    s = "xyz";
    EXPECT_EQ(3u, s.size());

    // Invalid sequences give one U+FFFD each; decoding goes on.
    const unsigned char bad[] = {0x80, 0xC0, 0x80, 0x41};
    // C0 uses up one byte only, so the 80 after it is decoded alone and earns its own replacement.
    EXPECT_EQ(0u, s.fromUTF8(bad, 4));
    EXPECT_EQ((std::vector<uint32_t>{0xFFFD, 0xFFFD, 0xFFFD, 'A'}), codes(s));

    const wchar_t wide[] = {L'a', wchar_t(0xD83D), wchar_t(0xDE00), wchar_t(0xD83D), 0, L'z'};
    // The second high surrogate is followed by 0 instead of a partner. It is stored unchanged, not
    // replaced, and the 0 then ends the fill before z.
    EXPECT_EQ(0u, s.fromWChar(wide, 6));
    EXPECT_EQ((std::vector<uint32_t>{'a', 0x1F600, 0xD83D}), codes(s));
    EXPECT_EQ(0u, s.fromWChar(L"ok", 0xFFFFFFFF));
    EXPECT_EQ(2u, s.size());
}

TEST(JString, Utf16ByteOrderMarks)
{
    UString s(8, alloc());
    // FF FE selects little-endian and FE FF big-endian; without a mark the input is read as
    // big-endian. A mark is not stored, so a mark alone gives an empty string. The last row stops
    // at the zero unit, before the final letter.
    const struct {
        std::vector<unsigned char> in;
        std::vector<uint32_t> out;
    } cases[] = {
        {{0xFF, 0xFE, 0x41, 0x00}, {'A'}},
        {{0xFE, 0xFF, 0x00, 0x41}, {'A'}},
        {{0x00, 0x41}, {'A'}},
        {{0xFF, 0xFE}, {}},
        {{0x00, 0x41, 0xD8, 0x3D, 0xDE, 0x00, 0x00, 0x00, 0x00, 0x42}, {'A', 0x1F600}},
    };
    for (const auto& c : cases) {
        Exact in(c.in);
        EXPECT_EQ(0u, s.fromUTF16(in.p.get(), in.n));
        EXPECT_EQ(c.out, codes(s));
    }
}

// Input that ends inside a character: no read past the length, one U+FFFD.
TEST(JString, TruncatedInputEndsWithOneReplacement)
{
    UString s(8, alloc());
    const struct {
        std::vector<unsigned char> in;
        bool utf8;
        std::vector<uint32_t> out;
    } cases[] = {
        {{0x41, 0xE2, 0x82}, true, {'A', 0xFFFD}},
        {{0x41, 0xF0}, true, {'A', 0xFFFD}},
        {{0x00, 0x41, 0x00}, false, {'A', 0xFFFD}},
        {{0x00, 0x41, 0xD8, 0x3D}, false, {'A', 0xFFFD}},
        {{0x00, 0x41, 0xD8, 0x3D, 0xDE}, false, {'A', 0xFFFD}},
    };
    for (const auto& c : cases) {
        Exact in(c.in);
        // The result is still 0: truncation shows only in the text. The leftover D8 3D DE is three
        // bytes long but yields a single replacement.
        EXPECT_EQ(0u, c.utf8 ? s.fromUTF8(in.p.get(), in.n) : s.fromUTF16BE(in.p.get(), in.n));
        EXPECT_EQ(c.out, codes(s));
    }
}

TEST(JString, ExtractingReservesTheTerminator)
{
    UString s(8, alloc());
    const wchar_t hello[] = {L'h', wchar_t(0xE9), L'l', L'l', L'o', 0};
    ASSERT_EQ(0u, s.fromWChar(hello, 0xFFFFFFFF));

    char buf[8];
    unsigned int written = 0;
    EXPECT_EQ(0u, s.toAscii(buf, 6, &written, '?'));
    EXPECT_STREQ("h?llo", buf);
    // Counts from the extracting calls include the terminator: five characters plus NUL make 6.
    EXPECT_EQ(6u, written);
    EXPECT_EQ(0x80000002u, s.toAscii(buf, 4, &written, '?'));
    EXPECT_STREQ("h?l", buf);
    EXPECT_EQ(4u, written);
    EXPECT_EQ(0u, s.toLatin1(buf, 8, &written, '?'));
    EXPECT_STREQ("h\xE9llo", buf);
    // With no room even for the terminator, the call is rejected as a bad argument instead of
    // being reported as a cut.
    EXPECT_EQ(0x80000005u, s.toAscii(buf, 0, &written, '?'));
    EXPECT_EQ(0x80000005u, s.toLatin1(nullptr, 8, &written, '?'));

    wchar_t wbuf[4];
    EXPECT_EQ(0x80000002u, s.toWChar(wbuf, 4, &written));
    EXPECT_EQ(4u, written);
    EXPECT_EQ(0, wbuf[3]);

    unsigned char u8[16];
    EXPECT_EQ(0u, s.toUTF8(u8, 16, &written));
    EXPECT_EQ(7u, written);  // 6 bytes + NUL
    EXPECT_EQ(0, std::memcmp(u8, "h\xC3\xA9llo", 7));
    // Room for "h" only: the two-byte character does not fit and the cut is reported.
    EXPECT_EQ(0x80000002u, s.toUTF8(u8, 3, &written));
    // Of the 3 bytes one is kept for NUL, and after h one remains, too few for C3 A9. The count is
    // h plus NUL.
    EXPECT_EQ(2u, written);
    EXPECT_EQ(0, std::memcmp(u8, "h", 2));
    EXPECT_EQ(0x80000005u, s.toUTF8(u8, 0, &written));

    UString emoji(4, alloc());
    const unsigned char smile[] = {0xF0, 0x9F, 0x98, 0x80};
    ASSERT_EQ(0u, emoji.fromUTF8(smile, 4));
    unsigned char u16[8];
    // Four bytes of pair and a two-byte terminator fill the 6 exactly. With 5, only 3 are left for
    // text, so the pair is dropped whole and just the terminator is written.
    EXPECT_EQ(0u, emoji.toUTF16LE(u16, 6, &written));
    EXPECT_EQ(6u, written);
    EXPECT_EQ(0, std::memcmp(u16, "\x3D\xD8\x00\xDE\x00\x00", 6));
    EXPECT_EQ(0x80000002u, emoji.toUTF16LE(u16, 5, &written));  // pair does not fit
    EXPECT_EQ(2u, written);
    EXPECT_EQ(0, u16[0] | u16[1]);
    // A single byte cannot hold the two-byte terminator, so this counts as a bad argument.
    EXPECT_EQ(0x80000005u, emoji.toUTF16LE(u16, 1, &written));
}

TEST(JString, CompareAndFind)
{
    UString s(8, alloc());
    s = "abc";
    // compare returns true for equality, not an ordering as strcmp does. A prefix in either
    // direction is unequal, and so is a null pointer.
    EXPECT_TRUE(s.compare("ABC", JLIB::COMPARE_IGNORE_CASE));
    EXPECT_FALSE(s.compare("ABC", JLIB::COMPARE_EXACT));
    EXPECT_FALSE(s.compare("ab", JLIB::COMPARE_EXACT));
    EXPECT_FALSE(s.compare("abcd", JLIB::COMPARE_EXACT));
    EXPECT_FALSE(s.compare(static_cast<const char*>(nullptr), JLIB::COMPARE_EXACT));
    EXPECT_TRUE(s == "abc");
    EXPECT_TRUE(s == L"abc");
    EXPECT_TRUE(s.compare(L"AbC", JLIB::COMPARE_IGNORE_CASE));

    UString t(4, alloc());
    t = "ABC";
    EXPECT_TRUE(s.compare(t, JLIB::COMPARE_IGNORE_CASE));
    EXPECT_TRUE(s != t);
    UString copy(s);
    EXPECT_FALSE(copy != s);
    // A copy takes over the capacity of 8, not just the three characters in use.
    EXPECT_EQ(8u, copy.capacity());

    const wchar_t pairText[] = {L'x', wchar_t(0xD83D), wchar_t(0xDE00), 0};
    s.fromWChar(pairText, 0xFFFFFFFF);
    // The string holds two characters while the array has three units before its 0, so the
    // comparison must join the pair as it goes.
    EXPECT_TRUE(s == pairText);

    s = "hello";
    UString needle(4, alloc());
    needle = "lo";
    EXPECT_EQ(3, s.find(needle) - s.begin());
    needle = "";
    // An empty needle is not found, unlike std::string::find, which reports position 0.
    EXPECT_TRUE(s.find(needle) == s.end());
    needle = "lox";
    // The text ends after lo has matched, and a partial match at the end must not count.
    EXPECT_TRUE(s.find(needle) == s.end());
    needle = "h";
    EXPECT_TRUE(s.find(needle) == s.begin());
    s = "aab";
    needle = "ab";
    // The attempt at position 0 fails on its second character. The search must resume at position
    // 1, not after the characters already compared, or it would miss the match.
    EXPECT_EQ(1, s.find(needle) - s.begin());

    s = "MiXed 9\xE9";
    // Only ASCII letters change; the space, the digit and the last character come through both
    // conversions as they were.
    s.toUpper();
    EXPECT_TRUE(s == "MIXED 9\xE9");
    s.toLower();
    EXPECT_TRUE(s == "mixed 9\xE9");
}

TEST(JString, LatinOneString)
{
    JString<JChar> s(8, JLIB::JAllocator<JChar>(JLIB::HeapId(0), "test"));
    const unsigned char mixed[] = {0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC};
    EXPECT_EQ(0u, s.fromUTF8(mixed, sizeof(mixed)));
    // Six bytes make three characters, from sequences of 1, 2 and 3 bytes. The one that cannot be
    // represented still takes a place, so later positions do not shift.
    ASSERT_EQ(3u, s.size());
    JChar c;
    s.get(c, 1);
    EXPECT_EQ(0xE9u, c.get());
    s.get(c, 2);
    EXPECT_EQ(0x20u, c.get());  // the euro sign does not fit Latin-1
}
