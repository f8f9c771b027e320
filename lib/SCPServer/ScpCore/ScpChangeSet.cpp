/*
 * Numbers every item, x and y of a parameter set as one flat place, and keeps a set of such places
 * as bits. ScpAddressLayout must be built before place() or address() is used. A place from
 * place() goes into ScpChangeSet::add(); next() finds a waiting one without taking it, address()
 * turns it back, and remove() takes it out and moves the cursor on. The two classes share nothing
 * but the numbering, so a set has to be resized to its layout's size.
 */
#include "SCPServer/ScpCore/ScpChangeSet.h"

#include "SCPServer/ScpCore/ScpAttrib.h"
#include "SCPServer/ScpCore/ScpDefs.h"

#include <utility>

namespace SCP {

ScpAddressLayout::~ScpAddressLayout() { release(); }

void ScpAddressLayout::release()
{
    if (m_pFirst != nullptr) {
        (void)JLIB::JDelete(m_pFirst);
        m_pFirst = nullptr;
    }
    if (m_pYCount != nullptr) {
        (void)JLIB::JDelete(m_pYCount);
        m_pYCount = nullptr;
    }
    m_items = 0;
}

bool ScpAddressLayout::build(const ScpParameter& parameters)
{
    release();
    const uint32_t items = parameters.getAddressNum();
    // The extra entry holds the end of the last item, so the size of every item is the difference
    // of two neighbours.
    uint32_t* first = JLIB::JNew<uint32_t>(getScpHeapId(), "ScpAddressLayout::m_pFirst", items + 1);
    uint32_t* yCounts = JLIB::JNew<uint32_t>(getScpHeapId(), "ScpAddressLayout::m_pYCount", items == 0 ? 1 : items);
    bool fits = first != nullptr && yCounts != nullptr;
    uint64_t places = 0;
    for (uint32_t i = 0; fits && i < items; ++i) {
        ScpAddressAttrib attrib;
        uint32_t xCount = 0;
        uint32_t yCount = 0;
        // An item whose attributes cannot be read still gets one place, which keeps the later
        // items at their own index.
        if (!scpIsError(parameters.getAttrib(attrib, i))) {
            xCount = attrib.xCount;
            yCount = attrib.yCount;
        }
        xCount = xCount == 0 ? 1 : xCount;
        yCount = yCount == 0 ? 1 : yCount;
        first[i] = static_cast<uint32_t>(places);
        yCounts[i] = yCount;
        // Computed in 64 bits because two 32-bit counts can overflow 32 bits. The limit is checked
        // after each item, so the sum stays small enough for the casts to uint32_t.
        places += static_cast<uint64_t>(xCount) * yCount;
        fits = places <= kMaxPlaces;
    }
    if (!fits) {
        if (first != nullptr) {
            (void)JLIB::JDelete(first);
        }
        if (yCounts != nullptr) {
            (void)JLIB::JDelete(yCounts);
        }
        return false;
    }
    first[items] = static_cast<uint32_t>(places);
    m_pFirst = first;
    m_pYCount = yCounts;
    m_items = items;
    return true;
}

bool ScpAddressLayout::place(uint32_t item, uint32_t x, uint32_t y, uint32_t& at) const
{
    if (m_pFirst == nullptr || item >= m_items) {
        return false;
    }
    const uint32_t yCount = m_pYCount[item];
    // The x count is not stored but derived. With first places 10 and 22 and a y count of 3 it is
    // 12 / 3 = 4; x 2 and y 1 then give 10 + 2 * 3 + 1 = 17.
    const uint32_t xCount = (m_pFirst[item + 1] - m_pFirst[item]) / yCount;
    if (x >= xCount || y >= yCount) {
        return false;
    }
    at = m_pFirst[item] + x * yCount + y;
    return true;
}

// Reverse of place(): for 17 in an item that starts at 10 with y count 3, the offset 7 gives x 2
// and y 1. The place must be below size(), which is not checked here.
void ScpAddressLayout::address(uint32_t at, uint32_t& item, uint32_t& x, uint32_t& y) const
{
    // The last item whose first place is not above `at`.
    uint32_t low = 0;
    uint32_t high = m_items;
    // Throughout the search the first place of low is not above the wanted place and that of high
    // is above it, with the end entry as the first high.
    while (high - low > 1) {
        const uint32_t middle = low + (high - low) / 2;
        if (m_pFirst[middle] <= at) {
            low = middle;
        } else {
            high = middle;
        }
    }
    item = low;
    const uint32_t offset = at - m_pFirst[low];
    x = offset / m_pYCount[low];
    y = offset % m_pYCount[low];
}

ScpChangeSet::~ScpChangeSet()
{
    if (m_pBits != nullptr) {
        (void)JLIB::JDelete(m_pBits);
    }
}

bool ScpChangeSet::resize(uint32_t size)
{
    if (m_pBits != nullptr) {
        (void)JLIB::JDelete(m_pBits);
        m_pBits = nullptr;
    }
    m_size = 0;
    m_count = 0;
    m_cursor = 0;
    // Rounded up to whole words: 64 places need one word, 65 need two.
    const uint32_t words = (size + 63) / 64;
    if (words == 0) {
        return true;
    }
    m_pBits = JLIB::JNew<uint64_t>(getScpHeapId(), "ScpChangeSet::m_pBits", words);
    if (m_pBits == nullptr) {
        return false;
    }
    // Set only once the memory is there. After a failure the size stays 0, so contains() is false
    // and add() does nothing.
    m_size = size;
    return true;
}

bool ScpChangeSet::contains(uint32_t at) const
{
    // The size test comes first and also covers the null pointer, as the size is 0 whenever there
    // are no bits.
    return at < m_size && (m_pBits[at / 64] & (uint64_t(1) << (at % 64))) != 0;
}

void ScpChangeSet::add(uint32_t at)
{
    // A place already in the set must not be counted again, since next() takes a count of 0 to
    // mean empty.
    if (at < m_size && !contains(at)) {
        m_pBits[at / 64] |= uint64_t(1) << (at % 64);
        ++m_count;
    }
}

void ScpChangeSet::remove(uint32_t at)
{
    if (contains(at)) {
        m_pBits[at / 64] &= ~(uint64_t(1) << (at % 64));
        --m_count;
        // Moves past the removed place, so one that changes again at once waits for its next turn.
        // In a set of 100, removing 99 returns the cursor to 0.
        m_cursor = at + 1 < m_size ? at + 1 : 0;
    }
}

bool ScpChangeSet::next(uint32_t& at) const
{
    if (m_count == 0) {
        return false;
    }
    const uint32_t words = (m_size + 63) / 64;
    const uint32_t start = m_cursor / 64;
    // The start word twice: first its places from the cursor on, at the end
    // the ones before it.
    for (uint32_t step = 0; step <= words; ++step) {
        const uint32_t word = (start + step) % words;
        uint64_t bits = m_pBits[word];
        if (step == 0) {
            // Hides the places before the cursor in the first pass: at cursor 70 the search starts
            // in word 1 without its lowest 6 bits, places 64 to 69.
            bits &= ~uint64_t(0) << (m_cursor % 64);
        }
        // Also guards the next line, because the count of trailing zeros is undefined for 0.
        if (bits != 0) {
            at = word * 64 + static_cast<uint32_t>(__builtin_ctzll(bits));
            return true;
        }
    }
    return false;
}

void ScpChangeSet::clear()
{
    // Keeps the memory and the size, so the set can be filled again without resize().
    const uint32_t words = (m_size + 63) / 64;
    for (uint32_t i = 0; i < words; ++i) {
        m_pBits[i] = 0;
    }
    m_count = 0;
    m_cursor = 0;
}

// Exchanges the pointers and not the bits, so it needs no memory and cannot fail. The cursor goes
// along because it belongs to its set's places.
void ScpChangeSet::swap(ScpChangeSet& other)
{
    std::swap(m_pBits, other.m_pBits);
    std::swap(m_size, other.m_size);
    std::swap(m_count, other.m_count);
    std::swap(m_cursor, other.m_cursor);
}

}  // namespace SCP
