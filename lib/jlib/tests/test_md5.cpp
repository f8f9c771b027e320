/*
 * Checks the MD5 functions against known digests, then against themselves with the input split
 * into uneven pieces. Each digest follows the order Init, Update, Final on one context. The last
 * test covers ignored arguments and the state a context is left in after Final.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "jlib/jlib_md5.h"

namespace {

std::string hex(const uint8_t digest[16])
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        // The high nibble goes first, so byte 0xD4 becomes "d4" as in the published digests.
        s += digits[digest[i] >> 4];
        s += digits[digest[i] & 15];
    }
    return s;
}

std::string md5(const std::string& text)
{
    jlib_MD5_CTX ctx;
    jlib_MD5Init(&ctx);
    jlib_MD5Update(&ctx, text.data(), static_cast<uint32_t>(text.size()));
    uint8_t digest[16];
    jlib_MD5Final(digest, &ctx);
    return hex(digest);
}

} // namespace

TEST(Md5, Rfc1321TestSuite)
{
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(md5(c.text), c.digest) << '"' << c.text << '"';
    }
}

TEST(Md5, PiecewiseUpdatesMatchOneShotAcrossBlockBoundaries)
{
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i) {
        // 7 is odd, so the bytes do not repeat within 256 positions and a swapped or skipped
        // 64-byte block changes the digest.
        data[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    // Lengths around the 56/64-byte padding boundaries.
    for (uint32_t len : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u}) {
        jlib_MD5_CTX one;
        jlib_MD5Init(&one);
        jlib_MD5Update(&one, data.data(), len);
        uint8_t expected[16];
        jlib_MD5Final(expected, &one);

        jlib_MD5_CTX parts;
        jlib_MD5Init(&parts);
        uint32_t pos = 0;
        // Steps grow 1, 4, 13, 40, 121, 364. At length 1000 the fourth update ends at 58, and the
        // fifth fills that block, passes a whole one and leaves 51 bytes buffered.
        uint32_t step = 1;
        while (pos < len) {
            const uint32_t n = (len - pos < step) ? len - pos : step;
            jlib_MD5Update(&parts, data.data() + pos, n);
            pos += n;
            step = step * 3 + 1;
        }
        uint8_t got[16];
        jlib_MD5Final(got, &parts);
        EXPECT_EQ(0, std::memcmp(expected, got, 16)) << "length " << len;
    }
}

TEST(Md5, FinalClearsContextAndBadArgumentsAreIgnored)
{
    jlib_MD5_CTX ctx;
    jlib_MD5Init(&ctx);
    jlib_MD5Update(&ctx, "abc", 3);
    // Both ignored calls sit between the real update and Final, so the digest of "abc" proves the
    // context was left alone.
    jlib_MD5Update(&ctx, nullptr, 5);  // ignored
    jlib_MD5Update(nullptr, "x", 1);   // ignored
    uint8_t digest[16];
    jlib_MD5Final(digest, &ctx);
    EXPECT_EQ(hex(digest), "900150983cd24fb0d6963f7d28e17f72");

    const jlib_MD5_CTX zero = {};
    // Final wipes the context, so it needs a new Init before reuse.
    EXPECT_EQ(0, std::memcmp(&ctx, &zero, sizeof(ctx)));
    EXPECT_EQ(88u, sizeof(jlib_MD5_CTX));
}
