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
// The bands' frequencies as their faders' knobs read them.
extern const char* const kBandNames[kBands];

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
// The analyser bar of a level byte: the byte plus the offset kept to
// 0..126 (EqEditRules::rtaLevel), then its height.
unsigned rtaBarHeight(uint8_t level, unsigned offset);

// The two band strips: the page's (63-pixel faders behind a 31-pixel margin)
// and the selected-channel module's (43-pixel faders). Shown bands are
// (offset - leftPad) / pitch up to (offset - leftPad + span) / pitch; a
// fader's x plus knobCentre is where the scroll rules measure it.
struct Strip {
    int pitch;
    int leftPad;
    int span;
    int knobCentre;
    int pageBias;      // added to the offsets that keep the fader page
    bool pageLimits;   // those offsets stay within the page's edges
    bool fitInclusive; // a fader ending on the view's edge is in view
};
extern const Strip kPageStrip;
extern const Strip kModuleStrip;
void displayRange(const Strip& strip, int offset, bool floorFirst, unsigned& first, unsigned& last);
void displayRangeRaw(const Strip& strip, int offset, double& first, double& last);

// The pages of bands the console's channel faders carry (GEQ on fader).
struct FaderPage {
    unsigned startBand;
    double low;
    double high;
    double barX;
};
struct FaderRangeTable {
    unsigned pageCount;
    const char* barImage;
    unsigned faderCount;
    FaderPage pages[3];
};
// By console model (1 ZQ8, 2 ZQ6, 3 ZQ4; any other the 32-fader table).
const FaderRangeTable& pageTable(unsigned productType);
const FaderRangeTable& moduleTable(unsigned productType);
// The page that follows a shown range [low, high], from the page given; an
// index past the table counts as 0. moved tells whether it changed.
unsigned followPage(const FaderRangeTable& table, unsigned page, double low, double high, bool& moved);
// Where the bar image goes for a start band; false when no page starts there.
bool barX(const FaderRangeTable& table, unsigned startBand, double& x);
// The GEQ number the panel names: AUX id + 1, STEREO id + 9, else 0 (also
// for a bus the console model lacks).
unsigned targetGEQNumber(int category, int id);
// The scroll offset that brings a focused fader into view: p is its left
// edge in the view, x in the strip. False when it is in view already.
bool scopeOffset(const Strip& strip, int p, int faderWidth, int viewWidth, int x, int& offset);
// The same without leaving the fader page (the page's edges bound it).
bool scopeOffsetInPage(const Strip& strip, const FaderRangeTable& table, unsigned page, int p, int faderWidth,
                       int viewWidth, int x, int contentWidth, int& offset);
// What a band's gain change does to the focus: a panel strip fader (code
// 97 + strip below the fader count) focuses the band, a knob step (36)
// keeps the focused fader in view. Only for the bus shown.
enum FocusMove : int { FOCUS_NONE, FOCUS_BAND, FOCUS_SCOPE };
FocusMove focusForChange(unsigned factor, unsigned faderCount, bool shownBus);
// The band a knob turn in band-select mode moves to: from + delta within
// 0..count-1, then on in the turn's direction past bands not enabled; -1
// when none is left.
template <class Enabled>
int nextBand(unsigned from, int delta, unsigned count, Enabled enabled)
{
    if (count == 0) {
        return -1;
    }
    const int step = delta < 0 ? -1 : 1;
    long target = static_cast<long>(from) + delta;
    target = target < 0 ? 0 : target > static_cast<long>(count) - 1 ? static_cast<long>(count) - 1 : target;
    for (; target >= 0 && target < static_cast<long>(count); target += step) {
        if (enabled(static_cast<unsigned>(target))) {
            return static_cast<int>(target);
        }
    }
    return -1;
}
// The strip offset that opens the page at a start band, after an end band
// past the page's high edge moves the start to end - 8.
int openingOffset(const FaderRangeTable& table, unsigned page, unsigned startBand, unsigned endBand,
                  unsigned& shownStart);

}  // namespace GeqOverviewRules

}  // namespace TAVRIN

#endif
