// Range over a window of the range table; its first row stands for minus infinity.
#ifndef EXPRESSION_DYNAMICSRANGEEXPRESSION_H
#define EXPRESSION_DYNAMICSRANGEEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Stepping and both degree directions are overridden because the first window row is no ordinary
// value: it has to be entered and left as an off position.
class DynamicsRangeExpression : public NumericTableExpressionT<short> {
public:
    DynamicsRangeExpression(unsigned firstRow, unsigned rowCount);

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

    // The constructor copies each window row into m_window, so this has to cover the widest window
    // taken.
    static const unsigned kMaxRows = 74;

protected:
    // Owned copy, needed because slot 0 may differ from the table row there.
    int16_t m_window[kMaxRows];
    // Degree of the lowest finite value; lower degrees form the off zone.
    int32_t m_finiteDegree;
    // Second window row; smaller values count as off.
    int16_t m_finiteMinimum;
};

}  // namespace Expression

#endif  // EXPRESSION_DYNAMICSRANGEEXPRESSION_H
