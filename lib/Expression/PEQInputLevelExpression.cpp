/*
 * Converts an input level between stored value, text and a knob whose travel is split at value 0,
 * placed at degree 270. Each side of that point is linear with its own slope, and the two degree
 * methods mirror each other. Values coming from the knob are finally rounded on the fine table;
 * stepping and slider travel are inherited from the table base.
 */
#include "Expression/PEQInputLevelExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

PEQInputLevelExpression::PEQInputLevelExpression()
    : NumericTableExpressionT<short>(kInputLevelTable, kInputLevelTableCount, kFineInputLevelTable,
                                     kFineInputLevelTableCount, 30, 330),
      m_unityDegree(270), m_unityValue(0)
{
}

unsigned PEQInputLevelExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                         const PrmAttribute& attr, unsigned short) const
{
    return ExpressionForms::checkedTenthsText(buffer, size, length, value, attr);
}

unsigned PEQInputLevelExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                           const PrmAttribute& attr) const
{
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, attr.scaling, INT16_MIN, INT16_MAX,
                                           false);
}

unsigned PEQInputLevelExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    int64_t v = value.toInt32();
    int64_t min = attr.minimum.toInt32();
    int64_t max = attr.maximum.toInt32();
    int64_t lo = m_degreeMin, hi = m_degreeMax, u = m_unityDegree, z = m_unityValue;
    int64_t d;
    // With limits -100 and 50, -50 gives 30 + 50 * 240 / 100 = 150, and 25 gives 270 + 25 * 60 /
    // 50 = 300.
    if (v < z) {
        d = z != min ? lo + (v - min) * (u - lo) / (z - min) : lo;
    } else {
        d = max != z ? u + (v - z) * (hi - u) / (max - z) : u;
    }
    // Values outside the limits run past the knob's ends, even below zero, so the clamp must come
    // before the unsigned cast.
    degree = static_cast<unsigned>(clamp(d, lo, hi));
    return RESULT_OK;
}

unsigned PEQInputLevelExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int64_t d = degree;
    int64_t min = attr.minimum.toInt32();
    int64_t max = attr.maximum.toInt32();
    int64_t lo = m_degreeMin, hi = m_degreeMax, u = m_unityDegree, z = m_unityValue;
    int64_t v;
    // Each branch checks its own divisor, so a side without travel yields its limit.
    if (d > u) {
        v = hi != u ? z + (d - u) * (max - z) / (hi - u) : max;
    } else {
        v = u != lo ? min + (z - min) * (d - lo) / (u - lo) : min;
    }
    return rounding(out, JVariant(static_cast<int>(clamp(v, INT16_MIN, INT16_MAX))), attr, FINENESS_FINE);
}

}  // namespace Expression
