// The confirmation base on the console: the panel's slide in and out, the
// level icon, the buttons of each type and the one-second guard after a
// press.
#include "ConfirmationTestSupport.h"

#include <QPropertyAnimation>
#include <QTimer>

#include "UI/GUIWidget/PALabel.h"

using namespace confirmtest;
using TAVRIN::View_AbstractConfirmation;

namespace {

// Starts each test from a reset console and leaves none of its views behind. The helpers look the
// probe up anew on each call and use it unchecked, so they work only while it is the layer's
// current view; tests that go on after a close keep a QPointer instead.
class ConfirmationBase : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        // The order matters: the view is closed, its slide out is awaited, and only then is the
        // console reset, so the next test cannot meet a probe that is still leaving.
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        c.reset();
    }
    Probe* probe() { return shown<Probe>("View_ConfirmProbe"); }
    UIWidgets::PAButton* button(const char* name)
    {
        return probe()->findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    }
    // Asks for no name, so it takes the first property animation found in the probe; the tests
    // rely on that being the panel's slide.
    QPropertyAnimation* slide() { return probe()->findChild<QPropertyAnimation*>(); }
    UIWidgets::PALabel* icon() { return probe()->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel")); }
    Console& c = console();
};

}  // namespace

TEST_F(ConfirmationBase, PanelSlidesUpWithOvershootAndOpensOnlyWhenItArrived)
{
    // Opened directly, because openConfirmation() would finish the slide that this test wants to
    // watch.
    ASSERT_TRUE(c.open("View_ConfirmProbe"));
    Probe* view = probe();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QSize(800, 480), view->size());
    // The panel starts just below the 480 pixel high screen. It is 432 wide, so (800 - 432) / 2 =
    // 184 centres it, and its final y of 134 is (480 - 211) / 2 rounded down.
    EXPECT_EQ(QPoint(184, 480), panel(*view)->pos());
    EXPECT_EQ(QSize(432, 211), panel(*view)->size());
    EXPECT_EQ(0, view->openedCount);
    ASSERT_EQ(QAbstractAnimation::Running, slide()->state());
    EXPECT_EQ(200, slide()->duration());
    // Out-back easing: late in the slide the panel is above its place.
    slide()->setCurrentTime(150);
    EXPECT_LT(panel(*view)->y(), 134);
    EXPECT_EQ(184, panel(*view)->x());
    EXPECT_EQ(0, view->openedCount);
    ASSERT_TRUE(waitFor([&] { return view->openedCount > 0; }));
    EXPECT_EQ(1, view->openedCount);
    // The position the probe noted inside eventOpened(), not the present one: it shows that the
    // slide had ended before the call.
    EXPECT_EQ(QPoint(184, 134), view->panelAtOpened);
    EXPECT_EQ(QPoint(184, 134), panel(*view)->pos());
}

TEST_F(ConfirmationBase, MessageOptionShowsOnAConfirmationWithoutItsOwn)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe", opts({{"_Message", QStringLiteral("Line one\nLine two")}})));
    EXPECT_EQ(QStringLiteral("Line one\nLine two"), probe()->message());
}

TEST_F(ConfirmationBase, TypesShowTheirButtons)
{
    // No type is set here, so the first checks show the default: a single Close button.
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe"));
    EXPECT_TRUE(button("CloseButton")->isVisible());
    EXPECT_FALSE(button("OKButton")->isVisible());
    EXPECT_FALSE(button("CancelButton")->isVisible());
    EXPECT_EQ(QStringLiteral("Close"), button("CloseButton")->title());
    (void)probe()->setType(View_AbstractConfirmation::TYPE_OK_CANCEL);
    EXPECT_FALSE(button("CloseButton")->isVisible());
    EXPECT_TRUE(button("OKButton")->isVisible());
    EXPECT_TRUE(button("CancelButton")->isVisible());
    // OK ends at 351 and Cancel starts at 81, so the pair with its gap of 30 is centred at 216,
    // half the panel's width of 432.
    EXPECT_EQ(QRect(231, 137, 120, 50), button("OKButton")->geometry());
    EXPECT_EQ(QRect(81, 137, 120, 50), button("CancelButton")->geometry());
    // Another type than the two leaves the buttons as they are.
    (void)probe()->setType(7);
    EXPECT_TRUE(button("OKButton")->isVisible());
    EXPECT_FALSE(button("CloseButton")->isVisible());
}

TEST_F(ConfirmationBase, LevelsChooseTheIconAndAnUnknownLevelHidesItForGood)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe"));
    const struct {
        int level;
        const char* image;
    } cases[] = {{View_AbstractConfirmation::LEVEL_INFO, ":/Common/Confirmation/cfm_icon_info"},
                 {View_AbstractConfirmation::LEVEL_WARNING, ":/Common/Confirmation/cfm_icon_warn"},
                 {View_AbstractConfirmation::LEVEL_ERROR, ":/Common/Confirmation/cfm_icon_error"}};
    for (const auto& row : cases) {
        (void)probe()->setConfirmationLevel(row.level);
        EXPECT_EQ(QString(row.image), icon()->title()) << row.level;
        EXPECT_TRUE(icon()->isVisible()) << row.level;
    }
    (void)probe()->setConfirmationLevel(3);
    // An unknown level hides the icon, and the valid level set next changes the image without
    // showing it again. The loop above therefore has to run first, while the icon is still
    // visible.
    EXPECT_FALSE(icon()->isVisible());
    (void)probe()->setConfirmationLevel(View_AbstractConfirmation::LEVEL_INFO);
    EXPECT_EQ(QStringLiteral(":/Common/Confirmation/cfm_icon_info"), icon()->title());
    EXPECT_FALSE(icon()->isVisible());
}

