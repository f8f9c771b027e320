/*
 * Shows and reads a Q value over one table, which serves as both coarse and fine table. Text goes
 * out through a range check, the base's ValueToText and a blanking pass; typed text is scaled,
 * clamped and then rounded by this object.
 */
#include "Expression/DynamicsDeEsserQFExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

DynamicsDeEsserQFExpression::DynamicsDeEsserQFExpression()
    : NumericTableExpressionT<unsigned short>(kDeEsserQTable, kDeEsserQTableCount, kDeEsserQTable,
                                              kDeEsserQTableCount, 30, 330)
{
}

unsigned DynamicsDeEsserQFExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                             const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toUInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, minimum(attr), maximum(attr));
    if (result != RESULT_OK) {
        return result;
    }
    unsigned n = ValueToText(m_fineTable, buffer, size, attr, v);
    if (n == 0) {
        // Here length is still untouched, so callers must look at the result first.
        return RESULT_BUFFER;
    }
    ExpressionMath::blankTrailingZeros(buffer, n, true);
    length = n;
    return RESULT_OK;
}

unsigned DynamicsDeEsserQFExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                               const PrmAttribute& attr) const
{
    // The clamp to 0..65535 makes the number fit the unsigned short storage before rounding.
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, attr.scaling, 0, 65535, true);
}

}  // namespace Expression
