// The base view layer opened by the panel system on the simulated panel of
// each console model.
#include "TavrinHUI/ViewLayer/TavrinHUIViewLayerBase.h"

#include "LayerPanel.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIChColorCalibration.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMaster.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_LcdElements.h"
#include "UI/HUISystem/hui_LedElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using layertest::LayerModel;
using TAVRIN::TavrinHUIViewLayerBase;

// Runs each test below once per console model, with a whole simulated panel opened for it and
// closed after it. GoogleTest skips the body if SetUp fails fatally but still calls TearDown, so
// close() also runs on a panel that opened only in part.
class LayerOnPanel : public testing::TestWithParam<LayerModel> {
protected:
    void SetUp() override { panel.open(GetParam()); }
    void TearDown() override { panel.close(); }
    layertest::LayerPanel panel;
};

// The strip count decides which common board a model has: with strips it is PNCOM, with none
// PLCOM. commonBoard() and the element names built in the tests make the same choice for
// themselves, so a change to the rule has to be made in each place.
const TAVRIN::HUIElementsAssign& boardOf(const LayerModel& model)
{
    return model.strips > 0 ? TAVRIN::gPNCOM_Assign : TAVRIN::gPLCOM_Assign;
}

// Looks the key up by its bare name, without the board prefix that entity names carry ("Output",
// not "PNCOM/Output"). An unknown name records a failure that does not stop the test and gives 0,
// so what follows then presses switch 0 and its results mean nothing.
unsigned char switchNumber(const LayerModel& model, const char* name)
{
    const TAVRIN::HUIElementsAssign& board = boardOf(model);
    for (unsigned int i = 0; i < board.switches.count; ++i) {
        if (std::string(board.switches.rows[i].name) == name) {
            return static_cast<unsigned char>(board.switches.rows[i].switchNo);
        }
    }
    ADD_FAILURE() << name;
    return 0;
}

// Gives the whole row because a knob has two numbers on its board: switchNo for the push and
// encoder for the turn. An unknown name gives null after a failure that does not stop the test, so
// the caller has to assert on the pointer before using it.
const TAVRIN::HUIEncoderAssign* knobRow(const LayerModel& model, const char* name)
{
    const TAVRIN::HUIElementsAssign& board = boardOf(model);
    for (unsigned int i = 0; i < board.encoders.count; ++i) {
        if (std::string(board.encoders.rows[i].name) == name) {
            return &board.encoders.rows[i];
        }
    }
    ADD_FAILURE() << name;
    return nullptr;
}

// The simulated board is found by its address in the board table, so presses made on it travel in
// as board reports through reportIn().
zqtest::SubCpuBoard& commonBoard(layertest::LayerPanel& panel, const LayerModel& model)
{
    return panel.panel.board(TAVRIN::gHUIBoards[model.strips > 0 ? TAVRIN::HUI_PNCOM : TAVRIN::HUI_PLCOM].address);
}

TEST_P(LayerOnPanel, OpensWithTheSectionsOfTheModel)
{
    const LayerModel& model = GetParam();
    TavrinHUIViewLayerBase& layer = panel.layer();
    EXPECT_EQ(1, panel.services.layersMade);
    EXPECT_EQ(model.strips, layer.stripCount());
    EXPECT_EQ(model.strips > 0, layer.stripCollection() != nullptr);
    EXPECT_NE(nullptr, layer.tapTempo());
    EXPECT_TRUE(layer.isVisible());
    EXPECT_NE(std::string::npos, panel.log.find("[i] TavrinHUIViewLayerBase::eventRefresh()")) << panel.log;
    // Only the rack lacks the stereo inputs; the meter is on every model.
    EXPECT_EQ(model.strips > 0, layer.section(TAVRIN::kSectionSTIN) != nullptr);
    EXPECT_NE(nullptr, layer.section(TAVRIN::kSectionMeter));
    // Holds in both directions: a model without strips has no previous bank, and one with strips
    // has a real one from the moment it opens.
    EXPECT_EQ(TavrinHUIViewLayerBase::kNoBank == layer.previousBank(), model.strips == 0);
    // The rack has six sections and no strips.
    const TAVRIN::TavrinHUILayerSection rackless[] = {TAVRIN::kSectionSTIN, TAVRIN::kSectionFX,
                                                      TAVRIN::kSectionMaster, TAVRIN::kSectionGEQOnFader};
    for (unsigned int r = 0; r < TAVRIN::kLayerSectionRoles; ++r) {
        const auto role = static_cast<TAVRIN::TavrinHUILayerSection>(r);
        // The list names the roles the rack lacks, so onRack is true for a role that is not found
        // in it. With strips the expectation below is true whatever the role, which demands that
        // every section be there.
        const bool onRack = std::find(std::begin(rackless), std::end(rackless), role) == std::end(rackless);
        EXPECT_EQ(model.strips > 0 || onRack, layer.section(role) != nullptr)
            << TAVRIN::tavrinLayerSectionName(role);
    }
    // The five strip sections are indexed by fader-bank kind, the same numbers the bank tests
    // below compare with FaderBank values.
    for (unsigned int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(model.strips > 0, layer.stripSection(kind) != nullptr);
    }
}

