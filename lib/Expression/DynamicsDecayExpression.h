// Decay time in engineering notation over the decay table.
#ifndef EXPRESSION_DYNAMICSDECAYEXPRESSION_H
#define EXPRESSION_DYNAMICSDECAYEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Table stepping and degree conversion are inherited; the overrides cover text alone. Values are
// unsigned int, because a time in seconds is multiplied by 1000 and the scaling, which soon passes
// 65535.
class DynamicsDecayExpression : public NumericTableExpressionT<unsigned int> {
public:
    DynamicsDecayExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSDECAYEXPRESSION_H
