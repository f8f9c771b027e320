// Parameter accessor: the linear mapping, stepping speeds, the own value and
// the expression path over a real model.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "ModelFramework/TempModelData.h"
#include "UI/GUIWidget/ParameterAccessor.h"

using UIWidgets::ParameterAccessor;

namespace {

// Without model data the accessor answers with the value it holds itself.
JVariant own(const ParameterAccessor& a) { return a.getValue(nullptr); }

} // namespace

TEST(ParameterAccessor, UnboundAngleClampsToTheKnobRange)
{
    // With neither model data nor a range, the stored value is the angle itself: 400 is cut to 330
    // and 0 is raised to 30. A write out of range still returns 0, so the caller is not told about
    // the clamping.
    ParameterAccessor a;
    EXPECT_EQ(30, a.degree(nullptr, nullptr));
    EXPECT_EQ(0u, a.setDegree(nullptr, nullptr, 400));
    EXPECT_EQ(330, own(a).toInt32());
    EXPECT_EQ(0u, a.setDegree(nullptr, nullptr, 0));
    EXPECT_EQ(30, own(a).toInt32());
    (void)a.setDegree(nullptr, nullptr, 330);
    // Setting a range also pulls the present value into it: the 330 stored just before becomes
    // 100.
    a.setRange(JVariant(int(0)), JVariant(int(100)));
    EXPECT_EQ(100, own(a).toInt32());
}

TEST(ParameterAccessor, LinearPositionsOverARange)
{
    struct Case {
        int value;
        unsigned resolution;
        unsigned position;
    };
    // The last position is resolution - 1, so 50 of 0..100 at resolution 11 gives 50 x 10 / 100 =
    // 5. Resolutions 1 and 0 leave no travel and give position 0.
    const Case cases[] = {{50, 101, 50}, {33, 101, 33}, {0, 101, 0}, {100, 101, 100}, {50, 1, 0}, {50, 0, 0},
                          {50, 11, 5}};
    for (const Case& c : cases) {
        ParameterAccessor a;
        a.setRange(JVariant(int(0)), JVariant(int(100)));
        (void)a.setValue(nullptr, JVariant(c.value), 0);
        EXPECT_EQ(c.position, a.position(nullptr, nullptr, c.resolution)) << c.value << " of " << c.resolution;
    }
}

TEST(ParameterAccessor, SetPositionAndMoveClampAtTheEnds)
{
    ParameterAccessor a;
    a.setRange(JVariant(int(0)), JVariant(int(100)));
    // Resolution 101 has the positions 0 to 100. 101 is one past the end and is taken as 100, not
    // refused.
    EXPECT_EQ(0u, a.setPosition(nullptr, nullptr, 101, 101));
    EXPECT_EQ(100, own(a).toInt32());
    // Writing differs from reading here: position() answers 0 for a resolution of 1, while
    // setPosition() fails, since one position cannot select a value.
    EXPECT_EQ(0x80000000u, a.setPosition(nullptr, nullptr, 0, 1));
    // move needs model data.
    EXPECT_EQ(0x80000000u, a.move(nullptr, nullptr, 1, 101));
}

TEST(ParameterAccessor, EmptyRangeGivesTheMinimumWithoutDividingByZero)
{
    ParameterAccessor a;
    // With minimum and maximum both 7, the readers give the start of the travel (position 0, angle
    // 30). The writers succeed for whatever position or angle is asked and store 7.
    a.setRange(JVariant(int(7)), JVariant(int(7)));
    EXPECT_EQ(0u, a.position(nullptr, nullptr, 101));
    EXPECT_EQ(30, a.degree(nullptr, nullptr));
    EXPECT_EQ(0u, a.setPosition(nullptr, nullptr, 60, 101));
    EXPECT_EQ(7, own(a).toInt32());
    EXPECT_EQ(0u, a.setDegree(nullptr, nullptr, 200));
    EXPECT_EQ(7, own(a).toInt32());
}

