/*
 * Checks expressions that take their values from tables: numeric tables with a coarse and a fine
 * variant, lists of EQ bands, and rows of strings with several text forms. Every input is first
 * matched to a table entry, and stepping, degrees and ratios then work on the entry's index
 * instead of the value. Each kind is also built without a usable table, where the numeric one
 * falls back to the default expression and the string one reports errors. The two string
 * expressions are shared constants, so their tests pass all changing state in as arguments.
 */
#include <gtest/gtest.h>

#include "Expression/EQBandExpression.h"
#include "Expression/NumericTableExpressionT.h"
#include "Expression/StringTableExpression.h"
#include "ExpressionTestSupport.h"

namespace test_table_expressions {

using namespace Expression;
using namespace exprtest;

namespace {

// Ascending with uneven gaps, so a position by index differs clearly from a position by value.
const short kShortTable[] = {-1000, -500, 0, 100, 200, 400, 800};
const unsigned kUIntTable[] = {0, 10, 20};

// Either a null pointer with a count or a real table with count 0 turns table mode off. Each
// result is compared with a DefaultExpression over the same knob travel instead of fixed numbers.
TEST(NumericTableExpressionTest, WithoutTablesBehavesAsDefault)
{
    const NumericTableExpressionT<short> nullWithCount(nullptr, 5, nullptr, 5, 30, 330);
    const NumericTableExpressionT<short> countZero(kShortTable, 0, kShortTable, 0, 30, 330);
    const DefaultExpression plain(30, 330);
    PrmAttribute a = attr(-100, 100, 10, 10);
    for (const IExpression* e : {static_cast<const IExpression*>(&nullWithCount),
                                 static_cast<const IExpression*>(&countZero)}) {
        JVariant x, y;
        EXPECT_EQ(plain.rounding(y, JVariant(15), a, FINENESS_FINE), e->rounding(x, JVariant(15), a, FINENESS_FINE));
        EXPECT_EQ(y.toInt32(), x.toInt32());
        EXPECT_EQ(text(plain, JVariant(-55), a).text, text(*e, JVariant(-55), a).text);
        EXPECT_EQ(plain.getResolution(a, FINENESS_FINE), e->getResolution(a, FINENESS_FINE));
        EXPECT_EQ(degree(plain, JVariant(50), a), degree(*e, JVariant(50), a));
    }
}

TEST(EQBandExpressionTest, WalksTheListedBandsOnly)
{
    // A category with the HPF, the low band and the high band.
    const short bands[] = {0, 2, 5};
    const EQBandExpression e(bands, 3);
    const PrmAttribute a = attr(0, 5);
    // Band 1 lies inside the attribute range but is not listed, so one step from 0 goes straight
    // to 2.
    EXPECT_EQ(2, step(e, 0, 1, a));
    EXPECT_EQ(5, step(e, 2, 1, a));
    EXPECT_EQ(5, step(e, 5, 1, a));
    // Three steps down from the second entry stop at the first.
    EXPECT_EQ(0, step(e, 2, -3, a));
    // A band outside the list starts from the nearest listed one.
    EXPECT_EQ(5, step(e, 3, 1, a));
    // The HPF alone: every step stays on it.
    const short hpf[] = {0};
    const EQBandExpression only(hpf, 1);
    EXPECT_EQ(0, step(only, 0, 1, a));
    EXPECT_EQ(0, step(only, 0, -1, a));
}

// Coarse and fine use the same seven entries here, so the fineness does not affect the results.
TEST(NumericTableExpressionTest, TableMode)
{
    const NumericTableExpressionT<short> e(kShortTable, 7, kShortTable, 7, 30, 330);
    PrmAttribute a = attr(-1000, 800, 1, 100);
    JVariant out;
    EXPECT_EQ(0u, e.rounding(out, JVariant(5000), a, FINENESS_FINE));  // never out of range
    EXPECT_EQ(800, out.toInt32());
    EXPECT_EQ(JVariant::TYPE_INT32, out.getType());
    EXPECT_EQ(0u, e.rounding(out, JVariant(70000), a, FINENESS_FINE));  // clamped to 16 bits first
    EXPECT_EQ(800, out.toInt32());

    // Stepping starts from the nearest entry, stops at the ends and at min..max.
    EXPECT_EQ(200, step(e, 120, 1, a));
    // Five steps up from 400 would leave the table and stop at its last entry. Likewise -600
    // starts from -500 and stops at -1000.
    EXPECT_EQ(800, step(e, 400, 5, a));
    EXPECT_EQ(-1000, step(e, -600, -5, a));
    // Four entries up from 0 is 800, but the attribute's maximum holds the result at 100.
    EXPECT_EQ(100, step(e, 0, 4, attr(-1000, 100, 1, 100)));

    // The typed number is multiplied by the scale of 100 before the search. "-7" becomes about
    // -700, which is 200 away from -500 and 300 from -1000, so it gives -500.
    const struct {
        const char* text;
        int expected;
        unsigned result;
    } parses[] = {{"400", 800, 0},        // 40000.5 clamped to 32767, then the last entry
                  {"-1.234", 0, 0},       // -123 is nearest to 0
                  {"2k", 800, 0},         {"-7", -500, 0},  {"x", 0, RESULT_CANNOT_CONVERT}};
    for (const auto& p : parses) {
        ValueResult r = parse(e, p.text, a);
        EXPECT_EQ(p.result, r.result) << p.text;
        if (p.result == 0) {
            EXPECT_EQ(p.expected, r.value.toInt32()) << p.text;
        }
    }
    EXPECT_EQ("-10.00", text(e, JVariant(-1000), a).text);

    EXPECT_EQ(30u, degree(e, JVariant(-2000), a));
    EXPECT_EQ(330u, degree(e, JVariant(900), attr(-1000, 800)));
    // 100 is entry 3 of 0 to 6, exactly half of the travel: 30 + 300 * 3 / 6 = 180. By value it
    // would sit elsewhere.
    EXPECT_EQ(180u, degree(e, JVariant(100), a));
    // Degrees outside 30 to 330 are limited to the ends of the travel.
    EXPECT_EQ(-1000, fromDegree(e, 0, a));
    EXPECT_EQ(800, fromDegree(e, 999, a));
    EXPECT_EQ(100, fromDegree(e, 180, a));

    unsigned ratio = 0;
    // A ratio over 100 positions runs from 0 to 99, so the last entry gives 99.
    EXPECT_EQ(0u, e.toRatio(ratio, 100, JVariant(800), a));
    EXPECT_EQ(99u, ratio);
    out = 1234;
    // One position leaves no span to divide by, so the call fails and must leave the output as it
    // was.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, e.fromRatio(out, 0, 1, a));
    EXPECT_EQ(1234, out.toInt32());
    EXPECT_EQ(0u, e.fromRatio(out, 99, 100, a));
    EXPECT_EQ(800, out.toInt32());
    EXPECT_EQ(7u, e.getResolution(a, FINENESS_NORMAL));
}

TEST(NumericTableExpressionTest, IndexOfTypeAndFinenessChoice)
{
    typedef NumericTableExpressionT<unsigned int> UIntTable;
    // A tie goes to the lower entry, so 15 gives index 1 and 16 gives 2. Rounding up keeps an
    // exact hit (10 stays at 1), and a value past the end takes the last index.
    const struct {
        unsigned value;
        RoundTypeEnum type;
        unsigned expected;
    } cases[] = {{15, ROUND_DOWN, 1},  {15, ROUND_UP, 2}, {15, ROUND_NEAREST, 1}, {16, ROUND_NEAREST, 2},
                 {10, ROUND_UP, 1},    {0, ROUND_UP, 0},  {99, ROUND_DOWN, 2},    {3, ROUND_UP, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, UIntTable::indexOfTypeT(kUIntTable, 3, c.value, c.type)) << c.value;
    }
    EXPECT_EQ(0u, UIntTable::indexOfTypeT(nullptr, 3, 15, ROUND_UP));

    // Coarse 0,10,20; fine 0..20 by 1: normal stepping moves per coarse entry.
    unsigned fine[21];
    for (unsigned i = 0; i < 21; ++i) {
        fine[i] = i;
    }
    const UIntTable e(kUIntTable, 3, fine, 21, 30, 330);
    EXPECT_EQ(10, step(e, 0, 1, attr(0, 20), FINENESS_NORMAL));
    EXPECT_EQ(1, step(e, 0, 1, attr(0, 20), FINENESS_FINE));
    EXPECT_EQ(10, step(e, 0, 1, attr(0, 20), 9));  // invalid fineness: the coarse table
    EXPECT_EQ(3u, e.getResolution(attr(0, 20), FINENESS_NORMAL));
    EXPECT_EQ(21u, e.getResolution(attr(0, 20), FINENESS_FINE));
}

// The second column is the short form and the third the abbreviation. Row B has three different
// texts so a test can tell which column was read, while the nulls in row A make every form fall
// back to "A".
const StringTableExpression::TableForm kTwoRows[] = {{"A", nullptr, nullptr}, {"B", "BEE", "b."}};
const StringTableExpression kChoice(kTwoRows, 2, 30, 330);
// A count without a table must be treated as no table at all.
const StringTableExpression kNoTable(nullptr, 3, 30, 330);

// Wraps a C string in a variant, with a length that leaves out the terminator.
JVariant str(const char* s)
{
    JVariant v;
    v.setString(s, static_cast<unsigned>(strlen(s)));
    return v;
}

TEST(StringTableExpressionTest, TextsAndForms)
{
    TextResult t = text(kChoice, JVariant(1u), attr(0, 1));
    EXPECT_EQ(0u, t.result);
    EXPECT_EQ("B", t.text);
    // This length counts the terminator, unlike the one getTableText returns below, which is 3 for
    // "BEE".
    EXPECT_EQ(2u, t.length);
    EXPECT_EQ("BEE", text(kChoice, JVariant(1u), attr(0, 1), TEXT_SHORT).text);
    EXPECT_EQ("b.", text(kChoice, JVariant(1u), attr(0, 1), TEXT_ABBREVIATION).text);
    EXPECT_EQ("A", text(kChoice, JVariant(0u), attr(0, 1), TEXT_ABBREVIATION).text);
    // A string value is looked up in all forms regardless of case, then written in the form asked
    // for: "bee" finds row 1 and comes out as "B".
    EXPECT_EQ("B", text(kChoice, str("bee"), attr(0, 1)).text);
    EXPECT_EQ(RESULT_BUFFER, text(kChoice, JVariant(1u), attr(0, 1), TEXT_LONG, 1).result);
    EXPECT_EQ(RESULT_UNSUPPORTED, text(kChoice, JVariant(1u), attr(0, 1), 3).result);
    EXPECT_EQ(RESULT_OUT_OF_RANGE, text(kChoice, JVariant(2u), attr(0, 1)).result);

    // A string that matches no row fails and writes nothing.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, text(kChoice, str("C"), attr(0, 1)).result);
    // The odd starting values 7 and 99 show that a failed call writes nothing to its output.
    unsigned d = 7;
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kChoice.toDegree(d, str("C"), attr(0, 1)));
    EXPECT_EQ(7u, d);
    JVariant out(99);
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kChoice.incDec(out, str("C"), attr(0, 1), 1, 1, FINENESS_FINE));
    EXPECT_EQ(99, out.toInt32());

