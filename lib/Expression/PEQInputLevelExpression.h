// EQ input level: signed decibels with one decimal, knob in two segments meeting at 0 dB.
#ifndef EXPRESSION_PEQINPUTLEVELEXPRESSION_H
#define EXPRESSION_PEQINPUTLEVELEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class PEQInputLevelExpression : public NumericTableExpressionT<short> {
public:
    PEQInputLevelExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

protected:
    int32_t m_unityDegree;
    int16_t m_unityValue;
};

}  // namespace Expression

#endif  // EXPRESSION_PEQINPUTLEVELEXPRESSION_H
