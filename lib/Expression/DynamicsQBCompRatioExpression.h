// QB compressor ratio texts with one decimal; the maximum is infinity.
#ifndef EXPRESSION_DYNAMICSQBCOMPRATIOEXPRESSION_H
#define EXPRESSION_DYNAMICSQBCOMPRATIOEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class DynamicsQBCompRatioExpression : public NumericTableExpressionT<unsigned short> {
public:
    DynamicsQBCompRatioExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSQBCOMPRATIOEXPRESSION_H
