// Point of the signal path by name.
#ifndef EXPRESSION_PATCHPOINTEXPRESSION_H
#define EXPRESSION_PATCHPOINTEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Pairs the shared numeric table with a parallel list of names; knob and step handling stay with
// the base class.
class PatchPointExpression : public NumericTableExpressionT<unsigned short> {
public:
    PatchPointExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;

    // Public because the length check in the source file reads it from outside the class.
    static const char* const kNames[14];
};

}  // namespace Expression

#endif  // EXPRESSION_PATCHPOINTEXPRESSION_H
