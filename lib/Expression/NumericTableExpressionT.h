// Expression over an ascending table of allowed values: stepping, knob and
// slider travel move per table entry. Without tables every operation is the
// default expression's.
#ifndef EXPRESSION_NUMERICTABLEEXPRESSIONT_H
#define EXPRESSION_NUMERICTABLEEXPRESSIONT_H

#include <cstdint>
#include <limits>

#include "Expression/DefaultExpression.h"
#include "Expression/ExpressionMath.h"
#include "Expression/Utilities.h"

namespace Expression {

// What differs between the element types: how a value is read, which
// text and search functions serve it, and how a result is stored.
template <typename T>
struct TableTraits;

// Signed 16-bit elements are read as 32-bit numbers first, so an out-of-range value is still
// intact when round() limits it.
template <>
struct TableTraits<short> {
    typedef int16_t Elem;
    static int64_t read(const JVariant& v) { return v.toInt32(); }
    // Going through uint16_t keeps just the low 16 bits: 40000 becomes -25536. Callers that want
    // saturation must clamp before cutting.
    static Elem cut(int64_t v) { return static_cast<Elem>(static_cast<uint16_t>(v)); }
    // Makes round() saturate first, so 40000 is looked up as 32767 and lands at the top of the
    // table rather than among the negative entries.
    static bool clampsInRound() { return true; }
    static unsigned toText(char* b, unsigned s, Elem v, unsigned d) { return ParameterProc::Utilities::sint16ToText(b, s, v, d); }
    static unsigned indexOf(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfSInt16(t, n, v); }
    static double indexOfDP(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfSInt16DP(t, n, v); }
    static void assign(JVariant& out, Elem v) { out = static_cast<short>(v); }
};

template <>
struct TableTraits<unsigned short> {
    typedef uint16_t Elem;
    static int64_t read(const JVariant& v) { return v.toUInt32(); }
    static Elem cut(int64_t v) { return static_cast<Elem>(v); }
    static bool clampsInRound() { return true; }
    static unsigned toText(char* b, unsigned s, Elem v, unsigned d) { return ParameterProc::Utilities::uint16ToText(b, s, v, d); }
    static unsigned indexOf(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfUInt16(t, n, v); }
    static double indexOfDP(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfUInt16DP(t, n, v); }
    static void assign(JVariant& out, Elem v) { out = static_cast<unsigned short>(v); }
};

template <>
struct TableTraits<unsigned int> {
    typedef uint32_t Elem;
    static int64_t read(const JVariant& v) { return v.toUInt32(); }
    static Elem cut(int64_t v) { return static_cast<Elem>(v); }
    // A value obtained through read() already fits 32 bits, so cut() loses nothing and round()
    // needs no clamp.
    static bool clampsInRound() { return false; }
    static unsigned toText(char* b, unsigned s, Elem v, unsigned d) { return ParameterProc::Utilities::uintToText(b, s, v, d); }
    static unsigned indexOf(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfUInt(t, n, v); }
    static double indexOfDP(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfUIntDP(t, n, v); }
    static void assign(JVariant& out, Elem v) { out = static_cast<unsigned int>(v); }
};

template <>
struct TableTraits<int> {
    typedef int32_t Elem;
    static int64_t read(const JVariant& v) { return v.toInt32(); }
    static Elem cut(int64_t v) { return static_cast<Elem>(static_cast<uint32_t>(v)); }
    static bool clampsInRound() { return false; }
    static unsigned toText(char* b, unsigned s, Elem v, unsigned d) { return ParameterProc::Utilities::sintToText(b, s, v, d); }
    static unsigned indexOf(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfSInt(t, n, v); }
    static double indexOfDP(const Elem* t, unsigned n, Elem v) { return ParameterProc::Utilities::indexOfSIntDP(t, n, v); }
    static void assign(JVariant& out, Elem v) { out = static_cast<int>(v); }
};

// Round type of indexOfTypeT: between two entries take the lower, the upper
// or the nearer one.
enum RoundTypeEnum { ROUND_NEAREST = 0, ROUND_DOWN = 1, ROUND_UP = 2 };

// Values are handled as positions in a table. Text, knob and slider conversions ask for the fine
// table, while rounding, stepping and resolution use the fineness the caller gives; either table
// stands in when the other is absent. The searches rely on ascending entries. A subclass may
// override single operations and keep the rest.
template <typename T>
class NumericTableExpressionT : public DefaultExpression {
public:
    typedef TableTraits<T> Traits;
    typedef typename Traits::Elem Elem;

