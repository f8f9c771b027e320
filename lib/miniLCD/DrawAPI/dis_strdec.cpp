// String decoders, multibyte and 16-bit string operations, UTF converters.
// Text comes from channel names and packets: no routine reads or steps
// past a terminating zero, and malformed UTF-8 becomes the replacement
// character, never a value outside Unicode.
#include "miniLCD/DrawAPI/dis_strdec.h"

#include "jlib/jlib_sjis.h"

namespace {

// Turns text in several encodings into character codes and provides string operations on it. The
// GetCode functions return one code and the bytes it took, so the caller advances by that amount
// and stops at code 0; the UTF readers also pass through mapUnicode to reach Latin-1 or Shift-JIS
// codes. Most Mbs functions walk the text through at(), which decides what counts as a character,
// while the Wcs functions work on 16-bit units. The two Charcode converters collect their results
// in Output. strdec_GetDecoder picks the table of function pointers for an encoding and code set.
const uint32_t kReplacement = 0xFFFD;

uint32_t mapUnicode(uint32_t u)
{
    // Latin-1 values pass through unchanged, so 0xE9 stays 0xE9 and zero still means end of text.
    if (u < 0x100) {
        return u;
    }
    const uint32_t sjis = jlib_unicode2sjis(u);
    // A character without a Shift-JIS code becomes 0x7F; returning 0 would look like the end of
    // the text.
    return sjis == 0 ? 0x7F : sjis;
}

// One UTF-8 character at p; zero bytes are never consumed. Gives the
// Unicode value (kReplacement for malformed input) and the bytes taken.
uint32_t readUtf8(const uint8_t* p, uint32_t* bytes, uint32_t available)
{
    // The caller guarantees at least one readable byte. The lead byte fixes the length and the
    // first bits, and each continuation byte adds six more: E3 81 82 starts with 3, goes to 0xC1
    // and ends as 0x3042.
    const uint8_t b0 = p[0];
    if (b0 < 0x80) {
        *bytes = 1;
        return b0;
    }
    uint32_t need = 0;
    uint32_t value = 0;
    // The smallest value that really needs this length. It exposes overlong forms: C0 80 decodes
    // to 0, below 0x80, and is replaced.
    uint32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        need = 2;
        value = b0 & 0x1Fu;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 3;
        value = b0 & 0x0Fu;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 4;
        value = b0 & 0x07u;
        minimum = 0x10000;
    } else if ((b0 & 0xFC) == 0xF8) {
        need = 5;
        // Five- and six-byte forms lie outside Unicode. This marker forces a replacement, yet the
        // continuation bytes are still consumed, so the whole sequence yields one replacement and
        // not several.
        minimum = 0xFFFFFFFFu;
    } else if ((b0 & 0xFE) == 0xFC) {
        need = 6;
        minimum = 0xFFFFFFFFu;
    } else {
        *bytes = 1;  // a stray continuation byte, 0xFE or 0xFF
        return kReplacement;
    }
    uint32_t i = 1;
    for (; i < need; ++i) {
        // The limit is tested before the byte is read. A terminating zero fails the continuation
        // test, so it is left for the next read: E3 81 00 takes two bytes.
        if (i >= available || (p[i] & 0xC0) != 0x80) {
            *bytes = i;  // cut short: the byte that broke it is read again
            return kReplacement;
        }
        value = (value << 6) | (p[i] & 0x3Fu);
    }
    *bytes = need;
    // Surrogate values D800 to DFFF are refused too, as they are not characters on their own.
    if (minimum == 0xFFFFFFFFu || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    return value;
}

// A UTF-16 unit is two bytes, one of them zero for every Latin-1
// character; only a zero unit ends the text.
uint32_t readUtf16(uint32_t unit, uint32_t* bytes)
{
    *bytes = 2;
    return unit == 0 ? 0 : mapUnicode(unit);
}

}  // namespace

uint32_t strdec_GetCode_CharToChar(const uint8_t* p, uint32_t* bytes)
{
    *bytes = 1;
    return p[0];
}

// Only the lead byte is tested here, not the trail byte: 82 A0 gives 0x82A0, and any nonzero
// second byte is joined the same way.
uint32_t strdec_GetCode_TcsToChar(const uint8_t* p, uint32_t* bytes)
{
    if (_IsMbsLeadByte(p[0])) {
        if (p[1] == 0) {
            *bytes = 1;  // the terminator stays for the next read
            return 0x7F;
        }
        *bytes = 2;
        return static_cast<uint32_t>(p[0]) << 8 | p[1];
    }
    *bytes = 1;
    return p[0];
}

uint32_t strdec_GetCode_UTF8toLatin1AndShiftJis(const uint8_t* p, uint32_t* bytes)
{
    if (p[0] == 0) {
        *bytes = 1;
        return 0;
    }
    // Six is the longest form a lead byte can announce; in shorter text the terminating zero ends
    // the read first.
    return mapUnicode(readUtf8(p, bytes, 6));
}

uint32_t strdec_GetCode_UTF16BEtoLatin1AndShiftJis(const uint8_t* p, uint32_t* bytes)
{
    // High byte first: 30 42 forms 0x3042 before mapping.
    return readUtf16(static_cast<uint32_t>(p[0]) << 8 | p[1], bytes);
}

uint32_t strdec_GetCode_UTF16LEtoLatin1AndShiftJis(const uint8_t* p, uint32_t* bytes)
{
    return readUtf16(static_cast<uint32_t>(p[1]) << 8 | p[0], bytes);
}

// Writes exactly one byte and no terminator. Codes from 0x80 up turn into a space.
uint32_t strdec_GetStr_CharToChar(uint8_t* out, uint32_t code)
{
    *out = static_cast<uint8_t>(code < 0x80 ? code : 0x20);
    return 1;
}

uint32_t strdec_GetStr_CharToTcs(uint8_t* out, uint32_t code)
{
    *out = static_cast<uint8_t>(code < 0x80 ? code : 0x20);
    return 1;
}

