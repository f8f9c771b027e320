/*
 * Maps a level in hundredths of a decibel to text, to a piecewise linear knob law and to a segment
 * bar. toDegree and fromDegree hold the same breakpoints separately, so a change to one needs the
 * matching change in the other. The way back from a degree also rounds through the fine level
 * table, while the bar counts rows of the normal one.
 */
#include "Expression/LevelExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

namespace {

const unsigned kRowAboveUnity = 33;  // the level-table row after 0 dB

}  // namespace

LevelExpression::LevelExpression()
    : NumericTableExpressionT<short>(kLevelTable, kLevelTableCount, kFineLevelTable, kFineLevelTableCount, 30, 330)
{
}

unsigned LevelExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                 const PrmAttribute& attr, unsigned short) const
{
    int32_t v = value.toInt32();
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    // The minimum stands for minus infinity and must be caught before it is printed as a number.
    if (v == attr.minimum.toInt32()) {
        return ExpressionForms::fixedText(buffer, size, length, "-\xE2\x88\x9E");
    }
    // Two decimals above -100 dB, one from there down: never more than seven characters.
    int16_t shown = static_cast<int16_t>(clamp(v > -10000 ? v : v / 10, INT16_MIN + 1, INT16_MAX - 1));
    // The divisor above and the decimals must switch at the same value: -9999 shows as -99.99, and
    // -10000 becomes -1000 with one decimal, -100.0.
    unsigned decimals = v > -10000 ? 2 : 1;
    return ExpressionForms::signedText(buffer, size, length, false, [shown, decimals](char* b, unsigned n) {
        return ParameterProc::Utilities::sint16ToText(b, n, shown, decimals);
    });
}

unsigned LevelExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute&) const
{
    double v = value.toInt32();
    double d;
    if (v >= -2000) {
        // The pieces meet at their ends: -2000 gives 150 here and also by the next formula. 0
        // gives 150 + 2000 * 30 / 500 = 270.
        d = 150 + (v + 2000) * 30 / 500;
    } else if (v >= -4000) {
        d = 90 + (v + 4000) * 30 / 1000;
    } else if (v >= -6000) {
        d = 50 + (v + 6000) * 20 / 1000;
    } else if (v >= -14100) {
        d = 31 + (v + 14100) * 19 / 8100;
    } else {
        d = m_degreeMin;
    }
    if (d < m_degreeMin) {
        d = m_degreeMin;
    }
    if (d > m_degreeMax) {
        d = m_degreeMax;
    }
    degree = toUnsigned(d + 0.5);
    return RESULT_OK;
}

unsigned LevelExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    double d = degree;
    double v;
    if (d < 31) {
        v = attr.minimum.toInt32();
    } else if (d <= 50) {
        // Inverse of the lowest sloped piece: 31 gives -14100 and 50 gives -6000.
        v = (8100 * d - 251100) / 19 - 14100;
    } else if (d <= 90) {
        v = (1000 * d - 50000) / 20 - 6000;
    } else if (d <= 150) {
        v = (1000 * d - 90000) / 30 - 4000;
    } else {
        v = (500 * d - 75000) / 30 - 2000;
    }
    // Limiting comes before the narrowing cast, since a large degree would otherwise wrap into an
    // unrelated level.
    int16_t candidate = static_cast<int16_t>(clamp(truncate(v), INT16_MIN, INT16_MAX));
    out = static_cast<short>(ParameterProc::Utilities::roundSInt16(kFineLevelTable, kFineLevelTableCount, candidate));
    return RESULT_OK;
}

unsigned LevelExpression::toIndicator(ColorFormat* colours, unsigned count, const JVariant& value) const
{
    if (colours == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    for (unsigned i = 0; i < count; ++i) {
        colours[i] = ColorFormat();
    }
    // One segment per table row at most: a count of 0 or above the rows has no bar.
    if (count == 0 || count > kLevelTableCount) {
        return RESULT_CANNOT_CONVERT;
    }
    int32_t v = value.toInt32();
    unsigned n = 0;
    while (n < kLevelTableCount && kLevelTable[n] <= v) {
        ++n;
    }
    // Rows per segment, at least 1 thanks to the count check: 21 segments give 43 / 21 = 2.
    unsigned k = kLevelTableCount / count;
    unsigned lit = n / k;
    // Makes a level just above 0 dB differ from 0 dB itself. With k = 2 both reach 33 / 2 = 16
    // segments, and the positive one gets a 17th.
    if (v > 0 && lit == kRowAboveUnity / k) {
        ++lit;
    }
    // Integer division can leave k too small: 30 segments give k = 1, and a full 43 rows would
    // write past the array.
    if (lit > count) {
        lit = count;
    }
    for (unsigned i = 0; i < lit; ++i) {
        colours[i] = ColorFormat(0xFFFFFFFFu);
    }
    return RESULT_OK;
}

}  // namespace Expression
