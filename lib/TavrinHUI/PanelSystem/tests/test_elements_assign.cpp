#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace TAVRIN;

const unsigned short N = kHUINoNumber;

template <typename Row>
const Row* findRow(const HUIAssignList<Row>& list, const std::string& name)
{
    for (unsigned int i = 0; i < list.count; ++i) {
        if (name == list.rows[i].name) {
            return &list.rows[i];
        }
    }
    return nullptr;
}

// Every LED and switch number of a board is used by one element only:
// the board's applications refuse a number that is already taken.
void expectNumbersUnique(const HUIElementsAssign& table, const char* board)
{
    std::map<unsigned short, std::string> leds;
    std::map<unsigned short, std::string> switches;
    std::set<std::string> names;
    const auto takeLed = [&](unsigned short number, const std::string& owner) {
        if (number == N) {
            return;
        }
        EXPECT_TRUE(leds.emplace(number, owner).second)
            << board << ": LED " << number << " of " << owner << " and " << leds[number];
    };
    const auto takeSwitch = [&](unsigned short number, const std::string& owner) {
        if (number == N) {
            return;
        }
        EXPECT_TRUE(switches.emplace(number, owner).second)
            << board << ": switch " << number << " of " << owner << " and " << switches[number];
    };
    const auto takeName = [&](const char* name) { EXPECT_TRUE(names.insert(name).second) << board << ": " << name; };
    const auto takeLedRow = [&](const HUILedAssign& row) {
        takeName(row.name);
        takeLed(row.led1, row.name);
        takeLed(row.led2, row.name);
        takeLed(row.led3, row.name);
    };
    for (unsigned int i = 0; i < table.leds.count; ++i) {
        takeLedRow(table.leds.rows[i]);
    }
    for (unsigned int i = 0; i < table.switches.count; ++i) {
        const HUISwitchAssign& row = table.switches.rows[i];
        takeName(row.name);
        takeSwitch(row.switchNo, row.name);
        takeLed(row.led1, row.name);
        takeLed(row.led2, row.name);
        takeLed(row.led3, row.name);
    }
    for (unsigned int i = 0; i < table.encoders.count; ++i) {
        takeName(table.encoders.rows[i].name);
        takeSwitch(table.encoders.rows[i].switchNo, table.encoders.rows[i].name);
    }
    for (unsigned int i = 0; i < table.ledGroups.count; ++i) {
        const HUILedGroupAssign& group = table.ledGroups.rows[i];
        takeName(group.name);
        ASSERT_LE(group.count, kHUIGroupMembers);
        for (unsigned int m = 0; m < group.count; ++m) {
            takeLedRow(group.members[m]);
        }
    }
    for (unsigned int i = 0; i < table.faders.count; ++i) {
        takeName(table.faders.rows[i].name);
    }
}

TEST(ElementsAssign, EveryNumberAndNameOfABoardIsUsedOnce)
{
    expectNumbersUnique(gPNFD8_Assign, "PNFD8");
    expectNumbersUnique(gPNCOM_Assign, "PNCOM");
    expectNumbersUnique(gPLCOM_Assign, "PLCOM");
}

TEST(ElementsAssign, RowCountsOfTheThreeBoards)
{
    struct Counts {
        const HUIElementsAssign* table;
        unsigned int leds, arrays, switches, encoders, faders, touchPanels, oleds, groups, lcds;
    };
    const Counts cases[] = {
        {&gPNFD8_Assign, 8, 8, 24, 0, 8, 0, 0, 8, 0},
        {&gPNCOM_Assign, 2, 11, 48, 9, 1, 1, 4, 11, 1},
        {&gPLCOM_Assign, 0, 0, 18, 5, 0, 1, 0, 0, 1},
    };
    for (const Counts& c : cases) {
        const HUIElementsAssign& t = *c.table;
        EXPECT_EQ(c.leds, t.leds.count);
        EXPECT_EQ(c.arrays, t.arrayLeds.count);
        EXPECT_EQ(c.switches, t.switches.count);
        EXPECT_EQ(c.encoders, t.encoders.count);
        EXPECT_EQ(c.faders, t.faders.count);
        EXPECT_EQ(c.touchPanels, t.touchPanels.count);
        EXPECT_EQ(c.oleds, t.oleds.count);
        EXPECT_EQ(c.groups, t.ledGroups.count);
        EXPECT_EQ(c.lcds, t.lcds.count);
        // An empty slot has no list.
        EXPECT_EQ(t.encoders.count == 0, t.encoders.rows == nullptr);
        EXPECT_EQ(t.leds.count == 0, t.leds.rows == nullptr);
    }
}

