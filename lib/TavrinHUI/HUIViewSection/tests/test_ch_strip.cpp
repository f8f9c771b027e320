// A channel strip on the real console tree: its keys, fader and colour LED
// bound to panel elements, driven as the board's applications report.
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/tests/AppExchange.h"

#include "PanelTreeSupport.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIChStrip;

// Keeps presses and selections in separate lists, so a test can tell a key that was merely
// reported from a channel that was selected. An entry is the packed channel number, a slash and
// the strip number, as in "<packed>/3 down".
class SelNotes : public TAVRIN::ITavrinHUIChStripSelChEventListener {
public:
    unsigned int selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed) override
    {
        presses.push_back(std::to_string(ch.toData()) + "/" + std::to_string(stripNo) + (pressed ? " down" : " up"));
        return 0;
    }
    unsigned int selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo) override
    {
        selections.push_back(std::to_string(ch->toData()) + "/" + std::to_string(stripNo));
        return 0;
    }
    std::vector<std::string> presses;
    std::vector<std::string> selections;
};

// One strip, number 3, bound to panel elements that are members of the fixture. A test gives the
// strip a channel with setChInfo, changes the tree or drives a key, fader or encoder, and then
// reads the tree and the recorded LED calls. Tree changes reach the strip only when notify() runs.
class StripBench : public testing::Test {
protected:
    void SetUp() override
    {
        tree.open();
        // A fatal failure inside open() does not stop SetUp by itself, and console would be
        // unusable below.
        if (HasFatalFailure()) {
            return;
        }
        console = tree.console;
        // The registry is handed pointers to fixture members, so TearDown has to unregister the
        // board before the fixture is destroyed.
        ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Sel3", {&selKey, &selLed}));
        ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Cue3", {&cueKey, &cueLed}));
        ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "On3", {&onKey, &onLed}));
        ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Fader3", {faders.getElement(0)}));
        ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "CHColor3", {&colorLed}));
        (void)console->set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u));
        (void)console->set("Mixing", "InputChannel/Fader/On", {5}, JVariant(static_cast<unsigned char>(0)));
        (void)console->set("Mixing", "InputChannel/Fader/Level", {5}, JVariant(static_cast<short>(-32768)));
        // Delivers the starting values before the strip exists: no channel selected, input 5 off
        // with its level at the bottom. The tests rely on these values.
        notify();

        strip.reset(new TavrinHUIChStrip());
        (void)strip->setParent(&tree.system);
        (void)strip->setLocalCollections(&tree.models, &tree.expressions);
        (void)strip->setEventListerner(&notes);
        (void)strip->setChStripNo(1, 3);
        // Parent, collections, listener and strip number are all set before this call; the panel
        // elements are bound after it.
        ASSERT_EQ(0u, strip->initialize());
        // Category 0 stands for "no channel". The elements are bound by name with it, and each
        // test chooses the real channel later through setChInfo.
        const TavrinChInfo none(0, 0, false);
        (void)strip->setSELInfo(none, "STRIPT/Sel3");
        (void)strip->setCueInfo(none, "STRIPT/Cue3");
        (void)strip->setOnInfo(none, "STRIPT/On3");
        (void)strip->setChColorInfo(none, "STRIPT/CHColor3");
        (void)strip->setFaderInfo(none, "STRIPT/Fader3");
        (void)strip->show();
    }
    void TearDown() override
    {
        // The strip goes first, while the tree, the collections and the elements it was given are
        // still there.
        strip.reset();
        // The list of held SEL keys is the panel's, shared by all strips.
        (void)TAVRIN::TavrinHUISubLevelLink::getInstance().reset();
        (void)HUISYSTEM::_unregistElements("STRIPT");
        // Closed last, since the strip was using the tree's models and panel system.
        tree.close();
    }
    void notify() { tree.notify(); }
    void press(HUISYSTEM::AppSwitchElement& key, bool down)
    {
        // Each event gets a later stamp than the one before, 10 apart, without moving the clock
        // the timers run on.
        stamp += 10;
        (void)key.notify(down, stamp);
        notify();
    }
    unsigned int mixing(const char* path, unsigned int id)
    {
        // The signed value is cast to unsigned so that On flags compare with 0u and 1u. Levels are
        // read directly from the console instead, since a negative level would wrap here.
        return static_cast<unsigned int>(console->get("Mixing", path, {id}).toInt32());
    }
    // Feeds the fader application one report with the value high byte first, so 300 travels as 1
    // and 44, then passes the update to the element. Event 2 is the one the fade test uses for a
    // touch. The tree's notices are not delivered here.
    void faderReport(unsigned short value, unsigned char event = 1)
    {
        (void)plio_test::exchange(faders, {0x10, 0, event, static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)},
                       false);
        (void)faders.notifyUpdateElement();
    }

    zqtest::SteppedClock clock{9000};
    viewsectiontest::PanelTree tree;
    tavrintest::Console* console = nullptr;
    HUISYSTEM::AppSwitchElement selKey, cueKey, onKey;
    paneltest::RecordingLed selLed, cueLed, onLed, colorLed;
    PLIO::AppFader faders{1};
    PLIO::AppEncoder encoders{1};
    PLIO::AppLed ringLeds{64, 8, 4};
    SelNotes notes;
    // Held by pointer so that TearDown can destroy the strip before it closes the tree.
    std::unique_ptr<TavrinHUIChStrip> strip;
    unsigned int stamp = 100;
};

// These helpers are static and work on plain values, so the test needs neither a tree nor a strip.
TEST(ChStripAddresses, ChannelPartsSuffixesAndMeterSegments)
{
    EXPECT_EQ("", TavrinHUIChStrip::channelPart(TavrinChInfo(0, 0, false)));
    EXPECT_EQ("InputChannel:5", TavrinHUIChStrip::channelPart(TavrinChInfo(3, 5, false)));
    // Category 4 continues the numbering of category 3, so its channel 5 comes after all the
    // inputs of the first range; with 32 of them it is InputChannel:37.
    EXPECT_EQ("InputChannel:" + std::to_string(5 + TavrinChInfo::getInputChNum()),
              TavrinHUIChStrip::channelPart(TavrinChInfo(4, 5, false)));
    EXPECT_EQ("StInChannel:1", TavrinHUIChStrip::channelPart(TavrinChInfo(5, 1, false)));
    EXPECT_EQ("DCA:4", TavrinHUIChStrip::channelPart(TavrinChInfo(7, 4, false)));
    EXPECT_EQ("Matrix:2", TavrinHUIChStrip::channelPart(TavrinChInfo(14, 2, false)));
    EXPECT_EQ("/Fader:0/On:0", TavrinHUIChStrip::elementSuffix(3));
    EXPECT_EQ("/Fader:0/Level:0", TavrinHUIChStrip::elementSuffix(5));
    // An element number without a parameter gives an empty suffix rather than a made-up address.
    EXPECT_EQ("", TavrinHUIChStrip::elementSuffix(9));
    const struct {
        unsigned int value, segments;
    } cases[] = {{0, 0}, {85, 0}, {86, 1}, {105, 1}, {106, 2}, {122, 2}, {123, 3}, {127, 3}, {128, 0}, {200, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.segments, TavrinHUIChStrip::meterSegments(c.value)) << c.value;
    }
}

