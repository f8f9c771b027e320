// EQ band gain: signed decibels with one decimal, centre-detented knob.
#ifndef EXPRESSION_PEQGAINEXPRESSION_H
#define EXPRESSION_PEQGAINEXPRESSION_H

#include "Expression/DefaultExpression.h"

namespace Expression {

// Stored values can be finer than the tenth that is displayed, so fine stepping and knob moves
// work in tenths unless the parameter's step is already that coarse.
class PEQGainExpression : public DefaultExpression {
public:
    PEQGainExpression();

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    // Surplus digits are dropped towards zero: with scaling 100, 127 shows 1.2.
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    // Limits the number to the attribute's range but does not round it to a step, so typed
    // hundredths are kept.
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
};

}  // namespace Expression

#endif  // EXPRESSION_PEQGAINEXPRESSION_H
