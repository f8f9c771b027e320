/*
 * Lays out a bitmap as one heap block: a 40-byte info header, then palette entries or colour
 * masks, then pixel rows padded to four bytes. create sizes and fills the block once, and the
 * other pointers are positions inside it. setPalette, getWidth and getHeight work on the header
 * bytes through the little-endian helpers, so the block itself holds the image's properties.
 * getFileData hands out the block, which stays owned by the object.
 */
#include "miniLCD/BitmapData.h"

#include "jlib/JHeap.h"
#include "miniLCD/MiniLcdTypes.h"

namespace MINILCD {

BitmapData::~BitmapData()
{
    if (m_block != nullptr) {
        (void)JLIB::JDelete(m_block);
    }
}

// Stores the lowest byte first whatever the processor's byte order, and needs no alignment: 0x7C00
// becomes 00 7C 00 00.
unsigned int BitmapData::set4Byte(unsigned char* t, unsigned int v)
{
    for (int i = 0; i < 4; ++i) {
        t[i] = static_cast<unsigned char>(v >> (8 * i));
    }
    return 0;
}

unsigned int BitmapData::set2Byte(unsigned char* t, unsigned short v)
{
    t[0] = static_cast<unsigned char>(v);
    t[1] = static_cast<unsigned char>(v >> 8);
    return 0;
}

unsigned int BitmapData::get4Byte(const unsigned char* s)
{
    // Each byte is widened to unsigned first, because shifting a promoted int left by 24 could run
    // into its sign bit.
    return static_cast<unsigned int>(s[0]) | static_cast<unsigned int>(s[1]) << 8 |
           static_cast<unsigned int>(s[2]) << 16 | static_cast<unsigned int>(s[3]) << 24;
}

unsigned short BitmapData::get2Byte(const unsigned char* s)
{
    return static_cast<unsigned short>(s[0] | s[1] << 8);
}

unsigned int BitmapData::create(int width, int height, unsigned short bpp)
{
    // A second call succeeds without applying its arguments; the first size and depth stay.
    if (m_created) {
        return MINILCD_OK;
    }
    unsigned long long rowBits = 0;
    unsigned int colours = 0;
    // Sizes are in bytes: four per palette entry for 2, 16 or 256 entries, and 12 for three colour
    // masks.
    switch (bpp) {
    case 1: colours = 8; break;
    case 4: colours = 64; break;
    case 8: colours = 1024; break;
    case 15:
    case 16: colours = 12; break;
    case 24:
    case 32: colours = 0; break;
    default: return MINILCD_ERR_NOLAYER;
    }
    // Negative sizes must be caught before the conversion to unsigned, which would turn them into
    // huge values.
    if (width < 0 || height < 0) {
        return MINILCD_ERR_ALLOC;
    }
    rowBits = static_cast<unsigned long long>(width) * (bpp == 15 ? 16 : bpp);
    // Bits are rounded up to bytes, then to a multiple of four: 10 pixels at 1 bit need 2 bytes
    // and take 4. The 64-bit arithmetic cannot wrap for int sizes, so the limit below sees the
    // true total.
    const unsigned long long row = ((rowBits + 7) / 8 + 3) / 4 * 4;
    const unsigned long long total = 40ull + colours + row * static_cast<unsigned long long>(height);
    if (total > 0xFFFFFFull) {
        return MINILCD_ERR_ALLOC;
    }
    m_block = JLIB::JNew<unsigned char>(JLIB::HeapId(0), "BitmapData", static_cast<unsigned int>(total));
    if (m_block == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    m_header = m_block;
    m_headerSize = 40;
    m_colourSize = colours;
    m_colours = colours != 0 ? m_block + 40 : nullptr;
    m_pixels = m_block + 40 + colours;
    m_pixelSize = static_cast<unsigned int>(row * static_cast<unsigned long long>(height));
    (void)set4Byte(m_header, 40);
    (void)set4Byte(m_header + 4, static_cast<unsigned int>(width));
    (void)set4Byte(m_header + 8, static_cast<unsigned int>(-height));
    (void)set2Byte(m_header + 12, 1);
    (void)set2Byte(m_header + 14, bpp);
    (void)set4Byte(m_header + 16, (bpp == 15 || bpp == 16) ? 3u : 0u);
    unsigned char* c = m_colours;
    // Palette entries are stored as blue, green, red and a zero byte. The depths without a palette
    // never call this.
    auto entry = [&](int i, unsigned char r, unsigned char g, unsigned char b) {
        c[4 * i] = b;
        c[4 * i + 1] = g;
        c[4 * i + 2] = r;
        c[4 * i + 3] = 0;
    };
    switch (bpp) {
    case 1:
        entry(0, 0, 0, 0);
        entry(1, 255, 255, 255);
        break;
    case 4: {
        static const unsigned char k16[16][3] = {{0, 0, 0},     {255, 255, 255}, {128, 128, 128}, {192, 192, 192},
                                                 {128, 0, 0},   {255, 0, 0},     {128, 128, 0},   {255, 255, 0},
                                                 {0, 128, 0},   {0, 255, 0},     {0, 128, 128},   {0, 255, 255},
                                                 {0, 0, 128},   {0, 0, 255},     {128, 0, 128},   {255, 0, 255}};
        for (int i = 0; i < 16; ++i) {
            entry(i, k16[i][0], k16[i][1], k16[i][2]);
        }
        break;
    }
    case 8: {
        static const unsigned char L[6] = {0, 51, 102, 153, 204, 255};
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b) {
                    // The index is the same 36, 6, 1 sum that lcd_MakeColor uses for ubPaletteId,
                    // so the two must change together. Index 182 is r = 5, g = 0, b = 2, which
                    // gives 255, 0, 102.
                    entry(36 * r + 6 * g + b, L[r], L[g], L[b]);
                }
            }
        }
        break;
    }
    case 15:
        (void)set4Byte(c, 0x7C00);
        (void)set4Byte(c + 4, 0x03E0);
        (void)set4Byte(c + 8, 0x001F);
        break;
    case 16:
        (void)set4Byte(c, 0xF800);
        (void)set4Byte(c + 4, 0x07E0);
        (void)set4Byte(c + 8, 0x001F);
        break;
    default: break;
    }
    // Set last, so a create that failed can be tried again.
    m_created = true;
    return MINILCD_OK;
}

