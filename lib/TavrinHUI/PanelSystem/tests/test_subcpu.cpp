// One board without a link: element registration, refusals, versions and
// the LED settings as the board's LED application would send them.
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"

#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/tests/AppExchange.h"
#include "UI/PLIO/tests/PanelLinkSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TAVRIN;

// Null means that nothing is registered under the name, while a registered name may still hold
// empty slots, so callers check the pointer, then the size, then each element. The pointer refers
// to the registry's own list and is not a copy.
const std::vector<HUISYSTEM::IUnknownElement*>* elementsOf(const std::string& name)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
    return stack == nullptr ? nullptr : &stack->getElements();
}

class Board : public testing::Test {
protected:
    // Sets a board up from its row in gHUIBoards. The index is not checked, so it must be below
    // kHUIBoardCount. Boards made in one test share the fixture's owner and timers.
    unsigned int initialize(TavrinHUISubCPU& target, unsigned int index)
    {
        const TavrinHUIBoardDescription& d = gHUIBoards[index];
        return target.initialize(d.name, 0, 3, d.address, *d.info, *d.assign, &owner, nullptr, &timers);
    }
    // What the LED application sends next: group values and the function.
    struct LedOutput {
        // Group number first, 12-bit brightness value second.
        std::vector<std::pair<int, int>> groups;
        // Stays -1 when no function packet was drained, which tells "not sent" from a sent 0.
        int function = -1;
    };
    LedOutput drainLeds()
    {
        LedOutput out;
        for (const plio_test::Bytes& packet : plio_test::drainAll(*board.ledApplication())) {
            // A 0x16 packet carries the function byte; when several are waiting, the last one
            // counts.
            if (packet.size() >= 2 && packet[0] == 0x16) {
                out.function = packet[1];
            }
            // After its first byte a 0x17 packet holds triples of group, upper four bits and lower
            // eight bits: 0x04, 0x4C gives 4 * 256 + 76 = 1100. An incomplete triple at the end is
            // not read.
            for (size_t at = 1; packet[0] == 0x17 && at + 3 <= packet.size(); at += 3) {
                out.groups.emplace_back(packet[at], (packet[at + 1] & 0x0F) << 8 | packet[at + 2]);
            }
        }
        return out;
    }

    // The board receives pointers to the timers and the owner. Both are declared before it so that
    // they are destroyed after it.
    HUISYSTEM::PanelTimerController timers;
    plio_test::Owner owner;
    TavrinHUISubCPU board;
};

