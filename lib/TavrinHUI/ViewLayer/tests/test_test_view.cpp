// The panel's test view built over the panel system on the simulated panel
// of each console model: what it binds, what its keys and knobs write or
// post to the recording "GUISystem" object, how its strips follow the fader
// bank, and its LED and name-display tests on the simulated boards.
#include "TavrinHUI/ViewLayer/TavrinHUITestView.h"

#include "LayerPanel.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"
#include "TavrinHUI/PanelSystem/TavrinOLED.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "miniLCD/tests/LcdTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using layertest::LayerModel;
using TAVRIN::TavrinChInfo;
using TAVRIN::TestView;

// Builds the value the tree keeps in Common/SelectedCH. The index counts from 0, so packed(3, 0)
// is what the first strip's select key writes on the first input bank, and packed(3, 5), the
// starting value in several tests, is a channel that none of their select keys writes.
unsigned int packed(int category, int index)
{
    return TavrinChInfo(category, index, false).toData();
}

// Compares by address, so this very entity must be in the element's stack and an equal one does
// not count. Its place in the stack does not matter: an entity that lies under another still
// counts as bound. A name without a stack gives false.
bool boundTo(const HUISYSTEM::HUIEntity& entity, const std::string& name)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
    if (stack == nullptr) {
        return false;
    }
    const std::list<HUISYSTEM::HUIEntity*>& entities = stack->entities();
    return std::find(entities.begin(), entities.end(), &entity) != entities.end();
}

// The colour an element's LED shows, 0xDEAD for a name with no LED.
unsigned int ledColourOf(const std::string& name)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
    // A missing stack is replaced by an empty list, so an unknown name falls through to 0xDEAD
    // like a name whose elements have no LED. With several elements, the first that offers an LED
    // decides. The colours the tests expect are 0, 0x00FF0000 and 0xFFFFFFFF, so the marker cannot
    // be taken for one of them.
    for (HUISYSTEM::IUnknownElement* e : stack != nullptr ? stack->getElements()
                                                          : std::vector<HUISYSTEM::IUnknownElement*>()) {
        if (HUISYSTEM::ILEDElement* led = e != nullptr ? e->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement")
                                                       : nullptr) {
            return static_cast<unsigned int>(led->color(nullptr));
        }
    }
    return 0xDEADu;
}

// Lists the LED names of the common board and of fader boards 1 to 5, whichever model is open, so
// the list also holds names that the open model has no LED for. Callers sort those out by the
// 0xDEAD of ledColourOf. Prefix and LED name are joined with nothing between them, so the prefix
// has to bring its own slash.
std::vector<std::string> walkNames()
{
    std::vector<std::string> names;
    for (unsigned int i = 0; i < TAVRIN::TavrinLedTable_PNCOM_Num; ++i) {
        names.push_back(std::string(TAVRIN::SubCpuTable[0]) + TAVRIN::TavrinLedTable_PNCOM[i]);
    }
    for (unsigned int board = 1; board <= 5; ++board) {
        for (unsigned int i = 0; i < TAVRIN::TavrinLedTable_FD8_Num; ++i) {
            names.push_back(std::string(TAVRIN::SubCpuTable[board]) + TAVRIN::TavrinLedTable_FD8[i]);
        }
    }
    return names;
}

// The first LED number of a key or LED as its board drives it.
int boardLedOf(const std::string& name)
{
    const TAVRIN::TavrinHUIBoardDescription* board = layertest::LayerPanel::boardOf(name);
    // "PNCOM/MasterCHColor" becomes "MasterCHColor", the form the board's tables use. A name
    // without a slash stays whole, because npos + 1 wraps to 0.
    const std::string element = name.substr(name.find('/') + 1);
    // LED rows are searched before switch rows, so a name found in both gives the number of its
    // LED row. The null test sits in the loop conditions: for a name without a board both loops
    // are skipped and the result is -1.
    for (unsigned int i = 0; board != nullptr && i < board->assign->leds.count; ++i) {
        if (element == board->assign->leds.rows[i].name) {
            return board->assign->leds.rows[i].led1;
        }
    }
    for (unsigned int i = 0; board != nullptr && i < board->assign->switches.count; ++i) {
        if (element == board->assign->switches.rows[i].name) {
            return board->assign->switches.rows[i].led1;
        }
    }
    return -1;
}

