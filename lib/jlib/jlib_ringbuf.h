#ifndef JLIB_RINGBUF_H
#define JLIB_RINGBUF_H

#include <cstdint>

// Fixed-capacity FIFO of 1-, 2- or 4-byte elements over storage the caller owns.
// Positions: bits 0-23 element index, bits 24-31 lap number (wraps 255 -> 0).
struct jlib_RingBuf {
    uint16_t elementSize;
    uint32_t capacity;
    void* storage;
    uint32_t writePos;
    uint32_t readPos;
};

constexpr uint32_t JLIB_RINGBUF_MAX_CAPACITY = 0x1000000u;
constexpr uint32_t JLIB_RINGBUF_REMAIN = 4u;  // GetData: elements are left after the take
constexpr uint32_t JLIB_RINGBUF_E_PARAM = 0x80000001u;  // bad size, capacity or pointer
constexpr uint32_t JLIB_RINGBUF_E_PARTIAL = 0x80000002u;  // SetData: not everything fitted
constexpr uint32_t JLIB_RINGBUF_E_EMPTY = 0x80000003u;  // GetData: nothing held
constexpr uint32_t JLIB_RINGBUF_E_CORRUPT = 0x80000005u;  // positions are inconsistent

uint32_t jlib_ringBufInit(uint16_t elementSize, uint32_t capacity, void* storage, jlib_RingBuf* ring);
uint32_t jlib_ringBufClear(jlib_RingBuf* ring);
// Marks the ring as holding capacity elements (the storage as it stands).
uint32_t jlib_ringBufFull(jlib_RingBuf* ring);
// Number of elements held, or 0x80000005.
uint32_t jlib_ringBufGetDataSize(const jlib_RingBuf* ring);
// Free places, or 0x80000005.
uint32_t jlib_ringBufGetBlankSize(const jlib_RingBuf* ring);
// Appends up to count elements; 0x80000002 when only part fitted. stored may be null.
uint32_t jlib_ringBufSetData(uint32_t count, const void* source, uint32_t* stored, jlib_RingBuf* ring);
// Takes up to max elements; 4 when some remain, 0x80000003 when empty. taken may be null.
uint32_t jlib_ringBufGetData(uint32_t max, void* destination, uint32_t* taken, jlib_RingBuf* ring);

#endif
