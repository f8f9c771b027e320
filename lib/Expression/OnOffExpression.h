// On/off switch: "OFF" at the minimum, "ON" at the maximum.
#ifndef EXPRESSION_ONOFFEXPRESSION_H
#define EXPRESSION_ONOFFEXPRESSION_H

#include "Expression/DefaultExpression.h"

namespace Expression {

class OnOffExpression : public DefaultExpression {
public:
    OnOffExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_ONOFFEXPRESSION_H
