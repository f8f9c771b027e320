/*
 * Prints and parses an attack time that is looked up in one table, used for both coarse and fine
 * steps. Printing checks the buffer and the range before it writes the number and its suffix;
 * parsing is left to a shared helper.
 */
#include "Expression/DynamicsClassicCompAttackExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

DynamicsClassicCompAttackExpression::DynamicsClassicCompAttackExpression()
    : NumericTableExpressionT<unsigned int>(kAttackTable, kAttackTableCount, kAttackTable, kAttackTableCount, 30, 300)
{
}

unsigned DynamicsClassicCompAttackExpression::toText(char* buffer, unsigned& length, unsigned size,
                                                     const JVariant& value, const PrmAttribute& attr,
                                                     unsigned short) const
{
    // The 64-bit type holds the whole unsigned range without turning large values negative.
    int64_t v = value.toUInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, minimum(attr), maximum(attr));
    if (result != RESULT_OK) {
        return result;
    }
    // ValueToText runs first, as an argument, and its result is handed to suffixedText.
    return ExpressionForms::suffixedText(buffer, size, length, ValueToText(m_fineTable, buffer, size, attr, v), "m");
}

unsigned DynamicsClassicCompAttackExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                                       const PrmAttribute& attr) const
{
    // The factor joins a fixed 1000 with the attribute's own scaling.
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, 1000.0 * attr.scaling, 0, UINT32_MAX, true);
}

}  // namespace Expression
