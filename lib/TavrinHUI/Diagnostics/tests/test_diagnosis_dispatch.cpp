// The panel diagnosis on the simulated panel: replies of the dispatch and
// the control words, the connection checks, the timer commands, the
// product commands and the take-over of the panel's inputs beside the other
// service tools.
#include "DiagnosisPanelRig.h"

#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

#include <fstream>
#include <sys/stat.h>

using namespace diagpanel;
typedef TavrinProductInfo PI;

namespace {

class DiagnosisDispatch : public DiagnosisPanel {};

TEST_F(DiagnosisDispatch, DiagInitFirstSendsNothingAndLeavesThePanelDark)
{
    startModel(PI::PRODUCT_ZQ8);
    EXPECT_EQ(-1, diag().currentCommand());
    EXPECT_LT(380u, diag().ledCount());  // 141 + 4 x 56 + 18 LEDs that exist
    // The current command is still none: the pass has no name to go under.
    EXPECT_TRUE(request("DIAG_INIT", 1).empty());
    EXPECT_EQ(0u, litCount());
    // Once a command ran, DIAG_INIT passes under that command's name.
    ASSERT_EQ(1u, request("PNC_CONNECT", 2).size());
    const std::vector<DiagReply> replies = request("DIAG_INIT", 3);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("PNC_CONNECT", replies[0].command);
    EXPECT_EQ(2u, replies[0].sequence);
    EXPECT_EQ(1u, replies[0].result);
}

TEST_F(DiagnosisDispatch, AbortDuringASwitchTestFailsThatTestAndDarkensThePanel)
{
    startModel(PI::PRODUCT_ZQRACK);
    EXPECT_TRUE(request("DIAG_START", 1).empty());
    EXPECT_TRUE(diag().holdsPanel());
    EXPECT_TRUE(request("SW_PNB", 7).empty());
    EXPECT_EQ(64, diag().currentCommand());
    for (const char* name : {"PLCOM/Library", "PLCOM/Home", "PLCOM/Menu"}) {
        EXPECT_TRUE(lit(name)) << name;
    }
    const std::vector<DiagReply> replies = request("ABORT", 8);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("SW_PNB", replies[0].command);
    EXPECT_EQ(7u, replies[0].sequence);
    EXPECT_EQ(0u, replies[0].result);
    EXPECT_EQ(64, diag().currentCommand());
    EXPECT_FALSE(diag().isTimerRunning());
    EXPECT_EQ(0u, litCount());
}

TEST_F(DiagnosisDispatch, CommandsOfOtherToolsAndUnlistedIdsAreNotProcessed)
{
    startModel(PI::PRODUCT_ZQ8);
    unsigned int sequence = 10;
    for (const char* name : {"DBG_CALIB", "DBG_CALIB_EXIT", "IQC_CHECK", "IQC_CHECK_EXIT", "HA_GAIN_1", "VER_BOOT"}) {
        const std::vector<DiagReply> replies = request(name, ++sequence);
        ASSERT_EQ(1u, replies.size()) << name;
        EXPECT_EQ(name, replies[0].command);
        EXPECT_EQ(sequence, replies[0].sequence);
        EXPECT_EQ(2u, replies[0].result) << name;
    }
    // A name the table does not hold names no command: the running test
    // is not answered for it.
    EXPECT_TRUE(request("SW_PNL", 40).empty());
    EXPECT_TRUE(request("NO_SUCH_COMMAND", 41).empty());
    EXPECT_EQ(55, diag().currentCommand());
    EXPECT_EQ(40u, diag().currentSequence());
}

struct DiagConnectCase {
    unsigned int model;
    std::vector<unsigned int> boards;
    const char* command;
    unsigned int result;
};

class DiagnosisConnect : public DiagnosisPanel, public testing::WithParamInterface<DiagConnectCase> {};

TEST_P(DiagnosisConnect, ConnectionChecksCompareTheBoardsWithTheModel)
{
    const DiagConnectCase& c = GetParam();
    startPanel(c.model, c.boards);
    const std::vector<DiagReply> replies = request(c.command, 5);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(c.command, replies[0].command);
    EXPECT_EQ(c.result, replies[0].result);
}

using namespace TAVRIN;
INSTANTIATE_TEST_SUITE_P(
    Models, DiagnosisConnect,
    testing::Values(
        // Four fader boards answer on a ZQ6: one too many.
        DiagConnectCase{PI::PRODUCT_ZQ6, {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}, "PNFD_CONNECT", 0},
        DiagConnectCase{PI::PRODUCT_ZQ6, {HUI_PNCOM, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}, "PNFD_CONNECT", 1},
        DiagConnectCase{PI::PRODUCT_ZQ4, {HUI_PNCOM, HUI_PNFD8_4}, "PNFD_CONNECT", 0},
        DiagConnectCase{PI::PRODUCT_ZQRACK, {HUI_PLCOM}, "PNFD_CONNECT", 0},
        // The rack's main board is PLCOM.
        DiagConnectCase{PI::PRODUCT_ZQRACK, {HUI_PLCOM}, "PNC_CONNECT", 1},
        DiagConnectCase{PI::PRODUCT_ZQ8, {HUI_PLCOM}, "PNC_CONNECT", 0}));

TEST_F(DiagnosisDispatch, TimerCommandPacesTheRunningWalkAndKeepsItsCommand)
{
    startModel(PI::PRODUCT_ZQ8);
    EXPECT_TRUE(request("DIAG_START", 1).empty());
    EXPECT_TRUE(request("LED_PNC", 21).empty());
    pass(200 * 3);  // three steps: Library, Home, Menu
    EXPECT_EQ(3u, diag().ledWalkIndex());
    EXPECT_TRUE(lit("PNCOM/Menu"));
    const std::vector<DiagReply> replies = request("TIMER_5", 22);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("TIMER_5", replies[0].command);
    EXPECT_EQ(22u, replies[0].sequence);
    EXPECT_EQ(1u, replies[0].result);
    // The walk keeps its command, its sequence number and where it was.
    EXPECT_EQ(73, diag().currentCommand());
    EXPECT_EQ(21u, diag().currentSequence());
    EXPECT_EQ(50u, diag().timerInterval());
    EXPECT_TRUE(diag().isTimerRunning());
    pass(50 * 2);
    EXPECT_EQ(5u, diag().ledWalkIndex());
    EXPECT_TRUE(lit("PNCOM/UDefKeyA"));
    EXPECT_FALSE(lit("PNCOM/Shift"));
    // The framework's verdict ends the walk under the walk's own name.
    finalise("LED_PNC", 21);
    EXPECT_FALSE(diag().isTimerRunning());
    EXPECT_EQ(0u, litCount());
    // A timer command with no test running starts nothing.
    ASSERT_EQ(1u, request("TIMER_1", 23).size());
    pass(100);
    EXPECT_EQ(0u, litCount());
}

TEST_F(DiagnosisDispatch, ProductCommandChangesTheModelButNotTheOneTheDiagnosisStartedWith)
{
    startModel(PI::PRODUCT_ZQ8);
    EXPECT_TRUE(request("DIAG_START", 1).empty());
    EXPECT_EQ(1, diag().productTypeAtStart());
    std::vector<DiagReply> replies = request("PRODUCT_ZQ6", 2);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(1u, replies[0].result);
    EXPECT_EQ(PI::PRODUCT_ZQ6, PI::getInstance().productType());
    EXPECT_EQ(1, diag().productTypeAtStart());
    // The connection check reads the model now: four boards for a ZQ6 fail.
    replies = request("PNFD_CONNECT", 3);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(0u, replies[0].result);
    // The LED walk maps the board by the model read at DIAG_START.
    EXPECT_TRUE(request("LED_FD8_1", 4).empty());
    EXPECT_EQ(1u, diag().ledWalkBoard());
    replies = request("PRODUCT_UNKNOWN", 5);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(PI::PRODUCT_NONE, PI::getInstance().productType());
    EXPECT_TRUE(request("DIAG_END", 6).empty());
    EXPECT_TRUE(request("DIAG_START", 7).empty());
    EXPECT_EQ(0, diag().productTypeAtStart());
}

// A tool of the tests that holds the panel's inputs as the calibration
// would.
class DiagOtherTool : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override
    {
        ++reports;
        return 0;
    }
    int reports = 0;
};

