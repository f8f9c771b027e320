// Dial drags in every mode with synthetic mouse and touch input, keys,
// wheel and panel input.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "WidgetEvents.h"

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PADial.h"

using guitest::mouse;
using UIWidgets::PADial;

class DialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dial.resize(101, 101); // centre (50, 50)
        (void)dial.setCollections(model.core.get(), &model.expressions);
        dial.setParameterName("Scale:0", 0, true); // 0..1000, linear
        dial.show();
    }
    // Reads the model through the dial, so the tests see what was written and not just where the
    // knob stands.
    int value() const { return dial.modelValueInt(0); }
    // A failed ASSERT leaves just this helper; the calling test goes on and fails at its own
    // checks.
    void setValue(int v) { ASSERT_EQ(0u, dial.setModelValue(JVariant(v), 0)); }
    // The application comes first because the dial is a widget. The dial comes last, so it is
    // destroyed before the model it is bound to.
    guitest::AppFirst appFirst;
    guitest::Model model;
    PADial dial{nullptr};
};

TEST(DialMaths, AngularModeCountsClockwiseFromStraightDown)
{
    // Offsets are in widget coordinates, where y grows downwards: (0, -10) is straight up.
    // Clockwise from the bottom the order is left 90, top 180, right 270.
    const struct {
        QPoint offset;
        int angle;
    } cases[] = {{{0, -10}, 180}, {{10, 0}, 270}, {{-10, 0}, 90}, {{0, 10}, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.angle, PADial::angleOf(c.offset)) << c.offset.x() << "," << c.offset.y();
    }
}

TEST_F(DialTest, LinearDragStepsByTheLongerAxisFromThePressPoint)
{
    // Right and up count as plus. (55, 47) is 5 right and 3 up and gives 5; (53, 45) is 3 right
    // and 5 up and gives 5 too. Equal axes are not added: (54, 46) gives 4, not 8.
    const struct {
        QPoint to;
        int steps;
    } cases[] = {{{55, 47}, 5}, {{53, 45}, 5}, {{54, 46}, 4}, {{46, 50}, -4}};
    for (const auto& c : cases) {
        // Set anew for each case, since the value of the drag before would otherwise carry over.
        setValue(500);
        (void)mouse(dial, QEvent::MouseButtonPress, QPoint(50, 50));
        (void)mouse(dial, QEvent::MouseMove, c.to);
        (void)mouse(dial, QEvent::MouseButtonRelease, c.to);
        EXPECT_EQ(500 + c.steps, value()) << c.to.x() << "," << c.to.y();
    }
    // The pointer held away keeps stepping by the whole distance.
    setValue(500);
    dial.setOperationMode(PADial::Vertical);
    (void)mouse(dial, QEvent::MouseButtonPress, QPoint(50, 50));
    (void)mouse(dial, QEvent::MouseMove, QPoint(50, 47));
    (void)mouse(dial, QEvent::MouseMove, QPoint(50, 47));
    // Both moves report the same point, 3 above the press, and each adds 3: 500 + 3 + 3. Measured
    // from the last point instead, the second would add nothing and the value would be 503.
    EXPECT_EQ(506, value());
    EXPECT_EQ(PADial::MouseDrag, dial.dragBits());
    (void)mouse(dial, QEvent::MouseButtonRelease, QPoint(50, 47));
    // The bit has to go at the release, or later moves would still be taken as a drag.
    EXPECT_EQ(0u, dial.dragBits());
}

TEST_F(DialTest, AngularAndCircularDragsSetAngles)
{
    dial.setOperationMode(PADial::Angular);
    (void)mouse(dial, QEvent::MouseButtonPress, QPoint(50, 50));
    (void)mouse(dial, QEvent::MouseMove, QPoint(50, 10));
    // Straight up is 180, the middle of the travel from 30 to 330: (180 - 30) / 300 of 0..1000 is
    // 500.
    EXPECT_EQ(180, dial.angle(0));
    EXPECT_EQ(500, value());
    (void)mouse(dial, QEvent::MouseMove, QPoint(50, 90)); // straight down: 0, raised to 30
    EXPECT_EQ(0, value());
    (void)mouse(dial, QEvent::MouseButtonRelease, QPoint(50, 90));

    // Two clockwise turns from 30 degrees ask for 750: clamped to the top.
    dial.setOperationMode(PADial::Circular);
    // Bottom, left, top, right: clockwise in steps of 90 degrees. The index i % 4 in the loop
    // brings each turn back to the bottom.
    const QPoint ring[] = {{50, 90}, {10, 50}, {50, 10}, {90, 50}};
    (void)mouse(dial, QEvent::MouseButtonPress, ring[0]);
    for (int turn = 0; turn < 2; ++turn) {
        for (int i = 1; i <= 4; ++i) {
            (void)mouse(dial, QEvent::MouseMove, ring[i % 4]);
        }
    }
    // Eight moves of 90 degrees are 720, and with the 30 at the start 750, so both the value and
    // the angle stop at their upper ends.
    EXPECT_EQ(1000, value());
    EXPECT_EQ(330, dial.angle(0));
    (void)mouse(dial, QEvent::MouseButtonRelease, ring[0]);
    // A quarter turn back from the top.
    (void)mouse(dial, QEvent::MouseButtonPress, ring[0]);
    (void)mouse(dial, QEvent::MouseMove, ring[3]);
    // From the bottom to the right is 90 degrees anticlockwise: 330 - 90. The new press starts
    // from the angle shown, so the turning beyond the top in the last drag does not have to be
    // undone first.
    EXPECT_EQ(240, dial.angle(0));
}

