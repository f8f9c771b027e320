/*
 * Decodes a received command and replays it on a MiniLcdApi. onReceived takes the id from byte 0,
 * finds its row in kCommands and hands the decoder the bytes behind the id, so the offsets in the
 * decoders count from there. A decoder pulls its fields through a Fields object, checks the
 * collected result once and calls the model only if the reads succeeded. Offsets and bit positions
 * mirror the packets built by MiniLcdRemoteApi, so a layout change has to be made on both sides.
 * Read errors keep their own codes, while model failures all become MINILCD_ERR_NOLAYER.
 */
#include "miniLCD/MiniLcdReceiver.h"

#include "miniLCD/MiniLcdLib.h"
#include "miniLCD/MiniLcdRemoteApi.h"

namespace MINILCD {

unsigned int cmd_getData(unsigned char& out, unsigned long offset, const unsigned char* data, unsigned long length)
{
    // Zeroed before the checks, so a caller that carries on after a failure works with 0 and not
    // with a stale value.
    out = 0;
    if (data == nullptr) {
        return MINILCD_ERR_ARG;
    }
    // The offset is compared directly with the length, with no sum that could wrap. A length of 0
    // refuses every offset.
    if (offset >= length) {
        return MINILCD_ERR_ALLOC;
    }
    out = data[offset];
    return MINILCD_OK;
}

unsigned int cmd_getData(unsigned char& out, unsigned long offset, const unsigned char* data, unsigned long length,
                         unsigned int topBit, unsigned int width)
{
    out = 0;
    // Testing topBit against 8 first keeps the field inside the byte. The second test refuses a
    // field that would reach below bit 0, such as topBit 2 with width 4.
    if (topBit >= 8 || topBit + 1 < width) {
        return MINILCD_ERR_ARG;
    }
    unsigned char byte = 0;
    const unsigned int r = cmd_getData(byte, offset, data, length);
    if (r != MINILCD_OK) {
        return r;
    }
    // The field starts at topBit and runs down for width bits. With topBit 6 and width 3 the shift
    // is 4 and the mask 7, so a byte of 0xB5 gives 0xB & 7 = 3.
    const unsigned int shift = topBit + 1 - width;
    out = static_cast<unsigned char>((byte >> shift) & ((1u << width) - 1u));
    return MINILCD_OK;
}

namespace {

// Reads a command's fields; the first failure sticks and is returned.
class Fields {
public:
    // Keeps only the pointer and the length, so the packet must stay alive and unchanged while the
    // object is in use.
    Fields(const unsigned char* data, unsigned long length) : m_data(data), m_length(length) {}
    unsigned char u8(unsigned long offset)
    {
        unsigned char v = 0;
        keep(cmd_getData(v, offset, m_data, m_length));
        return v;
    }
    unsigned char bits(unsigned long offset, unsigned int top, unsigned int width)
    {
        unsigned char v = 0;
        keep(cmd_getData(v, offset, m_data, m_length, top, width));
        return v;
    }
    // Multi-byte values travel high byte first: 0x02, 0x4D becomes 2 * 256 + 77 = 589. If the
    // packet ends between the two bytes, the low one reads as 0 and the failure is kept in
    // m_result.
    unsigned short u16(unsigned long offset)
    {
        const unsigned int h = u8(offset);
        const unsigned int l = u8(offset + 1);
        return static_cast<unsigned short>(h << 8 | l);
    }
    // Reads the same two bytes as a signed value, so coordinates may be negative: 0xFF, 0xFB is
    // 65531 as u16 and -5 here.
    short s16(unsigned long offset) { return static_cast<short>(u16(offset)); }
    unsigned int result() const { return m_result; }

private:
    // Only the first failure is stored. This lets a decoder read all its fields in a row and test
    // result() once, as later good reads cannot hide an earlier bad one.
    void keep(unsigned int r)
    {
        if (m_result == MINILCD_OK) {
            m_result = r;
        }
    }
    const unsigned char* m_data;
    unsigned long m_length;
    unsigned int m_result = MINILCD_OK;
};

// Flattens the model's answer: any failure becomes MINILCD_ERR_NOLAYER and anything else becomes
// MINILCD_OK, so the caller cannot tell which model error occurred.
unsigned int modelResult(unsigned int r) { return isFailure(r) ? MINILCD_ERR_NOLAYER : MINILCD_OK; }

}  // namespace

unsigned int cmd_initCPU(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcds = f.u8(0);
    const unsigned char leds = f.u8(1);
    // The shape shared by the simple decoders: a short packet returns its read error and the model
    // is not touched. Bytes beyond the last field are ignored.
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.initialize(lcds, leds));
}

