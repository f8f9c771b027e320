// The panel system on the console's real parameter tree: its model cores,
// the kinds' expressions a bound parameter gets, and the brightness, power
// save and colour calibration parameters it follows.
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"

#include "Expression/LevelExpression.h"
#include "Expression/PEQQExpression.h"
#include "Expression/TableBoundExpressions.h"
#include "PanelServiceRecorder.h"
#include "PanelTestSettings.h"
#include "TavrinCore/tests/TavrinTestConsole.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SubCpuPanel.h"
#include "zqtest/SubCpuSimulator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TAVRIN;

// Drives the panel system directly, without its thread, against simulated boards and a real
// parameter tree. A test writes a parameter through the console, calls the system's change handler
// itself and then reads the outcome from LED group values, system getters, the service log or
// bound slots. Status 1 builds the model cores and binds the slots, status 2 releases them, so
// tests of bound parameters call ready() first. The meter tests reuse the same fixture for the
// setup parameters and for a real strip indicator. The observer handed to the system ignores what
// it is told.
class TreeObserver : public HUISYSTEM::IHUIEventObserver {
public:
    void onCheckedSubCPUConnections() override {}
    void onFoundShortCutKeyOnBootTime(SHORTCUT) override {}
    void onSentHUIEvent() override {}
    void onReceivedSubCPUEvent() override {}
    void onSentDevInitEvent() override {}
};

class PanelOnTree : public testing::Test {
protected:
    // The port path and the tree must be in place before initialize(), which is given only the
    // observer and the timers and has to find the rest itself.
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        ASSERT_TRUE(folder.ready());
        COMM::setCommPortDevice(0, sim.path().c_str());
        // Both resets are called on classes, not objects: start-up state held there would
        // otherwise carry over from the test that ran before.
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        TavrinHUISystem::resetStartupCountersForTests();
        console = &tavrintest::Console::get(tavrintest::editorRoots());
        ASSERT_TRUE(folder.load("EDITOR", ""));
        (void)zqtest::captureLog([&] { ASSERT_EQ(0u, system.initialize(observer, &timers)); });
    }
    // Runs in the reverse sense of SetUp: the system is finalized while its port device and the
    // tree still exist, and only then are those two taken away.
    void TearDown() override
    {
        (void)zqtest::captureLog([&] { (void)system.finalize(); });
        COMM::setCommPortDevice(0, nullptr);
        tavrintest::Console::release();
    }
    // The tree is ready: cores built, slots bound.
    void ready()
    {
        const std::string out = zqtest::captureLog([&] { EXPECT_EQ(0u, system.onChangeMMSStatus(1)); });
        EXPECT_NE(std::string::npos, out.find("TavrinHUISystem::buildModelCore() - sendRefreshViewEvent")) << out;
        // Fatal because what follows needs the cores, but an ASSERT in a helper ends only that
        // helper. The calling test runs on and is marked failed.
        ASSERT_TRUE(system.isModelCoreBuilt()) << out;
    }
    // A write by another client, then the tree's change notice.
    void write(const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        // Only the top bit of the result counts as failure, so a result with other bits set still
        // passes.
        ASSERT_EQ(0u, console->set("StaticSetup", path, std::move(channels), value) & 0x80000000u) << path;
        notice();
    }
    // The handler runs on the test's own thread, so its effect can be checked as soon as this
    // returns, with no waiting.
    void notice()
    {
        (void)zqtest::captureLog([&] { (void)system.onChangeMMSParam(); });
    }
    // Reads the value held by the board's LED application. 0xFFFF is returned for a board that has
    // none, in place of following a null pointer.
    unsigned int group(unsigned int board, unsigned long g)
    {
        PLIO::AppLed* led = system.board(board).ledApplication();
        return led != nullptr ? led->groupValue(g) : 0xFFFFu;
    }
    // Uses the system's own level conversion and then an integer division by 16, so a converted
    // 100 compares as 6. The tests therefore check which level arrived where, not the conversion
    // curve.
    static unsigned int expected(unsigned int level)
    {
        return TavrinHUISubCPU::exchangeBrightnessToGroupValue(level) / 16u;
    }

    panel_test::PanelSettings folder;
    zqtest::SubCpuSimulator sim;
    zqtest::SubCpuPanel panel{sim, panel_test::allBoardAddresses()};
    panel_test::RecordingServices services;
    TreeObserver observer;
    HUISYSTEM::PanelTimerController timers;
    // Declared after the services, observer and timers it is given pointers to, so it is
    // constructed after them and destroyed before them. Keep this order.
    TavrinHUISystem system{&services};
    // Not owned: TearDown releases the console through its class. A test that releases it earlier
    // must fetch it again before the next write().
    tavrintest::Console* console = nullptr;
};

