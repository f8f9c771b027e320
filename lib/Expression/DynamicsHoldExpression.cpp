/*
 * Formats a stored hold time in one of four forms chosen by its size and reads typed seconds back
 * through the shared scaling helper. One hold table serves coarse and fine steps. At scaling 1000,
 * 2500 reads 2.50m, 25000 reads 25.0m, 250000 reads 250m and 2500000 reads 2.50, now in seconds
 * without the suffix.
 */
#include "Expression/DynamicsHoldExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

DynamicsHoldExpression::DynamicsHoldExpression()
    : NumericTableExpressionT<unsigned int>(kHoldTable, kHoldTableCount, kHoldTable, kHoldTableCount, 30, 300)
{
}

unsigned DynamicsHoldExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                        const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toUInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, minimum(attr), maximum(attr));
    if (result != RESULT_OK) {
        return result;
    }
    double s = attr.scaling != 0 ? attr.scaling : 1;
    double ms = double(v) / s;
    unsigned n;
    // The form follows the stored value, not the scaled one.
    if (v <= 9999) {
        n = ExpressionMath::print(buffer, size, "%4.2fm", ms);
    } else if (v <= 99999) {
        n = ExpressionMath::print(buffer, size, "%4.1fm", ms);
    } else if (v <= 999999) {
        // Rounded explicitly because an integer format would otherwise cut the fraction: 250.5
        // becomes 251.
        n = ExpressionMath::print(buffer, size, "%lldm", static_cast<long long>(ExpressionMath::roundHalfAway(ms)));
    } else {
        n = ExpressionMath::print(buffer, size, "%4.2f", double(v) / (s * 1000.0));
    }
    return ExpressionForms::finishText(length, n);
}

unsigned DynamicsHoldExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                          const PrmAttribute& attr) const
{
    // Typed numbers are in seconds, hence the extra 1000 on top of the scaling.
    return ExpressionForms::scaledFromText(*this, out, text, textLength, attr, 1000.0 * attr.scaling, 0, UINT32_MAX,
                                           true);
}

}  // namespace Expression
