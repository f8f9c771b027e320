// Characters and bounded Unicode strings of the base library.
//
// JUnicode holds one code point (0..0x10FFFF, U+FFFD for anything it cannot
// hold); JChar is its one-byte Latin-1 twin (a space for anything it cannot
// hold). JString<JUnicode> is a JVector of characters with a fixed capacity
// that converts from and to ASCII, Latin-1, wide text, UTF-8 and UTF-16.
// Character classes and case mapping are ASCII only.
#ifndef JLIB_JSTRING_H
#define JLIB_JSTRING_H

#include <cstddef>
#include <cstdint>

#include "jlib/JContainers.h"
#include "jlib/jlib_util.h"

namespace JLIB {

// Result codes of the character operations.
const unsigned int kJCharOk = 0;
// The one nonzero result that is not a failure. The failure codes have the top bit set, so testing
// for anything other than kJCharOk would wrongly reject a combined pair.
const unsigned int kJCharPairCombined = 6;            // a surrogate pair was combined
const unsigned int kJCharNullPointer = 0x80000001u;
const unsigned int kJCharNoSpace = 0x80000002u;       // output space too small
const unsigned int kJCharNotRepresentable = 0x80000003u;
const unsigned int kJCharTooShort = 0x80000004u;      // input ends inside the character
const unsigned int kJCharInvalid = 0x80000005u;       // invalid input sequence
// A character was still stored, namely the replacement, so the caller may keep going after this
// code.
const unsigned int kJCharOutOfRange = 0x80000007u;    // value replaced
const unsigned int kJCharNotSupported = 0x80000008u;

// Results of the string conversions.
const unsigned int kJStringOk = 0;
const unsigned int kJStringCut = 0x80000002u;         // capacity or output space reached
// The same number means kJCharInvalid among the character results, and a null pointer there is
// 0x80000001. Results of the two sets must therefore not be compared with each other's constants.
const unsigned int kJStringNullArgument = 0x80000005u;

enum CompareMode {
    COMPARE_EXACT = 0,
    COMPARE_IGNORE_CASE = 1  // ASCII letters only
};

namespace detail {

// The operations shared by JUnicode and JChar. Limit is the first value that
// cannot be held; Replacement stands in for it.
template <typename Storage, uint32_t Limit, uint32_t Replacement>
class JCharacter {
public:
    // Starts as NUL, which the string class treats as the end of the text.
    JCharacter() : m_code(0) {}
    // The step through unsigned char keeps a signed char from being sign-extended: byte 0xE9
    // becomes code 0xE9, not 0xFFFFFFE9. One byte fits both storage types, so set() is not needed.
    JCharacter(char latin1) : m_code(static_cast<Storage>(static_cast<unsigned char>(latin1))) {}
    JCharacter(wchar_t wide) : m_code(0) { fromWChar(wide); }
    JCharacter(unsigned int value) : m_code(0) { set(value); }
    // A negative value wraps to a large unsigned one and so ends up as the replacement: -1 becomes
    // 0xFFFFFFFF, which is above either limit.
    JCharacter(int value) : m_code(0) { set(static_cast<unsigned int>(value)); }

    // The range gate for wide input. The test runs on the full 32-bit value before it is narrowed;
    // otherwise 0x141 would become 0x41 in one-byte storage instead of the replacement 0x20.
    // Surrogate values D800..DFFF lie below the Unicode limit and are stored as they are.
    unsigned int set(unsigned int value)
    {
        if (value < Limit) {
            m_code = static_cast<Storage>(value);
            return kJCharOk;
        }
        m_code = static_cast<Storage>(Replacement);
        return kJCharOutOfRange;
    }

    unsigned int get() const { return m_code; }
    bool isNull() const { return m_code == 0; }

    unsigned int fromLatin1(char c) { return set(static_cast<unsigned char>(c)); }

