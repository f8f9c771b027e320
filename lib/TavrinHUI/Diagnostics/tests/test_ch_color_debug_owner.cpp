// The colour calibration and debug START under the one-tool rule: the one
// that holds the panel's inputs keeps them until its own end, in whatever
// order the starts and ends come.
#include "ChColorDebugPanel.h"

namespace {

using namespace TAVRIN;
using ccdtest::ChColorDebugPanel;

class ChColorDebugOwner : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(panel.start(1)) << panel.log; }
    void debugLine(const char* command)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, TavrinHUISystem::MSG_DEBUG);
        (void)message.addData("CommandName", command);
        (void)zqtest::captureLog([&] { EXPECT_EQ(0u, panel.system.onReceiveMessage(message)); });
    }
    TavrinHUIInputOwner& owner() { return panel.system.inputOwner(); }
    TavrinHUIDebug& debug() { return *panel.services.realDebug; }
    TavrinHUIChColorCalibration& colour() { return *panel.services.colour; }
    // The Sel key of strip 2 (model number 3) reaches the colour calibration.
    bool selSelects()
    {
        (void)panel.write("Volatile", "CHColorCalib/SelectedCHStrip", {}, JVariant(0u));
        return panel.pressKey(HUI_PNFD8_1, 8, true) && panel.pressKey(HUI_PNFD8_1, 8, false) &&
               panel.read("Volatile", "CHColorCalib/SelectedCHStrip", {}) == 2;
    }

    ChColorDebugPanel panel;
};

TEST_F(ChColorDebugOwner, DebugModeKeepsTheColourCalibrationOut)
{
    debugLine("START");
    ASSERT_TRUE(owner().holds(debug()));
    (void)panel.panelSelMode("ColorCalib");
    EXPECT_FALSE(colour().isActive());
    EXPECT_FALSE(selSelects());
    // Its end does not take the debug commands' hold away.
    (void)panel.panelSelMode("");
    EXPECT_TRUE(owner().holds(debug()));
    debugLine("END");
    EXPECT_EQ(nullptr, owner().holder());
    (void)panel.panelSelMode("ColorCalib");
    EXPECT_TRUE(colour().isActive());
    EXPECT_TRUE(selSelects());
    (void)panel.panelSelMode("");
}

TEST_F(ChColorDebugOwner, TheColourCalibrationKeepsDebugModeOut)
{
    (void)panel.panelSelMode("ColorCalib");
    ASSERT_TRUE(owner().holds(colour()));
    const size_t held = owner().heldCount();
    EXPECT_EQ(66u, held);  // each Sel key and its LED
    debugLine("START");
    EXPECT_FALSE(debug().isDebugMode());
    // A debug END or PACKET that was never started leaves the Sel keys held.
    debugLine("END");
    debugLine("PACKET");
    debugLine("PACKET");
    EXPECT_TRUE(owner().holds(colour()));
    EXPECT_EQ(held, owner().heldCount());
    EXPECT_TRUE(selSelects());
    (void)panel.panelSelMode("");
    EXPECT_EQ(nullptr, owner().holder());
    debugLine("START");
    EXPECT_TRUE(debug().isDebugMode());
    EXPECT_FALSE(selSelects());
    // PACKET withdraws debug mode's hold, too.
    debugLine("PACKET");
    EXPECT_EQ(nullptr, owner().holder());
    debugLine("PACKET");
}

TEST_F(ChColorDebugOwner, ThePanelGoingDownGivesEverythingBack)
{
    (void)panel.panelSelMode("ColorCalib");
    ASSERT_TRUE(owner().holds(colour()));
    (void)zqtest::captureLog([&] { (void)panel.system.finalize(); });
    EXPECT_EQ(nullptr, owner().holder());
}

}  // namespace
