// Time lines and the library's clock and tables.
#include <gtest/gtest.h>

#include "LcdTestSupport.h"
#include "miniLCD/MiniLcdLib.h"
#include "miniLCD/TimeLine.h"

using MINILCD::TimeLine;

// The fourth argument of start sets the direction and the third the number of loops: 0 repeats
// endlessly, 1 stops after one period.
TEST(TimeLine, LinearEndlessAndOnce)
{
    FakeClock clock;
    TimeLine t;
    ASSERT_EQ(0u, t.start(TimeLine::TIMELINE_LINEAR, 1000, 0, false));
    clock.advance(500);
    EXPECT_EQ(50, t.getCurrentValue(0, 100));
    clock.advance(500);
    // The end of a period already belongs to the next one: at 1000 ms an endless line is back at
    // 0, with one loop counted and a full period left.
    EXPECT_EQ(0, t.getCurrentValue(0, 100));
    EXPECT_EQ(1u, t.getLoopCount());
    EXPECT_EQ(1000u, t.getRemainMs());

    TimeLine once;
    ASSERT_EQ(0u, once.start(TimeLine::TIMELINE_LINEAR, 1000, 1, false));
    clock.advance(1000);
    EXPECT_EQ(100, once.getCurrentValue(0, 100));
    clock.advance(5000);
    EXPECT_EQ(100, once.getCurrentValue(0, 100));
    // A finished single loop holds its end value and still reports running, so isRunning does not
    // tell that the end was reached.
    EXPECT_TRUE(once.isRunning());
}

TEST(TimeLine, OutAndBackCurves)
{
    FakeClock clock;
    TimeLine t;
    ASSERT_EQ(0u, t.start(TimeLine::TIMELINE_OUT_AND_BACK, 1000, 0, false));
    clock.advance(500);
    EXPECT_EQ(100, t.getCurrentValue(0, 100));
    clock.advance(499);
    EXPECT_EQ(0, t.getCurrentValue(0, 100));
    TimeLine once;
    ASSERT_EQ(0u, once.start(TimeLine::TIMELINE_OUT_AND_BACK, 1000, 1, false));
    clock.advance(1000);
    // After a single loop the end value 100 is held, not the 0 the curve came back to at 999 ms.
    EXPECT_EQ(100, once.getCurrentValue(0, 100));
}

TEST(TimeLine, RoundingReverseAndRefusals)
{
    FakeClock clock;
    TimeLine t;
    // A line that was never started answers with the first of the two values, and stop and reverse
    // refuse.
    EXPECT_EQ(10, t.getCurrentValue(10, 0));
    EXPECT_EQ(0u, t.getLoopCount());
    EXPECT_EQ(0u, t.getRemainMs());
    EXPECT_EQ(0x80000003u, t.stop());
    EXPECT_EQ(0x80000003u, t.reverse());
    EXPECT_EQ(0x80000001u, t.start(TimeLine::TIMELINE_NONE, 100, 0, false));
    EXPECT_EQ(0x80000001u, t.start(static_cast<TimeLine::TIMELINE_TYPE>(10), 100, 0, false));
    EXPECT_EQ(0x80000001u, t.start(TimeLine::TIMELINE_LINEAR, 0, 0, false));
    ASSERT_EQ(0u, t.start(TimeLine::TIMELINE_LINEAR, 1000, 0, false));
    clock.advance(250);
    EXPECT_EQ(7, t.getCurrentValue(10, 0));
    TimeLine r;
    ASSERT_EQ(0u, r.start(TimeLine::TIMELINE_LINEAR, 1000, 0, true));
    clock.advance(250);
    // 2.5 is read as 3, while 7.5 above was read as 7: a half is rounded away from the end the
    // line set out from.
    EXPECT_EQ(3, r.getCurrentValue(10, 0));
    // A stopped time line still answers from its last start.
    EXPECT_EQ(0u, t.stop());
    // t is now 500 ms past its start, hence half of 10.
    EXPECT_EQ(5, t.getCurrentValue(0, 10));
    // Reversed within the first period, a linear line goes back from where it is.
    TimeLine v;
    ASSERT_EQ(0u, v.start(TimeLine::TIMELINE_LINEAR, 1000, 0, false));
    clock.advance(300);
    ASSERT_EQ(0u, v.reverse());
    // A plain mirror of the period would jump to 70 here.
    EXPECT_EQ(30, v.getCurrentValue(0, 100));
}

TEST(TimeLine, ClockWrapsAtTwoToThe32)
{
    FakeClock clock(0xFFFFFF00u);
    TimeLine t;
    ASSERT_EQ(0u, t.start(TimeLine::TIMELINE_LINEAR, 1000, 0, false));
    // 0x100 ms reach the wrap and 244 more follow, so the clock reads 244 while 500 ms have
    // passed.
    clock.advance(0x100 + 244);  // past the wrap: 500 ms in
    EXPECT_EQ(50, t.getCurrentValue(0, 100));
}

TEST(MiniLcdLib, TablesAndHooks)
{
    EXPECT_EQ(&sFont_Ricoh9m_ShiftJIS, MINILCD::getFontCollection(14));
    // Index 14 is the last font; past the end the answer is null.
    EXPECT_EQ(nullptr, MINILCD::getFontCollection(15));
    EXPECT_EQ(0x80000000u, MINILCD::changeSubCPUMode(3));
    EXPECT_EQ(0u, MINILCD::changeSubCPUMode(2));
    EXPECT_EQ(0u, MINILCD::correctSubCPUTickCountMs(77));
    EXPECT_EQ(3000, MINILCD::getAnimateInterval(7));
    EXPECT_EQ(0, MINILCD::getAnimateInterval(8));
    EXPECT_EQ(0u, MINILCD::getStrEncodingId(static_cast<MINILCD::ENCTYPE>(5)));
    EXPECT_EQ(4u, MINILCD::getStrEncodingId(MINILCD::ENCTYPE_UTF16LE));
    FakeClock clock(1234);
    EXPECT_EQ(1234u, MINILCD::getCurrentMs());
}
