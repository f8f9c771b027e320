// A diagnosis end to end: the view's requests reach the framework's
// diagnosis console on the "Diag" thread, step answers come back as
// messages from another thread, and the console's results reach the view
// through the parameter tree.
#include "DiagFrameworkHost.h"
#include "DiagViewSupport.h"

#include <functional>

#include <QTextBrowser>

#include "DiagFramework/DiagConsole.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/DiagLogger.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"

using namespace diagviewtest;
using DiagFramework::DiagAccessor;
using TAVRIN::DiagData;

namespace {

// Fixture with the view and the framework host side by side: the view moves on only when ticked,
// and the console's answers get through only when the host is pumped. A test therefore alternates
// the two, using tick() to advance the view and the wait helpers to pump until the console has
// caught up.
class DiagFrameworkRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        host.reset(new FrameworkHost());
        // The way in: the diagnosis starts as the setup menu starts it.
        diagtest::diagConsole().sync.run([] { (void)DiagAccessor::sendDiagRequest("DIAG_START"); });
        // The request is recorded on another thread, so it is awaited first; the console is
        // expected to be open after the single pump that follows.
        ASSERT_TRUE(diagtest::waitFor([] { return diagRequests().contains(QStringLiteral("DIAG_START")); }));
        host->pump();
        ASSERT_TRUE(host->console().isDiagnosisOpen());
    }
    void TearDown() override
    {
        // Reverse of SetUp, with the host going before the views. This also runs when an assertion
        // in SetUp failed, and resetting a host that was not created does nothing.
        host.reset();
        dropAllDiagViews();
    }
    void tick()
    {
        view->tick(true);
        diagtest::settlePosted();
        (void)diagtest::waitFor([] { return true; }, 20);
        host->pump();
    }
    // Pumps until the condition holds: the diag thread takes its messages
    // in on its own task.
    bool until(const std::function<bool()>& condition)
    {
        // Pumping comes before each check, so the condition sees the state after the latest
        // messages. The result is false if the wait runs out.
        return diagtest::waitFor(
            [&] {
                host->pump();
                return condition();
            });
    }
    bool waitRuns(const char* name)
    {
        return until([&] { return runs(name); });
    }
    bool waitResult(int id, unsigned int value)
    {
        // Polls the parameter tree, where 1 stands for a pass and 2 for a fail. Posted events are
        // settled afterwards so that a test can check the view's state straight away.
        const bool reached = until([&] { return read(resultAddress(id)) == value; });
        diagtest::settlePosted();
        return reached;
    }
    bool runs(const char* name)
    {
        // No current command counts as not running, so waiting for !runs(name) also ends when the
        // console has dropped the command. QLatin1String compares the characters, not the
        // pointers.
        const DiagFramework::DiagCommand* current = host->console().currentCommand();
        return current != nullptr && current->isExecuting() && QLatin1String(current->commandName()) == QLatin1String(name);
    }
    // Expects the view on its start page. Category buttons on the main page are tagged from 21
    // upwards, and button 1 of the sub page starts the run.
    void openCategory(unsigned int startTag, unsigned int category)
    {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, startTag));
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + category));
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 1));
        diagtest::settlePosted();
    }
    // Declared first, so it exists before the view and the host and outlives both.
    ToolkitClock clock;
    // Not owned here: dropAllDiagViews() in TearDown takes it away.
    View_Diag* view = nullptr;
    std::unique_ptr<FrameworkHost> host;
};

}  // namespace

