// The key sections of the panel on the real boards and the real tree: the
// mute masters, the fader-bank keys and the keys and knobs around the
// touch screen, whose events reach a recording GUI.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionDISPLAY.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFaderBank.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMUTE.h"

#include "ModelFramework/mmsf_ModelDataAdapter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppLcd.h"
#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/tests/AppExchange.h"

#include "StripSectionsBench.h"

#include <gtest/gtest.h>

namespace {

using TAVRIN::TavrinHUIViewSectionDISPLAY;
using TAVRIN::TavrinHUIViewSectionFaderBank;
using TAVRIN::TavrinHUIViewSectionMUTE;

const JVariant kLocked(static_cast<unsigned char>(1));
const JVariant kUnlocked(static_cast<unsigned char>(0));

class MuteKeys : public stripsections::SectionBench {
protected:
    void TearDown() override
    {
        section.reset();
        SectionBench::TearDown();
    }
    void open(unsigned int type, unsigned int boardIndex)
    {
        model(type);
        board(boardIndex);
        section.reset(new TavrinHUIViewSectionMUTE());
        (void)section->setParent(&tree.system);
        ASSERT_EQ(0u, section->initialize());
    }
    unsigned int master(unsigned int index)
    {
        return tree.get("Setup", "MuteMaster/On", {index}).toUInt32();
    }
    std::unique_ptr<TavrinHUIViewSectionMUTE> section;
};

TEST_F(MuteKeys, EachKeyTogglesItsMasterAndLightsWhileItIsOn)
{
    const struct {
        unsigned int type;
        unsigned int board;
        const char* prefix;
    } models[] = {{1, TAVRIN::HUI_PNCOM, "PNCOM/"}, {3, TAVRIN::HUI_PNCOM, "PNCOM/"}, {4, TAVRIN::HUI_PLCOM, "PLCOM/"}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.prefix);
        open(m.type, m.board);
        const std::string input = std::string(m.prefix) + "MuteInput";
        const std::string fx = std::string(m.prefix) + "MuteFX";
        ASSERT_NE(nullptr, key(input));
        ASSERT_NE(nullptr, key(fx));
        EXPECT_EQ(0u, master(0));
        EXPECT_EQ(0u, colour(input));
        tap(input);
        EXPECT_EQ(1u, master(0));
        EXPECT_EQ(0u, master(1));
        EXPECT_EQ(0xFFFFFFFFu, colour(input));
        EXPECT_EQ(0u, colour(fx));
        tap(fx);
        EXPECT_EQ(1u, master(1));
        tap(input);
        EXPECT_EQ(0u, master(0));
        EXPECT_EQ(0u, colour(input));
        // Another writer: the LED follows.
        ASSERT_EQ(0u, set("Setup", "MuteMaster/On", {1}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
        EXPECT_EQ(0u, colour(fx));
        section.reset();
        for (auto& b : boards) {
            (void)b->finalize();
        }
        boards.clear();
    }
}

TEST_F(MuteKeys, ALockedConsoleKeepsTheMasters)
{
    open(1, TAVRIN::HUI_PNCOM);
    ASSERT_EQ(0u, set("Volatile", "ConsoleLock/Lock", {}, kLocked) & 0x80000000u);
    tap("PNCOM/MuteInput");
    tap("PNCOM/MuteFX");
    EXPECT_EQ(0u, master(0));
    EXPECT_EQ(0u, master(1));
    ASSERT_EQ(0u, set("Volatile", "ConsoleLock/Lock", {}, kUnlocked) & 0x80000000u);
    tap("PNCOM/MuteInput");
    EXPECT_EQ(1u, master(0));
}

class BankKeys : public stripsections::SectionBench {
protected:
    void TearDown() override
    {
        section.reset();
        SectionBench::TearDown();
    }
    void open(unsigned int type)
    {
        model(type);
        board(type == 4 ? TAVRIN::HUI_PLCOM : TAVRIN::HUI_PNCOM);
        ASSERT_EQ(0u, set("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(2u)) & 0x80000000u);
        section.reset(new TavrinHUIViewSectionFaderBank());
        (void)section->setParent(&tree.system);
        ASSERT_EQ(0u, section->initialize());
    }
    unsigned int bank() { return tree.get("ConsoleSetup", "FaderBank/SelectedBank", {}).toUInt32(); }
    std::unique_ptr<TavrinHUIViewSectionFaderBank> section;
};

TEST_F(BankKeys, AKeyHeldFor30msChoosesItsBankAndAShortTapNothing)
{
    open(1);
    press("PNCOM/Input1", true);
    elapse(20);
    press("PNCOM/Input1", false);
    elapse(50);
    EXPECT_EQ(2u, bank());
    EXPECT_EQ(0u, section->pressMask());

    press("PNCOM/Input1", true);
    elapse(29);
    EXPECT_EQ(2u, bank());
    elapse(1);
    EXPECT_EQ(0u, bank());
    // Input2 pressed while Input1 is held: Group 30 ms later.
    press("PNCOM/Input2", true);
    elapse(29);
    EXPECT_EQ(0u, bank());
    elapse(1);
    EXPECT_EQ(3u, bank());
    press("PNCOM/Input2", false);
    press("PNCOM/Input1", false);

    // Input2 and Output: Custom.
    press("PNCOM/Output", true);
    press("PNCOM/Input2", true);
    elapse(30);
    EXPECT_EQ(4u, bank());
    press("PNCOM/Output", false);
    press("PNCOM/Input2", false);

    // Input1 and Output (mask 5) choose nothing and forget the keys.
    press("PNCOM/Input1", true);
    press("PNCOM/Output", true);
    EXPECT_EQ(5u, section->pressMask());
    elapse(30);
    EXPECT_EQ(4u, bank());
    EXPECT_EQ(0u, section->pressMask());
}

TEST_F(BankKeys, TheKeysLightForTheBankInUse)
{
    open(1);
    const char* const lit[5] = {"#..", ".#.", "..#", "##.", ".##"};
    for (unsigned int b = 0; b < 5; ++b) {
        ASSERT_EQ(0u, set("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(b)) & 0x80000000u);
        std::string shown;
        for (const char* key : {"PNCOM/Input1", "PNCOM/Input2", "PNCOM/Output"}) {
            shown += colour(key) == 0xFFFFFFFFu ? '#' : '.';
        }
        EXPECT_EQ(lit[b], shown) << b;
    }
}

TEST_F(BankKeys, TheRackHasAKeyPerBank)
{
    open(4);
    EXPECT_EQ(8u, section->groupCombination());
    EXPECT_EQ(16u, section->customCombination());
    EXPECT_FALSE(section->keyUsed(TavrinHUIViewSectionFaderBank::KEY_B));
    const struct {
        const char* key;
        unsigned int bank;
    } cases[] = {{"PLCOM/Group", 3}, {"PLCOM/Custom", 4}, {"PLCOM/Input", 0}, {"PLCOM/Output", 2}};
    for (const auto& c : cases) {
        press(c.key, true);
        elapse(30);
        press(c.key, false);
        EXPECT_EQ(c.bank, bank()) << c.key;
        EXPECT_EQ(0xFFFFFFFFu, colour(c.key)) << c.key;
    }
    press("PLCOM/Input", true);
    press("PLCOM/Output", true);
    elapse(30);
    EXPECT_EQ(2u, bank());
    EXPECT_EQ(0u, section->pressMask());
}

TEST_F(BankKeys, FinalizedTheKeysChooseNothing)
{
    open(1);
    EXPECT_EQ(0u, section->finalize());
    press("PNCOM/Input1", true);
    elapse(40);
    press("PNCOM/Input1", false);
    EXPECT_EQ(2u, bank());
}

TEST_F(BankKeys, ALockedConsoleIgnoresTheKeys)
{
    open(1);
    ASSERT_EQ(0u, set("Volatile", "ConsoleLock/Lock", {}, kLocked) & 0x80000000u);
    press("PNCOM/Input1", true);
    elapse(40);
    EXPECT_EQ(2u, bank());
    EXPECT_EQ(0u, section->pressMask());
    press("PNCOM/Input1", false);
    ASSERT_EQ(0u, set("Volatile", "ConsoleLock/Lock", {}, kUnlocked) & 0x80000000u);
}

// The touch-screen keys and knobs registered by hand, so a knob can be
// turned as its board's encoder application reports it.
class DisplayKeys : public stripsections::SectionBench {
protected:
    void SetUp() override
    {
        SectionBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        (void)viewsectiontest::coreApp();
        gui.setObjectName("GUISystem");
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(&gui, 30));
    }
    void TearDown() override
    {
        section.reset();
        (void)HUISYSTEM::_unregistElements(m_Board.c_str());
        UIWidgets::HUIEventSenderCore::getInstance().reset();
        SectionBench::TearDown();
    }
    void open(unsigned int type)
    {
        model(type);
        m_Board = type == 4 ? "PLCOM" : "PNCOM";
        const char* keys[] = {"Home", "Menu", "Library", "Shift"};
        for (unsigned int k = 0; k < 4; ++k) {
            ASSERT_EQ(0, HUISYSTEM::_registElements(m_Board.c_str(), keys[k], {switches.getElement(k), &leds[k]}));
        }
        const char* knobs[] = {"Razuv&Azod", "UDefKnobA", "UDefKnobB", "UDefKnobC", "UDefKnobD"};
        for (unsigned int k = 0; k < 5; ++k) {
            pushes[k] = switches.getElement(static_cast<unsigned char>(4 + k));
            ASSERT_EQ(0, HUISYSTEM::_registElements(m_Board.c_str(), knobs[k],
                                                    {encoders.getElement(static_cast<unsigned char>(k), 12, 1),
                                                     pushes[k], &touches[k]}));
        }
        lcd = lcds.getElement(0);
        ASSERT_EQ(0, HUISYSTEM::_registElements(m_Board.c_str(), "MainLCD", {lcd}));
        section.reset(new TavrinHUIViewSectionDISPLAY());
        (void)section->setParent(&tree.system);
        ASSERT_EQ(0u, section->initialize());
    }
    void pressKnob(unsigned int knob, bool down)
    {
        stamp += 10;
        (void)pushes[knob]->notify(down, stamp);
        tree.notify();
    }
    void turn(unsigned int knob, signed char clicks)
    {
        (void)plio_test::exchange(encoders, {0x10, static_cast<unsigned char>(knob), static_cast<unsigned char>(clicks)},
                                  false);
        (void)encoders.notifyUpdateElement();
        tree.notify();
    }
    std::vector<std::string> delivered()
    {
        (void)UIWidgets::HUIEventSenderCore::getInstance().checkPendingEvent();
        QCoreApplication::sendPostedEvents(&gui);
        std::vector<std::string> out;
        out.swap(gui.events);
        return out;
    }

    stripsections::RecordingGui gui;
    PLIO::AppSwitch switches{16};
    PLIO::AppEncoder encoders{5};
    PLIO::AppLcd lcds{1};
    paneltest::RecordingLed leds[4];
    HUISYSTEM::AppSwitchElement* pushes[5] = {};
    HUISYSTEM::AppTouchElement touches[5];
    HUISYSTEM::AppLcdElement* lcd = nullptr;
    std::unique_ptr<TavrinHUIViewSectionDISPLAY> section;

private:
    std::string m_Board;
};

TEST_F(DisplayKeys, KeysAndKnobsReachTheGuiAsPanelEvents)
{
    open(1);
    const std::string board = "PNCOM/";
    tap(board + "Home");
    tap(board + "Shift");
    press(board + "Library", true);
    press(board + "Menu", true);
    EXPECT_EQ((std::vector<std::string>{"press 0.4.0.0", "release 0.4.0.0", "press 0.7.0.0", "release 0.7.0.0",
                                        "press 0.5.0.0", "press 0.6.0.0"}),
              delivered());
    press(board + "Library", false);
    press(board + "Menu", false);
    (void)delivered();

    // The dial with its push switch held: press, turns marked held, release.
    pressKnob(0, true);
    turn(0, 2);
    pressKnob(0, false);
    turn(3, -1);
    const std::vector<std::string> events = delivered();
    EXPECT_EQ((std::vector<std::string>{"press 2.8.0.0", "turn 2.8.0.0 2 held", "release 2.8.0.0", "turn 0.12.0.2 -1"}),
              events);

    // A touch alone posts nothing.
    (void)touches[1].notify(true);
    (void)touches[1].notify(false);
    tree.notify();
    EXPECT_TRUE(delivered().empty());

    // Locked: nothing at all.
    ASSERT_EQ(0u, set("Volatile", "ConsoleLock/Lock", {}, kLocked) & 0x80000000u);
    tap(board + "Home");
    turn(1, 1);
    pressKnob(2, true);
    pressKnob(2, false);
    EXPECT_TRUE(delivered().empty());
    ASSERT_EQ(0u, set("Volatile", "ConsoleLock/Lock", {}, kUnlocked) & 0x80000000u);
}

TEST_F(DisplayKeys, WithoutAModelTheKeysAreOnTheCommonBoard)
{
    open(0);
    tap("PNCOM/Menu");
    EXPECT_EQ((std::vector<std::string>{"press 0.6.0.0", "release 0.6.0.0"}), delivered());
}

TEST_F(DisplayKeys, KeyLedsShowTheTwelveStatesTheGuiWrites)
{
    open(1);
    const auto state = [&](unsigned char v) {
        ASSERT_EQ(0u, set("ConsoleStatus", "PanelLEDState/Home", {}, JVariant(v)) & 0x80000000u);
    };
    state(1);
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned int>(leds[0].color(nullptr)));
    state(0);
    EXPECT_EQ(0u, static_cast<unsigned int>(leds[0].color(nullptr)));
    for (unsigned char v = 2; v <= 6; ++v) {
        state(v);
        EXPECT_EQ("blink " + std::to_string(v - 1), leds[0].calls.back()) << int(v);
    }
    // Kinds 6 to 10 flash once per press: with the key up the LED is told
    // nothing new.
    const std::size_t told = leds[0].calls.size();
    for (unsigned char v = 7; v <= 11; ++v) {
        state(v);
    }
    EXPECT_EQ(told, leds[0].calls.size());
    press("PNCOM/Home", true);
    EXPECT_EQ("blink 10 once", leds[0].calls.back());
    press("PNCOM/Home", false);
    // The GUI's state of one key lights that key only.
    EXPECT_EQ(0u, static_cast<unsigned int>(leds[1].color(nullptr)));
}

TEST_F(DisplayKeys, TheBacklightFollowsTheSelectedBrightnessBank)
{
    open(4);
    ASSERT_EQ(0u, set("StaticSetup", "Brightness/Bank/ScreenBrightness", {0, 0}, JVariant(static_cast<unsigned char>(3))) &
                      0x80000000u);
    ASSERT_EQ(0u, set("StaticSetup", "Brightness/Bank/ScreenBrightness", {0, 1}, JVariant(static_cast<unsigned char>(17))) &
                      0x80000000u);
    (void)section->update(true, false);
    const std::string bank0 = TavrinHUIViewSectionDISPLAY::kScreenBrightness[0];
    const std::string bank1 = TavrinHUIViewSectionDISPLAY::kScreenBrightness[1];
    EXPECT_EQ(bank0, section->backlight().parameterName(0).c_str());
    const unsigned char dim = section->backlight().brightness();
    EXPECT_EQ(dim, lcd->getLcdBrigntness());
    ASSERT_EQ(0u, set("StaticSetup", "Brightness/Select", {}, JVariant(static_cast<unsigned char>(1))) & 0x80000000u);
    EXPECT_EQ(bank1, section->backlight().parameterName(0).c_str());
    EXPECT_GT(section->backlight().brightness(), dim);
    EXPECT_EQ(section->backlight().brightness(), lcd->getLcdBrigntness());

    // Any value but 0 is bank 1. The tree holds 0 and 1 only, so the other
    // values come from a parameter that holds them.
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress wide;
    ASSERT_EQ(0u, wide.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATICSETUP, "StaticSetup",
                                  "Brightness/Bank/PowerSavingSecond"));
    MMSFUNC::ModelDataAdapter value(wide);
    const struct {
        unsigned short select;
        const std::string& address;
    } cases[] = {{2, bank1}, {0, bank0}, {5, bank1}, {255, bank1}, {0, bank0}};
    for (const auto& c : cases) {
        ASSERT_EQ(0u, wide.setValue(JVariant(c.select)) & 0x80000000u);
        EXPECT_EQ(0u, section->modelValueChanged(0, value));
        EXPECT_EQ(c.address, section->backlight().parameterName(0).c_str()) << c.select;
    }
    (void)wide.setValue(JVariant(static_cast<unsigned short>(0xFFFF)));

    // Power save dims the backlight; leaving it restores the level.
    ASSERT_EQ(0u, set("StaticSetup", "Brightness/Select", {}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
    const unsigned char normal = lcd->getLcdBrigntness();
    EXPECT_EQ(0u, section->setPowerSave(true));
    EXPECT_LT(lcd->getLcdBrigntness(), normal);
    EXPECT_EQ(0u, section->setPowerSave(false));
    EXPECT_EQ(normal, lcd->getLcdBrigntness());
}

}  // namespace
