#include "Expression/DefaultExpression.h"

#include <cstring>

#include "Expression/ExpressionMath.h"
#include "Expression/Utilities.h"

namespace Expression {

using namespace ExpressionMath;

const double DefaultExpression::kSpeedFactors[10] = {0.0,         0.516251755, 0.635580464, 0.717790849,
                                                     0.782491337, 0.836666812, 0.883704193, 0.925530964,
                                                     0.963359838, 0.998008623};

DefaultExpression::DefaultExpression(unsigned degree1, unsigned degree2)
    : m_degreeMin(degree1 < degree2 ? degree1 : degree2), m_degreeMax(degree1 < degree2 ? degree2 : degree1)
{
}

unsigned DefaultExpression::rounding(JVariant& out, const JVariant& value, const PrmAttribute& attr,
                                     FinenessOption) const
{
    int64_t v = value.toInt32();
    int64_t min = attr.minimum.toInt32();
    int64_t max = attr.maximum.toInt32();
    if (v < min) {
        out = static_cast<int>(min);
        return RESULT_OUT_OF_RANGE;
    }
    if (v > max) {
        out = static_cast<int>(max);
        return RESULT_OUT_OF_RANGE;
    }
    int64_t s = attr.step.toInt32();
    if (s < 0) {
        s = -s;
    }
    if (s == 0) {
        s = 1;
    }
    int64_t lower, upper;
    if (v >= 0) {
        lower = (v / s) * s;
        upper = lower + s;
    } else {
        upper = (v / s) * s;
        lower = upper - s;
    }
    if (lower < min) {
        lower = min;
    } else if (upper > max) {
        upper = max;
    }
    out = static_cast<int>(v - lower < upper - v ? lower : upper);
    return RESULT_OK;
}

unsigned DefaultExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                   unsigned speed, FinenessOption fineness) const
{
    int64_t delta = static_cast<int64_t>(count) * speedToDelta(attr, speed, fineness) * attr.step.toInt32();
    JVariant moved(static_cast<int>(clampInt32(current.toInt32() + delta)));
    return rounding(out, moved, attr, fineness);
}

unsigned DefaultExpression::getLength(unsigned& length, const JVariant& value, const PrmAttribute& attr,
                                      unsigned short textType) const
{
    char scratch[255];
    length = 0;
    return toText(scratch, length, sizeof scratch, value, attr, textType);
}

unsigned DefaultExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                   const PrmAttribute& attr, unsigned short textType) const
{
    length = 0;
    int32_t v = value.toInt32();
    if (v < attr.minimum.toInt32() || v > attr.maximum.toInt32()) {
        return RESULT_OUT_OF_RANGE;
    }
    if (buffer == nullptr) {
        return RESULT_BUFFER;
    }
    if (value.getType() == JVariant::TYPE_STRING) {
        // Always terminated, cut to the buffer.
        if (size != 0) {
            const char* s = value.toString();
            unsigned n = value.getStringLength();
            if (n > size - 1) {
                n = size - 1;
            }
            std::memcpy(buffer, s, n);
            buffer[n] = '\0';
        }
        return RESULT_OK;
    }
    if (value.getType() == JVariant::TYPE_BINARY) {
        return RESULT_OUT_OF_RANGE;
    }
    length = ParameterProc::Utilities::sintToText(buffer, size, v, ScalingToPoint(attr.scaling));
    if (length == 0) {
        return RESULT_BUFFER;
    }
    if (textType & TEXT_WITH_UNIT) {
        return appendUnit(buffer, size, length, attr);
    }
    return RESULT_OK;
}

unsigned DefaultExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                     const PrmAttribute& attr) const
{
    if (text == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    JVariant candidate(static_cast<int>(clampInt32(scaled(leadingNumber(text, textLength), attr.scaling))));
    return rounding(out, candidate, attr, FINENESS_FINE);
}

unsigned DefaultExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    double min = attr.minimum.toInt32();
    double max = attr.maximum.toInt32();
    if (min == max) {
        return RESULT_CANNOT_CONVERT;
    }
    double v = value.toInt32();
    degree = toUnsigned((v - min) * (double(m_degreeMax) - m_degreeMin) / (max - min) + m_degreeMin + 0.5);
    return RESULT_OK;
}

