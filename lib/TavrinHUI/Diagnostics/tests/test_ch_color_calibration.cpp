// The channel colour calibration on the simulated panel and the console's
// tree: started and ended through the panel selection mode, each strip's
// colour LED in the selected colour's levels, the Sel keys choosing the
// strip, and the strip numbers of the smaller models.
#include "ChColorDebugPanel.h"

#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"
#include "UI/PLIO/AppLed.h"

namespace {

using namespace TAVRIN;
using ccdtest::ChColorDebugPanel;

// LED numbers of a fader board strip (1 to 8) and of the master strip.
unsigned short colourLed(unsigned int position, unsigned int channel)
{
    return static_cast<unsigned short>(32 * (position - 1) + 22 + channel);
}
unsigned short selLed(unsigned int position)
{
    return static_cast<unsigned short>(32 * (position - 1) + 16);
}
const unsigned short kMasterColourLed = 1;
const unsigned short kMasterSelLed = 34;
unsigned char selSwitch(unsigned int position)
{
    return static_cast<unsigned char>(8 * (position - 1));
}
const unsigned char kMasterSelSwitch = 34;

std::string address(unsigned int strip, const char* colour, const char* light)
{
    return "/Calibration/CHColorCalib:0/CHStrip:" + std::to_string(strip) + "/" + colour + ":0/" + light + ":0";
}

class ChColorCalibration : public testing::Test {
protected:
    bool up(unsigned int model)
    {
        if (!panel.start(model)) {
            ADD_FAILURE() << panel.log;
            return false;
        }
        return true;
    }
    TavrinHUIChColorCalibration& colour() { return *panel.services.colour; }
    // The level of a strip's colour in the tree ("Calibration" root).
    bool level(unsigned int strip, const char* colour, const char* light, unsigned int value)
    {
        const std::string path = std::string("CHColorCalib/CHStrip/") + colour + "/" + light;
        return panel.write("Calibration", path.c_str(), {0, strip}, JVariant(static_cast<unsigned short>(value)));
    }
    bool selectColour(unsigned int value)
    {
        return panel.write("ConsoleStatus", "GUI/View_Maintenance/ChColorCaribration/SelectedColor", {},
                           JVariant(static_cast<unsigned char>(value)));
    }
    unsigned int selectedStrip() { return panel.read("Volatile", "CHColorCalib/SelectedCHStrip", {}); }
    // What a board's LEDs show once the panel has sent it.
    bool shows(unsigned int board, unsigned short led, int brightness)
    {
        return panel.turnUntil([&] { return panel.board(board).ledBrightness(led) == brightness; }, 400);
    }
    bool lit(unsigned int board, unsigned short led, bool on)
    {
        return panel.turnUntil([&] { return panel.board(board).ledLit(led) == on; }, 400);
    }
    bool pressSel(unsigned int board, unsigned char key)
    {
        return panel.pressKey(board, key, true) && panel.pressKey(board, key, false);
    }

    ChColorDebugPanel panel;
};

TEST(ChColorCalibrationTables, SelectedColourPicksTheStripRecord)
{
    // Page order Purple, Magenta, Red, Orange, Yellow, Blue, Cyan, Green;
    // records Blue, Orange, Yellow, Purple, SkyBlue, Pink, Red, Green.
    const unsigned int expected[] = {3, 5, 6, 1, 2, 0, 4, 7, 8, 8};
    const unsigned int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};
    for (unsigned int i = 0; i < 10; ++i) {
        EXPECT_EQ(expected[i], TavrinHUIChColorCalibration::recordOfSelectedColor(values[i])) << values[i];
    }
    // Only the low 8 bits count.
    EXPECT_EQ(3u, TavrinHUIChColorCalibration::recordOfSelectedColor(256));
}

