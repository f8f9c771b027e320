// The fader inspection and calibration pages against a small panel
// stand-in that answers the progress values as the panel would.
#include "DiagViewSupport.h"

#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUIWidget/PALabel.h"

using namespace diagviewtest;

namespace {

const char* const kSelected = "/Calibration/FaderCalib:0/Fader:%1/Selected:0";
const char* const kDuty = "/Volatile/FaderCalib:0/DriveDutyForIQC:0";

// The test plays the panel: panel() writes the progress value a real panel would give, and
// progress() reads what the view wrote in return. Both use the same parameter, so the last writer
// wins and each check has to follow its own step.
class DiagFaderPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
    }
    void TearDown() override { dropAllDiagViews(); }
    void enter(unsigned int startTag)
    {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, startTag));
        diagtest::settlePosted();
    }
    // The panel's answer.
    void panel(unsigned int progress) { write(QLatin1String(View_Diag::kProgress), progress); }
    unsigned int progress() { return read(QLatin1String(View_Diag::kProgress)); }
    // The buttons keep their tags while their roles change: 1 is START, NEXT or RESTART, 2
    // confirms and later becomes APPLY, 3 is CANCEL.
    UIWidgets::PAButton* calib(unsigned int tag) { return buttonOn(*view, View_Diag::VIEW_MODE_FADER_CALIB, tag); }
    QString calibText(unsigned int tag) { return labelText(view->page(View_Diag::VIEW_MODE_FADER_CALIB), tag); }
    // As a member it exists before SetUp opens the view and goes only after TearDown has dropped
    // it, so the view lives wholly on the stepped clock.
    ToolkitClock clock;
    View_Diag* view = nullptr;
};

}  // namespace

// The maps are filled by the view's construction (done by the fixture).
TEST_F(DiagFaderPages, ProgressValuesMapToStatesAndPercent)
{
    struct Case {
        unsigned int progress;
        unsigned int state;
        unsigned int percent;
    };
    // The percentage starts anew for the motor run: 90 already gives 100, then 150 gives 50 and
    // 199 gives 99. 95 and 19 both map to state 20, yet with 0 and 10 percent, so the percentage
    // does not tell whether a value is known.
    const Case cases[] = {{150, 14, 50}, {199, 14, 99}, {200, 15, 100}, {21, 5, 20}, {90, 12, 100},
                          {95, 20, 0},   {19, 20, 10},  {205, 18, 100}, {0, 0, 0}};
    for (const Case& c : cases) {
        View_Diag::StateFaderCalib state = View_Diag::FADER_CALIB_IDLE;
        (void)View_Diag::faderCalibProgressToState(c.progress, state);
        EXPECT_EQ(c.state, static_cast<unsigned int>(state)) << c.progress;
        EXPECT_EQ(c.percent, View_Diag::faderCalibPercent(c.progress)) << c.progress;
    }
    View_Diag::StateFaderIQC iqc = View_Diag::FADER_IQC_IDLE;
    // An unknown value returns the error code and still writes FADER_IQC_INVALID, so the output
    // does not keep its former state.
    EXPECT_EQ(0x80000000u, View_Diag::faderIQCProgressToState(216, iqc));
    EXPECT_EQ(View_Diag::FADER_IQC_INVALID, iqc);
    EXPECT_EQ(nullptr, View_Diag::getFaderCalibWidgetProp(150, 5));
}

