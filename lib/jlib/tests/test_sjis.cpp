#include <gtest/gtest.h>

#include "jlib/jlib_sjis.h"

TEST(Sjis, ToUnicodePins)
{
    const struct {
        uint16_t sjis;
        uint16_t unicode;
    } cases[] = {
        {0x82A0, 0x3042},  // hiragana a
        {0x0041, 0x0041},
        {0x007F, 0x007F},
        {0x00B1, 0xFFFD},  // single-byte half-width katakana is not decoded here
        {0x0080, 0xFFFD},
        {0x8540, 0x0000},  // valid row, unassigned
        {0x8140, 0x3000},
        {0x8754, 0x2160},  // NEC special row
        {0xFA40, 0x2170},  // IBM extension
        {0xEEEF, 0x2170},  // NEC-selected IBM extension
        {0xF040, 0xE000},  // user-defined area
        {0xFC4B, 0x9ED1},  // last IBM extension code
        {0xA040, 0xFFFD},  // lead between the two ranges
        {0xFD40, 0xFFFD},  // lead past the end
        {0x817F, 0xFFFD},  // trail 0x7F
        {0x813F, 0xFFFD},  // trail below 0x40
        {0x81FD, 0xFFFD},  // trail above 0xFC
        {0x889F, 0x4E9C},  // first kanji of level 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.unicode, jlib_sjis2unicode(c.sjis)) << std::hex << c.sjis;
    }
}

TEST(Sjis, ToSjisPinsAndPreferenceOrder)
{
    const struct {
        uint32_t unicode;
        uint16_t sjis;
    } cases[] = {
        {0x3042, 0x82A0},
        {0x0041, 0x0041},
        {0x0000, 0x0000},
        {0xFF71, 0x00B1},  // half-width katakana to single bytes
        {0xFF61, 0x00A1},
        {0xFF9F, 0x00DF},
        {0x2170, 0xFA40},  // IBM extension wins over NEC-selected IBM (0xEEEF)
        {0x2160, 0x8754},  // NEC row wins over IBM extension (0xFA4A)
        {0xFFE2, 0x81CA},  // JIS X 0208 wins over NEC-selected (0xEEF9) and IBM (0xFA54)
        {0x2235, 0x81E6},  // JIS X 0208 wins over NEC row (0x8799) and IBM (0xFA5B)
        {0x2252, 0x81E0},  // JIS X 0208 wins over NEC row (0x8790)
        {0x3231, 0x878A},  // NEC row wins over IBM (0xFA58)
        {0x00A5, 0x0000},
        {0x0080, 0x0000},
        {0xE000, 0xF040},
        {0x10000, 0x0000},
        {0x1F600, 0x0000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.sjis, jlib_unicode2sjis(c.unicode)) << std::hex << c.unicode;
    }
}

// Every assigned double-byte code maps to a character whose preferred code
// decodes to the same character.
TEST(Sjis, TablesAreConsistent)
{
    unsigned assigned = 0;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const uint16_t code = static_cast<uint16_t>((lead << 8) | trail);
            const uint16_t u = jlib_sjis2unicode(code);
            if (u == 0 || u == 0xFFFD) {
                continue;
            }
            ++assigned;
            const uint16_t back = jlib_unicode2sjis(u);
            ASSERT_NE(0, back) << std::hex << code;
            ASSERT_EQ(u, jlib_sjis2unicode(back)) << std::hex << code;
        }
    }
    EXPECT_GT(assigned, 7000u);
}
