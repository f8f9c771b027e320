#ifndef JLIB_MD5_H
#define JLIB_MD5_H

#include <cstdint>

// MD5 message digest (RFC 1321).
struct jlib_MD5_CTX {
    uint32_t state[4];   // A, B, C, D
    uint32_t count[2];   // message length in bits, low word first
    uint8_t buffer[64];  // pending input block
};

void jlib_MD5Init(jlib_MD5_CTX* context);
// Null context, or null data with a non-zero length: nothing happens.
void jlib_MD5Update(jlib_MD5_CTX* context, const void* data, uint32_t length);
// Writes the 16-byte digest, then clears the context.
void jlib_MD5Final(uint8_t digest[16], jlib_MD5_CTX* context);

#endif
