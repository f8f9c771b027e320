// Classic compressor attack in milliseconds over the attack table.
#ifndef EXPRESSION_DYNAMICSCLASSICCOMPATTACKEXPRESSION_H
#define EXPRESSION_DYNAMICSCLASSICCOMPATTACKEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Steps and degree conversions come from the NumericTableExpressionT base; this class overrides
// the two text conversions, which need to stay inverse to each other so that a shown attack time
// can be typed back in as an unsigned value.
class DynamicsClassicCompAttackExpression : public NumericTableExpressionT<unsigned int> {
public:
    DynamicsClassicCompAttackExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSCLASSICCOMPATTACKEXPRESSION_H
