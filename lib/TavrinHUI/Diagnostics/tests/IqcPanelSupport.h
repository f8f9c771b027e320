// The fader inspection inside a real panel system: the seven simulated
// boards behind the pseudo-terminal, the console's parameter tree, a
// stepped 1 ms clock, and a working folder of its own for "Iqcparam.ini".
// The test thread plays the panel thread.
#ifndef TAVRINHUI_DIAGNOSTICS_TESTS_IQCPANELSUPPORT_H
#define TAVRINHUI_DIAGNOSTICS_TESTS_IQCPANELSUPPORT_H

#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"
#include "TavrinHUI/PanelSystem/tests/PanelEventFlags.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"

#include "../../PanelSystem/tests/PanelTestSettings.h"
#include "TavrinCore/tests/TavrinTestConsole.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/Quiet.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace iqctest {

using IqcObserver = panel_test::PanelEventFlags;

// Only the inspection: the panel goes without the other services.
class IqcServices : public TAVRIN::ITavrinHUIServiceFactory {
public:
    TAVRIN::ITavrinHUIDiagnostics* createDiagnostics() override { return nullptr; }
    TAVRIN::ITavrinHUIDebug* createDebug() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createFaderIQC() override
    {
        made = TAVRIN::createTavrinHUIFaderIQC();
        return made;
    }
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUIFootSw* createFootSw() override { return nullptr; }
    TAVRIN::ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override { return nullptr; }
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo&, HUISYSTEM::HUIObject*) override { return nullptr; }

    TAVRIN::ITavrinHUICalibrationService* made = nullptr;  // owned by the panel system
};

const unsigned char kIqcBoardAddress = 0x32;  // PNFD8_4
const unsigned int kIqcGreen = 0x0000FF00u;
const unsigned int kIqcOrange = 0x01FF3F00u;

class IqcPanel : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TAVRIN::TavrinHUISystem::resetStartupCountersForTests();
        console = &tavrintest::Console::get(tavrintest::editorRoots());
        ASSERT_TRUE(folder.load("FIRMWARE"));
        prepareBoards();
        (void)zqtest::captureLog([&] {
            ASSERT_EQ(0u, system.initialize(observer, &timers));
            ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }, 60000));
            ASSERT_EQ(0u, system.onChangeMMSStatus(TAVRIN::TavrinHUISystem::MMS_READY));
        });
        iqc = dynamic_cast<TAVRIN::TavrinHUIFaderIQC*>(services.made);
        ASSERT_NE(nullptr, iqc);
    }
    void TearDown() override
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
        tavrintest::Console::release();
    }
    // The fader board's application version (2 and up read the new
    // record format) and a motor of the given travel time on every fader.
    virtual void prepareBoards()
    {
        board().setBlockVersion(0xC7, 2);
        for (unsigned char f = 0; f < 8; ++f) {
            zqtest::SubCpuBoard::Motor motor;
            motor.fullTravelMs = 400;
            board().setMotor(f, motor);
        }
    }

    // One 10 ms turn of the panel thread, the tree's notices included.
    void round()
    {
        clock.advance(10);
        // The board's reports are taken in within this turn, and what the
        // turn queued reaches the board before the next.
        if (board().deliverDue() != 0) {
            ASSERT_TRUE(sim.readByHost()) << "the host never read the board's reports";
        }
        ASSERT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest";
        (void)system.run(clock.ms());
        ASSERT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest";
        if (observer.subCpuEvent.exchange(false)) {
            (void)system.onReceiveSubCPUEvent();
        }
        if (observer.huiEvent.exchange(false)) {
            (void)system.onReceiveHUIEvent();
        }
        (void)timers.trigger();
        (void)system.onChangeMMSParam();
    }
    // A board's report, taken in by the panel's next turn once the link's
    // thread has it.
    bool reportIn(bool sent)
    {
        if (!zqtest::reportIn(sent, observer.subCpuEvent)) {
            return false;
        }
        round();
        return true;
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
    // Simulated time passes with the panel turning.
    void pass(unsigned int ms)
    {
        for (unsigned int t = 0; t < ms; t += 10) {
            round();
        }
    }

    // The settings file in the working folder.
    void settingsFile(const std::string& lines)
    {
        std::ofstream(TAVRIN::kFaderIQCSettingsFile) << "[Setting]\n" << lines;
    }
    // A write of the page (or any client) and the tree's notice.
    void page(unsigned int progress)
    {
        ASSERT_EQ(0u, console->set("Volatile", "FaderCalib/Progress", {}, JVariant(progress)) & 0x80000000u);
        seen.push_back(progress);
        log += zqtest::captureLog([&] { (void)system.onChangeMMSParam(); });
    }
    unsigned int progress() { return console->get("Volatile", "FaderCalib/Progress", {}).toUInt32(); }
    void select(unsigned int fader, bool on)
    {
        ASSERT_EQ(0u, console->set("Calibration", "FaderCalib/Fader/Selected", {0, fader},
                                   JVariant(static_cast<unsigned char>(on ? 1 : 0))) &
                          0x80000000u);
        (void)zqtest::captureLog([&] { (void)system.onChangeMMSParam(); });
    }
    unsigned int selected(unsigned int fader)
    {
        return console->get("Calibration", "FaderCalib/Fader/Selected", {0, fader}).toUInt32();
    }
    unsigned int isNG(unsigned int fader)
    {
        return console->get("Volatile", "FaderCalib/Fader/isNG", {0, fader}).toUInt32();
    }
    unsigned int duty() { return console->get("Volatile", "FaderCalib/DriveDutyForIQC", {}).toUInt32(); }
    // The colour the board's element was last given.
    static unsigned int colour(const std::string& element)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString("PNFD8_4/" + element));
        if (stack == nullptr) {
            return 0xDEADu;
        }
        for (HUISYSTEM::IUnknownElement* unknown : stack->getElements()) {
            HUISYSTEM::ILEDElement* led =
                unknown != nullptr ? unknown->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement") : nullptr;
            if (led != nullptr) {
                return static_cast<unsigned int>(led->color(nullptr));
            }
        }
        return 0xDEADu;
    }
    zqtest::SubCpuBoard& board() { return panel.board(kIqcBoardAddress); }
    // Runs turns with the log captured into `log`.
    bool turnLogged(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        bool reached = false;
        log += zqtest::captureLog([&] { reached = turnUntil(condition, most); });
        return reached;
    }
    void passLogged(unsigned int ms)
    {
        log += zqtest::captureLog([&] { pass(ms); });
    }

    zqtest::SteppedClock clock{100000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    IqcServices services;
    IqcObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TAVRIN::TavrinHUISystem system{&services};
    tavrintest::Console* console = nullptr;
    TAVRIN::TavrinHUIFaderIQC* iqc = nullptr;
    std::string log;
    // The progress values in the order the tree held them, read each turn
    // by watch().
    std::vector<unsigned int> seen;
    void watch()
    {
        const unsigned int now = progress();
        if (seen.empty() || seen.back() != now) {
            seen.push_back(now);
        }
    }
    bool runUntil(const std::function<bool()>& condition, unsigned int most = 20000)
    {
        return turnLogged([&] {
            watch();
            return condition();
        }, most);
    }
    // Enters the inspection with the given settings; true at ready (212).
    bool enter(const std::string& settings)
    {
        settingsFile(settings);
        page(TAVRIN::TavrinHUIFaderIQC::PROGRESS_ENTER);
        return runUntil([&] { return progress() == TAVRIN::TavrinHUIFaderIQC::PROGRESS_READY; }, 50);
    }
};

}  // namespace iqctest

#endif
