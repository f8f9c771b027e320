/*
 * Checks the building, escaping and checking of UART frames against exact byte sequences. A frame
 * is 0xFF, header, two length bytes, payload, checksum and 0xFE, which is 11 bytes around the
 * payload. Between the two end markers 0xFD, 0xFE and 0xFF are reserved and go out with 0xFD
 * before them. Sending takes a built frame through the escape step; receiving takes wire bytes
 * through the check step, which also removes the escapes. Both work in place on the same frame
 * type and use its escaped mark to know which form it is in.
 */
#include "bca/bca_error.h"
#include "bca/bca_frame.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class BcaFrameTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override { (void)bca_errorInit(); }

    // An empty vector may give a null data pointer, so the builder is also used with null and a
    // size of 0.
    static bca_uart_data_t request(const Bytes& payload, uint8_t command = 0x10)
    {
        bca_uart_data_t f{};
        EXPECT_EQ(0, bca_parseBuildUARTData(&f, 1, command, 0, 0, 0, payload.data(),
                                            static_cast<uint16_t>(payload.size())));
        return f;
    }
    static Bytes bytesOf(const bca_uart_data_t& f) { return Bytes(f.bytes, f.bytes + f.length); }
    // Marks the bytes as escaped, the form in which they come off the wire. The wire bytes must
    // fit the frame's buffer.
    static bca_uart_data_t received(const Bytes& wire)
    {
        bca_uart_data_t f{};
        f.length = static_cast<uint16_t>(wire.size());
        f.escaped = 1;
        std::memcpy(f.bytes, wire.data(), wire.size());
        return f;
    }
    static uint16_t counter(unsigned int index)
    {
        uint16_t counters[BCA_ERRCNT_NUM] = {};
        (void)bca_errorCountGet(counters);
        return counters[index];
    }
};

// The checksum is the low byte of the sum of all wire bytes after the start byte, escapes
// included. For the empty frame that is 0x01 + 0x10 + 0x01 = 0x12. For payload 0xFE the length
// field is 2 and the sum is 0x14 + 0xFD + 0xFE = 0x20F, so 0x0F is sent.
TEST_F(BcaFrameTest, GoldenWireForms)
{
    struct Case {
        const char* name;
        Bytes payload;
        Bytes wire;
    };
    // 253 is 0xFD, so the low length byte itself needs an escape. The sum is 0x12 + 0xFD + 0xFD =
    // 0x20C, sent as 0x0C; the zero payload adds nothing.
    Bytes zeros253Wire{0xFF, 0x01, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFD, 0xFD};
    zeros253Wire.insert(zeros253Wire.end(), 253, 0x00);
    zeros253Wire.insert(zeros253Wire.end(), {0x0C, 0xFE});
    const Case cases[] = {
        // 0xFE in the payload: escaped, counted twice, summed as 0xFD + 0xFE.
        {"payload FE", {0xFE}, {0xFF, 0x01, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFD, 0xFE, 0x0F, 0xFE}},
        // Length 253: escape before the low length byte, summed, not counted.
        {"253 bytes", Bytes(253, 0x00), zeros253Wire},
        // A sum of 0xFF goes out as 0xFD 0xFF.
        {"checksum FF", {0xEC}, {0xFF, 0x01, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0xEC, 0xFD, 0xFF, 0xFE}},
        {"empty", {}, {0xFF, 0x01, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x12, 0xFE}},
    };
    for (const Case& c : cases) {
        bca_uart_data_t f = request(c.payload);
        ASSERT_EQ(0, bca_parseAddEscapeUARTData(&f)) << c.name;
        EXPECT_EQ(1, f.escaped) << c.name;
        EXPECT_EQ(c.wire, bytesOf(f)) << c.name;

        bca_uart_data_t back = received(c.wire);
        ASSERT_EQ(0, bca_parseCheckUARTData(&back)) << c.name;
        EXPECT_EQ(0, back.escaped);
        EXPECT_EQ(c.payload.size() + 11, back.length) << c.name;
        EXPECT_EQ(Bytes(back.bytes + 9, back.bytes + 9 + c.payload.size()), c.payload) << c.name;
        // The length field is set back too: on the wire it counts payload escapes, afterwards only
        // payload bytes.
        EXPECT_EQ(c.payload.size(), static_cast<size_t>((back.bytes[7] << 8) | back.bytes[8])) << c.name;
        EXPECT_EQ(0, bca_parseCheckUARTData(&back)) << c.name << ": the unescaped form checks again";
    }
}

