/*
 * Handles a gain whose lowest setting, unity and maximum have names instead of numbers. The knob
 * law has an off zone at the bottom, then one straight line from the finite minimum to unity and
 * another from unity to the attribute's maximum. toDegree and fromDegree share these corner points
 * through the fields set in the constructor. Typed texts and knob positions both finish in the
 * fine rounding.
 */
#include "Expression/MSDecodeSideGainExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

using namespace ExpressionMath;

// No tables are handed to the base. The corners are -9000 at 35 degrees and 0 at 270; degrees 30
// to 34 belong to the attribute's minimum.
MSDecodeSideGainExpression::MSDecodeSideGainExpression()
    : NumericTableExpressionT<short>(nullptr, 0, nullptr, 0, 30, 330), m_finiteDegree(35), m_finiteMinimum(-9000),
      m_unityDegree(270), m_unityValue(0)
{
}

unsigned MSDecodeSideGainExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr,
                                            int count, unsigned speed, FinenessOption fineness) const
{
    return ExpressionForms::offZoneIncDec(out, current, attr, count, m_finiteMinimum,
                                          [&](JVariant& o, const JVariant& v, int n) {
                                              // The qualified name calls the base version
                                              // directly; a plain incDec would come back to this
                                              // override and recurse without end.
                                              return NumericTableExpressionT<short>::incDec(o, v, attr, n, speed,
                                                                                            fineness);
                                          });
}

unsigned MSDecodeSideGainExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                            const PrmAttribute& attr, unsigned short) const
{
    int32_t v = value.toInt32();
    int32_t min = attr.minimum.toInt32();
    int32_t max = attr.maximum.toInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, min, max);
    if (result != RESULT_OK) {
        return result;
    }
    // Unity is tested first, so a parameter whose maximum is 0 still reads "STEREO" there.
    if (v == m_unityValue) {
        return ExpressionForms::fixedText(buffer, size, length, "STEREO");
    }
    if (v == min) {
        return ExpressionForms::fixedText(buffer, size, length, "MONO");
    }
    if (v == max) {
        return ExpressionForms::fixedText(buffer, size, length, "EXP.ST");
    }
    return ExpressionForms::tenthsText(buffer, size, length, v, true);
}

unsigned MSDecodeSideGainExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                              const PrmAttribute& attr) const
{
    int64_t v = 0;
    // Accepts the same words toText writes, in either case, before trying a number. With a scaling
    // of 100, "-2.5" becomes -250.
    if (equalsIgnoreCase(text, textLength, "MONO")) {
        v = attr.minimum.toInt32();
    } else if (equalsIgnoreCase(text, textLength, "STEREO")) {
        v = m_unityValue;
    } else if (equalsIgnoreCase(text, textLength, "EXP.ST")) {
        v = attr.maximum.toInt32();
    } else if (!parseScaled(text, textLength, attr.scaling, v)) {
        return RESULT_CANNOT_CONVERT;
    }
    // Limited to 16 bits first, because the table base works on short values.
    return rounding(out, JVariant(static_cast<int>(clamp(v, INT16_MIN, INT16_MAX))), attr, FINENESS_FINE);
}

unsigned MSDecodeSideGainExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    double v = value.toInt32();
    double max = attr.maximum.toInt32();
    double d;
    if (v < m_finiteMinimum) {
        d = m_degreeMin;
    } else if (v < m_unityValue) {
        // -4500 is halfway to unity: 35 + 0.5 * 235 = 152.5, which is cut to 152.
        d = m_finiteDegree + (v - m_finiteMinimum) / (double(m_unityValue) - m_finiteMinimum) *
                                 (double(m_unityDegree) - m_finiteDegree);
    } else {
        // A maximum equal to unity leaves no upper line, so the knob stays at 270 instead of
        // dividing by zero. With a maximum of 600, 300 gives 270 + 0.5 * 60 = 300.
        d = max != m_unityValue ? m_unityDegree + (v - m_unityValue) / (max - m_unityValue) *
                                                      (double(m_degreeMax) - m_unityDegree)
                                : m_unityDegree;
    }
    degree = toUnsigned(d);
    return RESULT_OK;
}

unsigned MSDecodeSideGainExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    double d = degree;
    double max = attr.maximum.toInt32();
    double v;
    if (d < m_finiteDegree) {
        v = attr.minimum.toInt32();
    } else if (d < m_unityDegree) {
        // 152 degrees gives about -4519 before rounding, not the -4500 that led to it, because
        // toDegree dropped the fraction.
        v = m_finiteMinimum + (d - m_finiteDegree) / (double(m_unityDegree) - m_finiteDegree) *
                                  (double(m_unityValue) - m_finiteMinimum);
    } else {
        // Guards the division when the knob's upper end coincides with the unity position.
        v = int64_t(m_degreeMax) != m_unityDegree
                ? m_unityValue + (d - m_unityDegree) / (double(m_degreeMax) - m_unityDegree) * (max - m_unityValue)
                : max;
    }
    return rounding(out, JVariant(static_cast<int>(clamp(truncate(v), INT16_MIN, INT16_MAX))), attr, FINENESS_FINE);
}

}  // namespace Expression
