// The maintenance view's fader calibration page and the panel's fader
// calibration on one tree: the panel system of the console's firmware with
// its calibration on the simulated boards of a ZQ4, driven on the GUI thread
// in simulated time. The page enters, starts and leaves over the progress
// parameter; the panel ages, searches and measures the simulated motors and
// answers through the same parameters.
#include "MaintenanceTestSupport.h"

#include "TavrinGUI/Diag/Widget_FaderCalibration.h"
#include "TavrinHUI/Diagnostics/tests/CalibrationRig.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "UI/GUIWidget/PALabel.h"

#include <set>

using namespace mainttest;
using TAVRIN::Widget_FaderCalibration;
typedef zqtest::SubCpuBoard::Motor Motor;
typedef TAVRIN::TavrinHUIFaderDrive Drive;

namespace {

const char* const kPageIsNg = "/Volatile/FaderCalib:0/Fader:%0/isNG:0";
const char* const kPageSelected = "/Calibration/FaderCalib:0/Fader:%0/Selected:0";
// The calibration items a pass writes, for every fader record.
const char* const kPageItems[] = {"/Calibration/FaderCalib:0/Fader:%0/FactoryCalib:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/Selected:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/UpDuty:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/DownDuty:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/UpMaxDuty:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/DownMaxDuty:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/Position1:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/Position2:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/Position3:0",
                                  "/Calibration/FaderCalib:0/Fader:%0/Position4:0",
                                  kPageIsNg};

class FaderCalibrationOnPanel : public ::testing::Test,
                                private diagtest::DiagConsoleFirst,
                                public calib_test::CalibrationRig {
protected:
    void SetUp() override
    {
        // The tree outlives the test: what a pass stores is put back after.
        for (const char* item : kPageItems) {
            for (unsigned int i = 0; i < TAVRIN::TavrinHUICalibration::kFaderCount; ++i) {
                kept.push_back(valueOf(at(item, i)));
            }
        }
        // The value the console boots with: a 1 left by an earlier test
        // would be no change when the page enters.
        setUInt(QString::fromLatin1(kProgressAddress), 0);
        diagConsole().settle();
        setUpRig();
        ASSERT_NO_FATAL_FAILURE(start(calib_test::zq4()));
        scheduleAll();
        f.standInAnswers = false;
        ASSERT_NE(nullptr, f.open(5));
        page = f.view->faderCalibration();
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(untilProgress(2)) << progress();
    }
    void TearDown() override
    {
        diagtest::dropDiagViews({kView, "View_ConfirmFaderCalibration"});
        (void)turnUntil([] { return false; }, 5);
        tearDownRig();
        auto value = kept.begin();
        for (const char* item : kPageItems) {
            for (unsigned int i = 0; i < TAVRIN::TavrinHUICalibration::kFaderCount && value != kept.end(); ++i) {
                setUInt(at(item, i), *value++);
            }
        }
        diagConsole().settle();
    }
    unsigned int progress() const { return valueOf(QString::fromLatin1(kProgressAddress)); }
    // Panel turns of `ms` simulated milliseconds, the page hearing of what
    // changed every tenth, until the progress is `value`.
    bool untilProgress(unsigned int value, unsigned int most = 400, unsigned int ms = 10)
    {
        unsigned int turns = 0;
        return turnUntil(
            [&] {
                if (++turns % 10 != 0) {
                    return false;
                }
                settlePosted();
                return progress() == value;
            },
            most, ms);
    }
    UIWidgets::PAButton* button(unsigned int tag) const
    {
        return qobject_cast<UIWidgets::PAButton*>(page->findChildByTag(tag, 0xFFFFFFFFu));
    }
    QString message() const
    {
        return qobject_cast<UIWidgets::PALabel*>(page->findChildByTag(6, 0xFFFFFFFFu))->title();
    }
    // START, the confirmation's OK: the page asks for the motors.
    void startMotors()
    {
        ASSERT_TRUE(button(1)->isEnabled());
        diagtest::tap(button(1));
        settlePosted();
        UIWidgets::View* confirm = diagConsole().view<UIWidgets::View>("View_ConfirmFaderCalibration");
        ASSERT_NE(nullptr, confirm);
        diagtest::tap(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton")));
        settlePosted();
        ASSERT_TRUE(untilProgress(100, 50)) << progress();
        EXPECT_EQ(14u, page->getFaderCalibState());
        EXPECT_TRUE(calib->isMotorOnly());
    }
    // The whole motor calibration in simulated time, to the results.
    void untilResults() { ASSERT_TRUE(untilProgress(200, 30000, 20)) << progress(); }
    std::set<unsigned int> ngOnPage() const
    {
        std::set<unsigned int> out;
        for (unsigned int i = 0; i < 17; ++i) {
            if (valueOf(at(kPageIsNg, i)) != 0) {
                out.insert(i);
            }
        }
        return out;
    }
    const viewtest::Request* calibError() const
    {
        const viewtest::Request* r = diagConsole().hub.lastRequest(QStringLiteral("View_ConfirmFaderCalibration"));
        return r != nullptr && r->options.value(QStringLiteral("_ConfirmType")).toString() == QLatin1String("CalibError")
                   ? r
                   : nullptr;
    }

    MaintenanceFixture f{TAVRIN::TavrinProductInfo::PRODUCT_ZQ4};
    Widget_FaderCalibration* page = nullptr;
    std::vector<unsigned int> kept;
};

}  // namespace

TEST_F(FaderCalibrationOnPanel, EnteringSelectsTheModelsFadersAndOffersStart)
{
    EXPECT_EQ(2u, page->getFaderCalibState());
    EXPECT_EQ(QStringLiteral("Select faders. Then Press START Button."), message());
    EXPECT_EQ(16u, page->chFaderNum());
    for (unsigned int i = 0; i < 17; ++i) {
        EXPECT_EQ(1u, valueOf(at(kPageSelected, i))) << i;
    }
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_NE(nullptr, system.inputOwner().holder());
}

TEST_F(FaderCalibrationOnPanel, RunsEndWithTheFailedFadersOnThePage)
{
    // Fader 17 is the first of board 3, calibration index 1 on the page.
    Motor heavy;  // needs more than the 50 % the search may give
    heavy.minimumPower = Drive::convertDutyToValue(51);
    Motor stalling;  // every move is stopped short
    stalling.stalls = 100000;
    Motor weak;  // stalled at the low duties, backed off, retried and passed
    weak.minimumPower = Drive::convertDutyToValue(30);
    typedef TAVRIN::TavrinHUICalibration C;
    const struct {
        const char* name;
        Motor motor;
        std::set<unsigned int> ng;
        int upSearch;  // how fader 17's upward search ended
        int upDuty;    // 0: not compared
    } cases[] = {{"all good", Motor(), {}, C::SEARCH_FINISHED, 29},
                 {"too heavy", heavy, {1}, C::SEARCH_EXCLUDED, 50},
                 {"stalling", stalling, {1}, C::SEARCH_FAILED, 0},
                 {"weak", weak, {}, C::SEARCH_FINISHED, 30}};
    bool first = true;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (!first) {
            // Cancel on the results: ready again for the next run.
            diagtest::tap(button(2));
            settlePosted();
            ASSERT_TRUE(untilProgress(2)) << progress();
        }
        first = false;
        scheduleAll();
        setMotor(17, row.motor);
        diagConsole().hub.requests.clear();
        ASSERT_NO_FATAL_FAILURE(startMotors());
        ASSERT_NO_FATAL_FAILURE(untilResults());
        settlePosted();
        EXPECT_EQ(row.ng, ngOnPage());
        EXPECT_EQ(15u, page->getFaderCalibState());
        EXPECT_EQ(row.upSearch, calib->faderStatus()[17].searchState[0]);
        if (row.upDuty != 0) {
            EXPECT_EQ(row.upDuty, calib->faderStatus()[17].duty[0]);
        }
        const viewtest::Request* error = calibError();
        ASSERT_EQ(!row.ng.empty(), error != nullptr);
        if (error != nullptr) {
            EXPECT_TRUE(error->posted);
        }
        EXPECT_TRUE(button(3)->isEnabled());
        EXPECT_EQ(QStringLiteral("Press Apply or Cancel Button to Finish."), message());
        diagtest::dropDiagViews({"View_ConfirmFaderCalibration"});
        ASSERT_TRUE(diagtest::openDiagView(kView));
    }
}

