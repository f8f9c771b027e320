// The fader calibration page of the maintenance view against a panel
// stand-in: the progress table, the models' fader sections, the results
// after a run, the buttons by state, a whole round through the real
// confirmation and device-control backup, and a request the panel leaves
// unanswered.
#include "MaintenanceTestSupport.h"

#include <QImage>

#include "TavrinGUI/Diag/Widget_FaderCalibration.h"
#include "UI/GUIWidget/PALabel.h"

using namespace mainttest;
using TAVRIN::Widget_FaderCalibration;

namespace {

// at() puts a fader index in the place of %0. Index 0 is the stereo master and the channel faders
// count from 1, so the largest model uses the records 0 to 32.
const char* const kFaderSelected = "/Calibration/FaderCalib:0/Fader:%0/Selected:0";
const char* const kIsNg = "/Volatile/FaderCalib:0/Fader:%0/isNG:0";

class FaderCalibrationPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flags live in the parameter tree, which outlives the fixture, so they are cleared
        // before the page opens and again in TearDown.
        clearFlags();
        ASSERT_NE(nullptr, f.open(5));
        page = f.view->faderCalibration();
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(page->isVisible());
        // Opening the view may itself have made requests; from here confirmation() finds just
        // those of the test body.
        diagConsole().hub.requests.clear();
    }
    void TearDown() override { clearFlags(); }
    static void clearFlags()
    {
        for (unsigned int i = 0; i < 33; ++i) {
            setUInt(at(kFaderSelected, i), 0);
            setUInt(at(kIsNg, i), 0);
        }
    }
    // Writes a progress value as the panel would and lets the posted events run, so the page has
    // taken the change before the caller checks it.
    void progress(unsigned int value)
    {
        setUInt(QString::fromLatin1(kProgressAddress), value);
        settlePosted();
    }
    // The tags used here are 1 for START, 2 for Cancel, 3 for Apply, 6 for the message and 7 for
    // the progress bar.
    UIWidgets::PAWidget* child(unsigned int tag) const { return page->findChildByTag(tag, 0xFFFFFFFFu); }
    UIWidgets::PAButton* button(unsigned int tag) const { return qobject_cast<UIWidgets::PAButton*>(child(tag)); }
    QString message() const { return qobject_cast<UIWidgets::PALabel*>(child(6))->title(); }
    // Null when the confirmation was not requested since the hub's list was last cleared, so a
    // test clears the list before the step it looks at.
    const viewtest::Request* confirmation() const
    {
        return diagConsole().hub.lastRequest(QStringLiteral("View_ConfirmFaderCalibration"));
    }
    MaintenanceFixture f{1};
    Widget_FaderCalibration* page = nullptr;
};

}  // namespace

TEST_F(FaderCalibrationPage, ProgressValuesSetThePage)
{
    f.panel->answers = false;
    // The rows run in order on one page and build on each other. 95 and 19 follow 199, so state
    // 14, its message and its bar stay, while the percentage still changes to 0 and then 10. For
    // 150 and 199 the percentage is the progress less 100.
    const struct {
        unsigned int progress;
        unsigned int state;  // 99: unchanged (invalid progress)
        unsigned int percent;
        const char* message;
        bool bar;
    } cases[] = {{2, 2, 0, "Select faders. Then Press START Button.", false},
                 {150, 14, 50, "Progressing...", true},
                 {199, 14, 99, "Progressing...", true},
                 {95, 99, 0, "Progressing...", true},
                 {19, 99, 10, "Progressing...", true},
                 {90, 12, 100, "", false},
                 {200, 15, 100, "Press Apply or Cancel Button to Finish.", true},
                 {205, 18, 100, "Press Apply or Cancel Button to Finish.", true}};
    unsigned int state = page->getFaderCalibState();
    for (const auto& row : cases) {
        progress(row.progress);
        if (row.state != 99) {
            state = row.state;
        }
        EXPECT_EQ(state, page->getFaderCalibState()) << row.progress;
        EXPECT_EQ(row.percent, page->progressPercent()) << row.progress;
        EXPECT_EQ(QString::fromLatin1(row.message), message()) << row.progress;
        EXPECT_EQ(row.bar, child(7)->isVisible()) << row.progress;
    }
}

