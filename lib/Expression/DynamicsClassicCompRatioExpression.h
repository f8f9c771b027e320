// Classic compressor ratio texts such as 4.0:1; the maximum is infinity.
#ifndef EXPRESSION_DYNAMICSCLASSICCOMPRATIOEXPRESSION_H
#define EXPRESSION_DYNAMICSCLASSICCOMPRATIOEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class DynamicsClassicCompRatioExpression : public NumericTableExpressionT<unsigned short> {
public:
    DynamicsClassicCompRatioExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSCLASSICCOMPRATIOEXPRESSION_H