    // Stricter than fromLatin1: a byte from 0x80 up is replaced and reported, even though the
    // storage could hold it.
    unsigned int fromAscii(char c)
    {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            m_code = static_cast<Storage>(b);
            return kJCharOk;
        }
        m_code = static_cast<Storage>(Replacement);
        return kJCharNotRepresentable;
    }

    unsigned int fromWChar(wchar_t c) { return set(static_cast<uint32_t>(c)); }

    // Reads one character from two wide units and tells through used how many of them it consumed,
    // so the caller knows how far to advance. A second unit that does not complete a pair is left
    // for the next call.
    unsigned int fromWChar(wchar_t first, wchar_t second, unsigned int* used)
    {
        const uint32_t a = static_cast<uint32_t>(first);
        const uint32_t b = static_cast<uint32_t>(second);
        if (a >= 0xD800 && a <= 0xDBFF && b >= 0xDC00 && b <= 0xDFFF) {
            // Each half carries ten bits. For D83D DE00 that is (0x3D << 10) | 0x200 = 0xF600,
            // plus 0x10000 gives 0x1F600. The one-byte type cannot hold such a value, so it
            // reports kJCharOutOfRange with both units consumed.
            const unsigned int rc = set(0x10000u + (((a & 0x3FFu) << 10) | (b & 0x3FFu)));
            setCount(used, 2);
            return (rc == kJCharOk) ? kJCharPairCombined : rc;
        }
        setCount(used, 1);
        return set(a);
    }

    // Decodes one character. The used count is what a caller steps by: the full sequence length on
    // success, 1 to skip a bad byte, and 0 when the input ends before the character is complete. A
    // null pointer leaves the character unchanged.
    unsigned int fromUTF8(const unsigned char* data, unsigned int length, unsigned int* used)
    {
        if (data == nullptr) {
            setCount(used, 0);
            return kJCharNullPointer;
        }
        // Set in advance so that the failure exits below leave the replacement in place without
        // storing it themselves.
        m_code = static_cast<Storage>(Replacement);
        if (length == 0) {
            setCount(used, 0);
            return kJCharTooShort;
        }
        const unsigned char lead = data[0];
        if (lead < 0x80) {
            m_code = static_cast<Storage>(lead);
            setCount(used, 1);
            return kJCharOk;
        }
        unsigned int n;
        uint32_t value;
        // C0 and C1 are left out because they could only start overlong forms of ASCII. They fall
        // to the last branch, as do stray bytes 80..BF, and cost one byte each.
        if (lead >= 0xC2 && lead <= 0xDF) {
            n = 2;
            value = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            n = 3;
            value = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            n = 4;
            value = lead & 0x07u;
        } else if (lead >= 0xF8 && lead <= 0xFB) {
            // Five- and six-byte forms are recognised so that they are consumed as one unit. F8 88
            // 80 80 80 gives 0x200000, which set() turns into a single replacement with used = 5.
            n = 5;
            value = lead & 0x03u;
        } else if (lead >= 0xFC && lead <= 0xFD) {
            n = 6;
            value = lead & 0x01u;
        } else {
            setCount(used, 1);
            return kJCharInvalid;
        }
        // Must come before the loop, which reads data[1] to data[n - 1] without a further bounds
        // check.
        if (n > length) {
            setCount(used, 0);
            return kJCharTooShort;
        }
        for (unsigned int i = 1; i < n; ++i) {
            // A NUL inside the sequence ends it: the caller then sees the NUL.
            if (data[i] == 0) {
                setCount(used, 1);
                return kJCharInvalid;
            }
            // Each further byte adds six bits. For E2 82 AC the value goes from 2 to 0x82 and then
            // to 0x20AC.
            value = (value << 6) + (data[i] & 0x3Fu);
        }
        setCount(used, n);
        // The count is already n here, so a value above the limit is replaced but its whole
        // sequence is still skipped.
        return set(value);
    }

    unsigned int fromUTF16BE(const unsigned char* data, unsigned int length, unsigned int* used)
    {
        return fromUTF16(data, length, used, true);
    }

    unsigned int fromUTF16LE(const unsigned char* data, unsigned int length, unsigned int* used)
    {
        return fromUTF16(data, length, used, false);
    }

