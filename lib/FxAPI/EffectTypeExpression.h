// The internal names of the twenty effect types as a string table: row n is
// the name that a slot's plug-in name parameter holds for type n.
#ifndef FXAPI_EFFECTTYPEEXPRESSION_H
#define FXAPI_EFFECTTYPEEXPRESSION_H

#include "Expression/StringTableExpression.h"

namespace Expression {

class EffectTypeExpression : public StringTableExpression {
public:
    EffectTypeExpression();
    ~EffectTypeExpression() override;
};

}  // namespace Expression

#endif  // FXAPI_EFFECTTYPEEXPRESSION_H
