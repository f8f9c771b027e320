// A region that shows a text of up to five lines in a font collection.
#ifndef MINILCD_TEXTREGION_H
#define MINILCD_TEXTREGION_H

#include "miniLCD/Region.h"

namespace MINILCD {

class TextRegion : public Region {
public:
    TextRegion() = default;
    ~TextRegion() override;
    unsigned int setFont(const T_FONT_COLLECTION* fonts, unsigned int encodingId, bool style1, bool style2,
                         bool style3) override;
    unsigned int setTextPos(XALIGNMODE xAlign, YALIGNMODE yAlign, short xOffset, short yOffset) override;
    unsigned int drawText(const char* text, unsigned long length, bool replace) override;
    unsigned int onColorChanged() override;
    unsigned int makeBuffer(unsigned long capacity);
    const char* getText() const { return m_buffer; }

private:
    void drawStored(T_IMAGEAREA& area);
    // Bytes of text the buffer holds before its terminator.
    unsigned long textLimit() const;
    void terminate();
    // Whether the byte just stored ends the text.
    bool endsText() const;
    bool atEnd(const uint8_t* position) const;

    bool m_style1 = false;
    bool m_style2 = false;
    bool m_style3 = false;
    unsigned char m_xAlign = 0;
    unsigned char m_yAlign = 0;
    // Full 16 bits: offsets come from the interface as signed 16-bit values.
    short m_xOffset = 0;
    short m_yOffset = 0;
    char* m_buffer = nullptr;
    const T_FONT_COLLECTION* m_fonts = nullptr;
    const T_STR_DECODER* m_decoder = &sDefaultStrDecoder;
    unsigned long m_capacity = 0;
    // Bytes of text stored, and the bytes of one unit of the encoding.
    unsigned long m_used = 0;
    unsigned char m_unit = 1;
};

}  // namespace MINILCD

#endif
