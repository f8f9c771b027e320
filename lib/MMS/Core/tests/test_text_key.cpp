// The key of a text address for the per-thread memory: it ends at the
// first terminator within the length, bytes after it change nothing, and
// every length and terminator position gives the key a plain scan gives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "MMS/Core/ElementPathCache.h"
#include "MMS/Core/TextAddressCache.h"

using MMS::TextAddressCache;

namespace {

// What a byte-by-byte scan says the key is.
bool plainKeyLength(const char* text, unsigned int length, unsigned int* keyLength)
{
    const void* nul = std::memchr(text, 0, length);
    *keyLength = nul == nullptr ? length : static_cast<unsigned int>(static_cast<const char*>(nul) - text) + 1u;
    return *keyLength <= TextAddressCache::kMaxText;
}

TEST(TextKey, EndsWhereAPlainScanEndsForEveryLengthAndTerminator)
{
    const unsigned int kMax = TextAddressCache::kMaxText + 12;
    for (unsigned int length = 1; length <= kMax; ++length) {
        // -1: no terminator at all.
        for (int nul = -1; nul < static_cast<int>(length); ++nul) {
            std::vector<char> a(length), b(length);
            for (unsigned int i = 0; i < length; ++i) {
                a[i] = static_cast<char>('A' + i % 26);
                b[i] = a[i];
            }
            if (nul >= 0) {
                a[nul] = b[nul] = '\0';
                // Other bytes after the terminator: the same key.
                for (unsigned int i = static_cast<unsigned int>(nul) + 1; i < length; ++i) b[i] = static_cast<char>(i);
            }
            unsigned int expected = 0;
            const bool fits = plainKeyLength(a.data(), length, &expected);
            uint32_t ha = 0, hb = 0;
            unsigned int ka = 0, kb = 0;
            ASSERT_EQ(TextAddressCache::keyOf(a.data(), length, &ha, &ka), fits) << length << " " << nul;
            ASSERT_EQ(TextAddressCache::keyOf(b.data(), length, &hb, &kb), fits) << length << " " << nul;
            if (!fits) continue;
            EXPECT_EQ(ka, expected) << length << " " << nul;
            EXPECT_EQ(kb, expected) << length << " " << nul;
            EXPECT_EQ(ha, hb) << length << " " << nul;
        }
    }
}

TEST(TextKey, TextsThatDifferInOneByteOfTheKeyAreTold)
{
    // Not a promise of no collision, but a change of any one byte of a
    // typical address must not leave its hash as it was.
    const char text[] = "/Mixing/Input/Fader/Level";
    const unsigned int length = sizeof(text);
    uint32_t base = 0;
    unsigned int key = 0;
    ASSERT_TRUE(TextAddressCache::keyOf(text, length, &base, &key));
    EXPECT_EQ(key, length);
    for (unsigned int i = 0; i + 1 < length; ++i) {
        char other[sizeof(text)];
        std::memcpy(other, text, sizeof(text));
        other[i] = static_cast<char>(other[i] ^ 0x20);
        uint32_t h = 0;
        unsigned int k = 0;
        ASSERT_TRUE(TextAddressCache::keyOf(other, length, &h, &k));
        EXPECT_NE(h, base) << i;
    }
}

// Callers pass a bound, not the size of the buffer: a short text in a
// buffer of its own size is read no further than its terminator (the
// address sanitizer build catches a read past it).
TEST(TextKey, ReadsNothingPastTheTerminator)
{
    for (unsigned int n = 1; n < 40; ++n) {
        std::unique_ptr<char[]> text(new char[n + 1]);
        for (unsigned int i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
        text[n] = '\0';
        uint32_t hash = 0;
        unsigned int key = 0;
        ASSERT_TRUE(TextAddressCache::keyOf(text.get(), 0xFFFFFFFFu, &hash, &key)) << n;
        EXPECT_EQ(n + 1, key);
    }
}

}  // namespace

namespace {

// A remembered text is found only by the same bytes: a text of the same
// hash and length that differs in any one byte is refused, whatever its
// length and wherever the byte lies.
TEST(TextKey, RememberedTextIsFoundOnlyByTheSameBytes)
{
    const uint64_t stamp = MMS::ElementPathCache::newStamp();
    const unsigned int nodes[] = {3, 1, 4};
    for (unsigned int length = 1; length <= TextAddressCache::kMaxText; ++length) {
        std::unique_ptr<char[]> text(new char[length]);
        for (unsigned int i = 0; i < length; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
        const uint32_t hash = 0x5A000000u + length;
        TextAddressCache::store(stamp, hash, text.get(), length, nodes, 3);
        unsigned int found[MMS::kMaxAddressDepth] = {};
        unsigned int depth = 0;
        ASSERT_TRUE(TextAddressCache::find(stamp, hash, text.get(), length, found, &depth, 3)) << length;
        EXPECT_EQ(3u, depth);
        EXPECT_EQ(4u, found[2]);
        for (unsigned int at = 0; at < length; ++at) {
            std::unique_ptr<char[]> other(new char[length]);
            std::memcpy(other.get(), text.get(), length);
            other[at] = static_cast<char>(other[at] ^ 0x01);
            EXPECT_FALSE(TextAddressCache::find(stamp, hash, other.get(), length, found, &depth, 3))
                << length << " " << at;
        }
    }
}

}  // namespace
