/*
 * Draws bitmap records at the region's corner, either from a record held in memory or from a
 * packed form that arrives in pieces. drawBitmapPiece gathers the pieces in a heap buffer sized
 * from the packed header; when the last byte is in, parsePackedBitmap lays a record over the
 * buffer and drawRecord paints it. Pieces must come in order without gaps, and offset 0 starts
 * afresh. packBitmapHeader writes the header that the parser reads.
 */
#include "miniLCD/BitmapRegion.h"

#include "jlib/JHeap.h"

namespace MINILCD {

namespace {
unsigned int be16(const unsigned char* p) { return static_cast<unsigned int>(p[0]) << 8 | p[1]; }
unsigned int be32(const unsigned char* p) { return be16(p) << 16 | be16(p + 2); }
}  // namespace

// Writes the 14 header bytes only; the pixel data has to follow directly after them.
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

// The record's pData points into bytes, so these must outlive its use. On false the record is left
// untouched.
bool parsePackedBitmap(const unsigned char* bytes, unsigned long size, T_BITMAP* b)
{
    if (bytes == nullptr || size < kPackedBitmapHeader) {
        return false;
    }
    const unsigned long dataLength = be32(bytes + 10);
    // Subtracting from size, already known to be at least 14, avoids a sum that a huge length
    // could wrap.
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

// Also clears the counters, so that a later piece is refused until one with offset 0 arrives.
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
    // Copying the record avoids reading through a pointer that may not be aligned for T_BITMAP.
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
        // The 32-bit sum wraps to 13 or less for lengths near the maximum, so the first test
        // catches those as well as a length of zero.
        if (total <= kPackedBitmapHeader || total > kMaxPackedBitmap) {
            return MINILCD_ERR_ARG;
        }
        m_pieces = JLIB::JNew<unsigned char>(JLIB::HeapId(0), "uint8_t", static_cast<unsigned int>(total));
        if (m_pieces == nullptr) {
            return MINILCD_ERR_ALLOC;
        }
        m_piecesTotal = total;
    }
    // The first piece passes through here too, with both offset and count at 0. For 100 data bytes
    // the total is 114: after a piece of 64, the next must have offset 64 and at most 50 bytes.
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
    // The record points into this buffer, so it can be freed only after drawing.
    dropPieces();
    return result;
}

}  // namespace MINILCD