TEST_F(ConfirmationBase, SecondPressWithinTheGuardDoesNothingAndTheTimerGoesWithTheView)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe"));
    Probe* view = probe();
    (void)view->setType(View_AbstractConfirmation::TYPE_OK_CANCEL);
    // Both pointers turn null when their objects are deleted, which is how the end of the test
    // sees that view and timer are gone.
    QPointer<Probe> alive(view);
    QPointer<QTimer> guard(view->findChild<QTimer*>(QStringLiteral("ButtonGuard")));
    ASSERT_FALSE(guard.isNull());
    tap(button("OKButton"));
    // Still within the guard second, so neither this press nor the one on Cancel may reach its
    // handler.
    tap(button("OKButton"));
    tap(button("CancelButton"));
    EXPECT_EQ(1, view->doneCount);
    EXPECT_EQ(0, view->cancelCount);
    EXPECT_FALSE(button("OKButton")->isEnabled());
    EXPECT_TRUE(guard->isActive());
    // The first press closed the view: it slides out and goes, its guard
    // timer with it, so nothing is left to fire into it.
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    // Waited for separately, since closedOn() is content once the view is hidden or gone, and the
    // deletion may come later.
    EXPECT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ConfirmationBase, GuardEndsAfterASecondWhileTheViewStays)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe"));
    Probe* view = probe();
    // Keeps the view open after the press, so the guard can run out on a living view and the
    // button can be pressed again.
    view->closeOnDone = false;
    tap(button("CloseButton"));
    tap(button("CloseButton"));
    // The Close button runs onDone() as OK does, so its presses are counted here; the second one
    // fell into the guard.
    EXPECT_EQ(1, view->doneCount);
    EXPECT_FALSE(button("CloseButton")->isEnabled());
    // The guard runs in real time, so this takes about a second.
    ASSERT_TRUE(waitFor([&] { return button("CloseButton")->isEnabled(); }));
    tap(button("CloseButton"));
    EXPECT_EQ(2, view->doneCount);
}

TEST_F(ConfirmationBase, CloseDuringTheSlideInReversesItAndTheViewGoes)
{
    ASSERT_TRUE(c.open("View_ConfirmProbe"));
    QPointer<Probe> view(probe());
    // Halfway through the 200 ms the panel is still short of its place. At 150 ms it would already
    // be above it, and the check that y is greater than 134 would fail.
    slide()->setCurrentTime(100);
    const QPoint midway = panel(*view)->pos();
    ASSERT_GT(midway.y(), 134);
    ASSERT_LT(midway.y(), 480);
    c.close("LayerConfirmation");
    ASSERT_FALSE(view.isNull());
    // The same animation turns round instead of a new one starting: its time stays at 100 and the
    // panel stays where it was, so there is no jump. It then runs back from 100 to 0.
    EXPECT_EQ(QAbstractAnimation::Backward, slide()->direction());
    EXPECT_EQ(QAbstractAnimation::Running, slide()->state());
    EXPECT_EQ(100, slide()->currentTime());
    EXPECT_EQ(midway, panel(*view)->pos());
    // The layer already names no current view while the widget still exists and slides, so probe()
    // would no longer find it; the QPointer does.
    EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    ASSERT_TRUE(waitFor([&] { return view.isNull(); }));
}

TEST_F(ConfirmationBase, CancelClosesWithoutTheOperation)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe"));
    Probe* view = probe();
    (void)view->setType(View_AbstractConfirmation::TYPE_OK_CANCEL);
    // Taken before the press, because the view is deleted once it has slid out and the plain
    // pointer must not be used after that.
    QPointer<Probe> alive(view);
    tap(button("CancelButton"));
    EXPECT_EQ(1, view->cancelCount);
    EXPECT_EQ(0, view->doneCount);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_TRUE(waitFor([&] { return alive.isNull(); }));
}

TEST_F(ConfirmationBase, TitleShowsNothingAndTheViewIsNoBookmark)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProbe", opts({{"_Message", QStringLiteral("Kept")}})));
    (void)probe()->setTitle(QStringLiteral("Anything"));
    // The title must not replace the message either, so a message is set at opening and checked
    // again after setTitle().
    EXPECT_EQ(QStringLiteral("Kept"), probe()->message());
    EXPECT_FALSE(probe()->isBookmarkable());
    // Looks through all labels of the view, so the title would be noticed wherever it appeared.
    for (UIWidgets::PALabel* label : probe()->findChildren<UIWidgets::PALabel*>()) {
        EXPECT_NE(QStringLiteral("Anything"), label->title());
    }
}
