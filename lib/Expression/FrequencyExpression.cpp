/*
 * Limits a requested window to the frequency table, hands it to the table base as both the normal
 * and the fine table, and prints values after dividing out the scaling.
 */
#include "Expression/FrequencyExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

namespace {

unsigned frequencyRows(unsigned firstRow, unsigned rowCount, unsigned total)
{
    // Comparing with total - firstRow avoids the overflow that firstRow + rowCount could have.
    // With 121 rows, a start of 100 and a count of 50 leave 21; a start of 121 or more leaves
    // none.
    return firstRow >= total ? 0 : (rowCount < total - firstRow ? rowCount : total - firstRow);
}

}  // namespace

FrequencyExpression::FrequencyExpression(unsigned firstRow, unsigned rowCount)
    : NumericTableExpressionT<unsigned int>(kFrequencyTable + (firstRow < kFrequencyTableCount ? firstRow : 0),
                                            frequencyRows(firstRow, rowCount, kFrequencyTableCount),
                                            kFrequencyTable + (firstRow < kFrequencyTableCount ? firstRow : 0),
                                            frequencyRows(firstRow, rowCount, kFrequencyTableCount), 30, 330)
{
}

unsigned FrequencyExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                     const PrmAttribute& attr, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    // A scaling of 0 counts as 1, which avoids a division by zero.
    double s = attr.scaling != 0 ? attr.scaling : 1;
    return ExpressionForms::finishText(length, ParameterProc::Utilities::doubleToText(buffer, size, double(value.toUInt32()) / s));
}

}  // namespace Expression
