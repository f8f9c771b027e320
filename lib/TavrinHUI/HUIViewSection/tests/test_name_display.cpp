// The normal-mode channel-name display: its texts for every channel kind,
// and its pictures drawn by the OLED driver into the mini-LCD models.
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameGEQDisplay.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameNormalDisplay.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"

#include "TavrinHUI/PanelSystem/TavrinOLED.h"
#include "UI/PLIO/AppOLEDCtrl.h"
#include "miniLCD/tests/LcdTestSupport.h"
#include "zqtest/SteppedClock.h"

#include "PanelTreeSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIChNameNormalDisplay;
using TAVRIN::TavrinHUIChStrip;
using TAVRIN::TavrinProductInfo;

// Draws channel-name and GEQ displays through the real OLED driver into two mini-LCD models and
// checks texts, addresses and pixels. Model values go in through set(), tree.notify() passes them
// on, and picture() lets the driver run and reads the frame. strip() gives a display inside a
// channel strip, while display() gives one without a strip for questions about names and
// addresses. Time comes from a stepped clock, so drawing and the level time-out depend on
// advance() calls. Strips point to the board displays and have to go before them.
class NameDisplayBench : public testing::Test {
protected:
    void SetUp() override
    {
        tree.open();
        if (HasFatalFailure()) {
            return;
        }
        // Two boards are enough here; every display, element and picture index below is 0 or 1.
        ASSERT_EQ(0u, oled.initialize(2));
        for (unsigned int board = 0; board < 2; ++board) {
            elements[board] = oleds.getElement(static_cast<unsigned short>(board));
        }
        (void)oleds.setOLEDLibrary(&oled);
        for (unsigned int board = 0; board < 2; ++board) {
            const std::string name = "CHName" + std::to_string(board + 1);
            ASSERT_EQ(0, HUISYSTEM::_registElements("NAMES", name.c_str(), {elements[board]}));
            displays[board].reset(new HUISYSTEM::HUIDisplay(nullptr));
            (void)displays[board]->setParent(&tree.system);
            // The display finds its element by name, so the registration just above has to come
            // first.
            ASSERT_EQ(0, displays[board]->initialize(("NAMES/" + name).c_str(), 0));
        }
        (void)tree.set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u));
        tree.notify();
    }
    void TearDown() override
    {
        // Users go before what they use: strips hold raw pointers to the board displays, the
        // displays refer to registered elements, and all of them hang on the tree, which closes
        // last.
        strips.clear();
        standalone.reset();
        for (auto& display : displays) {
            display.reset();
        }
        (void)HUISYSTEM::_unregistElements("NAMES");
        tree.close();
    }
    // A strip at a position of a board, its name display in its column.
    TavrinHUIChStrip& strip(unsigned int board, unsigned int position)
    {
        // The vector holds pointers, so a reference returned earlier stays valid when further
        // strips are added. The index in strips is the order of creation, not the strip number.
        strips.emplace_back(new TavrinHUIChStrip());
        TavrinHUIChStrip& s = *strips.back();
        (void)s.setParent(&tree.system);
        (void)s.setLocalCollections(&tree.models, &tree.expressions);
        (void)s.setChStripNo(1, board * 8 + position);
        (void)s.initialize();
        (void)s.show();
        (void)s.setChNameInfo(displays[board].get(), 0, static_cast<unsigned char>(position),
                              static_cast<unsigned short>(75 * position), 0, TavrinChInfo(0, 0, false));
        // Strip numbers run on across boards, board * 8 + position, so board 1, position 2 is
        // strip 10. Columns are 75 pixels wide: position 2 starts at x = 150. The strip starts
        // with the empty channel (0, 0) until a test sets one.
        return s;
    }
    TavrinHUIChNameNormalDisplay& display()
    {
        // Created on first use and then kept, so mode changes made through one call are still
        // there at the next. It is given no board display.
        if (!standalone) {
            standalone.reset(new TavrinHUIChNameNormalDisplay());
            (void)standalone->setParent(&tree.system);
            (void)standalone->setLocalCollections(&tree.models, &tree.expressions);
        }
        return *standalone;
    }
    void set(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        // Only the top bit counts as an error, so other nonzero results pass. A failure returns
        // from set() and the test goes on.
        ASSERT_EQ(0u, tree.set(root, path, std::move(channels), value) & 0x80000000u) << path;
    }
    QImage picture(unsigned int board)
    {
        // Pending changes go out first, then the clock moves so that the driver has time to draw
        // before the frame is read. The 50 ms count towards any time-out running in the test.
        tree.notify();
        clock.advance(50);
        (void)oled.run();
        return pictureOf(oled.api().getCompositeFrameBuff(static_cast<unsigned char>(board), 0));
    }

    // Declared first, so the clock exists before the tree and the driver are constructed and
    // outlives them both.
    zqtest::SteppedClock clock{7000};
    viewsectiontest::PanelTree tree;
    TAVRIN::TavrinOLED oled;
    PLIO::AppOLEDCtrl oleds{2};
    HUISYSTEM::AppOLEDCtrlElement* elements[2] = {};
    std::unique_ptr<HUISYSTEM::HUIDisplay> displays[2];
    std::vector<std::unique_ptr<TavrinHUIChStrip>> strips;
    std::unique_ptr<TavrinHUIChNameNormalDisplay> standalone;
};

