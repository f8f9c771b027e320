// The first complete road over the pseudo-terminal: a key pressed on the
// simulated sub-CPU reaches, through the real port, routing, stack and
// switch application, the switch entity bound to "PNCOM/Home", which
// writes its parameter with the panel's tag; the model's notice comes back
// and lights the key's LED.
#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/tests/PanelLinkSupport.h"

#include "SwitchTestSupport.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HUISYSTEM;
using zqtest::SubCpuSimulator;
using zqtest::waitUntil;
typedef std::vector<unsigned char> Bytes;

const unsigned char kBoard = 0x3A;
const unsigned char kHomeKey = 3;

class KeyToParameter : public testing::Test, protected plio_test::PanelLink {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RES_NONE, panel.initialized);
        ASSERT_TRUE(openLink());
        board.reset(new plio_test::Board(*wrapper, kBoard, owner, false));
        // The sub-CPU layer registers the key's elements under its name.
        ASSERT_EQ(0, _registElements("PNCOM", "Home", {board->key, &led}));

        ASSERT_EQ(RES_NONE, panel.system.show());
        view.reset(new switchtest::KeyView(info, &panel.system));
        (void)view->show();
        home.reset(new HUISwitch(view.get()));
        ASSERT_EQ(0, home->initialize("PNCOM/Home", 0));
        ASSERT_EQ(RES_NONE, home->setParameterName("Key:1/On:0", 0, true));
        switchtest::twoStates(*home, *view);
    }
    void TearDown() override
    {
        closeLink();
        home.reset();
        view.reset();
        (void)_unregistElements("PNCOM");
        board.reset();
        releaseLink();
    }
    // The panel thread: serves the applications' requests under their
    // lock, and lets the model deliver its notices.
    bool serveUntil(const std::function<bool()>& condition)
    {
        return waitUntil([&] {
            owner.serve();
            (void)panel.model.core->notify();
            return condition();
        });
    }
    bool key(bool down)
    {
        return sim.sendPackets({SubCpuSimulator::packet(kBoard, 0x41, {0x10, kHomeKey, static_cast<unsigned char>(down ? 1 : 0)})});
    }
    int parameter(unsigned char* tag = nullptr) { return panel.model.read("Key:1/On:0", tag).toInt32(); }

    zqtest::SteppedClock clock{7000};
    std::unique_ptr<plio_test::Board> board;
    paneltest::PanelSystem panel;
    paneltest::RecordingLed led;
    ViewInfo info{"baseLayer"};
    std::unique_ptr<switchtest::KeyView> view;
    std::unique_ptr<HUISwitch> home;
};

TEST_F(KeyToParameter, APressWritesWithThePanelTagAndTheNoticeLightsTheKey)
{
    ASSERT_TRUE(home->isConnected());
    led.calls.clear();
    ASSERT_TRUE(key(true));
    ASSERT_TRUE(serveUntil([&] { return view->reasons.size() == 2; }));
    unsigned char tag = 0;
    EXPECT_EQ(1, parameter(&tag));
    EXPECT_EQ(0x90, tag);
    EXPECT_EQ((std::vector<int>{0, 1}), view->reasons);
    EXPECT_EQ(7000u, home->timeStamp());
    EXPECT_EQ(1, home->currentValue().toInt32());
    EXPECT_EQ("colour 00FF0000", led.calls.back());

    // A toggle: the first release keeps it on, the second press and release
    // switch it off.
    clock.advance(40);
    ASSERT_TRUE(key(false));
    ASSERT_TRUE(serveUntil([&] { return view->reasons.size() == 3; }));
    EXPECT_EQ(1, parameter());
    ASSERT_TRUE(key(true));
    ASSERT_TRUE(key(false));
    ASSERT_TRUE(serveUntil([&] { return view->reasons.size() == 6; }));
    EXPECT_EQ(0, parameter());
    EXPECT_EQ("colour 00000000", led.calls.back());
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(KeyToParameter, HostileFramesNeitherPressNorStickTheKey)
{
    ASSERT_TRUE(key(true));
    ASSERT_TRUE(serveUntil([&] { return home->isPressed(); }));
    // Kept off the test's output: the port reports each refused frame.
    (void)zqtest::captureLog([&] {
        // A release with a bad checksum, an empty frame, noise: none of it
        // is a key event.
        Bytes bad = SubCpuSimulator::frame(3, SubCpuSimulator::packet(kBoard, 0x41, {0x10, kHomeKey, 0}));
        bad.back() ^= 0x33;
        ASSERT_TRUE(sim.writeRaw(bad));
        ASSERT_TRUE(sim.writeRaw({0x55, 0x32, 0x53, 0x03, 0x00, 0x00}));
        ASSERT_TRUE(sim.writeRaw(Bytes(600, 0xA5)));
        // A packet for a switch that has no element, and one for another
        // board.
        ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(kBoard, 0x41, {0x10, 7, 1}),
                                     SubCpuSimulator::packet(0x51, 0x41, {0x10, kHomeKey, 0})}));
        ASSERT_TRUE(waitUntil([&] {
            (void)sim.sendPackets({SubCpuSimulator::packet(kBoard, 0x00, {0x05})});
            return board->stack.protocolVersion() == 5;
        }, 60000, 20));
        owner.serve();
        std::fflush(stdout);
    });
    EXPECT_TRUE(home->isPressed());
    EXPECT_EQ(1, parameter());
    // The real release still gets through.
    ASSERT_TRUE(key(false));
    ASSERT_TRUE(serveUntil([&] { return !home->isPressed(); }));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), view->reasons);
    EXPECT_EQ(1, parameter());
}

TEST_F(KeyToParameter, ABoardGoingAwayLeavesTheEntityUnbound)
{
    ASSERT_EQ(0, _unregistElements("PNCOM"));
    EXPECT_FALSE(home->isBound());
    ASSERT_TRUE(key(true));
    // The application still serves its element; nobody observes it.
    ASSERT_TRUE(serveUntil([&] { return board->key->isConducted(nullptr); }));
    EXPECT_EQ(0, parameter());
    EXPECT_TRUE(view->reasons.empty());
}

}  // namespace
