// Provider of tree memory that other parties may map: the one interface is
// shared with the ordered notification tables of the thread system.
#ifndef MMS_CORE_ISHAREDMEMORY_H
#define MMS_CORE_ISHAREDMEMORY_H

#include "TMS/ISharedMemory.h"

#endif  // MMS_CORE_ISHAREDMEMORY_H
