// The fader tests of the panel diagnosis over the simulated fader boards:
// motors on a schedule, reports played by hand where a test needs a
// particular status, the fail message, the calibrated power limits of the
// whole-panel test and a timer command in the middle of a test.
#include "DiagnosisPanelRig.h"

#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"

using namespace diagpanel;
typedef TavrinProductInfo PI;
typedef zqtest::SubCpuBoard::Motor DiagMotor;

namespace {

class DiagnosisFaders : public DiagnosisPanel {
protected:
    void begin(unsigned int model)
    {
        startModel(model);
        ASSERT_TRUE(request("DIAG_START", 1).empty());
    }
    std::vector<unsigned char> modes(const std::string& fader)
    {
        return boardNamed(boardPart(fader)).driveModes(faderNumber(fader));
    }
    bool waitMoves(const std::string& fader, size_t count, unsigned int most = 800)
    {
        return turnUntil([&] { return modes(fader).size() >= count; }, most);
    }
    // The test has sent record i's fader up, or back down.
    bool sentUp(size_t i)
    {
        return turnUntil([&] { return !diag().faderEvents()[i].sentDown; }, 2000);
    }
    bool sentDown(size_t i)
    {
        return turnUntil([&] { return diag().faderEvents()[i].sentDown; }, 2000);
    }
    // Runs the panel until the test has replied.
    std::vector<DiagReply> untilReply(unsigned int most = 3000)
    {
        std::vector<DiagReply> got;
        for (unsigned int i = 0; i < most && got.empty(); i += 50) {
            pass(500);
            got = results.take();
        }
        return got;
    }
};

TEST_F(DiagnosisFaders, MasterFaderUpAndDownPasses)
{
    begin(PI::PRODUCT_ZQ8);
    motor("PNCOM/FaderMaster");
    EXPECT_TRUE(request("FD_PNFD1", 3).empty());
    EXPECT_TRUE(lit("PNCOM/SelMaster"));
    ASSERT_EQ(1u, diag().faderEvents().size());
    EXPECT_STREQ("PNCOM/FaderMaster", diag().faderEvents()[0].faderName);
    // At the bottom: the expiry after three seconds is idle, the one after
    // six sends the fader up.
    pass(5900);
    EXPECT_TRUE(diag().faderEvents()[0].sentDown);
    pass(150);
    EXPECT_FALSE(diag().faderEvents()[0].sentDown);
    const std::vector<DiagReply> replies = untilReply();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("FD_PNFD1", replies[0].command);
    EXPECT_EQ(3u, replies[0].sequence);
    EXPECT_EQ(1u, replies[0].result);
    // To the bottom, up, down (after whatever the board was sent at start).
    const std::vector<unsigned char> sent = modes("PNCOM/FaderMaster");
    ASSERT_LE(3u, sent.size());
    EXPECT_EQ((std::vector<unsigned char>{0, 2, 2}), std::vector<unsigned char>(sent.end() - 3, sent.end()));
    EXPECT_FALSE(lit("PNCOM/SelMaster"));
    EXPECT_FALSE(diag().isTimerRunning());
    // The fader got the diagnosis drive set of its board's format.
    const auto records = boardNamed("PNCOM").driveRecords(faderNumber("PNCOM/FaderMaster"));
    ASSERT_FALSE(records.empty());
    EXPECT_TRUE(std::equal(records.back().begin(), records.back().end(), TAVRIN::individualParameter_Diag0));
}

TEST_F(DiagnosisFaders, FailedFadersAreListedAndKeepTheirLedsLit)
{
    begin(PI::PRODUCT_ZQ8);
    for (int i = 1; i <= 8; ++i) {
        motor("PNFD8_4/Fader" + std::to_string(i));
    }
    // Fader 3 reports 0x10 on the way up and 0x10 with 0x08 on the way
    // down; fader 7 arrives with 0x08 only. Fader 5 says nothing on the way
    // up and 0x10 first on the way down, then 0x08, which no longer counts.
    DiagMotor silent;
    silent.neverArrives = true;
    motor("PNFD8_4/Fader3", silent);
    motor("PNFD8_4/Fader5", silent);
    DiagMotor alternative = goodMotor();
    alternative.arrivalEvent = zqtest::SubCpuBoard::EVENT_ARRIVED_ALT;
    motor("PNFD8_4/Fader7", alternative);

    EXPECT_TRUE(request("FD_PNFD8", 4).empty());
    ASSERT_EQ(8u, diag().faderEvents().size());
    ASSERT_TRUE(sentUp(2));
    faderReports("PNFD8_4/Fader3", {4}, 1003);
    ASSERT_TRUE(sentDown(2));
    faderReports("PNFD8_4/Fader3", {3, 4}, 20);
    ASSERT_TRUE(sentUp(4));
    ASSERT_TRUE(sentDown(4));
    faderReports("PNFD8_4/Fader5", {4}, 20);
    faderReports("PNFD8_4/Fader5", {3}, 20);

    const std::vector<DiagReply> replies = untilReply();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("FD_PNFD8", replies[0].command);
    EXPECT_EQ(4u, replies[0].sequence);
    EXPECT_EQ(0u, replies[0].result);
    EXPECT_EQ("FaderError = PNFD8_4/Fader3,PNFD8_4/Fader7,", replies[0].text);
    for (int i = 1; i <= 8; ++i) {
        const std::string sel = "PNFD8_4/Sel" + std::to_string(i);
        EXPECT_EQ(i == 3 || i == 7, lit(sel)) << sel;
    }
    EXPECT_EQ(0x0018, diag().faderEvents()[2].status);
    EXPECT_EQ(0x0010, diag().faderEvents()[4].status);
}

TEST_F(DiagnosisFaders, FadersOfABoardThatIsNotThereAllFail)
{
    // A rack has no fader boards: no fader reports, each move waits out its
    // two seconds, and every fader is listed.
    begin(PI::PRODUCT_ZQRACK);
    EXPECT_TRUE(request("FD_PNFD8", 5).empty());
    ASSERT_EQ(8u, diag().faderEvents().size());
    pass(7000);
    EXPECT_TRUE(results.take().empty());
    const std::vector<DiagReply> replies = untilReply(60000);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(0u, replies[0].result);
    std::string all = "FaderError = ";
    for (int i = 1; i <= 8; ++i) {
        all += "PNFD8_4/Fader" + std::to_string(i) + ",";
    }
    EXPECT_EQ(all, replies[0].text);
}

TEST_F(DiagnosisFaders, TimerCommandDuringAFaderTestLetsItFinishUnderItsOwnName)
{
    begin(PI::PRODUCT_ZQ8);
    motor("PNCOM/FaderMaster");
    EXPECT_TRUE(request("FD_PNFD1", 6).empty());
    pass(100);
    std::vector<DiagReply> replies = request("TIMER_3", 7);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("TIMER_3", replies[0].command);
    EXPECT_TRUE(lit("PNCOM/SelMaster"));
    replies = untilReply();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("FD_PNFD1", replies[0].command);
    EXPECT_EQ(6u, replies[0].sequence);
    EXPECT_EQ(1u, replies[0].result);
}

// The whole-panel test drives each fader with its own calibrated limits:
// the calibration rows count from the model's first fader board.
class DiagnosisFadersOnTree : public DiagnosisFaders {
protected:
    void SetUp() override
    {
        DiagnosisFaders::SetUp();
        console = &tavrintest::Console::get(tavrintest::editorRoots());
    }
    void TearDown() override
    {
        DiagnosisFaders::TearDown();
        tavrintest::Console::release();
    }
    void calibration(const char* name, unsigned int row, unsigned int value)
    {
        ASSERT_EQ(0u, console->set("Calibration", name, {0, row}, JVariant(value)) & 0x80000000u) << name;
    }
    std::vector<zqtest::SubCpuBoard::DriveRecord> records(const std::string& fader)
    {
        return boardNamed(boardPart(fader)).driveRecords(faderNumber(fader));
    }
    tavrintest::Console* console = nullptr;
};

TEST_F(DiagnosisFadersOnTree, WholePanelTestOfAZQ6ReadsTheRowsOfItsOwnFaders)
{
    begin(PI::PRODUCT_ZQ6);
    calibration("FaderCalib/Fader/UpDuty", 0, 33);      // master
    calibration("FaderCalib/Fader/UpDuty", 1, 50);      // PNFD8_2/Fader1, the ZQ6's first
    calibration("FaderCalib/Fader/UpMaxDuty", 1, 200);  // above the minimum: taken
    calibration("FaderCalib/Fader/DownDuty", 1, 0);     // 0 keeps the set's minimum
    calibration("FaderCalib/Fader/UpDuty", 9, 77);      // PNFD8_3/Fader1
    calibration("FaderCalib/Fader/UpMaxDuty", 9, 10);   // not above the minimum: kept
    EXPECT_TRUE(request("FD_TOTAL", 8).empty());
    ASSERT_EQ(25u, diag().faderEvents().size());
    EXPECT_STREQ("PNFD8_2/Fader1", diag().faderEvents()[0].faderName);
    EXPECT_STREQ("PNCOM/FaderMaster", diag().faderEvents()[24].faderName);
    EXPECT_TRUE(lit("PNFD8_2/Sel1"));
    EXPECT_FALSE(lit("PNFD8_1/Sel1"));
    // Each board took its start-up record before; the test's comes next.
    ASSERT_TRUE(turnUntil(
        [&] {
            for (const char* name : {"PNFD8_2/Fader1", "PNFD8_2/Fader2", "PNFD8_3/Fader1", "PNCOM/FaderMaster"}) {
                if (records(name).size() < 2) {
                    return false;
                }
            }
            return true;
        },
        1000));
    // Old format: minimum bytes 4 and 6 up, 11 and 13 down; maximum 10 up.
    const auto first = records("PNFD8_2/Fader1").back();
    EXPECT_EQ(50, first[4]);
    EXPECT_EQ(50, first[6]);
    EXPECT_EQ(200, first[10]);
    EXPECT_EQ(TAVRIN::individualParameter_Diag0[11], first[11]);
    const auto ninth = records("PNFD8_3/Fader1").back();
    EXPECT_EQ(77, ninth[4]);
    EXPECT_EQ(TAVRIN::individualParameter_Diag0[10], ninth[10]);
    EXPECT_EQ(33, records("PNCOM/FaderMaster").back()[4]);
    EXPECT_EQ(TAVRIN::individualParameter_Diag0[4], records("PNFD8_2/Fader2").back()[4]);
}

TEST_F(DiagnosisFadersOnTree, WholePanelTestOfAZQ4TestsSeventeenFaders)
{
    begin(PI::PRODUCT_ZQ4);
    EXPECT_TRUE(request("FD_TOTAL", 9).empty());
    ASSERT_EQ(17u, diag().faderEvents().size());
    EXPECT_STREQ("PNFD8_3/Fader1", diag().faderEvents()[0].faderName);
    unsigned int selLit = 0;
    for (const std::string& name : allLedNames()) {
        if (name.find("/Sel") != std::string::npos && lit(name)) {
            ++selLit;
        }
    }
    EXPECT_EQ(17u, selLit);
    EXPECT_EQ(1u, TavrinHUIDiagnostics::calibrationChannel(16, 16));
    EXPECT_EQ(16u, TavrinHUIDiagnostics::calibrationChannel(31, 16));
    EXPECT_EQ(0u, TavrinHUIDiagnostics::calibrationChannel(32, 16));
    EXPECT_EQ(32u, TavrinHUIDiagnostics::calibrationChannel(31, 0));
}

}  // namespace
