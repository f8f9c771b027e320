// The thread "HUI" over the simulated panel: its 10 ms tick runs the
// start-up to the end, the panel state and "HUIState" are published, board
// input reaches the elements and the run mode follows the system
// information.
#include "TavrinHUI/PanelSystem/TavrinHUIThread.h"

#include "PanelServiceRecorder.h"
#include "PanelTestSettings.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/tests/TavrinTestThreads.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

using namespace TAVRIN;
typedef TavrinProductInfo PI;

class PanelThread : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        ASSERT_TRUE(folder.load("FIRMWARE"));
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TavrinHUISystem::resetStartupCountersForTests();
    }
    void TearDown() override
    {
        COMM::setCommPortDevice(0, nullptr);
    }
    // Stepped time passes 10 ms at a time while the thread works on its
    // real ticks.
    bool passUntil(const std::function<bool()>& condition, unsigned int mostSteps = 6000)
    {
        for (unsigned int i = 0; i < mostSteps; ++i) {
            if (condition()) {
                return true;
            }
            // Time steps on only once what the boards were sent is in,
            // answered and taken: a loaded machine makes them late in real
            // time, never in the panel's.
            if (!zqtest::settleLine(sim)) {
                return false;
            }
            clock.advance(10);
        }
        return condition();
    }
    static unsigned int value(tavrintest::TestSystem& system, const char* key, unsigned int index = 0)
    {
        JVariant v;
        return system.getSysParam(v, key, index) == 0 ? v.toUInt32() : 0xFFFFFFFFu;
    }

    zqtest::SteppedClock clock{200000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
};

TEST_F(PanelThread, RunsTheSimulatedPanelAndPublishesItsState)
{
    for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
        panel.setPresent(gHUIBoards[i].address, i == HUI_PNCOM || i == HUI_PLCOM);
    }
    panel_test::RecordingServices services;
    TavrinHUIThread hui(&services);
    ASSERT_EQ(0, hui.initialize("HUI", 0, 2, 20000, 20000, 100, 10, TMS::AbstractMessage::getNullDataMap()));
    {
        tavrintest::TestSystem system;
        system.children.push_back(&hui);
        const std::string log = zqtest::captureLog([&] {
            ASSERT_TRUE(system.startAll("System"));
            ASSERT_TRUE(passUntil([&] { return value(system, "HUIState") == 1; }));
        });
        EXPECT_NE(std::string::npos, log.find("PLCOM applications has started")) << log;
        EXPECT_EQ(2u, value(system, "PanelState/PNCOM"));
        for (unsigned int i = 0; i < 4; ++i) {
            EXPECT_EQ(1u, value(system, "PanelState/PNFD8", i)) << i;
        }
        EXPECT_EQ(2u, value(system, "PanelState/PLCOM"));
        EXPECT_EQ(0u, value(system, "PanelState/IsProper"));
        EXPECT_EQ(1u, services.log.count("layer open"));

        // A key of the common board reaches its element through the tick.
        HUISYSTEM::ISwitchElement* home = TavrinHUISubCPU::getSwitchElementDirectory("PNCOM/Home");
        ASSERT_NE(nullptr, home);
        const unsigned int handled = hui.subCpuEventsHandled();
        ASSERT_TRUE(panel.board(gHUIBoards[HUI_PNCOM].address).pressKey(40, true));
        EXPECT_TRUE(passUntil([&] { return hui.subCpuEventsHandled() > handled && home->isConducted(nullptr); }));

        // The normal run mode ends the start-up; the held Home key then
        // hands the panel to the GUI.
        (void)zqtest::captureLog([&] {
            ASSERT_EQ(0, system.setSysParam("ProductState", 0, JVariant(1u)));
            ASSERT_EQ(0, system.setSysParam("RunMode", 0, JVariant(0u)));
            ASSERT_EQ(0, system.flushSysParam());
            ASSERT_TRUE(passUntil([&] { return hui.panelSystem().startupState() == 8; }));
            ASSERT_TRUE(passUntil([&] { return value(system, "RunMode") == 1; }));
        });
        EXPECT_EQ(0, sim.badFrames());
        (void)zqtest::captureLog([&] { (void)system.stop(TMS::AbstractMessage::getNullDataMap()); });
    }
}

// A panel whose port cannot open: the thread starts and stops as usual,
// the panel stays down and the failure is in the log once.
TEST_F(PanelThread, APortThatCannotOpenLeavesTheThreadRunningWithoutAPanel)
{
    zqtest::TempDir dir("zq_port");
    ASSERT_FALSE(dir.path().empty());
    const std::string absent = dir / "no-such-port";
    COMM::setCommPortDevice(0, absent.c_str());
    panel_test::RecordingServices services;
    TavrinHUIThread hui(&services);
    tavrintest::TestSystem system;
    system.children.push_back(&hui);
    // The thread may open the port as soon as it exists.
    const std::string log = zqtest::captureLog([&] {
        ASSERT_EQ(0, hui.initialize("HUI", 0, 2, 20000, 20000, 100, 10, TMS::AbstractMessage::getNullDataMap()));
        ASSERT_TRUE(system.startAll("System"));
        // Ten seconds of the panel's time: start-up would have long passed.
        for (unsigned int i = 0; i < 50; ++i) {
            ASSERT_TRUE(zqtest::waitForQuiet());
            clock.advance(200);
        }
        ASSERT_TRUE(zqtest::waitForQuiet());
        EXPECT_EQ(0u, value(system, "HUIState"));
        (void)system.stop(TMS::AbstractMessage::getNullDataMap());
    });
    EXPECT_EQ(1u, zqtest::countOf(log, "serial open error")) << log;
    EXPECT_EQ(0u, services.log.count("layer open"));
    EXPECT_EQ(0, sim.badFrames());
}

}  // namespace
