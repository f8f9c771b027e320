#include "Expression/AnalogInputGainExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

AnalogInputGainExpression::AnalogInputGainExpression()
    : NumericTableExpressionT<short>(kAnalogInputGainTable, kAnalogInputGainTableCount, kAnalogInputGainTable,
                                     kAnalogInputGainTableCount, 30, 330)
{
}

unsigned AnalogInputGainExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                           const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toInt32();
    // A scaling of 0 shows the stored number as it is.
    int64_t s = attr.scaling != 0 ? attr.scaling : 1;
    int16_t whole = static_cast<int16_t>(clamp(v / s, -32767, 32766));
    return ExpressionForms::signedText(buffer, size, length, v > 0, [whole](char* b, unsigned n) {
        return ParameterProc::Utilities::sint16ToText(b, n, whole, 0);
    });
}

unsigned AnalogInputGainExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    return DefaultExpression::toDegree(degree, value, attr);
}

unsigned AnalogInputGainExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int64_t v = 0;
    if (!ExpressionForms::integerFromDegree(v, degree, m_degreeMin, m_degreeMax, attr)) {
        return RESULT_CANNOT_CONVERT;
    }
    return rounding(out, JVariant(static_cast<short>(v)), attr, FINENESS_FINE);
}

}  // namespace Expression
