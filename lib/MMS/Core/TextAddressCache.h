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

    // The text's key: its bytes up to and with the first terminator within
    // length, and their hash. Nothing past the key is read: callers pass a
    // bound, not the size of what the text lies in. The last bytes of a key
    // of eight or more come from one load overlapping the word before; those
    // of a shorter key are gathered in a register (a short copy into a word
    // loaded at once stalls for longer than the whole hash). False for a key
    // longer than kMaxText.
    static bool keyOf(const char* text, unsigned int length, uint32_t* hash, unsigned int* keyLength)
    {
        const unsigned int bound = length < kMaxText ? length : kMaxText;
        const void* nul = std::memchr(text, 0, bound);
        unsigned int key = 0;
        if (nul != nullptr) {
            key = static_cast<unsigned int>(static_cast<const char*>(nul) - text) + 1u;
        } else if (length <= kMaxText) {
            key = length;
        } else {
            return false;
        }
        uint64_t h = 0x9E3779B97F4A7C15ull;
        unsigned int i = 0;
        for (; i + 8 <= key; i += 8) {
            h = (h ^ loadWord(text + i)) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        if (i < key) {
            uint64_t word = 0;
            if (key >= 8) {
                // The key's last eight bytes, those hashed above shifted out.
                word = loadWord(text + key - 8) >> (8u * (8u - (key - i)));
            } else {
                for (unsigned int k = 0; i + k < key; ++k) {
                    word |= static_cast<uint64_t>(static_cast<unsigned char>(text[i + k])) << (8u * k);
                }
            }
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        h = (h + key) * 0xC4CEB9FE1A85EC53ull;
        *hash = static_cast<uint32_t>(h >> 32);
        *keyLength = key;
        return true;
    }

    // A remembered address deeper than capacity is parsed again (and refused there).
    static bool find(uint64_t stamp, uint32_t hash, const char* text, unsigned int length, unsigned int* nodeIndex,
                     unsigned int* depth, unsigned int capacity)
    {
        const Entry& e = t_Entries[hash >> (32u - kSlotBits)];
        if (e.stamp != stamp || e.hash != hash || e.length != length || e.depth > capacity ||
            std::memcmp(e.text, text, length) != 0)
            return false;
        // At most a few levels: a call to memcpy costs more than the copy.
#pragma GCC unroll 8
        for (unsigned int k = 0; k < kMaxAddressDepth; ++k) {
            if (k == e.depth) break;
            nodeIndex[k] = e.nodeIndex[k];
        }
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
    static uint64_t rawWord(const char* at)
    {
        uint64_t word;
        std::memcpy(&word, at, 8);
        return word;
    }

    // Eight bytes, the first in the lowest place on any host.
    static uint64_t loadWord(const char* at)
    {
        uint64_t word = rawWord(at);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word = __builtin_bswap64(word);
#endif
        return word;
    }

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