    unsigned int fromMBCS(const unsigned char* /*data*/, unsigned int /*length*/) { return kJCharNotSupported; }

    unsigned int toMBCS(unsigned char* /*out*/, unsigned int /*space*/, unsigned int* written)
    {
        setCount(written, 0);
        return kJCharNotSupported;
    }

    // The class tests hand only codes below 0x80 to the jlib functions and answer false for the
    // rest. A Latin-1 letter such as 0xE9 is therefore neither alphabetic nor lower case.
    bool isBlank() const { return m_code < 0x80 && jlib_isblank(static_cast<int>(m_code)) != 0; }
    bool isSpace() const { return m_code < 0x80 && jlib_isspace(static_cast<int>(m_code)) != 0; }
    bool isPunct() const { return m_code < 0x80 && jlib_ispunct(static_cast<int>(m_code)) != 0; }
    bool isDigit() const { return m_code < 0x80 && jlib_isdigit(static_cast<int>(m_code)) != 0; }
    bool isHexDigit() const { return m_code < 0x80 && jlib_isxdigit(static_cast<int>(m_code)) != 0; }
    bool isAlNum() const { return m_code < 0x80 && jlib_isalnum(static_cast<int>(m_code)) != 0; }
    bool isAlphabet() const { return m_code < 0x80 && jlib_isalpha(static_cast<int>(m_code)) != 0; }
    bool isUpper() const { return m_code < 0x80 && jlib_isupper(static_cast<int>(m_code)) != 0; }
    bool isLower() const { return m_code < 0x80 && jlib_islower(static_cast<int>(m_code)) != 0; }
    // The default is the other way round here: a code from 0x80 up counts as printable.
    bool isPrint() const { return m_code >= 0x80 || jlib_isprint(static_cast<int>(m_code)) != 0; }

    void toUpper() { m_code = static_cast<Storage>(getUpperChar()); }
    void toLower() { m_code = static_cast<Storage>(getLowerChar()); }

    // Returns the mapped code without changing the character; toUpper stores it. Codes from 0x80
    // up come back unchanged.
    unsigned int getUpperChar() const
    {
        return m_code < 0x80 ? static_cast<unsigned int>(jlib_toupper(static_cast<int>(m_code))) : m_code;
    }

    unsigned int getLowerChar() const
    {
        return m_code < 0x80 ? static_cast<unsigned int>(jlib_tolower(static_cast<int>(m_code))) : m_code;
    }

    // The output is written on both paths, so a caller may ignore the result code and still get a
    // usable character.
    unsigned int toAscii(char& out, char substitute) const
    {
        if (m_code < 0x80) {
            out = static_cast<char>(m_code);
            return kJCharOk;
        }
        out = substitute;
        return kJCharNotRepresentable;
    }

    unsigned int toLatin1(char& out, char substitute) const
    {
        if (m_code < 0x100) {
            out = static_cast<char>(static_cast<unsigned char>(m_code));
            return kJCharOk;
        }
        out = substitute;
        return kJCharNotRepresentable;
    }

    unsigned int toWChar(wchar_t& out) const
    {
        out = static_cast<wchar_t>(m_code);
        return kJCharOk;
    }

    // Wide characters hold every code point: never split.
    unsigned int toWChar(wchar_t& first, wchar_t& second, unsigned int* count) const
    {
        first = static_cast<wchar_t>(m_code);
        second = 0;
        setCount(count, 1);
        return kJCharOk;
    }