// Each test gets a freshly opened panel with the test view in place of the base layer. The view is
// given a pointer to the panel system and a ViewInfo, so it is declared after both, and TearDown
// destroys it before the panel closes.
class TestViewOnPanel : public testing::TestWithParam<LayerModel> {
protected:
    void SetUp() override
    {
        panel.open(GetParam());
        // A failed ASSERT inside a called function leaves that function alone, not SetUp. Without
        // this check the code below would go on to use the layer of a panel that did not open.
        if (HasFatalFailure()) {
            return;
        }
        // The test view takes the base layer's place.
        log = zqtest::captureLog([&] {
            (void)panel.layer().closeView();
            view.reset(new TestView(info, &panel.system));
        });
        // Lets the traffic caused by building the view run out. The events read after it are
        // thrown away, so a test sees those of its own keys and knobs.
        panel.turns(10);
        (void)panel.guiEvents();
    }
    void TearDown() override
    {
        view.reset();
        panel.close();
    }
    bool hasStrips() const { return GetParam().strips > 0; }
    // The panel events that reach the GUI within the rounds a key needs.
    std::vector<std::string> eventsAfter(size_t expected)
    {
        // Events are gathered over the rounds until the expected number has come, then for ten
        // turns more. The extra turns matter: a surplus event lands in the list and breaks the
        // caller's comparison. A timeout is not reported here but shows as a list that is too
        // short. With 0 expected the wait ends at once and the ten turns do the work.
        std::vector<std::string> seen;
        (void)panel.turnUntil(
            [&] {
                const std::vector<std::string> more = panel.guiEvents();
                seen.insert(seen.end(), more.begin(), more.end());
                return seen.size() >= expected;
            });
        panel.turns(10);
        const std::vector<std::string> late = panel.guiEvents();
        seen.insert(seen.end(), late.begin(), late.end());
        return seen;
    }
    // The 20 turns give the panel time to handle the key before the next step. Events posted
    // meanwhile are left unread, so a test can collect those of several keys in one go.
    void key(const std::string& name, bool down)
    {
        ASSERT_TRUE(panel.pressKey(name, down)) << name;
        panel.turns(20);
    }
    void click(const std::string& name)
    {
        key(name, true);
        key(name, false);
    }
    JVariant tree(const char* root, const char* path, std::vector<unsigned int> channels = {})
    {
        return panel.console->get(root, path, std::move(channels));
    }
    bool until(const std::function<bool()>& condition) { return panel.turnUntil(condition); }
    // A bank chosen with the view's own bank keys reaches its strips.
    void chooseBank(const char* keyName, FaderBank::KindOfFaderBank kind)
    {
        click(keyName);
        // Waits for the view's own bank and not for the value in the tree, because the tests go on
        // to use the strips, which follow the view. The tree is checked separately where it
        // matters.
        ASSERT_TRUE(until([&] { return view->currentBank() == kind; })) << keyName << " " << view->currentBank();
    }

    layertest::LayerPanel panel;
    HUISYSTEM::ViewInfo info{"testView"};
    std::unique_ptr<TestView> view;
    // Holds what was logged while the view was built, and nothing later. The binding test counts
    // the lines about unbound meters in it.
    std::string log;
};

