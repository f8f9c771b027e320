// The names of every element of every panel board, the boards each console
// model carries, and the test images the panel checks draw on the
// channel-name displays. Element names join a board prefix and a table
// entry ("PNFD8_2/" + "Fader3").
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIELEMENTNAMETABLES_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIELEMENTNAMETABLES_H

#include "miniLCD/DrawAPI/dis_api.h"

#include <string>

namespace TAVRIN {

// Board prefixes; the position is the board index.
const unsigned int SubCpuTable_Num = 6;
extern const char* const SubCpuTable[SubCpuTable_Num];
// Followed by a null entry.
const unsigned int TavrinLedTable_PNCOM_Num = 141;
extern const char* const TavrinLedTable_PNCOM[TavrinLedTable_PNCOM_Num + 1];
const unsigned int TavrinSwitchTable_PNCOM_Num = 48;
extern const char* const TavrinSwitchTable_PNCOM[TavrinSwitchTable_PNCOM_Num];
const unsigned int TavrinEncoderTable_PNCOM_Num = 9;
extern const char* const TavrinEncoderTable_PNCOM[TavrinEncoderTable_PNCOM_Num];
const unsigned int TavrinFaderTable_PNCOM_Num = 1;
extern const char* const TavrinFaderTable_PNCOM[TavrinFaderTable_PNCOM_Num];
const unsigned int TavrinChNameTable_PNCOM_Num = 4;
extern const char* const TavrinChNameTable_PNCOM[TavrinChNameTable_PNCOM_Num];
// The switches that also drive the console GUI.
const unsigned int TavrinSwitchTable_USERKEY_Num = 10;
extern const char* const TavrinSwitchTable_USERKEY[TavrinSwitchTable_USERKEY_Num];
// Followed by a null entry.
const unsigned int TavrinEncoderTable_USERKEY_Num = 5;
extern const char* const TavrinEncoderTable_USERKEY[TavrinEncoderTable_USERKEY_Num + 1];
const unsigned int TavrinLedTable_FD8_Num = 56;
extern const char* const TavrinLedTable_FD8[TavrinLedTable_FD8_Num];
const unsigned int TavrinSwitchTable_FD8_Num = 24;
extern const char* const TavrinSwitchTable_FD8[TavrinSwitchTable_FD8_Num];
const unsigned int TavrinFaderTable_FD8_Num = 8;
extern const char* const TavrinFaderTable_FD8[TavrinFaderTable_FD8_Num];
const unsigned int TavrinLedTable_PLCOM_Num = 18;
extern const char* const TavrinLedTable_PLCOM[TavrinLedTable_PLCOM_Num];
const unsigned int TavrinSwitchTable_PLCOM_Num = 18;
extern const char* const TavrinSwitchTable_PLCOM[TavrinSwitchTable_PLCOM_Num];
const unsigned int TavrinEncoderTable_PLCOM_Num = 5;
extern const char* const TavrinEncoderTable_PLCOM[TavrinEncoderTable_PLCOM_Num];

// Indices into SubCpuTable.
enum TavrinPanelBoardIndex : unsigned int {
    kBoardPNCOM = 0,
    kBoardPNFD8_1 = 1,
    kBoardPNFD8_4 = 4,
    kBoardPLCOM = 5,
};

// The foot switch input of the main board, in no table.
extern const char* const kTavrinFootSwitchElement;

// What a console model (1 ZQ8 .. 4 ZQ-RACK) carries: a contiguous run of
// SubCpuTable boards besides the main board, its channel faders by fader
// number and its channel-name displays (1-based, as in "CHName2").
struct TavrinPanelModelBoards {
    unsigned int model;
    bool hasPNCOM;
    unsigned int firstFaderBoard;  // SubCpuTable index; 0 when none
    unsigned int faderBoards;
    unsigned int firstFader;       // fader number of the first channel fader
    unsigned int channelFaders;
    unsigned int firstChName;
    unsigned int chNames;
};
const unsigned int kTavrinPanelModels = 4;
extern const TavrinPanelModelBoards TavrinPanelBoardsPerModel[kTavrinPanelModels];
// The entry of a model, null for an unknown one.
const TavrinPanelModelBoards* tavrinPanelBoardsOf(unsigned int model);

// Fader number 0 to 31 is a channel fader of a fader board, 32 the master.
const unsigned int kTavrinMasterFaderNumber = 32;
// "PNFD8_2/Fader3" for 10, "PNCOM/FaderMaster" for 32, empty above.
std::string tavrinFaderElementName(unsigned int number);

// Channel-name display test images: descriptors of 589 x 48 8-bit BMP files.
const unsigned int kTavrinTestImageWidth = 589;
const unsigned int kTavrinTestImageHeight = 48;
const unsigned int kTavrinTestImageFileSize = 29494;
extern const T_BITMAP sAllON;
extern const T_BITMAP sAllOFF;
extern const T_BITMAP sCheckered;
extern const T_BITMAP sDiagonal;
extern const T_BITMAP s16GS;

}  // namespace TAVRIN

#endif
