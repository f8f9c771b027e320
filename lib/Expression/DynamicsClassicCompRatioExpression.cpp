/*
 * Feeds the coarse and fine classic ratio tables to the numeric table base and leaves both text
 * directions to the shared ratio helpers in ExpressionForms. Reading passes this object along, so
 * its own rounding settles the typed ratio.
 */
#include "Expression/DynamicsClassicCompRatioExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

DynamicsClassicCompRatioExpression::DynamicsClassicCompRatioExpression()
    : NumericTableExpressionT<unsigned short>(kClassicRatioTable, kClassicRatioTableCount, kClassicFineRatioTable,
                                              kClassicFineRatioTableCount, 30, 330)
{
}

unsigned DynamicsClassicCompRatioExpression::toText(char* buffer, unsigned& length, unsigned size,
                                                    const JVariant& value, const PrmAttribute& attr,
                                                    unsigned short) const
{
    // True selects the classic form: with scaling 100, 250 reads 2.50:1 and 1200 reads 12:1.
    return ExpressionForms::ratioText(buffer, size, length, value.toUInt32(), attr, true);
}

unsigned DynamicsClassicCompRatioExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                                      const PrmAttribute& attr) const
{
    return ExpressionForms::ratioFromText(*this, out, text, textLength, attr);
}

}  // namespace Expression
