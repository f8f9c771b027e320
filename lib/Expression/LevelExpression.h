// Fader and send level: the fader law with 0 dB at 270 degrees and the level bar.
#ifndef EXPRESSION_LEVELEXPRESSION_H
#define EXPRESSION_LEVELEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class LevelExpression : public NumericTableExpressionT<short> {
public:
    LevelExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
    unsigned toIndicator(ColorFormat* colours, unsigned count, const JVariant& value) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_LEVELEXPRESSION_H
