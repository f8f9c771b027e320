/*
 * Maps ids to expressions through raw pointers, so an expression has to outlive its entry, and
 * clear drops the pointers without deleting anything. Unknown ids give null, which add uses to
 * detect a taken id.
 */
#include "Expression/ExpressionCollection.h"

#include <new>

namespace Expression {

ExpressionCollection::~ExpressionCollection() {}

unsigned ExpressionCollection::add(unsigned id, IExpression& expression)
{
    if (get(id) != nullptr) {
        return RESULT_FAILURE;
    }
    try {
        m_expressions[id] = &expression;
    } catch (const std::bad_alloc&) {
        // A failed insertion leaves the map as it was.
        return RESULT_FAILURE;
    }
    return RESULT_OK;
}

unsigned ExpressionCollection::clear()
{
    m_expressions.clear();
    return RESULT_OK;
}

IExpression* ExpressionCollection::get(unsigned id) const
{
    auto it = m_expressions.find(id);
    return it != m_expressions.end() ? it->second : nullptr;
}

unsigned ExpressionCollection::size() const
{
    return static_cast<unsigned>(m_expressions.size());
}

}  // namespace Expression
