// The names the panel diagnosis works on: the boards' element tables with
// their sizes, the channel-name displays, and the diagnosis's own lists
// (LED walks, switch and encoder tests).
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIDIAGNAMES_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIDIAGNAMES_H

#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"

namespace TAVRIN {

const unsigned int kDiagChNameCount = 4;
const unsigned char kDiagImageRegion = 100;
const unsigned long kDiagImageDescriptorSize = 24;

extern const char* const kDiagChNameDisplays[kDiagChNameCount];

// The LED walks, names without board prefix.
extern const char* const kDiagWalkStereoInputs[38];
extern const char* const kDiagWalkCentre[78];
extern const char* const kDiagWalkMaster[20];
extern const char* const kDiagWalkAuxFx[9];
extern const char* const TavrinLedTable_PNFD8[72];
extern const char* const kDiagWalkRackKeys[15];
extern const char* const kDiagWalkRackNavigation[3];

// The fader board (1 to 4) that the n-th fader-board switch test (0 to 3)
// of a model addresses.
unsigned int diagFaderBoardOfModel(int model, unsigned int test);
// The 24-byte descriptor of a test image as the display takes it.
inline const unsigned char* diagImage(const T_BITMAP& image)
{
    return reinterpret_cast<const unsigned char*>(&image);
}
// A name that lives as long as the process (element names are few).
const char* diagName(const char* prefix, const char* name);

}  // namespace TAVRIN

#endif
