// Pan: "C", "L63" .. "R63", centre-detented knob.
#ifndef EXPRESSION_PANEXPRESSION_H
#define EXPRESSION_PANEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Pan position as a signed integer whose sign picks the side; the magnitude is the number shown.
class PanExpression : public NumericTableExpressionT<int> {
public:
    PanExpression();

    // The textType is ignored: there is one form of the text.
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    // Accepts signs as well as side letters, so -20 and L20 give the same value.
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_PANEXPRESSION_H