TEST_F(PanelOnTree, ModelCoresGiveBoundParametersTheirKindsExpressions)
{
    ready();
    EXPECT_NE(nullptr, system.modelCore(0));
    // What a panel strip binds to resolves in the panel's own collections,
    // with the expression of its parameter's kind.
    HUISYSTEM::HUIObject probe(&system);
    const char* const addresses[] = {
        "/Mixing/InputChannel:0/Fader:0/Level:0",
        "/Mixing/InputChannel:0/PEQ:0/Bank:0/Band:0/Q:0",
        "/Mixing/InputChannel:0/PEQ:0/Bank:0/Band:0/Type:0",
    };
    // The array index doubles as the slot number, so slot 0 holds the level, slot 1 the Q and slot
    // 2 the type. The expression checks below rely on that order.
    for (unsigned int slot = 0; slot < 3; ++slot) {
        ASSERT_EQ(0u, probe.setParameterName(HUISYSTEM::HUIString(addresses[slot]), slot, false));
        EXPECT_NE(nullptr, probe.modelData(slot)) << addresses[slot];
    }
    // dynamic_cast gives null both for a missing expression and for one of another class, so each
    // of these checks covers presence and kind together.
    EXPECT_NE(nullptr, dynamic_cast<Expression::LevelExpression*>(probe.expression(0)));
    EXPECT_NE(nullptr, dynamic_cast<Expression::PEQQExpression*>(probe.expression(1)));
    EXPECT_NE(nullptr, dynamic_cast<Expression::PEQTypeExpression*>(probe.expression(2)));

    // The tree going releases the cores.
    const std::string out = zqtest::captureLog([&] { EXPECT_EQ(0u, system.onChangeMMSStatus(2)); });
    EXPECT_NE(std::string::npos, out.find("TavrinHUISystem::releaseModelCore() - sendRefreshViewEvent"));
    EXPECT_FALSE(system.isModelCoreBuilt());
    // Goes through the whole range of cores, not just core 0 that was seen built above, while the
    // probe still has its slots bound.
    for (unsigned int index = 0; index < TavrinModelCores::CORE_NUM; ++index) {
        EXPECT_EQ(nullptr, system.modelCore(index)) << index;
    }
}

TEST_F(PanelOnTree, BrightnessFollowsTheSelectedBank)
{
    // The channels give one index per path level, so {0, 1} is Brightness 0, Bank 1. These writes
    // come before ready(): the levels must be picked up when the slots are bound, not from a later
    // change.
    write("Brightness/Bank/PanelBrightness", {0, 0}, JVariant(static_cast<unsigned char>(5)));
    write("Brightness/Bank/ChColorBrightness", {0, 0}, JVariant(static_cast<unsigned char>(3)));
    write("Brightness/Bank/PanelBrightness", {0, 1}, JVariant(static_cast<unsigned char>(20)));
    write("Brightness/Bank/ChColorBrightness", {0, 1}, JVariant(static_cast<unsigned char>(1)));
    ready();
    // Bank 0 at binding; PLCOM has no channel colour LEDs.
    for (unsigned int board : {HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_4, HUI_PLCOM}) {
        EXPECT_EQ(expected(5), group(board, 1)) << board;
    }
    // Group 1 follows the panel brightness and group 3 the channel colour brightness. The two
    // levels differ, 5 and 3, so swapped groups would show.
    EXPECT_EQ(expected(3), group(HUI_PNFD8_2, 3));
    EXPECT_NE(expected(3), group(HUI_PLCOM, 3));

    // Only the selection changes here. The levels 20 and 1 were written long before, so the system
    // has to fetch them from bank 1 by itself.
    write("Brightness/Select", {}, JVariant(static_cast<unsigned char>(1)));
    EXPECT_EQ(1u, system.brightnessBank());
    EXPECT_EQ(expected(20), group(HUI_PNFD8_3, 1));
    EXPECT_EQ(expected(1), group(HUI_PNCOM, 3));

    // A level of the bank in use applies at once; the other bank's waits.
    write("Brightness/Bank/PanelBrightness", {0, 1}, JVariant(static_cast<unsigned char>(2)));
    EXPECT_EQ(expected(2), group(HUI_PLCOM, 1));
    write("Brightness/Bank/PanelBrightness", {0, 0}, JVariant(static_cast<unsigned char>(9)));
    EXPECT_EQ(expected(2), group(HUI_PLCOM, 1));
}

