// Head-amp gain in whole decibels over the 1 dB table; linear knob.
#ifndef EXPRESSION_ANALOGINPUTGAINEXPRESSION_H
#define EXPRESSION_ANALOGINPUTGAINEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class AnalogInputGainExpression : public NumericTableExpressionT<short> {
public:
    AnalogInputGainExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_ANALOGINPUTGAINEXPRESSION_H
