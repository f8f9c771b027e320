// Threshold in whole decibels.
#ifndef EXPRESSION_DYNAMICSTHRESHOLDEXPRESSION_H
#define EXPRESSION_DYNAMICSTHRESHOLDEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Works on signed short values, as thresholds can be negative. The text pair and fromDegree are
// overridden, while incDec and toDegree stay with the base, so a change to fromDegree has to keep
// agreeing with the inherited toDegree.
class DynamicsThresholdExpression : public NumericTableExpressionT<short> {
public:
    DynamicsThresholdExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSTHRESHOLDEXPRESSION_H
