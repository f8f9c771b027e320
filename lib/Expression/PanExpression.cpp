/*
 * Converts a signed pan position to and from text and knob degrees, with negative left, positive
 * right and 0 in the centre. toText refuses a value outside the attribute's limits, while fromText
 * and fromDegree clamp to 32 bits and pass the result through rounding to produce the stored
 * value. Both knob directions use the detent helpers, so they must be given the same limits.
 */
#include "Expression/PanExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

PanExpression::PanExpression()
    : NumericTableExpressionT<int>(kPanTable, kPanTableCount, kFinePanTable, kFinePanTableCount, 30, 330)
{
}

unsigned PanExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                               const PrmAttribute& attr, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    int32_t v = value.toInt32();
    if (v < attr.minimum.toInt32() || v > attr.maximum.toInt32()) {
        return RESULT_OUT_OF_RANGE;
    }
    // Negation is done in 64 bits because the lowest 32-bit value has no positive 32-bit
    // counterpart; -20 prints as L20.
    return ExpressionForms::finishText(length, v == 0 ? print(buffer, size, "C")
                        : print(buffer, size, v < 0 ? "L%lld" : "R%lld", static_cast<long long>(v < 0 ? -int64_t(v) : v)));
}

unsigned PanExpression::fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    unsigned rest = 0;
    const char* start = ExpressionForms::skipBlanks(text, textLength, rest);
    if (start == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    // Reads past the end yield a null character, so the look-ahead below works on short or
    // unterminated text.
    auto at = [&](unsigned i) { return i < rest ? start[i] : '\0'; };
    int64_t v = 0;
    if (equalsIgnoreCase(start, rest, "CENTER") || equalsIgnoreCase(start, rest, "C") ||
        equalsIgnoreCase(start, rest, "0")) {
        v = 0;
    } else if (isDigit(at(0))) {
        // A bare number means right: 20 gives 20.
        v = roundHalfAway(leadingNumber(start, rest));
    } else {
        char sign = at(0);
        bool negative = sign == 'L' || sign == 'l' || sign == '-';
        if (!negative && sign != 'R' && sign != 'r' && sign != '+') {
            return RESULT_CANNOT_CONVERT;
        }
        // A lone side letter leaves v at 0, the centre. Otherwise a digit, or a point and a digit,
        // must follow, so L12 gives -12 and Left is refused.
        if (at(1) != '\0') {
            if (!isDigit(at(1)) && !(at(1) == '.' && isDigit(at(2)))) {
                return RESULT_CANNOT_CONVERT;
            }
            v = roundHalfAway(leadingNumber(start + 1, rest - 1));
        }
        if (negative) {
            v = -v;
        }
    }
    return rounding(out, JVariant(static_cast<int>(clampInt32(v))), attr, FINENESS_FINE);
}

unsigned PanExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    degree = ExpressionForms::detentToDegree(value.toInt32(), attr.minimum.toInt32(), attr.maximum.toInt32());
    return RESULT_OK;
}

unsigned PanExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int64_t v = ExpressionForms::detentFromDegree(degree, attr.minimum.toInt32(), attr.maximum.toInt32());
    return rounding(out, JVariant(static_cast<int>(clampInt32(v))), attr, FINENESS_FINE);
}

}  // namespace Expression