    unsigned count = 0, longest = 0;
    EXPECT_EQ(0u, kChoice.getTableNum(count, &longest, TEXT_SHORT));
    EXPECT_EQ(2u, count);
    // The longest text is measured in the chosen column, where "BEE" has three characters.
    EXPECT_EQ(3u, longest);
    EXPECT_EQ(RESULT_UNSUPPORTED, kChoice.getTableNum(count, &longest, 8));
    char buffer[8];
    unsigned length = 0;
    EXPECT_EQ(0u, kChoice.getTableText(buffer, length, sizeof buffer, 1, TEXT_SHORT));
    EXPECT_STREQ("BEE", buffer);
    EXPECT_EQ(3u, length);
    // Three characters are too few, since "BEE" also needs its terminator.
    EXPECT_EQ(RESULT_BUFFER, kChoice.getTableText(buffer, length, 3, 1, TEXT_SHORT));
}

TEST(StringTableExpressionTest, ValueFormsAndStepping)
{
    PrmAttribute a = attr(0, 1);
    JVariant out;
    // Five steps from row 0 stop at row 1, the last one.
    EXPECT_EQ(0u, kChoice.incDec(out, JVariant(0u), a, 5, 1, FINENESS_FINE));
    EXPECT_EQ(JVariant::TYPE_STRING, out.getType());
    EXPECT_STREQ("BEE", out.toString());  // the short form
    EXPECT_EQ(0u, kChoice.incDec(out, str("bee"), a, -1, 1, FINENESS_FINE));
    EXPECT_STREQ("A", out.toString());

    ValueResult r = parse(kChoice, "b.", a);
    EXPECT_EQ(0u, r.result);
    // Parsing gives the row index as an unsigned number, whereas stepping gives a string. Callers
    // have to expect both kinds.
    EXPECT_EQ(JVariant::TYPE_UINT32, r.value.getType());
    EXPECT_EQ(1u, r.value.toUInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(kChoice, "", a).result);
    // Only the given length counts: "Ax" cut to one character is "A".
    EXPECT_EQ(0u, kChoice.fromText(out, "Ax", 1, a));
    EXPECT_EQ(0u, out.toUInt32());

    // The two inverse calls differ as well: from degrees comes the short text, from a ratio the
    // index.
    EXPECT_EQ(0u, kChoice.fromDegree(out, 330, a));
    EXPECT_STREQ("BEE", out.toString());
    EXPECT_EQ(0u, kChoice.fromRatio(out, 1, 2, a));
    EXPECT_EQ(1u, out.toUInt32());
}

