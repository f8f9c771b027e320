// The two-LED indicator on a clock the test moves: rhythms, patterns, tags,
// the shared phase and disabled LEDs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimeLine>
#include <QWidget>

#include <memory>

#include "TavrinGUI/Setting/Widget_LedIndicator.h"
#include "UI/GUIWidget/PABase.h"
#include "ViewsTestSupport.h"

using TAVRIN::Widget_LedIndicator;

namespace {

// Both LEDs share one off image, while the two on images end in "green" and "orange".
// IndicatorsOnOneClockBlinkInStep tells a lit LED by that ending.
const char* const kLeftOff = ":/Setting/Slot/slot_system_sync_off";
const char* const kLeftOn = ":/Setting/Slot/slot_system_sync_green";
const char* const kRightOff = ":/Setting/Slot/slot_system_sync_off";
const char* const kRightOn = ":/Setting/Slot/slot_system_sync_orange";
const Widget_LedIndicator::LedImageInfo kImages = {kLeftOff, kLeftOn, kRightOff, kRightOn};

// Reads the image path out of the LED's state, so tests compare resource names and need no
// painting. A missing LED or background gives an empty string, which equals none of the four
// paths.
QString shown(const UIWidgets::PABase* led)
{
    return led != nullptr && led->state().info.background != nullptr ? QString::fromLatin1(led->state().info.background)
                                                                       : QString();
}

// Gives each test its own clock and host widget. Members are destroyed in reverse order, so the
// host goes first and takes its child indicators with it while the clock they were given still
// exists; keep the clock declared before the host.
class LedIndicator : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)viewtest::app();
        // Created without a parent, so the unique_ptr is the only owner.
        clock.reset(Widget_LedIndicator::generateTimeLine(nullptr));
        ASSERT_NE(nullptr, clock);
        host.reset(new QWidget);
    }
    // Moves the shared clock to a point of its cycle, as its ticks would.
    void at(int ms) { clock->setCurrentTime(ms); }
    Widget_LedIndicator* make(const QVector<Widget_LedIndicator::Tag2LedPatternInfo>& tags = {})
    {
        // The host owns the new indicator through Qt's parent link, so tests hold a plain pointer
        // and must not delete it. The clock is only lent.
        return new Widget_LedIndicator(host.get(), tags, kImages, clock.get());
    }
    std::unique_ptr<QTimeLine> clock;
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(LedIndicator, RhythmStepsByClockValue)
{
    const Widget_LedIndicator::LedPatternInfo& blink = Widget_LedIndicator::patternRow(11)[0];
    struct Case {
        double value;
        bool on;
    };
    // The values sit on both sides of each quarter of the cycle: 0.24 is still on and 0.25 is
    // already off. 1.0, the very end, must give the last, dark step and not wrap round to the
    // first, lit one.
    for (const Case& k : {Case{0.0, true}, Case{0.24, true}, Case{0.25, false}, Case{0.49, false},
                          Case{0.5, true}, Case{0.74, true}, Case{0.75, false}, Case{1.0, false}}) {
        const unsigned int step = Widget_LedIndicator::stepAt(blink, k.value);
        EXPECT_EQ(k.on, blink.steps[step] == 1) << k.value;
    }
    const Widget_LedIndicator::LedPatternInfo& twice = Widget_LedIndicator::patternRow(2)[1];
    // With eight steps a plain 1.0 * 8 would give index 8, one past the end; stepAt() must hold it
    // at 7.
    EXPECT_EQ(8u, twice.count);
    EXPECT_EQ(7u, Widget_LedIndicator::stepAt(twice, 1.0));
    const Widget_LedIndicator::LedPatternInfo& thrice = Widget_LedIndicator::patternRow(3)[1];
    EXPECT_EQ(10u, thrice.count);
    EXPECT_EQ(nullptr, Widget_LedIndicator::patternRow(15));
    // A cycle of 2000 ms updated every 50 ms makes 40 updates. For QTimeLine a loop count of 0
    // means it loops for ever.
    EXPECT_EQ(2000, clock->duration());
    EXPECT_EQ(50, clock->updateInterval());
    EXPECT_EQ(0, clock->loopCount());
}

TEST_F(LedIndicator, PatternsShowOnTheNextTick)
{
    Widget_LedIndicator* led = make();
    ASSERT_NE(nullptr, led->leftLed());
    ASSERT_NE(nullptr, led->rightLed());
    EXPECT_EQ(QRect(0, 0, 6, 6), led->leftLed()->geometry());
    EXPECT_EQ(QRect(20, 0, 6, 6), led->rightLed()->geometry());
    EXPECT_EQ(Widget_LedIndicator::PATTERN_OFF_OFF, led->pattern());
    // Rows end at 14. Number 15 is refused with the error code, and the indicator stays at
    // OFF_OFF.
    EXPECT_EQ(0x80000000u, led->startPattern(15));
    EXPECT_EQ(Widget_LedIndicator::PATTERN_OFF_OFF, led->pattern());

    ASSERT_EQ(0u, led->startPattern(14));
    // QTimeLine reports a value only when it has changed, so each at() in a test moves to a new
    // time.
    at(100);
    EXPECT_EQ(QString::fromLatin1(kLeftOn), shown(led->leftLed()));
    EXPECT_EQ(QString::fromLatin1(kRightOff), shown(led->rightLed()));
    at(600);
    EXPECT_EQ(QString::fromLatin1(kLeftOff), shown(led->leftLed()));
    ASSERT_EQ(0u, led->startPattern(5));
    at(650);
    EXPECT_EQ(QString::fromLatin1(kLeftOn), shown(led->leftLed()));
    EXPECT_EQ(QString::fromLatin1(kRightOn), shown(led->rightLed()));
    // Stopping is also checked one tick later, when both LEDs are back on their off images.
    ASSERT_EQ(0u, led->stop());
    at(700);
    EXPECT_EQ(QString::fromLatin1(kLeftOff), shown(led->leftLed()));
    EXPECT_EQ(QString::fromLatin1(kRightOff), shown(led->rightLed()));
}

TEST_F(LedIndicator, TagsChooseThePatternFirstEntryFirst)
{
    Widget_LedIndicator* led = make({{7, Widget_LedIndicator::PATTERN_ON_ON}, {7, Widget_LedIndicator::PATTERN_OFF_ON},
                                     {9, Widget_LedIndicator::PATTERN_OFF_BLINK}});
    ASSERT_EQ(0u, led->start(7));
    EXPECT_EQ(Widget_LedIndicator::PATTERN_ON_ON, led->pattern());
    // Tag 8 is not in the table: start() reports the error and also drops the running ON_ON
    // pattern to OFF_OFF.
    EXPECT_EQ(0x80000000u, led->start(8));
    EXPECT_EQ(Widget_LedIndicator::PATTERN_OFF_OFF, led->pattern());
}

TEST_F(LedIndicator, IndicatorsOnOneClockBlinkInStep)
{
    Widget_LedIndicator* one = make();
    Widget_LedIndicator* two = make();
    ASSERT_EQ(0u, one->startPattern(Widget_LedIndicator::PATTERN_BLINK_BLINK));
    ASSERT_EQ(0u, two->startPattern(Widget_LedIndicator::PATTERN_ON_BLINK));
    // The 50 ms step equals the clock's update interval. The last point, 2000, wraps to time 0 of
    // the next loop, so the seam between two cycles is covered too.
    for (int ms = 0; ms <= 2000; ms += 50) {
        at(ms);
        EXPECT_EQ(shown(one->rightLed()), shown(two->rightLed())) << ms;
        EXPECT_EQ(shown(one->leftLed()).endsWith("green"), shown(one->rightLed()).endsWith("orange")) << ms;
    }
}

TEST_F(LedIndicator, DisabledLedShowsOffAndKeepsItsStepMemory)
{
    Widget_LedIndicator* led = make();
    ASSERT_EQ(0u, led->startPattern(Widget_LedIndicator::PATTERN_ON_ON));
    at(10);
    EXPECT_EQ(QString::fromLatin1(kLeftOn), shown(led->leftLed()));
    // Disabling takes effect at the next tick and for this LED alone; the right one stays lit.
    led->leftLed()->setEnabled(false);
    at(20);
    EXPECT_EQ(QString::fromLatin1(kLeftOff), shown(led->leftLed()));
    EXPECT_EQ(QString::fromLatin1(kRightOn), shown(led->rightLed()));
    // Enabled again: the step has not changed, so the off image stays until
    // the pattern's step changes.
    led->leftLed()->setEnabled(true);
    at(30);
    EXPECT_EQ(QString::fromLatin1(kLeftOff), shown(led->leftLed()));
    // Starting the same pattern again clears the remembered step, so the next tick sets the image
    // anew even though ON_ON looks no different from before.
    ASSERT_EQ(0u, led->startPattern(Widget_LedIndicator::PATTERN_ON_ON));
    at(40);
    EXPECT_EQ(QString::fromLatin1(kLeftOn), shown(led->leftLed()));
}

TEST_F(LedIndicator, OwnClockRunsForTheWidgetsLife)
{
    // A null clock makes the indicator create its own, already running and owned by it as a Qt
    // child. The indicator is a local, destroyed before the host, so the host never deletes it.
    Widget_LedIndicator own(host.get(), {}, kImages, nullptr);
    ASSERT_NE(nullptr, own.timeLine());
    EXPECT_EQ(&own, own.timeLine()->parent());
    EXPECT_EQ(QTimeLine::Running, own.timeLine()->state());
}
