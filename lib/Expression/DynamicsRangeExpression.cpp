/*
 * Copies a stretch of the range table into the object and lets the table base work on that copy.
 * The first row means minus infinity and the second is the lowest finite value, which splits
 * stepping, text and degrees into an off zone and a linear finite zone. The finite zone begins at
 * m_finiteDegree, a little above the lower degree end.
 */
#include "Expression/DynamicsRangeExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

namespace {

// Limits a window to the rows left in the table: asking for 10 rows with 4 left gives 4, and a
// start at or past the end gives 0.
unsigned windowRows(unsigned firstRow, unsigned rowCount)
{
    if (firstRow >= kRangeTableCount) {
        return 0;
    }
    unsigned left = kRangeTableCount - firstRow;
    return rowCount < left ? rowCount : left;
}

}  // namespace

// The base is built before m_window, so it is handed the array's address here and the rows are
// filled in afterwards.
DynamicsRangeExpression::DynamicsRangeExpression(unsigned firstRow, unsigned rowCount)
    : NumericTableExpressionT<short>(m_window, windowRows(firstRow, rowCount), m_window,
                                     windowRows(firstRow, rowCount), 30, 330),
      m_window{}, m_finiteDegree(35), m_finiteMinimum(-7200)
{
    unsigned rows = windowRows(firstRow, rowCount);
    // Whatever window is taken, its first row stands for minus infinity.
    for (unsigned i = 0; i < rows; ++i) {
        // With firstRow 10, slot 0 takes table row 0 and slot 1 takes row 11; row 10 itself is
        // skipped.
        m_window[i] = i == 0 ? kRangeTable[0] : kRangeTable[firstRow + i];
    }
    // A window without a finite row keeps the preset -7200.
    if (rows >= 2) {
        m_finiteMinimum = m_window[1];
    }
}

unsigned DynamicsRangeExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                         unsigned speed, FinenessOption fineness) const
{
    return ExpressionForms::offZoneIncDec(out, current, attr, count, m_finiteMinimum,
                                          [&](JVariant& o, const JVariant& v, int n) {
                                              // The qualified call reaches the base's table
                                              // stepping; an unqualified one would come back to
                                              // this override and recurse.
                                              return NumericTableExpressionT<short>::incDec(o, v, attr, n, speed,
                                                                                            fineness);
                                          });
}

unsigned DynamicsRangeExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                         const PrmAttribute& attr, unsigned short) const
{
    int32_t v = value.toInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, attr.minimum.toInt32(), attr.maximum.toInt32());
    if (result != RESULT_OK) {
        return result;
    }
    // The attribute's minimum is the off position; the bytes are UTF-8 for the infinity sign.
    if (v == attr.minimum.toInt32()) {
        return ExpressionForms::fixedText(buffer, size, length, "-\xE2\x88\x9E");
    }
    // Integer division drops the decimals, so -4550 reads -45.
    return ExpressionForms::finishText(length, print(buffer, size, "%d", v / 100));
}

unsigned DynamicsRangeExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                           const PrmAttribute& attr) const
{
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, attr.scaling, INT16_MIN, INT16_MAX,
                                           false);
}

unsigned DynamicsRangeExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    int64_t v = value.toInt32();
    int64_t max = attr.maximum.toInt32();
    // Off values sit at the lower degree end. The second test avoids a zero divisor below when the
    // finite zone is a single value.
    if (v < m_finiteMinimum || max == m_finiteMinimum) {
        degree = v < m_finiteMinimum ? m_degreeMin : static_cast<unsigned>(m_finiteDegree);
        return RESULT_OK;
    }
    // With m_degreeMax 330 and a range from -7200 to 0, -3600 gives 35 + 3600 * 295 / 7200, cut to
    // 182.
    degree = static_cast<unsigned>(m_finiteDegree +
                                   (v - m_finiteMinimum) * (int64_t(m_degreeMax) - m_finiteDegree) / (max - m_finiteMinimum));
    return RESULT_OK;
}

unsigned DynamicsRangeExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    // The finite zone would have no width, and its width is a divisor below.
    if (int64_t(m_degreeMax) == m_finiteDegree) {
        return RESULT_CANNOT_CONVERT;
    }
    int64_t max = attr.maximum.toInt32();
    double d = double(clamp(degree, m_degreeMin, m_degreeMax));
    int64_t g = m_finiteMinimum +
                truncate((d - m_finiteDegree) / (double(m_degreeMax) - m_finiteDegree) * double(max - m_finiteMinimum) + 0.5);
    // A degree clearly below m_finiteDegree extrapolates under the finite zone: 34 gives -7223 in
    // a -7200 to 0 range, which becomes minus infinity.
    if (g < m_finiteMinimum) {
        out = attr.minimum.toInt32();
        return RESULT_OK;
    }
    // Clamping g first keeps the cast to 16 bits from wrapping.
    out = static_cast<short>(ParameterProc::Utilities::roundSInt16(
        m_finiteMinimum, static_cast<int16_t>(max), static_cast<int16_t>(attr.step.toInt32()),
        static_cast<int16_t>(clamp(g, INT16_MIN, INT16_MAX))));
    return RESULT_OK;
}

}  // namespace Expression