TEST_P(TestViewOnPanel, BindsTheSurfaceByConstruction)
{
    const LayerModel& model = GetParam();
    EXPECT_EQ(&panel.gui, view->guiSystem());
    EXPECT_EQ(FaderBank::Input1, view->currentBank());
    // A model without strips still gives a view of 32 strips, the full width, though none of them
    // has a board.
    EXPECT_EQ(model.strips > 0 ? model.strips : 32u, view->stripCount());
    // Addresses under the view are final.
    HUISYSTEM::HUIString address("Mixing/InputChannel:0");
    EXPECT_TRUE(view->evaluateParameterAddress(*view, address));
    EXPECT_TRUE(address == HUISYSTEM::HUIString("Mixing/InputChannel:0"));
    if (!hasStrips()) {
        // The rack has no common or fader board: nothing to light.
        EXPECT_EQ(0u, view->displayChName(true));
        EXPECT_EQ(0u, view->allLEDOnOff(true));
        return;
    }
    // Strips sit at the right end of a row of 32, so a smaller model starts at a later board. With
    // 24 strips the offset is 8: strip index 10 is at place 18, which gives board 18 / 8 + 1 = 3
    // and element 10 % 8 + 1 = 3, "PNFD8_3/Sel3".
    const unsigned int offset = 32 - model.strips;
    for (unsigned int s = 0; s < TestView::kStrips; ++s) {
        const std::string board = "PNFD8_" + std::to_string((offset + s) / 8 + 1) + "/";
        const std::string e = std::to_string(s % 8 + 1);
        // The view has its full set of strip objects on each model. Those past the model's own
        // count must exist and can be asked, but they follow no data.
        if (s >= model.strips) {
            EXPECT_EQ(nullptr, view->stripFader(s).modelData(0)) << s;
            EXPECT_EQ(nullptr, view->stripCue(s).modelData(0)) << s;
            continue;
        }
        EXPECT_TRUE(boundTo(view->stripSelect(s), board + "Sel" + e)) << s;
        EXPECT_TRUE(boundTo(view->stripCue(s), board + "Cue" + e)) << s;
        EXPECT_TRUE(boundTo(view->stripOn(s), board + "On" + e)) << s;
        EXPECT_TRUE(boundTo(view->stripMeter(s), board + "Meter" + e)) << s;
        EXPECT_TRUE(boundTo(view->stripColour(s), board + "CHColor" + e)) << s;
        EXPECT_TRUE(boundTo(view->stripFader(s), board + "Fader" + e)) << s;
        // Being bound to an element and having data are separate things. The checks above cover
        // the element; a non-null modelData(0) shows that the address of parameter 0 was found in
        // the tree.
        EXPECT_NE(nullptr, view->stripCue(s).modelData(0)) << s;
        EXPECT_NE(nullptr, view->stripOn(s).modelData(0)) << s;
        EXPECT_NE(nullptr, view->stripColour(s).modelData(0)) << s;
        EXPECT_NE(nullptr, view->stripFader(s).modelData(0)) << s;
        // No meter root in the tree: the meters follow nothing.
        EXPECT_EQ(nullptr, view->stripMeter(s).modelData(0)) << s;
    }
    // Names written out in full, as a check on the offset arithmetic, which the loop above would
    // otherwise only compare with itself.
    if (model.strips == 24) {
        EXPECT_TRUE(boundTo(view->stripSelect(0), "PNFD8_2/Sel1"));
        EXPECT_TRUE(boundTo(view->stripSelect(23), "PNFD8_4/Sel8"));
    }
    // The second stereo input is stereo-input channel 2 for its cue as for
    // its on key and level; its meter stays unbound.
    EXPECT_STREQ("/Volatile/Cue:0/StInChannel:2/On:0", view->stInCue(1).parameterName(0).c_str());
    EXPECT_STREQ("/Mixing/StInChannel:2/Fader:0/On:0", view->stInOn(1).parameterName(0).c_str());
    EXPECT_STREQ("/Mixing/StInChannel:2/Fader:0/Level:0", view->stInLevel(1).parameterName(0).c_str());
    for (unsigned int i = 0; i < TestView::kStInStrips; ++i) {
        EXPECT_NE(nullptr, view->stInCue(i).modelData(0)) << i;
        EXPECT_NE(nullptr, view->stInOn(i).modelData(0)) << i;
        EXPECT_EQ(nullptr, view->stInMeter(i).modelData(0)) << i;
    }
    EXPECT_EQ(nullptr, view->masterMeter().modelData(0));
    EXPECT_NE(nullptr, view->masterCue().modelData(0));
    EXPECT_NE(nullptr, view->mainLcd().modelData(0));
    EXPECT_NE(nullptr, view->mainLcd().modelData(1));
    // The tap key has no parameter, so its toggle writes nothing.
    EXPECT_EQ(nullptr, view->tapKey().modelData(0));
    // One line tells of the unbound meters.
    size_t lines = 0;
    // Counts the occurrences of the text by searching on from one character past the last find.
    // Many meters are unbound, yet a single line is expected, so the view must not log one for
    // each meter.
    for (size_t at = log.find("name no parameter"); at != std::string::npos;
         at = log.find("name no parameter", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(1u, lines) << log;
    // The view's entities have the elements, ahead of the base layer's.
    HUISYSTEM::HUIEntityStack* home = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString("PNCOM/Home"));
    ASSERT_NE(nullptr, home);
    // Closing the base layer does not take its entity off the element, so the stack holds at least
    // two here. The size is what is tested; the order is not.
    ASSERT_GE(home->entities().size(), 2u);
}

TEST_P(TestViewOnPanel, EventKeysAndKnobsArePostedToTheGUI)
{
    if (!hasStrips()) {
        return;
    }
    for (const char* name : {"PNCOM/Home", "PNCOM/Menu", "PNCOM/Library", "PNCOM/UDefKeyA", "PNCOM/UDefKeyF"}) {
        click(name);
    }
    // No listener for Shift, no row for the tap key.
    click("PNCOM/Shift");
    click("PNCOM/Tap");
    // The list is read after the Shift and Tap clicks too, so an event from either would make it
    // longer than ten and fail the comparison. The last number tells the user keys apart, counted
    // from 0: UDefKeyA is 0 and UDefKeyF is 5.
    EXPECT_EQ((std::vector<std::string>{"0,0,4,0,0 press", "0,0,4,0,0 release", "0,0,6,0,0 press",
                                        "0,0,6,0,0 release", "0,0,5,0,0 press", "0,0,5,0,0 release",
                                        "0,0,11,0,0 press", "0,0,11,0,0 release", "0,0,11,0,5 press",
                                        "0,0,11,0,5 release"}),
              eventsAfter(10));
    EXPECT_EQ(nullptr, view->tapKey().modelData(0));

    // Three steps arrive as one event that carries the count, not as three events. The sign gives
    // the direction, as the turn of -2 further down shows.
    ASSERT_TRUE(panel.turnKnob("PNCOM/Razuv&Azod", 3));
    EXPECT_EQ((std::vector<std::string>{"2,0,8,0,0 turn 3"}), eventsAfter(1));
    click("PNCOM/Razuv&Azod");
    EXPECT_EQ((std::vector<std::string>{"2,0,8,0,0 press", "2,0,8,0,0 release"}), eventsAfter(2));
    ASSERT_TRUE(panel.turnKnob("PNCOM/UDefKnobD", -2));
    EXPECT_EQ((std::vector<std::string>{"0,0,12,0,3 turn -2"}), eventsAfter(1));
    // A turn while the knob is pushed says so.
    key("PNCOM/UDefKnobB", true);
    ASSERT_TRUE(panel.turnKnob("PNCOM/UDefKnobB", 1));
    // The press was posted during key() but not read there, so it comes out here together with the
    // turn. The knob is still down at this point, which is what adds "pushed" to the turn; the
    // release follows as an event of its own.
    EXPECT_EQ((std::vector<std::string>{"0,0,12,0,1 press", "0,0,12,0,1 turn 1 pushed"}), eventsAfter(2));
    key("PNCOM/UDefKnobB", false);
    EXPECT_EQ((std::vector<std::string>{"0,0,12,0,1 release"}), eventsAfter(1));
}

TEST_P(TestViewOnPanel, KeysWriteTheirOwnParameters)
{
    if (!hasStrips()) {
        return;
    }
    const std::string first = "PNFD8_" + std::to_string((32 - GetParam().strips) / 8 + 1) + "/";
    // The starting values differ from what the first key for each parameter writes, for example
    // bus 0 before Aux3 writes 2, or cue category 3 before CueClear writes 0. Otherwise a key that
    // did nothing would pass. Bit 31 of a write's result marks failure, hence the mask.
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u)) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("Volatile", "Cue/ActiveCategory", {}, JVariant(3u)) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("Setup", "MuteMaster/On", {0}, JVariant(0u)) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("Mixing", "FxRtnChannel/Fader/Level", {0}, JVariant(0)) & 0x80000000u);
    panel.turns(10);
    struct Press {
        std::string key;
        const char* root;
        const char* path;
        unsigned int value;
    };
    // Keys that share a parameter write different values one after the other, so each row proves
    // its own key. Buses count from 0 and a pair counts once: Aux3 is 2, Aux9/10 is 8, and
    // Aux19/20 lies five pairs further on at 13.
    const Press presses[] = {
        {first + "Sel1", "ConsoleSetup", "Common/SelectedCH", packed(3, 0)},
        {"PNCOM/SelStIn2", "ConsoleSetup", "Common/SelectedCH", packed(5, 1)},
        {"PNCOM/SelMaster", "ConsoleSetup", "Common/SelectedCH", packed(13, 0)},
        {"PNCOM/FX1Edit", "ConsoleSetup", "Common/SelectedCH", packed(6, 0)},
        // The second effect return is return 2, as its on key has it.
        {"PNCOM/FX2Edit", "ConsoleSetup", "Common/SelectedCH", packed(6, 2)},
        {"PNCOM/Aux3", "ConsoleSetup", "Common/SendsOnFader/TargetBus", 2},
        {"PNCOM/Aux9/10", "ConsoleSetup", "Common/SendsOnFader/TargetBus", 8},
        {"PNCOM/Aux19/20", "ConsoleSetup", "Common/SendsOnFader/TargetBus", 13},
        {"PNCOM/FX2", "ConsoleSetup", "Common/SendsOnFader/TargetBus", 15},
        {"PNCOM/CueClear", "Volatile", "Cue/ActiveCategory", 0},
        // The mute master toggles by itself (on at the press).
        {"PNCOM/MuteInput", "Setup", "MuteMaster/On", 1},
    };
    for (const Press& press : presses) {
        click(press.key);
        // MuteMaster/On is indexed by mute master and needs channel 0. The other rows address
        // single values and take no channel.
        const std::vector<unsigned int> channels =
            std::string(press.root) == "Setup" ? std::vector<unsigned int>{0} : std::vector<unsigned int>{};
        EXPECT_TRUE(until([&] { return tree(press.root, press.path, channels).toUInt32() == press.value; }))
            << press.key << " wrote " << tree(press.root, press.path, channels).toUInt32();
    }
    EXPECT_TRUE(until([] { return ledColourOf("PNCOM/MuteInput") == 0xFFFFFFFFu; })) << ledColourOf("PNCOM/MuteInput");
    // The effect level knob has no listener: it steps the level itself.
    ASSERT_TRUE(panel.turnKnob("PNCOM/LevelFXKnob1", 5));
    EXPECT_TRUE(until([&] { return tree("Mixing", "FxRtnChannel/Fader/Level", {0}).toInt32() != 0; }));
    // No events have been read since SetUp, so this covers the whole test: neither the effect knob
    // nor one of the keys pressed above posted anything to the GUI.
    EXPECT_TRUE(eventsAfter(0).empty());
}