TEST_F(ChColorCalibration, Zq8Strip12BindsItsStripAndTheSelKeyChoosesIt)
{
    ASSERT_TRUE(up(1));
    ASSERT_TRUE(level(13, "Purple", "RLight", 100));
    ASSERT_TRUE(level(13, "Purple", "GLight", 200));
    ASSERT_TRUE(level(13, "Purple", "BLight", 300));
    ASSERT_TRUE(level(13, "Green", "GLight", 4000));
    ASSERT_TRUE(selectColour(0));
    EXPECT_NE(std::string::npos, panel.panelSelMode("ColorCalib").find("ColorCalibration Start"));
    ASSERT_TRUE(colour().isActive());

    HUISimpleChStrip& strip = colour().strip(12);
    EXPECT_EQ(address(13, "Blue", "RLight"), strip.parameterName(0).c_str());
    // The strip's SkyBlue and Pink are the tree's Cyan and Magenta.
    EXPECT_EQ(address(13, "Cyan", "RLight"), strip.parameterName(12).c_str());
    EXPECT_EQ(address(13, "Magenta", "BLight"), strip.parameterName(17).c_str());
    EXPECT_STREQ("/Volatile/CHColorCalib:0/SelectedCHStrip:0", strip.parameterName(27).c_str());
    EXPECT_EQ(nullptr, strip.modelData(24));  // the no-colour record names nothing
    // Fader board 2, position 5, in its Purple levels; the channel colour
    // LEDs at level 20.
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 0), 100));
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 1), 200));
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 2), 300));
    EXPECT_EQ(TavrinHUISubCPU::exchangeBrightnessToGroupValue(20) / 16u,
              panel.system.board(HUI_PNFD8_2).ledApplication()->groupValue(3));

    // Its Sel key writes 13 and lights its Sel LED alone.
    ASSERT_TRUE(pressSel(HUI_PNFD8_2, selSwitch(5)));
    EXPECT_EQ(13u, selectedStrip());
    EXPECT_TRUE(lit(HUI_PNFD8_2, selLed(5), true));
    EXPECT_TRUE(lit(HUI_PNFD8_1, selLed(1), false));
    EXPECT_TRUE(lit(HUI_PNCOM, kMasterSelLed, false));
    // Another strip's Sel key moves the light.
    ASSERT_TRUE(pressSel(HUI_PNFD8_4, selSwitch(8)));
    EXPECT_EQ(32u, selectedStrip());
    EXPECT_TRUE(lit(HUI_PNFD8_4, selLed(8), true));
    EXPECT_TRUE(lit(HUI_PNFD8_2, selLed(5), false));

    // Green shows its levels; a level written meanwhile for Purple is
    // kept and shows when Purple comes back.
    ASSERT_TRUE(selectColour(7));
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 1), 4000));
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 0), 2048));
    ASSERT_TRUE(level(13, "Purple", "RLight", 50));
    EXPECT_EQ(50u, strip.record(3).red);
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 0), 2048));
    // A level of the colour shown applies at once.
    ASSERT_TRUE(level(13, "Green", "BLight", 7));
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 2), 7));
    ASSERT_TRUE(selectColour(0));
    EXPECT_TRUE(shows(HUI_PNFD8_2, colourLed(5, 0), 50));

    // The end releases the Sel keys: a press selects nothing more.
    EXPECT_NE(std::string::npos, panel.panelSelMode("").find("ColorCalibration End"));
    EXPECT_FALSE(colour().isActive());
    EXPECT_EQ(nullptr, strip.currentColor());
    ASSERT_TRUE(pressSel(HUI_PNFD8_2, selSwitch(5)));
    EXPECT_EQ(32u, selectedStrip());
}