// The upper four bits of an id separate the two kinds, 0x1000 for strips and 0x2000 for bands, so
// their timers cannot collide.
TEST(ChStripTimers, StripsAndBandsTakeDisjointTimerIds)
{
    TavrinHUIChStrip first;
    TavrinHUIChStrip second;
    EXPECT_EQ(0x1000u, first.timerId() & 0xF000u);
    // The next id is one higher in the low 12 bits and wraps past zero: 0x1005 is followed by
    // 0x006, and 0x1FFF gives 0xFFF % 0xFFF + 1 = 1. The formula holds wherever earlier strips of
    // the program left the counter.
    EXPECT_EQ(first.timerId() % 0x1000u % 0xFFFu + 1u, second.timerId() & 0xFFFu);
    // More band strips than a panel has, and each id once.
    std::set<unsigned int> bandIds;
    for (unsigned int band = 0; band < 310; ++band) {
        const unsigned int id = TAVRIN::TavrinHUIPanelTimerIds::nextBandTimerId();
        EXPECT_EQ(0x2000u, id & 0xF000u);
        // The low bits are never zero, so the bare 0x2000 is not handed out as an id.
        EXPECT_NE(0x2000u, id);
        bandIds.insert(id);
    }
    // A set drops duplicates, so 310 entries after 310 calls means that no id came twice.
    EXPECT_EQ(310u, bandIds.size());
}

TEST_F(StripBench, OnKeySwitchesTheInputAndItsLedFollows)
{
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    notify();
    // SetUp switched input 5 off, so the key starts dark. In these tests the LED reads 0 when dark
    // and 0xFFFFFFFF when lit.
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));

    // An off key switches on at the press; the release changes nothing.
    press(onKey, true);
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
    // The release has to know that this press did the switching; if it looked only at the present
    // On value, it would switch the channel straight off again.
    press(onKey, false);
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));
    // An on key switches off at the release.
    press(onKey, true);
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));
    press(onKey, false);
    EXPECT_EQ(0u, mixing("InputChannel/Fader/On", 5));
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));

    // Another writer switches it: the LED follows.
    (void)console->set("Mixing", "InputChannel/Fader/On", {5}, JVariant(static_cast<unsigned char>(1)));
    // The write changes only the console; the panel's cores pass it to the strip when they are
    // notified.
    notify();
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
}

// Input 5 is bound first on purpose, so that a binding left over from it would show up as a write
// to the wrong channel.
TEST_F(StripBench, OnKeyOfAChannelWithoutOnParameterWritesNothingAndStaysDark)
{
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    notify();
    // A group has no send to a stereo mix: in that sends-on-fader mode its
    // press fails and the LED does not pretend it succeeded.
    ASSERT_EQ(0u, strip->setSendsOnFaderMode(9));
    (void)strip->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 0, false), false, true);
    notify();
    // The address is still composed although the tree has no such parameter; the missing model
    // data on the next line is what leaves the key with nothing to write.
    EXPECT_EQ("/Mixing/Group:0/ToStMix:0/On:0", std::string(strip->onKey().parameterName(0).c_str()));
    EXPECT_EQ(nullptr, strip->onKey().modelData(0));
    press(onKey, true);
    press(onKey, false);
    // The status the strip holds after the refused tap; the LED stays dark with it.
    EXPECT_EQ(2u, strip->onSwitchStatus());
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));
    // Input 5 was the channel bound before; had the key kept its old parameter, the tap would have
    // changed this value.
    EXPECT_EQ(0u, mixing("InputChannel/Fader/On", 5));
    ASSERT_EQ(0u, strip->setSendsOnFaderMode(0));
}

// The monitor's On lives under /Setup and not under /Mixing, so this covers a channel kind whose
// address has another root.
TEST_F(StripBench, TheMonitorStripSwitchesTheMonitorOutput)
{
    (void)console->set("Setup", "Monitor/Out/On", {0}, JVariant(static_cast<unsigned char>(0)));
    notify();
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false), false, true));
    notify();
    EXPECT_EQ("/Setup/Monitor:0/Out:0/On:0", std::string(strip->onKey().parameterName(0).c_str()));
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));
    // The first tap starts from off and switches on at its press; the second starts from on and
    // switches off at its release.
    press(onKey, true);
    press(onKey, false);
    EXPECT_EQ(1, console->get("Setup", "Monitor/Out/On", {0}).toInt32());
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
    press(onKey, true);
    press(onKey, false);
    EXPECT_EQ(0, console->get("Setup", "Monitor/Out/On", {0}).toInt32());
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));
    // Another writer switches it: the LED follows.
    (void)console->set("Setup", "Monitor/Out/On", {0}, JVariant(static_cast<unsigned char>(1)));
    notify();
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
}

TEST_F(StripBench, SelReportsThePressAndLightsForTheSelectedChannel)
{
    const TavrinChInfo input(3, 5, false);
    ASSERT_EQ(0u, strip->setChInfo(input, false, true));
    notify();
    EXPECT_EQ(0u, static_cast<unsigned int>(selLed.color(nullptr)));
    press(selKey, true);
    press(selKey, false);
    // The packed number is the form in which the listener's notes and the SelectedCH parameter
    // both identify a channel.
    const std::string packed = std::to_string(input.toData());
    EXPECT_EQ((std::vector<std::string>{packed + "/3 down", packed + "/3 up"}), notes.presses);
    // The owning section selects on the press; the strip only reports it.
    EXPECT_TRUE(notes.selections.empty());

    (void)console->set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(input.toData()));
    notify();
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(selLed.color(nullptr)));
    // Another channel selected: dark, also for values no state names.
    (void)console->set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(TavrinChInfo(3, 6, false).toData()));
    notify();
    // The press and release above left SelectedCH alone, so the LED has followed nothing but the
    // two writes to the tree.
    EXPECT_EQ(0u, static_cast<unsigned int>(selLed.color(nullptr)));
}

TEST_F(StripBench, FaderWritesItsLevelWithTheStripCodeAndFollowsTheTree)
{
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    notify();
    // The code the strip writes with. It comes back further down as the writer tag of the level,
    // which is how a strip's own write can be told from others.
    EXPECT_EQ(100, strip->faderCode());
    // The motor target for the bottom level that SetUp wrote, kept as the reference for the move
    // below.
    const unsigned int bottom = faders.target(0);

    (void)console->set("Mixing", "InputChannel/Fader/Level", {5}, JVariant(static_cast<short>(0)));
    notify();
    // Only the direction is checked, because the exact position depends on the fader correction
    // tables.
    EXPECT_GT(faders.target(0), bottom);

    // The board's report of the motor's own move is not a hand.
    const unsigned int followed = faders.target(0);
    // Reports exactly the position the motor was sent to. Taking that for a hand movement would
    // write the level back, possibly slightly off 0.
    faderReport(static_cast<unsigned short>(followed));
    EXPECT_EQ(0, console->get("Mixing", "InputChannel/Fader/Level", {5}).toInt32());
    (void)plio_test::exchange(faders);
    // A position away from the motor's target counts as moved by hand and is written to the tree.
    faderReport(200);
    unsigned char tag = 0;
    ModelFramework::IModelData* data = nullptr;
    const char* address = "/Mixing/InputChannel:5/Fader:0/Level:0";
    ASSERT_EQ(0u, tree.models.getModelData(data, address, std::strlen(address)));
    // Reading the value also fills in the tag of its last writer.
    const JVariant written = data->value(false, &tag, nullptr);
    (void)data->release();
    EXPECT_EQ(100, tag);
    // Position 200 lies below the 0 level; the exact figure again depends on the tables, so only
    // the sign is tested.
    EXPECT_LT(written.toInt32(), 0);
}

