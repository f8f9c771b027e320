// EQ Q with trailing zeros blanked, keeping the text width.
#ifndef EXPRESSION_PEQQEXPRESSION_H
#define EXPRESSION_PEQQEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class PEQQExpression : public NumericTableExpressionT<unsigned short> {
public:
    PEQQExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_PEQQEXPRESSION_H
