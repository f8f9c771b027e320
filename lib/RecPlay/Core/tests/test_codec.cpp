/*
 * Pins the wire format of the recorder link byte by byte, working directly on the codec functions
 * without a port or a manager. A packet is an eight-byte header and its payload; on the wire it
 * stands between 0xC0 and 0xC1, with those two values and 0xDB escaped inside. The tests follow
 * that path from header through escaping to finding a frame in a byte stream, then cover the
 * payload elements and the receive buffer. Refusals show as 0x80000000, and several cases check
 * what a refused call leaves behind.
 */
#include "RecPlay/Core/RecPlayPacket.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

// Encodes with the given capacity and returns the frame, or nothing when the encoder refuses, so
// an empty result means failure. The storage is larger than the capacity announced.
Bytes slip(const Bytes& packet, uint32_t capacity, uint32_t* result = nullptr)
{
    Bytes out(capacity + 4, 0xEE);
    uint32_t length = 0;
    const uint32_t r = rpp_EncodeSlip(out.data(), capacity, &length, packet.data(), static_cast<uint32_t>(packet.size()));
    if (result != nullptr) {
        *result = r;
    }
    out.resize(r == 0 ? length : 0);
    return out;
}

bool unslip(const Bytes& frame, Bytes& packet)
{
    // The decoder wants an output at least as long as the frame, although the packet is shorter;
    // the extra byte keeps the buffer non-empty for an empty frame.
    packet.assign(frame.size() + 1, 0);
    uint32_t length = 0;
    if (rpp_DecodeSlip(packet.data(), static_cast<uint32_t>(packet.size()), &length, frame.data(),
                       static_cast<uint32_t>(frame.size())) != 0) {
        return false;
    }
    packet.resize(length);
    return true;
}

TEST(RecorderCodec, HeaderOnlyPacketAndEscapedLength)
{
    T_RPP_HEADER header;
    ASSERT_EQ(0u, rpp_MakeHeader(&header, 0x01, 0x31, 0));
    Bytes packet(8);
    ASSERT_EQ(0u, rpp_EncodeHeader(packet.data(), 8, &header));
    EXPECT_EQ((Bytes{'R', 'P', 1, 0x01, 0x31, 0, 0, 0}), packet);
    EXPECT_EQ((Bytes{0xC0, 'R', 'P', 1, 0x01, 0x31, 0, 0, 0, 0xC1}), slip(packet, 2048));

    // 192 is 0xC0, the start mark. The low length byte must therefore go out as DB DC, which makes
    // the frame one byte longer.
    ASSERT_EQ(0u, rpp_MakeHeader(&header, 0x01, 0x10, 192));
    ASSERT_EQ(0u, rpp_EncodeHeader(packet.data(), 8, &header));
    EXPECT_EQ((Bytes{0xC0, 'R', 'P', 1, 0x01, 0x10, 0, 0, 0xDB, 0xDC, 0xC1}), slip(packet, 2048));
    EXPECT_EQ(0x80000000u, rpp_EncodeHeader(packet.data(), 7, &header));
}

TEST(RecorderCodec, EscapesRoundTripAndCapacity)
{
    const Bytes special{0x01, 0xC0, 0xC1, 0xDB, 0x02};
    Bytes frame = slip(special, 2048);
    // C0 becomes DB DC, C1 becomes DB DD and DB becomes DB DE. Five bytes, three escapes and two
    // marks make ten.
    EXPECT_EQ((Bytes{0xC0, 0x01, 0xDB, 0xDC, 0xDB, 0xDD, 0xDB, 0xDE, 0x02, 0xC1}), frame);
    EXPECT_EQ(special.size() + 3 + 2, frame.size());
    Bytes back;
    ASSERT_TRUE(unslip(frame, back));
    EXPECT_EQ(special, back);

    uint32_t result = 0;
    // Three plain bytes and two marks fit 5 exactly. One escape makes it 6 and is refused; an
    // empty packet is refused although there is room.
    EXPECT_EQ(5u, slip(Bytes{1, 2, 3}, 5, &result).size());
    EXPECT_EQ(0u, result);
    (void)slip(Bytes{1, 0xC0, 3}, 5, &result);
    EXPECT_EQ(0x80000000u, result);
    (void)slip(Bytes{}, 5, &result);
    EXPECT_EQ(0x80000000u, result);
}