TEST_F(DiagFaderPages, CalibrationRunFollowsThePanel)
{
    enter(10);
    // Entering the page writes 1. START stays off until the panel has answered 2 and a fader is
    // selected.
    EXPECT_EQ(1u, progress());
    EXPECT_FALSE(calib(1)->isEnabled());
    panel(2);
    // START follows the selection.
    EXPECT_FALSE(calib(1)->isEnabled());
    write(QString::fromLatin1(kSelected).arg(5), 1);
    EXPECT_TRUE(calib(1)->isEnabled());
    diagtest::tap(calib(1));
    diagtest::settlePosted();
    EXPECT_EQ(3u, progress());
    EXPECT_FALSE(closeButton(*view)->isEnabled());
    // For each level the panel asks with a value and NEXT answers with that value plus one: 20 is
    // answered by 21, 80 by 81.
    const struct {
        unsigned int panelValue;
        unsigned int written;
        const char* level;
    } steps[] = {{20, 21, "-oo"}, {40, 41, "-20"}, {60, 61, "0"}, {80, 81, "+10"}};
    for (const auto& step : steps) {
        panel(step.panelValue);
        EXPECT_EQ(QStringLiteral("NEXT"), calib(1)->title());
        EXPECT_TRUE(calibText(37).contains(QStringLiteral("[ %1 ]").arg(QLatin1String(step.level))));
        diagtest::tap(calib(1));
        diagtest::settlePosted();
        EXPECT_EQ(step.written, progress());
        // After the answer the button is off until the panel's next value.
        EXPECT_FALSE(calib(1)->isEnabled());
    }
    panel(90);
    EXPECT_FALSE(calib(1)->isVisible());
    EXPECT_TRUE(calib(2)->isVisible());
    EXPECT_EQ(QStringLiteral("100%"), calibText(39));
    // CANCEL is hidden here: a press writes nothing.
    diagtest::tap(calib(3));
    EXPECT_EQ(90u, progress());
    diagtest::tap(calib(2));
    diagtest::settlePosted();
    EXPECT_EQ(91u, progress());
    panel(150);
    EXPECT_EQ(View_Diag::FADER_CALIB_MOTOR_RUNNING, view->getFaderCalibState());
    EXPECT_EQ(QStringLiteral("50%"), calibText(39));
    panel(200);
    EXPECT_EQ(QStringLiteral("APPLY"), calib(2)->title());
    EXPECT_FALSE(calib(1)->isVisible());
    diagtest::tap(calib(1));
    // Button 1 is hidden at 200, so the press must leave the panel's value standing.
    EXPECT_EQ(200u, progress());
    diagtest::tap(calib(2));
    diagtest::settlePosted();
    EXPECT_EQ(201u, progress());
    // The backup's notice marks the data applied.
    (void)diagtest::diagConsole().hub.sendNotificationEvent({{"_View_Event", "BackupFaderCalib"}},
                                                             QStringLiteral("LayerDiag"), QStringLiteral("View_Diag"),
                                                             false);
    diagtest::settlePosted();
    // Nothing in the test wrote 204: the view itself moves on from 201 when the notice arrives.
    EXPECT_EQ(204u, progress());
    EXPECT_EQ(QStringLiteral("Calibration data applied."), calibText(37));
    EXPECT_TRUE(closeButton(*view)->isEnabled());
    // RESTART after leaving (205) starts a new calibration as after 204.
    panel(205);
    EXPECT_TRUE(calib(1)->isEnabled());
    diagtest::tap(calib(1));
    diagtest::settlePosted();
    // The restart goes straight to 3, without another round of 1 and 2.
    EXPECT_EQ(3u, progress());
}

TEST_F(DiagFaderPages, UnknownProgressAndASilentPanel)
{
    enter(10);
    panel(2);
    panel(19);
    EXPECT_EQ(View_Diag::FADER_CALIB_READY, view->getFaderCalibState());
    ASSERT_TRUE(view->popupNotice()->isVisible());
    EXPECT_EQ(QStringLiteral("Invalid progress value!"),
              view->popupNotice()->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
    // Hidden by hand, so that the visible notice checked at the end can only be a new one.
    view->popupNotice()->hide();
    // A request the panel never answers returns to READY with a notice.
    write(QString::fromLatin1(kSelected).arg(1), 1);
    panel(2);
    diagtest::tap(calib(1));
    diagtest::settlePosted();
    EXPECT_EQ(3u, progress());
    // One millisecond past the limit. The view's own timers are off, so the time-out is noticed
    // only in the tick called next; the clock has to move first.
    clock.advance(View_Diag::kPanelAnswerTimeOutMs + 1);
    view->tick(true);
    diagtest::settlePosted();
    // The view wrote this 2 itself, taking back the unanswered 3.
    EXPECT_EQ(2u, progress());
    EXPECT_EQ(View_Diag::FADER_CALIB_READY, view->getFaderCalibState());
    EXPECT_TRUE(view->popupNotice()->isVisible());
    EXPECT_TRUE(closeButton(*view)->isEnabled());
}

TEST_F(DiagFaderPages, InspectionRunAndDuty)
{
    enter(9);
    EXPECT_EQ(211u, progress());
    UIWidgets::PAButton* start = buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 1);
    panel(212);
    EXPECT_FALSE(start->isEnabled());
    write(QString::fromLatin1(kSelected).arg(2), 1);
    EXPECT_TRUE(start->isEnabled());
    diagtest::tap(start);
    diagtest::settlePosted();
    EXPECT_EQ(213u, progress());
    panel(214);
    EXPECT_EQ(QStringLiteral("Don't Touch. Now Aging."), labelText(view->page(View_Diag::VIEW_MODE_FADER_IQC), 29));
    EXPECT_FALSE(closeButton(*view)->isEnabled());
    EXPECT_FALSE(buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 5)->isEnabled());
    panel(220);
    // Fader 3 is marked as failed before the panel reports the end with 230. Its NG label has tag
    // 21 + 3 = 24, the one looked up below.
    write(QStringLiteral("/Volatile/FaderCalib:0/Fader:3/isNG:0"), 1);
    panel(230);
    EXPECT_EQ(QStringLiteral("Fader IQC End."), labelText(view->page(View_Diag::VIEW_MODE_FADER_IQC), 29));
    EXPECT_TRUE(view->page(View_Diag::VIEW_MODE_FADER_IQC)->findChildByTag(24, 0xFFFFFFFFu)->isVisible());
    EXPECT_TRUE(start->isEnabled());
    diagtest::tap(start);
    diagtest::settlePosted();
    EXPECT_EQ(213u, progress());
    panel(230);
    // The duty: 35 at the start, kept within 25 and 50.
    EXPECT_EQ(35u, read(QLatin1String(kDuty)));
    // More presses than the way needs: from 35 to 50 are 15 steps even at one per press, so the 20
    // run into the upper limit. The 15 presses downwards do the same for the 10 steps from 35 to
    // 25.
    for (int i = 0; i < 20; ++i) {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 2));
        diagtest::settlePosted();
    }
    EXPECT_EQ(50u, read(QLatin1String(kDuty)));
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 4));
    diagtest::settlePosted();
    EXPECT_EQ(35u, read(QLatin1String(kDuty)));
    for (int i = 0; i < 15; ++i) {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_FADER_IQC, 3));
        diagtest::settlePosted();
    }
    EXPECT_EQ(25u, read(QLatin1String(kDuty)));
    diagtest::tap(closeButton(*view));
    diagtest::settlePosted();
    EXPECT_EQ(250u, progress());
}

