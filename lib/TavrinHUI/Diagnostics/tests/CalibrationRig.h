// The panel system in the console's firmware on the simulated boards of one
// console model, with the fader calibration as its service (and, when a
// test asks, the real inspection and diagnosis beside it); whoever
// builds the parameter tree (the core's test console, the GUI's) uses it.
// The test thread plays the panel thread on a stepped clock: each turn
// advances the clock, runs the panel, sends the boards' motor reports that
// fell due and lets the link carry them.
#ifndef TAVRINHUI_DIAGNOSTICS_TESTS_CALIBRATIONRIG_H
#define TAVRINHUI_DIAGNOSTICS_TESTS_CALIBRATIONRIG_H

#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"
#include "TavrinHUI/PanelSystem/tests/PanelEventFlags.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "TavrinHUI/PanelSystem/tests/PanelTestSettings.h"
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace calib_test {

// Creates the calibration for the panel system and, when a test asks for
// them before the start, the real inspection and diagnosis beside it.
class CalibrationServices : public TAVRIN::ITavrinHUIServiceFactory {
public:
    TAVRIN::ITavrinHUIDiagnostics* createDiagnostics() override
    {
        diagnosis = withDiagnosis ? new TAVRIN::TavrinHUIDiagnostics() : nullptr;
        return diagnosis;
    }
    TAVRIN::ITavrinHUIDebug* createDebug() override { return nullptr; }
    TAVRIN::ITavrinHUICalibrationService* createCalibration() override
    {
        calibration = new TAVRIN::TavrinHUICalibration();
        return calibration;
    }
    TAVRIN::ITavrinHUICalibrationService* createFaderIQC() override
    {
        TAVRIN::ITavrinHUICalibrationService* made = withInspection ? TAVRIN::createTavrinHUIFaderIQC() : nullptr;
        inspection = dynamic_cast<TAVRIN::TavrinHUIFaderIQC*>(made);
        return made;
    }
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override { return nullptr; }
    TAVRIN::ITavrinHUIFootSw* createFootSw() override { return nullptr; }
    TAVRIN::ITavrinHUIPanelEventForGUI* createPanelEventForGUI() override { return nullptr; }
    HUISYSTEM::HUIView* createBaseLayer(HUISYSTEM::ViewInfo&, HUISYSTEM::HUIObject*) override { return nullptr; }

    bool withInspection = false;
    bool withDiagnosis = false;
    // Owned by the panel system.
    TAVRIN::TavrinHUICalibration* calibration = nullptr;
    TAVRIN::TavrinHUIFaderIQC* inspection = nullptr;
    TAVRIN::TavrinHUIDiagnostics* diagnosis = nullptr;
};

using CalibObserver = panel_test::PanelEventFlags;

struct Model {
    const char* name;
    TAVRIN::TavrinProductInfo::ProductType type;
    std::vector<unsigned int> boards;
};

inline Model zq6()
{
    using namespace TAVRIN;
    return {"ZQ6", TavrinProductInfo::PRODUCT_ZQ6, {HUI_PNCOM, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4}};
}
inline Model zq4()
{
    using namespace TAVRIN;
    return {"ZQ4", TavrinProductInfo::PRODUCT_ZQ4, {HUI_PNCOM, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D}};
}
inline Model zq8()
{
    using namespace TAVRIN;
    return {"ZQ8", TavrinProductInfo::PRODUCT_ZQ8,
            {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D}};
}

class CalibrationRig {
public:
    virtual ~CalibrationRig() = default;

protected:
    typedef TAVRIN::TavrinHUICalibration Calib;

    void setUpRig()
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TAVRIN::TavrinHUISystem::resetStartupCountersForTests();
        // The position library's surveys are process-wide.
        static const unsigned short standard[4] = {2, 405, 777, 1010};
        for (int f = 0; f < 33; ++f) {
            (void)TAVRIN::TavrinHUIFaderPositionLib::getInstance().setFaderADSurveyData(f, standard);
        }
    }
    void tearDownRig()
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
    }

    // Brings up the panel of a model, the fader application of every board
    // in the new format unless said.
    void start(const Model& model, bool newFormat = true)
    {
        ASSERT_TRUE(folder.load("FIRMWARE"));
        for (unsigned int i = 0; i < TAVRIN::kHUIBoardCount; ++i) {
            const unsigned char address = TAVRIN::gHUIBoards[i].address;
            const bool on = std::find(model.boards.begin(), model.boards.end(), i) != model.boards.end();
            panel.setPresent(address, on);
            panel.board(address).setBlockVersion(0xC7, newFormat ? 2 : 1);
        }
        beforeStart();
        const std::string log = zqtest::captureLog([&] {
            ASSERT_EQ(0u, system.initialize(observer, &timers));
            ASSERT_TRUE(turnUntil([&] { return system.startupState() == 5; }));
            ASSERT_EQ(0u, system.onChangeMMSStatus(1));
            (void)system.prepareOLED();
            ASSERT_EQ(0u, system.buildHUIContents());
        });
        ASSERT_EQ(static_cast<unsigned int>(model.type), TAVRIN::TavrinProductInfo::getInstance().productType())
            << log;
        ASSERT_NE(nullptr, services.calibration);
        calib = services.calibration;
        settle();
    }
    // Stored data a test wants restored at start-up goes in here.
    virtual void beforeStart() {}

    // One turn of the panel thread of `ms` simulated milliseconds.
    void round(unsigned int ms = 10)
    {
        clock.advance(ms);
        (void)system.run(clock.ms());
        // The link's thread carries what the panel queued before the boards
        // act on this moment, and what they report before the panel's next.
        settleLine();
        size_t sent = 0;
        for (unsigned int i = TAVRIN::HUI_PNCOM; i <= TAVRIN::HUI_PNFD8_4; ++i) {
            sent += panel.board(TAVRIN::gHUIBoards[i].address).deliverDue();
        }
        // What the boards report at this moment is in before the panel's next.
        if (sent != 0) {
            ASSERT_TRUE(sim.readByHost()) << "the host never read the boards' reports";
        }
        settleLine();
        pump();
    }
    void pump()
    {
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
    // Waits until the link's thread and the boards have done what they
    // were given: every byte on the line carried and taken in.
    void settleLine() { ASSERT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest"; }
    bool turnUntil(const std::function<bool()>& condition, unsigned int most = 20000, unsigned int ms = 10)
    {
        for (unsigned int i = 0; i < most; ++i) {
            round(ms);
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // Lets the link settle without simulated time passing: what the panel
    // answers to an event may bring more.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            settleLine();
            pump();
        }
        settleLine();
    }

    // Board `b` (0 "PNCOM", 1 to 4 the fader boards) of the simulated panel.
    zqtest::SubCpuBoard& board(unsigned int b)
    {
        const unsigned int row = b == 0 ? static_cast<unsigned int>(TAVRIN::HUI_PNCOM) : TAVRIN::HUI_PNFD8_1 + b - 1;
        return panel.board(TAVRIN::gHUIBoards[row].address);
    }
    // Fader index of the calibration (0 the master) to its board and number.
    zqtest::SubCpuBoard& boardOfFader(unsigned int index) { return board(Calib::boardOfFader(index)); }
    static unsigned char faderNumber(unsigned int index)
    {
        return static_cast<unsigned char>(index == 0 ? 0 : Calib::channelOfFader(index));
    }
    void setMotor(unsigned int index, const zqtest::SubCpuBoard::Motor& motor)
    {
        boardOfFader(index).setMotor(faderNumber(index), motor);
    }
    // Every fader of the model moves on a schedule.
    void scheduleAll(const zqtest::SubCpuBoard::Motor& motor = zqtest::SubCpuBoard::Motor())
    {
        for (unsigned int i = 0; i < Calib::kFaderCount; ++i) {
            setMotor(i, motor);
        }
    }
    std::vector<zqtest::SubCpuBoard::DriveRecord> records(unsigned int index)
    {
        return boardOfFader(index).driveRecords(faderNumber(index));
    }

    static const char* prefix(unsigned int b)
    {
        static const char* const names[5] = {"PNCOM/", "PNFD8_1/", "PNFD8_2/", "PNFD8_3/", "PNFD8_4/"};
        return names[b];
    }
    // The colour an LED element was last given.
    static unsigned int led(const std::string& name)
    {
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
        if (stack == nullptr) {
            return 0xDEADu;
        }
        for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
            HUISYSTEM::ILEDElement* e =
                element != nullptr ? element->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement") : nullptr;
            if (e != nullptr) {
                return static_cast<unsigned int>(e->color(nullptr));
            }
        }
        return 0xDEADu;
    }
    // Presses (or releases) a key of the simulated panel by its element name.
    void key(unsigned int b, const char* name, bool pressed)
    {
        const TAVRIN::HUIElementsAssign& assign = b == 0 ? TAVRIN::gPNCOM_Assign : TAVRIN::gPNFD8_Assign;
        for (unsigned int i = 0; i < assign.switches.count; ++i) {
            if (std::strcmp(assign.switches.rows[i].name, name) == 0) {
                ASSERT_TRUE(zqtest::reportIn(
                    board(b).pressKey(static_cast<unsigned char>(assign.switches.rows[i].switchNo), pressed),
                    observer.subCpuEvent));
                pump();
                return;
            }
        }
        FAIL() << "no key " << name;
    }

    zqtest::SteppedClock clock{100000};
    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    CalibrationServices services;
    CalibObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TAVRIN::TavrinHUISystem system{&services};
    TAVRIN::TavrinHUICalibration* calib = nullptr;
};

}  // namespace calib_test

#endif  // TAVRINHUI_DIAGNOSTICS_TESTS_CALIBRATIONRIG_H
