// De-esser frequency in engineering notation.
#ifndef EXPRESSION_DYNAMICSDEESSERFREQUENCYEXPRESSION_H
#define EXPRESSION_DYNAMICSDEESSERFREQUENCYEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Overrides the text conversions and takes stepping and degree handling from the unsigned int
// table base. Whatever unit toText writes, fromText has to accept, since displayed frequencies and
// typed ones describe the same stored value.
class DynamicsDeEsserFrequencyExpression : public NumericTableExpressionT<unsigned int> {
public:
    DynamicsDeEsserFrequencyExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSDEESSERFREQUENCYEXPRESSION_H