TEST_F(DiagFrameworkRun, PassFailAndTimeOutOnTheRealConsole)
{
    openCategory(2, DiagData::DIAG_CATEGORY_CPLD);
    tick();
    ASSERT_TRUE(waitRuns("CPLD_CONNECT"));
    host->answer("CPLD_CONNECT", DiagFramework::DIAG_RESULT_PASS, "ok");
    EXPECT_TRUE(waitResult(20, 1u));
    EXPECT_EQ(View_Diag::STATE_RESULT, view->getDiagState());
    // waitRuns() pumps only the host, so these ticks are what carries the view from the shown
    // result to the next command.
    tick();
    tick();
    ASSERT_TRUE(waitRuns("CPLD_CLK"));
    host->answer("CPLD_CLK", DiagFramework::DIAG_RESULT_FAIL, "no clock");
    EXPECT_TRUE(waitResult(21, 2u));
    tick();
    tick();
    ASSERT_TRUE(waitRuns("CPLD_MUTE"));
    // Moving the clock by hand reaches the time-out without real waiting; the tick after it makes
    // the view notice.
    clock.advance(20001);
    tick();
    EXPECT_TRUE(view->popupNotice()->isVisible());
    // The abort has to reach the console first, so the end of the command is awaited, not checked
    // once.
    EXPECT_TRUE(until([&] { return !runs("CPLD_MUTE"); }));
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    // The aborted command's late answer changes nothing.
    host->answer("CPLD_MUTE", DiagFramework::DIAG_RESULT_PASS, "late");
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    tick();
    // Results 20 and 21 appear in labels 81 and 82, and both must survive the time-out of the
    // third step.
    EXPECT_EQ(QStringLiteral("PASS"), labelText(view->page(View_Diag::VIEW_MODE_SUB), 81));
    EXPECT_EQ(QStringLiteral("FAIL"), labelText(view->page(View_Diag::VIEW_MODE_SUB), 82));
    const QString log = view->diagLog()->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("CPLD_CONNECT"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("FAIL: CPLD_CLK"))) << log.toStdString();
}

TEST_F(DiagFrameworkRun, JudgmentAndAbortOnTheRealConsole)
{
    openCategory(1, DiagData::DIAG_CATEGORY_ALL_LED);
    tick();
    ASSERT_TRUE(waitRuns("ALL_LEDS"));
    // Here the verdict comes from the operator through this pop-up, so the test never calls
    // host->answer().
    ASSERT_TRUE(view->popupJudgment()->isVisible());
    diagtest::tap(view->popupJudgment()->findChild<UIWidgets::PAButton*>(QStringLiteral("Pass")));
    diagtest::settlePosted();
    host->pump();
    EXPECT_TRUE(waitResult(66, 1u));
    EXPECT_EQ(View_Diag::STATE_RESULT, view->getDiagState());
    tick();
    tick();
    ASSERT_TRUE(waitRuns("ORANGE_LEDS"));
    diagtest::tap(view->popupJudgment()->findChild<UIWidgets::PAButton*>(QStringLiteral("Fail")));
    host->pump();
    EXPECT_TRUE(waitResult(67, 2u));
    tick();
    // Stop: served at once, and the run ends there.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 2));
    diagtest::settlePosted();
    EXPECT_EQ(View_Diag::STATE_STOPPED, view->getDiagState());
    tick();
    // Checked after a further tick, which would otherwise have been free to carry the sequence on.
    EXPECT_FALSE(view->isAutoSequence());

    // An operation aborted by the operator ends as not processed.
    diagtest::tap(closeButton(*view));
    // CLOSE leads back to the main page, not the start page, so openCategory() cannot be used
    // here.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + DiagData::DIAG_CATEGORY_SWITCH));
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 1));
    diagtest::settlePosted();
    tick();
    ASSERT_TRUE(waitRuns("SW_PNL"));
    diagtest::tap(view->popupOperation()->findChild<UIWidgets::PAButton*>(QStringLiteral("Button1")));
    EXPECT_TRUE(until([&] { return !runs("SW_PNL"); }));
    // Not processed is stored as 2, the same value as a fail.
    EXPECT_TRUE(waitResult(55, 2u));
    tick();
    tick();
    // Unlike Stop, aborting one operation leaves the sequence running, so the next command
    // follows.
    EXPECT_TRUE(waitRuns("SW_PNC"));
}
