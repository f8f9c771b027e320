// The process-wide system information keys of the application, registered
// with the system thread before it creates its children.
#ifndef TAVRINCORE_TAVRINSYSTEMINFO_H
#define TAVRINCORE_TAVRINSYSTEMINFO_H

#include "TMS/SystemInfo.h"

namespace TMS {
class SystemThread;
}

namespace TAVRIN {

extern const TMS::SystemInfoNodeStruct kSystemInfoNodes[];
extern const unsigned int kSystemInfoNodeNum;

// "RunMode" value of a running firmware update.
const unsigned int RUNMODE_UPDATE = 3;

// The system thread's addSystemInfo result for the whole table.
int registSystemInfo(TMS::SystemThread& thread);

}  // namespace TAVRIN

#endif
