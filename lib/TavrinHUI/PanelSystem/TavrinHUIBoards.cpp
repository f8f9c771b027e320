#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"

namespace TAVRIN {
namespace {

// The control boards' records follow their tables: a key has room for
// five more switches than the table lists.
SubCPUInfo controlBoardInfo(const HUIElementsAssign& assign, unsigned int leds, unsigned int ledElements)
{
    return SubCPUInfo{leds,
                      ledElements,
                      assign.ledGroups.count,
                      assign.switches.count + 5,
                      assign.encoders.count,
                      assign.faders.count,
                      0,
                      assign.lcds.count,
                      3,
                      assign.oleds.count};
}

}  // namespace

const SubCPUInfo gPNCOM_Info = controlBoardInfo(gPNCOM_Assign, 145, 141);
const SubCPUInfo gPNFD8_Info = {72, 56, 8, 24, 0, 8, 0, 0, 0, 0};
const SubCPUInfo gPLCOM_Info = controlBoardInfo(gPLCOM_Assign, 18, 18);

const TavrinHUIBoardDescription gHUIBoards[kHUIBoardCount] = {
    {"PNCOM", 0x3A, &gPNCOM_Info, &gPNCOM_Assign, 0x01, 12},
    {"PNFD8_1", 0x38, &gPNFD8_Info, &gPNFD8_Assign, 0x02, 8},
    {"PNFD8_2", 0x36, &gPNFD8_Info, &gPNFD8_Assign, 0x04, 9},
    {"PNFD8_3", 0x34, &gPNFD8_Info, &gPNFD8_Assign, 0x08, 10},
    {"PNFD8_4", 0x32, &gPNFD8_Info, &gPNFD8_Assign, 0x10, 11},
    {"PNFD8_D", 0x30, &gPNFD8_Info, &gPNFD8_Assign, 0x00, -1},
    {"PLCOM", 0x3C, &gPLCOM_Info, &gPLCOM_Assign, 0x20, 13},
};

}  // namespace TAVRIN
