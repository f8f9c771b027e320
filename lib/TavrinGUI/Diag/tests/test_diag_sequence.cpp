// The self-diagnosis sequence on the view's own tick and the toolkit clock:
// results, late answers, time-outs, judgments, operations, pause and stop.
// The framework's part is played by writing the results it would write.
#include "DiagViewSupport.h"

#include <functional>

#include <QTextBrowser>

#include "TavrinGUI/Diag/DiagRequestQueue.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUIWidget/PALabel.h"

using namespace diagviewtest;
using TAVRIN::DiagData;

namespace {

// Steps the self-diagnosis run by hand and checks where it stands after each step. A test opens a
// category, taps play, ticks to send a command, writes that command's result into the parameter
// tree and ticks again to move the cursor on. Time passes only through the shared clock, and a
// time-out shows only at the tick that follows. Requests are collected by the diag worker, so
// tests poll for them, while state and cursor are read directly. The last test leaves the view out
// and drives the request queue alone.
class DiagSequence : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
    }
    void TearDown() override { dropAllDiagViews(); }
    void tick()
    {
        // The view's tick does one step of the run; posted work is settled afterwards so that a
        // check right behind tick() sees its effects.
        view->tick(true);
        diagtest::settlePosted();
    }
    // Opens a test from the start page and one category's sub page.
    void openCategory(unsigned int startTag, unsigned int category)
    {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, startTag));
        // Category buttons carry tag 21 plus the category number, so CPLD, category 2, is tag 23.
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + category));
        diagtest::settlePosted();
        ASSERT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    }
    void play()
    {
        // The same button plays, pauses and resumes, so calling play() during a run pauses it.
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 1));
        diagtest::settlePosted();
    }
    bool requested(const char* name, int times = 1)
    {
        // The request reaches the diag worker's list some time after the tick, hence the polling.
        // The count must match exactly: a command found twice does not satisfy times = 1.
        return diagtest::waitFor([&] { return diagRequests().count(QLatin1String(name)) == times; });
    }
    ToolkitClock clock;
    // Tests that drop the views must fetch this pointer again before using it.
    View_Diag* view = nullptr;
};

}  // namespace

TEST_F(DiagSequence, ResultsOfTheSentCommandMoveTheRunOn)
{
    openCategory(2, DiagData::DIAG_CATEGORY_CPLD);
    play();
    // Play only arms the run. Nothing is sent until the next tick, but closing is already locked.
    EXPECT_EQ(View_Diag::STATE_NEXT_COMMAND, view->getDiagState());
    EXPECT_FALSE(closeButton(*view)->isEnabled());
    tick();
    ASSERT_TRUE(requested("CPLD_CONNECT"));
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    // Command ids run through all categories: 20 is the first CPLD row, and rows 0 to 3 are ids 20
    // to 23.
    EXPECT_EQ(20u, read(QStringLiteral("/Diagnostics/Control:0/CurrentCommand:0")));
    EXPECT_EQ(2u, read(QStringLiteral("/Diagnostics/Control:0/CurrentCategory:0")));
    // The framework clears the result when the command starts: not an answer.
    write(resultAddress(20), 0);
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    write(resultAddress(20), 1);
    EXPECT_EQ(View_Diag::STATE_RESULT, view->getDiagState());
    tick();
    // The result is recorded and the cursor moved in one tick; the next command goes out only with
    // the tick after. Row labels carry tag 81 plus the row, so row 0 is 81.
    EXPECT_EQ(21u, read(QLatin1String(View_Diag::kCursorCommand)));
    EXPECT_EQ(QStringLiteral("PASS"), labelText(view->page(View_Diag::VIEW_MODE_SUB), 81));
    tick();
    ASSERT_TRUE(requested("CPLD_CLK"));
    // A late answer for the command before is not taken for this one.
    write(resultAddress(20), 2);
    // An answer for a command whose turn has not come is ignored just like a late one.
    write(resultAddress(23), 1);
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    write(resultAddress(21), 2);
    tick();
    EXPECT_EQ(QStringLiteral("FAIL"), labelText(view->page(View_Diag::VIEW_MODE_SUB), 82));
    // One failed row is enough for the title's judgment, although row 0 passed and rows 2 and 3
    // have not run yet.
    EXPECT_EQ(QStringLiteral("FAIL"), labelText(view->titleBar(), 3));
    // Two ticks for each row: one sends, one records. Id 23 was already given 1 above, so the 0
    // written first makes its 1 a change of value again.
    for (int id : {22, 23}) {
        tick();
        write(resultAddress(id), 0);
        write(resultAddress(id), 1);
        tick();
    }
    // The last row ends the run on the category's first row.
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    EXPECT_EQ(0u, read(QLatin1String(View_Diag::kTransport)));
    // The cursor goes back from 23 to 20, so another play would begin with the first row.
    EXPECT_EQ(20u, read(QLatin1String(View_Diag::kCursorCommand)));
    EXPECT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    EXPECT_TRUE(closeButton(*view)->isEnabled());
    // A further tick must not start the finished run again.
    tick();
    EXPECT_FALSE(view->isAutoSequence());
}

