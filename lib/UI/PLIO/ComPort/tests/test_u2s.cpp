/*
 * Checks the U2S framing without a port or a thread: building frames, reading them back from one
 * buffer, the table of port settings sent in such frames, the incremental parser and the byte
 * queue it reads from. A frame is three header bytes, a command, a two-byte length with the high
 * byte first, the payload and a checksum. The length counts the payload and the checksum, and
 * those bytes add up to 0 modulo 256. Parser tests build their input with frameOf, damage or split
 * it, and pass it through Feeder, whose queue and parser keep their state between calls.
 */
#include "UI/PLIO/ComPort/CQueBuf.h"
#include "UI/PLIO/ComPort/u2s_handler.h"
#include "UI/PLIO/ComPort/u2s_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

// Builds one frame and checks that it fills a buffer 7 bytes larger than the payload exactly. The
// payload is copied first because the handler takes a pointer to non-const data.
Bytes frameOf(const Bytes& payload, unsigned char command)
{
    COMM::u2s_ComHandler handler;
    Bytes out(payload.size() + 7);
    unsigned short length = 0;
    Bytes in = payload;
    EXPECT_EQ(0u, handler.exchangePacketToU2S(in.data(), static_cast<unsigned short>(in.size()), out.data(),
                                              static_cast<unsigned short>(out.size()), &length, command));
    EXPECT_EQ(out.size(), length);
    return out;
}

TEST(U2SFrame, GoldenFramesAndCapacity)
{
    // The length is 4 for three payload bytes since it counts the checksum, and 1 + 2 + 3 + 0xFA =
    // 256, which is 0 in a byte. An empty payload still has length 1 and checksum 0.
    EXPECT_EQ((Bytes{0x55, 0x32, 0x53, 0x03, 0x00, 0x04, 0x01, 0x02, 0x03, 0xFA}), frameOf({1, 2, 3}, 3));
    EXPECT_EQ((Bytes{0x55, 0x32, 0x53, 0x00, 0x00, 0x01, 0x00}), frameOf({}, 0));
    COMM::u2s_ComHandler handler;
    unsigned char payload[3] = {1, 2, 3};
    unsigned char out[16];
    unsigned short length = 77;
    // Three payload bytes need 10 bytes of room. With 9 the call fails and leaves the length as it
    // was, here 77; with exactly 10 it succeeds.
    EXPECT_EQ(0x80000001u, handler.exchangePacketToU2S(payload, 3, out, 9, &length, 3));
    EXPECT_EQ(77u, length);
    EXPECT_EQ(0u, handler.exchangePacketToU2S(payload, 3, out, 10, &length, 3));
    EXPECT_EQ(0, u2s_handler::calcCheckSum(nullptr, 0));
}

TEST(U2SFrame, ReadingFramesBackToBack)
{
    Bytes two = frameOf({1, 2}, 3);
    const Bytes second = frameOf({9, 8, 7}, 5);
    two.insert(two.end(), second.begin(), second.end());
    COMM::u2s_ComHandler handler;
    unsigned char out[64];
    unsigned short length = 0;
    unsigned char command = 0;
    ASSERT_EQ(0u, handler.exchangePacketToRaw(two.data(), static_cast<unsigned short>(two.size()), out, sizeof(out),
                                              &length, &command));
    // The payloads are joined without a border, 2 + 3 bytes, and the command reported is that of
    // the last frame.
    EXPECT_EQ(5u, length);
    EXPECT_EQ((Bytes{1, 2, 9, 8, 7}), Bytes(out, out + length));
    EXPECT_EQ(5, command);

    two.back() ^= 1;  // one bad checksum spoils the whole result
    ASSERT_EQ(0u, handler.exchangePacketToRaw(two.data(), static_cast<unsigned short>(two.size()), out, sizeof(out),
                                              &length, &command));
    // The call still returns 0 for a bad checksum, so a caller has to look at the length to tell
    // that nothing was read.
    EXPECT_EQ(0u, length);
    // Room is measured against the framed input, not the shorter payloads inside it: an output of
    // 19 for an input of 20 is refused.
    EXPECT_EQ(0x80000000u, handler.exchangePacketToRaw(two.data(), 20, out, 19, &length, &command));
    // The payloads never overrun the output, even when it is exactly as
    // large as the input.
    Bytes exact = frameOf({4, 4, 4}, 3);
    // One byte more than the handler is told about; its 0xEE must survive.
    Bytes sink(exact.size() + 1, 0xEE);
    ASSERT_EQ(0u, handler.exchangePacketToRaw(exact.data(), static_cast<unsigned short>(exact.size()), sink.data(),
                                              static_cast<unsigned short>(exact.size()), &length, &command));
    EXPECT_EQ(0xEE, sink.back());
}

// Records every frame sent through the byte-channel hook.
class RecordingHandler : public u2s_handler {
public:
    unsigned int txComPort(unsigned char* data, unsigned short length) override
    {
        frames.emplace_back(data, data + length);
        return length;
    }
    std::vector<Bytes> frames;
};