TEST(StringTableExpressionTest, RangeChecksAtTheLastRow)
{
    PrmAttribute a = attr(0, 1);
    // Index n is past the last row: it maps to the end of the travel.
    EXPECT_EQ(30u, degree(kChoice, JVariant(0u), a));
    EXPECT_EQ(330u, degree(kChoice, JVariant(1u), a));
    EXPECT_EQ(330u, degree(kChoice, JVariant(2u), a));
    unsigned ratio = 0;
    // Over 10 positions the last row gives 9, and the index one past it gives the full 10.
    kChoice.toRatio(ratio, 10, JVariant(1u), a);
    EXPECT_EQ(9u, ratio);
    kChoice.toRatio(ratio, 10, JVariant(2u), a);
    EXPECT_EQ(10u, ratio);

    // The maximum is the last allowed choice.
    JVariant out;
    EXPECT_EQ(0u, kChoice.indexToValue(out, 0, a));
    EXPECT_EQ(0u, kChoice.indexToValue(out, 1, a));
    // Both limits count. Here the table ends before the attribute's maximum does, and on the next
    // line the attribute stops at 0 although the table has a row 1.
    EXPECT_EQ(RESULT_OUT_OF_RANGE, kChoice.indexToValue(out, 2, attr(0, 5)));
    EXPECT_EQ(RESULT_OUT_OF_RANGE, kChoice.indexToValue(out, 1, attr(0, 0)));
    unsigned index = 9;
    EXPECT_EQ(0u, kChoice.valueToIndex(index, JVariant(1u), a));
    EXPECT_EQ(1u, index);
    // Row 0 exists but lies below the minimum of 1.
    EXPECT_EQ(RESULT_OUT_OF_RANGE, kChoice.valueToIndex(index, JVariant(0u), attr(1, 1)));
    EXPECT_EQ(2u, kChoice.getResolution(a, FINENESS_FINE));
}

