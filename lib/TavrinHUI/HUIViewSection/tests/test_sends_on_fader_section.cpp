// The sends-on-fader keys on the real tree: the target bus they write, the
// cue and selection that follow it, the TAP key and the effects' tempo.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionSendsOnFader.h"

#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"

#include "SectionBench.h"
#include "zqtest/LogCapture.h"
#include "zqtest/RefusedRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIViewSectionSendsOnFader;

// Full address as readU() takes it. The writes name the same parameter by collection and short
// path, here "ConsoleSetup" with "Common/SendsOnFader/TargetBus" and no indices.
const char* const kSofTarget = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";
const char* const kSofSelected = "/ConsoleSetup/Common:0/SelectedCH:0";

// SetUp() only brings the tree to a known state; each test calls open() itself, so that it can
// first write plug-in names or put another model in place before the section initializes.
class SofBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        SectionBench::SetUp();
        // A fatal assertion in the base SetUp() only returns from that function, so the failure
        // has to be asked for here before the tree is written.
        if (HasFatalFailure()) {
            return;
        }
        (void)write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u));
        (void)write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u));
        for (unsigned int i = 0; i < 8; ++i) {
            (void)write("Volatile", "Cue/Mix/On", {0, i}, JVariant(static_cast<unsigned char>(0)));
            link(i, 0);
        }
        // The twelve StMix entries are six stereo pairs. Both sides are switched off, although
        // cues() reads only the even, left ones.
        for (unsigned int i = 0; i < 12; ++i) {
            (void)write("Volatile", "Cue/StMix/On", {0, i}, JVariant(static_cast<unsigned char>(0)));
        }
    }
    void TearDown() override
    {
        // The section is null when SetUp() stopped early or a test has already destroyed it. It
        // was handed a raw pointer to the tap tempo, so it is finalized and destroyed first, then
        // the tempo, then the tree that parents both.
        if (section) {
            (void)section->finalize();
        }
        section.reset();
        tempo.reset();
        SectionBench::TearDown();
    }
    // The section must have its parent and the tap tempo before initialize(). The assertion makes
    // this a void function and leaves only open() when it fails; the calling test body carries on.
    void open(const std::string& board = "PNCOM")
    {
        for (unsigned int i = 0; i < TavrinHUIViewSectionSendsOnFader::kTargetKeys; ++i) {
            (void)key(TavrinHUIViewSectionSendsOnFader::keyElement(board, i));
        }
        (void)key(board + "/Tap");
        tempo.reset(new TAVRIN::TavrinHUITapTempo);
        (void)tempo->setParent(&tree.system);
        (void)tempo->initialize();
        section.reset(new TavrinHUIViewSectionSendsOnFader);
        (void)section->setParent(&tree.system);
        (void)section->setTapTempoObject(tempo.get());
        ASSERT_EQ(0u, section->initialize());
        (void)section->show();
        tree.notify();
    }
    // Buses count from 1 and key indices from 0: bus 9 asks for index 8, "PNCOM/Aux9/10". Bus 0
    // would wrap around as unsigned. The board name is fixed, so this suits tests that called
    // open() with its default.
    void pressBus(unsigned int bus)
    {
        const std::string element = TavrinHUIViewSectionSendsOnFader::keyElement("PNCOM", bus - 1);
        press(element, true);
        press(element, false);
    }
    void preferences(bool selCueLink, bool autoSelectCue)
    {
        (void)write("ConsoleSetup", "Preference/AutoSelect/SelCueLink", {},
                    JVariant(static_cast<unsigned char>(selCueLink ? 1 : 0)));
        (void)write("ConsoleSetup", "Preference/AutoSelect/Cue", {},
                    JVariant(static_cast<unsigned char>(autoSelectCue ? 1 : 0)));
    }
    // '1' per bus 1 to 14 whose cue is on.
    std::string cues()
    {
        std::string out;
        for (unsigned int i = 0; i < 8; ++i) {
            out += console->get("Volatile", "Cue/Mix/On", {0, i}).toUInt32() != 0 ? '1' : '0';
        }
        // Steps by two to read the left side of each pair. StMix 4 gives the character at index 8
        // + 4 / 2 = 10, which is bus 11, so the string has 8 + 6 = 14 characters.
        for (unsigned int i = 0; i < 12; i += 2) {
            out += console->get("Volatile", "Cue/StMix/On", {0, i}).toUInt32() != 0 ? '1' : '0';
        }
        return out;
    }
    // 128 first and 1 second of a stereo pair, 0 alone.
    void link(unsigned int mix, unsigned int relation)
    {
        (void)write("Mixing", "Mix/Signal/Relation", {mix}, JVariant(static_cast<unsigned short>(relation)));
    }
    // Writes the selection straight into the tree, past the section, as a selection made elsewhere
    // on the console would arrive.
    void select(const TavrinChInfo& ch) { (void)write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch.toData())); }

    // A member, so it is constructed with the fixture and the model is already set when SetUp()
    // and open() run.
    tavrintest::Model model{1};
    std::unique_ptr<TAVRIN::TavrinHUITapTempo> tempo;
    std::unique_ptr<TavrinHUIViewSectionSendsOnFader> section;
};