TEST_F(PanelOnTree, PowerSavingTimeOfTheSelectedBank)
{
    // 60 is an ordinary time. 0xFFFF is the value that turns power save off, and it is still
    // reported unchanged by powerSaveSeconds().
    write("Brightness/Bank/PowerSavingSecond", {0, 0}, JVariant(static_cast<unsigned short>(60)));
    write("Brightness/Bank/PowerSavingSecond", {0, 1}, JVariant(static_cast<unsigned short>(0xFFFF)));
    ready();
    EXPECT_EQ(60u, system.powerSaveSeconds());
    EXPECT_TRUE(system.isPowerSaveEnabled());

    // Bank 1 is off: selecting it disables power save.
    write("Brightness/Select", {}, JVariant(static_cast<unsigned char>(1)));
    EXPECT_EQ(0xFFFFu, system.powerSaveSeconds());
    EXPECT_FALSE(system.isPowerSaveEnabled());
    // The slot itself has moved to bank 1's address. That is why the 30 written to {0, 1} next
    // takes effect and switches power save on again.
    EXPECT_EQ(std::string("/StaticSetup/Brightness:0/Bank:1/PowerSavingSecond:0"),
              system.parameterName(TavrinHUISystem::SLOT_POWER_SAVING_TIME).c_str());

    write("Brightness/Bank/PowerSavingSecond", {0, 1}, JVariant(static_cast<unsigned short>(30)));
    EXPECT_EQ(30u, system.powerSaveSeconds());
    EXPECT_TRUE(system.isPowerSaveEnabled());
    // With no parameter to read, the handler must answer with the top bit set, the bit that
    // write() also takes as failure.
    EXPECT_EQ(0x80000000u, system.onPowerSaveModeSettingChanged(nullptr));
}

TEST_F(PanelOnTree, ColourCalibrationFromThePanelSelectionMode)
{
    ready();
    // Returns only the log captured during the change notice, so a message found in it belongs to
    // this text. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    auto mode = [&](const char* text) -> std::string {
        EXPECT_EQ(0u, console->set("Volatile", "PanelSEL/Mode", {}, JVariant(text, 16)) & 0x80000000u);
        return zqtest::captureLog([&] { (void)system.onChangeMMSParam(); });
    };
    // Drops what start-up recorded, so the counts below cover only the calibration calls.
    services.log.clear();
    EXPECT_NE(std::string::npos, mode("ColorCalib").find("ColorCalibration Start"));
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::CALIB_CH_COLOR), system.calibrationFlags());
    EXPECT_EQ(1u, services.log.count("color exec 0 1"));
    // Starting must not switch the LEDs off. The log is not cleared again, so the single count
    // after the end shows that the call came later than this point.
    EXPECT_EQ(0u, services.log.count("diag allLEDOff"));

    // Another text changes nothing.
    (void)mode("Other");
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::CALIB_CH_COLOR), system.calibrationFlags());

    EXPECT_NE(std::string::npos, mode("").find("ColorCalibration End"));
    EXPECT_EQ(0u, system.calibrationFlags());
    // The last figure of the call tells start from end: 1 when calibration was started, 0 here.
    EXPECT_EQ(1u, services.log.count("color exec 0 0"));
    EXPECT_EQ(1u, services.log.count("diag allLEDOff"));
}

