/*
 * Steps, prints and parses a signed 16-bit level whose lowest part stands for minus infinity. The
 * dial is split to match: a small arc at its lower end is kept for that zone, and the rest maps
 * linearly from m_finiteMinimum to the attribute's maximum. toDegree and fromDegree must use the
 * same split, or a level would shift on its way to the dial and back.
 */
#include "Expression/DimmerLevelExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

using namespace ExpressionMath;

// Below 35 degrees lies the minus infinity zone; at 35 the finite levels begin with -9600, which
// is -96 dB in hundredths.
DimmerLevelExpression::DimmerLevelExpression()
    : NumericTableExpressionT<short>(nullptr, 0, nullptr, 0, 30, 330), m_finiteDegree(35), m_finiteMinimum(-9600)
{
}

unsigned DimmerLevelExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                       unsigned speed, FinenessOption fineness) const
{
    return ExpressionForms::offZoneIncDec(out, current, attr, count, m_finiteMinimum,
                                          [&](JVariant& o, const JVariant& v, int n) {
                                              // The qualified name calls the base version. A plain
                                              // incDec would come back to this override and
                                              // recurse without end.
                                              return NumericTableExpressionT<short>::incDec(o, v, attr, n, speed,
                                                                                            fineness);
                                          });
}

unsigned DimmerLevelExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                       const PrmAttribute& attr, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    int32_t v = value.toInt32();
    // A level outside the range is refused, not limited to the nearest bound.
    if (v < attr.minimum.toInt32() || v > attr.maximum.toInt32()) {
        return RESULT_CANNOT_CONVERT;
    }
    // Only the minimum itself is shown as minus infinity.
    if (v == attr.minimum.toInt32()) {
        return ExpressionForms::fixedText(buffer, size, length, "-\xE2\x88\x9E");
    }
    return ExpressionForms::tenthsText(buffer, size, length, v, false);
}

unsigned DimmerLevelExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                         const PrmAttribute& attr) const
{
    int64_t v = 0;
    if (!parseScaled(text, textLength, attr.scaling, v)) {
        return RESULT_CANNOT_CONVERT;
    }
    // Clamped before the cast, which would otherwise wrap: 40000 becomes 32767 and not -25536.
    return rounding(out, JVariant(static_cast<short>(clamp(v, -32768, 32767))), attr, FINENESS_FINE);
}

unsigned DimmerLevelExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    // The cast restores the sign if the 16-bit pattern arrives as a positive number: 55936 reads
    // as -9600.
    int64_t v = static_cast<int16_t>(value.toInt32());
    int64_t max = attr.maximum.toInt32();
    // The second condition also guards the division below, which would have a zero divisor.
    if (v < m_finiteMinimum || max == m_finiteMinimum) {
        degree = v < m_finiteMinimum ? m_degreeMin : m_finiteDegree;
        return RESULT_OK;
    }
    // With a maximum of 400 and m_degreeMax at 330, the level -7600 is a fifth of the way: 0.2 *
    // 295 + 35 = 94 degrees.
    degree = toUnsigned(double(v - m_finiteMinimum) / double(max - m_finiteMinimum) *
                            (double(m_degreeMax) - m_finiteDegree) +
                        m_finiteDegree);
    return RESULT_OK;
}

unsigned DimmerLevelExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    if (m_degreeMax == m_finiteDegree) {
        return RESULT_CANNOT_CONVERT;
    }
    int64_t max = attr.maximum.toInt32();
    double d = double(clamp(degree, m_degreeMin, m_degreeMax));
    // The reverse of toDegree: with the same numbers, 94 degrees give 2000 above m_finiteMinimum,
    // so -7600. Degrees below m_finiteDegree make the quotient negative.
    int64_t x = truncate((d - m_finiteDegree) / (double(m_degreeMax) - m_finiteDegree) * double(max - m_finiteMinimum) + 0.5);
    int16_t v = static_cast<int16_t>(x + m_finiteMinimum);
    // A position inside the zone has no level of its own, so it becomes the attribute's minimum.
    if (v < m_finiteMinimum) {
        out = attr.minimum.toInt32();
        return RESULT_OK;
    }
    // The lower bound passed here is m_finiteMinimum, not the attribute's minimum, as the zone has
    // been dealt with above.
    out = static_cast<short>(ParameterProc::Utilities::roundSInt16(
        m_finiteMinimum, static_cast<int16_t>(max), static_cast<int16_t>(attr.step.toInt32()), v));
    return RESULT_OK;
}

}  // namespace Expression
