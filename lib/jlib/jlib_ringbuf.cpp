/*
 * Implements a FIFO over caller-owned storage, without allocation or locking. Each position packs
 * an index and a lap number, so a full ring and an empty one differ even though their indexes are
 * equal. Init, clear and full set both positions outright, while set and get copy in at most two
 * runs, split at the end of the storage, and then move one position through advance. The size, set
 * and get calls first go through held, which counts the elements and rejects inconsistent fields.
 */
#include "jlib/jlib_ringbuf.h"

#include <cstring>

namespace {

const uint32_t kIndexMask = 0x00FFFFFFu;

inline uint32_t indexOf(uint32_t pos) { return pos & kIndexMask; }
inline uint32_t lapOf(uint32_t pos) { return pos >> 24; }

// Null storage is accepted only with capacity 0, where no element is ever copied.
bool validRecord(const jlib_RingBuf* ring)
{
    return ring != nullptr && (ring->elementSize == 1 || ring->elementSize == 2 || ring->elementSize == 4) &&
           ring->capacity <= JLIB_RINGBUF_MAX_CAPACITY && (ring->storage != nullptr || ring->capacity == 0);
}

// Elements held, or E_CORRUPT.
uint32_t held(const jlib_RingBuf* ring)
{
    if (!validRecord(ring)) {
        return JLIB_RINGBUF_E_CORRUPT;
    }
    const uint32_t w = indexOf(ring->writePos);
    const uint32_t r = indexOf(ring->readPos);
    // Indexes must lie below the capacity. A ring of capacity 0 is let through separately, since
    // its index 0 would fail that test.
    if ((w >= ring->capacity || r >= ring->capacity) && !(ring->capacity == 0 && w == 0 && r == 0)) {
        return JLIB_RINGBUF_E_CORRUPT;
    }
    // The mask keeps the difference right across the lap wrap: write lap 0 against read lap 255
    // gives 1.
    const uint32_t laps = (lapOf(ring->writePos) - lapOf(ring->readPos)) & 0xFFu;
    if (laps == 0) {
        return (w >= r) ? w - r : JLIB_RINGBUF_E_CORRUPT;
    }
    // The writer is one lap ahead. With capacity 8, write index 2 and read index 6, 2 + (8 - 6) =
    // 4 elements are held.
    if (laps == 1) {
        // w + capacity - r must not exceed capacity.
        return (w <= r) ? w + (ring->capacity - r) : JLIB_RINGBUF_E_CORRUPT;
    }
    return JLIB_RINGBUF_E_CORRUPT;
}

// Needs an index below capacity and n no larger than capacity, so one subtraction brings the sum
// back in range. With capacity 8, index 6 and n 5, the sum 11 becomes index 3 and the lap goes up
// by one.
uint32_t advance(uint32_t pos, uint32_t n, uint32_t capacity)
{
    uint32_t index = indexOf(pos) + n;  // both below 2^24 + 2^24, no wrap
    uint32_t lap = lapOf(pos);
    if (index >= capacity) {
        index -= capacity;
        lap = (lap + 1) & 0xFFu;
    }
    return (lap << 24) | index;
}

} // namespace

uint32_t jlib_ringBufInit(uint16_t elementSize, uint32_t capacity, void* storage, jlib_RingBuf* ring)
{
    if (ring == nullptr || (elementSize != 1 && elementSize != 2 && elementSize != 4) ||
        capacity > JLIB_RINGBUF_MAX_CAPACITY || (storage == nullptr && capacity != 0)) {
        return JLIB_RINGBUF_E_PARAM;
    }
    ring->elementSize = elementSize;
    ring->capacity = capacity;
    ring->storage = storage;
    ring->writePos = 0;
    ring->readPos = 0;
    return 0;
}

uint32_t jlib_ringBufClear(jlib_RingBuf* ring)
{
    if (ring == nullptr) {
        return JLIB_RINGBUF_E_PARAM;
    }
    ring->writePos = 0;
    ring->readPos = 0;
    return 0;
}

uint32_t jlib_ringBufFull(jlib_RingBuf* ring)
{
    if (ring == nullptr) {
        return JLIB_RINGBUF_E_PARAM;
    }
    // Lap 1 against lap 0 at equal indexes makes held return the whole capacity.
    ring->writePos = 1u << 24;
    ring->readPos = 0;
    return 0;
}

uint32_t jlib_ringBufGetDataSize(const jlib_RingBuf* ring)
{
    return held(ring);
}

uint32_t jlib_ringBufGetBlankSize(const jlib_RingBuf* ring)
{
    const uint32_t n = held(ring);
    if (n & 0x80000000u) {
        return n;
    }
    return ring->capacity - n;
}

uint32_t jlib_ringBufSetData(uint32_t count, const void* source, uint32_t* stored, jlib_RingBuf* ring)
{
    if (stored != nullptr) {
        *stored = 0;
    }
    if (ring == nullptr || (source == nullptr && count != 0)) {
        return JLIB_RINGBUF_E_PARAM;
    }
    const uint32_t n = held(ring);
    // A count is at most 2^24, so the top bit can only come from an error code.
    if (n & 0x80000000u) {
        return n;
    }
    const uint32_t blank = ring->capacity - n;
    const uint32_t todo = (count < blank) ? count : blank;
    if (todo != 0) {
        const size_t es = ring->elementSize;
        const uint32_t w = indexOf(ring->writePos);
        // The first run ends at the end of the storage; what is left continues at element 0.
        const uint32_t first = (todo < ring->capacity - w) ? todo : ring->capacity - w;
        uint8_t* base = static_cast<uint8_t*>(ring->storage);
        const uint8_t* src = static_cast<const uint8_t*>(source);
        std::memcpy(base + size_t(w) * es, src, size_t(first) * es);
        if (todo > first) {
            std::memcpy(base, src + size_t(first) * es, size_t(todo - first) * es);
        }
        ring->writePos = advance(ring->writePos, todo, ring->capacity);
    }
    if (stored != nullptr) {
        *stored = todo;
    }
    // A partial store keeps the elements that fitted, although the code has the failure bit set.
    return (todo < count) ? JLIB_RINGBUF_E_PARTIAL : 0;
}

uint32_t jlib_ringBufGetData(uint32_t max, void* destination, uint32_t* taken, jlib_RingBuf* ring)
{
    if (taken != nullptr) {
        *taken = 0;
    }
    if (ring == nullptr || (destination == nullptr && max != 0)) {
        return JLIB_RINGBUF_E_PARAM;
    }
    const uint32_t n = held(ring);
    if (n & 0x80000000u) {
        return n;
    }
    // An empty ring is reported even for max 0. With elements held, max 0 takes nothing and
    // returns JLIB_RINGBUF_REMAIN.
    if (n == 0) {
        return JLIB_RINGBUF_E_EMPTY;
    }
    const uint32_t todo = (max < n) ? max : n;
    if (todo != 0) {
        const size_t es = ring->elementSize;
        const uint32_t r = indexOf(ring->readPos);
        const uint32_t first = (todo < ring->capacity - r) ? todo : ring->capacity - r;
        const uint8_t* base = static_cast<const uint8_t*>(ring->storage);
        uint8_t* dst = static_cast<uint8_t*>(destination);
        std::memcpy(dst, base + size_t(r) * es, size_t(first) * es);
        if (todo > first) {
            std::memcpy(dst + size_t(first) * es, base, size_t(todo - first) * es);
        }
        ring->readPos = advance(ring->readPos, todo, ring->capacity);
    }
    if (taken != nullptr) {
        *taken = todo;
    }
    return (todo < n) ? JLIB_RINGBUF_REMAIN : 0;
}