TEST_P(TestViewOnPanel, StripsFollowTheViewsOwnBanks)
{
    if (!hasStrips()) {
        return;
    }
    const unsigned int n = GetParam().strips;
    const std::string sel1 = "PNFD8_" + std::to_string((32 - n) / 8 + 1) + "/Sel1";
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(0u)) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    panel.turns(10);
    // The master meter has no address before the first bank change.
    EXPECT_EQ(nullptr, view->masterMeter().modelData(0));
    EXPECT_TRUE(view->masterMeter().parameterName(0).isEmpty());

    chooseBank("PNCOM/Input2", FaderBank::Input2);
    EXPECT_EQ(1u, tree("ConsoleSetup", "FaderBank/SelectedBank").toUInt32());
    click(sel1);
    // The second input bank goes on where the first ends, so its first strip is the input with
    // index n. With 24 strips that is packed(3, 24), the 25th input.
    EXPECT_TRUE(until([&] { return tree("ConsoleSetup", "Common/SelectedCH").toUInt32() == packed(3, int(n)); }))
        << std::hex << tree("ConsoleSetup", "Common/SelectedCH").toUInt32();
    // The master strip took the bank's last strip and its meter address.
    EXPECT_STREQ("/Meter/", std::string(view->masterMeter().parameterName(0).c_str()).substr(0, 7).c_str());

    chooseBank("PNCOM/Output", FaderBank::Output);
    click(sel1);
    EXPECT_TRUE(until([&] { return tree("ConsoleSetup", "Common/SelectedCH").toUInt32() == packed(9, 0); }))
        << std::hex << tree("ConsoleSetup", "Common/SelectedCH").toUInt32();
    // The strips show the bank's channels (an empty strip follows nothing).
    unsigned int withChannel = 0;
    for (unsigned int s = 0; s < n; ++s) {
        const TavrinChInfo shown = view->stripCollection()->getChInfo(FaderBank::Output, s);
        const std::string name = shown.getCategory() > 0 ? shown.toString(TavrinChInfo::STR_ADDRESS) : "";
        // For a strip without a channel the name is empty and the expected address is
        // "/Mixing//Fader:0/On:0". The view still sets that address; it leads to no data, as the
        // branch for empty names below checks.
        EXPECT_EQ("/Mixing/" + name + "/Fader:0/On:0", std::string(view->stripOn(s).parameterName(0).c_str()));
        // Mix buses have these fields (the monitor bus has none).
        if (shown.getCategory() == TavrinChInfo::CHCAT_AUX) {
            EXPECT_NE(nullptr, view->stripOn(s).modelData(0)) << name;
            EXPECT_NE(nullptr, view->stripFader(s).modelData(0)) << name;
            ++withChannel;
        } else if (name.empty()) {
            EXPECT_EQ(nullptr, view->stripOn(s).modelData(0)) << s;
        }
        EXPECT_EQ(1u, view->stripSelect(s).getStateNum());
    }
    // Guards the loop: without a single mix bus in the bank, the checks for bound strips would
    // have been skipped and the test would pass for nothing.
    EXPECT_GT(withChannel, 0u);
    // The bank keys light by the selected bank.
    EXPECT_TRUE(until([] { return ledColourOf("PNCOM/Output") == 0xFFFFFFFFu; }));
    EXPECT_EQ(0u, ledColourOf("PNCOM/Input1"));

    chooseBank("PNCOM/Input1", FaderBank::Input1);
    click(sel1);
    EXPECT_TRUE(until([&] { return tree("ConsoleSetup", "Common/SelectedCH").toUInt32() == packed(3, 0); }));
    EXPECT_EQ(1u, view->stripSelect(0).getStateNum());
}