    // Pointer and count are normalised together: a null table gets count 0 and a zero count gets a
    // null table. Later code can therefore test either one. Passing nothing usable for both tables
    // selects the default expression's behaviour.
    NumericTableExpressionT(const T* coarseTable, unsigned coarseCount, const T* fineTable, unsigned fineCount,
                            unsigned degree1, unsigned degree2)
        : DefaultExpression(degree1, degree2),
          m_coarseTable(coarseCount != 0 ? coarseTable : nullptr),
          m_coarseCount(coarseTable != nullptr ? coarseCount : 0),
          m_fineTable(fineCount != 0 ? fineTable : nullptr),
          m_fineCount(fineTable != nullptr ? fineCount : 0)
    {
    }

    // Returns the entry that the search picks for the value, or 0 when there is no table, since
    // there is nothing to index.
    static T round(const T* table, unsigned count, int64_t value)
    {
        if (table == nullptr || count == 0) {
            return T(0);
        }
        if (Traits::clampsInRound()) {
            value = ExpressionMath::clamp(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        }
        return table[indexOfValue(table, count, value)];
    }
    // The result is used directly as an index, so callers make sure that the table is not empty.
    // The value is cut to the element type without saturation.
    static unsigned indexOfValue(const T* table, unsigned count, int64_t value)
    {
        return Traits::indexOf(reinterpret_cast<const Elem*>(table), count, Traits::cut(value));
    }
    // Unlike indexOfValue, the position may be fractional, which lets a value between two entries
    // keep its place on the knob.
    static double indexOfValueDP(const T* table, unsigned count, int64_t value)
    {
        return Traits::indexOfDP(reinterpret_cast<const Elem*>(table), count, Traits::cut(value));
    }
    // The table is not consulted; the number is printed as it is, with the decimals that the
    // attribute's scaling implies.
    static unsigned ValueToText(const T*, char* buffer, unsigned size, const PrmAttribute& attr, int64_t value)
    {
        return Traits::toText(buffer, size, Traits::cut(value), ScalingToPoint(attr.scaling));
    }
    // With entries -10, 0, 10 and value 7, the search gives index 2; down returns 1, up returns 2
    // and nearest returns 2. An exact match returns its own index for every round type.
    static unsigned indexOfTypeT(const T* table, unsigned count, int64_t value, RoundTypeEnum roundType)
    {
        if (table == nullptr || count == 0) {
            return 0;
        }
        T v = static_cast<T>(Traits::cut(value));
        // The two end checks leave only values strictly inside the table, so the neighbours
        // computed below exist on both sides.
        if (v <= table[0]) {
            return 0;
        }
        if (v >= table[count - 1]) {
            return count - 1;
        }
        unsigned i = indexOfValue(table, count, value);
        if (table[i] == v) {
            return i;
        }
        // The search may return the neighbour on either side. If its entry lies above the value,
        // the lower one is the entry before it; that cannot go below 0 because table[0] is less
        // than v.
        unsigned lo = table[i] < v ? i : i - 1;
        if (roundType == ROUND_DOWN) {
            return lo;
        }
        if (roundType == ROUND_UP) {
            return lo + 1;
        }
        return i;
    }

    // In table mode the table alone decides the result; the attribute's step and limits are not
    // applied here, unlike in incDec.
    unsigned rounding(JVariant& out, const JVariant& value, const PrmAttribute& attr,
                      FinenessOption fineness) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(fineness, table, n)) {
            return DefaultExpression::rounding(out, value, attr, fineness);
        }
        Traits::assign(out, round(table, n, Traits::read(value)));
        return RESULT_OK;
    }

