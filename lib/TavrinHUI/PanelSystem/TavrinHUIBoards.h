// The panel's seven sub-CPU boards: name, address on the panel link,
// application sizes, element table and bit in the connection pattern.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIBOARDS_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIBOARDS_H

#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"

namespace TAVRIN {

struct TavrinHUIBoardDescription {
    const char* name;
    unsigned char address;
    const SubCPUInfo* info;
    const HUIElementsAssign* assign;
    unsigned char connectionBit;  // 0: takes no part in detection
    int versionKind;              // -1: none
};

static const unsigned int kHUIBoardCount = 7;
enum { HUI_PNCOM, HUI_PNFD8_1, HUI_PNFD8_2, HUI_PNFD8_3, HUI_PNFD8_4, HUI_PNFD8_D, HUI_PLCOM };

extern const SubCPUInfo gPNCOM_Info;
extern const SubCPUInfo gPNFD8_Info;
extern const SubCPUInfo gPLCOM_Info;
extern const TavrinHUIBoardDescription gHUIBoards[kHUIBoardCount];

}  // namespace TAVRIN

#endif