// The error depends on the route: looking up a string reports the empty table, a numeric value is
// out of range, and degrees cannot be converted.
TEST(StringTableExpressionTest, WithoutTable)
{
    PrmAttribute a = attr(0, 5);
    EXPECT_EQ(RESULT_EMPTY_TABLE, parse(kNoTable, "A", a).result);
    EXPECT_EQ(RESULT_EMPTY_TABLE, kNoTable.searchStrings("A", 1, nullptr));
    EXPECT_EQ(RESULT_EMPTY_TABLE, text(kNoTable, str("A"), a).result);
    EXPECT_EQ(RESULT_OUT_OF_RANGE, text(kNoTable, JVariant(1u), a).result);
    unsigned count = 0;
    EXPECT_EQ(RESULT_UNSUPPORTED, kNoTable.getTableNum(count, nullptr, TEXT_LONG));
    JVariant out;
    EXPECT_EQ(RESULT_EMPTY_TABLE, kNoTable.fromRatio(out, 0, 2, a));
    EXPECT_EQ(RESULT_CANNOT_CONVERT, kNoTable.fromDegree(out, 100, a));
    // With no rows to count, the resolution comes from the attribute range, 5 - 0.
    EXPECT_EQ(5u, kNoTable.getResolution(a, FINENESS_FINE));
}

}  // namespace

}  // namespace test_table_expressions
