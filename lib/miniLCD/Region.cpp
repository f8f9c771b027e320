#include "miniLCD/Region.h"

#include "jlib/JHeap.h"
#include "miniLCD/MiniLcdLib.h"

namespace MINILCD {

NullRegion gNullRegion;

namespace {
unsigned short blinkPeriod(BLINKSPEED speed)
{
    switch (static_cast<int>(speed)) {
    case 0: return 2000;
    case 2: return 500;
    default: return 1000;
    }
}
}  // namespace

unsigned int Region::initialize(FrameBuff& frameBuff, unsigned char regionId, short x, short y, unsigned short width,
                                unsigned short height)
{
    if (isAttached()) {
        return MINILCD_OK;
    }
    if (width == 0 || height == 0) {
        return MINILCD_ERR_ARG;
    }
    m_frameBuff = &frameBuff;
    m_regionId = regionId;
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    return MINILCD_OK;
}

unsigned int Region::addNext(Region& next)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    m_next = &next;
    return MINILCD_OK;
}

unsigned int Region::update()
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameRect r;
    (void)r.set(m_x, m_y, m_width, m_height);
    return m_frameBuff->update(r);
}

bool Region::clippedArea(T_IMAGEAREA* area) const
{
    (void)m_frameBuff->getImageArea(*area);
    if (area->pBuffer == nullptr || m_frameBuff->isNull()) {
        return false;
    }
    (void)lcd_ClipImageArea(area, m_x, m_y, m_width, m_height);
    return true;
}

void Region::levels(unsigned char* background, unsigned char* foreground) const
{
    unsigned char bg = m_inverted ? 255 : 0;
    unsigned char fg = m_inverted ? 0 : 255;
    if (m_blinkPhase) {
        if (m_blinkBackground) {
            bg = static_cast<unsigned char>(255 - bg);
        }
        if (m_blinkForeground) {
            fg = static_cast<unsigned char>(255 - fg);
        }
    }
    *background = bg;
    *foreground = fg;
}

void Region::colours(const T_IMAGEAREA&, T_COLOR* background, T_COLOR* foreground) const
{
    unsigned char bg = 0;
    unsigned char fg = 0;
    levels(&bg, &fg);
    (void)lcd_MakeColor(background, bg, bg, bg);
    (void)lcd_MakeColor(foreground, fg, fg, fg);
}

unsigned int Region::clear(short x, short y, unsigned short width, unsigned short height)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    T_IMAGEAREA area{};
    (void)m_frameBuff->getImageArea(area);
    if (area.pBuffer != nullptr) {
        (void)lcd_ClipImageArea(&area, x, y, width, height);
        T_COLOR c{};
        const unsigned char level = m_inverted ? 255 : 0;
        (void)lcd_MakeColor(&c, level, level, level);
        lcd_GetDrawAPI(&area)->DrawBoxFill(&area, x, y, width, height, &c, 255);
    }
    return update();
}

unsigned int Region::clear() { return clear(m_x, m_y, m_width, m_height); }

unsigned int Region::resize(short x, short y, unsigned short width, unsigned short height)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameRect both;
    (void)both.set(m_x, m_y, m_width, m_height);
    (void)clear();
    (void)clear(x, y, width, height);
    (void)both.expand(x, y, width, height);
    (void)m_frameBuff->update(both);
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    return MINILCD_OK;
}

unsigned int Region::setColor(COLORPAT pattern, bool blinkForeground, bool blinkBackground, BLINKSPEED speed)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    m_inverted = (static_cast<int>(pattern) & 1) != 0;
    m_blinkForeground = blinkForeground;
    m_blinkBackground = blinkBackground;
    if (blinkForeground || blinkBackground) {
        (void)m_blink.start(TimeLine::TIMELINE_LINEAR, blinkPeriod(speed), 0, false);
    } else {
        (void)m_blink.stop();
    }
    return MINILCD_OK;
}

unsigned int Region::setFont(const T_FONT_COLLECTION*, unsigned int, bool, bool, bool)
{
    return MINILCD_ERR_UNSUPPORTED;
}
unsigned int Region::setTextPos(XALIGNMODE, YALIGNMODE, short, short) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::setBarType(BARTYPE, BARDIR) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::drawText(const char*, unsigned long, bool) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::drawBitmap(unsigned short, const unsigned char*, unsigned long)
{
    return MINILCD_ERR_UNSUPPORTED;
}
unsigned int Region::drawBar(unsigned char, unsigned char) { return MINILCD_ERR_UNSUPPORTED; }
unsigned int Region::drawBitmapPiece(unsigned short, const unsigned char*, unsigned long)
{
    return MINILCD_ERR_UNSUPPORTED;
}

unsigned int Region::run(unsigned int)
{
    const bool on = m_blink.isRunning() && m_blink.getCurrentValue(0, 8) > 3;
    if (on != m_blinkPhase) {
        m_blinkPhase = on;
        (void)onColorChanged();
    }
    return MINILCD_OK;
}