TEST_F(PanelOnTree, FaderCalibrationFromTheTree)
{
    ready();
    auto progress = [&](unsigned int value) {
        ASSERT_EQ(0u, console->set("Volatile", "FaderCalib/Progress", {}, JVariant(value)) & 0x80000000u);
        notice();
    };
    // Progress 1 enters the calibration mode and 205 returns to normal.
    progress(1);
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::OPMODE_CALIBRATION), system.operationMode());
    progress(205);
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::OPMODE_NORMAL), system.operationMode());
    // The log is not cleared in this test, so a count of one also means that start-up made no such
    // call.
    EXPECT_EQ(1u, services.log.count("calib exec 123 0"));
    EXPECT_EQ(1u, services.log.count("calib exec 124 0"));
}

}  // namespace

#include "TavrinHUI/PanelSystem/TavrinHUIMeterLib.h"
#include "UI/HUIEntity/HUILed.h"

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIMeterLib;

TEST(MeterLib, KindsByChannelCategory)
{
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    // The kind cannot be calculated from the category: 7 and 8 share kind 4, while 11, 12 and 13
    // run downwards as 9, 8 and 7. Category -1 gets 25, as 0 to 2 do.
    const struct {
        int category;
        unsigned int kind;
    } cases[] = {{0, 25}, {1, 25}, {2, 25}, {3, 0},  {4, 0},  {5, 1},  {6, 2},  {7, 4},
                 {8, 4},  {9, 5},  {10, 6}, {11, 9}, {12, 8}, {13, 7}, {14, 10}, {-1, 25}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, meters.getMeterKind(TavrinChInfo(c.category, 0, 0))) << c.category;
    }
    // Neither the no-kind nor the no-point meter has a category: no data.
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinMeterPool::kNoCategory),
              TAVRIN::TavrinMeterPool::getCategory(TavrinHUIMeterLib::kNoMeterKind, 2));
    // Kind 0 does have a category at point 2, which the stereo test depends on, so here it is the
    // point alone that rules it out.
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinMeterPool::kNoCategory),
              TAVRIN::TavrinMeterPool::getCategory(0, TavrinHUIMeterLib::kNoMeterPoint));
}

TEST_F(PanelOnTree, MeterPointsFromTheSetup)
{
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    const TavrinChInfo input(TavrinChInfo::CHCAT_INPUT, 0, 0);
    const TavrinChInfo aux(TavrinChInfo::CHCAT_AUX, 0, 0);
    const TavrinChInfo monitor(TavrinChInfo::CHCAT_MONITOR, 0, 0);
    // Setting 0 separates the two sides, point 2 for inputs and 4 for the aux output. Settings 1
    // and 2 give both the same point, 23 or 25.
    const struct {
        unsigned int value;
        unsigned int input;
        unsigned int output;
    } cases[] = {{0, 2, 4}, {1, 23, 23}, {2, 25, 25}};
    for (const auto& c : cases) {
        // Neither ready() nor notice() is called in this test, so the meter library has to give
        // the right point without the panel system having been told of the change.
        ASSERT_EQ(0u, console->set("Setup", "Meter/Input/Point", {}, JVariant(c.value)) & 0x80000000u);
        ASSERT_EQ(0u, console->set("Setup", "Meter/Output/Point", {}, JVariant(c.value)) & 0x80000000u);
        EXPECT_EQ(c.input, meters.getMeterPoint(input)) << c.value;
        EXPECT_EQ(c.output, meters.getMeterPoint(aux)) << c.value;
        // The monitor channel stays at 23 whatever the two settings say.
        EXPECT_EQ(23u, meters.getMeterPoint(monitor)) << c.value;
    }
}

