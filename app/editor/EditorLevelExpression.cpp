/*
 * Turns a level in hundredths of a dB into text and typed text back into a level. The two
 * directions meet at the parameter's minimum: toText shows it as kBottomLevel, and fromText sends
 * numbers under kBottomThreshold back to it. Neither method changes the object, so one shared
 * instance can serve many boxes.
 */
#include "EditorLevelExpression.h"

#include <cmath>
#include <cstdint>

#include "Expression/Utilities.h"

namespace Expression {

EditorLevelExpression& EditorLevelExpression::shared()
{
    static EditorLevelExpression instance;
    return instance;
}

unsigned EditorLevelExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                       const PrmAttribute& attr, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    int32_t level = value.toInt32();
    if (level == attr.minimum.toInt32()) {
        // -14000 is not above -10000, so it is cut to -1400 and printed with one decimal.
        level = kBottomLevel;
    }
    // Two decimals above -100 dB, one from there down.
    const bool fine = level > -10000;
    // -9950 stays and reads as -99.50; -10000 becomes -1000 and reads as -100.0.
    const int32_t shown = fine ? level : level / 10;
    // Without the clamp, the cast to 16 bits would turn 40000 into -25536.
    const int16_t clamped =
        static_cast<int16_t>(shown < INT16_MIN + 1 ? INT16_MIN + 1 : (shown > INT16_MAX - 1 ? INT16_MAX - 1 : shown));
    length = ParameterProc::Utilities::sint16ToText(buffer, size, clamped, fine ? 2 : 1);
    return length != 0 ? RESULT_OK : RESULT_BUFFER;
}

unsigned EditorLevelExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                         const PrmAttribute& attr) const
{
    unsigned status = 0;
    const double number = text != nullptr ? ParameterProc::Utilities::textToDouble(text, textLength, &status) : 0.0;
    if (text == nullptr || (status & 0x80000000u) != 0) {
        return RESULT_CANNOT_CONVERT;
    }
    const double minimum = attr.minimum.toInt32();
    const double maximum = attr.maximum.toInt32();
    double level = number * double(attr.scaling);
    // "nan" reads as a number but passes every clamp; infinities clamp.
    if (std::isnan(level)) {
        return RESULT_CANNOT_CONVERT;
    }
    // With a scaling of 100, a typed -139 gives -13900 and so the minimum.
    if (level < kBottomThreshold) {
        level = minimum;
    }
    level = level > maximum ? maximum : (level < minimum ? minimum : level);
    // The cast drops the fraction towards zero: -1250.7 becomes -1250.
    out = JVariant(static_cast<int32_t>(level));
    return RESULT_OK;
}

} // namespace Expression
