#include "miniLCD/TextRegion.h"

#include "jlib/JHeap.h"

#include <cstring>

namespace MINILCD {

TextRegion::~TextRegion()
{
    if (m_buffer != nullptr) {
        (void)JLIB::JDelete(m_buffer);
    }
}

unsigned int TextRegion::makeBuffer(unsigned long capacity)
{
    if (m_buffer != nullptr) {
        return MINILCD_ERR_INITIALISED;
    }
    if (capacity == 0) {
        return MINILCD_ERR_ARG;
    }
    // A failed allocation is reported: the region would otherwise look made.
    // One byte more than asked for: a UTF-16 text ends with a zero unit.
    m_buffer = capacity > 0xFFFFFFu
                   ? nullptr
                   : JLIB::JNew<char>(JLIB::HeapId(0), "char", static_cast<unsigned int>(capacity + 1));
    if (m_buffer == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    std::memset(m_buffer, 0, capacity + 1);
    m_capacity = capacity;
    m_used = 0;
    return MINILCD_OK;
}

unsigned long TextRegion::textLimit() const
{
    // Whole units only, so that the terminator is a unit of its own.
    return m_unit == 2 ? (m_capacity - 1) & ~1ul : m_capacity - 1;
}

void TextRegion::terminate()
{
    // A piece that ended within a unit gets the zero unit after that unit.
    const unsigned long end = m_unit == 2 ? ((m_used + 1) & ~1ul) + 2 : m_used + 1;
    for (unsigned long i = m_used; i < end; ++i) {
        m_buffer[i] = 0;
    }
}

bool TextRegion::endsText() const
{
    if (m_unit == 1) {
        return m_buffer[m_used - 1] == 0;
    }
    return (m_used & 1) == 0 && m_buffer[m_used - 2] == 0 && m_buffer[m_used - 1] == 0;
}

unsigned int TextRegion::setFont(const T_FONT_COLLECTION* fonts, unsigned int encodingId, bool style1, bool style2,
                                 bool style3)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    if (encodingId > 4) {
        return MINILCD_ERR_ARG;
    }
    m_fonts = fonts;
    m_decoder = strdec_GetDecoder(encodingId, fonts != nullptr ? fonts->ulCodeSet : 0);
    m_unit = encodingId == 3 || encodingId == 4 ? 2 : 1;
    if (m_buffer != nullptr) {
        if (m_used > textLimit()) {
            m_used = textLimit();
        }
        terminate();
    }
    m_style1 = style1;
    m_style2 = style2;
    m_style3 = style3;
    return MINILCD_OK;
}

unsigned int TextRegion::setTextPos(XALIGNMODE xAlign, YALIGNMODE yAlign, short xOffset, short yOffset)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    m_xAlign = static_cast<unsigned char>(xAlign & 3);
    m_yAlign = static_cast<unsigned char>(yAlign & 3);
    m_xOffset = xOffset;
    m_yOffset = yOffset;
    return MINILCD_OK;
}

unsigned int TextRegion::onColorChanged() { return drawText(m_buffer, 0, true); }

unsigned int TextRegion::drawText(const char* text, unsigned long length, bool replace)
{
    if (!isAttached() || m_buffer == nullptr) {
        return MINILCD_ERR_NOTINIT;
    }
    if (text == nullptr) {
        return MINILCD_ERR_ARG;
    }
    if (text != m_buffer) {
        if (replace) {
            m_used = 0;
        }
        const unsigned long limit = textLimit();
        // A text of a given length ends at its zero byte, or zero unit for
        // UTF-16, which is the last byte read of it. A text without a length
        // ends at its first zero byte in every encoding: a UTF-16 text whose
        // last byte is a lone zero has no byte after it to read.
        for (unsigned long i = 0;; ++i) {
            if (length > 0 && i == length) {
                if (m_used < limit) {
                    terminate();
                    return MINILCD_OK;  // the rest comes in a later piece
                }
                break;
            }
            if (m_used >= limit) {
                break;
            }
            if (length == 0 && text[i] == 0) {
                break;
            }
            m_buffer[m_used++] = text[i];
            if (endsText()) {
                m_used -= m_unit;
                break;
            }
        }
        terminate();
    }
    T_IMAGEAREA area{};
    if (!clippedArea(&area)) {
        return MINILCD_ERR_ARG;
    }
    drawStored(area);
    return update();
}

bool TextRegion::atEnd(const uint8_t* position) const
{
    uint32_t bytes = 1;
    return m_decoder->decode(position, &bytes) == 0;
}

void TextRegion::drawStored(T_IMAGEAREA& area)
{
    T_COLOR bg{};
    T_COLOR fg{};
    colours(area, &bg, &fg);
    const T_DRAW_API* api = lcd_GetDrawAPI(&area);
    api->DrawBoxFill(&area, m_x, m_y, m_width, m_height, &bg, 255);

    T_ESCAPE_SEQUENCE esc{};
    lcd_InitEscapeSequence(&esc);
    esc.ulFlags |= (m_style1 ? ESC_FLAG_UNDERLINE : 0u) | (m_style2 ? ESC_FLAG_B : 0u) | (m_style3 ? ESC_FLAG_I : 0u);

    const int kLines = 5;
    int X = m_x;
    int Y = m_y;
    const int W = m_width;
    int H = m_height;
    int gap = 0;
    int lineHeight[kLines] = {};
    int lineX[kLines] = {};
    int n = 0;
    const uint8_t* rest = reinterpret_cast<const uint8_t*>(m_buffer);
    while (n < kLines && rest != nullptr && !atEnd(rest)) {
        T_OFFSET16 off{};
        T_SIZE16 size{};
        const uint8_t* next = lcd_GetMltStringOffsetAndSize(&off, &size, m_fonts, rest, m_decoder, &esc);
        gap = (esc.ulFlags & ESC_FLAG_LINEGAP) ? esc.slLineGap : 1;
        if (n == 0) {
            Y -= off.y;
            H += size.height + off.y - 1;
        }
        lineHeight[n] = size.height + gap;
        switch (m_xAlign) {
        case 0: lineX[n] = m_xOffset; break;
        case 2: lineX[n] = W - size.width - m_xOffset; break;
        default: lineX[n] = (W - size.width) / 2; break;
        }
        H -= lineHeight[n];
        ++n;
        // A code without a glyph stops measuring; nothing after it is shown.
        if (next == rest) {
            break;
        }
        rest = next;
    }
    switch (m_yAlign) {
    case 0: Y += m_yOffset; break;
    case 2: Y = Y + H + gap - m_yOffset; break;
    default: Y = Y + (H + gap) / 2; break;
    }
    rest = reinterpret_cast<const uint8_t*>(m_buffer);
    for (int i = 0; i < n && rest != nullptr; ++i) {
        const uint8_t* next = lcd_DrawMltString(&area, X + lineX[i], Y, rest, m_decoder, m_fonts, &fg, 255, &esc);
        if (next == rest) {
            break;
        }
        rest = next;
        Y += lineHeight[i];
    }
}

}  // namespace MINILCD
