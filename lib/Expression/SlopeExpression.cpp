/*
 * Handles a filter slope held as a positive number and shown with a minus sign. A slope object
 * sees a window of rows from the shared slope table. Text is checked against the attribute's
 * limits, whereas a knob position is turned into an integer and passed to rounding.
 */
#include "Expression/SlopeExpression.h"

#include <cstdlib>

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

// A first row past the table gives an empty window. The count is cut to the rows left, and the
// subtraction cannot wrap because the first row is tested before it: with 5 rows, first 3 and
// count 9 give 2.
SlopeExpression::SlopeExpression(unsigned firstRow, unsigned rowCount)
    : NumericTableExpressionT<unsigned short>(
          kSlopeTable + (firstRow < kSlopeTableCount ? firstRow : 0),
          firstRow < kSlopeTableCount ? (rowCount < kSlopeTableCount - firstRow ? rowCount : kSlopeTableCount - firstRow) : 0,
          kSlopeTable + (firstRow < kSlopeTableCount ? firstRow : 0),
          firstRow < kSlopeTableCount ? (rowCount < kSlopeTableCount - firstRow ? rowCount : kSlopeTableCount - firstRow) : 0,
          30, 330)
{
}

unsigned SlopeExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                 const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toUInt32();
    unsigned result = ExpressionForms::checkText(buffer, size, v, attr.minimum.toInt32(), attr.maximum.toInt32());
    if (result != RESULT_OK) {
        return result;
    }
    return ExpressionForms::finishText(length, print(buffer, size, "-%u", static_cast<unsigned>(v)));
}

unsigned SlopeExpression::fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    int64_t v = truncate(leadingNumber(text, textLength));
    // The sign is dropped, so -12 and 12 both give 12; clamping before the cast keeps 70000 from
    // wrapping into range.
    int16_t slope = static_cast<int16_t>(clamp(v < 0 ? -v : v, 0, INT16_MAX));
    if (slope < attr.minimum.toInt32() || slope > attr.maximum.toInt32()) {
        return RESULT_CANNOT_CONVERT;
    }
    out = static_cast<short>(slope);
    return RESULT_OK;
}

unsigned SlopeExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const
{
    // Calls the default conversion directly, passing over the table base class.
    return DefaultExpression::toDegree(degree, value, attr);
}

unsigned SlopeExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    int64_t v = 0;
    if (!ExpressionForms::integerFromDegree(v, degree, m_degreeMin, m_degreeMax, attr)) {
        return RESULT_CANNOT_CONVERT;
    }
    return rounding(out, JVariant(static_cast<unsigned>(clamp(v, 0, 65535))), attr, FINENESS_FINE);
}

}  // namespace Expression