// ---- Text ----------------------------------------------------------------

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
    m_buffer = capacity > 0xFFFFFFu ? nullptr
                                    : JLIB::JNew<char>(JLIB::HeapId(0), "char", static_cast<unsigned int>(capacity));
    if (m_buffer == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    m_capacity = capacity;
    return MINILCD_OK;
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
        unsigned long used = 0;
        if (!replace) {
            while (used < m_capacity - 1 && m_buffer[used] != 0) {
                ++used;
            }
        }
        for (unsigned long i = 0;; ++i) {
            if (length > 0 && i == length) {
                if (used < m_capacity - 1) {
                    m_buffer[used] = 0;
                    return MINILCD_OK;  // the rest comes in a later piece
                }
                break;
            }
            if (text[i] == 0 || used >= m_capacity - 1) {
                break;
            }
            m_buffer[used++] = text[i];
        }
        m_buffer[used] = 0;
    }
    T_IMAGEAREA area{};
    if (!clippedArea(&area)) {
        return MINILCD_ERR_ARG;
    }
    drawStored(area);
    return update();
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
    while (n < kLines && rest != nullptr && *rest != 0) {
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

// ---- Bitmaps -------------------------------------------------------------

namespace {
unsigned int be16(const unsigned char* p) { return static_cast<unsigned int>(p[0]) << 8 | p[1]; }
unsigned int be32(const unsigned char* p) { return be16(p) << 16 | be16(p + 2); }
}  // namespace

void packBitmapHeader(const T_BITMAP& b, unsigned int dataLength, unsigned char out[kPackedBitmapHeader])
{
    out[0] = static_cast<unsigned char>(b.uwWidth >> 8);
    out[1] = static_cast<unsigned char>(b.uwWidth);
    out[2] = static_cast<unsigned char>(b.uwHeight >> 8);
    out[3] = static_cast<unsigned char>(b.uwHeight);
    out[4] = b.ubFormat;
    out[5] = b.ubUseKey;
    for (int i = 0; i < 4; ++i) {
        out[6 + i] = static_cast<unsigned char>(b.ulKey >> (24 - 8 * i));
        out[10 + i] = static_cast<unsigned char>(dataLength >> (24 - 8 * i));
    }
}

bool parsePackedBitmap(const unsigned char* bytes, unsigned long size, T_BITMAP* b)
{
    if (bytes == nullptr || size < kPackedBitmapHeader) {
        return false;
    }
    const unsigned long dataLength = be32(bytes + 10);
    if (dataLength == 0 || dataLength > size - kPackedBitmapHeader) {
        return false;
    }
    b->uwWidth = static_cast<uint16_t>(be16(bytes));
    b->uwHeight = static_cast<uint16_t>(be16(bytes + 2));
    b->ubFormat = bytes[4];
    b->ubUseKey = bytes[5];
    b->ulKey = be32(bytes + 6);
    b->ulDataSize = static_cast<uint32_t>(dataLength);
    b->pData = bytes + kPackedBitmapHeader;
    return true;
}

BitmapRegion::~BitmapRegion() { dropPieces(); }

void BitmapRegion::dropPieces()
{
    if (m_pieces != nullptr) {
        (void)JLIB::JDelete(m_pieces);
    }
    m_pieces = nullptr;
    m_piecesTotal = 0;
    m_piecesHave = 0;
}

unsigned int BitmapRegion::drawRecord(const T_BITMAP& bitmap)
{
    T_IMAGEAREA area{};
    if (!clippedArea(&area)) {
        return MINILCD_ERR_ARG;
    }
    lcd_GetDrawAPI(&area)->DrawBitmap(&area, m_x, m_y, &bitmap, 255);
    return update();
}

unsigned int BitmapRegion::drawBitmap(unsigned short, const unsigned char* bitmap, unsigned long size)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    T_IMAGEAREA area{};
    if (!clippedArea(&area)) {
        return MINILCD_ERR_ARG;
    }
    if (bitmap == nullptr) {
        return MINILCD_OK;
    }
    // The record is read only when the size given covers it.
    if (size < sizeof(T_BITMAP)) {
        return MINILCD_ERR_ARG;
    }
    T_BITMAP record;
    __builtin_memcpy(&record, bitmap, sizeof record);
    return drawRecord(record);
}

unsigned int BitmapRegion::drawBitmapPiece(unsigned short offset, const unsigned char* bytes, unsigned long size)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    if (bytes == nullptr || size == 0) {
        return MINILCD_ERR_ARG;
    }
    if (offset == 0) {
        // A new bitmap starts: its header gives the length to expect.
        dropPieces();
        if (size < kPackedBitmapHeader) {
            return MINILCD_ERR_ARG;
        }
        const unsigned long total = kPackedBitmapHeader + be32(bytes + 10);
        if (total <= kPackedBitmapHeader || total > kMaxPackedBitmap) {
            return MINILCD_ERR_ARG;
        }
        m_pieces = JLIB::JNew<unsigned char>(JLIB::HeapId(0), "uint8_t", static_cast<unsigned int>(total));
        if (m_pieces == nullptr) {
            return MINILCD_ERR_ALLOC;
        }
        m_piecesTotal = total;
    }
    if (m_pieces == nullptr || offset != m_piecesHave || size > m_piecesTotal - m_piecesHave) {
        dropPieces();  // out of order or past the announced length
        return MINILCD_ERR_ARG;
    }
    __builtin_memcpy(m_pieces + offset, bytes, size);
    m_piecesHave += size;
    if (m_piecesHave < m_piecesTotal) {
        return MINILCD_OK;
    }
    T_BITMAP record{};
    const bool ok = parsePackedBitmap(m_pieces, m_piecesTotal, &record);
    const unsigned int result = ok ? drawRecord(record) : MINILCD_ERR_ARG;
    dropPieces();
    return result;
}

