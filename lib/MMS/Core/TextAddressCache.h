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
        // Each word times a multiplier of its own, summed: the products do
        // not wait for one another (a chain of multiplies, one per word, was
        // the longest wait of a remembered get), and a change of any one
        // word changes the sum. The key's last eight bytes are one word of
        // their own, overlapping the word before.
        uint64_t h = 0;
        if (key >= 8) {
            unsigned int w = 0;
            for (unsigned int i = 0; i + 8 < key; i += 8, ++w) h += loadWord(text + i) * kWordMul[w];
            h += loadWord(text + key - 8) * kWordMul[kWords - 1];
        } else {
            uint64_t word = 0;
            for (unsigned int k = 0; k < key; ++k) {
                word |= static_cast<uint64_t>(static_cast<unsigned char>(text[k])) << (8u * k);
            }
            h = word * kWordMul[kWords - 1];
        }
        h ^= h >> 29;
        h = (h + key) * 0xC4CEB9FE1A85EC53ull;
        *hash = static_cast<uint32_t>(h >> 32);
        *keyLength = key;
        return true;
    }

    // A text's key worked out ahead, from the caller's bytes alone (no
    // tree is read): false in valid when the text has none.
    struct Key {
        uint32_t hash;
        unsigned int length;
        bool valid;
    };
    static Key keyFor(const char* text, unsigned int length)
    {
        Key key{0, 0, false};
        key.valid = text != nullptr && keyOf(text, length, &key.hash, &key.length);
        return key;
    }

    // The remembered levels of a key in the thread's memory (they hold
    // until the thread's next store), or null.
    static const unsigned int* findLevels(uint64_t stamp, uint32_t hash, const char* text, unsigned int length,
                                          unsigned int* depth)
    {
        const Entry& e = t_Entries[hash >> (32u - kSlotBits)];
        if (e.stamp != stamp || e.tag != tagOf(hash, length) || !sameKey(e.text, text, length)) return nullptr;
        *depth = e.depth;
        return e.nodeIndex;
    }

    // A remembered address deeper than capacity is parsed again (and refused there).
    static bool find(uint64_t stamp, uint32_t hash, const char* text, unsigned int length, unsigned int* nodeIndex,
                     unsigned int* depth, unsigned int capacity)
    {
        unsigned int levels = 0;
        const unsigned int* known = findLevels(stamp, hash, text, length, &levels);
        // Stored entries are never deeper than kMaxAddressDepth: a caller
        // with room for that many needs no depth test.
        if (known == nullptr || (capacity < kMaxAddressDepth && levels > capacity)) return false;
        if (capacity >= kMaxAddressDepth) {
            // Room for every level: one fixed copy, without a test per level.
            std::memcpy(nodeIndex, known, sizeof(unsigned int) * kMaxAddressDepth);
        } else {
            for (unsigned int k = 0; k < levels; ++k) nodeIndex[k] = known[k];
        }
        *depth = levels;
        return true;
    }

    static void store(uint64_t stamp, uint32_t hash, const char* text, unsigned int length,
                      const unsigned int* nodeIndex, unsigned int depth)
    {
        if (stamp == 0 || length > kMaxText || depth > kMaxAddressDepth) return;
        Entry& e = t_Entries[hash >> (32u - kSlotBits)];
        e.stamp = stamp;
        e.tag = tagOf(hash, length);
        e.depth = depth;
        std::memcpy(e.text, text, length);
        // Levels past the depth are copied out too: they hold zeros.
        for (unsigned int k = 0; k < kMaxAddressDepth; ++k) e.nodeIndex[k] = k < depth ? nodeIndex[k] : 0u;
    }

private:
    // Odd, one per word of a key of kMaxText bytes; the last for its last word.
    static constexpr unsigned int kWords = (kMaxText + 7) / 8;
    static constexpr uint64_t kWordMul[kWords] = {
        0x9E3779B97F4A7C15ull, 0xFF51AFD7ED558CCDull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
        0xD6E8FEB86659FD93ull, 0x94D049BB133111EBull, 0xBF58476D1CE4E5B9ull, 0x27D4EB2F165667C5ull,
        0x85EBCA77C2B2AE63ull, 0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull};
    static uint64_t tagOf(uint32_t hash, unsigned int length)
    {
        return (static_cast<uint64_t>(hash) << 32) | length;
    }

    // The first length bytes of a and b are the same; both hold at least
    // length bytes (at most kMaxText). Blocks overlapping at the end, not a
    // call: a remembered key is short.
    static bool sameKey(const char* a, const char* b, unsigned int length)
    {
        if (length >= 16) {
            // Most addresses are 17 to 32 bytes: two blocks, no loop.
            Block diff = rawBlock(a + length - 16) ^ rawBlock(b + length - 16);
            if (length > 16) diff |= rawBlock(a) ^ rawBlock(b);
            for (unsigned int i = 16; i + 16 < length; i += 16) diff |= rawBlock(a + i) ^ rawBlock(b + i);
            return (diff[0] | diff[1]) == 0;
        }
        if (length >= 8) return ((rawWord(a) ^ rawWord(b)) | (rawWord(a + length - 8) ^ rawWord(b + length - 8))) == 0;
        uint64_t diff = 0;
        for (unsigned int i = 0; i < length; ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
        return diff == 0;
    }

    typedef uint64_t Block __attribute__((vector_size(16)));
    static Block rawBlock(const char* at)
    {
        Block block;
        std::memcpy(&block, at, sizeof(block));
        return block;
    }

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
        // The key's hash above its length: one compare.
        uint64_t tag;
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