TEST_F(NameDisplayBench, PortNamesFollowPatchSelectionAndConsoleModel)
{
    // Input 30 on the local ports of a console with 24 of them.
    {
        // The braces limit the ZQ6 model to this one check. Channel index 29 is input 30, and past
        // the 24 local ports the count starts again: 30 - 24 = 6.
        tavrintest::Model zq6(TavrinProductInfo::PRODUCT_ZQ6);
        EXPECT_EQ("I06", display().makePortName(TavrinChInfo(3, 29, false)));
    }
    EXPECT_EQ("I01", display().makePortName(TavrinChInfo(3, 0, false)));
    set("Mixing", "InputChannel/Patch/Select", {TavrinChInfo::getInputChNum(false)}, JVariant(2u));
    // Category 4 continues the patch list after the normal inputs, so its channel 0 is port 33.
    // Select value 2 gives the letter S, and value 1 below gives U.
    EXPECT_EQ("S33", display().makePortName(TavrinChInfo(4, 0, false)));
    set("Mixing", "InputChannel/Patch/Select", {3}, JVariant(1u));
    EXPECT_EQ("U04", display().makePortName(TavrinChInfo(3, 3, false)));

    set("Mixing", "StInChannel/Patch/Select", {3}, JVariant(1u));
    set("Mixing", "StInChannel/Patch/Select", {1}, JVariant(1u));
    EXPECT_EQ("U34", display().makePortName(TavrinChInfo(5, 3, false)));
    // The same select value 1 that named a numbered port for stereo input 3 gives a fixed name for
    // stereo input 1. Stereo input 4, for which no patch is written here, falls back to its own
    // STI name.
    EXPECT_EQ("iPad", display().makePortName(TavrinChInfo(5, 1, false)));
    EXPECT_EQ("STI3", display().makePortName(TavrinChInfo(5, 4, false)));

    const TavrinChInfo mix(9, 0, false);
    // An output's port is found the other way round, by looking for the channel among the sources
    // of the output ports. Until one of them names this mix there is only the dashed text.
    EXPECT_EQ("----", display().makePortName(mix));
    set("Processing", "BuiltIn/OutputPort/Patch/Source", {0, 2}, JVariant(mix.toData()));
    EXPECT_EQ("O03", display().makePortName(mix));
    set("Processing", "BuiltIn/OutputPort/Patch/Source", {0, 6}, JVariant(mix.toData()));
    // With ports 3 and 7 both fed by the mix, the lower one is named and the plus sign stands for
    // the rest.
    EXPECT_EQ("O03+", display().makePortName(mix));

    // Kinds without a port differ: category 8 shows dashes, while category 7 gives an empty text.
    EXPECT_EQ("----", display().makePortName(TavrinChInfo(8, 0, false)));
    EXPECT_EQ("", display().makePortName(TavrinChInfo(7, 0, false)));
    EXPECT_EQ("MONI", TavrinHUIChNameNormalDisplay::shortId(TavrinChInfo(11, 0, false)));
    EXPECT_EQ("", TavrinHUIChNameNormalDisplay::shortId(TavrinChInfo(0, 0, false)));
}

