// The panel system over the simulated panel: the seven boards answering
// or silent, the start-up on its 2000 ms timetable with the model derived
// from the boards found, contents, OLED displays, boot short-cuts and run
// modes. The test thread plays the panel thread on a stepped clock.
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "TavrinHUI/PanelSystem/TavrinOLED.h"

#include "PanelServiceRecorder.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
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
#include <vector>

namespace {

using namespace TAVRIN;
typedef TavrinProductInfo PI;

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

std::vector<unsigned char> boardAddresses()
{
    std::vector<unsigned char> out;
    for (const TavrinHUIBoardDescription& d : gHUIBoards) {
        out.push_back(d.address);
    }
    return out;
}

class PanelSystem : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        char buffer[4096];
        savedCwd = getcwd(buffer, sizeof(buffer)) != nullptr ? buffer : "/";
        ASSERT_EQ(0, chdir(work.path().c_str()));  // the model file lands here
        const std::string resources = work / "Resources";
        ASSERT_EQ(0, mkdir(resources.c_str(), 0755));
        PI::setResourcesFolder(resources);
        (void)PI::getInstance().finalize();
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TavrinHUISystem::resetStartupCountersForTests();
    }
    void TearDown() override
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
        (void)PI::getInstance().finalize();
        PI::setResourcesFolder("");
        (void)chdir(savedCwd.c_str());
    }
    void settings(const std::string& application, const std::string& extra = "")
    {
        std::ofstream(work / "Resources/SystemSetting.ini")
            << "[ProductInfo]\nApplicationType = " << application << "\n[Setting]\nHUIPort = 0\n" << extra;
        ASSERT_EQ(0u, PI::getInstance().initialize());
    }
    void onlyBoards(const std::vector<unsigned int>& present)
    {
        for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
            const bool on = std::find(present.begin(), present.end(), i) != present.end();
            panel.setPresent(gHUIBoards[i].address, on);
        }
    }
    // One 10 ms turn of the panel thread.
    void round()
    {
        clock.advance(10);
        (void)system.run(clock.ms());
        if (observer.subCpuEvent.exchange(false)) {
            (void)system.onReceiveSubCPUEvent();
        }
        if (observer.huiEvent.exchange(false)) {
            (void)system.onReceiveHUIEvent();
        }
        (void)timers.trigger();
    }
    // Turns until the condition holds; the link's thread gets real time
    // between turns.
    bool turnUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        for (unsigned int i = 0; i < most; ++i) {
            round();
            if (condition()) {
                return true;
            }
            if (i % 4 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return false;
    }

    zqtest::SteppedClock clock{100000};
    zqtest::TempDir work{"zq_panel"};
    std::string savedCwd;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, boardAddresses()};
    panel_test::RecordingServices services;
    PanelObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TavrinHUISystem system{&services};
};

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

