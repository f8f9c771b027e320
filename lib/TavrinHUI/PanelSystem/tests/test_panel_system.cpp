// The panel system over the simulated panel: the seven boards answering
// or silent, the start-up on its 2000 ms timetable with the model derived
// from the boards found, contents, OLED displays, boot short-cuts and run
// modes. The test thread plays the panel thread on a stepped clock.
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "TavrinHUI/PanelSystem/TavrinOLED.h"

#include "Expression/PEQQExpression.h"
#include "Expression/TableBoundExpressions.h"
#include "Expression/TavrinExpressionCollection.h"
#include "PanelServiceRecorder.h"
#include "PanelTestSettings.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/Quiet.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

using namespace TAVRIN;
typedef TavrinProductInfo PI;

// Records what the system reports to its owner. The two event callbacks just raise a flag, which
// round() takes down and answers on the test thread; they are atomic so that another thread may
// raise them. The other callbacks count or collect, and nothing is passed on from them.
class PanelObserver : public HUISYSTEM::IHUIEventObserver {
public:
    void onCheckedSubCPUConnections() override { ++checked; }
    void onFoundShortCutKeyOnBootTime(SHORTCUT key) override { shortCuts.push_back(static_cast<int>(key)); }
    void onSentHUIEvent() override { huiEvent = true; }
    void onReceivedSubCPUEvent() override { subCpuEvent = true; }
    void onSentDevInitEvent() override { ++devInit; }

    std::atomic<bool> huiEvent{false};
    std::atomic<bool> subCpuEvent{false};
    int checked = 0;
    int devInit = 0;
    std::vector<int> shortCuts;
};

