// Make-up gain in decibels with one decimal; normal steps by whole decibels.
#ifndef EXPRESSION_DYNAMICSGAINEXPRESSION_H
#define EXPRESSION_DYNAMICSGAINEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Besides the text pair, incDec and fromDegree are overridden because the constructor gives the
// base no tables to walk. Normal steps land on multiples of the scaling, fine steps move by the
// attribute's step, and degrees map linearly between the attribute's minimum and maximum.
class DynamicsGainExpression : public NumericTableExpressionT<short> {
public:
    DynamicsGainExpression();

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSGAINEXPRESSION_H
