/*
 * Passes one band list to the table base as coarse and fine table.
 */
#include "Expression/EQBandExpression.h"

namespace Expression {

EQBandExpression::EQBandExpression(const short* bands, unsigned int count)
    : NumericTableExpressionT<short>(bands, count, bands, count, 30, 330)
{
}

EQBandExpression::~EQBandExpression() {}

}  // namespace Expression