TEST_F(DialTest, TouchDragTracksOnePointAndControlClickResets)
{
    setValue(500);
    // The drag belongs to touch id 7 from here on. The fractions do not add a step: from 50.4 up
    // to 40 is 10 steps.
    guitest::touch(dial, QEvent::TouchBegin, 7, Qt::TouchPointPressed, QPointF(50.4, 50.4));
    EXPECT_EQ(PADial::TouchDrag, dial.dragBits());
    // Another finger, id 8, moves to the same point and must not change the value.
    guitest::touch(dial, QEvent::TouchUpdate, 8, Qt::TouchPointMoved, QPointF(50, 40));
    EXPECT_EQ(500, value());
    guitest::touch(dial, QEvent::TouchUpdate, 7, Qt::TouchPointMoved, QPointF(50, 40));
    EXPECT_EQ(510, value());
    guitest::touch(dial, QEvent::TouchEnd, 7, Qt::TouchPointReleased, QPointF(50, 40));
    EXPECT_EQ(0u, dial.dragBits());

    // Control writes the default (through the parameter's expression) and drags on from it.
    dial.setParameterName("InputChannel:0/Fader:0/Level:0", 0, true);
    // A start far from the default shows that the press itself wrote -50.
    setValue(40);
    (void)mouse(dial, QEvent::MouseButtonPress, QPoint(50, 50), Qt::ControlModifier);
    EXPECT_EQ(-50, value());
    (void)mouse(dial, QEvent::MouseMove, QPoint(50, 48), Qt::ControlModifier);
    // The drag counts from the default: two up from -50 is -48. From the value before the press it
    // would have been 42. Control is still held, but the move does not reset again.
    EXPECT_EQ(-48, value());
}

TEST_F(DialTest, KeysWheelAndPanelInput)
{
    setValue(500);
    // Return asks for an edit and leaves the value alone, so the 501 below comes from Page Up.
    int edits = 0;
    QObject::connect(&dial, &PADial::editTriggered, [&](UIWidgets::PAWidget&) { ++edits; });
    QTest::keyClick(&dial, Qt::Key_Return);
    EXPECT_EQ(1, edits);
    EXPECT_EQ(500, value());
    QTest::keyClick(&dial, Qt::Key_PageUp);
    EXPECT_EQ(501, value());
    // An angle delta of -120 is one notch of a common mouse wheel, turned down: one step back from
    // 501.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dial, &wheel);
    EXPECT_EQ(500, value());

    // The encoder reports signed ticks, and they are applied as steps: -3 takes 500 to 497.
    UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(2, 0, 8, 0, 0), -3, 5, false);
    EXPECT_TRUE(QApplication::sendEvent(&dial, &tick));
    EXPECT_EQ(497, value());
    // Keeps the order of the signals as well as their number, which a plain counter would not
    // show.
    std::vector<bool> operated;
    QObject::connect(&dial, &PADial::dialOperated, [&](bool on) { operated.push_back(on); });
    UIWidgets::HUITouchSenseEvent touched(UIWidgets::PanelId(2, 0, 8, 0, 0),
                                          UIWidgets::HUITouchSenseEvent::TouchSenseEvent);
    UIWidgets::HUITouchSenseEvent left(UIWidgets::PanelId(2, 0, 8, 0, 0),
                                       UIWidgets::HUITouchSenseEvent::TouchSenseTimeOutEvent);
    (void)QApplication::sendEvent(&dial, &touched);
    (void)QApplication::sendEvent(&dial, &touched);
    (void)QApplication::sendEvent(&dial, &left);
    // The second touch while the knob is already touched emits nothing; the time-out ends it with
    // one false.
    EXPECT_EQ((std::vector<bool>{true, false}), operated);
}
