// Motor faders on the simulated panel of each model with fader boards: the
// boards report where each knob arrived after every move, and the panel
// must take those reports for the echo of its own moves, not for a hand.
#include "LayerPanel.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/PLIO/AppFader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace faderecho {

using layertest::LayerModel;

unsigned int packed(int category, int index)
{
    return TAVRIN::TavrinChInfo(category, index, false).toData();
}

// The channel modules whose faders the banks show, with their counts.
const struct {
    const char* module;
    unsigned int count;
} kModules[] = {{"InputChannel", 40}, {"StInChannel", 4}, {"FxRtnChannel", 4}, {"Mix", 8}, {"StMix", 12},
                {"Matrix", 4},        {"Stereo", 2},      {"Mono", 1},         {"DCA", 8}};

class FaderEchoOnPanel : public testing::TestWithParam<LayerModel> {
protected:
    void SetUp() override { panel.open(GetParam()); }
    void TearDown() override { panel.close(); }

    int moves()
    {
        int total = 0;
        for (unsigned int board : GetParam().boards) {
            total += panel.panel.board(TAVRIN::gHUIBoards[board].address).moves();
        }
        return total;
    }
    // Turns until the motors are at rest: no board is sent a move for
    // some turns, time for every arrival report to come back and be
    // handled, and for anything written on it to move a motor again.
    void settle()
    {
        int last = moves();
        unsigned int quiet = 0;
        ASSERT_TRUE(panel.turnUntil([&] {
            const int now = moves();
            quiet = now == last ? quiet + 1 : 0;
            last = now;
            return quiet >= 30;
        }));
    }
    unsigned int write(const char* root, const char* path, std::vector<unsigned int> channels, int value)
    {
        return panel.write(root, path, std::move(channels), JVariant(value)) & 0x80000000u;
    }
    // Every channel's fader level, a level of its own each, not at an end
    // of the travel.
    std::map<std::string, int> setLevels()
    {
        int level = -4100;
        for (const auto& m : kModules) {
            for (unsigned int c = 0; c < m.count; ++c) {
                const std::string path = std::string(m.module) + "/Fader/Level";
                EXPECT_EQ(0u, write("Mixing", path.c_str(), {c}, level)) << m.module << c;
                level += 60;
            }
        }
        return levels();
    }
    std::map<std::string, int> levels()
    {
        std::map<std::string, int> out;
        for (const auto& m : kModules) {
            for (unsigned int c = 0; c < m.count; ++c) {
                const std::string path = std::string(m.module) + "/Fader/Level";
                out[std::string(m.module) + " " + std::to_string(c + 1)] =
                    panel.console->get("Mixing", path.c_str(), {c}).toInt32();
            }
        }
        return out;
    }
    unsigned int selected() { return panel.console->get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32(); }
    void showBank(const char* key, unsigned int kind)
    {
        panel.resets.push_back(
            [&] { (void)panel.console->set("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(0u)); });
        TAVRIN::TavrinHUIViewLayerBase& layer = panel.layer();
        ASSERT_TRUE(panel.pressKey(std::string("PNCOM/") + key, true));
        ASSERT_TRUE(panel.turnUntil([&] { return layer.currentBank() == kind; })) << key;
        ASSERT_TRUE(panel.pressKey(std::string("PNCOM/") + key, false));
        settle();
    }
    // Mix 1's GEQ: the bands of `shaped` at their gains, the rest flat.
    std::vector<int> shapeBands(const std::map<unsigned int, int>& shaped)
    {
        for (unsigned int band = 0; band < 31; ++band) {
            const auto s = shaped.find(band);
            EXPECT_EQ(0u, write("Mixing", "Mix/GEQ/Band/Gain", {0, 0, band}, s != shaped.end() ? s->second : 0))
                << band;
        }
        return bands();
    }
    std::vector<int> bands()
    {
        std::vector<int> out(31, 0);
        for (unsigned int band = 0; band < 31; ++band) {
            out[band] = panel.console->get("Mixing", "Mix/GEQ/Band/Gain", {0, 0, band}).toInt32();
        }
        return out;
    }
    void geqOnFaderForMix1()
    {
        ASSERT_EQ(0u, panel.write("ConsoleStatus", "Common/GEQOnFader/TargetGEQ", {}, JVariant(1u)) & 0x80000000u);
        ASSERT_EQ(1u, panel.layer().geqTarget());
        settle();
    }
    // The link to every board starts again: each fader application sends
    // every fader's last position again, as after a reset of the link.
    void resetLinks()
    {
        const int before = moves();
        for (unsigned int board : GetParam().boards) {
            if (PLIO::AppFader* app = panel.system.board(board).faderApplication()) {
                (void)app->reset();
            }
        }
        ASSERT_TRUE(panel.turnUntil([&] { return moves() > before; }));
        settle();
    }
    // The first fader board of the model: strips 1 to 8.
    zqtest::SubCpuBoard& firstFaderBoard()
    {
        return panel.panel.board(TAVRIN::gHUIBoards[GetParam().boards[1]].address);
    }
    // Strip `strip` (from 0) of the model: its board and the board's fader.
    zqtest::SubCpuBoard& boardOfStrip(unsigned int strip)
    {
        return panel.panel.board(TAVRIN::gHUIBoards[GetParam().boards[1 + strip / 8]].address);
    }
    static unsigned char faderOfStrip(unsigned int strip)
    {
        const std::string name = "Fader" + std::to_string(strip % 8 + 1);
        const TAVRIN::HUIElementsAssign& assign = TAVRIN::gPNFD8_Assign;
        for (unsigned int i = 0; i < assign.faders.count; ++i) {
            if (name == assign.faders.rows[i].name) {
                return static_cast<unsigned char>(assign.faders.rows[i].fader);
            }
        }
        ADD_FAILURE() << "no " << name;
        return 0;
    }
    // Any bank, by the tree's selected bank as the bank keys write it.
    void selectBank(unsigned int kind)
    {
        ASSERT_EQ(0u, panel.write("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(kind)) & 0x80000000u);
        ASSERT_TRUE(panel.turnUntil([&] { return panel.layer().currentBank() == kind; })) << kind;
        settle();
    }

    layertest::LayerPanel panel;
};

TEST_P(FaderEchoOnPanel, BankChangesMoveNoLevelAndSelectNothing)
{
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    const std::map<std::string, int> before = setLevels();
    settle();
    ASSERT_EQ(before, levels());
    const struct {
        const char* key;
        unsigned int kind;
    } banks[] = {{"Output", FaderBank::Output}, {"Input2", FaderBank::Input2}, {"Input1", FaderBank::Input1},
                 {"Output", FaderBank::Output}, {"Input1", FaderBank::Input1}};
    for (const auto& bank : banks) {
        showBank(bank.key, bank.kind);
        EXPECT_EQ(before, levels()) << "after " << bank.key;
        EXPECT_EQ(packed(3, 5), selected()) << std::hex << selected() << " after " << bank.key;
    }
}

TEST_P(FaderEchoOnPanel, GEQOnFaderLeavesEveryBandAsItWas)
{
    // A few bands boosted or cut, the rest flat: the bus has bands to spend.
    const std::vector<int> before = shapeBands({{2, -350}, {7, 450}, {13, 650}, {22, -1200}, {30, 150}});
    settle();
    geqOnFaderForMix1();
    EXPECT_EQ(before, bands());
}

TEST_P(FaderEchoOnPanel, GEQBandLocksReleasedLeaveTheFlatBandsFlat)
{
    // Twelve bands in use: the flat ones are held at 0 until one is free.
    std::map<unsigned int, int> shaped;
    for (unsigned int band = 0; band < 12; ++band) {
        shaped[band * 2 + 1] = band % 2 == 0 ? 300 : -450;
    }
    std::vector<int> before = shapeBands(shaped);
    settle();
    geqOnFaderForMix1();
    ASSERT_EQ(before, bands());
    // Another client flattens one: the locks are released, and the motors
    // they drive write nothing.
    ASSERT_EQ(0u, write("Mixing", "Mix/GEQ/Band/Gain", {0, 0, 1}, 0));
    before[1] = 0;
    settle();
    EXPECT_EQ(before, bands());
}

TEST_P(FaderEchoOnPanel, AHandMoveAfterTheMotorsStillWrites)
{
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    const std::map<std::string, int> before = setLevels();
    settle();
    showBank("Output", FaderBank::Output);
    showBank("Input1", FaderBank::Input1);
    ASSERT_EQ(before, levels());
    // Strip 1 of the input bank is input 1.
    const int from = panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32();
    ASSERT_TRUE(panel.reportIn(firstFaderBoard().moveFaderByHand(0, 800)));
    ASSERT_TRUE(panel.turnUntil(
        [&] { return panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32() != from; }));
    EXPECT_LT(from, panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32());
    EXPECT_TRUE(panel.turnUntil([&] { return selected() == packed(3, 0); })) << std::hex << selected();
    // The knob stays where the hand left it: nothing else was written.
    settle();
    std::map<std::string, int> expected = before;
    expected["InputChannel 1"] = panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32();
    EXPECT_EQ(expected, levels());
}

TEST_P(FaderEchoOnPanel, ALinkResetMovesNoLevelAndSelectsNothing)
{
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    const std::map<std::string, int> before = setLevels();
    settle();
    ASSERT_EQ(before, levels());
    for (const char* bank : {"Input1", "Output"}) {
        if (std::string(bank) == "Output") {
            showBank("Output", FaderBank::Output);
            ASSERT_EQ(before, levels());
        }
        resetLinks();
        const std::map<std::string, int> after = levels();
        for (const auto& level : before) {
            EXPECT_EQ(level.second, after.at(level.first)) << level.first << " bank " << bank;
        }
        EXPECT_EQ(packed(3, 5), selected()) << std::hex << selected() << " bank " << bank;
    }
    // A hand move after the reset is still written. Strip 1 of the input
    // bank is input 1.
    showBank("Input1", FaderBank::Input1);
    resetLinks();
    const int from = panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32();
    ASSERT_EQ(before.at("InputChannel 1"), from);
    ASSERT_TRUE(panel.reportIn(firstFaderBoard().moveFaderByHand(0, 800)));
    ASSERT_TRUE(panel.turnUntil(
        [&] { return panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32() != from; }));
    EXPECT_LT(from, panel.console->get("Mixing", "InputChannel/Fader/Level", {0}).toInt32());
    EXPECT_TRUE(panel.turnUntil([&] { return selected() == packed(3, 0); })) << std::hex << selected();
}

// A strip its bank leaves without a channel drives nothing: its motor is
// parked, not sent the level of the channel it showed before, and a hand on
// it changes no level. The strips with a channel follow their levels.
TEST_P(FaderEchoOnPanel, StripsWithoutAChannelDriveNothing)
{
    ASSERT_EQ(0u, panel.write("ConsoleSetup", "Common/SelectedCH", {}, JVariant(packed(3, 5))) & 0x80000000u);
    const std::map<std::string, int> before = setLevels();
    settle();
    TAVRIN::TavrinHUIFaderPositionLib& positions = TAVRIN::TavrinHUIFaderPositionLib::getInstance();
    for (unsigned int kind : {FaderBank::Output, FaderBank::Input2, FaderBank::Group, FaderBank::Custom,
                              FaderBank::Input1}) {
        SCOPED_TRACE("bank " + std::to_string(kind));
        selectBank(kind);
        std::vector<unsigned int> empty;
        for (unsigned int strip = 0; strip < GetParam().strips; ++strip) {
            const TAVRIN::TavrinChInfo channel =
                panel.layer().stripCollection()->getChInfo(static_cast<FaderBank::KindOfFaderBank>(kind), strip);
            const int parked = positions.internalDataToFader(0, static_cast<int>(strip), 0);
            const int at = boardOfStrip(strip).faderPosition(faderOfStrip(strip));
            if (channel.getCategory() == TAVRIN::TavrinChInfo::CHCAT_NONE) {
                empty.push_back(strip);
                EXPECT_EQ(parked, at) << "strip " << strip + 1;
            } else if (channel.getCategory() != TAVRIN::TavrinChInfo::CHCAT_MONITOR) {
                EXPECT_NE(parked, at) << "strip " << strip + 1;
            }
        }
        for (unsigned int strip : empty) {
            ASSERT_TRUE(panel.reportIn(boardOfStrip(strip).moveFaderByHand(faderOfStrip(strip), 800)));
        }
        // Past the second after which a move not taken is driven back.
        panel.turns(150);
        settle();
        EXPECT_EQ(before, levels());
    }
}

std::vector<LayerModel> faderModels()
{
    std::vector<LayerModel> out;
    for (const LayerModel& model : layertest::layerModels()) {
        if (model.strips > 0) {
            out.push_back(model);
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Models, FaderEchoOnPanel, testing::ValuesIn(faderModels()),
                         [](const testing::TestParamInfo<LayerModel>& info) { return std::string(info.param.name); });

}  // namespace faderecho