    // Encodes one character after checking the space, so a sequence that does not fit leaves the
    // buffer untouched and reports 0 bytes written. With a null buffer, written is not set at all.
    unsigned int toUTF8(unsigned char* out, unsigned int space, unsigned int* written) const
    {
        if (out == nullptr) {
            return kJCharNullPointer;
        }
        const uint32_t c = m_code;
        unsigned int n;
        unsigned char leadMark;
        if (c < 0x80) {
            n = 1;
            leadMark = 0;
        } else if (c < 0x800) {
            n = 2;
            leadMark = 0xC0;
        } else if (c < 0x10000) {
            n = 3;
            leadMark = 0xE0;
        } else {
            n = 4;
            leadMark = 0xF0;
        }
        if (space < n) {
            setCount(written, 0);
            return kJCharNoSpace;
        }
        uint32_t v = c;
        // Fills from the last byte backwards, six bits at a time, and what remains belongs in the
        // lead byte. For 0x20AC this writes AC, then 82, and leaves 2, which joins 0xE0 to give
        // E2.
        for (unsigned int i = n - 1; i > 0; --i) {
            out[i] = static_cast<unsigned char>(0x80u | (v & 0x3Fu));
            v >>= 6;
        }
        out[0] = static_cast<unsigned char>(leadMark | v);
        setCount(written, n);
        return kJCharOk;
    }

    unsigned int toUTF16BE(unsigned char* out, unsigned int space, unsigned int* written) const
    {
        return toUTF16(out, space, written, true);
    }

    unsigned int toUTF16LE(unsigned char* out, unsigned int space, unsigned int* written) const
    {
        return toUTF16(out, space, written, false);
    }

