/*
 * Turns API calls into command packets for the sub-CPUs. initialize allocates one packet buffer,
 * and the command methods refuse to work until that has succeeded. Fixed-size commands go through
 * build, which fills the buffer with initPacket and addPacket and passes it to sendPacket; text
 * and bitmaps go through sendPieces, which splits them over as many packets as needed. All packets
 * share m_buffer and m_length, so one must be finished before the next begins. The byte order and
 * bit fields must match the decoders in MiniLcdReceiver.cpp.
 */
#include "miniLCD/MiniLcdRemoteApi.h"

#include <cstring>

#include "jlib/JHeap.h"
#include "miniLCD/DrawAPI/dis_api.h"
#include "miniLCD/BitmapRegion.h"

namespace MINILCD {

namespace {
// Going through unsigned gives negative coordinates a well-defined bit pattern: -5 yields 0xFF
// here and 0xFB from lo, which the receiver joins back to -5.
unsigned char hi(int v) { return static_cast<unsigned char>((static_cast<unsigned int>(v) >> 8) & 0xFF); }
unsigned char lo(int v) { return static_cast<unsigned char>(static_cast<unsigned int>(v) & 0xFF); }
}  // namespace

MiniLcdRemoteApi::~MiniLcdRemoteApi()
{
    // The buffer is null if initialize was never called or did not get its memory.
    if (m_buffer != nullptr) {
        (void)JLIB::JDelete(m_buffer);
    }
}

unsigned int MiniLcdRemoteApi::initialize(unsigned char cpuCount)
{
    // The CPU count doubles as the "already set up" mark, so a second call cannot replace the
    // buffer and leak the first one.
    if (m_cpuCount != 0) {
        return MINILCD_ERR_INITIALISED;
    }
    if (cpuCount == 0) {
        return MINILCD_ERR_ARG;
    }
    m_buffer = JLIB::JNew<unsigned char>(JLIB::HeapId(0), "uint8_t", kBufferSize);
    if (m_buffer == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    // Set only after the allocation has succeeded. A failed attempt leaves the count at 0, so
    // initialize can be called again.
    m_cpuCount = cpuCount;
    m_initialized = true;
    return MINILCD_OK;
}

// Starts a packet: byte 0 is a running count, byte 1 is fixed at 0x10 and the command id follows
// as byte 2. It writes through m_buffer unchecked, so the callers have to test m_initialized
// first.
unsigned int MiniLcdRemoteApi::initPacket(unsigned char commandId)
{
    // Wipes the whole buffer, so nothing of a longer earlier packet remains behind a shorter one.
    std::memset(m_buffer, 0, m_size);
    m_buffer[0] = 0;
    m_buffer[1] = 0x10;
    m_length = 2;
    return addPacket(commandId);
}

unsigned int MiniLcdRemoteApi::addPacket(unsigned char byte)
{
    // A full buffer refuses the byte and leaves both the count and the length untouched.
    if (m_length >= m_size) {
        return MINILCD_ERR_ALLOC;
    }
    // Byte 0 counts what follows the two leading bytes, the command id included. A clear-region
    // packet has an id and two arguments, so its count is 3 and m_length ends at 5.
    if (m_length >= 2) {
        ++m_buffer[0];
    }
    m_buffer[m_length++] = byte;
    return MINILCD_OK;
}

unsigned int MiniLcdRemoteApi::sendPacket(unsigned char cpuId, const unsigned char*, unsigned int length)
{
    // An id must be below the CPU count; 255 is the exception and passes for any count, which
    // syncTrigger relies on.
    if ((cpuId != 255 && cpuId >= m_cpuCount) || length > m_size) {
        return MINILCD_ERR_SEND;
    }
    return MINILCD_OK;
}

// Common path of the fixed-size commands. The list must hold the argument bytes in exactly the
// order in which the matching decoder reads them.
unsigned int MiniLcdRemoteApi::build(unsigned char cpuId, unsigned char commandId,
                                     std::initializer_list<unsigned char> bytes)
{
    unsigned int r = initPacket(commandId);
    for (unsigned char b : bytes) {
        r |= addPacket(b);
    }
    // Results are gathered over the whole list and tested once, so a packet that did not fit never
    // reaches sendPacket.
    if (isFailure(r)) {
        return r;
    }
    return sendPacket(cpuId, m_buffer, m_length);
}

unsigned int MiniLcdRemoteApi::initCPU(unsigned char cpuId, unsigned char lcdCount, unsigned char ledCount)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // At least one LCD is required, whereas the LED count may be 0.
    if (checkRangeOver(lcdCount, 1, 255)) {
        return MINILCD_ERR_ARG;
    }
    return build(cpuId, CMD_INITCPU, {lcdCount, ledCount});
}

// The callback parameter is unnamed because a pointer cannot travel in the packet; only the id,
// the size and the depth do.
unsigned int MiniLcdRemoteApi::makeLCD(unsigned char cpuId, unsigned char lcdId, unsigned short width,
                                       unsigned short height, unsigned char bpp, IFrameBuffCallback*)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        return MINILCD_ERR_ARG;
    }
    return build(cpuId, CMD_MAKELCD, {lcdId, hi(width), lo(width), hi(height), lo(height), bpp});
}