TEST(U2SFrame, PortSettingsTable)
{
    RecordingHandler handler;
    u2s_control_setting_t records[3] = {
        {{'A', 'A', 'A', 'A'}, 1, {1, 2, 3}}, {{'B', 'B', 'B', 'B'}, 2, {4, 5, 6}}, {{'C', 'C', 'C', 'C'}, 2, {7, 8, 9}}};
    ASSERT_EQ(0u, handler.setPortAll(records, 3));
    ASSERT_EQ(1u, handler.frames.size());
    // A payload of 25 is one leading byte, 0x03, and three records of 8: a four-byte key, the port
    // number and three values. The 7 are the framing, which puts the leading byte at index 6.
    EXPECT_EQ(25u + 7u, handler.frames[0].size());
    EXPECT_EQ(0x03, handler.frames[0][6]);
    // The later of two records with the same port number wins.
    ASSERT_NE(nullptr, handler.getPortInfo(2));
    EXPECT_EQ('C', handler.getPortInfo(2)->key[0]);
    EXPECT_EQ(nullptr, handler.getPortInfo(9));

    unsigned char unknown[4] = {'Z', 'Z', 'Z', 'Z'};
    // An unknown key is no error, yet it adds and changes nothing: the table read back below still
    // equals the records byte for byte.
    ASSERT_EQ(0u, handler.setPortIndiv(unknown, 1, 0, 0, 0));
    unsigned char all[24];
    unsigned long length = 0;
    ASSERT_EQ(0u, handler.getPortAllInformation(all, sizeof(all), &length));
    EXPECT_EQ(0, std::memcmp(all, records, sizeof(all)));
    EXPECT_EQ(0x80000000u, handler.getPortAllInformation(all, 23, &length));

    unsigned char keyB[4] = {'B', 'B', 'B', 'B'};
    // The record is found by its key, and the port number is part of what gets replaced: B moves
    // from port 2 to port 5 and is looked up there afterwards.
    ASSERT_EQ(0u, handler.setPortIndiv(keyB, 5, 0x11, 0x22, 0x33));
    unsigned char one[24];
    ASSERT_EQ(0u, handler.getPortInformation(5, one, sizeof(one), &length));
    EXPECT_EQ(8u, length);
    EXPECT_EQ((Bytes{'B', 'B', 'B', 'B', 5, 0x11, 0x22, 0x33}), Bytes(one, one + 8));
    // Refused although the answer is just 8 bytes long, so a buffer of the answer's size is not
    // enough; the 24-byte one above was accepted.
    EXPECT_EQ(0x80000000u, handler.getPortInformation(5, one, 8, &length));

    ASSERT_EQ(0u, handler.portReset(2));
    EXPECT_EQ((Bytes{0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x02, 0xFA}), handler.frames.back());
    // Without a byte channel nothing can be sent.
    u2s_handler plain;
    unsigned char payload[1] = {0};
    // The base class has no channel of its own; a subclass must override txComPort, as
    // RecordingHandler does, before messages can go out.
    EXPECT_EQ(0x80000000u, plain.txMessage(0, payload, 1));
}

// Feeds bytes into a queue and runs the parser until it stops.
struct Feeder {
    CQueBuf queue{10000, 32};
    COMM::U2SFrameParser parser;
    std::vector<Bytes> feed(const Bytes& bytes)
    {
        Bytes copy = bytes;
        EXPECT_EQ(1, queue.Que(copy.data(), static_cast<int>(copy.size())));
        std::vector<Bytes> got;
        unsigned char command = 0;
        // Zero means one good frame, whose payload is copied out before the next call. Any other
        // result ends the loop, be it for want of bytes or for a bad checksum, so frames may still
        // be waiting when feed returns.
        while (parser.parse(queue, command) == 0) {
            got.emplace_back(parser.payload(), parser.payload() + parser.payloadLength());
        }
        return got;
    }
};

TEST(U2SParser, SplitAnywhereStillDelivers)
{
    const Bytes whole = frameOf({0x3A, 0x01, 0x00, 0x03}, 3);
    for (size_t split = 1; split < whole.size(); ++split) {
        // A fresh queue and parser for each of the 10 split points of this 11-byte frame, so one
        // split cannot help the next.
        Feeder feeder;
        EXPECT_TRUE(feeder.feed(Bytes(whole.begin(), whole.begin() + static_cast<long>(split))).empty()) << split;
        const std::vector<Bytes> got = feeder.feed(Bytes(whole.begin() + static_cast<long>(split), whole.end()));
        ASSERT_EQ(1u, got.size()) << split;
        EXPECT_EQ((Bytes{0x3A, 0x01, 0x00, 0x03}), got[0]);
    }
}