TEST_F(ChColorCalibration, MasterStripIsStripZeroAndSelectedStripsWrap)
{
    ASSERT_TRUE(up(1));
    ASSERT_TRUE(level(0, "Yellow", "RLight", 11));
    ASSERT_TRUE(selectColour(4));
    (void)panel.panelSelMode("ColorCalib");
    HUISimpleChStrip& master = colour().strip(32);
    EXPECT_EQ(address(0, "Yellow", "RLight"), master.parameterName(6).c_str());
    EXPECT_TRUE(shows(HUI_PNCOM, kMasterColourLed, 11));

    ASSERT_TRUE(pressSel(HUI_PNFD8_1, selSwitch(1)));
    EXPECT_EQ(1u, selectedStrip());
    EXPECT_TRUE(lit(HUI_PNCOM, kMasterSelLed, false));
    ASSERT_TRUE(pressSel(HUI_PNCOM, kMasterSelSwitch));
    EXPECT_EQ(0u, selectedStrip());
    EXPECT_TRUE(lit(HUI_PNCOM, kMasterSelLed, true));
    EXPECT_TRUE(lit(HUI_PNFD8_1, selLed(1), false));

    // A value of 256 is strip 0 (its low 8 bits): the master. The tree
    // holds no such value; a parameter that can carry it stands in.
    ASSERT_TRUE(pressSel(HUI_PNFD8_1, selSwitch(1)));
    EXPECT_TRUE(lit(HUI_PNCOM, kMasterSelLed, false));
    ASSERT_TRUE(panel.write("ConsoleStatus", "GUI/View_Diag/CurrentCategory", {}, JVariant(256u)));
    HUISYSTEM::HUIObject probe(&panel.system);
    ASSERT_EQ(0u, probe.setParameterName(HUISYSTEM::HUIString("/ConsoleStatus/GUI:0/View_Diag:0/CurrentCategory:0"),
                                         0, false));
    ASSERT_NE(nullptr, probe.modelData(0));
    EXPECT_EQ(0u, master.modelValueChanged(HUISimpleChStrip::kSelectedStripSlot, *probe.modelData(0)));
    EXPECT_EQ(0u, master.selectedStrip());
    EXPECT_TRUE(lit(HUI_PNCOM, kMasterSelLed, true));
    (void)panel.panelSelMode("");
}

TEST_F(ChColorCalibration, Zq6StripsStartAtTheSecondBoard)
{
    ASSERT_TRUE(up(2));
    (void)panel.panelSelMode("ColorCalib");
    EXPECT_EQ(1u, HUISimpleChStrip::getModelChStripNo(8));
    EXPECT_EQ(24u, HUISimpleChStrip::getModelChStripNo(31));
    EXPECT_EQ(65535u, HUISimpleChStrip::getModelChStripNo(7));
    EXPECT_EQ(65529u, HUISimpleChStrip::getModelChStripNo(0));
    EXPECT_EQ(0u, HUISimpleChStrip::getModelChStripNo(32));
    EXPECT_EQ(address(1, "Blue", "RLight"), colour().strip(8).parameterName(0).c_str());
    // 65535 keeps its first four digits and names nothing.
    EXPECT_EQ(address(6553, "Blue", "RLight"), colour().strip(7).parameterName(0).c_str());
    EXPECT_EQ(nullptr, colour().strip(7).modelData(0));
    EXPECT_EQ(0u, colour().strip(7).record(0).red);
    EXPECT_NE(nullptr, colour().strip(8).modelData(0));

    ASSERT_TRUE(pressSel(HUI_PNFD8_2, selSwitch(1)));
    EXPECT_EQ(1u, selectedStrip());
    EXPECT_TRUE(lit(HUI_PNFD8_2, selLed(1), true));
    (void)panel.panelSelMode("");
}

TEST_F(ChColorCalibration, StartsOnlyInTheNormalRunModeAndEndsInAny)
{
    ASSERT_TRUE(up(1));
    // Another run mode: nothing starts.
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangeRunMode(2)); });
    (void)panel.panelSelMode("ColorCalib");
    EXPECT_FALSE(colour().isInitialized());
    EXPECT_FALSE(colour().isActive());
    (void)panel.panelSelMode("");
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangeRunMode(0)); });
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangeRunMode(1)); });

    // Started twice without an end: one registration each, so one end
    // releases every Sel key.
    (void)panel.panelSelMode("ColorCalib");
    ASSERT_TRUE(colour().exec(1, 1) == 0);
    ASSERT_TRUE(pressSel(HUI_PNFD8_3, selSwitch(2)));
    EXPECT_EQ(18u, selectedStrip());
    // Ended while the panel is in another run mode.
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangeRunMode(2)); });
    (void)panel.panelSelMode("");
    EXPECT_FALSE(colour().isActive());
    ASSERT_TRUE(pressSel(HUI_PNFD8_3, selSwitch(3)));
    EXPECT_EQ(18u, selectedStrip());
}

}  // namespace
