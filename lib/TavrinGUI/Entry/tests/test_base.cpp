// The pop-up base on the console's layers: slides, the header buttons, the
// one confirmation per opening and refused openings.
#include "EntryTestSupport.h"

#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "UI/GUIWidget/PALabel.h"

using namespace entrytest;

namespace {

// A pop-up that counts its steps; "_Refuse" makes it refuse the opening
// after the holder let it through, "_Accept" = false refuses its OK.
class Probe : public TAVRIN::View_AbstractIncoming {
public:
    Probe(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::View_AbstractIncoming(info, parent) {}
    jerr_t eventOpened() override
    {
        ++opened;
        return TAVRIN::View_AbstractIncoming::eventOpened();
    }
    jerr_t eventClosed() override
    {
        ++closed;
        return TAVRIN::View_AbstractIncoming::eventClosed();
    }
    int opened = 0;
    int closed = 0;
    int done = 0;
    int cancelled = 0;
    bool accept = true;

protected:
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override
    {
        accept = options.value("_Accept", true).toBool();
        return options.contains("_Refuse") ? UIWidgets::ERR_NOT_FOUND : UIWidgets::RES_NONE;
    }
    unsigned int onDone() override
    {
        ++done;
        return accept ? TAVRIN::View_AbstractIncoming::onDone() : refuse("WMID_INVALID_VALUE");
    }
    unsigned int onCancel() override
    {
        ++cancelled;
        return TAVRIN::View_AbstractIncoming::onCancel();
    }
};

class Base : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool added = false;
        if (!added) {
            added = true;
            (void)c.hub.addViewHolder(TAVRIN::incomingHolder<Probe>(&c.hub, "LayerIncoming", "View_TestProbe", true));
        }
        c.reset();
        ASSERT_TRUE(openPopup("View_TestProbe"));
        probe = popup<Probe>("View_TestProbe");
        probe->opened = probe->closed = probe->done = probe->cancelled = 0;
    }
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        c.reset();
    }
    UIWidgets::PAButton* button(const char* name) { return probe->findChild<UIWidgets::PAButton*>(name); }
    Console& c = console();
    Probe* probe = nullptr;
};

}  // namespace

TEST_F(Base, OpeningAnOpenPopupAnswersAtOnce)
{
    EXPECT_FALSE(probe->isBookmarkable());
    EXPECT_EQ(QSize(800, 434), probe->size());
    ASSERT_EQ(0, c.hub.sendOpenViewEvent("View_TestProbe", QMap<QString, QVariant>(), false));
    EXPECT_EQ(QPoint(0, 46), probe->pos());
    EXPECT_EQ(1, probe->opened);
}

TEST_F(Base, CloseDuringTheSlideInReversesIt)
{
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));
    ASSERT_TRUE(waitFor([&] { return probe->closed == 1; }));
    EXPECT_FALSE(probe->isVisible());
    probe->opened = probe->closed = 0;
    // No events run between the opening and the close: the slide is still
    // under way however long the machine takes, and is set halfway by hand.
    ASSERT_EQ(0, c.hub.sendOpenViewEvent("View_TestProbe", QMap<QString, QVariant>(), false));
    QPropertyAnimation* slide = probe->findChild<QPropertyAnimation*>();
    ASSERT_NE(nullptr, slide);
    ASSERT_EQ(QAbstractAnimation::Running, slide->state());
    slide->setCurrentTime(slide->duration() / 2);
    const int halfway = probe->pos().y();
    EXPECT_GT(halfway, 46);
    EXPECT_LT(halfway, 480);
    c.close("LayerIncoming");
    ASSERT_TRUE(waitFor([&] { return probe->closed == 1; }));
    EXPECT_EQ(0, probe->opened);
    EXPECT_EQ(QPoint(0, 480), probe->pos());
}

TEST_F(Base, OkConfirmsOncePerSecondAndCloseCancels)
{
    probe->accept = false;
    QTest::mouseClick(button("OKButton"), Qt::LeftButton);
    QTest::mouseClick(button("OKButton"), Qt::LeftButton);
    probe->softKeyEnter();
    EXPECT_EQ(1, probe->done);
    EXPECT_EQ(QStringList({"WMID_INVALID_VALUE"}), c.warnings.ids);
    EXPECT_EQ(QString("View_TestProbe"), c.current("LayerIncoming"));
    waitLock(*probe);
    probe->accept = true;
    QTest::mouseClick(button("OKButton"), Qt::LeftButton);
    EXPECT_EQ(2, probe->done);
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // Once confirmed, nothing more counts until the next opening.
    probe->softKeyEnter();
    EXPECT_EQ(2, probe->done);
    EXPECT_EQ(0, probe->cancelled);

    ASSERT_TRUE(openPopup("View_TestProbe"));
    (void)probe->setHeaderButtonType(TAVRIN::View_AbstractIncoming::HEADER_BUTTON_CLOSE);
    EXPECT_FALSE(button("OKButton")->isVisible());
    EXPECT_FALSE(button("CancelButton")->isVisible());
    EXPECT_TRUE(button("CloseButton")->isVisible());
    QTest::mouseClick(button("CloseButton"), Qt::LeftButton);
    EXPECT_EQ(1, probe->cancelled);
    EXPECT_EQ(2, probe->done);
    EXPECT_FALSE(probe->isConfirmLocked());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    (void)probe->setHeaderButtonType(TAVRIN::View_AbstractIncoming::HEADER_BUTTON_OK_CANCEL);
}

TEST_F(Base, EmptyTitleHidesTheLabelForGood)
{
    UIWidgets::PALabel* title = probe->findChild<UIWidgets::PALabel*>("TitleLabel");
    ASSERT_NE(nullptr, title);
    EXPECT_TRUE(title->isVisible());
    (void)probe->setTitle(QString());
    EXPECT_FALSE(title->isVisible());
    (void)probe->setTitle("Again");
    EXPECT_FALSE(title->isVisible());
    title->show();
}

TEST_F(Base, RefusedOpeningNeverRunsItsOpenedSteps)
{
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));
    ASSERT_TRUE(waitFor([&] { return probe->closed == 1; }));
    probe->opened = 0;
    EXPECT_FALSE(c.open("View_TestProbe", opts({{"_Refuse", true}})));
    // A slide started anyway would end here and run the opened steps.
    c.finishSlides();
    EXPECT_EQ(0, probe->opened);
    EXPECT_FALSE(probe->isVisible());
    viewtest::clearSoftAssertions();
}
