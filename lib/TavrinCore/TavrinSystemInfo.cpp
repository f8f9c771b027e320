/*
 * Holds the table of system information keys and hands it as a whole to the system thread. The
 * "UpdateState/" keys are the ones TavrinUpdateAccessor builds from its target names, so both
 * lists must change together.
 */
#include "TavrinCore/TavrinSystemInfo.h"

#include "TMS/SystemThread.h"

namespace TAVRIN {

// "RunMode" admits the update mode (3) so that a firmware update can be
// entered; nothing else sets it.
const TMS::SystemInfoNodeStruct kSystemInfoNodes[] = {
    {"ProductState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "4", "0"},
    {"RunMode", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "3", "0"},
    {"DebugState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "1", "0"},
    {"PanelState/PNCOM", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "3", "0"},
    {"PanelState/PNFD8", 4, 0, TMS::SYSINFO_TYPE_UINT32, "0", "3", "0"},
    {"PanelState/PLCOM", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "3", "0"},
    {"PanelState/IsProper", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "1", "0"},
    {"MMSState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "2", "0"},
    {"DSPState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "2", "0"},
    {"HUIState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "1", "0"},
    {"GUIState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "1", "0"},
    {"EditorState", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "6", "0"},
    {"UpdateState/MAIN", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "2", "0"},
    {"UpdateState/PNFDC", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "2", "0"},
    {"UpdateState/PIC", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "2", "0"},
    {"UpdateState/CARD", 1, 0, TMS::SYSINFO_TYPE_UINT32, "0", "2", "0"},
};
// The header declares the table without a size, so other sources cannot count it themselves. Taken
// from the array here, the number follows when rows are added.
const unsigned int kSystemInfoNodeNum = sizeof(kSystemInfoNodes) / sizeof(kSystemInfoNodes[0]);

// The table is passed by address with its count, and the result is returned unchanged.
int registSystemInfo(TMS::SystemThread& thread)
{
    return thread.addSystemInfo(kSystemInfoNodes, kSystemInfoNodeNum);
}

}  // namespace TAVRIN