TEST_F(NameDisplayBench, LevelLineAndPhantomAddressesByModeAndPatch)
{
    TavrinHUIChNameNormalDisplay& d = display();
    const TavrinChInfo input(3, 2, false);
    // The second argument chooses between the stored fader level and the level under
    // ConsoleStatus/Fading. The monitor has its own address without a channel index.
    EXPECT_EQ("/Mixing/InputChannel:2/Fader:0/Level:0", d.levelAddress(input, false));
    EXPECT_EQ("/ConsoleStatus/Fading:0/InputChannel:2/Level:0", d.levelAddress(input, true));
    EXPECT_EQ("/Setup/Monitor:0/Level:0/Level:0", d.levelAddress(TavrinChInfo(11, 0, false), false));
    // Each send target is turned into a destination and an index counted from 0: 3 is ToMix:2, 10
    // is ToStMix:2 and 16 is ToFX:1.
    const struct {
        unsigned int target;
        const char* level;
        const char* on;
    } sends[] = {{3, "/ToMix:2/Level:0", "/ToMix:2/On:0"},
                 {10, "/ToStMix:2/Level:0", "/ToStMix:2/On:0"},
                 {16, "/ToFX:1/Level:0", "/ToFX:1/On:0"}};
    for (const auto& s : sends) {
        (void)d.setSendsOnFaderMode(true, s.target);
        // The fading flag is passed as true, yet the send level's address comes back: sends on
        // fader wins over the fading level for an input.
        EXPECT_EQ(std::string("/Mixing/InputChannel:2") + s.level, d.levelAddress(input, true)) << s.target;
        EXPECT_EQ(s.on, d.elementSuffix(3, true)) << s.target;
        // Buses show their own fader in that mode.
        EXPECT_EQ("/Mixing/Mix:1/Fader:0/Level:0", d.levelAddress(TavrinChInfo(9, 1, false), false));
    }
    (void)d.setSendsOnFaderMode(false, 0);

    // The phantom address follows the input's patch: the built-in port at first, none for select
    // value 1, the slot port for value 2. An output channel has none at all.
    EXPECT_EQ("/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/48V:0", d.createPhantomAddress(input));
    set("Mixing", "InputChannel/Patch/Select", {2}, JVariant(1u));
    EXPECT_EQ("", d.createPhantomAddress(input));
    set("Mixing", "InputChannel/Patch/Select", {2}, JVariant(2u));
    EXPECT_EQ("/Processing/Slot:0/InputPort:2/HeadAmp:0/48V:0", d.createPhantomAddress(input));
    EXPECT_EQ("", d.createPhantomAddress(TavrinChInfo(9, 0, false)));
}

