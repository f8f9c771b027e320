// The panel system on the console's tree and the simulated panel, with the
// real channel colour calibration and debug commands from a factory of
// these tests (the other services stay recording stand-ins unless a test
// asks for every real tool before the start). The panel is
// brought up for one console model and put in the run mode the colour
// calibration starts in.
#ifndef TAVRINHUI_DIAGNOSTICS_TESTS_CHCOLORDEBUGPANEL_H
#define TAVRINHUI_DIAGNOSTICS_TESTS_CHCOLORDEBUGPANEL_H

#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"
#include "TavrinHUI/PanelSystem/tests/PanelEventFlags.h"
#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"

#include "PanelServiceRecorder.h"
#include "PanelTestSettings.h"
#include "TavrinCore/tests/TavrinTestConsole.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace ccdtest {

// The creators of this folder's colour calibration and debug commands.
class ChColorDebugServices : public panel_test::RecordingServices {
public:
    TAVRIN::ITavrinHUIDebug* createDebug() override
    {
        realDebug = new TAVRIN::TavrinHUIDebug();
        return realDebug;
    }
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override
    {
        colour = new TAVRIN::TavrinHUIChColorCalibration();
        return colour;
    }
    TAVRIN::ITavrinHUIDiagnostics* createDiagnostics() override
    {
        if (!everyTool) {
            return panel_test::RecordingServices::createDiagnostics();
        }
        diagnosis = new TAVRIN::TavrinHUIDiagnostics();
        return diagnosis;
    }
    TAVRIN::ITavrinHUICalibrationService* createCalibration() override
    {
        if (!everyTool) {
            return panel_test::RecordingServices::createCalibration();
        }
        calibration = new TAVRIN::TavrinHUICalibration();
        return calibration;
    }
    TAVRIN::ITavrinHUICalibrationService* createFaderIQC() override
    {
        if (!everyTool) {
            return panel_test::RecordingServices::createFaderIQC();
        }
        inspection = dynamic_cast<TAVRIN::TavrinHUIFaderIQC*>(TAVRIN::createTavrinHUIFaderIQC());
        return inspection;
    }
    // The diagnosis, the fader calibration and the inspection real too.
    bool everyTool = false;
    // Owned by the panel system.
    TAVRIN::TavrinHUIDebug* realDebug = nullptr;
    TAVRIN::TavrinHUIChColorCalibration* colour = nullptr;
    TAVRIN::TavrinHUIDiagnostics* diagnosis = nullptr;
    TAVRIN::TavrinHUICalibration* calibration = nullptr;
    TAVRIN::TavrinHUIFaderIQC* inspection = nullptr;
};

using ChColorDebugObserver = panel_test::PanelEventFlags;

// Boards of a model, by index of the panel system's boards.
inline std::vector<unsigned int> boardsOfModel(unsigned int model)
{
    using namespace TAVRIN;
    switch (model) {
    case 2:
        return {HUI_PNCOM, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4};
    case 3:
        return {HUI_PNCOM, HUI_PNFD8_3, HUI_PNFD8_4};
    default:
        return {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4};
    }
}

class ChColorDebugPanel {
public:
    ChColorDebugPanel() {}
    ~ChColorDebugPanel()
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
        tavrintest::Console::release();
    }
    ChColorDebugPanel(const ChColorDebugPanel&) = delete;
    ChColorDebugPanel& operator=(const ChColorDebugPanel&) = delete;

    // Brings the panel of a model up to the normal run mode on the tree.
    bool start(unsigned int model)
    {
        using namespace TAVRIN;
        if (!sim.valid() || !folder.ready()) {
            return false;
        }
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TavrinHUISystem::resetStartupCountersForTests();
        TavrinHUIDebug::resetSharedStateForTests();
        console = &tavrintest::Console::get(tavrintest::editorRoots());
        if (!folder.load("FIRMWARE")) {
            return false;
        }
        const std::vector<unsigned int> present = boardsOfModel(model);
        for (unsigned int i = 0; i < kHUIBoardCount; ++i) {
            panel.setPresent(gHUIBoards[i].address, std::find(present.begin(), present.end(), i) != present.end());
        }
        bool ok = false;
        log = zqtest::captureLog([&] {
            ok = system.initialize(observer, &timers) == 0 && turnUntil([&] { return system.startupState() == 5; }) &&
                 system.prepareOLED() == 0 && system.buildHUIContents() == 0 && system.onChangeMMSStatus(1) == 0 &&
                 system.onChangeRunMode(0) == 0 && system.onChangeRunMode(1) == 0;
        });
        return ok && TavrinProductInfo::getInstance().productType() == model && services.colour != nullptr &&
               services.realDebug != nullptr;
    }
    // One 10 ms turn of the panel thread.
    void round()
    {
        clock.advance(10);
        (void)system.run(clock.ms());
        // The link carries what the turn queued, and the boards' answers.
        ASSERT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest";
        if (observer.subCpuEvent.exchange(false)) {
            (void)system.onUserOperationDetected(clock.ms());
            (void)system.onReceiveSubCPUEvent();
        }
        if (observer.huiEvent.exchange(false)) {
            (void)system.onReceiveHUIEvent();
        }
        (void)timers.trigger();
        (void)system.onChangeMMSParam();
    }
    bool turnUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        for (unsigned int i = 0; i < most; ++i) {
            round();
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // Writes a parameter as another client would, and lets the panel hear it.
    bool write(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        const bool ok = (console->set(root, path, std::move(channels), value) & 0x80000000u) == 0;
        (void)zqtest::captureLog([&] { (void)system.onChangeMMSParam(); });
        return ok;
    }
    unsigned int read(const char* root, const char* path, std::vector<unsigned int> channels)
    {
        return console->get(root, path, std::move(channels)).toUInt32();
    }
    std::string panelSelMode(const char* mode)
    {
        return zqtest::captureLog([&] {
            (void)console->set("Volatile", "PanelSEL/Mode", {}, JVariant(mode, 16));
            (void)system.onChangeMMSParam();
        });
    }
    zqtest::SubCpuBoard& board(unsigned int index) { return panel.board(TAVRIN::gHUIBoards[index].address); }
    // A board's key report, taken in by the panel's next turn once the
    // link's thread has it.
    bool pressKey(unsigned int index, unsigned char key, bool down)
    {
        if (!zqtest::reportIn(board(index).pressKey(key, down), observer.subCpuEvent)) {
            return false;
        }
        round();
        return true;
    }

    zqtest::SteppedClock clock{100000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    ChColorDebugServices services;
    ChColorDebugObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TAVRIN::TavrinHUISystem system{&services};
    tavrintest::Console* console = nullptr;
    std::string log;
};

}  // namespace ccdtest

#endif