// The gap from 0xA0 to 0xDF holds single-byte codes, half-width katakana among them.
bool _IsMbsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// Trail bytes overlap ASCII letters and even lead bytes, so a byte's role is known only by walking
// from the start of the text.
bool _IsMbsTrailByte(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

namespace {

// Skip means a lead byte without a valid partner: the walk passes over it, but it does not count
// as a character.
enum class Step { End, Char, Skip };

// What lies at p: a character of len bytes, a lead byte to skip, or the end.
Step at(const uint8_t* p, uint32_t* len, uint32_t* code)
{
    // End comes with length 0, so a loop that adds the length stays in front of the terminator.
    if (p[0] == 0) {
        *len = 0;
        *code = 0;
        return Step::End;
    }
    if (_IsMbsLeadByte(p[0])) {
        // A lead byte right before the terminator also ends the text, so half a character is
        // dropped.
        if (p[1] == 0) {
            *len = 0;
            *code = 0;
            return Step::End;
        }
        // Only the lead byte is passed over, and the byte after it is examined afresh: 82 20 gives
        // a Skip and then a space.
        if (!_IsMbsTrailByte(p[1])) {
            *len = 1;
            *code = p[0];
            return Step::Skip;
        }
        *len = 2;
        *code = static_cast<uint32_t>(p[0]) << 8 | p[1];
        return Step::Char;
    }
    *len = 1;
    *code = p[0];
    return Step::Char;
}

}  // namespace

const uint8_t* _MbsInc(const uint8_t* p) { return p + (_IsMbsLeadByte(p[0]) && p[1] != 0 ? 2 : 1); }

// Walks forward from start, because looking backwards cannot tell a trail byte from a single one.
// For 41 82 A0 42 with p at the last byte it returns the address of 82. There is no previous
// character at or before start, hence null.
const uint8_t* _MbsDec(const uint8_t* start, const uint8_t* p)
{
    if (start == nullptr || p == nullptr || p <= start) {
        return nullptr;
    }
    const uint8_t* q = start;
    const uint8_t* last = start;
    while (q < p && *q != 0) {
        last = q;
        q = _MbsInc(q);
    }
    return last;
}

uint32_t MbsGet(const uint8_t* p)
{
    uint32_t n = 0;
    return strdec_GetCode_TcsToChar(p, &n);
}

// Counts characters, not bytes: 41 82 A0 gives 2, where MbsSize gives 3.
uint32_t MbsLen(const uint8_t* s)
{
    if (s == nullptr) {
        return 0;
    }
    uint32_t n = 0;
    uint32_t len = 0;
    uint32_t code = 0;
    for (Step st; (st = at(s, &len, &code)) != Step::End; s += len) {
        n += st == Step::Char ? 1 : 0;
    }
    return n;
}

uint32_t MbsSize(const uint8_t* s)
{
    if (s == nullptr) {
        return 0;
    }
    uint32_t n = 0;
    while (s[n] != 0) {
        ++n;
    }
    return n;
}

// Stops right after the nth character, or at the end of the text if there are fewer. With a
// dangling lead byte the end is that byte, not the zero behind it.
const uint8_t* MbsPos(const uint8_t* s, uint32_t n)
{
    if (s == nullptr) {
        return nullptr;
    }
    uint32_t len = 0;
    uint32_t code = 0;
    for (Step st; n > 0 && (st = at(s, &len, &code)) != Step::End; s += len) {
        n -= st == Step::Char ? 1 : 0;
    }
    return s;
}

// Counts bytes, so the result may lie inside a double-byte character.
const uint8_t* MbsSPos(const uint8_t* s, uint32_t n)
{
    if (s == nullptr) {
        return nullptr;
    }
    uint32_t i = 0;
    while (i < n && s[i] != 0) {
        ++i;
    }
    return s + i;
}

// A character that starts before end counts in full, even if its second byte lies at end.
uint32_t MbsPLen(const uint8_t* s, const uint8_t* end)
{
    if (s == nullptr) {
        return 0;
    }
    uint32_t n = 0;
    uint32_t len = 0;
    uint32_t code = 0;
    for (Step st; s < end && (st = at(s, &len, &code)) != Step::End; s += len) {
        n += st == Step::Char ? 1 : 0;
    }
    return n;
}

namespace {

// Copies at most n whole characters; returns where the copy ended in d and
// whether n characters were copied.
uint8_t* copyChars(uint8_t* d, const uint8_t* s, uint32_t n, bool* full)
{
    *full = false;
    uint32_t copied = 0;
    uint32_t len = 0;
    uint32_t code = 0;
    if (s != nullptr) {
        // The count is tested first, so with n of 0 the source is not read. The destination has no
        // size limit here; the caller must provide up to two bytes per character, plus the
        // terminator.
        for (Step st; copied < n && (st = at(s, &len, &code)) != Step::End; s += len) {
            if (st == Step::Char) {
                for (uint32_t i = 0; i < len; ++i) {
                    *d++ = s[i];
                }
                ++copied;
            }
        }
    }
    *full = copied == n;
    return d;
}

// Stops in front of a dangling lead byte, so appended text overwrites it. Otherwise that byte
// would pair up with the first appended one.
uint8_t* endOf(uint8_t* d)
{
    uint32_t len = 0;
    uint32_t code = 0;
    while (at(d, &len, &code) != Step::End) {
        d += len;
    }
    return d;
}

}  // namespace

uint8_t* MbsCpy(uint8_t* d, const uint8_t* s)
{
    if (d == nullptr) {
        return nullptr;
    }
    bool full = false;
    *copyChars(d, s, 0xFFFFFFFFu, &full) = 0;
    return d;
}

// A terminator is written only if the source ran out before n characters. Copying "AB" with n of 2
// writes two bytes and no zero; with n of 3 the zero follows.
uint8_t* MbsNCpy(uint8_t* d, const uint8_t* s, uint32_t n)
{
    if (d == nullptr) {
        return nullptr;
    }
    bool full = false;
    uint8_t* e = copyChars(d, s, n, &full);
    if (!full) {
        *e = 0;
    }
    return d;
}

uint8_t* MbsCat(uint8_t* d, const uint8_t* s)
{
    if (d == nullptr) {
        return nullptr;
    }
    bool full = false;
    *copyChars(endOf(d), s, 0xFFFFFFFFu, &full) = 0;
    return d;
}

// As with MbsNCpy, no terminator follows when all n characters were appended, so the caller has to
// write it.
uint8_t* MbsNCat(uint8_t* d, const uint8_t* s, uint32_t n)
{
    if (d == nullptr) {
        return nullptr;
    }
    bool full = false;
    uint8_t* e = copyChars(endOf(d), s, n, &full);
    if (!full) {
        *e = 0;
    }
    return d;
}

// The size is in bytes and includes the terminator. The result points at the terminator written,
// not at d, so a further copy can continue there; with size 0 nothing is written.
uint8_t* MbsSCpy(uint8_t* d, const uint8_t* s, uint32_t size)
{
    if (d == nullptr || size == 0) {
        return d;
    }
    uint32_t used = 0;
    uint32_t len = 0;
    uint32_t code = 0;
    if (s != nullptr) {
        for (Step st; (st = at(s, &len, &code)) != Step::End; s += len) {
            if (st != Step::Char) {
                continue;
            }
            // Only whole characters are copied. With size 4 and two double-byte characters the
            // first fits, as 2 is at most 3, but the second would need 4 and ends the copy. Size 0
            // has already returned, so the subtraction cannot wrap.
            if (used + len > size - 1) {
                break;
            }
            for (uint32_t i = 0; i < len; ++i) {
                d[used++] = s[i];
            }
        }
    }
    d[used] = 0;
    return d + used;
}

namespace {

// Orders strings by character code, so double-byte characters sort after single-byte ones. A null
// argument gives 1, even if both are null.
int32_t compare(const uint8_t* a, const uint8_t* b, uint32_t n, bool noCaps)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    uint32_t la = 0;
    uint32_t lb = 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t ca = 0;
        uint32_t cb = 0;
        const Step sa = at(a, &la, &ca);
        const Step sb = at(b, &lb, &cb);
        if (noCaps) {
            // Folds a to z only; double-byte codes are above 0xFF and stay as they are.
            ca = (ca >= 0x61 && ca <= 0x7A) ? ca - 0x20 : ca;
            cb = (cb >= 0x61 && cb <= 0x7A) ? cb - 0x20 : cb;
        }
        const int32_t diff = static_cast<int32_t>(ca) - static_cast<int32_t>(cb);
        // The end of a string has code 0, so a shorter string sorts first. Stopping there matters,
        // because its length is 0 and the walk would not move on.
        if (diff != 0 || sa != Step::Char || sb != Step::Char) {
            return diff;
        }
        a += la;
        b += lb;
    }
    return 0;
}

}  // namespace

