/*
 * Checks how a delay stored in microseconds is shown, typed and stepped as milliseconds, feet,
 * metres or video frames. Normal steps in the distance and frame units walk from row to row of a
 * table, while fine steps add a small amount of the unit and snap to the parameter's step. The
 * frame rate is one static setting shared by the frame objects, so a test that changes it holds a
 * FrameRateGuard, or the next test would inherit its rate.
 */
#include <gtest/gtest.h>

#include "Expression/DelayTimeConversion.h"
#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "Expression/ExpressionTables.h"
#include "ExpressionTestSupport.h"

namespace test_delay_expressions {

using namespace Expression;
using namespace exprtest;

namespace {

// Stored 0 to 1000000 microseconds, kept in steps of 20; scaling 1000 makes the printed number
// milliseconds.
const PrmAttribute kDelay = attr(0, 1000000, 20, 1000);

// Restores the process-wide frame rate a test changes.
class FrameRateGuard {
public:
    // Sets type 0, 30 frames per second, whatever was selected on entry. Being a destructor, it
    // also runs when a failed ASSERT leaves the test early.
    ~FrameRateGuard() { DelayTimeFrameExpression::setFrameRateType(JVariant(0u)); }
};

TEST(DelayExpressionsTest, Tables)
{
    // Frame rows are the exact time snapped to 20: one frame at 30 per second is 33333.3 and
    // becomes 33340, two are 66666.7 and become 66660. Thirty frames at 29.97 would take 1001001,
    // so that row is capped at 1000000.
    const struct {
        const unsigned* table;
        unsigned count;
        unsigned row;
        unsigned value;
    } rows[] = {{kFeetTable, kFeetTableCount, 1, 4420},          {kFeetTable, kFeetTableCount, 5, 22160},
                {kFeetTable, kFeetTableCount, 225, 997980},      {kFeetTable, kFeetTableCount, 226, 1000000},
                {kMetreTable, kMetreTableCount, 3, 17460},       {kMetreTable, kMetreTableCount, 171, 995360},
                {kMetreTable, kMetreTableCount, 172, 1000000},   {kFrame30Table, 31, 1, 33340},
                {kFrame30Table, 31, 2, 66660},                   {kFrame2997Table, 31, 3, 100100},
                {kFrame2997Table, 31, 30, 1000000},              {kFrame25Table, 26, 25, 1000000},
                {kFrame24Table, 25, 1, 41660},                   {kFrame24Table, 25, 3, 125000}};
    for (const auto& r : rows) {
        // Stops before the lookup below if a row lies outside its table.
        ASSERT_LT(r.row, r.count);
        EXPECT_EQ(r.value, r.table[r.row]) << r.row;
    }
    EXPECT_EQ(227u, kFeetTableCount);
    EXPECT_EQ(173u, kMetreTableCount);
    EXPECT_EQ(100u, DelayTimeConversion::roundToStep(95, 10));
    EXPECT_EQ(90u, DelayTimeConversion::roundToStep(94, 10));
    // A second argument of 0 gives 0.0 instead of a division by zero.
    EXPECT_EQ(0.0, DelayTimeConversion::framesToMicroseconds(3, 0));
}

TEST(DelayExpressionsTest, Milliseconds)
{
    const DelayTimeExpression ms;
    // A normal step goes to the next multiple of 5000 in its direction, so 12345 reaches 15000 or
    // 10000. A fine one adds 20 and lands on the 20 grid: 12365 becomes 12360.
    EXPECT_EQ(15000, step(ms, 12345, 1, kDelay, FINENESS_NORMAL));
    EXPECT_EQ(10000, step(ms, 12345, -1, kDelay, FINENESS_NORMAL));
    EXPECT_EQ(12360, step(ms, 12345, 1, kDelay, FINENESS_FINE));
    EXPECT_EQ(0, step(ms, 3000, -1, kDelay, FINENESS_NORMAL));

    // The text is cut, not rounded, so 12.345 shows as 12.34. Parsing the same number snaps it to
    // the step, 12340.
    TextResult t = text(ms, JVariant(12345u), kDelay);
    EXPECT_EQ("12.34", t.text);
    EXPECT_EQ(6u, t.length);
    ValueResult r = parse(ms, "12.345", kDelay);
    EXPECT_EQ(0u, r.result);
    EXPECT_EQ(12340, r.value.toInt32());
    r = parse(ms, "2000", kDelay);
    EXPECT_EQ(RESULT_OUT_OF_RANGE, r.result);
    EXPECT_EQ(1000000, r.value.toInt32());
    // Trailing letters are refused here, whereas DefaultExpression reads "7abc" as 7.
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(ms, "12xx", kDelay).result);
    EXPECT_EQ(0, fromDegree(ms, 10, kDelay));
    EXPECT_EQ(500000, fromDegree(ms, 180, kDelay));
}

TEST(DelayExpressionsTest, Distances)
{
    const DelayTimeFeetExpression feet;
    const DelayTimeMeterExpression metres;
    // 10000 lies between the rows 8860 and 13300, so one step goes to the neighbour on either side
    // without first snapping to a row.
    EXPECT_EQ(13300, step(feet, 10000, 1, kDelay, FINENESS_NORMAL));
    EXPECT_EQ(8860, step(feet, 10000, -1, kDelay, FINENESS_NORMAL));
    EXPECT_EQ(0, step(feet, 4420, -5, kDelay, FINENESS_NORMAL));
    // A fine step is a tenth of the unit: 0.1 foot is about 89 microseconds, and 1089 comes down
    // to 1080; 0.1 metre is about 291, and 1291 comes down to 1280.
    EXPECT_EQ(1080, step(feet, 1000, 1, kDelay, FINENESS_FINE));
    EXPECT_EQ(1280, step(metres, 1000, 1, kDelay, FINENESS_FINE));
    EXPECT_EQ(0, step(metres, 100, -1, kDelay, FINENESS_FINE));

    EXPECT_EQ("1127.3", text(feet, JVariant(1000000u), kDelay).text);
    EXPECT_EQ("343.6", text(metres, JVariant(1000000u), kDelay).text);
    EXPECT_EQ(7u, text(feet, JVariant(1000000u), kDelay).length);

    ValueResult r = parse(metres, "1", kDelay);
    EXPECT_EQ(0u, r.result);
    EXPECT_EQ(2910, r.value.toInt32());  // typed distances are not snapped
    r = parse(feet, "5000", kDelay);
    EXPECT_EQ(RESULT_OUT_OF_RANGE, r.result);
    EXPECT_EQ(1000000, r.value.toInt32());
    EXPECT_EQ(RESULT_CANNOT_CONVERT, parse(feet, "", kDelay).result);
    // The distance knob ends at 300 degrees, not at 330 as the linear one does.
    EXPECT_EQ(1000000, fromDegree(feet, 300, kDelay));
    EXPECT_EQ(30u, degree(feet, JVariant(0u), kDelay));
    EXPECT_EQ(300u, degree(feet, JVariant(1000000u), kDelay));
}

TEST(DelayExpressionsTest, FramesFollowTheSelectedRate)
{
    FrameRateGuard guard;
    const DelayTimeFrameExpression frames;
    EXPECT_EQ("1.00", text(frames, JVariant(33340u), kDelay).text);
    EXPECT_EQ(66660, step(frames, 40000, 1, kDelay, FINENESS_NORMAL));
    EXPECT_EQ(33340, step(frames, 40000, -1, kDelay, FINENESS_NORMAL));
    // Frames have no even resolution or speed step to report, so both answers are 0.
    EXPECT_EQ(0u, frames.getResolution(kDelay, FINENESS_FINE));
    EXPECT_EQ(0u, frames.speedToDelta(kDelay, 5, FINENESS_FINE));

    ASSERT_EQ(0u, DelayTimeFrameExpression::setFrameRateType(JVariant(4u)));
    EXPECT_EQ("1.00", text(frames, JVariant(40000u), kDelay).text);
    // A refused type must leave the earlier choice in force, hence the check that 25 is still
    // selected.
    EXPECT_EQ(RESULT_FAILURE, DelayTimeFrameExpression::setFrameRateType(JVariant(6u)));
    EXPECT_EQ(25.0, DelayTimeFrameExpression::selected().framesPerSecond());
    // Fine steps are hundredths of a frame snapped to the step.
    EXPECT_EQ(40400, step(frames, 40000, 1, kDelay, FINENESS_FINE));
    ValueResult r = parse(frames, "2.5", kDelay);
    EXPECT_EQ(0u, r.result);
    EXPECT_EQ(100000u, r.value.toUInt32());

    // Type 3 is 29.97, the rate that type 2 also selects.
    ASSERT_EQ(0u, DelayTimeFrameExpression::setFrameRateType(JVariant(3u)));
    EXPECT_EQ(29.97, DelayTimeFrameExpression::selected().framesPerSecond());
    ASSERT_EQ(0u, DelayTimeFrameExpression::setFrameRateType(JVariant(5u)));
    EXPECT_EQ(41660, step(frames, 0, 1, kDelay, FINENESS_NORMAL));
}

// A fine step stops at the parameter's maximum in every unit, at every
// frame rate, and still moves away from it.
TEST(DelayExpressionsTest, FineStepsStayWithinTheRange)
{
    FrameRateGuard guard;
    const DelayTimeExpression ms;
    const DelayTimeFeetExpression feet;
    const DelayTimeMeterExpression metres;
    const DelayTimeFrameExpression frames;
    // With step 10 one fine millisecond step from 999950 gives 999960. The other units move at
    // least 88, more than the 50 left, and must stop at 1000000.
    const PrmAttribute time = attr(0, 1000000, 10, 1000);  // as the delay descriptors give it
    const struct {
        const char* unit;
        const IExpression* e;
        unsigned frameRateType;
        int nearTop;  // one step up from 999950
    } units[] = {{"ms", &ms, 0, 999960},           {"feet", &feet, 0, 1000000},
                 {"metres", &metres, 0, 1000000},  {"frames 30", &frames, 0, 1000000},
                 {"frames 29.97", &frames, 2, 1000000}, {"frames 25", &frames, 4, 1000000},
                 {"frames 24", &frames, 5, 1000000}};
    // The counts are big enough for the smallest step: 1000 steps of 10 just cover the way from
    // 990000, and 100000 steps cover the whole range.
    const struct {
        int from;
        int count;
        unsigned speed;
    } beyond[] = {{1000000, 1, 1}, {990000, 1000, 5}, {0, 100000, 10}};
    for (const auto& u : units) {
        ASSERT_EQ(0u, DelayTimeFrameExpression::setFrameRateType(JVariant(u.frameRateType)));
        EXPECT_EQ(u.nearTop, step(*u.e, 999950, 1, time)) << u.unit;
        for (const auto& m : beyond) {
            EXPECT_EQ(1000000, step(*u.e, m.from, m.count, time, FINENESS_FINE, m.speed))
                << u.unit << " from " << m.from << " by " << m.count;
        }
        // A clamp that held the value at the top would pass the checks above, so one step down
        // must leave the maximum, yet by less than 10000.
        const int down = step(*u.e, 1000000, -1, time);
        EXPECT_LT(down, 1000000) << u.unit;
        EXPECT_GT(down, 990000) << u.unit;
        EXPECT_EQ(0, step(*u.e, 0, -1, time)) << u.unit;
    }
}

}  // namespace

}  // namespace test_delay_expressions
