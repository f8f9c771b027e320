/*
 * Handles a signed gain that has no value table, so stepping and the degree-to-value direction are
 * computed from the attribute's limits, step and scaling instead. Each override hands its work to
 * a helper in ExpressionForms, and those that produce a value pass this object so its rounding has
 * the last word.
 */
#include "Expression/DynamicsGainExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

DynamicsGainExpression::DynamicsGainExpression() : NumericTableExpressionT<short>(nullptr, 0, nullptr, 0, 30, 330) {}

unsigned DynamicsGainExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                        unsigned speed, FinenessOption fineness) const
{
    return ExpressionForms::wholeUnitIncDec(*this, out, current, attr, count, speed, fineness);
}

unsigned DynamicsGainExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                        const PrmAttribute& attr, unsigned short) const
{
    // A stored 250 is cut to 25 tenths and reads +2.5.
    return ExpressionForms::checkedTenthsText(buffer, size, length, value, attr);
}

unsigned DynamicsGainExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                          const PrmAttribute& attr) const
{
    // The limits keep the candidate within short; false makes it a signed one.
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, attr.scaling, INT16_MIN, INT16_MAX,
                                           false);
}

unsigned DynamicsGainExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    return ExpressionForms::linearFromDegree(*this, out, degree, m_degreeMin, m_degreeMax, attr.minimum.toInt32(),
                                             attr.maximum.toInt32(), attr, false);
}

}  // namespace Expression