TEST(FaderCalibrationModels, EachModelGetsItsFaderSection)
{
    (void)diagConsole();  // the application and the models
    // Each bank of eight faders adds 137 pixels of width (324, 461, 598), and the section is
    // centred in the 665 pixel page: (665 - 461) / 2 gives the 102 of the 24 fader model. A model
    // of type NONE gets the 32 fader layout.
    const struct {
        TAVRIN::TavrinProductInfo::ProductType type;
        unsigned int faders;
        QRect rect;
    } cases[] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 32, QRect(34, 100, 598, 260)},
                 {TAVRIN::TavrinProductInfo::PRODUCT_ZQ6, 24, QRect(102, 100, 461, 260)},
                 {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, 16, QRect(171, 100, 324, 260)},
                 {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, 32, QRect(34, 100, 598, 260)},
                 {TAVRIN::TavrinProductInfo::PRODUCT_NONE, 32, QRect(34, 100, 598, 260)}};
    for (const auto& row : cases) {
        Widget_FaderCalibration page(nullptr, row.type);
        EXPECT_EQ(row.faders, page.chFaderNum()) << row.type;
        ASSERT_NE(nullptr, page.grayOut());
        EXPECT_EQ(row.rect, page.grayOut()->geometry()) << row.type;
        EXPECT_EQ(QRect(135, 0, 665, 480), page.geometry());
    }
    Widget_FaderCalibration page(nullptr, TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    // Values out of range are refused: state 19 returns 0x80000000, and the property lookup
    // returns null for an unknown index or progress value. The lookup takes a progress value, not
    // a state, and its index 3 is not the label's tag, which is 6.
    EXPECT_EQ(0x80000000u, page.setFaderCalibState(19));
    EXPECT_EQ(nullptr, page.getFaderCalibWidgetProp(150, 5));
    EXPECT_EQ(nullptr, page.getFaderCalibWidgetProp(19, 0));
    ASSERT_NE(nullptr, page.getFaderCalibWidgetProp(150, 3));
    EXPECT_STREQ("Progressing...", page.getFaderCalibWidgetProp(150, 3)->title);
}

TEST_F(FaderCalibrationPage, ResultsAfterTheRun)
{
    f.panel->answers = false;
    // Some failed faders still leave Apply enabled beside the error confirmation; only when all 33
    // records failed is Apply disabled and the message "Completed.". The last row's list is empty
    // here and filled in the loop.
    const struct {
        std::vector<unsigned int> ng;
        bool confirmation;
        bool applyEnabled;
        const char* message;
    } cases[] = {{{}, false, true, "Press Apply or Cancel Button to Finish."},
                 {{5}, true, true, "Press Apply or Cancel Button to Finish."},
                 {std::vector<unsigned int>(), true, false, "Completed."}};
    for (unsigned int n = 0; n < 3; ++n) {
        std::vector<unsigned int> ng = cases[n].ng;
        if (n == 2) {
            for (unsigned int i = 0; i < 33; ++i) {
                ng.push_back(i);
            }
        }
        clearFlags();
        for (unsigned int fader : ng) {
            setUInt(at(kIsNg, fader), 1);
        }
        // The round before left the progress at 200, and writing the same value again would be no
        // change. Going through 150 makes the 200 below a fresh end of run, with the failure flags
        // already in place.
        progress(150);
        diagConsole().hub.requests.clear();
        progress(200);
        const viewtest::Request* request = confirmation();
        ASSERT_EQ(cases[n].confirmation, request != nullptr) << n;
        if (request != nullptr) {
            EXPECT_EQ(QStringLiteral("CalibError"), request->options.value(QStringLiteral("_ConfirmType")).toString());
            EXPECT_TRUE(request->posted);
        }
        EXPECT_TRUE(button(2)->isEnabled()) << n;
        EXPECT_EQ(cases[n].applyEnabled, button(3)->isEnabled()) << n;
        EXPECT_EQ(QString::fromLatin1(cases[n].message), message()) << n;
        // Takes the confirmation away and brings the maintenance view back, for the next round and
        // for the picture grabbed after the loop.
        diagtest::dropDiagViews({"View_ConfirmFaderCalibration"});
        ASSERT_TRUE(diagtest::openDiagView(kView));
    }
    // A failed strip is marked red; a passed one is not.
    clearFlags();
    setUInt(at(kIsNg, 5), 1);
    progress(150);
    progress(200);
    const QImage mask = page->grayOut()->grab().toImage();
    // Strips are 16 pixels apart, with 9 more after each bank of eight. Fader 5 is strip 4 counted
    // from zero, at x = 18 + 64 + 7 = 89; fader 9 opens the second bank, at x = 18 + 128 + 9 + 7 =
    // 162.
    const QColor failed = mask.pixelColor(18 + 16 * 4 + 7, 120);
    const QColor passed = mask.pixelColor(18 + 16 * 8 + 9 + 7, 120);
    EXPECT_GT(failed.red(), failed.green() + 40) << failed.name().toStdString();
    EXPECT_LT(passed.red(), passed.green() + 40) << passed.name().toStdString();
    diagtest::expectCleanScreen(*f.view, QStringLiteral("ZQ8_MaintenanceFaderCalibrationResults"));
}

