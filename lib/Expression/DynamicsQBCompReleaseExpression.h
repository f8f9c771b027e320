// QB compressor release: the decay table and texts.
#ifndef EXPRESSION_DYNAMICSQBCOMPRELEASEEXPRESSION_H
#define EXPRESSION_DYNAMICSQBCOMPRELEASEEXPRESSION_H

#include "Expression/DynamicsDecayExpression.h"

namespace Expression {

class DynamicsQBCompReleaseExpression : public DynamicsDecayExpression {
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSQBCOMPRELEASEEXPRESSION_H