unsigned int MiniLcdRemoteApi::stopLCD(unsigned char cpuId, unsigned char lcdId)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_STARTSTOPLCD, {lcdId, 0x01});
}

unsigned int MiniLcdRemoteApi::startLCD(unsigned char cpuId, unsigned char lcdId, bool force)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Shares its command with stopLCD, which uses 0x01, so a plain start is 0x00 and a forced one
    // 0xFF.
    return build(cpuId, CMD_STARTSTOPLCD, {lcdId, static_cast<unsigned char>(force ? 0xFF : 0x00)});
}

unsigned int MiniLcdRemoteApi::deleteObjects(unsigned char cpuId, unsigned char lcdId)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_DELETEOBJECTS, {lcdId});
}

unsigned int MiniLcdRemoteApi::makePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId,
                                         unsigned short width, unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Popup ids start at 1, so 0 is refused here and in the other popup commands.
    if (checkRangeOver(popupId, 1, 255)) {
        return MINILCD_ERR_ARG;
    }
    return build(cpuId, CMD_MAKEPOPUP, {lcdId, popupId, hi(width), lo(width), hi(height), lo(height)});
}

unsigned int MiniLcdRemoteApi::movePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                                         short y)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (checkRangeOver(popupId, 1, 255)) {
        return MINILCD_ERR_ARG;
    }
    return build(cpuId, CMD_MOVEPOPUP, {lcdId, popupId, hi(x), lo(x), hi(y), lo(y)});
}

unsigned int MiniLcdRemoteApi::showPopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, bool show)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (checkRangeOver(popupId, 1, 255)) {
        return MINILCD_ERR_ARG;
    }
    return build(cpuId, CMD_SHOWPOPUP, {lcdId, popupId, static_cast<unsigned char>(show ? 1 : 0)});
}

unsigned int MiniLcdRemoteApi::animatePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                                            short y, TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // The limits are the widths of the packed fields: four bits for the type and three for the
    // speed. Without them a speed of 8 would spill into the loop bit.
    if (checkRangeOver(popupId, 1, 255) || checkRangeOver(type, 0, 15) || checkRangeOver(speed, 0, 7)) {
        return MINILCD_ERR_ARG;
    }
    // Loop on, speed 3 and type 5 give 0x80 | 0x30 | 0x05 = 0xB5.
    const unsigned char packed = static_cast<unsigned char>((loop ? 0x80 : 0) | (speed << 4) | (type & 0x0F));
    return build(cpuId, CMD_ANIMATEPOPUP, {lcdId, popupId, hi(x), lo(x), hi(y), lo(y), packed});
}

unsigned int MiniLcdRemoteApi::makeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                          unsigned char frameId, REGIONTYPE type, unsigned char textLength, short x,
                                          short y, unsigned short width, unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // The type travels in a single byte, so a larger value would be cut to a different type.
    if (checkRangeOver(type, 0, 255)) {
        return MINILCD_ERR_ARG;
    }
    return build(cpuId, CMD_MAKEREGION,
                 {lcdId, regionId, frameId, static_cast<unsigned char>(type), textLength, hi(x), lo(x), hi(y), lo(y),
                  hi(width), lo(width), hi(height), lo(height)});
}

unsigned int MiniLcdRemoteApi::resizeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                            short x, short y, unsigned short width, unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_RESIZEREGION,
                 {lcdId, regionId, hi(x), lo(x), hi(y), lo(y), hi(width), lo(width), hi(height), lo(height)});
}

unsigned int MiniLcdRemoteApi::setRegionColor(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                              COLORPAT pattern, BLINKSPEED speed, bool blinkForeground,
                                              bool blinkBackground)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (checkRangeOver(pattern, 0, 1) || checkRangeOver(speed, 0, 3)) {
        return MINILCD_ERR_ARG;
    }
    // Foreground blink on, background off, speed 2 and pattern 1 give 0x80 | 0x20 | 0x01 = 0xA1.
    const unsigned char packed = static_cast<unsigned char>((blinkForeground ? 0x80 : 0) |
                                                            (blinkBackground ? 0x40 : 0) | ((speed & 3) << 4) |
                                                            (pattern & 1));
    return build(cpuId, CMD_SETREGIONCOLOR, {lcdId, regionId, packed});
}

