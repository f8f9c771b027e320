/*
 * Checks expressions whose values stand for named choices (patch points, left and right, on and
 * off, icons, effect types), then the collection that maps ids to expression objects. The helpers
 * text, parse, step, degree and fromDegree wrap the calls on an expression, and attr supplies the
 * range, step and scale they work in. The collection tests start with a local collection and end
 * with the shared input list, whose expressions are then used through the base interface.
 */
#include <gtest/gtest.h>

#include <set>

#include "Expression/ChannelGainExpression.h"
#include "Expression/ExpressionCollection.h"
#include "Expression/FadeTimeExpression.h"
#include "Expression/FrequencyExpression.h"
#include "Expression/OnOffExpression.h"
#include "Expression/PEELExpressionCollection.h"
#include "Expression/PatchPointExpression.h"
#include "Expression/RelationExpression.h"
#include "Expression/TableBoundExpressions.h"
#include "ExpressionTestSupport.h"

namespace test_selection_expressions {

using namespace Expression;
using namespace exprtest;

namespace {

// The attribute range 10 to 140 covers the whole knob travel, so its ends land on 30 and 330
// degrees.
TEST(SelectionExpressionsTest, PatchPoint)
{
    const PatchPointExpression patch;
    PrmAttribute a = attr(10, 140);
    const struct {
        unsigned value;
        const char* text;
    } texts[] = {{15, "Pre HA"}, {16, "Pre DG"}, {120, "Post ON"}, {140, "Post Pan R"}};
    for (const auto& t : texts) {
        EXPECT_EQ(t.text, text(patch, JVariant(t.value), a).text);
    }
    EXPECT_EQ(RESULT_CANNOT_CONVERT, text(patch, JVariant(5u), a).result);
    ValueResult r = parse(patch, "post on", a);
    // Parsing is not the inverse of formatting: 120 reads as "Post ON" above, but the same words
    // parse to 110.
    EXPECT_EQ(0u, r.result);
    EXPECT_EQ(110u, r.value.toUInt32());
    EXPECT_EQ(60u, parse(patch, "   Pre Dynamics 1", a).value.toUInt32());
    // Leading spaces are skipped on the line before, but a name without its number matches no
    // entry.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(patch, "Pre Dynamics", a).result);
    EXPECT_EQ(30u, degree(patch, JVariant(10u), a));
    EXPECT_EQ(330u, degree(patch, JVariant(140u), a));
}

TEST(SelectionExpressionsTest, RelationOnOffFadeTime)
{
    const RelationExpression relation;
    PrmAttribute r = attr(0, 255);
    // Just 255 counts as left. Any other value tried here, such as 100, reads as "Right" and steps
    // as if it were 0.
    EXPECT_EQ("Left", text(relation, JVariant(255u), r).text);
    EXPECT_EQ("Right", text(relation, JVariant(0u), r).text);
    EXPECT_EQ("Right", text(relation, JVariant(100u), r).text);
    EXPECT_EQ(255u, parse(relation, "255", r).value.toUInt32());
    EXPECT_EQ(255u, parse(relation, "left", r).value.toUInt32());
    EXPECT_EQ(0u, parse(relation, "RIGHT", r).value.toUInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(relation, "up", r).result);
    EXPECT_EQ(255, step(relation, 255, 1, r));
    EXPECT_EQ(0, step(relation, 255, -1, r));
    EXPECT_EQ(0, step(relation, 100, -1, r));
    // The knob has two positions: 254 still sits at 30 degrees, and going back, 329 degrees gives
    // 0 while 330 gives 255.
    EXPECT_EQ(30u, degree(relation, JVariant(254u), r));
    EXPECT_EQ(330u, degree(relation, JVariant(255u), r));
    EXPECT_EQ(0, fromDegree(relation, 329, r));
    EXPECT_EQ(255, fromDegree(relation, 330, r));

    const OnOffExpression onOff;
    PrmAttribute o = attr(0, 7);
    // The two ends of the range carry the names, so with 0 to 7 the value 7 is "ON" and 3 in
    // between is refused with length 0.
    EXPECT_EQ("OFF", text(onOff, JVariant(0), o).text);
    EXPECT_EQ("ON", text(onOff, JVariant(7), o).text);
    TextResult t = text(onOff, JVariant(3), o);
    EXPECT_EQ(RESULT_OUT_OF_RANGE, t.result);
    EXPECT_EQ(0u, t.length);
    // "OFF" with its terminator needs four characters, one more than offered, and this expression
    // reports that as unsupported.
    EXPECT_EQ(RESULT_UNSUPPORTED, text(onOff, JVariant(0), o, TEXT_LONG, 3).result);
    EXPECT_EQ(1, parse(onOff, "on", o).value.toInt32());
    EXPECT_EQ(0, parse(onOff, "Off", o).value.toInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(onOff, "onn", o).result);

    const FadeTimeExpression fade;
    EXPECT_EQ("1.5", text(fade, JVariant(1500u), attr(0, 100000)).text);
    // 1550 is cut to one decimal, not rounded up to 1.6.
    EXPECT_EQ("1.5", text(fade, JVariant(1550u), attr(0, 100000)).text);
}

TEST(SelectionExpressionsTest, Choices)
{
    const IconNameExpression icon;
    const SignalStereoInputTypeExpression stereo;
    const EffectTypeExpression effect;
    EXPECT_EQ("Blank", text(icon, JVariant(55u), attr(0, 55)).text);
    EXPECT_EQ(0u, parse(icon, "KICK", attr(0, 55)).value.toUInt32());
    EXPECT_EQ("LR Inv", text(stereo, JVariant(4u), attr(0, 4), TEXT_SHORT).text);
    EXPECT_EQ("LR Invert", text(stereo, JVariant(4u), attr(0, 4), TEXT_LONG).text);
    EXPECT_EQ(18u, parse(effect, "delay->reverb", attr(0, 19)).value.toUInt32());
}

TEST(ExpressionCollectionTest, AddGetClear)
{
    ExpressionCollection collection;
    const ChannelGainExpression first;
    const ChannelGainExpression second;
    EXPECT_EQ(0u, collection.add(5, const_cast<ChannelGainExpression&>(first)));
    // An id that is taken refuses the second object and keeps the first, as the next line
    // confirms.
    EXPECT_EQ(RESULT_FAILURE, collection.add(5, const_cast<ChannelGainExpression&>(second)));
    EXPECT_EQ(&first, collection.get(5));
    EXPECT_EQ(nullptr, collection.get(6));
    EXPECT_EQ(1u, collection.size());
    // Clearing must leave the expressions themselves alone, because they are locals of this test.
    EXPECT_EQ(0u, collection.clear());
    EXPECT_EQ(0u, collection.size());
}

TEST(ExpressionCollectionTest, InputListCollection)
{
    IExpressionCollection& collection = PEEL::getExpressionCollection();
    EXPECT_EQ(&collection, &PEEL::getExpressionCollection());
    EXPECT_EQ(44u, collection.size());
    EXPECT_EQ(nullptr, collection.get(44));
    // ASSERT_NE ends the test at the first missing id, so the dereferences further down never meet
    // a null pointer.
    for (unsigned id = 0; id < 44; ++id) {
        ASSERT_NE(nullptr, collection.get(id)) << id;
        EXPECT_EQ(PEEL::kExpressionEntries[id].expression, collection.get(id));
    }
    EXPECT_EQ(PEEL::kEndOfEntries, PEEL::kExpressionEntries[44].id);
    // One object serves every id of its kind.
    EXPECT_EQ(collection.get(11), collection.get(24));
    EXPECT_EQ(collection.get(11), collection.get(35));
    EXPECT_EQ(collection.get(25), collection.get(29));
    EXPECT_EQ(collection.get(17), collection.get(38));
    std::set<IExpression*> distinct;
    for (unsigned id = 0; id < 44; ++id) {
        distinct.insert(collection.get(id));
    }
    // Of 44 ids five reuse an object, which leaves 39. The equalities above account for four of
    // these five.
    EXPECT_EQ(39u, distinct.size());
    EXPECT_NE(nullptr, dynamic_cast<FrequencyExpression*>(collection.get(28)));
    EXPECT_NE(nullptr, dynamic_cast<StringTableExpression*>(collection.get(43)));

    // Through the collection a fader reads as the console shows it.
    PrmAttribute fader = attr(-32768, 1000, 5, 100);
    EXPECT_EQ("-10.00", text(*collection.get(27), JVariant(-1000), fader).text);
    EXPECT_EQ(270u, degree(*collection.get(27), JVariant(0), fader));
    EXPECT_EQ("C", text(*collection.get(32), JVariant(0), attr(-63, 63)).text);
}

}  // namespace

}  // namespace test_selection_expressions
