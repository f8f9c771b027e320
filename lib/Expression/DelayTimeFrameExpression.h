// Delay in frames at the frame rate the console currently uses: every call
// goes to the frame-table expression of that rate.
#ifndef EXPRESSION_DELAYTIMEFRAMEEXPRESSION_H
#define EXPRESSION_DELAYTIMEFRAMEEXPRESSION_H

#include <atomic>

#include "Expression/DelayTimeFrameTableExpression.h"

namespace Expression {

// Derives from IExpression and not from the table class, so each operation needs its own
// forwarding method here. Instances have no fields of their own: the selected rate is static and
// shared by all of them.
class DelayTimeFrameExpression : public IExpression {
public:
    // 0, 1: 30 fps; 2, 3: 29.97; 4: 25; 5: 24. Others: RESULT_FAILURE and
    // the selection stays.
    static unsigned setFrameRateType(const JVariant& type);
    // The reference points to an object with static lifetime. It stays usable after a later
    // setFrameRateType, but keeps the rate it was built with.
    static const DelayTimeFrameTableExpression& selected();

    unsigned rounding(JVariant& out, const JVariant& value, const PrmAttribute& attr,
                      FinenessOption fineness) const override;
    // Step sizes come from the selected object, both for whole frames and for hundredths.
    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    // The length depends on the current rate, just as the text does, so a rate change between this
    // call and toText can make them differ.
    unsigned getLength(unsigned& length, const JVariant& value, const PrmAttribute& attr,
                       unsigned short textType) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
    unsigned toRatio(unsigned& ratio, unsigned steps, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps, const PrmAttribute& attr) const override;
    unsigned toIndicator(ColorFormat* colours, unsigned count, const JVariant& value) const override;
    unsigned toColor(ColorFormat& colour, const JVariant& value) const override;
    unsigned getTableNum(unsigned& count, unsigned* maxTextLength, unsigned short textType) const override;
    unsigned getTableText(char* buffer, unsigned& length, unsigned size, unsigned index,
                          unsigned short textType) const override;
    // Indexes refer to the table of the current rate and should not be kept across a change of
    // rate.
    unsigned indexToValue(JVariant& out, unsigned index, const PrmAttribute& attr) const override;
    unsigned valueToIndex(unsigned& index, const JVariant& value, const PrmAttribute& attr) const override;
    // Returns 0 without asking the selected object, as does speedToDelta.
    unsigned getResolution(const PrmAttribute& attr, FinenessOption fineness) const override;
    unsigned speedToDelta(const PrmAttribute& attr, unsigned speed, FinenessOption fineness) const override;

private:
    // Atomic, so the rate can be switched while other threads convert values. It does not own its
    // target.
    static std::atomic<const DelayTimeFrameTableExpression*> m_pFrameTableExpression;
};

}  // namespace Expression

#endif  // EXPRESSION_DELAYTIMEFRAMEEXPRESSION_H