TEST_F(StripBench, ColourLedShowsTheCalibratedColourOfTheChannel)
{
    // Strip 3 reads calibration set 4.
    (void)console->set("Calibration", "CHColorCalib/CHStrip/Red/RLight", {0, 4}, JVariant(700u));
    (void)console->set("Mixing", "InputChannel/Label/Color", {5}, JVariant("Red", 16));
    notify();
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    // Filled with 1, 2, 3 beforehand so that a call which leaves the colour alone can be told from
    // one which fills it.
    HUISYSTEM::IHUILedColorInfoEventListener::led_color_t colour{{1, 2, 3}};
    ModelFramework::IModelData* data = nullptr;
    const char* address = "/Mixing/InputChannel:5/Label:0/Color:0";
    ASSERT_EQ(0u, tree.models.getModelData(data, address, std::strlen(address)));
    EXPECT_EQ(0u, strip->getColor(colour, *data, true));
    // The 700 written above as the red part of "Red" in set 4. Reading any other calibration set
    // would give a different figure.
    EXPECT_EQ(700, colour.levels[0]);
    (void)console->set("Mixing", "InputChannel/Label/Color", {5}, JVariant("Cyan", 16));
    colour = {{1, 2, 3}};
    (void)strip->getColor(colour, *data, false);
    // The label is now "Cyan" and the last argument false: the preset 1 is still there, so the
    // call has not filled in the colour.
    EXPECT_EQ(1, colour.levels[0]);
    (void)data->release();
}

// The table lists channel, sends-on-fader target and the fader address expected. Target 5 is
// ToMix:4, one less than the number. Target 12 is ToStMix:6, because the stereo mixes start at 9
// and step by two: (12 - 9) * 2. Target 16 is ToFX:1, counted from 15.
TEST_F(StripBench, SendsOnFaderMovesTheFaderToTheSendOfSendSourcesOnly)
{
    const struct {
        TavrinChInfo channel;
        unsigned int target;
        const char* address;
    } cases[] = {
        {TavrinChInfo(3, 4, false), 5, "/Mixing/InputChannel:4/ToMix:4/Level:0"},
        {TavrinChInfo(3, 4, false), 12, "/Mixing/InputChannel:4/ToStMix:6/Level:0"},
        {TavrinChInfo(3, 4, false), 16, "/Mixing/InputChannel:4/ToFX:1/Level:0"},
        {TavrinChInfo(9, 2, false), 5, "/Mixing/Mix:2/Fader:0/Level:0"},
        // An FX return has no FX send: the address names no parameter.
        {TavrinChInfo(6, 0, false), 16, "/Mixing/FxRtnChannel:0"},
        // Switching from that return to an input binds the input's send.
        {TavrinChInfo(3, 4, false), 16, "/Mixing/InputChannel:4/ToFX:1/Level:0"},
        {TavrinChInfo(11, 0, false), 5, "/Setup/Monitor:0/Level:0/Level:0"},
        {TavrinChInfo(3, 4, false), 0, "/Mixing/InputChannel:4/Fader:0/Level:0"},
    };
    // All rows run on the same strip, so their order matters: the FX return row leaves the fader
    // without a parameter, and the row after it shows that the next channel recovers from that.
    for (const auto& c : cases) {
        (void)strip->setSendsOnFaderMode(c.target);
        (void)strip->setChInfo(c.channel, false, false);
        // The mode is set before the channel, so the binding made by setChInfo already uses the
        // new target. The Mix and Monitor rows keep their own level in spite of it.
        EXPECT_EQ(c.address, std::string(strip->fader().parameterName(0).c_str()))
            << c.channel.getCategory() << " target " << c.target;
    }
    (void)strip->setSendsOnFaderMode(5);
    (void)strip->setChInfo(TavrinChInfo(3, 4, false), false, false);
    // The On key moves to the same send as the fader, so the two controls of a strip do not act on
    // different parameters.
    EXPECT_EQ("/Mixing/InputChannel:4/ToMix:4/On:0", std::string(strip->onKey().parameterName(0).c_str()));
    EXPECT_TRUE(strip->isSendLevel());
}

