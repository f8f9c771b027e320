// Delay in video frames at one frame rate: whole frames, or hundredths when fine.
#ifndef EXPRESSION_DELAYTIMEFRAMETABLEEXPRESSION_H
#define EXPRESSION_DELAYTIMEFRAMETABLEEXPRESSION_H

#include "Expression/NumericTableExpressionT.h"

namespace Expression {

// One object serves one frame rate, and DelayTimeFrameExpression switches between several of them.
// The methods are const and change no fields, so many callers can share an object.
class DelayTimeFrameTableExpression : public NumericTableExpressionT<unsigned int> {
public:
    // The tables are passed on as pointers with their counts. A null coarse table makes normal
    // steps return RESULT_FAILURE.
    DelayTimeFrameTableExpression(double framesPerSecond, const unsigned* coarseTable, unsigned coarseCount,
                                  const unsigned* fineTable, unsigned fineCount, unsigned degree1, unsigned degree2);

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;

    // The part of incDec for hundredths of a frame. It needs no table and applies the limits of
    // attr itself.
    unsigned incDecFine(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed) const;
    // The part of incDec for table entries; it stops at the first and last entry.
    unsigned incDecNormal(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed) const;
    double framesPerSecond() const { return m_framesPerSecond; }

protected:
    // Set at construction and used in both directions, so printing and parsing agree on the rate.
    double m_framesPerSecond;
};

}  // namespace Expression

#endif  // EXPRESSION_DELAYTIMEFRAMETABLEEXPRESSION_H
