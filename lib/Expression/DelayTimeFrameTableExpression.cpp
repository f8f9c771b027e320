/*
 * Steps, prints and parses a delay in microseconds as video frames at one fixed rate. Fine steps
 * convert to frames, move by hundredths and convert back, while normal steps walk the coarse
 * table. Text goes through the same pair of conversions, so the rate given at construction governs
 * all of them.
 */
#include "Expression/DelayTimeFrameTableExpression.h"

#include <cmath>

#include "Expression/DelayTimeConversion.h"
#include "Expression/ExpressionForms.h"

namespace Expression {

using namespace ExpressionMath;

DelayTimeFrameTableExpression::DelayTimeFrameTableExpression(double framesPerSecond, const unsigned* coarseTable,
                                                             unsigned coarseCount, const unsigned* fineTable,
                                                             unsigned fineCount, unsigned degree1, unsigned degree2)
    : NumericTableExpressionT<unsigned int>(coarseTable, coarseCount, fineTable, fineCount, degree1, degree2),
      m_framesPerSecond(framesPerSecond)
{
}

unsigned DelayTimeFrameTableExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr,
                                               int count, unsigned speed, FinenessOption fineness) const
{
    // Any fineness other than FINENESS_FINE takes the table route.
    return fineness == FINENESS_FINE ? incDecFine(out, current, attr, count, speed)
                                     : incDecNormal(out, current, attr, count, speed);
}

unsigned DelayTimeFrameTableExpression::incDecFine(JVariant& out, const JVariant& current, const PrmAttribute& attr,
                                                   int count, unsigned speed) const
{
    double d = speedToDelta(attr, speed, FINENESS_FINE);
    // Snaps to whole hundredths before moving, so that leftovers from the microsecond value do not
    // add up: at 25 fps, 400100 microseconds are 10.0025 frames and count as 10.00.
    double f = std::round(DelayTimeConversion::microsecondsToFrames(current.toUInt32(), m_framesPerSecond) / 0.01) * 0.01;
    // Continuing from 10.00, one unit of delta gives 10.01 frames, about 400400 microseconds at 25
    // fps.
    f += count * 0.01 * d;
    // Must come before the conversion to unsigned, as a step down from near 0 gives a negative
    // number of frames.
    if (f < 0) {
        f = 0;
    }
    unsigned us = static_cast<unsigned>(
        clamp(truncate(DelayTimeConversion::framesToMicroseconds(f, m_framesPerSecond)), 0, UINT32_MAX));
    // Limited after the snap to the step, which may round past the maximum.
    double snapped = DelayTimeConversion::roundToStep(us, attr.step.toUInt32());
    (void)ExpressionForms::limitToRange(snapped, attr);
    // The result of the limiting is dropped, so a step that runs into the end of the range still
    // reports RESULT_OK.
    out = static_cast<unsigned>(snapped);
    return RESULT_OK;
}

unsigned DelayTimeFrameTableExpression::incDecNormal(JVariant& out, const JVariant& current,
                                                     const PrmAttribute& attr, int count, unsigned speed) const
{
    // Only normal steps need the table, so an object without one can still make fine steps. out is
    // left untouched here.
    if (m_coarseTable == nullptr) {
        return RESULT_FAILURE;
    }
    // Rounds up when stepping down and down when stepping up, so that a value between two entries
    // moves to the adjacent one first.
    unsigned i = indexOfTypeT(m_coarseTable, m_coarseCount, current.toUInt32(), count < 0 ? ROUND_UP : ROUND_DOWN);
    int64_t e = int64_t(i) + int64_t(count) * speedToDelta(attr, speed, FINENESS_NORMAL);
    // e is signed and 64 bits wide, so a large count runs past either end without wrapping and is
    // brought back to the first or last entry.
    e = clamp(e, 0, int64_t(m_coarseCount) - 1);
    out = static_cast<unsigned>(m_coarseTable[e]);
    return RESULT_OK;
}

unsigned DelayTimeFrameTableExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                               const PrmAttribute&, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    // Two decimals match the hundredths of a fine step: 40000 microseconds at 25 fps print as
    // 1.00.
    length = print(buffer, size, "%.2f", DelayTimeConversion::microsecondsToFrames(value.toUInt32(), m_framesPerSecond));
    return RESULT_OK;
}

unsigned DelayTimeFrameTableExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                                 const PrmAttribute& attr) const
{
    if (text == nullptr || textLength == 0 || text[0] == '\0') {
        return RESULT_CANNOT_CONVERT;
    }
    // At 24 fps the text "1.5" becomes 62500 microseconds.
    double x = DelayTimeConversion::framesToMicroseconds(leadingNumber(text, textLength), m_framesPerSecond);
    // The result is kept for the return, so the caller learns of a limited number even though out
    // is set.
    unsigned result = ExpressionForms::limitToRange(x, attr);
    unsigned us = static_cast<unsigned>(clamp(truncate(x), 0, UINT32_MAX));
    out = DelayTimeConversion::roundToStep(us, attr.step.toUInt32());
    return result;
}

unsigned DelayTimeFrameTableExpression::fromDegree(JVariant& out, const unsigned& degree,
                                                   const PrmAttribute& attr) const
{
    // The dial covers the attribute's range directly, without using the frame tables.
    return ExpressionForms::linearFromDegree(*this, out, degree, m_degreeMin, m_degreeMax, attr.minimum.toUInt32(),
                                             attr.maximum.toUInt32(), attr, true);
}

}  // namespace Expression
