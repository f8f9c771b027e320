// De-esser Q with trailing zeros blanked, keeping the text width.
#ifndef EXPRESSION_DYNAMICSDEESSERQFEXPRESSION_H
#define EXPRESSION_DYNAMICSDEESSERQFEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// The text pair is overridden together: toText pads with blanks instead of shortening, so the
// reported length does not shrink with the zeros, while fromText returns a value rounded as an
// unsigned short table entry.
class DynamicsDeEsserQFExpression : public NumericTableExpressionT<unsigned short> {
public:
    DynamicsDeEsserQFExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSDEESSERQFEXPRESSION_H
