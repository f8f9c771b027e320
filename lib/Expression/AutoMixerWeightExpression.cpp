#include "Expression/AutoMixerWeightExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

AutoMixerWeightExpression::AutoMixerWeightExpression()
    : NumericTableExpressionT<short>(kAutoMixerWeightTable, kAutoMixerWeightTableCount, kAutoMixerWeightTable,
                                     kAutoMixerWeightTableCount, 30, 300)
{
}

unsigned AutoMixerWeightExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                           const PrmAttribute&, unsigned short) const
{
    return ExpressionForms::tenthsText(buffer, size, length, value.toInt32(), false);
}

}  // namespace Expression