TEST_F(DiagSequence, ACommandWithoutAnswerTimesOutAndStops)
{
    openCategory(2, DiagData::DIAG_CATEGORY_CPLD);
    play();
    tick();
    ASSERT_TRUE(requested("CPLD_CONNECT"));
    // The limit is exclusive: at exactly 20000 ms the command may still answer, at 20001 ms the
    // tick gives up.
    clock.advance(20000);
    tick();
    EXPECT_FALSE(view->popupNotice()->isVisible());
    clock.advance(1);
    tick();
    ASSERT_TRUE(view->popupNotice()->isVisible());
    EXPECT_EQ(QStringLiteral("Replay Time Out! (20sec)"),
              view->popupNotice()->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
    // Giving up tells the diag side to drop the command and also stops the run, instead of going
    // on with the next row.
    EXPECT_TRUE(requested("ABORT"));
    EXPECT_EQ(0u, read(QLatin1String(View_Diag::kTransport)));
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    // The aborted command's late result is not recorded for anything.
    write(resultAddress(20), 1);
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
}

TEST_F(DiagSequence, PauseKeepsTheTimeOutAwayAndStopIsServedAtOnce)
{
    openCategory(2, DiagData::DIAG_CATEGORY_CPLD);
    play();
    tick();
    ASSERT_TRUE(requested("CPLD_CONNECT"));
    play();
    // Transport 2 means pause, 0 stopped. The pause is only noted here, because the command
    // already sent still has to answer.
    EXPECT_EQ(2u, read(QLatin1String(View_Diag::kTransport)));
    // Each step is under the 20 second limit but the sum is 45 seconds, so the run would time out
    // here if paused time counted.
    for (int i = 0; i < 3; ++i) {
        clock.advance(15000);
        tick();
    }
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    EXPECT_FALSE(view->popupNotice()->isVisible());
    write(resultAddress(20), 1);
    // Only with the answer in does the tick serve the pause. The result is kept and not yet
    // recorded.
    tick();
    EXPECT_EQ(View_Diag::STATE_PAUSED, view->getDiagState());
    play();
    // Resuming returns to the kept result: the first tick records it and moves the cursor, the
    // second sends CPLD_CLK.
    EXPECT_EQ(View_Diag::STATE_RESULT, view->getDiagState());
    tick();
    tick();
    ASSERT_TRUE(requested("CPLD_CLK"));
    // Pause and play again before the pause is served: the running
    // command is waited for, not sent twice.
    play();
    play();
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    tick();
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    // Sending again on resume would make this 2.
    EXPECT_EQ(1, diagRequests().count(QStringLiteral("CPLD_CLK")));
    // STOP ends the wait when it is written, before any tick.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 2));
    diagtest::settlePosted();
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    write(resultAddress(21), 1);
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
}

TEST_F(DiagSequence, JudgmentsAndOperationsAskTheOperator)
{
    openCategory(1, DiagData::DIAG_CATEGORY_ALL_LED);
    play();
    tick();
    ASSERT_TRUE(requested("ALL_LEDS"));
    // A judgment step asks the operator as soon as its command is sent, without waiting for a
    // result.
    EXPECT_EQ(View_Diag::STATE_WAIT_JUDGMENT, view->getDiagState());
    TAVRIN::Widget_DiagPopupJudgment* judgment = view->popupJudgment();
    ASSERT_TRUE(judgment->isVisible());
    EXPECT_EQ(QStringLiteral("ALL LEDs light?"),
              judgment->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
    // A stop waits for the answer.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 2));
    diagtest::settlePosted();
    EXPECT_EQ(View_Diag::STATE_WAIT_JUDGMENT, view->getDiagState());
    diagtest::pushEncoder(*judgment);
    EXPECT_FALSE(judgment->isVisible());
    // The operator's answer is sent to the diag side as a result message, here 1 for ALL_LEDS.
    EXPECT_TRUE(diagtest::waitFor([] { return diagResults().contains(QStringLiteral("ALL_LEDS=1")); }));
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    // The question is closed, so this tick serves the pending stop even though no result was
    // written.
    tick();
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());

    // An operation step shows its message with ABORT; ABORT moves on.
    dropAllDiagViews();
    view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    openCategory(1, DiagData::DIAG_CATEGORY_SWITCH);
    play();
    tick();
    ASSERT_TRUE(requested("SW_PNL"));
    TAVRIN::Widget_DiagPopupMessage* operation = view->popupOperation();
    ASSERT_TRUE(operation->isVisible());
    EXPECT_EQ(QStringLiteral("Operate  switches on sheet PNL."),
              operation->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
    EXPECT_EQ(QStringLiteral("ABORT"), operation->findChild<UIWidgets::PAButton*>(QStringLiteral("Button1"))->title());
    diagtest::tap(operation->findChild<UIWidgets::PAButton*>(QStringLiteral("Button1")));
    EXPECT_TRUE(requested("ABORT"));
    // The operator's ABORT ends only this step. A time-out sends the same request but stops the
    // whole run.
    EXPECT_EQ(View_Diag::STATE_RESULT, view->getDiagState());
    tick();
    tick();
    EXPECT_TRUE(requested("SW_PNC"));
}

TEST_F(DiagSequence, ViewStepsHaveAnAbortAndATimeOut)
{
    openCategory(1, DiagData::DIAG_CATEGORY_LCD);
    play();
    tick();
    ASSERT_TRUE(requested("LCD"));
    EXPECT_EQ(View_Diag::STATE_WAIT_RESULT, view->getDiagState());
    EXPECT_TRUE(view->popupOperation()->isVisible());
    // One millisecond past the view steps' own limit.
    clock.advance(View_Diag::kViewStepTimeOutMs + 1);
    tick();
    EXPECT_TRUE(requested("ABORT"));
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    EXPECT_FALSE(view->popupOperation()->isVisible());
}

TEST_F(DiagSequence, JudgmentTextsCarryTheVersions)
{
    // Categories run from 0 to 15, so 16 is the first invalid one. A row past the end of a valid
    // category, such as CPLD row 4, gives an empty text instead.
    EXPECT_EQ(QStringLiteral("???"), view->getPopupJudgmentMessage(static_cast<DiagData::DiagCategory>(16), 0));
    EXPECT_EQ(QString(), view->getPopupJudgmentMessage(DiagData::DIAG_CATEGORY_CPLD, 4));
    // The version in the middle comes from the running system, so only the fixed ends are
    // compared.
    const QString sheet = view->getPopupJudgmentMessage(DiagData::DIAG_CATEGORY_VERSION, 3);
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("MAINCOM Sheet is "))) << sheet.toStdString();
    EXPECT_TRUE(sheet.endsWith(QStringLiteral(" hex ?"))) << sheet.toStdString();
    EXPECT_EQ(QString::fromStdString(TAVRIN::TavrinProductInfo::getInstance().productName(
                  TAVRIN::TavrinProductInfo::GET_SUGGESTED)),
              view->getPopupJudgmentMessage(DiagData::DIAG_CATEGORY_VERSION, 9));
    EXPECT_EQ(QStringLiteral("MAC_ADDRESS"), QLatin1String(DiagData::getDiagSubCmdData(0)[8].title));
}