unsigned int cmd_makeLCD(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned short w = f.u16(1);
    const unsigned short h = f.u16(3);
    const unsigned char bpp = f.u8(5);
    // The packet has no field for a frame buffer callback, so the model is given a null one.
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.makeLCD(lcd, w, h, bpp, nullptr));
}

unsigned int cmd_startstopLCD(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char action = f.u8(1);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    // The action byte is not a plain flag: 0x00 starts, 0xFF starts with the force argument set
    // and 0x01 stops. Other values are refused and leave the LCD as it is.
    switch (action) {
    case 0x00: return modelResult(api.startLCD(lcd, false));
    case 0xFF: return modelResult(api.startLCD(lcd, true));
    case 0x01: return modelResult(api.stopLCD(lcd));
    default: return MINILCD_ERR_NOLAYER;
    }
}

unsigned int cmd_deleteObjects(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.deleteObjects(lcd));
}

unsigned int cmd_makePopup(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char popup = f.u8(1);
    const unsigned short w = f.u16(2);
    const unsigned short h = f.u16(4);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.makePopup(lcd, popup, w, h));
}

unsigned int cmd_movePopup(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char popup = f.u8(1);
    const short x = f.s16(2);
    const short y = f.s16(4);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.movePopup(lcd, popup, x, y));
}

unsigned int cmd_showPopup(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char popup = f.u8(1);
    const unsigned char action = f.u8(2);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    // Only the exact values 1 and 0 are accepted; a byte such as 2 is refused and not taken as
    // "show".
    switch (action) {
    case 1: return modelResult(api.showPopup(lcd, popup));
    case 0: return modelResult(api.hidePopup(lcd, popup));
    default: return MINILCD_ERR_NOLAYER;
    }
}

unsigned int cmd_animatePopup(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char popup = f.u8(1);
    const short x = f.s16(2);
    const short y = f.s16(4);
    // Byte 6 packs three fields: loop in bit 7, speed in bits 6 to 4 and type in bits 3 to 0. 0xB5
    // means loop on, speed 3 and type 5.
    const unsigned char loop = f.bits(6, 7, 1);
    const unsigned char speed = f.bits(6, 6, 3);
    const unsigned char type = f.bits(6, 3, 4);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    // The three-bit speed cannot exceed 7, so the interval lookup stays inside its table. The loop
    // bit is turned round on the way: a set bit passes 0 and a clear bit passes 1.
    return modelResult(api.animatePopup(lcd, popup, x, y, static_cast<TimeLine::TIMELINE_TYPE>(type),
                                        getAnimateInterval(speed), loop ? 0 : 1, false));
}

unsigned int cmd_makeRegion(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    const unsigned char frame = f.u8(2);
    const unsigned char type = f.u8(3);
    const unsigned char textLength = f.u8(4);
    // The five single-byte fields leave the 16-bit values on odd offsets; they are put together
    // byte by byte, so alignment does not matter. A complete packet has 13 bytes behind the id.
    const short x = f.s16(5);
    const short y = f.s16(7);
    const unsigned short w = f.u16(9);
    const unsigned short h = f.u16(11);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    return modelResult(api.makeRegion(lcd, region, frame, static_cast<REGIONTYPE>(type), textLength, x, y, w, h));
}

unsigned int cmd_resizeRegion(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    const short x = f.s16(2);
    const short y = f.s16(4);
    const unsigned short w = f.u16(6);
    const unsigned short h = f.u16(8);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.resizeRegion(lcd, region, x, y, w, h));
}

unsigned int cmd_setRegionColor(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    // Byte 2 holds the foreground blink in bit 7, the background blink in bit 6, the speed in bits
    // 5 and 4 and the pattern in bit 0. 0xA1 is foreground on, background off, speed 2, pattern 1.
    // Bits 3 to 1 are ignored.
    const unsigned char fg = f.bits(2, 7, 1);
    const unsigned char bg = f.bits(2, 6, 1);
    const unsigned char speed = f.bits(2, 5, 2);
    const unsigned char pattern = f.bits(2, 0, 1);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    return modelResult(api.setRegionColor(lcd, region, static_cast<COLORPAT>(pattern),
                                          static_cast<BLINKSPEED>(speed), fg != 0, bg != 0));
}