    // Moves by table positions and only then applies the attribute's limits, so the result can be
    // a limit that is no table entry. With entries -100, 0, 100 and maximum 50, one position up
    // from 0 reaches 100 and is stored as 50.
    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(fineness, table, n)) {
            return DefaultExpression::incDec(out, current, attr, count, speed, fineness);
        }
        // A speed of 0 counts as 1 before the delta is computed.
        if (speed == 0) {
            speed = 1;
        }
        // Widening to 64 bits before multiplying keeps a large count from overflowing, and a
        // negative count moves down the table.
        int64_t e = int64_t(indexOfValue(table, n, Traits::read(current))) +
                    int64_t(count) * speedToDelta(attr, speed, fineness);
        // Must precede the table access: in a table of 5, index 3 plus 4 positions gives 7, which
        // is held at 4.
        e = ExpressionMath::clamp(e, 0, int64_t(n) - 1);
        int64_t entry = ExpressionMath::clamp(table[e], minimum(attr), maximum(attr));
        Traits::assign(out, Traits::cut(entry));
        return RESULT_OK;
    }

    // Prints the value itself, not the nearest entry; the fine table is fetched just to decide
    // between table mode and the default. The text type matters only to the default.
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(FINENESS_FINE, table, n)) {
            return DefaultExpression::toText(buffer, length, size, value, attr, textType);
        }
        length = ValueToText(table, buffer, size, attr, Traits::read(value));
        return RESULT_OK;
    }

    // Parsed text ends up on an entry of the fine table, whatever number was typed. The last step
    // calls the virtual rounding(), so a subclass that overrides it also changes typed input.
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(FINENESS_FINE, table, n)) {
            return DefaultExpression::fromText(out, text, textLength, attr);
        }
        unsigned status = 0;
        double x = ParameterProc::Utilities::textToDouble(text, textLength, &status);
        // Limits the scaled number to the element type so that the later cut cannot wrap: for
        // short, 40000 becomes 32767.
        int64_t candidate = ExpressionMath::clamp(ExpressionMath::scaled(x, attr.scaling),
                                                  std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        // The top bit of status means that parsing failed; out is then left unchanged.
        if (text == nullptr || (status & 0x80000000u) != 0) {
            return RESULT_CANNOT_CONVERT;
        }
        JVariant v;
        Traits::assign(v, Traits::cut(candidate));
        return rounding(out, v, attr, FINENESS_FINE);
    }

    // Spreads the whole table evenly over the knob, whatever part of it the attribute allows. With
    // 5 entries and degrees 30 to 330, position 2 gives 2 / 4 * 300 + 30 = 180.
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(FINENESS_FINE, table, n)) {
            return DefaultExpression::toDegree(degree, value, attr);
        }
        int64_t v = Traits::cut(Traits::read(value));
        // The test for fewer than two entries also protects the division by n - 1 below.
        if (v < minimum(attr) || n < 2) {
            degree = m_degreeMin;
        } else if (v > maximum(attr)) {
            degree = m_degreeMax;
        } else {
            double p = indexOfValueDP(table, n, v);
            degree = ExpressionMath::toUnsigned(p / (n - 1) * (double(m_degreeMax) - m_degreeMin) + m_degreeMin + 0.5);
        }
        return RESULT_OK;
    }

    // Inverse of toDegree, but it always lands on an entry: with 5 entries and degrees 30 to 330,
    // degree 200 gives position 2.27, hence entry 2, which reads back as 180.
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(FINENESS_FINE, table, n)) {
            return DefaultExpression::fromDegree(out, degree, attr);
        }
        // An empty degree range would divide by zero.
        if (m_degreeMax == m_degreeMin) {
            return RESULT_CANNOT_CONVERT;
        }
        // Both ends are limited before the unsigned subtraction; otherwise degree 20 with a
        // minimum of 30 would wrap to a huge number.
        unsigned d = degree < m_degreeMin ? m_degreeMin : (degree > m_degreeMax ? m_degreeMax : degree);
        float f = float(d - m_degreeMin) / float(m_degreeMax - m_degreeMin) * float(n - 1);
        int64_t i = ExpressionMath::clamp(ExpressionMath::truncate(double(f) + 0.5), 0, int64_t(n) - 1);
        Traits::assign(out, static_cast<Elem>(table[i]));
        return RESULT_OK;
    }

    // Unlike the knob, the slider covers only the attribute's part of the table. If the minimum
    // sits at index 1 and the maximum at index 3, a value at index 2 with 101 steps gives 1 / 2 *
    // 100 = 50.
    unsigned toRatio(unsigned& ratio, unsigned steps, const JVariant& value, const PrmAttribute& attr) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(FINENESS_FINE, table, n)) {
            return DefaultExpression::toRatio(ratio, steps, value, attr);
        }
        double p0, span;
        travel(table, n, attr, p0, span);
        double pos = double(indexOfValue(table, n, Traits::read(value))) - p0;
        // A value below the minimum sits at the slider's start; a negative position must not reach
        // the unsigned conversion.
        if (pos < 0) {
            pos = 0;
        }
        // When both limits share one position the span is 1, and a divisor of 1 replaces the zero.
        double d = span <= 1 ? 1 : span - 1;
        ratio = ExpressionMath::toUnsigned(pos / d * (double(steps) - 1) + 0.5);
        if (ratio > steps) {
            ratio = steps;
        }
        return RESULT_OK;
    }

    // Inverse of toRatio over the same travel: with limits at indexes 1 and 3, ratio 50 of 101
    // steps gives 1 + 2 * 50 / 100 = 2.
    unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps, const PrmAttribute& attr) const override
    {
        // Checked before the table is looked up, so the default expression is not asked either;
        // the formula divides by steps - 1.
        if (steps <= 1) {
            return RESULT_CANNOT_CONVERT;
        }
        const T* table;
        unsigned n;
        if (!getTable(FINENESS_FINE, table, n)) {
            return DefaultExpression::fromRatio(out, ratio, steps, attr);
        }
        double p0, span;
        travel(table, n, attr, p0, span);
        int64_t i = ExpressionMath::truncate(p0 + (span - 1) * ratio / (double(steps) - 1) + 0.5);
        i = ExpressionMath::clamp(i, 0, int64_t(n) - 1);
        Traits::assign(out, static_cast<Elem>(table[i]));
        return RESULT_OK;
    }

    // In table mode the resolution is the entry count of the chosen table, not a figure derived
    // from the attribute's limits.
    unsigned getResolution(const PrmAttribute& attr, FinenessOption fineness) const override
    {
        const T* table;
        unsigned n;
        if (!getTable(fineness, table, n)) {
            return DefaultExpression::getResolution(attr, fineness);
        }
        return n;
    }

