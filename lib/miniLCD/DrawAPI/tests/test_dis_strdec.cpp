// String decoders, multibyte operations and the UTF converters.
#include <gtest/gtest.h>

#include <vector>

#include "jlib/jlib_sjis.h"
#include "miniLCD/DrawAPI/dis_strdec.h"

namespace {
// Viewing the literals as unsigned bytes keeps values such as 0x82 from turning negative where
// char is signed.
const uint8_t* su(const char* s) { return reinterpret_cast<const uint8_t*>(s); }

uint32_t decodeOne(const T_STR_DECODER* d, const char* bytes, uint32_t* n)
{
    return d->decode(su(bytes), n);
}
}  // namespace

TEST(StrDecoders, TablePicks)
{
    const T_STR_DECODER* sjis = strdec_GetDecoder(1, 4);
    EXPECT_EQ(&strdec_GetCode_TcsToChar, sjis->decode);
    EXPECT_NE(nullptr, sjis->MbsLen);
    EXPECT_EQ(&sDefaultStrDecoder, strdec_GetDecoder(2, 2));
    // An unknown pair gets a working byte decoder instead of null, but its string operations are
    // null, so they have to be checked before use.
    EXPECT_EQ(&strdec_GetCode_CharToChar, strdec_GetDecoder(9, 9)->decode);
    EXPECT_EQ(nullptr, strdec_GetDecoder(9, 9)->MbsLen);
    EXPECT_EQ(&strdec_GetCode_UTF8toLatin1AndShiftJis, strdec_GetDecoder(2, 3)->decode);
}

TEST(StrDecoders, CodePairs)
{
    // The first argument selects the input coding: 1 is Shift_JIS, 2 UTF-8, 3 and 4 two-byte units
    // with the high or the low byte first.
    const T_STR_DECODER* utf8 = strdec_GetDecoder(2, 3);
    const T_STR_DECODER* sjis = strdec_GetDecoder(1, 3);
    const T_STR_DECODER* be = strdec_GetDecoder(3, 3);
    const T_STR_DECODER* le = strdec_GetDecoder(4, 3);
    // code is the expected result, with 0x7F for input that cannot be decoded, and n the bytes
    // consumed. n has to cover a broken sequence without passing the terminator, or a caller would
    // stall or run past the end. Some two-byte cases use the literal's own terminator as their
    // second byte: "A" is read as 0x41, 0x00.
    struct Case {
        const T_STR_DECODER* d;
        const char* bytes;
        uint32_t code;
        uint32_t n;
    } cases[] = {
        {utf8, "\xC3\xA9", 0xE9, 2},
        {utf8, "\xE3\x81\x82", jlib_unicode2sjis(0x3042), 3},
        {utf8, "\xE2\x98\x83", 0x7F, 3},          // U+2603: no Shift_JIS code
        {utf8, "\xF0\x9F\x98\x80", 0x7F, 4},      // four bytes read as four
        {utf8, "\xC0\xAF", 0x7F, 2},              // overlong
        {utf8, "\xF8\x88\x80\x80\x80", 0x7F, 5},  // five bytes
        {utf8, "\xF4\x90\x80\x80", 0x7F, 4},      // above 0x10FFFF
        {utf8, "\xED\xA0\x80", 0x7F, 3},          // a surrogate
        {utf8, "\xE3\x81", 0x7F, 2},              // cut by the terminator, which stays
        {utf8, "\x80", 0x7F, 1},
        {sjis, "\x82\xA0", 0x82A0, 2},
        {sjis, "A", 0x41, 1},
        {sjis, "\x82", 0x7F, 1},                  // lead byte before the terminator
        {be, "\x30\x42", jlib_unicode2sjis(0x3042), 2},
        {le, "\x42\x30", jlib_unicode2sjis(0x3042), 2},
        // A unit is two bytes: a Latin-1 character has a zero byte in it,
        // and only a zero unit ends the text.
        {le, "\xE9", 0xE9, 2},
        {be, "\x00\xE9", 0xE9, 2},
        {le, "A", 0x41, 2},
        {be, "\x01\x00", jlib_unicode2sjis(0x100) == 0 ? 0x7Fu : jlib_unicode2sjis(0x100), 2},
        {le, "\x00", 0, 2},
        {be, "\x00", 0, 2},
    };
    for (const Case& c : cases) {
        uint32_t n = 0;
        EXPECT_EQ(c.code, decodeOne(c.d, c.bytes, &n)) << c.bytes;
        EXPECT_EQ(c.n, n) << c.bytes;
    }
}