TEST_P(LayerOnPanel, PowerSaveDimsTheScreenBacklight)
{
    const LayerModel& model = GetParam();
    const std::string key = std::string(model.strips > 0 ? "PNCOM" : "PLCOM") + "/MainLCD";
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(key.c_str()));
    ASSERT_NE(nullptr, stack);
    ASSERT_FALSE(stack->getElements().empty());
    auto* lcd = stack->getElements()[0]->getElementAs<HUISYSTEM::ILcdcElement>("ILcdcElement");
    ASSERT_NE(nullptr, lcd);
    // Read before power save starts, so the test compares with the model's own brightness and
    // needs no fixed level.
    const unsigned int normal = lcd->getLcdBrigntness();
    // The panel system's notice to the layer is queued: the panel thread
    // hands it on at its next turn.
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangePowerSaveMode(true)); });
    // An ASSERT inside the captureLog lambda leaves only the lambda; the test itself goes on to
    // this wait even when the notice was refused.
    ASSERT_TRUE(panel.turnUntil([&] { return lcd->getLcdBrigntness() < normal; }, 50)) << lcd->getLcdBrigntness();
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangePowerSaveMode(false)); });
    // Coming back has to restore the exact earlier value, not just something brighter than the
    // dimmed one.
    ASSERT_TRUE(panel.turnUntil([&] { return lcd->getLcdBrigntness() == normal; }, 50)) << lcd->getLcdBrigntness();
}

TEST_P(LayerOnPanel, KnobsReachTheGuiWhileThePanelIsDark)
{
    const LayerModel& model = GetParam();
    // The knob is first pushed, then turned while held, then let go, so that the turn arrives
    // marked as pushed.
    const TAVRIN::HUIEncoderAssign* knob = knobRow(model, "UDefKnobC");
    ASSERT_NE(nullptr, knob);
    zqtest::SubCpuBoard& board = commonBoard(panel, model);
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangeRunMode(1)); });
    (void)panel.guiEvents();
    ASSERT_TRUE(panel.reportIn(board.pressKey(static_cast<unsigned char>(knob->switchNo), true)));
    // guiEvents() hands out each event once, so this wait also uses up the push. The list started
    // below then begins with the turn.
    ASSERT_TRUE(panel.turnUntil([&] { return !panel.guiEvents().empty(); }));
    panel.clock.advance(100);
    ASSERT_TRUE(panel.reportIn(board.turnEncoder(static_cast<unsigned char>(knob->encoder), 2)));
    std::vector<std::string> seen;
    ASSERT_TRUE(panel.turnUntil([&] {
        for (const std::string& e : panel.guiEvents()) {
            seen.push_back(e);
        }
        return !seen.empty();
    }));
    // The third and fifth numbers are the category and index of the panel id: 12 for the
    // user-defined knobs and 2 for knob C, counted from A as 0. The 2 after "turn" is the delta
    // given to turnEncoder().
    EXPECT_EQ("0,0,12,0,2 turn 2 pushed", seen.front());
    ASSERT_TRUE(panel.reportIn(board.pressKey(static_cast<unsigned char>(knob->switchNo), false)));
    // The turn has to go from the list, or the wait below would end at once and front() would
    // still show it.
    seen.clear();
    ASSERT_TRUE(panel.turnUntil([&] {
        for (const std::string& e : panel.guiEvents()) {
            seen.push_back(e);
        }
        return !seen.empty();
    }));
    EXPECT_EQ("0,0,12,0,2 release", seen.front());
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, panel.system.onChangeRunMode(0)); });
}

