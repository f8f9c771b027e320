/*
 * Steps, prints and parses a delay that is stored in microseconds but seen as a distance. The
 * shared class does the work through two conversion functions given at construction, and the feet
 * and metre classes only choose a table and a pair of functions. Normal steps walk the table,
 * while fine steps compute their own size and ignore it.
 */
#include "Expression/DelayTimeDistanceExpression.h"

#include "Expression/DelayTimeConversion.h"
#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

using namespace ExpressionMath;

// Both functions have the same type, so swapping them still compiles: toUnits must come first. The
// one table serves as both the coarse and the fine table of the base.
DelayTimeDistanceExpression::DelayTimeDistanceExpression(const unsigned* table, unsigned count, Convert toUnits,
                                                         Convert toMicroseconds)
    : NumericTableExpressionT<unsigned int>(table, count, table, count, 30, 300), m_toUnits(toUnits),
      m_toMicroseconds(toMicroseconds)
{
}

unsigned DelayTimeDistanceExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr,
                                             int count, unsigned speed, FinenessOption fineness) const
{
    double now = current.toUInt32();
    if (fineness == FINENESS_FINE) {
        // A tenth of a unit, as a whole multiple of the step (at least one).
        double step = attr.step.toUInt32() != 0 ? attr.step.toUInt32() : 1;
        // For feet, 0.1 is about 88.7 microseconds, so a step of 10 gives q = 80 and a step of 1
        // gives q = 88.
        double q = double(truncate(m_toMicroseconds(0.1) / step)) * step;
        if (q == 0) {
            q = step;
        }
        // The division keeps its fraction, so a value off the q grid keeps its offset: with q =
        // 80, one unit of delta takes 100 to 180.
        double moved = (now / q + double(count) * speedToDelta(attr, speed, FINENESS_FINE)) * q;
        if (moved < 0) {
            moved = 0;
        }
        // Fine steps are off the table, so only the range stops them.
        (void)ExpressionForms::limitToRange(moved, attr);
        // Adding 0.5 before truncating rounds to the nearest whole microsecond; the earlier cut at
        // 0 keeps the sum positive.
        out = static_cast<unsigned>(clamp(truncate(moved + 0.5), 0, UINT32_MAX));
        return RESULT_OK;
    }
    // The search rounds against the direction of travel, so from between two entries a single step
    // lands on the neighbouring entry and skips none.
    unsigned i = indexOfTypeT(m_coarseTable, m_coarseCount, current.toUInt32(), count < 0 ? ROUND_UP : ROUND_DOWN);
    // Signed 64-bit arithmetic lets a downward step go below 0 and be clamped to the first entry,
    // where unsigned arithmetic would wrap.
    int64_t e = clamp(int64_t(i) + int64_t(count) * speedToDelta(attr, speed, FINENESS_NORMAL), 0,
                      int64_t(m_coarseCount) - 1);
    out = static_cast<unsigned>(m_coarseTable[e]);
    return RESULT_OK;
}

unsigned DelayTimeDistanceExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                             const PrmAttribute&, unsigned short) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_UNSUPPORTED;
    }
    length = print(buffer, size, "%.1f", m_toUnits(value.toUInt32()));
    return RESULT_OK;
}

unsigned DelayTimeDistanceExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                               const PrmAttribute& attr) const
{
    if (text == nullptr || textLength == 0 || text[0] == '\0') {
        return RESULT_CANNOT_CONVERT;
    }
    // The number is read in the shown unit and limited in microseconds. A number beyond the range
    // still sets out, and the result of limitToRange tells the caller.
    double x = m_toMicroseconds(leadingNumber(text, textLength));
    unsigned result = ExpressionForms::limitToRange(x, attr);
    out = static_cast<int>(clampInt32(truncate(x)));
    return result;
}

unsigned DelayTimeDistanceExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const
{
    // Works from the attribute's minimum and maximum and does not consult the distance table.
    return ExpressionForms::linearFromDegree(*this, out, degree, m_degreeMin, m_degreeMax, attr.minimum.toUInt32(),
                                             attr.maximum.toUInt32(), attr, true);
}

DelayTimeFeetExpression::DelayTimeFeetExpression()
    : DelayTimeDistanceExpression(kFeetTable, kFeetTableCount, DelayTimeConversion::microsecondsToFeet,
                                  DelayTimeConversion::feetToMicroseconds)
{
}

DelayTimeMeterExpression::DelayTimeMeterExpression()
    : DelayTimeDistanceExpression(kMetreTable, kMetreTableCount, DelayTimeConversion::microsecondsToMeters,
                                  DelayTimeConversion::metersToMicroseconds)
{
}

}  // namespace Expression