// Joins the system to a simulated serial line, a settings folder and services that log their
// calls. A test loads its settings and picks the answering boards before initialize, then lets
// time pass with round() or turnUntil().
class PanelSystem : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        COMM::setCommPortDevice(0, sim.path().c_str());
        // Both resets clear start-up state kept outside the system object. Left from an earlier
        // test, it would upset the exact log counts and states expected here.
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TavrinHUISystem::resetStartupCountersForTests();
    }
    void TearDown() override
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        // The device setting is withdrawn after finalize, once the system has finished with the
        // port.
        COMM::setCommPortDevice(0, nullptr);
    }
    void settings(const std::string& application, const std::string& extra = "")
    {
        ASSERT_TRUE(folder.load(application, extra));
    }
    void onlyBoards(const std::vector<unsigned int>& present)
    {
        // Goes through all boards, not just the listed ones, so a later call fully replaces an
        // earlier choice.
        for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
            const bool on = std::find(present.begin(), present.end(), i) != present.end();
            panel.setPresent(gHUIBoards[i].address, on);
        }
    }
    // One 10 ms turn of the panel thread.
    void round()
    {
        // The clock moves first so that run sees the new time. The line then settles, which lets
        // the boards' answers to this turn be handled in the same turn.
        clock.advance(10);
        (void)active->run(clock.ms());
        // The link carries what the turn queued, and the boards' answers.
        ASSERT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest";
        // exchange lowers the flag as it reads it, so several reports in one turn give one call,
        // and a report raised during the handling is kept for the next turn. Board input also
        // counts as user operation, which is what ends the power save in the tests below.
        if (observer.subCpuEvent.exchange(false)) {
            (void)active->onUserOperationDetected(clock.ms());
            (void)active->onReceiveSubCPUEvent();
        }
        // Looked at after the board input, so an event raised by handling that input is delivered
        // in the same turn.
        if (observer.huiEvent.exchange(false)) {
            (void)active->onReceiveHUIEvent();
        }
        (void)timers.trigger();
    }
    // Turns until the condition holds.
    bool turnUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        // The condition is tested after a turn, so one turn runs even if it already holds. The
        // default of 20000 turns is 200 s of stepped time, which costs no real waiting for the
        // clock.
        for (unsigned int i = 0; i < most; ++i) {
            round();
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse. The clock, the simulated line, the
    // services and the observer therefore exist before the system and outlive it; keep the system
    // below them.
    zqtest::SteppedClock clock{100000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    panel_test::RecordingServices services;
    PanelObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TavrinHUISystem system{&services};
    // The system that round() turns. The update tests point it at an object of their own.
    TavrinHUISystem* active = &system;
};

// One set of answering boards and what the start-up must make of it: the connection pattern, the
// model and the number of OLED displays.
struct ModelCase {
    const char* name;
    std::vector<unsigned int> boards;
    unsigned int pattern;
    unsigned int model;
    unsigned int displays;
    unsigned int homeBoard;  // whose Home key counts at boot
    unsigned char homeSwitch;
};

class PanelModels : public PanelSystem, public testing::WithParamInterface<ModelCase> {};

// Takes one model through the whole boot: detection up to state 5, displays and contents, run mode
// 0 with state 7, and the boot check that ends in state 8.
TEST_P(PanelModels, StartUpDerivesTheModelAndBringsThePanelUp)
{
    const ModelCase& c = GetParam();
    settings("FIRMWARE");
    onlyBoards(c.boards);
    // An ASSERT that fails inside the lambda leaves the lambda and not the test, so the checks
    // after it still run and can print the log.
    std::string log = zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        EXPECT_EQ(1u, system.startupState());
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
    });
    EXPECT_EQ(c.pattern, system.storedConnectionPattern()) << c.name;
    // No board has come or gone since the detection, so the live pattern must equal the stored
    // one.
    EXPECT_EQ(c.pattern, system.getConnectionPattern());
    EXPECT_EQ(c.model, PI::getInstance().productType(PI::GET_SUGGESTED));
    EXPECT_EQ(c.model, PI::getInstance().productType());
    EXPECT_TRUE(system.isConnectionProper());
    EXPECT_TRUE(system.isRunning());
    EXPECT_EQ(1, observer.checked);
    EXPECT_EQ(1, observer.devInit);
    // The boards answer the first detection, so it is logged once. With no board answering it is
    // logged five times, as NoBoardAnswering shows.
    EXPECT_EQ(1u, zqtest::countOf(log, "[HUI] Panel detecting"));
    EXPECT_NE(std::string::npos, log.find("applications has started")) << log;
    EXPECT_NE(std::string::npos, log.find("TavrinHUISystem::displaySubCPUVersion()")) << log;
    // The services got their boards.
    EXPECT_EQ(1u, services.log.count("diag setSubCPU PNFD8_3"));
    // The services get these boards whether or not they answered: in the ZQRACK case PLCOM alone
    // is present, and PNFD8_3 and PNFD8_4 are still handed over once each.
    EXPECT_EQ(1u, services.log.count("iqc setSubCPU PNFD8_4"));
    EXPECT_EQ(0u, services.log.count("calib setSubCPU PLCOM"));
    EXPECT_EQ(1u, services.log.count("footsw open"));

    // Device initialisation: the OLED displays of the model, then contents.
    log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.prepareOLED()); });
    ASSERT_NE(nullptr, system.oled());
    EXPECT_EQ(c.displays, system.oled()->displayCount());
    // The rack logs a complaint about its product but prepareOLED still returns 0 and makes 4
    // displays, so the message is not a failure. For each model a second prepareOLED is refused.
    if (c.model == PI::PRODUCT_ZQRACK) {
        EXPECT_NE(std::string::npos, log.find("Illegal Product")) << log;
    }
    (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, system.prepareOLED()); });
    ASSERT_EQ(0u, system.buildHUIContents());
    EXPECT_EQ(1u, services.log.count("layer made baseLayer"));
    EXPECT_EQ(1u, services.log.count("layer open"));
    // The rack builds its contents without setting up calibration data; the other three models set
    // it up once.
    EXPECT_EQ(c.model != PI::PRODUCT_ZQRACK ? 1u : 0u, services.log.count("calib setupCalibrationData"));

    // The Home key held at boot: reported once the normal run mode came.
    zqtest::SubCpuBoard& home = panel.board(gHUIBoards[c.homeBoard].address);
    // Waits for the report to raise the observer's flag before turning, because round() looks at
    // the flag to fetch board input.
    ASSERT_TRUE(zqtest::reportIn(home.pressKey(c.homeSwitch, true), observer.subCpuEvent));
    const std::string homeName = std::string(gHUIBoards[c.homeBoard].name) + "/Home";
    HUISYSTEM::ISwitchElement* key = TavrinHUISubCPU::getSwitchElementDirectory(homeName.c_str());
    ASSERT_NE(nullptr, key);
    // The held key must have reached its element before the boot check runs. Otherwise the check
    // could pass with no key seen and the short-cut would be missing.
    ASSERT_TRUE(turnUntil([&] { return key->isConducted(nullptr); }));
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(0)); });
    EXPECT_EQ(7u, system.startupState());
    // Run mode 0 brings state 7. The boot check is then switched on here, and by state 8 the held
    // Home key must have been reported exactly once, as short-cut 1.
    system.setBootCheck(true);
    ASSERT_TRUE(turnUntil([&] { return system.startupState() == 8; }));
    EXPECT_EQ(std::vector<int>{1}, observer.shortCuts);
    EXPECT_EQ(0, sim.badFrames());
}