TEST_F(BcaFrameTest, EveryByteValueSurvivesTheRoundTrip)
{
    Bytes payload;
    for (int i = 0; i < 256; ++i) {
        payload.push_back(static_cast<uint8_t>(i));
    }
    // The commands 0xFD and 0xFF put reserved values into the header, which has to be escaped like
    // the payload.
    for (uint8_t command : {uint8_t{0x10}, uint8_t{0xFD}, uint8_t{0xFF}}) {
        bca_uart_data_t f = request(payload, command);
        const Bytes plain = bytesOf(f);
        ASSERT_EQ(0, bca_parseAddEscapeUARTData(&f));
        const Bytes wire = bytesOf(f);
        // Skips the first and last byte, the only places where 0xFF and 0xFE may stand alone.
        for (size_t i = 1; i + 1 < wire.size(); ++i) {
            if (wire[i] == 0xFF || wire[i] == 0xFE) {
                EXPECT_EQ(0xFD, wire[i - 1]) << "unescaped reserved byte at " << i;
            }
        }
        // The frame is already marked as escaped, so a second call must not escape the escapes.
        ASSERT_EQ(0, bca_parseAddEscapeUARTData(&f)) << "escaping twice";
        EXPECT_EQ(wire, bytesOf(f)) << "changes nothing";
        bca_uart_data_t back = received(wire);
        ASSERT_EQ(0, bca_parseCheckUARTData(&back));
        EXPECT_EQ(plain, bytesOf(back));
    }
}

// Each kind of damage has its own code. In the "length" case the sum is right, 0x81 + 0x10 + 0x01
// + 0x01 = 0x93, but the field promises one payload byte that is not there. "header only" has 11
// bytes on the wire, yet one is an escape, so 10 remain and the low length byte is missing.
TEST_F(BcaFrameTest, ReceivedFramesThatFailTheChecks)
{
    struct Case {
        const char* name;
        Bytes wire;
        bca_result_t code;
    };
    const Case cases[] = {
        {"0xFD 0x41", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFD, 0x41, 0xD3, 0xFE}, -32735},
        {"bare 0xFE", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFE, 0x91, 0xFE}, -32736},
        {"bare 0xFF", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0x92, 0xFE}, -32736},
        {"checksum", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x93, 0xFE}, -32737},
        {"length", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x93, 0xFE}, -32738},
        {"escapes above length", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFD, 0xFE, 0x8D, 0xFE}, -32738},
        {"no start", {0x00, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x92, 0xFE}, -32739},
        {"no end", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x92, 0x00}, -32739},
        {"ten bytes", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x92, 0xFE}, -32757},
        {"header only", {0xFF, 0x81, 0x10, 0x01, 0x00, 0x00, 0x00, 0xFD, 0xFD, 0x8C, 0xFE}, -32738},
    };
    for (const Case& c : cases) {
        bca_uart_data_t f = received(c.wire);
        EXPECT_EQ(c.code, bca_parseCheckUARTData(&f)) << c.name;
        EXPECT_EQ(c.wire, bytesOf(f)) << c.name << ": a refused frame is left as it came";
    }
    bca_uart_data_t tooLong{};
    // One more than the 4096 bytes a frame may have; the length alone is enough to refuse it.
    tooLong.length = 4097;
    EXPECT_EQ(-32757, bca_parseCheckUARTData(&tooLong));
    EXPECT_EQ(-32757, bca_parseCheckUARTData(nullptr));
}

TEST_F(BcaFrameTest, SendingRefusesFramesThatDoNotFit)
{
    // 4085 payload bytes make the largest frame; all of 0xFF it doubles on the wire.
    bca_uart_data_t f = request(Bytes(4085, 0xFF));
    const Bytes plain = bytesOf(f);
    // 4085 + 11 = 4096 just fits before escaping, but 4085 doubled bytes alone make 8170.
    EXPECT_EQ(-32757, bca_parseAddEscapeUARTData(&f));
    EXPECT_EQ(1, counter(BCA_ERRCNT_TX_LENGTH));
    EXPECT_EQ(plain, bytesOf(f)) << "the frame buffer is untouched";

    bca_uart_data_t fits = request(Bytes(4085, 0x01));
    EXPECT_EQ(0, bca_parseAddEscapeUARTData(&fits));
    // Nothing here needs an escape: the length 4085 is 0x0F 0xF5 and the sum ends in 0x0B, so the
    // frame fills the limit exactly.
    EXPECT_EQ(4096, fits.length);

    bca_uart_data_t shortFrame = request({});
    shortFrame.length = 10;
    EXPECT_EQ(-32757, bca_parseAddEscapeUARTData(&shortFrame));
    bca_uart_data_t lying = request({1, 2, 3});
    // Byte 8 is the low length byte; it now says 9 where the payload has 3.
    lying.bytes[8] = 9;  // the length field says more than the frame holds
    EXPECT_EQ(-32757, bca_parseAddEscapeUARTData(&lying));
    bca_uart_data_t noEnd = request({1});
    noEnd.bytes[noEnd.length - 1] = 0;
    EXPECT_EQ(-32739, bca_parseAddEscapeUARTData(&noEnd));
    EXPECT_EQ(-32757, bca_parseAddEscapeUARTData(nullptr));
    // The three are the doubled 0xFF payload, the 10-byte frame and the wrong length field.
    EXPECT_EQ(3, counter(BCA_ERRCNT_TX_LENGTH)) << "a missing end byte and null are not length faults";
}

}  // namespace