// The three meter LEDs of a fader board strip, as a strip shows them.
class MeterOnBoard : public PanelOnTree {
protected:
    // The base comes first: the indicator is looked up by its board name, and the count of three
    // LEDs is what the expected strings below are written for.
    void SetUp() override
    {
        PanelOnTree::SetUp();
        indicator.reset(new HUISYSTEM::HUIIndicator(nullptr));
        ASSERT_EQ(0, indicator->initialize("PNFD8_1/Meter1", 0));
        ASSERT_EQ(3u, indicator->pattern().size());
        for (unsigned int value = 0; value < 256; ++value) {
            // One LED for each full 60: 10 gives 0, 100 gives 1, 180 gives 3. 255 gives 4, one
            // more than the strip has, which the tests use to check the upper limit.
            table[value] = static_cast<signed char>(value / 60);
        }
    }
    void TearDown() override
    {
        // The indicator is dropped before the base finalizes the system whose board it shows on.
        indicator.reset();
        PanelOnTree::TearDown();
    }
    // One character per LED in index order, '#' for any value other than 0, so "#.." means that
    // only the first is lit.
    std::string lit() const
    {
        std::string out;
        for (size_t i = 0; i < indicator->pattern().size(); ++i) {
            out += static_cast<unsigned int>(indicator->pattern()[i]) != 0 ? '#' : '.';
        }
        return out;
    }
    std::unique_ptr<HUISYSTEM::HUIIndicator> indicator;
    signed char table[256];
};

TEST_F(MeterOnBoard, LevelAndHoldLEDs)
{
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    // Level 100 lights one LED; held 180 (count 3) lights the third.
    EXPECT_EQ(0u, meters.setMeterData(*indicator, table, 3, 100, 180, true));
    // The level fills from the first LED while the hold lights just its own, the third, so the
    // second stays dark between them.
    EXPECT_EQ("#.#", lit());
    // The same values with the last argument false: the held 180 is ignored and only the level
    // shows.
    EXPECT_EQ(0u, meters.setMeterData(*indicator, table, 3, 100, 180, false));
    EXPECT_EQ("#..", lit());
    // A held value whose count is 0 lights no hold LED; a count above the
    // LEDs lights all.
    EXPECT_EQ(0u, meters.setMeterData(*indicator, table, 3, 100, 10, true));
    EXPECT_EQ("#..", lit());
    EXPECT_EQ(0u, meters.setMeterData(*indicator, table, 3, 255, 255, true));
    EXPECT_EQ("###", lit());
    // Table entries are signed. A negative count must light nothing, both as level and as hold,
    // and must not be used as an LED index.
    table[0] = -3;
    EXPECT_EQ(0u, meters.setMeterData(*indicator, table, 3, 0, 0, true));
    EXPECT_EQ("...", lit());
}

TEST_F(MeterOnBoard, StereoShowsTheLargerSideAndNoCategoryShowsNothing)
{
    // The pool is a single instance that outlives the test, so the two entries written here are
    // set back to 0 at the end.
    TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
    const unsigned int category = TAVRIN::TavrinMeterPool::getCategory(0, 2);
    ASSERT_NE(static_cast<unsigned int>(TAVRIN::TavrinMeterPool::kNoCategory), category);
    (void)pool.setData(category, 0, static_cast<unsigned char>(100), false);
    (void)pool.setData(category, 1, static_cast<unsigned char>(180), false);
    const TavrinHUIMeterLib& meters = TavrinHUIMeterLib::getInstance();
    // Side 0 holds 100, one LED, and side 1 holds 180, three LEDs. All three light without hold,
    // so the larger side decides.
    EXPECT_EQ(0u, meters.viewStereoMeter(*indicator, table, 3, category, 0, category, 1, false));
    EXPECT_EQ("###", lit());
    EXPECT_EQ(0u, meters.viewMeter(*indicator, category, 0, table, 3, false));
    EXPECT_EQ("#..", lit());
    // The indicator still shows "#.." from the call before. Without a category it must be cleared,
    // not left as it was, even with hold requested.
    EXPECT_EQ(0u, meters.viewMeter(*indicator, TAVRIN::TavrinMeterPool::kNoCategory, 0, table, 3, true));
    EXPECT_EQ("...", lit());
    (void)pool.setData(category, 0, static_cast<unsigned char>(0), false);
    (void)pool.setData(category, 1, static_cast<unsigned char>(0), false);
}

}  // namespace