TEST_F(DiagnosisDispatch, TakeOverFollowsTheOneToolRuleInEveryOrder)
{
    startModel(PI::PRODUCT_ZQ8);
    TAVRIN::TavrinHUIInputOwner& owner = system.inputOwner();
    DiagOtherTool other;
    const std::vector<HUISYSTEM::HUIString> home{HUISYSTEM::HUIString("PNCOM/Home")};

    // The diagnosis first: the other tool is refused, DIAG_END gives back
    // every input, twice over without harm.
    EXPECT_TRUE(request("DIAG_START", 1).empty());
    EXPECT_TRUE(diag().holdsPanel());
    const size_t held = owner.heldCount();
    EXPECT_LE(190u, held);  // the 210 names, less those of no board
    EXPECT_EQ(TAVRIN::TavrinHUIInputOwner::kInputsHeld, owner.acquire(other, home));
    EXPECT_TRUE(request("DIAG_START", 2).empty());  // again: nothing taken twice
    EXPECT_EQ(held, owner.heldCount());
    EXPECT_TRUE(request("DIAG_END", 3).empty());
    EXPECT_FALSE(diag().holdsPanel());
    EXPECT_EQ(0u, owner.heldCount());
    EXPECT_EQ(nullptr, owner.holder());
    EXPECT_TRUE(request("DIAG_END", 4).empty());

    // Another tool first: DIAG_START takes nothing, the tests see no
    // input, and neither DIAG_END nor the other's end leaves a hold behind.
    ASSERT_EQ(0u, owner.acquire(other, home));
    (void)request("DIAG_START", 5);
    EXPECT_FALSE(diag().holdsPanel());
    EXPECT_NE(std::string::npos, lastLog.find("held by another tool")) << lastLog;
    EXPECT_TRUE(request("SW_PNC", 6).empty());
    click("PNCOM/Home");
    EXPECT_EQ(2, other.reports);
    EXPECT_TRUE(lit("PNCOM/Home"));
    EXPECT_TRUE(request("DIAG_END", 7).empty());
    EXPECT_TRUE(owner.holds(other));
    EXPECT_EQ(0u, owner.release(other));
    EXPECT_EQ(0u, owner.heldCount());

    // The diagnosis again, then a channel-name test adds the knob it
    // already holds: one release gives back everything.
    EXPECT_TRUE(request("DIAG_START", 8).empty());
    EXPECT_EQ(held, owner.heldCount());
    EXPECT_TRUE(request("CH_NAME_1", 9).empty());
    EXPECT_EQ(held, owner.heldCount());
    EXPECT_TRUE(request("DIAG_END", 10).empty());
    EXPECT_EQ(0u, owner.heldCount());
}

}  // namespace

