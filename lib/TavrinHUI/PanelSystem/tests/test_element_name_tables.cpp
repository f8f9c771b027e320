// The element name tables the panel tools build names from, the boards of
// each model, and the display test images.
#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"

#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace TAVRIN;

struct NameTable {
    const char* label;
    const char* const* names;
    unsigned int count;
    const char* first;
    const char* last;
};

TEST(ElementNameTables, SizesAndEndsAsTheToolsIndexThem)
{
    const NameTable tables[] = {
        {"SubCpu", SubCpuTable, 6, "PNCOM/", "PLCOM/"},
        {"LED PNCOM", TavrinLedTable_PNCOM, 141, "MasterCHColor", "MeterStereoR_12"},
        {"switch PNCOM", TavrinSwitchTable_PNCOM, 48, "SelStIn1", "CueClear"},
        {"encoder PNCOM", TavrinEncoderTable_PNCOM, 9, "UDefKnobA", "Razuv&Azod"},
        {"fader PNCOM", TavrinFaderTable_PNCOM, 1, "FaderMaster", "FaderMaster"},
        {"name PNCOM", TavrinChNameTable_PNCOM, 4, "CHName1", "CHName4"},
        {"switch USERKEY", TavrinSwitchTable_USERKEY, 10, "Library", "UDefKeyF"},
        {"encoder USERKEY", TavrinEncoderTable_USERKEY, 5, "UDefKnobA", "Razuv&Azod"},
        {"LED FD8", TavrinLedTable_FD8, 56, "Sel1", "CHColor8"},
        {"switch FD8", TavrinSwitchTable_FD8, 24, "Sel1", "On8"},
        {"fader FD8", TavrinFaderTable_FD8, 8, "Fader1", "Fader8"},
        {"LED PLCOM", TavrinLedTable_PLCOM, 18, "Library", "CueClear"},
        {"switch PLCOM", TavrinSwitchTable_PLCOM, 18, "Library", "CueClear"},
        {"encoder PLCOM", TavrinEncoderTable_PLCOM, 5, "UDefKnobA", "Razuv&Azod"},
    };
    for (const NameTable& t : tables) {
        std::set<std::string> seen;
        for (unsigned int i = 0; i < t.count; ++i) {
            ASSERT_NE(nullptr, t.names[i]) << t.label << " " << i;
            EXPECT_TRUE(seen.insert(t.names[i]).second) << t.label << ": " << t.names[i] << " twice";
        }
        EXPECT_STREQ(t.first, t.names[0]) << t.label;
        EXPECT_STREQ(t.last, t.names[t.count - 1]) << t.label;
    }
    EXPECT_EQ(141u, TavrinLedTable_PNCOM_Num);
    EXPECT_EQ(nullptr, TavrinLedTable_PNCOM[141]);
    EXPECT_EQ(nullptr, TavrinEncoderTable_USERKEY[5]);
    // Series are in ascending order, the channel counting first in the
    // fader boards' meter rows.
    EXPECT_STREQ("Aux9/10", TavrinLedTable_PNCOM[26]);
    EXPECT_STREQ("Meter8_1", TavrinLedTable_FD8[23]);
    EXPECT_STREQ("Meter1_2", TavrinLedTable_FD8[24]);
    EXPECT_STREQ("UDefKeyC", TavrinSwitchTable_USERKEY[6]);
    EXPECT_STREQ("MAINCOM/FOOT_SW", kTavrinFootSwitchElement);
}

TEST(ElementNameTables, RackLedsAndSwitchesOrderShiftAndMenuApart)
{
    const std::set<std::string> leds(TavrinLedTable_PLCOM, TavrinLedTable_PLCOM + TavrinLedTable_PLCOM_Num);
    const std::set<std::string> keys(TavrinSwitchTable_PLCOM, TavrinSwitchTable_PLCOM + TavrinSwitchTable_PLCOM_Num);
    EXPECT_EQ(leds, keys);
    EXPECT_STREQ("Shift", TavrinLedTable_PLCOM[2]);
    EXPECT_STREQ("Menu", TavrinLedTable_PLCOM[3]);
    EXPECT_STREQ("Menu", TavrinSwitchTable_PLCOM[2]);
    EXPECT_STREQ("Shift", TavrinSwitchTable_PLCOM[3]);
}

TEST(ElementNameTables, LedWalkHas421Names)
{
    std::vector<std::string> walk;
    for (unsigned int i = 0; i < TavrinLedTable_PNCOM_Num; ++i) {
        walk.push_back(std::string(SubCpuTable[kBoardPNCOM]) + TavrinLedTable_PNCOM[i]);
    }
    for (unsigned int board = 1; board < SubCpuTable_Num; ++board) {
        for (unsigned int i = 0; i < TavrinLedTable_FD8_Num; ++i) {
            walk.push_back(std::string(SubCpuTable[board]) + TavrinLedTable_FD8[i]);
        }
    }
    ASSERT_EQ(421u, walk.size());
    EXPECT_EQ("PNCOM/MasterCHColor", walk.front());
    EXPECT_EQ(421u, std::set<std::string>(walk.begin(), walk.end()).size());
    EXPECT_EQ(walk[141 + 2 * 56 + 12], "PNFD8_3/Cue5");
}

