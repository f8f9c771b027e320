// The mini-LCD interface as command packets for a sub-CPU that keeps the
// model itself: count byte, 0x10, command id, big-endian parameters.
#ifndef MINILCD_MINILCDREMOTEAPI_H
#define MINILCD_MINILCDREMOTEAPI_H

#include <initializer_list>

#include "miniLCD/IMiniLcdApi.h"

namespace MINILCD {

// Declares an implementation of IMiniLcdApi whose own state is one packet buffer and its
// bookkeeping, with no regions or frame buffers. Its calls share m_buffer, m_size and m_length,
// and the ids below tell the receiver which operation a packet carries. The bytes leave through
// sendPacket, which is given the target CPU's id and is virtual so that a subclass can supply the
// real link. The ids are wire values agreed with the receiver, so changing one on this side alone
// breaks the protocol.
enum : unsigned char {
    CMD_INITCPU = 0x00,
    CMD_MAKELCD = 0x01,
    CMD_STARTSTOPLCD = 0x02,
    CMD_DELETEOBJECTS = 0x10,
    CMD_MAKEPOPUP = 0x11,
    CMD_MOVEPOPUP = 0x12,
    CMD_SHOWPOPUP = 0x13,
    CMD_ANIMATEPOPUP = 0x14,
    CMD_MAKEREGION = 0x20,
    CMD_RESIZEREGION = 0x21,
    CMD_SETREGIONCOLOR = 0x30,
    CMD_SETREGIONFONT = 0x31,
    CMD_SETREGIONBARTYPE = 0x32,
    CMD_DRAWREGIONTEXT = 0x40,
    CMD_DRAWREGIONBITMAP = 0x41,
    CMD_DRAWREGIONBAR = 0x42,
    CMD_CLEARREGION = 0x4F,
    CMD_SETCONTRAST = 0xE0,
    CMD_SETBASICBRIGHTNESS = 0xE1,
    CMD_SETLED = 0xE2,
    CMD_BLINKLED = 0xE3,
    CMD_SYNCTRIGGER = 0xFC,
    CMD_CHANGEMODE = 0xFE,
};

class MiniLcdRemoteApi : public IMiniLcdApi {
public:
    // 255 is the largest number a one-byte count can hold; a longer packet could not be described
    // by its own first byte.
    static const unsigned int kBufferSize = 255;

    // Allocates nothing: the member initialisers leave m_buffer null and m_initialized false, so a
    // new object has no packet memory yet.
    MiniLcdRemoteApi() = default;
    ~MiniLcdRemoteApi() override;
    // m_buffer is a raw pointer; a member-wise copy would leave two objects writing into the same
    // bytes, each with its own m_length.
    MiniLcdRemoteApi(const MiniLcdRemoteApi&) = delete;
    MiniLcdRemoteApi& operator=(const MiniLcdRemoteApi&) = delete;