TEST_F(NameDisplayBench, EveryChannelKindDrawnOnTheBoardDisplays)
{
    set("Mixing", "InputChannel/Label/Name", {0}, JVariant("Vocal", 64));
    set("Mixing", "InputChannel/Label/Name", {1}, JVariant("Overheads", 64));
    set("Processing", "BuiltIn/InputPort/HeadAmp/48V", {0, 1}, JVariant(static_cast<unsigned char>(1)));
    set("Mixing", "InputChannel/Gate/On", {0}, JVariant(static_cast<unsigned char>(1)));
    set("Mixing", "InputChannel/Comp/On", {0}, JVariant(static_cast<unsigned char>(1)));
    set("Mixing", "StInChannel/Label/Name", {0}, JVariant("Playback", 64));
    set("Mixing", "DCA/Label/Name", {2}, JVariant("Drums", 64));
    set("Mixing", "Mix/Label/Name", {0}, JVariant("Wedge", 64));
    set("Mixing", "Mix/Comp/On", {0}, JVariant(static_cast<unsigned char>(1)));
    set("Processing", "BuiltIn/OutputPort/Patch/Source", {0, 2}, JVariant(TavrinChInfo(9, 0, false).toData()));
    // One row per board and one entry per position, with category 0 for an empty strip. Flat index
    // is board * 8 + position, which the checks on strips[] below rely on.
    const TavrinChInfo kinds[2][8] = {
        {TavrinChInfo(3, 0, false), TavrinChInfo(3, 1, false), TavrinChInfo(4, 0, false), TavrinChInfo(5, 0, false),
         TavrinChInfo(6, 0, false), TavrinChInfo(7, 2, false), TavrinChInfo(8, 0, false), TavrinChInfo(0, 0, false)},
        {TavrinChInfo(9, 0, false), TavrinChInfo(10, 0, false), TavrinChInfo(11, 0, false),
         TavrinChInfo(12, 0, false), TavrinChInfo(13, 0, false), TavrinChInfo(14, 0, false),
         TavrinChInfo(3, 5, false), TavrinChInfo(0, 0, false)}};
    // Taken before any strip exists, as the reference for a display with nothing drawn on it.
    const QImage blank = picture(0);
    for (unsigned int board = 0; board < 2; ++board) {
        for (unsigned int position = 0; position < 8; ++position) {
            // Strips are created in board and position order, so strips[n] is strip number n here.
            // The condition in the next call asks for the roll-out line on strip 5 only, the DCA.
            TavrinHUIChStrip& s = strip(board, position);
            (void)s.setChInfo(kinds[board][position], board == 0 && position == 5, true);
        }
    }
    const QImage inputs = picture(0);
    const QImage outputs = picture(1);
    // These comparisons only show that something was drawn; the texts are checked one by one
    // below.
    EXPECT_NE(blank, inputs);
    EXPECT_NE(blank, outputs);
    EXPECT_TRUE(keepPicture(inputs, "panel_names_inputs"));
    EXPECT_TRUE(keepPicture(outputs, "panel_names_outputs"));

    // Texts the parts drew.
    TAVRIN::TavrinHUIChNameNormalDisplay& vocal = *strips[0]->nameDisplay();
    EXPECT_EQ("I01", std::string(vocal.portNamePart().lastText().c_str()));
    EXPECT_EQ("Vocal", std::string(vocal.namePart().lastText().c_str()));
    // Only the first nine characters are compared, the length of the label, so anything the part
    // adds after them does not matter.
    EXPECT_EQ("Overheads", std::string(strips[1]->nameDisplay()->namePart().lastText().c_str()).substr(0, 9));
    // Strip 10 is board 1, position 2, the monitor channel. It has a fixed name, and its level
    // part shows the short id.
    EXPECT_EQ("MONITOR", std::string(strips[10]->nameDisplay()->namePart().lastText().c_str()));
    EXPECT_EQ("MONI", std::string(strips[10]->nameDisplay()->levelPart().lastText().c_str()));
    // Strip 8 is mix 0, which was written above as the source of output port index 2, hence O03.
    EXPECT_EQ("O03", std::string(strips[8]->nameDisplay()->portNamePart().lastText().c_str()));
    EXPECT_EQ("", std::string(strips[7]->nameDisplay()->namePart().lastText().c_str()));
    // The bank kind reaches the display, which only keeps it.
    EXPECT_EQ(0u, strips[0]->setBankSelect(FaderBank::Output));
    EXPECT_EQ(FaderBank::Output, vocal.faderBankSelect());
    // The flag given to setChInfo() is enough to show the line; no DCA has been selected in this
    // test.
    EXPECT_TRUE(strips[5]->nameDisplay()->rollOutShown());
}