unsigned int cmd_setRegionFont(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    const unsigned char font = f.u8(2);
    // Byte 3 carries three style flags in its top bits and a five-bit encoding below them: 0xA2
    // sets the first and third flag with encoding 2. Byte 4 carries the alignments, so 0x09 is
    // horizontal 2 and vertical 1.
    const unsigned char s1 = f.bits(3, 7, 1);
    const unsigned char s2 = f.bits(3, 6, 1);
    const unsigned char s3 = f.bits(3, 5, 1);
    const unsigned char enc = f.bits(3, 4, 5);
    const unsigned char xAlign = f.bits(4, 3, 2);
    const unsigned char yAlign = f.bits(4, 1, 2);
    const short x = f.s16(5);
    const short y = f.s16(7);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    const T_FONT_COLLECTION* fonts = getFontCollection(font);
    // An unknown font number is caught before either model call, so the region keeps both its font
    // and its text position.
    if (fonts == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    // getStrEncodingId turns encodings outside 1 to 4 into 0, so the model does not see the raw
    // five-bit value.
    const unsigned int a = api.setRegionFont(lcd, region, fonts, getStrEncodingId(static_cast<ENCTYPE>(enc)), s1 != 0,
                                             s2 != 0, s3 != 0);
    // Runs even if setting the font failed. A failure of either call fails the command, but
    // whatever the other one changed stays in place.
    const unsigned int b = api.setRegionTextPos(lcd, region, static_cast<XALIGNMODE>(xAlign),
                                                static_cast<YALIGNMODE>(yAlign), x, y);
    return (isFailure(a) || isFailure(b)) ? MINILCD_ERR_NOLAYER : MINILCD_OK;
}

unsigned int cmd_setRegionBarType(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    // The direction sits in bits 7 and 6 and the type in bits 3 to 0: 0x83 is direction 2 with
    // type 3. Bits 5 and 4 are ignored.
    const unsigned char dir = f.bits(2, 7, 2);
    const unsigned char type = f.bits(2, 3, 4);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    return modelResult(api.setRegionBarType(lcd, region, static_cast<BARTYPE>(type), static_cast<BARDIR>(dir)));
}

unsigned int cmd_drawRegionText(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    // Nonzero marks the first piece of a text. Longer texts arrive as further commands with 0
    // here, which continue it.
    const unsigned char replace = f.u8(2);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    // Cannot wrap below zero, because the successful read at offset 2 proves that the length is at
    // least 3.
    const unsigned long count = length - 3;
    // Gives the model a readable, terminated string when the packet carries no text bytes, since
    // data + 3 would then point just past the packet.
    static const char kEmpty[1] = {0};
    const char* text = count > 0 ? reinterpret_cast<const char*>(data + 3) : kEmpty;
    // An empty piece with no length limit would read to a terminator the
    // packet does not carry: it ends the text instead.
    return modelResult(api.drawRegionText(lcd, region, text, count, replace != 0));
}

unsigned int cmd_drawRegionBitmap(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    // Counts from the start of the packed bitmap, header included, and tells the model where this
    // piece belongs.
    const unsigned short offset = f.u16(2);
    (void)f.u8(4);  // at least one data byte
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    // The extra read at offset 4 has proved a length of 5 or more, so the pointer is inside the
    // packet and the count is at least 1.
    return modelResult(api.drawRegionBitmapPiece(lcd, region, offset, data + 4, length - 4));
}

unsigned int cmd_drawRegionBar(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    const unsigned char start = f.u8(2);
    const unsigned char end = f.u8(3);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.drawRegionBar(lcd, region, start, end));
}

unsigned int cmd_clearRegion(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char region = f.u8(1);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.clearRegion(lcd, region));
}

unsigned int cmd_setContrast(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char lcd = f.u8(0);
    const unsigned char value = f.u8(1);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.setContrast(lcd, value));
}

unsigned int cmd_setBasicBrightness(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char value = f.u8(0);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.setBasicBrightness(value));
}

unsigned int cmd_setLED(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char led = f.u8(0);
    const unsigned short c1 = f.u16(1);
    const unsigned short c2 = f.u16(3);
    const unsigned short c3 = f.u16(5);
    const unsigned short c4 = f.u16(7);
    return f.result() != MINILCD_OK ? f.result() : modelResult(api.setLED(led, c1, c2, c3, c4));
}

unsigned int cmd_blinkLED(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned char led = f.u8(0);
    // Only the low four bits of byte 1 are the blink type; the high four are ignored.
    const unsigned char type = f.bits(1, 3, 4);
    const unsigned short c1 = f.u16(2);
    const unsigned short c2 = f.u16(4);
    const unsigned short c3 = f.u16(6);
    const unsigned short c4 = f.u16(8);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    return modelResult(api.blinkLED(led, static_cast<LIGHTBLINK_TYPE>(type), c1, c2, c3, c4));
}

