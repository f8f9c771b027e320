// The band-select knob's expression: it walks the listed band numbers in
// their order and stops at both ends.
#ifndef EXPRESSION_EQBANDEXPRESSION_H
#define EXPRESSION_EQBANDEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class EQBandExpression : public NumericTableExpressionT<short> {
public:
    // The list serves as the coarse and the fine table; the caller keeps it.
    EQBandExpression(const short* bands, unsigned int count);
    ~EQBandExpression() override;
};

}  // namespace Expression

#endif