TEST(ElementNameTables, FaderNumbersAndModels)
{
    const struct {
        unsigned int number;
        const char* name;
    } faders[] = {{0, "PNFD8_1/Fader1"}, {10, "PNFD8_2/Fader3"}, {23, "PNFD8_3/Fader8"},
                  {31, "PNFD8_4/Fader8"}, {32, "PNCOM/FaderMaster"}, {33, ""}};
    for (const auto& f : faders) {
        EXPECT_EQ(f.name, tavrinFaderElementName(f.number)) << f.number;
    }
    // The smaller models carry the fader boards with the highest numbers:
    // each model's channel faders lie on exactly its boards.
    for (unsigned int model = 1; model <= 3; ++model) {
        const TavrinPanelModelBoards* boards = tavrinPanelBoardsOf(model);
        ASSERT_NE(nullptr, boards);
        EXPECT_TRUE(boards->hasPNCOM);
        EXPECT_EQ(boards->faderBoards * 8, boards->channelFaders);
        EXPECT_EQ(32u, boards->firstFader + boards->channelFaders);
        EXPECT_EQ(kBoardPNFD8_4 + 1, boards->firstFaderBoard + boards->faderBoards);
        EXPECT_EQ(std::string(SubCpuTable[boards->firstFaderBoard]) + "Fader1",
                  tavrinFaderElementName(boards->firstFader));
        EXPECT_EQ(boards->faderBoards, boards->chNames);
        EXPECT_EQ(4u, boards->firstChName + boards->chNames - 1);
    }
    EXPECT_EQ(8u, tavrinPanelBoardsOf(2)->firstFader);
    const TavrinPanelModelBoards* rack = tavrinPanelBoardsOf(4);
    ASSERT_NE(nullptr, rack);
    EXPECT_FALSE(rack->hasPNCOM);
    EXPECT_EQ(0u, rack->channelFaders + rack->chNames + rack->faderBoards);
    EXPECT_EQ(nullptr, tavrinPanelBoardsOf(0));
    EXPECT_EQ(nullptr, tavrinPanelBoardsOf(5));
}

template <typename Row>
bool assigned(const HUIAssignList<Row>& list, const char* name)
{
    for (unsigned int i = 0; i < list.count; ++i) {
        if (std::strcmp(list.rows[i].name, name) == 0) {
            return true;
        }
    }
    return false;
}

// A name the tools build must be one the board registers.
TEST(ElementNameTables, EveryInputNameIsRegisteredByItsBoard)
{
    const struct {
        const HUIElementsAssign* board;
        const char* const* switches;
        unsigned int switchCount;
        const char* const* encoders;
        unsigned int encoderCount;
        const char* const* faders;
        unsigned int faderCount;
    } boards[] = {
        {&gPNCOM_Assign, TavrinSwitchTable_PNCOM, TavrinSwitchTable_PNCOM_Num, TavrinEncoderTable_PNCOM,
         TavrinEncoderTable_PNCOM_Num, TavrinFaderTable_PNCOM, TavrinFaderTable_PNCOM_Num},
        {&gPNFD8_Assign, TavrinSwitchTable_FD8, TavrinSwitchTable_FD8_Num, nullptr, 0, TavrinFaderTable_FD8,
         TavrinFaderTable_FD8_Num},
        {&gPLCOM_Assign, TavrinSwitchTable_PLCOM, TavrinSwitchTable_PLCOM_Num, TavrinEncoderTable_PLCOM,
         TavrinEncoderTable_PLCOM_Num, nullptr, 0},
    };
    for (const auto& b : boards) {
        for (unsigned int i = 0; i < b.switchCount; ++i) {
            EXPECT_TRUE(assigned(b.board->switches, b.switches[i])) << b.switches[i];
        }
        for (unsigned int i = 0; i < b.encoderCount; ++i) {
            EXPECT_TRUE(assigned(b.board->encoders, b.encoders[i])) << b.encoders[i];
        }
        for (unsigned int i = 0; i < b.faderCount; ++i) {
            EXPECT_TRUE(assigned(b.board->faders, b.faders[i])) << b.faders[i];
        }
    }
    for (unsigned int i = 0; i < TavrinChNameTable_PNCOM_Num; ++i) {
        EXPECT_TRUE(assigned(gPNCOM_Assign.oleds, TavrinChNameTable_PNCOM[i])) << TavrinChNameTable_PNCOM[i];
    }
}

