// The linear, step-based expression from which almost every other derives.
#ifndef EXPRESSION_DEFAULTEXPRESSION_H
#define EXPRESSION_DEFAULTEXPRESSION_H

#include "Expression/IExpression.h"

namespace Expression {

class DefaultExpression : public IExpression {
public:
    // The smaller degree becomes the lowest knob degree.
    DefaultExpression(unsigned degree1, unsigned degree2);
    ~DefaultExpression() override {}

    unsigned rounding(JVariant& out, const JVariant& value, const PrmAttribute& attr,
                      FinenessOption fineness) const override;
    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned getLength(unsigned& length, const JVariant& value, const PrmAttribute& attr,
                       unsigned short textType) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
    unsigned toRatio(unsigned& ratio, unsigned steps, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps, const PrmAttribute& attr) const override;
    unsigned toIndicator(ColorFormat* colours, unsigned count, const JVariant& value) const override;
    unsigned toColor(ColorFormat& colour, const JVariant& value) const override;
    unsigned getTableNum(unsigned& count, unsigned* maxTextLength, unsigned short textType) const override;
    unsigned getTableText(char* buffer, unsigned& length, unsigned size, unsigned index,
                          unsigned short textType) const override;
    unsigned indexToValue(JVariant& out, unsigned index, const PrmAttribute& attr) const override;
    unsigned valueToIndex(unsigned& index, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned getResolution(const PrmAttribute& attr, FinenessOption fineness) const override;
    unsigned speedToDelta(const PrmAttribute& attr, unsigned speed, FinenessOption fineness) const override;

    // Decimals implied by a scaling: 1 -> 0, 10 -> 1, 100 -> 2.
    static unsigned ScalingToPoint(unsigned scaling);

    // Encoder speed factors, speed 1 first.
    static const double kSpeedFactors[10];

protected:
    unsigned m_degreeMin;
    unsigned m_degreeMax;
};

}  // namespace Expression

#endif  // EXPRESSION_DEFAULTEXPRESSION_H
