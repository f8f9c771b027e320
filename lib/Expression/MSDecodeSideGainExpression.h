// Side gain of M/S decoding: "MONO" below -90 dB, "STEREO" at 0 dB, "EXP.ST" at the top.
#ifndef EXPRESSION_MSDECODESIDEGAINEXPRESSION_H
#define EXPRESSION_MSDECODESIDEGAINEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Everything that touches text, stepping or the knob is overridden here, while rounding, slider
// ratios and resolution stay with the base. Those inherited parts work on whatever tables the
// constructor hands over, so the overrides and the tables have to agree.
class MSDecodeSideGainExpression : public NumericTableExpressionT<short> {
public:
    // The base has no default constructor, so the tables and both degree limits must be passed on
    // from here.
    MSDecodeSideGainExpression();

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

protected:
    int32_t m_finiteDegree;
    int16_t m_finiteMinimum;
    int32_t m_unityDegree;
    int16_t m_unityValue;
};

}  // namespace Expression

#endif  // EXPRESSION_MSDECODESIDEGAINEXPRESSION_H