int32_t MbsCmp(const uint8_t* a, const uint8_t* b) { return compare(a, b, 0xFFFFFFFFu, false); }
int32_t MbsNCmp(const uint8_t* a, const uint8_t* b, uint32_t n)
{
    // Handled before the null test in compare, so comparing zero characters gives 0 even for null
    // pointers.
    if (n == 0) {
        return 0;
    }
    return compare(a, b, n, false);
}
int32_t MbsCmpNoCaps(const uint8_t* a, const uint8_t* b) { return compare(a, b, 0xFFFFFFFFu, true); }

// A double-byte code is passed as lead byte times 256 plus trail byte. The walk goes by
// characters, so a search for 0x5C does not hit the second byte of 83 5C.
const uint8_t* MbsChr(const uint8_t* s, uint32_t code)
{
    if (s == nullptr) {
        return nullptr;
    }
    if (code > 0xFF && _IsMbsLeadByte(static_cast<uint8_t>(code >> 8)) &&
        !_IsMbsTrailByte(static_cast<uint8_t>(code))) {
        return nullptr;
    }
    uint32_t len = 0;
    uint32_t c = 0;
    for (Step st; (st = at(s, &len, &c)) != Step::End; s += len) {
        if (st == Step::Char && c == code) {
            return s;
        }
    }
    // Searching for 0 returns the terminator. If the walk stopped at a dangling lead byte, the
    // zero is one byte further on.
    return code == 0 ? s + (s[0] != 0 ? 1 : 0) : nullptr;
}

