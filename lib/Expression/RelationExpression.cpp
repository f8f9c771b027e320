/*
 * Drives a two-way switch whose states are the attribute's minimum and maximum. Text, steps and
 * knob positions resolve to one of those two limits, never to a value between, and no table is
 * used. Going back, a value below the maximum counts as the lower state.
 */
#include "Expression/RelationExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

RelationExpression::RelationExpression() : NumericTableExpressionT<unsigned short>(nullptr, 0, nullptr, 0, 30, 330) {}

unsigned RelationExpression::incDec(JVariant& out, const JVariant&, const PrmAttribute& attr, int count, unsigned,
                                    FinenessOption) const
{
    // Direction alone counts: -5 gives the minimum, while 3 or 0 gives the maximum.
    out = static_cast<unsigned short>(count < 0 ? minimum(attr) : maximum(attr));
    return RESULT_OK;
}

unsigned RelationExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                    const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toUInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, minimum(attr), maximum(attr));
    if (result != RESULT_OK) {
        return result;
    }
    return ExpressionForms::fixedText(buffer, size, length, v == maximum(attr) ? "Left" : "Right");
}

unsigned RelationExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                      const PrmAttribute& attr) const
{
    using ExpressionMath::equalsIgnoreCase;
    // The numbers are matched as text, and the stored value is the attribute's limit rather than
    // the number typed.
    if (equalsIgnoreCase(text, textLength, "RIGHT") || equalsIgnoreCase(text, textLength, "0")) {
        out = static_cast<unsigned short>(minimum(attr));
        return RESULT_OK;
    }
    if (equalsIgnoreCase(text, textLength, "LEFT") || equalsIgnoreCase(text, textLength, "255")) {
        out = static_cast<unsigned short>(maximum(attr));
        return RESULT_OK;
    }
    return RESULT_CANNOT_CONVERT;
}

unsigned RelationExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    degree = int64_t(value.toUInt32()) < maximum(attr) ? m_degreeMin : m_degreeMax;
    return RESULT_OK;
}

unsigned RelationExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    // The knob has to reach its end stop: with a top of 330, 329 still gives the minimum.
    out = static_cast<unsigned short>(degree < m_degreeMax ? minimum(attr) : maximum(attr));
    return RESULT_OK;
}

}  // namespace Expression
