/*
 * Translates a signal path point between its stored number and its name. kPatchPointTable holds
 * the numbers and kNames the texts, joined by row: toText finds the row of a value and fromText
 * finds the row of a name. A value is therefore not a row index, and the two arrays must change
 * together.
 */
#include "Expression/PatchPointExpression.h"

#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

// Order follows kPatchPointTable; rows 10 and 11 carry the same text.
const char* const PatchPointExpression::kNames[14] = {
    "Pre HA",         "Pre DG",    "Pre HPF", "Pre LPF",   "Pre EQ",  "Pre Dynamics 1", "Pre Dynamics 2",
    "Pre Delay",      "Pre DCA",   "Pre Fader", "Post ON", "Post ON", "Post Pan L",     "Post Pan R"};

// Catches a changed table length at compile time, but not a changed order.
static_assert(sizeof PatchPointExpression::kNames / sizeof PatchPointExpression::kNames[0] == kPatchPointTableCount,
              "one name per patch point");

PatchPointExpression::PatchPointExpression()
    : NumericTableExpressionT<unsigned short>(kPatchPointTable, kPatchPointTableCount, kPatchPointTable,
                                              kPatchPointTableCount, 30, 330)
{
}

unsigned PatchPointExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                      const PrmAttribute& attr, unsigned short) const
{
    int64_t v = value.toUInt32();
    // Buffer and limits are checked before the row is looked up.
    unsigned result = ExpressionForms::checkText(buffer, size, v, minimum(attr), maximum(attr));
    if (result != RESULT_OK) {
        return result;
    }
    if (m_fineTable == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    unsigned row = ParameterProc::Utilities::indexOfUInt16(m_fineTable, m_fineCount, static_cast<uint16_t>(v));
    return ExpressionForms::fixedText(buffer, size, length, kNames[row]);
}

unsigned PatchPointExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                        const PrmAttribute&) const
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    unsigned rest = 0;
    const char* start = ExpressionForms::skipBlanks(text, textLength, rest);
    if (start == nullptr) {
        return RESULT_CANNOT_CONVERT;
    }
    // The first matching name wins, so Post ON gives the value of row 10.
    for (unsigned i = 0; i < kPatchPointTableCount; ++i) {
        if (ExpressionMath::equalsIgnoreCase(start, rest, kNames[i])) {
            out = static_cast<unsigned short>(kPatchPointTable[i]);
            return RESULT_OK;
        }
    }
    return RESULT_CANNOT_CONVERT;
}

}  // namespace Expression