TEST_P(LayerOnPanel, BankKeysMoveTheLayerToTheirBank)
{
    const LayerModel& model = GetParam();
    // The key press changes the bank in the console tree without going through panel.write(), so
    // the value to set back is queued by hand. It is queued before the first assertion that could
    // end the test early.
    panel.resets.push_back([&] { (void)panel.console->set("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(0u)); });
    TavrinHUIViewLayerBase& layer = panel.layer();
    zqtest::SubCpuBoard& board = commonBoard(panel, model);
    EXPECT_EQ(0u, layer.currentBank());
    const unsigned char output = switchNumber(model, "Output");
    ASSERT_TRUE(panel.reportIn(board.pressKey(output, true)));
    if (model.strips == 0) {
        // The rack's layer has no strips to move: it stays as it opened.
        ASSERT_TRUE(panel.turnUntil(
            [&] { return panel.console->get("ConsoleSetup", "FaderBank/SelectedBank", {}).toUInt32() == 2; }));
        // The tree already holds bank 2 here; the extra turns give a layer that wrongly followed
        // it the time to show that.
        panel.turns(20);
        EXPECT_EQ(0u, layer.currentBank());
        EXPECT_EQ(TavrinHUIViewLayerBase::kNoBank, layer.previousBank());
        ASSERT_TRUE(panel.reportIn(board.pressKey(output, false)));
        return;
    }
    ASSERT_TRUE(panel.turnUntil([&] { return layer.currentBank() == FaderBank::Output; })) << layer.currentBank();
    ASSERT_TRUE(panel.reportIn(board.pressKey(output, false)));
    panel.turns(10);
    // Once the change has settled nothing is pending and previousBank() has caught up: it names
    // the bank now in force, not the one that was left.
    EXPECT_FALSE(layer.bankChangePending());
    EXPECT_EQ(static_cast<unsigned int>(FaderBank::Output), layer.previousBank());
    // One strip section at a time drives the faders: the bank's.
    for (unsigned int kind = 0; kind < 5; ++kind) {
        ASSERT_NE(nullptr, layer.stripSection(kind));
        EXPECT_EQ(kind == FaderBank::Output, layer.stripSection(kind)->isVisible()) << kind;
    }
    // The master strip follows at the layer's next tick.
    auto* master = static_cast<TAVRIN::TavrinHUIViewSectionMaster*>(layer.section(TAVRIN::kSectionMaster));
    ASSERT_NE(nullptr, master);
    EXPECT_EQ(static_cast<unsigned int>(FaderBank::Output), master->bankKind());
}

TEST_P(LayerOnPanel, GEQOnFaderTakesTheFadersAndGivesThemBack)
{
    const LayerModel& model = GetParam();
    TavrinHUIViewLayerBase& layer = panel.layer();
    // Without strips there are no faders for GEQ to take, so the missing strip section is all
    // there is to check.
    if (model.strips == 0) {
        EXPECT_EQ(nullptr, layer.stripSection(0));
        return;
    }
    ASSERT_NE(nullptr, layer.stripSection(FaderBank::Input1));
    EXPECT_TRUE(layer.stripSection(FaderBank::Input1)->isVisible());
    // Only the top bit of the result counts as failure, so the mask lets other non-zero results
    // pass. The layer has followed by the time write() returns, and the checks need no turn of the
    // panel.
    ASSERT_EQ(0u, panel.write("ConsoleStatus", "Common/GEQOnFader/TargetGEQ", {}, JVariant(3u)) & 0x80000000u);
    EXPECT_EQ(3u, layer.geqTarget());
    for (unsigned int kind = 0; kind < 5; ++kind) {
        EXPECT_FALSE(layer.stripSection(kind)->isVisible()) << kind;
    }
    ASSERT_NE(nullptr, layer.section(TAVRIN::kSectionGEQOnFader));
    EXPECT_TRUE(layer.section(TAVRIN::kSectionGEQOnFader)->isVisible());
    // Another target keeps GEQ on fader; a bank change meanwhile keeps the
    // strips hidden.
    ASSERT_EQ(0u, panel.write("ConsoleStatus", "Common/GEQOnFader/TargetGEQ", {}, JVariant(10u)) & 0x80000000u);
    EXPECT_EQ(10u, layer.geqTarget());
    // The bank change is given straight to the layer, so the tree's selected bank stays as it was.
    // The layer has to remember Input2 while its strips are hidden, as that is the section shown
    // once the target returns to 0.
    ASSERT_EQ(0u, layer.faderBankChanged(FaderBank::Input2));
    for (unsigned int kind = 0; kind < 5; ++kind) {
        EXPECT_FALSE(layer.stripSection(kind)->isVisible()) << kind;
    }
    ASSERT_EQ(0u, panel.write("ConsoleStatus", "Common/GEQOnFader/TargetGEQ", {}, JVariant(0u)) & 0x80000000u);
    EXPECT_EQ(0u, layer.geqTarget());
    EXPECT_FALSE(layer.section(TAVRIN::kSectionGEQOnFader)->isVisible());
    EXPECT_TRUE(layer.stripSection(FaderBank::Input2)->isVisible());
    EXPECT_FALSE(layer.stripSection(FaderBank::Input1)->isVisible());
    // Takes the layer back to the bank the tree still holds.
    ASSERT_EQ(0u, layer.faderBankChanged(FaderBank::Input1));
    EXPECT_TRUE(layer.stripSection(FaderBank::Input1)->isVisible());
}

TEST_P(LayerOnPanel, SendsOnFaderTargetKeysReachTheMaster)
{
    const LayerModel& model = GetParam();
    TavrinHUIViewLayerBase& layer = panel.layer();
    if (model.strips == 0) {
        // No target keys on the rack board, and the layer binds no slot.
        EXPECT_EQ(nullptr, layer.modelData(TavrinHUIViewLayerBase::SLOT_SENDS_TARGET));
        return;
    }
    // As with the bank keys, the press writes the target into the tree itself, so the reset to 0
    // is queued here before anything is pressed.
    panel.resets.push_back(
        [&] { (void)panel.console->set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u)); });
    auto* master = static_cast<TAVRIN::TavrinHUIViewSectionMaster*>(layer.section(TAVRIN::kSectionMaster));
    ASSERT_NE(nullptr, master);
    zqtest::SubCpuBoard& board = commonBoard(panel, model);
    const unsigned char aux3 = switchNumber(model, "Aux3");
    ASSERT_TRUE(panel.reportIn(board.pressKey(aux3, true)));
    ASSERT_TRUE(panel.turnUntil([&] { return layer.sendsOnFaderBus() == 3; })) << layer.sendsOnFaderBus();
    EXPECT_TRUE(layer.sendsOnFaderActive());
    // The master section is checked straight after the layer, with no further turn: the layer
    // passes the target on as it takes it.
    EXPECT_TRUE(master->sendsOn());
    EXPECT_EQ(3u, master->sendsTarget());
    ASSERT_TRUE(panel.reportIn(board.pressKey(aux3, false)));
    panel.turns(10);
}

TEST_P(LayerOnPanel, SendsTargetAndMuteMastersReachTheLayer)
{
    const LayerModel& model = GetParam();
    TavrinHUIViewLayerBase& layer = panel.layer();
    const struct {
        unsigned int bus;
        bool active;
    } buses[] = {{9, true}, {16, true}, {0, false}};
    // 9 lies inside the range, 16 is its upper end and still active, and 0 turns sends on fader
    // off. The order matters, since ending on 0 shows that an active target can be dropped again.
    for (const auto& b : buses) {
        ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(b.bus)) & 0x80000000u);
        // The rack binds nothing: it never follows the target.
        EXPECT_EQ(model.strips > 0 ? b.bus : 0u, layer.sendsOnFaderBus()) << b.bus;
        EXPECT_EQ(model.strips > 0 && b.active, layer.sendsOnFaderActive()) << b.bus;
    }
    // The tree holds the target to 0..16; a bus of 17 that reaches the
    // layer anyway (from a parameter without that range) is kept but off.
    {
        // Taken after the write: a temporary holds the shared data object
        // only until another holder without observers releases it.
        ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(17u)) & 0x80000000u);
        // SelectedCH merely carries the 17, as a parameter that accepts a number the target does
        // not.
        ModelFramework::TempModelData wide;
        ASSERT_EQ(0u, layer.modelData(wide, HUISYSTEM::HUIString("/ConsoleSetup/Common:0/SelectedCH:0")));
        ASSERT_TRUE(wide.isValid());
        // Calling the slot's handler directly goes round the binding, which is why 17 is expected
        // on the rack too, although it follows none of the writes above.
        ASSERT_EQ(0u, layer.modelValueChanged(TavrinHUIViewLayerBase::SLOT_SENDS_TARGET, wide));
        EXPECT_EQ(17u, layer.sendsOnFaderBus());
        EXPECT_FALSE(layer.sendsOnFaderActive());
    }
    ASSERT_EQ(0u, panel.write("Setup", "MuteMaster/On", {2}, JVariant(static_cast<unsigned char>(1))) & 0x80000000u);
    ASSERT_EQ(0u, panel.write("Setup", "MuteMaster/On", {5}, JVariant(static_cast<unsigned char>(1))) & 0x80000000u);
    // Each mute master is the bit of its own index: 2 gives 0x04 and 5 gives 0x20, together 0x24.
    // Clearing master 2 afterwards must leave 0x20, so one master's change may not disturb
    // another's bit.
    EXPECT_EQ(model.strips > 0 ? 0x24u : 0u, layer.muteMasterMask());
    ASSERT_EQ(0u, panel.write("Setup", "MuteMaster/On", {2}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
    EXPECT_EQ(model.strips > 0 ? 0x20u : 0u, layer.muteMasterMask());
}

TEST_P(LayerOnPanel, UserKeysReachTheGuiAsPanelEvents)
{
    const LayerModel& model = GetParam();
    zqtest::SubCpuBoard& board = commonBoard(panel, model);
    const unsigned char keyC = switchNumber(model, "UDefKeyC");
    (void)panel.guiEvents();
    std::vector<std::string> seen;
    // Events are handed out once, so each look has to save them; otherwise the press would be lost
    // while the test waits for the release.
    const auto collect = [&] {
        for (const std::string& e : panel.guiEvents()) {
            seen.push_back(e);
        }
    };
    ASSERT_TRUE(panel.reportIn(board.pressKey(keyC, true)));
    ASSERT_TRUE(panel.turnUntil([&] {
        collect();
        return !seen.empty();
    }));
    ASSERT_TRUE(panel.reportIn(board.pressKey(keyC, false)));
    ASSERT_TRUE(panel.turnUntil([&] {
        collect();
        // Searches the whole list instead of looking at its end, so other events around the
        // release do not matter.
        return std::find(seen.begin(), seen.end(), "0,0,11,0,2 release") != seen.end();
    }));
    EXPECT_EQ("0,0,11,0,2 press", seen.front());
    // The foot switch reader has no pedal to scan: it never reads pressed.
    EXPECT_EQ(0u, panel.console->get("Status", "FootSwitch/On", {}).toUInt32());
}

// The fade of a key's LED as its element holds it: "slope/mode".
std::string fadeOf(const std::string& element)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(element.c_str()));
    if (stack == nullptr) {
        return "no element";
    }
    for (HUISYSTEM::IUnknownElement* e : stack->getElements()) {
        if (auto* led = dynamic_cast<HUISYSTEM::AppLedElement*>(e)) {
            return std::to_string(led->slot(0).fadeSlope) + "/" + std::to_string(led->slot(0).fadeMode);
        }
    }
    return "no LED";
}

