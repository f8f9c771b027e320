/*
 * Reads and changes one parameter as a slider position, a dial angle, a number of steps or a text.
 * getModelContents first collects the value and its limits, from the model if md is given and
 * otherwise from the accessor's own value and range. The conversion then goes through the
 * expression when both model and expression are there; positions, angles and steps fall back to a
 * linear mapping between the limits. Changes end in setValue, which hands them to the model or
 * clamps and stores them here. A set top bit in a returned code means failure.
 */
#include "UI/GUIWidget/ParameterAccessor.h"

#include <cmath>

#include "ModelFramework/IModelData.h"

namespace UIWidgets {

namespace {

// Indexed by speed - 1. A larger factor gives acceleration a smaller divisor and so a larger
// multiplier; 0 at speed 1 means no acceleration.
const float kSpeedFactors[10] = {0.0f,        0.516251755f, 0.635580464f, 0.717790849f, 0.782491337f,
                                 0.836666812f, 0.883704193f, 0.925530964f, 0.963359838f, 0.998008623f};

bool failed(unsigned rc) { return (rc & 0x80000000u) != 0; }

// The cast drops the fraction, so adding one half first rounds values from zero up: 2.4 gives 2
// and 2.5 gives 3.
int roundHalf(double value) { return int(value + 0.5); }

// The linear ratio of v within min..max; a range of zero width gives 0.
float linearRatio(int v, int minimum, int maximum)
{
    if (maximum == minimum) {
        return 0.0f;
    }
    return float(v - minimum) / float(maximum - minimum);
}

} // namespace

// The own range matches the dial's angles, so until setRange changes it the own value equals its
// angle: 180 is shown at 180 degrees.
ParameterAccessor::ParameterAccessor() : m_Value(int(30)), m_Minimum(int(30)), m_Maximum(int(330)) {}

// Gives the multiplier for one step in a range of n steps. The divisor b falls from n towards 10
// as speed rises, so fast turning crosses the range in about ten steps. For n = 100, speed 1 gives
// 100 / 100 = 1, speed 5 gives 100 / 30 = 3 and speed 10 gives 100 / 10 = 10. Ranges of up to 10
// steps are not accelerated.
unsigned ParameterAccessor::acceleration(unsigned n, unsigned speed)
{
    if (n <= 10) {
        return 1;
    }
    speed = speed == 0 ? 1 : (speed > 10 ? 10 : speed);
    const double x = kSpeedFactors[speed - 1];
    int b = int(double(n) - double(n - 10) * x + 0.5);
    if (b < 10) {
        b = 10;
    }
    if (unsigned(b) > n) {
        b = int(n);
    }
    return n / unsigned(b);
}

// Fills attribute and returns the current value, both from the same source, so that the two can be
// converted together. Without a model the limits are the accessor's own, with step 1 and a nominal
// and default of 0.
JVariant ParameterAccessor::getModelContents(Expression::PrmAttribute& attribute,
                                             const ModelFramework::IModelData* md) const
{
    attribute.unitLength = 0;
    if (md) {
        attribute.defaultValue = md->defaultValue(nullptr);
        attribute.minimum = md->minimumValue(nullptr);
        attribute.maximum = md->maximumValue(nullptr);
        attribute.nominal = md->nominalValue(nullptr);
        attribute.scaling = md->scalingValue(nullptr);
        attribute.step = md->stepValue(nullptr);
        return md->value(false, nullptr, nullptr);
    }
    attribute.defaultValue = JVariant(int(0));
    attribute.minimum = m_Minimum;
    attribute.maximum = m_Maximum;
    attribute.nominal = JVariant(int(0));
    attribute.scaling = 1;
    attribute.step = JVariant(int(1));
    return m_Value;
}

unsigned ParameterAccessor::position(const ModelFramework::IModelData* md, const Expression::IExpression* expr,
                                     unsigned resolution) const
{
    if (resolution <= 1) {
        return 0;
    }
    Expression::PrmAttribute attribute;
    const JVariant value = getModelContents(attribute, md);
    // The expression is dropped when there is no model, so the own value is always mapped
    // linearly.
    return position(md ? expr : nullptr, resolution, attribute, value);
}

// Positions run from 0 to resolution - 1. On the linear path a value of 180 in 30..330 has the
// ratio 0.5, which at a resolution of 101 is position 50. A failed conversion gives 0.
unsigned ParameterAccessor::position(const Expression::IExpression* expr, unsigned resolution,
                                     const Expression::PrmAttribute& attribute, const JVariant& value) const
{
    if (expr) {
        unsigned pos = 0;
        return failed(expr->toRatio(pos, resolution, value, attribute)) ? 0 : pos;
    }
    const float ratio = linearRatio(value.toInt32(), attribute.minimum.toInt32(), attribute.maximum.toInt32());
    return unsigned(roundHalf(double(float(resolution - 1) * ratio)));
}

unsigned ParameterAccessor::positionNominal(const ModelFramework::IModelData* md, const Expression::IExpression* expr,
                                            unsigned resolution) const
{
    if (!md || resolution <= 1) {
        return 0;
    }
    unsigned err = 0;
    // The model reports through err whether it has a nominal value; without one the position is 0.
    const JVariant nominal = md->nominalValue(&err);
    if (err != 0) {
        return 0;
    }
    Expression::PrmAttribute attribute;
    (void)getModelContents(attribute, md);
    return position(expr, resolution, attribute, nominal);
}

// The inverse of position. At least two positions are needed, because the ratio divides by
// resolution - 1.
unsigned ParameterAccessor::setPosition(ModelFramework::IModelData* md, const Expression::IExpression* expr,
                                        unsigned pos, unsigned resolution)
{
    if (resolution <= 1) {
        return 0x80000000u;
    }
    // A position past the end counts as the last one, which the linear path maps to the maximum.
    if (pos >= resolution) {
        pos = resolution - 1;
    }
    Expression::PrmAttribute attribute;
    (void)getModelContents(attribute, md);
    if (md && expr) {
        JVariant value;
        if (failed(expr->fromRatio(value, pos, resolution, attribute))) {
            return 0x80000000u;
        }
        return setValue(md, value, 0);
    }
    const int minimum = attribute.minimum.toInt32();
    const int maximum = attribute.maximum.toInt32();
    // In 30..330 with a resolution of 101, position 50 gives 30 + 150 = 180.
    const int value =
        minimum + roundHalf(double(float(maximum - minimum) * (float(pos) / float(resolution - 1))));
    return setValue(md, JVariant(value), 0);
}

unsigned ParameterAccessor::move(ModelFramework::IModelData* md, const Expression::IExpression* expr, int delta,
                                 unsigned resolution)
{
    if (!md || resolution < 2) {
        return 0x80000000u;
    }
    // The sum is made in 64 bits so that a negative delta cannot wrap the unsigned position: 2
    // with a delta of -5 becomes -3 and is then clamped to 0.
    long long p = (long long)position(md, expr, resolution) + delta;
    p = p < 0 ? 0 : (p > (long long)resolution - 1 ? resolution - 1 : p);
    return setPosition(md, expr, unsigned(p), resolution);
}

// The linear path spreads the range over 300 degrees starting at 30: the minimum is at 30, the
// middle at 180, the maximum at 330. A range of zero width stays at 30.
int ParameterAccessor::degree(const ModelFramework::IModelData* md, const Expression::IExpression* expr) const
{
    Expression::PrmAttribute attribute;
    const JVariant value = getModelContents(attribute, md);
    if (md && expr) {
        unsigned angle = 0;
        return failed(expr->toDegree(angle, value, attribute)) ? 0 : int(angle);
    }
    const float ratio = linearRatio(value.toInt32(), attribute.minimum.toInt32(), attribute.maximum.toInt32());
    return roundHalf(double(ratio * 300.0f)) + 30;
}

unsigned ParameterAccessor::setDegree(ModelFramework::IModelData* md, const Expression::IExpression* expr, int angle)
{
    Expression::PrmAttribute attribute;
    (void)getModelContents(attribute, md);
    if (md && expr) {
        JVariant value;
        const unsigned a = unsigned(angle);
        if (failed(expr->fromDegree(value, a, attribute))) {
            return 0x80000000u;
        }
        return setValue(md, value, 0);
    }
    // The clamp belongs to the linear path; an expression receives the angle as it came. For a
    // range of 0..100, an angle of 105 is 75 / 300 = 0.25 of the way and gives 25.
    angle = angle < 30 ? 30 : (angle > 330 ? 330 : angle);
    const int minimum = attribute.minimum.toInt32();
    const int maximum = attribute.maximum.toInt32();
    const int value = minimum + roundHalf(double(float(maximum - minimum) * (float(angle - 30) / 300.0f)));
    return setValue(md, JVariant(value), 0);
}

unsigned ParameterAccessor::incDec(ModelFramework::IModelData* md, const Expression::IExpression* expr, int steps,
                                   unsigned speed, Expression::FinenessOption fineness, unsigned char option)
{
    Expression::PrmAttribute attribute;
    const JVariant current = getModelContents(attribute, md);
    if (md && expr) {
        JVariant next;
        const unsigned rc = expr->incDec(next, current, attribute, steps, speed, fineness);
        // Out of range is not treated as an error here: the value the expression left in next is
        // still passed on.
        if (failed(rc) && rc != Expression::RESULT_OUT_OF_RANGE) {
            return 0x80000000u;
        }
        if (isValidNominal(*md)) {
            const int cur = current.toInt32();
            const int nom = attribute.nominal.toInt32();
            const int nxt = next.toInt32();
            // A step that would jump over the nominal value stops on it: from -3 to 2 with a
            // nominal of 0 gives 0. Both comparisons are strict, so a step that starts on the
            // nominal value can leave it.
            if ((cur < nom && nom < nxt) || (cur > nom && nom > nxt)) {
                next = attribute.nominal;
            }
        }
        return setValue(md, next, option);
    }
    const int minimum = attribute.minimum.toInt32();
    const int maximum = attribute.maximum.toInt32();
    const int step = attribute.step.toInt32();
    // n is the number of steps in the whole range. A step of 0 is taken as one step to avoid
    // dividing by zero, and so is a step wider than the range.
    unsigned n = step == 0 ? 1 : unsigned(std::abs((maximum - minimum) / step));
    if (n == 0) {
        n = 1;
    }
    const long long multiplier = acceleration(n, speed);
    // Computed in 64 bits so that a large step count does not overflow int before the clamp. With
    // 0..100, step 1 and speed 5 the multiplier is 3, so two steps add 6.
    long long next = (long long)current.toInt32() + (long long)steps * multiplier * step;
    next = next < minimum ? minimum : (next > maximum ? maximum : next);
    return setValue(md, JVariant(int(next)), option);
}

unsigned ParameterAccessor::setAttributeValue(ModelFramework::IModelData* md, const Expression::IExpression* expr,
                                              Field field)
{
    if (!md || !expr) {
        return 0x80000000u;
    }
    Expression::PrmAttribute attribute;
    (void)getModelContents(attribute, md);
    // field is the index, so this order must match the values of Default, Minimum, Maximum and
    // Nominal in Field.
    const JVariant* values[] = {&attribute.defaultValue, &attribute.minimum, &attribute.maximum, &attribute.nominal};
    return setValue(md, *values[field], 0);
}

unsigned ParameterAccessor::setDefault(ModelFramework::IModelData* md, const Expression::IExpression* expr)
{
    return setAttributeValue(md, expr, Default);
}

unsigned ParameterAccessor::setMinimum(ModelFramework::IModelData* md, const Expression::IExpression* expr)
{
    return setAttributeValue(md, expr, Minimum);
}

unsigned ParameterAccessor::setMaximum(ModelFramework::IModelData* md, const Expression::IExpression* expr)
{
    return setAttributeValue(md, expr, Maximum);
}

unsigned ParameterAccessor::setNominal(ModelFramework::IModelData* md, const Expression::IExpression* expr)
{
    return setAttributeValue(md, expr, Nominal);
}

QString ParameterAccessor::text(const ModelFramework::IModelData* md, const Expression::IExpression* expr,
                                unsigned short option) const
{
    if (!md || !expr) {
        return QString();
    }
    Expression::PrmAttribute attribute;
    const JVariant value = getModelContents(attribute, md);
    // Zeroed first, so the text is empty if toText writes nothing.
    char buffer[41] = {};
    unsigned length = 0;
    (void)expr->toText(buffer, length, sizeof(buffer), value, attribute, option);
    // Ends the text even if toText filled the whole buffer, which limits it to 40 bytes of UTF-8.
    buffer[sizeof(buffer) - 1] = '\0';
    return QString::fromUtf8(buffer);
}

unsigned ParameterAccessor::setText(ModelFramework::IModelData* md, const Expression::IExpression* expr,
                                    const QString& text)
{
    if (!md || !expr) {
        return 0x80000000u;
    }
    // Text crosses into the console code as UTF-8, whatever the locale.
    const QByteArray bytes = text.toUtf8();
    Expression::PrmAttribute attribute;
    (void)getModelContents(attribute, md);
    JVariant value;
    const unsigned rc = expr->fromText(value, bytes.constData(), unsigned(bytes.size()), attribute);
    // As in incDec, a text out of range is accepted and the value the expression produced is
    // stored.
    if (failed(rc) && rc != Expression::RESULT_OUT_OF_RANGE) {
        return 0x80000000u;
    }
    return setValue(md, value, 0);
}

// With a model, the value, option and result code pass straight through and no clamping is done
// here. Otherwise the value is held within the own range and option has no effect.
unsigned ParameterAccessor::setValue(ModelFramework::IModelData* md, const JVariant& value, unsigned char option)
{
    if (md) {
        return md->setValue(value, option);
    }
    JVariant clamped = value;
    // The limits are compared in the value's own type. A value outside takes over the limit
    // itself, type included: a float 400 against the integer maximum 330 is stored as the integer
    // 330. Other types are stored unclamped.
    switch (value.getType()) {
    case JVariant::TYPE_INT32: {
        const int v = value.toInt32();
        if (v < m_Minimum.toInt32()) {
            clamped = m_Minimum;
        } else if (v > m_Maximum.toInt32()) {
            clamped = m_Maximum;
        }
        break;
    }
    case JVariant::TYPE_UINT32: {
        const unsigned v = value.toUInt32();
        if (v < m_Minimum.toUInt32()) {
            clamped = m_Minimum;
        } else if (v > m_Maximum.toUInt32()) {
            clamped = m_Maximum;
        }
        break;
    }
    case JVariant::TYPE_FLOAT: {
        const float v = value.toFloat();
        if (v < m_Minimum.toFloat()) {
            clamped = m_Minimum;
        } else if (v > m_Maximum.toFloat()) {
            clamped = m_Maximum;
        }
        break;
    }
    default:
        break;
    }
    m_Value = clamped;
    return 0;
}

JVariant ParameterAccessor::getValue(ModelFramework::IModelData* md) const
{
    return md ? md->value(false, nullptr, nullptr) : m_Value;
}

void ParameterAccessor::setRange(const JVariant& minimum, const JVariant& maximum)
{
    m_Minimum = minimum;
    m_Maximum = maximum;
    // Storing the current value again clamps it to the new limits, which must be in place by now:
    // 30 becomes 50 when the range changes to 50..100.
    const JVariant own = m_Value;
    (void)setValue(nullptr, own, 0);
}

// Only the error code counts; the nominal value itself may be any number, 0 included.
bool ParameterAccessor::isValidNominal(const ModelFramework::IModelData& md) const
{
    unsigned err = 0;
    (void)md.nominalValue(&err);
    return err == 0;
}

} // namespace UIWidgets