TEST_F(FaderCalibrationOnPanel, LeavingMidRunStopsThePassAndTheNextEntryCalibratesAndApplies)
{
    ASSERT_NO_FATAL_FAILURE(startMotors());
    // Some aging cycles, then the page is left in the middle of the run.
    ASSERT_TRUE(turnUntil([&] { return calib->agingCount() >= 2; }, 2000, 20));
    const size_t before = records(17).size();
    f.goTo(0);
    ASSERT_TRUE(untilProgress(205, 50));
    EXPECT_EQ(0, calib->phase());
    EXPECT_FALSE(calib->isTimerRunning());
    EXPECT_EQ(nullptr, system.inputOwner().holder());
    // The faders get their stored records back: nothing stored, the defaults.
    ASSERT_TRUE(turnUntil([&] { return records(17).size() > before; }, 50));
    EXPECT_EQ(86, records(17).back()[6]);

    // Back on the page: a new pass from ready, the whole run, Apply.
    f.goTo(5);
    ASSERT_TRUE(untilProgress(2)) << progress();
    ASSERT_NO_FATAL_FAILURE(startMotors());
    ASSERT_NO_FATAL_FAILURE(untilResults());
    settlePosted();
    EXPECT_TRUE(ngOnPage().empty());
    EXPECT_EQ(nullptr, calibError());
    diagtest::tap(button(3));
    settlePosted();
    ASSERT_TRUE(turnUntil([&] { return calib->isApplied(); }, 200));
    EXPECT_EQ(static_cast<unsigned int>(Drive::convertDutyToValue(29)),
              valueOf(QStringLiteral("/Calibration/FaderCalib:0/Fader:1/UpDuty:0")));
    EXPECT_EQ(1u, valueOf(QStringLiteral("/Calibration/FaderCalib:0/Fader:1/FactoryCalib:0")));
}
