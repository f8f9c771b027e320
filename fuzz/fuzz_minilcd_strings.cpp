// The mini LCDs' string decoders, UTF converters, escape sequences and
// text measuring and drawing on arbitrary bytes, and a text region of each
// encoding. Strings end at a zero byte placed at the end of an exact-size
// copy (the decoders' UTF-16 texts, of whole units, at a zero unit); the
// region takes the bytes of any length as they came: no routine may read
// past them, and every loop must end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "miniLCD/DrawAPI/dis_font.h"
#include "miniLCD/FrameBuff.h"
#include "miniLCD/MiniLcdLib.h"
#include "miniLCD/TextRegion.h"

namespace {

void walk(const T_STR_DECODER* d, const uint8_t* s, size_t n)
{
    const uint8_t* p = s;
    for (size_t steps = 0; steps <= n; ++steps) {
        uint32_t used = 0;
        const uint32_t code = d->decode(p, &used);
        if (code == 0) {
            return;
        }
        if (used == 0 || p + used > s + n) {
            std::abort();  // stepped past the terminator
        }
        p += used;
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const uint8_t pick = data[0];
    const size_t n = size - 1;
    uint8_t* s = static_cast<uint8_t*>(std::malloc(n + 1));
    if (s == nullptr) {
        return 0;
    }
    std::memcpy(s, data + 1, n);
    s[n] = 0;
    for (uint32_t enc = 0; enc < 3; ++enc) {
        walk(strdec_GetDecoder(enc, 3), s, n);
    }
    // The same bytes as UTF-16 units (the last one padded), then a zero unit.
    const size_t whole = (n + 1) / 2 * 2;
    uint8_t* text16 = static_cast<uint8_t*>(std::calloc(whole + 2, 1));
    if (text16 == nullptr) {
        std::free(s);
        return 0;
    }
    std::memcpy(text16, data + 1, n);
    for (uint32_t enc = 3; enc < 5; ++enc) {
        walk(strdec_GetDecoder(enc, 3), text16, whole);
    }
    (void)MbsLen(s);
    (void)MbsChr(s, 0x82A0);
    (void)MbsStr(s, reinterpret_cast<const uint8_t*>("A"));

    uint16_t wide[64];
    const uint32_t units = Charcode_Utf8toUtf16(s, static_cast<uint32_t>(n), wide, 64);
    if (units > 64) {
        std::abort();
    }
    if (units > 0) {
        for (uint32_t i = 0; i + 1 < units; ++i) {
            if (wide[i] >= 0xD800 && wide[i] <= 0xDBFF && (i + 2 >= units || wide[i + 1] < 0xDC00 || wide[i + 1] > 0xDFFF)) {
                std::abort();  // a high surrogate without its pair
            }
        }
    }
    uint16_t* w = static_cast<uint16_t*>(std::malloc((n / 2 + 1) * 2));
    if (w != nullptr) {
        std::memcpy(w, data + 1, n / 2 * 2);
        uint8_t out[64];
        if (Charcode_Utf16toUtf8(w, static_cast<uint32_t>(n / 2), out, 64) > 64) {
            std::abort();
        }
        (void)Charcode_Utf16toUtf8(w, static_cast<uint32_t>(n / 2), nullptr, 0);
        std::free(w);
    }

    const T_STR_DECODER* dec = strdec_GetDecoder(pick % 5, 3 + (pick >> 7));
    const bool wideText = pick % 5 >= 3 && dec != &sDefaultStrDecoder;
    const uint8_t* text = wideText ? text16 : s;
    T_ESCAPE_SEQUENCE st{};
    const uint8_t* after = lcd_GetMltEscapeSequence(&st, text, dec);
    if (after < text || after > text + (wideText ? whole : n)) {
        std::abort();
    }
    const T_FONT_COLLECTION* fonts = MINILCD::getFontCollection((pick >> 3) % 15);
    T_OFFSET16 off{};
    T_SIZE16 sz{};
    (void)lcd_GetMltTextOffsetAndSize(&off, &sz, fonts, text, dec);
    T_IMAGEAREA area{};
    if (lcd_CreateImageArea(&area, 64, 24, (pick & 4) ? 16 : 1, 0, 0) == LCD_OK) {
        T_COLOR c{};
        (void)lcd_MakeColor(&c, 255, 255, 255);
        (void)lcd_DrawMltText(&area, 2, 10, text, dec, fonts, &c, 255);
        (void)lcd_DrawMltString(&area, -3, 30, text, dec, fonts, &c, 128, &st);
        (void)lcd_DestroyImageArea(&area);
    }

    // The region: the text up to its zero byte, then the bytes alone in a
    // block of exactly their size, given their length.
    MINILCD::FrameBuff frame;
    if (frame.initialize(0, 64, 24, (pick & 4) ? 16 : 8, nullptr) == 0 && frame.show() == 0) {
        MINILCD::TextRegion region;
        if (region.initialize(frame, 1, static_cast<short>(pick % 7) - 3, 0, 60, 20) == 0 &&
            region.makeBuffer(1 + pick % 40) == 0 &&
            region.setFont(fonts, pick % 5, (pick & 1) != 0, (pick & 2) != 0, (pick & 0x40) != 0) == 0) {
            (void)region.drawText(reinterpret_cast<const char*>(s), 0, true);
            char* exact = n > 0 ? static_cast<char*>(std::malloc(n)) : nullptr;
            if (exact != nullptr) {
                std::memcpy(exact, data + 1, n);
                (void)region.drawText(exact, n, (pick & 0x20) != 0);
                std::free(exact);
            }
            (void)region.onColorChanged();
        }
    }
    std::free(text16);
    std::free(s);
    return 0;
}
