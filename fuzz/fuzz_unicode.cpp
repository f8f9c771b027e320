// Fuzzes the UTF-8 / UTF-16 character decoders and the JString conversions.
// Input is copied into a heap block of exactly its size, so ASan sees any
// read past the length; every loop must end. Checks: characters stay within
// range, outputs stay within their space and are terminated, and UTF-8 text
// written by toUTF8 reads back to the same characters.
#include "jlib/JString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

typedef JLIB::JString<JLIB::JUnicode> UString;

typedef unsigned int (JLIB::JUnicode::*CharDecoder)(const unsigned char*, unsigned int, unsigned int*);

void walkChars(const unsigned char* p, unsigned int n, CharDecoder decode)
{
    unsigned int pos = 0;
    while (pos < n) {
        JLIB::JUnicode c;
        unsigned int used = 0xFFFFFFFFu;
        (c.*decode)(p + pos, n - pos, &used);
        if (used > n - pos || c.get() > 0x10FFFF) {
            abort();
        }
        if (used == 0) {
            break;
        }
        pos += used;
    }
}

void checkString(const UString& s)
{
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->get() == 0 || it->get() > 0x10FFFF) {
            abort();
        }
    }
}

template <typename C>
C* block(unsigned int n)
{
    return static_cast<C*>(malloc((n ? n : 1) * sizeof(C)));
}

void extract(const UString& s, unsigned int space)
{
    unsigned int written = 0;

    unsigned char* u8 = block<unsigned char>(space);
    unsigned int rc = s.toUTF8(u8, space, &written);
    if (space == 0) {
        if (rc != JLIB::kJStringNullArgument) {
            abort();
        }
    } else {
        if (written == 0 || written > space || u8[written - 1] != 0) {
            abort();
        }
        if (rc == JLIB::kJStringOk) {
            UString back(s.size() + 1);
            back.fromUTF8(u8, written - 1);
            if (back != s) {
                abort();
            }
        }
    }
    free(u8);

    unsigned char* u16 = block<unsigned char>(space);
    rc = s.toUTF16LE(u16, space, &written);
    if (space >= 2 && (written < 2 || written > space || u16[written - 1] != 0 || u16[written - 2] != 0)) {
        abort();
    }
    free(u16);

    char* a = block<char>(space);
    rc = s.toAscii(a, space, &written, '?');
    if (space != 0 && (written == 0 || written > space || a[written - 1] != 0)) {
        abort();
    }
    free(a);

    wchar_t* w = block<wchar_t>(space);
    rc = s.toWChar(w, space, &written);
    if (space != 0 && (written == 0 || written > space || w[written - 1] != 0)) {
        abort();
    }
    free(w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096) {
        return 0;
    }
    // Header: string capacity (small values hit the capacity limit) and the
    // output space for extraction.
    const unsigned int capacity = data[0];
    const unsigned int space = data[1];
    data += 2;
    size -= 2;

    const unsigned int n = static_cast<unsigned int>(size);
    unsigned char* p = block<unsigned char>(n);
    if (n) {
        memcpy(p, data, n);
    }

    walkChars(p, n, &JLIB::JUnicode::fromUTF8);
    walkChars(p, n, &JLIB::JUnicode::fromUTF16BE);
    walkChars(p, n, &JLIB::JUnicode::fromUTF16LE);

    UString s(capacity);
    typedef unsigned int (UString::*Fill)(const unsigned char*, unsigned int);
    const Fill fills[] = {&UString::fromUTF8, &UString::fromUTF16, &UString::fromUTF16BE, &UString::fromUTF16LE};
    for (Fill fill : fills) {
        const unsigned int rc = (s.*fill)(p, n);
        if ((rc != JLIB::kJStringOk && rc != JLIB::kJStringCut) || s.size() > capacity) {
            abort();
        }
        checkString(s);
        extract(s, space);
    }

    // Wide text: once sized (no terminator in the block), once terminated.
    const unsigned int wn = n / static_cast<unsigned int>(sizeof(wchar_t));
    wchar_t* sized = block<wchar_t>(wn);
    if (wn) {
        memcpy(sized, p, wn * sizeof(wchar_t));
    }
    s.fromWChar(sized, wn);
    checkString(s);
    free(sized);

    wchar_t* terminated = block<wchar_t>(wn + 1);
    if (wn) {
        memcpy(terminated, p, wn * sizeof(wchar_t));
    }
    terminated[wn] = 0;
    s.compare(terminated, JLIB::COMPARE_IGNORE_CASE);
    s.fromWChar(terminated, 0xFFFFFFFFu);
    checkString(s);
    free(terminated);

    s.fromLatin1(reinterpret_cast<const char*>(p), n);
    checkString(s);
    s.fromAscii(reinterpret_cast<const char*>(p), n);
    checkString(s);
    extract(s, space);

    free(p);
    return 0;
}
