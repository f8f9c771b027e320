// Button types, confirmation, refused writes and the scroll wait time.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "WidgetEvents.h"

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "UI/GUIWidget/PAButton.h"

using guitest::mouse;
using UIWidgets::PAButton;
using UIWidgets::PaintStateInfo;

namespace {

// Counts how often a button emitted each of four signals, so a test can also prove that a signal
// did not come.
struct Counts {
    int pressed = 0, released = 0, cancelled = 0, changed = 0;
};

// The lambdas hold a reference to c, so c has to live as long as the button can still emit.
void watch(PAButton& b, Counts& c)
{
    QObject::connect(&b, &PAButton::pressed, [&c](PAButton*) { ++c.pressed; });
    QObject::connect(&b, &PAButton::released, [&c](PAButton*) { ++c.released; });
    QObject::connect(&b, &PAButton::cancelled, [&c](PAButton*) { ++c.cancelled; });
    QObject::connect(&b, &PAButton::stateChanged, [&c](PAButton*) { ++c.changed; });
}

// State i stands for the value i, which lets the tests compare a state's index with the model
// value directly. The look is the same for all of them.
void addStates(PAButton& b, int count)
{
    for (int i = 0; i < count; ++i) {
        (void)b.addState(JVariant(int(i)), 0, "white", nullptr, nullptr, PaintStateInfo::Color, "black", nullptr);
    }
}

// The current user may not make writes with option byte 5.
class NoFive : public MMSFUNC::IUserLevelFilter, public MMSFUNC::IUserLevelAccess {
public:
    // One object is both the access interface and its filter: filter() hands back this, so both
    // interfaces share the lifetime of a single instance.
    unsigned initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned refresh() override { return 0; }
    // Both overloads have to apply the same rule, as a write may be checked by address or by name
    // and indexes.
    bool isPermitted(const MMSFUNC::MMSAddress&, unsigned char origin) const override { return origin != 5; }
    bool isPermitted(const char*, const unsigned*, const unsigned*, unsigned, unsigned char origin) const override
    {
        return origin != 5;
    }
    MMSFUNC::IUserLevelFilter* filter() override { return this; }
    // Counts the calls, so a test can check that a refusal warns once.
    unsigned sendWarningMessage() override
    {
        ++warnings;
        return 0;
    }
    int warnings = 0;
};

} // namespace

class ButtonTest : public ::testing::Test {
protected:
    // The button gets the fixture's parent widget at construction, and the tests do not delete it.
    // Buttons made in one test are all bound to Scale:0, so each starts from the value the one
    // before it left.
    PAButton* make(PAButton::ButtonType type, int states, int wait = 0)
    {
        PAButton* b = new PAButton(&parent, type, QString(), wait);
        b->resize(60, 30);
        (void)b->setCollections(model.core.get(), &model.expressions);
        b->setParameterName("Scale:0", 0, true);
        addStates(*b, states);
        return b;
    }
    void click(PAButton& b)
    {
        (void)mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
        (void)mouse(b, QEvent::MouseButtonRelease, QPoint(5, 5));
    }
    // Reads through the parent and not through a button, so it shows what reached the model and
    // not what a button believes.
    int value() const { return model.core ? parent.modelValue(QString("Scale:0")).toInt32() : -1; }
    // Members are built in this order: the application has to exist before a widget is created.
    // They go in reverse order, so the parent widget is gone before the model it uses.
    guitest::AppFirst appFirst;
    guitest::Model model;
    UIWidgets::PAWidget parent;
    void SetUp() override { (void)parent.setCollections(model.core.get(), &model.expressions); }
};

