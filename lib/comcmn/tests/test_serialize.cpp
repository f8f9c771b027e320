// Framing with start and end marks, escape stuffing, the resumable
// decoder and the checksum.
#include "comcmn/comcmn_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start, end, escape, and the codes for start, end and escape.
const unsigned char T[6] = {0x02, 0x03, 0x10, 0x22, 0x23, 0x30};

typedef std::vector<unsigned char> Bytes;

Bytes serialize(const Bytes& data, unsigned int capacity = 64)
{
    Bytes out(capacity, 0xEE);
    const unsigned int n = comcmn_serialize(out.data(), capacity, data.data(), static_cast<unsigned int>(data.size()), T);
    if (n & 0x80000000u) {
        return Bytes();
    }
    out.resize(n);
    return out;
}

TEST(Serialize, StuffsEachMarkAndFramesTheData)
{
    struct Case {
        Bytes data;
        Bytes framed;
    } cases[] = {
        {{0x02}, {0x02, 0x10, 0x22, 0x03}},
        {{0x03}, {0x02, 0x10, 0x23, 0x03}},
        {{0x10}, {0x02, 0x10, 0x30, 0x03}},
        {{'a', 'b', 'c'}, {0x02, 'a', 'b', 'c', 0x03}},
        {{}, {0x02, 0x03}},
        {{0x10, 'x', 0x02}, {0x02, 0x10, 0x30, 'x', 0x10, 0x22, 0x03}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.framed, serialize(c.data));
        unsigned int size = 0;
        if (!c.data.empty()) {
            ASSERT_EQ(0u, comcmn_getSerializeDataSize(c.data.data(), static_cast<unsigned int>(c.data.size()), 1, 1,
                                                       &size, T));
            EXPECT_EQ(c.framed.size(), size);
        }
        // And back: the marks are copied, the stuffing undone.
        Bytes plain(64);
        const unsigned int n = comcmn_deserialize(plain.data(), 64, c.framed.data() + 1,
                                                  static_cast<unsigned int>(c.framed.size() - 2), T);
        ASSERT_EQ(c.data.size(), n);
        plain.resize(n);
        EXPECT_EQ(c.data, plain);
    }
}

TEST(Serialize, TooSmallOutputWritesNothing)
{
    unsigned char out[3] = {0xEE, 0xEE, 0xEE};
    const unsigned char start = 0x02;
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_serialize(out, 3, &start, 1, T));
    EXPECT_EQ(0xEE, out[0]);
    EXPECT_EQ(0xEE, out[2]);
    unsigned char four[4];
    EXPECT_EQ(4u, comcmn_serialize(four, 4, &start, 1, T));
}

TEST(Serialize, DataSizeRefusesEmptyDataAndBadFlags)
{
    const unsigned char abc[3] = {'a', 'b', 'c'};
    unsigned int size = 99;
    EXPECT_EQ(0u, comcmn_getSerializeDataSize(abc, 3, 1, 1, &size, T));
    EXPECT_EQ(5u, size);
    EXPECT_EQ(0u, comcmn_getSerializeDataSize(abc, 3, 0, 1, &size, T));
    EXPECT_EQ(4u, size);
    size = 99;
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_getSerializeDataSize(abc, 0, 1, 1, &size, T));
    EXPECT_EQ(0u, size);
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_getSerializeDataSize(abc, 3, 2, 1, &size, T));
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_getSerializeDataSize(abc, 3, 1, 2, &size, T));
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_getSerializeDataSize(nullptr, 3, 1, 1, &size, T));
}

TEST(SerializeInput, SlicesMakeTheSameFrameAsOneCall)
{
    const Bytes data = {'a', 0x02, 'b', 0x10, 0x03, 'c'};
    const Bytes whole = serialize(data);
    // A stuffed byte needs two bytes of room, so slices start at 2.
    for (unsigned int slice = 2; slice <= 4; ++slice) {
        Bytes framed;
        unsigned int pos = 0;
        bool start = true;
        bool ended = false;
        for (int calls = 0; calls < 100 && !ended; ++calls) {
            unsigned char out[4];
            unsigned int consumed = 0;
            const unsigned int n = comcmn_serializeInput(out, slice, &consumed, data.data() + pos,
                                                         static_cast<unsigned int>(data.size() - pos), start, 1, T);
            ASSERT_EQ(0u, n & 0x80000000u);
            if (n > 0 && start) {
                start = false;
            }
            framed.insert(framed.end(), out, out + n);
            const unsigned int inputTaken = consumed > data.size() - pos ? static_cast<unsigned int>(data.size() - pos)
                                                                         : consumed;
            pos += inputTaken;
            ended = !framed.empty() && framed.back() == 0x03 && pos == data.size();
        }
        EXPECT_EQ(whole, framed) << "slices of " << slice;
    }
}

TEST(SerializeInput, EdgesOfTheSlice)
{
    unsigned char out[8] = {0};
    unsigned int consumed = 77;
    // Start pending without input writes nothing.
    EXPECT_EQ(0u, comcmn_serializeInput(out, 8, &consumed, nullptr, 0, 1, 0, T));
    EXPECT_EQ(0u, consumed);
    // One byte left and the next input byte needs two: the output is full,
    // so the end mark is not written either.
    const Bytes data = {'a', 0x02};
    EXPECT_EQ(2u, comcmn_serializeInput(out, 3, &consumed, data.data(), 2, 1, 1, T));
    EXPECT_EQ(1u, consumed);
    EXPECT_EQ(0x02, out[0]);
    EXPECT_EQ('a', out[1]);
    // Everything fits: the end mark counts as one more consumed.
    EXPECT_EQ(4u, comcmn_serializeInput(out, 8, &consumed, data.data(), 2, 0, 1, T));
    EXPECT_EQ(3u, consumed);
    EXPECT_EQ(0x03, out[3]);
    // Refusals.
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_serializeInput(out, 0, &consumed, data.data(), 2, 1, 1, T));
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_serializeInput(out, 8, &consumed, nullptr, 0, 0, 0, T));
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_serializeInput(out, 8, nullptr, data.data(), 2, 1, 1, T));
}