unsigned int le(const unsigned char* p, unsigned int bytes)
{
    unsigned int v = 0;
    for (unsigned int i = bytes; i-- > 0;) {
        v = (v << 8) | p[i];
    }
    return v;
}

// A pixel of a test image in display coordinates (y from the top).
unsigned int pixelAt(const T_BITMAP& image, unsigned int x, unsigned int y)
{
    const unsigned char* file = image.pData;
    return file[le(file + 10, 4) + (47 - y) * 592 + x];
}

TEST(DisplayTestImages, DescriptorsAndFiles)
{
    for (const T_BITMAP* image : {&sAllON, &sAllOFF, &sCheckered, &sDiagonal, &s16GS}) {
        unsigned char descriptor[24];
        std::memcpy(descriptor, image, sizeof(descriptor));
        EXPECT_EQ(589u, le(descriptor, 2));
        EXPECT_EQ(48u, le(descriptor + 2, 2));
        EXPECT_EQ(7u, le(descriptor + 4, 4));
        EXPECT_EQ(0u, le(descriptor + 8, 4) | le(descriptor + 12, 4));
        const unsigned char* file = image->pData;
        ASSERT_NE(nullptr, file);
        EXPECT_EQ('B', file[0]);
        EXPECT_EQ('M', file[1]);
        EXPECT_EQ(kTavrinTestImageFileSize, le(file + 2, 4));
        EXPECT_EQ(1078u, le(file + 10, 4));
        EXPECT_EQ(40u, le(file + 14, 4));
        EXPECT_EQ(589u, le(file + 18, 4));
        EXPECT_EQ(48u, le(file + 22, 4));
        EXPECT_EQ(1u, le(file + 26, 2));
        EXPECT_EQ(8u, le(file + 28, 2));
        EXPECT_EQ(0u, le(file + 30, 4));
        // Palette: 0 black, 255 white.
        EXPECT_EQ(0u, le(file + 54, 4));
        EXPECT_EQ(0xFFFFFFu, le(file + 54 + 4 * 255, 4));
    }
    EXPECT_EQ(2835u, le(s16GS.pData + 38, 4));
    EXPECT_EQ(0x101010u, le(s16GS.pData + 54 + 4 * 16, 4));
    EXPECT_EQ(0u, le(sAllON.pData + 38, 4));
    EXPECT_EQ(0u, le(sCheckered.pData + 54 + 4 * 16, 4));
}

TEST(DisplayTestImages, PixelRules)
{
    const struct {
        const T_BITMAP* image;
        const char* label;
        unsigned int x, y, value;
    } cases[] = {
        {&sAllON, "on", 0, 0, 255},        {&sAllON, "on", 588, 47, 255},
        {&sAllOFF, "off", 300, 20, 0},     {&sCheckered, "edge", 1, 0, 255},
        {&sCheckered, "edge", 588, 6, 255}, {&sCheckered, "odd", 2, 1, 0},
        {&sCheckered, "even", 2, 2, 255},  {&sDiagonal, "row 0 run", 22, 0, 255},
        {&sDiagonal, "row 0 gap", 23, 0, 0}, {&sDiagonal, "row 0 step", 48, 0, 255},
        {&sDiagonal, "down", 5, 5, 255},   {&sDiagonal, "down step", 29, 5, 255},
        {&sDiagonal, "down gap", 6, 5, 0}, {&sDiagonal, "left edge", 0, 12, 255},
        {&sDiagonal, "row 23 end", 588, 23, 255}, {&sDiagonal, "row 22 end", 588, 22, 0},
        {&sDiagonal, "up", 18, 30, 255},   {&sDiagonal, "up step", 43, 30, 255},
        {&sDiagonal, "up gap", 42, 30, 0}, {&sDiagonal, "right edge", 588, 40, 255},
        {&sDiagonal, "row 47", 551, 47, 255}, {&sDiagonal, "row 47 run", 565, 47, 255},
        {&sDiagonal, "row 47 gap", 564, 47, 0}, {&sDiagonal, "row 47 start", 0, 47, 0},
        {&s16GS, "band 0", 0, 0, 255},     {&s16GS, "band 1", 16, 0, 239},
        {&s16GS, "band 14", 239, 10, 31},  {&s16GS, "gap", 240, 10, 0},
        {&s16GS, "second run", 333, 47, 255}, {&s16GS, "second end", 572, 3, 31},
        {&s16GS, "tail", 573, 3, 0},       {&s16GS, "row 47", 100, 47, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, pixelAt(*c.image, c.x, c.y)) << c.label << " " << c.x << "," << c.y;
    }
    // The row padding stays dark.
    EXPECT_EQ(0u, sAllON.pData[1078 + 589]);
}

}  // namespace
