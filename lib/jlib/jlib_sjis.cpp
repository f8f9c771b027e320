/*
 * Converts single characters between Shift_JIS and Unicode by table lookup, closing the gaps in
 * the lead and trail byte ranges to get a row and a column.
 */
#include "jlib/jlib_sjis.h"
#include "jlib/jlib_sjis_table.h"

uint16_t jlib_sjis2unicode(uint16_t code)
{
    if (code < 0x80) {
        return code;
    }
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFFu;

    unsigned row;
    if (lead >= 0x81 && lead <= 0x9F) {
        row = lead - 0x81;
    } else if (lead >= 0xE0 && lead <= 0xFC) {
        // Lead 0xE0 gives row 31, right after row 30 for 0x9F.
        row = lead - 0xC1;
    } else {
        return 0xFFFD;
    }

    unsigned column;
    if (trail >= 0x40 && trail <= 0x7E) {
        column = trail - 0x40;
    } else if (trail >= 0x80 && trail <= 0xFC) {
        column = trail - 0x41;
    } else {
        return 0xFFFD;
    }
    return g_jlibSjisToUnicode[row][column];
}

uint16_t jlib_unicode2sjis(uint32_t codePoint)
{
    if (codePoint > 0xFFFF) {
        return 0;
    }
    return g_jlibUnicodeToSjis[codePoint];
}