TEST_F(DiagSequence, AllCategoryRunPausesBetweenTargetCategories)
{
    auto tickUntil = [this](const std::function<bool()>& condition) {
        // Bounded at 40 ticks, so a run that hangs fails the test instead of looping for ever.
        for (int i = 0; i < 40 && !condition(); ++i) {
            tick();
        }
        return condition();
    };
    // The inner lambda copies the wanted state, since it is called after the outer one has
    // returned.
    auto state = [this](View_Diag::State wanted) { return [this, wanted] { return view->getDiagState() == wanted; }; };
    // The HACOM test: targets VERSION (row 7 only) and HA GAIN (row 3 only).
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 3));
    EXPECT_EQ(View_Diag::VIEW_MODE_MAIN, view->viewMode());
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 6));
    diagtest::settlePosted();
    EXPECT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    // Rows 0 to 6 of VERSION are no targets: passed over, one tick each.
    for (int i = 0; i < 8; ++i) {
        tick();
    }
    ASSERT_TRUE(requested("VER_SUB_HA1"));
    // The rows passed over must not have sent anything.
    EXPECT_EQ(1, diagRequests().size());
    write(resultAddress(7), 0);
    write(resultAddress(7), 1);
    ASSERT_TRUE(tickUntil(state(View_Diag::STATE_CATEGORY_END)));
    // The cursor already stands on the next category while the pause runs.
    EXPECT_EQ(1u, read(QLatin1String(View_Diag::kCursorCategory)));
    // Ticks alone do not end the pause; the clock has to move.
    tick();
    EXPECT_EQ(View_Diag::STATE_CATEGORY_END, view->getDiagState());
    clock.advance(1501);
    tick();
    // Categories 1 to 13 are passed over at once, then the pause again.
    tick();
    EXPECT_EQ(View_Diag::STATE_CATEGORY_END, view->getDiagState());
    EXPECT_EQ(14u, read(QLatin1String(View_Diag::kCursorCategory)));
    clock.advance(1501);
    ASSERT_TRUE(tickUntil([] { return diagRequests().contains(QStringLiteral("HA_GAIN_4")); }));
    EXPECT_EQ(2, diagRequests().size());
    write(resultAddress(91), 0);
    write(resultAddress(91), 1);
    tick();
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    // A run started from the main page returns there, while one started on a sub page stays on it.
    EXPECT_EQ(View_Diag::VIEW_MODE_MAIN, view->viewMode());
}

