// The maintenance view's colour calibration page and the panel's colour
// calibration together on one tree: the panel system with its colour
// calibration on the simulated panel's boards, driven on the GUI thread. The page
// starts the panel's calibration, the panel's SEL keys choose the strip the
// page edits, the levels the page turns show on the simulated LEDs, and
// leaving the page ends the calibration and stores what was applied.
#include "MaintenanceTestSupport.h"
#include "TavrinHUI/PanelSystem/tests/PanelEventFlags.h"

#include "PanelServiceRecorder.h"
#include "TavrinGUI/Diag/Widget_ChColorCalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "oswrap/oswrap.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Quiet.h"

#include <chrono>
#include <thread>

using namespace mainttest;
using Cc = TAVRIN::Widget_ChColorCalibration;

namespace {

// The panel's colour calibration from the factory of this test.
class PagePanelServices : public panel_test::RecordingServices {
public:
    TAVRIN::ITavrinHUICalibrationService* createChColorCalibration() override
    {
        colour = new TAVRIN::TavrinHUIChColorCalibration();
        return colour;
    }
    TAVRIN::TavrinHUIChColorCalibration* colour = nullptr;  // owned by the panel system
};

using PagePanelObserver = panel_test::PanelEventFlags;

std::vector<unsigned char> pageBoardAddresses()
{
    std::vector<unsigned char> out;
    for (const TAVRIN::TavrinHUIBoardDescription& d : TAVRIN::gHUIBoards) {
        out.push_back(d.address);
    }
    return out;
}

class ChColorPageOnPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        // No board answers the start-up: the panel then records no board
        // versions for the program (which other tests read), and its LED
        // application and keys work all the same.
        for (const TAVRIN::TavrinHUIBoardDescription& d : TAVRIN::gHUIBoards) {
            simulated.setPresent(d.address, false);
        }
        COMM::setCommPortDevice(0, sim.path().c_str());
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TAVRIN::TavrinHUISystem::resetStartupCountersForTests();
        bool ok = false;
        const std::string log = zqtest::captureLog([&] {
            ok = panel.initialize(observer, &timers) == 0 && turn([&] { return panel.startupState() >= 4; }, 200000) &&
                 panel.prepareOLED() == 0 && panel.buildHUIContents() == 0 && panel.onChangeMMSStatus(1) == 0 &&
                 panel.onChangeRunMode(0) == 0 && panel.onChangeRunMode(1) == 0;
        });
        ASSERT_TRUE(ok) << log;
        ASSERT_NE(nullptr, services.colour);
        for (unsigned int light = 0; light < 3; ++light) {
            setUInt(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, light), 100 * (light + 1));
        }
        setUInt(QString::fromLatin1(kColorAddress), Cc::CHCOLOR_RED_COLOR);
        setUInt(QString::fromLatin1(kStripAddress), 0);
        ASSERT_NE(nullptr, f.open(6));
        page = f.view->chColorCalibration();
        ASSERT_TRUE(page->isVisible());
    }
    void TearDown() override
    {
        diagtest::dropDiagViews({kView});
        (void)turn([] { return false; }, 10);
        (void)zqtest::captureLog([&] { (void)panel.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
        for (unsigned int light = 0; light < 3; ++light) {
            setUInt(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, light), 2048);
        }
        setUInt(QString::fromLatin1(kStripAddress), 0);
    }
    // One 10 ms turn of the panel thread, here on the GUI thread, and the
    // GUI's own events.
    bool turn(const std::function<bool()>& condition, unsigned int most = 400)
    {
        for (unsigned int i = 0; i < most; ++i) {
            (void)oswrap_Get1msCount(&now);
            (void)panel.run(now);
            // The link carries what the turn queued, and the boards' answers.
            EXPECT_TRUE(zqtest::settleLine(sim)) << "the link never came to rest";
            if (observer.subCpuEvent.exchange(false)) {
                (void)panel.onUserOperationDetected(now);
                (void)panel.onReceiveSubCPUEvent();
            }
            if (observer.huiEvent.exchange(false)) {
                (void)panel.onReceiveHUIEvent();
            }
            (void)timers.trigger();
            (void)panel.onChangeMMSParam();
            QCoreApplication::processEvents();
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    zqtest::SubCpuBoard& board(unsigned int index) { return simulated.board(TAVRIN::gHUIBoards[index].address); }
    // What the panel's LED application holds for an LED of a board: in this
    // program (no firmware application type) the panel sends its LEDs to
    // no board, so the levels are read where they would leave.
    int level(unsigned int boardIndex, unsigned short number)
    {
        PLIO::AppLed* leds = panel.board(boardIndex).ledApplication();
        if (leds == nullptr) {
            return -1;
        }
        HUISYSTEM::PNLMutexLocker lock(leds->getMutex());
        PLIO::AppLed_PrivateInterface::Led* led = leds->ledIdToObject(number);
        return led != nullptr ? static_cast<int>(leds->brightness(led)) : -1;
    }
    bool lit(unsigned int boardIndex, unsigned short number)
    {
        PLIO::AppLed* leds = panel.board(boardIndex).ledApplication();
        if (leds == nullptr) {
            return false;
        }
        HUISYSTEM::PNLMutexLocker lock(leds->getMutex());
        PLIO::AppLed_PrivateInterface::Led* led = leds->ledIdToObject(number);
        return led != nullptr && leds->light(led);
    }
    static void turnKnob(QWidget& target, unsigned int knob, int delta)
    {
        UIWidgets::HUIEncoderEvent event(UIWidgets::PanelId(0, 0, 12, 0, knob), delta, 1, false);
        (void)QCoreApplication::sendEvent(&target, &event);
    }
    // Each report is in before the panel's turns take it.
    void pressSel(unsigned int boardIndex, unsigned char key)
    {
        ASSERT_TRUE(zqtest::reportIn(board(boardIndex).pressKey(key, true), observer.subCpuEvent));
        (void)turn([] { return false; }, 30);
        ASSERT_TRUE(zqtest::reportIn(board(boardIndex).pressKey(key, false), observer.subCpuEvent));
        (void)turn([] { return false; }, 30);
    }

    MaintenanceFixture f{1};
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel simulated{sim, pageBoardAddresses()};
    PagePanelServices services;
    PagePanelObserver observer;
    HUISYSTEM::PanelTimerController timers;
    TAVRIN::TavrinHUISystem panel{&services};
    unsigned int now = 0;
    Cc* page = nullptr;
};

}  // namespace

TEST_F(ChColorPageOnPanel, SelKeysLevelsAndLeavingGoThroughBothSides)
{
    // Entering the page started the panel's calibration: strip 5 of the
    // tree is the fifth strip of the first fader board, shown in Red.
    ASSERT_TRUE(turn([&] { return services.colour->isActive(); }));
    const unsigned short red = 32 * 4 + 22;
    EXPECT_TRUE(turn([&] {
        return level(TAVRIN::HUI_PNFD8_1, red) == 100 && level(TAVRIN::HUI_PNFD8_1, red + 1) == 200 &&
               level(TAVRIN::HUI_PNFD8_1, red + 2) == 300 && lit(TAVRIN::HUI_PNFD8_1, red);
    }));

    // The panel's SEL key chooses the strip the page edits.
    pressSel(TAVRIN::HUI_PNFD8_1, 8 * 4);
    EXPECT_EQ(5u, valueOf(QString::fromLatin1(kStripAddress)));
    EXPECT_TRUE(turn([&] { return lit(TAVRIN::HUI_PNFD8_1, 32 * 4 + 16) && !lit(TAVRIN::HUI_PNFD8_2, 16); }));
    settlePosted();

    // Knob B turns the strip's red on the page; the LED follows.
    turnKnob(*f.view, 1, 6);
    diagConsole().settle();
    EXPECT_EQ(106u, valueOf(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED)));
    EXPECT_TRUE(turn([&] { return level(TAVRIN::HUI_PNFD8_1, red) == 106; }));

    // Apply, then leave: stored, and the panel's calibration ends with the
    // SEL keys given back.
    BackupReplies backups;
    diagtest::tap(qobject_cast<UIWidgets::PAButton*>(page->findChildByTag(9, 0xFFFFFFFFu)));
    f.goTo(0);
    EXPECT_EQ(QStringList({"ChColorCalib"}), backups.settled());
    EXPECT_TRUE(turn([&] { return !services.colour->isActive(); }));
    EXPECT_EQ(106u, valueOf(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED)));
    EXPECT_EQ(nullptr, panel.inputOwner().holder());
    pressSel(TAVRIN::HUI_PNFD8_1, 8 * 2);
    EXPECT_EQ(5u, valueOf(QString::fromLatin1(kStripAddress)));
}
