// Mini-LCD command packets from a hostile peer: the input is cut into
// packets (a length byte, then that many bytes, each in a block of exactly
// its size) and handed to the receiver over a model with one LCD made, or
// straight to one command's decoder. Nothing may read past a packet, and
// the model must stay usable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "miniLCD/MiniLcdReceiver.h"

namespace {

typedef unsigned int (*Decoder)(MINILCD::MiniLcdApi&, const unsigned char*, unsigned long);
const Decoder kDecoders[] = {
    MINILCD::cmd_initCPU,        MINILCD::cmd_makeLCD,           MINILCD::cmd_startstopLCD,
    MINILCD::cmd_deleteObjects,  MINILCD::cmd_makePopup,         MINILCD::cmd_movePopup,
    MINILCD::cmd_showPopup,      MINILCD::cmd_animatePopup,      MINILCD::cmd_makeRegion,
    MINILCD::cmd_resizeRegion,   MINILCD::cmd_setRegionColor,    MINILCD::cmd_setRegionFont,
    MINILCD::cmd_setRegionBarType, MINILCD::cmd_drawRegionText,  MINILCD::cmd_drawRegionBitmap,
    MINILCD::cmd_drawRegionBar,  MINILCD::cmd_clearRegion,       MINILCD::cmd_setContrast,
    MINILCD::cmd_setBasicBrightness, MINILCD::cmd_setLED,        MINILCD::cmd_blinkLED,
    MINILCD::cmd_changeMode,     MINILCD::cmd_syncTrigger,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MINILCD::MiniLcdApi model;
    if (model.initialize(2, 2) != 0 || model.makeLCD(0, 64, 32, (size & 1) ? 1 : 8, nullptr) != 0) {
        std::abort();
    }
    MINILCD::MiniLcdReceiver rx;
    (void)rx.initialize(&model);
    size_t pos = 0;
    while (pos < size) {
        const size_t want = data[pos++];
        const size_t n = want < size - pos ? want : size - pos;
        unsigned char* packet = static_cast<unsigned char*>(std::malloc(n == 0 ? 1 : n));
        if (packet == nullptr) {
            return 0;
        }
        std::memcpy(packet, data + pos, n);
        pos += n;
        if (n > 0 && (packet[0] & 0x80) && packet[0] >= 0xF0 && packet[0] != 0xFC && packet[0] != 0xFE) {
            // Straight to one decoder, chosen by the rest of the byte.
            (void)kDecoders[packet[0] % 23](model, packet + 1, n - 1);
        } else {
            (void)rx.onReceived(packet, n);
        }
        std::free(packet);
        (void)model.onTimer(0);
    }
    return 0;
}