TEST_F(ButtonTest, TypesChangeStateOnPressOrRelease)
{
    PAButton* toggle = make(PAButton::Toggle, 2);
    (void)parent.setModelValue(QString("Scale:0"), JVariant(int(7))); // matches no state
    // A value that fits no state, here 7, counts as state 0. The first click therefore goes to
    // state 1 and the second back to 0.
    EXPECT_EQ(0, toggle->currentState());
    click(*toggle);
    EXPECT_EQ(1, value());
    click(*toggle);
    EXPECT_EQ(0, value());

    // Only a press is sent, which proves that Cycle does not wait for the release. From the last
    // of three states, 2, it wraps to 0.
    PAButton* cycle = make(PAButton::Cycle, 3);
    (void)parent.setModelValue(QString("Scale:0"), JVariant(int(2)));
    (void)mouse(*cycle, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(0, value());

    // The press alone takes 0 to 1, and the release that follows must not toggle it back. The full
    // click afterwards changes the value once, to 0.
    PAButton* onPress = make(PAButton::ToggleOnPress, 2);
    (void)mouse(*onPress, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(1, value());
    (void)mouse(*onPress, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(1, value());
    click(*onPress);
    EXPECT_EQ(0, value());

    // A second click on a Radio button leaves it on: the value stays 1 where a Toggle would have
    // gone back to 0.
    PAButton* radio = make(PAButton::Radio, 2);
    click(*radio);
    click(*radio);
    EXPECT_EQ(1, value());
    // A type out of range is refused and the old one is kept.
    EXPECT_EQ(0x80000000u, radio->setButtonType(PAButton::ButtonType(5)));
    EXPECT_EQ(PAButton::Radio, radio->buttonType());
}

TEST_F(ButtonTest, VetoAndRefusedWritesEmitNoStateChange)
{
    PAButton* b = make(PAButton::Toggle, 2);
    Counts c;
    watch(*b, c);
    // Setting consumed to false vetoes the change. The press and release signals still come; just
    // the write and stateChanged are left out.
    QObject::connect(b, &PAButton::confirmStateChange, [](PAButton*, bool& consumed) { consumed = false; });
    click(*b);
    EXPECT_EQ(0, value());
    EXPECT_EQ(1, c.pressed);
    EXPECT_EQ(1, c.released);
    EXPECT_EQ(0, c.changed);

}

TEST(ButtonRights, ARefusedWriteReportsTheModelsResultAndNoStateChange)
{
    guitest::app();
    guitest::Model model("Mixing");
    // Installed for the whole process by address, so it has to outlive its use and is taken out
    // again at the end of the test.
    NoFive rights;
    MMSFUNC::setUserLevelAccess(&rights);
    PAButton b(nullptr, PAButton::Toggle, QString(), 0);
    (void)b.setCollections(model.core.get(), &model.expressions);
    b.setParameterName("Scale:0", 0, true);
    addStates(b, 2);
    Counts r;
    watch(b, r);
    // The factor is what the filter sees as origin: with 5 the write is refused, with 0 the same
    // call goes through.
    b.setFactor(5);
    const unsigned rc = b.changeState(1, false);
    // The top bit marks a failure. Just that bit is tested because the code itself is the model's
    // and not a fixed one of the button.
    EXPECT_NE(0u, rc & 0x80000000u);
    EXPECT_EQ(0, r.changed);
    // After the refusal the model still holds 0, and one warning was sent.
    EXPECT_EQ(0, b.modelValueInt(0));
    EXPECT_EQ(1, rights.warnings);
    b.setFactor(0);
    EXPECT_EQ(0u, b.changeState(1, false));
    EXPECT_EQ(1, r.changed);
    EXPECT_EQ(1, b.modelValueInt(0));
    // States 0 and 1 exist, so index 2 is an error and not a wrap to 0.
    EXPECT_EQ(0x80000000u, b.changeState(2, false));
    // Later tests would otherwise ask a filter that no longer exists, since rights ends with this
    // function.
    MMSFUNC::setUserLevelAccess(nullptr);
}

TEST_F(ButtonTest, ProgrammaticPressAndUnboundButtons)
{
    PAButton* b = make(PAButton::Push, 2);
    Counts c;
    watch(*b, c);
    (void)mouse(*b, QEvent::MouseButtonPress, QPoint(5, 5));
    // The mouse already holds the button down, so press() adds its own bit but no second pressed
    // signal.
    b->press();
    EXPECT_EQ(1, c.pressed);
    EXPECT_EQ(PAButton::MouseBit | PAButton::ProgramBit, b->pressedState());
    // release() takes back the program's bit and emits released, although the mouse bit still
    // keeps the button down. The signal therefore does not mean that isPressed() is false.
    b->release();
    EXPECT_EQ(1, c.released);
    EXPECT_TRUE(b->isPressed());

    PAButton local(nullptr, PAButton::Toggle, "T", 0);
    addStates(local, 2);
    // Without a model the button keeps its state itself. release() alone, with no press before it,
    // moves a Toggle from 0 to 1.
    local.setUseModel(false);
    local.release();
    EXPECT_EQ(1, local.currentState());
    // This one is still set to use a model but has neither a binding nor states, so there is no
    // current state and the answer is -1.
    PAButton unbound(nullptr, PAButton::Toggle, "T", 0);
    EXPECT_EQ(-1, unbound.currentState());
}

TEST_F(ButtonTest, ScrollWaitTimeTapsDragsAndCancels)
{
    PAButton* b = make(PAButton::Push, 2, 300);
    Counts c;
    watch(*b, c);
    // A quick tap: pressed and released together at the release.
    EXPECT_FALSE(mouse(*b, QEvent::MouseButtonPress, QPoint(5, 5)));
    // With a wait time the press is ignored, which leaves it to the parent for scrolling, and no
    // signal is emitted yet.
    EXPECT_EQ(0, c.pressed);
    (void)mouse(*b, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(1, c.pressed);
    EXPECT_EQ(1, c.released);
    // A drag before the wait ends belongs to the parent.
    (void)mouse(*b, QEvent::MouseButtonPress, QPoint(5, 5));
    // The move is 20 across and 11 down, and the button ignores it as well. The release after it
    // must not count as a tap, so pressed stays at 1 from the tap before.
    EXPECT_FALSE(mouse(*b, QEvent::MouseMove, QPoint(25, 16)));
    (void)mouse(*b, QEvent::MouseButtonRelease, QPoint(25, 16));
    EXPECT_EQ(1, c.pressed);

    // Without a wait time only a move beyond 30 pixels cancels a push.
    PAButton* quick = make(PAButton::Push, 2);
    Counts q;
    watch(*quick, q);
    (void)mouse(*quick, QEvent::MouseButtonPress, QPoint(5, 5));
    (void)mouse(*quick, QEvent::MouseMove, QPoint(20, 20));
    // The distance is the sum of both axes: from (5, 5) to (20, 20) it is 15 + 15 = 30, which is
    // still allowed. One pixel more on each axis makes 32 and cancels.
    EXPECT_EQ(0, q.cancelled);
    (void)mouse(*quick, QEvent::MouseMove, QPoint(21, 21));
    (void)mouse(*quick, QEvent::MouseButtonRelease, QPoint(21, 21));
    EXPECT_EQ(1, q.cancelled);
    // A cancelled push sends cancelled in place of released, so a listener gets one of the two.
    EXPECT_EQ(0, q.released);
}

TEST_F(ButtonTest, DisabledButtonPaintsItsStateDimmedOnBlack)
{
    // Made without states, so that the white one added here is the one shown for the model value
    // 0.
    PAButton* b = make(PAButton::Toggle, 0);
    (void)b->addState(JVariant(int(0)), 0, "white", nullptr, nullptr, PaintStateInfo::Color, "white", nullptr);
    b->setDebuggable(false);
    const QImage bright = b->grab().toImage();
    EXPECT_EQ(QColor(Qt::white), bright.pixelColor(10, 10));
    b->setEnabled(false);
    const QImage dim = b->grab().toImage();
    // White over black at about three tenths: 255 x 0.3 is 76.5. The tolerance of 2 leaves room
    // for rounding in the blend.
    EXPECT_NEAR(77, dim.pixelColor(10, 10).red(), 2);
}
