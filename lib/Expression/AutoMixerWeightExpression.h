// Auto-mixer weight in decibels with one decimal.
#ifndef EXPRESSION_AUTOMIXERWEIGHTEXPRESSION_H
#define EXPRESSION_AUTOMIXERWEIGHTEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class AutoMixerWeightExpression : public NumericTableExpressionT<short> {
public:
    AutoMixerWeightExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_AUTOMIXERWEIGHTEXPRESSION_H
