// The static laws of the dynamics processors as the curves draw them: the
// compressor (also de-esser and leveller), the expander, the gate and the
// ducker, and the threshold mark's row of a meter scale. Plain functions on
// decibels, shared by the curve widgets, the pages and the tests.
#ifndef TAVRINGUI_COMMON_DYNAMICSCURVEMATH_H
#define TAVRINGUI_COMMON_DYNAMICSCURVEMATH_H

namespace TAVRIN {
namespace DynamicsMath {

// The graph spans -72 to +18 dB on both axes.
constexpr int kGraphMinDB = -72;
constexpr int kGraphRangeDB = 90;
// The gate and ducker laws run from -72 to +30 dB.
constexpr int kGateInputCount = 103;
constexpr int kGateIndexMax = 102;
// A ratio of 255 stands for infinity; a gate range of -70 closes it fully.
constexpr int kRatioInfinite = 255;
constexpr int kRangeClosed = -70;

// Ratio in tenths: 1 - 1/R (0 for 1:1, 1 for infinity); out-of-range ratios
// are clamped to 10..255.
double compressorCoefR(int ratio);
// 1 - R (negative), 1 for infinity.
double expanderCoefR(int ratio);
// Knee half-width in dB: 2 x knee, knee clamped to 0..5.
double compressorCoefK(int knee);
// "HARD" 0, "SOFT-2" 2, "SOFT-5" 5, any other text 2; case counts.
int kneeFromText(const char* text);

// Output level in dB of an input level x.
double compressorOutput(double x, int threshold, int ratio, int knee, int gain);
double expanderOutput(double x, int threshold, int ratio, int knee, int gain);

// Graph index of an input level in whole dB (0 is -72 dB).
int gateIndex(int input, int threshold, int range);
int duckingIndex(int input, int threshold, int range);
// The meter point's graph index on the gate curve: held within 12..102.
int gateMeterIndex(int level, int threshold, int range);

// A stored value in whole dB: value / scaling, truncated toward zero.
// False, and the result untouched, for a scaling of 0.
bool toWholeDB(int value, unsigned int scaling, int& result);
// The entry of a 127-row meter scale (row 126 at 0 dB) that a threshold
// stored with its scaling falls on, held within 0..126; -1 for scaling 0.
int thresholdScaleIndex(int value, unsigned int scaling);

}  // namespace DynamicsMath
}  // namespace TAVRIN

#endif