namespace {

TEST_F(PanelOnTree, ARebuiltTreeReachesTheSlotsBoundBefore)
{
    ready();
    HUISYSTEM::HUIObject probe(&system);
    const HUISYSTEM::HUIString level("/Mixing/InputChannel:0/Fader:0/Level:0");
    ASSERT_EQ(0u, probe.setParameterName(level, 0, false));
    ModelFramework::IModelData* before = probe.modelData(0);
    ASSERT_NE(nullptr, before);

    // The tree goes and comes back; the panel binds its slots again.
    (void)zqtest::captureLog([&] { EXPECT_EQ(0u, system.onChangeMMSStatus(2)); });
    // The console object stays the same here; only the system was told that the tree went. The
    // cores must be built a second time, which ready() checks in the log.
    ready();
    write("Brightness/Bank/PanelBrightness", {0, 0}, JVariant(static_cast<unsigned char>(7)));
    EXPECT_EQ(expected(7), group(HUI_PNCOM, 1));
    // A second write to another board shows that the slot keeps following the tree, beyond the
    // value it took first.
    write("Brightness/Bank/PanelBrightness", {0, 0}, JVariant(static_cast<unsigned char>(12)));
    EXPECT_EQ(expected(12), group(HUI_PNFD8_1, 1));

    // The same address bound again takes the new tree's parameter.
    ASSERT_EQ(0u, probe.setParameterName(level, 0, false));
    ASSERT_NE(nullptr, probe.modelData(0));
    // A pointer that is not null could still lead to data of the released tree, so the state is
    // checked as well.
    EXPECT_NE(ModelFramework::STATE_INVALID, probe.modelData(0)->state());
}

}  // namespace

namespace {

// A panel object below the system with one parameter slot and one node
// slot: the values it is told, by slot.
class BoundProbe : public HUISYSTEM::HUIObject {
public:
    explicit BoundProbe(HUISYSTEM::HUIObject* parent) : HUISYSTEM::HUIObject(parent) {}
    // Records each notice as "slot=value", so 6 arriving at slot 1 becomes "1=6". Comparing the
    // whole list then checks slot, value, order and number of notices at once.
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override
    {
        const JVariant value = data.value(false, nullptr, nullptr);
        bool ok = false;
        told.push_back(std::to_string(slot) + "=" + std::to_string(value.toUInt32(&ok)));
        return 0;
    }
    std::vector<std::string> told;
};

// The tree is taken down and built again (a project load), the panel
// staying up: a slot bound before, by parameter or by node, hears the new
// tree's values without being bound again by hand.
TEST_F(PanelOnTree, SlotsBoundBeforeATreeRebuildHearTheNewTree)
{
    ready();
    BoundProbe probe(&system);
    ASSERT_EQ(0u, probe.setParameterName(HUISYSTEM::HUIString("/StaticSetup/Brightness:0/Bank:0/PanelBrightness:0"), 0,
                                         false));
    // This address carries no indices, so the slot is bound to the node and hears the write to
    // bank 1 below, while slot 0 names one exact parameter.
    ASSERT_EQ(0u, probe.setParameterName(HUISYSTEM::HUIString("/StaticSetup/Brightness/Bank/ChColorBrightness"), 1,
                                         false));
    ASSERT_NE(nullptr, probe.modelData(0));
    write("Brightness/Bank/PanelBrightness", {0, 0}, JVariant(static_cast<unsigned char>(4)));
    write("Brightness/Bank/ChColorBrightness", {0, 1}, JVariant(static_cast<unsigned char>(6)));
    // The list was not cleared after binding, so binding alone must not produce a notice.
    EXPECT_EQ((std::vector<std::string>{"0=4", "1=6"}), probe.told);

    (void)zqtest::captureLog([&] { EXPECT_EQ(0u, system.onChangeMMSStatus(2)); });
    // The system was told first, so its cores are gone before the tree is. The pointer has to be
    // fetched again because write() goes through it.
    tavrintest::Console::release();
    console = &tavrintest::Console::get(tavrintest::editorRoots());
    ready();
    // Notices that arrived during the rebuild are dropped. The exact comparison below then also
    // fails if a slot were bound twice and heard a write twice.
    probe.told.clear();
    write("Brightness/Bank/PanelBrightness", {0, 0}, JVariant(static_cast<unsigned char>(8)));
    write("Brightness/Bank/ChColorBrightness", {0, 1}, JVariant(static_cast<unsigned char>(2)));
    EXPECT_EQ((std::vector<std::string>{"0=8", "1=2"}), probe.told);
    ASSERT_NE(nullptr, probe.modelData(0));
    EXPECT_NE(ModelFramework::STATE_INVALID, probe.modelData(0)->state());
}

}  // namespace