// The pattern has one bit per board: PNCOM 0x01, PNFD8_1 0x02, PNFD8_2 0x04, PNFD8_3 0x08, PNFD8_4
// 0x10 and PLCOM 0x20. ZQ6 lacks PNFD8_1, so it gives 0x01 + 0x04 + 0x08 + 0x10 = 0x1D. PNFD8_D
// adds no bit: ZQ4 has it and still gives 0x01 + 0x08 + 0x10 = 0x19.
INSTANTIATE_TEST_SUITE_P(
    Boards, PanelModels,
    testing::Values(
        ModelCase{"ZQ8", {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D}, 0x1F,
                  PI::PRODUCT_ZQ8, 4, HUI_PNCOM, 40},
        ModelCase{"ZQ6", {HUI_PNCOM, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}, 0x1D, PI::PRODUCT_ZQ6, 3, HUI_PNCOM, 40},
        ModelCase{"ZQ4", {HUI_PNCOM, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D}, 0x19, PI::PRODUCT_ZQ4, 2, HUI_PNCOM, 40},
        ModelCase{"ZQRACK", {HUI_PLCOM}, 0x20, PI::PRODUCT_ZQRACK, 4, HUI_PLCOM, 12}),
    [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

TEST_F(PanelSystem, NoBoardAnswering)
{
    settings("FIRMWARE");
    onlyBoards({});
    const std::string log = zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        // 60000 turns are 600 s of stepped time, three times the default, to leave room for the
        // repeated detections.
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }, 60000));
    });
    // A silent panel must not hold up the start. After five detections the timeout is logged once
    // and state 5 is reached all the same, with pattern 0, no model and the device initialisation
    // still sent.
    EXPECT_EQ(5u, zqtest::countOf(log, "[HUI] Panel detecting"));
    EXPECT_EQ(1u, zqtest::countOf(log, "application replay timeout has exceeded"));
    EXPECT_EQ(0u, system.storedConnectionPattern());
    EXPECT_FALSE(system.isConnectionProper());
    EXPECT_EQ(PI::PRODUCT_NONE, PI::getInstance().productType(PI::GET_SUGGESTED));
    EXPECT_EQ(1, observer.devInit);
}

// A board that powers up after the console software missed the start-up
// exchange and the first detection; the next detection finds it.
TEST_F(PanelSystem, ABoardThatAnswersAtTheSecondAttemptIsFound)
{
    settings("FIRMWARE");
    onlyBoards({});
    const std::string log = zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        // The first detection runs with nobody on the line.
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 2; }));
        // The board appears after state 2 is reached, too late for the first detection. The second
        // one finds it, which gives two detecting lines and the pattern 0x20, and no further
        // attempts follow.
        panel.setPresent(gHUIBoards[HUI_PLCOM].address, true);
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }, 60000));
    });
    EXPECT_EQ(2u, zqtest::countOf(log, "[HUI] Panel detecting")) << log;
    EXPECT_EQ(1u, zqtest::countOf(log, "PLCOM applications has started")) << log;
    EXPECT_EQ(0x20u, system.storedConnectionPattern());
    EXPECT_EQ(PI::PRODUCT_ZQRACK, PI::getInstance().productType(PI::GET_SUGGESTED));
    EXPECT_TRUE(system.isConnectionProper());
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(PanelSystem, EditorGoesStraightToTheApplications)
{
    settings("EDITOR");
    onlyBoards({});
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.initialize(observer, &timers)); });
    // With the EDITOR setting initialize itself leads to state 3, past the detection, so no board
    // has to answer.
    EXPECT_EQ(3u, system.startupState());
    // A second start changes nothing.
    EXPECT_EQ(0x80000000u, system.initialize(observer, &timers));
    EXPECT_EQ(3u, system.startupState());
    std::string log = zqtest::captureLog([&] {
        // 199 turns of 10 ms are 1990 ms, just short of the 2000 ms step, so state 3 must still
        // stand. The next few turns cross the limit and bring state 4.
        for (int i = 0; i < 199; ++i) {
            round();
        }
    });
    EXPECT_EQ(3u, system.startupState());
    log = zqtest::captureLog([&] { ASSERT_TRUE(turnUntil([&] { return system.startupState() == 4; }, 10)); });
    EXPECT_EQ(std::string::npos, log.find("Panel detecting"));
    EXPECT_EQ(1u, services.log.count("debug faderType old"));
}

TEST_F(PanelSystem, ExpressionsByParameterKind)
{
    settings("EDITOR");
    onlyBoards({});
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.initialize(observer, &timers)); });
    const Expression::ExpressionCollection& panelKinds = system.expressions();
    EXPECT_EQ(45u, panelKinds.size());
    for (unsigned int kind = 0; kind <= 44; ++kind) {
        // Compares pointers: for each of the 45 kinds the panel hands out the same object as the
        // common collection, not an equal copy.
        EXPECT_EQ(getExpressionCollection().get(kind), panelKinds.get(kind)) << kind;
    }
    // Kind 17 is an EQ Q, as kind 38; kind 39 is the filter type.
    EXPECT_NE(nullptr, dynamic_cast<Expression::PEQQExpression*>(panelKinds.get(17)));
    EXPECT_EQ(panelKinds.get(17), panelKinds.get(38));
    EXPECT_NE(nullptr, dynamic_cast<Expression::PEQTypeExpression*>(panelKinds.get(39)));
}

