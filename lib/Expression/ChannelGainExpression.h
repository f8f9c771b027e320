// Channel gain: whole decibels, knob in two linear segments meeting at 0 dB.
#ifndef EXPRESSION_CHANNELGAINEXPRESSION_H
#define EXPRESSION_CHANNELGAINEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class ChannelGainExpression : public NumericTableExpressionT<short> {
public:
    ChannelGainExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

protected:
    unsigned m_pivotDegree;
    int32_t m_pivotValue;
};

}  // namespace Expression

#endif  // EXPRESSION_CHANNELGAINEXPRESSION_H
