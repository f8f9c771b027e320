/*
 * Builds the byte records of the mini-LCD commands in a buffer the caller supplies, and takes
 * apart the one notice that is read here. Commands with fixed fields list them in wire order and
 * leave checking and writing to miniRecord. Text, bitmap and mode commands copy raw bytes and do
 * their own checks. No state is kept between calls, so a caller sending long text or a bitmap in
 * pieces must track its own position.
 */
#include "UI/PLIO/MiniLcdCommands.h"

#include <cstring>
#include <initializer_list>

namespace PLIO {

namespace {

// Writes the fields of one record; each field is (value, bytes).
struct MiniField {
    // Only the lowest bytes * 8 bits reach the record.
    unsigned int value;
    unsigned int bytes;
};

// Adds up the field sizes before writing anything, so a buffer that is too small is refused with
// neither b nor w changed. A null w just means that the caller does not want the length.
unsigned int miniRecord(u8* b, unsigned long n, unsigned long* w, std::initializer_list<MiniField> fields)
{
    if (b == nullptr) {
        return 0x80000000u;
    }
    unsigned long size = 0;
    for (const MiniField& f : fields) {
        size += f.bytes;
    }
    if (n < size) {
        return 0x80000001u;
    }
    unsigned long at = 0;
    for (const MiniField& f : fields) {
        // Emits the highest byte first: value 0x0140 in 2 bytes runs with i = 1, then 0, and
        // writes 01 40. The test comes before the decrement, so the unsigned counter stops at 0
        // without an extra pass.
        for (unsigned int i = f.bytes; i-- > 0;) {
            b[at++] = static_cast<u8>(f.value >> (8 * i));
        }
    }
    if (w != nullptr) {
        *w = size;
    }
    return 0;
}

MiniField byte1(unsigned int v) { return MiniField{v & 0xFF, 1}; }
MiniField word2(unsigned int v) { return MiniField{v & 0xFFFF, 2}; }
// Going through u16 keeps the two's complement pattern, so -2 is sent as FF FE. A plain short in
// the braces would be rejected as a narrowing conversion.
MiniField signed2(short v) { return MiniField{static_cast<u16>(v), 2}; }

}  // namespace

unsigned int PLIOMiniLCD_InitCPU(u8* b, unsigned long n, unsigned long* w, u8 lcdCount, u8 ledSetCount)
{
    return miniRecord(b, n, w, {byte1(lcdCount), byte1(ledSetCount)});
}
// LCD 1 at 320 by 240 with depth 4 becomes 01 01 40 00 F0 04.
unsigned int PLIOMiniLCD_MakeLCD(u8* b, unsigned long n, unsigned long* w, u8 lcd, u16 width, u16 height, u8 depth)
{
    return miniRecord(b, n, w, {byte1(lcd), word2(width), word2(height), byte1(depth)});
}
unsigned int PLIOMiniLCD_DrawLCD(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 runState)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(runState)});
}
unsigned int PLIOMiniLCD_DeleteObjects(u8* b, unsigned long n, unsigned long* w, u8 lcd)
{
    return miniRecord(b, n, w, {byte1(lcd)});
}
unsigned int PLIOMiniLCD_MakePopup(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, u16 width, u16 height)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(frame), word2(width), word2(height)});
}
unsigned int PLIOMiniLCD_MovePopup(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, short x, short y)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(frame), signed2(x), signed2(y)});
}
unsigned int PLIOMiniLCD_SetPopupVisible(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, bool visible)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(frame), byte1(visible ? 1 : 0)});
}
unsigned int PLIOMiniLCD_AnimatePopup(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, short x, short y,
                                      u8 animation)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(frame), signed2(x), signed2(y), byte1(animation)});
}
// The order of the list is the order on the wire: five single bytes, then position and size as
// four 2-byte fields, 13 bytes in all.
unsigned int PLIOMiniLCD_MakeRegion(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 frame, u8 type,
                                    u8 capacity, short x, short y, u16 width, u16 height)
{
    return miniRecord(b, n, w,
                      {byte1(lcd), byte1(region), byte1(frame), byte1(type), byte1(capacity), signed2(x), signed2(y),
                       word2(width), word2(height)});
}
// Carries new geometry only; frame, type and capacity appear in the MakeRegion record alone.
unsigned int PLIOMiniLCD_ResizeRegion(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, short x, short y,
                                      u16 width, u16 height)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(region), signed2(x), signed2(y), word2(width), word2(height)});
}
unsigned int PLIOMiniLCD_ClearRegion(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(region)});
}
unsigned int PLIOMiniLCD_SetRegionColor(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 colour)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(region), byte1(colour)});
}
// The low four bits of style are dropped and replaced by 2, so style 0x35 is sent as 0x32.
unsigned int PLIOMiniLCD_SetRegionFont(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 font,
                                       u8 style, u8 alignment, short offsetX, short offsetY)
{
    // The style's high bits with encoding 2.
    const u8 fontByte = static_cast<u8>((style & 0xF0) | 2);
    return miniRecord(b, n, w,
                      {byte1(lcd), byte1(region), byte1(font), byte1(fontByte), byte1(alignment), signed2(offsetX),
                       signed2(offsetY)});
}
unsigned int PLIOMiniLCD_SetRegionBarType(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 barType)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(region), byte1(barType)});
}

