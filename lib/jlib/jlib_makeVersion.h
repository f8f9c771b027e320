#ifndef JLIB_MAKEVERSION_H
#define JLIB_MAKEVERSION_H

#include <cstdint>

// Version code: bits 31-24 'R' (kind 0) or 'V' (kind 1), 23-16 major,
// 15-8 minor as tens * 10 + units (0-99), 7-0 letter index ('a' = 0).
// Results: 0 or 0x80000000.

// Packs the version; on any value out of range code = 0 and 0x80000000.
uint32_t jlib_encodeVersion(uint32_t* code, uint32_t kind, uint32_t major, int tens, int units, int letter);
// Unpacks a code; letter receives the lower-case letter. Every output may be
// null; nothing is written for an invalid code.
uint32_t jlib_decodeVersion(uint32_t* kind, uint32_t* major, int* tens, int* units, int* letter, uint32_t code);
// "R1.23", "V2.05b"; "V?.???" and 0x80000000 for an invalid code.
uint32_t jlib_makeVersionString(char* buffer, uint32_t size, uint32_t code);

#endif
