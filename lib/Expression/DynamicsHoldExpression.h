// Hold time: milliseconds with fewer decimals as it grows, seconds from one second up.
#ifndef EXPRESSION_DYNAMICSHOLDEXPRESSION_H
#define EXPRESSION_DYNAMICSHOLDEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class DynamicsHoldExpression : public NumericTableExpressionT<unsigned int> {
public:
    DynamicsHoldExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSHOLDEXPRESSION_H