// A serial port that cannot open fails the start: the port says why once,
// the system stays uninitialised, and a later start opens the panel.
TEST_F(PanelSystem, APortThatCannotOpenFailsTheStartAndALaterStartTriesAgain)
{
    settings("FIRMWARE");
    onlyBoards({HUI_PLCOM});
    zqtest::TempDir dir("zq_port");
    ASSERT_FALSE(dir.path().empty());
    // A name inside a folder just made for this test cannot exist, so the open fails on whatever
    // machine the test runs.
    const std::string absent = dir / "no-such-port";
    COMM::setCommPortDevice(0, absent.c_str());
    unsigned int started = 0;
    std::string log = zqtest::captureLog([&] { started = system.initialize(observer, &timers); });
    EXPECT_EQ(0x80000000u, started);
    EXPECT_EQ(1u, zqtest::countOf(log, "serial open error")) << log;
    // The failed start left nothing initialised, so finalize is refused just as it is before a
    // first initialize.
    EXPECT_EQ(0x80000000u, system.finalize());
    // The panel thread's turns on the uninitialised system say nothing.
    log = zqtest::captureLog([&] {
        // 300 turns are 3000 ms, longer than the 2000 ms of a start-up step. A start-up left half
        // running would have had time to change the state or log an error.
        for (int i = 0; i < 300; ++i) {
            round();
        }
    });
    EXPECT_EQ(std::string::npos, log.find("[E]")) << log;
    EXPECT_EQ(0u, system.startupState());

    COMM::setCommPortDevice(0, sim.path().c_str());
    log = zqtest::captureLog([&] {
        // The same object is started again, so a failed initialize must leave nothing behind that
        // refuses the next one, unlike a successful initialize, after which a second is refused.
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }, 60000));
    });
    EXPECT_EQ(0u, zqtest::countOf(log, "serial open error")) << log;
    EXPECT_EQ(0x20u, system.storedConnectionPattern());
}

TEST_F(PanelSystem, RefusalsBeforeInitialize)
{
    // Without an initialised panel the operations return the error value, while the queries answer
    // plainly: not proper, and a pattern of 0.
    EXPECT_EQ(0x80000000u, system.finalize());
    EXPECT_EQ(0x80000000u, system.checkShortCutOnBootTime());
    EXPECT_FALSE(system.isConnectionProper());
    EXPECT_EQ(0u, system.getConnectionPattern());
}

TEST_F(PanelSystem, RunModesAfterTheContentsAreBuilt)
{
    settings("FIRMWARE");
    onlyBoards({HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4});
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
        ASSERT_EQ(0u, system.prepareOLED());
        ASSERT_EQ(0u, system.buildHUIContents());
        ASSERT_EQ(0u, system.onChangeRunMode(0));
    });
    // Cleared before each mode change, so that the lists compared below hold the calls of that
    // change alone, in their order.
    services.log.clear();
    std::string log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(1)); });
    EXPECT_NE(std::string::npos, log.find("[i] TavrinHUISystem::onChangeRunMode(1)")) << log;
    EXPECT_EQ((std::vector<std::string>{"diag allLEDOff", "gui startSendEvent"}), services.log.lines());
    services.log.clear();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(0)); });
    // The refresh comes with a later turn and not within the mode change, so up to 50 turns, or
    // 500 ms, are allowed for it.
    ASSERT_TRUE(turnUntil([&] { return services.log.count("layer refresh") == 1; }, 50));
    // Leaving mode 1 must close what entering it opened: startSendEvent there is matched by one
    // endSendEvent here.
    EXPECT_EQ(1u, services.log.count("gui endSendEvent"));
    services.log.clear();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(2)); });
    EXPECT_EQ((std::vector<std::string>{"diag allLEDOff", "diag clearChName"}), services.log.lines());
    services.log.clear();
    // Mode 4 is entered and logged but calls on no service, so the service log must stay empty.
    log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(4)); });
    EXPECT_NE(std::string::npos, log.find("[i] TavrinHUISystem::onChangeRunMode(4)")) << log;
    EXPECT_EQ(4u, system.runMode());
    EXPECT_TRUE(services.log.lines().empty());
    // The debug service is run every turn.
    const int before = services.debug->timerCalls.load();
    round();
    EXPECT_EQ(before + 1, services.debug->timerCalls.load());
}

// Builds a message with the command given by name. The sequence number can be followed into the
// services' log: DIAG_START with 7 appears there as the command's number followed by 7.
TMS::AbstractMessage panelMessage(unsigned int id, const char* command, unsigned int sequence = 0)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, id);
    (void)message.addData("CommandName", command);
    (void)message.addData("SequenceNo", sequence);
    (void)message.addData("Parameter1", "1");
    return message;
}