namespace {

// A firmware file as the update reads it: bytes summing to 0 and the
// trailer at the end.
void diagWriteImage(const std::string& path, bool valid)
{
    std::string bytes = "image";
    bytes.append(TAVRIN::TavrinFirmwareHolder::kTrailer, sizeof(TAVRIN::TavrinFirmwareHolder::kTrailer));
    unsigned char sum = 0;
    for (char c : bytes) {
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(c));
    }
    bytes.insert(bytes.begin(), static_cast<char>(valid ? 0x100 - sum : 1 - sum));
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(DiagnosisDispatch, TesterProductRemovesOnlyValidUpdateFiles)
{
    startModel(PI::PRODUCT_ZQ8);
    const std::string firmware = PI::getInstance().firmwarePath();
    (void)mkdir(firmware.c_str(), 0755);
    diagWriteImage(firmware + "/ZQPN_V123.bin", true);
    diagWriteImage(firmware + "/ZQREC_V123.bin", false);
    const std::vector<DiagReply> replies = request("PRODUCT_TESTER", 3);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(1u, replies[0].result);
    EXPECT_EQ(PI::PRODUCT_ZQ8, PI::getInstance().productType());
    EXPECT_FALSE(std::ifstream(firmware + "/ZQPN_V123.bin").good()) << firmware << "\n" << lastLog;
    EXPECT_TRUE(std::ifstream(firmware + "/ZQREC_V123.bin").good());
}

TEST_F(DiagnosisDispatch, PortCommandsAskEveryBoard)
{
    startModel(PI::PRODUCT_ZQ8);
    for (const char* command : {"I2C_DISABLE", "I2C_ENABLE"}) {
        const std::vector<DiagReply> replies = request(command, 4);
        ASSERT_EQ(1u, replies.size()) << command;
        EXPECT_EQ(command, replies[0].command);
        EXPECT_GE(1u, replies[0].result);
    }
}

}  // namespace