TEST_F(NameDisplayBench, ALevelChangeShowsTheLevelForASecondThenTheId)
{
    TavrinHUIChStrip& s = strip(0, 0);
    (void)s.setChInfo(TavrinChInfo(3, 0, false), false, true);
    TAVRIN::TavrinHUIChNameNormalDisplay& d = *s.nameDisplay();
    tree.notify();
    // Kept as a copy, since the part's text is replaced when the level appears and has to be
    // compared again at the end.
    const std::string id = d.levelPart().lastText().c_str();
    EXPECT_EQ(TavrinHUIChNameNormalDisplay::shortId(TavrinChInfo(3, 0, false)), id);
    set("Mixing", "InputChannel/Fader/Level", {0}, JVariant(static_cast<short>(-1000)));
    tree.notify();
    const std::string level = d.levelPart().lastText().c_str();
    // The exact level text is left open; it must be non-empty and differ from the id.
    EXPECT_NE(id, level);
    EXPECT_FALSE(level.empty());
    EXPECT_TRUE(keepPicture(picture(0), "panel_names_level"));  // 50 ms
    // The picture already used 50 ms, so this reaches 999 ms after the level change and the level
    // must still be there. One more millisecond makes 1000, and the id returns.
    clock.advance(949);
    (void)tree.system.run();
    EXPECT_EQ(level, std::string(d.levelPart().lastText().c_str()));
    clock.advance(1);
    (void)tree.system.run();
    EXPECT_EQ(id, std::string(d.levelPart().lastText().c_str()));
}

TEST_F(NameDisplayBench, ADcaStripDrawsItsLineWhileThatDcaIsSelected)
{
    TavrinHUIChStrip& s = strip(0, 0);
    const TavrinChInfo dca(7, 4, false);
    (void)s.setChInfo(dca, false, true);
    TAVRIN::TavrinHUIChNameNormalDisplay& d = *s.nameDisplay();
    // The strip was set up without the roll-out flag and no channel is selected, so any line seen
    // later comes from the selection alone.
    EXPECT_FALSE(d.rollOutShown());
    set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(dca.toData()));
    tree.notify();
    EXPECT_TRUE(d.rollOutShown());
    EXPECT_TRUE(keepPicture(picture(0), "panel_names_dca_rolled_out"));
    // An input selected: the line stays; another DCA: it goes.
    set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(TavrinChInfo(3, 0, false).toData()));
    tree.notify();
    // Selecting an input does not end the roll-out; only DCA selections are compared with the
    // strip's own channel here.
    EXPECT_TRUE(d.rollOutShown());
    set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(TavrinChInfo(7, 1, false).toData()));
    tree.notify();
    EXPECT_FALSE(d.rollOutShown());
}

}  // namespace