TEST(SofTables, KeyElementsChannelsAndBuses)
{
    // Buses 1 to 8 map to category 9 with id bus - 1. Buses 9 to 14 map to category 10 with id
    // (bus - 9) * 2, so bus 11 gives 4 and bus 14 gives 10. The FX buses 15 and 16 have no channel
    // to select and give -1.
    const struct {
        unsigned int bus;
        const char* element;
        int category, id;
    } cases[] = {{1, "PNCOM/Aux1", 9, 0},     {8, "PNCOM/Aux8", 9, 7},       {9, "PNCOM/Aux9/10", 10, 0},
                 {11, "PNCOM/Aux13/14", 10, 4}, {14, "PNCOM/Aux19/20", 10, 10}, {15, "PNCOM/FX1", -1, -1},
                 {16, "PNCOM/FX2", -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.element, TavrinHUIViewSectionSendsOnFader::keyElement("PNCOM", c.bus - 1));
        const TavrinChInfo ch = TavrinHUIViewSectionSendsOnFader::getSelChSetting(c.bus);
        EXPECT_EQ(c.category, ch.getCategory()) << c.bus;
        // Only buses with a channel can be mapped back; for the FX buses the category alone is
        // checked.
        if (c.category > 0) {
            EXPECT_EQ(c.id, ch.getId()) << c.bus;
            EXPECT_EQ(c.bus, TavrinHUIViewSectionSendsOnFader::busOfChannel(ch));
        }
    }
    // StMix 5 is the right side of the pair 13/14.
    EXPECT_EQ(11u, TavrinHUIViewSectionSendsOnFader::busOfChannel(TavrinChInfo(10, 5, false)));
    EXPECT_EQ(0u, TavrinHUIViewSectionSendsOnFader::busOfChannel(TavrinChInfo(3, 5, false)));
    // Bus 0 is no bus. The mask leaves the top two bits of the packed channel out of the
    // comparison, so only the lower 30 must be zero.
    EXPECT_EQ(0u, TavrinHUIViewSectionSendsOnFader::getSelChSetting(0).toData() & 0x3FFFFFFFu);
}

TEST_F(SofBench, TheTargetKeyTogglesTheModeAndBlinks)
{
    open();
    pressBus(3);
    unsigned char tag = 0;
    EXPECT_EQ(3u, readU(kSofTarget, &tag));
    // The tag tells who wrote the value: 150 when a target key did, 96 when the section followed a
    // selection.
    EXPECT_EQ(150, tag);
    // The target's key blinks with type 2 (a blink leaves the colour to the LED).
    EXPECT_EQ("blink 2", key("PNCOM/Aux3").led.calls.back());
    // The current target's key ends the mode; again starts it.
    pressBus(3);
    EXPECT_EQ(0u, readU(kSofTarget));
    EXPECT_EQ("colour 00000000", key("PNCOM/Aux3").led.calls.back());
    pressBus(3);
    EXPECT_EQ(3u, readU(kSofTarget));
    // Going from bus 3 to bus 16 needs no stop at "off": one press moves the target, darkens the
    // old key and makes the new one blink.
    pressBus(16);
    EXPECT_EQ(16u, readU(kSofTarget));
    EXPECT_EQ("blink 2", key("PNCOM/FX2").led.calls.back());
    EXPECT_EQ("colour 00000000", key("PNCOM/Aux3").led.calls.back());
    EXPECT_EQ(16u, section->targetBus());
    // The TAP key writes no target.
    press("PNCOM/Tap", true);
    press("PNCOM/Tap", false);
    EXPECT_EQ(16u, readU(kSofTarget));
}

TEST_F(SofBench, ARefusedTargetWriteLeavesTheTarget)
{
    open();
    pressBus(3);
    ASSERT_EQ(3u, section->targetBus());
    std::string log;
    {
        // The refusal lasts until the inner block closes. The values are read and bus 3 is pressed
        // after that, when writes to ConsoleSetup go through again.
        zqtest::RefusedRoot refused("ConsoleSetup");
        log = zqtest::captureLog([&] {
            pressBus(5);
            pressBus(16);
        });
    }
    EXPECT_EQ(3u, readU(kSofTarget));
    EXPECT_EQ(3u, section->targetBus());
    // Once per process, whatever test met it first.
    EXPECT_LE(zqtest::countOf(log, "TavrinHUIViewSectionSendsOnFader::entityChanged()"), 1u) << log;
    // Still bus 3: its key ends the mode.
    pressBus(3);
    // This is what tells the section's own idea of the target apart: had it taken over 5 or 16
    // from the refused presses, the key of bus 3 would write 3 here instead of 0.
    EXPECT_EQ(0u, readU(kSofTarget));
    EXPECT_EQ(0u, section->targetBus());
}