TEST_P(TestViewOnPanel, BanksWithoutALayoutLeaveTheStripsUnbound)
{
    if (!hasStrips()) {
        return;
    }
    const unsigned int n = GetParam().strips;
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    for (FaderBank::KindOfFaderBank kind : {FaderBank::Group, FaderBank::Custom}) {
        (void)zqtest::captureLog([&] { (void)view->faderBankChanged(kind); });
        EXPECT_EQ(kind, view->currentBank());
        // Runs over the view's full set of strips and not just the model's n, so strips without a
        // board are checked as well. Select entities keep their one state while the data of the
        // others is gone.
        for (unsigned int s = 0; s < TestView::kStrips; ++s) {
            EXPECT_EQ(nullptr, view->stripOn(s).modelData(0)) << s;
            EXPECT_EQ(nullptr, view->stripFader(s).modelData(0)) << s;
            EXPECT_EQ(nullptr, view->stripColour(s).modelData(0)) << s;
            EXPECT_EQ(1u, view->stripSelect(s).getStateNum()) << s;
        }
        EXPECT_EQ(nullptr, view->masterCue().modelData(0));
    }
    // A select key still writes the input channel of its strip number.
    const std::string sel2 = "PNFD8_" + std::to_string((32 - n) / 8 + 1) + "/Sel2";
    // The view is still on the custom bank, the last of the loop. With no channel on the strip,
    // the key falls back to the strip's index, 1 for the second strip, hence packed(3, 1).
    click(sel2);
    EXPECT_TRUE(until([&] { return tree("ConsoleSetup", "Common/SelectedCH").toUInt32() == packed(3, 1); }));
    // Back on a bank with a layout, the strips follow their channels again.
    (void)view->faderBankChanged(FaderBank::Input1);
    (void)view->faderBankChanged(FaderBank::Input1);
    // The bank was announced twice in a row. The second call, for a bank already chosen, must
    // leave the strips bound and the select key with its one state, neither dropping nor doubling
    // anything.
    EXPECT_NE(nullptr, view->stripOn(0).modelData(0));
    EXPECT_NE(nullptr, view->masterCue().modelData(0));
    EXPECT_EQ(1u, view->stripSelect(0).getStateNum());
}

