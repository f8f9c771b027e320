// The input-list layer's expressions by parameter kind number (ids 0..43).
#ifndef EXPRESSION_PEELEXPRESSIONCOLLECTION_H
#define EXPRESSION_PEELEXPRESSIONCOLLECTION_H

#include "Expression/IExpressionCollection.h"

namespace PEEL {

// Filled from the layer's constant table on first use.
Expression::IExpressionCollection& getExpressionCollection();

struct ExpressionEntry {
    unsigned id;  // kEndOfEntries ends the table
    Expression::IExpression* expression;
};
const unsigned kEndOfEntries = 255;
extern const ExpressionEntry kExpressionEntries[45];

}  // namespace PEEL

#endif  // EXPRESSION_PEELEXPRESSIONCOLLECTION_H
