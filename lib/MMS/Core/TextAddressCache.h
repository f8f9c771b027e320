// Per-thread memory of what text addresses of ready roots resolve to: the
// pages and the link read and write by text, and parsing the names down the
// tree costs several times the read itself. Entries belong to one period in
// which a root is ready (its stamp, as for the element path cache), so that
// a root rebuilt with other names can never match them.
#ifndef MMS_CORE_TEXTADDRESSCACHE_H
#define MMS_CORE_TEXTADDRESSCACHE_H

#include <cstdint>
#include <cstring>

#include "MMS/Core/FastAddress.h"

namespace MMS {

class TextAddressCache {
public:
    // Longer addresses are parsed every time.
    static constexpr unsigned int kMaxText = 88;

    // The text's hash, over the bytes that decide its meaning (up to and
    // with the first terminator).
    static uint32_t hashOf(const char* text, unsigned int length)
    {
        // Eight bytes a step: addresses are a few dozen bytes long.
        uint64_t h = 0x9E3779B97F4A7C15ull ^ length;
        unsigned int i = 0;
        for (; i + 8 <= length; i += 8) {
            uint64_t word;
            std::memcpy(&word, text + i, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        uint64_t tail = 0;
        std::memcpy(&tail, text + i, length - i);
        h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
        return static_cast<uint32_t>(h >> 32);
    }

    // A remembered address deeper than capacity is parsed again (and refused there).
    static bool find(uint64_t stamp, uint32_t hash, const char* text, unsigned int length, unsigned int* nodeIndex,
                     unsigned int* depth, unsigned int capacity)
    {
        const Entry& e = t_Entries[hash >> (32u - kSlotBits)];
        if (e.stamp != stamp || e.hash != hash || e.length != length || e.depth > capacity ||
            std::memcmp(e.text, text, length) != 0)
            return false;
        if (e.depth > 0) std::memcpy(nodeIndex, e.nodeIndex, sizeof(unsigned int) * e.depth);
        *depth = e.depth;
        return true;
    }

    static void store(uint64_t stamp, uint32_t hash, const char* text, unsigned int length,
                      const unsigned int* nodeIndex, unsigned int depth)
    {
        if (stamp == 0 || length > kMaxText || depth > kMaxAddressDepth) return;
        Entry& e = t_Entries[hash >> (32u - kSlotBits)];
        e.stamp = stamp;
        e.hash = hash;
        e.length = length;
        e.depth = depth;
        std::memcpy(e.text, text, length);
        std::memcpy(e.nodeIndex, nodeIndex, sizeof(unsigned int) * depth);
    }

private:
    struct Entry {
        uint64_t stamp;  // 0: empty
        uint32_t hash;
        unsigned int length;
        unsigned int depth;
        unsigned int nodeIndex[kMaxAddressDepth];
        char text[kMaxText];
    };
    static constexpr unsigned int kSlotBits = 7;
    static constexpr unsigned int kSlots = 1u << kSlotBits;
    static __thread Entry t_Entries[kSlots] __attribute__((tls_model("initial-exec")));
};

}  // namespace MMS

#endif  // MMS_CORE_TEXTADDRESSCACHE_H
