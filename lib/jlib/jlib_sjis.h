#ifndef JLIB_SJIS_H
#define JLIB_SJIS_H

#include <cstdint>

// Shift_JIS (code page 932) <-> Unicode, one character at a time.

// code below 0x80: returned as is. Otherwise high byte = lead, low byte = trail.
// Invalid lead/trail (single bytes 0x80-0xFF included): 0xFFFD.
// Valid but unassigned double-byte code: 0.
uint16_t jlib_sjis2unicode(uint16_t code);

// Code point to Shift_JIS (single byte or lead << 8 | trail); 0 when not representable.
uint16_t jlib_unicode2sjis(uint32_t codePoint);

#endif