// While a channel fades, the fader is bound to the fading level under /ConsoleStatus, and the
// channel's own level is protected from a touch until SEL is held.
TEST_F(StripBench, AFadeGuardsTheFaderUntilSelAndATouchStopIt)
{
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    (void)console->set("ConsoleStatus", "Fading/InputChannel/Level", {0, 5}, JVariant(static_cast<short>(-500)));
    (void)console->set("ConsoleStatus", "Fading/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(1)));
    notify();
    EXPECT_TRUE(strip->isFading());
    EXPECT_EQ("/ConsoleStatus/Fading:0/InputChannel:5/Level:0", std::string(strip->fader().parameterName(0).c_str()));

    // Touched without SEL: held, nothing written.
    faderReport(static_cast<unsigned short>(faders.target(0)));
    // The report before this one puts the fader where the motor wants it; this one is a touch at
    // another position, which the guard has to hold back.
    faderReport(300, 2);
    EXPECT_TRUE(strip->fader().isGuardHolding());
    // Still the bottom level from SetUp: the touch reached neither the channel nor its fade.
    EXPECT_EQ(-32768, console->get("Mixing", "InputChannel/Fader/Level", {5}).toInt32());

    // With SEL held the touch ends the fade at the fader's value.
    press(selKey, true);
    // The same report as before; only the held SEL key makes it take effect.
    faderReport(300, 2);
    const int written = console->get("Mixing", "InputChannel/Fader/Level", {5}).toInt32();
    // The level that 300 stands for depends on the correction tables, so the test asks only that
    // the bottom level has been replaced.
    EXPECT_NE(-32768, written);
    press(selKey, false);

    // A send level never fades.
    (void)strip->setSendsOnFaderMode(3);
    // The fade flag of input 5 is still set in the tree here; it is the mode alone that makes the
    // strip ignore it.
    EXPECT_FALSE(strip->isFading());
    EXPECT_EQ("/Mixing/InputChannel:5/ToMix:2/Level:0", std::string(strip->fader().parameterName(0).c_str()));
    (void)strip->setSendsOnFaderMode(0);
    (void)console->set("ConsoleStatus", "Fading/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(0)));
    notify();
    // With the mode off and the fade flag cleared, the fader is back on the channel's own level.
    EXPECT_EQ("/Mixing/InputChannel:5/Fader:0/Level:0", std::string(strip->fader().parameterName(0).c_str()));
}

// Changed DCA assignments are not evaluated one by one: each change restarts a 100 ms wait, and
// the strip recomputes once when it runs out. The DCA's own On, by contrast, is followed at once.
TEST_F(StripBench, ABurstOfDcaAssignmentsIsTakenOnceAndAnOffDcaHoldsTheKey)
{
    (void)console->set("Mixing", "DCA/Fader/On", {2}, JVariant(static_cast<unsigned char>(0)));
    (void)console->set("Mixing", "InputChannel/Fader/On", {5}, JVariant(static_cast<unsigned char>(1)));
    notify();
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    notify();
    // DCA 2 is off already, but input 5 is not assigned to it yet.
    EXPECT_FALSE(strip->parentDcaMuted());
    // Moves the clock in one jump and runs the timers once, so a timer can be tested just before
    // and just after it is due.
    const auto elapse = [&](unsigned int ms) {
        clock.advance(ms);
        (void)tree.system.run();
    };
    // Ten changes within 50 ms, the last one assigning DCA 3.
    for (unsigned int i = 0; i < 10; ++i) {
        (void)console->set("Mixing", "InputChannel/DCAGroup/Assign", {5, 2, 0},
                           JVariant(static_cast<unsigned char>(i % 2 == 1 ? 1 : 0)));
        notify();
        elapse(5);
    }
    // 50 ms have passed since the first change but only 5 since the last, which came at 45 ms. The
    // next 94 ms make 99 since that change, still too early, and one more makes the 100.
    EXPECT_EQ(0u, strip->dcaRecomputes());
    elapse(94);
    EXPECT_EQ(0u, strip->dcaRecomputes());
    elapse(1);
    EXPECT_EQ(1u, strip->dcaRecomputes());
    elapse(500);
    // Another 500 ms bring no second pass, so the wait is a single shot.
    EXPECT_EQ(1u, strip->dcaRecomputes());
    // One bit per DCA, counted from zero: index 2 gives the value 4. The odd passes of the loop
    // wrote 1, so the tenth change, i = 9, left the channel assigned.
    EXPECT_EQ(1u << 2, strip->dcaAssignCache());
    EXPECT_TRUE(strip->parentDcaMuted());
    // Blink 3 is how the key shows that something above the channel mutes it while its own On is
    // set.
    EXPECT_EQ("blink 3", onLed.calls.back());

    // The key does nothing while the DCA holds the channel.
    press(onKey, true);
    press(onKey, false);
    // Without the DCA this tap would have switched the channel off at its release.
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));

    // The DCA switched on: the LED is steady again.
    (void)console->set("Mixing", "DCA/Fader/On", {2}, JVariant(static_cast<unsigned char>(1)));
    notify();
    // No time was stepped here: the DCA's On takes effect with the notice and does not go through
    // the 100 ms wait.
    EXPECT_FALSE(strip->parentDcaMuted());
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
    EXPECT_NE("blink 3", onLed.calls.back());
}

// Holding SEL on the strips of either linked channel sets LevelUnlink, so their levels can be
// moved apart. The held keys are kept in one list shared by all strips, so a key that leaves the
// list by no route would keep the link suspended.
TEST_F(StripBench, HeldSelKeysSuspendTheMonoLevelLinkAndNothingLeavesItSuspended)
{
    HUISYSTEM::AppSwitchElement masterSel;
    paneltest::RecordingLed masterLed;
    // The key and its LED are locals of this test, so the board is unregistered at the end of the
    // body; TearDown would run only after they are gone.
    ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "SelMaster", {&masterSel, &masterLed}));
    TavrinHUIChStrip master;
    (void)master.setParent(&tree.system);
    (void)master.setLocalCollections(&tree.models, &tree.expressions);
    (void)master.setChStripNo(2, 0);
    ASSERT_EQ(0u, master.initialize());
    (void)master.setSELInfo(TavrinChInfo(0, 0, false), "STRIPT/SelMaster");
    (void)master.show();
    (void)console->set("Mixing", "Mono/Fader/LevelLinkWithSt", {}, JVariant(static_cast<unsigned char>(1)));
    notify();
    // The two strips take the two linked channels, categories 13 and 12, so either SEL key can
    // suspend the link.
    ASSERT_EQ(0u, master.setChInfo(TavrinChInfo(13, 0, false), false, true));
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(12, 0, false), false, true));
    const auto unlinked = [&]() { return console->get("Volatile", "Mono/LevelUnlink", {}).toUInt32(); };

    press(masterSel, true);
    // 1 means that the link is suspended for the moment; the LevelLinkWithSt setting itself is not
    // touched.
    EXPECT_EQ(1u, unlinked());
    press(selKey, true);
    press(masterSel, false);
    // One of the two keys is still down, so the link must stay suspended. A plain flag cleared by
    // the first release would fail here.
    EXPECT_EQ(1u, unlinked());
    press(selKey, false);
    EXPECT_EQ(0u, unlinked());

    // Every other way out of a held key links again.
    const std::vector<std::function<void()>> ways = {
        [&] {
            (void)console->set("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(1)));
            notify();
            (void)console->set("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(0)));
            notify();
        },
        [&] {
            (void)master.hide();
            (void)master.show();
        },
        [&] {
            (void)console->set("Mixing", "Mono/Fader/LevelLinkWithSt", {}, JVariant(static_cast<unsigned char>(0)));
            notify();
            (void)console->set("Mixing", "Mono/Fader/LevelLinkWithSt", {}, JVariant(static_cast<unsigned char>(1)));
            notify();
        },
        [&] { (void)master.setChInfo(TavrinChInfo(9, 0, false), false, true); },
        [&] { (void)master.finalize(); },
    };
    // Each pass holds the key, ends the hold in one of the ways above and checks that the link is
    // back and the shared list empty. finalize() stands last because nothing in the loop
    // initialises the strip again.
    for (size_t i = 0; i < ways.size(); ++i) {
        // Bound anew each time, since one of the ways moves the strip to a channel outside the
        // link.
        ASSERT_EQ(0u, master.setChInfo(TavrinChInfo(13, 0, false), false, true));
        press(masterSel, true);
        ASSERT_EQ(1u, unlinked()) << i;
        ways[i]();
        EXPECT_EQ(0u, unlinked()) << i;
        EXPECT_TRUE(TAVRIN::TavrinHUISubLevelLink::getInstance().list().empty()) << i;
        press(masterSel, false);
        // The finger comes off only now. This late release finds its key already gone from the
        // list and must change nothing.
        EXPECT_EQ(0u, unlinked()) << i;
    }
    (void)HUISYSTEM::_unregistElements("STRIPT");
}

// In sends-on-fader mode the SEL key means something else: with no channel selected the input
// strips are lit, and a strip's own channel blinks where it would otherwise be steady.
TEST_F(StripBench, SelLooksInSendsOnFaderModeWithADarkKeyForOtherChannels)
{
    const TavrinChInfo input(3, 5, false);
    const TavrinChInfo other(3, 6, false);
    (void)strip->setSendsOnFaderMode(3);
    ASSERT_EQ(0u, strip->setChInfo(input, false, true));
    // Writes the packed number, delivers the notice and returns the colour the LED has afterwards,
    // so that each expectation below is one full step.
    const auto select = [&](unsigned int packed) {
        (void)console->set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed));
        notify();
        return static_cast<unsigned int>(selLed.color(nullptr));
    };
    EXPECT_EQ(0xFFFFFFFFu, select(0));
    EXPECT_EQ(0u, select(other.toData()));
    // Cleared so that the last recorded call must come from the selection that follows.
    selLed.calls.clear();
    (void)select(input.toData());
    EXPECT_EQ("blink 3", selLed.calls.back());

    // A bus strip in that mode: dark for no channel, blinking for its own.
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(9, 1, false), false, true));
    // The input strip was lit for the same selection; a bus strip is not.
    EXPECT_EQ(0u, select(0));
    EXPECT_EQ(0u, select(other.toData()));
    selLed.calls.clear();
    (void)select(TavrinChInfo(9, 1, false).toData());
    EXPECT_EQ("blink 3", selLed.calls.back());

    // Off again: lit only for the strip's own channel.
    (void)strip->setSendsOnFaderMode(0);
    ASSERT_EQ(0u, strip->setChInfo(input, false, true));
    // The same three selections as at the start, now with the normal looks: no channel is dark and
    // the own channel is steady.
    EXPECT_EQ(0u, select(0));
    EXPECT_EQ(0xFFFFFFFFu, select(input.toData()));
    EXPECT_EQ(0u, select(other.toData()));
}

}  // namespace