// A full ring of the diag thread never blocks the GUI: the requests wait in
// order and go out with a later flush.
TEST(DiagRequestQueue, FullRingQueuesInsteadOfWaiting)
{
    tavrintest::Worker& diag = diagtest::diagConsole().diag;
    // The count of 8 below must see this test's requests only.
    diag.clearMessages();
    TAVRIN::DiagRequestQueue queue;
    // While held, the worker takes nothing out of its ring, so the ring fills up.
    diag.hold(true);
    const char* const names[] = {"RTC", "USB_CONNECT", "BATT", "CPLD_CLK", "PLL", "DSP_SPI", "DSP_PORT", "LCD"};
    for (const char* name : names) {
        // True means accepted, whether the name went into the ring or is still waiting in the
        // queue.
        ASSERT_TRUE(queue.request(name));
    }
    // Proves that eight names are more than the ring takes; otherwise the waiting path would go
    // untested.
    EXPECT_FALSE(queue.empty());
    EXPECT_FALSE(queue.request(nullptr));
    diag.hold(false);
    ASSERT_TRUE(diagtest::waitFor(
        [&] {
            // Flushed on each poll, because the ring can fill again before the worker has emptied
            // it.
            queue.flush();
            return queue.empty() && diagRequests().size() == 8;
        }));
    QStringList expected;
    for (const char* name : names) {
        expected << QLatin1String(name);
    }
    // Names that waited must not be overtaken by later ones.
    EXPECT_EQ(expected, diagRequests());
}