TEST_F(NameDisplayBench, GeqDisplaysShowBandFrequencyAndGain)
{
    using TAVRIN::TavrinGEQBandInfo;
    // Local to the test, so the displays are destroyed when its body ends, before TearDown()
    // removes the board displays they draw on.
    std::vector<std::unique_ptr<TAVRIN::TavrinHUIChNameGEQDisplay>> geq;
    for (unsigned char i = 0; i < 8; ++i) {
        geq.emplace_back(new TAVRIN::TavrinHUIChNameGEQDisplay());
        (void)geq.back()->setParent(&tree.system);
        (void)geq.back()->setLocalCollections(&tree.models, &tree.expressions);
        (void)geq.back()->show();
    }
    // Without a display initialize() reports an error, and the same object can still be
    // initialized properly afterwards, as the loop shows.
    EXPECT_EQ(0x80000000u, geq[0]->initialize(nullptr, 0, 0, 0));
    for (unsigned char i = 0; i < 8; ++i) {
        ASSERT_EQ(0u, geq[i]->initialize(displays[0].get(), i, static_cast<unsigned short>(75 * i), 0));
    }
    TAVRIN::TavrinHUIChNameGEQDisplay& last = *geq[7];
    // Frequency and gain are separate entities on the shared board display; column 7 uses numbers
    // 63 and 71 for them.
    EXPECT_EQ(63, last.frequencyPart().entityNo());
    EXPECT_EQ(71, last.gainPart().entityNo());

    // The placeholder band equals the empty copy: nothing is bound.
    ASSERT_EQ(0u, last.setBandInfo(TavrinGEQBandInfo(TAVRIN::GEQ_BAND_NONE, 0, 0)));
    EXPECT_EQ("", std::string(last.frequencyPart().lastText().c_str()));

    // Bus, GEQ (one), band.
    set("Mixing", "Stereo/GEQ/Band/Gain", {1, 0, 30}, JVariant(static_cast<short>(-600)));
    set("Mixing", "Mix/GEQ/Band/Gain", {2, 0, 17}, JVariant(static_cast<short>(350)));
    ASSERT_EQ(0u, last.setBandInfo(TavrinGEQBandInfo(TAVRIN::GEQ_BAND_STEREO_R, 30, -600)));
    // The gain part is bound to the address of this very band, with the channel turned into an
    // index: stereo R is Stereo:1.
    EXPECT_EQ("/Mixing/Stereo:1/GEQ:0/Band:30/Gain:0", std::string(last.gainPart().parameterName(1).c_str()));
    EXPECT_EQ("20.0k", std::string(last.frequencyPart().lastText().c_str()));
    // Gains are stored in hundredths, so -600 is shown as -6.00.
    EXPECT_EQ("-6.00", std::string(last.gainPart().lastText().c_str()));
    for (unsigned char i = 0; i < 7; ++i) {
        // Channel value 3 is the third mix, Mix:2 in the address. Columns 0 to 6 take every second
        // band, 10 + 2 * i, which is bands 10 to 22; column 7 keeps stereo R.
        ASSERT_EQ(0u, geq[i]->setBandInfo(TavrinGEQBandInfo(static_cast<TAVRIN::GEQBandChannel>(3), 10u + i * 2u, 0)));
    }
    HUISYSTEM::HUIString address;
    (void)geq[0]->getGainAddress(address);
    EXPECT_EQ("/Mixing/Mix:2/GEQ:0/Band:10/Gain:0", std::string(address.c_str()));
    const QImage bands = picture(0);
    EXPECT_TRUE(keepPicture(bands, "panel_geq_bands"));

    // The same band again is not drawn again; a changed gain is.
    const std::string shown = last.frequencyPart().lastText().c_str();
    (void)last.frequencyPart().drawText("x", TAVRIN::TavrinHUIChNameGEQDisplay::Parts::MODEL_TEXT);
    ASSERT_EQ(0u, last.setBandInfo(TavrinGEQBandInfo(TAVRIN::GEQ_BAND_STEREO_R, 30, -600)));
    // The x put in by hand works as a marker: it survives only if setBandInfo() skipped drawing
    // for equal info.
    EXPECT_EQ("x", std::string(last.frequencyPart().lastText().c_str()));
    ASSERT_EQ(0u, last.setBandInfo(TavrinGEQBandInfo(TAVRIN::GEQ_BAND_STEREO_R, 30, -550)));
    // A gain of -550 instead of -600 makes the info different, so both the band's texts are due
    // again and the frequency replaces the marker.
    EXPECT_EQ(shown, std::string(last.frequencyPart().lastText().c_str()));

    // A placeholder after a real band: band 0's text, and no gain of the
    // band shown before.
    ASSERT_EQ(0u, last.setBandInfo(TavrinGEQBandInfo(TAVRIN::GEQ_BAND_NONE, 0, 0)));
    // Unlike the first placeholder, this one differs from the info held, so it is processed. Its
    // band id 0 gives the lowest frequency text.
    EXPECT_EQ("20.0", std::string(last.frequencyPart().lastText().c_str()));
    // A binding left on band 30 would let later gain changes of that band reach a column which no
    // longer shows it.
    EXPECT_NE("/Mixing/Stereo:1/GEQ:0/Band:30/Gain:0", std::string(last.gainPart().parameterName(1).c_str()));
    // Finalized while the board display and the tree are still there.
    for (auto& d : geq) {
        (void)d->finalize();
    }
}