TEST(RecorderCodec, UnescapeCases)
{
    // In order: an empty frame; a doubled escape that still takes the DC after it; an unknown
    // escape, refused; an escape just before the end, dropped; a start mark inside, kept as data;
    // and frames that lack their start or end mark, refused.
    struct Case {
        Bytes frame;
        bool ok;
        Bytes packet;
    } cases[] = {
        {{0xC0, 0xC1}, true, {}},
        {{0xC0, 0xDB, 0xDB, 0xDC, 0xC1}, true, {0xC0}},
        {{0xC0, 0xDB, 0x41, 0xC1}, false, {}},
        {{0xC0, 0x41, 0xDB, 0xC1}, true, {0x41}},
        {{0xC0, 0x41, 0xC0, 0xC1}, true, {0x41, 0xC0}},
        {{0x41, 0x42, 0xC1}, false, {}},
        {{0xC0, 0x41, 0x42}, false, {}},
    };
    for (const Case& c : cases) {
        Bytes packet;
        EXPECT_EQ(c.ok, unslip(c.frame, packet));
        if (c.ok) {
            EXPECT_EQ(c.packet, packet);
        }
    }
    // The output must be at least as long as the frame.
    const Bytes frame{0xC0, 1, 2, 0xC1};
    // The two packet bytes would fit into three, but the check goes by the four bytes of the
    // frame.
    Bytes out(3);
    uint32_t length = 0;
    EXPECT_EQ(0x80000000u, rpp_DecodeSlip(out.data(), 3, &length, frame.data(), 4));
}

TEST(RecorderCodec, FrameFinder)
{
    // The start mark nearest to the end mark wins, so a cut-off frame in front is skipped. The
    // rows with 99 find no complete frame and leave the outputs alone, while the call still
    // returns 0. An end mark without a start counts from the first byte.
    struct Case {
        Bytes bytes;
        uint32_t start;
        uint32_t length;
    } cases[] = {
        {{0x55, 0xC0, 0x01, 0xC1}, 1, 3},
        {{0xC0, 0x01, 0xC0, 0x02, 0xC1}, 2, 3},
        {{0xC0, 0x01, 0x02}, 99, 99},
        {{0xC1, 0x01}, 99, 99},
        {{0x01, 0xC1}, 0, 2},
    };
    for (const Case& c : cases) {
        uint32_t start = 99;
        uint32_t length = 99;
        EXPECT_EQ(0u, rpp_GetPacketPos(&start, &length, c.bytes.data(), static_cast<uint32_t>(c.bytes.size())));
        EXPECT_EQ(c.start, start);
        EXPECT_EQ(c.length, length);
    }
    uint32_t start = 0;
    uint32_t length = 0;
    const unsigned char one = 0xC0;
    EXPECT_EQ(0x80000000u, rpp_GetPacketPos(&start, &length, &one, 0));
    EXPECT_EQ(0x80000000u, rpp_GetPacketPos(nullptr, &length, &one, 1));
}

TEST(RecorderCodec, HeaderDecodeAcceptsAnyVersionAndKnownTypes)
{
    T_RPP_HEADER header;
    Bytes bytes{'R', 'P', 7, 0x83, 0x10, 0xFF, 0x01, 0x02};
    ASSERT_EQ(0u, rpp_DecodeHeader(&header, bytes.data(), 8));
    // The length is read high byte first: 01 02 is 258. Only the header is decoded, so the payload
    // need not be there.
    EXPECT_EQ(0x0102, header.length);
    EXPECT_EQ(7, header.version);
    for (unsigned char type : {0x00, 0x01, 0x02, 0x81, 0x82, 0x83, 0x84}) {
        bytes[3] = type;
        EXPECT_EQ(0u, rpp_DecodeHeader(&header, bytes.data(), 8)) << int(type);
    }
    // 0x80 and 0x85 lie just outside the accepted block 0x81 to 0x84, and 0x03 just above the low
    // one.
    for (unsigned char type : {0x03, 0x80, 0x85}) {
        bytes[3] = type;
        EXPECT_EQ(0x80000000u, rpp_DecodeHeader(&header, bytes.data(), 8)) << int(type);
    }
    // A known type is put back first, so that only the changed second letter can cause the
    // refusal.
    bytes[3] = 0x83;
    bytes[1] = 'Q';
    EXPECT_EQ(0x80000000u, rpp_DecodeHeader(&header, bytes.data(), 8));
    EXPECT_EQ(0x80000000u, rpp_DecodeHeader(&header, bytes.data(), 7));
}