TEST_P(TestViewOnPanel, LightsEveryLedOfTheWalk)
{
    if (!hasStrips()) {
        return;
    }
    const std::vector<std::string> names = walkNames();
    // Pins the length of the walk: the common board's LEDs plus five times those of a fader board.
    // A change to one of the name tables shows up here first.
    ASSERT_EQ(421u, names.size());
    EXPECT_EQ(0u, view->allLedBlinkState(static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(2)));
    EXPECT_EQ(0u, view->allLEDOnOff(true));
    unsigned int present = 0;
    for (const std::string& name : names) {
        const unsigned int colour = ledColourOf(name);
        if (colour != 0xDEADu) {
            ++present;
            EXPECT_EQ(0xFFFFFFFFu, colour) << name;
        }
    }
    // Names without an LED are skipped in the loop, so it would also pass if no name were found.
    // This bound makes sure that a good number of colours were really compared.
    EXPECT_GT(present, 100u);
    // Fader boards the model lacks and the rack board have no LEDs here.
    EXPECT_EQ(0xDEADu, ledColourOf("PLCOM/Cue1"));
    const std::string strip = "PNFD8_" + std::to_string((32 - GetParam().strips) / 8 + 1) + "/CHColor3";
    zqtest::SubCpuBoard& common = panel.panel.board(layertest::LayerPanel::boardOf("PNCOM/Home")->address);
    zqtest::SubCpuBoard& fader = panel.panel.board(layertest::LayerPanel::boardOf(strip)->address);
    // The element knows its new colour at once, but the lamp on the simulated board changes after
    // the panel has sent it, so this has to wait for some turns. One lamp on the common board and
    // one on the model's first fader board stand for the two kinds of board.
    EXPECT_TRUE(until([&] {
        return common.ledLit(static_cast<unsigned short>(boardLedOf("PNCOM/MasterCHColor"))) &&
               fader.ledLit(static_cast<unsigned short>(boardLedOf(strip)));
    }));

    (void)view->indivLedColor(HUISYSTEM::HUIString("PNCOM/Home"), Expression::ColorFormat(0x00FF0000u));
    EXPECT_EQ(0x00FF0000u, ledColourOf("PNCOM/Home"));
    EXPECT_EQ(nullptr, view->findLed(HUISYSTEM::HUIString("PNCOM/NoSuchLed")));

    // A refresh relights the entities from their own states.
    (void)view->faderBankChanged(FaderBank::Input1);
    // The walk had turned both bank keys white. After the bank change each shows its own state
    // again, and Input1 alone of the two stays lit.
    EXPECT_EQ(0u, ledColourOf("PNCOM/Output"));
    EXPECT_EQ(0xFFFFFFFFu, ledColourOf("PNCOM/Input1"));

    EXPECT_EQ(0u, view->allLEDOnOff(false));
    for (const std::string& name : names) {
        // 0xDEAD is let through because the list also names LEDs on boards this model does not
        // have.
        const unsigned int colour = ledColourOf(name);
        EXPECT_TRUE(colour == 0u || colour == 0xDEADu) << name;
    }
    EXPECT_TRUE(until([&] {
        return !common.ledLit(static_cast<unsigned short>(boardLedOf("PNCOM/MasterCHColor"))) &&
               !fader.ledLit(static_cast<unsigned short>(boardLedOf(strip)));
    }));
}

