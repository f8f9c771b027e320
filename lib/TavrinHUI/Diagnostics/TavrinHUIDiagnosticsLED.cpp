// The LED tests: all LEDs in one colour, and the walks that light the LEDs
// of one board section one after another until the command ends.
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"

#include "TavrinHUI/Diagnostics/TavrinHUIDiagNames.h"

#include "TavrinCore/TavrinProductInfo.h"

#include <string>

namespace TAVRIN {

// Colours LEDs either all at once or one after another. The colour tests just hand a fixed value
// to allLedSpecColor. For a walk, ledWalk picks a row of kDiagLedWalks by command id, chooses the
// board, stores names and counters through setLEDTimerInfo and starts the timer. lightInOrder then
// makes one step per call from that stored state, lighting the current LED and putting out the one
// before it. The m_led members are the only link between the two, so they must be set before the
// timer starts.
const char* const kDiagWalkStereoInputs[38] = {
    "SelStIn1", "SelStIn2", "CueStIn1", "CueStIn2", "MeterStIn1_1", "MeterStIn2_1", "MeterStIn1_2", "MeterStIn2_2",
    "MeterStIn1_3", "MeterStIn2_3", "OnStIn1", "OnStIn2", "LevelStIn1_1", "LevelStIn1_2", "LevelStIn1_3",
    "LevelStIn1_4", "LevelStIn1_5", "LevelStIn1_6", "LevelStIn1_7", "LevelStIn1_8", "LevelStIn1_9", "LevelStIn1_10",
    "LevelStIn1_11", "LevelStIn1_12", "LevelStIn1_13", "LevelStIn2_1", "LevelStIn2_2", "LevelStIn2_3",
    "LevelStIn2_4", "LevelStIn2_5", "LevelStIn2_6", "LevelStIn2_7", "LevelStIn2_8", "LevelStIn2_9", "LevelStIn2_10",
    "LevelStIn2_11", "LevelStIn2_12", "LevelStIn2_13",
};

// Table order is walking order. Each entry goes out when its successor lights, and "CueClear" at
// the end goes out when "Library" lights again on the next lap.
const char* const kDiagWalkCentre[78] = {
    "Library", "Home", "Menu", "Shift", "UDefKeyA", "UDefKeyB", "UDefKeyC", "UDefKeyD", "UDefKeyE", "UDefKeyF",
    "MuteInput", "MuteFX", "FX1Edit", "FX1Cue", "MeterFX1_1", "MeterFX1_2", "MeterFX1_3", "FX1On", "LevelFX1_1",
    "LevelFX1_2", "LevelFX1_3", "LevelFX1_4", "LevelFX1_5", "LevelFX1_6", "LevelFX1_7", "LevelFX1_8", "LevelFX1_9",
    "LevelFX1_10", "LevelFX1_11", "LevelFX1_12", "LevelFX1_13", "FX2Edit", "FX2Cue", "MeterFX2_1", "MeterFX2_2",
    "MeterFX2_3", "FX2On", "LevelFX2_1", "LevelFX2_2", "LevelFX2_3", "LevelFX2_4", "LevelFX2_5", "LevelFX2_6",
    "LevelFX2_7", "LevelFX2_8", "LevelFX2_9", "LevelFX2_10", "LevelFX2_11", "LevelFX2_12", "LevelFX2_13", "Input1",
    "Input2", "Output", "MeterStereoL_1", "MeterStereoL_2", "MeterStereoL_3", "MeterStereoL_4", "MeterStereoL_5",
    "MeterStereoL_6", "MeterStereoL_7", "MeterStereoL_8", "MeterStereoL_9", "MeterStereoL_10", "MeterStereoL_11",
    "MeterStereoL_12", "MeterStereoR_1", "MeterStereoR_2", "MeterStereoR_3", "MeterStereoR_4", "MeterStereoR_5",
    "MeterStereoR_6", "MeterStereoR_7", "MeterStereoR_8", "MeterStereoR_9", "MeterStereoR_10", "MeterStereoR_11",
    "MeterStereoR_12", "CueClear",
};

// "MasterLabel" and "MasterCHColor" stand three times in a row so that a colour LED can be shown
// in red, green and blue, one entry for each colour.
const char* const kDiagWalkMaster[20] = {
    "SelMaster", "CueMaster", "MeterMaster_1", "MeterMaster_2", "MeterMaster_3", "OnMaster", "MasterLabel",
    "MasterLabel", "MasterLabel", "MasterCHColor", "MasterCHColor", "MasterCHColor", "Aux1", "Aux2", "Aux3", "Aux4",
    "Aux5", "Aux6", "Aux7", "Aux8",
};

const char* const kDiagWalkAuxFx[9] = {
    "Aux9/10", "Aux11/12", "Aux13/14", "Aux15/16", "Aux17/18", "Aux19/20", "FX1", "FX2", "Tap",
};

// The eight "CHColor" names are listed three times as a block. With a group size of 8 the walk
// shows all eight in one colour before it takes the next.
const char* const TavrinLedTable_PNFD8[72] = {
    "Sel1", "Sel2", "Sel3", "Sel4", "Sel5", "Sel6", "Sel7", "Sel8", "Cue1", "Cue2", "Cue3", "Cue4", "Cue5", "Cue6",
    "Cue7", "Cue8", "Meter1_1", "Meter2_1", "Meter3_1", "Meter4_1", "Meter5_1", "Meter6_1", "Meter7_1", "Meter8_1",
    "Meter1_2", "Meter2_2", "Meter3_2", "Meter4_2", "Meter5_2", "Meter6_2", "Meter7_2", "Meter8_2", "Meter1_3",
    "Meter2_3", "Meter3_3", "Meter4_3", "Meter5_3", "Meter6_3", "Meter7_3", "Meter8_3", "On1", "On2", "On3", "On4",
    "On5", "On6", "On7", "On8", "CHColor1", "CHColor2", "CHColor3", "CHColor4", "CHColor5", "CHColor6", "CHColor7",
    "CHColor8", "CHColor1", "CHColor2", "CHColor3", "CHColor4", "CHColor5", "CHColor6", "CHColor7", "CHColor8",
    "CHColor1", "CHColor2", "CHColor3", "CHColor4", "CHColor5", "CHColor6", "CHColor7", "CHColor8",
};

const char* const kDiagWalkRackKeys[15] = {
    "Input", "Group", "Output", "Custom", "Shift", "UDefKeyA", "UDefKeyB", "UDefKeyC", "UDefKeyD", "UDefKeyE",
    "UDefKeyF", "MuteInput", "MuteFX", "Tap", "CueClear",
};

const char* const kDiagWalkRackNavigation[3] = {
    "Library", "Home", "Menu",
};
namespace {

const unsigned int kDiagWalkRed = 0x00FF0000u;
const unsigned int kDiagWalkGreen = 0x0000FF00u;
const unsigned int kDiagWalkBlue = 0x000000FFu;
// Used for LEDs of the types that get no colour sequence.
const unsigned int kDiagWalkFull = 0xFFFFFFFFu;
const unsigned int kDiagWalkStepMs = 200;

struct diagLedWalkRow {
    const char* const* names;
    unsigned int count;
    unsigned int board;  // index in SubCpuTable; the fader boards go by model
    // How many LEDs of type 7 are shown before the colour changes; lightInOrder reads it for no
    // other type.
    unsigned int groupSize;
};

// Rows are in the order of the command ids from ID_LED_PNL on, so a row cannot be moved or
// inserted without changing the ids. The counts are written by hand and must match the tables.
const diagLedWalkRow kDiagLedWalks[] = {
    {kDiagWalkStereoInputs, 38, 0, 0}, {kDiagWalkCentre, 78, 0, 0},       {kDiagWalkMaster, 20, 0, 1},
    {kDiagWalkAuxFx, 9, 0, 0},         {TavrinLedTable_PNFD8, 72, 1, 8},  {TavrinLedTable_PNFD8, 72, 2, 8},
    {TavrinLedTable_PNFD8, 72, 3, 8},  {TavrinLedTable_PNFD8, 72, 4, 8},  {kDiagWalkRackKeys, 15, 5, 0},
    {kDiagWalkRackNavigation, 3, 5, 0},
};

}  // namespace

unsigned int TavrinHUIDiagnostics::allLeds()
{
    return allLedSpecColor(0xFFFFFFFFu);
}

unsigned int TavrinHUIDiagnostics::orangeLeds()
{
    // Full red with a green part of 0x3F and no blue.
    return allLedSpecColor(0x01FF3F00u);
}

unsigned int TavrinHUIDiagnostics::redLeds()
{
    return allLedSpecColor(0x00FF0000u);
}

unsigned int TavrinHUIDiagnostics::greenLeds()
{
    return allLedSpecColor(0x0000FF00u);
}

unsigned int TavrinHUIDiagnostics::blueLeds()
{
    return allLedSpecColor(0x000000FFu);
}

unsigned int TavrinHUIDiagnostics::whiteLeds()
{
    // The three colour bytes equal those of allLeds; only the top byte differs.
    return allLedSpecColor(0x01FFFFFFu);
}

// The id must lie between ID_LED_PNL and ID_LED_PNL + 9, since it indexes the ten rows directly.
unsigned int TavrinHUIDiagnostics::ledWalk(int id)
{
    const diagLedWalkRow& row = kDiagLedWalks[id - ID_LED_PNL];
    unsigned int board = row.board;
    // The fader board rows share one table, so comparing the pointer is enough to recognise them.
    if (row.names == TavrinLedTable_PNFD8) {
        // Unlike the switch tests, the third walk of a ZQ4 goes to the first
        // board, and any other model walks the first board four times.
        static const unsigned int kWalkBoards[3][4] = {{1, 2, 3, 4}, {2, 3, 4, 4}, {3, 4, 1, 4}};
        const int model = m_productType;
        const bool known = model >= 1 && model <= 3;  // ZQ8, ZQ6, ZQ4
        // The row's board number, 1 to 4, is the column. Model 2 with row board 3 gives column 2
        // of the second line, which is board 4.
        board = known ? kWalkBoards[model - 1][row.board - 1] : 1;
    }
    (void)setTimerInfo(kDiagWalkStepMs, false);
    (void)setLEDTimerInfo(row.names, row.count, board, row.groupSize);
    return startTimer();
}

unsigned int TavrinHUIDiagnostics::setLEDTimerInfo(const char* const* names, unsigned int count, unsigned int board,
                                                   unsigned int groupSize)
{
    m_ledNames = names;
    m_ledCount = count;
    m_ledBoard = board;
    m_ledGroupSize = groupSize;
    // A new walk starts at its first LED in the first colour, whatever the walk before left
    // behind.
    m_ledIndex = 0;
    m_ledColorPhase = 0;
    m_ledGroupCounter = 0;
    return 0;
}

// Makes one step of the walk. How many steps an LED takes depends on its type: two for type 3, one
// for the others, where type 7 gets its further colours through repeated table entries.
unsigned int TavrinHUIDiagnostics::lightInOrder()
{
    if (m_ledNames == nullptr || m_ledCount == 0 || m_ledBoard >= 6) {
        return 0;
    }
    const std::string prefix = SubCpuTable[m_ledBoard];
    const std::string current = prefix + m_ledNames[m_ledIndex % m_ledCount];
    // At index 0 the predecessor is the last entry, which closes the ring between two laps.
    const std::string previous = prefix + m_ledNames[m_ledIndex == 0 ? m_ledCount - 1 : m_ledIndex - 1];
    const unsigned short kind = getLedType(current.c_str());
    // Wraps after the last entry: with 3 names, indexes 0 and 1 move on and 2 goes back to 0. The
    // unsigned count - 2 needs at least two names; the shortest table has three.
    const auto advance = [this] { m_ledIndex = m_ledIndex > m_ledCount - 2 ? 0 : m_ledIndex + 1; };

    if (kind == 7) {
        static const unsigned int kPhaseColours[3] = {kDiagWalkRed, kDiagWalkGreen, kDiagWalkBlue};
        (void)indivLedColor(current.c_str(), kPhaseColours[m_ledColorPhase % 3]);
        // With a group of one, the same LED was shown in the colour before.
        const bool sameLed = m_ledColorPhase != 0 && m_ledGroupCounter == 0 && m_ledGroupSize <= 1;
        // Putting out the previous entry here would darken the LED just lit, as both entries name
        // the same one. "MasterLabel" goes red, green, blue this way and goes out when
        // "MasterCHColor" turns red.
        if (!sameLed) {
            (void)indivLedColor(previous.c_str(), 0);
        }
        advance();
        // With a group of 8 the counter runs from 0 to 7 and returns to 0, and only that return
        // moves the colour on. With a group of 1 it stays at 0 and the colour changes on each
        // step.
        if (static_cast<unsigned int>(m_ledGroupCounter) < m_ledGroupSize - 1) {
            m_ledGroupCounter = static_cast<unsigned char>(m_ledGroupCounter + 1);
        } else {
            m_ledGroupCounter = 0;
        }
        if (m_ledGroupCounter == 0) {
            m_ledColorPhase = m_ledColorPhase <= 1 ? static_cast<unsigned char>(m_ledColorPhase + 1) : 0;
        }
    } else if (kind == 3) {
        // The index stays put in the red phase, so the next call finds the same LED and turns it
        // green before moving on.
        if (m_ledColorPhase == 0) {
            (void)indivLedColor(current.c_str(), kDiagWalkRed);
            (void)indivLedColor(previous.c_str(), 0);
        } else if (m_ledColorPhase == 1) {
            (void)indivLedColor(current.c_str(), kDiagWalkGreen);
            advance();
        } else {
            // A phase above 1 does not belong to this type: the LED is passed over and the phase
            // starts again at 0.
            advance();
        }
        m_ledColorPhase = m_ledColorPhase == 0 ? 1 : 0;
    } else {
        (void)indivLedColor(current.c_str(), kDiagWalkFull);
        (void)indivLedColor(previous.c_str(), 0);
        advance();
    }
    return 0;
}

}  // namespace TAVRIN
