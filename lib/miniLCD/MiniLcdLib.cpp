/*
 * Supplies the clock and the small lookup tables that other mini-LCD code shares. The lookups hold
 * no changing state and answer an out-of-range argument with a null pointer or 0.
 */
#include "miniLCD/MiniLcdLib.h"

#include "oswrap/oswrap.h"

namespace MINILCD {

unsigned int getCurrentMs()
{
    unsigned int ms = 0;
    (void)oswrap_Get1msCount(&ms);
    return ms;
}

const T_FONT_COLLECTION* getFontCollection(unsigned int index)
{
    // The position in this table is the font number carried in a set-font command, so reordering
    // the entries changes what existing packets select.
    static const T_FONT_COLLECTION* const kTable[15] = {
        &sFont_Mixer5x7p,         &sFont_Mixer6x6,          &sFont_Mixer6x7,
        &sFont_Mixer6x7ext,       &sFont_Mixer7x10,         &sFont_Mixer11x15,
        &sFont_Mixer16x19,        &sFont_MPlusHelvetica12,  &sFont_MPlusHelvetica12b,
        &sFont_MPlusHelvetica12bt, &sFont_MPlusHelvetica12bMixer6x7, &sFont_MPlusHelvetica12btMixer6x7,
        &sFont_Ricoh9m_Multi,     &sFont_Ricoh9m_Latin1,    &sFont_Ricoh9m_ShiftJIS,
    };
    return index < 15 ? kTable[index] : nullptr;
}

unsigned int changeSubCPUMode(unsigned int mode) { return mode <= 2 ? 0u : 0x80000000u; }

unsigned int correctSubCPUTickCountMs(unsigned int) { return 0; }

unsigned short getAnimateInterval(unsigned char speed)
{
    // Eight entries match the three-bit speed field: speed 3 gives 750 ms.
    static const unsigned short kMs[8] = {100, 300, 500, 750, 1000, 1500, 2000, 3000};
    return speed < 8 ? kMs[speed] : 0;
}

unsigned int getStrEncodingId(ENCTYPE type)
{
    const unsigned int t = static_cast<unsigned int>(type);
    return (t >= 1 && t <= 4) ? t : 0u;
}

}  // namespace MINILCD
