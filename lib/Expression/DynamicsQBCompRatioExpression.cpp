/*
 * Uses the QB ratio table for both coarse and fine steps and shares its text handling with the
 * other ratio expressions through ExpressionForms. Typed text is cut at the colon and rounded by
 * this object.
 */
#include "Expression/DynamicsQBCompRatioExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

DynamicsQBCompRatioExpression::DynamicsQBCompRatioExpression()
    : NumericTableExpressionT<unsigned short>(kQBRatioTable, kQBRatioTableCount, kQBRatioTable,
                                              kQBRatioTableCount, 30, 330)
{
}

unsigned DynamicsQBCompRatioExpression::toText(char* buffer, unsigned& length, unsigned size,
                                                    const JVariant& value, const PrmAttribute& attr,
                                                    unsigned short) const
{
    // False keeps one decimal at each size below the maximum: 1200 at scaling 100 reads 12.0:1.
    return ExpressionForms::ratioText(buffer, size, length, value.toUInt32(), attr, false);
}

unsigned DynamicsQBCompRatioExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                                      const PrmAttribute& attr) const
{
    return ExpressionForms::ratioFromText(*this, out, text, textLength, attr);
}

}  // namespace Expression