// Scans forward and keeps the latest hit, since character boundaries cannot be found from the end.
const uint8_t* MbsRChr(const uint8_t* s, uint32_t code)
{
    if (s == nullptr) {
        return nullptr;
    }
    const uint8_t* found = nullptr;
    uint32_t len = 0;
    uint32_t c = 0;
    for (Step st; (st = at(s, &len, &c)) != Step::End; s += len) {
        if (st == Step::Char && c == code) {
            found = s;
        }
    }
    return code == 0 ? s + (s[0] != 0 ? 1 : 0) : found;
}

const uint8_t* MbsStr(const uint8_t* s, const uint8_t* sub)
{
    if (s == nullptr || sub == nullptr) {
        return s;
    }
    uint32_t len = 0;
    uint32_t c = 0;
    for (;;) {
        uint32_t i = 0;
        // A zero in s differs from any nonzero byte of sub, so the comparison stops at the end of
        // s. An empty sub matches at once.
        while (sub[i] != 0 && s[i] == sub[i]) {
            ++i;
        }
        if (sub[i] == 0) {
            return s;
        }
        if (at(s, &len, &c) == Step::End) {
            return nullptr;
        }
        // Moves by whole characters, so a match cannot begin on a trail byte: 41 is not found in
        // 83 41.
        s += len;
    }
}