TEST_P(TestViewOnPanel, FillsTheNameDisplaysWhiteOrBlack)
{
    if (!hasStrips()) {
        return;
    }
    TAVRIN::TavrinOLED* oled = panel.system.oled();
    ASSERT_NE(nullptr, oled);
    // CHName1 is display 3 of the common board, CHName4 display 0.
    const auto picture = [&](unsigned char display) {
        panel.turns(10);
        // A display is drawn when the OLED object runs, not when the view writes to it. The turns,
        // the step of the clock and the run must come before the frame buffer is read, or the
        // picture could be the old one.
        panel.clock.advance(50);
        (void)oled->run();
        return pictureOf(oled->api().getCompositeFrameBuff(display, 0));
    };
    const auto uniform = [](const QImage& img, bool white) {
        if (img.isNull()) {
            return false;
        }
        // Leaves a little room for rounding: white passes from grey 250 up, black from 5 down.
        // Columns past kTavrinTestImageWidth are not looked at. A null picture has failed before
        // this, since the loops would find no pixel to object to and call it uniform.
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < int(TAVRIN::kTavrinTestImageWidth) && x < img.width(); ++x) {
                const int grey = qGray(img.pixel(x, y));
                if (white ? grey < 250 : grey > 5) {
                    return false;
                }
            }
        }
        return true;
    };
    // The model's displays are CHName{first} to CHName4; CHName k is display
    // 4 - k of the common board. A name on the first one beforehand: the
    // test removes it.
    const TAVRIN::TavrinPanelModelBoards* boards = TAVRIN::tavrinPanelBoardsOf(GetParam().product);
    ASSERT_NE(nullptr, boards);
    const std::string firstName = "PNCOM/CHName" + std::to_string(boards->firstChName);
    HUISYSTEM::IOLEDCtrlElement* first = view->findOLED(HUISYSTEM::HUIString(firstName.c_str()));
    ASSERT_NE(nullptr, first);
    // Text on the display beforehand makes the test strict: if this region outlived the fill, its
    // letters would stand out against the even picture and uniform() would return false.
    ASSERT_EQ(0u, first->makeRegion(2, 0, MINILCD::REGIONTYPE_TEXT, 40, 4, 4, 500, 30));
    ASSERT_EQ(0u, first->drawRegionText(2, "Vocal"));
    EXPECT_EQ(nullptr, view->findOLED(HUISYSTEM::HUIString("PNCOM/Home")));
    // White comes first and black second, so the black pass also shows that a filled display can
    // be changed again and does not keep the earlier picture.
    for (bool on : {true, false}) {
        EXPECT_EQ(0u, view->displayChName(on));
        for (unsigned int k = boards->firstChName; k <= 4; ++k) {
            const QImage img = picture(static_cast<unsigned char>(4 - k));
            EXPECT_TRUE(uniform(img, on)) << k << " " << on;
            if (k == boards->firstChName && GetParam().product == TAVRIN::TavrinProductInfo::PRODUCT_ZQ8) {
                EXPECT_TRUE(keepPicture(img, on ? QStringLiteral("test_view_chname1_on")
                                                : QStringLiteral("test_view_chname1_off")));
            }
        }
    }
}