TEST_F(SofBench, FxTargetsTouchNeitherCueNorSelection)
{
    open();
    // Both followers are enabled and a cue is on, so an aux target would move the cue and the
    // selection. That nothing changes below is due to the FX bus alone.
    preferences(true, true);
    (void)write("Volatile", "Cue/Mix/On", {0, 0}, JVariant(static_cast<unsigned char>(1)));
    // Makes sure the section has noticed the cue. Without any cue on, a target leaves the cues
    // alone anyway and the check would prove nothing.
    ASSERT_NE(0u, section->cueMask());
    pressBus(16);
    EXPECT_EQ(16u, readU(kSofTarget));
    EXPECT_EQ("10000000000000", cues());
    EXPECT_EQ(0u, readU(kSofSelected));
}

TEST_F(SofBench, SelCueLinkMovesTheCueToTheTarget)
{
    open();
    preferences(true, false);
    // With no cue on, a target changes no cue.
    pressBus(2);
    EXPECT_EQ("00000000000000", cues());
    (void)write("Volatile", "Cue/Mix/On", {0, 0}, JVariant(static_cast<unsigned char>(1)));
    (void)write("Volatile", "Cue/StMix/On", {0, 4}, JVariant(static_cast<unsigned char>(1)));
    // Cues are on at buses 1 and 11 (StMix 4). Target 5 clears both and sets its own, so exactly
    // the fifth character is '1'.
    pressBus(5);
    EXPECT_EQ("00001000000000", cues());
    EXPECT_EQ(0u, readU(kSofSelected));
    // Ending the mode switches every cue off.
    pressBus(5);
    EXPECT_EQ(0u, readU(kSofTarget));
    EXPECT_EQ("00000000000000", cues());
    // Ending the mode left no cue on, so starting it again has none to move.
    pressBus(5);
    EXPECT_EQ("00000000000000", cues());
}

TEST_F(SofBench, AStereoLinkedPartnerKeepsItsCue)
{
    open();
    EXPECT_EQ(0u, section->getAuxLinkBus(5));
    // link() takes mix indices from 0 while getAuxLinkBus() takes and returns buses from 1: mixes
    // 4 and 5 are buses 5 and 6, and each names the other.
    link(4, 128);
    link(5, 1);
    ASSERT_EQ(6u, section->getAuxLinkBus(5));
    EXPECT_EQ(5u, section->getAuxLinkBus(6));
    preferences(true, false);
    (void)write("Volatile", "Cue/Mix/On", {0, 0}, JVariant(static_cast<unsigned char>(1)));
    (void)write("Volatile", "Cue/Mix/On", {0, 5}, JVariant(static_cast<unsigned char>(1)));
    pressBus(5);
    // Bus 1 loses its cue and bus 5 gains one. Bus 6 had its cue on before and keeps it as the
    // linked partner; an unlinked bus would be switched off like bus 1.
    EXPECT_EQ("00001100000000", cues());
}

TEST_F(SofBench, AutoSelectCueSelectsTheTargetsChannel)
{
    open();
    preferences(false, true);
    pressBus(1);
    // With no cue on, the target key leaves the selection alone. Once the cue of bus 8 is on, the
    // next target is selected as well.
    EXPECT_EQ(0u, readU(kSofSelected));
    (void)write("Volatile", "Cue/Mix/On", {0, 7}, JVariant(static_cast<unsigned char>(1)));
    pressBus(11);
    unsigned char tag = 0;
    EXPECT_EQ(TavrinChInfo(10, 4, false).toData(), readU(kSofSelected, &tag));
    EXPECT_EQ(150, tag);
    EXPECT_EQ(11u, readU(kSofTarget));
}

TEST_F(SofBench, TheSelectionMovesTheTargetOnOutputBanksOnly)
{
    open();
    pressBus(2);
    (void)section->faderBankChanged(FaderBank::Output, true);
    // StMix 5 is the right side of 13/14, so the target becomes bus 11, the same as for the left
    // side, StMix 4.
    select(TavrinChInfo(10, 5, false));
    unsigned char tag = 0;
    EXPECT_EQ(11u, readU(kSofTarget, &tag));
    EXPECT_EQ(96, tag);
    EXPECT_EQ(11u, section->targetBus());
    // An input channel is no target.
    select(TavrinChInfo(3, 2, false));
    EXPECT_EQ(11u, readU(kSofTarget));
    (void)section->faderBankChanged(FaderBank::Input1, true);
    select(TavrinChInfo(9, 6, false));
    EXPECT_EQ(11u, readU(kSofTarget));
    // With the target off a selection writes nothing.
    (void)section->faderBankChanged(FaderBank::Custom, true);
    // Bus 11 is still the target, so its key ends the mode here.
    pressBus(11);
    ASSERT_EQ(0u, readU(kSofTarget));
    select(TavrinChInfo(9, 1, false));
    EXPECT_EQ(0u, readU(kSofTarget));
}

