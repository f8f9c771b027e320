/*
 * Converts between scroll offsets of a 31-band fader strip, the bands in view, the fader pages and
 * the geometry of the overview drawn for them. A Strip holds the pixel measures, so the page and
 * the module run through the same formulas; the overloads without a Strip use kPageStrip.
 * displayRangeRaw yields fractional bands in the units followPage compares with page edges, and
 * scopeOffsetInPage turns those edges back into offsets, so pitch, margin and page tables must
 * change together. Results depend on the arguments and constants alone; no state is kept between
 * calls.
 */
#include "TavrinGUI/Common/GeqOverviewRules.h"

#include <cmath>
#include <cstdint>

#include "Expression/ExpressionMath.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/EqEditRules.h"

namespace TAVRIN {

namespace GeqOverviewRules {

namespace {

// The margin comes out of the shown span, which leaves kPageStrip a span of 597 - 31 = 566 pixels.
const int kLeftPad = 31;
const int kShownSpan = 597;

// Indexed directly by the result of EqEditRules::rtaLevel, so the 127 entries have to match its
// 0..126 range.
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

// Values from 30.0 to just under 31.0 pass unchanged, so a raw range may end past the last band:
// 30.5 stays 30.5, while 31.0 becomes 30.0.
double clampRaw(double value)
{
    return value < 0.0 ? 0.0 : value >= 31.0 ? 30.0 : value;
}

}  // namespace

const uint32_t kBandCentres[kBands] = {200,   250,   315,   400,   500,    630,    800,    1000,   1250,  1600, 2000,
                                       2500,  3150,  4000,  5000,  6300,   8000,   10000,  12500,  16000, 20000, 25000,
                                       31500, 40000, 50000, 63000, 80000,  100000, 125000, 160000, 200000};
// Runs parallel to kBandCentres: entry 2 is "31.5" for 315 tenths of a hertz. A change of order in
// one table must be made in the other.
const char* const kBandNames[kBands] = {"20",   "25",   "31.5", "40",  "50",  "63",   "80",   "100",
                                       "125",  "160",  "200",  "250", "315", "400",  "500",  "630",
                                       "800",  "1k",   "1.25k", "1.6k", "2k", "2.5k", "3.15k", "4k",
                                       "5k",   "6.3k", "8k",   "10k", "12.5k", "16k", "20k"};
const uint32_t kLabelFrequencies[11] = {200, 400, 800, 1600, 3150, 6300, 12500, 25000, 50000, 100000, 200000};

const Strip kPageStrip = {kFaderPitch, kLeftPad, kShownSpan - kLeftPad, 15, 31, true, true};
const Strip kModuleStrip = {43, 0, 215, 12, 0, false, false};

// floorFirst decides whether a band cut off at the left counts as shown; the last band is rounded
// down either way. On the page strip at offset 63, a is 32 and 32 / 63 = 0.51, so first is 0 with
// floor and 1 with ceil, while last is 598 / 63 = 9.49, hence 9.
void displayRange(const Strip& strip, int offset, bool floorFirst, unsigned& first, unsigned& last)
{
    const double a = offset - strip.leftPad;
    first = clampBand(static_cast<long>(floorFirst ? std::floor(a / strip.pitch) : std::ceil(a / strip.pitch)));
    last = clampBand(static_cast<long>(std::floor((a + strip.span) / strip.pitch)));
}

// At offset 0 of the page strip the start is -31 / 63, which clamps to 0.0, and the end is 535 /
// 63 = 8.49.
void displayRangeRaw(const Strip& strip, int offset, double& first, double& last)
{
    const double a = offset - strip.leftPad;
    first = clampRaw(a / strip.pitch);
    last = clampRaw((a + strip.span) / strip.pitch);
}

void displayRange(int offset, bool floorFirst, unsigned& first, unsigned& last)
{
    displayRange(kPageStrip, offset, floorFirst, first, last);
}

void displayRangeRaw(int offset, double& first, double& last)
{
    displayRangeRaw(kPageStrip, offset, first, last);
}

namespace {

// Neighbouring pages overlap, so a small scroll back and forth does not flip the page. An inner
// low edge is startBand - 0.5 and an inner high edge is startBand + faderCount + 0.5, as in 8 + 16
// + 0.5 = 24.5. barX is 18 pixels per start band, the distance highlightLeft moves for one
// 63-pixel fader.
const FaderRangeTable kPageTables[3] = {
    {1, ":/GEQ/GEQ_bar_zq8", 32, {{0, 0.0, 30.0, 0.0}}},
    {2, ":/GEQ/GEQ_bar_zq6", 24, {{0, 0.0, 24.5, 0.0}, {7, 6.5, 30.0, 126.0}}},
    {3, ":/GEQ/GEQ_bar_zq4", 16, {{0, 0.0, 16.5, 0.0}, {8, 7.5, 24.5, 144.0}, {15, 14.5, 30.0, 270.0}}}};
// The band edges equal those of kPageTables; only the images and barX differ, here 7 pixels per
// start band (15 * 7 = 105).
const FaderRangeTable kModuleTables[3] = {
    {1, ":/SelChView/GEQ/GEQ_bar_zq8", 32, {{0, 0.0, 30.0, 0.0}}},
    {2, ":/SelChView/GEQ/GEQ_bar_zq6", 24, {{0, 0.0, 24.5, 0.0}, {7, 6.5, 30.0, 49.0}}},
    {3, ":/SelChView/GEQ/GEQ_bar_zq4", 16, {{0, 0.0, 16.5, 0.0}, {8, 7.5, 24.5, 56.0}, {15, 14.5, 30.0, 105.0}}}};

unsigned tableIndex(unsigned productType)
{
    return productType == 2 ? 1 : productType == 3 ? 2 : 0;
}

}  // namespace

const FaderRangeTable& pageTable(unsigned productType)
{
    return kPageTables[tableIndex(productType)];
}

const FaderRangeTable& moduleTable(unsigned productType)
{
    return kModuleTables[tableIndex(productType)];
}

unsigned followPage(const FaderRangeTable& table, unsigned page, double low, double high, bool& moved)
{
    moved = false;
    unsigned j = page < table.pageCount ? page : 0;
    // The bound on the rounds ends the search for a range wider than a page, which would otherwise
    // step down for its low end and up for its high end without stopping.
    for (unsigned n = 0; n < table.pageCount; ++n) {
        if (table.pages[j].low > low) {
            if (j == 0) {
                break;
            }
            --j;
        } else if (high > table.pages[j].high && j + 1 < table.pageCount) {
            ++j;
        } else {
            break;
        }
        moved = true;
    }
    return j;
}

bool barX(const FaderRangeTable& table, unsigned startBand, double& x)
{
    for (unsigned i = 0; i < table.pageCount; ++i) {
        if (table.pages[i].startBand == startBand) {
            x = table.pages[i].barX;
            return true;
        }
    }
    return false;
}

unsigned targetGEQNumber(int category, int id)
{
    // A bus the console model lacks has no GEQ for the panel to carry.
    const unsigned bus = static_cast<unsigned>(id);
    if (category == TavrinChInfo::CHCAT_AUX && id >= 0 && bus < TavrinChInfo::getAUXChNum()) {
        return bus + 1;
    }
    if (category == TavrinChInfo::CHCAT_STEREO && id >= 0 && bus < TavrinChInfo::getStereoChNum()) {
        return bus + 9;
    }
    return 0;
}

namespace {

// 0 left of the view, 1 in view, 2 right of it.
int placeOf(const Strip& strip, int p, int faderWidth, int viewWidth)
{
    // Visibility on the left is judged at the knob centre, not the fader's edge: with knobCentre
    // 15, a fader at p = -15 still counts as in view and one at -16 does not.
    if (p + strip.knobCentre < 0) {
        return 0;
    }
    const int end = p + strip.knobCentre + faderWidth;
    return (strip.fitInclusive ? end <= viewWidth : end < viewWidth) ? 1 : 2;
}

}  // namespace

// Puts the fader three pitches into the view when it was off to the left and four when off to the
// right. On the page strip x = 661 gives k = 676 / 63 = 10, so the offset is 441 or 378. For k
// below 3 or 4 the result is negative; this function does not bound it. offset is untouched when
// false is returned.
bool scopeOffset(const Strip& strip, int p, int faderWidth, int viewWidth, int x, int& offset)
{
    const int place = placeOf(strip, p, faderWidth, viewWidth);
    if (place == 1) {
        return false;
    }
    const int k = (x + strip.knobCentre) / strip.pitch;
    offset = (k - (place == 0 ? 3 : 4)) * strip.pitch;
    return true;
}

bool scopeOffsetInPage(const Strip& strip, const FaderRangeTable& table, unsigned page, int p, int faderWidth,
                       int viewWidth, int x, int contentWidth, int& offset)
{
    if (page >= table.pageCount || !scopeOffset(strip, p, faderWidth, viewWidth, x, offset)) {
        return false;
    }
    offset += strip.pageBias;
    if (!strip.pageLimits) {
        return true;
    }
    const FaderPage& fp = table.pages[page];
    if (placeOf(strip, p, faderWidth, viewWidth) == 0) {
        // Adding 0.5 rounds the edge up. For low 7.5 it gives 472.5 + 31 + 0.5 = 504, where the
        // raw range starts at 473 / 63 = 7.51; at 503 it would start at 7.49 and followPage would
        // drop to the page before.
        const int lower = page == 0 ? 0 : static_cast<int>(fp.low * strip.pitch + strip.pageBias + 0.5);
        offset = offset < lower ? lower : offset;
    } else {
        // The 9.0 stands for the bands one view covers, 566 / 63 being just under 9. For high 16.5
        // the limit is 7.5 * 63 + 31, truncated to 503, where the raw range ends at 16.48.
        const int upper = page + 1 == table.pageCount ? contentWidth - viewWidth
                                                       : static_cast<int>((fp.high - 9.0) * strip.pitch + strip.pageBias);
        offset = offset > upper ? upper : offset;
    }
    return true;
}

FocusMove focusForChange(unsigned factor, unsigned faderCount, bool shownBus)
{
    if (!shownBus) {
        return FOCUS_NONE;
    }
    if (factor >= 97 && factor < 97 + faderCount) {
        return FOCUS_BAND;
    }
    return factor == 36 ? FOCUS_SCOPE : FOCUS_NONE;
}

// With high 16.5 and endBand 17 the start becomes 9 and the offset 567; displayRange with ceil
// then shows bands 9 to 17, so the end band is the last one in view.
int openingOffset(const FaderRangeTable& table, unsigned page, unsigned startBand, unsigned endBand,
                  unsigned& shownStart)
{
    page = page < table.pageCount ? page : 0;
    if (endBand > table.pages[page].high) {
        startBand = endBand > 8 ? endBand - 8 : 0;
    }
    shownStart = startBand;
    return static_cast<int>(startBand) * kFaderPitch;
}

namespace {

// value * numerator / denominator, the product first and truncated; in 64
// bits the product of an int and a difference of two ints cannot overflow,
// and a quotient past int stops at its end.
int scaleTruncated(int value, int64_t numerator, int64_t denominator)
{
    return Expression::ExpressionMath::clampInt32(static_cast<int64_t>(value) * numerator / denominator);
}

}  // namespace

// Scales the scroll range onto the highlight's free travel. With the header's widths that is 414 /
// 1449, so offset 63 gives 18. Equal content and view widths leave nothing to scroll and would
// divide by zero, hence 0.
int highlightLeft(int offset, int contentWidth, int viewWidth, int overviewWidth, int highlightWidth)
{
    const int64_t dx = static_cast<int64_t>(contentWidth) - viewWidth;
    if (dx == 0) {
        return 0;
    }
    return scaleTruncated(offset, static_cast<int64_t>(overviewWidth) - highlightWidth, dx);
}

// Inverse of highlightLeft, but both truncate, so a round trip may lose a pixel: left 101 gives
// offset 353, which gives left 100.
int offsetForHighlight(int left, int contentWidth, int viewWidth, int overviewWidth, int highlightWidth)
{
    const int64_t dy = static_cast<int64_t>(overviewWidth) - highlightWidth;
    if (dy == 0) {
        return 0;
    }
    return scaleTruncated(left, static_cast<int64_t>(contentWidth) - viewWidth, dy);
}

int clampHighlight(int x, int overviewWidth, int highlightWidth)
{
    if (x < 0) {
        x = 0;
    }
    if (static_cast<int64_t>(x) + highlightWidth > overviewWidth) {
        x = overviewWidth - highlightWidth;
    }
    return x;
}

// Both ends are inclusive, and each label frequency is exactly a band centre (every third band),
// so the integer comparison is exact. Bands 0 to 8 span 200 to 1250 and light labels 0 to 2.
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
    // From 0.022 on, start - 0.001 lies above the fixed stop at 0.02, so the positions stay in
    // order; below it the outside part is dropped. The 0.978 limit does the same for end + 0.001
    // and 0.98.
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

// Gain 0 sits at half height and each side scales by its own bound. With height 100 and bounds -12
// and 12, gain 6 gives 50 - 300 / 12 = 25 and gain -6 gives 50 + -300 / -12 = 75, y growing
// downwards.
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
    // The offset carries the signed preference's bits.
    return kRtaHeights[EqEditRules::rtaLevel(level, static_cast<int>(offset))];
}

}  // namespace GeqOverviewRules

}  // namespace TAVRIN