TEST_F(PanelSystem, DiagnosisAndDebugMessagesReachTheirServices)
{
    settings("FIRMWARE");
    onlyBoards({HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4});
    // The same request that succeeds below is refused while the system is not initialised.
    EXPECT_EQ(0x80000000u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_START")));
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
        ASSERT_EQ(0u, system.buildHUIContents());
    });
    services.log.clear();
    const int start = DiagFramework::DiagAccessor::getCommandId("DIAG_START");
    // The service log shows commands by number, so the name is looked up first. A negative number
    // would mean that the expected text below is built on no command.
    ASSERT_GE(start, 0);
    ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_START", 7)));
    EXPECT_EQ(1u, services.log.count("diag exec " + std::to_string(start) + " 7"));
    EXPECT_EQ(2u, system.operationMode());
    zqtest::SubCpuBoard& pncom = panel.board(gHUIBoards[HUI_PNCOM].address);
    // The start must reach the board as well as the service. The value travels over the simulated
    // line, so it is awaited over turns.
    ASSERT_TRUE(turnUntil([&] { return pncom.groupValue(1) == 4095; }));

    const std::string printed = zqtest::captureLog(
        [&] { ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_END", 8))); });
    EXPECT_NE(std::string::npos, printed.find("onReceiveMessage() - sendRefreshViewEvent")) << printed;
    // The end brings back operation mode 1 at once, while the view refresh follows in a later
    // turn.
    EXPECT_EQ(1u, system.operationMode());
    ASSERT_TRUE(turnUntil([&] { return services.log.count("layer refresh") == 1; }, 50));

    // The product type is set from the live pattern and answered at once,
    // never reaching the diagnosis service.
    services.log.clear();
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REQUEST, "PRODUCT_TYPE", 9)));
    });
    // The five boards present give the pattern 0x1F, the same as in the ZQ8 case, so ZQ8 is the
    // type stored.
    EXPECT_EQ(PI::PRODUCT_ZQ8, PI::getInstance().productType(PI::GET_STORED));
    EXPECT_TRUE(services.log.lines().empty());

    ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REPLY, "DIAG_START", 7)));
    EXPECT_EQ(1u, services.log.count("diag reply " + std::to_string(start)));
    ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DEBUG, "PACKET")));
    ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DEBUG, "PACKET")));
    EXPECT_EQ(2u, services.log.count("debug exec PACKET 1"));
    // A message with an unknown id returns 0 but reaches no service. The log therefore stays at 3
    // lines: one diagnosis reply and two debug calls.
    ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(0x12345678u, "DIAG_START")));
    EXPECT_EQ(3u, services.log.lines().size());
}

TEST_F(PanelSystem, PowerSaveAfterTheSetTimeWithoutOperation)
{
    settings("FIRMWARE");
    onlyBoards({HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4});
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
        ASSERT_EQ(0u, system.buildHUIContents());
    });
    EXPECT_FALSE(system.isPowerSaveEnabled());
    // The time is given in seconds: 60 stands for the 60000 ms waited below.
    ASSERT_EQ(0u, system.onPowerSaveTimeChanged(60));
    EXPECT_TRUE(system.isPowerSaveEnabled());
    // Marks an operation at the present moment, so that the waiting time is counted from the start
    // value taken next.
    ASSERT_EQ(0u, system.onUserOperationDetected(clock.ms()));
    const unsigned int start = clock.ms();
    std::string log = zqtest::captureLog([&] {
        // Exactly 60000 ms is not yet enough.
        while (clock.ms() - start < 60000) {
            round();
        }
        EXPECT_FALSE(system.isPowerSaveActive());
        // The loop ends at start + 60000 ms with the power save still off. This turn makes it
        // 60010 ms, the first time above the limit, and switches it on.
        round();
    });
    EXPECT_TRUE(system.isPowerSaveActive());
    EXPECT_NE(std::string::npos, log.find("[i] TavrinHUISystem::onChangePowerSaveMode(1)")) << log;
    EXPECT_TRUE(system.board(HUI_PNCOM).isPowerSave());
    EXPECT_FALSE(system.board(HUI_PLCOM).isPowerSave());  // never answered
    ASSERT_TRUE(turnUntil([&] { return services.log.count("layer PowerSaveMode 1") == 1; }, 20));

    // Board input ends it.
    ASSERT_TRUE(zqtest::reportIn(panel.board(gHUIBoards[HUI_PNCOM].address).pressKey(3, true), observer.subCpuEvent));
    (void)zqtest::captureLog([&] {
        // round() turns the key report into a detected user operation, and that ends the power
        // save.
        ASSERT_TRUE(turnUntil([&] { return !system.isPowerSaveActive(); }));
    });
    EXPECT_FALSE(system.board(HUI_PNCOM).isPowerSave());
    ASSERT_TRUE(turnUntil([&] { return services.log.count("layer PowerSaveMode 0") == 1; }, 20));

    // 0xFFFF switches it off at once, even while active.
    (void)zqtest::captureLog([&] {
        // Switched on directly, without another minute of waiting, so that the new time setting
        // has an active power save to end.
        ASSERT_EQ(0u, system.onChangePowerSaveMode(true));
        ASSERT_EQ(0u, system.onPowerSaveTimeChanged(0xFFFF));
    });
    EXPECT_FALSE(system.isPowerSaveActive());
    EXPECT_FALSE(system.isPowerSaveEnabled());
}

