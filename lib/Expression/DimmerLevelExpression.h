// Dimmer level: values below -96 dB form one zone that stands for minus infinity.
#ifndef EXPRESSION_DIMMERLEVELEXPRESSION_H
#define EXPRESSION_DIMMERLEVELEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Works without tables, in hundredths of a decibel. It replaces both dial conversions of the base,
// because a single straight line cannot hold the separate zone at the lower end.
class DimmerLevelExpression : public NumericTableExpressionT<short> {
public:
    DimmerLevelExpression();

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

protected:
    // The dial position of m_finiteMinimum. It must differ from m_degreeMax, or fromDegree returns
    // RESULT_CANNOT_CONVERT.
    unsigned m_finiteDegree;
    // The lowest level treated as finite; anything smaller belongs to the zone.
    int16_t m_finiteMinimum;
};

}  // namespace Expression

#endif  // EXPRESSION_DIMMERLEVELEXPRESSION_H
