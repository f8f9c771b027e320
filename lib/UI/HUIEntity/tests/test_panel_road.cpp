// The roads of a board's controls over the pseudo-terminal, with the real
// applications, elements and entities on a real model: the key lights its
// LED on the board, a fader follows its parameter and writes it when moved
// by hand, an encoder turn steps its parameter.
#include "UI/HUIEntity/HUIEncoder.h"
#include "UI/HUIEntity/HUIFader.h"
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/tests/PanelLinkSupport.h"

#include "SwitchTestSupport.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuBoard.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HUISYSTEM;
using zqtest::SubCpuSimulator;
using zqtest::waitUntil;

// The real stack and the simulated board must share this number, since key() addresses its packets
// with it.
const unsigned char kRoadBoard = 0x3B;
const unsigned char kRoadKey = 3;
// The LED number is independent of the key number; only the registration under "Home" brings key 3
// and LED 9 together.
const unsigned short kKeyLed = 9;

// Joins both ends of the line: the simulator plays the board, while the port, wrapper, stack and
// applications carry its packets to the entities. Nothing moves on the panel side by itself; a
// test sends or writes something and then calls serveUntil() to let it travel.
class PanelRoad : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_EQ(RES_NONE, panel.initialized);
        // The device path has to be in place before makeCommPort(), so that port 0 leads to the
        // simulator's pseudo-terminal.
        COMM::setCommPortDevice(0, sim.path().c_str());
        port.reset(COMM::makeCommPort(0));
        ASSERT_NE(nullptr, port);
        wrapper.reset(new PLIO::CommPortWrapperForUnderPort(*port, owner));
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        ASSERT_EQ(0u, wrapper->open(0, 115200));
        board.reset(new plio_test::Board(*wrapper, kRoadBoard, owner, false));
        led = leds.getElement(1, kKeyLed, 0xFFFF, 0xFFFF);
        faderElement = faders.getElement(0);
        knob = encoders.getElement(0, 24, 1);
        (void)faders.initParam(true);
        // The board brings its own key element; these three applications join the same stack. Each
        // is registered first and then initialized with the shared owner and timers.
        for (PLIO::AbstractApp* app : std::vector<PLIO::AbstractApp*>{&leds, &faders, &encoders}) {
            ASSERT_EQ(0u, board->stack.registerApplication(*app));
            ASSERT_TRUE(app->initialize(&owner, &timers));
        }
        // Two elements under one name give the switch entity both its input and its light. Without
        // the LED here, a press would still write the parameter but light nothing.
        ASSERT_EQ(0, _registElements("PNROAD", "Home", {board->key, led}));
        ASSERT_EQ(0, _registElements("PNROAD", "Fader", {faderElement}));
        ASSERT_EQ(0, _registElements("PNROAD", "Knob", {knob}));

        ASSERT_EQ(RES_NONE, panel.system.show());
        view.reset(new switchtest::KeyView(info, &panel.system));
        (void)view->show();
        home.reset(new HUISwitch(view.get()));
        ASSERT_EQ(0, home->initialize("PNROAD/Home", 0));
        ASSERT_EQ(RES_NONE, home->setParameterName("Key:2/On:0", 0, true));
        switchtest::twoStates(*home, *view);
        fader.reset(new HUIFader(view.get()));
        ASSERT_EQ(0, fader->initialize("PNROAD/Fader", 0));
        // The second argument becomes the tag on the fader's own writes, which the hand-move test
        // reads back as 0x21.
        ASSERT_EQ(RES_NONE, fader->setChStripNo(0, 0x21));
        ASSERT_EQ(RES_NONE, fader->setParameterName("Gain:0", 0, true));
        (void)fader->update(true, false);
        encoder.reset(new HUIEncoder(view.get()));
        ASSERT_EQ(0, encoder->initialize("PNROAD/Knob", 0));
        ASSERT_EQ(RES_NONE, encoder->setParameterName("Knob:0", 0, true));
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion stopped SetUp early, so the wrapper may still be
        // null. Closing it comes first, before the objects its traffic leads to are taken apart.
        if (wrapper) {
            (void)wrapper->close();
        }
        encoder.reset();
        fader.reset();
        home.reset();
        view.reset();
        (void)_unregistElements("PNROAD");
        // The board was built on the wrapper and the wrapper on the port, so they are released in
        // that order.
        board.reset();
        wrapper.reset();
        port.reset();
        // The path belongs to this test's simulator, so it must not stay set for the next one.
        COMM::setCommPortDevice(0, nullptr);
    }
    // The panel thread: the applications' requests under their lock, the
    // LED and fader checks, and the model's notices.
    bool serveUntil(const std::function<bool()>& condition)
    {
        // Panel time stands still: the deadline only guards against a hang.
        return waitUntil(
            [&] {
                owner.serve();
                {
                    // The inner block releases the lock before the model's notices are delivered,
                    // since those run entity code that in turn drives the applications.
                    HUISYSTEM::PNLMutexLocker lock(leds.getMutex());
                    (void)leds.checkUpdate();
                    (void)faders.onSyncTimer(0);
                }
                (void)panel.model.core->notify();
                // Tested after the work, so even a condition that is true from the start gets one
                // full round of serving and notices.
                return condition();
            },
            60000);
    }
    // True means only that the packet was sent. The entity sees the key later, during
    // serveUntil().
    bool key(bool down)
    {
        return sim.sendPackets(
            {SubCpuSimulator::packet(kRoadBoard, 0x41, {0x10, kRoadKey, static_cast<unsigned char>(down ? 1 : 0)})});
    }

    zqtest::SteppedClock clock{9000};
    // Declared before the port, so the pseudo-terminal outlives the port that opened it.
    SubCpuSimulator sim;
    zqtest::SubCpuBoard simulated{sim, kRoadBoard};
    plio_test::Owner owner;
    std::unique_ptr<COMM::ICommPort> port;
    std::unique_ptr<PLIO::CommPortWrapperForUnderPort> wrapper;
    std::unique_ptr<plio_test::Board> board;
    // Outlives the applications whose timers it holds.
    HUISYSTEM::PanelTimerController timers;
    PLIO::AppLed leds{16, 8, 2};
    PLIO::AppFader faders{2};
    PLIO::AppEncoder encoders{2};
    HUISYSTEM::AppLedElement* led = nullptr;
    HUISYSTEM::AppFaderElement* faderElement = nullptr;
    HUISYSTEM::AppEncoderElement* knob = nullptr;
    paneltest::PanelSystem panel;
    ViewInfo info{"baseLayer"};
    std::unique_ptr<switchtest::KeyView> view;
    std::unique_ptr<HUISwitch> home;
    std::unique_ptr<HUIFader> fader;
    std::unique_ptr<HUIEncoder> encoder;
};

