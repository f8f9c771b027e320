// Fade time in seconds with one decimal.
#ifndef EXPRESSION_FADETIMEEXPRESSION_H
#define EXPRESSION_FADETIMEEXPRESSION_H

#include "Expression/DefaultExpression.h"

namespace Expression {

class FadeTimeExpression : public DefaultExpression {
public:
    FadeTimeExpression();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_FADETIMEEXPRESSION_H
