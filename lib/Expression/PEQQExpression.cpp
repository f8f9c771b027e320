/*
 * Shows a Q value as the text its table gives, with trailing zeros turned to blanks. One table
 * serves as both coarse and fine, and length is written only on success.
 */
#include "Expression/PEQQExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

PEQQExpression::PEQQExpression()
    : NumericTableExpressionT<unsigned short>(kQTable, kQTableCount, kQTable, kQTableCount, 30, 330)
{
}

unsigned PEQQExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                const PrmAttribute& attr, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    unsigned n = ValueToText(m_fineTable, buffer, size, attr, value.toUInt32());
    if (n == 0) {
        return RESULT_BUFFER;
    }
    // Blanking keeps the character count, so n still holds for length.
    ExpressionMath::blankTrailingZeros(buffer, n, false);
    length = n;
    return RESULT_OK;
}

}  // namespace Expression
