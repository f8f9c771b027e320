/*
 * Pins the packing of a version into one 32-bit word and its unpacking and printing. Encoding is
 * checked against literal words, and the same words feed decoding and printing, so a layout change
 * shows up in each direction. Failures return 0x80000000.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "jlib/jlib_makeVersion.h"

TEST(Version, EncodeTable)
{
    // The word holds 'R' or 'V', major, tens * 10 + units, and a zero-based letter: 2 and 3 give
    // 23 = 0x17, and 'B' gives 1 regardless of case.
    const struct {
        uint32_t kind, major;
        int tens, units, letter;
        uint32_t result, code;
    } cases[] = {
        {0, 1, 2, 3, 'a', 0, 0x52011700u},
        {1, 2, 0, 5, 'B', 0, 0x56020501u},
        {1, 255, 9, 9, 'z', 0, 0x56FF6319u},
        {0, 1, 2, 10, 'a', 0x80000000u, 0},  // units out of range
        {2, 1, 2, 3, 'a', 0x80000000u, 0},   // kind
        {0, 256, 2, 3, 'a', 0x80000000u, 0}, // major
        {0, 1, -1, 3, 'a', 0x80000000u, 0},  // tens
        {0, 1, 2, 3, '1', 0x80000000u, 0},   // letter
    };
    for (const auto& c : cases) {
        // The filler shows that a refused encode still writes the output, as 0.
        uint32_t code = 0xDEADBEEF;
        EXPECT_EQ(c.result, jlib_encodeVersion(&code, c.kind, c.major, c.tens, c.units, c.letter));
        EXPECT_EQ(c.code, code) << std::hex << c.code;
    }
    EXPECT_EQ(0x80000000u, jlib_encodeVersion(nullptr, 0, 1, 2, 3, 'a'));  // soft assertion, no crash
}

TEST(Version, DecodeAndPrint)
{
    uint32_t kind = 9, major = 9;
    int tens = 9, units = 9, letter = 0;
    ASSERT_EQ(0u, jlib_decodeVersion(&kind, &major, &tens, &units, &letter, 0x56020501u));
    EXPECT_EQ(1u, kind);
    EXPECT_EQ(2u, major);
    EXPECT_EQ(0, tens);
    EXPECT_EQ(5, units);
    EXPECT_EQ('b', letter);
    EXPECT_EQ(0u, jlib_decodeVersion(nullptr, nullptr, nullptr, nullptr, nullptr, 0x52011700u));

    // Rejected in turn: zero, an unknown top byte, 0x64 = 100 above 99, and letter index 0x1A =
    // 26, one past 'z'.
    for (uint32_t bad : {0u, 0x41011700u, 0x52016400u, 0x5201171Au}) {
        kind = 7;
        EXPECT_EQ(0x80000000u, jlib_decodeVersion(&kind, &major, &tens, &units, &letter, bad)) << std::hex << bad;
        EXPECT_EQ(7u, kind);
    }

    const struct {
        uint32_t code;
        uint32_t result;
        const char* text;
    } prints[] = {
        {0x52011700u, 0, "R1.23"},
        {0x56020501u, 0, "V2.05b"},
        {0x56FF6319u, 0, "V255.99z"},
        {0, 0x80000000u, "V?.???"},
    };
    for (const auto& p : prints) {
        char buf[16];
        std::memset(buf, 'X', sizeof(buf));
        EXPECT_EQ(p.result, jlib_makeVersionString(buf, sizeof(buf), p.code));
        EXPECT_STREQ(p.text, buf);
    }
    // Three characters plus the terminator fit, and the cut still returns 0.
    char tiny[4];
    EXPECT_EQ(0u, jlib_makeVersionString(tiny, sizeof(tiny), 0x56020501u));
    EXPECT_STREQ("V2.", tiny);
    EXPECT_EQ(0x80000000u, jlib_makeVersionString(nullptr, 8, 0x56020501u));
}
