// QB compressor attack in whole milliseconds.
#ifndef EXPRESSION_DYNAMICSQBCOMPATTACKEXPRESSION_H
#define EXPRESSION_DYNAMICSQBCOMPATTACKEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// The text pair uses a fixed unit, so changing the attribute's scaling leaves the shown number
// alone. fromDegree is overridden because the base is given null tables; it spreads the degrees
// evenly between the attribute's limits instead.
class DynamicsQBCompAttackExpression : public NumericTableExpressionT<short> {
public:
    DynamicsQBCompAttackExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSQBCOMPATTACKEXPRESSION_H
