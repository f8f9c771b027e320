/*
 * Steps, prints and parses a delay held in microseconds and shown in milliseconds. No table is
 * involved: both kinds of step are worked out by arithmetic on a grid. Stepping and parsing then
 * pass the result through rounding, except for text that is out of range.
 */
#include "Expression/DelayTimeExpression.h"

#include <cmath>

#include "Expression/ExpressionForms.h"

namespace Expression {

using namespace ExpressionMath;

// The tables are null, so the methods here must not read m_coarseTable or m_fineTable.
DelayTimeExpression::DelayTimeExpression() : NumericTableExpressionT<unsigned int>(nullptr, 0, nullptr, 0, 30, 330) {}

unsigned DelayTimeExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                     unsigned speed, FinenessOption fineness) const
{
    int64_t v = current.toInt32();
    if (fineness == FINENESS_FINE) {
        int64_t step = attr.step.toInt32();
        if (step == 0) {
            step = 1;
        }
        // The integer division drops any remainder, so the result is a multiple of the step: with
        // step 10 and one unit of delta, 1234 goes up to 1240 or down to 1220.
        v = (v / step + int64_t(count) * speedToDelta(attr, speed, FINENESS_FINE)) * step;
    } else {
        double grid = double(v) / 5000.0;
        // Rounding against the direction makes the first step stop at the next grid line: 12000 is
        // 2.4 grid units, so one step up gives 15000 and one step down gives 10000.
        int64_t p = static_cast<int64_t>(count < 0 ? std::ceil(grid) : std::floor(grid));
        v = (p + int64_t(count) * speedToDelta(attr, speed, fineness)) * 5000;
    }
    return rounding(out, JVariant(static_cast<int>(clampInt32(v))), attr, fineness);
}

unsigned DelayTimeExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                     const PrmAttribute&, unsigned short) const
{
    // Drops the last digit, as the text has two decimals: 12345 microseconds become 1234, shown as
    // 12.34.
    unsigned tenths = value.toUInt32() / 10;
    return ExpressionForms::signedText(buffer, size, length, false, [tenths](char* b, unsigned n) {
        return ParameterProc::Utilities::uintToText(b, n, tenths, 2);
    });
}

unsigned DelayTimeExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                       const PrmAttribute& attr) const
{
    unsigned status = 0;
    if (text == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    double x = attr.scaling * ParameterProc::Utilities::textToDouble(text, textLength, &status);
    // Only the top bit of status counts as a failure; other bits let the number through.
    if (status & 0x80000000u) {
        return RESULT_CANNOT_CONVERT;
    }
    // x has been limited by now, so out receives the limit itself, without rounding, along with
    // the error result.
    if (ExpressionForms::limitToRange(x, attr) != RESULT_OK) {
        out = static_cast<int>(x);
        return RESULT_OUT_OF_RANGE;
    }
    return rounding(out, JVariant(static_cast<int>(clampInt32(roundHalfAway(x)))), attr, FINENESS_FINE);
}

unsigned DelayTimeExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    return ExpressionForms::linearFromDegree(*this, out, degree, m_degreeMin, m_degreeMax, attr.minimum.toUInt32(),
                                             attr.maximum.toUInt32(), attr, true);
}

}  // namespace Expression