// ---- Bars ----------------------------------------------------------------

unsigned int BarRegion::setBarType(BARTYPE type, BARDIR direction)
{
    m_type = static_cast<unsigned char>(type & 0x0F);
    m_direction = static_cast<unsigned char>(direction & 0x03);
    return MINILCD_OK;
}

unsigned int BarRegion::drawBar(unsigned char start, unsigned char end)
{
    if (!isAttached()) {
        return MINILCD_ERR_NOTINIT;
    }
    if (start > end || m_type > 3) {
        return MINILCD_ERR_ARG;
    }
    T_IMAGEAREA area{};
    if (!clippedArea(&area)) {
        return MINILCD_ERR_ARG;
    }
    const int x = m_x;
    const int y = m_y;
    const int w = m_width;
    const int h = m_height;
    const int L = m_direction <= 1 ? h : w;
    int s = 0;
    int e = 0;
    int inset = 0;
    int g = 0;
    switch (m_type) {
    case 0:
        s = ((L - 1) * start) >> 8;
        e = ((L - 1) * end) >> 8;
        if (end == 0) {
            s = 1;
            e = 0;
        } else if (end == 255) {
            e = L - 1;
        }
        break;
    case 1:
        s = (((L - 3) * start) >> 8) + 1;
        e = (((L - 3) * end) >> 8) + 1;
        inset = 1;
        if (end == 0) {
            s = 0;
            e = 0;
        } else if (end == 255) {
            e = L - 2;
        }
        break;
    case 2:
        s = ((((L - 5) * start) + 128) >> 8) + 2;
        e = ((((L - 5) * end) + 128) >> 8) + 2;
        inset = 2;
        break;
    default:
        g = L < 4 ? 1 : 4;
        s = (((L - g) * end) + 128) >> 8;
        e = s + g - 1;
        break;
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    switch (m_direction) {
    case 0: x0 = x + inset; x1 = x + w - inset - 1; y0 = y + s; y1 = y + e; break;
    case 1: x0 = x + inset; x1 = x + w - inset - 1; y0 = y + h - e - 1; y1 = y + h - s - 1; break;
    case 2: x0 = x + s; x1 = x + e; y0 = y + inset; y1 = y + h - inset - 1; break;
    default: x0 = x + w - e - 1; x1 = x + w - s - 1; y0 = y + inset; y1 = y + h - inset - 1; break;
    }
    T_COLOR bg{};
    T_COLOR fg{};
    colours(area, &bg, &fg);
    const T_DRAW_API* api = lcd_GetDrawAPI(&area);
    api->DrawBoxFill(&area, x, y, w, h, &bg, 255);
    const bool corners = w >= 5 && h >= 5;
    auto fillBar = [&]() { api->DrawBoxFill(&area, x0, y0, x1 - x0 + 1, y1 - y0 + 1, &fg, 255); };
    auto barCorners = [&]() {
        api->DrawPoint(&area, x0, y0, &bg, 255);
        api->DrawPoint(&area, x1, y0, &bg, 255);
        api->DrawPoint(&area, x0, y1, &bg, 255);
        api->DrawPoint(&area, x1, y1, &bg, 255);
    };
    switch (m_type) {
    case 0: fillBar(); break;
    case 1:
        api->DrawBoxLine(&area, x, y, w, h, &fg, 255);
        fillBar();
        break;
    case 2:
        api->DrawBoxLine(&area, x, y, w, h, &fg, 255);
        if (corners) {
            api->DrawPoint(&area, x, y, &bg, 255);
            api->DrawPoint(&area, x + w - 1, y, &bg, 255);
            api->DrawPoint(&area, x, y + h - 1, &bg, 255);
            api->DrawPoint(&area, x + w - 1, y + h - 1, &bg, 255);
        }
        fillBar();
        if (corners) {
            barCorners();
        }
        break;
    default:
        if (m_direction <= 1) {
            api->DrawYLine(&area, x + w / 2, y + g / 2, L - g, &fg, 255);
        } else {
            api->DrawXLine(&area, x + g / 2, y + h / 2, L - g, &fg, 255);
        }
        fillBar();
        if (corners) {
            barCorners();
        }
        break;
    }
    m_lastStart = start;
    m_lastEnd = end;
    return update();
}

}  // namespace MINILCD