TEST(Deserialize, RefusesBadEscapesAndHonoursTheCapacity)
{
    unsigned char out[8];
    const Bytes badCode = {'a', 0x10, 'x', 'b'};
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_deserialize(out, 8, badCode.data(), 4, T));
    const Bytes lastEscape = {'a', 0x10};
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_deserialize(out, 8, lastEscape.data(), 2, T));
    const Bytes plain = {'a', 'b', 'c', 0x10, 0x22};
    EXPECT_EQ(4u, comcmn_deserialize(out, 4, plain.data(), 5, T));
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_deserialize(out, 3, plain.data(), 5, T));
    EXPECT_EQ(0u, comcmn_deserialize(out, 0, plain.data(), 0, T));
}

struct Decoded {
    Bytes out;
    unsigned int consumed;
    unsigned int state;
};

Decoded decode(const Bytes& in, unsigned int state, unsigned int capacity = 16)
{
    Decoded d;
    d.out.assign(capacity, 0);
    d.state = state;
    d.consumed = 0;
    const unsigned int n = comcmn_deserializeInput(d.out.data(), capacity, &d.consumed, in.data(),
                                                   static_cast<unsigned int>(in.size()), &d.state, T);
    d.out.resize(n & 0x80000000u ? 0 : n);
    return d;
}

TEST(DeserializeInput, ResumesAcrossCalls)
{
    const Bytes in = {'x', 0x02, 'a', 0x10, 0x22, 0x03};
    Decoded whole = decode(in, COMCMN_STATE_HUNT);
    EXPECT_EQ((Bytes{'a', 0x02}), whole.out);
    EXPECT_EQ(6u, whole.consumed);
    EXPECT_EQ(COMCMN_STATE_COMPLETE, whole.state);

    Decoded first = decode(Bytes(in.begin(), in.begin() + 4), COMCMN_STATE_HUNT);
    EXPECT_EQ((Bytes{'a'}), first.out);
    EXPECT_EQ(4u, first.consumed);
    EXPECT_EQ(COMCMN_STATE_ESCAPE, first.state);
    Decoded second = decode(Bytes(in.begin() + 4, in.end()), first.state);
    EXPECT_EQ((Bytes{0x02}), second.out);
    EXPECT_EQ(2u, second.consumed);
    EXPECT_EQ(COMCMN_STATE_COMPLETE, second.state);
}

TEST(DeserializeInput, StartMarkInsideAFrameIsLeftForTheNextCall)
{
    Decoded d = decode({'a', 0x02, 'b', 0x03}, COMCMN_STATE_FRAME);
    EXPECT_EQ((Bytes{'a'}), d.out);
    EXPECT_EQ(1u, d.consumed);
    EXPECT_EQ(COMCMN_STATE_HUNT, d.state);
    Decoded next = decode({0x02, 'b', 0x03}, d.state);
    EXPECT_EQ((Bytes{'b'}), next.out);
    EXPECT_EQ(COMCMN_STATE_COMPLETE, next.state);
}

TEST(DeserializeInput, FullOutputStillTakesTheEndMark)
{
    Decoded d = decode({0x02, 'a', 'b', 0x03}, COMCMN_STATE_HUNT, 2);
    EXPECT_EQ((Bytes{'a', 'b'}), d.out);
    EXPECT_EQ(4u, d.consumed);
    EXPECT_EQ(COMCMN_STATE_COMPLETE, d.state);
    Decoded cut = decode({0x02, 'a', 'b', 'c', 0x03}, COMCMN_STATE_HUNT, 2);
    EXPECT_EQ(3u, cut.consumed);
    EXPECT_EQ(COMCMN_STATE_FRAME, cut.state);
    // An escape followed by no code abandons the frame without consuming it.
    Decoded bad = decode({0x02, 'a', 0x10, 'q'}, COMCMN_STATE_HUNT);
    EXPECT_EQ(3u, bad.consumed);
    EXPECT_EQ(COMCMN_STATE_HUNT, bad.state);
    // A state no call returns is refused.
    unsigned int state = 4;
    unsigned int consumed = 0;
    unsigned char out[2];
    const unsigned char in[1] = {0x02};
    EXPECT_EQ(COMCMN_E_FAIL, comcmn_deserializeInput(out, 2, &consumed, in, 1, &state, T));
}

TEST(CheckSum, AddsTheBytesModulo65536)
{
    unsigned short sum = 1;
    const unsigned char abc[3] = {'a', 'b', 'c'};
    EXPECT_EQ(0u, comcmn_getCheckSum(&sum, abc, 3));
    EXPECT_EQ(294, sum);
    const Bytes many(300, 0xFF);
    EXPECT_EQ(0u, comcmn_getCheckSum(&sum, many.data(), 300));
    EXPECT_EQ((300 * 255) & 0xFFFF, sum);
    EXPECT_EQ(0u, comcmn_getCheckSum(&sum, nullptr, 0));
    EXPECT_EQ(0, sum);
}

}  // namespace