// Sends as much of the text as fits after the 3-byte header. With n = 6, "HELLO" goes out as "HEL"
// and then, from text + 3, as "LO" with its terminator.
unsigned int PLIOMiniLCD_DrawRegionText(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, bool first,
                                        const char* text, unsigned long* taken)
{
    if (b == nullptr || text == nullptr) {
        return 0x80000000u;
    }
    if (n < 3) {
        return 0x80000001u;
    }
    // The terminator is counted as part of the text, so an empty string still sends one byte, and
    // the last piece is the one that carries the zero.
    const unsigned long whole = std::strlen(text) + 1;
    const unsigned long count = n - 3 < whole ? n - 3 : whole;
    b[0] = lcd;
    b[1] = region;
    b[2] = first ? 1 : 0;
    std::memcpy(b + 3, text, count);
    if (w != nullptr) {
        *w = count + 3;
    }
    if (taken != nullptr) {
        *taken = count;
    }
    return 0;
}

unsigned int PLIOMiniLCD_DrawRegionBitmap(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u16 offset,
                                          const u8* data, unsigned long dataLength, unsigned long* taken)
{
    // A null data pointer is accepted when there is nothing to copy; the record is then just the
    // 4-byte header.
    if (b == nullptr || (data == nullptr && dataLength != 0)) {
        return 0x80000000u;
    }
    if (n < 4) {
        return 0x80000001u;
    }
    const unsigned long count = n - 4 < dataLength ? n - 4 : dataLength;
    b[0] = lcd;
    b[1] = region;
    // The offset is copied from the caller as it stands and is not advanced here, so each piece
    // needs its own value.
    b[2] = static_cast<u8>(offset >> 8);
    b[3] = static_cast<u8>(offset);
    // memcpy must not be given a null pointer even for zero bytes, and data may be null in that
    // case.
    if (count != 0) {
        std::memcpy(b + 4, data, count);
    }
    if (w != nullptr) {
        *w = count + 4;
    }
    if (taken != nullptr) {
        *taken = count;
    }
    return 0;
}

unsigned int PLIOMiniLCD_DrawRegionBar(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 first,
                                       u8 second)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(region), byte1(first), byte1(second)});
}
unsigned int PLIOMiniLCD_SetContrast(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 contrast)
{
    return miniRecord(b, n, w, {byte1(lcd), byte1(contrast)});
}
unsigned int PLIOMiniLCD_SetBasicBrightness(u8* b, unsigned long n, unsigned long* w, u8 brightness)
{
    return miniRecord(b, n, w, {byte1(brightness)});
}
unsigned int PLIOMiniLCD_SetLEDBrightness(u8* b, unsigned long n, unsigned long* w, u8 set, u16 v0, u16 v1, u16 v2,
                                          u16 v3)
{
    return miniRecord(b, n, w, {byte1(set), word2(v0), word2(v1), word2(v2), word2(v3)});
}
unsigned int PLIOMiniLCD_BlinkLED(u8* b, unsigned long n, unsigned long* w, u8 set, u8 type, u16 v0, u16 v1, u16 v2,
                                  u16 v3)
{
    return miniRecord(b, n, w, {byte1(set), byte1(type), word2(v0), word2(v1), word2(v2), word2(v3)});
}
unsigned int PLIOMiniLCD_SetLED(u8* b, unsigned long n, unsigned long* w, u8 set, u16 l0, u16 l1, u16 l2, u16 l3)
{
    return miniRecord(b, n, w, {byte1(set), word2(l0), word2(l1), word2(l2), word2(l3)});
}
// The tick uses all 32 bits, so the field is built directly with 4 bytes: 0x00000102 is sent as 00
// 00 01 02.
unsigned int PLIOMiniLCD_SyncTrigger(u8* b, unsigned long n, unsigned long* w, unsigned int tick)
{
    return miniRecord(b, n, w, {MiniField{tick, 4}});
}
unsigned int PLIOMiniLCD_ChangeMode(u8* b, unsigned long n, unsigned long* w, const char* mode)
{
    if (b == nullptr || mode == nullptr) {
        return 0x80000000u;
    }
    if (n < 4) {
        return 0x80000001u;
    }
    // Copies exactly four bytes without looking for a terminator, so mode must point at four
    // readable bytes.
    std::memcpy(b, mode, 4);
    if (w != nullptr) {
        *w = 4;
    }
    return 0;
}

// Works in the other direction: three state bytes, a length byte, then the payload. The outputs
// are set only on success, and any of them may be null. The payload is not copied but points into
// data, so it lasts no longer than that buffer.
unsigned int PLIOMiniLCD_StateChanged(const u8* data, unsigned long length, unsigned long* used, u8* state0,
                                      u8* state1, u8* state2, const u8** payload, unsigned long* payloadLength)
{
    if (data == nullptr) {
        return 0x80000000u;
    }
    if (length < 4) {
        return 0x80000002u;
    }
    // At most 255, so n + 4 cannot overflow. With length 6 and a count of 3, 7 bytes are needed
    // and the notice is refused; bytes beyond n + 4 are allowed and left to the caller through
    // used.
    const unsigned long n = data[3];
    // A notice claiming more payload than it holds is refused whole.
    if (n + 4 > length) {
        return 0x80000001u;
    }
    if (state0 != nullptr) {
        *state0 = data[0];
    }
    if (state1 != nullptr) {
        *state1 = data[1];
    }
    if (state2 != nullptr) {
        *state2 = data[2];
    }
    if (payloadLength != nullptr) {
        *payloadLength = n;
    }
    if (payload != nullptr) {
        *payload = data + 4;
    }
    if (used != nullptr) {
        *used = n + 4;
    }
    return 0;
}

}  // namespace PLIO
