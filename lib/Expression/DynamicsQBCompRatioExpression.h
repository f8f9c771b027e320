// QB compressor ratio: one decimal over the QB ratio table.
#ifndef EXPRESSION_DYNAMICSQBCOMPRATIOEXPRESSION_H
#define EXPRESSION_DYNAMICSQBCOMPRATIOEXPRESSION_H

#include "Expression/DynamicsRatioExpression.h"

namespace Expression {

class DynamicsQBCompRatioExpression : public DynamicsRatioExpression {
public:
    DynamicsQBCompRatioExpression();
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSQBCOMPRATIOEXPRESSION_H
