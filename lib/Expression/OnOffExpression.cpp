/*
 * Switch values become text by comparison with the attribute's own limits, while parsing ignores
 * the attribute and stores plain 0 or 1. Stepping, knob and slider behaviour is inherited from the
 * default expression.
 */
#include "Expression/OnOffExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

OnOffExpression::OnOffExpression() : DefaultExpression(30, 330) {}

unsigned OnOffExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                 const PrmAttribute& attr, unsigned short) const
{
    // Four bytes hold "OFF" and its terminator; a smaller buffer is refused even when the text
    // would be "ON".
    if (buffer == nullptr || size < 4) {
        return RESULT_UNSUPPORTED;
    }
    int32_t v = value.toInt32();
    // Tested first, so equal limits read as "OFF".
    if (v == attr.minimum.toInt32()) {
        return ExpressionForms::fixedText(buffer, size, length, "OFF");
    }
    if (v == attr.maximum.toInt32()) {
        return ExpressionForms::fixedText(buffer, size, length, "ON");
    }
    length = 0;
    return RESULT_OUT_OF_RANGE;
}

unsigned OnOffExpression::fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute&) const
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    if (ExpressionMath::equalsIgnoreCase(text, textLength, "OFF")) {
        out = 0;
        return RESULT_OK;
    }
    if (ExpressionMath::equalsIgnoreCase(text, textLength, "ON")) {
        out = 1;
        return RESULT_OK;
    }
    return RESULT_CANNOT_CONVERT;
}

}  // namespace Expression