// The order of set decides, not the position in s: for "ab" and the set "ba" the result points at
// b.
const uint8_t* MbsPBrk(const uint8_t* s, const uint8_t* set)
{
    if (s == nullptr || set == nullptr) {
        return nullptr;
    }
    uint32_t len = 0;
    uint32_t c = 0;
    for (Step st; (st = at(set, &len, &c)) != Step::End; set += len) {
        if (st == Step::Char) {
            const uint8_t* found = MbsChr(s, c);
            if (found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

uint8_t* MbsRTrim(uint8_t* s)
{
    if (s == nullptr) {
        return nullptr;
    }
    uint32_t n = MbsSize(s);
    // Going back bytewise works here because 0x20 is not a valid trail byte. The double-byte space
    // 0x8140 is not trimmed.
    while (n > 0 && s[n - 1] == 0x20) {
        s[--n] = 0;
    }
    return s;
}

uint32_t WcsLen(const uint16_t* s)
{
    uint32_t n = 0;
    while (s != nullptr && s[n] != 0) {
        ++n;
    }
    return n;
}
// Bytes without the terminator, two for each unit.
uint32_t WcsSize(const uint16_t* s) { return 2 * WcsLen(s); }
const uint16_t* WcsPos(const uint16_t* s, uint32_t n)
{
    if (s == nullptr) {
        return nullptr;
    }
    uint32_t i = 0;
    while (i < n && s[i] != 0) {
        ++i;
    }
    return s + i;
}
uint32_t WcsPLen(const uint16_t* s, const uint16_t* end)
{
    uint32_t n = 0;
    while (s != nullptr && s + n < end && s[n] != 0) {
        ++n;
    }
    return n;
}
uint16_t* WcsCpy(uint16_t* d, const uint16_t* s)
{
    if (d == nullptr) {
        return nullptr;
    }
    uint32_t i = 0;
    while (s != nullptr && s[i] != 0) {
        d[i] = s[i];
        ++i;
    }
    d[i] = 0;
    return d;
}
uint16_t* WcsCat(uint16_t* d, const uint16_t* s)
{
    if (d == nullptr) {
        return nullptr;
    }
    (void)WcsCpy(d + WcsLen(d), s);
    return d;
}
// Stops at the first difference or at a shared terminator. A null argument gives 1, as in MbsCmp.
int32_t WcsCmp(const uint16_t* a, const uint16_t* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    uint32_t i = 0;
    while (a[i] == b[i] && a[i] != 0) {
        ++i;
    }
    return static_cast<int32_t>(a[i]) - static_cast<int32_t>(b[i]);
}
const uint16_t* WcsChr(const uint16_t* s, uint16_t unit)
{
    if (s == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0;; ++i) {
        // Compared before the end test, so a search for 0 finds the terminator.
        if (s[i] == unit) {
            return s + i;
        }
        if (s[i] == 0) {
            return nullptr;
        }
    }
}
// The size is in bytes and must leave room for two zero units. Size 8 allows two units of text,
// with zeros in d[2] and d[3]. Below 4 nothing is written and the result is null; otherwise it
// points at the first zero.
uint16_t* WcsSCpy(uint16_t* d, const uint16_t* s, uint32_t size)
{
    if (d == nullptr || size < 4) {
        return nullptr;
    }
    uint32_t i = 0;
    while (s != nullptr && s[i] != 0 && 2 * (i + 1) <= size - 4) {
        d[i] = s[i];
        ++i;
    }
    d[i] = 0;
    d[i + 1] = 0;
    return d + i;
}

namespace {

// Writes a character's units only when they and a terminator fit, and
// counts on when they do not, so that the count is the length needed.
template <class Unit>
struct Output {
    Unit* destination;
    uint32_t length;
    uint32_t written = 0;
    // Once set it stays set, so a later, shorter character cannot fill the gap left by one that
    // did not fit.
    bool overflow = false;

    void put(const Unit* units, uint32_t n)
    {
        if (destination != nullptr && !overflow && written + n + 1 <= length) {
            for (uint32_t i = 0; i < n; ++i) {
                destination[written + i] = units[i];
            }
            // Each character is followed by a terminator, which the next one overwrites.
            destination[written + n] = 0;
        } else {
            overflow = true;
        }
        written += n;
    }
    uint32_t result()
    {
        if (destination != nullptr && written == 0 && length >= 1) {
            destination[0] = 0;
        }
        // The result includes the terminator. A length of 0 asks for the size needed; any other
        // length gives 0 if the text did not fit. Two units need a length of 3: then the result is
        // 3, while length 2 gives 0.
        if (length != 0 && (overflow || written + 1 > length)) {
            return 0;
        }
        return written + 1;
    }
};

}  // namespace

uint32_t Charcode_Utf8toUtf16(const uint8_t* source, uint32_t sourceLength, uint16_t* destination,
                              uint32_t destinationLength)
{
    // A null destination is accepted only with length 0, the call that asks for the size.
    if (source == nullptr || (destination == nullptr && destinationLength != 0)) {
        return 0;
    }
    uint32_t end = 0;
    while (end < sourceLength && source[end] != 0) {
        ++end;
    }
    Output<uint16_t> out{destination, destinationLength};
    uint32_t pos = 0;
    while (pos < end) {
        const uint8_t b = source[pos];
        // Tested before readUtf8, which would turn such a byte into a replacement character.
        if ((b & 0xC0) == 0x80 || b >= 0xFE) {
            ++pos;  // stray continuation, 0xFE, 0xFF: skipped
            continue;
        }
        uint32_t used = 0;
        // The remaining length is passed on, so a sequence cut off by sourceLength is not read
        // beyond it.
        const uint32_t value = readUtf8(source + pos, &used, end - pos);
        pos += used;
        uint16_t units[2];
        uint32_t n = 1;
        if (value < 0x10000) {
            units[0] = static_cast<uint16_t>(value);
        } else {
            // Splits the value into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving D83D
            // and DE00. readUtf8 returns at most 0x10FFFF, so the upper part fits in ten bits.
            units[0] = static_cast<uint16_t>(0xD800 + ((value - 0x10000) >> 10));
            units[1] = static_cast<uint16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
            n = 2;
        }
        out.put(units, n);
    }
    return out.result();
}

uint32_t Charcode_Utf16toUtf8(const uint16_t* source, uint32_t sourceLength, uint8_t* destination,
                              uint32_t destinationLength)
{
    if (source == nullptr || (destination == nullptr && destinationLength != 0)) {
        return 0;
    }
    uint32_t end = 0;
    while (end < sourceLength && source[end] != 0) {
        ++end;
    }
    Output<uint8_t> out{destination, destinationLength};
    for (uint32_t pos = 0; pos < end; ++pos) {
        uint32_t value = source[pos];
        if (value >= 0xDC00 && value <= 0xDFFF) {
            continue;  // a lone low surrogate
        }
        if (value >= 0xD800 && value <= 0xDBFF) {
            // A high surrogate without its partner fails the whole conversion with 0, though
            // earlier characters may already be in the destination. The position is checked before
            // the next unit is read.
            if (pos + 1 >= end || source[pos + 1] < 0xDC00 || source[pos + 1] > 0xDFFF) {
                return 0;
            }
            // The reverse of the split above: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
            // 0x1F600.
            value = 0x10000 + (value - 0xD800) * 0x400 + (source[pos + 1] - 0xDC00u);
            ++pos;
        }
        uint8_t bytes[4];
        uint32_t n = 0;
        if (value < 0x80) {
            bytes[n++] = static_cast<uint8_t>(value);
        } else if (value < 0x800) {
            bytes[n++] = static_cast<uint8_t>(0xC0 | (value >> 6));
            bytes[n++] = static_cast<uint8_t>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            // Six bits go into each continuation byte, so 0x3042 becomes E3 81 82.
            bytes[n++] = static_cast<uint8_t>(0xE0 | (value >> 12));
            bytes[n++] = static_cast<uint8_t>(0x80 | ((value >> 6) & 0x3F));
            bytes[n++] = static_cast<uint8_t>(0x80 | (value & 0x3F));
        } else {
            bytes[n++] = static_cast<uint8_t>(0xF0 | (value >> 18));
            bytes[n++] = static_cast<uint8_t>(0x80 | ((value >> 12) & 0x3F));
            bytes[n++] = static_cast<uint8_t>(0x80 | ((value >> 6) & 0x3F));
            bytes[n++] = static_cast<uint8_t>(0x80 | (value & 0x3F));
        }
        out.put(bytes, n);
    }
    return out.result();
}

namespace {

const T_STR_DECODER kSingle = {strdec_GetCode_CharToChar, strdec_GetStr_CharToChar, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const T_STR_DECODER kSjisMbs = {strdec_GetCode_TcsToChar, strdec_GetStr_CharToTcs, MbsLen, MbsCpy, MbsCat,
                                MbsCmp, MbsChr, MbsSize, MbsPos, MbsSCpy, MbsPLen};
// Reads codes byte by byte, but its string operations are the Mbs ones, which still pair lead and
// trail bytes.
const T_STR_DECODER kByteMbs = {strdec_GetCode_CharToChar, strdec_GetStr_CharToChar, MbsLen, MbsCpy, MbsCat,
                                MbsCmp, MbsChr, MbsSize, MbsPos, MbsSCpy, MbsPLen};
// The UTF decoders only read codes; the other entries are null, so test an entry before calling
// it.
const T_STR_DECODER kUtf8 = {strdec_GetCode_UTF8toLatin1AndShiftJis, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr};
const T_STR_DECODER kUtf16Be = {strdec_GetCode_UTF16BEtoLatin1AndShiftJis, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const T_STR_DECODER kUtf16Le = {strdec_GetCode_UTF16LEtoLatin1AndShiftJis, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Rows are encoding ids and columns code set ids. A null marks a pair without a decoder of its
// own, for which strdec_GetDecoder supplies the default.
const T_STR_DECODER* const kTable[5][5] = {
    {&kSingle, &kSingle, &kSingle, &kSingle, &kSingle},
    {&kSjisMbs, &kByteMbs, nullptr, &kSjisMbs, &kSjisMbs},
    {&kUtf8, &kUtf8, nullptr, &kUtf8, &kUtf8},
    {&kUtf16Be, &kUtf16Be, nullptr, &kUtf16Be, &kUtf16Be},
    {&kUtf16Le, &kUtf16Le, nullptr, &kUtf16Le, &kUtf16Le},
};

}  // namespace

const T_STR_DECODER sDefaultStrDecoder = {strdec_GetCode_TcsToChar, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr};

// Does not return null. Each id above 4 is replaced by 0 on its own, so 9 and 1 select row 0,
// column 1, which is kSingle; 1 and 2 hit an empty cell and give sDefaultStrDecoder.
const T_STR_DECODER* strdec_GetDecoder(uint32_t encodingId, uint32_t codeSetId)
{
    const T_STR_DECODER* d = kTable[encodingId > 4 ? 0 : encodingId][codeSetId > 4 ? 0 : codeSetId];
    return d != nullptr ? d : &sDefaultStrDecoder;
}
