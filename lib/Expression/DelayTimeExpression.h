// Delay in milliseconds with two decimals; normal steps on a 5 ms grid.
#ifndef EXPRESSION_DELAYTIMEEXPRESSION_H
#define EXPRESSION_DELAYTIMEEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Replaces the stepping, text and dial input of the base, because it is built without tables. It
// adds no fields, so an instance carries only the base's state.
class DelayTimeExpression : public NumericTableExpressionT<unsigned int> {
public:
    DelayTimeExpression();

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    // Neither attr nor textType affects the text.
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    // With RESULT_OUT_OF_RANGE, out still holds the limited value; with RESULT_CANNOT_CONVERT it
    // is left untouched.
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DELAYTIMEEXPRESSION_H