protected:
    // Table by fineness; false when the operation is not in table mode.
    bool getTable(FinenessOption fineness, const T*& table, unsigned& count) const
    {
        // The status is ignored on purpose of the test below: a substitute table is as good as the
        // requested one.
        get_table(fineness, table, count);
        return table != nullptr && count != 0;
    }

    // Picks the table for the fineness and falls back to the other one, which is reported as 1. A
    // fineness that is neither fine nor normal still gets a table, coarse first, but returns
    // RESULT_UNSUPPORTED.
    unsigned get_table(FinenessOption fineness, const T*& table, unsigned& count) const
    {
        bool fine = fineness == FINENESS_FINE;
        const T* first = fine ? m_fineTable : m_coarseTable;
        unsigned firstCount = fine ? m_fineCount : m_coarseCount;
        const T* second = fine ? m_coarseTable : m_fineTable;
        unsigned secondCount = fine ? m_coarseCount : m_fineCount;
        unsigned result = RESULT_OK;
        if (first != nullptr) {
            table = first;
            count = firstCount;
        } else {
            table = second;
            count = secondCount;
            result = 1;
        }
        if (fineness != FINENESS_FINE && fineness != FINENESS_NORMAL) {
            table = m_coarseTable != nullptr ? m_coarseTable : m_fineTable;
            count = m_coarseTable != nullptr ? m_coarseCount : m_fineCount;
            return RESULT_UNSUPPORTED;
        }
        return (result == RESULT_OK && table == nullptr) ? 1 : result;
    }

    // Limits pass through the same read and cut as values, so comparisons happen within the
    // element's range.
    static int64_t minimum(const PrmAttribute& attr) { return Traits::cut(Traits::read(attr.minimum)); }
    static int64_t maximum(const PrmAttribute& attr) { return Traits::cut(Traits::read(attr.maximum)); }

    // Fractional positions of the attribute's range in the table.
    static void travel(const T* table, unsigned n, const PrmAttribute& attr, double& p0, double& span)
    {
        // The limits need not be table entries, hence fractional positions.
        p0 = indexOfValueDP(table, n, minimum(attr));
        // The span counts both ends: positions 1 to 3 give 3, and the callers subtract 1 again for
        // the distance.
        span = indexOfValueDP(table, n, maximum(attr)) - p0 + 1;
    }

    // The tables are borrowed, not copied, and must outlive the expression.
    const T* m_coarseTable;
    unsigned m_coarseCount;
    const T* m_fineTable;
    unsigned m_fineCount;
};

}  // namespace Expression

#endif  // EXPRESSION_NUMERICTABLEEXPRESSIONT_H