// The models without strips run too; most tests return early for them, and the binding test checks
// what such a view still does. The model's name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, TestViewOnPanel, testing::ValuesIn(layertest::layerModels()),
                         [](const testing::TestParamInfo<LayerModel>& info) { return std::string(info.param.name); });

// Without a "GUISystem" object the view binds everything and its event
// keys post nothing, while keys that write parameters still work.
class TestViewWithoutGUI : public testing::Test {
protected:
    void SetUp() override
    {
        // The test relies on this entry having 24 strips: there PNFD8_2 is the first fader board
        // and its Sel4 the fourth strip. With 32 strips the same key would be strip 12 and select
        // another channel.
        panel.open(layertest::layerModels()[1]);
        if (HasFatalFailure()) {
            return;
        }
        // The object is renamed before the view is built, so the view does not find it under the
        // name it looks for. The old name comes back afterwards, with the view already made
        // without a GUI.
        panel.gui.setObjectName(QStringLiteral("Recorder"));
        (void)zqtest::captureLog([&] {
            (void)panel.layer().closeView();
            view.reset(new TestView(info, &panel.system));
        });
        panel.gui.setObjectName(QStringLiteral("GUISystem"));
    }
    void TearDown() override
    {
        view.reset();
        panel.close();
    }
    layertest::LayerPanel panel;
    HUISYSTEM::ViewInfo info{"testView"};
    std::unique_ptr<TestView> view;
};

TEST_F(TestViewWithoutGUI, DropsPanelEventsAndStillWrites)
{
    EXPECT_EQ(nullptr, view->guiSystem());
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    // One key of each kind: Home would post an event, Sel4 writes a parameter. Pressing both in
    // one run shows that a dropped event does not hold up the key after it.
    for (const char* name : {"PNCOM/Home", "PNFD8_2/Sel4"}) {
        ASSERT_TRUE(panel.pressKey(name, true));
        panel.turns(20);
        ASSERT_TRUE(panel.pressKey(name, false));
        panel.turns(20);
    }
    EXPECT_TRUE(panel.turnUntil(
        [&] { return panel.console->get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32() == packed(3, 3); }));
    // The recorder has its proper name again by now, so an empty list also shows that the view
    // does not look for the object anew when a key is pressed.
    EXPECT_TRUE(panel.guiEvents().empty());
}

}  // namespace
