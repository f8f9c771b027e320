// The expressions of a component by parameter kind number.
#ifndef EXPRESSION_IEXPRESSIONCOLLECTION_H
#define EXPRESSION_IEXPRESSIONCOLLECTION_H

#include "Expression/IExpression.h"

namespace Expression {

class IExpressionCollection {
public:
    virtual ~IExpressionCollection() {}
    virtual unsigned add(unsigned id, IExpression& expression) = 0;
    virtual unsigned clear() = 0;
    virtual IExpression* get(unsigned id) const = 0;
    virtual unsigned size() const = 0;
};

}  // namespace Expression

#endif  // EXPRESSION_IEXPRESSIONCOLLECTION_H
