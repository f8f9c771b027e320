/*
 * Converts a stored decay time to seconds for display and back again, with one decay table used
 * for coarse and fine steps. The two directions use the same factor, 1000 times the scaling, so
 * they must be changed together: at scaling 1000, a stored 1500000 is shown as 1.5 and a typed 1.5
 * gives 1500000.
 */
#include "Expression/DynamicsDecayExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

DynamicsDecayExpression::DynamicsDecayExpression()
    : NumericTableExpressionT<unsigned int>(kDecayTable, kDecayTableCount, kDecayTable, kDecayTableCount, 30, 300)
{
}

unsigned DynamicsDecayExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                         const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toUInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, minimum(attr), maximum(attr));
    if (result != RESULT_OK) {
        return result;
    }
    // A scaling of 0 counts as 1, which keeps the division below defined.
    double s = attr.scaling != 0 ? attr.scaling : 1;
    return ExpressionForms::finishText(length, ParameterProc::Utilities::doubleToText(buffer, size, double(v) / (s * 1000.0)));
}

unsigned DynamicsDecayExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                           const PrmAttribute& attr) const
{
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, 1000.0 * attr.scaling, 0, UINT32_MAX,
                                           true);
}

}  // namespace Expression