TEST(ElementsAssign, FaderBoardStripsUseTheirMatrixRow)
{
    const HUILedAssign* colour = findRow(gPNFD8_Assign.leds, "CHColor1");
    ASSERT_NE(nullptr, colour);
    EXPECT_EQ(7, colour->type);
    EXPECT_EQ(22, colour->led1);
    EXPECT_EQ(23, colour->led2);
    EXPECT_EQ(24, colour->led3);

    const HUISwitchAssign* sel = findRow(gPNFD8_Assign.switches, "Sel8");
    ASSERT_NE(nullptr, sel);
    EXPECT_EQ(56, sel->switchNo);
    EXPECT_EQ(2, sel->ledType);
    EXPECT_EQ(240, sel->led2);
    EXPECT_EQ(N, sel->led1);
    const HUISwitchAssign* on = findRow(gPNFD8_Assign.switches, "On3");
    ASSERT_NE(nullptr, on);
    EXPECT_EQ(18, on->switchNo);
    EXPECT_EQ(85, on->led2);

    const HUIFaderAssign* fader = findRow(gPNFD8_Assign.faders, "Fader8");
    ASSERT_NE(nullptr, fader);
    EXPECT_EQ(7, fader->fader);
    EXPECT_EQ(N, fader->touch);

    const HUILedGroupAssign* meter = findRow(gPNFD8_Assign.ledGroups, "Meter8");
    ASSERT_NE(nullptr, meter);
    ASSERT_EQ(3u, meter->count);
    EXPECT_STREQ("Meter8_3", meter->members[0].name);
    EXPECT_EQ(244, meter->members[0].led2);
    EXPECT_STREQ("Meter8_2", meter->members[1].name);
    EXPECT_EQ(16, meter->members[1].type);
    EXPECT_STREQ("Meter8_1", meter->members[2].name);
    EXPECT_EQ(242, meter->members[2].led1);

    const HUIArrayLedAssign* old = findRow(gPNFD8_Assign.arrayLeds, "Meter2_old");
    ASSERT_NE(nullptr, old);
    EXPECT_EQ(544, old->type);
    ASSERT_EQ(3u, old->count);
    EXPECT_EQ(52, old->first[0]);
    EXPECT_EQ(51, old->first[1]);
    EXPECT_EQ(50, old->first[2]);
    EXPECT_EQ(N, old->second[0]);
}

TEST(ElementsAssign, CommonBoardKnobsBarsAndDisplays)
{
    for (const char* knob : {"LevelStInKnob1", "LevelStInKnob2", "LevelFXKnob1", "LevelFXKnob2"}) {
        const HUIEncoderAssign* row = findRow(gPNCOM_Assign.encoders, knob);
        ASSERT_NE(nullptr, row) << knob;
        EXPECT_EQ(255, row->switchNo & 0xFF) << knob;
    }
    const HUIEncoderAssign* jog = findRow(gPNCOM_Assign.encoders, "Razuv&Azod");
    ASSERT_NE(nullptr, jog);
    EXPECT_EQ(2u, jog->mode);
    EXPECT_EQ(33, jog->switchNo);
    EXPECT_EQ(24, jog->round);

    const HUILedGroupAssign* stereo = findRow(gPNCOM_Assign.ledGroups, "MeterStereoL");
    ASSERT_NE(nullptr, stereo);
    ASSERT_EQ(12u, stereo->count);
    EXPECT_STREQ("MeterStereoL_12", stereo->members[0].name);
    EXPECT_EQ(2, stereo->members[0].type);
    EXPECT_EQ(219, stereo->members[0].led2);
    EXPECT_STREQ("MeterStereoL_7", stereo->members[5].name);
    EXPECT_EQ(16, stereo->members[5].type);
    EXPECT_STREQ("MeterStereoL_1", stereo->members[11].name);
    EXPECT_EQ(1, stereo->members[11].type);
    EXPECT_EQ(208, stereo->members[11].led1);
    EXPECT_EQ(N, stereo->members[11].led2);

    const HUILedGroupAssign* level = findRow(gPNCOM_Assign.ledGroups, "LevelStIn1");
    ASSERT_NE(nullptr, level);
    ASSERT_EQ(13u, level->count);
    const unsigned short leds[13] = {80, 81, 82, 83, 84, 85, 86, 87, 112, 113, 114, 115, 116};
    for (unsigned int m = 0; m < 13; ++m) {
        EXPECT_EQ("LevelStIn1_" + std::to_string(m + 1), level->members[m].name);
        EXPECT_EQ(leds[m], level->members[m].led2);
    }

    // The array form repeats each group in its order.
    ASSERT_EQ(gPNCOM_Assign.ledGroups.count, gPNCOM_Assign.arrayLeds.count);
    for (unsigned int g = 0; g < gPNCOM_Assign.ledGroups.count; ++g) {
        const HUILedGroupAssign& group = gPNCOM_Assign.ledGroups.rows[g];
        const HUIArrayLedAssign& array = gPNCOM_Assign.arrayLeds.rows[g];
        EXPECT_EQ(std::string(group.name) + "_old", array.name);
        ASSERT_EQ(group.count, array.count);
        for (unsigned int m = 0; m < group.count; ++m) {
            const HUILedAssign& member = group.members[m];
            EXPECT_EQ(member.type == 1 ? member.led1 : member.led2, array.first[m]) << array.name << " " << m;
        }
    }

    const unsigned short oleds[] = {3, 2, 1, 0};
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ("CHName" + std::to_string(i + 1), gPNCOM_Assign.oleds.rows[i].name);
        EXPECT_EQ(oleds[i], gPNCOM_Assign.oleds.rows[i].number);
    }
    EXPECT_STREQ("MainLCD", gPNCOM_Assign.lcds.rows[0].name);
    EXPECT_STREQ("TouchPanel", gPLCOM_Assign.touchPanels.rows[0].name);
    const HUISwitchAssign* cueClear = findRow(gPLCOM_Assign.switches, "CueClear");
    ASSERT_NE(nullptr, cueClear);
    EXPECT_EQ(25, cueClear->switchNo);
    EXPECT_EQ(116, cueClear->led1);
}

}  // namespace