TEST(RecorderCodec, DataElements)
{
    unsigned char buffer[8] = {};
    uint8_t* cursor = buffer;
    uint32_t remaining = sizeof(buffer);
    uint32_t written = 0;
    EXPECT_EQ(0u, rpp_EncodeDataU16(&cursor, &remaining, &written, 0x1234));
    EXPECT_EQ(0u, rpp_EncodeDataU32(&cursor, &remaining, &written, 0xA1B2C3D4));
    EXPECT_EQ(0u, rpp_EncodeDataU8(&cursor, &remaining, &written, 0x7F));
    EXPECT_EQ(7u, written);
    EXPECT_EQ(0x12, buffer[0]);
    EXPECT_EQ(0xD4, buffer[5]);
    // Seven of the eight bytes are used. A 16-bit value does not fit, and not even its first byte
    // may be written.
    EXPECT_EQ(0x80000000u, rpp_EncodeDataU16(&cursor, &remaining, &written, 0xFFFF));
    EXPECT_EQ(0, buffer[7]);
    // With no room left even an element of length zero is refused.
    remaining = 0;
    EXPECT_EQ(0x80000000u, rpp_EncodeData(&cursor, &remaining, &written, buffer, 0));

    const uint8_t* in = buffer;
    uint32_t left = 7;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint8_t u8 = 0;
    EXPECT_EQ(0u, rpp_DecodeDataU16(&u16, &in, &left));
    EXPECT_EQ(0u, rpp_DecodeDataU32(&u32, &in, &left));
    EXPECT_EQ(0u, rpp_DecodeDataU8(&u8, &in, &left));
    EXPECT_EQ(0x1234, u16);
    EXPECT_EQ(0xA1B2C3D4u, u32);
    EXPECT_EQ(0x7F, u8);
    // One byte is too short for a 16-bit value, and the output is cleared instead of keeping
    // 0xAAAA.
    left = 1;
    u16 = 0xAAAA;
    EXPECT_EQ(0x80000000u, rpp_DecodeDataU16(&u16, &in, &left));
    EXPECT_EQ(0, u16);
}

TEST(RecorderReceiveBuffer, AddSwapAndGet)
{
    RecPlay::RecvBuffer buffer;
    EXPECT_EQ(nullptr, buffer.get(0));
    ASSERT_EQ(0u, buffer.init(16));
    EXPECT_EQ(16u, buffer.size());
    // The position may reach the size, but not pass it.
    EXPECT_EQ(0u, buffer.add(16));
    EXPECT_EQ(0x80000000u, buffer.add(1));
    for (unsigned i = 0; i < 16; ++i) {
        *buffer.get(i) = static_cast<unsigned char>(i);
    }
    unsigned char* old = buffer.get(0);
    // The six bytes from offset 10 move to the front of the other buffer, and the position becomes
    // 6, so new bytes are added behind them. The old pointer stays readable.
    ASSERT_EQ(0u, buffer.swap(10, 6));
    EXPECT_EQ(6u, buffer.pos());
    EXPECT_EQ(10, *buffer.get(0));
    EXPECT_EQ(3, old[3]);  // the buffer that was current keeps its bytes
    // Offset and count together may reach 16 and no more: 10 + 7 is refused, while 16 + 0 is
    // accepted and leaves the buffer empty.
    EXPECT_EQ(0x80000000u, buffer.swap(17, 0));
    EXPECT_EQ(0x80000000u, buffer.swap(10, 7));
    EXPECT_EQ(0u, buffer.swap(16, 0));
    EXPECT_EQ(0u, buffer.pos());
    EXPECT_EQ(nullptr, buffer.get(16));
    EXPECT_EQ(0u, buffer.release());
    EXPECT_EQ(0u, buffer.size());
    // After release the size is 0 and even an empty swap fails.
    EXPECT_EQ(0x80000000u, buffer.swap(0, 0));
}

}  // namespace
