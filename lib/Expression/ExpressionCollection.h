// Expressions by id; the collection owns none of them (they are long-lived).
#ifndef EXPRESSION_EXPRESSIONCOLLECTION_H
#define EXPRESSION_EXPRESSIONCOLLECTION_H

#include <map>

#include "Expression/IExpressionCollection.h"

namespace Expression {

class ExpressionCollection : public IExpressionCollection {
public:
    ExpressionCollection() {}
    ~ExpressionCollection() override;

    // RESULT_FAILURE when the id is taken (the first entry stays).
    unsigned add(unsigned id, IExpression& expression) override;
    unsigned clear() override;
    IExpression* get(unsigned id) const override;
    unsigned size() const override;

private:
    ExpressionCollection(const ExpressionCollection&) = delete;
    ExpressionCollection& operator=(const ExpressionCollection&) = delete;

    std::map<unsigned, IExpression*> m_expressions;
};

}  // namespace Expression

#endif  // EXPRESSION_EXPRESSIONCOLLECTION_H
