// Frequency in engineering notation over a window of the R40 table.
#ifndef EXPRESSION_FREQUENCYEXPRESSION_H
#define EXPRESSION_FREQUENCYEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class FrequencyExpression : public NumericTableExpressionT<unsigned int> {
public:
    FrequencyExpression(unsigned firstRow, unsigned rowCount);

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_FREQUENCYEXPRESSION_H