TEST_F(SofBench, ATargetAboveSixteenCountsAsOff)
{
    open();
    (void)section->faderBankChanged(FaderBank::Output, true);
    pressBus(2);
    // The tree's range keeps 17 out; a notice that carries one is no target.
    (void)write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(17u));
    // An upper bound rather than a fixed value: the tree may drop the write or limit it, as long
    // as 17 is not stored.
    EXPECT_LE(readU(kSofTarget), 16u);
    // Handing the value to modelValueChanged() directly goes round the tree's range, which is the
    // only way to show the section a 17.
    const sectionbench::FixedData bus17(JVariant(17u), 0);
    (void)section->modelValueChanged(TavrinHUIViewSectionSendsOnFader::kTargetSlot, bus17);
    EXPECT_EQ(0u, section->targetBus());
    (void)write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u));
    (void)section->modelValueChanged(TavrinHUIViewSectionSendsOnFader::kTargetSlot, bus17);
    // The bank is Output and the section was last told 17. If that counted as an active target,
    // this selection would move it to bus 2.
    select(TavrinChInfo(9, 1, false));
    EXPECT_EQ(0u, readU(kSofTarget));
    pressBus(3);
    EXPECT_EQ(3u, readU(kSofTarget));
}

TEST_F(SofBench, TheTapIntervalReachesEveryEffectsTempo)
{
    (void)write("FX", "FX/Param/PluginName", {0, 0}, JVariant("MonoDelay", 32));
    (void)write("FX", "FX/Param/PluginName", {1, 0}, JVariant("ReverbHall", 32));
    (void)write("FX", "InsFX/Param/PluginName", {3, 0}, JVariant("StereoDelay", 32));
    // The plug-in names are already in the tree, so the section finds the effects when it
    // initializes.
    open();
    EXPECT_EQ(8u, section->fxAccessors());
    // Taken before the interval is written, since the reverb's value at the same index must come
    // out unchanged.
    const JVariant hallBefore = console->get("FX", "FX/Param/Bank/Value", {1, 0, 0, 7});
    (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(800u));
    // The index depends on the plug-in: the interval arrives at value 7 for MonoDelay and at value
    // 10 for StereoDelay.
    EXPECT_EQ(800, console->get("FX", "FX/Param/Bank/Value", {0, 0, 0, 7}).toInt32());
    EXPECT_EQ(800, console->get("FX", "InsFX/Param/Bank/Value", {3, 0, 0, 10}).toInt32());
    EXPECT_EQ(hallBefore.toInt32(), console->get("FX", "FX/Param/Bank/Value", {1, 0, 0, 7}).toInt32());
    // The TAP key is the tap tempo's main key.
    EXPECT_EQ(&section->key(TavrinHUIViewSectionSendsOnFader::kTapKey), tempo->mainKey());
    (void)section->finalize();
    // The tempo outlives the section, so finalize() has to take back the pointer to the section's
    // key.
    EXPECT_EQ(nullptr, tempo->mainKey());
    EXPECT_EQ(0u, section->fxAccessors());
    // Leaves the pointer null, so TearDown() does not finalize the section a second time.
    section.reset();
}

TEST_F(SofBench, RackHasTheTapKeyAndTheTempoOnly)
{
    // Made after the fixture's model 1 and before open(), so the section initializes with model 4
    // set. It ends with the test body, before TearDown().
    tavrintest::Model rack(4);
    (void)write("FX", "FX/Param/PluginName", {0, 0}, JVariant("MonoDelay", 32));
    open("PLCOM");
    EXPECT_EQ("PLCOM", section->board());
    EXPECT_EQ(&section->key(TavrinHUIViewSectionSendsOnFader::kTapKey), tempo->mainKey());
    // These slots have no model data behind them on this board, while the tempo below still
    // reaches the effect.
    for (unsigned int slot : {7u, 8u, 10u, 29u, 30u, 31u}) {
        EXPECT_EQ(nullptr, section->modelData(slot)) << slot;
    }
    (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(640u));
    EXPECT_EQ(640, console->get("FX", "FX/Param/Bank/Value", {0, 0, 0, 7}).toInt32());
}

}  // namespace
