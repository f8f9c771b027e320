// Behaviours that several value expressions share: signed texts, linear and
// centre-detented knob maps, whole-unit stepping and the stepping of a
// parameter whose lowest values stand for minus infinity.
#ifndef EXPRESSION_EXPRESSIONFORMS_H
#define EXPRESSION_EXPRESSIONFORMS_H

#include <cstdint>

#include "Expression/ExpressionMath.h"
#include "Expression/IExpression.h"
#include "Expression/Utilities.h"

namespace Expression {
namespace ExpressionForms {

// Writes an optional "+" and then the number through writeNumber(buffer,
// size), which answers the bytes it wrote with the zero (0: nothing fit).
template <typename F>
unsigned signedText(char* buffer, unsigned size, unsigned& length, bool plus, F writeNumber)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    unsigned sign = plus ? 1 : 0;
    if (size <= sign) {
        return RESULT_BUFFER;
    }
    unsigned n = writeNumber(buffer + sign, size - sign);
    if (n == 0) {
        buffer[0] = '\0';
        return RESULT_BUFFER;
    }
    if (plus) {
        buffer[0] = '+';
    }
    length = n + sign;
    return RESULT_OK;
}

// The checks every own toText makes first: a missing buffer or no capacity
// is unsupported, a value outside minimum..maximum cannot convert.
unsigned checkText(const char* buffer, unsigned size, int64_t v, int64_t minimum, int64_t maximum);

// The end of an own toText: the bytes written (with the zero) become the
// length; nothing written means the buffer was too small.
inline unsigned finishText(unsigned& length, unsigned written)
{
    if (written == 0) {
        return RESULT_BUFFER;
    }
    length = written;
    return RESULT_OK;
}

// The blank-free start of a typed text and the characters left after it;
// null when there is nothing but blanks.
const char* skipBlanks(const char* text, unsigned textLength, unsigned& rest);

// A typed delay limited to minimum..maximum (read as signed); out of range
// is reported but the limited value is still used.
unsigned limitToRange(double& x, const PrmAttribute& attr);

// checkText, then v / 10 with one decimal and "+" for positive values.
unsigned checkedTenthsText(char* buffer, unsigned size, unsigned& length, const JVariant& value,
                           const PrmAttribute& attr);

// v / 10 (truncating) with one decimal, "+" in front of positive values when
// asked: hundredths of a decibel shown in decibels.
unsigned tenthsText(char* buffer, unsigned size, unsigned& length, int64_t v, bool plusForPositive);

// A fixed text; RESULT_BUFFER when it does not fit.
unsigned fixedText(char* buffer, unsigned size, unsigned& length, const char* text);

// Degree to value over minimum..maximum, rounded half up, then the
// expression's own rounding (fine). An empty degree range cannot convert.
unsigned linearFromDegree(const IExpression& e, JVariant& out, unsigned degree, unsigned lo, unsigned hi,
                          int64_t minimum, int64_t maximum, const PrmAttribute& attr, bool asUnsigned);

// Degree (limited to lo..hi) to minimum..maximum in integer arithmetic,
// truncating; false for an empty degree range.
bool integerFromDegree(int64_t& v, unsigned degree, unsigned lo, unsigned hi, const PrmAttribute& attr);

// Centre detent at 180 degrees; 150 degrees each way to minimum / maximum.
unsigned detentToDegree(int64_t v, int64_t minimum, int64_t maximum);
int64_t detentFromDegree(unsigned degree, int64_t minimum, int64_t maximum);

// Fine: by the step; otherwise by whole units of the scaling, first to the
// next whole unit in the direction of travel. A clamped result is success.
unsigned wholeUnitIncDec(const IExpression& e, JVariant& out, const JVariant& current, const PrmAttribute& attr,
                         int count, unsigned speed, FinenessOption fineness);

// Values below finiteMinimum stand for minus infinity (the attribute's
// minimum): one step up from there lands on finiteMinimum, a step below it
// lands on the minimum. base(out, value, count) is the ordinary stepping.
template <typename F>
unsigned offZoneIncDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                       int64_t finiteMinimum, F base)
{
    int64_t v = current.toInt32();
    if (v < finiteMinimum) {
        v = finiteMinimum;
        --count;
    }
    unsigned result = base(out, JVariant(static_cast<int>(v)), count);
    if (out.toInt32() < finiteMinimum) {
        out = attr.minimum.toInt32();
    }
    return result;
}

// Parses a number with an optional prefix letter, times factor (the
// scaling and any unit factor),
// clamps it to lo..hi and hands it to the expression's fine rounding.
unsigned scaledFromText(const IExpression& e, JVariant& out, const char* text, unsigned textLength,
                        const PrmAttribute& attr, double factor, int64_t lo, int64_t hi, bool asUnsigned);

// Ratio texts "n:1"; the maximum reads infinity. Classic: whole numbers
// from 1000, one decimal from 400, two below; otherwise one decimal.
unsigned ratioText(char* buffer, unsigned size, unsigned& length, int64_t v, const PrmAttribute& attr, bool classic);
// Reads the part before ":" as the ratio.
unsigned ratioFromText(const IExpression& e, JVariant& out, const char* text, unsigned textLength,
                       const PrmAttribute& attr);

// Text through the expression's number printer, then the given suffix.
unsigned suffixedText(char* buffer, unsigned size, unsigned& length, unsigned written, const char* suffix);

}  // namespace ExpressionForms
}  // namespace Expression

#endif  // EXPRESSION_EXPRESSIONFORMS_H