unsigned DefaultExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int32_t min = attr.minimum.toInt32();
    int32_t max = attr.maximum.toInt32();
    if (degree < m_degreeMin) {
        out = min;
        return RESULT_OK;
    }
    if (degree > m_degreeMax) {
        out = max;
        return RESULT_OK;
    }
    if (m_degreeMax == m_degreeMin) {
        return RESULT_CANNOT_CONVERT;
    }
    double x = (double(degree) - m_degreeMin) * (double(max) - min) / (double(m_degreeMax) - m_degreeMin) + min;
    out = static_cast<int>(clampInt32(truncate(x)));
    return RESULT_OK;
}

unsigned DefaultExpression::toRatio(unsigned& ratio, unsigned steps, const JVariant& value,
                                    const PrmAttribute& attr) const
{
    double min = attr.minimum.toInt32();
    double max = attr.maximum.toInt32();
    if (min == max || steps == 0) {
        ratio = 0;
        return RESULT_CANNOT_CONVERT;
    }
    ratio = toUnsigned((value.toInt32() - min) * (double(steps) - 1) / (max - min) + 0.5);
    return RESULT_OK;
}

unsigned DefaultExpression::fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                                      const PrmAttribute& attr) const
{
    if (steps < 2) {
        out = 0;
        return RESULT_CANNOT_CONVERT;
    }
    int32_t min = attr.minimum.toInt32();
    int32_t max = attr.maximum.toInt32();
    if (ratio >= steps - 1) {
        out = max;
        return RESULT_OK;
    }
    double x = double(ratio) * (double(max) - min) / (double(steps) - 1) + min;
    out = static_cast<int>(clampInt32(roundHalfAway(x)));
    return RESULT_OK;
}

unsigned DefaultExpression::toIndicator(ColorFormat* colours, unsigned count, const JVariant&) const
{
    for (unsigned i = 0; colours != nullptr && i < count; ++i) {
        colours[i] = ColorFormat();
    }
    return RESULT_OK;
}

unsigned DefaultExpression::toColor(ColorFormat& colour, const JVariant&) const
{
    colour = ColorFormat();
    return RESULT_OK;
}

unsigned DefaultExpression::getTableNum(unsigned& count, unsigned*, unsigned short) const
{
    count = 0;
    return RESULT_UNSUPPORTED;
}

unsigned DefaultExpression::getTableText(char*, unsigned& length, unsigned, unsigned, unsigned short) const
{
    length = 0;
    return RESULT_UNSUPPORTED;
}

unsigned DefaultExpression::indexToValue(JVariant& out, unsigned, const PrmAttribute&) const
{
    out = 0;
    return RESULT_UNSUPPORTED;
}

unsigned DefaultExpression::valueToIndex(unsigned& index, const JVariant&, const PrmAttribute&) const
{
    index = 0;
    return RESULT_UNSUPPORTED;
}

unsigned DefaultExpression::getResolution(const PrmAttribute& attr, FinenessOption) const
{
    int64_t s = attr.step.toInt32();
    int64_t r = s != 0 ? (int64_t(attr.maximum.toInt32()) - attr.minimum.toInt32()) / s : 0;
    if (r < 0) {
        r = -r;
    }
    return r != 0 ? static_cast<unsigned>(r) : 1;
}

unsigned DefaultExpression::speedToDelta(const PrmAttribute& attr, unsigned speed, FinenessOption fineness) const
{
    if (speed < 1) {
        speed = 1;
    }
    if (speed > 10) {
        speed = 10;
    }
    double k = kSpeedFactors[speed - 1];
    unsigned r = getResolution(attr, fineness);
    if (r <= 10) {
        return 1;
    }
    int64_t d = truncate(r - (double(r) - 10) * k + 0.5);
    if (d < 10) {
        d = 10;
    }
    if (d > r) {
        d = r;
    }
    return r / static_cast<unsigned>(d);
}

unsigned DefaultExpression::ScalingToPoint(unsigned scaling)
{
    unsigned n = 0;
    for (unsigned q = scaling / 10; q != 0; q /= 10) {
        ++n;
    }
    return n;
}

}  // namespace Expression
