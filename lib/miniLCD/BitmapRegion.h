// A region that shows a bitmap record, given whole or in packet pieces.
#ifndef MINILCD_BITMAPREGION_H
#define MINILCD_BITMAPREGION_H

#include "miniLCD/Region.h"

namespace MINILCD {

// Bitmaps from packets: a pointer-free form, big-endian: width (2),
// height (2), format (1), key flag (1), key (4), data length (4), data.
const unsigned int kPackedBitmapHeader = 14;
const unsigned int kMaxPackedBitmap = 0xFFFFu + 256u;
void packBitmapHeader(const T_BITMAP& bitmap, unsigned int dataLength, unsigned char out[kPackedBitmapHeader]);
// Fills a record over the packed bytes; false when they do not hold it.
bool parsePackedBitmap(const unsigned char* bytes, unsigned long size, T_BITMAP* bitmap);

class BitmapRegion : public Region {
public:
    BitmapRegion() = default;
    ~BitmapRegion() override;
    unsigned int drawBitmap(unsigned short value, const unsigned char* bitmap, unsigned long size) override;
    unsigned int drawBitmapPiece(unsigned short offset, const unsigned char* bytes, unsigned long size) override;

private:
    unsigned int drawRecord(const T_BITMAP& bitmap);
    void dropPieces();

    unsigned char* m_pieces = nullptr;
    unsigned long m_piecesTotal = 0;
    unsigned long m_piecesHave = 0;
};

}  // namespace MINILCD

#endif
