/*
 * Collects the text, degree and stepping rules that the expression classes share. Writers check
 * the buffer and the range first, then print, and set length on success. Readers scale the typed
 * number, clamp it to the storage type and hand a candidate to the calling expression's rounding,
 * which settles the final value. The degree helpers work either linearly between two ends or
 * around a centre detent at 180.
 */
#include "Expression/ExpressionForms.h"

#include <cmath>
#include <cstring>
#include <cstdio>

#include "Expression/ExpressionMath.h"
#include "Expression/Utilities.h"

namespace Expression {
namespace ExpressionForms {

using namespace ExpressionMath;

// The buffer is tested before the value, so a missing buffer reports RESULT_UNSUPPORTED even for a
// value out of range. Both limits are allowed values.
unsigned checkText(const char* buffer, unsigned size, int64_t v, int64_t minimum, int64_t maximum)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    return v < minimum || v > maximum ? RESULT_CANNOT_CONVERT : RESULT_OK;
}

const char* skipBlanks(const char* text, unsigned textLength, unsigned& rest)
{
    const char* start = ParameterProc::Utilities::removeHeadSpace(text, textLength);
    // rest is what remains after the blanks: two blanks before 4:1 in a text of 5 leave 3. It is 0
    // when start is null.
    rest = start != nullptr ? textLength - static_cast<unsigned>(start - text) : 0;
    return start;
}

// Changes x in place to the nearer limit and reports that it did, so a caller can use x in either
// case.
unsigned limitToRange(double& x, const PrmAttribute& attr)
{
    double min = attr.minimum.toInt32();
    double max = attr.maximum.toInt32();
    if (x < min) {
        x = min;
        return RESULT_OUT_OF_RANGE;
    }
    if (x > max) {
        x = max;
        return RESULT_OUT_OF_RANGE;
    }
    return RESULT_OK;
}

unsigned checkedTenthsText(char* buffer, unsigned size, unsigned& length, const JVariant& value,
                           const PrmAttribute& attr)
{
    int32_t v = value.toInt32();
    unsigned result = checkText(buffer, size, v, attr.minimum.toInt32(), attr.maximum.toInt32());
    return result != RESULT_OK ? result : tenthsText(buffer, size, length, v, true);
}

unsigned tenthsText(char* buffer, unsigned size, unsigned& length, int64_t v, bool plusForPositive)
{
    // Dividing by 10 assumes hundredths and cuts the last digit: 255 gives 25 tenths, read as 2.5.
    // The clamp keeps the cast from wrapping.
    int16_t tenths = static_cast<int16_t>(clamp(v / 10, -32767, 32766));
    return signedText(buffer, size, length, plusForPositive && v > 0, [tenths](char* b, unsigned s) {
        return ParameterProc::Utilities::sint16ToText(b, s, tenths, 1);
    });
}

unsigned fixedText(char* buffer, unsigned size, unsigned& length, const char* text)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    size_t n = std::strlen(text);
    // Equality fails too, because the terminator needs a byte. length counts it: a 4-byte text
    // needs size 5 and reports 5.
    if (n >= size) {
        return RESULT_BUFFER;
    }
    std::memcpy(buffer, text, n + 1);
    length = static_cast<unsigned>(n) + 1;
    return RESULT_OK;
}

unsigned linearFromDegree(const IExpression& e, JVariant& out, unsigned degree, unsigned lo, unsigned hi,
                          int64_t minimum, int64_t maximum, const PrmAttribute& attr, bool asUnsigned)
{
    // Equal ends would make the divisor below zero.
    if (lo == hi) {
        return RESULT_CANNOT_CONVERT;
    }
    int64_t v;
    if (degree < lo) {
        v = minimum;
    } else if (degree > hi) {
        v = maximum;
    } else {
        // The added 0.5 turns truncation into rounding for positive results: degree 31 of 30 to
        // 330 over 0 to 200 is 0.67 and gives 1.
        v = truncate((double(degree) - lo) * (double(maximum) - minimum) / (double(hi) - lo) + minimum + 0.5);
    }
    JVariant candidate;
    if (asUnsigned) {
        // The candidate is clamped and stored in the signedness the expression uses, so a negative
        // result becomes 0 here rather than a huge unsigned number.
        candidate = static_cast<unsigned>(clamp(v, 0, UINT32_MAX));
    } else {
        candidate = static_cast<int>(clampInt32(v));
    }
    return e.rounding(out, candidate, attr, FINENESS_FINE);
}

bool integerFromDegree(int64_t& v, unsigned degree, unsigned lo, unsigned hi, const PrmAttribute& attr)
{
    if (lo == hi) {
        return false;
    }
    int64_t min = attr.minimum.toInt32();
    int64_t max = attr.maximum.toInt32();
    int64_t d = clamp(degree, lo, hi);
    // Multiplying before dividing keeps the precision: 100 * 151 / 300 is 50, while 151 / 300
    // alone would be 0. The fraction is cut, not rounded.
    v = (max - min) * (d - lo) / (int64_t(hi) - lo) + min;
    return true;
}

// Each side of zero has its own 150 degrees, whatever its length: the minimum lands on 30, zero on
// 180 and the maximum on 330. A side whose limit is 0 stays at 180, which also avoids dividing by
// it.
unsigned detentToDegree(int64_t v, int64_t minimum, int64_t maximum)
{
    if (v == 0) {
        return 180;
    }
    if (v < 0) {
        return minimum != 0 ? toUnsigned(180.5 - 150.0 * double(v) / double(minimum)) : 180;
    }
    return maximum != 0 ? toUnsigned(180.5 + 150.0 * double(v) / double(maximum)) : 180;
}

