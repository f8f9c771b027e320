#include "Expression/ChannelGainExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

ChannelGainExpression::ChannelGainExpression()
    : NumericTableExpressionT<short>(kChannelGainTable, kChannelGainTableCount, nullptr, 0, 30, 330),
      m_pivotDegree(270), m_pivotValue(0)
{
}

unsigned ChannelGainExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                       const PrmAttribute&, unsigned short) const
{
    int16_t whole = static_cast<int16_t>(value.toInt32() / 100);
    return ExpressionForms::signedText(buffer, size, length, false, [whole](char* b, unsigned n) {
        return ParameterProc::Utilities::sint16ToText(b, n, whole, 0);
    });
}

unsigned ChannelGainExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    int64_t v = static_cast<int16_t>(value.toInt32());
    int64_t min = attr.minimum.toInt32();
    int64_t max = attr.maximum.toInt32();
    int64_t d;
    if (v < m_pivotValue) {
        d = m_pivotValue != min ? (v - min) * (int64_t(m_pivotDegree) - m_degreeMin) / (m_pivotValue - min) + m_degreeMin
                                : m_pivotDegree;
    } else {
        d = max != m_pivotValue
                ? (v - m_pivotValue) * (int64_t(m_degreeMax) - m_pivotDegree) / (max - m_pivotValue) + m_pivotDegree
                : m_pivotDegree;
    }
    degree = static_cast<unsigned>(clamp(static_cast<int16_t>(d), m_degreeMin, m_degreeMax));
    return RESULT_OK;
}

unsigned ChannelGainExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int64_t min = attr.minimum.toInt32();
    int64_t max = attr.maximum.toInt32();
    int64_t d = clamp(degree, m_degreeMin, m_degreeMax);
    int64_t v;
    if (d > m_pivotDegree) {
        v = m_degreeMax != m_pivotDegree
                ? (d - m_pivotDegree) * (max - m_pivotValue) / (int64_t(m_degreeMax) - m_pivotDegree) + m_pivotValue
                : max;
    } else {
        v = m_pivotDegree != m_degreeMin
                ? (d - m_degreeMin) * (m_pivotValue - min) / (int64_t(m_pivotDegree) - m_degreeMin) + min
                : min;
    }
    return rounding(out, JVariant(static_cast<short>(v)), attr, FINENESS_FINE);
}

}  // namespace Expression
