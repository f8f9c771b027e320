// Reads a parametric EQ's raw values from a widget's bound parameters into
// the coefficient calculator's input, and computes the filter and band
// curves from them. The EQ thumbnail, module and page bind the same
// parameters at different slotMap; each names its slots in a EqSlots record.
#ifndef TAVRINGUI_COMMON_EQCURVEREADER_H
#define TAVRINGUI_COMMON_EQCURVEREADER_H

#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/Common/EqGraphData.h"

namespace UIWidgets {
class PAWidget;
}

namespace TAVRIN {

struct EqSlots {
    unsigned on;
    unsigned hpfOn, hpfFrequency, hpfSlope;
    unsigned lpfOn, lpfFrequency, lpfSlope;
    // Bands L, LM, HM, H: type, frequency, gain, Q.
    unsigned band[4][4];
    unsigned bandLHpfOn;
    unsigned bandHLpfOn;
};

namespace EqCurveReader {

// The band type that turns band L or H into its pass filter.
const unsigned kPassBand = 2;

unsigned fill(const UIWidgets::PAWidget& widget, const EqSlots& slotMap, calc_EQ::EqMemoryData& data);

// Zeroes, fills and converts; the parameters and coefficients of all six
// filters, then both buffers. 0x80000000 for a category without an EQ.
unsigned compute(const UIWidgets::PAWidget& widget, const EqSlots& slotMap, int category, const calc_EQ& eq,
                 T_FILTER_PRMS<calc_EQ::kFilters>& prms, T_EQ_GRAPH_DATA<2, double>& filters,
                 T_EQ_GRAPH_DATA<4, double>& bands);

}  // namespace EqCurveReader

}  // namespace TAVRIN

#endif
