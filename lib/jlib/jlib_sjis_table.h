#ifndef JLIB_SJIS_TABLE_H
#define JLIB_SJIS_TABLE_H

#include <cstdint>

// Rows: lead bytes 0x81-0x9F and 0xE0-0xFC; columns: trail bytes 0x40-0x7E and 0x80-0xFC.
enum { JLIB_SJIS_ROWS = 60, JLIB_SJIS_COLUMNS = 188 };

extern const uint16_t g_jlibSjisToUnicode[JLIB_SJIS_ROWS][JLIB_SJIS_COLUMNS];
extern const uint16_t g_jlibUnicodeToSjis[0x10000];

#endif
