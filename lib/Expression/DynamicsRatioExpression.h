// Compressor ratio texts such as 4.0:1, the maximum reading infinity; typed
// ratios go to the nearest table value.
#ifndef EXPRESSION_DYNAMICSRATIOEXPRESSION_H
#define EXPRESSION_DYNAMICSRATIOEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

class DynamicsRatioExpression : public NumericTableExpressionT<unsigned short> {
public:
    // classic: whole numbers from 10:1, two decimals below 4:1.
    DynamicsRatioExpression(const unsigned short* coarse, unsigned coarseCount, const unsigned short* fine,
                            unsigned fineCount, bool classic);

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;

private:
    bool m_classic;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSRATIOEXPRESSION_H
