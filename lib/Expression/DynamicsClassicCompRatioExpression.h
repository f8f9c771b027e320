// Classic compressor ratio: classic and fine ratio tables.
#ifndef EXPRESSION_DYNAMICSCLASSICCOMPRATIOEXPRESSION_H
#define EXPRESSION_DYNAMICSCLASSICCOMPRATIOEXPRESSION_H

#include "Expression/DynamicsRatioExpression.h"

namespace Expression {

class DynamicsClassicCompRatioExpression : public DynamicsRatioExpression {
public:
    DynamicsClassicCompRatioExpression();
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSCLASSICCOMPRATIOEXPRESSION_H
