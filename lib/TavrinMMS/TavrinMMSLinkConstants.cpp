/*
 * Builds one table of parameter values on first use and hands out references into it, so that
 * callers can compare a parameter they have read with a constant, or write one, without building a
 * JVariant each time.
 */
#include "TavrinMMS/TavrinMMSLinkConstants.h"

#include <cstring>

namespace TAVRIN {

namespace {

struct ConstantTable {
    JVariant values[LINK_MMSVAL_COUNT];
    JVariant empty;

    ConstantTable()
    {
        // The cast sets the type each JVariant is assigned from: unsigned char for relations and
        // switches, signed char for pan, short for GEQ gain.
        values[LINK_RELATION_FIRST] = static_cast<unsigned char>(128);
        values[LINK_RELATION_SECOND] = static_cast<unsigned char>(1);
        values[LINK_RELATION_NONE] = static_cast<unsigned char>(0);
        values[LINK_PAN_CENTER] = static_cast<signed char>(0);
        values[LINK_PAN_LEFT] = static_cast<signed char>(-63);
        values[LINK_PAN_RIGHT] = static_cast<signed char>(63);
        values[LINK_BALANCE_CENTER] = static_cast<signed char>(0);
        values[LINK_ON] = static_cast<unsigned char>(1);
        values[LINK_OFF] = static_cast<unsigned char>(0);
        values[LINK_GEQ_FLAT] = static_cast<short>(0);
        const char* names[] = {"Intensity", "Vocal", "Loudness"};
        // Relies on the three one-knob indices being consecutive, 10 to 12, in the order of names.
        for (unsigned int i = 0; i < 3; ++i) {
            (void)values[LINK_ONEKNOB_INTENSITY + i].setString(names[i],
                                                               static_cast<unsigned int>(std::strlen(names[i]) + 1));
        }
        values[LINK_EQ_LOW_TYPE] = static_cast<unsigned char>(2);
        values[LINK_EQ_HIGH_TYPE] = static_cast<unsigned char>(2);
    }
};

}  // namespace

const JVariant& TavrinMMSLinkConstants::get(unsigned int index)
{
    static const ConstantTable table;
    return (index < LINK_MMSVAL_COUNT) ? table.values[index] : table.empty;
}

}  // namespace TAVRIN