// The encoder and its LED ring must name the same parameter at each change of channel, mode or
// fade; otherwise the ring would show a level the knob does not turn.
TEST_F(StripBench, EncoderAndLevelIndicatorFollowTheLevelSendsAndFades)
{
    // The ring takes the twelve LEDs 20 to 31 of the LED application.
    std::vector<unsigned short> chain(12);
    for (unsigned short i = 0; i < 12; ++i) {
        chain[i] = static_cast<unsigned short>(20 + i);
    }
    HUISYSTEM::AppEncoderElement* knob = encoders.getElement(0, 12, 1);
    ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Knob3", {knob}));
    ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Ring3", {ringLeds.getElement(16, 12, chain.data(), nullptr)}));
    const TavrinChInfo stereoIn(TavrinChInfo::CHCAT_ST_IN, 2, false);
    // SetUp binds no encoder, so this strip starts without one, and the level indicator is bound
    // separately from it.
    EXPECT_FALSE(strip->encoderBound());
    ASSERT_EQ(0u, strip->setEncoderInfo(stereoIn, "STRIPT/Knob3"));
    ASSERT_EQ(0u, strip->setLevelIndicatorInfo(stereoIn, "STRIPT/Ring3"));
    EXPECT_TRUE(strip->encoderBound());
    EXPECT_TRUE(strip->levelIndicator().isEnabled());
    ASSERT_EQ(0u, strip->setChInfo(stereoIn, false, true));
    const auto encoderAt = [&]() { return std::string(strip->encoder().parameterName(0).c_str()); };
    const auto ringAt = [&]() { return std::string(strip->levelIndicator().parameterName(0).c_str()); };
    EXPECT_EQ("/Mixing/StInChannel:2/Fader:0/Level:0", encoderAt());
    EXPECT_EQ(encoderAt(), ringAt());

    (void)console->set("Mixing", "StInChannel/Fader/Level", {2}, JVariant(static_cast<short>(-1000)));
    notify();
    // The clicks travel as one signed byte, so 3 is sent as 3 and a turn back by one would be
    // 0xFF.
    const auto turn = [&](signed char clicks) {
        (void)plio_test::exchange(encoders, {0x10, 0, static_cast<unsigned char>(clicks)}, false);
        (void)encoders.notifyUpdateElement();
        notify();
    };
    turn(3);
    const int turned = console->get("Mixing", "StInChannel/Fader/Level", {2}).toInt32();
    // Three clicks upward from -1000. The step size is left open, and the result is kept as the
    // reference for the locked console and for the strip without channel.
    EXPECT_GT(turned, -1000);

    // Locked console: the clicks are dropped.
    (void)console->set("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(1)));
    notify();
    // The same turn that raised the level a moment ago; with the lock set it must leave no trace.
    turn(3);
    EXPECT_EQ(turned, console->get("Mixing", "StInChannel/Fader/Level", {2}).toInt32());
    (void)console->set("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(0)));
    notify();

    // Sends on fader: the encoder takes the send of every kind, the fader of
    // a bus kind keeps its own level.
    ASSERT_EQ(0u, strip->setSendsOnFaderMode(5));
    EXPECT_EQ("/Mixing/StInChannel:2/ToMix:4/Level:0", encoderAt());
    EXPECT_EQ(encoderAt(), ringAt());
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_AUX, 2, false), false, true));
    // A bus strip is where the two controls part: the encoder edits the bus's send, while the
    // fader stays on the bus level.
    EXPECT_EQ("/Mixing/Mix:2/ToMix:4/Level:0", encoderAt());
    EXPECT_EQ("/Mixing/Mix:2/Fader:0/Level:0", std::string(strip->fader().parameterName(0).c_str()));
    ASSERT_EQ(0u, strip->setSendsOnFaderMode(0));

    // A fade rebinds both to the fading level and back.
    ASSERT_EQ(0u, strip->setChInfo(stereoIn, false, true));
    (void)console->set("ConsoleStatus", "Fading/StInChannel/On", {0, 2}, JVariant(static_cast<unsigned char>(1)));
    notify();
    // Only the On flag of the fade was written; that is enough to move the binding to the fading
    // level.
    EXPECT_EQ("/ConsoleStatus/Fading:0/StInChannel:2/Level:0", encoderAt());
    EXPECT_EQ(encoderAt(), ringAt());
    (void)console->set("ConsoleStatus", "Fading/StInChannel/On", {0, 2}, JVariant(static_cast<unsigned char>(0)));
    notify();
    EXPECT_EQ("/Mixing/StInChannel:2/Fader:0/Level:0", encoderAt());

    // A strip without channel edits nothing.
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(0, 0, false), false, true));
    turn(2);
    // Stereo input 2 was the last channel bound. An encoder that had kept its parameter would have
    // moved this level.
    EXPECT_EQ(turned, console->get("Mixing", "StInChannel/Fader/Level", {2}).toInt32());
}

namespace {
// The last blink the key's LED was told, "blink 0" when none.
std::string lastBlink(const paneltest::RecordingLed& led)
{
    // Searched from the newest call backwards and matched on the prefix alone, so other calls
    // recorded after the blink do not hide it, and "blink 7 once" is found as well.
    for (auto it = led.calls.rbegin(); it != led.calls.rend(); ++it) {
        if (it->compare(0, 6, "blink ") == 0) {
            return *it;
        }
    }
    return "blink 0";
}
}  // namespace

