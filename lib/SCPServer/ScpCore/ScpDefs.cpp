#include "SCPServer/ScpCore/ScpDefs.h"

namespace SCP {

namespace {

const char* const kErrorNames[] = {
    "InternalError", "UnknownCommand", "UnsupportedCommand", "WrongFormat", "InvalidArgument",
    "UnknownAddress", "UnknownEventID", "TooLongCommand", "AccessDenied", "ReadOnly",
    "NoPermission", "Overload", "Overflow", "Clipped",
};

JLIB::HeapId g_scpHeap(0);

}  // namespace

const char* scpErrorName(uint32_t errorId)
{
    const uint32_t number = errorId & 0x7FFFFFFFu;
    if (number >= sizeof(kErrorNames) / sizeof(kErrorNames[0])) {
        return kErrorNames[0];
    }
    return kErrorNames[number];
}

JLIB::HeapId getScpHeapId() { return g_scpHeap; }
void setScpHeapId(JLIB::HeapId heap) { g_scpHeap = heap; }

unsigned int ScpDebugOutput(const char*, ...) { return 0; }
unsigned int ScpWDebugOutput(const wchar_t*, ...) { return 0; }

}  // namespace SCP