TEST(ParameterAccessor, LinearSteppingSpeeds)
{
    struct Case {
        int maximum;
        unsigned speed;
        int moved;
    };
    // 1000 steps: speed 10 gives 1000 / trunc(1000 - 990 x 0.998008623 + 0.5) = 1000 / 12.
    const Case cases[] = {{1000, 1, 1}, {1000, 0, 1}, {1000, 10, 83}, {1000, 11, 83}, {10, 10, 1}, {5, 7, 1}};
    // Speed 0 acts as 1, and 11 moves no further than 10. On a short range the computed step would
    // fall below one, so it is raised to 1: otherwise a fast turn over 0..10 or 0..5 would not
    // move at all. A fresh accessor per case keeps the start at 0.
    for (const Case& c : cases) {
        ParameterAccessor a;
        a.setRange(JVariant(int(0)), JVariant(c.maximum));
        (void)a.setValue(nullptr, JVariant(int(0)), 0);
        EXPECT_EQ(0u, a.incDec(nullptr, nullptr, 1, c.speed, Expression::FINENESS_NORMAL, 0));
        EXPECT_EQ(c.moved, own(a).toInt32()) << "range " << c.maximum << " speed " << c.speed;
    }
    // A step past the end stops there: 1 - 3 gives 0, not -2.
    ParameterAccessor a;
    a.setRange(JVariant(int(0)), JVariant(int(10)));
    (void)a.setValue(nullptr, JVariant(int(1)), 0);
    (void)a.incDec(nullptr, nullptr, -3, 1, Expression::FINENESS_NORMAL, 0);
    EXPECT_EQ(0, own(a).toInt32());
}

TEST(ParameterAccessor, ModelPathStopsOnTheNominalValueAndWritesText)
{
    guitest::app();
    guitest::Model model;
    ModelFramework::TempModelData level;
    ModelFramework::IModelData* raw = nullptr;
    ASSERT_EQ(0u, model.core->getModelData(raw, "InputChannel:0/Fader:0/Level:0", 64));
    (void)level.initialize(raw);
    const Expression::IExpression* expr = &model.linear;
    ParameterAccessor a;
    // The start lies just below the nominal value 0. Five steps would lead to 3, but the first
    // call halts at 0; the second starts on 0 and gets past it. The two calls therefore have to
    // run in this order.
    ASSERT_EQ(0u, level.setValue(JVariant(int(-2)), 0));
    EXPECT_EQ(0u, a.incDec(&level, expr, 5, 1, Expression::FINENESS_NORMAL, 0));
    EXPECT_EQ(0, level.value(false, nullptr, nullptr).toInt32());
    EXPECT_EQ(0u, a.incDec(&level, expr, 5, 1, Expression::FINENESS_NORMAL, 0));
    EXPECT_GT(level.value(false, nullptr, nullptr).toInt32(), 0);

    // The default (-50) and the maximum (100) come from the expression. Without one, setDefault()
    // fails although the model data is there, and text() gives an empty string.
    EXPECT_EQ(0u, a.setDefault(&level, expr));
    EXPECT_EQ(-50, level.value(false, nullptr, nullptr).toInt32());
    EXPECT_EQ(0x80000000u, a.setDefault(&level, nullptr));
    EXPECT_EQ(0u, a.setMaximum(&level, expr));
    EXPECT_EQ(100, level.value(false, nullptr, nullptr).toInt32());
    EXPECT_EQ(QString("100"), a.text(&level, expr, 1));
    EXPECT_EQ(0u, a.setText(&level, expr, QString("42")));
    EXPECT_EQ(42, level.value(false, nullptr, nullptr).toInt32());
    EXPECT_EQ(QString(), a.text(&level, nullptr, 1));
    // The expression maps the range onto the travel.
    EXPECT_EQ(0u, a.setPosition(&level, expr, 0, 201));
    // 201 positions over -100..100 make one position per unit: position 0 is -100, and the nominal
    // value 0 lies at position 100.
    EXPECT_EQ(-100, level.value(false, nullptr, nullptr).toInt32());
    EXPECT_EQ(0u, a.position(&level, expr, 201));
    EXPECT_EQ(100u, a.positionNominal(&level, expr, 201));
}
