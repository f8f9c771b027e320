// UTF-16 <-> UTF-8 for the recorder's names and song texts.
#ifndef RECPLAY_CORE_RECPLAYSTRINGCONVERTER_H
#define RECPLAY_CORE_RECPLAYSTRINGCONVERTER_H

#include "RecPlay/Core/RecPlayTypes.h"

#include <string>

namespace RecPlay {

class RecPlayStringConverter {
public:
    // count in 16-bit units; the output is assigned only on success.
    static uint32_t utf16to8(std::string& out, const unsigned char* data, uint32_t count, UTF16TYPE type);
    // Writes UTF-16LE and a zero unit into capacity bytes.
    static uint32_t utf8to16(unsigned char* out, uint32_t capacity, const char* text, uint32_t length);
};

}  // namespace RecPlay

#endif