TEST(StrDecoders, MultibyteOperations)
{
    // The literal is split because a hex escape would otherwise take the B as another digit. The
    // text has three characters in four bytes: A at 0, the pair at 1 and 2, B at 3.
    const uint8_t* s = su("A\x82\xA0" "B");
    EXPECT_EQ(3u, MbsLen(s));
    EXPECT_EQ(4u, MbsSize(s));
    EXPECT_LT(MbsCmp(su("\x82\xA0"), su("\x82\xA2")), 0);
    EXPECT_EQ(s + 1, MbsChr(s, 0x82A0));
    EXPECT_EQ(s + 4, MbsChr(s, 0));
    // 0x8220 does not occur as a pair; finding the lead byte 0x82 alone is no match.
    EXPECT_EQ(nullptr, MbsChr(s, 0x8220));
    EXPECT_EQ(s + 3, MbsPos(s, 2));
    EXPECT_EQ(2u, MbsPLen(s, s + 3));
    // Stepping back from B has to land on the lead byte at s + 1, not on the trail byte at s + 2.
    EXPECT_EQ(s + 1, _MbsDec(s, s + 3));
    uint8_t trim[] = {0x82, 0xA0, 0x20, 0x20, 0};
    EXPECT_STREQ("\x82\xA0", reinterpret_cast<char*>(MbsRTrim(trim)));
    uint8_t small[3] = {9, 9, 9};
    // The limit of 3 includes the terminator. After A only one byte is left beside it, so the pair
    // is dropped whole, and the result points at the terminator.
    EXPECT_EQ(small + 1, MbsSCpy(small, su("A\x82\xA0"), 3));
    EXPECT_EQ('A', small[0]);
    EXPECT_EQ(0, small[1]);
    uint8_t buf[16] = {};
    (void)MbsCpy(buf, su("A\x82 BC"));  // a lead byte before a non-trail byte is skipped
    EXPECT_STREQ("A BC", reinterpret_cast<char*>(buf));
    (void)MbsCat(buf, su("\x82\xA0"));
    EXPECT_EQ(6u, MbsSize(buf));
    EXPECT_EQ(0, MbsCmpNoCaps(su("abc"), su("ABC")));
    EXPECT_EQ(0, MbsNCmp(su("abX"), su("abY"), 2));
    EXPECT_EQ(s + 3, MbsStr(s, su("B")));
    // The set's first character decides here: the pair is found at s + 1, although A, also in the
    // set, stands earlier at s.
    EXPECT_EQ(s + 1, MbsPBrk(s, su("\x82\xA0" "A")));
    // A null string is accepted: it compares with the result 1 and has length 0.
    EXPECT_EQ(1, MbsCmp(nullptr, s));
    EXPECT_EQ(0u, MbsLen(nullptr));
}

TEST(StrDecoders, SixteenBitOperations)
{
    const uint16_t s[] = {'a', 'b', 'c', 0};
    EXPECT_EQ(3u, WcsLen(s));
    EXPECT_EQ(6u, WcsSize(s));
    EXPECT_EQ(s + 2, WcsChr(s, 'c'));
    uint16_t d[8] = {};
    // A limit of 8 lets only two units through, although d has room for eight; the result points
    // at the terminator in d[2].
    EXPECT_EQ(d + 2, WcsSCpy(d, s, 8));
    EXPECT_EQ(0, d[2]);
    EXPECT_EQ(0, d[3]);
    (void)WcsCpy(d, s);
    (void)WcsCat(d, s);
    EXPECT_EQ(6u, WcsLen(d));
    // Reduces the comparison to its sign: "abc" is a prefix of "abcabc" and sorts before it.
    EXPECT_EQ(0, WcsCmp(s, d) < 0 ? 0 : 1);
}

