// Which value expression serves which parameter kind: the GUI hub registers
// every row in its expression collection.
#ifndef TAVRINGUI_TAVRINEXPRESSIONTABLE_H
#define TAVRINGUI_TAVRINEXPRESSIONTABLE_H

namespace Expression {
class IExpression;
}

namespace TAVRIN {

struct TavrinExpressionRow {
    unsigned int id;  // the parameter kind
    Expression::IExpression* expression;
};

// The rows end with {0, nullptr}; rowCount excludes that end row.
const TavrinExpressionRow* getExpressionTable(unsigned int& rowCount);

}  // namespace TAVRIN

#endif
