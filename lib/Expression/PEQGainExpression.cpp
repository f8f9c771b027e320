#include "Expression/PEQGainExpression.h"

#include "Expression/ExpressionForms.h"

namespace Expression {

using namespace ExpressionMath;

namespace {

// The gains hold hundredths (the one-knob EQ computes them), the text shows
// tenths: what the user steps or drags moves on the tenths that are shown.
// False when the parameter's own step is that coarse already.
bool shownTenths(PrmAttribute& tenths, const PrmAttribute& attr)
{
    const int tenth = static_cast<int>(attr.scaling / 10);
    if (tenth <= attr.step.toInt32()) {
        return false;
    }
    tenths = attr;
    tenths.step = tenth;
    tenths.scaling = static_cast<unsigned>(tenth);
    return true;
}

}  // namespace

PEQGainExpression::PEQGainExpression() : DefaultExpression(30, 330) {}

unsigned PEQGainExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                   unsigned speed, FinenessOption fineness) const
{
    PrmAttribute tenths;
    if (fineness == FINENESS_FINE && shownTenths(tenths, attr)) {
        // Whole tenths, the first step landing on the next one shown.
        return ExpressionForms::wholeUnitIncDec(*this, out, current, tenths, count, speed, FINENESS_NORMAL);
    }
    return ExpressionForms::wholeUnitIncDec(*this, out, current, attr, count, speed, fineness);
}

unsigned PEQGainExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                   const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toInt32();
    // Tenths of the displayed unit; a scaling below 10 has no tenths and
    // shows the stored number.
    int64_t tenth = attr.scaling / 10;
    int32_t shown = clampInt32(tenth != 0 ? v / tenth : v);
    unsigned decimals = tenth != 0 ? 1 : 0;
    return ExpressionForms::signedText(buffer, size, length, v > 0, [shown, decimals](char* b, unsigned n) {
        return ParameterProc::Utilities::sintToText(b, n, shown, decimals);
    });
}

unsigned PEQGainExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                     const PrmAttribute& attr) const
{
    if (text == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    int64_t v = scaled(leadingNumber(text, textLength), attr.scaling);
    out = static_cast<int>(clamp(v, attr.minimum.toInt32(), attr.maximum.toInt32()));
    return RESULT_OK;
}

unsigned PEQGainExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    degree = ExpressionForms::detentToDegree(value.toInt32(), attr.minimum.toInt32(), attr.maximum.toInt32());
    return RESULT_OK;
}

unsigned PEQGainExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int64_t v = ExpressionForms::detentFromDegree(degree, attr.minimum.toInt32(), attr.maximum.toInt32());
    PrmAttribute tenths;
    return rounding(out, JVariant(static_cast<int>(clampInt32(v))), shownTenths(tenths, attr) ? tenths : attr,
                    FINENESS_FINE);
}

}  // namespace Expression
