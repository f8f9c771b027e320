// Two positions: the maximum is "Left", anything else "Right".
#ifndef EXPRESSION_RELATIONEXPRESSION_H
#define EXPRESSION_RELATIONEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Overrides steps, text and knob so that the value moves between the two limits with nothing in
// between.
class RelationExpression : public NumericTableExpressionT<unsigned short> {
public:
    RelationExpression();

    // Ignores the current value, speed and fineness; the sign of count decides.
    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    // Accepts left and right in either case, or 255 and 0.
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    // Reports one of the two end stops.
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_RELATIONEXPRESSION_H
