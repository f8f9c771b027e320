/*
 * Computes the static curves of the dynamics processors from settings in decibels. The compressor
 * and expander laws turn the ratio into a slope factor and the knee into a half-width, then choose
 * between the unchanged input, the knee's parabola and the straight line, and add the gain last.
 * The gate and ducker functions give graph indices instead of levels. Nothing is kept between
 * calls, so they may come in any order and from any thread.
 */
#include "TavrinGUI/Common/DynamicsCurveMath.h"

#include <cstring>

namespace TAVRIN {
namespace DynamicsMath {

namespace {

// Zero and negative ratios become 10, which is 1:1 and has no effect; this also keeps the division
// by the ratio away from 0.
int clampRatio(int ratio)
{
    if (ratio <= 0) {
        return 10;
    }
    return ratio > kRatioInfinite ? kRatioInfinite : ratio;
}

int holdIndex(int index, int low, int high)
{
    return index < low ? low : (index > high ? high : index);
}

}  // namespace

// A ratio of 40 (4:1) gives 1 - 10/40 = 0.75: three quarters of the excess over the threshold is
// taken away.
double compressorCoefR(int ratio)
{
    const int r = clampRatio(ratio);
    return r == kRatioInfinite ? 1.0 : 1.0 - 10.0 / r;
}

// A ratio of 20 (2:1) gives 1 - 2 = -1: each dB below the threshold lowers the output by one dB
// more.
double expanderCoefR(int ratio)
{
    const int r = clampRatio(ratio);
    return r == kRatioInfinite ? 1.0 : 1.0 - r / 10.0;
}

double compressorCoefK(int knee)
{
    return 2.0 * (knee < 0 ? 0 : (knee > 5 ? 5 : knee));
}

int kneeFromText(const char* text)
{
    if (text != nullptr && std::strcmp(text, "HARD") == 0) {
        return 0;
    }
    if (text != nullptr && std::strcmp(text, "SOFT-5") == 0) {
        return 5;
    }
    return 2;
}

double compressorOutput(double x, int threshold, int ratio, int knee, int gain)
{
    const double c = compressorCoefR(ratio);
    const double k = compressorCoefK(knee);
    double y = x;
    if (k == 0.0) {
        if (x > threshold) {
            y = x - (x - threshold) * c;
        }
    } else {
        // Distance from the threshold in half-widths: -1 and 1 are the ends of the knee. The
        // branch above has dealt with k = 0.
        const double u = (x - threshold) / k;
        if (u >= 1.0) {
            y = x - (x - threshold) * c;
        } else if (u >= -1.0) {
            // The parabola meets both lines: it takes off nothing at u = -1 and c * k at u = 1.
            // With threshold -20, ratio 40 and knee 2, an input of -20 gives -20 - 0.75 * 4 / 4 =
            // -20.75.
            y = x - c * k * (u + 1.0) * (u + 1.0) / 4.0;
        }
    }
    return y + gain;
}

double expanderOutput(double x, int threshold, int ratio, int knee, int gain)
{
    const double e = expanderCoefR(ratio);
    const double k = compressorCoefK(knee);
    double y = x;
    if (k == 0.0) {
        if (x < threshold) {
            y = x + (threshold - x) * e;
        }
    } else {
        const double v = (threshold - x) / k;
        if (v >= 1.0) {
            y = x + (threshold - x) * e;
        } else if (v >= -1.0) {
            y = x + e * k * (v + 1.0) * (v + 1.0) / 4.0;
        }
    }
    return y + gain;
}

// Below the threshold the range, a negative number, shifts the level down: input -50 with range
// -20 gives -50 - 20 + 72 = 2. A closed gate gives 0.
int gateIndex(int input, int threshold, int range)
{
    int index = 0;
    if (input >= threshold) {
        index = input - kGraphMinDB;
    } else if (range != kRangeClosed) {
        index = input + range - kGraphMinDB;
    }
    return holdIndex(index, 0, kGateIndexMax);
}

int duckingIndex(int input, int threshold, int range)
{
    const int index = input >= threshold ? input + range + 73 : input + 73;
    return index < 0 ? 0 : index;
}

// Levels are held at -60 dB or above, whose index is -60 + 72 = 12, the lower limit of the result.
int gateMeterIndex(int level, int threshold, int range)
{
    const int l = level <= -60 ? -60 : level;
    int index = 0;
    if (l > threshold) {
        index = l - kGraphMinDB;
    } else if (range != kRangeClosed) {
        index = l + range - kGraphMinDB;
    }
    return holdIndex(index, 12, kGateIndexMax);
}

bool toWholeDB(int value, unsigned int scaling, int& result)
{
    if (scaling == 0) {
        return false;
    }
    // The cast keeps the division signed: -250 with scaling 100 gives -2, where unsigned
    // arithmetic would give a huge positive number.
    result = value / static_cast<int>(scaling);
    return true;
}

int thresholdScaleIndex(int value, unsigned int scaling)
{
    int db = 0;
    if (!toWholeDB(value, scaling, db)) {
        return -1;
    }
    return holdIndex(db + 126, 0, 126);
}

}  // namespace DynamicsMath
}  // namespace TAVRIN