// A mute master does not change the channel's own On. While it holds the channel, the key sets and
// clears a temporary release under /Volatile instead, which is why On is read again after the
// taps.
TEST_F(StripBench, AMuteMasterHoldsTheChannelAndTheKeyReleasesItForAWhile)
{
    const auto tempOff = [&]() { return console->get("Volatile", "MuteTemporaryOff/InputChannel/On", {0, 5}).toUInt32(); };
    (void)console->set("Mixing", "InputChannel/Fader/On", {5}, JVariant(static_cast<unsigned char>(1)));
    (void)console->set("Mixing", "InputChannel/MuteGroup/Assign", {5, 1}, JVariant(static_cast<unsigned char>(1)));
    notify();
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(3, 5, false), false, true));
    notify();
    // The value is 9: bit 0 is the master that takes in every input, and bit 3 is there because
    // the channel is assigned to mute group 1.
    EXPECT_EQ(1u | 1u << 3, strip->muteMembership());
    EXPECT_EQ("blink 0", lastBlink(onLed));
    // Master 3 acts on mute group 1.
    ASSERT_EQ(0u, strip->setMuteGroupMaster(1u << 3));
    EXPECT_EQ(3u, strip->onLedStatus());
    EXPECT_EQ("blink 3", lastBlink(onLed));

    press(onKey, true);
    // The press writes the temporary release and leaves the channel's On at 1; the LED stops
    // blinking and is steady.
    EXPECT_EQ(1u, tempOff());
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));
    EXPECT_EQ("blink 0", lastBlink(onLed));
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
    press(onKey, false);
    EXPECT_EQ(1u, tempOff());
    press(onKey, true);
    // The second tap follows the same pattern as a normal On key: nothing changes at the press,
    // and the release takes the temporary state back.
    EXPECT_EQ(1u, tempOff());
    press(onKey, false);
    EXPECT_EQ(0u, tempOff());
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));
    EXPECT_EQ("blink 3", lastBlink(onLed));

    // Released while the channel itself is off: the key shows lit and on.
    (void)console->set("Mixing", "InputChannel/Fader/On", {5}, JVariant(static_cast<unsigned char>(0)));
    (void)console->set("Volatile", "MuteTemporaryOff/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(1)));
    notify();
    // Here On is 0 and the temporary release is 1. The strip has a status of its own for this, and
    // the LED and the switch both show the channel as on.
    EXPECT_EQ(10u, strip->onLedStatus());
    EXPECT_EQ(1u, strip->onSwitchStatus());
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
    (void)console->set("Volatile", "MuteTemporaryOff/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(0)));
    notify();
    // Without the release the key shows the channel's own state again, which is off.
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));

    // Mute safe: the key switches the channel's own On again.
    (void)console->set("Setup", "MuteSafe/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(1)));
    notify();
    press(onKey, true);
    // The channel was off before, so this press switches it on directly, and the temporary release
    // stays at 0 although master 3 is still in force.
    EXPECT_EQ(1u, mixing("InputChannel/Fader/On", 5));
    EXPECT_EQ(0u, tempOff());
    press(onKey, false);
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
    EXPECT_EQ("blink 0", lastBlink(onLed));

    // The group assignment taken away: the master no longer holds it.
    (void)console->set("Setup", "MuteSafe/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(0)));
    (void)console->set("Mixing", "InputChannel/MuteGroup/Assign", {5, 1}, JVariant(static_cast<unsigned char>(0)));
    notify();
    // The membership has lost bit 3 and is down to 1, which shares no bit with the master value 8.
    EXPECT_EQ(1u, strip->onLedStatus());
    EXPECT_EQ("blink 0", lastBlink(onLed));
    // Master 0 holds every input channel.
    ASSERT_EQ(0u, strip->setMuteGroupMaster(1u));
    // Master value 1 meets bit 0 of the membership, which the channel keeps without any group
    // assignment.
    EXPECT_EQ("blink 3", lastBlink(onLed));
}

TEST_F(StripBench, OnKeyOfDcaAndFxReturnStripsAndTheConsoleLock)
{
    // A DCA strip switches and shows the DCA's own On.
    (void)console->set("Mixing", "DCA/Fader/On", {4}, JVariant(static_cast<unsigned char>(0)));
    notify();
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_DCA, 4, false), false, true));
    notify();
    // The key carries several parameters. Index 8, written as 4 plus the DCA number, is the one
    // that names DCA 4's own On.
    EXPECT_EQ("/Mixing/DCA:4/Fader:0/On:0", std::string(strip->onKey().parameterName(4 + 4).c_str()));
    press(onKey, true);
    press(onKey, false);
    EXPECT_EQ(1u, console->get("Mixing", "DCA/Fader/On", {4}).toUInt32());
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));

    // An FX return has no send to an FX bus: its key does nothing there.
    (void)console->set("Mixing", "FxRtnChannel/Fader/On", {1}, JVariant(static_cast<unsigned char>(0)));
    notify();
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 1, false), false, true));
    ASSERT_EQ(0u, strip->setSendsOnFaderMode(15));
    notify();
    // Status and colour are taken beforehand and compared after the press and after the release,
    // so that even a short flicker between the two would be noticed.
    const unsigned int before = strip->onLedStatus();
    const unsigned int shown = static_cast<unsigned int>(onLed.color(nullptr));
    press(onKey, true);
    EXPECT_EQ(before, strip->onLedStatus());
    press(onKey, false);
    EXPECT_EQ(before, strip->onLedStatus());
    EXPECT_EQ(shown, static_cast<unsigned int>(onLed.color(nullptr)));
    ASSERT_EQ(0u, strip->setSendsOnFaderMode(0));
    notify();

    // Locked console: the key gives nothing.
    (void)console->set("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(1)));
    notify();
    press(onKey, true);
    press(onKey, false);
    // The return was switched off above, so a 0 here shows that the locked console swallowed the
    // whole tap.
    EXPECT_EQ(0u, console->get("Mixing", "FxRtnChannel/Fader/On", {1}).toUInt32());
    (void)console->set("Volatile", "ConsoleLock/Lock", {}, JVariant(static_cast<unsigned char>(0)));
    notify();
    press(onKey, true);
    // The same key works as soon as the lock is gone, and the release after it leaves the return
    // on for the next part.
    EXPECT_EQ(1u, console->get("Mixing", "FxRtnChannel/Fader/On", {1}).toUInt32());
    press(onKey, false);

    // A frozen LED ignores the tree until the key is bound again.
    ASSERT_EQ(0u, strip->setONDisable(false));
    // The return is on at this point, so the dark LED comes from setONDisable and not from the
    // tree.
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));
    (void)console->set("Mixing", "FxRtnChannel/Fader/On", {1}, JVariant(static_cast<unsigned char>(1)));
    notify();
    EXPECT_EQ(0u, static_cast<unsigned int>(onLed.color(nullptr)));
    ASSERT_EQ(0u, strip->setOnInfo(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 1, false), nullptr));
    // A null element name keeps the panel element already bound; only the binding is renewed, and
    // with it the LED takes up the present On value.
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(onLed.color(nullptr)));
}