TEST_F(FaderCalibrationPage, ButtonsWriteByState)
{
    f.panel->answers = false;
    const struct {
        unsigned int progress;
        unsigned int tag;
        unsigned int written;  // 0: nothing written
    } cases[] = {{0, 1, 1}, {1, 1, 0}, {2, 2, 0}, {2, 3, 0}, {150, 2, 0}, {200, 2, 2}, {200, 3, 201}, {201, 3, 0},
                 {204, 1, 0}, {205, 1, 0}};
    for (const auto& row : cases) {
        progress(row.progress);
        // Read back rather than taken from the row, because the page may already have answered: it
        // turns 204 into 1 by itself.
        const unsigned int before = valueOf(QString::fromLatin1(kProgressAddress));
        // Calling the handler directly reaches it even where the button is disabled, so its own
        // check of the state is tested.
        page->releaseButton(button(row.tag));
        diagConsole().settle();
        const unsigned int after = valueOf(QString::fromLatin1(kProgressAddress));
        EXPECT_EQ(row.written != 0 ? row.written : before, after) << row.progress << " tag " << row.tag;
    }
    // START when ready asks first.
    progress(2);
    diagConsole().hub.requests.clear();
    page->releaseButton(button(1));
    ASSERT_NE(nullptr, confirmation());
    EXPECT_EQ(QStringLiteral("CalibStart"), confirmation()->options.value(QStringLiteral("_ConfirmType")).toString());
    // START alone leaves the progress at 2; the confirmation's OK is what moves it to 91.
    EXPECT_EQ(2u, valueOf(QString::fromLatin1(kProgressAddress)));
    // A release without a button must be tolerated.
    page->releaseButton(nullptr);
}

TEST_F(FaderCalibrationPage, StartFollowsTheSelection)
{
    f.panel->answers = false;
    // While the motors are asked for, START stays disabled even with a fader selected. At progress
    // 0 the selection decides, and a change of it updates the button without a new progress value.
    progress(91);
    setUInt(at(kFaderSelected, 4), 1);
    settlePosted();
    EXPECT_FALSE(button(1)->isEnabled());
    progress(0);
    EXPECT_TRUE(button(1)->isEnabled());
    setUInt(at(kFaderSelected, 4), 0);
    settlePosted();
    EXPECT_FALSE(button(1)->isEnabled());
    // The stereo master counts too.
    setUInt(at(kFaderSelected, 0), 1);
    settlePosted();
    EXPECT_TRUE(button(1)->isEnabled());
}

TEST_F(FaderCalibrationPage, AppliedStartsTheNextRound)
{
    f.panel->answers = false;
    progress(204);
    EXPECT_EQ(1u, valueOf(QString::fromLatin1(kProgressAddress)));
}

