#include "Expression/ExpressionForms.h"

#include <cmath>
#include <cstring>

#include "Expression/ExpressionMath.h"
#include "Expression/Utilities.h"

namespace Expression {
namespace ExpressionForms {

using namespace ExpressionMath;

unsigned tenthsText(char* buffer, unsigned size, unsigned& length, int64_t v, bool plusForPositive)
{
    int16_t tenths = static_cast<int16_t>(clamp(v / 10, -32767, 32766));
    return signedText(buffer, size, length, plusForPositive && v > 0, [tenths](char* b, unsigned s) {
        return ParameterProc::Utilities::sint16ToText(b, s, tenths, 1);
    });
}

unsigned fixedText(char* buffer, unsigned size, unsigned& length, const char* text)
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    size_t n = std::strlen(text);
    if (n >= size) {
        return RESULT_BUFFER;
    }
    std::memcpy(buffer, text, n + 1);
    length = static_cast<unsigned>(n) + 1;
    return RESULT_OK;
}

unsigned linearFromDegree(const IExpression& e, JVariant& out, unsigned degree, unsigned lo, unsigned hi,
                          int64_t minimum, int64_t maximum, const PrmAttribute& attr, bool asUnsigned)
{
    if (lo == hi) {
        return RESULT_CANNOT_CONVERT;
    }
    int64_t v;
    if (degree < lo) {
        v = minimum;
    } else if (degree > hi) {
        v = maximum;
    } else {
        v = truncate((double(degree) - lo) * (double(maximum) - minimum) / (double(hi) - lo) + minimum + 0.5);
    }
    JVariant candidate;
    if (asUnsigned) {
        candidate = static_cast<unsigned>(clamp(v, 0, UINT32_MAX));
    } else {
        candidate = static_cast<int>(clampInt32(v));
    }
    return e.rounding(out, candidate, attr, FINENESS_FINE);
}

unsigned detentToDegree(int64_t v, int64_t minimum, int64_t maximum)
{
    if (v == 0) {
        return 180;
    }
    if (v < 0) {
        return minimum != 0 ? toUnsigned(180.5 - 150.0 * double(v) / double(minimum)) : 180;
    }
    return maximum != 0 ? toUnsigned(180.5 + 150.0 * double(v) / double(maximum)) : 180;
}

int64_t detentFromDegree(unsigned degree, int64_t minimum, int64_t maximum)
{
    double a = double(degree) - 180.0;
    if (a == 0) {
        return 0;
    }
    if (a < 0) {
        return -truncate(a / 150.0 * double(minimum) + 0.5);
    }
    return truncate(a / 150.0 * double(maximum) + 0.5);
}

unsigned wholeUnitIncDec(const IExpression& e, JVariant& out, const JVariant& current, const PrmAttribute& attr,
                         int count, unsigned speed, FinenessOption fineness)
{
    int64_t v = current.toInt32();
    int64_t delta = e.speedToDelta(attr, speed, fineness);
    int64_t moved;
    if (fineness == FINENESS_FINE) {
        moved = v + int64_t(count) * delta * attr.step.toInt32();
    } else {
        int64_t s = attr.scaling != 0 ? attr.scaling : 1;
        double units = double(v) / double(s);
        int64_t u = static_cast<int64_t>(count >= 0 ? std::floor(units) : std::ceil(units));
        moved = (u + int64_t(count) * delta) * s;
    }
    unsigned result = e.rounding(out, JVariant(static_cast<int>(clampInt32(moved))), attr, fineness);
    return result == RESULT_OUT_OF_RANGE ? RESULT_OK : result;
}

}  // namespace ExpressionForms
}  // namespace Expression
