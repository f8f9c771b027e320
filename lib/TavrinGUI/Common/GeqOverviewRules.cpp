#include "TavrinGUI/Common/GeqOverviewRules.h"

#include <cmath>

#include "TavrinGUI/Common/EqEditRules.h"

namespace TAVRIN {

namespace GeqOverviewRules {

namespace {

const int kLeftPad = 31;
const int kShownSpan = 597;

const unsigned char kRtaHeights[127] = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  6,  7,
    8,  9,  10, 11, 13, 14, 16, 17, 19, 21, 23, 25, 26, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 38, 39, 39,
    40, 40, 41, 41, 41, 42, 42, 42, 43, 43, 43, 43, 44, 44, 44, 44, 44, 44, 45, 45, 45, 45, 45,
};

unsigned clampBand(long value)
{
    return value < 0 ? 0u : value > 30 ? 30u : static_cast<unsigned>(value);
}

double clampRaw(double value)
{
    return value < 0.0 ? 0.0 : value >= 31.0 ? 30.0 : value;
}

}  // namespace

const uint32_t kBandCentres[kBands] = {200,   250,   315,   400,   500,    630,    800,    1000,   1250,  1600, 2000,
                                       2500,  3150,  4000,  5000,  6300,   8000,   10000,  12500,  16000, 20000, 25000,
                                       31500, 40000, 50000, 63000, 80000,  100000, 125000, 160000, 200000};
const uint32_t kLabelFrequencies[11] = {200, 400, 800, 1600, 3150, 6300, 12500, 25000, 50000, 100000, 200000};

void displayRange(int offset, bool floorFirst, unsigned& first, unsigned& last)
{
    const double a = offset - kLeftPad;
    first = clampBand(static_cast<long>(floorFirst ? std::floor(a / kFaderPitch) : std::ceil(a / kFaderPitch)));
    last = clampBand(static_cast<long>(std::floor((a + kShownSpan - kLeftPad) / kFaderPitch)));
}

void displayRangeRaw(int offset, double& first, double& last)
{
    const double a = offset - kLeftPad;
    first = clampRaw(a / kFaderPitch);
    last = clampRaw((a + kShownSpan - kLeftPad) / kFaderPitch);
}

int highlightLeft(int offset, int contentWidth, int viewWidth, int overviewWidth, int highlightWidth)
{
    const int dx = contentWidth - viewWidth;
    if (dx == 0) {
        return 0;
    }
    return offset * (overviewWidth - highlightWidth) / dx;
}

int offsetForHighlight(int left, int contentWidth, int viewWidth, int overviewWidth, int highlightWidth)
{
    const int dy = overviewWidth - highlightWidth;
    if (dy == 0) {
        return 0;
    }
    return (contentWidth - viewWidth) * left / dy;
}

int clampHighlight(int x, int overviewWidth, int highlightWidth)
{
    if (x < 0) {
        x = 0;
    }
    if (x + highlightWidth > overviewWidth) {
        x = overviewWidth - highlightWidth;
    }
    return x;
}

bool isLabelLit(unsigned labelIndex, unsigned first, unsigned last)
{
    if (labelIndex >= 11 || first >= kBands || last >= kBands) {
        return false;
    }
    const uint32_t f = kLabelFrequencies[labelIndex];
    return kBandCentres[first] <= f && f <= kBandCentres[last];
}

std::vector<std::pair<double, Stop>> gradientStops(double start, double end)
{
    std::vector<std::pair<double, Stop>> stops = {{0.0, STOP_TRANSPARENT}};
    if (start < 0.022) {
        stops.emplace_back(0.02, STOP_INSIDE);
    } else {
        stops.emplace_back(0.02, STOP_OUTSIDE);
        stops.emplace_back(start - 0.001, STOP_OUTSIDE);
        stops.emplace_back(start, STOP_INSIDE);
    }
    if (end > 0.978) {
        stops.emplace_back(0.98, STOP_INSIDE);
    } else {
        stops.emplace_back(end, STOP_INSIDE);
        stops.emplace_back(end + 0.001, STOP_OUTSIDE);
        stops.emplace_back(0.98, STOP_OUTSIDE);
    }
    stops.emplace_back(1.0, STOP_TRANSPARENT);
    return stops;
}

bool bandPointY(int gain, int minimum, int maximum, float height, float& y)
{
    if (minimum == 0 || maximum == 0) {
        return false;
    }
    const float half = height / 2.0f;
    const float v = static_cast<float>(gain) * half;
    y = v < 0 ? half + v / static_cast<float>(minimum) : v > 0 ? half - v / static_cast<float>(maximum) : half;
    return true;
}

unsigned rtaBarHeight(uint8_t level, unsigned offset)
{
    return kRtaHeights[EqEditRules::rtaLevel(level, offset)];
}

}  // namespace GeqOverviewRules

}  // namespace TAVRIN
