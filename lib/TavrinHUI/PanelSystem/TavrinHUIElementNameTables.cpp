#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"

namespace TAVRIN {

const char* const SubCpuTable[SubCpuTable_Num] = {
    "PNCOM/", "PNFD8_1/", "PNFD8_2/", "PNFD8_3/", "PNFD8_4/", "PLCOM/"};

const char* const TavrinLedTable_PNCOM[TavrinLedTable_PNCOM_Num + 1] = {
    "MasterCHColor", "MasterLabel", "SelStIn1", "CueStIn1", "OnStIn1", "SelStIn2",
    "CueStIn2", "OnStIn2", "SelMaster", "CueMaster", "OnMaster", "Library",
    "Home", "Shift", "Menu", "Input1", "Input2", "Output",
    "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6",
    "Aux7", "Aux8", "Aux9/10", "Aux11/12", "Aux13/14", "Aux15/16",
    "Aux17/18", "Aux19/20", "FX1", "FX2", "Tap", "UDefKeyA",
    "UDefKeyB", "UDefKeyC", "UDefKeyD", "UDefKeyE", "UDefKeyF", "MuteInput",
    "MuteFX", "FX1Edit", "FX1Cue", "FX1On", "FX2Edit", "FX2Cue",
    "FX2On", "CueClear", "MeterStIn1_1", "MeterStIn1_2", "MeterStIn1_3", "MeterStIn2_1",
    "MeterStIn2_2", "MeterStIn2_3", "LevelStIn1_1", "LevelStIn1_2", "LevelStIn1_3", "LevelStIn1_4",
    "LevelStIn1_5", "LevelStIn1_6", "LevelStIn1_7", "LevelStIn1_8", "LevelStIn1_9", "LevelStIn1_10",
    "LevelStIn1_11", "LevelStIn1_12", "LevelStIn1_13", "LevelStIn2_1", "LevelStIn2_2", "LevelStIn2_3",
    "LevelStIn2_4", "LevelStIn2_5", "LevelStIn2_6", "LevelStIn2_7", "LevelStIn2_8", "LevelStIn2_9",
    "LevelStIn2_10", "LevelStIn2_11", "LevelStIn2_12", "LevelStIn2_13", "MeterFX1_1", "MeterFX1_2",
    "MeterFX1_3", "MeterFX2_1", "MeterFX2_2", "MeterFX2_3", "LevelFX1_1", "LevelFX1_2",
    "LevelFX1_3", "LevelFX1_4", "LevelFX1_5", "LevelFX1_6", "LevelFX1_7", "LevelFX1_8",
    "LevelFX1_9", "LevelFX1_10", "LevelFX1_11", "LevelFX1_12", "LevelFX1_13", "LevelFX2_1",
    "LevelFX2_2", "LevelFX2_3", "LevelFX2_4", "LevelFX2_5", "LevelFX2_6", "LevelFX2_7",
    "LevelFX2_8", "LevelFX2_9", "LevelFX2_10", "LevelFX2_11", "LevelFX2_12", "LevelFX2_13",
    "MeterMaster_1", "MeterMaster_2", "MeterMaster_3", "MeterStereoL_1", "MeterStereoL_2", "MeterStereoL_3",
    "MeterStereoL_4", "MeterStereoL_5", "MeterStereoL_6", "MeterStereoL_7", "MeterStereoL_8", "MeterStereoL_9",
    "MeterStereoL_10", "MeterStereoL_11", "MeterStereoL_12", "MeterStereoR_1", "MeterStereoR_2", "MeterStereoR_3",
    "MeterStereoR_4", "MeterStereoR_5", "MeterStereoR_6", "MeterStereoR_7", "MeterStereoR_8", "MeterStereoR_9",
    "MeterStereoR_10", "MeterStereoR_11", "MeterStereoR_12",
    nullptr};

const char* const TavrinSwitchTable_PNCOM[TavrinSwitchTable_PNCOM_Num] = {
    "SelStIn1", "CueStIn1", "OnStIn1", "SelStIn2", "CueStIn2", "OnStIn2",
    "SelMaster", "CueMaster", "OnMaster", "Library", "Home", "Shift",
    "Menu", "Input1", "Input2", "Output", "Aux1", "Aux2",
    "Aux3", "Aux4", "Aux5", "Aux6", "Aux7", "Aux8",
    "Aux9/10", "Aux11/12", "Aux13/14", "Aux15/16", "Aux17/18", "Aux19/20",
    "FX1", "FX2", "Tap", "UDefKeyA", "UDefKeyB", "UDefKeyC",
    "UDefKeyD", "UDefKeyE", "UDefKeyF", "MuteInput", "MuteFX", "FX1Edit",
    "FX1Cue", "FX1On", "FX2Edit", "FX2Cue", "FX2On", "CueClear"};

const char* const TavrinEncoderTable_PNCOM[TavrinEncoderTable_PNCOM_Num] = {
    "UDefKnobA", "UDefKnobB", "UDefKnobC", "UDefKnobD", "LevelStInKnob1", "LevelStInKnob2",
    "LevelFXKnob1", "LevelFXKnob2", "Razuv&Azod"};

const char* const TavrinFaderTable_PNCOM[TavrinFaderTable_PNCOM_Num] = {
    "FaderMaster"};

const char* const TavrinChNameTable_PNCOM[TavrinChNameTable_PNCOM_Num] = {
    "CHName1", "CHName2", "CHName3", "CHName4"};

const char* const TavrinSwitchTable_USERKEY[TavrinSwitchTable_USERKEY_Num] = {
    "Library", "Home", "Shift", "Menu", "UDefKeyA", "UDefKeyB",
    "UDefKeyC", "UDefKeyD", "UDefKeyE", "UDefKeyF"};

const char* const TavrinEncoderTable_USERKEY[TavrinEncoderTable_USERKEY_Num + 1] = {
    "UDefKnobA", "UDefKnobB", "UDefKnobC", "UDefKnobD", "Razuv&Azod",
    nullptr};

const char* const TavrinLedTable_FD8[TavrinLedTable_FD8_Num] = {
    "Sel1", "Sel2", "Sel3", "Sel4", "Sel5", "Sel6",
    "Sel7", "Sel8", "Cue1", "Cue2", "Cue3", "Cue4",
    "Cue5", "Cue6", "Cue7", "Cue8", "Meter1_1", "Meter2_1",
    "Meter3_1", "Meter4_1", "Meter5_1", "Meter6_1", "Meter7_1", "Meter8_1",
    "Meter1_2", "Meter2_2", "Meter3_2", "Meter4_2", "Meter5_2", "Meter6_2",
    "Meter7_2", "Meter8_2", "Meter1_3", "Meter2_3", "Meter3_3", "Meter4_3",
    "Meter5_3", "Meter6_3", "Meter7_3", "Meter8_3", "On1", "On2",
    "On3", "On4", "On5", "On6", "On7", "On8",
    "CHColor1", "CHColor2", "CHColor3", "CHColor4", "CHColor5", "CHColor6",
    "CHColor7", "CHColor8"};

const char* const TavrinSwitchTable_FD8[TavrinSwitchTable_FD8_Num] = {
    "Sel1", "Sel2", "Sel3", "Sel4", "Sel5", "Sel6",
    "Sel7", "Sel8", "Cue1", "Cue2", "Cue3", "Cue4",
    "Cue5", "Cue6", "Cue7", "Cue8", "On1", "On2",
    "On3", "On4", "On5", "On6", "On7", "On8"};

const char* const TavrinFaderTable_FD8[TavrinFaderTable_FD8_Num] = {
    "Fader1", "Fader2", "Fader3", "Fader4", "Fader5", "Fader6",
    "Fader7", "Fader8"};

const char* const TavrinLedTable_PLCOM[TavrinLedTable_PLCOM_Num] = {
    "Library", "Home", "Shift", "Menu", "Input", "Group",
    "Output", "Custom", "Tap", "UDefKeyA", "UDefKeyB", "UDefKeyC",
    "UDefKeyD", "UDefKeyE", "UDefKeyF", "MuteInput", "MuteFX", "CueClear"};

const char* const TavrinSwitchTable_PLCOM[TavrinSwitchTable_PLCOM_Num] = {
    "Library", "Home", "Menu", "Shift", "Input", "Group",
    "Output", "Custom", "Tap", "UDefKeyA", "UDefKeyB", "UDefKeyC",
    "UDefKeyD", "UDefKeyE", "UDefKeyF", "MuteInput", "MuteFX", "CueClear"};

const char* const TavrinEncoderTable_PLCOM[TavrinEncoderTable_PLCOM_Num] = {
    "UDefKnobA", "UDefKnobB", "UDefKnobC", "UDefKnobD", "Razuv&Azod"};

const char* const kTavrinFootSwitchElement = "MAINCOM/FOOT_SW";

// The smaller models carry the fader boards with the highest numbers.
const TavrinPanelModelBoards TavrinPanelBoardsPerModel[kTavrinPanelModels] = {
    {1, true, 1, 4, 0, 32, 1, 4},
    {2, true, 2, 3, 8, 24, 2, 3},
    {3, true, 3, 2, 16, 16, 3, 2},
    {4, false, 0, 0, 0, 0, 0, 0},
};

const TavrinPanelModelBoards* tavrinPanelBoardsOf(unsigned int model)
{
    for (const TavrinPanelModelBoards& entry : TavrinPanelBoardsPerModel) {
        if (entry.model == model) {
            return &entry;
        }
    }
    return nullptr;
}

std::string tavrinFaderElementName(unsigned int number)
{
    if (number == kTavrinMasterFaderNumber) {
        return std::string(SubCpuTable[kBoardPNCOM]) + TavrinFaderTable_PNCOM[0];
    }
    if (number > kTavrinMasterFaderNumber) {
        return std::string();
    }
    return std::string(SubCpuTable[kBoardPNFD8_1 + number / 8]) + TavrinFaderTable_FD8[number % 8];
}

}  // namespace TAVRIN
