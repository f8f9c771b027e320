// Filter slope in decibels per octave, shown negative.
#ifndef EXPRESSION_SLOPEEXPRESSION_H
#define EXPRESSION_SLOPEEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// The stored slope is positive; the minus sign exists in the text alone.
class SlopeExpression : public NumericTableExpressionT<unsigned short> {
public:
    // Picks rowCount rows starting at firstRow, cut off at the end of the shared table.
    SlopeExpression(unsigned firstRow, unsigned rowCount);

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    // Refuses a slope outside the limits instead of moving it to the nearest one.
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_SLOPEEXPRESSION_H