    unsigned int initialize(unsigned char cpuCount) override;
    unsigned int initCPU(unsigned char cpuId, unsigned char lcdCount, unsigned char ledCount) override;
    unsigned int makeLCD(unsigned char cpuId, unsigned char lcdId, unsigned short width, unsigned short height,
                         unsigned char bpp, IFrameBuffCallback* callback) override;
    unsigned int stopLCD(unsigned char cpuId, unsigned char lcdId) override;
    unsigned int startLCD(unsigned char cpuId, unsigned char lcdId, bool force) override;
    unsigned int deleteObjects(unsigned char cpuId, unsigned char lcdId) override;
    unsigned int makePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, unsigned short width,
                           unsigned short height) override;
    // Positions are signed, unlike widths and heights, so a popup can start left of or above the
    // origin. In big-endian order -2 is the byte pair 0xFF, 0xFE.
    unsigned int movePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x,
                           short y) override;
    unsigned int showPopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, bool show) override;
    unsigned int animatePopup(unsigned char cpuId, unsigned char lcdId, unsigned char popupId, short x, short y,
                              TimeLine::TIMELINE_TYPE type, unsigned char speed, bool loop) override;
    unsigned int makeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, unsigned char frameId,
                            REGIONTYPE type, unsigned char textLength, short x, short y, unsigned short width,
                            unsigned short height) override;
    unsigned int resizeRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, short x, short y,
                              unsigned short width, unsigned short height) override;
    // The speed comes before the two blink flags here, while Region::setColor takes it last; keep
    // this in mind when passing arguments from one to the other.
    unsigned int setRegionColor(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, COLORPAT pattern,
                                BLINKSPEED speed, bool blinkForeground, bool blinkBackground) override;
    // Covers what Region splits between setFont and setTextPos. The font is given as a one-byte
    // number, because a T_FONT_COLLECTION pointer would mean nothing in another CPU's memory.
    unsigned int setRegionFont(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, unsigned char font,
                               ENCTYPE encoding, XALIGNMODE xAlign, YALIGNMODE yAlign, bool style1, bool style2,
                               bool style3, short xOffset, short yOffset) override;
    unsigned int setRegionBarType(unsigned char cpuId, unsigned char lcdId, unsigned char regionId, BARTYPE type,
                                  BARDIR direction) override;
    // There is no length parameter, so the end has to be found from the text itself and the caller
    // must terminate it.
    unsigned int drawRegionText(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                const char* text) override;
    // data is a bitmap record (T_BITMAP) of size bytes, as on the direct
    // path; it goes out in its pointer-free form, split into pieces.
    unsigned int drawRegionBitmap(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                                  const unsigned char* data, size_t size) override;
    unsigned int drawRegionBar(unsigned char cpuId, unsigned char lcdId, unsigned char regionId,
                               unsigned char start, unsigned char end) override;
    unsigned int clearRegion(unsigned char cpuId, unsigned char lcdId, unsigned char regionId) override;
    unsigned int setContrast(unsigned char cpuId, unsigned char lcdId, unsigned char contrast) override;
    unsigned int setBasicBrightness(unsigned char cpuId, unsigned char brightness) override;
    unsigned int setLED(unsigned char cpuId, unsigned char ledId, unsigned short c1, unsigned short c2,
                        unsigned short c3, unsigned short c4) override;
    unsigned int blinkLED(unsigned char cpuId, unsigned char ledId, LIGHTBLINK_TYPE type, unsigned short c1,
                          unsigned short c2, unsigned short c3, unsigned short c4) override;
    unsigned int changeMode(unsigned char cpuId, CPUMODE mode) override;
    unsigned int syncTrigger(unsigned int ms) override;

    // The transport: the base checks its arguments and transmits nothing.
    virtual unsigned int sendPacket(unsigned char cpuId, const unsigned char* data, unsigned int length);

    unsigned int initPacket(unsigned char commandId);
    // Takes a single byte, so a 16-bit parameter needs two calls, high byte first: 0x0140 goes in
    // as 0x01, then 0x40.
    unsigned int addPacket(unsigned char byte);
    // True means out of range, and both bounds are themselves allowed: with 0 and 4, the value 4
    // gives false and 5 gives true.
    static bool checkRangeOver(int value, int low, int high) { return value < low || value > high; }

private:
    // The list holds the parameter bytes in packet order. Braces reject a short or int variable
    // without a cast, since that would narrow it, so wider values must be split first.
    unsigned int build(unsigned char cpuId, unsigned char commandId, std::initializer_list<unsigned char> bytes);
    // A count byte bounds each packet while the payload may be longer, hence the pieces. header
    // and data are separate ranges with their own lengths, so they need not lie next to each other
    // in memory.
    unsigned int sendPieces(unsigned char cpuId, unsigned char commandId, std::initializer_list<unsigned char> head,
                            const unsigned char* header, unsigned int headerLength, const unsigned char* data,
                            unsigned int length, bool text);

    bool m_initialized = false;
    unsigned char* m_buffer = nullptr;
    // Already kBufferSize while m_buffer is still null, so a nonzero size does not show that a
    // buffer exists.
    unsigned int m_size = kBufferSize;
    unsigned int m_length = 0;
    unsigned char m_cpuCount = 0;
};

}  // namespace MINILCD

#endif
