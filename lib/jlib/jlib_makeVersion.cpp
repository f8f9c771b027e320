/*
 * Packs a version into one 32-bit word and turns it back into its parts or into text. The encoder
 * and the decoder apply the same limits, so whatever the encoder accepts can be decoded again. The
 * text form runs the decoder first and so shares its checks. No state is kept between calls.
 */
#include "jlib/jlib_makeVersion.h"

#include "jlib/jlib_log.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

namespace {
const uint32_t kFail = 0x80000000u;
const uint32_t kMarkR = 0x52;  // kind 0
const uint32_t kMarkV = 0x56;  // kind 1
}

// Kind 1, major 2, tens 0, units 5, letter 'b' packs as 0x56, 2, 5, 1, that is 0x56020501.
uint32_t jlib_encodeVersion(uint32_t* code, uint32_t kind, uint32_t major, int tens, int units, int letter)
{
    if (code == nullptr) {
        jlib_cfg_dbgbrk("lib/jlib/jlib_makeVersion", 30);
        return kFail;
    }
    *code = 0;
    // Folding the case first makes 'B' and 'b' give the same index.
    letter = jlib_tolower(letter);
    if (kind > 1 || major > 255 || tens < 0 || tens > 9 || units < 0 || units > 9 || letter < 'a' ||
        letter > 'z') {
        return kFail;
    }
    *code = ((kind == 1 ? kMarkV : kMarkR) << 24) | (major << 16) | (uint32_t(tens * 10 + units) << 8) |
            uint32_t(letter - 'a');
    return 0;
}

uint32_t jlib_decodeVersion(uint32_t* kind, uint32_t* major, int* tens, int* units, int* letter, uint32_t code)
{
    const uint32_t mark = code >> 24;
    const uint32_t minor = (code >> 8) & 0xFFu;
    const uint32_t index = code & 0xFFu;
    if ((mark != kMarkR && mark != kMarkV) || minor > 99 || index > 25) {
        return kFail;
    }
    if (kind != nullptr) {
        *kind = (mark == kMarkV) ? 1 : 0;
    }
    if (major != nullptr) {
        *major = (code >> 16) & 0xFFu;
    }
    if (tens != nullptr) {
        *tens = int(minor / 10);
    }
    if (units != nullptr) {
        *units = int(minor % 10);
    }
    if (letter != nullptr) {
        *letter = 'a' + int(index);
    }
    return 0;
}

uint32_t jlib_makeVersionString(char* buffer, uint32_t size, uint32_t code)
{
    uint32_t kind = 0;
    uint32_t major = 0;
    int tens = 0;
    int units = 0;
    int letter = 'a';
    if (jlib_decodeVersion(&kind, &major, &tens, &units, &letter, code) != 0) {
        jlib_snprintf(buffer, size, nullptr, "V?.???");
        return kFail;
    }
    uint32_t result;
    // Letter 'a' has index 0 and is left out of the text: 0x52011700 gives "R1.23", 0x56020501
    // gives "V2.05b".
    if (letter == 'a') {
        result = jlib_snprintf(buffer, size, nullptr, kind == 1 ? "V%d.%d%d" : "R%d.%d%d", int(major), tens, units);
    } else {
        result = jlib_snprintf(buffer, size, nullptr, kind == 1 ? "V%d.%d%d%c" : "R%d.%d%d%c", int(major), tens,
                               units, letter);
    }
    return (result & 0x80000000u) ? kFail : 0;
}
