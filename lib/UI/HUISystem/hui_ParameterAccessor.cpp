/*
 * Turns parameter values into positions, angles, texts and colours, and panel input back into
 * values. Each conversion starts with getModelContents(), which reads the value and its attributes
 * afresh, so nothing is kept between calls. The result then comes from the expression or, for
 * positions, angles and steps, from the linear helpers spanRatio(), scaleRatio() and
 * valueAtRatio(). Writers end in the model's setValue() and return its result unchanged; a
 * conversion that fails before that point leaves the parameter as it was.
 */
#include "UI/HUISystem/hui_ParameterAccessor.h"

#include "ModelFramework/IModelData.h"
#include "UI/HUISystem/hui_Result.h"

#include <cstdint>

namespace HUISYSTEM {

namespace {

// Callers may pass null when they do not care about validity.
void reportValid(bool* ok, bool valid)
{
    if (ok != nullptr) {
        *ok = valid;
    }
}

// Where the value lies in the range, kept to 0..1 so that no conversion
// to an unsigned number sees a negative or too large figure; a range of
// no width reads as its minimum.
float spanRatio(const JVariant& value, const Expression::PrmAttribute& attributes)
{
    // Held in 64 bits because the width may not fit in 32: from -2147483648 to 2147483647 it is
    // 4294967295.
    const int64_t minimum = JVariant(attributes.minimum).toInt32(nullptr);
    const int64_t maximum = JVariant(attributes.maximum).toInt32(nullptr);
    const int64_t span = maximum - minimum;
    if (span == 0) {
        return 0.0f;
    }
    // For a range of -64 to 63 the value 0 gives 64 / 127, about 0.504. A range that runs
    // downwards works too: 25 in 100 to 0 gives -75 / -100 = 0.75.
    const float ratio = static_cast<float>(JVariant(value).toInt32(nullptr) - minimum) / static_cast<float>(span);
    if (!(ratio > 0.0f)) {
        return 0.0f;
    }
    return ratio > 1.0f ? 1.0f : ratio;
}

// minimum + truncate(span * ratio + 0.5), kept in the range: single
// precision rounds a wide span up (2147483647 becomes 2^31), which would
// put the top of travel past the maximum or wrap it to the other end.
JVariant valueAtRatio(const Expression::PrmAttribute& attributes, float ratio)
{
    const int64_t minimum = JVariant(attributes.minimum).toInt32(nullptr);
    const int64_t maximum = JVariant(attributes.maximum).toInt32(nullptr);
    const float scaled = static_cast<float>(maximum - minimum) * ratio;
    // For a range of -64 to 63 and ratio 0.5, 127 * 0.5 + 0.5 is 64, so the value is 0.
    const int64_t value = minimum + static_cast<int64_t>(static_cast<double>(scaled) + 0.5);
    // Ordering the two ends first lets the clamp work when minimum is the larger one.
    const int64_t low = minimum < maximum ? minimum : maximum;
    const int64_t high = minimum < maximum ? maximum : minimum;
    return JVariant(static_cast<int>(value < low ? low : (value > high ? high : value)));
}

// truncate(top * ratio + 0.5) in double: single precision rounds a top
// past 2^24 up, so the end of the range would land past the last position
// (or wrap to 0 at 2^32).
unsigned int scaleRatio(unsigned int top, float ratio)
{
    // The ratio must already lie in 0..1, as spanRatio() ensures, or the cast could leave the
    // unsigned range. A top of 99 at ratio 0.5 gives 50.
    return static_cast<unsigned int>(static_cast<double>(top) * static_cast<double>(ratio) + 0.5);
}

}  // namespace

JVariant ParameterAccessor::getModelContents(Expression::PrmAttribute& attributes, bool& valid, Data data)
{
    valid = false;
    // Step and unit length are fixed here and not asked of the model.
    attributes.step = JVariant(1);
    attributes.unitLength = 0;
    // Without data the attributes are still filled, with zeros, so callers can go on to use them.
    if (data == nullptr) {
        attributes.minimum = JVariant(0);
        attributes.maximum = JVariant(0);
        attributes.defaultValue = JVariant(0);
        attributes.scaling = 0;
        return JVariant();
    }
    attributes.minimum = data->minimumValue(nullptr);
    attributes.maximum = data->maximumValue(nullptr);
    attributes.defaultValue = data->defaultValue(nullptr);
    attributes.scaling = data->scalingValue(nullptr);
    // Stays 0, and so not valid, if value() does not write it.
    unsigned char tag = 0;
    JVariant current = data->value(false, &tag, nullptr);
    // Valid means that the value came back with the panel's own tag. The value is returned either
    // way, so a caller who needs the difference must look at the flag.
    valid = tag == kPanelTag;
    return current;
}

JVariant ParameterAccessor::value(Data data, bool* ok)
{
    Expression::PrmAttribute attributes;
    bool valid = false;
    JVariant current = getModelContents(attributes, valid, data);
    reportValid(ok, valid);
    return current;
}

unsigned int ParameterAccessor::setValue(WritableData data, const JVariant& value)
{
    return setValue(data, value, kPanelTag);
}

unsigned int ParameterAccessor::setValue(WritableData data, const JVariant& value, unsigned char userLevel)
{
    if (data == nullptr) {
        return ERR_GENERAL;
    }
    return data->setValue(value, userLevel);
}

unsigned int ParameterAccessor::position(Data data, Expr expression, unsigned int resolution, bool* ok)
{
    Expression::PrmAttribute attributes;
    bool valid = false;
    const JVariant current = getModelContents(attributes, valid, data);
    reportValid(ok, valid);
    // Resolution counts positions, so one position has no travel, and with 0 the subtraction below
    // would wrap. The validity flag has been reported by now.
    if (data == nullptr || resolution <= 1) {
        return 0;
    }
    if (expression != nullptr) {
        unsigned int position = 0;
        // A failed conversion reads as position 0; ok does not show it, since it speaks only of
        // the value's tag.
        if (isFailure(expression->toRatio(position, resolution, current, attributes))) {
            return 0;
        }
        return position;
    }
    // For 128 positions and the value 50 in 0 to 100, 127 * 0.5 + 0.5 gives position 64.
    return scaleRatio(resolution - 1, spanRatio(current, attributes));
}

unsigned int ParameterAccessor::setPosition(WritableData data, Expr expression, unsigned int position,
                                            unsigned int resolution)
{
    return setPosition(data, expression, position, resolution, kPanelTag);
}

unsigned int ParameterAccessor::setPosition(WritableData data, Expr expression, unsigned int position,
                                            unsigned int resolution, unsigned char userLevel)
{
    JVariant target;
    // positionToValue() also rejects null data, which is why the write below needs no check of its
    // own.
    if (isFailure(positionToValue(target, data, expression, position, resolution))) {
        return ERR_GENERAL;
    }
    return data->setValue(target, userLevel);
}

unsigned int ParameterAccessor::positionToValue(JVariant& value, Data data, Expr expression, unsigned int position,
                                                unsigned int resolution)
{
    if (data == nullptr || resolution <= 1) {
        return ERR_GENERAL;
    }
    // Past the end counts as the last position: 200 of 128 becomes 127.
    if (position >= resolution) {
        position = resolution - 1;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    (void)getModelContents(attributes, valid, data);
    if (expression != nullptr) {
        return isFailure(expression->fromRatio(value, position, resolution, attributes)) ? ERR_GENERAL : RES_NONE;
    }
    // Dividing by resolution - 1 makes the last position exactly 1.0 and so the maximum. Position
    // 64 of 128 over 0 to 100 gives 50.39, which becomes 50, the value that position() shows at
    // 64.
    value = valueAtRatio(attributes, static_cast<float>(position) / static_cast<float>(resolution - 1));
    return RES_NONE;
}

unsigned int ParameterAccessor::degree(Data data, Expr expression, bool* ok)
{
    Expression::PrmAttribute attributes;
    bool valid = false;
    const JVariant current = getModelContents(attributes, valid, data);
    reportValid(ok, valid);
    // This 0 lies outside the 30 to 330 of the linear path, so it cannot be mistaken for a linear
    // angle.
    if (data == nullptr) {
        return 0;
    }
    if (expression != nullptr) {
        unsigned int angle = 0;
        return isFailure(expression->toDegree(angle, current, attributes)) ? 0 : angle;
    }
    // Half of the range gives 30 + truncate(300 * 0.5 + 0.5) = 180.
    return kMinDegree + scaleRatio(kMaxDegree - kMinDegree, spanRatio(current, attributes));
}

unsigned int ParameterAccessor::setDegree(WritableData data, Expr expression, int degree)
{
    if (data == nullptr) {
        return ERR_GENERAL;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    (void)getModelContents(attributes, valid, data);
    JVariant target;
    if (expression != nullptr) {
        // The expression gets the angle as given; the clamp further down belongs to the linear
        // path.
        const unsigned int angle = static_cast<unsigned int>(degree);
        if (isFailure(expression->fromDegree(target, angle, attributes))) {
            return ERR_GENERAL;
        }
        return data->setValue(target, kPanelTag);
    }
    const int low = static_cast<int>(kMinDegree);
    const int high = static_cast<int>(kMaxDegree);
    // 350 becomes 330 and so the maximum; 180 gives 150 / 300, the middle of the range.
    const int angle = degree < low ? low : (degree > high ? high : degree);
    target = valueAtRatio(attributes, static_cast<float>(angle - low) / static_cast<float>(high - low));
    return data->setValue(target, kPanelTag);
}

unsigned int ParameterAccessor::incDec(WritableData data, Expr expression, int ticks, unsigned int speed,
                                       Expression::FinenessOption fineness)
{
    if (data == nullptr) {
        return ERR_GENERAL;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    const JVariant current = getModelContents(attributes, valid, data);
    JVariant target;
    if (expression != nullptr) {
        if (isFailure(expression->incDec(target, current, attributes, ticks, speed, fineness))) {
            return ERR_GENERAL;
        }
        return data->setValue(target, kPanelTag);
    }
    const int64_t minimum = JVariant(attributes.minimum).toInt32(nullptr);
    const int64_t maximum = JVariant(attributes.maximum).toInt32(nullptr);
    // Each tick moves the value by one, and speed and fineness play no part without an expression.
    // The sum is taken in 64 bits so that a step past 2147483647 is clamped instead of
    // overflowing: in 0 to 100, 98 plus 5 ticks ends at 100.
    int64_t next = static_cast<int64_t>(JVariant(current).toInt32(nullptr)) + ticks;
    if (next > maximum) {
        next = maximum;
    }
    if (next < minimum) {
        next = minimum;
    }
    target = JVariant(static_cast<int>(next));
    return data->setValue(target, kPanelTag);
}

// Steps in positions, not in value units, so the value lands on the grid of the resolution. With
// 11 positions over 0 to 100, the value 47 reads as position 5, and a delta of 1 writes position
// 6, the value 60.
unsigned int ParameterAccessor::move(WritableData data, Expr expression, int delta, unsigned int resolution)
{
    if (data == nullptr || resolution < 2) {
        return ERR_GENERAL;
    }
    // Signed and wide, so that a negative delta goes below 0 and is clamped instead of wrapping.
    int64_t next = static_cast<int64_t>(position(data, expression, resolution, nullptr)) + delta;
    if (next < 0) {
        next = 0;
    }
    if (next >= static_cast<int64_t>(resolution)) {
        next = static_cast<int64_t>(resolution) - 1;
    }
    return setPosition(data, expression, static_cast<unsigned int>(next), resolution);
}

namespace {

// Writes one of the parameter's own attributes with the panel's tag.
unsigned int writeAttribute(ParameterAccessor::WritableData data, JVariant Expression::PrmAttribute::*field)
{
    if (data == nullptr) {
        return ERR_GENERAL;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    (void)ParameterAccessor::getModelContents(attributes, valid, data);
    // The member pointer picks which attribute is written, taken from the values the model
    // reported just now.
    return data->setValue(attributes.*field, ParameterAccessor::kPanelTag);
}

}  // namespace

unsigned int ParameterAccessor::setDefault(WritableData data)
{
    return writeAttribute(data, &Expression::PrmAttribute::defaultValue);
}

unsigned int ParameterAccessor::setMaximum(WritableData data)
{
    return writeAttribute(data, &Expression::PrmAttribute::maximum);
}

unsigned int ParameterAccessor::setMinimum(WritableData data)
{
    return writeAttribute(data, &Expression::PrmAttribute::minimum);
}

unsigned int ParameterAccessor::text(Data data, Expr expression, char* buffer, unsigned int size,
                                     unsigned short flags, bool* ok)
{
    // Returns before ok is written, so the caller's flag keeps its old value here.
    if (buffer == nullptr || size == 0) {
        return ERR_GENERAL;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    const JVariant current = getModelContents(attributes, valid, data);
    reportValid(ok, valid);
    // Emptied before the next check, so a caller that ignores the error for missing data or
    // expression still finds a terminated string.
    buffer[0] = '\0';
    if (data == nullptr || expression == nullptr) {
        return ERR_GENERAL;
    }
    unsigned int length = 0;
    return expression->toText(buffer, length, size, current, attributes, flags);
}

unsigned int ParameterAccessor::setText(WritableData data, Expr expression, const HUIString& text)
{
    // Text has no linear fallback: without an expression nothing can be parsed or written.
    if (data == nullptr || expression == nullptr) {
        return ERR_GENERAL;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    (void)getModelContents(attributes, valid, data);
    JVariant target;
    if (isFailure(expression->fromText(target, text.c_str(), static_cast<unsigned int>(text.size()), attributes))) {
        return ERR_GENERAL;
    }
    return data->setValue(target, kPanelTag);
}

Expression::ColorFormat ParameterAccessor::indicator(Data data, Expr expression, bool* ok)
{
    Expression::ColorFormat colour;
    Expression::PrmAttribute attributes;
    bool valid = false;
    const JVariant current = getModelContents(attributes, valid, data);
    reportValid(ok, valid);
    // Otherwise the colour stays as its default constructor made it, and ok is the only sign of
    // missing data.
    if (data != nullptr && expression != nullptr) {
        (void)expression->toColor(colour, current);
    }
    return colour;
}

unsigned int ParameterAccessor::indicators(Data data, Expr expression, Expression::ColorFormat* colours,
                                           unsigned int count, bool* ok)
{
    if (colours == nullptr || count == 0) {
        return ERR_GENERAL;
    }
    Expression::PrmAttribute attributes;
    bool valid = false;
    const JVariant current = getModelContents(attributes, valid, data);
    reportValid(ok, valid);
    // Checked after ok is reported, so missing data gives both a false flag and an error.
    if (data == nullptr || expression == nullptr) {
        return ERR_GENERAL;
    }
    return expression->toIndicator(colours, count, current);
}

}  // namespace HUISYSTEM