TEST_F(Board, FaderBoardElementsUnderItsName)
{
    ASSERT_EQ(0u, initialize(board, HUI_PNFD8_2));
    EXPECT_STREQ("PNFD8_2", board.cpuName());
    EXPECT_EQ(0x36, board.cpuId());

    // A switch entry has two slots in fixed order, the switch first and its LED second.
    const auto* sel = elementsOf("PNFD8_2/Sel8");
    ASSERT_NE(nullptr, sel);
    ASSERT_EQ(2u, sel->size());
    EXPECT_NE(nullptr, (*sel)[0]->getElementAs<HUISYSTEM::ISwitchElement>("ISwitchElement"));
    EXPECT_NE(nullptr, (*sel)[1]->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement"));
    EXPECT_NE(nullptr, TavrinHUISubCPU::getSwitchElementDirectory("PNFD8_2/Sel8"));
    // The directory answers only for switches: CHColor1 is registered, as the loop below shows,
    // but as an LED, so it gives null just as an unknown or null name does.
    EXPECT_EQ(nullptr, TavrinHUISubCPU::getSwitchElementDirectory("PNFD8_2/CHColor1"));
    EXPECT_EQ(nullptr, TavrinHUISubCPU::getSwitchElementDirectory("PNFD8_2/Nothing"));
    EXPECT_EQ(nullptr, TavrinHUISubCPU::getSwitchElementDirectory(nullptr));

    const auto* meter = elementsOf("PNFD8_2/Meter8");
    ASSERT_NE(nullptr, meter);
    ASSERT_EQ(1u, meter->size());
    EXPECT_NE(nullptr, (*meter)[0]);
    for (const char* member : {"PNFD8_2/Meter8_3", "PNFD8_2/Meter8_2", "PNFD8_2/Meter8_1", "PNFD8_2/CHColor1"}) {
        const auto* led = elementsOf(member);
        ASSERT_NE(nullptr, led) << member;
        ASSERT_EQ(1u, led->size()) << member;
        EXPECT_NE(nullptr, (*led)[0]) << member;
    }
    // The fader board has no touch sensors: the fader's second element stays empty.
    const auto* fader = elementsOf("PNFD8_2/Fader8");
    ASSERT_NE(nullptr, fader);
    ASSERT_EQ(2u, fader->size());
    EXPECT_NE(nullptr, (*fader)[0]);
    EXPECT_EQ(nullptr, (*fader)[1]);
    // The array form is carried, not registered.
    EXPECT_EQ(nullptr, elementsOf("PNFD8_2/Meter8_old"));

    // Another board's elements stay when this one goes.
    TavrinHUISubCPU other;
    ASSERT_EQ(0u, initialize(other, HUI_PNFD8_1));
    // The first board is finalized while the second is still set up, so the checks below show that
    // only the entries under its own name leave the shared registry.
    ASSERT_EQ(0u, board.finalize());
    EXPECT_EQ(nullptr, elementsOf("PNFD8_2/Sel8"));
    EXPECT_NE(nullptr, elementsOf("PNFD8_1/Sel8"));
}

// Each board's records leave room for every element of its table.
TEST_F(Board, EveryBoardMakesEveryElementOfItsTable)
{
    for (unsigned int index = 0; index < kHUIBoardCount; ++index) {
        TavrinHUISubCPU target;
        const TavrinHUIBoardDescription& d = gHUIBoards[index];
        ASSERT_EQ(0u, initialize(target, index)) << d.name;
        const HUIElementsAssign& t = *d.assign;
        const std::string board = std::string(d.name) + "/";
        // An ASSERT inside the lambda leaves only the lambda, so one missing element is reported
        // and the remaining rows are still checked. Every slot must be filled, which is why the
        // encoders below have checks of their own.
        const auto expectAll = [&](const char* name, size_t size) {
            const auto* elements = elementsOf(board + name);
            ASSERT_NE(nullptr, elements) << board << name;
            ASSERT_EQ(size, elements->size()) << board << name;
            for (HUISYSTEM::IUnknownElement* element : *elements) {
                EXPECT_NE(nullptr, element) << board << name;
            }
        };
        for (unsigned int i = 0; i < t.leds.count; ++i) {
            expectAll(t.leds.rows[i].name, 1);
        }
        for (unsigned int i = 0; i < t.switches.count; ++i) {
            expectAll(t.switches.rows[i].name, 2);
        }
        for (unsigned int i = 0; i < t.ledGroups.count; ++i) {
            // A group is registered under its own name and each member under another, all as
            // separate entries with one element.
            expectAll(t.ledGroups.rows[i].name, 1);
            for (unsigned int m = 0; m < t.ledGroups.rows[i].count; ++m) {
                expectAll(t.ledGroups.rows[i].members[m].name, 1);
            }
        }
        for (unsigned int i = 0; i < t.touchPanels.count; ++i) {
            expectAll(t.touchPanels.rows[i].name, 3);
        }
        for (unsigned int i = 0; i < t.oleds.count; ++i) {
            expectAll(t.oleds.rows[i].name, 1);
        }
        for (unsigned int i = 0; i < t.lcds.count; ++i) {
            expectAll(t.lcds.rows[i].name, 1);
        }
        for (unsigned int i = 0; i < t.encoders.count; ++i) {
            // A knob always has three slots, for the knob, the push switch and the touch, and an
            // absent part leaves its slot null instead of shortening the list.
            const auto* knob = elementsOf(board + t.encoders.rows[i].name);
            ASSERT_NE(nullptr, knob);
            ASSERT_EQ(3u, knob->size());
            EXPECT_NE(nullptr, (*knob)[0]) << t.encoders.rows[i].name;
            // A push switch only where the knob has one; never a touch.
            EXPECT_EQ(t.encoders.rows[i].switchNo != kHUINoNumber, (*knob)[1] != nullptr) << t.encoders.rows[i].name;
            EXPECT_EQ(nullptr, (*knob)[2]);
        }
    }
}

TEST_F(Board, RefusalsBeforeAndAfterSetUp)
{
    // Calls that need a set-up board return 0x80000000 before initialize; 0 means success.
    EXPECT_EQ(0x80000000u, board.onReceiveSubCPUEvent());
    EXPECT_EQ(0x80000000u, board.notifyUpdatePanel());
    EXPECT_EQ(0x80000000u, board.run());
    EXPECT_EQ(0x80000000u, board.startApplication());
    EXPECT_EQ(0x80000000u, board.setFaderCommonParameter(nullptr, 0));
    EXPECT_EQ(0x80000000u, board.initFaderParamApp());
    EXPECT_EQ(0x80000000u, board.pauseCommPort());
    // These have a neutral answer without a board: no update pending, nothing left to send, and a
    // timer tick that is accepted.
    EXPECT_TRUE(board.isFirmwareUpdateComplete());
    EXPECT_EQ(0u, board.firmwareUpdateRemainSize());
    EXPECT_EQ(0u, board.onSyncTimer(10, 0));
    EXPECT_EQ(0x80000000u, board.unregistElements(nullptr));

    // A null name is refused and leaves the object unused, so the proper set-up that follows still
    // succeeds.
    EXPECT_EQ(0x80000000u, board.initialize(nullptr, 0, 3, 0x36, gPNFD8_Info, gPNFD8_Assign, &owner, nullptr,
                                            &timers));
    ASSERT_EQ(0u, initialize(board, HUI_PNFD8_2));
    // A second initialize without finalize is refused, and the refused board must not leave any
    // elements in the registry.
    EXPECT_EQ(0x80000000u, initialize(board, HUI_PNFD8_3));
    EXPECT_EQ(nullptr, elementsOf("PNFD8_3/Sel1"));

    EXPECT_EQ(0u, board.onReceiveSubCPUEvent());
    EXPECT_EQ(0u, board.notifyUpdatePanel());
    EXPECT_EQ(0u, board.run());
    // A board that has not answered is not connected and has no version.
    EXPECT_FALSE(board.isConnected());
    // The marker 0x77 shows that version() does not write through the pointer while there is no
    // answer from the board.
    unsigned char request = 0x77;
    EXPECT_EQ(0, board.version(&request));
    EXPECT_EQ(0x77, request);
    EXPECT_FALSE(board.firmwareUpdateRequired(0));
    const unsigned char image[4] = {1, 2, 3, 4};
    // A null image and a zero size are each refused, and neither counts as an update.
    EXPECT_FALSE(board.firmwareUpdate(nullptr, 100));
    EXPECT_FALSE(board.firmwareUpdate(image, 0));
    EXPECT_EQ(0, board.getFirmwareUpdateCount());

    // Set up again after finalize.
    ASSERT_EQ(0u, board.finalize());
    EXPECT_EQ(0x80000000u, board.run());
    ASSERT_EQ(0u, initialize(board, HUI_PNFD8_3));
    EXPECT_NE(nullptr, elementsOf("PNFD8_3/Sel1"));
}

// Bit 7 is the kind, the next three bits the major and the low four the minor number. For kind 0
// the cases expect a major of 4 or more to come out one lower: 0x3F gives 3 and 15, but 0x45 gives
// 3 and 5, and 0x7F gives 6 and 15. Kind 1 keeps its major, so 0xFF gives 7 and 15.
TEST(FirmwareVersion, ByteSplitsIntoKindMajorMinor)
{
    struct Case {
        unsigned char byte;
        unsigned int kind, major, minor;
    };
    const Case cases[] = {
        {0x23, 0, 2, 3}, {0x45, 0, 3, 5}, {0x92, 1, 1, 2}, {0x00, 0, 0, 0},
        {0x3F, 0, 3, 15}, {0x7F, 0, 6, 15}, {0x80, 1, 0, 0}, {0xFF, 1, 7, 15},
    };
    for (const Case& c : cases) {
        // No case expects 99, so an output that is left unwritten fails even where 0 is expected.
        unsigned int kind = 99, major = 99, minor = 99;
        EXPECT_EQ(0u, exchangeVersion(c.byte, kind, major, minor));
        EXPECT_EQ(c.kind, kind) << int(c.byte);
        EXPECT_EQ(c.major, major) << int(c.byte);
        EXPECT_EQ(c.minor, minor) << int(c.byte);
    }
}

// Levels start at 1, so level 1 is values[0] and level 20 is the 12-bit maximum 4095. Levels 0 and
// 21, just outside the range, give 0.
TEST(Brightness, TwentyLevelsToGroupValues)
{
    const unsigned short values[] = {6,    12,   24,   48,   96,   204,  410,  700,  850,  1100,
                                     1160, 1228, 1433, 1638, 2047, 2457, 2866, 3276, 3685, 4095};
    for (unsigned int level = 1; level <= 20; ++level) {
        EXPECT_EQ(values[level - 1], TavrinHUISubCPU::exchangeBrightnessToGroupValue(level)) << level;
    }
    EXPECT_EQ(0, TavrinHUISubCPU::exchangeBrightnessToGroupValue(0));
    EXPECT_EQ(0, TavrinHUISubCPU::exchangeBrightnessToGroupValue(21));
}

TEST_F(Board, BrightnessSubLightUpAndPowerSave)
{
    // Packets left from set-up are drained right after this, so the first case sees only its own
    // output.
    ASSERT_EQ(0u, initialize(board, HUI_PNFD8_1));
    (void)drainLeds();
    struct Case {
        unsigned long group;
        unsigned int level;
        bool powerSave;
        int value;
        int function;  // bit 0 sub light-up, bit 1 fade in/out; -1 unchanged
    };
    // Power save divides the table value by three, 4095 to 1365 and 12 to 4, but not below 1:
    // level 21 has table value 0 and still gives 1. On group 0, levels 2 and 10 set the sub
    // light-up bit, while 1, 11 and 20 leave it clear.
    const Case cases[] = {
        {0, 1, false, 6, 2},    {0, 2, false, 12, 3},  {0, 20, false, 4095, 2}, {0, 10, false, 1100, 3},
        {0, 11, false, 1160, 2}, {0, 1, true, 2, 2},   {0, 2, true, 4, 3},      {0, 0, false, 0, 2},
        {0, 21, true, 1, 2},     {3, 5, false, 96, -1}, {2, 20, true, 1365, 2},
    };
    // The cases run on one board and its state carries over, so their order is part of the test.
    for (const Case& c : cases) {
        ASSERT_EQ(0u, board.setPowerSave(c.powerSave));
        ASSERT_EQ(0u, board.setLEDBrightness(c.group, c.level));
        const LedOutput out = drainLeds();
        // The table carries every group set so far.
        int value = -1;
        for (const auto& group : out.groups) {
            if (group.first == static_cast<int>(c.group)) {
                value = group.second;
            }
        }
        EXPECT_EQ(c.value, value) << "level " << c.level << " save " << c.powerSave;
        EXPECT_EQ(c.function, out.function) << "level " << c.level;
    }
    // Each of these calls sends a whole function byte and does not build on the bits sent before:
    // sub light-up after fade off gives 3, not 1, and fade on after that gives 2, not 3.
    ASSERT_EQ(0u, board.setLedFadeInOut(false));
    EXPECT_EQ(0, drainLeds().function);
    ASSERT_EQ(0u, board.setSubLightUp(true));
    EXPECT_EQ(3, drainLeds().function);
    ASSERT_EQ(0u, board.setLedFadeInOut(true));
    EXPECT_EQ(2, drainLeds().function);
}

}  // namespace
