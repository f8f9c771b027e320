/*
 * Keeps a signed attack time in whole milliseconds and has no value table. The stored number is
 * printed as it is with an m suffix, while reading multiplies by 1000, so a typed 0.02 is stored
 * as 20. Both directions ignore the attribute's scaling and must go on doing so together.
 */
#include "Expression/DynamicsQBCompAttackExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

DynamicsQBCompAttackExpression::DynamicsQBCompAttackExpression()
    : NumericTableExpressionT<short>(nullptr, 0, nullptr, 0, 30, 330)
{
}

unsigned DynamicsQBCompAttackExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                                const PrmAttribute& attr, unsigned short) const
{
    int32_t v = value.toInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, attr.minimum.toInt32(), attr.maximum.toInt32());
    if (result != RESULT_OK) {
        return result;
    }
    return ExpressionForms::finishText(length, ExpressionMath::print(buffer, size, "%dm", v));
}

unsigned DynamicsQBCompAttackExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                                  const PrmAttribute& attr) const
{
    // Stored in milliseconds whatever the scaling.
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, 1000.0, INT16_MIN, INT16_MAX, false);
}

unsigned DynamicsQBCompAttackExpression::fromDegree(JVariant& out, const unsigned& degree,
                                                    const PrmAttribute& attr) const
{
    // Linear because there is no table to index: with degree ends 30 and 330 and limits 0 and 100,
    // degree 180 gives 50 before rounding.
    return ExpressionForms::linearFromDegree(*this, out, degree, m_degreeMin, m_degreeMax, attr.minimum.toInt32(),
                                             attr.maximum.toInt32(), attr, false);
}

}  // namespace Expression
