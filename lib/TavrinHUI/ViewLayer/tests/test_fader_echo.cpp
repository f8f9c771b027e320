// Motor faders on the simulated panel of each model with fader boards: the
// boards report where each knob arrived after every move, and the panel
// must take those reports for the echo of its own moves, not for a hand;
// the fader calibration stored in the tree aims no motor past its travel.
#include "LayerPanel.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/PLIO/AppFader.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Moves the panel has still to send, or sent and not yet had answered
    // and handled, on the boards it links (a board that takes no part in
    // the detection is never sent any).
    unsigned int unsettled()
    {
        unsigned int total = 0;
        for (unsigned int board : GetParam().boards) {
            PLIO::AppFader* app = panel.system.board(board).faderApplication();
            if (app != nullptr && TAVRIN::gHUIBoards[board].connectionBit != 0) {
                total += app->movesUnsettled();
            }
        }
        return total;
    }
    // Turns until the motors are at rest: every move sent has been
    // answered and its answer handled, and no board is sent a move for
    // some turns, time for anything written on an answer to move a motor
    // again.
    void settle()
    {
        int last = moves();
        unsigned int quiet = 0;
        ASSERT_TRUE(panel.turnUntil([&] {
            const int now = moves();
            quiet = now == last ? quiet + 1 : 0;
            last = now;
            return quiet >= 30 && unsettled() == 0;
        })) << unsettled() << " moves unsettled";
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

// Another client moves a band twice in a row: the second move waits to go
// while the motor answers the first. Each answer is the echo of its own
// move; the second's, a step off the flat position after the position
// library's round trip, writes nothing either.
TEST_P(FaderEchoOnPanel, AMoveQueuedWhileTheLastIsAnsweredKeepsItsOwnEcho)
{
    const std::vector<int> flat = shapeBands({});
    settle();
    geqOnFaderForMix1();
    zqtest::SubCpuBoard& board = firstFaderBoard();
    const zqtest::SubCpuBoard::Motor motor;
    board.setMotor(faderOfStrip(0), motor);
    // Strip 1 is band 1.
    const int before = board.moves();
    ASSERT_EQ(0u, write("Mixing", "Mix/GEQ/Band/Gain", {0, 0, 0}, 600));
    ASSERT_TRUE(panel.turnUntil([&] { return board.moves() > before; }));
    panel.clock.advance(motor.fullTravelMs);
    ASSERT_EQ(0u, write("Mixing", "Mix/GEQ/Band/Gain", {0, 0, 0}, 0));
    ASSERT_GT(board.deliverDue(), 0u);
    ASSERT_TRUE(panel.turnUntil([&] {
        (void)board.deliverDue();
        return board.moves() > before + 1 && board.scheduledReports() == 0;
    }));
    settle();
    EXPECT_EQ(flat, bands());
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

// Fader calibration stored before the panel starts, by strip (calibration
// index strip + 1). What the tree allows and the faders cannot take, a
// survey point past the travel (0 to 1023) or a power past a byte, is no
// calibration of that fader: the standard survey, the default powers.
const struct StoredFader {
    unsigned int strip;
    unsigned int survey[4];  // all 0: none stored
    unsigned int powers[4];  // UpDuty, DownDuty, UpMaxDuty, DownMaxDuty; all 0: not calibrated
    bool ownSurvey;
    bool ownPowers;
} kStored[] = {
    {0, {3, 420, 770, 1005}, {}, true, false},     {1, {3, 420, 770, 1024}, {}, false, false},
    {2, {3, 420, 770, 4000}, {}, false, false},    {3, {1100, 1500, 2000, 4000}, {}, false, false},
    {4, {603, 1020, 1370, 1605}, {}, false, false}, {5, {}, {255, 116, 0, 0}, false, true},
    {6, {}, {256, 116, 0, 0}, false, false},       {7, {}, {300, 116, 0, 0}, false, false},
    {8, {}, {1000, 116, 0, 0}, false, false},      {9, {}, {90, 90, 256, 100}, false, false},
    {10, {}, {90, 90, 200, 1000}, false, false},
};
// Nothing stored: the standard survey and the default powers.
const unsigned int kPlainStrip = 11;

class StoredCalibrationOnPanel : public FaderEchoOnPanel {
protected:
    void SetUp() override
    {
        tavrintest::Console& console = tavrintest::Console::get(tavrintest::editorRoots());
        static const char* const kPositions[4] = {"Position1", "Position2", "Position3", "Position4"};
        static const char* const kPowers[4] = {"UpDuty", "DownDuty", "UpMaxDuty", "DownMaxDuty"};
        for (const StoredFader& f : kStored) {
            for (unsigned int k = 0; k < 4; ++k) {
                if (f.survey[3] != 0) {
                    store(console, kPositions[k], f.strip, f.survey[k]);
                }
                if (f.powers[0] != 0) {
                    store(console, kPowers[k], f.strip, f.powers[k]);
                }
            }
            if (f.powers[0] != 0) {
                store(console, "FactoryCalib", f.strip, 1);
            }
        }
        panel.open(GetParam());
    }
    void store(tavrintest::Console& console, const char* item, unsigned int strip, unsigned int value)
    {
        const std::string path = std::string("FaderCalib/Fader/") + item;
        const std::vector<unsigned int> at = {0, strip + 1};
        const JVariant before = console.get("Calibration", path.c_str(), at);
        panel.resets.push_back(
            [&console, path, at, before] { (void)console.set("Calibration", path.c_str(), at, before); });
        ASSERT_EQ(0u, console.set("Calibration", path.c_str(), at, JVariant(value)) & 0x80000000u) << path;
    }
    std::vector<unsigned short> targets(unsigned int strip)
    {
        return boardOfStrip(strip).driveTargets(faderOfStrip(strip));
    }
    int inputLevel(unsigned int strip)
    {
        return panel.console->get("Mixing", "InputChannel/Fader/Level", {strip}).toInt32();
    }
};

TEST_P(StoredCalibrationOnPanel, NoMotorIsAimedPastItsTravelAndEveryPowerIsStoredOrDefault)
{
    // Targets: inside the travel at every level, the standard survey's
    // where the stored one was past it.
    for (int level : {-2000, 1000, -32768, -2000}) {
        SCOPED_TRACE("level " + std::to_string(level));
        for (unsigned int strip = 0; strip <= kPlainStrip; ++strip) {
            ASSERT_EQ(0u, write("Mixing", "InputChannel/Fader/Level", {strip}, level));
        }
        settle();
        for (const StoredFader& f : kStored) {
            const std::vector<unsigned short> sent = targets(f.strip);
            ASSERT_FALSE(sent.empty()) << "strip " << f.strip + 1;
            EXPECT_LE(*std::max_element(sent.begin(), sent.end()), 1023) << "strip " << f.strip + 1;
            if (f.survey[3] != 0 && f.ownSurvey && level == -2000) {
                EXPECT_NE(targets(kPlainStrip).back(), sent.back()) << "strip " << f.strip + 1;
            } else if (f.survey[3] != 0 && !f.ownSurvey) {
                EXPECT_EQ(targets(kPlainStrip).back(), sent.back()) << "strip " << f.strip + 1;
            }
        }
    }
    // Drive records, after the fader application's own: the stored powers,
    // or the defaults where one is past a byte (the boards here take the
    // old format).
    const std::vector<zqtest::SubCpuBoard::DriveRecord> plain =
        boardOfStrip(kPlainStrip).driveRecords(faderOfStrip(kPlainStrip));
    ASSERT_EQ(2u, plain.size());
    for (const StoredFader& f : kStored) {
        const std::vector<zqtest::SubCpuBoard::DriveRecord> records =
            boardOfStrip(f.strip).driveRecords(faderOfStrip(f.strip));
        ASSERT_EQ(2u, records.size()) << "strip " << f.strip + 1;
        if (f.ownPowers) {
            unsigned char up = 0;
            (void)TAVRIN::TavrinHUIFaderDrive::getMinPow(records.back().data(), 0, &up, false);
            EXPECT_EQ(f.powers[0], up) << "strip " << f.strip + 1;
        } else {
            EXPECT_EQ(plain.back(), records.back()) << "strip " << f.strip + 1;
        }
    }
    // A knob at the top of its travel reads as the top of the level.
    for (unsigned int strip : {1u, 2u, 3u, 4u, kPlainStrip}) {
        ASSERT_TRUE(panel.reportIn(boardOfStrip(strip).moveFaderByHand(faderOfStrip(strip), 1023)));
        EXPECT_TRUE(panel.turnUntil([&] { return inputLevel(strip) != -2000; }, 50)) << "strip " << strip + 1;
        EXPECT_EQ(1000, inputLevel(strip)) << "strip " << strip + 1;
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
INSTANTIATE_TEST_SUITE_P(Models, StoredCalibrationOnPanel, testing::ValuesIn(faderModels()),
                         [](const testing::TestParamInfo<LayerModel>& info) { return std::string(info.param.name); });

}  // namespace faderecho