TEST(U2SParser, NoiseBadSumsAndGarbledHeaders)
{
    Feeder feeder;
    Bytes noise(600, 0x11);
    const Bytes good = frameOf(Bytes(13, 0x42), 3);
    ASSERT_EQ(20u, good.size());
    Bytes all = noise;
    all.insert(all.end(), good.begin(), good.end());
    // Noise does not fill the frame buffer: the frame behind it arrives.
    EXPECT_EQ(std::vector<Bytes>{Bytes(13, 0x42)}, feeder.feed(all));
    EXPECT_EQ(0, feeder.queue.GetQueCount());

    Bytes bad = frameOf({1, 2, 3}, 3);
    bad.back() ^= 0xFF;
    Bytes next = frameOf({4}, 3);
    bad.insert(bad.end(), next.begin(), next.end());
    // The bad checksum ends the loop with the good frame behind it not yet delivered. Feeding
    // nothing runs the parser again and brings it out: a caller must not take one failed parse to
    // mean that no frame is left.
    EXPECT_TRUE(feeder.feed(bad).empty());
    EXPECT_EQ(1u, feeder.feed({}).size());

    // The converter's garbled header forms are read too.
    for (const Bytes& head : {Bytes{0x32, 0x32, 0x53}, Bytes{0x53, 0x32, 0x53}, Bytes{0x32, 0x53, 0x53}}) {
        Bytes garbled = frameOf({7}, 3);
        // Overwrites just the three header bytes. The checksum covers the payload alone, so the
        // frame stays valid.
        std::copy(head.begin(), head.end(), garbled.begin());
        const std::vector<Bytes> got = feeder.feed(garbled);
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(Bytes{7}, got[0]);
    }
}

// A header whose length makes no frame (0, or more than 512 bytes in all)
// is dropped at once and the search goes on right after its "U2S"; the
// frames around it arrive whole, also the largest one.
TEST(U2SParser, AHeaderThatMakesNoFrameIsDroppedAtOnce)
{
    const Bytes before = frameOf({5}, 3);
    const Bytes after = frameOf({6, 7}, 3);
    const Bytes largest = frameOf(Bytes(505, 0x21), 3);
    ASSERT_EQ(512u, largest.size());
    const struct {
        const char* name;
        Bytes damaged;
    } cases[] = {
        {"length 0", {0x55, 0x32, 0x53, 0x03, 0x00, 0x00}},
        {"length 0 behind noise", {0x11, 0x53, 0x55, 0x32, 0x53, 0x03, 0x00, 0x00}},
        {"one byte too long", {0x55, 0x32, 0x53, 0x03, 0x01, 0xFB}},
        {"length 0x7FFF", {0x55, 0x32, 0x53, 0x03, 0x7F, 0xFF}},
        // The damaged header's command and length bytes begin the next one.
        {"header in its length", {0x55, 0x32, 0x53, 0x55, 0x32, 0x53}},
    };
    // The largest frame has length 0x01FA, 506, and 512 bytes in all; 0x01FB would make 513. In
    // the last case the length reads 0x3253, 12883, for the first header and again for the second,
    // which takes its command and length from the start of the next frame. Both are dropped, and
    // that frame is then found whole.
    for (const auto& c : cases) {
        Feeder feeder;
        Bytes all = before;
        all.insert(all.end(), c.damaged.begin(), c.damaged.end());
        all.insert(all.end(), after.begin(), after.end());
        all.insert(all.end(), largest.begin(), largest.end());
        // One feed must bring all three frames, so a dropped header may not end the parse the way
        // a bad checksum does.
        const std::vector<Bytes> got = feeder.feed(all);
        EXPECT_EQ((std::vector<Bytes>{{5}, {6, 7}, Bytes(505, 0x21)}), got) << c.name;
        EXPECT_EQ(0, feeder.queue.GetQueCount()) << c.name;
    }
}

TEST(CQueBuf, KeepsOneByteFree)
{
    CQueBuf queue(10000, 32);
    std::vector<unsigned char> big(8191, 0x5A);
    // A queue asked for with 10000 holds 8191 bytes at most. One byte more is refused and the
    // count stays the same.
    EXPECT_EQ(1, queue.Que(big.data(), 8191));
    unsigned char byte = 1;
    EXPECT_EQ(0, queue.Que(&byte, 1));
    EXPECT_EQ(8191, queue.GetQueCount());
    std::vector<unsigned char> out(8192);
    int count = 0;
    // Looks at 3 bytes without removing them, so the 10 taken next still leave 8191 - 10 = 8181
    // for the call without a length, which takes all the rest.
    EXPECT_EQ(1, queue.GetQueContents(out.data(), count, 3));
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, queue.Deque(out.data(), count, 10));
    EXPECT_EQ(10, count);
    EXPECT_EQ(1, queue.Deque(out.data(), count));
    EXPECT_EQ(8181, count);
    // On an empty queue the call fails and sets the count, 8181 until then, to 0.
    EXPECT_EQ(0, queue.Deque(out.data(), count, 5));
    EXPECT_EQ(0, count);
}

}  // namespace