TEST_F(PanelSystem, CalibrationModesStartAndEndOnce)
{
    settings("EDITOR");
    onlyBoards({});
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.initialize(observer, &timers)); });
    services.log.clear();
    std::string log = zqtest::captureLog([&] {
        // An end without a start returns 0 and logs the mismatch, and the mode stays 1. The LEDs
        // are still switched off, which is why two such calls are counted below.
        ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_CALIB_END));
    });
    EXPECT_NE(std::string::npos, log.find("mismatch operation mode = 1")) << log;
    EXPECT_EQ(1u, system.operationMode());

    ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_CALIB_START));
    EXPECT_EQ(3u, system.operationMode());
    EXPECT_EQ(1u, system.calibrationFlags());
    // A repeated start, or the inspection on top, is ignored: the end still
    // brings the normal mode back.
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_CALIB_START));
        ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_IQC_START));
    });
    EXPECT_EQ(3u, system.operationMode());
    // The flags still show the calibration alone. Starts are not counted up, so the single end
    // that follows is enough to return to mode 1 with no flag left.
    EXPECT_EQ(1u, system.calibrationFlags());
    ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_CALIB_END));
    EXPECT_EQ(1u, system.operationMode());
    EXPECT_EQ(0u, system.calibrationFlags());
    // Two calibration starts and two ends were sent, yet the service saw one of each: the repeated
    // start and the unmatched end did not reach it. The inspection start on top did not reach its
    // service either.
    EXPECT_EQ(1u, services.log.count("calib exec 123 0"));
    EXPECT_EQ(1u, services.log.count("calib exec 124 0"));
    EXPECT_EQ(0u, services.log.count("iqc exec 125 0"));
    // After the first (mismatched) end and after the real end.
    EXPECT_EQ(2u, services.log.count("diag allLEDOff"));

    ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_IQC_START));
    EXPECT_EQ(5u, system.operationMode());
    // A diagnosis start and end meanwhile leave the inspection its mode
    // (the mode chooses whose timer runs).
    log = zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_START", 3)));
        // In normal operation DIAG_START sets mode 2 and DIAG_END sets mode 1. Here either change
        // would take the inspection out of its mode 5 before its own end arrives.
        EXPECT_EQ(5u, system.operationMode());
        ASSERT_EQ(0u, system.onReceiveMessage(panelMessage(TavrinHUISystem::MSG_DIAG_REQUEST, "DIAG_END", 4)));
        EXPECT_EQ(5u, system.operationMode());
    });
    EXPECT_NE(std::string::npos, log.find("DIAG_START in operation mode = 5")) << log;
    EXPECT_EQ(std::string::npos, log.find("onReceiveMessage() - sendRefreshViewEvent")) << log;
    ASSERT_EQ(0u, system.onFaderCalibProgress(TavrinHUISystem::PROGRESS_IQC_END));
    EXPECT_EQ(1u, system.operationMode());
    EXPECT_EQ(1u, services.log.count("iqc exec 126 0"));
    // An unknown progress value is logged and otherwise accepted with 0.
    log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.onFaderCalibProgress(77)); });
    EXPECT_NE(std::string::npos, log.find("progress = 77")) << log;
}