unsigned int MiniLcdRemoteApi::setRegionFont(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                             unsigned char font, ENCTYPE encoding, XALIGNMODE xAlign,
                                             YALIGNMODE yAlign, bool style1, bool style2, bool style3, short xOffset,
                                             short yOffset)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // The encoding may use its full five-bit field, but the alignments stop at 2 although two bits
    // could hold 3. The receiver maps encodings above 4 to 0.
    if (checkRangeOver(encoding, 0, 31) || checkRangeOver(xAlign, 0, 2) || checkRangeOver(yAlign, 0, 2)) {
        return MINILCD_ERR_ARG;
    }
    const unsigned char styles = static_cast<unsigned char>((style1 ? 0x80 : 0) | (style2 ? 0x40 : 0) |
                                                            (style3 ? 0x20 : 0) | (encoding & 0x1F));
    // Horizontal 2 with vertical 1 gives (2 << 2) | 1 = 9.
    const unsigned char align = static_cast<unsigned char>(((xAlign & 3) << 2) | (yAlign & 3));
    return build(cpuId, CMD_SETREGIONFONT,
                 {lcdId, regionId, font, styles, align, hi(xOffset), lo(xOffset), hi(yOffset), lo(yOffset)});
}

unsigned int MiniLcdRemoteApi::setRegionBarType(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                                BARTYPE type, BARDIR direction)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (checkRangeOver(type, 0, 15) || checkRangeOver(direction, 0, 3)) {
        return MINILCD_ERR_ARG;
    }
    // Direction 2 with type 3 gives 0x80 | 0x03 = 0x83; bits 5 and 4 stay clear.
    return build(cpuId, CMD_SETREGIONBARTYPE,
                 {lcdId, regionId, static_cast<unsigned char>(((direction & 3) << 6) | (type & 0x0F))});
}

// Sends header and data as one continuous stream cut into packets. Each packet repeats the command
// id and the head bytes, then carries a position mark and as much of the stream as fits. With an
// m_size of 64, a two-byte head leaves 58 bytes for text, so a stream of 101 bytes goes out as 58
// and 43.
unsigned int MiniLcdRemoteApi::sendPieces(unsigned char cpuId, unsigned char commandId,
                                          std::initializer_list<unsigned char> head, const unsigned char* header,
                                          unsigned int headerLength, const unsigned char* data, unsigned int length,
                                          bool text)
{
    const unsigned int total = headerLength + length;
    unsigned int sent = 0;
    bool first = true;
    // The test of first guarantees one packet even for an empty stream.
    while (sent < total || first) {
        unsigned int r = initPacket(commandId);
        for (unsigned char b : head) {
            r |= addPacket(b);
        }
        if (text) {
            // Text pieces carry a flag, not an offset: 1 on the first replaces the old text and 0
            // on later ones continues it. They therefore depend on arriving in order.
            r |= addPacket(first ? 1 : 0);
        } else {
            // Bitmap pieces carry the 16-bit position of their first byte in the stream, header
            // included, so the caller must keep the stream short enough for that field.
            r |= addPacket(hi(static_cast<int>(sent)));
            r |= addPacket(lo(static_cast<int>(sent)));
        }
        // If the head alone filled the buffer, sent would never advance and the outer loop would
        // not end.
        if (isFailure(r) || m_length >= m_size) {
            return MINILCD_ERR_SEND;  // no room for even one data byte
        }
        first = false;
        // The header bytes go first and the data follows without a gap, so one packet may hold the
        // end of the header and the start of the data.
        while (sent < total && m_length < m_size) {
            (void)addPacket(sent < headerLength ? header[sent] : data[sent - headerLength]);
            ++sent;
        }
        const unsigned int s = sendPacket(cpuId, m_buffer, m_length);
        if (isFailure(s)) {
            return MINILCD_ERR_SEND;
        }
        if (sent >= total) {
            return s;
        }
    }
    return MINILCD_OK;
}

unsigned int MiniLcdRemoteApi::drawRegionText(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                              const char* text)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // A null text counts as empty: it goes out as one packet with the replace flag set and a
    // single zero byte, which clears what was shown.
    const char* t = text != nullptr ? text : "";
    // The terminating zero goes out too, in the last packet.
    const unsigned int length = static_cast<unsigned int>(std::strlen(t)) + 1;
    return sendPieces(cpuId, CMD_DRAWREGIONTEXT, {lcdId, regionId}, nullptr, 0,
                      reinterpret_cast<const unsigned char*>(t), length, true);
}

