// Parameter changes that wait for room in a session's send buffer, one bit
// per SCP address, so a burst of any size waits in a fixed amount of memory
// and an address that changes again while it waits is sent once.
#ifndef SCP_SCPCHANGESET_H
#define SCP_SCPCHANGESET_H

#include "SCPServer/ScpCore/ScpDevice.h"

#include <cstdint>

namespace SCP {

// Where each address (item, x, y) of a parameter set has its place: the
// items one after the other, x count times y count places each.
class ScpAddressLayout {
public:
    // Larger parameter sets keep their changes in the short list instead.
    static const uint32_t kMaxPlaces = 1u << 22;

    ScpAddressLayout() = default;
    ~ScpAddressLayout();
    ScpAddressLayout(const ScpAddressLayout&) = delete;
    ScpAddressLayout& operator=(const ScpAddressLayout&) = delete;

    // Reads every item's sizes; false (and no places) when the set is too
    // large or there is no memory.
    [[nodiscard]] bool build(const ScpParameter& parameters);
    bool isBuilt() const { return m_pFirst != nullptr; }
    uint32_t itemCount() const { return m_items; }
    uint32_t size() const { return m_pFirst != nullptr ? m_pFirst[m_items] : 0; }
    // False for an address the layout has no place for.
    [[nodiscard]] bool place(uint32_t item, uint32_t x, uint32_t y, uint32_t& at) const;
    void address(uint32_t at, uint32_t& item, uint32_t& x, uint32_t& y) const;

private:
    void release();

    uint32_t* m_pFirst = nullptr;   // first place of each item, and the end
    uint32_t* m_pYCount = nullptr;  // y count of each item, at least 1
    uint32_t m_items = 0;
};

// A set of places, each in it at most once, taken out in place order from
// where the last one taken was, so that no place waits behind others that
// keep coming back.
class ScpChangeSet {
public:
    ScpChangeSet() = default;
    ~ScpChangeSet();
    ScpChangeSet(const ScpChangeSet&) = delete;
    ScpChangeSet& operator=(const ScpChangeSet&) = delete;

    // Room for places 0 to size - 1; the set is emptied. False without memory.
    [[nodiscard]] bool resize(uint32_t size);
    uint32_t size() const { return m_size; }
    uint32_t count() const { return m_count; }
    bool contains(uint32_t at) const;
    void add(uint32_t at);
    void remove(uint32_t at);
    // The next place at or after the last one taken, wrapping; false when
    // the set is empty.
    [[nodiscard]] bool next(uint32_t& at) const;
    void clear();
    void swap(ScpChangeSet& other);

private:
    uint64_t* m_pBits = nullptr;
    uint32_t m_size = 0;
    uint32_t m_count = 0;
    uint32_t m_cursor = 0;
};

}  // namespace SCP

#endif  // SCP_SCPCHANGESET_H