namespace {
// Stands in for the GUI: records the panel button events that reach it.
class GuiButtons : public QObject {
public:
    bool event(QEvent* e) override
    {
        // The type is tested before the cast, since only panel events carry a panel id. Other
        // events are dropped but still reported as handled.
        if (e->type() == UIWidgets::HUIButtonEvent::ButtonPress) {
            events.push_back("press " + std::to_string(static_cast<UIWidgets::HUIEvent*>(e)->panelId().index()));
        } else if (e->type() == UIWidgets::HUIButtonEvent::ButtonRelease) {
            events.push_back("release " + std::to_string(static_cast<UIWidgets::HUIEvent*>(e)->panelId().index()));
        }
        return true;
    }
    std::vector<std::string> events;
};
}  // namespace

// A hooked SEL key belongs to the GUI: its presses are posted as panel events, and its LED follows
// a published LED state instead of the selected channel.
TEST_F(StripBench, AGuiHookedSelKeyTellsTheGuiAndShowsItsBlinkKinds)
{
    (void)viewsectiontest::coreApp();
    GuiButtons gui;
    // The sender is one object for the whole program. It is reset before and after, because it is
    // given the address of a GUI object that lives only as long as this test.
    UIWidgets::HUIEventSenderCore::getInstance().reset();
    ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(&gui, 30));
    const auto edit = [&](unsigned char v) {
        (void)console->set("ConsoleStatus", "PanelLEDState/Edit", {0, 1}, JVariant(v));
        notify();
    };
    // Asks the key itself for an update, which is how a refresh is made here without running the
    // panel timers.
    const auto refresh = [&]() { (void)strip->selKey().update(true, false); };
    // The hook is set first; the binding through setSELInfo that follows is what puts the key on
    // the hooked address.
    ASSERT_EQ(0u, strip->setupSelSWEventHook(true, UIWidgets::PanelId(0, 0, 0, 2, 1),
                                             "/ConsoleStatus/PanelLEDState:0/Edit:1"));
    const TavrinChInfo fxReturn(TavrinChInfo::CHCAT_FX_RTN, 1, false);
    // Bound many times over.
    for (int i = 0; i < 3; ++i) {
        // Binding again must replace the hook and not add to it. A second one would show up below
        // as doubled press and release events.
        ASSERT_EQ(0u, strip->setSELInfo(fxReturn, "STRIPT/Sel3"));
    }
    ASSERT_EQ(0u, strip->setChInfo(fxReturn, false, true));
    EXPECT_EQ("/ConsoleStatus/PanelLEDState:0/Edit:1", std::string(strip->selKey().parameterName(0).c_str()));

    edit(1);
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(selLed.color(nullptr)));
    // Value 5: blink kind 4, steady.
    edit(5);
    EXPECT_EQ("blink 4", lastBlink(selLed));

    // A press goes to the GUI only: no selection, no report.
    press(selKey, true);
    press(selKey, false);
    // The events are posted to the GUI's queue, and with no event loop running they arrive only
    // when they are sent here by hand.
    QCoreApplication::sendPostedEvents(&gui);
    EXPECT_EQ((std::vector<std::string>{"press 1", "release 1"}), gui.events);
    EXPECT_TRUE(notes.presses.empty());
    EXPECT_TRUE(notes.selections.empty());

    // From 3 to 8 with the key up: the steady blink stays, nothing is sent.
    edit(3);
    // The blink kind is the published value less one: 3 gives 2, just as 5 gave 4 and 8 gives 7.
    EXPECT_EQ("blink 2", lastBlink(selLed));
    const std::size_t told = selLed.calls.size();
    edit(8);
    refresh();
    // Compares the number of LED calls, not just the last one, so that a repeated "blink 2" would
    // be noticed too.
    EXPECT_EQ(told, selLed.calls.size());
    EXPECT_EQ("blink 2", lastBlink(selLed));
    // Value 8 (kind 7): one cycle at each refresh while the key is held.
    press(selKey, true);
    refresh();
    EXPECT_EQ("blink 7 once", lastBlink(selLed));
    const std::size_t held = selLed.calls.size();
    refresh();
    // Exactly one more call for one more refresh: the cycle is started anew each time and does not
    // run on by itself.
    EXPECT_EQ(held + 1, selLed.calls.size());
    EXPECT_EQ("blink 7 once", lastBlink(selLed));
    press(selKey, false);
    const std::size_t up = selLed.calls.size();
    refresh();
    // With the key up, a refresh starts no further cycle.
    EXPECT_EQ(up, selLed.calls.size());

    // Unhooked at the next binding: the key shows the selected channel again.
    ASSERT_EQ(0u, strip->setupSelSWEventHook(false, UIWidgets::PanelId(), ""));
    // The hook is only marked as gone by the call before; it is this new binding that moves the
    // key back to SelectedCH.
    ASSERT_EQ(0u, strip->setSELInfo(fxReturn, nullptr));
    EXPECT_EQ("/ConsoleSetup/Common:0/SelectedCH:0", std::string(strip->selKey().parameterName(0).c_str()));
    UIWidgets::HUIEventSenderCore::getInstance().reset();
}

TEST_F(StripBench, SelBlinksWhileTheStereoPartnerIsSelected)
{
    const TavrinChInfo left(3, 2, false), right(3, 3, false), other(3, 7, false);
    // Each half has its own relation value, so both are written before the notice is delivered.
    // 128 and 1 link the pair here, and two zeros part it.
    const auto relate = [&](unsigned short first, unsigned short second) {
        (void)console->set("Mixing", "InputChannel/Signal/Relation", {2}, JVariant(first));
        (void)console->set("Mixing", "InputChannel/Signal/Relation", {3}, JVariant(second));
        notify();
    };
    ASSERT_EQ(0u, strip->setChInfo(left, false, true));
    const auto select = [&](const TavrinChInfo& ch) {
        (void)console->set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch.toData()));
        notify();
    };
    select(right);
    // Inputs 2 and 3 are not linked yet, so the right one is a foreign channel to this strip.
    EXPECT_EQ(0u, static_cast<unsigned int>(selLed.color(nullptr)));
    // Linking reaches the strip through the channel's relation.
    relate(128, 1);
    // The selection has not changed since the check above; the LED reacts to the relation alone.
    EXPECT_EQ("blink 3", lastBlink(selLed));
    select(left);
    // The strip's own channel is steady even in a linked pair, so the operator can see which half
    // is selected.
    EXPECT_EQ("blink 0", lastBlink(selLed));
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(selLed.color(nullptr)));
    select(other);
    EXPECT_EQ(0u, static_cast<unsigned int>(selLed.color(nullptr)));
    relate(0, 0);
    select(right);
    // The same selection that blinked while the pair was linked is dark again once it is parted.
    EXPECT_EQ("blink 0", lastBlink(selLed));
    EXPECT_EQ(0u, static_cast<unsigned int>(selLed.color(nullptr)));
}