namespace {
// The pixels of one mark's area in a column.
std::vector<QRgb> markPixels(const QImage& picture, int x)
{
    // Collects 8 by 14 pixels row by row from the top, 112 in all, so two results for the same x
    // can be compared directly. The area must lie inside the picture.
    std::vector<QRgb> out;
    for (int py = 0; py < 14; ++py) {
        for (int px = x; px < x + 8; ++px) {
            out.push_back(picture.pixel(px, py));
        }
    }
    return out;
}
}  // namespace

TEST_F(NameDisplayBench, GateAndCompressorMarksFillWhileTheyReduceGain)
{
    // Channel index 2 is also the index used for the pool values below, although the strip itself
    // stands at position 0.
    const TavrinChInfo input(3, 2, false), stereoIn(5, 1, false);
    set("Mixing", "InputChannel/Gate/On", {2}, JVariant(static_cast<unsigned char>(1)));
    set("Mixing", "InputChannel/Comp/On", {2}, JVariant(static_cast<unsigned char>(1)));
    TavrinHUIChStrip& first = strip(0, 0);
    TavrinHUIChStrip& second = strip(0, 1);
    ASSERT_EQ(0u, first.setChInfo(input, false, true));
    ASSERT_EQ(0u, second.setChInfo(stereoIn, false, true));
    TavrinHUIChNameNormalDisplay& shown = *first.nameDisplay();
    const unsigned int gate = shown.gateMeter().category;
    ASSERT_EQ(TAVRIN::TavrinMeterPool::getCategory(0, 15), gate);
    // Gate and compressor are read from two points of the same channel kind, 15 and 20, so each
    // can be changed without the other.
    const unsigned int comp = TAVRIN::TavrinMeterPool::getCategory(0, 20);
    viewsectiontest::MeterPoolValues pool;
    const auto setPool = [&](unsigned int category, unsigned int index, unsigned char value) {
        pool.set(category, index, value);
    };

    // 126 is the value at which both marks stay plain. The pool has to be filled before
    // viewMeter(), which reads it and updates the marks.
    setPool(gate, 2, 126);
    setPool(comp, 2, 126);
    ASSERT_EQ(0u, first.viewMeter());
    EXPECT_TRUE(shown.gateMarkPlain());
    const QImage plain = picture(0);
    // Only the gate value drops, so the compressor mark serves as the control: it must stay plain.
    setPool(gate, 2, 90);
    ASSERT_EQ(0u, first.viewMeter());
    EXPECT_FALSE(shown.gateMarkPlain());
    EXPECT_TRUE(shown.compMarkPlain());
    const QImage reducing = picture(0);
    EXPECT_TRUE(keepPicture(reducing, "panel_names_gate_reduction"));
    // In column 0 the gate mark starts at x = 46 and the compressor mark at x = 55. The first area
    // changes and the second stays identical, so the redraw touches just the one mark.
    EXPECT_NE(markPixels(plain, 46), markPixels(reducing, 46));
    EXPECT_EQ(markPixels(plain, 55), markPixels(reducing, 55));
    // The same value again changes nothing; back to 126 the outline returns.
    ASSERT_EQ(0u, first.viewMeter());
    // The mark stays filled when the value is unchanged.
    EXPECT_FALSE(shown.gateMarkPlain());
    setPool(gate, 2, 126);
    ASSERT_EQ(0u, first.viewMeter());
    EXPECT_TRUE(shown.gateMarkPlain());
    // Compared by pixels as well as by flag, so remains of the filled mark would be noticed.
    EXPECT_EQ(markPixels(plain, 46), markPixels(picture(0), 46));

    // A stereo input has no compressor meter: no data, no reduction.
    ASSERT_EQ(static_cast<unsigned int>(TAVRIN::TavrinMeterPool::kNoCategory),
              TAVRIN::TavrinMeterPool::getCategory(1, 20));
    // A meter without a category must not be taken for one reading 0, which would look like a
    // strong reduction; the mark stays plain.
    ASSERT_EQ(0u, second.viewMeter());
    EXPECT_TRUE(second.nameDisplay()->compMarkPlain());
}
