// The LED, switch, encoder and display tests of the panel diagnosis, worked
// by hand on the simulated panel.
#include "DiagnosisPanelRig.h"

using namespace diagpanel;
typedef TavrinProductInfo PI;

namespace {

// The tests drive one command after another on a panel the diagnosis already holds, then read the
// outcome from the lit LEDs, the diagnosis's own records and the replies it sent. No test sends
// DIAG_END, so what a command leaves behind is still there for the next one in the same test.
class DiagnosisPanelTests : public DiagnosisPanel {
protected:
    // DIAG_START uses sequence 1, so the tests number their own commands from 2 upwards. The hold
    // has to be checked first: without it a dark panel could mean that the command was never
    // accepted.
    void begin(unsigned int model)
    {
        startModel(model);
        ASSERT_TRUE(request("DIAG_START", 1).empty());
        ASSERT_TRUE(diag().holdsPanel());
    }
    // Steps of an LED walk, one every 200 ms.
    void steps(unsigned int n) { pass(200 * n); }
};

TEST_F(DiagnosisPanelTests, ColourCommandsLightEveryLedInOneColour)
{
    begin(PI::PRODUCT_ZQ8);
    const struct {
        const char* command;
        // ALL_LEDS reads back with every bit set, unlike WHITE_LEDS, so the two cases stay
        // distinguishable.
        unsigned int colour;
    } cases[] = {{"ALL_LEDS", 0xFFFFFFFFu},  {"ORANGE_LEDS", 0x01FF3F00u}, {"RED_LEDS", 0x00FF0000u},
                 {"GREEN_LEDS", 0x0000FF00u}, {"BLUE_LEDS", 0x000000FFu},  {"WHITE_LEDS", 0x01FFFFFFu}};
    // Incremented before each request, so the six commands get 11 to 16 and the variable ends on
    // the number of the last one, which finalise needs below.
    unsigned int sequence = 10;
    // No command is finalised before the next, so each colour has to replace the one before it on
    // LEDs that are already lit.
    for (const auto& c : cases) {
        EXPECT_TRUE(request(c.command, ++sequence).empty()) << c.command;
        for (const char* name : {"PNCOM/Home", "PNFD8_2/CHColor4", "PNCOM/MasterLabel", "PLCOM/Tap"}) {
            EXPECT_EQ(c.colour, ledColour(name)) << c.command << " " << name;
        }
    }
    finalise("WHITE_LEDS", sequence);
    EXPECT_EQ(0u, litCount());
}

TEST_F(DiagnosisPanelTests, MasterWalkShowsTheLabelInThreeColoursInPlace)
{
    begin(PI::PRODUCT_ZQ8);
    EXPECT_TRUE(request("LED_PNFD1", 2).empty());
    // The walk index names the entry the next step will light, so at 7 the entry on show is entry
    // 6 counted from 0. Entries 6, 7 and 8 are the same label in red, green and blue, and entry 9
    // is the channel colour.
    ASSERT_TRUE(turnUntil([&] { return diag().ledWalkIndex() == 7; }, 1000));
    EXPECT_EQ(0x00FF0000u, ledColour("PNCOM/MasterLabel"));
    ASSERT_TRUE(turnUntil([&] { return diag().ledWalkIndex() == 8; }, 100));
    EXPECT_EQ(0x0000FF00u, ledColour("PNCOM/MasterLabel"));
    ASSERT_TRUE(turnUntil([&] { return diag().ledWalkIndex() == 9; }, 100));
    EXPECT_EQ(0x000000FFu, ledColour("PNCOM/MasterLabel"));
    // The step after the third label entry darkens it and shows the
    // channel colour red.
    ASSERT_TRUE(turnUntil([&] { return diag().ledWalkIndex() == 10; }, 100));
    EXPECT_EQ(0u, ledColour("PNCOM/MasterLabel"));
    EXPECT_EQ(0x00FF0000u, ledColour("PNCOM/MasterCHColor"));
}

TEST_F(DiagnosisPanelTests, FaderBoardWalkOfAZQ4FollowsItsBoardMapping)
{
    begin(PI::PRODUCT_ZQ4);
    // The third fader-board walk of a ZQ4 is mapped to the first board,
    // which a ZQ4 does not have: the boards it has stay dark.
    EXPECT_TRUE(request("LED_FD8_3", 2).empty());
    // The walk still records the board it was mapped to, although this model lacks it, and runs
    // without lighting anything.
    EXPECT_EQ(1u, diag().ledWalkBoard());
    // Ten steps are 2000 ms. A walk on a board that is present shows its first LED after one step,
    // as the end of this test proves, so a wrong mapping would have lit something by now.
    steps(10);
    for (const char* board : {"PNFD8_3", "PNFD8_4"}) {
        // A walk darkens the LED it leaves, so a wrongly mapped one could be at any entry; hence
        // the search through the board's whole LED table.
        for (unsigned int i = 0; i < TAVRIN::gPNFD8_Assign.leds.count; ++i) {
            EXPECT_FALSE(lit(std::string(board) + "/" + TAVRIN::gPNFD8_Assign.leds.rows[i].name));
        }
    }
    // The first walk of a ZQ4 is its first board.
    EXPECT_TRUE(request("LED_FD8_1", 3).empty());
    EXPECT_EQ(3u, diag().ledWalkBoard());
    steps(1);
    EXPECT_TRUE(lit("PNFD8_3/Sel1"));
}

TEST_F(DiagnosisPanelTests, WalkWrapsToTheFirstEntryAndDarkensTheLast)
{
    begin(PI::PRODUCT_ZQRACK);
    EXPECT_TRUE(request("LED_PNB", 2).empty());  // Library, Home, Menu
    steps(3);
    EXPECT_TRUE(lit("PLCOM/Menu"));
    // With three entries the index is back at 0 while the third is still lit. The next step then
    // has to darken Menu, the last entry, although the index has already wrapped.
    EXPECT_EQ(0u, diag().ledWalkIndex());
    steps(1);
    EXPECT_TRUE(lit("PLCOM/Library"));
    EXPECT_FALSE(lit("PLCOM/Menu"));
}

TEST_F(DiagnosisPanelTests, SwitchTestCountsOnlyKeysWorkedOnTheirOwn)
{
    begin(PI::PRODUCT_ZQ8);
    EXPECT_TRUE(request("SW_PNC", 5).empty());
    // The command lights the LED of each awaited key, and a key that counts goes dark, so the LEDs
    // show what is still to be worked.
    EXPECT_TRUE(lit("PNCOM/Home"));
    EXPECT_TRUE(lit("PNCOM/MeterStereoL_5"));
    // Two keys held together: neither release counts.
    key("PNCOM/Home", true);
    key("PNCOM/Menu", true);
    key("PNCOM/Home", false);
    // Menu is the last key held when it is released, but its press overlapped Home's, so this
    // release must not count either.
    key("PNCOM/Menu", false);
    EXPECT_TRUE(lit("PNCOM/Home"));
    EXPECT_TRUE(lit("PNCOM/Menu"));
    // A clean press and release still counts after the spoiled attempt, so an overlap does not
    // shut a key out of the test.
    click("PNCOM/Home");
    click("PNCOM/Menu");
    EXPECT_FALSE(lit("PNCOM/Home"));
    EXPECT_FALSE(lit("PNCOM/Menu"));
    // The knob's push stands for MeterStereoL_5.
    click("PNCOM/Razuv&Azod");
    EXPECT_FALSE(lit("PNCOM/MeterStereoL_5"));
    // A key of no record changes nothing.
    click("PNCOM/Aux1");
    EXPECT_TRUE(results.take().empty());
    // Twenty-three keys here, with the three already counted, make 26 of the 27 awaited. The test
    // must stay silent until the last one below.
    for (const char* name :
         {"PNCOM/Library", "PNCOM/Shift", "PNCOM/Input1", "PNCOM/Input2", "PNCOM/Output", "PNCOM/UDefKeyA",
          "PNCOM/UDefKeyB", "PNCOM/UDefKeyC", "PNCOM/UDefKeyD", "PNCOM/UDefKeyE", "PNCOM/UDefKeyF",
          "PNCOM/MuteInput", "PNCOM/MuteFX", "PNCOM/FX1Edit", "PNCOM/FX1Cue", "PNCOM/FX1On", "PNCOM/FX2Edit",
          "PNCOM/FX2Cue", "PNCOM/FX2On", "PNCOM/CueClear", "PNCOM/UDefKnobA", "PNCOM/UDefKnobB", "PNCOM/UDefKnobC"}) {
        click(name);
    }
    EXPECT_TRUE(results.take().empty());
    click("PNCOM/UDefKnobD");
    std::vector<DiagReply> replies = results.take();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("SW_PNC", replies[0].command);
    // The reply carries the sequence number of the request that began the test, not one of its
    // own.
    EXPECT_EQ(5u, replies[0].sequence);
    EXPECT_EQ(1u, replies[0].result);
    // The pass itself ends the command, without a finalise from outside.
    EXPECT_EQ(0xFFFF, diag().currentCommand());
    // After the pass, presses run no test and send no second reply.
    click("PNCOM/Home");
    EXPECT_TRUE(results.take().empty());
}

TEST_F(DiagnosisPanelTests, FootSwitchTestLightsHomeOfTheModelsMainBoard)
{
    begin(PI::PRODUCT_ZQ8);
    EXPECT_TRUE(request("FSW", 4).empty());
    EXPECT_TRUE(lit("PNCOM/Home"));
    // The foot switch is a state the diagnosis reads in its turns, so each change needs panel time
    // to be noticed. The press alone leaves Home lit; the release completes the test.
    services.footPressed = true;
    pass(30);
    EXPECT_TRUE(lit("PNCOM/Home"));
    services.footPressed = false;
    pass(30);
    EXPECT_FALSE(lit("PNCOM/Home"));
    const std::vector<DiagReply> replies = results.take();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("FSW", replies[0].command);
    EXPECT_EQ(1u, replies[0].result);
    // On a rack, the model read at the command picks the rack's Home.
    (void)PI::getInstance().setProductType(PI::PRODUCT_ZQRACK, false);
    EXPECT_TRUE(request("FSW", 5).empty());
    EXPECT_TRUE(lit("PLCOM/Home"));
    EXPECT_FALSE(lit("PNCOM/Home"));
}

TEST_F(DiagnosisPanelTests, FaderBoardSwitchTestOfAZQ4TestsItsFirstBoardAgain)
{
    begin(PI::PRODUCT_ZQ4);
    // The switch test maps differently from the LED walk: LED_FD8_3 goes to a board a ZQ4 lacks,
    // while SW_FD8_3 goes to one it has.
    EXPECT_TRUE(request("SW_FD8_3", 6).empty());
    ASSERT_EQ(24u, diag().switchEvents().size());
    EXPECT_STREQ("PNFD8_3/Sel1", diag().switchEvents().front().switchName);
    EXPECT_STREQ("PNFD8_3/On8", diag().switchEvents().back().switchName);
    EXPECT_TRUE(lit("PNFD8_3/Cue5"));
    EXPECT_FALSE(lit("PNFD8_4/Cue5"));
    click("PNFD8_3/Cue5");
    EXPECT_FALSE(lit("PNFD8_3/Cue5"));
}

TEST_F(DiagnosisPanelTests, EncoderPassesAfterMoreThanTwentyFourTicksEachWay)
{
    begin(PI::PRODUCT_ZQ8);
    EXPECT_TRUE(request("ENC_PNL", 8).empty());
    EXPECT_TRUE(lit("PNCOM/LevelStIn1_7"));
    EXPECT_TRUE(lit("PNCOM/LevelStIn2_7"));
    ASSERT_EQ(2u, diag().encoderEvents().size());
    // The reference points into the diagnosis's own list, so it shows progress without a new
    // lookup. It holds as long as no new command rebuilds that list.
    const TavrinHUIDiagnostics::EncoderEvent_t& first = diag().encoderEvents()[0];
    ASSERT_NE(nullptr, first.element);
    // Against the awaited direction: nothing.
    turn("PNCOM/LevelStInKnob1", -30);
    // The wrong-way turn is dropped, not counted as -30; otherwise the 25 ticks that follow could
    // not reach the limit.
    EXPECT_EQ(0, first.ticks);
    EXPECT_EQ(0, first.state);
    // Exactly 24 are not enough, 25 are: the LED blinks.
    turn("PNCOM/LevelStInKnob1", 24);
    EXPECT_EQ(0, first.state);
    // Ticks add up over separate turns: 24 and 1 make 25, the first count above 24.
    turn("PNCOM/LevelStInKnob1", 1);
    EXPECT_EQ(1, first.state);
    EXPECT_TRUE(lit("PNCOM/LevelStIn1_7"));
    // The way back is counted afresh. Were it taken from the 25 already reached, these 25 ticks
    // would only return the count to 0.
    turn("PNCOM/LevelStInKnob1", -25);
    EXPECT_EQ(2, first.state);
    EXPECT_FALSE(lit("PNCOM/LevelStIn1_7"));
    // One finished encoder is not a pass; the reply waits for the second.
    EXPECT_TRUE(results.take().empty());
    turn("PNCOM/LevelStInKnob2", 25);
    turn("PNCOM/LevelStInKnob2", -25);
    const std::vector<DiagReply> replies = results.take();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("ENC_PNL", replies[0].command);
    EXPECT_EQ(1u, replies[0].result);
    EXPECT_EQ(0xFFFF, diag().currentCommand());
}

TEST_F(DiagnosisPanelTests, BacklightSweepsInStepsOfTenEveryFortyMilliseconds)
{
    begin(PI::PRODUCT_ZQ8);
    HUISYSTEM::IUnknownElement* unknown = element("PNCOM/MainLCD");
    ASSERT_NE(nullptr, unknown);
    // The brightness is read from the display element itself, so the test sees what reached the
    // display and not what the diagnosis meant to send.
    HUISYSTEM::ILcdcElement* lcd = unknown->getElementAs<HUISYSTEM::ILcdcElement>("ILcdcElement");
    ASSERT_NE(nullptr, lcd);
    EXPECT_TRUE(request("BACKLIGHT", 9).empty());
    EXPECT_EQ(255u, lcd->getLcdBrigntness());  // every command starts at full
    std::vector<unsigned int> seen;
    // 28 steps cover the 26 values from 0 to 250 and two more, which show the wrap.
    for (unsigned int step = 0; step < 28; ++step) {
        pass(40);
        seen.push_back(lcd->getLcdBrigntness());
    }
    std::vector<unsigned int> expected;
    // The sweep never returns to 255: from 250 the next step would be 260, so it starts again at
    // 0. The first step from full brightness goes to 0 in the same way.
    for (unsigned int v = 0; v <= 250; v += 10) {
        expected.push_back(v);
    }
    expected.push_back(0);
    expected.push_back(10);
    EXPECT_EQ(expected, seen);
    finalise("BACKLIGHT", 9);
    EXPECT_EQ(255u, lcd->getLcdBrigntness());
    // 200 ms would be five more sweep steps, so an unchanged 255 shows that the sweep has stopped.
    pass(200);
    EXPECT_EQ(255u, lcd->getLcdBrigntness());
}

TEST_F(DiagnosisPanelTests, ChannelNameImagesFollowTheKnob)
{
    begin(PI::PRODUCT_ZQ4);
    // On a ZQ4 the third command shows the display of the first.
    EXPECT_TRUE(request("CH_NAME_3", 10).empty());
    ASSERT_EQ(1u, diag().miniLcdEvents().size());
    EXPECT_STREQ("PNCOM/CHName3", diag().miniLcdEvents()[0].displayName);
    EXPECT_EQ(2, diag().miniLcdEvents()[0].pattern);  // all on
    std::vector<int> patterns;
    for (int i = 0; i < 4; ++i) {
        // The turns alternate in direction, yet the pattern moves on each time: a tick either way
        // selects the next image.
        turn("PNCOM/Razuv&Azod", i % 2 == 0 ? 1 : -1);
        patterns.push_back(diag().miniLcdEvents()[0].pattern);
    }
    // All off, checkered, diagonal, and all on again.
    EXPECT_EQ((std::vector<int>{5, 3, 1, 2}), patterns);
    // Going through every image sends no verdict; the command stays open.
    EXPECT_TRUE(results.take().empty());
}

}  // namespace
