// The recorder link's framing on arbitrary bytes: the frame finder stays
// inside its input, unescaping never writes past its output and undoes
// escaping, headers decode only with their signature and a known type, the
// receive buffer cut at random points hands on only whole frames, and
// UTF-16 text of any byte order converts without overrun.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "RecPlay/Core/RecPlayPacket.h"
#include "RecPlay/Core/RecPlayStringConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 8192) {
        return 0;
    }
    const uint32_t count = static_cast<uint32_t>(size);

    uint32_t start = 0xFFFFFFFFu;
    uint32_t length = 0;
    if (rpp_GetPacketPos(&start, &length, data, count) != 0) {
        std::abort();
    }
    if (length != 0 && (start >= count || length > count - start || data[start + length - 1] != 0xC1)) {
        std::abort();
    }

    std::vector<uint8_t> packet(count);
    uint32_t packetLength = 0;
    if (rpp_DecodeSlip(packet.data(), count, &packetLength, data, count) == 0) {
        if (packetLength > count) {
            std::abort();
        }
        std::vector<uint8_t> frame(2 * packetLength + 2);
        uint32_t frameLength = 0;
        if (packetLength > 0) {
            if (rpp_EncodeSlip(frame.data(), static_cast<uint32_t>(frame.size()), &frameLength, packet.data(),
                               packetLength) != 0) {
                std::abort();
            }
            std::vector<uint8_t> back(frameLength);
            uint32_t backLength = 0;
            if (rpp_DecodeSlip(back.data(), frameLength, &backLength, frame.data(), frameLength) != 0 ||
                backLength != packetLength || !std::equal(back.begin(), back.begin() + backLength, packet.begin())) {
                std::abort();
            }
        }
        T_RPP_HEADER header;
        if (rpp_DecodeHeader(&header, packet.data(), packetLength) == 0 &&
            (header.signature[0] != 'R' || header.signature[1] != 'P')) {
            std::abort();
        }
    }

    // The receive buffer, filled in pieces whose sizes the input gives.
    RecPlay::RecvBuffer buffer;
    if (buffer.init(2048) != 0) {
        return 0;
    }
    size_t at = 0;
    for (int rounds = 0; at < size && rounds < 10000; ++rounds) {
        if (buffer.pos() >= buffer.size()) {
            (void)buffer.swap(buffer.size(), 0);
        }
        const size_t piece = 1 + data[at] % 97;
        const size_t room = buffer.size() - buffer.pos();
        const size_t n = std::min(std::min(piece, size - at), room);
        uint8_t* destination = buffer.get(buffer.pos());
        if (destination == nullptr) {
            std::abort();
        }
        std::copy(data + at, data + at + n, destination);
        at += n;
        if (buffer.add(static_cast<uint32_t>(n)) != 0) {
            std::abort();
        }
        for (;;) {
            uint32_t s = 0;
            uint32_t l = 0;
            if (rpp_GetPacketPos(&s, &l, buffer.get(0), buffer.pos()) != 0 || l == 0) {
                break;
            }
            const uint32_t end = s + l;
            if (end > buffer.pos() || buffer.swap(end, buffer.pos() - end) != 0) {
                std::abort();
            }
        }
    }

    for (uint32_t type = 0; type < 4; ++type) {
        std::string text;
        (void)RecPlay::RecPlayStringConverter::utf16to8(text, data, count / 2, static_cast<RecPlay::UTF16TYPE>(type));
        if (text.size() > static_cast<size_t>(count / 2) * 4) {
            std::abort();
        }
    }
    return 0;
}
