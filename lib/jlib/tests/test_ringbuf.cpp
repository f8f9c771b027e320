/*
 * Exercises a ring buffer of fixed-size elements over storage supplied by the caller. Data goes in
 * through set calls and comes out through get calls, which report the real count through a pointer
 * and a status as the return value. Two positions carry the state: the low 24 bits are a slot
 * index and the top 8 bits a lap number, which is how a full ring differs from an empty one. The
 * tests cover partial transfers, wrapping of both parts, and positions that contradict each other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "jlib/jlib_ringbuf.h"

TEST(RingBuf, InitRejectsBadSizes)
{
    uint8_t storage[8];
    jlib_RingBuf ring;
    EXPECT_EQ(0x80000001u, jlib_ringBufInit(3, 8, storage, &ring));
    // One above the largest capacity, 0x1000000, whose slot indexes still fit in 24 bits.
    EXPECT_EQ(0x80000001u, jlib_ringBufInit(1, 0x1000001, storage, &ring));
    EXPECT_EQ(0x80000001u, jlib_ringBufInit(1, 8, nullptr, &ring));
    EXPECT_EQ(0x80000001u, jlib_ringBufInit(1, 8, storage, nullptr));
    EXPECT_EQ(0u, jlib_ringBufInit(4, 0x1000000, storage, &ring));  // storage not touched by init
    EXPECT_EQ(0u, jlib_ringBufGetDataSize(&ring));
}

TEST(RingBuf, PartialSetAndStagedGet)
{
    uint8_t storage[4];
    jlib_RingBuf ring;
    ASSERT_EQ(0u, jlib_ringBufInit(1, 4, storage, &ring));

    const uint8_t in[6] = {1, 2, 3, 4, 5, 6};
    uint32_t stored = 99;
    // Six elements meet four free slots: the first four are stored, and the error code reports the
    // shortfall.
    EXPECT_EQ(0x80000002u, jlib_ringBufSetData(6, in, &stored, &ring));
    EXPECT_EQ(4u, stored);
    EXPECT_EQ(0u, jlib_ringBufGetBlankSize(&ring));

    uint8_t out[8] = {};
    uint32_t taken = 99;
    // A nonzero status without the high bit marks a successful read that leaves elements behind.
    EXPECT_EQ(4u, jlib_ringBufGetData(2, out, &taken, &ring));
    EXPECT_EQ(2u, taken);
    EXPECT_EQ(1, out[0]);
    EXPECT_EQ(2, out[1]);

    // Asking for more than is left is no error: the ring is drained, the status is 0 and the count
    // tells the caller that 2 arrived.
    EXPECT_EQ(0u, jlib_ringBufGetData(5, out, &taken, &ring));
    EXPECT_EQ(2u, taken);
    EXPECT_EQ(3, out[0]);
    EXPECT_EQ(4, out[1]);

    EXPECT_EQ(0x80000003u, jlib_ringBufGetData(5, out, &taken, &ring));
    EXPECT_EQ(0u, taken);
}

TEST(RingBuf, WideElementsWrapAroundInOrder)
{
    for (uint16_t es : {uint16_t(2), uint16_t(4)}) {
        std::vector<uint8_t> storage(5 * es);
        jlib_RingBuf ring;
        ASSERT_EQ(0u, jlib_ringBufInit(es, 5, storage.data(), &ring));
        uint32_t next = 0;
        uint32_t expect = 0;
        // Three elements per round in five slots start at 0, 3, 1, 4, 2, 0, 3, so transfers split
        // across the end at different points.
        for (int round = 0; round < 7; ++round) {
            std::vector<uint8_t> in(3 * es);
            for (int i = 0; i < 3; ++i) {
                // Multiples of this constant differ from each other in both widths, so lost,
                // reordered or byte-swapped elements are noticed.
                const uint32_t v = 0x01020304u * ++next;
                std::memcpy(&in[i * es], &v, es);
            }
            uint32_t stored = 0;
            ASSERT_EQ(0u, jlib_ringBufSetData(3, in.data(), &stored, &ring));
            std::vector<uint8_t> out(3 * es);
            uint32_t taken = 0;
            ASSERT_EQ(0u, jlib_ringBufGetData(3, out.data(), &taken, &ring));
            ASSERT_EQ(3u, taken);
            for (int i = 0; i < 3; ++i) {
                const uint32_t v = 0x01020304u * ++expect;
                EXPECT_EQ(0, std::memcmp(&out[i * es], &v, es)) << "element size " << es;
            }
        }
    }
}

TEST(RingBuf, LapNumbersWrapPast255)
{
    uint8_t storage[3];
    jlib_RingBuf ring;
    ASSERT_EQ(0u, jlib_ringBufInit(1, 3, storage, &ring));
    uint8_t value = 0;
    uint8_t want = 0;
    // 600 rounds of 2 elements through 3 slots make 400 laps, so the 8-bit lap number overflows
    // once.
    for (int lap = 0; lap < 600; ++lap) {
        const uint8_t in[2] = {value, uint8_t(value + 1)};
        value = uint8_t(value + 2);
        uint32_t stored = 0;
        ASSERT_EQ(0u, jlib_ringBufSetData(2, in, &stored, &ring)) << lap;
        ASSERT_EQ(2u, jlib_ringBufGetDataSize(&ring)) << lap;
        ASSERT_EQ(1u, jlib_ringBufGetBlankSize(&ring)) << lap;
        uint8_t out[2];
        uint32_t taken = 0;
        ASSERT_EQ(0u, jlib_ringBufGetData(2, out, &taken, &ring)) << lap;
        ASSERT_EQ(want, out[0]);
        ASSERT_EQ(uint8_t(want + 1), out[1]);
        want = uint8_t(want + 2);
    }
    EXPECT_EQ(0u, jlib_ringBufGetDataSize(&ring));
}

TEST(RingBuf, FullClearAndCorruptPositions)
{
    uint8_t storage[8] = {10, 11, 12, 13, 14, 15, 16, 17};
    jlib_RingBuf ring;
    ASSERT_EQ(0u, jlib_ringBufInit(1, 8, storage, &ring));
    // Marks the ring full without touching storage, so the bytes placed there beforehand become
    // readable.
    EXPECT_EQ(0u, jlib_ringBufFull(&ring));
    EXPECT_EQ(8u, jlib_ringBufGetDataSize(&ring));
    EXPECT_EQ(0u, jlib_ringBufGetBlankSize(&ring));
    uint8_t out[8];
    uint32_t taken = 0;
    EXPECT_EQ(0u, jlib_ringBufGetData(8, out, &taken, &ring));
    EXPECT_EQ(0, std::memcmp(out, storage, 8));

    EXPECT_EQ(0u, jlib_ringBufClear(&ring));
    EXPECT_EQ(8u, jlib_ringBufGetBlankSize(&ring));

    // The capacity is 8. In the second row the count would be 8 - 2 + 3 = 9, one too many.
    const struct {
        uint32_t write;
        uint32_t read;
    } corrupt[] = {
        {0x00000001u, 0x00000002u},  // same lap, write behind read
        {0x01000003u, 0x00000002u},  // one lap ahead, count above capacity
        {0x02000000u, 0x00000000u},  // two laps ahead
        {0x00000009u, 0x00000000u},  // index beyond capacity
    };
    for (const auto& c : corrupt) {
        ring.writePos = c.write;
        ring.readPos = c.read;
        EXPECT_EQ(0x80000005u, jlib_ringBufGetDataSize(&ring));
        EXPECT_EQ(0x80000005u, jlib_ringBufGetBlankSize(&ring));
        // A nonzero start shows that the refused call resets the count.
        uint32_t stored = 7;
        EXPECT_EQ(0x80000005u, jlib_ringBufSetData(1, out, &stored, &ring));
        EXPECT_EQ(0u, stored);
        EXPECT_EQ(0x80000005u, jlib_ringBufGetData(1, out, &taken, &ring));
    }
    // Lap 255 -> 0 is one lap ahead, not corrupt.
    ring.writePos = 0x00000001u;
    // Read slot 5 to the end gives 3 elements, and slot 0 of the next lap adds one: 4.
    ring.readPos = 0xFF000005u;
    EXPECT_EQ(4u, jlib_ringBufGetDataSize(&ring));
}