TEST_F(PanelRoad, AKeyPressLightsItsLedOnTheBoard)
{
    ASSERT_TRUE(home->isConnected());
    // Waits for the LED application's set-up to arrive at the board, so that the dark LED checked
    // next is a real starting state.
    ASSERT_TRUE(serveUntil([&] { return simulated.ledFunction() == 3; }));
    EXPECT_FALSE(simulated.ledLit(kKeyLed));
    ASSERT_TRUE(key(true));
    ASSERT_TRUE(serveUntil([&] { return simulated.ledLit(kKeyLed); }));
    unsigned char tag = 0;
    EXPECT_EQ(1, panel.model.read("Key:2/On:0", &tag).toInt32());
    EXPECT_EQ(0x90, tag);
    EXPECT_EQ(4080, simulated.ledBrightness(kKeyLed));
    // Three events are sent without serving in between. The first release leaves the toggle at 1,
    // and the second press and release bring it to 0, so the LED goes dark only if they are
    // handled in order.
    ASSERT_TRUE(key(false));
    ASSERT_TRUE(key(true));
    ASSERT_TRUE(key(false));
    ASSERT_TRUE(serveUntil([&] { return !simulated.ledLit(kKeyLed); }));
    EXPECT_EQ(0, panel.model.read("Key:2/On:0").toInt32());
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(PanelRoad, AFaderFollowsItsParameterAndWritesItWhenMovedByHand)
{
    ASSERT_TRUE(fader->isConnected());
    ASSERT_EQ(0u, panel.model.write("Gain:0", JVariant(60)));
    ASSERT_TRUE(serveUntil([&] { return simulated.faderPosition(0) == static_cast<int>(fader->position()); }));
    EXPECT_GT(simulated.faderPosition(0), 700);
    // The fader takes the first report after its own move as the motor's
    // echo: the hand waits until the motor's stop has reached the fader,
    // or the hand's report would be taken for that echo.
    ASSERT_TRUE(serveUntil([&] {
        return static_cast<int>(faderElement->currentPosition(nullptr)) == simulated.faderPosition(0);
    }));
    // Taken once the motor has come to rest, so any later increase would come from the hand's
    // move.
    const int moves = simulated.moves();

    ASSERT_TRUE(simulated.moveFaderByHand(0, 256));
    ASSERT_TRUE(serveUntil([&] { return fader->position() == 256; }));
    unsigned char tag = 0;
    const int written = panel.model.read("Gain:0", &tag).toInt32();
    EXPECT_EQ(0x21, tag);
    // Position 256 is about a quarter of the way up a travel whose middle is near zero gain, so
    // the value written is negative.
    EXPECT_LT(written, 0);
    // Its own write does not send the motor anywhere.
    for (int i = 0; i < 20; ++i) {
        // The condition is already true, so each pass is one round of serving; twenty of them give
        // a stray motor command the chance to show up in the move count.
        ASSERT_TRUE(serveUntil([] { return true; }));
    }
    EXPECT_EQ(moves, simulated.moves());
}

TEST_F(PanelRoad, AnEncoderTurnStepsItsParameter)
{
    ASSERT_TRUE(encoder->isConnected());
    ASSERT_TRUE(simulated.turnEncoder(0, 4));
    // The parameter starts at 50, so four clicks give 54. Waiting here before turning back
    // matters: with both turns sent at once, 54 could be passed over unseen on the way to 52.
    ASSERT_TRUE(serveUntil([&] { return panel.model.read("Knob:0").toInt32() == 54; }));
    ASSERT_TRUE(simulated.turnEncoder(0, -2));
    ASSERT_TRUE(serveUntil([&] { return panel.model.read("Knob:0").toInt32() == 52; }));
}

}  // namespace