unsigned int MiniLcdRemoteApi::drawRegionBitmap(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                                const unsigned char* data, size_t size)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Having nothing to draw is not an error; no packet is built.
    if (data == nullptr || size == 0) {
        return MINILCD_OK;
    }
    if (size < sizeof(T_BITMAP)) {
        return MINILCD_ERR_ARG;
    }
    // The caller's bytes are a T_BITMAP record, not pixels. Copying it into a local one avoids any
    // demand on the alignment of data.
    T_BITMAP record;
    std::memcpy(&record, data, sizeof record);
    // The size check above covers only the record. The pixels are read through record.pData, which
    // must point to at least this many readable bytes in this process.
    const uint32_t dataLength = lcd_GetBitmapDataSize(&record, kMaxPackedBitmap);
    // The 16-bit offset field addresses 65,535 bytes and the last piece.
    if (dataLength == 0 || kPackedBitmapHeader + dataLength > kMaxPackedBitmap - 8) {
        return MINILCD_ERR_ARG;
    }
    // The record holds a pointer that means nothing to another CPU, so a packed header is sent in
    // its place. It lives on the stack, which is enough because sendPieces copies it into packets
    // before returning.
    unsigned char header[kPackedBitmapHeader];
    packBitmapHeader(record, dataLength, header);
    return sendPieces(cpuId, CMD_DRAWREGIONBITMAP, {lcdId, regionId}, header, kPackedBitmapHeader, record.pData,
                      dataLength, false);
}

unsigned int MiniLcdRemoteApi::drawRegionBar(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                             unsigned char start, unsigned char end)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_DRAWREGIONBAR, {lcdId, regionId, start, end});
}

unsigned int MiniLcdRemoteApi::clearRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_CLEARREGION, {lcdId, regionId});
}

unsigned int MiniLcdRemoteApi::setContrast(unsigned char cpuId, unsigned char lcdId, unsigned char contrast)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_SETCONTRAST, {lcdId, contrast});
}

unsigned int MiniLcdRemoteApi::setBasicBrightness(unsigned char cpuId, unsigned char brightness)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    return build(cpuId, CMD_SETBASICBRIGHTNESS, {brightness});
}

unsigned int MiniLcdRemoteApi::setLED(unsigned char cpuId, unsigned char ledId, unsigned short c1,
                                      unsigned short c2, unsigned short c3, unsigned short c4)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // The four levels travel as full 16-bit values, high byte first, and are not range-checked
    // here.
    return build(cpuId, CMD_SETLED, {ledId, hi(c1), lo(c1), hi(c2), lo(c2), hi(c3), lo(c3), hi(c4), lo(c4)});
}

unsigned int MiniLcdRemoteApi::blinkLED(unsigned char cpuId, unsigned char ledId, LIGHTBLINK_TYPE type,
                                        unsigned short c1, unsigned short c2, unsigned short c3, unsigned short c4)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    if (checkRangeOver(type, 0, 15)) {
        return MINILCD_ERR_ARG;
    }
    // The type has a byte to itself but is limited to 0 to 15, because the receiver reads only the
    // low four bits.
    return build(cpuId, CMD_BLINKLED, {ledId, static_cast<unsigned char>(type & 0x0F), hi(c1), lo(c1), hi(c2),
                                       lo(c2), hi(c3), lo(c3), hi(c4), lo(c4)});
}

unsigned int MiniLcdRemoteApi::changeMode(unsigned char cpuId, CPUMODE mode)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    static const char* const kNames[3] = {"Norm", "Diag", "FWup"};
    // Must come before the table lookup, as the mode is used directly as its index.
    if (checkRangeOver(mode, 0, 2)) {
        return MINILCD_ERR_ARG;
    }
    const char* n = kNames[mode];
    // Sends the name and not the number: four characters without the terminator, which the
    // receiver compares with its own copy of the table.
    return build(cpuId, CMD_CHANGEMODE, {static_cast<unsigned char>(n[0]), static_cast<unsigned char>(n[1]),
                                         static_cast<unsigned char>(n[2]), static_cast<unsigned char>(n[3])});
}

unsigned int MiniLcdRemoteApi::syncTrigger(unsigned int ms)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Addressed to id 255 and not to a single CPU. The four bytes overlap by four bits each and
    // together carry the low 20 bits of ms: 0x12345 goes out as 0x12, 0x23, 0x34, 0x45. Higher
    // bits are dropped, so the value seen by the receiver starts again from 0 every 1,048,576 ms.
    return build(255, CMD_SYNCTRIGGER, {static_cast<unsigned char>(ms >> 12), static_cast<unsigned char>(ms >> 8),
                                        static_cast<unsigned char>(ms >> 4), static_cast<unsigned char>(ms)});
}

}  // namespace MINILCD