int64_t detentFromDegree(unsigned degree, int64_t minimum, int64_t maximum)
{
    double a = double(degree) - 180.0;
    if (a == 0) {
        return 0;
    }
    if (a < 0) {
        // With a negative minimum the product is positive, so 0.5 rounds the magnitude and the
        // sign is put back last: degree 105 with minimum -1200 gives -600.
        return -truncate(a / 150.0 * double(minimum) + 0.5);
    }
    return truncate(a / 150.0 * double(maximum) + 0.5);
}

unsigned wholeUnitIncDec(const IExpression& e, JVariant& out, const JVariant& current, const PrmAttribute& attr,
                         int count, unsigned speed, FinenessOption fineness)
{
    int64_t v = current.toInt32();
    int64_t delta = e.speedToDelta(attr, speed, fineness);
    int64_t moved;
    if (fineness == FINENESS_FINE) {
        // Fine steps move by the attribute's step and keep the fraction of a unit.
        moved = v + int64_t(count) * delta * attr.step.toInt32();
    } else {
        int64_t s = attr.scaling != 0 ? attr.scaling : 1;
        double units = double(v) / double(s);
        // Rounding against the direction of travel makes the first step stop at the next whole
        // unit. At scaling 100 and delta 1, 250 goes up to 300 (2 + 1) and down to 200 (3 - 1).
        int64_t u = static_cast<int64_t>(count >= 0 ? std::floor(units) : std::ceil(units));
        moved = (u + int64_t(count) * delta) * s;
    }
    unsigned result = e.rounding(out, JVariant(static_cast<int>(clampInt32(moved))), attr, fineness);
    // Running into a limit is normal while stepping, so it is not reported as an error.
    return result == RESULT_OUT_OF_RANGE ? RESULT_OK : result;
}

unsigned scaledFromText(const IExpression& e, JVariant& out, const char* text, unsigned textLength,
                        const PrmAttribute& attr, double factor, int64_t lo, int64_t hi, bool asUnsigned)
{
    int64_t v = 0;
    if (!parseScaled(text, textLength, factor, v)) {
        return RESULT_CANNOT_CONVERT;
    }
    // Clamped before the casts below, so an oversized entry becomes the largest storable value
    // instead of wrapping; rounding then applies the attribute.
    v = clamp(v, lo, hi);
    JVariant candidate;
    if (asUnsigned) {
        candidate = static_cast<unsigned>(v);
    } else {
        candidate = static_cast<int>(v);
    }
    return e.rounding(out, candidate, attr, FINENESS_FINE);
}

unsigned ratioText(char* buffer, unsigned size, unsigned& length, int64_t v, const PrmAttribute& attr, bool classic)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    int64_t max = attr.maximum.toUInt32();
    if (v < int64_t(attr.minimum.toUInt32()) || v > max) {
        return RESULT_CANNOT_CONVERT;
    }
    unsigned n;
    double s = attr.scaling != 0 ? attr.scaling : 1;
    // Tested first, so the maximum reads as infinity whatever its size and never reaches the
    // numeric forms.
    if (v == max) {
        n = print(buffer, size, "%s:1", ParameterProc::Utilities::kInfinity);
    } else if (classic && v >= 1000) {
        // The 1000 and 400 limits are compared with the stored value. At scaling 100, 1250 is cut
        // to 12:1, and 399 still shows two decimals as 3.99:1.
        n = print(buffer, size, "%lld:1", static_cast<long long>(v / static_cast<int64_t>(s)));
    } else if (!classic || v >= 400) {
        n = print(buffer, size, "%3.1f:1", double(v) / s);
    } else {
        n = print(buffer, size, "%4.2f:1", double(v) / s);
    }
    return finishText(length, n);
}

unsigned ratioFromText(const IExpression& e, JVariant& out, const char* text, unsigned textLength,
                       const PrmAttribute& attr)
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    unsigned rest = 0;
    const char* start = skipBlanks(text, textLength, rest);
    if (start == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    unsigned number = 0;
    // Stops at the colon, so 4:1 passes on just the 4 and the part after the colon is ignored. A
    // text that starts with a colon has no number and is refused.
    while (number < rest && start[number] != '\0' && start[number] != ':') {
        ++number;
    }
    if (number == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    return scaledFromText(e, out, start, number, attr, attr.scaling, 0, 65535, true);
}

// Appends to text already in the buffer; written counts its terminator, and 0 means the earlier
// print failed.
unsigned suffixedText(char* buffer, unsigned size, unsigned& length, unsigned written, const char* suffix)
{
    if (written == 0) {
        return RESULT_BUFFER;
    }
    size_t extra = std::strlen(suffix);
    // written already includes one terminator, so the sum is the full need: 3 for a two-digit
    // number plus a one-letter suffix needs 4. Without room the buffer is emptied, leaving no
    // number without its unit.
    if (written + extra > size) {
        buffer[0] = '\0';
        return RESULT_BUFFER;
    }
    // Starts on the old terminator; the extra byte copied brings the suffix's own.
    std::memcpy(buffer + written - 1, suffix, extra + 1);
    length = written + static_cast<unsigned>(extra);
    return RESULT_OK;
}

}  // namespace ExpressionForms
}  // namespace Expression