TEST_F(DiagFaderPages, ModelsShowTheirFaders)
{
    for (const auto& c : {std::make_pair(TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, 16),
                          std::make_pair(TAVRIN::TavrinProductInfo::PRODUCT_ZQ6, 24),
                          std::make_pair(TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, 32)}) {
        // The model has to be in place before the view is opened again, because the view built by
        // the fixture belongs to another setting. It holds for one turn of the loop.
        diagtest::DiagModel model(c.first);
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        // The rack's start page has no way in; the page is there all the same.
        ASSERT_EQ(0u, view->setViewModeAndDiagTypeCategory(View_Diag::VIEW_MODE_FADER_CALIB,
                                                           TAVRIN::DiagData::DIAG_TYPE_TOTAL,
                                                           TAVRIN::DiagData::DIAG_CATEGORY_VERSION));
        (void)view->refreshView();
        int shown = 0;
        // Tags 4 to 35 are the 32 places for faders, of which a smaller model shows only its
        // share. Tag 36 lies outside the count and is visible on every model tried here.
        for (unsigned int tag = 4; tag <= 35; ++tag) {
            shown += view->page(View_Diag::VIEW_MODE_FADER_CALIB)->findChildByTag(tag, 0xFFFFFFFFu)->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(c.second, shown) << c.first;
        EXPECT_TRUE(view->page(View_Diag::VIEW_MODE_FADER_CALIB)->findChildByTag(36, 0xFFFFFFFFu)->isVisible());
    }
}

TEST_F(DiagFaderPages, PushOnADisabledChoiceDoesNothing)
{
    enter(10);
    // Overwrites the 1 that entering the page wrote, so that a 1 found later can only come from
    // the push.
    panel(0);
    ASSERT_FALSE(calib(1)->isEnabled());
    // Makes sure the encoder's choice is the disabled button. With another choice, a push that
    // does nothing would prove nothing.
    ASSERT_EQ(calib(1), view->getSelButton(view->selButton(View_Diag::VIEW_MODE_FADER_CALIB),
                                           View_Diag::VIEW_MODE_FADER_CALIB));
    diagtest::pushEncoder(*view);
    diagtest::settlePosted();
    EXPECT_EQ(0u, progress());
    write(QString::fromLatin1(kSelected).arg(0), 1);
    diagtest::pushEncoder(*view);
    diagtest::settlePosted();
    EXPECT_EQ(1u, progress());
}

// Closing the view leaves the page it shows: a fader page writes the leave
// value of its CLOSE, busy or not; other pages write nothing.
TEST_F(DiagFaderPages, ClosingTheViewLeavesAFaderPageAsItsCloseWould)
{
    struct Case {
        unsigned int startTag;  // 0: stay on the start page
        unsigned int panelAnswer;
        unsigned int afterClose;
    };
    // Page 9 leaves with 250 and page 10 with 205, each tried both during a run and at rest. In
    // the last two cases 77 must still be there, which shows that no leave value was written.
    const Case cases[] = {{9, 214, 250}, {9, 212, 250}, {10, 150, 205}, {10, 2, 205}, {8, 77, 77}, {0, 77, 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startTag << " " << c.panelAnswer);
        // The close at the end of each case took the view away. Opening afresh also sets the
        // progress to 0, so the leave value of one case cannot pass for that of the next.
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        if (c.startTag != 0) {
            enter(c.startTag);
        }
        panel(c.panelAnswer);
        diagtest::diagConsole().close("LayerDiag");
        diagtest::settlePosted();
        EXPECT_EQ(c.afterClose, progress());
    }
}