// A panel firmware image as the maker ships it: bytes that add up to 0
// and the family's trailer.
std::vector<unsigned char> panelImage(size_t size)
{
    std::vector<unsigned char> image(size);
    for (size_t i = 0; i < size; ++i) {
        // Gives varied but repeatable bytes: 1, 8, 15 and so on, cut to 8 bits, so byte 37 is 260
        // - 256 = 4.
        image[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    // The trailer goes in before the sum is taken, because its bytes count too. The image must be
    // at least as long as the trailer.
    std::copy(TavrinFirmwareHolder::kTrailer, TavrinFirmwareHolder::kTrailer + sizeof(TavrinFirmwareHolder::kTrailer),
              image.end() - static_cast<long>(sizeof(TavrinFirmwareHolder::kTrailer)));
    unsigned char sum = 0;
    for (size_t i = 1; i < size; ++i) {
        sum = static_cast<unsigned char>(sum + image[i]);
    }
    // Byte 0 was left out of the sum and now balances it. If the others add up to 0x30, it becomes
    // 0xD0, and the total 0x100 is 0 in 8 bits.
    image[0] = static_cast<unsigned char>(-sum);
    return image;
}

// Runs the update on a system of its own, created by prepare(), while the inherited one stays
// uninitialised. prepare() has to come before startUpdate(), which uses that object.
class PanelUpdate : public PanelSystem {
protected:
    // The image, the stored model and the boards' versions; PNFD8_2 and
    // PNFD8_3 carry older firmware than the image (R0.24).
    void prepare()
    {
        const std::string firmware = folder.path("fw");
        ASSERT_EQ(0, mkdir(firmware.c_str(), 0755));
        const std::vector<unsigned char> image = panelImage(1000);
        std::ofstream(firmware + "/ZQPN_R024.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<long>(image.size()));
        // The settings name the firmware folder, so the folder and its image are made first.
        settings("FIRMWARE", "FirmwarePath = " + firmware + "\n");
        // Without a stored model nothing is updated; the last test takes this value away again to
        // show it.
        ASSERT_EQ(0u, PI::getInstance().setProductType(PI::PRODUCT_ZQ8, true));
        for (const TavrinHUIBoardDescription& d : gHUIBoards) {
            // All boards get the image's version 0x24 first, and two are then put back to 0x23.
            // The other way round the loop would overwrite the older versions and leave nothing to
            // update.
            panel.board(d.address).setVersion(0x24, 0);
        }
        panel.board(gHUIBoards[HUI_PNFD8_2].address).setVersion(0x23, 0);
        panel.board(gHUIBoards[HUI_PNFD8_3].address).setVersion(0x23, 0);
        updater.reset(new TavrinHUISystem(&updaterServices));
        // round() must turn the new object; otherwise the updater would get no time and never
        // leave its first state.
        active = updater.get();
    }
    void SetUp() override
    {
        PanelSystem::SetUp();
        (void)finalizeTavrinUpdate();
        ASSERT_EQ(0u, initializeTavrinUpdate());
    }
    void TearDown() override
    {
        if (updater) {
            (void)zqtest::captureLog([&] { (void)updater->finalize(); });
            // active still names the deleted object from here on, so no round() may follow until
            // prepare() sets it again. The base TearDown works on system and does not use it.
            updater.reset();
        }
        (void)finalizeTavrinUpdate();
        PanelSystem::TearDown();
    }
    TavrinUpdateAccessor& accessorOf() { return *TavrinUpdateAccessor::get(UPDATE_TARGET_PNFDC); }
    // To the update's start: state 5, the device initialisation, run mode 3.
    void startUpdate()
    {
        ASSERT_EQ(0u, updater->initialize(observer, &timers));
        ASSERT_TRUE(turnUntil([&] { return updater->startupState() == 5; }));
        // The observer just counts the device initialisation event, so the test has to hand it to
        // the system itself, before the change to the update mode.
        ASSERT_EQ(0u, updater->onReceiveDevInitEvent());
        ASSERT_EQ(0u, updater->onChangeRunMode(TavrinHUISystem::RUNMODE_UPDATE));
    }

    // Kept apart from the inherited services, so its log holds the updater's calls alone. It is
    // declared before the updater and so outlives it.
    panel_test::RecordingServices updaterServices;
    std::unique_ptr<TavrinHUISystem> updater;
};

TEST_F(PanelUpdate, TwoOlderBoardsAreUpdatedOneAfterTheOther)
{
    prepare();
    std::vector<unsigned int> numerators;
    bool started = false;
    std::string log = zqtest::captureLog([&] {
        (void)updater->initialize(observer, &timers);
        // The result is kept and asserted outside the lambda, where the captured log can be
        // printed with a failure.
        started = turnUntil([&] { return updater->startupState() == 5; });
        (void)updater->onReceiveDevInitEvent();
    });
    ASSERT_TRUE(started) << log;
    // The image with its check byte: 1001 bytes adding up to 0.
    ASSERT_EQ(1001u, updater->updateBinarySize()) << log;
    unsigned char sum = 0;
    for (unsigned int i = 0; i < updater->updateBinarySize(); ++i) {
        sum = static_cast<unsigned char>(sum + updater->updateImage()[i]);
    }
    EXPECT_EQ(0, sum);
    EXPECT_EQ(UPDATE_STATUS_READY, accessorOf().getStatus());
    // Of the two older boards, PNFD8_2 comes first.
    EXPECT_EQ(&updater->board(HUI_PNFD8_2), updater->currentUpdateTarget());
    bool finished = false;
    log += zqtest::captureLog([&] {
        (void)updater->onChangeRunMode(TavrinHUISystem::RUNMODE_UPDATE);
        numerators.push_back(updater->startupState());
        finished = turnUntil([&] {
            // The first entry is the start-up state and not a progress value. The size test
            // therefore lets the first numerator in whatever it is; after that a value is added
            // when it differs from the last.
            if (numerators.size() < 2 || numerators.back() != accessorOf().getNumerator()) {
                numerators.push_back(accessorOf().getNumerator());
            }
            return updater->updateState() == TavrinHUISystem::UPDATE_FINISHED;
        });
    });
    ASSERT_TRUE(finished) << log;
    ASSERT_FALSE(numerators.empty());
    EXPECT_EQ(6u, numerators.front());  // the update's start-up state
    numerators.erase(numerators.begin());
    // The 2502 for two boards make 1251 each. The first value is the image size, 1001; the second
    // is 1251 + 1001 = 2252, with the first board's share complete; the last is both shares.
    EXPECT_EQ((std::vector<unsigned int>{1001, 2252, 2502}), numerators);
    EXPECT_EQ(2502u, accessorOf().getDenominator());
    EXPECT_EQ(UPDATE_STATUS_END_SUCCESS, accessorOf().getStatus());
    EXPECT_EQ(1u, updater->operationMode());
    EXPECT_EQ(5u, updater->startupState());
    EXPECT_TRUE(updater->isContentsAllowed());
    // The image is given up once the update has ended, and the system is back in mode 1 and state
    // 5, ready for contents.
    EXPECT_EQ(nullptr, updater->updateImage());
    EXPECT_EQ(1001u, panel.board(gHUIBoards[HUI_PNFD8_2].address).image().size());
    EXPECT_EQ(1001u, panel.board(gHUIBoards[HUI_PNFD8_3].address).image().size());
    // PNFD8_1 already had version 0x24, so it must receive no image.
    EXPECT_TRUE(panel.board(gHUIBoards[HUI_PNFD8_1].address).image().empty());
    EXPECT_NE(std::string::npos, log.find("finish updating PNFD8_2")) << log;
    EXPECT_NE(std::string::npos, log.find("finish updating all SubCPUs")) << log;
    EXPECT_EQ(0, sim.badFrames());
}

// A board that refuses the image or falls silent ends the update as failed
// instead of holding the panel in the update mode.
TEST_F(PanelUpdate, AFailingBoardEndsTheUpdate)
{
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "refusing");
        // The second pass runs in the same fixture, so the updater, the product information, the
        // counters and the update accessor from the first are cleared here by hand, much as
        // between two tests.
        if (updater) {
            (void)zqtest::captureLog([&] { (void)updater->finalize(); });
            updater.reset();
            (void)PI::getInstance().finalize();
            // prepare() makes this folder again and asserts that mkdir succeeds, so the old one
            // has to go.
            std::system(("rm -rf " + folder.path("fw")).c_str());
            TavrinHUISystem::resetStartupCountersForTests();
            PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
            (void)finalizeTavrinUpdate();
            ASSERT_EQ(0u, initializeTavrinUpdate());
        }
        prepare();
        // The second board in turn is the one that fails, so the update is already under way when
        // the trouble comes.
        zqtest::SubCpuBoard& second = panel.board(gHUIBoards[HUI_PNFD8_3].address);
        if (silent) {
            second.silentAfter(1);
        } else {
            second.failUpdateAfter(2, 4);
        }
        const std::string log = zqtest::captureLog([&] {
            startUpdate();
            ASSERT_TRUE(turnUntil([&] { return updater->updateState() == TavrinHUISystem::UPDATE_FINISHED; }));
        });
        // UPDATE_FINISHED says that the update has ended, not that it went well. The outcome is
        // read from the accessor's status.
        EXPECT_EQ(UPDATE_STATUS_END_FAIL, accessorOf().getStatus());
        EXPECT_EQ(1u, updater->operationMode());
        EXPECT_EQ(5u, updater->startupState());
        EXPECT_EQ(nullptr, updater->currentUpdateTarget());
        EXPECT_NE(std::string::npos, log.find("updating PNFD8_3 failed")) << log;
    }
}

TEST_F(PanelUpdate, NothingToUpdateWithoutAStoredModel)
{
    prepare();
    // Takes back the ZQ8 that prepare() stored. It has to happen before the device initialisation
    // event, after which the update state is checked.
    ASSERT_EQ(0u, PI::getInstance().setProductType(PI::PRODUCT_NONE, true));
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0u, updater->initialize(observer, &timers));
        ASSERT_TRUE(turnUntil([&] { return updater->startupState() == 5; }));
        ASSERT_EQ(0u, updater->onReceiveDevInitEvent());
    });
    EXPECT_EQ(TavrinHUISystem::UPDATE_NOTHING, updater->updateState());
    EXPECT_EQ(UPDATE_STATUS_NONE, accessorOf().getStatus());
    EXPECT_TRUE(updater->isContentsAllowed());
    // With nothing to update, the device initialisation event goes on to build the contents by
    // itself; the test makes no buildHUIContents call.
    EXPECT_TRUE(updater->isContentsBuilt());
    EXPECT_EQ(1u, updaterServices.log.count("layer open"));
    // Run mode 3 with nothing to update does nothing.
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, updater->onChangeRunMode(TavrinHUISystem::RUNMODE_UPDATE)); });
    EXPECT_EQ(1u, updater->operationMode());
}

}  // namespace