namespace {
unsigned int litSegments(const HUISYSTEM::HUIIndicator& meter)
{
    unsigned int lit = 0;
    // A segment counts as lit when its colour is anything but 0; the colour itself does not
    // matter.
    for (const Expression::ColorFormat& c : meter.pattern()) {
        lit += static_cast<unsigned int>(c) != 0 ? 1u : 0u;
    }
    return lit;
}
}  // namespace

TEST_F(StripBench, TheMeterShowsThePoolLevelAtTheChosenPoint)
{
    std::vector<unsigned short> chain = {40, 41, 42};
    // The meter is a chain of three LEDs on the same LED application as the ring, so three is the
    // most that can be lit.
    ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Meter3", {ringLeds.getElement(16, 3, chain.data(), nullptr)}));
    ASSERT_EQ(0u, strip->setMeterInfo(TavrinChInfo(0, 0, false), "STRIPT/Meter3"));
    (void)console->set("Setup", "Meter/Input/Point", {}, JVariant(static_cast<unsigned char>(0)));
    notify();

    // The second input range is metered after the first: input 37 of 32.
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, 5, false), false, true));
    EXPECT_FALSE(strip->stereoMeter());
    // The index is continued across the two input ranges, while the meter kind stays 0 for both.
    EXPECT_EQ(5 + TavrinChInfo::getInputChNum(), strip->meter1().index);
    EXPECT_EQ(0u, strip->meter1().kind);
    EXPECT_EQ(2u, strip->meter1().point);
    // The pool is addressed by a category made from meter kind and metering point; the strip must
    // have arrived at the same one.
    const unsigned int category = TAVRIN::TavrinMeterPool::getCategory(0, 2);
    EXPECT_EQ(category, strip->meter1().category);

    // The pool is shared by the whole program; this helper puts the old values back when it goes
    // out of scope.
    viewsectiontest::MeterPoolValues pool;
    const struct {
        unsigned char value;
        unsigned int lit;
    } cases[] = {{85, 0}, {86, 1}, {122, 2}, {123, 3}, {127, 3}, {128 + 100, 0}};
    for (const auto& c : cases) {
        pool.set(category, strip->meter1().index, c.value);
        // The meter is drawn only when asked, so each pool value needs its own viewMeter call
        // before the segments are counted.
        ASSERT_EQ(0u, strip->viewMeter());
        EXPECT_EQ(c.lit, litSegments(strip->meterIndicator())) << static_cast<int>(c.value);
    }

    // Another metering point: the same meter, read elsewhere.
    (void)console->set("Setup", "Meter/Input/Point", {}, JVariant(static_cast<unsigned char>(1)));
    notify();
    // The setting went from 0 to 1 and the point from 2 to 23. With it the category changes, so
    // the next value is written to the place the strip reads now.
    EXPECT_EQ(23u, strip->meter1().point);
    EXPECT_EQ(TAVRIN::TavrinMeterPool::getCategory(0, 23), strip->meter1().category);
    pool.set(strip->meter1().category, strip->meter1().index, 110);
    ASSERT_EQ(0u, strip->viewMeter());
    // 110 lies in the range from 106 to 122, which lights two segments.
    EXPECT_EQ(2u, litSegments(strip->meterIndicator()));

    // A strip without channel draws nothing and goes dark.
    ASSERT_EQ(0u, strip->setChInfo(TavrinChInfo(0, 0, false), false, true));
    ASSERT_EQ(0u, strip->viewMeter());
    // Two segments were lit by the draw before, so this also shows that the old picture is
    // cleared.
    EXPECT_EQ(0u, litSegments(strip->meterIndicator()));
}

// One strip serves both halves of such a module. SEL reports the half on show, and when that half
// is already selected the press first turns the strip to the other one.
TEST_F(StripBench, SelOnASelectedLRModuleTurnsTheStripToItsOtherHalf)
{
    const TavrinChInfo left(TavrinChInfo::CHCAT_ST_IN, 0, false), right(TavrinChInfo::CHCAT_ST_IN, 1, false);
    // The rest of the test has a meaning only if stereo input 0 is one half of such a module.
    ASSERT_TRUE(left.isLRBundleModule());
    const auto select = [&](const TavrinChInfo& ch) {
        (void)console->set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch.toData()));
        notify();
    };
    std::vector<unsigned short> chain = {40, 41, 42};
    ASSERT_EQ(0, HUISYSTEM::_registElements("STRIPT", "Meter3", {ringLeds.getElement(16, 3, chain.data(), nullptr)}));
    ASSERT_EQ(0u, strip->setMeterInfo(TavrinChInfo(0, 0, false), "STRIPT/Meter3"));
    ASSERT_EQ(0u, strip->setChInfo(left, false, true));
    // Both halves metered, the larger one shown.
    EXPECT_TRUE(strip->stereoMeter());
    EXPECT_EQ(0u, strip->meter1().index);
    EXPECT_EQ(1u, strip->meter2().index);
    EXPECT_EQ(1u, strip->meter2().kind);
    {
        // Kept in a block of its own, so that the pool has its old values back before the keys are
        // tested.
        viewsectiontest::MeterPoolValues pool;
        pool.set(strip->meter1().category, 0, 90);
        pool.set(strip->meter2().category, 1, 110);
        ASSERT_EQ(0u, strip->viewMeter());
        // Alone, 90 would light one segment and 110 two. Two lit segments mean that the larger
        // value is shown and not the sum of the halves.
        EXPECT_EQ(2u, litSegments(strip->meterIndicator()));
    }
    // Either half selected lights the key (the other half steadily).
    select(right);
    // This differs from two linked inputs, where the selection of the partner makes the key blink.
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(selLed.color(nullptr)));
    EXPECT_EQ("blink 0", lastBlink(selLed));

    // Not selected yet: the press only reports the shown half.
    select(TavrinChInfo(3, 7, false));
    press(selKey, true);
    press(selKey, false);
    // Another channel was selected, so the press was reported for the left half and the strip did
    // not turn.
    EXPECT_TRUE(strip->chInfo() == left);
    // Selected: the press turns the strip to the other half and reports it.
    select(left);
    press(selKey, true);
    // The turn happens at the press already, so both this press and its release are reported for
    // the right half.
    EXPECT_TRUE(strip->chInfo() == right);
    press(selKey, false);
    const std::string l = std::to_string(left.toData()), r = std::to_string(right.toData());
    // The first pair comes from the tap that only reported the left half, the second from the tap
    // that turned the strip.
    EXPECT_EQ((std::vector<std::string>{l + "/3 down", l + "/3 up", r + "/3 down", r + "/3 up"}), notes.presses);
    // The fader has moved along with the SEL key; the whole strip now works on the other half.
    EXPECT_EQ("/Mixing/StInChannel:1/Fader:0/Level:0", std::string(strip->fader().parameterName(0).c_str()));
    // And back.
    select(right);
    press(selKey, true);
    press(selKey, false);
    EXPECT_TRUE(strip->chInfo() == left);
}
