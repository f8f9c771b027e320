// Delay shown and edited as a distance: feet or metres that sound travels.
#ifndef EXPRESSION_DELAYTIMEDISTANCEEXPRESSION_H
#define EXPRESSION_DELAYTIMEDISTANCEEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// Holds the logic common to all distance units; a subclass supplies the table and the conversions.
// Values passed in and out are microseconds, and the unit appears only in text and in the size of
// a fine step.
class DelayTimeDistanceExpression : public NumericTableExpressionT<unsigned int> {
public:
    // A plain function pointer, so the static functions of DelayTimeConversion fit without a
    // wrapper.
    typedef double (*Convert)(double);

    DelayTimeDistanceExpression(const unsigned* table, unsigned count, Convert toUnits, Convert toMicroseconds);

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

private:
    // Used by toText only.
    Convert m_toUnits;
    // The inverse of m_toUnits, used for parsing and for the fine step; if the two disagree,
    // printed text will not parse back to its value.
    Convert m_toMicroseconds;
};

// Normal steps of 5 feet.
class DelayTimeFeetExpression : public DelayTimeDistanceExpression {
public:
    DelayTimeFeetExpression();
};

// Normal steps of 2 metres.
class DelayTimeMeterExpression : public DelayTimeDistanceExpression {
public:
    DelayTimeMeterExpression();
};

}  // namespace Expression

#endif  // EXPRESSION_DELAYTIMEDISTANCEEXPRESSION_H