TEST_F(FaderCalibrationPage, AWholeRoundThroughTheConfirmationAndTheBackup)
{
    // Set up before the round, so that the backup request made after Apply finds its answer.
    BackupReplies backups;
    setUInt(at(kFaderSelected, 2), 1);
    // No fader fails, so no error confirmation comes between the results and Apply.
    f.panel->ngFaders = {};
    progress(2);
    ASSERT_EQ(2u, page->getFaderCalibState());
    diagtest::tap(button(1));
    settlePosted();
    UIWidgets::View* confirm = diagConsole().view<UIWidgets::View>("View_ConfirmFaderCalibration");
    ASSERT_NE(nullptr, confirm);
    ASSERT_TRUE(confirm->isVisible());
    diagtest::tap(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton")));
    settlePosted();
    // 91, the motors, the results: Apply is offered.
    ASSERT_EQ(200u, valueOf(QString::fromLatin1(kProgressAddress)));
    EXPECT_EQ(15u, page->getFaderCalibState());
    EXPECT_TRUE(button(3)->isEnabled());
    diagtest::tap(button(3));
    // The panel stores, the device-control thread answers, the view writes
    // 204 and the page starts again from ready.
    EXPECT_TRUE(waitFor([&] {
        settlePosted();
        return valueOf(QString::fromLatin1(kProgressAddress)) == 2u;
    }));
    EXPECT_EQ(QStringList({"FaderCalib"}), backups.settled());
    const std::vector<unsigned int>& seen = f.panel->seen;
    const std::vector<unsigned int> tail = {91, 150, 200, 201, 204, 1, 2};
    ASSERT_GE(seen.size(), tail.size());
    EXPECT_EQ(tail, std::vector<unsigned int>(seen.end() - static_cast<long>(tail.size()), seen.end()));
    diagtest::dropDiagViews({"View_ConfirmFaderCalibration"});
}

TEST_F(FaderCalibrationPage, ARequestThePanelLeavesUnansweredGivesReadyBack)
{
    // Replaces waiting in real time and is in place before the request, so the whole wait is
    // measured on it.
    SteppedGUIClock clock;
    f.panel->answers = false;
    progress(2);
    // The confirmation's OK: the motors are asked for and the pages locked.
    progress(91);
    UIWidgets::PAWidget* nav = f.view->findChild<UIWidgets::PAWidget*>(QStringLiteral("Navigation"));
    EXPECT_FALSE(nav->findChildByTag(1, 0xFFFFFFFFu)->isEnabled());
    EXPECT_TRUE(page->isWaitingForPanel());
    diagConsole().warnings.clear();
    // The limit is inclusive: one millisecond short the page still waits, and at exactly the
    // timeout checkPanelAnswer gives up, returns true and puts the progress back to 2.
    clock.advance(Widget_FaderCalibration::kPanelAnswerTimeoutMs - 1);
    EXPECT_FALSE(page->checkPanelAnswer());
    clock.advance(1);
    EXPECT_TRUE(page->checkPanelAnswer());
    settlePosted();
    EXPECT_EQ(2u, valueOf(QString::fromLatin1(kProgressAddress)));
    EXPECT_EQ(2u, page->getFaderCalibState());
    EXPECT_TRUE(nav->findChildByTag(1, 0xFFFFFFFFu)->isEnabled());
    EXPECT_TRUE(diagConsole().warnings.ids.contains(QStringLiteral("WMID_OPERATION_FAILED")));
    // An answer in time ends the wait.
    progress(91);
    clock.advance(100);
    progress(150);
    EXPECT_FALSE(page->isWaitingForPanel());
    // With the wait ended by 150, a full timeout more must not reset a run that is under way.
    clock.advance(Widget_FaderCalibration::kPanelAnswerTimeoutMs);
    EXPECT_FALSE(page->checkPanelAnswer());
    EXPECT_EQ(150u, valueOf(QString::fromLatin1(kProgressAddress)));
    // A request still waiting when the page is left is given up with it.
    progress(91);
    EXPECT_TRUE(page->isWaitingForPanel());
    f.goTo(0);
    EXPECT_EQ(205u, valueOf(QString::fromLatin1(kProgressAddress)));
    EXPECT_FALSE(page->isWaitingForPanel());
    // Leaving wrote 205 and dropped the wait, so a late check must not write 2 over it.
    clock.advance(Widget_FaderCalibration::kPanelAnswerTimeoutMs);
    EXPECT_FALSE(page->checkPanelAnswer());
    EXPECT_EQ(205u, valueOf(QString::fromLatin1(kProgressAddress)));
}
