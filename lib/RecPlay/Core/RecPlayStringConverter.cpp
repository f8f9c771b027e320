/*
 * Converts text between UTF-16 bytes and UTF-8 by way of a JString, which does the decoding and
 * encoding. Both directions treat a result with the top bit set as failure and turn it into
 * kResultFail.
 */
#include "RecPlay/Core/RecPlayStringConverter.h"

#include "jlib/JString.h"

#include <new>

namespace RecPlay {

uint32_t RecPlayStringConverter::utf16to8(std::string& out, const unsigned char* data, uint32_t count,
                                          UTF16TYPE type)
{
    if (data == nullptr) {
        return kResultFail;
    }
    JLIB::JString<JLIB::JUnicode> text(count);
    const uint32_t bytes = count * 2;
    uint32_t result = 0;
    switch (type) {
    case UTF16_BOM:
        result = text.fromUTF16(data, bytes);
        break;
    case UTF16_BE:
        result = text.fromUTF16BE(data, bytes);
        break;
    case UTF16_LE:
        result = text.fromUTF16LE(data, bytes);
        break;
    default:
        return kResultFail;
    }
    if ((result & 0x80000000u) != 0) {
        return kResultFail;
    }
    // A 16-bit unit needs at most three UTF-8 bytes and a surrogate pair four, so four per unit
    // plus the ending zero is enough; 3 units get 13 bytes.
    const uint32_t size = count * 4 + 1;
    unsigned char* buffer = new (std::nothrow) unsigned char[size];
    if (buffer == nullptr) {
        return kResultFail;
    }
    unsigned int written = 0;
    if ((text.toUTF8(buffer, size, &written) & 0x80000000u) != 0) {
        delete[] buffer;
        return kResultFail;
    }
    // Read as a zero-terminated string, so the text ends at the first zero character even when
    // count covers more units.
    out.assign(reinterpret_cast<const char*>(buffer));
    delete[] buffer;
    return kResultOk;
}

uint32_t RecPlayStringConverter::utf8to16(unsigned char* out, uint32_t capacity, const char* text, uint32_t length)
{
    // Two bytes are the least that can hold the closing zero unit.
    if (out == nullptr || text == nullptr || capacity < 2) {
        return kResultFail;
    }
    // UTF-8 never has more characters than bytes, so length + 1 leaves room for an ending zero.
    JLIB::JString<JLIB::JUnicode> decoded(length + 1);
    if ((decoded.fromUTF8(reinterpret_cast<const unsigned char*>(text), length) & 0x80000000u) != 0) {
        return kResultFail;
    }
    unsigned int written = 0;
    if ((decoded.toUTF16LE(out, capacity, &written) & 0x80000000u) != 0) {
        return kResultFail;
    }
    return kResultOk;
}

}  // namespace RecPlay
