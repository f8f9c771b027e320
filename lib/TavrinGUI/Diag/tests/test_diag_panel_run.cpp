// The self-diagnosis of the panel's categories from the view to the
// hardware: the view's requests reach the framework's console on the
// "Diag" thread, its steps go to the "HUI" thread, where the panel system
// hands them to the panel diagnosis on the simulated panel; the answers and
// verdicts travel back, and the results reach the view through the tree.
#include "DiagFrameworkHost.h"
#include "DiagViewSupport.h"

#include "TavrinHUI/Diagnostics/tests/DiagnosisPanelRig.h"

#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"

#include <cstring>

using namespace diagviewtest;
using DiagFramework::DiagAccessor;
using TAVRIN::DiagData;

namespace {

class DiagPanelRun : public diagtest::DiagConsoleFirst, public diagpanel::DiagnosisPanel {
protected:
    void SetUp() override
    {
        // The view's console hosts the framework's "Diag" thread.
        recordResults = false;
        diagpanel::DiagnosisPanel::SetUp();
        ASSERT_TRUE(hui.begin());
        startModel(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
        model.reset(new diagtest::DiagModel(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8));
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        host.reset(new FrameworkHost());
        diagtest::diagConsole().sync.run([] { (void)DiagAccessor::sendDiagRequest("DIAG_START"); });
        ASSERT_TRUE(until([&] { return diag().holdsPanel(); }));
        ASSERT_TRUE(host->console().isDiagnosisOpen());
    }
    void TearDown() override
    {
        host.reset();
        serveHui();
        dropAllDiagViews();
        model.reset();
        diagpanel::DiagnosisPanel::TearDown();
    }
    // The panel thread's share: its messages, then one turn.
    void serveHui()
    {
        TMS::AbstractMessage message;
        while (hui.next(message)) {
            (void)zqtest::captureLog([&] { (void)system.onReceiveMessage(message); });
        }
        round();
    }
    void tick()
    {
        view->tick(true);
        diagtest::settlePosted();
        host->pump();
        serveHui();
    }
    bool until(const std::function<bool()>& condition, int ms = 60000)
    {
        return diagtest::waitFor(
            [&] {
                host->pump();
                for (int i = 0; i < 4; ++i) {
                    serveHui();
                }
                return condition();
            },
            ms);
    }
    bool runs(const char* name)
    {
        const DiagFramework::DiagCommand* current = host->console().currentCommand();
        return current != nullptr && current->isExecuting() &&
               QLatin1String(current->commandName()) == QLatin1String(name);
    }
    // Runs the view until the command runs on the console.
    bool waitRuns(const char* name)
    {
        return until([&] {
            if (!runs(name)) {
                view->tick(true);
            }
            return runs(name);
        });
    }
    bool waitResult(int id, unsigned int value)
    {
        return until([&] { return read(resultAddress(id)) == value; });
    }
    // A start page item (1 the whole console, 4 the fader boards, 5 the
    // main panel board), then a category of it.
    void openCategory(unsigned int startTag, unsigned int category)
    {
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, startTag));
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + category));
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 1));
        diagtest::settlePosted();
    }
    void clickServed(const std::string& name)
    {
        click(name);
        (void)until([] { return false; }, 20);
    }

    diagpanel::DiagHuiQueue hui;
    std::unique_ptr<diagtest::DiagModel> model;
    ToolkitClock toolkit;
    View_Diag* view = nullptr;
    std::unique_ptr<FrameworkHost> host;
};

}  // namespace

TEST_F(DiagPanelRun, SwitchesPassByHandAndAnAbortEndsTheNext)
{
    openCategory(1, DiagData::DIAG_CATEGORY_SWITCH);
    ASSERT_TRUE(waitRuns("SW_PNL"));
    ASSERT_TRUE(until([&] { return lit("PNCOM/SelStIn1"); }));
    for (const char* name : {"PNCOM/SelStIn1", "PNCOM/SelStIn2", "PNCOM/CueStIn1", "PNCOM/CueStIn2",
                             "PNCOM/OnStIn1", "PNCOM/OnStIn2"}) {
        clickServed(name);
    }
    EXPECT_TRUE(waitResult(55, 1u));
    ASSERT_TRUE(waitRuns("SW_PNC"));
    ASSERT_TRUE(until([&] { return lit("PNCOM/Home"); }));
    // The operator gives up on the keys: not processed, and the panel dark.
    diagtest::tap(view->popupOperation()->findChild<UIWidgets::PAButton*>(QStringLiteral("Button1")));
    EXPECT_TRUE(until([&] { return !runs("SW_PNC"); }));
    EXPECT_TRUE(waitResult(56, 2u));
    EXPECT_TRUE(until([&] { return litCount() == 0; }));
}

TEST_F(DiagPanelRun, AFaderThatNeverArrivesFailsAndTheMasterPasses)
{
    motor("PNCOM/FaderMaster");
    for (int i = 1; i <= 8; ++i) {
        motor("PNFD8_4/Fader" + std::to_string(i));
    }
    zqtest::SubCpuBoard::Motor stuck = goodMotor();
    stuck.neverArrives = true;
    motor("PNFD8_4/Fader2", stuck);
    // The fader boards' item: the board's eight faders, one stuck.
    openCategory(4, DiagData::DIAG_CATEGORY_FADER);
    ASSERT_TRUE(waitRuns("FD_PNFD8"));
    EXPECT_TRUE(waitResult(86, 2u));
    char log[8192] = {0};
    (void)DiagAccessor::getDiagLog(log, sizeof(log));
    EXPECT_NE(nullptr, std::strstr(log, "FaderError = PNFD8_4/Fader2,")) << log;
    // The main board's item: the master fader passes.
    tick();
    tick();
    for (int i = 0; i < 3 && view->viewMode() != View_Diag::VIEW_MODE_START; ++i) {
        diagtest::tap(closeButton(*view));
        diagtest::settlePosted();
    }
    ASSERT_EQ(View_Diag::VIEW_MODE_START, view->viewMode());
    openCategory(5, DiagData::DIAG_CATEGORY_FADER);
    ASSERT_TRUE(waitRuns("FD_PNFD1"));
    EXPECT_TRUE(waitResult(85, 1u));
}
