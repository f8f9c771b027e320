// The graphic EQ's overview strip as plain maths: which bands the fader
// strip shows for a scroll offset, where the highlight sits for it and the
// offset a moved highlight asks for, which frequency labels are lit, the
// curve's gradient stops, a band point's height and the analyser bars.
#ifndef TAVRINGUI_COMMON_GEQOVERVIEWRULES_H
#define TAVRINGUI_COMMON_GEQOVERVIEWRULES_H

#include <cstdint>
#include <utility>
#include <vector>

namespace TAVRIN {

namespace GeqOverviewRules {

const unsigned kBands = 31;
const int kFaderPitch = 63;
const int kContentWidth = 2016;  // the fader strip
const int kViewWidth = 567;      // the part of it shown
const int kOverviewWidth = 575;
const int kHighlightWidth = kViewWidth * kOverviewWidth / kContentWidth;  // 161

// Band centres and label frequencies in tenths of a hertz.
extern const uint32_t kBandCentres[kBands];
extern const uint32_t kLabelFrequencies[11];

// Whole bands shown at a scroll offset, each within 0..30.
void displayRange(int offset, bool floorFirst, unsigned& first, unsigned& last);
// The same as fractions: below 0 is 0.0, 31 or more is 30.0.
void displayRangeRaw(int offset, double& first, double& last);
// The highlight's left edge for a scroll offset, and the offset for a left edge.
int highlightLeft(int offset, int contentWidth, int viewWidth, int overviewWidth, int highlightWidth);
int offsetForHighlight(int left, int contentWidth, int viewWidth, int overviewWidth, int highlightWidth);
// A left edge kept within the overview.
int clampHighlight(int x, int overviewWidth, int highlightWidth);
// Whether a label lies within the shown bands; false for a band past 30.
bool isLabelLit(unsigned labelIndex, unsigned first, unsigned last);
// A drag starts past 10 pixels horizontally.
inline bool startsDrag(int pressX, int x) { return (x > pressX ? x - pressX : pressX - x) > 10; }
// The gradient stops of the curve: inside colours over [start, end].
enum Stop : int { STOP_TRANSPARENT, STOP_OUTSIDE, STOP_INSIDE };
std::vector<std::pair<double, Stop>> gradientStops(double start, double end);
// A band point's y for a gain within [minimum, maximum] over a height;
// false (no point) when either bound is 0.
bool bandPointY(int gain, int minimum, int maximum, float height, float& y);
// The analyser bar of a level byte: the byte plus the offset saturated at
// 126 (a sum past 255 must not wrap into a low level), then its height.
unsigned rtaBarHeight(uint8_t level, unsigned offset);

}  // namespace GeqOverviewRules

}  // namespace TAVRIN

#endif