TEST(StrConverters, Utf8ToUtf16)
{
    const uint8_t smile[] = {0xF0, 0x9F, 0x98, 0x80, 0};
    uint16_t out[4] = {1, 1, 1, 1};
    // The count includes the terminator. The code point 0x1F600 less 0x10000 is 0xF600; its upper
    // ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    EXPECT_EQ(3u, Charcode_Utf8toUtf16(smile, 5, out, 4));
    EXPECT_EQ(0xD83D, out[0]);
    EXPECT_EQ(0xDE00, out[1]);
    EXPECT_EQ(0, out[2]);
    // Room for the pair but not for the terminator is a failure with result 0. A null output
    // measures instead, so a caller can size its buffer first.
    EXPECT_EQ(0u, Charcode_Utf8toUtf16(smile, 5, out, 2));
    EXPECT_EQ(3u, Charcode_Utf8toUtf16(smile, 5, nullptr, 0));
    EXPECT_EQ(0u, Charcode_Utf8toUtf16(nullptr, 5, out, 4));
    // Five-byte, overlong and cut input become U+FFFD, never a surrogate.
    const uint8_t bad[] = {0xF8, 0x88, 0x80, 0x80, 0x80, 0xC0, 0xAF, 0xE3, 0x81, 'A', 0};
    uint16_t w[8] = {};
    // Each broken sequence becomes one unit, however many bytes it has: 5 + 2 + 2 bytes make three
    // replacements, then A and the terminator follow.
    EXPECT_EQ(5u, Charcode_Utf8toUtf16(bad, sizeof bad, w, 8));
    EXPECT_EQ((std::vector<uint16_t>{0xFFFD, 0xFFFD, 0xFFFD, 'A', 0}), std::vector<uint16_t>(w, w + 5));
    const uint8_t cut[] = {0xF0, 0x9F, 0x98};  // no terminator within the length
    // The length bounds the read when no terminator comes; one is still written, so the count is
    // 2.
    EXPECT_EQ(2u, Charcode_Utf8toUtf16(cut, 3, w, 8));
    EXPECT_EQ(0xFFFD, w[0]);
}

TEST(StrConverters, Utf16ToUtf8)
{
    const uint16_t lone[] = {0xD83D, 0};
    uint8_t out[8] = {};
    // A high surrogate without its partner fails the whole conversion, whereas the stray low one
    // further down is merely skipped.
    EXPECT_EQ(0u, Charcode_Utf16toUtf8(lone, 2, out, 8));
    const uint16_t e[] = {0x00E9, 0};
    // 0xE9 splits into 0xC0 + 3 and 0x80 + 0x29, and the terminator makes three bytes; that is why
    // a capacity of 2 fails below.
    EXPECT_EQ(3u, Charcode_Utf16toUtf8(e, 2, out, 8));
    EXPECT_EQ((std::vector<uint8_t>{0xC3, 0xA9, 0}), std::vector<uint8_t>(out, out + 3));
    const uint16_t pair[] = {0xD83D, 0xDE00, 0xDC00, 0};  // a lone low surrogate is skipped
    // The pair takes four bytes and the terminator one; the skipped 0xDC00 adds nothing.
    EXPECT_EQ(5u, Charcode_Utf16toUtf8(pair, 4, out, 8));
    EXPECT_EQ(0xF0, out[0]);
    EXPECT_EQ(0u, Charcode_Utf16toUtf8(e, 2, out, 2));
    EXPECT_EQ(3u, Charcode_Utf16toUtf8(e, 2, nullptr, 0));
}