unsigned int cmd_changeMode(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    // Exactly four characters with no terminator, so they are compared one by one and must not be
    // treated as a C string.
    unsigned char text[4];
    for (unsigned long i = 0; i < 4; ++i) {
        text[i] = f.u8(i);
    }
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    static const char* const kNames[3] = {"Norm", "Diag", "FWup"};
    // The index of the matching name is the mode number passed on. The comparison is
    // case-sensitive, and the names and their order must agree with the table in
    // MiniLcdRemoteApi::changeMode.
    for (unsigned int mode = 0; mode < 3; ++mode) {
        if (text[0] == kNames[mode][0] && text[1] == kNames[mode][1] && text[2] == kNames[mode][2] &&
            text[3] == kNames[mode][3]) {
            return modelResult(api.changeMode(mode));
        }
    }
    return MINILCD_ERR_NOLAYER;
}

unsigned int cmd_syncTrigger(MiniLcdApi& api, const unsigned char* data, unsigned long length)
{
    Fields f(data, length);
    const unsigned int b0 = f.u8(0);
    const unsigned int b1 = f.u8(1);
    const unsigned int b2 = f.u8(2);
    const unsigned int b3 = f.u8(3);
    if (f.result() != MINILCD_OK) {
        return f.result();
    }
    // The shifts step by 4 while each part is a full byte, so neighbouring parts overlap. The
    // sender cuts them from one number, so the overlapping bits agree: 0x12, 0x23, 0x34, 0x45
    // becomes 0x12000 | 0x2300 | 0x340 | 0x45 = 0x12345.
    return modelResult(api.syncTrigger(b0 << 12 | b1 << 8 | b2 << 4 | b3));
}

namespace {

// Common signature that lets one table hold all the decoders; the data pointer and length exclude
// the command id.
typedef unsigned int (*Decoder)(MiniLcdApi&, const unsigned char*, unsigned long);
struct Command {
    unsigned char id;
    Decoder decode;
};
// A new command needs a row here as well as its decoder, or onReceived rejects its id. The rows
// are searched in order, so with a duplicate id the first one would win.
const Command kCommands[] = {
    {CMD_INITCPU, cmd_initCPU},
    {CMD_MAKELCD, cmd_makeLCD},
    {CMD_STARTSTOPLCD, cmd_startstopLCD},
    {CMD_DELETEOBJECTS, cmd_deleteObjects},
    {CMD_MAKEPOPUP, cmd_makePopup},
    {CMD_MOVEPOPUP, cmd_movePopup},
    {CMD_SHOWPOPUP, cmd_showPopup},
    {CMD_ANIMATEPOPUP, cmd_animatePopup},
    {CMD_MAKEREGION, cmd_makeRegion},
    {CMD_RESIZEREGION, cmd_resizeRegion},
    {CMD_SETREGIONCOLOR, cmd_setRegionColor},
    {CMD_SETREGIONFONT, cmd_setRegionFont},
    {CMD_SETREGIONBARTYPE, cmd_setRegionBarType},
    {CMD_DRAWREGIONTEXT, cmd_drawRegionText},
    {CMD_DRAWREGIONBITMAP, cmd_drawRegionBitmap},
    {CMD_DRAWREGIONBAR, cmd_drawRegionBar},
    {CMD_CLEARREGION, cmd_clearRegion},
    {CMD_SETCONTRAST, cmd_setContrast},
    {CMD_SETBASICBRIGHTNESS, cmd_setBasicBrightness},
    {CMD_SETLED, cmd_setLED},
    {CMD_BLINKLED, cmd_blinkLED},
    {CMD_SYNCTRIGGER, cmd_syncTrigger},
    {CMD_CHANGEMODE, cmd_changeMode},
};

}  // namespace

unsigned int MiniLcdReceiver::onReceived(const unsigned char* data, unsigned long length)
{
    // Covers use before initialize as well as an initialize that was given a null model.
    if (m_api == nullptr) {
        return MINILCD_ERR_INITIALISED;
    }
    unsigned char id = 0;
    // Also vets the packet for what follows: success means that data is not null and length is at
    // least 1, so the data + 1 and length - 1 below are valid.
    const unsigned int r = cmd_getData(id, 0, data, length);
    if (r != MINILCD_OK) {
        return r;
    }
    for (const Command& c : kCommands) {
        if (c.id == id) {
            // For a packet holding nothing but the id the remaining length is 0, and the decoder's
            // first read reports the failure.
            return c.decode(*m_api, data + 1, length - 1);
        }
    }
    // An unknown id gets the same code as a packet that ends too early.
    return MINILCD_ERR_ALLOC;
}

}  // namespace MINILCD