    // The static forms test a raw 16-bit unit before it is stored; the member forms below test the
    // held code.
    static bool isHighSurrogate(unsigned short unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
    static bool isLowSurrogate(unsigned short unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
    static bool isSurrogate(unsigned short unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
    bool isHighSurrogate() const { return m_code >= 0xD800 && m_code <= 0xDBFF; }
    bool isLowSurrogate() const { return m_code >= 0xDC00 && m_code <= 0xDFFF; }
    bool isSurrogate() const { return m_code >= 0xD800 && m_code <= 0xDFFF; }

    // Compares plain code values, so case matters and the order is that of the code points, not of
    // any language.
    bool operator==(const JCharacter& other) const { return m_code == other.m_code; }
    bool operator!=(const JCharacter& other) const { return m_code != other.m_code; }
    bool operator<(const JCharacter& other) const { return m_code < other.m_code; }
    bool operator>(const JCharacter& other) const { return m_code > other.m_code; }

    static unsigned int replacement() { return Replacement; }

private:
    // Lets callers pass null for a count they do not need.
    static void setCount(unsigned int* count, unsigned int value)
    {
        if (count != nullptr) {
            *count = value;
        }
    }

    // Assembles the unit from single bytes, so the data needs no alignment and the byte order of
    // the host does not matter. Bytes 20 AC give 0x20AC big-endian and 0xAC20 little-endian.
    static uint32_t readUnit(const unsigned char* p, bool bigEndian)
    {
        return bigEndian ? ((uint32_t(p[0]) << 8) | p[1]) : ((uint32_t(p[1]) << 8) | p[0]);
    }

    static void writeUnit(unsigned char* p, uint32_t unit, bool bigEndian)
    {
        const unsigned char hi = static_cast<unsigned char>(unit >> 8);
        const unsigned char lo = static_cast<unsigned char>(unit);
        p[0] = bigEndian ? hi : lo;
        p[1] = bigEndian ? lo : hi;
    }

    // Decodes one character with the same meaning of used as fromUTF8, counted in bytes. When the
    // input is too short the character keeps its old value, and JString's decode puts in the
    // replacement itself.
    unsigned int fromUTF16(const unsigned char* data, unsigned int length, unsigned int* used, bool bigEndian)
    {
        if (data == nullptr) {
            setCount(used, 0);
            return kJCharNullPointer;
        }
        if (length < 2) {
            setCount(used, 0);
            return kJCharTooShort;
        }
        const uint32_t first = readUnit(data, bigEndian);
        if (first < 0xD800 || first > 0xDFFF) {
            setCount(used, 2);
            return set(first);
        }
        // A low surrogate cannot start a pair. Only its two bytes are consumed, so decoding
        // resumes at the next unit.
        if (first >= 0xDC00) {
            m_code = static_cast<Storage>(Replacement);
            setCount(used, 2);
            return kJCharInvalid;
        }
        // A high surrogate with fewer than two bytes after it is an unfinished character, reported
        // with used = 0 rather than as an invalid one.
        if (length < 4) {
            setCount(used, 0);
            return kJCharTooShort;
        }
        const uint32_t second = readUnit(data + 2, bigEndian);
        setCount(used, 4);
        return set(0x10000u + (((first & 0x3FFu) << 10) | (second & 0x3FFu)));
    }

    unsigned int toUTF16(unsigned char* out, unsigned int space, unsigned int* written, bool bigEndian) const
    {
        if (out == nullptr) {
            return kJCharNullPointer;
        }
        const uint32_t c = m_code;
        // Codes up to 0xFFFF take one unit and larger ones take two. Space is checked for the
        // whole character first, so half a pair is never written.
        if (c <= 0xFFFF) {
            if (space < 2) {
                setCount(written, 0);
                return kJCharNoSpace;
            }
            writeUnit(out, c, bigEndian);
            setCount(written, 2);
            return kJCharOk;
        }
        if (space < 4) {
            setCount(written, 0);
            return kJCharNoSpace;
        }
        // For 0x1F600 the offset is 0xF600, whose upper bits 0x3D give D83D. The low half can mask
        // c directly, because subtracting 0x10000 does not touch the lowest ten bits: 0x200 gives
        // DE00.
        writeUnit(out, 0xD800u + ((c - 0x10000u) >> 10), bigEndian);
        writeUnit(out + 2, 0xDC00u + (c & 0x3FFu), bigEndian);
        setCount(written, 4);
        return kJCharOk;
    }

    // Filled through set(), from a single byte, with the replacement or by ASCII case mapping. The
    // encoders rely on this staying below Limit and do no range check of their own.
    Storage m_code;
};

}  // namespace detail

// One Unicode code point.
class JUnicode : public detail::JCharacter<uint32_t, 0x110000u, 0xFFFDu> {
public:
    using detail::JCharacter<uint32_t, 0x110000u, 0xFFFDu>::JCharacter;
};

// One Latin-1 character.
class JChar : public detail::JCharacter<uint8_t, 0x100u, 0x20u> {
public:
    using detail::JCharacter<uint8_t, 0x100u, 0x20u>::JCharacter;
};

// Bounded string of characters (JUnicode or JChar). No stored terminator;
// the length is the element count. Conversions stop at a NUL character.
template <typename T>
class JString : public JVector<T> {
public:
    // The base class depends on T, so its names are not found by plain lookup. That is why the
    // iterator types are repeated here and inherited members are called through this->.
    typedef typename JVector<T>::iterator iterator;
    typedef typename JVector<T>::const_iterator const_iterator;

    JString(unsigned int capacity, const JAllocator<T>& allocator = JAllocator<T>())
        : JVector<T>(capacity, allocator)
    {
    }
    JString(const JString& other) : JVector<T>(other) {}
    ~JString() override {}

    JString& operator=(const JString& other)
    {
        JVector<T>::operator=(other);
        return *this;
    }

    // An assignment cannot return a result code: null text leaves the string as it was, and text
    // beyond the capacity is cut without notice. Call fromLatin1 directly where that matters.
    JString& operator=(const char* text)
    {
        fromLatin1(text, 0xFFFFFFFFu);
        return *this;
    }

    // Filling: 0, 0x80000005 for a null source (string unchanged), 0x80000002
    // when the capacity is reached (what fitted stays). A length of
    // 0xFFFFFFFF reads up to the terminator.
    unsigned int fromAscii(const char* text, unsigned int length)
    {
        // The result of the character conversion is dropped on purpose: a byte outside ASCII
        // becomes the replacement character and filling goes on.
        return fill8(text, length, [](T& c, char b) { c.fromAscii(b); });
    }

    unsigned int fromLatin1(const char* text, unsigned int length)
    {
        return fill8(text, length, [](T& c, char b) { c.fromLatin1(b); });
    }

    unsigned int fromWChar(const wchar_t* text, unsigned int length)
    {
        if (text == nullptr) {
            return kJStringNullArgument;
        }
        // Comes after the null check, which is what keeps the old content when the source is null.
        this->clear();
        unsigned int pos = 0;
        while (pos < length && text[pos] != 0) {
            T c;
            unsigned int used = 1;
            // The partner is only looked at after a high surrogate, so a
            // terminated text is never read past its NUL.
            const uint32_t first = static_cast<uint32_t>(text[pos]);
            // Since pos is below length, the subtraction cannot wrap, whereas a sum such as pos +
            // 2 could when length is 0xFFFFFFFF.
            if (length - pos >= 2 && first >= 0xD800 && first <= 0xDBFF) {
                c.fromWChar(text[pos], text[pos + 1], &used);
            } else {
                c.fromWChar(text[pos]);
            }
            if (c.isNull()) {
                break;
            }
            if (this->push_back(c) != kJContainerOk) {
                return kJStringCut;
            }
            // Moves by 2 after a combined pair, so its second half is not read again as a
            // character of its own.
            pos += used;
        }
        return kJStringOk;
    }

    unsigned int fromUTF8(const unsigned char* data, unsigned int length)
    {
        return decode(data, length, &T::fromUTF8);
    }

    unsigned int fromUTF16BE(const unsigned char* data, unsigned int length)
    {
        return decode(data, length, &T::fromUTF16BE);
    }

    unsigned int fromUTF16LE(const unsigned char* data, unsigned int length)
    {
        return decode(data, length, &T::fromUTF16LE);
    }

    // Byte order from a leading FE FF / FF FE (skipped); big-endian without one.
    unsigned int fromUTF16(const unsigned char* data, unsigned int length)
    {
        if (data == nullptr) {
            return kJStringNullArgument;
        }
        // The length test protects the two reads. An input consisting of the mark alone passes on
        // a length of 0 and gives an empty string.
        if (length >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
            return fromUTF16LE(data + 2, length - 2);
        }
        if (length >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
            return fromUTF16BE(data + 2, length - 2);
        }
        return fromUTF16BE(data, length);
    }

    // Extracting: one terminator is always written and counted in written.
    // 0, 0x80000005 for a null buffer or no room for the terminator,
    // 0x80000002 when the text was cut.
    unsigned int toAscii(char* out, unsigned int space, unsigned int* written, char substitute) const
    {
        return extract(out, space, written, [substitute](const T& c, char& b) { c.toAscii(b, substitute); });
    }

    unsigned int toLatin1(char* out, unsigned int space, unsigned int* written, char substitute) const
    {
        return extract(out, space, written, [substitute](const T& c, char& b) { c.toLatin1(b, substitute); });
    }

    unsigned int toWChar(wchar_t* out, unsigned int space, unsigned int* written) const
    {
        return extract(out, space, written, [](const T& c, wchar_t& w) { c.toWChar(w); });
    }

    unsigned int toUTF8(unsigned char* out, unsigned int space, unsigned int* written) const
    {
        if (out == nullptr || space == 0) {
            return kJStringNullArgument;
        }
        // One byte is held back for the terminator. With space 4 and the text "a" followed by
        // U+20AC, room is 3: the "a" takes 1, the next character needs 3 of the remaining 2, and
        // the result is cut with written = 2.
        const unsigned int room = space - 1;
        unsigned int n = 0;
        unsigned int result = kJStringOk;
        for (const_iterator it = this->begin(); it != this->end(); ++it) {
            unsigned int w = 0;
            // A failed conversion leaves w at 0 and n unchanged, so the terminator lands right
            // after the last complete character.
            if (n == room || it->toUTF8(out + n, room - n, &w) != kJCharOk) {
                result = kJStringCut;  // also when a multi-byte character does not fit
                break;
            }
            n += w;
        }
        out[n] = 0;
        setCount(written, n + 1);
        return result;
    }

    unsigned int toUTF16LE(unsigned char* out, unsigned int space, unsigned int* written) const
    {
        if (out == nullptr || space < 2) {
            return kJStringNullArgument;
        }
        // The terminator takes two bytes here. Counts are in bytes, not units: the text "A" gives
        // written = 4. An odd space simply leaves its last byte unused.
        const unsigned int room = space - 2;
        unsigned int n = 0;
        unsigned int result = kJStringOk;
        for (const_iterator it = this->begin(); it != this->end(); ++it) {
            unsigned int w = 0;
            if (n == room || it->toUTF16LE(out + n, room - n, &w) != kJCharOk) {
                result = kJStringCut;  // also when a surrogate pair does not fit
                break;
            }
            n += w;
        }
        out[n] = 0;
        out[n + 1] = 0;
        setCount(written, n + 2);
        return result;
    }

    // Equality tests (not order). The 8-bit text is read as Latin-1.
    bool compare(const char* text, CompareMode mode) const
    {
        if (text == nullptr) {
            return false;
        }
        const_iterator it = this->begin();
        const char* p = text;
        for (; *p != '\0' && it != this->end(); ++p, ++it) {
            T c;
            c.fromLatin1(*p);
            if (!sameChar(c, *it, mode)) {
                return false;
            }
        }
        // The loop ends as soon as either side runs out, so equality also requires that both ended
        // together. Otherwise a mere prefix would match.
        return *p == '\0' && it == this->end();
    }

    bool compare(const wchar_t* text, CompareMode mode) const
    {
        if (text == nullptr) {
            return false;
        }
        const_iterator it = this->begin();
        const wchar_t* p = text;
        while (*p != 0 && it != this->end()) {
            T c;
            unsigned int used = 1;
            // As p[0] is not NUL, p[1] can be read; at worst it is the terminator. A surrogate
            // pair in the text is combined and compared with one character of the string.
            if (p[1] != 0) {
                c.fromWChar(p[0], p[1], &used);
            } else {
                c.fromWChar(p[0]);
            }
            if (!sameChar(c, *it, mode)) {
                return false;
            }
            p += used;
            ++it;
        }
        return *p == 0 && it == this->end();
    }

    bool compare(const JString& other, CompareMode mode) const
    {
        // Besides being a shortcut, this makes it valid to test only a against its end in the
        // loop: b cannot run past the other string.
        if (this->size() != other.size()) {
            return false;
        }
        const_iterator b = other.begin();
        for (const_iterator a = this->begin(); a != this->end(); ++a, ++b) {
            if (!sameChar(*b, *a, mode)) {
                return false;
            }
        }
        return true;
    }

    // Null text compares as not equal, even to an empty string.
    bool operator==(const char* text) const { return compare(text, COMPARE_EXACT); }
    bool operator==(const wchar_t* text) const { return compare(text, COMPARE_EXACT); }
    bool operator!=(const JString& other) const { return !compare(other, COMPARE_EXACT); }

    void toUpper()
    {
        for (iterator it = this->begin(); it != this->end(); ++it) {
            it->toUpper();
        }
    }

    void toLower()
    {
        for (iterator it = this->begin(); it != this->end(); ++it) {
            it->toLower();
        }
    }

    // First occurrence of needle; end() when none or when needle is empty.
    iterator find(const JString& needle) { return findSub(needle); }
    const_iterator find(const JString& needle) const { return findSub(needle); }

private:
    // Lets decode work for each encoding. The decoders are members of the JCharacter base, and
    // pointers to them convert to this type implicitly.
    typedef unsigned int (T::*Decoder)(const unsigned char*, unsigned int, unsigned int*);

    static void setCount(unsigned int* count, unsigned int value)
    {
        if (count != nullptr) {
            *count = value;
        }
    }

    // Case folding goes through getLowerChar, so "A" matches "a" but 0xC9 and 0xE9 stay different
    // in both modes.
    static bool sameChar(const T& text, const T& own, CompareMode mode)
    {
        if (mode == COMPARE_IGNORE_CASE) {
            return text.getLowerChar() == own.getLowerChar();
        }
        return text.get() == own.get();
    }

    // The fillers from 8-bit text and the extractors to one unit per
    // character differ only in the conversion of one character.
    template <typename Convert>
    unsigned int fill8(const char* text, unsigned int length, Convert convert)
    {
        if (text == nullptr) {
            return kJStringNullArgument;
        }
        this->clear();
        for (unsigned int i = 0; i < length; ++i) {
            T c;
            convert(c, text[i]);
            // Only a real NUL in the source ends the text here. A byte that could not be converted
            // has become the replacement, which is nonzero for both character types.
            if (c.isNull()) {
                break;
            }
            if (this->push_back(c) != kJContainerOk) {
                return kJStringCut;
            }
        }
        return kJStringOk;
    }

    template <typename Unit, typename Convert>
    unsigned int extract(Unit* out, unsigned int space, unsigned int* written, Convert convert) const
    {
        if (out == nullptr || space == 0) {
            return kJStringNullArgument;
        }
        unsigned int n = 0;
        unsigned int result = kJStringOk;
        for (const_iterator it = this->begin(); it != this->end(); ++it) {
            // Keeps the last unit for the terminator; space is at least 1, so the subtraction
            // cannot wrap. With space 3, "ab" fits completely, while "abc" gives "ab", written = 3
            // and kJStringCut.
            if (n == space - 1) {
                result = kJStringCut;
                break;
            }
            convert(*it, out[n++]);
        }
        out[n] = 0;
        setCount(written, n + 1);
        return result;
    }

    // Decodes character by character and ignores the decoder's result code, because the character
    // and the used count tell enough. Invalid input becomes a replacement character and decoding
    // continues behind it.
    unsigned int decode(const unsigned char* data, unsigned int length, Decoder decoder)
    {
        if (data == nullptr) {
            return kJStringNullArgument;
        }
        this->clear();
        unsigned int pos = 0;
        while (pos < length) {
            T c;
            unsigned int used = 0;
            (c.*decoder)(data + pos, length - pos, &used);
            // Without this exit the loop would not advance. Only input that ends too early gives 0
            // here, since the pointer is not null.
            if (used == 0) {
                // The input ends inside a character: mark the loss and stop.
                T lost(static_cast<unsigned int>(T::replacement()));
                // A truncated end is visible only as the replacement character, not in the result:
                // bytes 41 E2 82 give "A" plus the replacement and kJStringOk, provided both fit.
                return (this->push_back(lost) != kJContainerOk) ? kJStringCut : kJStringOk;
            }
            if (c.isNull()) {
                break;
            }
            if (this->push_back(c) != kJContainerOk) {
                return kJStringCut;
            }
            pos += used;
        }
        return kJStringOk;
    }

    // Shared by the const and non-const find: Self carries the constness, and It is the matching
    // iterator type.
    template <typename Self, typename It>
    static It findIn(Self& self, const JString& needle)
    {
        It last = self.end();
        if (needle.size() == 0) {
            return last;
        }
        for (It it = self.begin(); it != last; ++it) {
            if (*it != *needle.begin()) {
                continue;
            }
            It s = it;
            const_iterator n = needle.begin();
            while (n != needle.end() && s != last && *s == *n) {
                ++s;
                ++n;
            }
            // Must be tested before s == last, or a match at the very end, such as "ab" in "xab",
            // would be missed.
            if (n == needle.end()) {
                return it;
            }
            // Later starting points have even fewer characters left, so none of them can hold the
            // needle. For "abc" in "xxab" the search ends at the "a".
            if (s == last) {
                return last;  // the string ended before the needle did
            }
        }
        return last;
    }

    iterator findSub(const JString& needle) { return findIn<JString, iterator>(*this, needle); }
    const_iterator findSub(const JString& needle) const
    {
        return findIn<const JString, const_iterator>(*this, needle);
    }
};

}  // namespace JLIB

#endif  // JLIB_JSTRING_H
