/*
 * Computes MD5 digests of data that arrives in pieces of any length. Init sets the starting state,
 * Update sends full 64-byte blocks through transform and keeps the remainder in the context, and
 * Final pads by way of Update, writes the state out and clears the context. The bit count in the
 * context serves twice: it tells how full the buffer is, and it is the length that closes the
 * message. A new message on the same context needs Init first.
 */
#include "jlib/jlib_md5.h"

#include <cstring>

// 16 bytes of state, 8 of count and 64 of buffer, with no padding between them.
static_assert(sizeof(jlib_MD5_CTX) == 88, "MD5 context keeps the RFC 1321 layout");

namespace {

// n must be 1 to 31, because a shift by the full 32 bits is undefined. The steps below use 4 to
// 23.
inline uint32_t rotl(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

// Building the word from bytes gives the same result on any host byte order and needs no alignment
// of p.
inline uint32_t loadLE(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void storeLE(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// One step of each round, RFC 1321 section 3.4; F in its two-operation form. Unrolled: the loop with per-step table lookups and a
// round switch ran at less than half the speed, and digests of whole root
// exports lie on the synchronisation and scene paths.
#define ZQ_MD5_STEP(f, a, b, c, d, x, t, s) \
    (a) += (x) + (t) + f((b), (c), (d));    \
    (a) = rotl((a), (s)) + (b)

// Picks the bit of c where b is 1 and the bit of d where b is 0.
inline uint32_t md5F(uint32_t b, uint32_t c, uint32_t d) { return d ^ (b & (c ^ d)); }
// The two terms of G share no bits, so they are added: the term without b,
// the value the previous step just made, starts earlier.
inline uint32_t md5G(uint32_t b, uint32_t c, uint32_t d) { return (c & ~d) + (b & d); }
inline uint32_t md5H(uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }
inline uint32_t md5I(uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }

void transform(uint32_t state[4], const uint8_t block[64])
{
    uint32_t x[16];
    for (unsigned i = 0; i < 16; ++i) {
        x[i] = loadLE(block + 4 * i);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

    // The four variables swap roles from step to step instead of moving values: each step updates
    // its first argument, so after four steps a, d, c and b have all been renewed.
    ZQ_MD5_STEP(md5F, a, b, c, d, x[0], 0xd76aa478, 7);
    ZQ_MD5_STEP(md5F, d, a, b, c, x[1], 0xe8c7b756, 12);
    ZQ_MD5_STEP(md5F, c, d, a, b, x[2], 0x242070db, 17);
    ZQ_MD5_STEP(md5F, b, c, d, a, x[3], 0xc1bdceee, 22);
    ZQ_MD5_STEP(md5F, a, b, c, d, x[4], 0xf57c0faf, 7);
    ZQ_MD5_STEP(md5F, d, a, b, c, x[5], 0x4787c62a, 12);
    ZQ_MD5_STEP(md5F, c, d, a, b, x[6], 0xa8304613, 17);
    ZQ_MD5_STEP(md5F, b, c, d, a, x[7], 0xfd469501, 22);
    ZQ_MD5_STEP(md5F, a, b, c, d, x[8], 0x698098d8, 7);
    ZQ_MD5_STEP(md5F, d, a, b, c, x[9], 0x8b44f7af, 12);
    ZQ_MD5_STEP(md5F, c, d, a, b, x[10], 0xffff5bb1, 17);
    ZQ_MD5_STEP(md5F, b, c, d, a, x[11], 0x895cd7be, 22);
    ZQ_MD5_STEP(md5F, a, b, c, d, x[12], 0x6b901122, 7);
    ZQ_MD5_STEP(md5F, d, a, b, c, x[13], 0xfd987193, 12);
    ZQ_MD5_STEP(md5F, c, d, a, b, x[14], 0xa679438e, 17);
    ZQ_MD5_STEP(md5F, b, c, d, a, x[15], 0x49b40821, 22);

    // From here the words are read out of order: this round steps the index by 5 from 1 (1, 6, 11,
    // 0), the third by 3 from 5 (5, 8, 11, 14), the fourth by 7 from 0 (0, 7, 14, 5), all modulo
    // 16.
    ZQ_MD5_STEP(md5G, a, b, c, d, x[1], 0xf61e2562, 5);
    ZQ_MD5_STEP(md5G, d, a, b, c, x[6], 0xc040b340, 9);
    ZQ_MD5_STEP(md5G, c, d, a, b, x[11], 0x265e5a51, 14);
    ZQ_MD5_STEP(md5G, b, c, d, a, x[0], 0xe9b6c7aa, 20);
    ZQ_MD5_STEP(md5G, a, b, c, d, x[5], 0xd62f105d, 5);
    ZQ_MD5_STEP(md5G, d, a, b, c, x[10], 0x02441453, 9);
    ZQ_MD5_STEP(md5G, c, d, a, b, x[15], 0xd8a1e681, 14);
    ZQ_MD5_STEP(md5G, b, c, d, a, x[4], 0xe7d3fbc8, 20);
    ZQ_MD5_STEP(md5G, a, b, c, d, x[9], 0x21e1cde6, 5);
    ZQ_MD5_STEP(md5G, d, a, b, c, x[14], 0xc33707d6, 9);
    ZQ_MD5_STEP(md5G, c, d, a, b, x[3], 0xf4d50d87, 14);
    ZQ_MD5_STEP(md5G, b, c, d, a, x[8], 0x455a14ed, 20);
    ZQ_MD5_STEP(md5G, a, b, c, d, x[13], 0xa9e3e905, 5);
    ZQ_MD5_STEP(md5G, d, a, b, c, x[2], 0xfcefa3f8, 9);
    ZQ_MD5_STEP(md5G, c, d, a, b, x[7], 0x676f02d9, 14);
    ZQ_MD5_STEP(md5G, b, c, d, a, x[12], 0x8d2a4c8a, 20);

    ZQ_MD5_STEP(md5H, a, b, c, d, x[5], 0xfffa3942, 4);
    ZQ_MD5_STEP(md5H, d, a, b, c, x[8], 0x8771f681, 11);
    ZQ_MD5_STEP(md5H, c, d, a, b, x[11], 0x6d9d6122, 16);
    ZQ_MD5_STEP(md5H, b, c, d, a, x[14], 0xfde5380c, 23);
    ZQ_MD5_STEP(md5H, a, b, c, d, x[1], 0xa4beea44, 4);
    ZQ_MD5_STEP(md5H, d, a, b, c, x[4], 0x4bdecfa9, 11);
    ZQ_MD5_STEP(md5H, c, d, a, b, x[7], 0xf6bb4b60, 16);
    ZQ_MD5_STEP(md5H, b, c, d, a, x[10], 0xbebfbc70, 23);
    ZQ_MD5_STEP(md5H, a, b, c, d, x[13], 0x289b7ec6, 4);
    ZQ_MD5_STEP(md5H, d, a, b, c, x[0], 0xeaa127fa, 11);
    ZQ_MD5_STEP(md5H, c, d, a, b, x[3], 0xd4ef3085, 16);
    ZQ_MD5_STEP(md5H, b, c, d, a, x[6], 0x04881d05, 23);
    ZQ_MD5_STEP(md5H, a, b, c, d, x[9], 0xd9d4d039, 4);
    ZQ_MD5_STEP(md5H, d, a, b, c, x[12], 0xe6db99e5, 11);
    ZQ_MD5_STEP(md5H, c, d, a, b, x[15], 0x1fa27cf8, 16);
    ZQ_MD5_STEP(md5H, b, c, d, a, x[2], 0xc4ac5665, 23);

    ZQ_MD5_STEP(md5I, a, b, c, d, x[0], 0xf4292244, 6);
    ZQ_MD5_STEP(md5I, d, a, b, c, x[7], 0x432aff97, 10);
    ZQ_MD5_STEP(md5I, c, d, a, b, x[14], 0xab9423a7, 15);
    ZQ_MD5_STEP(md5I, b, c, d, a, x[5], 0xfc93a039, 21);
    ZQ_MD5_STEP(md5I, a, b, c, d, x[12], 0x655b59c3, 6);
    ZQ_MD5_STEP(md5I, d, a, b, c, x[3], 0x8f0ccc92, 10);
    ZQ_MD5_STEP(md5I, c, d, a, b, x[10], 0xffeff47d, 15);
    ZQ_MD5_STEP(md5I, b, c, d, a, x[1], 0x85845dd1, 21);
    ZQ_MD5_STEP(md5I, a, b, c, d, x[8], 0x6fa87e4f, 6);
    ZQ_MD5_STEP(md5I, d, a, b, c, x[15], 0xfe2ce6e0, 10);
    ZQ_MD5_STEP(md5I, c, d, a, b, x[6], 0xa3014314, 15);
    ZQ_MD5_STEP(md5I, b, c, d, a, x[13], 0x4e0811a1, 21);
    ZQ_MD5_STEP(md5I, a, b, c, d, x[4], 0xf7537e82, 6);
    ZQ_MD5_STEP(md5I, d, a, b, c, x[11], 0xbd3af235, 10);
    ZQ_MD5_STEP(md5I, c, d, a, b, x[2], 0x2ad7d2bb, 15);
    ZQ_MD5_STEP(md5I, b, c, d, a, x[9], 0xeb86d391, 21);

    // The block's result is added to the earlier state, which chains the blocks together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

#undef ZQ_MD5_STEP

} // namespace

void jlib_MD5Init(jlib_MD5_CTX* context)
{
    if (context == nullptr) {
        return;
    }
    context->count[0] = 0;
    context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    std::memset(context->buffer, 0, sizeof(context->buffer));
}

void jlib_MD5Update(jlib_MD5_CTX* context, const void* data, uint32_t length)
{
    if (context == nullptr || (data == nullptr && length != 0)) {
        return;
    }
    const uint8_t* input = static_cast<const uint8_t*>(data);
    // The count is in bits: divided by 8 and taken modulo 64 it gives the bytes already waiting in
    // the buffer.
    uint32_t index = (context->count[0] >> 3) & 0x3F;

    const uint32_t bitsLow = length << 3;
    context->count[0] += bitsLow;
    // An unsigned sum smaller than one of its addends has wrapped, so a carry goes into the high
    // word.
    if (context->count[0] < bitsLow) {
        context->count[1]++;
    }
    // These are the top three bits that length << 3 pushed out of the low word.
    context->count[1] += length >> 29;

    const uint32_t partLen = 64 - index;
    uint32_t i = 0;
    // With 10 bytes pending and 150 new ones, 54 complete the buffer, 64 are hashed straight from
    // the input, and the last 32 are stored at the start of the buffer.
    if (length >= partLen) {
        std::memcpy(&context->buffer[index], input, partLen);
        transform(context->state, context->buffer);
        for (i = partLen; length - i >= 64; i += 64) {
            transform(context->state, input + i);
        }
        index = 0;
    }
    // A zero length skips both copies, so null data never reaches memcpy.
    if (length > i) {
        std::memcpy(&context->buffer[index], input + i, length - i);
    }
}

void jlib_MD5Final(uint8_t digest[16], jlib_MD5_CTX* context)
{
    if (context == nullptr) {
        return;
    }
    uint8_t bits[8];
    // The length must be saved before padding, since the Update calls below advance the count.
    storeLE(bits, context->count[0]);
    storeLE(bits + 4, context->count[1]);

    static const uint8_t padding[64] = {0x80};
    const uint32_t index = (context->count[0] >> 3) & 0x3F;
    // Pads to 56 bytes modulo 64 so that the 8 length bytes end a block exactly. Index 55 needs 1
    // byte; index 56 needs 64, the most that occurs and the full size of the padding array.
    const uint32_t padLen = (index < 56) ? (56 - index) : (120 - index);
    jlib_MD5Update(context, padding, padLen);
    jlib_MD5Update(context, bits, 8);

    if (digest != nullptr) {
        for (unsigned i = 0; i < 4; ++i) {
            storeLE(digest + 4 * i, context->state[i]);
        }
    }
    // This also runs when digest is null. The cleared state is not a valid starting state, so the
    // context needs Init before it is used again.
    std::memset(context, 0, sizeof(*context));
}
