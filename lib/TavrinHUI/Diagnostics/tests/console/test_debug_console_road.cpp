// Debug commands typed into the debug console over loopback TCP reach the
// panel's debug commands through the "HUI" thread, on the simulated panel:
// in a child process inside a network namespace of its own (the console's
// print channels end for good with its thread). A program of its own: the
// OS layer and the print channels must not have been brought up before.
#include <gtest/gtest.h>

#include "ConsoleClient.h"
#include "DebugTestImage.h"
#include "PanelServiceRecorder.h"
#include "PanelTestSettings.h"
#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"
#include "TavrinHUI/PanelSystem/TavrinHUIThread.h"
#include "TavrinTestThreads.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "dbgc/config/dbgc_DebugConsoleThread.h"
#include "dbgc/dbgc_stdapi.h"

#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace TAVRIN;

const unsigned short kRoadPort = 50083;

// This folder's debug commands and colour calibration for the panel thread.
class RoadServices : public panel_test::RecordingServices {
public:
    ITavrinHUIDebug* createDebug() override { return new TavrinHUIDebug(); }
    ITavrinHUICalibrationService* createChColorCalibration() override { return new TavrinHUIChColorCalibration(); }
};

int debugLinesReachThePanel()
{
    (void)dbgSetDbgMode(1);
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    zqtest::SteppedClock clock(300000);
    panel_test::PanelSettings folder;
    CONSOLE_CHECK(folder.ready() && folder.load("FIRMWARE"));
    CONSOLE_CHECK_EQ(0, mkdir(folder.path("SubCPUTestBin").c_str(), 0755));
    const std::vector<unsigned char> image = ccdtest::debugTestImage(1500, 3);
    ccdtest::writeDebugTestFile(folder.path(TavrinHUIDebug::kTestFirmwarePaths[0]), image);
    ccdtest::writeDebugTestFile(folder.path("outside.bin"), image);

    zqtest::SubCpuSimulator sim;
    CONSOLE_CHECK(sim.valid());
    zqtest::SubCpuPanel panel(sim, panel_test::allBoardAddresses());
    panel.setPresent(gHUIBoards[HUI_PNFD8_D].address, false);
    panel.setPresent(gHUIBoards[HUI_PLCOM].address, false);
    COMM::setCommPortDevice(0, sim.path().c_str());
    PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
    TavrinHUISystem::resetStartupCountersForTests();
    TavrinHUIDebug::resetSharedStateForTests();

    RoadServices services;
    TavrinHUIThread hui(&services);
    DBGC::DebugConsoleThread console(kRoadPort);
    CONSOLE_CHECK_EQ(0, hui.initialize("HUI", 0, 2, 20000, 20000, 100, 10, TMS::AbstractMessage::getNullDataMap()));
    CONSOLE_CHECK_EQ(0, console.initialize("DebugConsole", 0, 1, 20000, 20000, 100, 100,
                                           TMS::AbstractMessage::getNullDataMap()));
    int rc = 1;
    {
        tavrintest::TestSystem system;
        system.children = {&console, &hui};
        CONSOLE_CHECK(system.startAll("System"));
        // Simulated time runs on while the test waits on real events; the
        // threads' start waits on it too, so it starts after them. A step
        // comes only once every thread has done what the last one brought
        // (a board's answer is in before the panel's time-out can run out);
        // the pause after it only keeps the pace.
        std::atomic<bool> ticking{true};
        std::thread ticker([&] {
            while (ticking.load()) {
                clock.advance(10);
                (void)zqtest::waitForQuiet();
                (void)sim.sync();  // what the panel wrote is in, and answered
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
        struct Stop {
            std::atomic<bool>& flag;
            std::thread& thread;
            ~Stop()
            {
                flag.store(false);
                thread.join();
            }
        } stop{ticking, ticker};
        CONSOLE_CHECK(zqtest::waitUntil([&] { return hui.panelSystem().startupState() >= 5; }, 60000));
        CONSOLE_CHECK_EQ(0u, console.startEtherConsole());
        rc = [&]() -> int {
            consoletest::Client user(kRoadPort);
            CONSOLE_CHECK(user.connected);
            // The panel thread's log lines reach the console too and may
            // cut into its prompts: the lines are checked by what they do.
            CONSOLE_CHECK(zqtest::waitUntil([&] {
                (void)user.poll();
                return !user.received.empty();
            }));
            auto say = [&](const std::string& text) { user.send(text + "\n"); };
            zqtest::SubCpuBoard& fd1 = panel.board(gHUIBoards[HUI_PNFD8_1].address);
            // Before START the level command does nothing.
            (void)say("/hui LED PNFD8_1/CHColor1 100 BLUE");
            (void)say("/hui START");
            (void)say("/hui LED PNFD8_1/CHColor1 5000 GREEN");
            CONSOLE_CHECK(zqtest::waitUntil([&] { return fd1.ledBrightness(23) == 4095; }));
            CONSOLE_CHECK(fd1.ledBrightness(24) != 100);

            // Files outside the firmware folders are refused: once a later
            // line has acted (lines are handled in order), no block went out.
            (void)say("/hui UPDATE PNFD8_1 ../outside.bin");
            (void)say("/hui UPDATE PNFD8_1 outside.bin");
            (void)say("/hui UPDATE PNFD8_1 /etc/hostname");
            (void)say("/hui LED PNFD8_1/CHColor1 1234 RED");
            CONSOLE_CHECK(zqtest::waitUntil([&] { return fd1.ledBrightness(22) == 1234; }));
            CONSOLE_CHECK(fd1.blockNumbers().empty());
            CONSOLE_CHECK(!fd1.updateEnded());
            // The test image goes to the board, with its check byte (0).
            (void)say("/hui UPDATE PNFD8_1 1");
            CONSOLE_CHECK(zqtest::waitUntil([&] { return fd1.updateEnded(); }, 60000));
            std::vector<unsigned char> sent = image;
            sent.push_back(0);
            CONSOLE_CHECK(fd1.image() == sent);
            (void)say("/hui END");
            return 0;
        }();
        // The TCP console is served on the console's thread: the thread's
        // own end (its release, when it is destroyed) stops it, after its
        // last pass.
        (void)system.stop(TMS::AbstractMessage::getNullDataMap());
    }
    COMM::setCommPortDevice(0, nullptr);
    return rc;
}

TEST(DebugConsoleRoad, LinesTypedOverTcpReachThePanelThroughTheHuiThread)
{
    RUN_IN_NETWORK_NAMESPACE(debugLinesReachThePanel);
}

}  // namespace
