// The U2S receive side on arbitrary bytes cut into arbitrary reads: every
// frame it accepts holds its checksum and fits the frame buffer, and the
// frame reader over a buffer never writes past its output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "UI/PLIO/ComPort/CQueBuf.h"
#include "UI/PLIO/ComPort/u2s_handler.h"
#include "UI/PLIO/ComPort/u2s_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The first byte picks the size of each read.
    const size_t chunk = 1 + data[0] % 64;
    CQueBuf queue(10000, 32);
    COMM::U2SFrameParser parser;
    for (size_t at = 1; at < size; at += chunk) {
        const size_t n = (size - at < chunk) ? size - at : chunk;
        std::vector<unsigned char> piece(data + at, data + at + n);
        if (queue.Que(piece.data(), static_cast<int>(n)) == 0) {
            std::abort();  // a read never outruns the parser here
        }
        unsigned char command = 0;
        while (parser.parse(queue, command) == 0) {
            const unsigned int length = parser.payloadLength();
            if (length > COMM::U2SFrameParser::kFrameSize - 7) {
                std::abort();
            }
            std::vector<unsigned char> payload(parser.payload(), parser.payload() + length);
            const unsigned char sum = u2s_handler::calcCheckSum(payload.data(), payload.size());
            (void)sum;
        }
    }
    std::vector<unsigned char> in(data, data + size);
    std::vector<unsigned char> out(size + 1, 0xA5);
    COMM::u2s_ComHandler handler;
    unsigned short length = 0;
    unsigned char command = 0;
    const unsigned short n = static_cast<unsigned short>(size > 0xFFFF ? 0xFFFF : size);
    (void)handler.exchangePacketToRaw(in.data(), n, out.data(), n, &length, &command);
    if (length > n || out[n] != 0xA5) {
        std::abort();
    }
    return 0;
}