// The layer finalises its sections before it deletes them (on the rack the
// six it has): the keys that the user-defined-key and sends-on-fader
// sections gave the tap tempo are handed back, their LEDs fading again.
TEST_P(LayerOnPanel, ClosingTheLayerFinalisesItsSections)
{
    const LayerModel& model = GetParam();
    const std::string board = model.strips > 0 ? "PNCOM" : "PLCOM";
    const std::string tapTempo = "TAP TEMPO";
    // Gives the first key of the first bank the tap tempo function, so UDefKeyA beats along with
    // the Tap key. UDefKeyB is left alone and serves as the comparison.
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "UserDefinedKeys/Bank/Key/Function", {0, 0, 0},
                              JVariant(tapTempo.c_str(), static_cast<unsigned int>(tapTempo.size()))) &
                      0x80000000u);
    panel.turns(5);
    EXPECT_EQ("0/0", fadeOf(board + "/Tap"));
    EXPECT_EQ("0/0", fadeOf(board + "/UDefKeyA"));
    // Taken while the layer is still alive, as there is no fixed value to expect for a key the tap
    // tempo never had.
    const std::string before = fadeOf(board + "/UDefKeyB");

    HUISYSTEM::ViewHolder* holder = panel.system.viewHolder(HUISYSTEM::HUIString("baseLayer"));
    ASSERT_NE(nullptr, holder);
    (void)zqtest::captureLog([&] { (void)holder->destroy(); });
    // destroy() has taken the layer away, so the pointer kept here is cleared before the panel is
    // closed and could reach it.
    panel.services.layer = nullptr;
    EXPECT_EQ(nullptr, holder->view());
    EXPECT_EQ("100/3", fadeOf(board + "/Tap"));
    EXPECT_EQ("100/3", fadeOf(board + "/UDefKeyA"));
    // A key that never beat keeps its fade.
    EXPECT_EQ(before, fadeOf(board + "/UDefKeyB"));
}

