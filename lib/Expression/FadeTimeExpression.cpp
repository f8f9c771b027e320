/*
 * Shows a stored time in tenths by dividing by 100 and dropping the remainder, so 1299 becomes 12
 * tenths; signedText supplies the buffer checks and result codes, without a plus sign.
 */
#include "Expression/FadeTimeExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

FadeTimeExpression::FadeTimeExpression() : DefaultExpression(30, 330) {}

unsigned FadeTimeExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                    const PrmAttribute&, unsigned short) const
{
    unsigned tenths = value.toUInt32() / 100;
    return ExpressionForms::signedText(buffer, size, length, false, [tenths](char* b, unsigned n) {
        return ParameterProc::Utilities::uintToText(b, n, tenths, 1);
    });
}

}  // namespace Expression