unsigned int BitmapData::setPalette(int index, unsigned char red, unsigned char green, unsigned char blue)
{
    if (!m_created) {
        return MINILCD_ERR_UNSUPPORTED;
    }
    const unsigned int bpp = get2Byte(m_header + 14);
    // Above 8 bits the space after the header holds masks or pixels, which a palette entry would
    // overwrite.
    if (bpp > 8 || index < 0 || index >= (1 << bpp)) {
        return MINILCD_ERR_UNSUPPORTED;
    }
    unsigned char* e = m_colours + 4 * index;
    e[0] = blue;
    e[1] = green;
    e[2] = red;
    e[3] = 0;
    return MINILCD_OK;
}

// Before create the call still succeeds, with a null pointer and size 0. The pointer is valid only
// while this object lives.
unsigned int BitmapData::getFileData(const unsigned char** data, unsigned int* size) const
{
    if (data == nullptr || size == nullptr) {
        return MINILCD_ERR_ARG;
    }
    *data = m_block;
    *size = m_created ? m_headerSize + m_colourSize + m_pixelSize : 0;
    return MINILCD_OK;
}

int BitmapData::getWidth() const { return m_created ? static_cast<int>(get4Byte(m_header + 4)) : 0; }

// The header holds the height negated, which in a BMP means that the top row comes first; the sign
// is turned back here.
int BitmapData::getHeight() const { return m_created ? -static_cast<int>(get4Byte(m_header + 8)) : 0; }

}  // namespace MINILCD