// The panel system is given the real tools, not stand-ins, and can delete
// each without having used it.
TEST(PanelServiceFactory, MakesTheRealServiceTools)
{
    TAVRIN::TavrinHUIServiceFactory factory;
    std::unique_ptr<TAVRIN::ITavrinHUIDiagnostics> diagnosis(factory.createDiagnostics());
    std::unique_ptr<TAVRIN::ITavrinHUIDebug> debug(factory.createDebug());
    std::unique_ptr<TAVRIN::ITavrinHUICalibrationService> calibration(factory.createCalibration());
    std::unique_ptr<TAVRIN::ITavrinHUICalibrationService> inspection(factory.createFaderIQC());
    std::unique_ptr<TAVRIN::ITavrinHUICalibrationService> colour(factory.createChColorCalibration());
    // Calibration, fader inspection and colour calibration share one interface, so a factory that
    // mixed them up would still compile. Only the cast to the concrete class tells them apart.
    EXPECT_NE(nullptr, dynamic_cast<TAVRIN::TavrinHUIDiagnostics*>(diagnosis.get()));
    EXPECT_NE(nullptr, dynamic_cast<TAVRIN::TavrinHUIDebug*>(debug.get()));
    EXPECT_NE(nullptr, dynamic_cast<TAVRIN::TavrinHUICalibration*>(calibration.get()));
    EXPECT_NE(nullptr, dynamic_cast<TAVRIN::TavrinHUIFaderIQC*>(inspection.get()));
    EXPECT_NE(nullptr, dynamic_cast<TAVRIN::TavrinHUIChColorCalibration*>(colour.get()));
}

// A model added to layerModels() gets all these tests without further work. Its name becomes part
// of the test name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Models, LayerOnPanel, testing::ValuesIn(layertest::layerModels()),
                         [](const testing::TestParamInfo<LayerModel>& info) { return std::string(info.param.name); });

}  // namespace