TEST_P(PanelModels, StartUpDerivesTheModelAndBringsThePanelUp)
{
    const ModelCase& c = GetParam();
    settings("FIRMWARE");
    onlyBoards(c.boards);
    std::string log = zqtest::captureLog([&] {
        ASSERT_EQ(0u, system.initialize(observer, &timers));
        EXPECT_EQ(1u, system.startupState());
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
    });
    EXPECT_EQ(c.pattern, system.storedConnectionPattern()) << c.name;
    EXPECT_EQ(c.pattern, system.getConnectionPattern());
    EXPECT_EQ(c.model, PI::getInstance().productType(PI::GET_SUGGESTED));
    EXPECT_EQ(c.model, PI::getInstance().productType());
    EXPECT_TRUE(system.isConnectionProper());
    EXPECT_TRUE(system.isRunning());
    EXPECT_EQ(1, observer.checked);
    EXPECT_EQ(1, observer.devInit);
    EXPECT_EQ(1u, zqtest::countOf(log, "[HUI] Panel detecting"));
    EXPECT_NE(std::string::npos, log.find("applications has started")) << log;
    EXPECT_NE(std::string::npos, log.find("TavrinHUISystem::displaySubCPUVersion()")) << log;
    // The services got their boards.
    EXPECT_EQ(1u, services.log.count("diag setSubCPU PNFD8_3"));
    EXPECT_EQ(1u, services.log.count("iqc setSubCPU PNFD8_4"));
    EXPECT_EQ(0u, services.log.count("calib setSubCPU PLCOM"));
    EXPECT_EQ(1u, services.log.count("footsw open"));

    // Device initialisation: the OLED displays of the model, then contents.
    log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.prepareOLED()); });
    ASSERT_NE(nullptr, system.oled());
    EXPECT_EQ(c.displays, system.oled()->displayCount());
    if (c.model == PI::PRODUCT_ZQRACK) {
        EXPECT_NE(std::string::npos, log.find("Illegal Product")) << log;
    }
    (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, system.prepareOLED()); });
    ASSERT_EQ(0u, system.buildHUIContents());
    EXPECT_EQ(1u, services.log.count("layer made baseLayer"));
    EXPECT_EQ(1u, services.log.count("layer open"));
    EXPECT_EQ(c.model != PI::PRODUCT_ZQRACK ? 1u : 0u, services.log.count("calib setupCalibrationData"));

    // The Home key held at boot: reported once the normal run mode came.
    zqtest::SubCpuBoard& home = panel.board(gHUIBoards[c.homeBoard].address);
    ASSERT_TRUE(home.pressKey(c.homeSwitch, true));
    const std::string homeName = std::string(gHUIBoards[c.homeBoard].name) + "/Home";
    HUISYSTEM::ISwitchElement* key = TavrinHUISubCPU::getSwitchElementDirectory(homeName.c_str());
    ASSERT_NE(nullptr, key);
    ASSERT_TRUE(turnUntil([&] { return key->isConducted(nullptr); }));
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(0)); });
    EXPECT_EQ(7u, system.startupState());
    system.setBootCheck(true);
    ASSERT_TRUE(turnUntil([&] { return system.startupState() == 8; }));
    EXPECT_EQ(std::vector<int>{1}, observer.shortCuts);
    EXPECT_EQ(0, sim.badFrames());
}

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
        ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }, 60000));
    });
    EXPECT_EQ(5u, zqtest::countOf(log, "[HUI] Panel detecting"));
    EXPECT_EQ(1u, zqtest::countOf(log, "application replay timeout has exceeded"));
    EXPECT_EQ(0u, system.storedConnectionPattern());
    EXPECT_FALSE(system.isConnectionProper());
    EXPECT_EQ(PI::PRODUCT_NONE, PI::getInstance().productType(PI::GET_SUGGESTED));
    EXPECT_EQ(1, observer.devInit);
}

TEST_F(PanelSystem, EditorGoesStraightToTheApplications)
{
    settings("EDITOR");
    onlyBoards({});
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.initialize(observer, &timers)); });
    EXPECT_EQ(3u, system.startupState());
    // A second start changes nothing.
    EXPECT_EQ(0x80000000u, system.initialize(observer, &timers));
    EXPECT_EQ(3u, system.startupState());
    std::string log = zqtest::captureLog([&] {
        for (int i = 0; i < 199; ++i) {
            round();
        }
    });
    EXPECT_EQ(3u, system.startupState());
    log = zqtest::captureLog([&] { ASSERT_TRUE(turnUntil([&] { return system.startupState() == 4; }, 10)); });
    EXPECT_EQ(std::string::npos, log.find("Panel detecting"));
    EXPECT_EQ(1u, services.log.count("debug faderType old"));
}

TEST_F(PanelSystem, RefusalsBeforeInitialize)
{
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
    services.log.clear();
    std::string log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(1)); });
    EXPECT_NE(std::string::npos, log.find("[i] TavrinHUISystem::onChangeRunMode(1)")) << log;
    EXPECT_EQ((std::vector<std::string>{"diag allLEDOff", "gui startSendEvent"}), services.log.lines());
    services.log.clear();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(0)); });
    ASSERT_TRUE(turnUntil([&] { return services.log.count("layer refresh") == 1; }, 50));
    EXPECT_EQ(1u, services.log.count("gui endSendEvent"));
    services.log.clear();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(2)); });
    EXPECT_EQ((std::vector<std::string>{"diag allLEDOff", "diag clearChName"}), services.log.lines());
    services.log.clear();
    log = zqtest::captureLog([&] { ASSERT_EQ(0u, system.onChangeRunMode(4)); });
    EXPECT_NE(std::string::npos, log.find("[i] TavrinHUISystem::onChangeRunMode(4)")) << log;
    EXPECT_EQ(4u, system.runMode());
    EXPECT_TRUE(services.log.lines().empty());
    // The debug service is run every turn.
    const int before = services.debug->timerCalls.load();
    round();
    EXPECT_EQ(before + 1, services.debug->timerCalls.load());
}

}  // namespace
